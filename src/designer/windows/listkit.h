// What the report and query designers' lists and forms do alike: the lists
// open their head table for themselves and print the chosen head through
// the main window's command; the forms hold their code in the program's
// registry of codes being entered, switch their detail commands between
// their two grids (the files a definition reads and its columns), count a
// grid's rows, gather the fields of the files and let go of their grids'
// detail forms.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "core/order.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace ui {
struct ColumnDecl;
class TBFORM;
class TBTABLE;
}  // namespace ui
namespace gui {
class EVENT;
}  // namespace gui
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

// The table's current row deleted when it can be locked for it.
void delete_current(DBFSERVER& table);

// Each detail form destroyed unless it is `shown` (the one the form shows,
// which the form closes itself), and let go of.
void drop_details(std::initializer_list<rt::Value*> windows, const rt::Value& shown);

// ---- the designer forms

// The form's code added to the program's registry of codes being entered
// under `key` for this station, `append` saying whether it is a new one;
// FALSE when another station holds it. TRUE without a registry open.
bool registry_add(ui::TBFORM& form, const char* key, const rt::Value& append, const rt::Value& code,
                  const rt::Value& control);
// The form's code taken out of the registry as the form unloads.
rt::Value registry_drop(ui::TBFORM& form, const char* key, const std::string& code, const rt::Value& control);

// A form's two grids, the files its definition reads and its columns, with
// the classes of their detail forms.
struct DetailGrids {
    rt::Symbol files, columns;
    rt::Symbol files_form, columns_form;
};
// The grid the form's detail commands work on made the files grid ("I")
// or the columns grid (any other text); the detail form of the grid left
// is kept in its own variable for the way back. ISFILEBROWSER is `on_files`.
void change_grid(ui::TBFORM& form, const DetailGrids& grids, const rt::Value& which, bool& on_files,
                 rt::Value& files_window, rt::Value& columns_window);
// The grid a control focus event gives the keyboard to: "I" the files grid,
// "E" the columns grid, nullptr another control or a focus lost.
const char* focused_grid(ui::TBFORM& form, const DetailGrids& grids, gui::EVENT* e);
// The rows of the grid the detail commands work on.
int32_t detail_rows(ui::TBFORM& form, const DetailGrids& grids, bool on_files);
// The fields of a table class added to the form's list of qualified names
// and its rows {qualified, name, type, width, decimals}, each once.
void add_fields(rt::Array& names, rt::Array& details, const std::string& table);

}  // namespace listkit
