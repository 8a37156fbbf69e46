// The stock-line date and party correction of the item balance validation:
// every line of the first edition's stock ledger takes the date, party and
// location of its document header where they differ; lines whose header
// is missing are listed in "ChKInv.PRN" of the company folder, opened in
// Notepad. Under the maintenance lock and through the undo log.
#pragma once

#include <functional>
#include <string>
#include <vector>

class DBFSERVER;

namespace trade {

struct StockDateResult {
    bool done = false;                 // FALSE: refused or undone (said)
    long missing = 0;                  // the lines listed
    std::string list_file;             // the list written (sorted), empty when none
};

// Walks `stock` (the ledger open in any order) or, when null, a ledger of
// its own; `show` receives the progress texts.
StockDateResult check_stock_dates(DBFSERVER* stock, const std::function<void(const std::string&)>& show);

}  // namespace trade
