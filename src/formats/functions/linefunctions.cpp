/*
 * Chains the registration steps of the five function groups, so start-up code needs a single call.
 */
#include "formats/functions/linefunctions.h"

namespace formats {

void register_line_functions() {
    detail::add_line_amounts();
    detail::add_box_loose();
    detail::add_series();
    detail::add_purchase_rates();
    detail::add_short_stock();
}

}  // namespace formats
