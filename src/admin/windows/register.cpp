#include "admin/windows/register.h"

#include <mutex>

#include "admin/register.h"
#include "admin/windows/companybrowser.h"
#include "admin/windows/companylookups.h"
#include "admin/windows/companywindow.h"
#include "admin/windows/copyuser.h"
#include "admin/windows/loginwindow.h"
#include "admin/windows/passwords.h"
#include "admin/windows/rights.h"
#include "admin/windows/sessions.h"
#include "admin/windows/userlist.h"
#include "admin/windows/usermaster.h"
#include "ui/register.h"

namespace admin_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        admin::register_classes();
        COMPANYBROWSER::static_class();
        COMPANYWINDOW::static_class();
        WINUSERWINDOW::static_class();
        WINUSERBROWSER::static_class();
        WINUSERREPFILEBROWSER::static_class();
        COPYUSERWIN::static_class();
        LOGINWINDOW::static_class();
        LOGARRAYSERVER::static_class();
        SHOWMSGWIN::static_class();
        CHANGEPASSWORDWINDOW::static_class();
        USERPASSWORDWIN::static_class();
        USEROPTIONSELECTIONWINDOW::static_class();
        USERACCESSWINDOW::static_class();
        MENUVIEWWINDOW::static_class();
        admin::register_sessions();
        admin::register_company_lookups();
    });
}

}  // namespace admin_windows
