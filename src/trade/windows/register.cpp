#include "trade/windows/register.h"

#include "trade/windows/newbatch.h"
#include "trade/windows/taxcalcwin.h"

namespace trade {

void register_window_classes() {
    CNEWBATCHWINDOW::static_class();
    QZNEWBATCHWINDOW::static_class();
    TAXCALCWINDOW::static_class();
}

}  // namespace trade
