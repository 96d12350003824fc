/*
 * Tests how the program starts: reading a project path from its arguments, clearing and claiming
 * the working folder, and choosing between the start screen and a project. Most tests that reach
 * MainModule::Main run it inside the test process on a folder from a fixture, with
 * StartupRecorder's callbacks in place of the real windows and ScriptedPrompts collecting the
 * messages. The SecondCopy tests also launch the built program, so that a lock can belong to
 * another process, alive or dead. MainModule's values and its claim on the folder outlast a call
 * of Main, which is why some tests call ResetState() or ReleaseTempFolder().
 */
#include "core/main_module.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"
#include "support/small_file_system.h"
#include "support/temp_app_dir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(CommandLine, ArgumentsAreJoinedIntoOneText)
{
    // The first argument is the program's name and is left out, so a list holding nothing else
    // gives an empty text.
    EXPECT_EQ(MainModule::CommandLineText({QStringLiteral("marquill")}), QString());
    // A path with a space that arrives unquoted, split into two arguments, is put together again
    // with one space.
    EXPECT_EQ(MainModule::CommandLineText({QStringLiteral("marquill"), QStringLiteral("/home/a/My"),
                                           QStringLiteral("Labels.lbl")}),
              QStringLiteral("/home/a/My Labels.lbl"));
}

TEST(CommandLine, ProjectPathOrStartScreen)
{
    // No value means that no project was named; an empty path is a different result and has to
    // stay distinct from it.
    struct Case {
        const char* commandLine;
        std::optional<QString> path;
    };
    // The bare %1 names no project, but the same text in quotes is taken as a path, so that
    // comparison has to see the text with its quotes still on. A quote missing at either end does
    // no harm: the one that is there is dropped. A lone quote leaves an empty path, not a missing
    // one.
    const Case cases[] = {
        {"", std::nullopt},
        {"%1", std::nullopt},
        {"\"%1\"", QStringLiteral("%1")},
        {"\"/home/ann/My Labels/price tags.lbl\"", QStringLiteral("/home/ann/My Labels/price tags.lbl")},
        {"\"/tmp/a.lbl", QStringLiteral("/tmp/a.lbl")},
        {"/tmp/a.lbl\"", QStringLiteral("/tmp/a.lbl")},
        {"\"", QStringLiteral("")},
        {"\"\"", QStringLiteral("")},
        {"two words", QStringLiteral("two words")},
        {"/tmp/plain.lbl", QStringLiteral("/tmp/plain.lbl")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainModule::ProjectPathFromCommandLine(QString::fromUtf8(c.commandLine)), c.path)
            << "command line: " << c.commandLine;
}

TEST(ClearTempFolder, MissingFolderIsCreatedSilently)
{
    // ClearTempFolder() takes no folder, so the fixture has to be in place before the call.
    TempAppDir app;
    ScriptedPrompts prompts;
    MainModule::ClearTempFolder();
    EXPECT_TRUE(QDir(app.file(QStringLiteral("temp"))).exists());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("error.log"))));
}

TEST(ClearTempFolder, DeletesTmpFilesAndKeepsTheRest)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    app.write(QStringLiteral("temp/labelpak.tmp"), "x");
    app.write(QStringLiteral("temp/subpak3.TMP"), "x");
    app.write(QStringLiteral("temp/prnttmp.bmp"), "x");
    app.write(QStringLiteral("temp/notes.tmp.txt"), "x");

    MainModule::ClearTempFolder();

    // Sorted by name, so the comparison does not depend on the order in which the file system
    // lists files. The ending alone decides, in either case of letters: subpak3.TMP goes, while
    // notes.tmp.txt stays because its .tmp is not at the end.
    const QStringList left = QDir(app.file(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("notes.tmp.txt"), QStringLiteral("prnttmp.bmp")}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(ClearTempFolder, AFileInPlaceOfTheFolderIsReported)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    // A plain file under the folder's name means that the folder can be neither found nor created.
    // The failure has to reach both the user, as one message, and error.log.
    app.write(QStringLiteral("temp"), "not a folder");
    MainModule::ClearTempFolder();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("MainModule.ClearTempFolder: <<Error!!>> : ")));
}

namespace {
struct StartupRecorder {
    QWidget mainWindow;
    int startScreens = 0;
    QStringList opened;
    bool mainShownBeforeStartScreen = false;

    // The callbacks keep a pointer to this recorder, so it has to outlive the StartupWindows made
    // here and any use of them.
    MainModule::StartupWindows windows()
    {
        MainModule::StartupWindows w;
        // Main gets the window back from this callback. Nothing in the recorder disables it, so a
        // disabled window after the call is Main's doing.
        w.showMainWindow = [this]() -> QWidget* {
            mainWindow.show();
            return &mainWindow;
        };
        w.showStartScreen = [this] {
            // Noted at the moment of the call: once Main has returned, the order in which the two
            // were shown could no longer be told.
            mainShownBeforeStartScreen = mainWindow.isVisible();
            ++startScreens;
        };
        w.openProject = [this](const QString& path) { opened.append(path); };
        return w;
    }
};
} // namespace

TEST(Main, WithoutAProjectShowsTheStartScreenOverADisabledMainWindow)
{
    // Both texts name no project. Each round has its own folder and recorder, so the expected
    // count of start screens is 1 each time and does not add up.
    for (const QString& commandLine : {QString(), QStringLiteral("%1")}) {
        TempAppDir app;
        ScriptedPrompts prompts;
        StartupRecorder recorder;
        EXPECT_TRUE(MainModule::Main(commandLine, recorder.windows(), app.path()));

        EXPECT_EQ(recorder.startScreens, 1);
        EXPECT_TRUE(recorder.mainShownBeforeStartScreen);
        EXPECT_FALSE(recorder.mainWindow.isEnabled());
        EXPECT_TRUE(recorder.opened.isEmpty());
        EXPECT_TRUE(MainModule::strProjectFile.isEmpty());
    }
}

TEST(Main, OpensTheNamedProjectAndSetsTheStartValues)
{
    // The start values belong to the whole process, so they are reset before the test, against
    // what earlier tests left, and again at its end for later ones.
    MainModule::ResetState();
    ScriptedPrompts prompts;
    StartupRecorder recorder;
    // No folder is passed here, so Main uses the folder of the running program, which is the test
    // binary's own; the working folder is made there.
    EXPECT_TRUE(MainModule::Main(QStringLiteral("\"/home/ann/My Labels/tags.lbl\""), recorder.windows()));

    EXPECT_EQ(recorder.startScreens, 0);
    EXPECT_TRUE(recorder.mainWindow.isEnabled());
    EXPECT_EQ(recorder.opened, QStringList{QStringLiteral("/home/ann/My Labels/tags.lbl")});
    EXPECT_EQ(MainModule::strProjectFile, QStringLiteral("/home/ann/My Labels/tags.lbl"));
    // An exact comparison of doubles: a pi with more digits, such as 3.141592653589793, would be a
    // different value and fail.
    EXPECT_EQ(MainModule::dblPi, 3.14159265358979);
    // The path ends in a slash, so a name can be appended to it directly.
    EXPECT_EQ(MainModule::strAppPath, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_TRUE(QDir(MainModule::TempFolder()).exists());
    MainModule::ResetState();
}

namespace {

// What a folder holds, file by file: size, time of the last change and
// content.
QMap<QString, QString> folderState(const QString& folder)
{
    // The map orders its entries by file name, so two states compare equal whatever order the
    // folder was read in. Subfolders are left out, and a missing folder gives an empty map.
    QMap<QString, QString> state;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile file(info.absoluteFilePath());
        file.open(QIODevice::ReadOnly);
        // Size and content alone would miss a file rewritten with the same bytes; the time of
        // change, in milliseconds, shows that too.
        state[info.fileName()] =
            QStringLiteral("%1 bytes, changed %2, %3")
                .arg(info.size())
                .arg(info.lastModified().toMSecsSinceEpoch())
                .arg(QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()));
    }
    return state;
}

// A copy of the real program, started from an application folder of its
// own (the program's file is copied there, so that folder is the program's
// folder), with a project open.
class RunningCopy {
public:
    // Only a reference to the folder object is kept, so it has to outlive this one. Declaring it
    // first in a test ensures that, and the process is then ended before the folder object is
    // destroyed.
    RunningCopy(const ProjectAppDir& app, const QString& project) : m_app(app)
    {
        QFile::copy(QStringLiteral(MARQUILL_APP_DIR "/marquill"), app.file(QStringLiteral("marquill")));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The copy draws to no screen, so it needs no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        // What the copy writes to its error output appears among the test's own output, which
        // helps when it fails to load.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(app.file(QStringLiteral("marquill")), {project});
        // The result is not looked at here: a copy that did not start makes loadedWorkingFiles()
        // return an empty map, which the tests then report.
        m_process.waitForStarted();
    }
    ~RunningCopy()
    {
        // After die() there is no process left, and both calls then do nothing.
        m_process.kill();
        m_process.waitForFinished();
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }

    // Waits until the project's working files are there and stay as they
    // are: the copy has finished loading.
    QMap<QString, QString> loadedWorkingFiles(const QStringList& expected) const
    {
        // Looks every 300 ms for up to 20 seconds. The first look has nothing but an empty map to
        // compare with, so success takes at least two looks, about 600 ms. When the time runs out
        // or the copy ends early, the result is an empty map, which matches no expected list of
        // files.
        QElapsedTimer waited;
        waited.start();
        QMap<QString, QString> last;
        while (waited.elapsed() < 20000 && isRunning()) {
            QThread::msleep(300);
            const QMap<QString, QString> now = folderState(m_app.file(QStringLiteral("temp")));
            // The keys come sorted by name, so the expected list has to be in that order as well.
            // The names alone are not enough, since a file may exist while it is still being
            // filled.
            if (now.keys() == expected && now == last)
                return now;
            last = now;
        }
        return {};
    }

    // Ends the copy the way a crash does: nothing is cleaned up.
    void die()
    {
        // The kill cannot be caught, so the lock file stays behind. Waiting matters as well: until
        // the ended process has been collected, its id still counts as existing and the lock would
        // seem to be held.
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    const ProjectAppDir& m_app;
    QProcess m_process;
};

// Kept in sorted order, because it is compared with the sorted keys of folderState(). Three pages
// give the files numbered 0 to 2.
const QStringList WorkingFilesOfThreePages{"labelpak.tmp", "marquill.lock", "piccolect.tmp",
                                           "subpak0.tmp",  "subpak1.tmp",   "subpak2.tmp",
                                           "thumb_0.tmp",  "thumb_1.tmp",   "thumb_2.tmp"};

} // namespace

TEST(SecondCopy, LeavesTheRunningCopysWorkingFilesAloneAndEnds)
{
    ProjectAppDir app;
    const QString project = app.file(QStringLiteral("tags.lbl"));
    WriteProject(project, {{{"Shop"}}, {{"Apples"}}, {{"Pears"}}});
    RunningCopy first(app, project);
    const QMap<QString, QString> before = first.loadedWorkingFiles(WorkingFilesOfThreePages);
    // Joined into one text so that a failure shows both lists in a readable line. Without this
    // check an empty state would be compared later on and prove nothing.
    ASSERT_EQ(before.keys().join(u' '), WorkingFilesOfThreePages.join(u' ')) << "the first copy did not open its project";

    // Started from the same folder, with or without a project to open.
    for (const QString& commandLine : {QString(), project}) {
        ScriptedPrompts prompts;
        StartupRecorder recorder;
        EXPECT_FALSE(MainModule::Main(commandLine, recorder.windows(), app.path())) << commandLine.toStdString();

        // Exactly one message is expected, and the test stops here otherwise, since the next lines
        // read the first entry.
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].prompt.startsWith(
            QStringLiteral("Marquill is already running from this folder (%1)").arg(QDir::cleanPath(app.path()))));
        EXPECT_EQ(prompts.messages[0].style, Prompts::vbExclamation);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Marquill"));
        EXPECT_FALSE(recorder.mainWindow.isVisible());
        EXPECT_EQ(recorder.startScreens, 0);
        EXPECT_TRUE(recorder.opened.isEmpty());
        // The state includes the lock file and the times of change, so even a lock rewritten with
        // the same content would be noticed.
        EXPECT_EQ(folderState(app.file(QStringLiteral("temp"))), before);
        EXPECT_TRUE(first.isRunning());
    }
}

TEST(SecondCopy, TakesOverTheLockOfACopyThatDied)
{
    ProjectAppDir app;
    const QString project = app.file(QStringLiteral("tags.lbl"));
    WriteProject(project, {{{"Shop"}}, {{"Apples"}}, {{"Pears"}}});
    RunningCopy first(app, project);
    ASSERT_EQ(first.loadedWorkingFiles(WorkingFilesOfThreePages).keys().join(u' '), WorkingFilesOfThreePages.join(u' '));
    // Read before die(), because QProcess gives 0 as the id once its process has ended.
    const qint64 deadPid = first.pid();
    first.die();
    // Without a lock left behind there would be nothing to take over, and the rest would pass for
    // the wrong reason.
    ASSERT_TRUE(QFile::exists(app.file(QStringLiteral("temp/marquill.lock"))));

    ScriptedPrompts prompts;
    StartupRecorder recorder;
    EXPECT_TRUE(MainModule::Main(QString(), recorder.windows(), app.path()));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(recorder.startScreens, 1);
    // The dead copy's working files are cleared; the lock is this copy's now.
    EXPECT_EQ(QDir(app.file(QStringLiteral("temp"))).entryList(QDir::Files), QStringList{"marquill.lock"});
    // This object only reads the lock file. It never locks, so its destructor does not remove the
    // file that Main's claim relies on.
    QLockFile lock(app.file(QStringLiteral("temp/marquill.lock")));
    qint64 owner = 0;
    QString host, name;
    ASSERT_TRUE(lock.getLockInfo(&owner, &host, &name));
    EXPECT_EQ(owner, QCoreApplication::applicationPid());
    EXPECT_NE(owner, deadPid);

    // Given up, the folder can be taken by the next copy.
    MainModule::ReleaseTempFolder();
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("temp/marquill.lock"))));
}

TEST(SecondCopy, TakesOverALockThatNamesNoCopy)
{
    // A lock file left empty by a copy that died while writing it: taken
    // over once it is no longer new; while it may still be being written,
    // the folder counts as held.
    struct Case {
        int ageSeconds;
        MainModule::TempFolderClaim claim;
    };
    for (const Case& c : {Case{60, MainModule::TempFolderClaim::Taken},
                          Case{0, MainModule::TempFolderClaim::HeldByAnotherCopy}}) {
        TempAppDir app;
        app.write(QStringLiteral("temp/marquill.lock"));
        QFile lockFile(app.file(QStringLiteral("temp/marquill.lock")));
        lockFile.open(QIODevice::ReadWrite);
        // An empty lock names no process, so only its age can decide: 60 seconds counts as old, 0
        // as new. The time can be set only while the file is open.
        lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime);
        lockFile.close();
        EXPECT_EQ(MainModule::ClaimTempFolder(), c.claim) << c.ageSeconds;
    }
}

TEST(GetTabFromPoint, BordersBelongToTheLeftTab)
{
    // Tab 1 at 2000 wide 600, tab 2 at 2600 wide 700 (window twips); the
    // strip itself starts at 1800.
    MainModule::TabStripExtent strip;
    // The x passed in counts from the strip's own left edge, while the tabs are placed in the
    // window. With left at 1800, x 200 is window position 2000.
    strip.left = 1800;
    strip.tabs = {{2000, 600}, {2600, 700}};
    // Tabs are numbered from 1, and -1 means that no tab is there. Both edges belong to a tab, so
    // position 2600 lies in both tabs and the first match wins.
    const std::pair<int32_t, int32_t> cases[] = {
        {200, 1},  // 2000: left edge of tab 1
        {800, 1},  // 2600: border, the left tab
        {801, 2},  // 2601
        {1500, 2}, // 3300: right edge of tab 2
        {1501, -1},
        {199, -1}, // left of the first tab
    };
    for (auto [x, tab] : cases)
        EXPECT_EQ(MainModule::GetTabFromPoint(strip, x), tab) << "x " << x;

    // Fractions of the tabs' positions are cut off before comparing.
    strip.tabs = {{2000.9, 600.9}};
    // Position and width are each cut before they are added: 2000 + 600 puts the right edge at
    // 2600, so x 800 is inside and x 801 is not. Adding first would give 2601.8, cut to 2601, and
    // x 801 would still hit.
    EXPECT_EQ(MainModule::GetTabFromPoint(strip, 800), 1);
    EXPECT_EQ(MainModule::GetTabFromPoint(strip, 801), -1);
}

namespace {

// Makes a folder unchangeable (no file can be made or removed in it, by root
// neither) for the life of the object, where the file system allows it.
class UnchangeableFolder {
public:
    explicit UnchangeableFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        // The reason is read from errno just below, so no other system call may come between a
        // failed setFlag() and that.
        m_set = setFlag(true);
        if (!m_set)
            m_skipReason = QStringLiteral("this folder cannot be made unchangeable here (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~UnchangeableFolder()
    {
        // Cleared only if this object set it. Nothing in the folder can be removed while the flag
        // is on, so this has to happen before the folder is cleaned up.
        if (m_set)
            setFlag(false);
    }
    QString skipReason() const { return m_skipReason; }

private:
    // Returns false with errno telling why when the folder cannot be opened or its flags cannot be
    // read or changed.
    bool setFlag(bool on) const
    {
        const int fd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Starts from the flags just read, so the folder's other flags stay as they were.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            // Linux lets only a privileged process change this flag, and not every file system has
            // it; the caller then skips its case.
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        // Closing the descriptor may change errno, so the value from the ioctl is put back for the
        // caller.
        const int error = errno;
        ::close(fd);
        errno = error;
        return done;
    }

    QByteArray m_folder;
    bool m_set = false;
    QString m_skipReason;
};

// A lock file as a copy of Marquill makes it, naming a process that has ended.
void WriteLockOfAnEndedCopy(const QString& path)
{
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ended.waitForFinished();
    const qint64 pid = ended.processId() > 0 ? ended.processId() : 999999;
    QString content;
    {
        QTemporaryDir scratch;
        // QLockFile writes the model itself, so the content has the format that the Qt in use
        // expects, and only the first line, the process id, is exchanged. It is read while the
        // lock is held, because unlocking deletes the file.
        QLockFile model(scratch.filePath(QStringLiteral("model.lock")));
        model.lock();
        QFile file(scratch.filePath(QStringLiteral("model.lock")));
        file.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines[0] = QString::number(pid);
        content = lines.join(u'\n');
    }
    QFile lock(path);
    // A failure here leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(content.toUtf8());
}

struct LockStartup {
    bool started;
    QList<ShownMessage> messages;
    // Also true when only the start screen was asked for.
    bool mainWindowShown;
};

LockStartup StartFrom(const TempAppDir& app)
{
    ScriptedPrompts prompts;
    StartupRecorder recorder;
    const bool started = MainModule::Main(QString(), recorder.windows(), app.path());
    // Gives up a claim that Main may have taken, so that it does not reach into the next case.
    MainModule::ReleaseTempFolder();
    return {started, prompts.messages, recorder.mainWindow.isVisible() || recorder.startScreens > 0};
}

} // namespace

// A lock that cannot be used is named, with what to do; "already running" is
// kept for a lock that a running copy holds.
TEST(WorkingFolderLock, ALockThatIsNotAFileIsNamedAndNothingStarts)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        QString kind;
    };
    // The link points to nothing, so QFileInfo::exists() is false for it even while it is there;
    // the check at the end therefore asks for a link first.
    const Case cases[] = {
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, QStringLiteral("it is a folder")},
        {"a named pipe", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         QStringLiteral("it is not an ordinary file")},
        {"a link", [](const QString& path) { QFile::link(QStringLiteral("/nowhere/marquill.lock"), path); },
         QStringLiteral("it is not an ordinary file")},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        const QString lock = app.file(QStringLiteral("temp/marquill.lock"));
        // The folder has to be there first, since neither a pipe nor a link creates the folders
        // above it.
        QDir().mkpath(app.file(QStringLiteral("temp")));
        c.make(lock);
        // Clearing the working folder would delete this file, so finding it afterwards shows that
        // Main gave up before clearing anything.
        app.write(QStringLiteral("temp/old.tmp"));

        const LockStartup startup = StartFrom(app);
        EXPECT_FALSE(startup.started) << c.what;
        EXPECT_FALSE(startup.mainWindowShown) << c.what;
        ASSERT_EQ(startup.messages.size(), 1) << c.what;
        const QString& text = startup.messages[0].prompt;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Marquill cannot use its lock file %1: %2")
                                        .arg(QDir::cleanPath(lock), c.kind)))
            << c.what << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Move or delete it, then start Marquill again."))) << c.what;
        EXPECT_FALSE(text.contains(QStringLiteral("already running"))) << c.what;
        // A lock that cannot be used is shown as critical, unlike the exclamation for a copy that
        // is already running.
        EXPECT_EQ(startup.messages[0].style, Prompts::vbCritical) << c.what;
        // Nothing of the folder is touched.
        EXPECT_TRUE(QFileInfo(lock).isSymLink() || QFileInfo::exists(lock)) << c.what;
        EXPECT_TRUE(QFile::exists(app.file(QStringLiteral("temp/old.tmp")))) << c.what;
    }
}

TEST(WorkingFolderLock, AReadOnlyWorkingFolderIsNamedUnlessARunningCopyHoldsIt)
{
    struct Case {
        const char* what;
        enum { NoLock, LockOfAnEndedCopy, LockHeldByARunningCopy } lock;
        QString message;  // its start; {lock} and {folder} stand for the lock file and the folder
    };
    // The last case gets the "already running" message although its folder is read-only too, so a
    // living holder of the lock has to take precedence over the folder's state.
    const Case cases[] = {
        {"no lock yet", Case::NoLock,
         QStringLiteral("Marquill cannot write in its working folder {folder}: the folder is read-only.\r"
                        "Make the folder writable, or start Marquill from a folder you can write to")},
        {"the lock of a copy that has ended", Case::LockOfAnEndedCopy,
         QStringLiteral("Marquill cannot remove the lock file {lock} that a copy of Marquill left when it ended: "
                        "the working folder {folder} is read-only")},
        {"the lock of a running copy", Case::LockHeldByARunningCopy,
         QStringLiteral("Marquill is already running from this folder")},
    };
    // The folder made read-only in two ways: the folder itself, or the disk.
    for (const bool wholeDisk : {false, true}) {
        for (const Case& c : cases) {
            // A disk with a file open for writing, as a running copy keeps
            // its lock, cannot be made read-only.
            if (wholeDisk && c.lock == Case::LockHeldByARunningCopy)
                continue;
            const std::string what = std::string(c.what) + (wholeDisk ? " on a read-only disk" : " in a read-only folder");
            TempAppDir app;
            SmallFileSystem disk;
            if (wholeDisk && !disk.mounted()) {
                std::cout << "[  SKIPPED ] " << what << ": " << disk.skipReason().toStdString() << std::endl;
                continue;
            }
            // Both paths end in a slash, so "temp" is appended directly.
            const QString appFolder = wholeDisk ? disk.path() : app.path();
            const QString folder = appFolder + QStringLiteral("temp");
            const QString lockPath = folder + QStringLiteral("/marquill.lock");
            QDir().mkpath(folder);
            // The running copy's lock, held in this process as another copy holds it.
            QLockFile running(lockPath);
            // In the other cases this object is never locked, so it neither makes nor removes a
            // file.
            if (c.lock == Case::LockHeldByARunningCopy) {
                ASSERT_TRUE(running.tryLock(0));
            } else if (c.lock == Case::LockOfAnEndedCopy) {
                WriteLockOfAnEndedCopy(lockPath);
            }
            // Taken after the lock is made and before the folder becomes read-only, so the later
            // comparison covers the lock file too.
            const QStringList before = QDir(folder).entryList(QDir::Files | QDir::System);

            // Declared after the lock and the folder objects, so it is destroyed before them even
            // when an assertion leaves the test early. The running lock can then remove its file
            // from a folder that can be changed again.
            std::optional<UnchangeableFolder> unchangeable;
            if (wholeDisk) {
                ASSERT_TRUE(disk.setReadOnly(true)) << what;
            } else {
                unchangeable.emplace(folder);
                if (!unchangeable->skipReason().isEmpty()) {
                    std::cout << "[  SKIPPED ] " << what << ": " << unchangeable->skipReason().toStdString()
                              << std::endl;
                    continue;
                }
            }
            ScriptedPrompts prompts;
            StartupRecorder recorder;
            const bool started = MainModule::Main(QString(), recorder.windows(), appFolder);
            MainModule::ReleaseTempFolder();

            EXPECT_FALSE(started) << what;
            EXPECT_FALSE(recorder.mainWindow.isVisible()) << what;
            EXPECT_EQ(recorder.startScreens, 0) << what;
            ASSERT_EQ(prompts.messages.size(), 1) << what;
            // A copy, because replace() changes the text in place and the cases are constant.
            const QString expected = QString(c.message)
                                         .replace(QStringLiteral("{lock}"), QDir::cleanPath(lockPath))
                                         .replace(QStringLiteral("{folder}"), QDir::cleanPath(folder));
            EXPECT_TRUE(prompts.messages[0].prompt.startsWith(expected))
                << what << ": " << prompts.messages[0].prompt.toStdString();
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::System), before) << what;
            // Ended by hand once the checks are done, before the lock and the folder objects clean
            // up.
            unchangeable.reset();
            if (wholeDisk)
                disk.setReadOnly(false);
        }
    }
}

// Left by another user: a lock, or the whole working folder, that only that
// user may read.
TEST(WorkingFolderLock, AnUnreadableLockOrFolderIsNamedNotTakenForARunningCopy)
{
    struct Case {
        const char* what;
        // True shuts the folder to others; false leaves it open, so that only the lock file in it
        // is unreadable.
        bool folderShut;
        QString message;  // its start; {lock} and {folder} stand for the lock file and the folder
        QString advice;
    };
    const Case cases[] = {
        {"an unreadable lock", false, QStringLiteral("Marquill cannot read its lock file {lock} (Permission denied)."),
         QStringLiteral("When no copy of Marquill runs from this folder, delete that file")},
        {"a working folder that may not be entered", true,
         QStringLiteral("Marquill cannot write in its working folder {folder} (Permission denied). It may belong "
                        "to another user."),
         QStringLiteral("Make the folder yours, or start Marquill from a folder you can write to")},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        const QString folder = app.file(QStringLiteral("temp"));
        const QString lockPath = app.file(QStringLiteral("temp/marquill.lock"));
        QDir().mkpath(folder);
        // The lock and all file modes are set up before the change of user below, after which they
        // might no longer be allowed.
        WriteLockOfAnEndedCopy(lockPath);
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(app.path(), QFileDevice::Permissions(0x7777));
        QFile::setPermissions(folder, c.folderShut ? ownerOnly : QFileDevice::Permissions(0x7777));

        AsOrdinaryUser ordinary;
        // A trial read: if the lock can be opened after all, the file modes do not bind this user
        // and the case cannot be produced.
        if (QFile(lockPath).open(QIODevice::ReadOnly)) {
            std::cout << "[  SKIPPED ] " << c.what << ": file modes do not apply to this user here" << std::endl;
            continue;
        }
        const LockStartup startup = StartFrom(app);

        EXPECT_FALSE(startup.started) << c.what;
        ASSERT_EQ(startup.messages.size(), 1) << c.what;
        const QString& text = startup.messages[0].prompt;
        const QString expected = QString(c.message)
                                     .replace(QStringLiteral("{lock}"), QDir::cleanPath(lockPath))
                                     .replace(QStringLiteral("{folder}"), QDir::cleanPath(folder));
        EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.advice)) << text.toStdString();
        // The lock names a process that has ended, but that cannot be read here, so Main may
        // neither take it over nor claim that a copy is running.
        EXPECT_FALSE(text.contains(QStringLiteral("already running"))) << c.what;
    }
}
