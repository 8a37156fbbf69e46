// The main window's CHANGEPRODUCTCODEBYLINK, a command of the command class
// (TEMPCLASS): the supplier asked for in a combo box of the suppliers by
// name, then each own product of the supplier's links takes the supplier's
// product code through the product code change, under a progress window;
// one box at the end says how many codes were changed and which links were
// left, and why.
#pragma once

namespace rt {
class Class;
}

namespace corruption_windows {

// Adds the command to the command class and the main window; a command
// either class already has is left as it is.
void add_code_by_link_command(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace corruption_windows
