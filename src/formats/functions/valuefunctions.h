// Functions that format lines and report code call by name to print one
// value: the per-tax-type amounts of a first-edition sales invoice, the
// representative who serves a customer and a product's long description,
// the To/By entry of an account statement and the commission earned on a
// bill, and a few helpers that shape a text or a number for print.
// register_value_functions enters them under the names stored text writes
// ("SI_TaxAmt", "MRName", "PrintStEntry", "EPadl" ...).
//
// Tables the caller hands over get their order and record back; the
// representative tables are opened and closed by the call itself.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

// ---- Tax items of a first-edition sales invoice (taxitems.cpp)
//
// Each takes a tax type code and answers one amount of that tax type's item
// of the invoice's tax system, published in TAXSYS while the invoice prints;
// 0 when the invoice has no item of that code. The code is padded (or cut)
// to seven characters and matched trimmed. The tax system's current item
// moves to the item found.
rt::Value SI_SALEAMT(rt::Args a);      // value before discount
rt::Value SI_PRODDISCAMT(rt::Args a);  // product discount
rt::Value SI_CRNOTEAMT(rt::Args a);    // credit notes adjusted
rt::Value SI_INVDISCAMT(rt::Args a);   // invoice discount
rt::Value SI_TAXAMT(rt::Args a);
rt::Value SI_SCAMT(rt::Args a);
rt::Value SI_ADSCAMT(rt::Args a);
rt::Value SI_NETAMT(rt::Args a);
rt::Value SI_TAXABLEAMT(rt::Args a);
rt::Value SI_FTAXABLEAMT(rt::Args a);  // taxable value of the free goods
rt::Value SI_FTAXAMT(rt::Args a);      // tax on the free goods
// The item's element of AMRPVALUES / AFMRPVALUES (MRP value of the charged
// and of the free quantity), published beside TAXSYS.
rt::Value SI_MRPVALUE(rt::Args a);
rt::Value SI_FMRPVALUE(rt::Args a);

// ---- Representatives and product descriptions (representatives.cpp)

// MRNAME(customer code, station code, master group, kind = 1, @DM name,
// @DM region, @regional manager): the name (kind 1, 30 characters) or the
// code (any other kind, 5 characters) of the representative mapped to the
// customer, or to the station when no customer is given, for the master
// group (any group of theirs when that one has no mapping); blanks when
// there is none. Given the fourth argument place, the representative's
// district manager, region and regional manager come back through it.
rt::Value MRNAME(rt::Args a);
// GETPDDESC(description lines, product code, @description): the product's
// description lines joined as stored; TRUE.
rt::Value GETPDDESC(rt::Args a);
// PRINTDESC(text report, text, compress): the text wrapped at 50
// characters, each line that carries text on a report line of its own after
// 13 blanks (in compressed print when asked); TRUE.
rt::Value PRINTDESC(rt::Args a);

// ---- Account statement entries and bill commission (statement.cpp)

// PRINTSTENTRY(report, date, series, voucher number, narration, amount,
// balance, reference): one ledger entry as "To" (debit) or "By" (credit):
// a short line on the screen, a wide compressed one on the printer; an
// amount that counts as zero prints nothing. NIL.
rt::Value PRINTSTENTRY(rt::Args a);
// GETPYMTCOMM(links, ledger, series, bill number, -, bill amount, from the
// bill date, bill date, second date, day limits 1 to 3, rates 1 to 4,
// number-code flag, sub-series): the commission on a bill, each payment
// weighed by the rate of the days it came after the bill, the unpaid rest
// at the last rate.
rt::Value GETPYMTCOMM(rt::Args a);

// ---- Small text and number helpers (texthelpers.cpp); CACTTRAN is the
// general utilities' own (util/words.h).

// ZEROVAL(text): every character reads as the number 0 ("", "000", "0.00").
rt::Value ZEROVAL(rt::Args a);
// EPADL(value, width, placeholder = "-"): the value, or the placeholder
// when it is empty, padded on the left to the width.
rt::Value EPADL(rt::Args a);
// ADVINT(number): the whole part, one more when the two-decimal fraction
// is above one half.
rt::Value ADVINT(rt::Args a);
// EXPIRYPRINT(date, @style = 1): "Mar 25" (style 1) or "03/25"; blanks of
// that width for an empty date or while batches carry no expiry dates.
rt::Value EXPIRYPRINT(rt::Args a);

// Enters the functions above under the names stored text calls them by.
void register_value_functions();

}  // namespace formats
