/*
 * Drives the date-time dialog with simulated clicks and typing, then checks its preview, the text
 * added to the master canvas and the row written to DTNum. The clock is held at a chosen moment,
 * so an inserted text is known in advance; several tests move the clock and call UpdateDTField to
 * see the stored row evaluated again. The newest object's id ties a row to its text, so expected
 * rows are built after the insert. The last test leaves the dialog out and appends rows straight
 * to the record set.
 */
#include "field_fixture.h"
#include "objects/date_time_field.h"
#include "objects/frmInsertDateTime.h"

#include "core/main_module.h"
#include "runtime/clock.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

class DateTimeDialogTest : public FieldDialogTest {
protected:
    // The clock decides what an insert writes. The dialog's lists and preview show a sample moment
    // of their own, which equals this one, so tests that must tell the two apart move the clock.
    DateTimeDialogTest() { StandClockAt(QDateTime(QDate(2003, 1, 1), QTime(8, 0))); }

    static void StandClockAt(const QDateTime& moment)
    {
        // The lambda keeps its own copy of the moment, since the reference ends with this call.
        // The base fixture's destructor resets the clock.
        Runtime::SetClock([moment] { return moment; });
    }

    frmInsertDateTime* Open()
    {
        // The QPointer turns null when the dialog is deleted, so a test can ask whether it is gone
        // without touching a dangling pointer.
        dialog = new frmInsertDateTime(rs4, printText, &mainWindow);
        Show(dialog);
        return dialog;
    }

    void Click(QWidget* widget)
    {
        // Check boxes and radio buttons react on their indicator and caption, not on the empty
        // space to the right, so the click lands 8 pixels from the left edge and not in the
        // centre.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }

    void ClickEntry(QListWidget* list, int row)
    {
        // The viewport receives a list's mouse events, and visualItemRect() is in viewport
        // coordinates, so both have to refer to the same widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Clicks OK; the dialog is gone afterwards.
    void Insert()
    {
        QTest::mouseClick(dialog->btnSelect[0], Qt::LeftButton);
        DeleteClosedWindows();
        EXPECT_TRUE(dialog.isNull());
    }

    QString RowFor(const char* rest) const
    {
        // The id is the one recorded when the master last added an object, so this gives the right
        // key only after Insert().
        return QStringLiteral("%1|").arg(MainModule::lngNewObjId) + QString::fromUtf8(rest);
    }

    QPointer<frmInsertDateTime> dialog;
};

} // namespace

TEST_F(DateTimeDialogTest, ListsShowTheSampleMomentInTheUsersLocale)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Insert Date-Time");
    EXPECT_EQ(entries(dialog->List1[0]), QStringList({"1", "01", "Wed", "Wednesday", "Wed 1", "Wed 01",
                                                      "Wednesday 1", "Wednesday 01"}));
    EXPECT_EQ(entries(dialog->List1[1]), QStringList({"1", "01", "Jan", "January"}));
    EXPECT_EQ(entries(dialog->List1[2]), QStringList({"03", "2003"}));
    EXPECT_EQ(entries(dialog->List1[3]), QStringList({"8:00", "08:00", "8:00 AM", "08:00 AM"}));
    // Rows 1 and 4 read alike: General Date and Short Date give the same text here. The row
    // number, stored as the format type, keeps them apart.
    EXPECT_EQ(entries(dialog->lstPreset), QStringList({"Custom", "1/1/03", "Wednesday, January 1, 2003",
                                                       "01-Jan-03", "1/1/03", "8:00:00 AM", "08:00 AM", "08:00"}));
    // Rows count from 0: day row 4 is "Wed 1", month row 3 "January", year row 1 "2003" and time
    // row 2 "8:00 AM". Joined by "/", "/" and "," they make the preview checked below.
    const int selected[] = {4, 3, 1, 2};
    const char* captions[] = {"Day Format", "Month Format", "Year Format", "Time Format"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dialog->List1[i]->currentRow(), selected[i]);
        EXPECT_EQ(dialog->Check1[i]->text(), captions[i]);
        EXPECT_TRUE(dialog->Check1[i]->isChecked());
    }
    EXPECT_EQ(dialog->Text1[0]->text(), "/");
    EXPECT_EQ(dialog->Text1[1]->text(), "/");
    EXPECT_EQ(dialog->Text1[2]->text(), ",");
    EXPECT_EQ(dialog->lstPreset->currentRow(), 0);
    EXPECT_EQ(dialog->Option1[0]->text(), "Field");
    EXPECT_EQ(dialog->Option1[1]->text(), "Text");
    EXPECT_TRUE(dialog->Option1[0]->isChecked());
    EXPECT_EQ(dialog->btnSelect[0]->text(), "OK");
    EXPECT_EQ(dialog->btnSelect[1]->text(), "Canael");
    EXPECT_EQ(FrameTitles(dialog), QStringList({"Date - Time Format", "Preset", "Insert As", "Preview"}));
    EXPECT_EQ(dialog->txtPreview->text(), "Wed 1/January/2003,8:00 AM");
    EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(DateTimeDialogTest, TheDefaultChoiceInsertsAFieldInTheDateFont)
{
    Open();
    Insert();
    EXPECT_EQ(Texts(&master), QStringList({"Wed 1/January/2003,8:00 AM"}));
    EXPECT_EQ(NewestFontName(), "CordiaUPC");
    EXPECT_EQ(CurrentFontName(), "CordiaUPC");
    // After the id come the four patterns, the format's name, the three separators and the format
    // type, which is 0 for Custom.
    EXPECT_EQ(Rows("DTNum"), QStringList({RowFor("ddd d|mmmm|yyyy|h:Nn AM/PM|Custom|/|/|,|0|0")}));
    EXPECT_TRUE(mainWindow.isEnabled());

    // The print run writes the moment of printing.
    StandClockAt(QDateTime(QDate(2004, 2, 29), QTime(13, 5)));
    // No search is needed, as rs4 still stands on the row the insert added.
    EXPECT_EQ(UpdateDTField(rs4), "Sun 29/February/2004,1:05 PM");
}

TEST_F(DateTimeDialogTest, PartsLeftOutTakeTheirSeparatorWithThem)
{
    struct Case {
        std::vector<int> unchecked;
        const char* text;
        const char* row;
    };
    // A separator belongs to the part before it. Without the year, its comma goes and "Wed
    // 1/January/" runs straight into the time; without the time, nothing follows the year, yet the
    // comma stays because the year is still there.
    const Case cases[] = {
        {{0}, "January/2003,8:00 AM", "|mmmm|yyyy|h:Nn AM/PM|Custom||/|,|0|0"},
        {{2}, "Wed 1/January/8:00 AM", "ddd d|mmmm||h:Nn AM/PM|Custom|/|/||0|0"},
        {{3}, "Wed 1/January/2003,", "ddd d|mmmm|yyyy||Custom|/|/|,|0|0"},
        {{0, 1, 2, 3}, "", "||||Custom||||0|0"},
    };
    // The dialog is opened afresh for each case, while the canvas and the table keep the earlier
    // inserts, hence the checks on the last entry. With every part left out an empty text is still
    // added and still gets its row.
    for (const Case& c : cases) {
        Open();
        for (int part : c.unchecked)
            Click(dialog->Check1[part]);
        for (int part : c.unchecked)
            EXPECT_FALSE(dialog->List1[part]->isEnabled());
        EXPECT_EQ(dialog->txtPreview->text(), QString::fromUtf8(c.text));
        Insert();
        EXPECT_EQ(Texts(&master).last(), QString::fromUtf8(c.text));
        EXPECT_EQ(Rows("DTNum").last(), RowFor(c.row));
        EXPECT_EQ(UpdateDTField(rs4), QString::fromUtf8(c.text));
    }
}

TEST_F(DateTimeDialogTest, OtherPatternsAndSeparators)
{
    Open();
    ClickEntry(dialog->List1[0], 7);
    ClickEntry(dialog->List1[1], 1);
    ClickEntry(dialog->List1[2], 0);
    ClickEntry(dialog->List1[3], 1);
    // The separator between month and year is left at "/", and the blanks typed around the others
    // must survive into the preview, the text and the row.
    TypeInto(dialog->Text1[0], QStringLiteral(" - "));
    TypeInto(dialog->Text1[2], QStringLiteral(" at "));
    EXPECT_EQ(dialog->txtPreview->text(), "Wednesday 01 - 01/03 at 08:00");
    // Moving the clock while the dialog is open shows that the inserted text takes the moment of
    // the click on OK, not the sample or the moment of opening.
    StandClockAt(QDateTime(QDate(2003, 12, 25), QTime(17, 45)));
    Insert();
    EXPECT_EQ(Texts(&master), QStringList({"Thursday 25 - 12/03 at 17:45"}));
    EXPECT_EQ(Rows("DTNum"), QStringList({RowFor("dddd dd|mm|yy|Hh:Nn|Custom| - |/| at |0|0")}));
}

TEST_F(DateTimeDialogTest, ANamedFormatStoresItsNameAndNoPatterns)
{
    // The time differs from the sample's 8:00, so the preview and the inserted text cannot be
    // mistaken for each other.
    StandClockAt(QDateTime(QDate(2003, 1, 1), QTime(17, 45)));
    Open();
    ClickEntry(dialog->lstPreset, 7);
    EXPECT_EQ(dialog->txtPreview->text(), "08:00") << "the preview shows the sample";
    EXPECT_FALSE(dialog->fraFormat->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(dialog->Check1[i]->isChecked());
        EXPECT_FALSE(dialog->Check1[i]->isEnabled());
    }
    for (QLineEdit* box : dialog->Text1)
        EXPECT_FALSE(box->isEnabled());
    Insert();
    EXPECT_EQ(Texts(&master), QStringList({"17:45"}));
    // The separators are the ones last composed in the custom choice.
    EXPECT_EQ(Rows("DTNum"), QStringList({RowFor("||||Short Time|/|/|,|7|0")}));

    // The row holds the format's name and no text, so a later moment gives a new result: 9:03
    // becomes "09:03".
    StandClockAt(QDateTime(QDate(2003, 1, 2), QTime(9, 3)));
    EXPECT_EQ(UpdateDTField(rs4), "09:03");
}

TEST_F(DateTimeDialogTest, BackToCustomChecksEveryPartAgain)
{
    Open();
    // The month is unchecked first, so the checks below show that returning to Custom turns all
    // four parts on and does not bring back the earlier choice.
    Click(dialog->Check1[1]);
    ClickEntry(dialog->lstPreset, 3);
    EXPECT_EQ(dialog->txtPreview->text(), "01-Jan-03");
    ClickEntry(dialog->lstPreset, 0);
    EXPECT_TRUE(dialog->fraFormat->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dialog->Check1[i]->isChecked());
        EXPECT_TRUE(dialog->Check1[i]->isEnabled());
        EXPECT_TRUE(dialog->List1[i]->isEnabled());
    }
    EXPECT_EQ(dialog->txtPreview->text(), "Wed 1/January/2003,8:00 AM");
    ClickEntry(dialog->lstPreset, 2);
    Insert();
    EXPECT_EQ(Texts(&master), QStringList({"Wednesday, January 1, 2003"}));
    EXPECT_EQ(Rows("DTNum"), QStringList({RowFor("||||Long Date|/|/|,|2|0")}));
}

TEST_F(DateTimeDialogTest, AsTextWritesNoRow)
{
    Open();
    Click(dialog->Option1[1]);
    Insert();
    EXPECT_EQ(Texts(&master), QStringList({"Wed 1/January/2003,8:00 AM"}));
    // Without a row there is nothing for UpdateDTField to evaluate later, so the text keeps the
    // moment of its insertion.
    EXPECT_TRUE(Rows("DTNum").isEmpty());
}

TEST_F(DateTimeDialogTest, CancelInsertsNothingButSetsTheDateFont)
{
    Open();
    QTest::mouseClick(dialog->btnSelect[1], Qt::LeftButton);
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(printTextCalls, 0);
    EXPECT_TRUE(Texts(&master).isEmpty());
    EXPECT_TRUE(Rows("DTNum").isEmpty());
    // The fixture starts with another font, so this name can only come from the dialog, even
    // though no text was added.
    EXPECT_EQ(CurrentFontName(), "CordiaUPC");
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(DateTimeDialogTest, StoredRowsEvaluateWithLettersInEitherCase)
{
    struct Case {
        DateTimeField field;
        const char* text;
    };
    // The format type and name stay at their defaults, which makes the four patterns count.
    auto custom = [](const char* d, const char* m, const char* y, const char* t, std::array<QString, 3> colons) {
        DateTimeField field;
        field.DFormat = QString::fromUtf8(d);
        field.MFormat = QString::fromUtf8(m);
        field.YFormat = QString::fromUtf8(y);
        field.TFormat = QString::fromUtf8(t);
        field.Colon = colons;
        return field;
    };
    // The patterns stay empty, and the separators are filled in to show that a named format
    // ignores them.
    auto named = [](int16_t type, const char* name) {
        DateTimeField field;
        field.FormatType = type;
        field.PFormat = QString::fromUtf8(name);
        field.Colon = {QStringLiteral("/"), QStringLiteral("/"), QStringLiteral(",")};
        return field;
    };
    // Evaluation writes separators even between empty patterns, so the third row gives "//,"; it
    // is the dialog that blanks the separators of parts left out. An hour counts to 12 where the
    // pattern has AM/PM (05:45 PM) and to 24 where it has not (17:45).
    const Case cases[] = {
        {custom("DDDD D", "MMM", "YY", "HH:NN AM/PM", {" ", " ", " "}), "Thursday 25 Dec 03 05:45 PM"},
        {custom("Dd", "mM", "yYyY", "hh:nn", {".", ".", " "}), "25.12.2003 17:45"},
        {custom("", "", "", "", {"/", "/", ","}), "//,"},
        {named(1, "General Date"), "12/25/03"},
        {named(4, "Short Date"), "12/25/03"},
        {named(5, "Long Time"), "5:45:00 PM"},
        {named(6, "Medium Time"), "05:45 PM"},
        {named(7, "Short Time"), "17:45"},
    };
    StandClockAt(QDateTime(QDate(2003, 12, 25), QTime(17, 45)));
    for (const Case& c : cases) {
        // Appending leaves rs4 on the new row, which the next line evaluates.
        c.field.AppendTo(rs4);
        EXPECT_EQ(UpdateDTField(rs4), QString::fromUtf8(c.text)) << c.text;
    }
    EXPECT_EQ(Rows("DTNum").size(), 8);
}
