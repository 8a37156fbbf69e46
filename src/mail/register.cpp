#include "mail/register.h"

#include <mutex>

#include "core/register.h"
#include "mail/queue.h"
#include "mail/tables.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"

namespace mail {

using rt::Args;
using rt::Value;

void register_tables() {
    static std::once_flag once;
    std::call_once(once, [] {
        core::register_classes();
        MAILSCH::static_class();
        MRWLMAIL::static_class();
        MRWLSMS::static_class();
        MAILLINK::static_class();
    });
}

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        register_tables();
        auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
        reg("INSERTINTOMRWLMAIL", [](Args a) { return Value(INSERTINTOMRWLMAIL(a)); });
        reg("UPDEMAIL", [](Args a) {
            return Value(UPDEMAIL(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2]),
                                  rt::string_or_empty(a[3]), rt::string_or_empty(a[4])));
        });
        reg("UPDSMS", [](Args a) { return Value(UPDSMS(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]))); });
        reg("CREATEEMAILTHREAD", [](Args) { return Value(CREATEEMAILTHREAD()); });
        reg("CREATESMSTHREAD", [](Args) { return Value(CREATESMSTHREAD()); });
    });
}

}  // namespace mail
