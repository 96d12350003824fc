/*
 * Unwraps a caught exception and reports it. ReportCurrent hands the exception being handled to
 * Report, which uses the window and the hook stored by SetMainWindow and SetDrawEnable; while
 * these are unset, the message and the log line still come.
 */
#include "core/error_handler.h"
#include "core/main_module.h"
#include "core/prompts.h"

#include <QPointer>
#include <QWidget>

namespace ErrorHandler {

namespace {
// Becomes null when the window is destroyed, so a later report skips enabling it.
QPointer<QWidget> mainWindow;
DrawEnableFunction drawEnable;
} // namespace

QString LogText(const QString& procedure, const RuntimeError& error, const QString& marker)
{
    return procedure + marker + error.Message() + QStringLiteral("<<detail>> :") + error.Description();
}

void Report(const QString& procedure, ErrorOrigin origin, const std::exception_ptr& exception,
            const QString& marker)
{
    // An error a procedure on the way up has named is reported under its name.
    try {
        std::rethrow_exception(exception);
    } catch (const ProcedureFailure& failure) {
        // No marker is passed on, so the log line gets the default one, and the failure's own
        // origin decides whether the canvases are enabled.
        Report(failure.procedure, failure.origin, failure.error);
        return;
    } catch (...) {
        // Not named on the way: reported below under `procedure`.
    }
    const RuntimeError error = ToRuntimeError(exception);
    Prompts::MsgBox(error.Description(), Prompts::vbCritical + Prompts::vbOKOnly, Prompts::AppTitle());
    if (origin == ErrorOrigin::MainWindow && drawEnable)
        drawEnable(true);
    if (mainWindow)
        mainWindow->setEnabled(true);
    MainModule::WriteErrorLog(LogText(procedure, error, marker));
}

void ReportCurrent(const QString& procedure, ErrorOrigin origin, const QString& marker)
{
    Report(procedure, origin, std::current_exception(), marker);
}

void SetMainWindow(QWidget* window)
{
    mainWindow = window;
}

void SetDrawEnable(DrawEnableFunction hook)
{
    drawEnable = std::move(hook);
}

} // namespace ErrorHandler
