#pragma once
// How the project's procedures report their failures: as procedures of the
// main window, each under its own name.

#include "error_handler.h"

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

} // namespace ProjectErrors
