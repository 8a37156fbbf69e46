/*
 * Opens head tables for browse lists, enters and removes codes in the global table, and moves a
 * form's detail commands from one grid to the other. The functions keep no state of their own:
 * which grid is current, and the detail window of each, live in variables the caller passes by
 * reference. A focus event goes through focused_grid, whose letter is what change_grid accepts as
 * its choice; the flag change_grid sets is then the one detail_rows expects. GOGLOBALTABLE and
 * GOMAINWINDOW are shared by the program and may hold no object, so both are tested before use.
 */
#include "designer/windows/listkit.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "designer/lists.h"
#include "designer/windows/names.fn.h"
#include "designer/windows/query/formkit.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/runtime/functions.h"
#include "ui/formdecl.h"
#include "ui/framework/form.h"
#include "ui/grid/browser.h"
#include "ui/window/table.h"
#include "util/context.h"

using rt::Value;

namespace listkit {

// Needs four arguments in `a`; the third is not used, the newly opened table going to POSTINIT in
// its place. The base class's POSTINIT is called by its qualified name, so a list whose own
// POSTINIT calls this is not entered again.
Value open_heads(ui::TBTABLE& list, rt::Args a, const rt::Symbol& table, const core::Order& tag,
                 const rt::Symbol& form_class, const char* caption, std::span<const ui::ColumnDecl> columns) {
    Value heads(core::create_table(table, {.readonly = list.READONLY}));
    rt::send(heads, dbf::msg::SETORDER(), {tag.value()});
    rt::send(heads, dbf::msg::GOTOP());
    // The menu function is looked up by name at run time; where none is registered the list's menu
    // is left as it is.
    if (rt::is_function(names::designer_windows::fn::GETMAINMENU()))
        list.set_menu(rt::call_function(names::designer_windows::fn::GETMAINMENU(), {}));
    list.TBWINDOWSYM = Value(form_class);
    rt::assign(list, gui::msg::CAPTION(), Value(caption));
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), heads, columns);
    return list.ui::TBTABLE::POSTINIT({a[0], a[1], heads, a[3]});
}

// The owner is compared by object identity, so another window of the same class does not count.
Value print_owner(ui::TBTABLE& list, rt::Symbol command) {
    const Value owner = rt::access(list, gui::msg::OWNER());
    if (!owner.is_object() || !GOMAINWINDOW.is_object() || owner.object_value() != GOMAINWINDOW.object_value() ||
        !rt::is_method(*owner.object_value(), command))
        return Value();
    return owner;
}

// Without the lock nothing is deleted and the caller is not told. With it, the deletion is
// committed before the lock is released.
void delete_current(DBFSERVER& table) {
    if (table.RECLOCK(rt::Value())) {
        table.delete_record();
        table.COMMITANDUNLOCK();
    }
}

// Counts by walking from the top to the end, so the time grows with the table and the current row
// has to be noted first and returned to.
int32_t row_count(DBFSERVER* s) {
    if (s == nullptr || !s->used()) return 0;
    const long at = s->recno();
    int32_t n = 0;
    for (s->go_top(); !s->eof(); s->skip(1)) ++n;
    s->go_to(at);
    return n;
}

// The shown form is only forgotten, not destroyed; every variable is NIL afterwards, so a second
// call does nothing.
void drop_details(std::initializer_list<Value*> windows, const Value& shown) {
    for (Value* w : windows) {
        const bool same = w->is_object() && shown.is_object() && w->object_value() == shown.object_value();
        if (w->is_object() && !same) rt::send(*w, gui::msg::DESTROY());
        *w = Value();
    }
}

bool registry_add(ui::TBFORM& form, const char* key, const Value& append, const Value& code, const Value& control) {
    if (!GOGLOBALTABLE.is_object()) return true;
    return rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                {Value(form.MACHINEID), append, Value(key), code, control}));
}

// Sends the machine, mode, key, code and control in the order registry_add does, but reads the
// append mode from the form at this moment instead of taking it from the caller.
Value registry_drop(ui::TBFORM& form, const char* key, const std::string& code, const Value& control) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                    {Value(form.MACHINEID), Value(form.LAPPENDMODE), Value(key), Value(code), control, Value("T")});
}

// For example, with on_files false and "I" asked for, the current detail window is kept in
// columns_window and the files window, NIL if none was opened yet, takes its place. `left` must be
// picked before on_files changes, or the window would be stored under the wrong grid.
void change_grid(ui::TBFORM& form, const DetailGrids& grids, const Value& which, bool& on_files, Value& files_window,
                 Value& columns_window) {
    const bool to_files = rt::string_or_empty(which) == "I";
    if (to_files == on_files) return;
    Value& left = on_files ? files_window : columns_window;
    if (left.is_nil() && form.TBDETAILWINDOW.is_object()) left = form.TBDETAILWINDOW;
    on_files = to_files;
    form.TBDETAILBROWSER = queryforms::ctl(form, to_files ? grids.files : grids.columns);
    form.TBDETAILWINDOW = to_files ? files_window : columns_window;
    form.TBDETAILWINDOWSYM = Value(to_files ? grids.files_form : grids.columns_form);
}

const char* focused_grid(ui::TBFORM& form, const DetailGrids& grids, gui::EVENT* e) {
    auto* fe = dynamic_cast<gui::CONTROLFOCUSCHANGEEVENT*>(e);
    if (!fe || !fe->gotfocus) return nullptr;
    if (queryforms::same(fe->control, queryforms::ctl(form, grids.files))) return "I";
    if (queryforms::same(fe->control, queryforms::ctl(form, grids.columns))) return "E";
    return nullptr;
}

// A server that is not a DBFSERVER becomes a null pointer in the cast, which row_count answers
// with 0.
int32_t detail_rows(ui::TBFORM& form, const DetailGrids& grids, bool on_files) {
    return row_count(
        dynamic_cast<DBFSERVER*>(queryforms::grid_server(form, on_files ? grids.files : grids.columns).object_value()));
}

// Both arrays grow in the same step, so entries added here stand at matching places. The qualified
// name decides what is a duplicate, and adding the same table twice changes nothing.
void add_fields(rt::Array& names, rt::Array& details, const std::string& table) {
    for (const designer::FieldInfo& f : designer::field_list(table)) {
        bool known = false;
        for (const Value& v : names) known |= rt::string_or_empty(v) == f.qualified;
        if (known) continue;
        names.add(Value(f.qualified));
        details.add(
            Value(rt::Array{Value(f.qualified), Value(f.name), Value(f.type), Value(f.width), Value(f.decimals)}));
    }
}

}  // namespace listkit
