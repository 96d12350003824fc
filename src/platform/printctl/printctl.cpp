/*
 * Keeps the printer list, the job settings and the state of one run, and drives a PrintOutput
 * through it. StartDoc creates the output on the run's first document and borrows its painter,
 * PrintPicture draws with that painter, EndDoc gives it up, and EndRun finishes and drops the
 * output. A non-null m_output means an open run, a non-null m_painter an open document. Steps on
 * the output go through onOutput, which throws the run away on failure, while calls out of order
 * are refused before that and leave the run as it was.
 */
#include "printctl/printctl.h"
#include "printctl/cups_queue.h"
#include "printctl/print_output.h"
#include "runtime/runtime_error.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace printctl {

namespace {

[[noreturn]] void invalidValue(const QString& description)
{
    throw RuntimeError(ErrNo::InvalidPropertyValue, description);
}

// "name.pdf" when there is no such file, else the first free "name (n).pdf".
QString firstFreeName(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return fileName;
    const QFileInfo info(fileName);
    // completeBaseName stops at the last dot: "a.b.pdf" gives the stem "a.b" and the suffix
    // ".pdf", so the next name tried is "a.b (2).pdf".
    const QString stem = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

PrintCtl::PrintCtl(PdfFileChooser choosePdfFile)
    : m_choosePdfFile(std::move(choosePdfFile)), m_pdfFileName(DefaultPdfFileName())
{
    PrinterCount();
    SelectDefaultPrinter();
}

PrintCtl::~PrintCtl()
{
    AbortRun();
}

QString PrintCtl::DefaultPdfFileName()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Marquill Print.pdf"));
}

int16_t PrintCtl::PrinterCount()
{
    m_printers.clear();
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        m_printers.append({name, false});
    // Added even when the server offers no queue, so the list is never empty and
    // SelectDefaultPrinter has something to select. m_current is a copy, so refilling the list
    // does not change the current printer.
    m_printers.append({PdfPrinterName, true});
    return static_cast<int16_t>(m_printers.size());
}

const PrintCtl::Printer& PrintCtl::at(int16_t position) const
{
    if (position < 1 || position > m_printers.size())
        throw RuntimeError(ErrNo::SubscriptOutOfRange,
                           QStringLiteral("There is no printer at position %1: the list holds %2.")
                               .arg(position)
                               .arg(m_printers.size()));
    return m_printers[position - 1];
}

QString PrintCtl::PrinterNameAt(int16_t position) const
{
    return at(position).name;
}

int16_t PrintCtl::DefaultPrinterIndex() const
{
    const QString name = QPrinterInfo::defaultPrinterName();
    for (int i = 0; i < m_printers.size(); ++i)
        if (!m_printers[i].pdf && m_printers[i].name == name)
            return static_cast<int16_t>(i + 1);
    // No default, or one that is not in the list, falls to the last position, our own PDF printer:
    // with two queues that is 3.
    return static_cast<int16_t>(m_printers.size());
}

void PrintCtl::SelectDefaultPrinter()
{
    select(m_printers[DefaultPrinterIndex() - 1]);
}

void PrintCtl::SelectPrinter(int16_t position)
{
    // at throws before select runs, so a bad position keeps the current printer and any open run.
    select(at(position));
}

void PrintCtl::select(const Printer& printer)
{
    // An open queue output refers to *m_queue, so it must go before the queue is replaced.
    AbortRun();
    m_current = printer;
    m_queue.reset();
    if (!printer.pdf) {
        m_queue = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(printer.name), QPrinter::HighResolution);
        m_queue->setFullPage(true);
    }
}

QString PrintCtl::CurrentPrinterName() const
{
    return m_current.name;
}

QString PrintCtl::PrinterLocation() const
{
    if (m_current.pdf)
        return QDir::toNativeSeparators(NextPdfFileName());
    return QPrinterInfo::printerInfo(m_current.name).location();
}

QString PrintCtl::PrinterRefusal() const
{
    return m_current.pdf ? QString() : Internal::QueueRefusal(m_current.name);
}

QString PrintCtl::NextPdfFileName() const
{
    return m_pdfFileChosen ? m_pdfFileName : firstFreeName(m_pdfFileName);
}

QString PrintCtl::PrinterType() const
{
    if (m_current.pdf)
        return QStringLiteral("PDF file");
    return QPrinterInfo::printerInfo(m_current.name).makeAndModel();
}

void PrintCtl::PrinterSetupDialog(QWidget* parent)
{
    if (m_current.pdf) {
        if (!m_choosePdfFile)
            return;
        const QString chosen = m_choosePdfFile(QStringLiteral("PDF File"), m_pdfFileName);
        // Cancelling keeps the old file. "label" becomes "label.pdf", while "LABEL.PDF" stays as
        // it is.
        if (!chosen.isEmpty())
            setPdfFileName(chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? chosen
                                                                                         : chosen + QStringLiteral(".pdf"));
        return;
    }
    QPageSetupDialog dialog(m_queue.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup - %1").arg(m_current.name));
    dialog.exec();
}

// Leaves an open run alone, as StartDoc has fixed that run's file in m_runPdfFileName. Any name
// set here counts as chosen, even the default's own, and no free name is looked for.
void PrintCtl::setPdfFileName(const QString& fileName)
{
    m_pdfFileName = fileName;
    m_pdfFileChosen = true;
}

void PrintCtl::setDocumentName(const QString& name)
{
    AbortRun();
    m_documentName = name;
}

void PrintCtl::setPaperSize(int32_t code)
{
    // Checked before AbortRun, so a refused code leaves the open run in place.
    if (code != PaperA4)
        invalidValue(QStringLiteral("Paper size %1 is not one this print control knows; 9 is A4.").arg(code));
    AbortRun();
    m_paperSize = code;
}

void PrintCtl::setPageOrientation(int32_t code)
{
    if (code != OrientationPortrait && code != OrientationLandscape)
        invalidValue(QStringLiteral("Page orientation %1 is neither 1 (portrait) nor 2 (landscape).").arg(code));
    AbortRun();
    m_orientation = code;
}

void PrintCtl::setScaleMode(int32_t code)
{
    if (code != ScaleMillimetres)
        invalidValue(QStringLiteral("Scale mode %1 is not one this print control knows; 6 is millimetres.").arg(code));
    m_scaleMode = code;
}

template <typename Step>
void PrintCtl::onOutput(Step&& step)
{
    try {
        step();
    } catch (...) {
        // AbortRun is noexcept, so the rethrow below passes on the original error.
        AbortRun();
        throw;
    }
}

void PrintCtl::StartDoc()
{
    if (m_painter)
        throw RuntimeError(ErrNo::PrinterError, QStringLiteral("StartDoc: a document is open already; EndDoc ends it."));
    onOutput([this] {
        if (!m_output) {
            // Built once per run, which is why changing one of these settings throws an open run
            // away. The paper is fixed because setPaperSize admits only A4; another size would
            // have to be mapped here too.
            const Internal::JobLayout layout{
                m_documentName, QPageSize(QPageSize::A4),
                m_orientation == OrientationLandscape ? QPageLayout::Landscape : QPageLayout::Portrait};
            // The documents folder is the one folder the control makes: it is
            // the default's, and a new user's account may not have it yet.
            if (m_current.pdf && !m_pdfFileChosen)
                QDir().mkpath(QFileInfo(m_pdfFileName).path());
            m_writtenPdfFileName.clear();
            // Fixed now, as NextPdfFileName looks at the disk and could give another name later.
            m_runPdfFileName = m_current.pdf ? NextPdfFileName() : QString();
            m_output = m_current.pdf ? Internal::NewPdfOutput(m_runPdfFileName, layout)
                                     : Internal::NewQueueOutput(*m_queue, layout);
        }
        m_painter = &m_output->BeginDocument();
    });
}

void PrintCtl::PrintPicture(float x, float y, double width, double height)
{
    if (!m_painter)
        throw RuntimeError(ErrNo::PrinterError, QStringLiteral("PrintPicture: no document is open; StartDoc opens one."));
    if (!m_picture)
        throw RuntimeError(ErrNo::ObjectNotSet, QStringLiteral("PrintPicture: no picture has been given."));
    // The negated comparisons refuse NaN as well as zero and negative sizes.
    if (!(width > 0) || !(height > 0))
        throw RuntimeError(ErrNo::InvalidProcedureCall,
                           QStringLiteral("PrintPicture: the size %1 x %2 is not a size.").arg(width).arg(height));
    m_picture->Paint(*m_painter, QRectF(x, y, width, height));
}

void PrintCtl::EndDoc()
{
    if (!m_painter)
        throw RuntimeError(ErrNo::PrinterError, QStringLiteral("EndDoc: no document is open."));
    onOutput([this] {
        m_painter = nullptr;
        m_output->EndDocument();
    });
}

void PrintCtl::EndRun()
{
    if (!m_output)
        return;
    // If EndDoc fails, the run is already thrown away and its error leaves here before Finish.
    if (m_painter)
        EndDoc();
    onOutput([this] {
        m_output->Finish();
        m_output.reset();
        // Recorded only once Finish has succeeded; a queue's run records "".
        m_writtenPdfFileName = m_runPdfFileName;
    });
}

// Does nothing when no run is open, so callers need not check. The painter belongs to the output
// and is forgotten before it.
void PrintCtl::AbortRun() noexcept
{
    m_painter = nullptr;
    if (m_output) {
        m_output->Abort();
        m_output.reset();
    }
}

} // namespace printctl
