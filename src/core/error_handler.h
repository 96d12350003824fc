#pragma once
// The one way every procedure of the program reports a failure: a critical
// message box with the error's description, the main window enabled again
// (and, for the main window's own procedures, its drawing canvases too), and
// one line in the error log.

#include "runtime/runtime_error.h"

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Whose procedure failed: the main window's own procedures also switch the
// drawing canvases back on.
enum class ErrorOrigin { MainWindow, Elsewhere };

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

// Reports the exception being handled; call it inside a catch block.
void ReportCurrent(const QString& procedure, ErrorOrigin origin = ErrorOrigin::Elsewhere);

// The main window, enabled again by every report, and its DrawEnable, which
// the main window's own procedures call on a report.
void SetMainWindow(QWidget* mainWindow);
void SetDrawEnable(std::function<void(bool)> drawEnable);

} // namespace ErrorHandler

// Runs `body` under an error handler for `procedure`.
template <typename Body>
void Guarded(const QString& procedure, ErrorOrigin origin, Body&& body)
{
    try {
        body();
    } catch (...) {
        ErrorHandler::ReportCurrent(procedure, origin);
    }
}
