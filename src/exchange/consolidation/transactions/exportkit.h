// What the consolidation's exports share: a work table emptied and opened
// for filling, the branch's source tables opened in natural order, the
// status bar, and the values of a row as the work tables hold them.
//
// Every export says how it ended: "" when its work table holds the rows,
// else what stopped it (a table that cannot be opened or emptied, a row
// that cannot be added), so that a run never sends a table left half full.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/runtime/value.h"

namespace consolidation {

// The work table of a class (M1 ... T3) emptied (opened exclusively, zapped,
// closed) and opened again shared to be filled; null with `problem` set
// when it cannot be.
rt::Ref<DBFSERVER> emptied_work_table(rt::Symbol cls, std::string& problem);
// A source table of the branch (its own file unless another is named),
// shared, in natural order unless another order is given (NIL: the order
// it opens in); null with `problem` set when it cannot be opened.
rt::Ref<DBFSERVER> source_table(rt::Symbol cls, std::string& problem, const rt::Value& file = {},
                                const rt::Value& order = rt::Value(int64_t{0}));
// A related table on an order, to be followed by seek.
rt::Ref<DBFSERVER> related_table(rt::Symbol cls, const core::Order& order, std::string& problem);
// The related row of a key; false (the related table at its end, its
// fields blank) when there is none.
bool follow(DBFSERVER& related, const rt::Value& key);

// A row appended to the work table; false with `problem` set when the
// table refused it.
bool append_row(DBFSERVER& work, const std::string& what, std::string& problem);
// The row's fields committed and its lock released.
void commit_row(DBFSERVER& work);

// STATUSMESSAGE with kind 4 (an empty text clears).
void show_status(const std::string& text);

// 1 when the value is logical true, else 0.
rt::Value flag(const rt::Value& v);

// The product's name trimmed with its packing as stored: "NAME(PACKING )",
// cut to the 50 characters of T1's C5.
std::string name_with_packing(DBFSERVER& products);
// The batch-number width of the settings (BHNOWIDTH), 10 when unset.
int batch_number_width();

}  // namespace consolidation
