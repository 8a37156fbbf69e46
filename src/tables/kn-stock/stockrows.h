// How the first edition's stock ledger counts a row: the receipt and issue
// series, the charged and physical quantities, the MRP and the discounted
// value of a line, and which of the optional line fields the company uses.
// Apart from the ledger's table class, for what reads rows through any
// handle (STOCK.DBF, STHIST.DBF, a packing slip's lines).
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/value.h"

namespace kn_stock {

// The receipt and issue letter sets of the first edition's stock ledger.
std::string receipt_series();
std::string issue_series();
// How a row of the letter counts in a stock balance (STOCK:STOCKASON): 1 a
// receipt (a letter of `receipts`, receipt_series()), -1 any other row, 0 a
// hold row (D) or a plain replacement received (N), never counted.
int balance_sign(std::string_view sr, std::string_view receipts);
// The charged quantity of a row of these quantities.
double charged_qty(double qty_in, double free_qty);
// The MRP of a line counted in boxes of line_box from its batch's MRP per
// box of batch_box: times the product's box when the line counts boxes and
// the batch single units (product found), divided by the batch's box when
// the line counts units and the batch boxes, else the batch's MRP.
rt::Value line_mrp(double line_box, double batch_mrp, double batch_box, double product_box, bool product_found);

// The scheme discount type of a ledger or slip line: anything but "%", "R"
// or "W" counts as "%" (the item discount type is tables::line_disc_type).
std::string sdisc_type(const rt::Value& own);
// The value of a line after its scheme and item discounts, rounded to two
// decimals: DISCOUNTEDAMT, which the ledger's and the slip's accessors and
// the print formats all value lines with. "R" and "W" discounts are amounts
// per unit (of the sign of the rate), any other type a percentage; the
// scheme discount is taken first and the item percentage applies to what
// is left. The two discount amounts come back through the pointers when
// given.
double discounted_amt(double qty, double free_qty, double unit_rate, double disc, const std::string& disc_type,
                      double sch_disc, const std::string& sch_type, double* disc_amt = nullptr,
                      double* sch_amt = nullptr);
// Whether a discount type is an amount per unit ("R" or "W").
bool rate_wise(std::string_view disc_type);
// The physical quantity of a ledger row: charged + whole free + replacement.
double physical_qty(double qty_in, double free_qty, double repl_qty);
// The stock ledger's letters of a note series: {returns, replacements},
// each one letter; empty for a series that moves no stock.
rt::Array note_series_letters(const rt::Value& note_series);
// Whether the lines carry the remark (INVREMWIDTH above 0), the cargo
// (CARGOWIDTH above 0) and their own discount type (DISCTYPE "R" or "W", or
// EDTDISCTYPE on).
bool remark_used();
bool cargo_used();
bool own_disc_type_used();

}  // namespace kn_stock
