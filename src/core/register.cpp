#include "core/register.h"

#include "core/fieldclasses.h"
#include "core/serverhelp.h"
#include "core/trnlog.h"
#include "declared_classes/core.h"
#include "platform/dbf/dbf.h"

namespace core {

void register_classes() {
    dbf::register_library();
    register_field_specs();
    declared_classes::register_core();
    register_trnlog_functions();
    register_helper_functions();
}

}  // namespace core
