#pragma once
// A main window with a project open, ready to print: an application folder
// with the blank databases and the settings databases beside it, no print
// server (the printers are the "PDF" printer alone, unless a test starts one),
// and ways to put fields, merge data and shapes on the project.

#include "editor/frmMain.h"
#include "preview_project.h"
#include "printing/print_settings.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A 2 x 5 sheet of 50 x 25 mm labels, 5 mm between columns and 3 between
// rows, the first at (10, 12).
SheetSpec TwoByFive();

// The settings of a run of the master alone, one label a record.
PrintRunSettings MasterOnly(int16_t total, int16_t startPosition = 1);

// A word of a PDF page as pdftotext finds it: text, not pixels.
struct PdfWord {
    int page;
    QString text;
    QRectF boxMm;
};

// Every word of a PDF file, page by page, with its box in millimetres from the
// page's top-left corner.
QList<PdfWord> PdfWords(const QString& path);

class PrintRunTest : public ::testing::Test {
protected:
    PrintRunTest();
    ~PrintRunTest() override;

    // Writes the project (the first page is the master) as `file` of the
    // application folder and opens it in a new main window, which prints to
    // the "PDF" printer into pdfFile().
    void OpenProject(const QList<PageSpec>& pages, const SheetSpec& sheet = {},
                     const QString& labelCode = QStringLiteral("QV221"),
                     const QString& file = QStringLiteral("labels.lbl"));
    // Opens the project file `path` in a new main window, which prints to
    // the "PDF" printer into pdfFile().
    void OpenInWindow(const QString& path);

    // The master's canvas and objects.
    drawctl::DrawCtl& master() const;
    // A text object on the master and a LinkDB row naming `field` for it.
    int32_t AddMergeField(const QString& field, double x, double y);
    // Merge data in memory as the loader leaves it, connected.
    void SetMergeData(const QStringList& fields, const QList<QStringList>& records);
    // A filled black box on the master.
    int32_t AddBox(double x, double y, double w, double h);
    // Rows of the printer calibration ("marquill.ini").
    void AddCalibration(const QString& printer, const std::array<double, 6>& values);

    // The settings the print dialog would compute, then the run, the way the
    // dialog's Print button runs it.
    void Print(const PrintRunSettings& settings);

    QString pdfFile() const { return app.file(QStringLiteral("out/Marquill Print.pdf")); }

    ProjectAppDir app;
    ScriptedPrompts prompts;
    std::unique_ptr<frmMain> window;
};

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// The error-log lines written so far.
QStringList ErrorLogLines(const TempAppDir& app);
