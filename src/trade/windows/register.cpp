#include "trade/windows/register.h"

#include <mutex>

#include "tables/windows/register.h"
#include "trade/register.h"
#include "trade/windows/createtaxtype.h"
#include "trade/windows/newbatch.h"
#include "trade/windows/taxcalcwin.h"
#include "trade/windows/taxcodewins.h"
#include "trade/windows/updatetaxcode.h"
#include "ui/register.h"

namespace trade_windows {

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        tables_windows::register_classes();
        trade::register_classes();
        CREATETAXTYPE::static_class();
        CNEWBATCHWINDOW::static_class();
        QZNEWBATCHWINDOW::static_class();
        TAXCALCWINDOW::static_class();
        TAXCODELIST::static_class();
        CHANGETAXCODEWINDOW::static_class();
        CCHANGETAXCODEWINDOW::static_class();
        CUPDATETAXCODE::static_class();
    });
}

}  // namespace trade_windows
