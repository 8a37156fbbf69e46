/*
 * Makes the mail and SMS functions callable by name from the runtime, with small adapters that
 * turn a runtime argument list into C++ parameters and wrap the result in a runtime value.
 * Registration is layered: the full entry first runs the tables-only entry, which registers the
 * core classes before the mail tables. Each entry has its own once flag, so they can be called in
 * either order, repeatedly and from several threads.
 */
#include "mail/register.h"

#include <mutex>

#include "core/register.h"
#include "declared_classes/mail.h"
#include "mail/queue.h"
#include "mail/reports.h"
#include "mail/schedule.h"
#include "mail/sms.h"
#include "mail/tables.h"
#include "mail/templates.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"

namespace mail {

using rt::Args;
using rt::Value;

void register_tables() {
    static std::once_flag once;
    std::call_once(once, [] {
        core::register_classes();
        declared_classes::register_mail();
    });
}

void register_classes() {
    static std::once_flag once;
    // The nested call is possible because the two entries use different flags; sharing one would
    // make this call wait on itself. If something here throws, the flag stays unset and the next
    // call runs the whole block again.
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
        reg("CREATEKNARRAY", [](Args) { return Value(CREATEKNARRAY()); });
        reg("CREATEQXARRAY", [](Args) { return Value(CREATEQXARRAY()); });
        reg("SENDSMS", [](Args a) {
            return Value(SENDSMS(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::is_true(a[2])));
        });
        reg("CREATEMRWLMESSAGE", [](Args a) { return Value(CREATEMRWLMESSAGE(a)); });
        reg("KNCRMRWLMSG", [](Args a) { return Value(KNCRMRWLMSG(a)); });
        reg("INSERTREPORTSINTOMRWLMAIL", [](Args a) { return Value(INSERTREPORTSINTOMRWLMAIL(a)); });
        reg("CREATESMSTHREAD", [](Args) { return Value(CREATESMSTHREAD()); });
    });
}

}  // namespace mail
