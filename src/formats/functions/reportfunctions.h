// Functions that code-block texts kept in tables and report code call by
// name: the register entries that a day-book type's block calls
// ("{|a,b,c,d,e,owner|CmSaleReg(a,b,c,d,e,owner)}"), the opener of the
// document behind a ledger entry that a voucher type's block calls
// ("{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}"), the
// table of the monthly target-versus-sales statement with its two helpers,
// and the values and the line of the profit report.
// register_report_functions enters them under the names the texts write.
//
// The reports and document lists these open are found by class or function
// name; where this program does not carry the one asked for, the call says
// so in an error box and opens nothing.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

// ---- Register entries and the ledger document opener (registerentries.cpp)
//
// Each entry takes the five values of the book (a1, a text, names it) and
// the owner window. Without an owner (the older five-argument block) it
// tells the user how to rewrite the block; with one it creates its register
// report (owner, FALSE, FALSE) and sends it EXPOSE with the five values.
// TRUE in every case.
rt::Value CMSALEREG(rt::Args a);     // CMSALEREGISTER
rt::Value CMPURCREG(rt::Args a);     // CMPURCREGISTER
rt::Value CMVATSUMMARY(rt::Args a);  // CMVATSUMMARY
rt::Value SISALEREG(rt::Args a);     // QXSALEREGISTER
rt::Value QXSALEREG(rt::Args a);     // QXRSALEREGISTER
rt::Value QXWSALEREG(rt::Args a);    // QXWSALEREGISTER
rt::Value QXPURCREG(rt::Args a);     // QXPURCREGISTER
rt::Value QXVATSUMMARY(rt::Args a);  // QXVATSUMMARY

// OPENGLQXBROWSER(owner, -, -, -, ledger table, extra): the second
// edition's document list (OPENQXBROWSER) of the document that the ledger's
// current entry was posted from, chosen by the first two characters of its
// series; an entry of any other series opens through the ledger's own
// OPENBROWSER. TRUE.
rt::Value OPENGLQXBROWSER(rt::Args a);

// ---- Target-versus-sales statement (targetsales.cpp)

// PRINTBOTTOM(text report, printer codes, summary rows, body lines, the
// month's and the earlier expiries/returns of the first pair, the same of
// the second pair): the statement's summary block, its twelve-column
// heading and the body lines, in compressed print; TRUE. The report must be
// a TBREPORT (or a kin); any other value is the runtime's argument error.
rt::Value PRINTBOTTOM(rt::Args a);
// CHKMONTH(date, reference date = SDATE): the month of the date, plus 12
// when its year is not the reference date's.
rt::Value CHKMONTH(rt::Args a);
// RATIOSCAN(pairs, key): element 2 of the first pair {key, value} whose key
// equals (=) the key; 0 when none does.
rt::Value RATIOSCAN(rt::Args a);

// ---- Profit report (profitlines.cpp)

// SALESAMT(packing line = FALSE, invoice discount %, line, batches, tax
// types, @quantity, @rate, @deduction, @abatement, @tax, include free,
// less excise, deduct, add tax, add abatement, rate code = "C"): the sale
// amount of a stock line (or of a packing-slip line) worked out through the
// sales tax system's line calculation, rounded to 2 decimals. The batch and
// tax-type tables are left on the line's batch and tax type.
rt::Value SALESAMT(rt::Args a);
// GETSLCSVAL(stock line, batches, tax types, @sale value, @cost value,
// invoice discount %): the line's sale value and its cost at the batch's
// net price (free goods costed); TRUE.
rt::Value GETSLCSVAL(rt::Args a);
// PRINTPFDTL(profit report, bill series or total caption, bill number, bill
// date, customer, station, bill value, sale value, cost value, total line =
// FALSE): one line of the profit report, its columns as the report's
// switches ask, and one point for its chart; TRUE.
rt::Value PRINTPFDTL(rt::Args a);

// Enters the functions above under the names stored text calls them by.
void register_report_functions();

}  // namespace formats
