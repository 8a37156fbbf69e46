// What the report and query designers' lists and forms do alike: the lists
// open their head table for themselves and print the chosen head through
// the main window's command; the forms count a grid's rows and let go of
// their grids' detail forms.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/order.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace ui {
struct ColumnDecl;
class TBTABLE;
}  // namespace ui
class DBFSERVER;

namespace listkit {

// The head table opened read-only in the order of `tag` from its first
// row, the main window's menu, the entry form's class, the caption and the
// columns set, then the list started on that table.
rt::Value open_heads(ui::TBTABLE& list, rt::Args a, const rt::Symbol& table, const core::Order& tag,
                     const rt::Symbol& form_class, const char* caption, std::span<const ui::ColumnDecl> columns);

// The list's owner when it is the main window and has `command`; NIL
// otherwise.
rt::Value print_owner(ui::TBTABLE& list, rt::Symbol command);

// The rows of a grid's server, its current row kept; 0 without an open
// server.
int32_t row_count(DBFSERVER* server);

// Each detail form destroyed unless it is `shown` (the one the form shows,
// which the form closes itself), and let go of.
void drop_details(std::initializer_list<rt::Value*> windows, const rt::Value& shown);

}  // namespace listkit
