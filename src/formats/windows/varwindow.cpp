/*
 * Shows one of the built-in variable lists in a small window with a two-column browser and an OK
 * button. The list code arrives when the window is set up, and an in-memory table is then created
 * and tied to the browser. Showing the window copies the rows into that table, so the setup has to
 * run first. Both Escape and the button's handler end in the same destroy call.
 */
#include "formats/windows/varwindow.h"

#include "formats/windows/names.value.h"
#include "formats/windows/varlists.h"
#include "formats/windows/varwindow.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "ui/controls/names.cls.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace VARWINDOW_decl {

using gui::ControlKind;
// Boxes are left, top, width and height: the browser ends at 14 + 240 = 254, where the button
// starts, and the button ends at 267 within the window height of 270. The & makes K the access
// key.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCVARBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 14, 364, 240}, gui::WS_BORDER, "VarBrowser"},
    {101, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "O&K", {152, 254, 54, 13}, 0, "O&K"},
};
constexpr ui::WindowDecl kWindow{"VarWindow", {0, 0, 372, 270}, "Variable List", {"MS Shell Dlg", 8}, kControls};

}  // namespace VARWINDOW_decl

namespace varwindow_cpp {

// One column of the table structure in dBase order: name, type C for character, width, and 0
// decimals.
rt::Array field(const char* name, int width) {
    return rt::Array{Value(name), Value("C"), Value(width), Value(0)};
}

rt::Array column(const char* caption, rt::Symbol field, int width) {
    return rt::Array{Value(caption), Value(field), Value(width)};
}

}  // namespace varwindow_cpp

Value VARWINDOW::INIT(rt::Args a) {
    begin(VARWINDOW_decl::kWindow, a);
    finish(VARWINDOW_decl::kWindow, a);
    return Value();
}

// MSR must be set and the table created before SHOW, which uses both.
Value VARWINDOW::POSTINIT(rt::Args a) {
    MSR = rt::string_or_text(a[3]);
    // A nil argument leaves MSR empty, which matches no list, so the browser gets no rows.
    if (a[3].is_nil()) MSR.clear();
    CREATESTRU();
    return ui::TBDATAWINDOW::POSTINIT(a);
}

bool VARWINDOW::CREATESTRU() {
    using varwindow_cpp::column;
    using varwindow_cpp::field;
    // The widths must hold the longest texts of the lists, including the 30-dash rule.
    const rt::Array structure{Value(field("VARNAME", 30)), Value(field("VARDTL", 150))};
    OVARSERVER = Value(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rt::Array())}));
    rt::send(ui::control(*this, names::VARWINDOW::Ctl::ODCVARBROWSER()), names::ui::TBBROWSER::Msg::USEWITHFS(),
             {OVARSERVER, Value(), Value(), Value(),
              Value(rt::Array{Value(column("Variable Name", names::formats_windows::value::VARNAME(), 30)),
                              Value(column("Detail", names::formats_windows::value::VARDTL(), 80))})});
    return true;
}

// A row whose APPEND fails is skipped, as writing its fields would otherwise hit whichever record
// is current.
Value VARWINDOW::SHOW(rt::Args a) {
    for (const formats_windows::VarRow& row : formats_windows::variable_list(MSR)) {
        if (!rt::is_true(rt::send(OVARSERVER, dbf::msg::APPEND()))) continue;
        rt::send(OVARSERVER, dbf::msg::FIELDPUT(), {Value(names::formats_windows::value::VARNAME()), Value(row.first)});
        rt::send(OVARSERVER, dbf::msg::FIELDPUT(), {Value(names::formats_windows::value::VARDTL()), Value(row.second)});
        rt::send(OVARSERVER, dbf::msg::COMMIT());
    }
    // Appending leaves the position at the end, so go back to the first row before the browser is
    // redrawn.
    rt::send(OVARSERVER, dbf::msg::GOTOP());
    rt::send(ui::control(*this, names::VARWINDOW::Ctl::ODCVARBROWSER()), gui::msg::REFRESH());
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value VARWINDOW::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYUP(e);
    const gui::Model& m = gui::model();
    // Escape counts only without Shift, Ctrl or Alt. The base class has already handled the key,
    // so nothing touches the window after DESTROY.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) &&
        !m.key_down(gui::VK_MENU))
        DESTROY({});
    return Value();
}

Value VARWINDOW::PBOK() {
    DESTROY({});
    return Value();
}

Value VARWINDOW::DESTROY(rt::Args a) { return ui::TBDATAWINDOW::DESTROY(a); }

const rt::Class& VARWINDOW::static_class() {
    // Built on the first call and reused afterwards.
    static const rt::Class& c =
        ui::window_class<VARWINDOW>("VARWINDOW", ui::TBDATAWINDOW::static_class(), VARWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
