// Reading the untyped arguments of the utilities.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace util {

// A text argument: NIL reads as an empty text; another kind is the
// runtime's argument error naming the function.
inline std::string_view text_arg(const rt::Value& v, const char* fn) {
    return v.is_nil() ? std::string_view() : v.as_string(fn);
}

// A logical argument with its default when NIL.
inline bool flag_arg(const rt::Value& v, bool dflt, const char* fn) {
    return v.is_nil() ? dflt : v.as_logical(fn);
}

}  // namespace util
