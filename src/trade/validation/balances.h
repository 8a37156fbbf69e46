// The recomputation of product and batch balances from the stock ledgers of
// both editions (VALIDATEBALANCES), with shortage and surplus adjustments
// booked on request, and of the expired and breakage batches.
//
// Each run holds the company's maintenance lock (no document is entered on
// any station meanwhile, and the run does not start while one is open) and
// the stock's turn alone (core/turn.h: a purchase import, a transfer or
// another writer of stock half way through is waited for a few seconds,
// else the run is refused, said), and writes through the undo log: a run
// stopped half way, even by kill -9, is rolled back by the next run or the
// next opening of the company.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace trade {

// (auto-adjust, adjustment quantities, product code): every product (one
// when the code is given) and its batches rebuilt from STOCK and C_STOCK;
// with auto-adjust the batches' recorded current quantities stand and the
// differences are booked as surplus ("U") and shortage ("H") lines under one
// header of each; with the adjustment-quantity flag the second edition's
// ADJQTY1/ADJQTY2 take the differences instead. FALSE (after a message)
// when the run could not start or was undone; TRUE otherwise. `show`, when
// given, hears "Please Wait... Validating Balances for " and each product's
// code as its turn comes.
bool VALIDATEBALANCES(const rt::Value& auto_adjust, const rt::Value& adjust_quantities, const rt::Value& product,
                      const std::function<void(const std::string&)>& show = {});

// BALVALID's own narrower form of VALIDATEBALANCES over the command's open
// tables (`products` in order "PD_CD", `batches` "BH_PB", `stock` "ST_PB"):
// the first edition's ledger only whatever edition runs, every product,
// neither PDOPQTY2 nor PDCURQTY2 written, an empty print order taken from
// the first character of the name as stored (not upper-cased) and bounded
// to 1..99, the adjustment lines' product and batch from the batch record.
// `show` hears "Please Wait... Validating Balances" and then each product's
// text as above. FALSE as above; the tables stay open.
bool validate_balances_on(DBFSERVER& products, DBFSERVER& batches, DBFSERVER& stock, bool auto_adjust,
                          const std::function<void(const std::string&)>& show);

// The expired and breakage batches (`expired`, EXBATCH in order "BH_PB")
// of every product of `products` (order "PD_CD") rebuilt from the breakage
// lines ("B") of `stock` (order "ST_PB") and the expiry and breakage lines
// of the credit notes (added) and debit notes (taken off); `show` receives
// the progress texts. FALSE (after a message) when it could not run or was
// undone.
bool validate_expired_balances(DBFSERVER& products, DBFSERVER& expired, DBFSERVER& stock,
                               const std::function<void(const std::string&)>& show);

void register_balance_functions();

}  // namespace trade
