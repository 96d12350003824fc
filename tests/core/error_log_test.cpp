/*
 * Drives the error handler through its guards and checks what a failure leaves behind: a line in
 * error.log, a message box and a main window that is enabled again. Each test first makes a
 * TempAppDir, from which the log is read back, and ScriptedPrompts, which collects the messages.
 * Most failures enter through failIn, which throws inside Guarded; the later tests also use
 * Report, ReportCurrent and nested ReportedAs steps. The main window and the draw callback outlive
 * a single test, so whoever sets them takes them back.
 */
#include "core/error_handler.h"
#include "core/main_module.h"
#include "support/scripted_prompts.h"
#include "support/temp_app_dir.h"

#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Drops the final CRLF before the split, or the list would end in an empty entry and the size
// checks be one too high: "a\r\nb\r\n" gives two entries. An empty text fails the expectation but
// still gives one empty entry.
QStringList logLines(const TempAppDir& app)
{
    QString text = app.read(QStringLiteral("error.log"));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// Guarded reports the exception and does not let it out, so a test goes on after this call. With
// an empty description the detail falls back to the standard text of the number.
void failIn(const QString& procedure, ErrorOrigin origin, int number, const QString& description)
{
    Guarded(procedure, origin, [&] { throw RuntimeError(number, description); });
}

// The callback holds this, so the destructor has to take it back before the list goes; a later
// report would otherwise call into a dead object.
struct DrawEnableSpy {
    QList<bool> calls;
    DrawEnableSpy() { ErrorHandler::SetDrawEnable([this](bool on) { calls.append(on); }); }
    ~DrawEnableSpy() { ErrorHandler::SetDrawEnable(nullptr); }
};

} // namespace

TEST(ErrorLog, LineHasTheExactForm)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    failIn(QStringLiteral("closeProject"), ErrorOrigin::MainWindow, ErrNo::FileNotFound,
           QStringLiteral("labelpak.tmp is missing"));

    const QStringList lines = logLines(app);
    ASSERT_EQ(lines.size(), 1);
    const QString& line = lines[0];
    const QString tail = QStringLiteral(
        " , closeProject: <<Error!!>> : File not found<<detail>> :labelpak.tmp is missing");
    // Compared from the end, because the time in front differs from run to run.
    ASSERT_TRUE(line.endsWith(tail)) << line.toStdString();
    // What stands before the separator is the date and time of the report.
    const QString stamp = line.left(line.size() - tail.size());
    EXPECT_FALSE(stamp.isEmpty());
    EXPECT_TRUE(stamp.contains(QRegularExpression(QStringLiteral("\\d"))));

    ASSERT_EQ(prompts.messages.size(), 1);
    // The message box shows the detail alone; the procedure and the standard text go to the log.
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("labelpak.tmp is missing"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Marquill"));
    EXPECT_EQ(prompts.messages[0].style, Prompts::vbCritical);
}

TEST(ErrorLog, TwoErrorsAppendTwoLinesToAnExistingLog)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    app.write(QStringLiteral("error.log"), "earlier line\r\n");

    failIn(QStringLiteral("modADO.ADOConnect"), ErrorOrigin::Elsewhere, ErrNo::Overflow, QString());
    // This number has no text of its own, so the log gives the general one and keeps the
    // description as detail.
    failIn(QStringLiteral("DrawAdapter.SetActivePD"), ErrorOrigin::Elsewhere, 30003,
           QStringLiteral("Invalid Parameter"));

    const QStringList lines = logLines(app);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("earlier line"));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" , modADO.ADOConnect: <<Error!!>> : Overflow<<detail>> :Overflow")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(
        " , DrawAdapter.SetActivePD: <<Error!!>> : Application-defined or object-defined error<<detail>> :Invalid Parameter")));
}

TEST(ErrorLog, UnwritableLogIsSkippedSilently)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    // A folder where the log file should be: it cannot be opened for writing.
    app.write(QStringLiteral("error.log/keep"));
    failIn(QStringLiteral("saveFile"), ErrorOrigin::MainWindow, ErrNo::DiskFull, QString());
    // The message still comes when the log line cannot be written.
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST(ErrorHandler, ReenablesTheMainWindowAndOnlyItsOwnProceduresCallDrawEnable)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    DrawEnableSpy drawEnable;
    QWidget mainWindow;
    ErrorHandler::SetMainWindow(&mainWindow);

    // Disabled before each failure, so that only the report can have enabled it again.
    mainWindow.setEnabled(false);
    failIn(QStringLiteral("frmMyDialog.LoadImage"), ErrorOrigin::Elsewhere, ErrNo::InvalidPicture, QString());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(drawEnable.calls.isEmpty());

    mainWindow.setEnabled(false);
    failIn(QStringLiteral("LoadLabelFile"), ErrorOrigin::MainWindow, ErrNo::FileNotFound, QString());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(drawEnable.calls, QList<bool>{true});

    // The widget is a local, so the handler must forget it before the test returns. The checks
    // above are EXPECTs, which do not leave early and skip this.
    ErrorHandler::SetMainWindow(nullptr);
}

TEST(ErrorHandler, CustomMarkerAndForeignExceptions)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    try {
        throw std::runtime_error("bad bytes");
    } catch (...) {
        // A foreign exception carries no number: it is logged as an internal error with what() as
        // the detail.
        ErrorHandler::Report(QStringLiteral("LoadLabelFile"), ErrorOrigin::MainWindow, std::current_exception(),
                             QStringLiteral(": <<Error!! >> : "));
    }
    const QStringList lines = logLines(app);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral(" , LoadLabelFile: <<Error!! >> : Internal error<<detail>> :bad bytes")));
}

TEST(ErrorHandler, AStepThatStopsItsCallerIsReportedOnceUnderTheStepsName)
{
    TempAppDir app;
    ScriptedPrompts prompts;
    DrawEnableSpy drawEnable;
    bool callerWentOn = false;
    bool outerWentOn = false;
    Guarded(QStringLiteral("GoNext"), ErrorOrigin::MainWindow, [&] {
        // The innermost step names the failure; the steps around it keep that name.
        ReportedAs(QStringLiteral("showTab"), ErrorOrigin::MainWindow, [&] {
            ReportedAs(QStringLiteral("ReadBlob"), ErrorOrigin::MainWindow,
                       [&] { throw RuntimeError(ErrNo::InternalError, QStringLiteral("damaged drawing")); });
            callerWentOn = true;
        });
        outerWentOn = true;
    });
    EXPECT_FALSE(callerWentOn);
    EXPECT_FALSE(outerWentOn);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("damaged drawing"));
    // Three nested names, all of the main window, still make one report and so one call.
    EXPECT_EQ(drawEnable.calls, QList<bool>{true});
    const QStringList lines = logLines(app);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" , ReadBlob: <<Error!!>> : Internal error<<detail>> :damaged drawing")))
        << lines[0].toStdString();

    // A procedure with a handler of its own reports and its caller goes on.
    prompts.messages.clear();
    bool afterHandled = false;
    Guarded(QStringLiteral("LoadLabelFile"), ErrorOrigin::MainWindow, [&] {
        // failIn has a Guarded of its own that absorbs the error, so the outer one sees nothing
        // and adds no second message.
        failIn(QStringLiteral("GetPaperDetail"), ErrorOrigin::MainWindow, ErrNo::Overflow, QString());
        afterHandled = true;
    });
    EXPECT_TRUE(afterHandled);
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(logLines(app).last().contains(QStringLiteral(" , GetPaperDetail: <<Error!!>> : Overflow")));

    // A named failure keeps its name, and the default marker, under a handler with a marker of its own.
    try {
        ReportedAs(QStringLiteral("OpenCurLb"), ErrorOrigin::MainWindow,
                   [] { throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("subpak3.tmp")); });
    } catch (...) {
        // Takes the exception being handled, so it has to be called inside the catch block.
        ErrorHandler::ReportCurrent(QStringLiteral("LoadLabelFile"), ErrorOrigin::MainWindow,
                                    QStringLiteral(": <<Error!! >> : "));
    }
    EXPECT_TRUE(logLines(app).last().endsWith(QStringLiteral(" , OpenCurLb: <<Error!!>> : File not found<<detail>> :subpak3.tmp")));
}
