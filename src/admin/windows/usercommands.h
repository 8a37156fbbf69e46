// The main window's user commands: the accessors of the user tables
// (GETURFILETABLE, GETURMENUTABLE, GETLOGDTLTABLE, GETLOGHISTABLE,
// GETGLBMSGTABLE; each call opens a new table object the caller closes),
// the change of user and of password, the menu-rights editor behind the
// supervisor check, the log-size check and the log viewer. The main
// window's class takes them at start-up.
#pragma once

#include "platform/runtime/object.h"

namespace admin {

void add_main_window_commands(const rt::Class& main_window);

// The first edition's loggable document kinds: rows {caption, table,
// principal prefix, series code, ""}.
rt::Array KNLOGFILEDESCARR();

}  // namespace admin
