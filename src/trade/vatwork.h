// The VAT work file (VATHDR with its tax lines VATDTL) rebuilt for a period
// from the second edition's documents: the tools around the work file (its
// opening, the clearing of a period, the voucher-series picker, the ledger
// lines of a posted voucher) and the four document builders, each writing
// one record per document of its kind (sale invoices "SI", sale returns
// "SR" with their "SC" rows per VAT rate, purchase invoices "PI" checked
// against their posted vouchers, purchase returns "PR" with their "PC"
// rows).
#pragma once

#include <string>
#include <vector>

#include "core/order.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace trade {

// The voucher-series picker's options (GETVTSERIES arguments 3 to 12).
struct VoucherSeriesPicker {
    rt::Value position, owner;
    int rows = 12, width = 30;
    rt::Value filter;        // NIL: every voucher type
    std::string mode = "A";  // "A" all, "C" of the principal in filter, else those with a WBLOCK
    bool invert = false;
    std::string kind = "S";  // the document kind of the series offered
    std::string caption = "SELECT SERIES";
    bool notes = false;  // the note types "CN" and "DN" always offered
};

// A source table of the builders opened shared and read-only in the order
// (its first order when the natural one is given; on another file when one
// is given); null when its file is not there or it could not be opened.
rt::Value vat_source(const rt::Symbol& cls, const core::Order& order, const rt::Value& file = {});
// The source tables a builder cannot run without, by class; empty when
// every one of them opens. Kinds: 'S' sale invoices, 'R' sale returns,
// 'P' purchase invoices, 'T' purchase returns.
std::vector<rt::Symbol> vat_sources_missing(char kind);
// The message that a builder's table could not be opened.
std::string vat_source_message(const rt::Symbol& cls);

// The progress window a rebuild of the work file shows while it writes
// (each record's text goes to its caption), owned by the main window and
// shown; the rebuild destroys it. The trade windows install it; without
// one a rebuild shows none.
using vat_progress_window = rt::Value (*)();
vat_progress_window set_vat_progress_window(vat_progress_window w);

}  // namespace trade

// OPENVATHDRFILE(order, shared): the work file (created when missing) in
// that order, shared unless FALSE is given, holding its line table opened
// the same way; the caller tests whether it is open (used()).
rt::Value OPENVATHDRFILE(const rt::Value& order = {}, const rt::Value& shared = {});
// CREATEVATHDRFILE(first date, last date): every work-file record dated in
// the period removed with its tax lines, then both tables packed when they
// can be held exclusively. FALSE when the work file could not be opened
// shared (another station holds it).
bool CREATEVATHDRFILE(const rt::Value& first, const rt::Value& last);
// GETGLDETAIL(series, number, start 1, start 2, start 3): one row {account,
// absolute amount, start 1, start 2, start 3} per ledger line of the
// voucher, in ledger order; empty when the voucher has no lines.
rt::Array GETGLDETAIL(const rt::Value& series, const rt::Value& number, const rt::Value& start1,
                      const rt::Value& start2, const rt::Value& start3);
// GETVTSERIES: the voucher types offered by the options, those whose code
// followed by "/" occurs in `choice` ticked; on OK (TRUE) `choice` becomes
// the ticked codes, each followed by "/". The rows become {code, ticked,
// credit days, name}.
bool GETVTSERIES(std::string& choice, rt::Array& rows, const trade::VoucherSeriesPicker& o);
// CGETTXRATE(tax code): the tax type's rate, 0 for a code not found.
double CGETTXRATE(const rt::Value& code);

// The document builders: (first date, last date, series list, -, -, purchase
// flag, continue switch). Only the third character of each series code is
// read, as the documents' series letter. FALSE at once when the continue
// switch is FALSE or a source table cannot be opened (told in a box),
// else TRUE.
bool UPDVATDATAFROMSI(rt::Args a);
bool UPDVATDATAFROMSR(rt::Args a);
bool UPDVATDATAFROMPI(rt::Args a);
// With the purchase flag FALSE: the wholesale sale returns ("SR" and "SC"
// records of series "ro" + letter).
bool UPDVATDATAFROMPRWR(rt::Args a);
