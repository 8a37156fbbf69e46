// Runtime library functions the utilities use, reached through the
// function table by name so that they behave exactly as in stored texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace util::rtc {

// Calls a function of the table by name (the "Undefined function" error
// when it is not registered).
rt::Value call(const rt::Symbol& name, rt::Args args);

std::string transform(const rt::Value& v, const rt::Value& picture);  // TRANSFORM
rt::Value val(std::string_view text);                                 // VAL
std::string padl(const rt::Value& v, size_t width, char fill = ' ');  // PADL
std::string padr(const rt::Value& v, size_t width, char fill = ' ');  // PADR
std::string padc(const rt::Value& v, size_t width, char fill = ' ');  // PADC

}  // namespace util::rtc
