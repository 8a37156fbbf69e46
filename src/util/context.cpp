#include "util/context.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "util/names.fn.h"
#include "util/names.setting.h"
#include "util/ui.h"

rt::Value GOSYSCONST;
rt::Value GOGLOBALCONST;
rt::Value GOMAINWINDOW;

namespace util {

rt::Value setting_of(const rt::Value& holder, rt::Symbol name, const rt::Value& fallback) {
    if (!holder.is_object() || !holder.object_value()) return fallback;
    rt::Object& o = *holder.object_value();
    if (!rt::is_access(o, name)) return fallback;
    return rt::access(o, name);
}

bool multi_principal() {
    rt::Value v = setting_of(GOSYSCONST, names::util::setting::MULTIPCOMP(), rt::Value(false));
    return v.is_logical() && v.logical_value();
}

int32_t current_date() {
    rt::Value v = setting_of(GOGLOBALCONST, names::util::setting::CURRENTDATE(), rt::Value());
    return v.is_date() ? v.date_value() : rt::today();
}

double epsilon() {
    rt::Value v = setting_of(GOGLOBALCONST, names::util::setting::EPSILON(), rt::Value());
    return v.is_number() ? v.number_value() : 0.01;
}

rt::Array principal_rows(NoPrincipal none) {
    if (rt::is_function(names::util::fn::GETPCOMPANYARRAY())) {
        rt::Value list = rt::call_function(names::util::fn::GETPCOMPANYARRAY(), {});
        if (list.is_array() && (none == NoPrincipal::Empty || !list.array_value().empty())) return list.array_value();
    }
    return rt::Array{rt::Value(rt::Array{rt::Value("1"), rt::Value("")})};
}

std::vector<std::string> principal_codes(NoPrincipal none) {
    std::vector<std::string> out;
    for (const rt::Value& row : principal_rows(none))
        if (row.is_array()) out.push_back(rt::alltrim(rt::string_or_empty(row.array_value().get(1))));
    return out;
}

void error_box(const std::string& text) { error_box(text, GOMAINWINDOW); }

void error_box(const std::string& text, const rt::Value& owner) { ui().error_box(owner, text); }

}  // namespace util
