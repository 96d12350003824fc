#include "printing/printer_calibration.h"
#include "ado/ado.h"
#include "runtime/conversion.h"
#include "runtime/file_system.h"
#include "core/main_module.h"
#include "core/prompts.h"
#include "runtime/runtime_error.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

bool listed(const QStringList& printers, const QString& name)
{
    const QString wanted = name.toUpper();
    for (const QString& printer : printers)
        if (printer.toUpper() == wanted)
            return true;
    return false;
}

// Puts `from` in the place of `to` in one step: a reader sees the old file
// or the new one, never neither.
void replaceFile(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw RuntimeError(ErrNo::PathFileAccessError, QStringLiteral("\"%1\" cannot take the place of \"%2\": %3")
                                                           .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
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

void LoadCalibration(const QString& printerName, const Boxes& boxes)
{
    CalibrationTable calibration(appFile("marquill.ini"));
    PrinterCalibration& c = printerCalibration;
    c = PrinterCalibration();
    if (calibration.findPrinter(printerName)) {
        const ADODB::Fields f = calibration.rs.Fields();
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

void SaveCalibration(const QString& printerName, const Boxes& boxes)
{
    CalibrationTable calibration(appFile("marquill.ini"));
    if (!calibration.findPrinter(printerName))
        return;
    const QLineEdit* inOrder[] = {boxes.marginL, boxes.marginT, boxes.spaceCol,
                                  boxes.spaceRow, boxes.labelW, boxes.labelH};
    const ADODB::Fields f = calibration.rs.Fields();
    for (int i = 0; i < Columns.size(); ++i)
        f[Columns[i]] = Runtime::BoxVal(inOrder[i]->text());
    calibration.rs.Update();
}

void SyncCalibration(const QStringList& printerList)
{
    const QString scratchPath = appFile("labeltmp.ini");
    Runtime::FileCopy(appFile("labelblnk.ini"), scratchPath);
    {
        CalibrationTable settings(appFile("marquill.ini"));
        CalibrationTable scratch(scratchPath);
        // One transaction for the whole copy; closing on a failure rolls it back.
        scratch.cnn.BeginTrans();

        const ADODB::Fields from = settings.rs.Fields();
        const ADODB::Fields to = scratch.rs.Fields();
        QStringList stored;
        for (settings.rs.MoveFirst(); !settings.rs.EndOfFile(); settings.rs.MoveNext()) {
            const QString name = settings.printerName();
            stored << name.toUpper();
            if (!listed(printerList, name))
                continue;
            scratch.rs.AddNew();
            to["PrinterName"] = name;
            for (const QString& column : Columns)
                to[column] = from[column].Value();
            scratch.rs.Update();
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
    replaceFile(scratchPath, appFile("marquill.ini"));
}

} // namespace Calibration
