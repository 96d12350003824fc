// The calibration dialog as a user meets it, and the File menu's two printing
// commands that need no print run.

#include "calibration_fixture.h"
#include "printing/frmPageCustom.h"
#include "printing/print_commands.h"
#include "printctl/printctl.h"
#include "printing/printer_calibration.h"
#include "support/shown_windows.h"
#include "core/twips.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdlib>

namespace {

class PageCustomTest : public CalibrationTest {
protected:
    // Runs before the members below are destroyed, so no dialog outlives the main window or the
    // print control it was opened with.
    ~PageCustomTest() override { CloseWindowsBut(nullptr); }

    // Returns while the dialog is still open, so a test can drive it. Rows and files must be
    // prepared before this call, because opening already rebuilds and loads them.
    frmPageCustom* open()
    {
        mainWindow.show();
        return PrintCommands::PageCustom(*control, &mainWindow);
    }
    // The texts come in the order of the values in a CalibrationRow, so a stored row and the boxes
    // can be compared position by position.
    QStringList boxTexts(const frmPageCustom& dialog) const
    {
        return {dialog.txtMarginL->text(), dialog.txtMarginT->text(), dialog.txtSpaceCol->text(),
                dialog.txtSpaceRow->text(), dialog.txtLabelW->text(),  dialog.txtLabelH->text()};
    }
    // Sends real key events, so the box reacts to each keystroke as it does for a user. The old
    // text is deleted first because an empty text sends no keys: type(box, "") must still leave
    // the box empty.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    QMainWindow mainWindow;
    std::unique_ptr<printctl::PrintCtl> control = PrintCommands::NewPrintControl();
};

TEST_F(PageCustomTest, OpeningListsThePrintersRebuildsTheirRowsAndShowsTheFirst)
{
    // No such printer is installed, so the row must vanish on opening; its ones would show up in
    // the boxes if it were loaded.
    addRows({{"Gone", {1, 1, 1, 1, 1, 1}}});
    frmPageCustom* dialog = open();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Page Cutom"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->height(), TwipsToPixels(3825));
    ASSERT_EQ(dialog->Combo1->count(), 1);
    EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("PDF"));
    EXPECT_TRUE(dialog->Combo1->isEditable());
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {}}}));
    EXPECT_EQ(boxTexts(*dialog), QStringList(6, QStringLiteral("0")));
    EXPECT_TRUE(prompts.messages.isEmpty()) << "a new printer's row exists before it is loaded";

    EXPECT_EQ(dialog->Frame1->title(), QStringLiteral("Select Printer To Set"));
    EXPECT_EQ(dialog->Frame2->title(), QStringLiteral("Increase/Decrease Margin"));
    EXPECT_EQ(dialog->lblRemark->text(), QStringLiteral("Remark:"));
    EXPECT_EQ(dialog->lblRemark->x(), TwipsToPixels(160));
    EXPECT_EQ(dialog->lblRemarkText->x(), TwipsToPixels(850));
    EXPECT_TRUE(dialog->lblRemarkText->text().startsWith(
        QStringLiteral("If margin value is minus(-) it  will shift margin to the left or upper\n")));
    // The four boxes of "Set Your Own Margin" lie below the dialog's height.
    EXPECT_EQ(dialog->Frame3->title(), QStringLiteral("Set Your Own Margin"));
    EXPECT_GE(dialog->Frame3->y(), dialog->height());

    // The main window is locked for as long as the dialog is up, and closing has to unlock it
    // again.
    EXPECT_FALSE(mainWindow.isEnabled());
    QTest::mouseClick(dialog->btnCancel, Qt::LeftButton);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(ShownWindow<frmPageCustom>(), nullptr);
    // The PDF row was written by the rebuild on opening, so it stays after Cancel.
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {}}})) << "Cancel writes nothing";
}

TEST_F(PageCustomTest, OkWritesAllSixValuesTheUnseenOnesUnchanged)
{
    // The lower-case name has to match the printer PDF. The last four values differ from zero, so
    // a save that dropped the boxes out of view would be noticed.
    addRows({{"pdf", {0, 0, 0.5, -0.25, 0.2, 0.1}}});
    frmPageCustom* dialog = open();
    EXPECT_EQ(boxTexts(*dialog), (QStringList{"0", "0", "0.5", "-0.25", "0.2", "0.1"}));

    type(dialog->txtMarginL, QStringLiteral("-1.25"));
    // Text that does not start with a number is read as 0.
    type(dialog->txtMarginT, QStringLiteral("abc"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);

    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"pdf", {-1.25, 0, 0.5, -0.25, 0.2, 0.1}}}));
    EXPECT_EQ(ShownWindow<frmPageCustom>(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(PageCustomTest, AnEmptyMarginSavesZero)
{
    addRows({{"PDF", {3, 4, 0, 0, 0, 0}}});
    frmPageCustom* dialog = open();
    type(dialog->txtMarginL, QString());
    // The number at the start counts and the rest is ignored, so "2.5 mm" is saved as 2.5 in place
    // of 4. The emptied left margin turns 3 into 0.
    type(dialog->txtMarginT, QStringLiteral("2.5 mm"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {0, 2.5, 0, 0, 0, 0}}}));
}

// "," as the decimal point in the C library and in Qt.
class GermanNumbers {
public:
    // Compiles the locale into a temporary folder, so the system need not have it installed. The
    // order matters: localedef has to finish and LOCPATH has to point at the folder before
    // setlocale looks the name up. If setlocale finds nothing it returns null and changes nothing,
    // which active() then reports.
    GermanNumbers()
    {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                      QStringLiteral("UTF-8"), m_dir.filePath(QStringLiteral("de_DE.UTF-8"))});
        localedef.waitForFinished(60000);
        qputenv("LOCPATH", QFile::encodeName(m_dir.path()));
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Both locales belong to the whole process and would otherwise reach the tests that follow.
    // The folder is removed only after this body, when the C library is back on "C".
    ~GermanNumbers()
    {
        std::setlocale(LC_NUMERIC, "C");
        qunsetenv("LOCPATH");
        QLocale::setDefault(QLocale::c());
    }
    // Checks the effect and not just the name: with a decimal comma strtod stops at the point of
    // "0.5" and returns 0, while in the "C" locale it returns 0.5.
    bool active() const { return m_active && std::strtod("0.5", nullptr) == 0; }

private:
    QTemporaryDir m_dir;
    bool m_active = false;
};

// A value the user leaves as it is saves unchanged, whatever the locale.
TEST_F(PageCustomTest, ValuesLeftAsTheyAreSaveUnchangedInALocaleWithADecimalComma)
{
    // -0.1 and 1/3 have no exact binary form, so they come back equal only if the boxes show
    // enough digits. A parser that expects a comma would cut 0.25 to 0.
    const CalibrationRow stored{"PDF", {-0.1, 1.0 / 3, 0.25, -2.75, 0.2, 123.456}};
    addRows({stored});
    // Made after the rows are stored, so only the dialog and the reading back meet the comma.
    GermanNumbers german;
    ASSERT_TRUE(german.active()) << "no German number locale (localedef from the package locales)";

    frmPageCustom* dialog = open();
    // The box shows a point even here, so the text can be read back without regard to the locale.
    EXPECT_EQ(dialog->txtMarginL->text(), QStringLiteral("-0.1"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_EQ(rows(), QList<CalibrationRow>{stored});
}

TEST_F(PageCustomTest, TypingAPrintersNameLoadsItAndOtherTextLooksNothingUp)
{
    addRows({{"PDF", {1, 2, 0, 0, 0, 0}}});
    frmPageCustom* dialog = open();
    // Differs from the stored 1, so the box tells whether the row has been loaded again.
    type(dialog->txtMarginL, QStringLiteral("9"));

    QLineEdit* printerBox = dialog->Combo1->lineEdit();
    // Neither the full name nor a part typed on the way to it is a printer of the list, so the 9
    // stays and no message appears before OK.
    type(printerBox, QStringLiteral("Elsewhere"));
    EXPECT_EQ(dialog->txtMarginL->text(), QStringLiteral("9"));
    EXPECT_TRUE(prompts.messages.isEmpty());
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("\"Elsewhere\" is not a printer of the list."));
    EXPECT_TRUE(dialog->isVisible());

    // Matches PDF without regard to case. The row is loaded as soon as the name is complete, and
    // the typed 9 is lost to the stored 1.
    type(printerBox, QStringLiteral("pdf"));
    EXPECT_EQ(boxTexts(*dialog), (QStringList{"1", "2", "0", "0", "0", "0"}));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    EXPECT_EQ(ShownWindow<frmPageCustom>(), nullptr);
}

TEST_F(PageCustomTest, ARebuildThatFailsOnOpeningIsReportedAndTheSettingsStay)
{
    addRows({{"PDF", {1, 2, 0, 0, 0, 0}}, {"Gone", {1, 1, 1, 1, 1, 1}}});
    const QByteArray before = fileBytes(QStringLiteral("marquill.ini"));
    // The rebuild needs this blank. Without it the settings must stay byte for byte as they were,
    // the row of the missing printer included.
    QFile::remove(app.file(QStringLiteral("labelblnk.ini")));

    frmPageCustom* dialog = open();
    EXPECT_EQ(fileBytes(QStringLiteral("marquill.ini")), before);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, 16);
    // The log entry names the handler in which the error was caught, here the one for opening.
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmPageCustom.Form_Load: <<Error!!>> : ")));
    // The stored values still load.
    EXPECT_EQ(boxTexts(*dialog), (QStringList{"1", "2", "0", "0", "0", "0"}));
    EXPECT_TRUE(dialog->isVisible());
}

// Lost settings are made anew as the dialog opens: one note, no error, and
// the dialog works on the new file.
TEST_F(PageCustomTest, OpeningMakesLostSettingsAnewFromTheBlank)
{
    for (const LostSettings& lost : LostSettingsCases()) {
        SCOPED_TRACE(lost.name);
        lost.loseIt(settingsPath());
        // Messages pile up over the passes, so each case starts from none and its count of 1
        // covers both opening and saving.
        prompts.messages.clear();
        frmPageCustom* dialog = open();
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].prompt.contains(QStringLiteral("made anew")))
            << prompts.messages[0].prompt.toStdString();
        EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {}}}));
        EXPECT_EQ(boxTexts(*dialog), QStringList(6, QStringLiteral("0")));

        type(dialog->txtMarginL, QStringLiteral("1.5"));
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        EXPECT_EQ(rows(), (QList<CalibrationRow>{{"PDF", {1.5, 0, 0, 0, 0, 0}}}));
        // The dialog must be closed before the next pass opens another on the same main window.
        EXPECT_EQ(ShownWindow<frmPageCustom>(), nullptr);
        EXPECT_EQ(prompts.messages.size(), 1);
    }
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("error.log"))));
}

// A settings file the user write-protected stays as it is, rows of printers
// no longer installed included; the dialog shows its values and says why
// it cannot save them.
TEST_F(PageCustomTest, AWriteProtectedSettingsFileStaysAsItIs)
{
    addRows({{"PDF", {1, 2, 0, 0, 0, 0}}, {"Gone", {1, 1, 1, 1, 1, 1}}});
    WriteProtect(settingsPath());
    const QByteArray before = fileBytes(QStringLiteral("marquill.ini"));
    // Taken after the protection is set, so a save that lifted it, even without changing the
    // contents, would show in the last comparison.
    const QFile::Permissions mode = QFile::permissions(settingsPath());

    frmPageCustom* dialog = open();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains(QStringLiteral("is write-protected, so it is left as it is")))
        << prompts.messages[0].prompt.toStdString();
    EXPECT_EQ(boxTexts(*dialog), (QStringList{"1", "2", "0", "0", "0", "0"}));

    type(dialog->txtMarginL, QStringLiteral("3"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // The first message came on opening, the second comes from OK. The dialog stays with the typed
    // 3, so the user's entry is not lost.
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].prompt.endsWith(QStringLiteral("the calibration of \"PDF\" is not saved.")))
        << prompts.messages[1].prompt.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->txtMarginL->text(), QStringLiteral("3"));
    EXPECT_EQ(fileBytes(QStringLiteral("marquill.ini")), before);
    EXPECT_EQ(QFile::permissions(settingsPath()), mode);
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("error.log"))));
}

TEST_F(PageCustomTest, ASaveThatFailsIsReportedUnderTheOkHandlerAndTheDialogStays)
{
    frmPageCustom* dialog = open();
    // Removed only once the dialog is open, because opening would make the file anew; this way it
    // is the save that fails.
    QFile::remove(settingsPath());
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style, 16);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral("frmPageCustom.btnOK_Click: <<Error!!>> : ")));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PageCustomTest, PrintSetupOnThePdfPrinterChoosesItsFileThroughTheFileDialog)
{
    // Answers are queued before the command, which asks for them while it runs.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("sheets.pdf")));
    PrintCommands::PrintSetup(*control);
    EXPECT_EQ(prompts.fileCaptions, QStringList{"PDF File"});
    EXPECT_EQ(prompts.fileFilters, QStringList{"PDF Files (*.pdf)"});
    EXPECT_EQ(control->PdfFileName(), app.file(QStringLiteral("sheets.pdf")));
}

// A file that a run would replace is asked about by its final name.
TEST_F(PageCustomTest, PrintSetupAsksBeforeAnExistingPdfIsChosen)
{
    app.write(QStringLiteral("sheets.pdf"), "an older print");
    const QString before = control->PdfFileName();
    const QString question = app.file(QStringLiteral("sheets.pdf"))
                             + QStringLiteral(" already exists.\nDo you want to replace it?");

    // No brings the dialog back; cancelling it keeps the file set before.
    prompts.fileAnswers.enqueue(app.file(QStringLiteral("sheets")));
    prompts.messageAnswers.enqueue(Prompts::vbNo);
    PrintCommands::PrintSetup(*control);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, question);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("PDF File"));
    // One answer was queued but the dialog came up twice; the second time it finds no answer and
    // counts as cancelled.
    EXPECT_EQ(prompts.fileCaptions.size(), 2);
    EXPECT_EQ(control->PdfFileName(), before);

    prompts.fileAnswers.enqueue(app.file(QStringLiteral("sheets.pdf")));
    prompts.messageAnswers.enqueue(Prompts::vbYes);
    PrintCommands::PrintSetup(*control);
    // The count includes the question answered with No above, so this command asked once.
    EXPECT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(control->PdfFileName(), app.file(QStringLiteral("sheets.pdf")));
    // Saying Yes only sets the name; the old contents stay until something is printed.
    EXPECT_EQ(app.read(QStringLiteral("sheets.pdf")), QStringLiteral("an older print"));
}

} // namespace
