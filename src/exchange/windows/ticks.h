// The ticks of a list of rows to choose from, each row's first value: the
// current row's turned over, or every row's set, cleared or turned over;
// the grid shows them again.
#pragma once

#include "platform/runtime/value.h"

namespace gui {
class BBROWSER;
}

namespace exchange_windows {

// how: 1 ticks every row, 0 clears every tick, -1 turns every tick over.
void tick_all(const rt::Value& rows, gui::BBROWSER* grid, int how);
// The tick of the grid's current row turned over.
void tick_current(const rt::Value& rows, gui::BBROWSER* grid);

}  // namespace exchange_windows
