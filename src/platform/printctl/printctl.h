#pragma once
// The print control: the printers a user can print on, the settings of a
// print job, and pictures placed on the paper by millimetres.
//
// Printers. The queues of the print server (CUPS) and, always present and
// always last, a printer of our own named "PDF" that writes PDF files, so
// that printing works on a machine without a print server. PrinterCount
// takes a fresh look at the print server; PrinterNameAt and SelectPrinter
// read the list as PrinterCount last found it. Positions are 1-based.
//
// Positions on the paper are millimetres from the paper's physical top-left
// corner, never from the area a printer can print on: a label sheet does not
// move with a printer's margins.
//
// Documents and runs. StartDoc opens a document (one sheet), PrintPicture
// draws on it, EndDoc finishes it. The documents from the first StartDoc
// until EndRun make one run:
// - on a queue every document is a print job of its own, sent at its EndDoc;
// - on the "PDF" printer every document is the next page of one PDF file,
//   the file the PDF printer is set to. The file is written beside its place
//   and only EndRun puts it there: until then a file of that name stays as it
//   was, and a run that does not reach EndRun leaves no file behind.
// A run ends with EndRun (EndDoc first when a document is still open), or is
// thrown away with AbortRun: on a queue the job of the open document is
// cancelled (jobs already sent stay sent), on "PDF" nothing is written.
// Writing DocumentName, PaperSize or PageOrientation (the settings of the
// next run), choosing a printer, and destroying the control each throw away a
// run that is still open, as AbortRun does.
//
// Failures. A printer that fails (its queue gone, a job refused, a PDF file
// that cannot be written) raises "Printer error" (482) whose description says
// what happened, after the control has thrown the run away. Misuse raises the
// run time's errors: a position outside the list 9, a value the control does
// not know 380, drawing without a document 482, without a picture 91.

#include "printctl/picture.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace printctl {

namespace Internal {
class PrintOutput;
}

// The printer of our own that writes PDF files.
inline const QString PdfPrinterName = QStringLiteral("PDF");

// The codes the settings take.
inline constexpr int32_t PaperA4 = 9;
inline constexpr int32_t OrientationPortrait = 1;
inline constexpr int32_t OrientationLandscape = 2;
inline constexpr int32_t ScaleMillimetres = 6;

// Asks the user for the PDF printer's file: the dialog's caption and the file
// now set; "" when the user cancels.
using PdfFileChooser = std::function<QString(const QString& caption, const QString& currentFile)>;

class PrintCtl {
public:
    // Without a chooser the PDF printer's set-up dialog changes nothing.
    explicit PrintCtl(PdfFileChooser choosePdfFile = {});
    ~PrintCtl();
    PrintCtl(const PrintCtl&) = delete;
    PrintCtl& operator=(const PrintCtl&) = delete;

    // The printers.
    int16_t PrinterCount();
    QString PrinterNameAt(int16_t position) const;
    // The print server's default printer, "PDF" when it names none.
    void SelectDefaultPrinter();
    int16_t DefaultPrinterIndex() const;
    void SelectPrinter(int16_t position);
    QString CurrentPrinterName() const;
    // Of the current printer: where it is (for "PDF", the file the next run
    // writes) and what it is.
    QString PrinterLocation() const;
    QString PrinterType() const;
    // Why the current printer will not take a job now, as the print server
    // says ("it is not accepting jobs ..."); "" when it takes jobs, for
    // "PDF", and when the server cannot say.
    QString PrinterRefusal() const;
    // The current printer's own set-up dialog: paper and orientation for a
    // queue, the file for "PDF".
    void PrinterSetupDialog(QWidget* parent = nullptr);

    // The settings of a run.
    QString DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& name);
    int32_t PaperSize() const { return m_paperSize; }
    void setPaperSize(int32_t code);
    int32_t PageOrientation() const { return m_orientation; }
    void setPageOrientation(int32_t code);
    int32_t ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int32_t code);
    // Accepted and kept for the callers that set them; they change nothing
    // on this platform.
    bool JobOptionA() const { return m_jobOptionA; }
    void setJobOptionA(bool on) { m_jobOptionA = on; }
    bool JobOptionB() const { return m_jobOptionB; }
    void setJobOptionB(bool on) { m_jobOptionB = on; }

    // The picture PrintPicture draws.
    std::shared_ptr<const printctl::Picture> Picture() const { return m_picture; }
    void setPicture(std::shared_ptr<const printctl::Picture> picture) { m_picture = std::move(picture); }

    void StartDoc();
    // Draws Picture with its top-left corner at (x, y), stretched to
    // width x height, all in the ScaleMode unit.
    void PrintPicture(float x, float y, double width, double height);
    void EndDoc();
    void EndRun();
    void AbortRun() noexcept;
    bool RunOpen() const { return m_output != nullptr; }
    bool DocumentOpen() const { return m_painter != nullptr; }

    // The file the "PDF" printer writes; at first "Marquill Print.pdf" in the
    // user's documents folder. That default is never replaced: while it is
    // set, a run writes the first free name of "Marquill Print.pdf",
    // "Marquill Print (2).pdf", ... A file set here or chosen in the set-up
    // dialog is replaced by every run (the dialog's chooser asks first).
    QString PdfFileName() const { return m_pdfFileName; }
    void setPdfFileName(const QString& fileName);
    static QString DefaultPdfFileName();
    // The file the next run on "PDF" writes: the one set, or while the
    // default is set its first free name.
    QString NextPdfFileName() const;
    // The PDF file the last run put in place; "" until a run on "PDF" ends.
    QString WrittenPdfFileName() const { return m_writtenPdfFileName; }

private:
    struct Printer {
        QString name;
        bool pdf = false;
    };
    const Printer& at(int16_t position) const;
    void select(const Printer& printer);
    // Runs a step of the output; a failure throws the run away before it
    // passes on.
    template <typename Step>
    void onOutput(Step&& step);

    PdfFileChooser m_choosePdfFile;
    QList<Printer> m_printers;
    Printer m_current;
    // The current queue's settings, kept between runs and changed by its
    // set-up dialog; none while "PDF" is current.
    std::unique_ptr<QPrinter> m_queue;

    QString m_documentName;
    int32_t m_paperSize = PaperA4;
    int32_t m_orientation = OrientationPortrait;
    int32_t m_scaleMode = ScaleMillimetres;
    bool m_jobOptionA = false;
    bool m_jobOptionB = false;
    std::shared_ptr<const printctl::Picture> m_picture;
    QString m_pdfFileName;
    bool m_pdfFileChosen = false;
    QString m_runPdfFileName;     // what the open run writes
    QString m_writtenPdfFileName; // what the last finished run wrote

    std::unique_ptr<Internal::PrintOutput> m_output;
    QPainter* m_painter = nullptr;  // of the open document
};

} // namespace printctl
