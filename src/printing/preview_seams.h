#pragma once
// Stand-ins for what the print run provides, until it is part of this
// branch: the print-run settings and the landscape exchange of the sheet
// layout.

#include <cstdint>

struct PrintRunSettings {
    int16_t intPrintMode = 0;
    int16_t intFirstLabel = 0;
    int16_t intLastLabel = 0;
    int16_t intLabelsPerSet = 0;
    int16_t intStartRecord = 0;
    int16_t intEndRecord = 0;
    int16_t intPrintAllRecords = 0;
    int16_t intCopies = 0;
    int16_t intCopyUnit = 0;
    int16_t intStartPosition = 0;
    int16_t intPrintTotal = 0;

    static constexpr int16_t MasterOnly = 0;
    static constexpr int16_t CurrentLabel = 1;
    static constexpr int16_t AllLabels = 2;
};

namespace PrintSettings {
inline PrintRunSettings settings;
}

void SwapLayoutForLandscape();
void RestoreLayout();
