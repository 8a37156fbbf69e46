// The pending items of the order book as the purchase order window lists
// them: the items of series "F" not yet ordered and not yet invoiced (with
// reload, also those ordered but not yet invoiced), each as an order row of
// sixteen values with its product's name, packing and UPC and its
// supplier's service id. Also the suppliers behind a set of service ids,
// for the window's supplier selection.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace exchange_online {

// The sixteen values of an order row, by position (from 1).
enum OrderRowField {
    kRowSelected = 1,
    kRowProduct,
    kRowName,
    kRowPack,
    kRowSeries,
    kRowEntrySeries,
    kRowEntryNo,
    kRowLineNo,
    kRowDate,
    kRowQuantity,
    kRowFree,
    kRowPrice,
    kRowAmount,
    kRowUpc,
    kRowSupplierId,
    kRowSupplier,
};

// FILLORDER: the rows in the order book's buyer-and-date order. A product
// or supplier that is not there gives empty values.
rt::Array pending_order_rows(bool reload);

// A supplier of the service as the selection offers it.
struct ServiceSupplier {
    std::string id;    // the service id asked for
    std::string name;  // SUNAME, blank when no supplier has the id
    std::string code;  // SUCODE
};
// The distinct non-empty service ids of the rows, in the order met, each
// with its supplier.
std::vector<ServiceSupplier> suppliers_of_rows(const rt::Array& rows);

}  // namespace exchange_online
