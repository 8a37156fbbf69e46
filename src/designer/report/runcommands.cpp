/*
 * Creates a command's object and returns it even when the main window has no CALLCLASS assign, in
 * which case nothing is stored.
 */
#include "designer/report/runcommands.h"

#include "designer/report/names.msg.h"

using rt::Value;

namespace designer {

rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls) {
    rt::Ref<rt::Object> r = rt::create(cls, {Value(&main), Value(false), Value(false)});
    if (rt::is_assign(main, names::designer_report::msg::CALLCLASS()))
        rt::assign(main, names::designer_report::msg::CALLCLASS(), Value(r));
    return r;
}

}  // namespace designer
