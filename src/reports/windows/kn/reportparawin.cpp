/*
 * Builds a small option window from one constexpr layout table. static_class hands that table to
 * the class definition, with the data window class as base, and INIT passes the same table to
 * begin and finish. Between those two calls INIT adjusts the controls, finding each by the symbol
 * of its name in the table.
 */
#include "reports/windows/kn/reportparawin.h"

#include "platform/gui/messages.h"
#include "reports/windows/kn/reportparawin.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace REPORTPARAWIN_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMINVCHLNQTY",
     &uic::TBCHECKBOX,
     ControlKind::CheckBox,
     "Include Challan Quantity",
     {8, 7, 112, 11},
     0,
     "Include Challan Quantity"},
    {101,
     "OCCPBDEFAULT",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Set Default",
     {52, 66, 56, 13},
     0,
     "Set Default"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {112, 66, 56, 13}, 0, "&OK"},
    {103, "OCCPBCANCEL", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {172, 66, 56, 12}, 0, "&Cancel"},
};
// Holds kControls, so the table has to stand above it. The rightmost button ends at 172 + 56 =
// 228, inside the width of 247.
constexpr ui::WindowDecl kWindow{
    "ReportParaWin", {0, 0, 247, 84}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

}  // namespace REPORTPARAWIN_decl

Value REPORTPARAWIN::INIT(rt::Args a) {
    begin(REPORTPARAWIN_decl::kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // The names here must match those in kControls; a control added there gets the bold face only
    // if it is listed here too.
    for (rt::Symbol m : {names::REPORTPARAWIN::Ctl::ODCMINVCHLNQTY(), names::REPORTPARAWIN::Ctl::OCCPBDEFAULT(),
                         names::REPORTPARAWIN::Ctl::OCCPBOK(), names::REPORTPARAWIN::Ctl::OCCPBCANCEL()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    rt::send(ui::control(*this, names::REPORTPARAWIN::Ctl::OCCPBDEFAULT()), gui::msg::HIDE());
    finish(REPORTPARAWIN_decl::kWindow, a);
    return Value();
}

const rt::Class& REPORTPARAWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<REPORTPARAWIN>("REPORTPARAWIN", ui::TBDATAWINDOW::static_class(), REPORTPARAWIN_decl::kWindow)
            .build();
    return c;
}
