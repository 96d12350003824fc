#pragma once
// The print preview tests: a main window with a project open and the
// preview it owns.

#include "preview_project.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

class frmMain;
class MDIPrintPreview;
class SheetPreview;

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest();
    ~PreviewTest() override;

    // Writes, opens and shows the project in a new main window.
    void OpenProject(const PreviewProjectSpec& spec = {});
    // The preview steps of the Print Preview command with the settings as
    // they stand, not from the print dialog: the page shown flushed, sheet 1
    // rendered.
    void StartPreview();
    MDIPrintPreview* Preview() const;

    ProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
    // The main window's preview.
    SheetPreview* preview = nullptr;
};
