#include "admin/corruption/windows/register.h"

#include <mutex>

#include "admin/corruption/register.h"
#include "declared_classes/admin_corruption_windows.h"
#include "ui/register.h"

namespace corruption_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        corruption::register_corruption();
        declared_classes::register_admin_corruption_windows();
    });
}

}  // namespace corruption_windows
