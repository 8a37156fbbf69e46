// The corruption tools' windows: the check window CORWINDOW, opened by class
// name from the main window's menu, the field-level handlers and the check
// window of one table with its removal window.
#pragma once

namespace rt {
class Class;
}

namespace corruption_windows {

// Registers the window framework, the corruption tools and the windows.
void register_classes();
// The main window's commands CORRUPTIONHANDLER and CCORRUPTIONHANDLER: a new
// handler of the edition, kept until the next such command, sent SHOW; and
// CORRUPTIONHANDLERUTILITY, the check window of one table
// (CHECKCORRUPTIONWINDOW) owned by the main window, which it answers. A
// command the class already has is left as it is.
void add_handler_commands(const rt::Class& main_window);

}  // namespace corruption_windows
