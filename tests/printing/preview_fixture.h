#pragma once
// The print preview tests: a main window with a project open, ready to
// print, and the preview it owns.

#include "preview_project.h"
#include "print_run_fixture.h"
#include "support/shown_windows.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class MDIPrintPreview;
class SheetPreview;

// Master only, records 1 to `total`, from `startPosition`: from slot 5 of
// the 3 x 7 sheet 17 labels on the first sheet, 13 on the second.
PrintRunSettings MasterRun(int16_t total = 30, int16_t startPosition = 5);
// All designed labels (two), one set per record.
PrintRunSettings AllLabelsRun(int16_t records, int16_t startPosition = 1);

// What each label of a sheet gets, watched as each is placed on the sheet:
// the texts of the drawing rendered, joined with "|".
class LabelsOfSheet {
public:
    LabelsOfSheet(MDIPrintPreview* preview, drawctl::DrawCtl* rendered);
    // The labels since the last call.
    QStringList Take();

private:
    QStringList m_labels;
};

class PreviewTest : public PrintRunTest {
protected:
    // Writes, opens and shows the project in a new main window, which
    // prints to the "PDF" printer into pdfFile().
    void OpenProject(const PreviewProjectSpec& spec = {});
    // The preview steps of the Print Preview command with the settings as
    // they stand, not from the print dialog: the page shown flushed, sheet 1
    // rendered.
    void StartPreview();
    MDIPrintPreview* Preview() const;

    // The preview window's buttons, and what it shows.
    enum Button { Print = 0, Previous = 1, Next = 2, Close = 3 };
    void Click(Button button);
    bool Enabled(Button button) const;
    QString Status() const;
    QImage Sheet() const;
    QSize SheetWindowSize() const;

    // The main window's preview.
    SheetPreview* preview = nullptr;
};
