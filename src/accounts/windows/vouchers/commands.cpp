#include "accounts/windows/vouchers/commands.h"

#include "platform/gui/messages.h"

using rt::Value;

namespace accounts_windows {

void add_cheque_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    if (!main.find_method("CHEQUERETURN"_sym))
        main.add_method("CHEQUERETURN"_sym, [](rt::Object& m, rt::Args) {
            // A program without the window does nothing.
            rt::Ref<rt::Object> w = rt::try_create("CHEQUERETURN"_sym, {Value(&m)});
            if (w) rt::send(*w, gui::msg::SHOW());
            return Value(true);
        });
}

}  // namespace accounts_windows
