#include "util/rtcall.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/names.fn.h"

namespace util::rtc {

namespace {

std::string pad(const rt::Symbol& fn, const rt::Value& v, size_t width, char fill) {
    return rt::string_or_empty(call(fn, {v, rt::Value(static_cast<int32_t>(width)), rt::Value(fill)}));
}

}  // namespace

rt::Value call(const rt::Symbol& name, rt::Args args) { return rt::call_function(name, args); }

std::string transform(const rt::Value& v, const rt::Value& picture) {
    return rt::string_or_empty(rt::call_function(names::platform_runtime::fn::TRANSFORM(), {v, picture}));
}

rt::Value val(std::string_view text) {
    return rt::call_function(names::platform_runtime::fn::VAL(), {rt::Value(text)});
}

std::string padl(const rt::Value& v, size_t width, char fill) { return pad(names::platform_runtime::fn::PADL(), v, width, fill); }
std::string padr(const rt::Value& v, size_t width, char fill) { return pad(names::platform_runtime::fn::PADR(), v, width, fill); }
std::string padc(const rt::Value& v, size_t width, char fill) { return pad(names::platform_runtime::fn::PADC(), v, width, fill); }

}  // namespace util::rtc
