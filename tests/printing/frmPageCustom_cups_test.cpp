// The calibration dialog with the queues of a print server of the test's own.

#include "calibration_fixture.h"
#include "printing/frmPageCustom.h"
#include "printing/print_commands.h"
#include "printctl/printctl.h"
#include "private_cups.h"
#include "support/shown_windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

namespace {

// The destructor body runs before the base fixtures are torn down, so a dialog left open by a
// failed assertion is closed while the application folder and the scripted prompts still exist.
class PageCustomCupsTest : public WithSuiteCups<CalibrationTest> {
protected:
    ~PageCustomCupsTest() override { CloseWindowsBut(nullptr); }
};

TEST_F(PageCustomCupsTest, EveryInstalledPrinterHasItsRowAndChoosingOneLoadsIt)
{
    // The two rows show both outcomes of the rebuild: OldPrinter is no queue, so its row goes,
    // while "marquillsheets" matches MarquillSheets without regard to case and keeps its spelling
    // and values.
    addRows({{"OldPrinter", {5, 5, 5, 5, 5, 5}}, {"marquillsheets", {-1.5, 0.75, 0, 0, 0, 0}}});
    QMainWindow mainWindow;
    mainWindow.show();
    const auto control = PrintCommands::NewPrintControl();
    frmPageCustom* dialog = PrintCommands::PageCustom(*control, &mainWindow);

    ASSERT_EQ(dialog->Combo1->count(), 3);
    EXPECT_EQ(dialog->Combo1->itemText(0), QStringLiteral("MarquillSheets"));
    EXPECT_EQ(dialog->Combo1->itemText(1), QStringLiteral("MarquillSpare"));
    EXPECT_EQ(dialog->Combo1->itemText(2), QStringLiteral("PDF"));
    EXPECT_EQ(rows(), (QList<CalibrationRow>{{"marquillsheets", {-1.5, 0.75, 0, 0, 0, 0}},
                                             {"MarquillSpare", {}},
                                             {"PDF", {}}}));
    EXPECT_EQ(dialog->txtMarginL->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(dialog->txtMarginT->text(), QStringLiteral("0.75"));

    // Down moves from the first printer to the second, whose row the rebuild has just made, so
    // -1.5 gives way to 0.
    QTest::keyClick(dialog->Combo1, Qt::Key_Down);
    EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("MarquillSpare"));
    EXPECT_EQ(dialog->txtMarginL->text(), QStringLiteral("0"));
    dialog->txtMarginT->setText(QStringLiteral("1.2"));
    QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
    // Only the chosen printer's row takes the 1.2.
    EXPECT_EQ(rows()[1], (CalibrationRow{"MarquillSpare", {0, 1.2, 0, 0, 0, 0}}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
