#include "printing/printer_calibration.h"
#include "ado/ado.h"
#include "runtime/conversion.h"
#include "runtime/file_system.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "runtime/runtime_error.h"
#include "runtime/safe_file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>

#include <memory>

namespace Calibration {

namespace {

const QString Table = QStringLiteral("Calibrate");

// The six corrections in the order of the boxes.
const QStringList Columns = {QStringLiteral("MarginL"),  QStringLiteral("MarginT"), QStringLiteral("SpaceCol"),
                             QStringLiteral("SpaceRow"), QStringLiteral("LabelW"),  QStringLiteral("LabelH")};

QString appFile(const char* name)
{
    return MainModule::strAppPath + QString::fromLatin1(name);
}

// The settings database or one of its copies, with its table open.
struct CalibrationTable {
    ADODB::Connection cnn;
    ADODB::Recordset rs;

    explicit CalibrationTable(const QString& path)
    {
        cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=") + path +
                 QStringLiteral(";Mode=Read|Write"));
        rs.Open(Table, cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic, ADODB::adCmdTable);
    }
    ~CalibrationTable()
    {
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        if (cnn.State() == ADODB::adStateOpen)
            cnn.Close();
    }

    QString printerName() const { return rs.Fields()["PrinterName"].Value().toString(); }

    // Stands on the first row of the printer; false when it has none.
    bool findPrinter(const QString& name)
    {
        const QString wanted = name.toUpper();
        const long rows = rs.RecordCount();
        rs.MoveFirst();
        for (long step = 0; step < rows && !rs.EndOfFile(); ++step, rs.MoveNext())
            if (printerName().toUpper() == wanted)
                return true;
        return false;
    }
};

// The settings database with its table open, or nothing when it is missing
// or cannot be read as one; `reason` then says why.
std::unique_ptr<CalibrationTable> openReadable(const QString& path, QString& reason)
{
    try {
        return std::make_unique<CalibrationTable>(path);
    } catch (const RuntimeError& error) {
        reason = error.Description();
        return nullptr;
    }
}

// A file the user has protected: none of its write permissions is set, or
// the system will not let it be written. Its mode is read as well as asked
// of the system, since an administrator may write any file.
bool writeProtected(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    // The mode's own write bits: WriteUser tells what this user may do,
    // which for an administrator is everything.
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return (file.permissions() & writeBits) == 0 || !file.isWritable();
}

QString protectedText(const QString& path)
{
    return QStringLiteral("The printer calibration file \"%1\" is write-protected").arg(QDir::toNativeSeparators(path));
}

// What is wrong with the settings that `reason` says could not be read;
// `missing` is whether the file was there when they were read.
QString unreadableText(const QString& reason, bool missing)
{
    const QString path = appFile("marquill.ini");
    const QString file = QStringLiteral("The printer calibration file \"%1\"").arg(QDir::toNativeSeparators(path));
    if (missing)
        return file + QStringLiteral(" is missing.");
    return file + QStringLiteral(" cannot be read: ") + reason;
}

// The scratch database and what SQLite may have left beside it.
void removeScratch(const QString& path)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(suffix));
}

bool listed(const QStringList& printers, const QString& name)
{
    const QString wanted = name.toUpper();
    for (const QString& printer : printers)
        if (printer.toUpper() == wanted)
            return true;
    return false;
}

} // namespace

void ResetState()
{
    printerCalibration = PrinterCalibration();
}

QString CalibrationText(double value)
{
    // QString::number ignores the locale and writes the shortest text that
    // reads back as the same value.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void RemoveScratch()
{
    removeScratch(appFile("labeltmp.ini"));
}

void LoadCalibration(const QString& printerName, const Boxes& boxes)
{
    PrinterCalibration& c = printerCalibration;
    c = PrinterCalibration();
    QString unreadable;
    const std::unique_ptr<CalibrationTable> calibration = openReadable(appFile("marquill.ini"), unreadable);
    if (!calibration) {
        Prompts::MsgBox(unreadableText(unreadable, !QFileInfo::exists(appFile("marquill.ini"))) +
                            QStringLiteral(" The labels are placed without corrections; "
                                                                    "Page Custom makes the file anew."),
                        Prompts::vbExclamation);
    } else if (calibration->findPrinter(printerName)) {
        const ADODB::Fields f = calibration->rs.Fields();
        c.dblCalSpaceCol = f["SpaceCol"].Value().toDouble();
        c.dblCalSpaceRow = f["SpaceRow"].Value().toDouble();
        c.dblCalMarginL = f["MarginL"].Value().toDouble();
        c.dblCalMarginT = f["MarginT"].Value().toDouble();
        c.dblCalLabelW = f["LabelW"].Value().toDouble();
        c.dblCalLabelH = f["LabelH"].Value().toDouble();
    } else {
        Prompts::MsgBox(QStringLiteral("Not Found Printer Calibrate value"), Prompts::vbOKOnly);
    }
    boxes.marginL->setText(CalibrationText(c.dblCalMarginL));
    boxes.marginT->setText(CalibrationText(c.dblCalMarginT));
    boxes.spaceCol->setText(CalibrationText(c.dblCalSpaceCol));
    boxes.spaceRow->setText(CalibrationText(c.dblCalSpaceRow));
    boxes.labelW->setText(CalibrationText(c.dblCalLabelW));
    boxes.labelH->setText(CalibrationText(c.dblCalLabelH));
}

bool SaveCalibration(const QString& printerName, const Boxes& boxes)
{
    const QString path = appFile("marquill.ini");
    if (writeProtected(path)) {
        Prompts::MsgBox(protectedText(path) + QStringLiteral(": the calibration of \"%1\" is not saved.").arg(printerName),
                        Prompts::vbExclamation);
        return false;
    }
    CalibrationTable calibration(path);
    if (!calibration.findPrinter(printerName))
        return true;
    const QLineEdit* inOrder[] = {boxes.marginL, boxes.marginT, boxes.spaceCol,
                                  boxes.spaceRow, boxes.labelW, boxes.labelH};
    const ADODB::Fields f = calibration.rs.Fields();
    for (int i = 0; i < Columns.size(); ++i)
        f[Columns[i]] = Runtime::BoxVal(inOrder[i]->text());
    calibration.rs.Update();
    return true;
}

void SyncCalibration(const QStringList& printerList)
{
    const QString settingsPath = appFile("marquill.ini");
    const QString scratchPath = appFile("labeltmp.ini");
    // What a rebuild that was stopped left behind; a journal of it would
    // otherwise be played back into the new scratch copy.
    removeScratch(scratchPath);
    if (writeProtected(settingsPath)) {
        Prompts::MsgBox(protectedText(settingsPath) +
                            QStringLiteral(", so it is left as it is: printers installed or removed since are not "
                                           "brought up to date, and calibration changes cannot be saved."),
                        Prompts::vbExclamation);
        return;
    }
    // Whatever stops the rebuild, the scratch copy goes.
    struct Scratch {
        QString path;
        ~Scratch() { removeScratch(path); }
    } scratchFiles{scratchPath};

    Runtime::FileCopy(appFile("labelblnk.ini"), scratchPath);
    QString unreadable;
    const bool missing = !QFileInfo::exists(settingsPath);
    {
        // Settings that cannot be read hold no rows to keep: the rebuild
        // makes them anew, every printer with zero corrections.
        const std::unique_ptr<CalibrationTable> settings = openReadable(settingsPath, unreadable);
        CalibrationTable scratch(scratchPath);
        // One transaction for the whole copy; closing on a failure rolls it back.
        scratch.cnn.BeginTrans();

        const ADODB::Fields to = scratch.rs.Fields();
        QStringList stored;
        if (settings && settings->rs.RecordCount() > 0) {
            const ADODB::Fields from = settings->rs.Fields();
            for (settings->rs.MoveFirst(); !settings->rs.EndOfFile(); settings->rs.MoveNext()) {
                const QString name = settings->printerName();
                stored << name.toUpper();
                if (!listed(printerList, name))
                    continue;
                scratch.rs.AddNew();
                to["PrinterName"] = name;
                for (const QString& column : Columns)
                    to[column] = from[column].Value();
                scratch.rs.Update();
            }
        }
        for (const QString& printer : printerList) {
            if (stored.contains(printer.toUpper()))
                continue;
            scratch.rs.AddNew();
            to["PrinterName"] = printer;
            for (const QString& column : Columns)
                to[column] = 0.0;
            scratch.rs.Update();
        }
        scratch.cnn.CommitTrans();
    }
    // The settings are replaced whole, or stay as they were.
    Runtime::SafeFileWriter::CopyFile(scratchPath, settingsPath);
    removeScratch(scratchPath);
    if (!unreadable.isEmpty())
        Prompts::MsgBox(unreadableText(unreadable, missing) + QStringLiteral(" It has been made anew from \"labelblnk.ini\", "
                                                                    "with no corrections for any printer."),
                        Prompts::vbExclamation);
}

} // namespace Calibration
