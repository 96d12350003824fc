#pragma once
// Where a run of the print control goes: a print job per document on a print
// server's queue, or the pages of one PDF file. For the control's own use.

#include <QPageLayout>
#include <QString>
#include <memory>

class QPainter;
class QPrinter;

namespace printctl::Internal {

// What every document of a run is printed with.
struct JobLayout {
    QString documentName;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

class PrintOutput {
public:
    virtual ~PrintOutput() = default;

    // Opens the next document and gives the painter for it: millimetres, from
    // the paper's physical top-left corner.
    virtual QPainter& BeginDocument() = 0;
    // Finishes the open document.
    virtual void EndDocument() = 0;
    // Ends the run after its last document: a PDF file is put in place.
    virtual void Finish() = 0;
    // Throws away whatever is not finished yet; never fails.
    virtual void Abort() noexcept = 0;
};

// Every document is a job of its own on the queue `printer` names.
std::unique_ptr<PrintOutput> NewQueueOutput(QPrinter& printer, const JobLayout& layout);

// Every document is a page of one PDF file, written beside `fileName` and put
// in its place by Finish; until then the file is as it was.
std::unique_ptr<PrintOutput> NewPdfOutput(const QString& fileName, const JobLayout& layout);

} // namespace printctl::Internal
