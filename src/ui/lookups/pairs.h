// A code lookup and a name lookup that pick from the same list: an entry
// form's pair of edits for one master, the code beside its name.
#pragma once

#include "platform/runtime/value.h"

namespace ui {

// The name lookup takes the code lookup's list. A code lookup whose list
// class is not part of the program works as a plain edit: both edits then
// take any text, and the form keeps the partner itself.
void pair_lookups(const rt::Value& code, const rt::Value& name);

}  // namespace ui
