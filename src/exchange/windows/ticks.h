// The ticks of a list of rows to choose from, each row's first value: the
// current row's turned over, or every row's set, cleared or turned over;
// the grid shows them again; and the grid of such a list showing its rows.
#pragma once

#include <span>

#include "platform/runtime/value.h"

namespace gui {
class BBROWSER;
}

namespace exchange_windows {

// how: 1 ticks every row, 0 clears every tick, -1 turns every tick over.
void tick_all(const rt::Value& rows, gui::BBROWSER* grid, int how);
// The tick of the grid's current row turned over.
void tick_current(const rt::Value& rows, gui::BBROWSER* grid);

// A column of the list: its caption, the row's field by its constant
// (&names::INV_DTL::Fld::TRANSR) and the width.
struct TickColumn {
    const char* caption;
    rt::NameConstant field;
    int width;
};

// The rows (fields as `structure` has them, the tick "Selected" first) in
// the grid over an array server of their own; only the tick is editable.
void show_tick_rows(gui::BBROWSER* grid, const rt::Array& structure, const rt::Value& rows,
                    std::span<const TickColumn> columns);

}  // namespace exchange_windows
