// The main window's commands of the report designer's printed runner.
#pragma once

#include "platform/runtime/object.h"

namespace designer {

// REP_PRINT(report code, client code): the runner REP_PRINT made with the
// main window as owner, kept as the called object (CALLCLASS) and exposed
// with the two codes; ONEREPUTLPRINT(client code + report code, twelve
// characters): REP_PRINT with the first six as the client code and the
// last six as the report code, "Invalid Argument" for an empty or
// non-text argument. A method the class has already is left as it is.
void add_report_commands(const rt::Class& main_window);

}  // namespace designer
