// The reserved bar codes a product edit hands to its entry form: twelve
// nines (999999999999) accept the form, 999999999997 accepts it and prints,
// 999999999996 accepts it and then the master window, 999999999998 cancels.
// Accepting saves the line without going on to another one (CONTINUE off);
// with FOCUSONOK set the form is cancelled in place of being accepted.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace ui {

// Works the form for a reserved code (trailing blanks aside) and answers
// TRUE; any other code does nothing and answers FALSE.
bool work_form_by_bar_code(const rt::Value& form, const std::string& code);

}  // namespace ui
