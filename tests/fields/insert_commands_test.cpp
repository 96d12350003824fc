// The Insert and Database commands of the real main window on an open
// project: each opens its window, and what the window adds lands on the page
// shown, with its field rows.

#include "open_project.h"

#include "ado/ado.h"
#include "core/cmn_dialog.h"
#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/frmInsertField.h"
#include "mergedb/merge_link.h"
#include "mergedb/merge_state.h"
#include "mergedb/modal_driver.h"
#include "objects/field_objects.h"
#include "objects/frmBarcode.h"
#include "objects/frmInsertCircleText.h"
#include "objects/frmInsertDateTime.h"
#include "objects/frmInsertSerial.h"
#include "objects/frmInsertText.h"
#include "support/shown_windows.h"
#include "support/typing.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using drawctl::DrawObject;

class InsertCommands : public OpenProjectTest {
protected:
    // Mouse and key events are sent to the viewport, the child widget on which a scrolling canvas
    // receives its input.
    QWidget* Viewport(drawctl::DrawCtl* canvas) const { return canvas->viewport(); }
    QPoint PointOf(drawctl::DrawCtl* canvas, const DrawObject& object) const
    {
        // Aims at the centre of the object. One at 30, 10 that is 20 by 15 gives 40, 17.5 in
        // drawing units, which is then converted to view pixels and rounded.
        return canvas->ToViewport(QPointF(object.Left() + object.Width() / 2, object.Top() + object.Height() / 2))
            .toPoint();
    }
    // The picture store's rows as label:object.
    QStringList StoredPictures() const
    {
        // Uses a connection of its own to the working file, so it sees what was really stored.
        // Both recordset and connection are closed again before returning.
        ADODB::Connection cnn;
        cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                 app.file(QStringLiteral("temp/piccolect.tmp")));
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("PicCollection"), cnn);
        QStringList rows;
        for (const QString& label : Column(rs, "LabelId"))
            rows.append(label);
        // The two columns are read separately and joined by row number. Label 0 with object 12
        // becomes "0:12".
        const QStringList objects = Column(rs, "OBJId");
        for (int i = 0; i < rows.size(); ++i)
            rows[i] += QLatin1Char(':') + objects.value(i);
        rs.Close();
        cnn.Close();
        return rows;
    }
    void ExpectNothingPending() const
    {
        // Looks only for the "not available" notice and lets other messages pass, so tests that
        // expect silence also check that the list is empty.
        for (const ShownMessage& m : prompts.messages)
            EXPECT_FALSE(m.prompt.contains(QStringLiteral("not available"))) << m.prompt.toStdString();
    }
};

} // namespace

TEST_F(InsertCommands, EachCommandOpensItsWindowOverTheDisabledMainWindow)
{
    struct Case {
        const char* command;
        const char* window;
    };
    const Case cases[] = {
        {"mnuInsertBarcode", "frmBarcode"},       {"mnuInsertText", "frmInsertText"},
        {"mnuInsertRoundText", "frmInsertCircleText"}, {"mnuInsertSerialNum", "frmInsertSerial"},
        {"mnuInsertDateTime", "frmInsertDateTime"}, {"mnuDbCreate", "frmCreateDB"},
    };
    for (const Case& c : cases) {
        action(c.command)->trigger();
        QWidget* shown = ShownNamed(QString::fromLatin1(c.window));
        ASSERT_NE(shown, nullptr) << c.command;
        EXPECT_FALSE(window->isEnabled()) << c.command;
        shown->close();
        // Closed windows are deleted at this point, so the next search cannot find the old one and
        // the main window can be checked as enabled again.
        DeleteClosedWindows();
        EXPECT_TRUE(window->isEnabled()) << c.command;
    }
    // The drawing tool bar's insert buttons open the same windows and put
    // the select tool back while they are open.
    for (const Case& c : {Case{"addBarcode", "frmBarcode"}, Case{"addText", "frmInsertText"},
                          Case{"addCText", "frmInsertCircleText"}}) {
        // Picks another tool first. Without it Select might be checked already and the test below
        // would prove nothing.
        tool("Ellipse")->trigger();
        tool(c.command)->trigger();
        QWidget* shown = ShownNamed(QString::fromLatin1(c.window));
        ASSERT_NE(shown, nullptr) << c.command;
        EXPECT_TRUE(tool("Select")->isChecked()) << c.command;
        // The drawing's own mode has to change with the button, otherwise the tool bar and the
        // canvas would disagree.
        EXPECT_EQ(DrawAdapter::pdEnv.EditMode(), drawctl::EditMode::Select);
        shown->close();
        DeleteClosedWindows();
    }
    ExpectNothingPending();
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(InsertCommands, SerialNumberAndDateAndTimeOnlyOnTheMaster)
{
    EXPECT_TRUE(action("mnuInsertSerialNum")->isEnabled());
    EXPECT_TRUE(action("mnuInsertDateTime")->isEnabled());
    action("mnuViewLabelNext")->trigger();
    ASSERT_EQ(window->Project->intCurSelectTab, 2);
    EXPECT_FALSE(action("mnuInsertSerialNum")->isEnabled());
    EXPECT_FALSE(action("mnuInsertDateTime")->isEnabled());
    // Triggering a disabled action does nothing in Qt, so no window may appear.
    action("mnuInsertSerialNum")->trigger();
    EXPECT_EQ(ShownWindow<frmInsertSerial>(), nullptr);
    action("mnuViewMaster")->trigger();
    EXPECT_TRUE(action("mnuInsertSerialNum")->isEnabled());
    EXPECT_TRUE(action("mnuInsertDateTime")->isEnabled());
}

TEST_F(InsertCommands, ASerialInsertedAsBracketsShowsItsFirstValueAfterAReset)
{
    action("mnuInsertSerialNum")->trigger();
    frmInsertSerial* dialog = Opened<frmInsertSerial>();
    ASSERT_NE(dialog, nullptr);
    TypeInto(dialog->txtPrefix, QStringLiteral("B-"));
    TypeInto(dialog->Text1[1], QStringLiteral("3"));
    Click(dialog->btnSelect[0]);

    // Copied at once, because the next insertion overwrites this shared id.
    const int32_t id = MainModule::lngNewObjId;
    // The new field stands on the master in angle brackets. Only a reset or a run puts a serial
    // value in its place.
    EXPECT_EQ(master().ItemById(id).Text().Value(), QStringLiteral("<B-001>"));
    EXPECT_EQ(master().ItemById(id).Text().Font().FaceName(), MainModule::currentFont.strFontName);
    // Object 1 is the project's own serial field, and the new row is appended after it.
    EXPECT_EQ(Column(window->Project->rs5, "SnObjId"), QStringList({"1", QString::number(id)}));
    EXPECT_TRUE(window->isEnabled());

    window->MasterFields().ResetFieldText();
    EXPECT_EQ(master().ItemById(id).Text().Value(), QStringLiteral("B-001"));
    // The reset goes through every serial row, so the project's own field is written to its first
    // value as well.
    EXPECT_EQ(master().ItemById(1).Text().Value(), QStringLiteral("A-001"));
}

TEST_F(InsertCommands, DateTextCircledTextBarcodeAndPictureGoOnTheMaster)
{
    action("mnuInsertDateTime")->trigger();
    frmInsertDateTime* date = Opened<frmInsertDateTime>();
    ASSERT_NE(date, nullptr);
    Click(date->btnSelect[0]);
    // Each insertion leaves the new object's id here, and the date row must carry that same id.
    const int32_t dateId = MainModule::lngNewObjId;
    EXPECT_EQ(Column(window->Project->rs4, "DtObjId"), QStringList({QString::number(dateId)}));

    action("mnuInsertText")->trigger();
    frmInsertText* text = Opened<frmInsertText>();
    ASSERT_NE(text, nullptr);
    Click(text->btnSelect[0]);
    EXPECT_EQ(master().ItemById(MainModule::lngNewObjId).Text().Value(), QStringLiteral("Text1"));

    tool("addCText")->trigger();
    frmInsertCircleText* circle = Opened<frmInsertCircleText>();
    ASSERT_NE(circle, nullptr);
    TypeInto(circle->txtCText, QStringLiteral("SALE"));
    Click(circle->btnSelect[0]);
    // The circled text is found by position: it is the last object on the master. The letters are
    // children of one group, so "SALE" gives one object with four children.
    const DrawObject group = master().Item(master().Count());
    EXPECT_EQ(group.TypeCode(), drawctl::ShapeCode::Group);
    EXPECT_EQ(group.Data().children.size(), 4);

    action("mnuInsertBarcode")->trigger();
    frmBarcode* barcode = ShownWindow<frmBarcode>();
    ASSERT_NE(barcode, nullptr);
    Click(barcode->btnSelect[0]);
    const DrawObject code = master().ItemById(MainModule::lngNewObjId);
    EXPECT_EQ(code.TypeCode(), drawctl::ShapeCode::Picture);
    // A barcode is placed as a pinned picture, unlike the text objects before it that stay plain
    // text.
    EXPECT_TRUE(code.Protection().Pinned());

    const QString picture = app.file(QStringLiteral("logo.bmp"));
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(picture, "BMP"));
    // The file prompt is answered from this queue while the command runs, so the path has to be
    // queued before the trigger.
    prompts.fileAnswers.enqueue(picture);
    tool("addImage")->trigger();
    const DrawObject placed = master().ItemById(MainModule::lngNewObjId);
    EXPECT_EQ(placed.TypeCode(), drawctl::ShapeCode::Picture);
    ASSERT_EQ(prompts.openRequests.size(), 1);
    EXPECT_EQ(prompts.openRequests[0].title, CmnDialog::InsertImageTitle);
    // Label 0 stands for the master in the picture store.
    EXPECT_EQ(StoredPictures(), QStringList({QStringLiteral("0:%1").arg(placed.ObjectId())}))
        << "the reduced copy is in the picture store under the master and the object";
    EXPECT_TRUE(tool("Select")->isChecked());

    // The project's own text plus the date, the text, the circled text, the barcode and the
    // picture make six. The group counts once.
    EXPECT_EQ(master().Count(), 6);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(InsertCommands, AfterAPictureOverAnotherDeleteTakesWhatIsShownSelected)
{
    // Writes a small bitmap in one colour, inserts it through the tool bar and returns the new
    // object. Every picture has the same size, so a later one covers an earlier one completely.
    const auto insertPicture = [&](const char* name, QColor colour) {
        const QString path = app.file(QString::fromLatin1(name));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "BMP"));
        prompts.fileAnswers.enqueue(path);
        tool("addImage")->trigger();
        return master().ItemById(MainModule::lngNewObjId);
    };
    // Collects the ids afresh at each call, because deleting an object moves the positions of
    // those behind it.
    const auto ids = [&] {
        QList<int32_t> out;
        for (int i = 1; i <= master().Count(); ++i)
            out.append(master().Item(i).ObjectId());
        return out;
    };
    const DrawObject first = insertPicture("first.bmp", Qt::blue);
    QTest::mouseClick(Viewport(window->DrawCtl2), Qt::LeftButton, {}, PointOf(window->DrawCtl2, first));
    // Makes sure the first picture really is selected, since the test is about that selection
    // going away.
    ASSERT_EQ(window->DrawCtl2->document().Selection(), QList<drawctl::ObjectId>{first.ObjectId()});

    // The second picture covers the first: no marks stay on the hidden one,
    // and Delete takes nothing.
    const DrawObject second = insertPicture("second.bmp", Qt::red);
    // The ids are taken before anything is deleted, so the checks do not have to ask a deleted
    // object.
    const int32_t firstId = first.ObjectId();
    const int32_t secondId = second.ObjectId();
    // If the first picture stayed selected, the Delete below would remove something the user
    // cannot see.
    EXPECT_TRUE(window->DrawCtl2->document().Selection().isEmpty());
    QTest::keyClick(Viewport(window->DrawCtl2), Qt::Key_Delete);
    EXPECT_TRUE(ids().contains(firstId));
    EXPECT_TRUE(ids().contains(secondId));

    // A click selects the picture on top, and Delete takes that one.
    QTest::mouseClick(Viewport(window->DrawCtl2), Qt::LeftButton, {}, PointOf(window->DrawCtl2, second));
    // The point clicked lies inside both pictures. The one inserted last is on top and is the only
    // one selected.
    ASSERT_EQ(window->DrawCtl2->document().Selection(), QList<drawctl::ObjectId>{second.ObjectId()});
    QTest::keyClick(Viewport(window->DrawCtl2), Qt::Key_Delete);
    EXPECT_TRUE(ids().contains(firstId));
    EXPECT_FALSE(ids().contains(secondId));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(InsertCommands, TextAndPicturesGoOnTheLabelShown)
{
    action("mnuViewLabelNext")->trigger();
    ASSERT_EQ(window->Project->intCurSelectTab, 2);
    // Counted before the insertion to show that the text does not land on the master while a label
    // is shown.
    const int masterCount = master().Count();

    action("mnuInsertText")->trigger();
    frmInsertText* text = Opened<frmInsertText>();
    ASSERT_NE(text, nullptr);
    TypeInto(text->Text1, QStringLiteral("Pears"));
    Click(text->btnSelect[0]);

    // The numbered labels are shown on DrawCtl1, while the master has DrawCtl2.
    EXPECT_TRUE(Texts(window->DrawCtl1).contains(QStringLiteral("Pears")));
    EXPECT_EQ(master().Count(), masterCount);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(InsertCommands, ADoubleClickOnATextEditsItAndOnAShapeDoesNothing)
{
    const DrawObject shop = master().Item(1);
    QWidget* view = Viewport(window->DrawCtl2);
    QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(window->DrawCtl2, shop));
    // The single click makes the object the current one. The double click then edits that object,
    // so this has to hold first.
    ASSERT_EQ(MainModule::lngCurObjId, shop.ObjectId());
    QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(window->DrawCtl2, shop));

    frmInsertText* dialog = Opened<frmInsertText>();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens in edit mode with the id and text of the clicked object, so its button
    // changes that text.
    EXPECT_EQ(dialog->insertTextType, QStringLiteral("edit"));
    EXPECT_EQ(dialog->insertEditId, shop.ObjectId());
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Shop"));
    TypeInto(dialog->Text1, QStringLiteral("Shop & Cafe"));
    Click(dialog->btnSelect[0]);
    EXPECT_EQ(shop.Text().Value(), QStringLiteral("Shop & Cafe"));
    EXPECT_EQ(master().Count(), 1) << "edited, not added";

    // A rectangle has no text to edit, so the double click below must open no dialog even though
    // the shape becomes current.
    const DrawObject box = master().AddShape(drawctl::ShapeCode::Rectangle, 30, 10, 20, 15);
    QTest::mouseClick(view, Qt::LeftButton, {}, PointOf(window->DrawCtl2, box));
    ASSERT_EQ(MainModule::lngCurObjId, box.ObjectId());
    QTest::mouseDClick(view, Qt::LeftButton, {}, PointOf(window->DrawCtl2, box));
    EXPECT_EQ(ShownWindow<frmInsertText>(), nullptr);

    // With a shape current, the text commands add a new text.
    window->insertTextType = QStringLiteral("edit");
    action("mnuFormatTxt")->trigger();
    dialog = Opened<frmInsertText>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->insertTextType, QStringLiteral("add"));
    // A new text starts from the default wording, not from the text edited before.
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Text1"));
}

TEST_F(InsertCommands, LoadDatabaseThenInsertFieldPlacesThePlaceholderAndItsLink)
{
    const QString database = MakeMergeDatabase(QStringLiteral("people.mdb"), {"Name", "City"},
                                               {{"Ada", "London"}, {"Grace", "New York"}});
    EXPECT_TRUE(action("mnuDbLoad")->isEnabled());
    // Inserting a field needs a connected database, so only loading one is possible at first.
    EXPECT_FALSE(action("mnuDbInsertField")->isEnabled());
    prompts.fileAnswers.enqueue(database);
    // The trigger below does not return until the modal dialog has closed, so the steps for that
    // dialog are registered before the command runs.
    ModalDriver driver;
    driver.Then(QStringLiteral("frmInsertField"), [](QDialog& dialog) {
        auto& fields = static_cast<frmInsertField&>(dialog);
        ASSERT_EQ(fields.List1->count(), 2);
        // List rows count from 0, so row 1 is the second field, City.
        fields.List1->setCurrentRow(1);
        QTest::mouseClick(fields.btnSelect[0], Qt::LeftButton);
    });
    driver.Run([&] { action("mnuDbLoad")->trigger(); });

    ASSERT_TRUE(MergeDb::blDbConnected);
    // The id is kept because inserting Name later replaces the shared one.
    const int32_t city = MainModule::lngNewObjId;
    EXPECT_EQ(master().ItemById(city).Text().Value(), QStringLiteral("<City>"));
    EXPECT_EQ(master().ItemById(city).Left(), 0);
    EXPECT_EQ(Column(window->Project->rs3, "ObjID"), QStringList({QString::number(city)}));
    EXPECT_EQ(Column(window->Project->rs3, "DbFieldname"), QStringList({"City"}));
    // The database path is stored with the project, beside the link rows.
    EXPECT_EQ(Column(window->Project->rs2, "DbFilename"), QStringList({database}));
    // Once a database is connected the commands swap over: loading is closed off, while editing
    // data and inserting fields open up.
    EXPECT_FALSE(action("mnuDbLoad")->isEnabled());
    EXPECT_TRUE(action("mnuDbDataEdit")->isEnabled());
    EXPECT_TRUE(action("mnuDbInsertField")->isEnabled());
    EXPECT_TRUE(window->isEnabled());

    // Insert Field again, not modal this time, for the first field.
    action("mnuDbInsertField")->trigger();
    auto* fields = ShownWindow<frmInsertField>();
    ASSERT_NE(fields, nullptr);
    EXPECT_FALSE(window->isEnabled());
    // No row is chosen this time, so the button takes the list's first field, Name.
    Click(fields->btnSelect[0]);
    const int32_t name = MainModule::lngNewObjId;
    EXPECT_EQ(master().ItemById(name).Text().Value(), QStringLiteral("<Name>"));
    // Links are kept in the order of insertion, City before Name, although the database lists Name
    // first.
    EXPECT_EQ(Column(window->Project->rs3, "DbFieldname"), QStringList({"City", "Name"}));
    EXPECT_TRUE(window->isEnabled());

    // As the print run fills them, and back.
    const FieldObjects fieldObjects = window->MasterFields();
    EXPECT_EQ(FieldNameId(QStringLiteral("City")), 2);
    // Fields and records both count from 1: field 2 is City and its record 2 is "New York".
    fieldObjects.SetFieldText(city, MergeDb::objDbFields->MyField(2)->FieldData(2));
    EXPECT_EQ(master().ItemById(city).Text().Value(), QStringLiteral("New York"));
    fieldObjects.ResetFieldText();
    EXPECT_EQ(master().ItemById(city).Text().Value(), QStringLiteral("<City>"));
    EXPECT_EQ(master().ItemById(name).Text().Value(), QStringLiteral("<Name>"));

    // A field deleted from the master loses its link before printing.
    master().ItemById(city).Delete();
    // Deleting the object does not touch its link row. This call compares the rows with the master
    // and drops the one left over.
    fieldObjects.OptimizeTagDB();
    EXPECT_EQ(Column(window->Project->rs3, "DbFieldname"), QStringList({"Name"}));
    ExpectNothingPending();
}

// A name longer than a project keeps is refused before anything is placed:
// the master and the project's links stay as they were.
TEST_F(InsertCommands, AFieldNameTooLongForTheProjectIsRefusedBeforeItIsPlaced)
{
    // The long name is the first field of the database, so the dialog offers it without a row
    // being chosen.
    const QString longName(10000, u'n');
    const QString database =
        MakeMergeDatabase(QStringLiteral("wide.mdb"), {longName, QStringLiteral("City")}, {{"a", "London"}});
    const int objectsBefore = master().Count();
    prompts.fileAnswers.enqueue(database);
    ModalDriver driver;
    driver.Then(QStringLiteral("frmInsertField"), [](QDialog& dialog) {
        auto& fields = static_cast<frmInsertField&>(dialog);
        QTest::mouseClick(fields.btnSelect[0], Qt::LeftButton);
        // Refused: the dialog stays for another choice.
        EXPECT_TRUE(fields.isVisible());
        // The refusal leaves the modal dialog open. Unless the test closes it, the trigger would
        // never return.
        fields.close();
    });
    driver.Run([&] { action("mnuDbLoad")->trigger(); });

    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].prompt.contains(QStringLiteral("is 10000 characters long")));
    // Both the object count and the link table are checked, because a text without its link would
    // stay a placeholder for good.
    EXPECT_EQ(master().Count(), objectsBefore);
    EXPECT_TRUE(Column(window->Project->rs3, "ObjID").isEmpty());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(InsertCommands, EditDataOpensTheRecordEditorAndInsertFieldIsOnlyOnTheMaster)
{
    const QString database = MakeMergeDatabase(QStringLiteral("people.mdb"), {"Name"}, {{"Ada"}});
    // Connects directly, without the file prompt or the field dialog, as this test is about what
    // comes after.
    MergeDb::connectDbFilename(database);
    ASSERT_TRUE(MergeDb::blDbConnected);

    ModalDriver driver;
    driver.Then(QStringLiteral("frmEditDB"), [](QDialog& editor) { editor.reject(); });
    driver.Run([&] {
        action("mnuDbDataEdit")->trigger();
        // The editor may not have opened by the time the trigger returns, so this waits up to five
        // seconds for the driver to see it, inside Run so that the step is still answered.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !driver.seen.isEmpty(); }, 5000));
    });
    // Leaving the record editor brings up frmCreateDB, which has to be closed as well before the
    // main window is enabled again.
    QWidget* wizard = ShownNamed(QStringLiteral("frmCreateDB"));
    ASSERT_NE(wizard, nullptr);
    wizard->close();
    DeleteClosedWindows();
    EXPECT_TRUE(window->isEnabled());

    EXPECT_TRUE(action("mnuDbInsertField")->isEnabled());
    action("mnuViewLabelNext")->trigger();
    // The connection is still there, but placeholders belong on the master, so the command is off
    // while a label is shown.
    EXPECT_FALSE(action("mnuDbInsertField")->isEnabled());
    action("mnuViewMaster")->trigger();
    EXPECT_TRUE(action("mnuDbInsertField")->isEnabled());
    ExpectNothingPending();
}

TEST_F(InsertCommands, OpenAsksWithThePreviewDialog)
{
    action("mnuFileOpen")->trigger(); // the close question answered OK, the dialog with cancel
    // No answers are queued: the close question counts as OK and the file dialog as cancelled.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Close your Project?"));
    ASSERT_EQ(prompts.openRequests.size(), 1);
    const CmnDialog::OpenFileRequest& asked = prompts.openRequests[0];
    EXPECT_EQ(asked.title, QStringLiteral("Open Label"));
    EXPECT_EQ(asked.QtFilter(), QStringLiteral("Label files (*.lbl)"));
    ASSERT_EQ(asked.filter.size(), 1);
    // The description itself ends in a space, yet the Qt filter above has just one space before
    // its bracket.
    EXPECT_EQ(asked.filter[0].description, QStringLiteral("Label files "));
    EXPECT_EQ(asked.filter[0].pattern, QStringLiteral("*.lbl"));
    EXPECT_EQ(asked.flags, 5);
    EXPECT_TRUE(asked.hook);
    EXPECT_EQ(asked.owner, window.get());
    EXPECT_TRUE(MainModule::blProjectOpen) << "cancelling the dialog keeps the project open";
}

TEST_F(InsertCommands, AfterEveryLoadTheFieldCommandsFollowThePageShown)
{
    window->btnMovePage[2]->click();
    // Makes sure the commands are off before the project is opened again, so that finding them on
    // afterwards is a real change.
    ASSERT_FALSE(action("mnuInsertSerialNum")->isEnabled());
    // Opened again from a label, the project shows its master.
    prompts.fileAnswers.enqueue(projectPath);
    action("mnuFileOpen")->trigger();
    ASSERT_TRUE(window->DrawCtl2->isVisible());
    EXPECT_TRUE(action("mnuInsertSerialNum")->isEnabled());
    EXPECT_TRUE(action("mnuInsertDateTime")->isEnabled());
    // This project names no database, so showing the master is not enough to enable Insert Field.
    EXPECT_FALSE(action("mnuDbInsertField")->isEnabled());
}

TEST_F(InsertCommands, TheMergeDatabaseFollowsTheProjectThatIsOpen)
{
    const QString database = MakeMergeDatabase(QStringLiteral("people.mdb"), {"Name"}, {{"Ada"}});
    const QString linked = app.file(QStringLiteral("linked.lbl"));
    WriteProject(linked, {{{"Shop"}}, {{"Pears"}}});
    {
        // The inner block closes the recordset and the connection before the main window opens the
        // same project.
        ADODB::Connection cnn;
        cnn.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + linked);
        ADODB::Recordset detail;
        // The lock type is given because an ADO recordset is read-only by default and the Update
        // below would fail.
        detail.Open(QStringLiteral("PicDetail"), cnn, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
        // There is no AddNew: the current row of PicDetail, written with the project, gets the
        // database path.
        detail.Fields()["DbFilename"] = database;
        detail.Update();
        detail.Close();
        cnn.Close();
    }
    const QString unlinked = app.file(QStringLiteral("plain.lbl"));
    WriteProject(unlinked, {{{"Shop"}}});

    struct Step {
        QString project;
        bool connected;
    };
    // The order goes from linked to unlinked and back, so a connection left over from the project
    // before would show, as would one that is not made again.
    for (const Step& step : {Step{linked, true}, Step{unlinked, false}, Step{linked, true}, Step{projectPath, false}}) {
        SCOPED_TRACE(step.project.toStdString());
        prompts.fileAnswers.enqueue(step.project);
        action("mnuFileOpen")->trigger();
        ASSERT_TRUE(MainModule::blProjectOpen);
        EXPECT_EQ(MergeDb::blDbConnected, step.connected);
        EXPECT_EQ(action("mnuDbInsertField")->isEnabled(), step.connected);
        EXPECT_EQ(action("mnuDbDataEdit")->isEnabled(), step.connected);
        // Loading is offered exactly when no database is connected, the opposite of the two
        // commands above.
        EXPECT_EQ(action("mnuDbLoad")->isEnabled(), !step.connected);
    }

    // A database loaded by hand goes with its project when that closes.
    MergeDb::connectDbFilename(database);
    // The commands follow a connection made in code too, with no project opened in between.
    ASSERT_TRUE(action("mnuDbInsertField")->isEnabled());
    action("mnuFileClose")->trigger();
    // Closing the project also drops the connection, so the next project cannot insert fields from
    // a database that is not its own.
    EXPECT_FALSE(MergeDb::blDbConnected);
    prompts.fileAnswers.enqueue(unlinked);
    action("mnuFileOpen")->trigger();
    EXPECT_FALSE(action("mnuDbInsertField")->isEnabled());
    // Serial numbers need no database, so that command comes back with the master of the newly
    // opened project.
    EXPECT_TRUE(action("mnuInsertSerialNum")->isEnabled());
}
