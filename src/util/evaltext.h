// Expression texts evaluated at run time (the runtime's macro evaluator).
#pragma once

#include <string_view>

#include "platform/runtime/value.h"

namespace util {

// The value of the expression text.
rt::Value evaluate_text(std::string_view text);
// The text compiled into a code block.
rt::Value compile_block(std::string_view text);

}  // namespace util
