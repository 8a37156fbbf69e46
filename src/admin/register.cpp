#include "admin/register.h"

#include <mutex>

#include "admin/company.h"
#include "admin/curpcompany.h"
#include "admin/logtables.h"
#include "admin/newcompany.h"
#include "admin/pcompany.h"
#include "admin/tickets.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/users.h"

namespace admin {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        COMPANY::static_class();
        PROBMAS::static_class();
        PROBACT::static_class();
        CURPCOMPANYCLASS::static_class();
        PCOMPANY::static_class();
        USERSERVER::static_class();
        USER::static_class();
        LOGDTL::static_class();
        LOGHIS::static_class();
        GLBMSG::static_class();
        URFILESERVER::static_class();
        URFILE::static_class();
        URMENUSERVER::static_class();
        URMENU::static_class();
        admin::register_new_company();
    });
}

}  // namespace admin
