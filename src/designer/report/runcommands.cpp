#include "designer/report/runcommands.h"

#include "trade/names.msg.h"

using rt::Value;

namespace designer {

rt::Ref<rt::Object> make_called(rt::Object& main, rt::Symbol cls) {
    rt::Ref<rt::Object> r = rt::create(cls, {Value(&main), Value(false), Value(false)});
    if (rt::is_assign(main, names::trade::msg::CALLCLASS())) rt::assign(main, names::trade::msg::CALLCLASS(), Value(r));
    return r;
}

}  // namespace designer
