/*
 * Checks the Draw functions that ask for a file or a colour: what they return on a choice, on
 * cancel and on failure. No real dialog opens, because the functions ask through prompters that
 * can be replaced. The fixture's ScriptedPrompts answers by default and records filters and
 * messages, while two local classes register themselves for the length of one test to fail on
 * purpose or to record the starting colour.
 */
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include "core/draw_dialogs.h"
#include "runtime/runtime_error.h"

#include <gtest/gtest.h>

namespace {

class DrawDialogs : public ::testing::Test {
protected:
    TempAppDir app;
    ScriptedPrompts prompts;
};

// Dialogs that fail instead of asking.
class FailingDialogs : public Prompts::FilePrompter, public Prompts::ColorPrompter {
public:
    // Created inside a test, after the fixture's prompts, so it takes over file and colour
    // questions while messages still reach the fixture.
    FailingDialogs()
    {
        Prompts::SetFilePrompter(this);
        Prompts::SetColorPrompter(this);
    }
    ~FailingDialogs() override
    {
        // Clears the registration so that no pointer to this local object outlives the test.
        Prompts::SetFilePrompter(nullptr);
        Prompts::SetColorPrompter(nullptr);
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { throw RuntimeError(ErrNo::OutOfMemory); }
    QString SaveFileName(const QString&, const QString&, const QString&) override { throw RuntimeError(ErrNo::OutOfMemory); }
    std::optional<QColor> Color(const QColor& initial) override
    {
        // Throws only for a valid starting colour; an invalid one counts as a cancelled dialog.
        if (initial.isValid())
            throw RuntimeError(ErrNo::OutOfMemory);
        return std::nullopt;
    }
};

// Records where the colour dialog starts.
class RecordingColourDialog : public Prompts::ColorPrompter {
public:
    RecordingColourDialog() { Prompts::SetColorPrompter(this); }
    ~RecordingColourDialog() override { Prompts::SetColorPrompter(nullptr); }
    std::optional<QColor> Color(const QColor& initial) override
    {
        started = initial;
        return answer;
    }
    QColor started;
    // Left empty, it stands for a cancelled dialog.
    std::optional<QColor> answer;
};

} // namespace

TEST_F(DrawDialogs, FiltersInQtsForm)
{
    EXPECT_EQ(Draw::QtFilter(Draw::LabelFileFilter()), QStringLiteral("Label Files (*.lbl);;All Files (*)"));
    EXPECT_EQ(Draw::QtFilter(Draw::PictureFileFilter()),
              QStringLiteral("Bitmap files (*.bmp);;JPEG files (*.jpg);;GIF files (*.gif);;"
                             "Metafiles (*.wmf *.emf);;All Files (*)"));
    // Patterns separated by semicolons become separated by spaces, and ";;" is kept for the gap
    // between two types.
    EXPECT_EQ(Draw::QtFilter({{QStringLiteral("Pictures"), QStringLiteral("*.png; *.svg")}}),
              QStringLiteral("Pictures (*.png *.svg)"));
}

TEST_F(DrawDialogs, CancellingEitherFileDialogGivesNothing)
{
    EXPECT_EQ(Draw::OpenPDRFile(Draw::PictureFileFilter()), QString());
    EXPECT_EQ(Draw::SavePDRFile(Draw::LabelFileFilter()), QString());
    // Two recorded filters show that both dialogs were really asked, so the empty results come
    // from cancelling.
    EXPECT_EQ(prompts.fileFilters.size(), 2);
    EXPECT_EQ(prompts.fileFilters[1], QStringLiteral("Label Files (*.lbl);;All Files (*)"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DrawDialogs, OpenGivesThePathAsChosen)
{
    // The path has no extension and gets none, although the picture filter starts with *.bmp; only
    // saving adds one.
    prompts.fileAnswers.enqueue(QStringLiteral("/pictures/logo"));
    EXPECT_EQ(Draw::OpenPDRFile(Draw::PictureFileFilter()), QStringLiteral("/pictures/logo"));
}

TEST_F(DrawDialogs, SaveGivesANameWithoutExtensionTheFirstTypesExtension)
{
    const struct {
        const char* typed;
        // Any extension already typed is kept, even one that is not in the filter, as with
        // shop.old.
        const char* saved;
    } cases[] = {{"/labels/shop", "/labels/shop.lbl"}, {"/labels/shop.lbl", "/labels/shop.lbl"},
                 {"/labels/shop.old", "/labels/shop.old"}};
    for (const auto& c : cases) {
        prompts.fileAnswers.enqueue(QString::fromLatin1(c.typed));
        EXPECT_EQ(Draw::SavePDRFile(Draw::LabelFileFilter()), QString::fromLatin1(c.saved));
    }
    // "All Files" first gives no extension.
    prompts.fileAnswers.enqueue(QStringLiteral("/labels/shop"));
    EXPECT_EQ(Draw::SavePDRFile({{QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}}),
              QStringLiteral("/labels/shop"));
}

TEST_F(DrawDialogs, ColourDialogStartsFromTheColourAndCancelGivesItBack)
{
    RecordingColourDialog dialog;
    // The number holds red in its lowest byte: 0x336699 is red 0x99, green 0x66 and blue 0x33,
    // which is the QColor expected below. With no answer set, the same number comes back.
    EXPECT_EQ(Draw::SetColor(0x336699), 0x336699u);
    EXPECT_EQ(dialog.started, QColor(0x99, 0x66, 0x33));
    // A system colour comes back as it was passed.
    EXPECT_EQ(Draw::SetColor(0x80000005), 0x80000005u);

    dialog.answer = QColor(255, 0, 0);
    // Pure red fills the lowest byte, hence 0x0000FF.
    EXPECT_EQ(Draw::SetColor(0x336699), 0x0000FFu);
}

TEST_F(DrawDialogs, FailuresAreReportedUnderTheModulesName)
{
    FailingDialogs failing;
    EXPECT_EQ(Draw::OpenPDRFile(Draw::PictureFileFilter()), QString());
    EXPECT_EQ(Draw::SavePDRFile(Draw::LabelFileFilter()), QString());
    // A failure gives 0, unlike a cancel, which returns the colour passed in.
    EXPECT_EQ(Draw::SetColor(0x336699), 0u);
    // One message for each failed call; the log must also name the function that failed.
    ASSERT_EQ(prompts.messages.size(), 3);
    const QString log = app.read(QStringLiteral("error.log"));
    for (const char* name : {"Draw.OpenPDRFile", "Draw.SavePDRFile", "Draw.SetColor"})
        EXPECT_TRUE(log.contains(QLatin1String(name))) << name;
}
