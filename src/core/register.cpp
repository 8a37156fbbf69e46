#include "core/register.h"

#include "core/appid.h"
#include "core/curcompany.h"
#include "core/dbfserver.h"
#include "core/fieldclasses.h"
#include "core/filesystem.h"
#include "core/globalconst.h"
#include "core/globaltable.h"
#include "core/printcodes.h"
#include "core/regsetup.h"
#include "core/serverhelp.h"
#include "core/trnlog.h"
#include "platform/dbf/dbf.h"

namespace core {

void register_classes() {
    dbf::register_library();
    register_field_specs();
    APPLICATIONID::static_class();
    GLOBALCONSTCLASS::static_class();
    CURCOMPANYCLASS::static_class();
    DBFSERVER::static_class();
    PDBFSERVER::static_class();
    GLOBALTABLE::static_class();
    TRNLOG::static_class();
    TBFILESYSTEM::static_class();
    register_print_classes();
    register_regsetup_classes();
    register_trnlog_functions();
    register_helper_functions();
}

}  // namespace core
