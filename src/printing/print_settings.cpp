/*
 * Holds one function with an empty body, so calling it changes no setting.
 */
#include "printing/print_settings.h"

namespace PrintSettings {

void initFrmPrintValue()
{
}

} // namespace PrintSettings
