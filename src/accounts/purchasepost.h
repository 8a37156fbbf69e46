// Re-posting of the second edition's purchase invoices: each invoice of a
// number range has its tax figures rebuilt from its stock lines and the
// purchase returns adjusted in it, and its voucher written again ("rP" and
// the invoice series, numbered by the invoice); a number without an
// invoice loses its voucher. With recalculation the invoice's stored tax is
// replaced by the recalculated one.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class DBFSERVER;
class TAXSYSTEM;

namespace accounts {

// One invoice as PHREPOST takes it.
struct PurchaseInvoice {
    std::string kind = "P", series, number;  // number: six digits
    rt::Value date, bill_date, due_date;
    std::string mode, party, bill_no;
    double net = 0, tax = 0, other_adjustment = 0, discount = 0, notes = 0;
    bool tri = false, tri_exp = false, recalc = false;
};

// The voucher's account lines from the tax system's items (CPICODEARRAY):
// appended to and changed in the two arrays; the other adjustment is
// brought to what the items leave for it.
void purchase_lines(rt::Array& codes, rt::Array& amounts, TAXSYSTEM& taxes, double net, double& other_adjustment,
                    double discount, double notes, double tax);
// Writes or removes the invoice's voucher (PHREPOST): TRUE when a voucher
// was built, FALSE when the invoice is kept out of the accounts.
bool post_purchase(TAXSYSTEM& taxes, const PurchaseInvoice& inv);

// Invoices series + first..last re-posted; the numbers handled (0: an
// empty range, told in a box).
struct PurchaseRange {
    std::string series;
    long first = 1, last = 0;
    bool recalc = false;
};
// What a run read: invoice headers found, stock lines fed, return lines.
struct PurchaseRunCounts {
    long headers = 0, lines = 0, returns = 0;
};
long repost_purchases(const PurchaseRange& range, PurchaseRunCounts* counts = nullptr);

// The open tables a run feeds a document's lines from.
struct DocumentTables {
    DBFSERVER &taxes, &batches, &stock;  // TAXTYPE, BATCH, C_STOCK (order St_no)
    DBFSERVER* returns;                  // C_CNDTL (order CD_SINO), or none
};
// The stock lines of document kind + series + number fed into the tax
// system as purchase-side lines, then (credit-note values cleared) the
// return lines adjusted in it.
void feed_document(TAXSYSTEM& ts, const DocumentTables& t, const std::string& kind, const std::string& series, long n,
                   PurchaseRunCounts& read);

}  // namespace accounts

// PHREPOST(tax system, kind, series, number, date, mode, party, bill no,
// bill date, net, tax, due date, other adjustment, discount, notes, -, -, -,
// TRISR flag, TRISREXP flag, recalculation flag).
bool PHREPOST(rt::Args a);
// CPICODEARRAY(codes, amounts, tax system, net, other adjustment, discount,
// notes, tax).
bool CPICODEARRAY(rt::Args a);
