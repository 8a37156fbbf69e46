// What start-up hands the application object before it runs: the process's
// command line and the retail program's main menu class. Apart from
// core/appid.h, so that the two places that set them do not see the
// application object's class.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"

namespace core {

// The process's command line as one text (the program path in double
// quotes, then the arguments separated by blanks). Start-up sets it from
// main's arguments; until then it is read from the process.
const std::string& command_line();
void set_command_line(std::string text);
void set_command_line(int argc, const char* const* argv);

// The retail program's main menu class, which INITFORRETAIL names, set by
// the windows that declare it (transfer_windows::register_classes); until
// then none.
void set_retail_menu(rt::Symbol menu);

}  // namespace core
