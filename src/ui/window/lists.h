// Helpers of the lists built on TBTABLE: the creation arguments followed by
// a configuration, and a list over rows its opener holds.
#pragma once

#include <span>
#include <vector>

#include "platform/runtime/value.h"
#include "ui/formdecl.h"

namespace ui {

class TBTABLE;

// The list's four creation arguments (the server given, else `server`)
// followed by its configuration: width, height, frozen columns, grid mode
// and search column as the framework has them, then Add, Modify, Remove and
// Print.
std::vector<rt::Value> list_args(rt::Args a, const rt::Value& server, bool add, bool modify, bool remove, bool print);

// The POSTINIT of a list that an opener (a job or a window) opens with
// itself as the fourth creation argument, in place of the options: the
// opener's rows (its member `rows`) in a new array server of the class
// named, shown in the columns given, with Modify and Print only. The rows
// stay the opener's: the list does not close its server. The opener goes to
// `opener`; the answer is TBTABLE::POSTINIT's.
rt::Value open_over_opener_rows(TBTABLE& list, rt::Args a, rt::Symbol rows_class, std::span<const ColumnDecl> columns,
                                rt::Symbol rows, rt::Value& opener);

}  // namespace ui
