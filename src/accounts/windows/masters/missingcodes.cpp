/*
 * Defines an empty data window and adds the command that opens it to two classes at run time. The
 * command travels in two steps: the main window's method creates a command object and sends it the
 * same symbol, and that object's method creates the window and sends it SHOW. Both handlers look
 * their classes up by name when they run.
 */
#include "accounts/windows/masters/missingcodes.h"

#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/names.msg.h"
#include "core/context.h"
#include "platform/gui/messages.h"
#include "ui/windecl.h"
#include "util/context.h"

using rt::Value;

namespace MISSINGCODES_decl {

constexpr ui::WindowDecl kWindow{"MissingCodes", {0, 0, 240, 120}, "DataWindow Caption", {"MS Shell Dlg", 8}, {}};

}  // namespace MISSINGCODES_decl

Value MISSINGCODES::INIT(rt::Args a) {
    begin(MISSINGCODES_decl::kWindow, a);
    finish(MISSINGCODES_decl::kWindow, a);
    return Value();
}

Value MISSINGCODES::POSTINIT(rt::Args a) { return ui::TBDATAWINDOW::POSTINIT(a); }

Value MISSINGCODES::SHOW(rt::Args a) { return ui::TBDATAWINDOW::SHOW(a); }

// The class is built on the first call, and later calls return the same object.
const rt::Class& MISSINGCODES::static_class() {
    static const rt::Class& c =
        ui::window_class<MISSINGCODES>("MISSINGCODES", ui::TBDATAWINDOW::static_class(), MISSINGCODES_decl::kWindow)
            .build();
    return c;
}

namespace accounts_windows {

void add_missing_codes_command(const rt::Class& main_window, const rt::Class& command_class) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    rt::Class& commands = const_cast<rt::Class&>(command_class);
    const rt::Symbol command_cls(command_class.name());
    const rt::Symbol name(names::accounts_windows_masters::msg::SHOWMISSINGCODE());
    if (!commands.find_method(name))
        commands.add_method(name, [](rt::Object&, rt::Args) {
            Value w(rt::create(names::accounts_windows_masters::cls::MISSINGCODES(), {GOMAINWINDOW}));
            rt::send(w, gui::msg::SHOW());
            return Value(true);
        });
    // The handler runs after this function has returned, so it captures both symbols by value.
    if (!main.find_method(name))
        main.add_method(name, [name, command_cls](rt::Object& m, rt::Args) {
            rt::Ref<rt::Object> o = rt::try_create(command_cls);
            // With no command object there is nothing to forward to, yet the answer is still true.
            if (!o) return Value(true);
            // Assigned before the send, so CALLCLASS already holds the new object while the
            // command runs.
            if (rt::is_access(m, names::accounts_windows_masters::msg::CALLCLASS()))
                rt::assign(m, names::accounts_windows_masters::msg::CALLCLASS(), Value(o));
            rt::send(*o, name);
            return Value(true);
        });
}

}  // namespace accounts_windows
