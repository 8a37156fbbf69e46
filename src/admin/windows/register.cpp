/*
 * Runs the registrations under one once_flag, so repeated or concurrent calls do the work once;
 * framework and tables go before this library's windows and sessions.
 */
#include "admin/windows/register.h"

#include <mutex>

#include "admin/register.h"
#include "admin/windows/rights.h"
#include "admin/windows/sessions.h"
#include "declared_classes/admin_windows.h"
#include "ui/register.h"

namespace admin_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        admin::register_classes();
        declared_classes::register_admin_windows();
        admin::register_sessions();
    });
}

}  // namespace admin_windows
