/*
 * Extends a window class at run time with a method that finds the cheque-return window by its
 * class name, so that window's header is not needed here.
 */
#include "accounts/windows/vouchers/commands.h"

#include "accounts/windows/vouchers/names.cls.h"
#include "platform/gui/messages.h"

using rt::Value;

namespace accounts_windows {

void add_cheque_commands(const rt::Class& main_window) {
    // Adding a method changes the caller's own class object, not a copy.
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method(names::accounts_windows_vouchers::cls::CHEQUERETURN()))
        main.add_method(names::accounts_windows_vouchers::cls::CHEQUERETURN(), [](rt::Object& m, rt::Args) {
            // A program without the window does nothing.
            rt::Ref<rt::Object> w = rt::try_create(names::accounts_windows_vouchers::cls::CHEQUERETURN(), {Value(&m)});
            if (w) rt::send(*w, gui::msg::SHOW());
            return Value(true);
        });
}

}  // namespace accounts_windows
