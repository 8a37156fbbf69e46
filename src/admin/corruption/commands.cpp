/*
 * Adds methods to classes that are already built, hence the const_cast, and asks each class for
 * the name separately before adding to it.
 */
#include "admin/corruption/commands.h"

#include "admin/corruption/names.msg.h"
#include "platform/runtime/convert.h"

using rt::Value;

namespace corruption {

void add_command(const rt::Class& main_window, const rt::Class& command_class, rt::Symbol name, rt::MethodFn fn) {
    auto& main = const_cast<rt::Class&>(main_window);
    auto& commands = const_cast<rt::Class&>(command_class);
    if (!commands.find_method(name)) commands.add_method(name, std::move(fn));
    // The forwarder captures the class's name by value, so it holds no reference to this call's
    // arguments.
    const rt::Symbol cls(command_class.name());
    if (!main.find_method(name))
        main.add_method(name, [cls, name](rt::Object& m, rt::Args a) {
            rt::Ref<rt::Object> o = rt::try_create(cls);
            // If no object can be created, the command answers true and CALLCLASS stays unchanged.
            if (!o) return Value(true);
            if (rt::is_access(m, names::admin_corruption::msg::CALLCLASS()))
                rt::assign(m, names::admin_corruption::msg::CALLCLASS(), Value(o));
            return rt::send(*o, name, a);
        });
}

}  // namespace corruption
