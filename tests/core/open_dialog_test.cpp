/*
 * Tests the Open dialog with its preview, and the parts under it that look for paths, read master
 * drawings and fit pictures. The ShowOpen tests put an answerer in place of the dialog and look at
 * the request it gets. The OpenDialogTest cases run the real Qt dialog: a timer queued before
 * ShowOpen works the dialog from inside its event loop, by typing and clicking in its child
 * widgets. CmnDialog keeps its state outside any object, so tests reset it around their work.
 */
#include "core/cmn_dialog.h"
#include "core/frmMyDialog.h"
#include "core/master_drawing.h"

#include "drawctl/widgets/drawctl.h"
#include "support/error_of.h"
#include "runtime/file_system.h"
#include "support/project_fixture.h"
#include "support/scripted_prompts.h"
#include "support/shown_windows.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The answers ShowOpen was asked for.
class RecordingAnswerer : public CmnDialog::OpenFileAnswerer {
public:
    // Puts itself in place for its lifetime; ShowOpen then returns from ShowOpen below without a
    // dialog. Setting nullptr brings the real dialog back.
    RecordingAnswerer() { CmnDialog::SetOpenFileAnswerer(this); }
    ~RecordingAnswerer() override { CmnDialog::SetOpenFileAnswerer(nullptr); }
    QString ShowOpen(const CmnDialog::OpenFileRequest& request) override
    {
        requests.append(request);
        // Handed over as it stands, so any trimming seen in a test is done by the caller.
        return answer;
    }
    QString answer;
    QList<CmnDialog::OpenFileRequest> requests;
};

// Gives each test a fresh folder to browse, a visible owner and the real dialog.
class OpenDialogTest : public ::testing::Test {
protected:
    // The members are built before this body runs. ScriptedPrompts, which can answer ShowOpen too,
    // is therefore already in place and can be set aside here for files, while its message boxes
    // stay scripted.
    OpenDialogTest()
    {
        // The dialog remembers folders in Qt's settings: not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // The real dialog, with scripted message boxes.
        CmnDialog::SetOpenFileAnswerer(nullptr);
        CmnDialog::ResetState();
        folder = app.file(QStringLiteral("browse"));
        // Makes browse as well, and leaves a subfolder in it for the tests that need a folder in
        // the list.
        QDir().mkpath(folder + QStringLiteral("/more"));
        owner.show();
    }
    // The body runs before the members are destroyed, so owner still exists at the reset.
    ~OpenDialogTest() override { CmnDialog::ResetState(); }

    // Gives the full path, the same form ShowOpen returns. As it returns a value it can only use
    // EXPECT, so a failed save is noted and the test goes on.
    QString Picture(const QString& name, QSize pixels)
    {
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 200));
        const QString path = folder + u'/' + name;
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Shows the Open dialog, lets `drive` work it once it is up, and gives
    // what ShowOpen returned.
    QString WithOpenDialog(const QString& title, const QList<CmnDialog::FileFilter>& filter,
                           const std::function<void(QFileDialog&)>& drive)
    {
        // ShowOpen blocks until the dialog closes, so the work has to be queued first; the timer
        // then fires in the dialog's own event loop. Capturing by reference works because the
        // arguments live as long as this call.
        QTimer::singleShot(0, &owner, [&] {
            QFileDialog* dialog = nullptr;
            // Whether it came up is told by `dialog` itself.
            (void)QTest::qWaitFor([&] { return (dialog = ShownWindow<QFileDialog>()) != nullptr; }, 5000);
            if (!dialog) {
                ADD_FAILURE() << "no Open dialog";
                return;
            }
            drive(*dialog);
            // A failed ASSERT inside `drive` leaves only the lambda and can skip its closing
            // click. Without the reject here ShowOpen would never return and the test would hang.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still up";
                dialog->reject();
            }
        });
        return CmnDialog::ShowOpen(&owner, filter, 5, title, true);
    }

    // Found by the object name Qt gives the box in its own dialog; a native dialog has no such
    // child.
    static QLineEdit* NameBox(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // Goes to a folder the way a user does: its path in the name box, Enter.
    void GoTo(QFileDialog& dialog, const QString& path)
    {
        QLineEdit* box = NameBox(dialog);
        ASSERT_NE(box, nullptr);
        // Set whole, so that the completer's list does not take the Enter.
        box->setText(path);
        QTest::keyClick(box, Qt::Key_Return);
        // Compared as QDir, so that two spellings of one folder count as equal. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(dialog.directory()) == QDir(path); }, 5000));
    }

    // Clicks a name in the file list.
    void ClickOn(QFileDialog& dialog, const QString& name)
    {
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        QModelIndex found;
        // The dialog's file model fills in the background, so a name may be missing at first; the
        // rows are searched again until it turns up or five seconds pass.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QModelIndex root = list->rootIndex();
                for (int row = 0; row < list->model()->rowCount(root); ++row) {
                    const QModelIndex index = list->model()->index(row, 0, root);
                    if (index.data().toString() == name)
                        found = index;
                }
                return found.isValid();
            },
            5000))
            << name.toStdString() << " is not listed";
        // A row out of view has its rectangle outside the viewport, and the click would miss it.
        list->scrollTo(found);
        // Item views take their mouse events on the viewport, and visualRect is in its
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found).center());
        // Lets the event loop run, so that events posted by the click are handled before the
        // caller looks at the preview.
        QTest::qWait(1);
    }

    // Open and Cancel end the dialog, so this is the last step of a `drive`.
    static void Press(QFileDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(which), Qt::LeftButton);
    }

    static frmMyDialog& Preview()
    {
        // Set only while the dialog is up; after ShowOpen returns it is null again, so the
        // reference must not be kept beyond `drive`.
        frmMyDialog* preview = CmnDialog::PreviewWindow;
        EXPECT_NE(preview, nullptr);
        return *preview;
    }

    ProjectAppDir app;
    ScriptedPrompts prompts;
    QWidget owner;
    QString folder;
    // The space at the end of the name is needed: the patterns in brackets are joined straight on,
    // giving "Image files (*.bmp *.gif *.jpg)".
    const QList<CmnDialog::FileFilter> imageFilter{{QStringLiteral("Image files "), QStringLiteral("*.bmp;*.gif;*.jpg")}};
    const QList<CmnDialog::FileFilter> labelFilter{{QStringLiteral("Label files "), QStringLiteral("*.lbl")}};
};

// Centred, give or take the odd pixel.
void ExpectCentred(const QRect& shown, const QRect& area)
{
    // QRect::center() rounds to whole pixels. In an area of 0 to 99 the centre is 49; a picture 41
    // wide can stand at 29 or 30 and has its centre at 49 or 50. Both rectangles have to be in the
    // same coordinates.
    EXPECT_LE(std::abs(shown.center().x() - area.center().x()), 1) << shown.x() << " in " << area.x();
    EXPECT_LE(std::abs(shown.center().y() - area.center().y()), 1) << shown.y() << " in " << area.y();
}

} // namespace

TEST(ShowOpen, AsksItsAnswererWithTheDefaultsFilledIn)
{
    CmnDialog::ResetState();
    RecordingAnswerer answerer;
    QWidget owner;
    // The spaces around the path show that ShowOpen trims the answer.
    answerer.answer = QStringLiteral("  /labels/shop.lbl  ");
    EXPECT_EQ(CmnDialog::ShowOpen(&owner, {}, 5, QString(), true), "/labels/shop.lbl");
    ASSERT_EQ(answerer.requests.size(), 1);
    // Refers into the list; the next ShowOpen appends to it and may move the elements, so this is
    // used only before that call.
    const CmnDialog::OpenFileRequest& asked = answerer.requests[0];
    // An empty filter list becomes one entry for all files, and the empty title below becomes the
    // program's name.
    EXPECT_EQ(asked.QtFilter(), "All Files (*.*)(*)");
    EXPECT_EQ(asked.title, "Marquill");
    EXPECT_EQ(asked.flags, 5);
    EXPECT_TRUE(asked.hook);
    EXPECT_EQ(asked.owner, &owner);
    EXPECT_EQ(CmnDialog::strOpenDlgTitle, "Marquill");

    answerer.answer.clear();
    EXPECT_EQ(CmnDialog::ShowOpen(&owner,
                                  {{QStringLiteral("Image files "), QStringLiteral("*.bmp;*.gif;*.jpg")},
                                   {QStringLiteral("Label files "), QStringLiteral("*.lbl")}},
                                  5, QStringLiteral("Insert Image"), true),
              "");
    // Semicolons between patterns turn into spaces and the filters are joined with ";;", the form
    // QFileDialog reads.
    EXPECT_EQ(answerer.requests[1].QtFilter(), "Image files (*.bmp *.gif *.jpg);;Label files (*.lbl)");
    EXPECT_EQ(CmnDialog::strOpenDlgTitle, "Insert Image");
}

// Here the prompts are the answerer: the queued path comes back, and the title and filter are
// recorded. No owner is needed.
TEST(ShowOpen, ScriptedPromptsAnswerIt)
{
    ScriptedPrompts prompts;
    prompts.fileAnswers.enqueue(QStringLiteral("/labels/shop.lbl"));
    EXPECT_EQ(CmnDialog::ShowOpen(nullptr, {{QStringLiteral("Label files "), QStringLiteral("*.lbl")}}, 5,
                                  QStringLiteral("Open Label"), true),
              "/labels/shop.lbl");
    EXPECT_EQ(prompts.fileCaptions, QStringList({"Open Label"}));
    EXPECT_EQ(prompts.fileFilters, QStringList({"Label files (*.lbl)"}));
}

TEST_F(OpenDialogTest, TheImagePreviewFollowsTheSelectionBesideTheDialog)
{
    const QString small = Picture(QStringLiteral("small.bmp"), {40, 30});
    Picture(QStringLiteral("wide.bmp"), {900, 300});
    app.write(QStringLiteral("browse/damaged.jpg"), "no picture in here");

    const QString chosen = WithOpenDialog(QStringLiteral("Insert Image"), imageFilter, [&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Image");
        // The helpers find the list, the name box and the buttons as child widgets, which only
        // Qt's own dialog has.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        frmMyDialog& preview = Preview();
        EXPECT_TRUE(preview.isVisible());
        // Part of the dialog, in the column it keeps free on its right: shown
        // and stacked with the dialog on any desktop.
        EXPECT_FALSE(preview.isWindow());
        EXPECT_EQ(preview.parentWidget(), &dialog);
        EXPECT_TRUE(dialog.rect().contains(preview.geometry()));
        EXPECT_GE(preview.x(), dialog.width() - CmnDialog::PreviewColumnWidth);
        EXPECT_TRUE(preview.testAttribute(Qt::WA_TransparentForMouseEvents)) << "the preview takes no input";
        EXPECT_EQ(preview.focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(preview.drawPreView->focusPolicy(), Qt::NoFocus);
        // With pictures the picture box shows and the drawing is hidden; the label test expects
        // the reverse.
        EXPECT_TRUE(preview.Picture2->isVisible());
        EXPECT_FALSE(preview.drawPreView->isVisible());
        EXPECT_EQ(preview.Frame1->title(), "Preview");
        GoTo(dialog, folder);

        // A small picture at its own size, in the middle.
        ClickOn(dialog, QStringLiteral("small.bmp"));
        QRect area = preview.Picture2->contentsRect();
        EXPECT_EQ(preview.Image1->size(), QSize(40, 30));
        ExpectCentred(preview.Image1->geometry(), area);
        EXPECT_TRUE(preview.Image1->isVisible());

        // A wide picture larger than the area fills its width.
        ClickOn(dialog, QStringLiteral("wide.bmp"));
        area = preview.Picture2->contentsRect();
        EXPECT_EQ(preview.Image1->width(), area.width());
        // Both sides take the same factor: an area 180 wide shrinks 900 x 300 by five, to 180 x
        // 60.
        EXPECT_EQ(preview.Image1->height(), qRound(area.width() * 300.0 / 900));
        ExpectCentred(preview.Image1->geometry(), area);
        EXPECT_FALSE(preview.Image1->pixmap().isNull());

        // A folder leaves the preview as it was.
        ClickOn(dialog, QStringLiteral("more"));
        EXPECT_EQ(preview.Image1->width(), area.width());
        EXPECT_FALSE(preview.Image1->pixmap().isNull());

        // A name typed for a file that is not there empties it.
        QTest::keyClicks(NameBox(dialog), QStringLiteral("missing.jpg"));
        EXPECT_TRUE(preview.Picture1().IsNull());
        EXPECT_TRUE(preview.Image1->pixmap().isNull());

        // A file that is no picture is reported once and shows nothing.
        ClickOn(dialog, QStringLiteral("damaged.jpg"));
        // Either way of showing nothing will do: no pixmap, or a hidden image.
        EXPECT_TRUE(preview.Image1->pixmap().isNull() || !preview.Image1->isVisible());
        EXPECT_TRUE(dialog.isVisible());

        // The timer keeps the preview on the right of the dialog.
        dialog.move(dialog.pos() + QPoint(37, 21));
        // Gives the timer time to fire after the move.
        QTest::qWait(80);
        const QRect frame = dialog.frameGeometry();
        // The preview is a child, so its corner is mapped to the screen before the comparison with
        // the frame. With a frame at left 100 and 800 wide, the preview starts at 681 and ends at
        // 895, 5 short of the right edge; 50 down and 55 less in height leave the same 5 at the
        // bottom.
        EXPECT_EQ(QRect(preview.mapToGlobal(QPoint(0, 0)), preview.size()),
                  QRect(frame.left() + frame.width() - 219, frame.top() + 50, 214, frame.height() - 55));

        // Chosen again so that Open returns a good picture and not the damaged file.
        ClickOn(dialog, QStringLiteral("small.bmp"));
        Press(dialog, QDialogButtonBox::Open);
    });

    EXPECT_EQ(chosen, small) << "the full path";
    // Of all the selections above, only the damaged file brings a message: the folder and the
    // missing name bring none.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, "Invalid picture");
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical);
    EXPECT_EQ(app.read(QStringLiteral("error.log")).count("frmMyDialog.LoadImage: <<Error!!>> : Invalid picture"), 1);
    EXPECT_EQ(CmnDialog::PreviewWindow, nullptr) << "the preview goes with the dialog";
    EXPECT_EQ(ShownWindow<frmMyDialog>(), nullptr);
}

TEST_F(OpenDialogTest, TheLabelPreviewShowsTheMasterOfTheProjectUnderSelection)
{
    // The first page is the master and the second a label; the preview must show the texts of the
    // first only.
    WriteProject(folder + QStringLiteral("/shop.lbl"), {PageSpec{{"Fresh bread", "Daily"}}, PageSpec{{"label one"}}});
    // The blank template is a valid project with no master row, so it tests the case between a
    // good project and a damaged one.
    Runtime::FileCopy(app.file(QStringLiteral("Template/Blank/dfblank.lbi")), folder + QStringLiteral("/empty.lbl"));
    app.write(QStringLiteral("browse/damaged.lbl"), QByteArray(3000, 'x'));
    QFile damagedFile(folder + QStringLiteral("/damaged.lbl"));
    // Taken before the dialog opens and compared at the end, to show that the preview does not
    // write to the project.
    const QDateTime untouched = QFileInfo(folder + QStringLiteral("/shop.lbl")).lastModified();

    const QString chosen = WithOpenDialog(QStringLiteral("Open Label"), labelFilter, [&](QFileDialog& dialog) {
        frmMyDialog& preview = Preview();
        EXPECT_TRUE(preview.drawPreView->isVisible());
        EXPECT_FALSE(preview.Picture2->isVisible());
        GoTo(dialog, folder);

        ClickOn(dialog, QStringLiteral("shop.lbl"));
        EXPECT_EQ(Texts(preview.drawPreView), QStringList({"Fresh bread", "Daily"}));
        const drawctl::Environment env = preview.drawPreView->ActiveWindow().Environment();
        // The grid and the guidelines are editing aids and stay out of the preview.
        EXPECT_FALSE(env.ShowGrid());
        EXPECT_FALSE(env.Value(QStringLiteral("ShowGuidelines")).toBool());
        // Redraw has to be on again after a load, and after the failed load further down, or the
        // drawing would no longer follow the selection on the screen.
        EXPECT_TRUE(preview.drawPreView->RedrawEnabled());
        EXPECT_EQ(preview.drawPreView->ActivePage().Width(), 63.5);

        // A project without a master row leaves the drawing as it was.
        ClickOn(dialog, QStringLiteral("empty.lbl"));
        EXPECT_EQ(Texts(preview.drawPreView), QStringList({"Fresh bread", "Daily"}));

        // A file that is no project shows an empty drawing, without a word.
        ClickOn(dialog, QStringLiteral("damaged.lbl"));
        EXPECT_EQ(Texts(preview.drawPreView), QStringList());
        EXPECT_TRUE(preview.drawPreView->RedrawEnabled());
        EXPECT_TRUE(dialog.isVisible());

        // A good project still loads after the damaged one.
        ClickOn(dialog, QStringLiteral("shop.lbl"));
        EXPECT_EQ(Texts(preview.drawPreView), QStringList({"Fresh bread", "Daily"}));
        Press(dialog, QDialogButtonBox::Cancel);
    });

    EXPECT_EQ(chosen, "") << "cancelled";
    EXPECT_TRUE(prompts.messages.isEmpty());
    // The damaged file is logged once and shown in no message; the project without a master is no
    // error and adds no line.
    EXPECT_EQ(app.read(QStringLiteral("error.log")).count("CmnDialog.CdlgHook: <<Error!!>> : "), 1);
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/shop.lbl")).lastModified(), untouched) << "looking changes nothing";
}

TEST_F(OpenDialogTest, OnlyTheFilesOfTheFilterAreOffered)
{
    Picture(QStringLiteral("photo.bmp"), {10, 10});
    WriteProject(folder + QStringLiteral("/shop.lbl"), {PageSpec{{"x"}}});
    WithOpenDialog(QStringLiteral("Open Label"), labelFilter, [&](QFileDialog& dialog) {
        GoTo(dialog, folder);
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        // Two rows are expected, the folder and the label. Waiting for them keeps the test from
        // reading a list that is still filling.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 2; }, 5000));
        QStringList names;
        // A picture let through by mistake could arrive later than the other two, so it gets a
        // little more time to appear.
        QTest::qWait(50);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
        // Sorted, so that the order of the view does not matter.
        names.sort();
        EXPECT_EQ(names, QStringList({"more", "shop.lbl"}));
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

TEST(PathExists, OnlyAPathThatIsNotThereIsMissing)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    app.write(QStringLiteral("here.txt"), "x");
    EXPECT_TRUE(CmnDialog::PathExists(app.file(QStringLiteral("here.txt"))));
    EXPECT_TRUE(CmnDialog::PathExists(app.path()));
    EXPECT_FALSE(CmnDialog::PathExists(app.file(QStringLiteral("gone.txt"))));
    EXPECT_FALSE(CmnDialog::PathExists(app.file(QStringLiteral("nowhere/gone.txt"))));
    // A path that goes on below a plain file is missing as well, not an error.
    EXPECT_FALSE(CmnDialog::PathExists(app.file(QStringLiteral("here.txt/below"))));
    EXPECT_TRUE(app.read(QStringLiteral("error.log")).isEmpty());

    // The file system cannot say for a name longer than it takes: logged,
    // the dialog's owner enabled again, taken as there, and no message.
    QWidget owner;
    owner.setEnabled(false);
    // Set by hand, since no ShowOpen has run here to name an owner.
    CmnDialog::ofnOpen.owner = &owner;
    // 300 characters are more than the 255 that common file systems allow in one name, so the
    // lookup fails with something other than "not found".
    EXPECT_TRUE(CmnDialog::PathExists(app.file(QString(300, u'n'))));
    EXPECT_TRUE(owner.isEnabled());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(app.read(QStringLiteral("error.log")).count("CmnDialog.PathExists: <<Error!!>> : "), 1);
    // The owner is a local and is about to go, so the state must not keep its address.
    CmnDialog::ResetState();
}

TEST(MasterDrawing, ReadsTheFirstRowOfTheProjectWithoutChangingIt)
{
    ProjectAppDir app;
    const QString path = app.file(QStringLiteral("shop.lbl"));
    WriteProject(path, {PageSpec{{"master"}}, PageSpec{{"one"}}});
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The whole content is kept and compared after the read, which also catches a change that
    // leaves the size alone.
    const QByteArray bytes = before.readAll();
    before.close();

    // Three outcomes are kept apart: the bytes of the drawing, an empty optional for a project
    // without a master, and an exception for a file that cannot be read as a project.
    const std::optional<QByteArray> master = MasterDrawing::Read(path);
    ASSERT_TRUE(master.has_value());
    drawctl::DrawCtl canvas;
    // Loading the bytes into a fresh canvas shows that they are a complete drawing by themselves.
    canvas.LoadFromMemory(*master);
    EXPECT_EQ(Texts(&canvas), QStringList({"master"}));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);

    Runtime::FileCopy(app.file(QStringLiteral("Template/Blank/dfblank.lbi")), app.file(QStringLiteral("empty.lbl")));
    EXPECT_FALSE(MasterDrawing::Read(app.file(QStringLiteral("empty.lbl"))).has_value());
    app.write(QStringLiteral("words.lbl"), "not a database");
    // ErrorOf gives 0 when nothing is thrown, so any other number means that the read failed.
    EXPECT_NE(ErrorOf([&] { MasterDrawing::Read(app.file(QStringLiteral("words.lbl"))); }), 0);
    EXPECT_NE(ErrorOf([&] { MasterDrawing::Read(app.file(QStringLiteral("none.lbl"))); }), 0);
    EXPECT_FALSE(QFile::exists(app.file(QStringLiteral("none.lbl")))) << "reading creates nothing";
    // A name that reads like more of the connection string is still a name.
    EXPECT_NE(ErrorOf([&] { MasterDrawing::Read(path + QStringLiteral(";Mode=Read|Write")); }), 0);
}

TEST(PreviewWindow, APictureIsFittedWithoutEnlarging)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    QWidget dialog;
    dialog.resize(600, 400);
    frmMyDialog preview(&dialog);
    preview.ShowPicturePreview();
    preview.resize(214, 300);
    preview.show();
    dialog.show();
    // Read after both widgets are shown, so that it is the final size; all the cases below are
    // computed from it.
    const QRect area = preview.Picture2->contentsRect();
    ASSERT_GT(area.width(), 100);
    // The nearly square case needs a height above the width: only then is the width its limit.
    ASSERT_GT(area.height(), area.width()) << "a tall area";

    struct Case {
        QSize pixels;
        QSize shown;
    };
    // With an area of 200 x 260, the wide case is 800 x 200 and shows as 200 x 50, the tall one is
    // 260 x 520 and shows as 130 x 260, and the nearly square one is 600 x 597 and shows as 200 x
    // 199. The first two are no larger than the area and keep their size.
    const Case cases[] = {
        {{50, 20}, {50, 20}},
        {area.size(), area.size()},
        // Wide: the area's width.
        {{area.width() * 4, area.width()}, {area.width(), qRound(area.width() / 4.0)}},
        // Tall beyond the area: its height.
        {{area.height(), area.height() * 2}, {qRound(area.height() / 2.0), area.height()}},
        // Nearly square but larger: fits whole, never wider than the area.
        {{area.width() * 3, area.width() * 3 - 3}, {area.width(), qRound((area.width() * 3 - 3) / 3.0)}},
    };
    for (const Case& c : cases) {
        QImage image(c.pixels, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Each case overwrites the same file, so LoadImage also has to read a path again that it
        // has just shown.
        const QString path = app.file(QStringLiteral("p.bmp"));
        ASSERT_TRUE(image.save(path, "BMP"));
        preview.LoadImage(path);
        // One pixel is allowed for rounding, but the picture must still lie wholly inside the
        // area.
        EXPECT_NEAR(preview.Image1->width(), c.shown.width(), 1) << c.pixels.width() << " x " << c.pixels.height();
        EXPECT_NEAR(preview.Image1->height(), c.shown.height(), 1) << c.pixels.width() << " x " << c.pixels.height();
        EXPECT_TRUE(area.contains(preview.Image1->geometry()));
        ExpectCentred(preview.Image1->geometry(), area);
    }
    // An empty path clears the picture and is not reported as an error.
    preview.LoadImage(QString());
    EXPECT_TRUE(preview.Image1->pixmap().isNull());
    EXPECT_TRUE(prompts.messages.isEmpty());
}
