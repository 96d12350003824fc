// The project's link to its merge database: loading one, connecting it when
// a project opens, a database that cannot be opened, and placing its fields
// on the master.

#include "merge_fixture.h"

#include "ado/sqlite_db.h"
#include "core/main_module.h"
#include "core/sheet_layout.h"
#include "mergedb/frmDbNotFound.h"
#include "mergedb/frmInsertField.h"
#include "mergedb/merge_link.h"
#include "mergedb/merge_state.h"
#include "mergedb/merge_storage.h"
#include "support/shown_windows.h"
#include "support/small_file_system.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace MergeDb;

namespace {

// Another program holding the database file locked for writing, as SQLite
// does while it writes: a child process with a write lock on the file's
// lock bytes, until the object goes.
class LockedByAnotherProgram {
public:
    // Starts a child process, because locks taken with fcntl belong to a process and would not
    // stand in the way of the test's own process. The child reports through the "ready" pipe
    // whether it got the lock, then waits on the "release" pipe. If the pipes cannot be made,
    // locked() stays false and the destructor has nothing to end.
    explicit LockedByAnotherProgram(const QString& path)
    {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            return;
        // Encoded before the fork, so the child needs little more than system calls.
        const QByteArray file = QFile::encodeName(path);
        m_child = fork();
        if (m_child == 0) {
            // The child must give up its copy of the release pipe's write end; while it held one,
            // its own read would never see the end of the pipe.
            close(ready[0]);
            close(release[1]);
            const int fd = open(file.constData(), O_RDWR);
            struct flock lock = {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 0x40000000; // SQLite's pending, reserved and shared bytes
            // Covers 0x40000000 to 0x400001FF. A lock may lie beyond the end of a file, so a small
            // database can be locked there.
            lock.l_len = 512;
            // F_SETLK fails at once instead of waiting, so a lock that cannot be had is reported
            // as 'X' and the parent does not hang.
            const char state = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'L' : 'X';
            (void)!write(ready[1], &state, 1);
            char ignored;
            (void)!read(release[0], &ignored, 1);
            // Reached when the parent closes its end. _exit skips the exit handlers inherited from
            // the test process, and the end of the process frees the lock.
            _exit(0);
        }
        // With this end closed, the read below returns even if the child dies without writing a
        // byte. It also makes the constructor wait until the lock is held or refused.
        close(ready[1]);
        close(release[0]);
        m_release = release[1];
        char state = 0;
        m_locked = read(ready[0], &state, 1) == 1 && state == 'L';
        close(ready[0]);
    }
    ~LockedByAnotherProgram()
    {
        if (m_child > 0) {
            // Closing comes before waiting: the child is blocked on this pipe, and waitpid alone
            // would never return. Once it does return, the lock is gone.
            close(m_release);
            waitpid(m_child, nullptr, 0);
        }
    }
    bool locked() const { return m_locked; }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_locked = false;
};

// Adds short cuts for the project's link tests: connecting a sample database, opening the field
// window and finding the window that reports an unusable database.
class Link : public LinkedProjectTest {
protected:
    // A connected merge database with the fields Name and Qty and two records.
    QString Connected()
    {
        const QString path = MakeDatabase("customers.mdb", {{"Name"}, {"Qty", clsField::Number}},
                                          {{"Ann", "1"}, {"Bob", "2"}});
        connectDbFilename(path);
        EXPECT_TRUE(blDbConnected);
        return path;
    }

    // InsertField returns while its window is still open, so a test can click in it directly. The
    // result is null when no such window came up.
    frmInsertField* ShowFields()
    {
        InsertField();
        return ShownWindow<frmInsertField>();
    }

    QStringList Entries(const frmInsertField& dialog)
    {
        QStringList entries;
        for (int i = 0; i < dialog.List1->count(); ++i)
            entries << dialog.List1->item(i)->text();
        return entries;
    }

    frmDbNotFound* NotFoundWindow() { return ShownWindow<frmDbNotFound>(); }
};

} // namespace

TEST_F(Link, ConnectingTheProjectsDatabaseEnablesTheDatabaseCommands)
{
    Connected();
    EXPECT_TRUE(dbMenusEnabled);
    EXPECT_FALSE(dbLoadEnabled);
    EXPECT_EQ(objDbFields->RecordCount(), 2);
    EXPECT_EQ(objDbFields->CurrentRecord(), 1);
    // Connecting changes nothing in the project.
    EXPECT_EQ(LinkedFile(), " ");
    EXPECT_EQ(NotFoundWindow(), nullptr);
}

TEST_F(Link, InsertPlacesThePlaceholderOnTheMasterAndLinksIt)
{
    const QString path = Connected();
    frmInsertField* dialog = ShowFields();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Insert Field to Label");
    EXPECT_EQ(dialog->lblDatabaseName->text(), "customers.mdb");
    EXPECT_EQ(Entries(*dialog), QStringList({"Name", "Qty"}));
    EXPECT_EQ(dialog->List1->currentRow(), 0);
    // The main window is blocked while the field window is open, and is released again once it has
    // closed.
    EXPECT_FALSE(mainWindow.isEnabled());

    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    EXPECT_EQ(placedTexts, QStringList({"<Name>@0,0"}));
    // The id in the link is the one the host gave the placed text, 100 plus its place in the list,
    // so the first is 101.
    EXPECT_EQ(FieldLinks(), QStringList({"101:Name"}));
    EXPECT_EQ(LinkedFile(), path);
    EXPECT_FALSE(dbLoadEnabled);
    // The host's own record set is left on the new link row.
    EXPECT_EQ(rs3.Fields()["ObjID"].Value().toInt(), 101);
    // Handles the pending events before the window is looked for again.
    QApplication::processEvents();
    EXPECT_EQ(ShownWindow<frmInsertField>(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());

    // The same field again: a second placeholder and a second link.
    frmInsertField* again = ShowFields();
    again->List1->setCurrentRow(1);
    QTest::mouseClick(again->btnSelect[0], Qt::LeftButton);
    frmInsertField* third = ShowFields();
    third->List1->setCurrentRow(1);
    QTest::mouseClick(third->btnSelect[0], Qt::LeftButton);
    EXPECT_EQ(placedTexts, QStringList({"<Name>@0,0", "<Qty>@0,0", "<Qty>@0,0"}));
    EXPECT_EQ(FieldLinks(), QStringList({"101:Name", "102:Qty", "103:Qty"}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// No text object, no link: an id left from an earlier object is never used.
TEST_F(Link, AFieldThatCouldNotBePlacedIsNotLinked)
{
    Connected();
    // Stands for an object made earlier. The failing PrintText leaves the 7 in place, and a link
    // built from it would show up as "7:Name".
    MainModule::lngNewObjId = 7;
    printTextFails = true;
    frmInsertField* dialog = ShowFields();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    EXPECT_TRUE(FieldLinks().isEmpty());
    EXPECT_EQ(LinkedFile(), " ");
    // The window stays open after the failure, so the user can try again or leave.
    EXPECT_EQ(ShownWindow<frmInsertField>(), dialog);
    dialog->close();
}

TEST_F(Link, FieldsArePlacedOnTheMasterOnly)
{
    Connected();
    masterShown = false;
    frmInsertField* dialog = ShowFields();
    EXPECT_FALSE(dialog->btnSelect[0]->isEnabled());
    EXPECT_TRUE(dialog->lblInsertHint->isVisible());
    EXPECT_TRUE(dialog->lblInsertHint->text().contains("master"));
    // The second button closes the window without placing anything.
    QTest::mouseClick(dialog->btnSelect[1], Qt::LeftButton);

    // Now the other condition alone: the master is shown but no project is open, which must
    // disable the button as well.
    masterShown = true;
    projectOpen = false;
    dialog = ShowFields();
    EXPECT_FALSE(dialog->btnSelect[0]->isEnabled());
    dialog->close();
    EXPECT_TRUE(placedTexts.isEmpty());
    EXPECT_TRUE(FieldLinks().isEmpty());
}

// No connect call comes first; the command has to return without opening a window.
TEST_F(Link, InsertFieldDoesNothingWithoutAConnectedDatabase)
{
    InsertField();
    EXPECT_EQ(ShownWindow<frmInsertField>(), nullptr);
}

TEST_F(Link, ADatabaseWithoutRecordsGetsAnEmptyOneAndWithoutFieldsOffersNoInsert)
{
    connectDbFilename(MakeDatabase("empty.mdb", {{"Name"}}));
    frmInsertField* dialog = ShowFields();
    // The file holds no records, yet one is there once the window is open, and it is the current
    // one.
    EXPECT_EQ(objDbFields->RecordCount(), 1);
    EXPECT_EQ(objDbFields->CurrentRecord(), 1);
    EXPECT_TRUE(dialog->btnSelect[0]->isEnabled());
    dialog->close();

    // Connects a second database over the first, this one without a single field, so there is
    // nothing to select and nothing to insert.
    connectDbFilename(MakeDatabase("nofields.mdb", {}));
    dialog = ShowFields();
    EXPECT_EQ(dialog->List1->count(), 0);
    EXPECT_FALSE(dialog->btnSelect[0]->isEnabled());
    QTest::mouseClick(dialog->btnSelect[1], Qt::LeftButton);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(Link, LoadDatabaseShowsTheFieldDialog)
{
    const QString path = MakeDatabase("load.mdb", {{"Code"}}, {{"x"}, {"y"}});
    prompts.fileAnswers.enqueue(path);
    // selectDbFilename does not return until its field window closes, so the step that closes it
    // has to be queued before the call is run.
    ModalDriver driver;
    driver.Then("frmInsertField", [&](QDialog& dialog) {
        EXPECT_EQ(static_cast<frmInsertField&>(dialog).List1->item(0)->text(), "Code");
        QTest::mouseClick(static_cast<frmInsertField&>(dialog).btnSelect[1], Qt::LeftButton);
    });
    // The step presses the second button, which leaves the field window without inserting; that is
    // why the link is still blank afterwards.
    driver.Run([] { selectDbFilename(); });
    EXPECT_EQ(prompts.fileCaptions, QStringList({"Open Access Database"}));
    EXPECT_TRUE(blDbConnected);
    EXPECT_TRUE(dbMenusEnabled);
    EXPECT_EQ(objDbFields->CurrentRecord(), 1);
    // Loading alone records nothing in the project.
    EXPECT_EQ(LinkedFile(), " ");
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(Link, LoadDatabaseCancelledOrNamingNoFileLoadsNothing)
{
    // No answer is queued for the first call, which counts as a cancelled dialog. The second call
    // gets a path where no file exists.
    selectDbFilename();
    prompts.fileAnswers.enqueue(Path("nothing here.mdb"));
    selectDbFilename();
    EXPECT_FALSE(blDbConnected);
    EXPECT_FALSE(objDbFields);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(NotFoundWindow(), nullptr);
}

TEST_F(Link, AMissingLinkedDatabaseOffersToClearTheLink)
{
    const QString path = Connected();
    frmInsertField* dialog = ShowFields();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    ASSERT_EQ(FieldLinks().size(), 1);
    // Disconnects before the file is removed, so that what follows is a fresh attempt to open a
    // missing file.
    ADODisconnect();
    QFile::remove(path);

    // Connecting had set this flag to true. It is put back by hand so that the check below notices
    // if the failed connect turns it on.
    dbMenusEnabled = false;
    connectDbFilename(LinkedFile());
    EXPECT_FALSE(blDbConnected);
    EXPECT_FALSE(dbMenusEnabled);
    frmDbNotFound* window = NotFoundWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Error Open Database");
    EXPECT_EQ(window->Label1->text(), "Cannot find the Database to link.\n" + path + "\nPlease select what to do next");
    EXPECT_EQ(window->Command1[0]->text(), "Browse For Database");
    EXPECT_EQ(window->Command1[1]->text(), "Clear Database Link");
    EXPECT_TRUE(window->Command1[1]->isVisible());
    // A missing database offers to clear the link instead of a plain Close; the other failures
    // turn this round.
    EXPECT_FALSE(window->cmdClose->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(mainWindow.isEnabled());

    QTest::mouseClick(window->Command1[1], Qt::LeftButton);
    QApplication::processEvents();
    // A cleared link is the single space a blank project starts with, in the row and in the sheet
    // layout alike, and the link rows are gone too.
    EXPECT_EQ(LinkedFile(), " ");
    EXPECT_EQ(MainModule::sheetLayout.strLinkDbFilename, " ");
    EXPECT_TRUE(FieldLinks().isEmpty());
    EXPECT_FALSE(blDbConnected);
    EXPECT_EQ(NotFoundWindow(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(Link, BrowsingWithACancelledDialogClosesTheWindow)
{
    SetLinkedFile(Path("gone.mdb"));
    connectDbFilename(LinkedFile());
    frmDbNotFound* window = NotFoundWindow();
    ASSERT_NE(window, nullptr);
    // No file answer is queued, so browsing ends as cancelled. The link must still name the
    // missing file.
    QTest::mouseClick(window->Command1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(NotFoundWindow(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(LinkedFile(), Path("gone.mdb"));
}

TEST_F(Link, BrowsingFindsTheDatabaseElsewhere)
{
    SetLinkedFile(Path("gone.mdb"));
    connectDbFilename(LinkedFile());
    // Made only after the connect has failed, as if the file had been found in another place.
    const QString moved = MakeDatabase("moved.mdb", {{"Name"}}, {{"a"}});
    prompts.fileAnswers.enqueue(moved);
    ModalDriver driver;
    // Picking the file does not itself change the link in this test's expectations; the insert
    // pressed here places a field, and the project then names the new path.
    driver.Then("frmInsertField", [](QDialog& dialog) {
        QTest::mouseClick(static_cast<frmInsertField&>(dialog).btnSelect[0], Qt::LeftButton);
    });
    // The click runs the file dialog and then the modal field window, so it has to happen inside
    // the driver.
    driver.Run([&] { QTest::mouseClick(NotFoundWindow()->Command1[0], Qt::LeftButton); });
    QApplication::processEvents();
    EXPECT_TRUE(blDbConnected);
    EXPECT_EQ(LinkedFile(), moved);
    EXPECT_EQ(FieldLinks(), QStringList({"101:Name"}));
    EXPECT_EQ(NotFoundWindow(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
}

// A database that is missing, locked by another program, damaged or not a
// database at all: the window names the file and says why, and nothing else
// changes. Only a database that is gone may lose its link.
TEST_F(Link, AnUnreachableDatabaseChangesNothing)
{
    const QString good = Connected();
    frmInsertField* dialog = ShowFields();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    // Holds the loaded fields, so that each case below can check that the very same object is
    // still in use and not a reloaded copy.
    const std::shared_ptr<clsFields> data = objDbFields;

    const QString damaged = Path("damaged.mdb");
    {
        QFile source(good);
        source.open(QIODevice::ReadOnly);
        QByteArray bytes = source.readAll();
        // The first 100 bytes, the length of an SQLite file header, stay intact, so the file still
        // begins like a database; the rest is scrambled. At i = 100 the product is 700, and the
        // byte written is 0x19.
        for (qsizetype i = 100; i < bytes.size(); ++i)
            bytes[i] = char(0xA5 ^ (i * 7));
        app.write("damaged.mdb", bytes);
    }
    app.write("letter.mdb", "Dear customer, this is not a database.");
    app.write("empty.mdb");
    QDir().mkpath(Path("folder.mdb"));
    // Opening a pipe for reading in the usual way blocks until someone writes to it, so a connect
    // that simply opened this path would hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.mdb")).constData(), 0600), 0);
    const QString locked = MakeDatabase("locked.mdb", {{"Name"}}, {{"a"}});
    // Lives until the end of the test, so the lock is held through the whole loop.
    LockedByAnotherProgram other(locked);
    ASSERT_TRUE(other.locked());

    struct Case {
        QString path;
        QString says;  // besides the path; "" for a database that is gone
    };
    const Case cases[] = {
        {Path("missing.mdb"), ""},
        {damaged, "Unrecognized database format '" + damaged + "' (the file is damaged, or it is not a database)"},
        {Path("letter.mdb"), "(the file is damaged, or it is not a database)"},
        {Path("empty.mdb"), "(the file is empty)"},
        {Path("folder.mdb"), "is a folder, not a database file"},
        {Path("pipe.mdb"), "is not an ordinary file"},
        {locked, "the file is locked by another program"},
    };
    for (const Case& c : cases) {
        const std::string what = c.path.toStdString();
        // The case before left this false; without setting it again, the check after the connect
        // would pass whatever happened.
        blDbConnected = true;
        connectDbFilename(c.path);
        EXPECT_FALSE(blDbConnected) << what;
        frmDbNotFound* window = NotFoundWindow();
        ASSERT_NE(window, nullptr) << what;
        const QString text = window->Label1->text();
        EXPECT_TRUE(text.contains(c.path)) << text.toStdString();
        // An empty reason marks the one case where the file is gone, and there the button to clear
        // the link is shown.
        if (c.says.isEmpty()) {
            EXPECT_TRUE(text.startsWith("Cannot find the Database to link.")) << text.toStdString();
            EXPECT_TRUE(window->Command1[1]->isVisible()) << what;
        } else {
            // Named once, by the reason.
            EXPECT_TRUE(text.startsWith("The database cannot be opened.\n")) << text.toStdString();
            // The reason already holds the path, so a window that also printed it by itself would
            // name it twice.
            EXPECT_EQ(text.count(c.path), 1) << text.toStdString();
            EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
            EXPECT_FALSE(window->Command1[1]->isVisible()) << what;
            EXPECT_TRUE(window->cmdClose->isVisible()) << what;
        }
        EXPECT_TRUE(window->Command1[0]->isVisible()) << what;
        // The missing file's window has no Close button, so Browse is pressed with no answer
        // queued, which closes it and keeps the link. The others are closed with their own button.
        QTest::mouseClick(c.says.isEmpty() ? window->Command1[0] : window->cmdClose, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(NotFoundWindow(), nullptr) << what;
        EXPECT_TRUE(mainWindow.isEnabled()) << what;
        EXPECT_EQ(strDbFilename, good) << what;
        // Compares pointers, so even an equal copy would fail.
        EXPECT_EQ(objDbFields, data);
        EXPECT_EQ(Records(*objDbFields), QStringList({"Ann|1", "Bob|2"}));
        EXPECT_EQ(LinkedFile(), good);
        EXPECT_EQ(FieldLinks(), QStringList({"101:Name"}));
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << qPrintable(Messages().join('\n'));
    // Read from the file again, since the loaded records alone would not show a change made on
    // disk.
    EXPECT_EQ(Rows(good), QStringList({"Ann|1", "Bob|2"}));
}

// A field is placed whole or not at all: a name the project cannot keep is
// refused before anything is placed; a link the project's file refuses takes
// the placed text and the database name back.
TEST_F(Link, AFailedInsertLeavesNoTextAndNoLink)
{
    // Far above the 255 characters that the message gives as the limit. The message quotes the
    // first 40 characters and an ellipsis.
    const QString longName(10000, u'n');
    const QString path = MakeDatabase("wide.mdb", {{longName}, {"Name"}}, {{"a", "b"}});
    connectDbFilename(path);
    ASSERT_TRUE(blDbConnected);

    frmInsertField* dialog = ShowFields();
    // The long name is the first field, so it is selected when the window opens.
    ASSERT_EQ(dialog->List1->currentItem()->text(), longName);
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    EXPECT_TRUE(placedTexts.isEmpty());
    EXPECT_TRUE(FieldLinks().isEmpty());
    EXPECT_EQ(LinkedFile(), " ");
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.startsWith(
        QStringLiteral("The field name \"%1\u2026\" is 10000 characters long; a label project keeps field names "
                       "of at most 255 characters.")
            .arg(QString(40, u'n'))))
        << prompts.messages[0].prompt.toStdString();
    EXPECT_TRUE(prompts.messages[0].prompt.contains(path));
    EXPECT_EQ(ShownWindow<frmInsertField>(), dialog);

    // The project's file refuses the link row.
    cnn.Database()->Exec("CREATE TRIGGER refuse BEFORE INSERT ON LinkDB BEGIN "
                         "SELECT RAISE(ABORT, 'the disk refused the row'); END");
    dialog->List1->setCurrentRow(1);
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    // Just one text was ever placed: the long name was refused before placing, so the short one
    // takes id 101.
    EXPECT_EQ(placedTexts, QStringList({"<Name>@0,0"}));
    // The link row is written after the text, so when the trigger refuses the row, the text has to
    // be taken off the master by its id.
    EXPECT_EQ(removedTexts, QList<int32_t>({101}));
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].prompt.contains("the disk refused the row")) << prompts.messages[1].prompt.toStdString();
    EXPECT_EQ(ShownWindow<frmInsertField>(), dialog);

    // Nothing of it is written later, by the next row or the next save.
    cnn.Database()->Exec("DROP TRIGGER refuse");
    // The removed text still counts in the list, so this one gets 102. A row left pending from the
    // refused attempt would show up beside it as 101.
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    EXPECT_EQ(FieldLinks(), QStringList({"102:Name"}));
    EXPECT_EQ(LinkedFile(), path);
}

// A database behind a folder the user may not enter is there all the same:
// named with the reason, and its link kept.
TEST_F(Link, ADatabaseThatCannotBeReachedKeepsItsLink)
{
    const QString good = Connected();
    frmInsertField* dialog = ShowFields();
    QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
    QDir().mkpath(Path("shut"));
    // Made while the folder still has its ordinary mode; the next line then leaves it open to its
    // owner alone.
    const QString shut = MakeDatabase("shut/customers.mdb", {{"Name"}}, {{"a"}});
    QFile::setPermissions(Path("shut"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        // Limited to this block, so the clicks and checks below run with the rights the test
        // started with.
        AsOrdinaryUser ordinary;
        struct stat status {};
        // If the file can be seen even so, the folder mode does not hold this user back and the
        // case cannot be produced, so the test is skipped.
        if (::stat(QFile::encodeName(shut).constData(), &status) == 0)
            GTEST_SKIP() << "folder modes do not apply to this user here";
        connectDbFilename(shut);
    }
    frmDbNotFound* window = NotFoundWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Label1->text().startsWith("The database cannot be opened.\n"))
        << window->Label1->text().toStdString();
    EXPECT_EQ(window->Label1->text().count(shut), 1) << window->Label1->text().toStdString();
    EXPECT_TRUE(window->Label1->text().contains("cannot be reached (Permission denied)"))
        << window->Label1->text().toStdString();
    // The file may well still exist, so the window does not offer to clear the link.
    EXPECT_FALSE(window->Command1[1]->isVisible());
    QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(LinkedFile(), good);
    EXPECT_EQ(FieldLinks(), QStringList({"101:Name"}));
}
