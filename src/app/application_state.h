#pragma once
// The program's application-wide values, module by module, put back to
// their state before start-up in one call, so a test starts from a program
// that has not run yet.

namespace Application {

// Every module's reset, in the order the modules build on each other.
void ResetState();

} // namespace Application
