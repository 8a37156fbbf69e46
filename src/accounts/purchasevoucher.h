// The voucher of one first-edition purchase invoice or transfer-in
// document from its header and its fed purchase tax system: the supplier
// (or cash) line, the purchase, tax, abatement, note, discount, freight and
// other-adjustment lines and the balancing difference; or, in compare mode,
// whether the stored voucher differs from the worked-out one.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class PITAXSYSTEM;

namespace accounts {

struct PurchaseDocument {
    rt::Value taxes, purchase_type;  // TAXTYPE; PMINFO
    std::string letter = "P", series, supplier, bill_no;
    long number = 0;
    rt::Value date, bill_date, due_date;
    bool cash = false, posting = true, compare_only = false;
    // The hand review before writing, while vouchers may be edited by hand;
    // with show_stored it starts from the amounts posted earlier.
    bool offer_edit = false, show_stored = false;
    double net = 0, tax = 0, header_discount = 0, freight = 0, other = 0;
    rt::Array note_rows;
};

// The voucher's lines after the party line (PICODEARRAY): their total.
double purchase_voucher_lines(rt::Array& codes, rt::Array& amounts, PITAXSYSTEM& ts, const PurchaseDocument& d);
// Writes or removes the voucher; in compare mode whether it differs.
bool post_purchase_document(PITAXSYSTEM& ts, const PurchaseDocument& d);
// The account and amount lines of a stored voucher.
void stored_voucher(const std::string& series, const rt::Value& number, rt::Array& codes, rt::Array& amounts);

}  // namespace accounts

bool PIACPOST(rt::Args a);
bool GLCODEAMTARR(rt::Args a);
