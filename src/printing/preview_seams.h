#pragma once
// Stand-ins for what the print run and the field objects provide, until they
// are part of this branch: the print-run settings, the landscape exchange of
// the sheet layout and the field texts of the master.

#include <QString>
#include <cstdint>

class LabelProject;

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

void SetFieldText(LabelProject& project, int32_t objId, const QString& text);
void ResetFieldText(LabelProject& project);
int32_t FieldNameId(const QString& name);
