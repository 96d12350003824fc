// Loading, saving and rebuilding the per-printer calibration in the settings
// database.

#include "calibration_fixture.h"
#include "runtime/conversion.h"
#include "ado/database_script.h"
#include "support/error_of.h"
#include "printing/printer_calibration.h"

#include <QFile>
#include <QLineEdit>

using namespace Calibration;

namespace {

// Stands in for the six input boxes of a form. They follow the order of CalibrationRow::values, so
// that texts and numbers can be compared position by position.
struct SixBoxes {
    QLineEdit boxes[6];
    // The pointers lead into this object, which must outlive their use.
    Boxes all() { return {&boxes[0], &boxes[1], &boxes[2], &boxes[3], &boxes[4], &boxes[5]}; }
    QStringList texts() const
    {
        QStringList t;
        for (const QLineEdit& box : boxes)
            t << box.text();
        return t;
    }
    void setTexts(const QStringList& texts)
    {
        // Reads six entries, so a shorter list would be indexed past its end.
        for (int i = 0; i < 6; ++i)
            boxes[i].setText(texts[i]);
    }
};

std::array<double, 6> loadedValues()
{
    // Reads the global that LoadCalibration fills, in the order of CalibrationRow::values. Tests
    // check it next to the box texts because a load has to set both.
    const PrinterCalibration& c = printerCalibration;
    return {c.dblCalMarginL, c.dblCalMarginT, c.dblCalSpaceCol, c.dblCalSpaceRow, c.dblCalLabelW, c.dblCalLabelH};
}

TEST_F(CalibrationTest, APrintersRowIsFoundWhateverTheLetterCaseAndTheFirstOfTwoRowsIsUsed)
{
    // The last two names differ only in case. The 9s would show up if the later of the two rows
    // were taken.
    addRows({{"Office Laser", {-1, 0.5, 0.25, -0.75, 0.2, 0.1}},
             {"LABEL PRINTER", {1.5, 2.5, 0, 0, 0, 0}},
             {"label printer", {9, 9, 9, 9, 9, 9}}});
    SixBoxes shown;
    LoadCalibration(QStringLiteral("office laser"), shown.all());
    EXPECT_EQ(loadedValues(), (std::array<double, 6>{-1, 0.5, 0.25, -0.75, 0.2, 0.1}));
    EXPECT_EQ(shown.texts(), (QStringList{"-1", "0.5", "0.25", "-0.75", "0.2", "0.1"}));

    // The same boxes are used again, so values of the first printer that were not replaced would
    // be noticed. Neither load may give a message, as both find a row.
    LoadCalibration(QStringLiteral("Label Printer"), shown.all());
    EXPECT_EQ(loadedValues(), (std::array<double, 6>{1.5, 2.5, 0, 0, 0, 0}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CalibrationTest, APrinterWithoutARowLoadsZerosAfterTheMessage)
{
    addRows({{"Office Laser", {-1, 0.5, 0.25, -0.75, 0.2, 0.1}}});
    SixBoxes shown;
    // Loads a printer with nonzero values first: the zeros expected below then prove that the
    // second load clears them, not that nothing was ever set.
    LoadCalibration(QStringLiteral("Office Laser"), shown.all());
    LoadCalibration(QStringLiteral("New Printer"), shown.all());

    // One message for two loads: the printer that has a row loads silently.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Not Found Printer Calibrate value"));
    EXPECT_EQ(prompts.messages[0].style, 0);
    EXPECT_EQ(loadedValues(), (std::array<double, 6>{}));
    EXPECT_EQ(shown.texts(), QStringList(6, QStringLiteral("0")));
    EXPECT_EQ(rows().size(), 1) << "loading makes no row";
}

TEST_F(CalibrationTest, SavingWritesTheNumericPrefixOfEveryBoxIntoTheFirstRow)
{
    addRows({{"Office Laser", {}}, {"OFFICE LASER", {7, 7, 7, 7, 7, 7}}, {"Other", {1, 1, 1, 1, 1, 1}}});
    SixBoxes typed;
    // What counts is the number a text begins with: "0.5mm" gives 0.5, " 2" gives 2 after its
    // blank, and "1e-1" is read with its exponent as 0.1. "" and "abc" begin with no number and
    // give 0.
    typed.setTexts({"-1.25", "", "abc", "0.5mm", " 2", "1e-1"});
    SaveCalibration(QStringLiteral("office laser"), typed.all());
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"Office Laser", {-1.25, 0, 0, 0.5, 2, 0.1}},
                                             {"OFFICE LASER", {7, 7, 7, 7, 7, 7}},
                                             {"Other", {1, 1, 1, 1, 1, 1}}}));

    // Saving for a printer without a row adds none and leaves the file the same byte for byte.
    const QByteArray before = fileBytes(QStringLiteral("marquill.ini"));
    SaveCalibration(QStringLiteral("Not Listed"), typed.all());
    EXPECT_EQ(fileBytes(QStringLiteral("marquill.ini")), before);
}

TEST_F(CalibrationTest, TheRebuildKeepsTheListedPrintersRowsAndAddsZeroRowsForNewOnes)
{
    struct Case {
        const char* name;
        QList<CalibrationRow> stored;
        QStringList printers;
        QList<CalibrationRow> expected;
    };
    // In the second case "Gone" is not listed and goes. Both spellings of the laser printer match
    // "OFFICE LASER" and keep their stored names, values and order. "PDF" is listed first but has
    // no stored row, so its zero row comes after the kept ones. An empty printer list empties the
    // table.
    const QList<Case> cases = {
        {"an empty table", {}, {"Office Laser", "PDF"}, {{"Office Laser", {}}, {"PDF", {}}}},
        {"rows of printers gone, two rows of one printer, a new printer",
         {{"Gone", {1, 1, 1, 1, 1, 1}}, {"Office Laser", {-1, 0.5, 0, 0, 0, 0}}, {"office laser", {2, 2, 2, 2, 2, 2}}},
         {"PDF", "OFFICE LASER"},
         {{"Office Laser", {-1, 0.5, 0, 0, 0, 0}}, {"office laser", {2, 2, 2, 2, 2, 2}}, {"PDF", {}}}},
        {"no printers", {{"Gone", {1, 1, 1, 1, 1, 1}}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // QFile::copy does not overwrite, so the file of the previous case has to go first.
        QFile::remove(settingsPath());
        QFile::copy(app.file(QStringLiteral("labelblnk.ini")), settingsPath());
        addRows(c.stored);
        SyncCalibration(c.printers);
        EXPECT_EQ(rows(), c.expected);
        // The scratch file must not outlast a rebuild, and the blank must stay empty: rows written
        // into it would turn up in later rebuilds.
        EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));
        EXPECT_TRUE(rows(QStringLiteral("labelblnk.ini")).isEmpty());
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Whatever fails on the way, the settings stay as they were.
TEST_F(CalibrationTest, ARebuildThatFailsLeavesTheSettingsDatabaseAsItWas)
{
    // A rebuild that went through would change this table, dropping "Gone" and adding "PDF" for
    // the list used below. Unchanged bytes therefore mean that the failure left it alone.
    addRows({{"Office Laser", {-1, 0.5, 0, 0, 0, 0}}, {"Gone", {1, 1, 1, 1, 1, 1}}});
    const QByteArray before = fileBytes(QStringLiteral("marquill.ini"));
    const QByteArray blank = fileBytes(QStringLiteral("labelblnk.ini"));

    struct Case {
        const char* name;
        std::function<void()> breakIt;
    };
    // The cases run in this order in one folder, and nothing is restored between them. The last
    // one removes the broken blank before it builds its own.
    const QList<Case> cases = {
        {"no blank database", [&] { QFile::remove(app.file(QStringLiteral("labelblnk.ini"))); }},
        {"a blank that is no database", [&] { app.write(QStringLiteral("labelblnk.ini"), "not a database"); }},
        // The copying stops at the first row: the scratch table has no LabelH.
        {"a scratch table short of a column",
         [&] {
             QFile::remove(app.file(QStringLiteral("labelblnk.ini")));
             ADODB::BuildDatabaseFile(app.file(QStringLiteral("labelblnk.ini")),
                                      {QStringLiteral("CREATE TABLE \"Calibrate\" (\"PrinterName\" VARCHAR(255),"
                                                      " \"MarginL\" DOUBLE, \"MarginT\" DOUBLE, \"SpaceCol\" DOUBLE,"
                                                      " \"SpaceRow\" DOUBLE, \"LabelW\" DOUBLE);")});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakIt();
        // The failure has to reach the caller as an error; a rebuild that quietly did nothing
        // would leave the same bytes but not pass here.
        EXPECT_NE(ErrorOf([] { SyncCalibration({QStringLiteral("Office Laser"), QStringLiteral("PDF")}); }), 0);
        EXPECT_EQ(fileBytes(QStringLiteral("marquill.ini")), before);
        EXPECT_EQ(rows().size(), 2);
    }
}

// Settings that are lost load as a printer without a calibration does: all
// zeros, after one note that names the file.
TEST_F(CalibrationTest, LostSettingsLoadZerosAfterOneNote)
{
    // Every round puts a good database with a "PDF" row in place before losing it, so zeros cannot
    // come from a printer that had no row.
    for (const LostSettings& lost : LostSettingsCases()) {
        SCOPED_TRACE(lost.name);
        QFile::remove(settingsPath());
        QFile::copy(app.file(QStringLiteral("labelblnk.ini")), settingsPath());
        addRows({{"PDF", {1, 2, 3, 4, 5, 6}}});
        lost.loseIt(settingsPath());
        prompts.messages.clear();
        SixBoxes shown;
        // The boxes and one global value start at 9, so the zeros below must have been written by
        // the load.
        shown.setTexts(QStringList(6, QStringLiteral("9")));
        printerCalibration.dblCalMarginL = 9;

        LoadCalibration(QStringLiteral("PDF"), shown.all());
        EXPECT_EQ(loadedValues(), (std::array<double, 6>{}));
        EXPECT_EQ(shown.texts(), QStringList(6, QStringLiteral("0")));
        ASSERT_EQ(prompts.messages.size(), 1);
        const QString file = QStringLiteral("The printer calibration file \"%1\"").arg(settingsPath());
        // The wording depends on whether a file is there after the loss: only the "missing" case
        // leaves none, the other three leave a file that cannot be used.
        EXPECT_TRUE(prompts.messages[0].prompt.startsWith(QFile::exists(settingsPath())
                                                              ? file + QStringLiteral(" cannot be read: ")
                                                              : file + QStringLiteral(" is missing. ")))
            << prompts.messages[0].prompt.toStdString();
        // The mask keeps bits 4 to 7 of the style, so the test does not depend on its other bits;
        // 48 is 0x30 and lies wholly within the mask.
        EXPECT_EQ(prompts.messages[0].style & 0xF0, 48);
    }
}

// Lost settings are made anew by the rebuild, a row of zeros for every
// printer, and the user is told.
TEST_F(CalibrationTest, TheRebuildMakesLostSettingsAnew)
{
    for (const LostSettings& lost : LostSettingsCases()) {
        SCOPED_TRACE(lost.name);
        // Nothing is copied back between rounds: from the second one on, the file that is lost is
        // the one the previous rebuild made.
        lost.loseIt(settingsPath());
        prompts.messages.clear();
        SyncCalibration({QStringLiteral("Office Laser"), QStringLiteral("PDF")});
        // The zero rows come in the order of the printer list.
        EXPECT_EQ(rows(), (QList<CalibrationRow>{{"Office Laser", {}}, {"PDF", {}}}));
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].prompt.endsWith(
            QStringLiteral("It has been made anew from \"labelblnk.ini\", with no corrections for any printer.")))
            << prompts.messages[0].prompt.toStdString();
        // A missing file is called missing, not one that could not be read.
        const QString missing = QStringLiteral("The printer calibration file \"%1\" is missing. ").arg(settingsPath());
        // Compares two truths, so the check works both ways: the missing file must be called
        // missing, and the other cases must not be. The std::string makes this a comparison of
        // text and not of pointers.
        EXPECT_EQ(prompts.messages[0].prompt.startsWith(missing), lost.name == std::string("missing"))
            << prompts.messages[0].prompt.toStdString();
        EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));
        EXPECT_TRUE(rows(QStringLiteral("labelblnk.ini")).isEmpty());
    }
}

// A settings file the user has write-protected keeps its bytes and its
// mode: the rebuild leaves it, a save does not write it, and the user is
// told each time.
TEST_F(CalibrationTest, AWriteProtectedSettingsFileIsNeitherReplacedNorWritten)
{
    // "Gone" is not in the list given below and "New Printer" has no row, so an unprotected file
    // would be changed by this rebuild.
    addRows({{"PDF", {1, 2, 0, 0, 0, 0}}, {"Gone", {1, 1, 1, 1, 1, 1}}});
    WriteProtect(settingsPath());
    const QByteArray before = fileBytes(QStringLiteral("marquill.ini"));
    // Taken after the protection is set: the last check is that the file is still protected, not
    // that it got its first mode back.
    const QFile::Permissions mode = QFile::permissions(settingsPath());

    SyncCalibration({QStringLiteral("PDF"), QStringLiteral("New Printer")});
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt,
              QStringLiteral("The printer calibration file \"%1\" is write-protected, so it is left as it is: "
                             "printers installed or removed since are not brought up to date, and calibration "
                             "changes cannot be saved.")
                  .arg(settingsPath()));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));

    SixBoxes typed;
    typed.setTexts({"5", "5", "5", "5", "5", "5"});
    // The refusal shows in the return value as well as in the message, so a caller can tell that
    // the typed values were not stored.
    EXPECT_FALSE(SaveCalibration(QStringLiteral("PDF"), typed.all()));
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[1].prompt,
              QStringLiteral("The printer calibration file \"%1\" is write-protected: the calibration of \"PDF\" "
                             "is not saved.")
                  .arg(settingsPath()));

    // Still read as it stands.
    LoadCalibration(QStringLiteral("PDF"), typed.all());
    // The boxes held 5s from the refused save; 1 and 2 can only come from the file. Reading a
    // protected file gives no message, so the count stays at 2.
    EXPECT_EQ(loadedValues(), (std::array<double, 6>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(fileBytes(QStringLiteral("marquill.ini")), before);
    EXPECT_EQ(QFile::permissions(settingsPath()), mode);
}

// A rebuild that was stopped leaves its scratch copy and the journal of its
// transaction; the next rebuild clears them before it starts, and the
// journal is not played back into the new copy.
TEST_F(CalibrationTest, ALeftOverScratchCopyAndItsJournalGoAtTheNextRebuild)
{
    addRows({{"PDF", {1, 2, 0, 0, 0, 0}}});
    // Neither text is valid database content, so a rebuild that went on with these files instead
    // of clearing them could not produce the row expected below.
    app.write(QStringLiteral("labeltmp.ini"), "half a database");
    app.write(QStringLiteral("labeltmp.ini-journal"), "a journal of it");
    SyncCalibration({QStringLiteral("PDF")});
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {1, 2, 0, 0, 0, 0}}}));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini-journal"))));
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The leftovers are laid out again because RemoveScratch() has to clear both files by itself,
    // without a rebuild around it.
    app.write(QStringLiteral("labeltmp.ini"), "half a database");
    app.write(QStringLiteral("labeltmp.ini-journal"), "a journal of it");
    RemoveScratch();
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini"))));
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("labeltmp.ini-journal"))));
}

TEST_F(CalibrationTest, TheTextOfAValueReadsBackAsTheSameValue)
{
    // EXPECT_EQ compares doubles exactly, so the text needs enough digits to give back the same
    // bits: 1.0 / 3 written as 0.333333 would fail. The very small and very large values cover
    // numbers that may be written with an exponent.
    for (double value : {0.0, -1.0, 0.1, -0.75, 1.0 / 3, 123.456, 1e-7, -2.5e10})
        EXPECT_EQ(Runtime::Val(CalibrationText(value)), value) << CalibrationText(value).toStdString();
    // Full precision must not lengthen simple values: no trailing zeros, and no decimal point
    // after a whole number. These are the texts users see in the boxes.
    EXPECT_EQ(CalibrationText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(CalibrationText(-1), QStringLiteral("-1"));
}

} // namespace
