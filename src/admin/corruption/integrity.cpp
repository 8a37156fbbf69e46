/*
 * Carries the two reposting commands from the main window, or from a call by name, to whatever
 * runner is installed. PCHALLANREPOST and PACKINGREPOST fill in missing arguments and pass a
 * Reposting to the one runner pointer, which set_reposting_runner exchanges. The runner is looked
 * up at each call, so it may be installed before or after add_integrity_commands.
 */
#include "admin/corruption/integrity.h"

#include <mutex>

#include "admin/corruption/commands.h"
#include "admin/corruption/names.msg.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "util/context.h"

using rt::Value;

namespace corruption {

namespace {

// Replaces NIL only: a FALSE that was passed stays FALSE, which is how PCHALLANREPOST(FALSE)
// reaches the dialog although its default is TRUE.
Value or_default(const Value& v, const Value& fallback) { return v.is_nil() ? fallback : v; }

// NIL as long as the global constants object does not exist, so the range then goes to the runner
// as NIL.
Value global(rt::Symbol name) { return GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, name) : Value(); }

reposting_runner runner = nullptr;

// Hands the reposting to the windows' runner: directly over the range, or
// its dialog.
Value reposting(Reposting::Of of, bool direct, const Value& from, const Value& to, const Value& series) {
    // The range and series are handed over for the dialog too. The answer is NIL with or without a
    // runner.
    if (runner) runner({.of = of, .direct = direct, .from = from, .to = to, .series = series});
    return Value();
}

}  // namespace

reposting_runner set_reposting_runner(reposting_runner r) {
    const reposting_runner prev = runner;
    runner = r;
    return prev;
}

Value PCHALLANREPOST(const Value& direct, const Value& from, const Value& to, const Value& series) {
    return reposting(Reposting::Of::Challans, rt::is_true(or_default(direct, Value(true))),
                     or_default(from, global(names::GLOBALCONSTCLASS::Msg::STARTFY())),
                     or_default(to, global(names::GLOBALCONSTCLASS::Msg::ENDFY())), or_default(series, Value("A")));
}

Value PACKINGREPOST(const Value& direct, const Value& from, const Value& to, const Value& series) {
    // The series gets no default here, unlike the challans': a call without one hands NIL to the
    // runner.
    return reposting(Reposting::Of::PackingSlips, rt::is_true(or_default(direct, Value(false))),
                     or_default(from, global(names::GLOBALCONSTCLASS::Msg::STARTFY())),
                     or_default(to, global(names::GLOBALCONSTCLASS::Msg::ENDFY())), series);
}

void add_integrity_commands(const rt::Class& main_window, const rt::Class& command_class) {
    static std::once_flag once;
    // The functions are registered once per process, while the commands below are added at each
    // call, since another pair of classes may be passed.
    std::call_once(once, [] {
        rt::register_function("PCHALLANREPOST", [](rt::Args a) { return PCHALLANREPOST(a[0], a[1], a[2], a[3]); });
        rt::register_function("PACKINGREPOST", [](rt::Args a) { return PACKINGREPOST(a[0], a[1], a[2], a[3]); });
    });
    add_command(main_window, command_class, names::admin_corruption::msg::CHKCHLNINTEGRITY(),
                [](rt::Object& self, rt::Args) {
                    PCHALLANREPOST(Value(false));
                    return Value(rt::Ref<rt::Object>(&self));
                });
    add_command(main_window, command_class, names::admin_corruption::msg::CHKPKINTEGRITY(),
                [](rt::Object& self, rt::Args a) {
                    // Without arguments a[0] is NIL, which PACKINGREPOST takes as FALSE and opens
                    // the dialog. The series "A" has to be supplied here because the function
                    // leaves it NIL.
                    PACKINGREPOST(a[0], Value(), Value(), or_default(a[1], Value("A")));
                    return Value(rt::Ref<rt::Object>(&self));
                });
}

}  // namespace corruption
