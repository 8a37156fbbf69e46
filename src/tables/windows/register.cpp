#include "tables/windows/register.h"

#include <mutex>

#include "tables/register.h"
#include "tables/windows/dateedits.h"
#include "tables/windows/openingbills.h"
#include "tables/windows/voucherform.h"
#include "tables/windows/voucherlist.h"
#include "ui/register.h"

namespace tables_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables::register_classes();
        TBDATESLEYY::static_class();
        TBMFGSLE::static_class();
        TBCEXPIRYSLE::static_class();
        TBEXPIRYSLE::static_class();
        VOUCHERBROWSER::static_class();
        VOUCHERWINDOW::static_class();
        BILLBYBILLOPBALBROWSER::static_class();
    });
}

}  // namespace tables_windows
