#pragma once
// The settings of the next print run.

namespace PrintSettings {

// Puts the print-run settings back to their defaults.
void initFrmPrintValue();

} // namespace PrintSettings
