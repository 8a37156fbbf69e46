#include "admin/corruption/integrity.h"

#include <mutex>

#include "admin/corruption/commands.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "util/context.h"

using rt::Value;

namespace corruption {

namespace {

Value or_default(const Value& v, const Value& fallback) { return v.is_nil() ? fallback : v; }

Value global(rt::Symbol name) { return GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, name) : Value(); }

// Creates the reposting and runs it directly over the range or opens its
// dialog.
Value reposting(rt::Symbol cls, bool direct, const Value& from, const Value& to, const Value& series) {
    rt::Ref<rt::Object> run = rt::try_create(cls);
    if (!run) return Value();
    if (direct)
        rt::send(*run, "PBOK"_sym, {from, to, series});
    else
        rt::send(*run, gui::msg::SHOW());
    return Value();
}

}  // namespace

Value PCHALLANREPOST(const Value& direct, const Value& from, const Value& to, const Value& series) {
    return reposting("PCHALLANREPOSTING"_sym, rt::is_true(or_default(direct, Value(true))),
                     or_default(from, global("STARTFY"_sym)), or_default(to, global("ENDFY"_sym)),
                     or_default(series, Value("A")));
}

Value PACKINGREPOST(const Value& direct, const Value& from, const Value& to, const Value& series) {
    return reposting("PACKINGREPOSTING"_sym, rt::is_true(or_default(direct, Value(false))),
                     or_default(from, global("STARTFY"_sym)), or_default(to, global("ENDFY"_sym)), series);
}

void add_integrity_commands(const rt::Class& main_window, const rt::Class& command_class) {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::register_function("PCHALLANREPOST", [](rt::Args a) { return PCHALLANREPOST(a[0], a[1], a[2], a[3]); });
        rt::register_function("PACKINGREPOST", [](rt::Args a) { return PACKINGREPOST(a[0], a[1], a[2], a[3]); });
    });
    add_command(main_window, command_class, "CHKCHLNINTEGRITY"_sym, [](rt::Object& self, rt::Args) {
        PCHALLANREPOST(Value(false));
        return Value(rt::Ref<rt::Object>(&self));
    });
    add_command(main_window, command_class, "CHKPKINTEGRITY"_sym, [](rt::Object& self, rt::Args a) {
        PACKINGREPOST(a[0], Value(), Value(), or_default(a[1], Value("A")));
        return Value(rt::Ref<rt::Object>(&self));
    });
}

}  // namespace corruption
