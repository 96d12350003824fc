// The master's field objects: new field text, rewriting it by id, the
// placeholders after a run, merge links whose object has gone, and serial and
// date fields whose object has gone.

#include "open_project.h"

#include "core/current_font.h"
#include "core/draw_adapter.h"
#include "core/main_module.h"
#include "drawctl/serialisation.h"
#include "drawctl/widgets/drawctl.h"
#include "mergedb/merge_state.h"
#include "objects/date_time_field.h"
#include "objects/field_objects.h"
#include "objects/serial_field.h"
#include "runtime/clock.h"
#include "support/error_of.h"

#include <QFile>

namespace {

using drawctl::DrawObject;

// Adds field rows to the open project: rs3 holds merge links, rs4 date fields and rs5 serial
// fields, each tied to a master object by its id. The project already brings one serial field of
// its own, on object 1, which counts "A-001", "A-002" and so on.
class FieldObjectsTest : public OpenProjectTest {
protected:
    // A merge field: a placeholder on the master and its LinkDB row.
    DrawObject PlaceMergeField(const QString& name, double y)
    {
        const DrawObject text = master().AddText(QLatin1Char('<') + name + QLatin1Char('>'), 2, y);
        // The link is keyed by object id, so the text has to be on the master before its row can
        // be written.
        AddLink(text.ObjectId(), name);
        return text;
    }
    // Does not check that the object exists, so a test can link any id.
    void AddLink(int32_t objId, const QString& name)
    {
        ADODB::Recordset& rs3 = window->Project->rs3;
        rs3.AddNew();
        rs3.Fields()["ObjID"] = objId;
        rs3.Fields()["DbFieldname"] = name;
        rs3.Update();
    }
    void AddDateField(int32_t objId)
    {
        DateTimeField field;
        field.DtObjId = objId;
        field.DFormat = QStringLiteral("dd");
        field.MFormat = QStringLiteral("mm");
        field.YFormat = QStringLiteral("yyyy");
        // One separator follows each part. The last is empty, so nothing trails the year: 9 March
        // 2024 gives "09/03/2024".
        field.Colon = {QStringLiteral("/"), QStringLiteral("/"), QString()};
        field.AppendTo(window->Project->rs4);
    }
    // A second serial field, "No 5" to "No 9" in steps of 2, on another object.
    void AddSerialField(int32_t objId)
    {
        // Positions count from 0, so WriteSerialFields(1) writes 5 + 1 * 2, "No 7".
        SerialField field;
        field.SnObjId = objId;
        field.Type = SerialField::NumberSerial;
        field.Start = 5;
        field.Stop = 9;
        field.Increase = 2;
        field.NumFormat = QStringLiteral("0");
        field.Prefix = QStringLiteral("No ");
        field.AppendTo(window->Project->rs5);
    }
    static void LoadMergeFields(const QStringList& names)
    {
        // Replaces the shared field list as a whole, so names from an earlier call do not remain.
        // Positions follow the order of names, counted from 1.
        MergeDb::objDbFields = std::make_shared<clsFields>();
        for (const QString& name : names) {
            auto field = std::make_shared<clsField>();
            field->SetFieldName(name);
            MergeDb::objDbFields->AddField(field);
        }
    }
    QString Text(int32_t id) const { return master().ItemById(id).Text().Value(); }
    FieldObjects Fields() const { return window->MasterFields(); }
};

} // namespace

TEST_F(FieldObjectsTest, PrintTextAddsTheTextInTheCurrentFontAndNeverItalic)
{
    // A reference to the shared font state that PrintText reads, so these lines change what the
    // next text looks like.
    CurrentFont& font = MainModule::currentFont;
    font.strFontName = QStringLiteral("Liberation Serif");
    font.lngFontSize = 24;
    font.blFontItalic = true;
    font.blFontBold = true;

    window->PrintText(QStringLiteral("<City>"), 3, 4);

    // Items are counted from 1, so the item at Count() is the one added last.
    const DrawObject added = master().Item(master().Count());
    EXPECT_EQ(added.ObjectId(), MainModule::lngNewObjId);
    EXPECT_EQ(added.Text().Value(), QStringLiteral("<City>"));
    EXPECT_EQ(added.Left(), 3);
    EXPECT_EQ(added.Top(), 4);
    EXPECT_EQ(added.Text().Font().FaceName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(added.Text().Font().Size(), 24);
    EXPECT_FALSE(added.Text().Font().Italic()) << "the format bar's italic state is not taken";
    EXPECT_FALSE(added.Text().Font().Bold()) << "nor its bold state";
    // Redrawing and drawing must be on again for all three canvases, not just for the master that
    // was written to.
    for (drawctl::DrawCtl* canvas : {window->DrawCtl1, window->DrawCtl2, window->DrawCtl3})
        EXPECT_TRUE(canvas->RedrawEnabled() && canvas->DrawingEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FieldObjectsTest, AFailedPrintTextIsReportedAndAddsNothing)
{
    const int before = master().Count();
    // Cleared so that the id compared at the end can only have come from this call.
    MainModule::lngNewObjId = 0;
    MainModule::currentFont.lngFontSize = -3; // no size a text can take
    window->PrintText(QStringLiteral("<City>"), 0, 0);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].style & Prompts::vbCritical, Prompts::vbCritical);
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).contains(QStringLiteral(" , PrintText: <<Error!!>> : ")));
    // The failure must not leave the window disabled or the master's redrawing off, or the user
    // could not carry on.
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->DrawCtl2->RedrawEnabled());
    // The text went in before its size failed, and the id names it.
    ASSERT_EQ(master().Count(), before + 1);
    EXPECT_EQ(master().Item(before + 1).ObjectId(), MainModule::lngNewObjId);
}

TEST_F(FieldObjectsTest, FieldNameIdFindsTheFirstFieldOfThatExactName)
{
    struct Case {
        QStringList fields;
        const char* name;
        int32_t position;
    };
    // A match is exact and includes case, so "name" does not find "Name". In City, Name, Name the
    // first match is at position 2, and 0 means not found.
    const Case cases[] = {
        {{}, "Name", 0},
        {{"Name"}, "Name", 1},
        {{"Name"}, "name", 0},
        {{"City", "Name", "Name"}, "Name", 2},
        {{"City", "Name"}, "Zip", 0},
    };
    // Has to come before the loop, because the first LoadMergeFields call creates the list.
    EXPECT_EQ(FieldNameId(QStringLiteral("Name")), 0) << "no merge data loaded";
    for (const Case& c : cases) {
        LoadMergeFields(c.fields);
        EXPECT_EQ(FieldNameId(QString::fromLatin1(c.name)), c.position) << c.name << " in " << c.fields.join(u',').toStdString();
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FieldObjectsTest, SetFieldTextKeepsTheFontColoursTheTextAndLeavesNothingSelected)
{
    const DrawObject field = master().AddText(QStringLiteral("<Name>"), 2, 12);
    // This is a handle onto the object's font, not a copy: the setters below change the field
    // itself.
    const drawctl::ObjectFont font = field.Text().Font();
    font.setFaceName(QStringLiteral("Liberation Mono"));
    font.setSize(10.5);
    font.setBold(true);
    font.setUnderline(true);
    field.Fill().setFillColor(0x00C000);
    // A selection made beforehand, so that the empty selection checked below is the work of
    // SetFieldText.
    master().Item(1).Select();

    Fields().SetFieldText(field.ObjectId(), QStringLiteral("Ada Lovelace"));

    EXPECT_EQ(field.Text().Value(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(field.Text().Font().FaceName(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(field.Text().Font().Size(), 10.5);
    EXPECT_TRUE(field.Text().Font().Bold());
    EXPECT_FALSE(field.Text().Font().Italic());
    EXPECT_TRUE(field.Text().Font().Underline());
    // Unlike the font, the fill colour is not kept: the green set above gives way to
    // FieldTextColor.
    EXPECT_EQ(field.Fill().FillColor(), FieldTextColor);
    EXPECT_EQ(FieldTextColor, 20u);
    EXPECT_EQ(DrawAdapter::pdSelection.Items().Count(), 0);

    // From a numbered label the master is still the one written.
    action("mnuViewLabelNext")->trigger();
    ASSERT_EQ(window->Project->intCurSelectTab, 2);
    // The label's canvas now holds the active drawing. Its selection has to be cleared too,
    // although the text is written on the master.
    window->DrawCtl1->ActivePage().Objects().Item(1).Select();
    Fields().SetFieldText(field.ObjectId(), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(field.Text().Value(), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(window->DrawCtl1->ActivePage().Selection().Items().Count(), 0) << "the active drawing's selection";

    // An id that is not on the master raises an error here, whereas the serial and date writers
    // pass over a missing object.
    EXPECT_EQ(ErrorOf([&] { Fields().SetFieldText(999, QStringLiteral("x")); }),
              drawctl::ErrDrawCtl::InvalidParameter);
}

TEST_F(FieldObjectsTest, ResetFieldTextPutsThePlaceholdersAndTheFirstSerialValueBack)
{
    const DrawObject name = PlaceMergeField(QStringLiteral("Name"), 12);
    const DrawObject city = PlaceMergeField(QStringLiteral("City"), 20);
    const FieldObjects fields = Fields();
    fields.SetFieldText(name.ObjectId(), QStringLiteral("Ada"));
    fields.SetFieldText(city.ObjectId(), QStringLiteral("London"));
    // Position 4 is the fifth value, so the serial that starts at A-001 reads A-005.
    fields.WriteSerialFields(4);
    EXPECT_EQ(Text(1), QStringLiteral("A-005"));

    fields.ResetFieldText();

    EXPECT_EQ(name.Text().Value(), QStringLiteral("<Name>"));
    EXPECT_EQ(city.Text().Value(), QStringLiteral("<City>"));
    EXPECT_EQ(Text(1), QStringLiteral("A-001")) << "the serial shows its first value, without brackets";
    // City was linked last, so the first row is current only because the reset moved back to it.
    EXPECT_EQ(window->Project->rs3.Fields()["ObjID"].Value().toInt(), name.ObjectId()) << "LinkDB on its first row";
}

TEST_F(FieldObjectsTest, OptimizeTagDBDropsTheLinksOfDeletedObjects)
{
    // Fills the master up to nine objects. The test counts on ids following that count, so that 3,
    // 7 and 9 all name real objects.
    while (master().Count() < 9)
        master().AddText(QStringLiteral("t%1").arg(master().Count() + 1), 2, 2);
    for (int32_t id : {3, 7, 9})
        AddLink(id, QStringLiteral("F%1").arg(id));
    // The deleted object's link lies between two that stay, so the removal has to carry on
    // correctly past it.
    master().ItemById(7).Delete();
    master().ItemById(2).Select();

    Fields().OptimizeTagDB();

    ADODB::Recordset rs3 = window->Project->rs3;
    EXPECT_EQ(Column(rs3, "ObjID"), QStringList({"3", "9"}));
    EXPECT_EQ(Column(rs3, "DbFieldname"), QStringList({"F3", "F9"}));
    EXPECT_EQ(rs3.Fields()["ObjID"].Value().toInt(), 3) << "the first row is current";
    EXPECT_EQ(window->DrawCtl2->ActivePage().Selection().Items().Count(), 0);
    // Looks in the working file as well, since a row could be missing from the recordset and still
    // be stored.
    EXPECT_EQ(TableRows(app.file(QStringLiteral("temp/labelpak.tmp")), QStringLiteral("LinkDB")).size(), 2)
        << "the rows are gone from the working copy";
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FieldObjectsTest, OptimizeTagDBWithoutLinksChangesNothing)
{
    master().Item(1).Select();
    Fields().OptimizeTagDB();
    // With no links the call ends before it touches the selection, which it otherwise clears.
    EXPECT_EQ(window->DrawCtl2->ActivePage().Selection().Items().Count(), 1) << "the master's selection stays";
    EXPECT_EQ(window->Project->rs3.RecordCount(), 0);
}

TEST_F(FieldObjectsTest, SerialAndDateFieldsWhoseObjectHasGoneAreSkipped)
{
    // A fixed date whose day and month differ and could both be months, so swapping them would
    // show as "03/09/2024".
    Runtime::SetClock([] { return QDateTime(QDate(2024, 3, 9), QTime(10, 0)); });
    const DrawObject date = master().AddText(QStringLiteral("<date>"), 2, 12);
    const DrawObject goneDate = master().AddText(QStringLiteral("<gone date>"), 2, 20);
    const DrawObject goneSerial = master().AddText(QStringLiteral("<gone serial>"), 2, 28);
    // Kept as a number so that the id can still be asked about after the object is deleted.
    const int32_t goneSerialId = goneSerial.ObjectId();
    // The row of the object that will go comes first, so the writer has to step over it to reach
    // the live date field.
    AddDateField(goneDate.ObjectId());
    AddDateField(date.ObjectId());
    AddSerialField(goneSerialId);
    const FieldObjects fields = Fields();
    // The rows stay with a deleted object, so undoing the delete brings the
    // field back whole.
    goneSerial.Delete();
    EXPECT_FALSE(fields.OnMaster(goneSerialId));
    window->DrawCtl2->Undo();
    ASSERT_TRUE(fields.OnMaster(goneSerialId));
    // The object is back under its old id and its row was never removed, so the field is written
    // again: position 1 gives "No 7".
    fields.WriteSerialFields(1);
    EXPECT_EQ(goneSerial.Text().Value(), QStringLiteral("No 7"));
    goneSerial.Delete();
    goneDate.Delete();
    EXPECT_TRUE(fields.OnMaster(1));

    fields.WriteDateTimeFields();
    fields.WriteSerialFields(2);
    EXPECT_EQ(date.Text().Value(), QStringLiteral("09/03/2024"));
    EXPECT_EQ(Text(1), QStringLiteral("A-003"));
    fields.ResetFieldText();
    EXPECT_EQ(Text(1), QStringLiteral("A-001"));
    // Skipping is not removing: both date rows are still there, and both serial rows, the
    // project's own and the one added here.
    EXPECT_EQ(window->Project->rs4.RecordCount(), 2);
    EXPECT_EQ(window->Project->rs5.RecordCount(), 2);
    EXPECT_TRUE(prompts.messages.isEmpty());
}
