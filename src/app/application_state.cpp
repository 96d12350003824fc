#include "app/application_state.h"

#include "core/draw_adapter.h"
#include "core/main_module.h"

namespace Application {

void ResetState()
{
    MainModule::ResetState();  // start-up values, the open project, sheet layout, current font
    DrawAdapter::ResetState(); // the active drawing and the shape table
}

} // namespace Application
