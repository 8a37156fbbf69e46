// A table class made and opened by a typed call: DBFSERVER's INIT arguments
// by name. The nine arguments INIT takes in order (file, shared, read-only,
// driver, order, principal prefix, PREINIT's value, open, folder) mean
// something only by their places; C++ that opens a table says what it wants
// and leaves out the rest:
//
//   core::open_table(names::tables_common::cls::PRODUCT(), {.shared = true, .readonly = true,
//                                                          .order = names::PRODUCT::Tag::PD_CD()});
//
// The members stand in INIT's order, so a designated list names them in
// that order. What a stored text or a command row hands over as INIT's own
// arguments goes on through rt::create.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/runtime/value.h"

namespace core {

// Whether a table is opened when it is made.
enum class Opening {
    Open,     // at once
    Checked,  // after the structure check: created when missing, upgraded when older
    Closed,   // not: the caller creates, checks or opens it (OPEN)
};

struct TableOptions {
    // Another file than the class's own: a name in the table's folder, or a
    // path, whose folder is then the table's. Empty: the class's file.
    std::string file{};
    // Shared with the other stations, or held alone. Unset: as the run's
    // exclusive setting says.
    std::optional<bool> shared{};
    bool readonly = false;
    // The database driver's name, as INIT takes it; nil: the run's driver.
    rt::Value driver{};
    // The order chosen once it is open; the natural order when none.
    Order order{};
    // The principal company whose prefix a principal-bound table takes;
    // nil: the one the table has.
    rt::Value principal{};
    Opening open = Opening::Open;
    // The table's folder when the file names none: absolute, or under the
    // program folder. Empty: the company folder (the run's default folder).
    std::string folder{};
};

// A table of the class: made with the options, open or not as it turned
// out (used() tells); null when the program has no such class or the
// object is no table.
rt::Ref<DBFSERVER> make_table(rt::Symbol cls, const TableOptions& how = {});
// The same for a class the program must have: throws when it has none, as
// making an object of an unknown class by name does.
rt::Ref<DBFSERVER> create_table(rt::Symbol cls, const TableOptions& how = {});
// The same as make_table, null also when the table did not open.
rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const TableOptions& how = {});
// INIT's nine arguments for the options (for a caller that makes the
// object itself).
std::vector<rt::Value> init_args(const TableOptions& how);

}  // namespace core
