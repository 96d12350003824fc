#pragma once
// The settings of the next print run: what the print dialog chose, which the
// print run and the print preview read. Application-wide values, zero before
// start-up; the defaults come back at start-up and whenever a project is
// closed, so the choices last from one opening of the dialog to the next
// within a project. Header-only, so the project can put the defaults back
// without building on the printing library.

#include <cstdint>

struct PrintRunSettings {
    int16_t intPrintMode = 0;        // 0 master only, 1 current label, 2 all designed labels
    int16_t intFirstLabel = 0;       // the first label id printed (0 = master)
    int16_t intLastLabel = 0;        // modes 0 and 1: the same id; mode 2: the pages, master included
    int16_t intLabelsPerSet = 0;     // labels per record or per copy
    int16_t intStartRecord = 0;      // the first merge record, 1-based
    int16_t intEndRecord = 0;        // the last merge record
    int16_t intPrintAllRecords = 0;  // "Print All Records": 1 checked, 0 not
    int16_t intCopies = 0;           // copies entered, without merge data
    int16_t intCopyUnit = 0;         // copies counted in labels (0) or sheets (1)
    int16_t intStartPosition = 0;    // 1-based slot on the first sheet
    int16_t intPrintTotal = 0;       // the labels the run places

    // Selection options of the print dialog, as intPrintMode holds them.
    static constexpr int16_t MasterOnly = 0;
    static constexpr int16_t CurrentLabel = 1;
    static constexpr int16_t AllLabels = 2;
};

namespace PrintSettings {

inline PrintRunSettings settings;

// Zero, as before start-up.
inline void ResetState()
{
    settings = PrintRunSettings();
}

// The defaults of a new project: master only, record 1 to 1 with all
// records printed, one copy counted in labels, from the first slot. The
// label range and the total are left as they are; the dialog computes them.
inline void initFrmPrintValue()
{
    settings.intPrintMode = PrintRunSettings::MasterOnly;
    settings.intStartRecord = 1;
    settings.intEndRecord = 1;
    settings.intPrintAllRecords = 1;
    settings.intCopies = 1;
    settings.intCopyUnit = 0;
    settings.intStartPosition = 1;
}

} // namespace PrintSettings
