/*
 * Builds run settings and drives the print preview through its own window for the tests.
 * OpenProject comes first, since it sets the preview that the other helpers reach through
 * Preview(). A test then puts its settings in place, calls StartPreview, and clicks buttons or
 * reads status and sheet. LabelsOfSheet listens to the progress bar meanwhile and collects the
 * labels as they are rendered.
 */
#include "preview_fixture.h"

#include "editor/frmMain.h"
#include "printing/MDIPrintPreview.h"
#include "printing/frmPagePreview.h"
#include "printing/frmProgress.h"
#include "printing/preview_state.h"
#include "printing/print_preview.h"
#include "printing/print_run.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <utility>

PrintRunSettings MasterRun(int16_t total, int16_t startPosition)
{
    PrintRunSettings s = MasterOnly(total, startPosition);
    s.intEndRecord = total;
    return s;
}

// Two labels a record, so 15 records give a total of 30.
PrintRunSettings AllLabelsRun(int16_t records, int16_t startPosition)
{
    PrintRunSettings s;
    s.intPrintMode = PrintRunSettings::AllLabels;
    s.intFirstLabel = 1;
    s.intLastLabel = 3;
    s.intLabelsPerSet = 2;
    s.intStartRecord = 1;
    s.intEndRecord = records;
    s.intStartPosition = startPosition;
    s.intPrintTotal = int16_t(records * 2);
    return s;
}

LabelsOfSheet::LabelsOfSheet(MDIPrintPreview* preview, drawctl::DrawCtl* rendered)
{
    // Each step above 0 means a label is on the canvas, so its texts are taken then; this object
    // must outlive those signals.
    QObject::connect(preview->Progress->ProgressBar1, &QProgressBar::valueChanged, preview,
                     [this, rendered](int value) {
                         if (value > 0)
                             m_labels.append(Texts(rendered).join(u'|'));
                     });
}

QStringList LabelsOfSheet::Take()
{
    // Empties the list, so the next call returns only labels rendered since.
    return std::exchange(m_labels, {});
}

void PreviewTest::OpenProject(const PreviewProjectSpec& spec)
{
    const QString path = app.file(QStringLiteral("labels.lbl"));
    WritePreviewProject(path, spec);
    ASSERT_NO_FATAL_FAILURE(OpenInWindow(path));
    preview = window->Previewing.get();
}

void PreviewTest::StartPreview()
{
    Preview::state.blPreviewActive = false;
    window->Printing->saveBeforePrint();
    preview->PrintPreview(1);
}

// Null before OpenProject or without a preview window; the helpers below dereference it unchecked.
MDIPrintPreview* PreviewTest::Preview() const
{
    return preview ? preview->Window() : nullptr;
}

void PreviewTest::Click(Button button)
{
    QToolBar* bar = Preview()->Toolbar1;
    QTest::mouseClick(bar->widgetForAction(Preview()->Command1[button]), Qt::LeftButton);
}

bool PreviewTest::Enabled(Button button) const
{
    return Preview()->Command1[button]->isEnabled();
}

QString PreviewTest::Status() const
{
    return Preview()->StatusPanel1->text();
}

QImage PreviewTest::Sheet() const
{
    return Preview()->PagePreview->Image1Picture();
}

QSize PreviewTest::SheetWindowSize() const
{
    return Preview()->PagePreview->parentWidget()->size();
}

