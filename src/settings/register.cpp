#include "settings/register.h"

#include <mutex>

#include "platform/runtime/functions.h"
#include "settings/inifile.h"
#include "settings/knconst.h"
#include "settings/paramtext.h"
#include "settings/qxconst.h"
#include "settings/sysconst.h"
#include "settings/version.h"

namespace settings {

namespace {

using rt::Args;
using rt::Value;

bool flag_arg(const Value& v) { return v.is_logical() && v.logical_value(); }

void register_all() {
    SYSCONSTCLASS::static_class();
    KNCONSTCLASS::static_class();
    QXCONSTCLASS::static_class();
    INIFILESPEC::static_class();

    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("ENCRYPT2", [](Args a) { return Value(ENCRYPT2(a[0].as_string("ENCRYPT2"), flag_arg(a[1]))); });
    reg("CONVERTINTOSTR", [](Args a) {
        return Value(CONVERTINTOSTR(a[0], a[1].is_string() ? a[1].string_value() : std::string_view()));
    });
    reg("CVERSION2CVERID", [](Args a) { return Value(CVERSION2CVERID(a[0].as_string("CVERSION2CVERID"))); });
}

}  // namespace

void register_library() {
    static std::once_flag once;
    std::call_once(once, register_all);
}

}  // namespace settings
