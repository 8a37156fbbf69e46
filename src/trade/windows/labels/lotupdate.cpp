/*
 * Runs the "Update Lot No" dialog and adds the commands that open it and the change window to the
 * main window. SHOW opens the group and product tables and shows a dialog with two list buttons;
 * the companies ticked in the first are handed to the product list, and the product rows are what
 * the update receives. UPDATEPARAM asks for a tick in both lists before UPDATELOT runs. The tables
 * are shared by these methods through the object's fields and are closed after the update or when
 * SHOW ends, whichever comes first.
 */
#include "trade/windows/labels/lotupdate.h"

#include <algorithm>

#include "core/dbfserver.h"
#include "core/names.msg.h"
#include "core/order.h"
#include "core/paramrows.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "trade/labels/barcodecommands.h"
#include "trade/labels/pickers.h"
#include "trade/windows/labels/names.cls.h"
#include "trade/windows/labels/names.control.h"
#include "trade/windows/names.msg.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace lotupdate_cpp {

// Gives null for an empty value and for an object that is not a table server, so callers need one
// test for both.
DBFSERVER* command_server(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

// The arguments are positional: the third is the read-only flag and the fifth the order. A table
// that can't be opened gives an empty Value, which command_server and lot_close accept.
Value lot_open(const rt::Symbol& cls, const core::Order& order, bool readonly = false) {
    rt::Ref<DBFSERVER> t = tables::open_table(cls, {Value(), Value(true), Value(readonly), Value(), order.value()});
    return t ? Value(t) : Value();
}

// Emptying the field after CLOSE makes a second call harmless, which close_tables relies on.
void lot_close(Value& table) {
    if (DBFSERVER* t = command_server(table)) t->CLOSE();
    table = Value();
}

// The tick is the element get(2) of a row. A row that is not an array counts as not ticked.
bool ticked(const Value& row) { return row.is_array() && rt::is_true(row.array_value().get(2)); }

// False for an empty list, so a list that was not opened or was left without a choice counts as
// nothing selected.
bool any_ticked(const rt::Array& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const Value& r) { return ticked(r); });
}

// The right edge of the dialog, where the pickers put theirs.
Value beside(const Value& dialog) {
    if (!dialog.is_object()) return gui::make_point({0, 0});
    const gui::Size size = gui::to_size(rt::access(dialog, gui::msg::SIZE()));
    return gui::make_point({size.width, 0});
}

}  // namespace lotupdate_cpp

using namespace lotupdate_cpp;

// GROUP just feeds the company list and is opened read-only; PRODUCT is also handed to the update
// and is not. Both are opened before the dialog because its buttons read them.
Value UPDATEBARCODEINBATCH::SHOW() {
    GROUPTBL = lot_open(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(), true);
    PD1MSTTBL = lot_open(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    OPARAMWIN = Value(rt::create(::names::ui_dialogs::cls::PARAMETERWINDOW(), {GOMAINWINDOW}));
    // The field symbols carry the same names as the methods PBCOMPLIST and PBPRODLIST of this
    // object, the dialog's event target. Renaming one side means renaming the other.
    core::add_param_rows(OPARAMWIN, {{.row = 1,
                                      .col = 2,
                                      .caption = Value("Compa&ny List"),
                                      .caption_width = 12,
                                      .field = ::names::trade_windows_labels::control::PBCOMPLIST(),
                                      .kind = core::ParamKind::PushButton,
                                      .help = Value("Report Parameters, Company List")},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = Value("P&roduct List..."),
                                      .caption_width = 13,
                                      .field = ::names::trade_windows_labels::control::PBPRODLIST(),
                                      .kind = core::ParamKind::PushButton,
                                      .help = Value("Report Parameters, Product List")}});
    rt::send(OPARAMWIN, ::names::core::msg::DRAWPARAM(),
             {Value("Update Lot No"), gui::make_point({0, 0}), Value(this), Value(), Value(""), Value(), Value(true)});
    const Value result = rt::send(OPARAMWIN, gui::msg::SHOW());
    OPARAMWIN = Value();
    // After an update the fields are already empty and this does nothing.
    close_tables();
    return result;
}

void UPDATEBARCODEINBATCH::close_tables() {
    lot_close(PD1MSTTBL);
    lot_close(GROUPTBL);
}

// The earlier choice is cleared first, so leaving the list without a result, or having no group
// table, ends with no company and UPDATEPARAM then refuses. The lists are stored only when
// GETGPARR reports success.
bool UPDATEBARCODEINBATCH::PBCOMPLIST(const Value& dialog) {
    MGPNMARR = rt::Array();
    MGPCDARR = rt::Array();
    if (!command_server(GROUPTBL)) return false;
    labels::CompanyPick p;
    p.mark = true;
    p.show = true;
    p.reduce = true;
    p.origin = beside(dialog);
    p.owner = dialog;
    rt::Array names, codes;
    const bool r = labels::GETGPARR(GROUPTBL, names, codes, p);
    if (r) {
        MGPNMARR = names;
        MGPCDARR = codes;
    }
    return r;
}

// Element 1 of the argument list goes by reference and brings the product rows back; MGPCDARR in
// element 2 passes on the chosen companies. The result is TRUE even when nothing was picked, with
// MPDCDARR left empty.
bool UPDATEBARCODEINBATCH::PBPRODLIST(const Value& dialog) {
    MPDCDARR = rt::Array();
    std::vector<Value> v{PD1MSTTBL, Value(rt::Array()), Value(MGPCDARR), Value(true), Value(true), Value(), Value(),
                         Value(),   beside(dialog),     Value(),         Value(),     dialog};
    bool ok = false;
    {
        // The block ends the by-reference call before v[1] is read below; keep that read outside
        // it.
        rt::ByRefCall call(v, {1});
        ok = GETPRODLISTOFBARCODE(call.args());
    }
    if (ok && v[1].is_array()) MPDCDARR = v[1].array_value();
    return true;
}

bool UPDATEBARCODEINBATCH::UPDATEPARAM(const Value&) {
    // Both lists need a tick: two companies ticked and no product still brings the box and FALSE,
    // and nothing is updated.
    if (!any_ticked(MGPCDARR) || !any_ticked(MPDCDARR)) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Select At Least a Group ");
        return false;
    }
    UPDATELOT();
    return true;
}

// Passes all rows of the product list, ticked or not; the companies are not passed on. Closing the
// tables here empties both fields, so PBCOMPLIST would return FALSE afterwards.
bool UPDATEBARCODEINBATCH::UPDATELOT() {
    labels::update_lot_numbers({.products = PD1MSTTBL, .chosen = MPDCDARR});
    close_tables();
    return true;
}

namespace trade_windows {

void add_lot_commands(const rt::Class& main_window) {
    rt::Class& main = const_cast<rt::Class&>(main_window);
    // The symbol is captured by copy because the method outlives this loop. A second call for the
    // same class finds the methods and adds nothing.
    for (const rt::Symbol cls : {::names::trade_windows_labels::cls::UPDATEBARCODEINBATCH(),
                                 ::names::trade_windows_labels::cls::UUPDATEBARCODEINBATCH()})
        if (!main.find_method(cls))
            main.add_method(cls, [cls](rt::Object&, rt::Args) {
                // A new object for each command starts with empty lists and no open tables. If the
                // class can't be created, the command does nothing and returns TRUE.
                rt::Ref<rt::Object> o = rt::try_create(cls);
                if (!o) return Value(true);
                return rt::send(*o, gui::msg::SHOW());
            });
    if (!main.find_method(::names::trade_windows::msg::CHANGEBATCHLOTNO()))
        main.add_method(::names::trade_windows::msg::CHANGEBATCHLOTNO(), [](rt::Object& m, rt::Args) {
            // The main window the command was sent to becomes the new window's argument.
            rt::Ref<rt::Object> w =
                rt::try_create(::names::trade_windows_labels::cls::CHANGELOTNOWINDOW(), {Value(&m)});
            if (!w) return Value(true);
            return rt::send(*w, gui::msg::SHOW());
        });
}

}  // namespace trade_windows

const rt::Class& UPDATEBARCODEINBATCH::static_class() {
    using T = UPDATEBARCODEINBATCH;
    static const rt::Class& c = rt::ClassDef<T>("UPDATEBARCODEINBATCH")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// Asking for the parent's class in the initializer makes sure it is built before the twin, which
// takes SHOW and the other methods from it.
const rt::Class& UUPDATEBARCODEINBATCH::static_class() {
    static const rt::Class& c =
        rt::ClassDef<UUPDATEBARCODEINBATCH>("UUPDATEBARCODEINBATCH", UPDATEBARCODEINBATCH::static_class())
            .creatable()
            .build();
    return c;
}
