// The first edition's stock functions that entry windows, report code and
// format lines call by name: the stock check of one item line of an
// outgoing document with the automatic batch allocation list (VALIDQTY),
// and the stock of a batch as on a date, the challan quantity, the totals
// moved by series letter, the free quantity of a product and whether a
// batch is used only by the line being edited.
//
// None of them writes a table or takes a lock: they read the stock as it
// stands. Tables the caller hands over keep their order; the batch and
// product tables of VALIDQTY stay on the line's batch and product (or on
// the batch a case-lot change chose), which the entry window reads next.
// Tables a function needs for itself (the stock per location, the stock
// ledger for the hold stock) it opens and closes on every path.
#pragma once

#include "platform/runtime/value.h"

namespace formats {

// ---- The stock check of an item line (stockcheck.cpp)

// VALIDQTY(owner window, quantity kind "C"/"F"/"R", report short items,
// @line amount, @line rate, @value 6, @value 7, document series letter,
// rate code, product code, @batch number, previous batch number, new
// charged, free and replacement quantity, previous charged, free and
// replacement quantity, quantity to price, order key, previous order key,
// document number, product table, batch table, order table, warn at
// minimum level, location code, document series code): TRUE when the line
// may stand. Each shortage is told in an error box owned by the main
// window; the minimum-level warning after a passing check. With automatic
// batch selection in an entry window in append mode, the owner's
// AUTOBHARRAY receives the product's batches in stock in allocation order.
rt::Value VALIDQTY(rt::Args a);

// ---- Batch stock (batchqty.cpp)

// GETBHCURQTY(batch table on its batch, stock ledger, as-on date, @qty,
// @free qty, working date, with packing slips): the batch's quantity as on
// the date (its current stock for an empty date or one not before the
// working date, else rebuilt from its opening and the year's lines), with
// the challan quantity added; the free quantity through argument 5.
rt::Value GETBHCURQTY(rt::Args a);
// GETCHLNQTY(stock ledger, date, product code, batch number, @qty, @free
// qty, with packing slips): the challan lines of the batch that its stock
// figures leave out; TRUE.
rt::Value GETCHLNQTY(rt::Args a);
// GETLASTTRANS(stock ledger, series letters, product code, batch number,
// from, to, @issued, @received, @second from, @second issued, sub-series
// letters, @breakage): the quantities of the product (or batch) moved
// between the dates, added to the by-reference totals; TRUE.
rt::Value GETLASTTRANS(rt::Args a);
// GETFQTY(free-quantity table, product code, date): the product's free
// quantity up to the date.
rt::Value GETFQTY(rt::Args a);
// CHECKBHSTATE(batch table, stock ledger, product code, previous product
// code, batch number, previous batch number, @state, new line): whether the
// batch is free for the line being edited to change, in argument 7; TRUE.
rt::Value CHECKBHSTATE(rt::Args a);

// Enters the functions above under the names stored text calls them by.
void register_stock_functions();

// The dialog that moves stock of a product from the other locations to this
// one, made over the main window with its ten parameters (product code,
// batch, location, "", 1, today, 1, owner, FALSE, TRUE) and driven by
// VALIDQTY (TRNQTY, OARRSERVER, SHOW, MPDCURQTY, LCANCEL, DESTROY). The trade
// windows' dialog is installed by formats_windows::register_classes; without
// one no transfer is offered.
using transfer_dialog = rt::Ref<rt::Object> (*)(const rt::Array& params);
transfer_dialog set_transfer_dialog(transfer_dialog d);

// What VALIDQTY needs to know of the window the line is typed in (its
// owner): a stock document's window (the stock or the packing window) picks
// the line's batches itself in append mode, and the packing window is told
// of no short items. The windows that know those classes answer it
// (formats_windows::register_classes installs the answer); without one,
// every owner is some other window.
enum class StockOwner { other, stock, packing };
using stock_owner_kind = StockOwner (*)(const rt::Value& owner);
stock_owner_kind set_stock_owner_kind(stock_owner_kind f);

}  // namespace formats
