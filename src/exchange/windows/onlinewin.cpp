/*
 * Runs the window in which order-book lines are ticked and then appended as verified. POSTINIT
 * loads the lines into AOMBRELARRAY and hands that same array to the grid, and the tick buttons
 * and a double click change the first value of its rows. PBOK turns the array back into typed
 * rows, passes them to append_verified and reports the outcome. The order of values in a row is
 * therefore shared by the loading, the grid's structure and the reading back, and must change in
 * all of them together.
 */
#include "exchange/windows/onlinewin.h"

#include "exchange/online/verify.h"
#include "exchange/windows/onlineservers.names.h"
#include "exchange/windows/onlinewin.names.h"
#include "exchange/windows/tickbuttons.h"
#include "exchange/windows/ticks.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/online.names.h"
#include "tables/kit/status.h"
#include "tables/kn-masters/history.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace OMBRELWIN_decl {

using gui::ControlKind;

// The ids share one window with those of the tick buttons and the list, so they must stay distinct
// across the three lists joined below. The member name is what ui::control looks a control up by.
constexpr ui::ControlDecl kOkButtons[] = {
    {100, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {388, 236, 50, 16}, 0, "Exit"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Verify", {330, 236, 50, 16}, 0, "Verify"},
};
constexpr ui::ControlDecl kList[] = {
    {106, "ODCOMBRELBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 4, 436, 226}, 0, "Order lines"},
};
constexpr auto kControls = ui::joined_controls(kOkButtons, TICKBUTTONS_decl::kTickButtons, kList);
constexpr ui::WindowDecl kWindow{"OmbrelWin", {0, 0, 444, 256}, "Ombrel Verification", {"MS Shell Dlg", 8}, kControls};

}  // namespace OMBRELWIN_decl

namespace onlinewin_parts {

using gui::ControlKind;
using OMBRELWIN_decl::kControls;
using OMBRELWIN_decl::kWindow;

// The verified lines are the service's document lines (INV_DTL) with the
// tick first and their free quantity spelt as the free goods' history
// (FREE) spells it.
constexpr exchange_windows::TickColumn kColumns[] = {{"", &names::exchange_windows::ORDERSERVER::Fld::SELECTED, 5},
                                                     {"SR", &names::INV_DTL::Fld::TRANSR, 5},
                                                     {"No", &names::INV_DTL::Fld::TRANNO, 10},
                                                     {"Date", &names::INV_DTL::Fld::TRANDT, 11},
                                                     {"Product", &names::INV_DTL::Fld::SUPPDNAME, 20},
                                                     {"Packing", &names::INV_DTL::Fld::SUPPDPACK, 8},
                                                     {"Supplier", &names::INV_DTL::Fld::SUPNAME, 25},
                                                     {"Qty", &names::INV_DTL::Fld::QTY, 6},
                                                     {"Free Qty", &names::FREE::Fld::FRQTY, 6},
                                                     {"Rate", &names::INV_DTL::Fld::RATE, 7},
                                                     {"Amount", &names::INV_DTL::Fld::AMOUNT, 10}};

// Looks the grid up afresh on each call and gives null when the control is absent or is not a
// BBROWSER. The callers pass the pointer on as it is.
gui::BBROWSER* grid_of(rt::Object& w) {
    const Value g = ui::control(w, names::exchange_windows::OMBRELWIN::Ctl::ODCOMBRELBROWSER());
    return g.is_object() ? dynamic_cast<gui::BBROWSER*>(g.object_value()) : nullptr;
}

// The rows back as the data side's rows, the ticks as the user left them.
std::vector<exchange_online::VerifyRow> rows_of(const Value& array) {
    std::vector<exchange_online::VerifyRow> out;
    // Before POSTINIT has set the array this gives no rows, which PBOK then treats as nothing
    // ticked.
    if (!array.is_array()) return out;
    for (const Value& r : array.array_value()) {
        const rt::Array& a = r.array_value();
        auto text = [&](size_t i) { return rt::string_or_empty(a.get(i)); };
        // Anything that is not a number reads as 0.0, so an empty quantity or rate does not stop
        // the conversion.
        auto num = [&](size_t i) { return a.get(i).is_number() ? a.get(i).number_value() : 0.0; };
        exchange_online::VerifyRow v;
        // Positions count from one and must match the order in which VerifyRow::values() lays a
        // row out. The first eleven are also the grid's columns, from the tick to the amount.
        v.selected = rt::is_true(a.get(1));
        v.series = text(2);
        v.number = num(3);
        v.date = a.get(4);
        v.product_name = text(5);
        v.pack = text(6);
        v.supplier_name = text(7);
        v.quantity = num(8);
        v.free_quantity = num(9);
        v.rate = num(10);
        v.amount = num(11);
        // The reading jumps from 11 to 14: the codes are not shown in the grid but are carried in
        // the row. Positions 12, 13 and those after 15 are not read back, so a change made there
        // in the array would not reach append_verified.
        v.supplier_code = text(14);
        v.product_code = text(15);
        out.push_back(std::move(v));
    }
    return out;
}

}  // namespace onlinewin_parts

using namespace onlinewin_parts;

namespace exchange_windows {

Value OMBRELWIN::INIT(rt::Args a) {
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // Goes through the joined list, so the tick buttons turn bold as well while the grid keeps its
    // own font. It has to come after begin, as the controls are looked up by name here.
    for (const ui::ControlDecl& c : kControls)
        if (c.kind == ControlKind::PushButton) rt::assign(ui::control(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    finish(kWindow, a);
    return Value();
}

Value OMBRELWIN::POSTINIT(rt::Args a) {
    // The mode is the fourth argument. Nil becomes an empty string, which lists nothing.
    MSR = rt::string_or_empty(a[3]);
    rt::Array rows;
    // The directory and file name are joined as they stand, so default_dir must end in a
    // separator. In another mode, or without the file, the grid opens empty and the caption stays
    // as declared.
    if (MSR == "O" && os::is_file(rt::settings().default_dir + "C_FDDTL.DBF")) rows = VERIFYPURCHASEORDER().array_value();
    AOMBRELARRAY = Value(rows);
    rt::Array structure;
    // Describes each value of a row to the grid as name, one-letter type, width and decimals. The
    // fields must come in the same order as the values of the rows.
    for (const exchange_online::VerifyField& f : exchange_online::verify_fields())
        structure.add(Value(rt::Array{Value(f.name), Value(std::string(1, f.type)), Value(f.width), Value(f.decimals)}));
    // Passes the member itself, not a copy: ticks set through the grid must land in the array that
    // PBOK reads.
    show_tick_rows(grid_of(*this), structure, AOMBRELARRAY, kColumns);
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value OMBRELWIN::SHOW(rt::Args a) {
    // Centred before the base class shows it, so the window does not appear in one place and then
    // jump.
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Builds a new array on each call and leaves AOMBRELARRAY alone; the caller decides whether to
// show the result. Ticks already set in the window are not carried into it.
Value OMBRELWIN::VERIFYPURCHASEORDER() {
    set_caption("Ombrel Verify Order");
    rt::Array rows;
    for (const exchange_online::VerifyRow& r : exchange_online::order_book_rows()) rows.add(Value(r.values()));
    return Value(rows);
}

Value OMBRELWIN::PBSELECT() {
    tick_current(AOMBRELARRAY, grid_of(*this));
    return Value(true);
}

Value OMBRELWIN::PBSELECTALL() {
    // The last argument picks the action for the whole list: 1 ticks, 0 unticks and -1 inverts
    // each line.
    tick_all(AOMBRELARRAY, grid_of(*this), 1);
    return Value(true);
}
Value OMBRELWIN::PBDESELECTALL() {
    tick_all(AOMBRELARRAY, grid_of(*this), 0);
    return Value(true);
}
Value OMBRELWIN::PBINVERTALL() {
    tick_all(AOMBRELARRAY, grid_of(*this), -1);
    return Value(true);
}
Value OMBRELWIN::CELLDOUBLECLICK(rt::Args) { return PBSELECT(); }

Value OMBRELWIN::PBOK() {
    tables::status_message("Updating Status Please Wait....");
    // A snapshot of the ticks at this moment. The array itself is not changed here, so the ticks
    // are still set afterwards and a second press sends the same lines again.
    const auto rows = rows_of(AOMBRELARRAY);
    int ticked = 0;
    for (const auto& r : rows) ticked += r.selected ? 1 : 0;
    if (ticked > 0) tables::status_message("Appending Data , Please Wait....");
    if (ticked == 0) {
        // Nothing to write: not called complete.
        util::ui().info_box(GOMAINWINDOW, "Information", "No line is ticked: nothing was verified");
        tables::status_message("");
        return Value(true);
    }
    // Gets every row, ticked or not, and goes by each row's selected flag. The count above serves
    // only the messages.
    const exchange_online::VerifyOutcome v = exchange_online::append_verified(rows);
    if (v.failed.empty()) {
        util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    } else {
        // With three lines ticked and one refused, this reads "2 of 3 lines were verified; these
        // were not:" and then names the refused one on a line of its own.
        std::string text = std::to_string(v.appended) + " of " + std::to_string(ticked) +
                           " lines were verified; these were not:";
        for (const std::string& f : v.failed) text += "\r\n" + f;
        util::ui().warning_box(GOMAINWINDOW, "Information", text);
    }
    tables::status_message(v.failed.empty() ? "Completed...." : "");
    tables::status_message("");
    return Value(true);
}

Value OMBRELWIN::PBEXIT() {
    DESTROY({});
    return Value(false);
}

Value OMBRELWIN::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    // Only a bare Escape closes the window: Windows uses Escape with Alt or Ctrl for switching
    // windows and the Start menu. The alive test keeps a window already destroyed from being
    // destroyed again.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_SHIFT) && alive()) {
        // DESTROY may let go of the last other reference to this window; the local one keeps the
        // object valid until the method returns. The base class is then skipped, as the window is
        // gone.
        rt::Ref<OMBRELWIN> keep(this);
        DESTROY({});
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

const rt::Class& OMBRELWIN::static_class() {
    // Built once, on the first call. The base class is fetched inside the expression, so it is
    // registered before this one whatever the order of calls.
    static const rt::Class& c =
        ui::window_class<OMBRELWIN>("OMBRELWIN", ui::TBDATAWINDOW::static_class(), kWindow).declared().build();
    return c;
}

}  // namespace exchange_windows
