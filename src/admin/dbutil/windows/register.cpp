#include "admin/dbutil/windows/register.h"

#include "declared_classes/admin_dbutil_windows.h"
#include "ui/register.h"

namespace dbutil_windows {

void register_classes() {
    ui::register_classes();
    declared_classes::register_admin_dbutil_windows();
}

}  // namespace dbutil_windows
