/*
 * Drives the BarCtl4 control through its public properties and checks what a user or host would
 * notice: error state, change signals, saved files, painted pixels and the property dialog.
 * Setting a property updates the error and the live picture at once, so the tests read both
 * straight after a setter. Painted output is checked by scanning it with ReadBarcodes, not by
 * comparing pixels. The dialog tests must queue their answer before opening the dialog, because
 * ShowPropertyDialog returns only after it is closed.
 */
#include "barcode_reader.h"
#include "barctl/barctl.h"
#include "support/error_of.h"
#include "barctl/property_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace barctl;

namespace {

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened reads as empty, the same as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `answer` on the property dialog once it is shown.
void WhenPropertyDialogShows(const std::function<void(BarcodePropertyDialog&)>& answer)
{
    // The timer fires only once an event loop runs, which here is the dialog's own, so this must
    // be called before ShowPropertyDialog. The lambda copies answer because this function has
    // returned by then. The answer has to end by clicking a button, or the dialog stays open and
    // the test hangs.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<BarcodePropertyDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

} // namespace

TEST(BarCtl4, ValidatesTheValueTheMomentTypeOrTextChanges)
{
    BarCtl4 control;
    QSignalSpy changed(&control, &BarCtl4::Changed);
    control.setBarCode(13);
    control.setText(QStringLiteral("12345676543A"));
    EXPECT_NE(control.LastErrorNo(), 0);
    EXPECT_FALSE(control.LastError().isEmpty());
    control.setText(QStringLiteral("123456765432"));
    EXPECT_EQ(control.LastErrorNo(), 0);
    EXPECT_EQ(control.LastError(), "");

    // Letters cannot be EAN-13 data, so the type still set from above refuses this text.
    control.setText(QStringLiteral("CODE 39"));
    EXPECT_NE(control.LastErrorNo(), 0);
    control.setBarCode(8); // the same text, now valid for the new type
    EXPECT_EQ(control.LastErrorNo(), 0);
    EXPECT_EQ(control.Text(), "CODE 39");
    // Two type changes and three text changes so far, each expected to signal at least once.
    EXPECT_GE(changed.count(), 5);

    // This type wants 11 digits, or 12 with the check digit.
    control.setBarCode(34);
    control.setText(QStringLiteral("697929110")); // 9 digits
    EXPECT_NE(control.LastErrorNo(), 0);
}

TEST(BarCtl4, PropertiesOutOfRangeFailWithInvalidPropertyValue)
{
    BarCtl4 control;
    EXPECT_EQ(ErrorOf([&] { control.setBarCode(76); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setBarCode(-1); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setCDMethod(22); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setOrientation(4); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setFontSize(-1); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.setWideToNarrowRatio(3.5); }), ErrNo::InvalidPropertyValue);
    // The highest accepted values, each one below the number refused above: types end at 75, check
    // digit methods at 21 and orientations at 3.
    EXPECT_EQ(ErrorOf([&] { control.setBarCode(75); }), 0);
    EXPECT_EQ(ErrorOf([&] { control.setCDMethod(21); }), 0);
    EXPECT_EQ(ErrorOf([&] { control.setOrientation(3); }), 0);
}

TEST(BarCtl4, SavesThePictureItShows)
{
    QTemporaryDir dir;
    BarCtl4 control;
    control.setBarCode(20);
    control.setText(QStringLiteral("Code 128"));
    control.setFontName(QStringLiteral("DejaVu Sans"));
    control.setFontSize(12);
    const QString path = dir.filePath(QStringLiteral("barcode.svg"));
    control.SavePictureFile(path, BarCtl4::PictureFormatSvg, 500, 300, 600, 600);
    // The file must match the live picture byte for byte, so the size and resolution passed here
    // have to be those the live picture uses.
    EXPECT_EQ(ReadFile(path), control.LivePicture());
    // A font size of 12 points is 16 pixels at 96 per inch: 12 * 96 / 72.
    EXPECT_TRUE(control.LivePicture().contains("font-family=\"DejaVu Sans\" font-size=\"16\""));

    // Turned, the live picture is the upright frame exchanged, as the file.
    control.setOrientation(1);
    // Width and height are swapped along with the orientation, or the two pictures would differ.
    control.SavePictureFile(path, BarCtl4::PictureFormatSvg, 300, 500, 600, 600);
    EXPECT_EQ(ReadFile(path), control.LivePicture());
    EXPECT_TRUE(control.LivePicture().contains("width=\"300\" height=\"500\""));
}

TEST(BarCtl4, SavingFailsForAnInvalidValueAnotherFormatOrAnUnwritablePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("barcode.svg"));
    BarCtl4 control;
    control.setBarCode(13);
    control.setText(QStringLiteral("123456765432"));
    control.SavePictureFile(path, 1, 500, 300, 600, 600);
    const QByteArray saved = ReadFile(path);

    control.setText(QStringLiteral("12345676543A"));
    // Caught by hand because the description is checked as well as the number: it must be the text
    // LastError gives.
    try {
        control.SavePictureFile(path, 1, 500, 300, 600, 600);
        ADD_FAILURE() << "saved an invalid value";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::InvalidPropertyValue);
        EXPECT_EQ(e.Description(), control.LastError());
    }
    EXPECT_EQ(ReadFile(path), saved); // the last good picture is kept
    EXPECT_TRUE(control.LivePicture().isEmpty());

    // The value has to be valid again first. A bad value raises the same error number, which would
    // hide whether the format and the zero width are refused for themselves.
    control.setText(QStringLiteral("123456765432"));
    EXPECT_EQ(ErrorOf([&] { control.SavePictureFile(path, 2, 500, 300, 600, 600); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.SavePictureFile(path, 1, 0, 300, 600, 600); }), ErrNo::InvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { control.SavePictureFile(dir.filePath("missing/barcode.svg"), 1, 500, 300, 600, 600); }),
              ErrNo::PathNotFound);
}

TEST(BarCtl4, DrawsItselfAsABarcodeThatScans)
{
    BarCtl4 control;
    control.resize(520, 320);
    control.setBarCode(13);
    control.setText(QStringLiteral("123456765432"));
    // The twelve digits gain their check digit: 24 + 3 * 24 = 96, and 4 more reach the next
    // multiple of ten.
    EXPECT_EQ(ReadBarcodes(control.grab().toImage()), QStringList{"EAN-13:1234567654324"});

    // An invalid value shows the error instead of bars.
    control.setText(QStringLiteral("1234"));
    const QImage error = control.grab().toImage();
    EXPECT_TRUE(ReadBarcodes(error).isEmpty());
    // Any fairly dark pixel counts as the message. The outer 10 columns on each side are left out,
    // so a mark at the edge alone does not satisfy the check.
    bool anyDark = false;
    for (int y = 0; y < error.height() && !anyDark; ++y)
        for (int x = 10; x < error.width() - 10 && !anyDark; ++x)
            anyDark = qGray(error.pixel(x, y)) < 160;
    EXPECT_TRUE(anyDark);
}

TEST(BarCtl4, ThePropertyDialogChangesTheControlOnOkOnly)
{
    BarCtl4 control;
    control.setBarCode(8);
    control.setText(QStringLiteral("CODE 39"));
    // Both must start switched on, or unticking them in the dialog would prove nothing.
    ASSERT_TRUE(control.QuietZones());
    ASSERT_TRUE(control.ShowText());
    const QByteArray before = control.LivePicture();

    WhenPropertyDialogShows([](BarcodePropertyDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Barcode Properties");
        EXPECT_TRUE(d.spnRatio->isEnabled());
        d.spnRatio->setValue(2.5);
        d.chkQuietZones->setChecked(false);
        // Cancel comes after the edits, so the checks below show that changed fields are dropped.
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    control.ShowPropertyDialog();
    EXPECT_TRUE(control.QuietZones());
    EXPECT_EQ(control.WideToNarrowRatio(), 3.0);
    EXPECT_EQ(control.LivePicture(), before);

    WhenPropertyDialogShows([](BarcodePropertyDialog& d) {
        d.spnRatio->setValue(2.5);
        d.chkQuietZones->setChecked(false);
        d.chkShowText->setChecked(false);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    control.ShowPropertyDialog();
    EXPECT_FALSE(control.QuietZones());
    EXPECT_FALSE(control.ShowText());
    EXPECT_EQ(control.WideToNarrowRatio(), 2.5);
    EXPECT_FALSE(control.LivePicture().contains("<text"));
    // The scanner needs the blank margins that the dialog just switched off. The text line stays
    // off, and the bars are read at the new ratio of 2.5.
    control.setQuietZones(true);
    EXPECT_EQ(ReadBarcodes(RenderSvg(control.LivePicture(), 37.2, 27)), QStringList{"CODE-39:CODE 39"});

    // Code 128 has no ratio to choose.
    control.setBarCode(20);
    WhenPropertyDialogShows([](BarcodePropertyDialog& d) {
        EXPECT_FALSE(d.spnRatio->isEnabled());
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    control.ShowPropertyDialog();
    // Pressing OK with the ratio field disabled must leave the stored ratio as it was.
    EXPECT_EQ(control.WideToNarrowRatio(), 2.5);
}
