#pragma once
// The one way every procedure of the program reports a failure: a critical
// message box with the error's description, the main window enabled again
// (and, for the main window's own procedures, its drawing canvases too), and
// one line in the error log.
//
// Inside a procedure errors propagate as exceptions. A procedure with a
// handler of its own runs its body under Guarded: an error is reported once,
// the procedure ends, and its caller goes on. A procedure whose failure must
// also stop its caller (a step of a load, a save or a page change) runs its
// body under ReportedAs: the error goes on up, named after that procedure,
// and the handler that catches it reports it once under that name.

#include "core/main_window_calls.h"
#include "runtime/runtime_error.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Whose procedure failed: the main window's own procedures also switch the
// drawing canvases back on.
enum class ErrorOrigin { MainWindow, Elsewhere };

// An error on its way up from a ReportedAs procedure, with that procedure's
// name; the innermost such procedure names it.
struct ProcedureFailure {
    QString procedure;
    ErrorOrigin origin;
    std::exception_ptr error;
};

namespace ErrorHandler {

// The marker between the procedure's name and the error's message.
inline constexpr auto DefaultMarker = ": <<Error!!>> : ";

// The text handed to the error log for an error in `procedure`.
QString LogText(const QString& procedure, const RuntimeError& error,
                const QString& marker = QString::fromLatin1(DefaultMarker));

// Reports `error` as failed in `procedure`. The procedure's name is written
// as it is given: bare for the main window's procedures, "Module.Procedure"
// for the others.
void Report(const QString& procedure, ErrorOrigin origin, const std::exception_ptr& error,
            const QString& marker = QString::fromLatin1(DefaultMarker));

// Reports the exception being handled, under `procedure` with `marker`, or
// under the procedure a ProcedureFailure names; call it inside a catch block.
void ReportCurrent(const QString& procedure, ErrorOrigin origin = ErrorOrigin::Elsewhere,
                   const QString& marker = QString::fromLatin1(DefaultMarker));

// The main window, enabled again by every report, and its DrawEnable, which
// the main window's own procedures call on a report.
void SetMainWindow(QWidget* mainWindow);
void SetDrawEnable(DrawEnableFunction drawEnable);

} // namespace ErrorHandler

// Runs `body` under the handler of `procedure`: a failure is reported once
// and ends the procedure; the caller goes on.
template <typename Body>
void Guarded(const QString& procedure, ErrorOrigin origin, Body&& body)
{
    try {
        body();
    } catch (...) {
        ErrorHandler::ReportCurrent(procedure, origin);
    }
}

// Runs `body` as `procedure`, whose failure stops its caller too: the error
// goes on up, named after `procedure` unless a procedure it ran has named it.
template <typename Body>
decltype(auto) ReportedAs(const QString& procedure, ErrorOrigin origin, Body&& body)
{
    try {
        return body();
    } catch (const ProcedureFailure&) {
        throw;
    } catch (...) {
        throw ProcedureFailure{procedure, origin, std::current_exception()};
    }
}
