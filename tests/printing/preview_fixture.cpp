#include "preview_fixture.h"

#include "core/main_module.h"
#include "editor/frmMain.h"
#include "printing/MDIPrintPreview.h"
#include "printing/preview_state.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"

#include <QAction>

PreviewTest::PreviewTest() = default;

PreviewTest::~PreviewTest()
{
    window.reset();
}

void PreviewTest::OpenProject(const PreviewProjectSpec& spec)
{
    const QString path = app.file(QStringLiteral("labels.lbl"));
    WritePreviewProject(path, spec);
    window = std::make_unique<frmMain>();
    window->show();
    prompts.fileAnswers.enqueue(path);
    window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_TRUE(MainModule::blProjectOpen);
    preview = window->Previewing.get();
}

void PreviewTest::StartPreview()
{
    Preview::state.blPreviewActive = false;
    window->Printing->saveBeforePrint();
    preview->PrintPreview(1);
}

MDIPrintPreview* PreviewTest::Preview() const
{
    return preview ? preview->Window() : nullptr;
}

