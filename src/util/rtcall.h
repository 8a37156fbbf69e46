// Runtime library functions the utilities apply to values of any kind, as
// stored texts see them: the runtime's own C++ functions, with the argument
// rules of their library names (a number padded as its text without leading
// blanks; a value or picture of a kind the function takes none of raises
// that function's argument error). A text at hand goes to the runtime's
// functions themselves (rt::padl, rt::transform, rt::val).
#pragma once

#include <string>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace util::rtc {

// Calls a function of the table by name (the "Undefined function" error
// when it is not registered).
rt::Value call(const rt::Symbol& name, rt::Args args);

std::string transform(const rt::Value& v, const rt::Value& picture);  // TRANSFORM
std::string padr(const rt::Value& v, size_t width, char fill = ' ');  // PADR

}  // namespace util::rtc
