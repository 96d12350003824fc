#pragma once
// The main window with a project open, for the tests of its commands: the
// project is written into a fresh application folder and opened through
// File, Open, as the user would open it.

#include "core/main_module.h"
#include "editor/frmMain.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>
#include <memory>

struct OpenWindowTest : ::testing::Test {
    ProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;

    // Writes `pages` (the first is the master) to `fileName` in the
    // application folder and opens it in a new main window; the messages of
    // the opening are forgotten.
    void OpenProject(const QString& fileName, const QList<PageSpec>& pages)
    {
        const QString path = app.file(fileName);
        WriteProject(path, pages);
        window = std::make_unique<frmMain>();
        window->show();
        prompts.fileAnswers.enqueue(path);
        action("mnuFileOpen")->trigger();
        ASSERT_TRUE(MainModule::blProjectOpen);
        prompts.messages.clear();
    }
    void TearDown() override { QApplication::closeAllWindows(); }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};
