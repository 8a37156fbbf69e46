#include "admin/masters/windows/register.h"

#include <mutex>

#include "declared_classes/admin_masters_windows.h"
#include "ui/register.h"

namespace masters_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        declared_classes::register_admin_masters_windows();
    });
}

}  // namespace masters_windows
