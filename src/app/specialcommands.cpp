#include "app/specialcommands.h"

#include "app/commands.h"
#include "core/context.h"
#include "platform/gui/messages.h"
#include "platform/runtime/date.h"
#include "util/context.h"

using rt::Value;

namespace app {

void add_special_commands() {
    // The reminder list of the working date, held for the command only; the
    // company's open shows the same list with TRUE as SETSCOPE's last
    // argument.
    add_main_command("TODAYREMAINDER"_sym, [](rt::Object&, rt::Args) {
        if (!rt::is_class("REMAINDERBROWSER"_sym)) return Value(true);
        const Value date = core::setting(GOGLOBALCONST, "CURRENTDATE"_sym);
        const rt::Ymd d = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
        rt::Ref<rt::Object> list = rt::create("REMAINDERBROWSER"_sym, {GOMAINWINDOW});
        rt::send(*list, gui::msg::SHOW(), {Value(0)});
        rt::send(*list, "SETSCOPE"_sym, {Value(d.day), Value(d.month), Value(d.year), Value(false)});
        return Value(true);
    });
}

}  // namespace app
