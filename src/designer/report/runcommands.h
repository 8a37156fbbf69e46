// What the main window's commands of the report designer's runners share
// (the commands themselves are added by the designer's windows with their
// windows: designer_windows::add_browse_commands, add_grid_commands,
// add_report_commands, add_exchange_commands).
#pragma once

#include "platform/runtime/object.h"

namespace designer {

// A new object of the class a command of the main window runs, made with
// the main window as owner and kept as its CALLCLASS.
rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls);

}  // namespace designer
