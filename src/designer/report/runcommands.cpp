#include "designer/report/runcommands.h"

#include "names/designer_report/cls.h"
#include "names/trade/msg.h"
#include "platform/gui/messages.h"

using rt::Value;

namespace designer {

rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls) {
    rt::Ref<rt::Object> r = rt::create(cls, {Value(&main), Value(false), Value(false)});
    if (rt::is_assign(main, names::trade::msg::CALLCLASS())) rt::assign(main, names::trade::msg::CALLCLASS(), Value(r));
    return r;
}

void add_runner_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method(names::designer_report::cls::REP_PRINTBROWSE())) {
        main.add_method(names::designer_report::cls::REP_PRINTBROWSE(), [](rt::Object& m, rt::Args a) {
            if (!rt::is_class(names::designer_report::cls::REP_PRINTBROWSE())) return Value(&m);
            rt::Ref<rt::Object> r = make_called(m, names::designer_report::cls::REP_PRINTBROWSE());
            return rt::send(*r, gui::msg::EXPOSE(), {a[0], a[1], Value(&m)});
        });
    }
}

}  // namespace designer
