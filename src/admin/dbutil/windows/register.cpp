#include "admin/dbutil/windows/register.h"

#include <mutex>

#include "admin/dbutil/windows/names.cls.h"
#include "admin/dbutil/windows/names.msg.h"
#include "declared_classes/admin_dbutil_windows.h"
#include "platform/gui/messages.h"
#include "platform/runtime/object.h"
#include "ui/register.h"

namespace dbutil_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        declared_classes::register_admin_dbutil_windows();
    });
}

void add_commands(const rt::Class& main_window) {
    register_classes();
    auto& main = const_cast<rt::Class&>(main_window);
    if (main.find_method(names::admin_dbutil_windows::msg::DBUSHOW())) return;
    main.add_method(names::admin_dbutil_windows::msg::DBUSHOW(), [](rt::Object& o, rt::Args) {
        rt::Ref<rt::Object> w = rt::create(names::admin_dbutil_windows::cls::DBUWINDOW(), {rt::Value(&o)});
        rt::assign(rt::Value(w), gui::msg::MENU(), rt::Value(rt::create(names::admin_dbutil_windows::cls::DBUMENU())));
        rt::send(*w, gui::msg::SHOW());
        return rt::Value();
    });
}

}  // namespace dbutil_windows
