/*
 * Passes the four tables of trade document writers, one after another, to add_default_writers.
 */
#include "formats/defaults/tradedocs.h"

namespace formats {

void register_trade_document_formats() {
    add_default_writers(sales_invoice_qx_writers());
    add_default_writers(challan_writers());
    add_default_writers(purchase_document_writers());
    add_default_writers(wholesale_writers());
}

}  // namespace formats
