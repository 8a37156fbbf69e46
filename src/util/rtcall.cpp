#include "util/rtcall.h"

#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"

namespace util::rtc {

rt::Value call(const rt::Symbol& name, rt::Args args) { return rt::call_function(name, args); }

std::string transform(const rt::Value& v, const rt::Value& picture) {
    const rt::Value args[] = {v, picture};
    return rt::transform(
        v, picture.is_nil() ? std::string_view() : rt::lib::need_string("TRANSFORM", rt::Args(args, 2), 1));
}

std::string padr(const rt::Value& v, size_t width, char fill) {
    return rt::padr(rt::pad_text(v, "PADR"), static_cast<int64_t>(width), fill);
}

}  // namespace util::rtc
