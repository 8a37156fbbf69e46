// The main window's command of the report designer's browse runner (the
// grid runner's GRIDREP_PRINT and the export of definitions, EXPORTDATA,
// are added by the designer's windows with their windows:
// designer_windows::add_grid_commands, add_exchange_commands).
#pragma once

#include "platform/runtime/object.h"

namespace designer {

// REP_PRINTBROWSE(report code, client code): the browse runner made with
// the main window as owner, kept as CALLCLASS and exposed with the codes.
// The command does nothing when the class is missing; a method the class
// has already is left as it is.
void add_runner_commands(const rt::Class& main_window);

// A new object of the class a command of the main window runs, made with
// the main window as owner and kept as its CALLCLASS.
rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls);

}  // namespace designer
