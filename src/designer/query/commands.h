// The main window's command of the query runner.
#pragma once

#include "platform/runtime/object.h"

namespace designer {

// MAINWINDOW:QRY_PRINT(query code): a new runner QRY_PRINT with the main
// window as owner, kept (replacing the one before, which is closed) until
// the next query starts, shown with the code; the main window itself when
// the runner class is missing. A method the class has already is left as
// it is.
void add_query_commands(const rt::Class& main_window);

// The runner the main window keeps (NIL before the first query).
rt::Value query_runner();

}  // namespace designer
