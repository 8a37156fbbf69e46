// The main window's commands of the report designer's browse and grid
// runners and of the export of definitions.
#pragma once

#include "platform/runtime/object.h"

namespace designer {

// REP_PRINTBROWSE(report code, client code): the browse runner made with
// the main window as owner, kept as CALLCLASS and exposed with the codes.
// GRIDREP_PRINT(report code[, client code]): the grid runner, kept as
// CALLCLASS and shown. EXPORTDATA(): the export window EXPORTWINDOW, kept
// and shown. A command whose class is missing does nothing; a method the
// class has already is left as it is. The import window IMPORTWINDOW is
// opened by its class name: the main window's IMPORTDATA stays the
// accounts' import from another company.
void add_runner_commands(const rt::Class& main_window);

}  // namespace designer
