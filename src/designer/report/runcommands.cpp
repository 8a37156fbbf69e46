#include "designer/report/runcommands.h"

#include "platform/gui/messages.h"

using rt::Value;

namespace designer {

rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls) {
    rt::Ref<rt::Object> r = rt::create(cls, {Value(&main), Value(false), Value(false)});
    if (rt::is_assign(main, "CALLCLASS"_sym)) rt::assign(main, "CALLCLASS"_sym, Value(r));
    return r;
}

void add_runner_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method("REP_PRINTBROWSE"_sym)) {
        main.add_method("REP_PRINTBROWSE"_sym, [](rt::Object& m, rt::Args a) {
            if (!rt::is_class("REP_PRINTBROWSE"_sym)) return Value(&m);
            rt::Ref<rt::Object> r = make_called(m, "REP_PRINTBROWSE"_sym);
            return rt::send(*r, gui::msg::EXPOSE(), {a[0], a[1], Value(&m)});
        });
    }
    if (!main.find_method("GRIDREP_PRINT"_sym)) {
        main.add_method("GRIDREP_PRINT"_sym, [](rt::Object& m, rt::Args a) {
            if (!rt::is_class("GRIDREP_PRINT"_sym)) return Value(&m);
            rt::Ref<rt::Object> r = make_called(m, "GRIDREP_PRINT"_sym);
            return rt::send(*r, gui::msg::SHOW(), {Value(), Value(&m), a[0], a[1]});
        });
    }
}

}  // namespace designer
