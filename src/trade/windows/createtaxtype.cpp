/*
 * Lays out a window of 25 tick boxes, each standing for one standard tax type, and creates the
 * types whose boxes are ticked. INIT builds the controls from one constant table, then POSTINIT
 * ticks the boxes and writes the current rates into their captions. The boxes are the only record
 * of the choice: PBOK reads them back by code while the types are created, and closes the window
 * afterwards. An unattended run takes the same path, with each box ticked and PBOK sent without
 * the window being shown.
 */
#include "trade/windows/createtaxtype.h"

#include <string>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "trade/standardtaxes.h"
#include "trade/windows/createtaxtype.names.h"
#include "trade/windows/names.cls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/words.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CREATETAXTYPE_decl {

using gui::ControlKind;

// Rectangles are x, y, width, height, and each tick box lies inside the group box that titles it:
// SV1 at y 58 to 68 sits in "For Vat" at y 48 to 72. The member names are what the Ctl constants
// look up, so renaming a control means changing both. The captions with 4% or 12.5 are
// placeholders that POSTINIT replaces with the rates in the settings.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSV0", &uic::TBCHECKBOX, ControlKind::CheckBox, "(SV0)", {14, 30, 60, 10}, 0, "(SV0)"},
    {101, "ODCSV1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (SV1)", {14, 58, 60, 10}, 0, "4% (SV1)"},
    {102, "ODCSV2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (SV2)", {84, 58, 60, 10}, 0, "12.5 (SV2)"},
    {103, "ODCSM1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (SM1)", {14, 86, 60, 10}, 0, "4% (SM1)"},
    {104, "ODCSM2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (SM2)", {84, 86, 60, 10}, 0, "12.5 (SM2)"},
    {105, "ODCSR1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (SR1)", {14, 114, 60, 10}, 0, "4% (SR1)"},
    {106, "ODCSR2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (SR2)", {84, 114, 60, 10}, 0, "12.5 (SR2)"},
    {107, "ODCSC1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (SC1)", {14, 142, 60, 10}, 0, "4% (SC1)"},
    {108, "ODCSC2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (SC2)", {84, 142, 60, 10}, 0, "12.5 (SC2)"},
    {109, "ODCPV0", &uic::TBCHECKBOX, ControlKind::CheckBox, "(PV0)", {174, 30, 60, 10}, 0, "(PV0)"},
    {110, "ODCPV1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (PV1)", {174, 58, 60, 10}, 0, "4% (PV1)"},
    {111, "ODCPV2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (PV2)", {244, 58, 60, 10}, 0, "12.5 (PV2)"},
    {112, "ODCPR1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (PR1)", {174, 86, 60, 10}, 0, "4% (PR1)"},
    {113, "ODCPR2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (PR2)", {244, 86, 60, 10}, 0, "12.5 (PR2)"},
    {114, "ODCPC1", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (PC1)", {174, 114, 60, 10}, 0, "4% (PC1)"},
    {115, "ODCPC2", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (PC2)", {244, 114, 60, 10}, 0, "12.5 (PC2)"},
    {116, "ODCC00", &uic::TBCHECKBOX, ControlKind::CheckBox, "Local 0% (C00)", {14, 182, 60, 10}, 0, "Local 0% (C00)"},
    {117, "ODCC01", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (C01)", {114, 182, 60, 10}, 0, "4% (C01)"},
    {118, "ODCC02", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (C02)", {214, 182, 60, 10}, 0, "12.5 (C02)"},
    {119, "ODCC30", &uic::TBCHECKBOX, ControlKind::CheckBox, "Local 0% (C30)", {14, 206, 60, 10}, 0, "Local 0% (C30)"},
    {120, "ODCC31", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (C31)", {114, 206, 60, 10}, 0, "4% (C31)"},
    {121, "ODCC32", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (C32)", {214, 206, 60, 10}, 0, "12.5 (C32)"},
    {122, "ODCC20", &uic::TBCHECKBOX, ControlKind::CheckBox, "Local 0% (C20)", {14, 230, 60, 10}, 0, "Local 0% (C20)"},
    {123, "ODCC21", &uic::TBCHECKBOX, ControlKind::CheckBox, "4% (C21)", {114, 230, 60, 10}, 0, "4% (C21)"},
    {124, "ODCC22", &uic::TBCHECKBOX, ControlKind::CheckBox, "12.5 (C22)", {214, 230, 60, 10}, 0, "12.5 (C22)"},
    {125, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Ok", {210, 256, 50, 14}, 0, "PBOK"},
    {126, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {265, 256, 50, 14}, 0, "DESTROY"},
    {127, "ODCSTAX", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {6, 12, 152, 150}, 0, "STAX"},
    {128, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "A.  Sales", {8, 2, 80, 10}, 0, "FIXEDTEXT1"},
    {129,
     "ODCGROUPBOX1",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "For Tax Exempted",
     {10, 20, 144, 24},
     0,
     "GROUPBOX1"},
    {130, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "For Vat", {10, 48, 144, 24}, 0, "GROUPBOX2"},
    {131, "ODCGROUPBOX3", &uic::TBGROUPBOX, ControlKind::GroupBox, "For Tax On MRP", {10, 76, 144, 24}, 0, "GROUPBOX3"},
    {132,
     "ODCGROUPBOX4",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "For Tax ReImbursed Of MRP",
     {10, 104, 144, 24},
     0,
     "GROUPBOX4"},
    {133,
     "ODCGROUPBOX5",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "From ComPosition",
     {10, 132, 144, 24},
     0,
     "GROUPBOX5"},
    {134, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "B. Purchase", {168, 2, 80, 10}, 0, "FIXEDTEXT2"},
    {135, "ODCSTAX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {166, 12, 152, 122}, 0, "STAX1"},
    {136,
     "ODCGROUPBOX6",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "For Tax Exempted",
     {170, 20, 144, 24},
     0,
     "GROUPBOX6"},
    {137, "ODCGROUPBOX8", &uic::TBGROUPBOX, ControlKind::GroupBox, "For Vat", {170, 48, 144, 24}, 0, "GROUPBOX8"},
    {138,
     "ODCGROUPBOX9",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "For Tax ReImbursed Of MRP",
     {170, 76, 144, 24},
     0,
     "GROUPBOX9"},
    {139,
     "ODCGROUPBOX10",
     &uic::TBGROUPBOX,
     ControlKind::GroupBox,
     "From ComPosition",
     {170, 104, 144, 24},
     0,
     "GROUPBOX10"},
    {140, "ODCGROUPBOX11", &uic::TBGROUPBOX, ControlKind::GroupBox, "CST Free", {10, 172, 300, 22}, 0, "GROUPBOX11"},
    {141, "ODCGROUPBOX12", &uic::TBGROUPBOX, ControlKind::GroupBox, "CST 3%", {10, 196, 300, 22}, 0, "GROUPBOX12"},
    {142,
     "ODCFIXEDTEXT3",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "C. InterState Purchase",
     {8, 162, 120, 10},
     0,
     "FIXEDTEXT3"},
    {143, "", nullptr, ControlKind::GroupBox, "CST 2%", {10, 220, 300, 22}},
};

constexpr ui::WindowDecl kWindow{"CreateTaxType", {0, 0, 321, 276}, "Create Tax Type", {"MS Shell Dlg", 8}, kControls};

// The tax codes in the order of their boxes, each with its box; the code
// is what the tax type stores and its box's caption shows.
struct TaxBox {
    // Three characters, of which the third picks the rate: 1 for TAXRATE4, 2 for TAXRATE12, 0 for
    // a box that keeps its caption from the control table.
    const char* code;
    // A function that returns the control's name, hence the call in b.box() before the lookup.
    rt::NameConstant box;
};
using Ctl = ::names::CREATETAXTYPE::Ctl;
// POSTINIT and box_of both walk this table, so a box that is missing here gets neither its default
// tick nor its rate caption, and its code finds no box when PBOK asks for it.
constexpr TaxBox kBoxes[] = {
    {"SV0", &Ctl::ODCSV0}, {"SV1", &Ctl::ODCSV1}, {"SV2", &Ctl::ODCSV2}, {"SM1", &Ctl::ODCSM1}, {"SM2", &Ctl::ODCSM2},
    {"SR1", &Ctl::ODCSR1}, {"SR2", &Ctl::ODCSR2}, {"SC1", &Ctl::ODCSC1}, {"SC2", &Ctl::ODCSC2}, {"PV0", &Ctl::ODCPV0},
    {"PV1", &Ctl::ODCPV1}, {"PV2", &Ctl::ODCPV2}, {"PR1", &Ctl::ODCPR1}, {"PR2", &Ctl::ODCPR2}, {"PC1", &Ctl::ODCPC1},
    {"PC2", &Ctl::ODCPC2}, {"C00", &Ctl::ODCC00}, {"C01", &Ctl::ODCC01}, {"C02", &Ctl::ODCC02}, {"C30", &Ctl::ODCC30},
    {"C31", &Ctl::ODCC31}, {"C32", &Ctl::ODCC32}, {"C20", &Ctl::ODCC20}, {"C21", &Ctl::ODCC21}, {"C22", &Ctl::ODCC22},
};
// The boxes ticked by default.
constexpr const char* kDefaults = "SV0 SV1 SV2 PV0 PV1 PV2 C20 C21 C22";

// The box of a code; nil for a code that has none.
Value box_of(rt::Object& window, const std::string& code) {
    for (const TaxBox& b : kBoxes)
        if (code == b.code) return ui::control(window, b.box());
    return Value();
}

// The picture gives a fixed width with two decimals, so 5 becomes " 5.00" with a leading blank and
// 12.5 becomes "12.50". A setting that is absent counts as 0.
std::string rate_text(rt::Symbol setting) {
    return TRAN(core::setting(GOGLOBALCONST, setting, Value(0)), Value("99.99"));
}

}  // namespace CREATETAXTYPE_decl

// Builds the controls and sets their fonts between begin and finish, because the fonts are
// assigned through lookups by control name. The ticks and rate captions are left to POSTINIT.
Value CREATETAXTYPE::INIT(rt::Args a) {
    using namespace CREATETAXTYPE_decl;
    begin(kWindow, a);
    const Value small = ui::bold_font(8), large = ui::bold_font(9);
    for (const ui::ControlDecl& c : kControls) {
        // The "CST 2%" group box is declared without a member name, so there is no name to look it
        // up by and it is passed over here.
        if (!*c.member) continue;
        const std::string m = c.member;
        // rfind with position 0 is a prefix test, which catches the three section titles
        // ODCFIXEDTEXT1 to 3. ODCSTAX is compared whole, so ODCSTAX1 takes the smaller font with
        // the rest.
        const bool heading = m.rfind("ODCFIXEDTEXT", 0) == 0 || m == "ODCSTAX";
        rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), heading ? large : small);
    }
    finish(kWindow, a);
    return Value();
}

// Expects the fourth argument to say whether the window will be shown. It decides the starting
// ticks here and is kept in LREAD for PBOK.
Value CREATETAXTYPE::POSTINIT(rt::Args a) {
    using namespace CREATETAXTYPE_decl;
    LREAD = Value(rt::is_true(a[3]));
    const bool shown = rt::is_true(LREAD);
    const std::string t1 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE4()),
                      t2 = rate_text(names::GLOBALCONSTCLASS::Msg::TAXRATE12());
    for (const TaxBox& b : kBoxes) {
        const std::string c = b.code;
        const Value box = ui::control(*this, b.box());
        // A substring search is enough because the codes are all three characters long and the
        // list separates them with blanks, so a match cannot straddle two entries: "PV1" is found,
        // "SM1" is not.
        const bool by_default = std::string(kDefaults).find(c) != std::string::npos;
        // Shown to the user, only the nine defaults start ticked; unattended, all 25 do, since
        // nobody will be there to tick the others.
        rt::assign(box, gui::msg::VALUE(), Value(by_default || !shown));
        // Safe to index only while each code in kBoxes has at least three characters.
        const char digit = c[2];
        if (digit == '1') rt::assign(box, gui::msg::CAPTION(), Value(t1 + "% (" + c + ")"));
        if (digit == '2') {
            // Only the interstate codes have a blank before the bracket: with a rate of 12.5, C02
            // reads "12.50% (C02)" and SV2 reads "12.50%(SV2)".
            const bool between = c[0] == 'C';
            rt::assign(box, gui::msg::CAPTION(), Value(t2 + "%" + (between ? " (" : "(") + c + ")"));
        }
    }
    // The base class receives LREAD, already reduced to true or false, in place of the raw fourth
    // argument.
    return ui::TBDATAWINDOW::POSTINIT({a[0], a[1], a[2], LREAD});
}

// Centres the window before the base class shows it.
Value CREATETAXTYPE::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

Value CREATETAXTYPE::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    // A null event ends here, after the base class has had it.
    if (!e || e->KEYCODE() != gui::VK_ESCAPE) return Value();
    const gui::Model& m = gui::model();
    // Closing this way bypasses PBOK, so no tax type is created whatever is ticked.
    if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU)) DESTROY({});
    return Value();
}

// Hands the creation a predicate that answers for a code by reading its box at that moment, so
// ticks changed since POSTINIT count.
Value CREATETAXTYPE::PBOK(rt::Args) {
    trade::create_standard_tax_types(
        [this](const std::string& code) {
            return rt::is_true(rt::access(CREATETAXTYPE_decl::box_of(*this, code), gui::msg::VALUE()));
        },
        rt::is_true(LREAD));
    // Must follow the creation, because the predicate reads the boxes of this window.
    DESTROY({});
    return Value(true);
}

const rt::Class& CREATETAXTYPE::static_class() {
    using W = CREATETAXTYPE;
    // Built once, on the first call, and the same class object is returned from then on. The name
    // given here is the one by which CREATTXTYPES creates the window.
    static const rt::Class& c =
        ui::window_class<W>("CREATETAXTYPE", ui::TBDATAWINDOW::static_class(), CREATETAXTYPE_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace trade_windows {

// Nil counts as true, so a caller that leaves the argument out gets the window.
Value CREATTXTYPES(const Value& show_value) {
    const bool show = show_value.is_nil() || rt::is_true(show_value);
    // The flag goes in fourth place, where POSTINIT reads it; owner, control id and server stay
    // nil.
    Value window(rt::create(names::trade_windows::cls::CREATETAXTYPE(), {Value(), Value(), Value(), Value(show)}));
    if (show)
        rt::send(window, gui::msg::SHOW());
    else
        rt::send(window, ::names::CREATETAXTYPE::Msg::PBOK());
    // True in both cases, so the result does not tell whether any tax type was created.
    return Value(true);
}

}  // namespace trade_windows
