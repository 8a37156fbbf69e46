// The first edition's bulk corrections of the batch masters, over the
// product groups the user picks: the institution price BHIPRICE and the net
// price BHNPRICE of each batch from its latest purchase line (CALCBHNETRT),
// with what batches without a usable purchase take instead; and the
// products whose batches none could be rated marked with the attribute
// "BNR".
//
// Each run holds the company's maintenance lock and writes through the undo
// log: it is whole or absent, also when the process is killed part way. A
// batch row held on another station keeps its value; the run counts it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace core {
class UndoLog;
}

namespace trade {

struct BatchUpdate {
    bool done = false;  // FALSE: refused or undone, said already
    long written = 0;   // rows given a new value
    long held = 0;      // rows held elsewhere, left as they were
    long kept = 0;      // rows that were as asked already, left as they were
};

using Progress = std::function<void(const std::string&)>;

// UPDATEINSTRATE: the institution price of every batch of the groups'
// products (group codes in list order).
BatchUpdate update_institution_rates(const std::vector<std::string>& groups, const Progress& progress);

// UPDATENETRATE: the net price of every batch of the groups' products from
// its latest purchase, the others of a product from the net-rate-to-MRP
// ratio of its latest purchase; "BNR" kept only on the products of which
// no batch could be rated while some batch was left without a rate.
BatchUpdate update_batch_net_rates(const std::vector<std::string>& groups, const Progress& progress);

// UPDATEBATCH: the purchase and sale tax types of each product copied into
// its batches of BATCH and EXBATCH, every one (`all`) or only the blank ones
// (`blank`); neither visits every batch and changes none. Progress in the
// main window's status bar.
BatchUpdate update_batch_tax_types(bool all, bool blank);

// UPDATEBATCHPART: the scheme text BHPART of the company's batches from the
// purchase lines with free goods (series "P" and "p"), of the current year
// or, with `last_years`, of the earlier years' folders too (oldest first):
// each batch takes the text of its latest such line; a batch without one
// whose text reads "00", "0+0" or "00+00" is left with an empty text.
BatchUpdate update_batch_schemes(bool last_years);

// UPDPDATTRIB: attaches the attribute to the product (defining it first
// when the attribute table lacks it) or, with `remove`, takes it off;
// through the run's log. TRUE.
bool UPDPDATTRIB(core::UndoLog& log, const std::string& product, const std::string& code, const std::string& name,
                 const std::string& description, bool remove);

}  // namespace trade
