#pragma once
// How the project's procedures report their failures: as procedures of the
// main window, each under its own name.

#include "core/error_handler.h"

#include <QString>
#include <exception>

namespace ProjectErrors {

// Runs body; on a failure reports it under procedure and returns false.
template <typename Body>
bool Reported(const char* procedure, Body&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        ErrorHandler::ReportCurrent(QString::fromLatin1(procedure), ErrorOrigin::MainWindow);
        return false;
    }
}

// A failure that its own procedure has reported already; the procedure
// that called it stops without a second report.
struct AlreadyReported {};

// Stops the calling procedure when a step that reports its own failure failed.
inline void Require(bool succeeded)
{
    if (!succeeded)
        throw AlreadyReported{};
}

// Reports the exception being handled under procedure, unless the step that
// raised it has reported it already. Call it inside a catch block.
inline void ReportUnlessReported(const QString& procedure,
                                 const QString& marker = QString::fromLatin1(ErrorHandler::DefaultMarker))
{
    const std::exception_ptr error = std::current_exception();
    try {
        std::rethrow_exception(error);
    } catch (const AlreadyReported&) {
        return;
    } catch (...) {
    }
    ErrorHandler::Report(procedure, ErrorOrigin::MainWindow, error, marker);
}

} // namespace ProjectErrors
