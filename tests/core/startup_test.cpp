#include "core/main_module.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

TEST(CommandLine, ArgumentsAreJoinedIntoOneText)
{
    EXPECT_EQ(MainModule::CommandLineText({QStringLiteral("marquill")}), QString());
    EXPECT_EQ(MainModule::CommandLineText({QStringLiteral("marquill"), QStringLiteral("/home/a/My"),
                                           QStringLiteral("Labels.lbl")}),
              QStringLiteral("/home/a/My Labels.lbl"));
}

TEST(CommandLine, ProjectPathOrStartScreen)
{
    struct Case {
        const char* commandLine;
        std::optional<QString> path;
    };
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

    const QStringList left = QDir(app.file(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("notes.tmp.txt"), QStringLiteral("prnttmp.bmp")}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(ClearTempFolder, AFileInPlaceOfTheFolderIsReported)
{
    TempAppDir app;
    ScriptedPrompts prompts;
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

    MainModule::StartupWindows windows()
    {
        MainModule::StartupWindows w;
        w.showMainWindow = [this]() -> QWidget* {
            mainWindow.show();
            return &mainWindow;
        };
        w.showStartScreen = [this] {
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
    for (const QString& commandLine : {QString(), QStringLiteral("%1")}) {
        MainModule::ResetState();
        ScriptedPrompts prompts;
        StartupRecorder recorder;
        MainModule::Main(commandLine, recorder.windows());

        EXPECT_EQ(recorder.startScreens, 1);
        EXPECT_TRUE(recorder.mainShownBeforeStartScreen);
        EXPECT_FALSE(recorder.mainWindow.isEnabled());
        EXPECT_TRUE(recorder.opened.isEmpty());
        EXPECT_TRUE(MainModule::strProjectFile.isEmpty());
    }
}

TEST(Main, OpensTheNamedProjectAndSetsTheStartValues)
{
    MainModule::ResetState();
    ScriptedPrompts prompts;
    StartupRecorder recorder;
    MainModule::Main(QStringLiteral("\"/home/ann/My Labels/tags.lbl\""), recorder.windows());

    EXPECT_EQ(recorder.startScreens, 0);
    EXPECT_TRUE(recorder.mainWindow.isEnabled());
    EXPECT_EQ(recorder.opened, QStringList{QStringLiteral("/home/ann/My Labels/tags.lbl")});
    EXPECT_EQ(MainModule::strProjectFile, QStringLiteral("/home/ann/My Labels/tags.lbl"));
    EXPECT_EQ(MainModule::dblPi, 3.14159265358979);
    EXPECT_EQ(MainModule::strAppPath, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_TRUE(QDir(MainModule::TempFolder()).exists());
    MainModule::ResetState();
}

TEST(GetTabFromPoint, BordersBelongToTheLeftTab)
{
    // Tab 1 at 2000 wide 600, tab 2 at 2600 wide 700 (window twips); the
    // strip itself starts at 1800.
    MainModule::TabStripExtent strip;
    strip.left = 1800;
    strip.tabs = {{2000, 600}, {2600, 700}};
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
    EXPECT_EQ(MainModule::GetTabFromPoint(strip, 800), 1);
    EXPECT_EQ(MainModule::GetTabFromPoint(strip, 801), -1);
}
