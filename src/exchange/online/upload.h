// The order upload of the purchase order window: the selected order rows
// that carry a UPC and a supplier's service id become the lines of the order
// file "Orders.CSV" in the company folder, the order book records the
// supplier each item went to, the product master gets the UPC it lacked, and
// the service program is asked to upload the file. Also the next entry
// number of an order-book series and the day/month/four-digit-year text.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace exchange_online {

// GEN_PORDWINVSRSEQNO: one more than the last entry number of the series
// and entry series in the order book (1 for the first), 0 once it would
// pass 99999.
int GEN_PORDWINVSRSEQNO(const std::string& series, const std::string& entry_series);

// DTOC4: dd/mm/yyyy; the empty date "  /  /    ".
std::string DTOC4(const rt::Value& date);

// One order row of the window (its sixteen values, as far as the upload
// reads them).
struct OrderRow {
    bool selected = true;
    std::string product_code, series, entry_series;
    double entry_no = 0, line_no = 0;
    rt::Value date;
    double quantity = 0, free_quantity = 0;
    std::string upc, supplier_id;
};

// What an upload did. The file is written whole beside its place first;
// when it cannot be written, error says why and neither the order book nor
// the product master is touched and nothing is handed over.
struct UploadOutcome {
    std::string file;   // the order file's full name
    int lines = 0;      // order lines written
    int number = 0;     // the upload's order number
    bool handed_over = false;
    std::string error;  // why the file could not be written
    // Values whose "|" (the file's separator) was written as a blank,
    // named by line and field, and rows the tables could not record.
    std::vector<std::string> changed, not_recorded;
};

// PBUPLOADORDER's work: the lines of the rows that are selected and carry
// a UPC and a supplier id, in the rows' order, numbered once for the upload
// (series "F", entry series "A").
UploadOutcome upload_orders(const std::vector<OrderRow>& rows);

}  // namespace exchange_online
