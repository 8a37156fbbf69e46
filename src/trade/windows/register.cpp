#include "trade/windows/register.h"

#include "trade/windows/newbatch.h"
#include "trade/windows/taxcalcwin.h"
#include "trade/windows/taxcodewins.h"
#include "trade/windows/updatetaxcode.h"

namespace trade {

void register_window_classes() {
    CNEWBATCHWINDOW::static_class();
    QZNEWBATCHWINDOW::static_class();
    TAXCALCWINDOW::static_class();
    TAXCODELIST::static_class();
    CHANGETAXCODEWINDOW::static_class();
    CCHANGETAXCODEWINDOW::static_class();
    CUPDATETAXCODE::static_class();
}

}  // namespace trade
