#include "util/evaltext.h"

#include <string>

#include "platform/runtime/error.h"

namespace util {

// The expression compiler is not part of the runtime yet: until it is, an
// expression text cannot be evaluated and says so.
namespace {
[[noreturn]] void no_compiler(std::string_view text) {
    rt::Error e = rt::Error::make(rt::EG_UNSUPPORTED, "&", "Expression compiler not available: " + std::string(text));
    throw e;
}
}  // namespace

rt::Value evaluate_text(std::string_view text) { no_compiler(text); }
rt::Value compile_block(std::string_view text) { no_compiler(text); }

}  // namespace util
