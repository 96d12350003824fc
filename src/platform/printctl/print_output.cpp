/*
 * Carries a run's pages either to a printer queue or into one PDF file, behind one interface that
 * hands out a painter already scaled to millimetres. A queue run begins and ends its painter for
 * every document, so each becomes a job; a PDF run keeps one painter active and adds pages to it.
 * Calls go BeginDocument, drawing, EndDocument, repeated per document, then Finish. Abort also
 * runs from the destructors, so an output that is merely dropped cleans up after itself.
 */
#include "printctl/print_output.h"
#include "printctl/cups_queue.h"
#include "runtime/runtime_error.h"
#include "runtime/safe_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace printctl::Internal {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Sets the painter to millimetres from the paper's corner.
void useMillimetres(QPainter& painter, double dotsPerInch)
{
    // The PDF painter is reused from page to page, so without the reset each page would multiply
    // the last one's scale. At 300 dots per inch the factor is 300 / 25.4, about 11.8 dots to a
    // millimetre.
    painter.resetTransform();
    painter.scale(dotsPerInch / MillimetresPerInch, dotsPerInch / MillimetresPerInch);
}

[[noreturn]] void printerError(const QString& description)
{
    throw RuntimeError(ErrNo::PrinterError, description);
}

class QueueOutput final : public PrintOutput {
public:
    QueueOutput(QPrinter& printer, const JobLayout& layout) : m_printer(printer), m_layout(layout) {}
    ~QueueOutput() override { Abort(); }

    QPainter& BeginDocument() override
    {
        const QString name = m_printer.printerName();
        if (QPrinterInfo::printerInfo(name).isNull())
            printerError(QStringLiteral("The printer \"%1\" is no longer installed.").arg(name));
        if (const QString refusal = QueueRefusal(name); !refusal.isEmpty())
            notAccepted(refusal);
        // QPrinter takes these for the job when painting begins, so they come before begin. Full
        // page puts the origin at the paper's corner, not at the printable area's.
        m_printer.setFullPage(true);
        m_printer.setDocName(m_layout.documentName);
        m_printer.setPageSize(m_layout.paper);
        m_printer.setPageOrientation(m_layout.orientation);
        if (!m_painter.begin(&m_printer))
            printerError(QStringLiteral("The printer \"%1\" could not start a print job.").arg(name));
        useMillimetres(m_painter, m_printer.resolution());
        return m_painter;
    }

    void EndDocument() override
    {
        // LastRequestFailure must follow directly: another CUPS request on this thread in between
        // would replace the answer.
        m_painter.end();
        // The engine hands the document to the server as it ends and keeps
        // no answer but the server's own last one.
        if (const QString failure = LastRequestFailure(); !failure.isEmpty())
            notAccepted(failure);
        if (m_printer.printerState() == QPrinter::Error)
            printerError(QStringLiteral("The printer \"%1\" did not take the print job.").arg(m_printer.printerName()));
    }

    void Finish() override {}

    void Abort() noexcept override
    {
        // After EndDocument the painter is inactive, so a job already sent is left alone.
        if (!m_painter.isActive())
            return;
        // Aborting comes before end, which would otherwise hand the unfinished document to the
        // server.
        m_printer.abort();
        m_painter.end();
    }

private:
    [[noreturn]] void notAccepted(const QString& reason)
    {
        printerError(
            QStringLiteral("The printer \"%1\" did not accept the print job: %2.").arg(m_printer.printerName(), reason));
    }

    QPrinter& m_printer;
    JobLayout m_layout;
    QPainter m_painter;
};

class PdfOutput final : public PrintOutput {
public:
    PdfOutput(const QString& fileName, const JobLayout& layout)
    {
        asPrinterError([&] { m_file = std::make_unique<Runtime::SafeFileWriter>(fileName); });
        m_writer = std::make_unique<QPdfWriter>(&m_file->Device());
        m_writer->setTitle(layout.documentName);
        m_writer->setCreator(QStringLiteral("Marquill"));
        QPageLayout page(layout.paper, layout.orientation, QMarginsF(), QPageLayout::Millimeter);
        page.setMode(QPageLayout::FullPageMode);
        m_writer->setPageLayout(page);
    }

    ~PdfOutput() override { Abort(); }

    QPainter& BeginDocument() override
    {
        // Only the first document begins the painter; ending it and beginning again would start a
        // new PDF instead of a page.
        const bool started = m_painter.isActive() ? m_writer->newPage() : m_painter.begin(m_writer.get());
        if (!started)
            printerError(QStringLiteral("The PDF file \"%1\" cannot be written.")
                             .arg(QDir::toNativeSeparators(m_file->FileName())));
        useMillimetres(m_painter, m_writer->resolution());
        return m_painter;
    }

    // A disk that filled up during the document ends the run now.
    void EndDocument() override
    {
        asPrinterError([&] { m_file->CheckWrites(); });
    }

    void Finish() override
    {
        // Ending the painter writes the closing part of the PDF, so it must precede Commit.
        if (m_painter.isActive())
            m_painter.end();
        asPrinterError([&] { m_file->Commit(); });
    }

    void Abort() noexcept override
    {
        if (m_painter.isActive())
            m_painter.end();
        // Also reached from the destructor after Finish, so Cancel has to leave a committed file
        // alone.
        m_file->Cancel();
    }

private:
    // A file that cannot be written fails the run as the printer's error,
    // with the writer's words for the file and the reason.
    template <typename Call>
    static void asPrinterError(Call call)
    {
        try {
            call();
        } catch (const RuntimeError& e) {
            printerError(e.Description());
        }
    }

    // The order matters on destruction: the painter goes first, then the writer, then the file it
    // writes to.
    std::unique_ptr<Runtime::SafeFileWriter> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
};

} // namespace

std::unique_ptr<PrintOutput> NewQueueOutput(QPrinter& printer, const JobLayout& layout)
{
    return std::make_unique<QueueOutput>(printer, layout);
}

std::unique_ptr<PrintOutput> NewPdfOutput(const QString& fileName, const JobLayout& layout)
{
    return std::make_unique<PdfOutput>(fileName, layout);
}

} // namespace printctl::Internal
