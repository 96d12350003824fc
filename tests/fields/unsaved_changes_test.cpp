// Which changes make the project count as changed: after each, File > Close
// Project and Exit offer to save it; after the program's own work (moving
// between labels, selecting, zooming, a save) they only ask whether to
// close or exit.

#include "open_project.h"

#include "mergedb/frmDbNotFound.h"
#include "mergedb/frmInsertField.h"
#include "mergedb/merge_state.h"
#include "mergedb/modal_driver.h"
#include "objects/frmBarcode.h"
#include "objects/frmInsertDateTime.h"
#include "objects/frmInsertSerial.h"
#include "objects/frmInsertText.h"
#include "drawctl/widgets/drawctl.h"
#include "support/typing.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QToolBar>
#include <functional>

namespace {

// Declared ahead because ChangeCase's callback takes this class, while the class itself derives
// from an interface over ChangeCase.
class UnsavedChanges;

// One row of the table: act makes the change (or does the work that is none), and changes says
// whether the questions must then offer to save. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct ChangeCase {
    const char* name;
    std::function<void(UnsavedChanges&)> act;
    bool changes;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The using declarations make protected fixture members public, because the lambdas in Cases stand
// outside the class and reach them through a reference.
class UnsavedChanges : public OpenProjectTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    using OpenProjectTest::Click;
    using OpenProjectTest::Column;
    using OpenProjectTest::projectPath;

    // Button 0 accepts the dialog. A failed ASSERT here leaves only this helper, not the lambda
    // that called it; the test body catches the failure once the whole act has returned.
    void insertText()
    {
        action("mnuInsertText")->trigger();
        frmInsertText* dialog = Opened<frmInsertText>();
        ASSERT_NE(dialog, nullptr);
        TypeInto(dialog->Text1, QStringLiteral("UNSAVED CHANGE"));
        Click(dialog->btnSelect[0]);
    }
    // Opens the command's dialog and presses one of its buttons without filling anything in: the
    // cases pass 0 to accept its defaults and 1 to cancel.
    template <typename Dialog>
    void answerDialog(const char* command, int button)
    {
        action(command)->trigger();
        Dialog* dialog = Opened<Dialog>();
        ASSERT_NE(dialog, nullptr) << command;
        Click(dialog->btnSelect[button]);
    }
    // Load Database with a merge database; the Insert Field dialog it opens
    // places the field, or is cancelled.
    void loadDatabase(bool placeField)
    {
        // The file answer and the step for the Insert Field dialog are both in place before the
        // command is triggered, as it consumes them while it runs.
        const QString database = MakeMergeDatabase(QStringLiteral("people.mdb"), {"Name"}, {{"Ada"}});
        prompts.fileAnswers.enqueue(database);
        ModalDriver driver;
        driver.Then(QStringLiteral("frmInsertField"), [placeField](QDialog& dialog) {
            auto& fields = static_cast<frmInsertField&>(dialog);
            QTest::mouseClick(fields.btnSelect[placeField ? 0 : 1], Qt::LeftButton);
        });
        driver.Run([&] { action("mnuDbLoad")->trigger(); });
        // Checked for a cancelled field too, so the case that expects no change can't pass merely
        // because the database failed to load.
        ASSERT_TRUE(MergeDb::blDbConnected);
    }
    // Selects the master's text "Shop" as a click on it does.
    void pickShop()
    {
        const drawctl::DrawObject shop = master().Item(1);
        shop.Select();
        window->DrawCtl2->ReportObjectSelected(shop.ObjectId());
    }
    // A key pressed on the master's canvas with "Shop" selected.
    void keyOnShop(Qt::Key pressed)
    {
        pickShop();
        QTest::keyClick(window->DrawCtl2->viewport(), pressed);
    }

    // The titles of the questions Close Project and Exit ask, each answered
    // with Cancel.
    QStringList questions()
    {
        // Messages from the act itself, such as the question before a label is deleted, must not
        // count among the titles.
        prompts.messages.clear();
        // Cancel keeps the project open, so Exit is then asked about the same unsaved state. An
        // answer is queued before each command, and the titles come back in that order: Close
        // Project first, Exit second.
        prompts.messageAnswers.enqueue(Prompts::vbCancel);
        action("mnuFileClose")->trigger();
        EXPECT_TRUE(MainModule::blProjectOpen);
        prompts.messageAnswers.enqueue(Prompts::vbCancel);
        window->close();
        EXPECT_TRUE(window->isVisible());
        QStringList titles;
        for (const ShownMessage& m : prompts.messages)
            titles.append(m.title);
        return titles;
    }
};

// Both lists follow the order in which questions() asks, since the test compares them as joined
// strings.
const QStringList OfferToSave{QStringLiteral("Close & Save your Project?"), QStringLiteral("Save & Exit Program")};
const QStringList OnlyAsk{QStringLiteral("Close your Project?"), QStringLiteral("Exit Program")};

// Each row becomes a test of its own with a freshly opened project, so no row sees another's
// changes.
const ChangeCase Cases[] = {
    // Changes of the drawings, whichever way they are made.
    {"InsertText", [](UnsavedChanges& t) { t.insertText(); }, true},
    {"SerialNumber", [](UnsavedChanges& t) { t.answerDialog<frmInsertSerial>("mnuInsertSerialNum", 0); }, true},
    {"DateAndTime", [](UnsavedChanges& t) { t.answerDialog<frmInsertDateTime>("mnuInsertDateTime", 0); }, true},
    {"Barcode", [](UnsavedChanges& t) { t.answerDialog<frmBarcode>("mnuInsertBarcode", 0); }, true},
    {"MergeField", [](UnsavedChanges& t) { t.loadDatabase(true); }, true},
    {"FontSizeOnTheFormatBar",
     [](UnsavedChanges& t) {
         t.pickShop();
         QTest::keyClick(t.window->Combo3, Qt::Key_Down);
     },
     true},
    {"BoldOnTheFormatBar",
     [](UnsavedChanges& t) {
         t.pickShop();
         // The click goes to the button the tool bar shows for the action, the way a user reaches
         // it, rather than to the action's trigger.
         QTest::mouseClick(t.window->Toolbar3->widgetForAction(t.action("chkBold")), Qt::LeftButton);
     },
     true},
    {"FillColour",
     [](UnsavedChanges& t) {
         t.pickShop();
         // The colour must be queued first, because the command asks for it while it is being
         // triggered.
         t.prompts.colorAnswers.enqueue(QColor(Qt::red));
         t.action("mnuFormatFillSolid")->trigger();
     },
     true},
    {"BackspaceKey",
     [](UnsavedChanges& t) { t.keyOnShop(Qt::Key_Backspace); },
     true},
    {"DeleteKey",
     [](UnsavedChanges& t) { t.keyOnShop(Qt::Key_Delete); },
     true},
    {"ArrowKeyMovesTheSelection",
     [](UnsavedChanges& t) { t.keyOnShop(Qt::Key_Right); },
     true},
    {"CopyAndPaste",
     [](UnsavedChanges& t) {
         t.pickShop();
         t.action("mnuEditCopy")->trigger();
         t.action("mnuEditPaste")->trigger();
     },
     true},
    {"UndoAndRedo",
     [](UnsavedChanges& t) {
         // The deletion only provides something to undo. The flag is reset before undo and again
         // before redo, so each has to set it by itself; undo is checked here, redo by the
         // questions that follow.
         t.keyOnShop(Qt::Key_Delete);
         // Counted as unchanged again (as by a save), then undone and redone.
         t.window->Project->blModified = false;
         t.action("mnuEditUndo")->trigger();
         EXPECT_TRUE(t.window->Project->blModified);
         t.window->Project->blModified = false;
         t.action("mnuEditRedo")->trigger();
     },
     true},
    {"TextOnALabelThenBackToTheMaster",
     [](UnsavedChanges& t) {
         // The change is made on a label and the master is shown again before the questions, so it
         // must still count after its page has been left.
         t.action("mnuViewLabelNext")->trigger();
         t.insertText();
         t.action("mnuViewMaster")->trigger();
     },
     true},
    {"MousePressOnTheCanvas",
     [](UnsavedChanges& t) { QTest::mouseClick(t.window->DrawCtl2->viewport(), Qt::LeftButton, {}, QPoint(3, 3)); },
     true},
    // Changes of the project's tables and pages.
    {"DatabaseLinkCleared",
     [](UnsavedChanges& t) {
         // Saved with a merge field, then opened again after its database has gone.
         t.loadDatabase(true);
         // Saving stores the merge field in the project file and settles the change. The database
         // is then removed, so reopening the project brings up the not-found dialog.
         t.action("mnuFileSave")->trigger();
         ASSERT_TRUE(QFile::remove(t.app.file(QStringLiteral("people.mdb"))));
         t.prompts.fileAnswers.enqueue(t.projectPath);
         t.action("mnuFileOpen")->trigger();
         auto* notFound = ShownWindow<frmDbNotFound>();
         ASSERT_NE(notFound, nullptr);
         // Reopening alone must not count as a change; what the questions report afterwards then
         // comes from clearing the link.
         EXPECT_FALSE(t.window->Project->blModified);
         t.Click(notFound->Command1[1]); // Clear Database Link
         EXPECT_TRUE(t.Column(t.window->Project->rs3, "DbFieldname").isEmpty());
     },
     true},
    {"LabelAdded", [](UnsavedChanges& t) { t.action("mnuLabelNew")->trigger(); }, true},
    {"LabelCopied", [](UnsavedChanges& t) { t.action("mnuLabelCopy")->trigger(); }, true},
    {"LabelRemoved",
     [](UnsavedChanges& t) {
         t.action("mnuViewLabelNext")->trigger();
         // The deletion asks for confirmation, so Yes is queued before the command.
         t.prompts.messageAnswers.enqueue(Prompts::vbYes);
         t.action("mnuLabelDelete")->trigger();
         EXPECT_EQ(t.window->Project->intAllLabel, 1);
     },
     true},
    // The program's own work, and dialogs the user cancels.
    {"NothingAfterOpening", [](UnsavedChanges&) {}, false},
    {"MovingBetweenLabels",
     [](UnsavedChanges& t) {
         for (const char* move : {"mnuViewLabelNext", "mnuViewMaster", "mnuViewLabelLast", "mnuViewLabelPrevious"})
             t.action(move)->trigger();
     },
     false},
    {"DatabaseLoadedWithoutPlacingAField", [](UnsavedChanges& t) { t.loadDatabase(false); }, false},
    {"SelectingAndZooming",
     [](UnsavedChanges& t) {
         t.pickShop();
         t.action("mnuViewZoom200")->trigger();
         t.action("mnuViewFitToPage")->trigger();
     },
     false},
    {"CancelledDialogs",
     [](UnsavedChanges& t) {
         // Button 1 cancels each dialog, and Click deletes the closed one before the next is
         // opened.
         t.answerDialog<frmInsertText>("mnuInsertText", 1);
         t.answerDialog<frmInsertSerial>("mnuInsertSerialNum", 1);
         t.answerDialog<frmBarcode>("mnuInsertBarcode", 1);
     },
     false},
    {"SavedAfterAChangeOnALabel",
     [](UnsavedChanges& t) {
         // Saved while the label is still shown: the save must settle a change made on a label,
         // not just one on the master.
         t.action("mnuViewLabelNext")->trigger();
         t.insertText();
         t.action("mnuFileSave")->trigger();
     },
     false},
};

} // namespace

TEST_P(UnsavedChanges, CloseAndExitOfferToSaveExactlyAfterAChange)
{
    prompts.messages.clear();
    // Stops before the questions if a helper or the act failed fatally, as the titles would then
    // say nothing about the change.
    ASSERT_NO_FATAL_FAILURE(GetParam().act(*this));
    // Joining gives one readable string for each side of a failure, for instance "Close your
    // Project?|Exit Program" for a case without changes.
    EXPECT_EQ(questions().join(u'|').toStdString(), (GetParam().changes ? OfferToSave : OnlyAsk).join(u'|').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnsavedChanges, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });
