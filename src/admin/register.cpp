/*
 * Runs the admin table registration once per process, however many callers or threads ask for it.
 */
#include "admin/register.h"

#include <mutex>

#include "admin/company.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/users.h"
#include "declared_classes/admin.h"

namespace admin {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] { declared_classes::register_admin(); });
}

}  // namespace admin
