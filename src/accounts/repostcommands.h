// The main window's re-posting commands of the first edition, one per
// document letter: the main window hands each to the command object
// (TEMPCLASS), whose method of the same name opens the re-posting window of
// that letter; the purchase kinds are refused while purchase vouchers may
// be edited by hand.
#pragma once

#include "platform/runtime/object.h"

namespace accounts {

// Adds the commands to the two classes; a method either class has already
// is left as it is.
void add_repost_commands(const rt::Class& main_window, const rt::Class& command_class);

}  // namespace accounts
