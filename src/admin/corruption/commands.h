// The repairs' commands: a method of the command class (TEMPCLASS) and the
// main window's forwarder of the same name, which keeps a new command
// object in CALLCLASS, sends it the command with the arguments given and
// answers its answer.
#pragma once

#include "platform/runtime/object.h"

namespace corruption {

// A command either class has already stays as it is.
void add_command(const rt::Class& main_window, const rt::Class& command_class, rt::Symbol name, rt::MethodFn fn);

}  // namespace corruption
