/*
 * Checks how text is laid out on a circle, first by calling the drawing functions directly and
 * then through the dialog that feeds them. Angle 0 lies at the bottom of the circle and 90 at the
 * right, since y grows downwards. The sector is divided by the number of characters, and the
 * resulting objects are joined in one group, which Pieces reads back as text, centre and rotation.
 * The dialog tests type into the boxes, press a button and look at the drawing, the messages and
 * the recorded calls that switch painting off and on.
 */
#include "drawing_fixture.h"
#include "objects/circular_text.h"
#include "objects/frmInsertCircleText.h"

#include "core/screen_fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class CircledTextTest : public ActiveDrawingTest {
protected:
    frmInsertCircleText* Open()
    {
        dialog = new frmInsertCircleText(drawEnable, &mainWindow);
        Show(dialog);
        return dialog;
    }

    // Closed windows are deleted right after the click, so a null dialog pointer afterwards means
    // that it closed. After a refused OK the pointer stays valid.
    void Click(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        DeleteClosedWindows();
    }

    static void TypeInto(QLineEdit* box, const QString& text)
    {
        // The boxes open with values in them, and without clearing, the typed keys would be added
        // to the old text.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // The characters of the one grouped object: text, centre and turn.
    struct Piece {
        QString text;
        QPointF centre;
        double rotation;
    };
    // The list is empty unless the drawing holds exactly one object, so callers must check its
    // size before indexing. The children come in the order of the text.
    QList<Piece> Pieces()
    {
        QList<Piece> pieces;
        if (Objects().Count() != 1)
            return pieces;
        for (const drawctl::ObjectData& child : Objects().Item(1).Data().children)
            pieces.append({child.text, child.box.center(), child.rotation});
        return pieces;
    }

    QPointer<frmInsertCircleText> dialog;
};

} // namespace

// The point is (cx + r sin a, cy + r cos a), rounded to whole numbers. For 90 degrees, radius 20
// and centre (30, 25) that is (30 + 20, 25 + 0) = (50, 25). Angles outside 0 to 360 wrap round:
// 450 equals 90, and -90 equals 270.
TEST_F(CircledTextTest, PointsOfTheCircleFollowSineForXAndCosineForY)
{
    struct Case {
        double degrees, radius, cx, cy;
        QPoint point;
    };
    const Case cases[] = {
        {90, 50, 0, 0, {50, 0}},
        {180, 50, 0, 0, {0, -50}},
        {0, 50, 0, 0, {0, 50}},
        {270, 50, 0, 0, {-50, 0}},
        {450, 50, 0, 0, {50, 0}},
        {-90, 50, 0, 0, {-50, 0}},
        {90, 20, 30, 25, {50, 25}},
        // 45 degrees: 35.355... rounds to 35.
        {45, 50, 0, 0, {35, 35}},
        // Halves go to the even whole number.
        {0, 0, 2.5, 3.5, {2, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CirclePoint(c.degrees, c.radius, c.cx, c.cy), c.point) << c.degrees << " degrees";
}

TEST_F(CircledTextTest, CharactersGoRoundFromTheStartAngleAsOneGroupedObject)
{
    const QString face = ScreenFonts::ScalableFamilies().value(0);
    // Four characters in 360 degrees stand 90 apart. Dividing by the count, not by the gaps
    // between them, keeps the last one from landing on the first.
    drawCircularText(QStringLiteral("ABCD"), 0, 50, 0, 0, 360, face, 14, drawEnable);

    ASSERT_EQ(Objects().Count(), 1);
    const drawctl::DrawObject group = Objects().Item(1);
    EXPECT_EQ(group.TypeCode(), drawctl::ShapeCode::Group);
    const QList<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4);
    const QString texts[] = {"A", "B", "C", "D"};
    const QPointF centres[] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}};
    // Tops to the centre, so that the text reads along its way round.
    const double rotations[] = {0, 270, 180, 90};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pieces[i].text, texts[i]);
        EXPECT_NEAR(pieces[i].centre.x(), centres[i].x(), 1e-9) << i;
        EXPECT_NEAR(pieces[i].centre.y(), centres[i].y(), 1e-9) << i;
        EXPECT_DOUBLE_EQ(pieces[i].rotation, rotations[i]) << i;
    }
    for (const drawctl::ObjectData& child : group.Data().children) {
        EXPECT_EQ(child.typeCode, drawctl::ShapeCode::PlainText);
        EXPECT_EQ(child.font.faceName, face);
        EXPECT_EQ(child.font.size, 14);
    }
    // Painting is switched off once and on once for the whole text, not for each character.
    EXPECT_EQ(drawEnableCalls, QList<bool>({false, true}));
}

TEST_F(CircledTextTest, AFallingSectorTurnsTheTopsOutwards)
{
    // Over the top from the left, 60 degrees apart: upright at the top,
    // reading left to right.
    drawCircularText(QStringLiteral("ABC"), 270, 30, 0, 0, -180, QStringLiteral("Liberation Sans"), 12, drawEnable);
    // The step is -180 / 3 = -60, which gives the angles 270, 210 and 150. At 210 the point is (30
    // x -0.5, 30 x -0.866) = (-15, -25.98), rounded to (-15, -26).
    const QList<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3);
    const QPointF centres[] = {{-30, 0}, {-15, -26}, {15, -26}};
    const double rotations[] = {270, 330, 30};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pieces[i].centre.x(), centres[i].x(), 1e-9) << i;
        EXPECT_NEAR(pieces[i].centre.y(), centres[i].y(), 1e-9) << i;
        EXPECT_NEAR(pieces[i].rotation, rotations[i], 1e-9) << i;
    }
}

TEST_F(CircledTextTest, BlanksKeepTheirPlaceAndTheSelectionIsNotSwept)
{
    const drawctl::DrawObject selected = Objects().AddShape(drawctl::ShapeCode::Rectangle, 1, 1, 5, 5);
    // The group is to hold the new characters alone, even while another object is selected.
    selected.Select();
    drawCircularText(QStringLiteral("A B"), 0, 50, 0, 0, 360, QStringLiteral("Liberation Sans"), 12, drawEnable);
    ASSERT_EQ(Objects().Count(), 2) << "the rectangle stays out of the group";
    const QList<drawctl::ObjectData> children = Objects().Item(2).Data().children;
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[0].text, "A");
    EXPECT_EQ(children[1].text, "B");
    // The blank uses up the place at 120 degrees without creating an object, so B stands at 240.
    // The exact x is -43.3; the tolerance of 0.5 allows for rounding to whole numbers.
    EXPECT_NEAR(children[1].box.center().x(), 50 * std::sin(240 * 3.14159265358979 / 180), 0.5);
}

TEST_F(CircledTextTest, TheDialogOpensWithItsCaptionsAndStartingValues)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Insert Circle Text");
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels.append(label->text());
    // findChildren returns the labels in child order, so this list depends on the order in which
    // the dialog creates them.
    EXPECT_EQ(labels, QStringList({"Position   X", " Y", "Radius", "Starting Angle", "Sector"}));
    EXPECT_EQ(dialog->btnSelect[0]->text(), "OK");
    EXPECT_EQ(dialog->btnSelect[1]->text(), "Canael");
    EXPECT_EQ(dialog->txtCText->text(), "");
    EXPECT_EQ(dialog->txtPosX->text(), "0");
    EXPECT_EQ(dialog->txtPosY->text(), "0");
    EXPECT_EQ(dialog->txtRadius->text(), "50");
    EXPECT_EQ(dialog->txtStartAngle->text(), "0");
    EXPECT_EQ(dialog->txtSector->text(), "360");
    EXPECT_EQ(dialog->Combo2->currentText(), "14");
    EXPECT_FALSE(dialog->Combo1->isEditable()) << "fonts from the list only";
    const QStringList fonts = ScreenFonts::ScalableFamilies();
    EXPECT_EQ(dialog->Combo1->count(), fonts.size());
    // The sixth font is preselected, or the last one when there are fewer.
    EXPECT_EQ(dialog->Combo1->currentText(), fonts.value(std::min<int>(5, fonts.size() - 1)));
    EXPECT_FALSE(mainWindow.isEnabled());
    Click(dialog->btnSelect[1]);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(Objects().Count(), 0);
}

TEST_F(CircledTextTest, OkDrawsWhatTheBoxesSay)
{
    Open();
    // Read before OK is pressed, because the dialog and its boxes are gone afterwards.
    const QString font = dialog->Combo1->currentText();
    TypeInto(dialog->txtCText, QStringLiteral("WXYZ"));
    // The unit is ignored and the leading number, 30, is used.
    TypeInto(dialog->txtPosX, QStringLiteral("30mm"));
    TypeInto(dialog->txtPosY, QStringLiteral("25"));
    TypeInto(dialog->txtRadius, QStringLiteral("20"));
    // 89.5 rounds to 90 whole degrees, halves to even.
    TypeInto(dialog->txtStartAngle, QStringLiteral("89.5"));
    TypeInto(dialog->txtSector, QStringLiteral("180"));
    Click(dialog->btnSelect[0]);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(mainWindow.isEnabled());

    const QList<Piece> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4);
    // 30 + 20 x sin 90 = 50. The third character is two steps of 45 further on, at 180, so its y
    // is 25 - 20 = 5.
    EXPECT_NEAR(pieces[0].centre.x(), 50, 1e-9);
    EXPECT_NEAR(pieces[0].centre.y(), 25, 1e-9);
    EXPECT_NEAR(pieces[2].centre.x(), 30, 1e-9) << "180 / 4 degrees apart: the third at 180";
    EXPECT_NEAR(pieces[2].centre.y(), 5, 1e-9);
    const drawctl::ObjectData& first = Objects().Item(1).Data().children.first();
    EXPECT_EQ(first.font.faceName, font);
    EXPECT_EQ(first.font.size, 14);
}

TEST_F(CircledTextTest, AnEmptyTextDrawsNothingAndCloses)
{
    Open();
    Click(dialog->btnSelect[0]);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Objects().Count(), 0);
    // An empty text must not even switch painting off.
    EXPECT_TRUE(drawEnableCalls.isEmpty());
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(CircledTextTest, AValueTheDrawingCannotTakeIsReportedBeforeAnythingIsDrawn)
{
    Open();
    TypeInto(dialog->txtCText, QStringLiteral("Round"));
    for (QLineEdit* box : {dialog->txtSector, dialog->txtStartAngle}) {
        TypeInto(box, QStringLiteral("9e12"));
        Click(dialog->btnSelect[0]);
        // The box is set back to a valid value, so that the next attempt fails because of the next
        // box alone.
        TypeInto(box, QStringLiteral("0"));
    }
    dialog->Combo2->setEditText(QStringLiteral("0"));
    Click(dialog->btnSelect[0]);

    ASSERT_FALSE(dialog.isNull()) << "the values stay for mending";
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(Objects().Count(), 0);
    // One message for each of the three attempts: sector, start angle and font size.
    ASSERT_EQ(prompts.messages.size(), 3);
    EXPECT_EQ(prompts.messages[0].prompt, "Overflow");
    EXPECT_EQ(prompts.messages[2].style, Prompts::vbCritical);
    const QString log = app.read(QStringLiteral("error.log"));
    EXPECT_EQ(log.count("frmInsertCircleText.btnSelect_Click: <<Error!!>> : "), 3);
    // The values are checked before painting is switched off, so a refusal leaves nothing to
    // switch on again.
    EXPECT_TRUE(drawEnableCalls.isEmpty());
}
