// The order verification: every line of the order book listed as a
// purchase-order line of series "PORD" with a tick, and the ticked lines
// appended to the service's document-line table INV_DTL as verified lines.
// Verification is the user's choice alone: nothing is compared and the
// order book is not changed.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace exchange_online {

// One column of the verification rows: name, type, width, decimals.
struct VerifyField {
    const char* name;
    char type;
    int width, decimals;
};
// The 44 columns of a row, in order; they carry the names of INV_DTL's
// fields (the first, Selected, aside). The series column is four wide, so
// that "PORD" is held whole.
const std::vector<VerifyField>& verify_fields();

// A row built from an order-book line; the service's own line data stays
// empty.
struct VerifyRow {
    bool selected = true;
    std::string series = "PORD";
    double number = 0;
    rt::Value date;
    std::string product_name, pack, supplier_name;
    double quantity = 0, free_quantity = 0, rate = 0, amount = 0;
    std::string supplier_code, product_code;
    // The 44 values in the order of verify_fields().
    rt::Array values() const;
};

// VERIFYPURCHASEORDER: every line of C_FDDTL in the order "FD_NO", with
// the product's name and packing and the supplier's print name (empty
// when not found); no rows when the order book is missing.
std::vector<VerifyRow> order_book_rows();

// What a verification wrote: the rows appended and, by number, those that
// could not be.
struct VerifyOutcome {
    int appended = 0;
    std::vector<std::string> failed;
};
// PBOK: each ticked row appended to INV_DTL with VERIFY set; the entry
// number is stored as its digits.
VerifyOutcome append_verified(const std::vector<VerifyRow>& rows);

}  // namespace exchange_online
