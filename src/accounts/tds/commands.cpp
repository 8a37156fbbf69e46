/*
 * Gives the main window's class, at run time, a method that creates the register's report object
 * and shows it.
 */
#include "accounts/tds/commands.h"

#include "accounts/tds/names.cls.h"
#include "accounts/tds/names.msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/value.h"

using rt::Value;

namespace accounts {

void add_tds_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    const rt::Symbol command(names::accounts_tds::cls::TDSREGISTER());
    if (main.find_method(command)) return;
    main.add_method(command, [command](rt::Object& m, rt::Args) {
        rt::Ref<rt::Object> r = rt::try_create(command, {Value(&m), Value(false), Value(false)});
        if (!r) return Value(true);
        // The report is stored only in a window that has this access; one without it still gets
        // the report shown.
        if (rt::is_access(m, names::accounts_tds::msg::CALLCLASS())) rt::assign(m, names::accounts_tds::msg::CALLCLASS(), Value(r));
        rt::send(*r, gui::msg::EXPOSE(), {Value(false), Value("")});
        return Value(true);
    });
}

}  // namespace accounts
