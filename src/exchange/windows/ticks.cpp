/*
 * Changes the ticks of a row list and has its grid draw them again. The ticks are written straight
 * into the caller's rows, which works because a copied rt::Array still refers to the same
 * elements. show_tick_rows puts an array server over those rows, and tick_current later uses that
 * server's record number to find the row.
 */
#include "exchange/windows/ticks.h"

#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/object.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"

namespace exchange_windows {

void tick_all(const rt::Value& rows, gui::BBROWSER* grid, int how) {
    if (!rows.is_array()) return;
    for (const rt::Value& r : rows.array_value()) {
        rt::Array row = r.array_value();
        // Only a how other than 1 and 0 reads the old tick, so a row without a true value there
        // becomes ticked when turned over.
        row.at(1) = rt::Value(how == 1 ? true : how == 0 ? false : !rt::is_true(row.get(1)));
    }
    if (grid) rt::send(*grid, gui::msg::REFRESH());
}

void tick_current(const rt::Value& rows, gui::BBROWSER* grid) {
    if (!grid || !rows.is_array()) return;
    const rt::Value& s = grid->server_object();
    auto* server = s.is_object() ? dynamic_cast<gui::BARRAYSERVER*>(s.object_value()) : nullptr;
    const rt::Array all = rows.array_value();
    // Record numbers count from 1 like the array's positions; 0 stands for a grid without an array
    // server, and the range test below drops it.
    const int at = server ? server->recno() : 0;
    if (at < 1 || static_cast<size_t>(at) > all.size()) return;
    rt::Array row = all.get(static_cast<size_t>(at)).array_value();
    row.at(1) = rt::Value(!rt::is_true(row.get(1)));
    rt::send(*grid, gui::msg::REFRESH());
}

void show_tick_rows(gui::BBROWSER* grid, const rt::Array& structure, const rt::Value& rows,
                    std::span<const TickColumn> columns) {
    rt::Array shown;
    for (const TickColumn& c : columns)
        shown.add(rt::Value(rt::Array{rt::Value(c.caption), rt::Value(c.field()), rt::Value(c.width)}));
    const rt::Value server(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {rt::Value(structure), rows}));
    if (!grid) return;
    rt::send(*grid, names::ui::TBBROWSER::Msg::USEWITHFS(),
             {server, rt::Value(), rt::Value(), rt::Value(), rt::Value(shown)});
    rt::assign(*grid, names::gui::BBROWSER::Msg::EDITABLE(), rt::Value(true));
    // The tick is the rows' first field, as the structure names it.
    const rt::Value first = structure.size() ? structure.get(1) : rt::Value();
    const rt::Symbol tick = first.is_array() ? first.array_value().get(1).as_symbol("show_tick_rows") : rt::Symbol();
    // EDITABLE above opens the whole grid, so the columns USEWITHFS made are narrowed here to the
    // tick's.
    for (gui::BDATACOLUMN* c : grid->open_columns()) c->editable = c->field == tick;
    rt::send(*grid, gui::msg::REFRESH());
}

}  // namespace exchange_windows
