/*
 * Gives the main window's class a method that closes the kept query runner, makes a new one and
 * shows it; one static slot holds the runner between calls.
 */
#include "designer/query/commands.h"

#include "designer/query/runner.h"
#include "names/designer_query/QRY_PRINT.h"
#include "names/designer_query/cls.h"
#include "platform/gui/messages.h"

using rt::Value;

namespace designer {

namespace {
// The runner the main window keeps until the next query starts.
Value& kept_runner() {
    static Value runner;
    return runner;
}
}  // namespace

Value query_runner() { return kept_runner(); }

void add_query_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (main.find_method(names::designer_query::cls::QRY_PRINT())) return;
    main.add_method(names::designer_query::cls::QRY_PRINT(), [](rt::Object& m, rt::Args a) {
        if (!rt::is_class(names::designer_query::cls::QRY_PRINT())) return Value(&m);
        // `previous` holds the old runner through PBEXIT, while the emptied slot makes
        // query_runner() answer NIL until the new one is made, also when the create throws.
        Value previous = kept_runner();
        kept_runner() = Value();
        if (previous.is_object()) rt::send(previous, names::designer_query::QRY_PRINT::PBEXIT());
        Value runner(rt::create(names::designer_query::cls::QRY_PRINT(), {Value(&m), Value(false), Value(false)}));
        // Kept before SHOW, so query_runner() already answers the new runner while it is being
        // shown.
        kept_runner() = runner;
        return rt::send(runner, gui::msg::SHOW(), {Value(), Value(&m), a[0]});
    });
}

}  // namespace designer
