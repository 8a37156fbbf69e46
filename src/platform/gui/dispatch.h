// Commands by name: what a menu item or push button whose name symbol is N
// does when chosen in window W.
#pragma once

#include <string_view>

#include "platform/gui/types.h"
#include "platform/runtime/symbol.h"

namespace gui {

// (1) W's method N, without arguments; (2) the nearest owner of W (owner,
// owner's owner, ...) with a method N; (3) a class named N, created with W
// as owner and shown; (4) nothing. True when one of the first three ran.
bool run_command(WINDOW& w, rt::Symbol name);

// The item-name form "NOMETHOD" + Chr(128) + method [+ Chr(128) + one text
// argument]: when the name has that form and the target has the method, it
// is sent with the argument (the empty text when none) and the answer is
// true; otherwise false. The first nine characters compare without case.
bool send_nomethod_event(rt::Object& target, std::string_view item_name);

}  // namespace gui
