// What the lists of report heads and of queries do alike: they open their
// head table for themselves and print the chosen head through the main
// window's command.
#pragma once

#include <span>

#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace ui {
struct ColumnDecl;
class TBTABLE;
}  // namespace ui

namespace listkit {

// The head table opened read-only in the order of `tag` from its first
// row, the main window's menu, the entry form's class, the caption and the
// columns set, then the list started on that table.
rt::Value open_heads(ui::TBTABLE& list, rt::Args a, const char* table, const char* tag, const char* form_class,
                     const char* caption, std::span<const ui::ColumnDecl> columns);

// The list's owner when it is the main window and has `command`; NIL
// otherwise.
rt::Value print_owner(ui::TBTABLE& list, rt::Symbol command);

}  // namespace listkit
