#pragma once
// The printer calibration: six corrections in millimetres per printer, kept in
// the settings database "marquill.ini" beside the program (table Calibrate,
// one row per printer, names compared upper-cased), and the values of the
// printer last loaded, which the print run adds to the sheet layout.

#include <QString>
#include <QStringList>

class QLineEdit;

// The six corrections of one printer, in millimetres.
struct PrinterCalibration {
    double dblCalSpaceCol = 0; // added to the column pitch
    double dblCalSpaceRow = 0; // added to the row pitch
    double dblCalMarginL = 0;  // added to every label's x
    double dblCalMarginT = 0;  // added to every label's y
    double dblCalLabelW = 0;   // also added to the column pitch
    double dblCalLabelH = 0;   // also added to the row pitch
};

namespace Calibration {

// The corrections of the printer last loaded; 0 before any load.
inline PrinterCalibration printerCalibration;

// Puts the six values back to 0.
void ResetState();

// The boxes the values are shown in and read from. The print run passes one
// hidden box six times.
struct Boxes {
    QLineEdit* marginL;
    QLineEdit* marginT;
    QLineEdit* spaceCol;
    QLineEdit* spaceRow;
    QLineEdit* labelW;
    QLineEdit* labelH;

    static Boxes AllIn(QLineEdit* box) { return {box, box, box, box, box, box}; }
};

// The text a value is shown as in a box: what the numeric-prefix reading of
// the box gives back exactly, "." as the decimal point whatever the locale.
QString CalibrationText(double value);

// Fills the six values from the first row of the printer (letter case aside)
// and shows them in the boxes. Without a row the values are 0, after the
// message "Not Found Printer Calibrate value". Settings that are missing or
// cannot be read give 0 alike, after one note that says so: a printer is
// then as good as uncalibrated. A later database failure passes to the
// caller.
void LoadCalibration(const QString& printerName, const Boxes& boxes);

// Writes the numeric-prefix reading of the boxes into the printer's first
// row; without a row nothing is written. A settings file the user has
// write-protected is not written: the user is told, and this gives false.
// A database failure passes to the caller.
bool SaveCalibration(const QString& printerName, const Boxes& boxes);

// Rebuilds the settings database to hold the rows of the printers in
// `printerList` and no others: every stored row of a listed printer is kept,
// in table order, and a listed printer without a row gets one of zeros. The
// rebuild is made in the scratch copy "labeltmp.ini" of "labelblnk.ini" and
// then takes the place of "marquill.ini" whole, so a failure at any point
// leaves the settings as they were; it passes to the caller. Settings that
// are missing or cannot be read are made anew, and the user is told; a
// settings file the user has write-protected is left as it is, and the user
// is told. The scratch copy, and one a stopped rebuild left, go.
void SyncCalibration(const QStringList& printerList);

// Removes the scratch copy of a rebuild that was stopped (the program ended
// during it), with the journal SQLite keeps beside it.
void RemoveScratch();

} // namespace Calibration
