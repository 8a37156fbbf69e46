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

#define TAXBOX(id, code, text, x, y) \
    { id, "ODC" code, &uic::TBCHECKBOX, ControlKind::CheckBox, text, {x, y, 60, 10}, 0, text }

constexpr ui::ControlDecl kControls[] = {
    TAXBOX(100, "SV0", "(SV0)", 14, 30),
    TAXBOX(101, "SV1", "4% (SV1)", 14, 58),
    TAXBOX(102, "SV2", "12.5 (SV2)", 84, 58),
    TAXBOX(103, "SM1", "4% (SM1)", 14, 86),
    TAXBOX(104, "SM2", "12.5 (SM2)", 84, 86),
    TAXBOX(105, "SR1", "4% (SR1)", 14, 114),
    TAXBOX(106, "SR2", "12.5 (SR2)", 84, 114),
    TAXBOX(107, "SC1", "4% (SC1)", 14, 142),
    TAXBOX(108, "SC2", "12.5 (SC2)", 84, 142),
    TAXBOX(109, "PV0", "(PV0)", 174, 30),
    TAXBOX(110, "PV1", "4% (PV1)", 174, 58),
    TAXBOX(111, "PV2", "12.5 (PV2)", 244, 58),
    TAXBOX(112, "PR1", "4% (PR1)", 174, 86),
    TAXBOX(113, "PR2", "12.5 (PR2)", 244, 86),
    TAXBOX(114, "PC1", "4% (PC1)", 174, 114),
    TAXBOX(115, "PC2", "12.5 (PC2)", 244, 114),
    TAXBOX(116, "C00", "Local 0% (C00)", 14, 182),
    TAXBOX(117, "C01", "4% (C01)", 114, 182),
    TAXBOX(118, "C02", "12.5 (C02)", 214, 182),
    TAXBOX(119, "C30", "Local 0% (C30)", 14, 206),
    TAXBOX(120, "C31", "4% (C31)", 114, 206),
    TAXBOX(121, "C32", "12.5 (C32)", 214, 206),
    TAXBOX(122, "C20", "Local 0% (C20)", 14, 230),
    TAXBOX(123, "C21", "4% (C21)", 114, 230),
    TAXBOX(124, "C22", "12.5 (C22)", 214, 230),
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

#undef TAXBOX

constexpr ui::WindowDecl kWindow{"CreateTaxType", {0, 0, 321, 276}, "Create Tax Type", {"MS Shell Dlg", 8}, kControls};

// The codes in the order of their boxes; the boxes ticked by default.
constexpr const char* kCodes[] = {"SV0", "SV1", "SV2", "SM1", "SM2", "SR1", "SR2", "SC1", "SC2",
                                  "PV0", "PV1", "PV2", "PR1", "PR2", "PC1", "PC2", "C00", "C01",
                                  "C02", "C30", "C31", "C32", "C20", "C21", "C22"};
constexpr const char* kDefaults = "SV0 SV1 SV2 PV0 PV1 PV2 C20 C21 C22";

rt::Symbol member(const std::string& code) { return rt::Symbol("ODC" + code); }

std::string rate_text(rt::Symbol setting) {
    return TRAN(core::setting(GOGLOBALCONST, setting, Value(0)), Value("99.99"));
}

}  // namespace CREATETAXTYPE_decl

Value CREATETAXTYPE::INIT(rt::Args a) {
    using namespace CREATETAXTYPE_decl;
    begin(kWindow, a);
    const Value small = ui::bold_font(8), large = ui::bold_font(9);
    for (const ui::ControlDecl& c : kControls) {
        if (!*c.member) continue;
        const std::string m = c.member;
        const bool heading = m.rfind("ODCFIXEDTEXT", 0) == 0 || m == "ODCSTAX";
        rt::assign(ui::control(*this, rt::Symbol(m)), gui::msg::FONT(), heading ? large : small);
    }
    finish(kWindow, a);
    return Value();
}

Value CREATETAXTYPE::POSTINIT(rt::Args a) {
    using namespace CREATETAXTYPE_decl;
    LREAD = Value(rt::is_true(a[3]));
    const bool shown = rt::is_true(LREAD);
    const std::string t1 = rate_text(GLOBALCONSTCLASS::Msg::TAXRATE4()),
                      t2 = rate_text(GLOBALCONSTCLASS::Msg::TAXRATE12());
    for (const char* code : kCodes) {
        const std::string c = code;
        const Value box = ui::control(*this, member(c));
        const bool by_default = std::string(kDefaults).find(c) != std::string::npos;
        rt::assign(box, gui::msg::VALUE(), Value(by_default || !shown));
        const char digit = c[2];
        if (digit == '1') rt::assign(box, gui::msg::CAPTION(), Value(t1 + "% (" + c + ")"));
        if (digit == '2') {
            const bool between = c[0] == 'C';
            rt::assign(box, gui::msg::CAPTION(), Value(t2 + "%" + (between ? " (" : "(") + c + ")"));
        }
    }
    return ui::TBDATAWINDOW::POSTINIT({a[0], a[1], a[2], LREAD});
}

Value CREATETAXTYPE::SHOW(rt::Args a) {
    rt::send(*this, gui::msg::SHOWINCENTER());
    return ui::TBDATAWINDOW::SHOW(a);
}

Value CREATETAXTYPE::KEYUP(gui::KEYEVENT* e) {
    ui::TBDATAWINDOW::KEYDOWN(e);
    if (!e || e->KEYCODE() != gui::VK_ESCAPE) return Value();
    const gui::Model& m = gui::model();
    if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU))
        rt::send(*this, gui::msg::DESTROY());
    return Value();
}

Value CREATETAXTYPE::PBOK(rt::Args) {
    trade::create_standard_tax_types(
        [this](const std::string& code) {
            return rt::is_true(rt::access(ui::control(*this, CREATETAXTYPE_decl::member(code)), gui::msg::VALUE()));
        },
        rt::is_true(LREAD));
    rt::send(*this, gui::msg::DESTROY());
    return Value(true);
}

const rt::Class& CREATETAXTYPE::static_class() {
    using W = CREATETAXTYPE;
    static const rt::Class& c =
        ui::window_class<W>("CREATETAXTYPE", ui::TBDATAWINDOW::static_class(), CREATETAXTYPE_decl::kWindow)
            .declared()
            .build();
    return c;
}

namespace trade_windows {

Value CREATTXTYPES(const Value& show_value) {
    const bool show = show_value.is_nil() || rt::is_true(show_value);
    Value window(rt::create(names::trade_windows::cls::CREATETAXTYPE(), {Value(), Value(), Value(), Value(show)}));
    if (show)
        rt::send(window, gui::msg::SHOW());
    else
        rt::send(window, ::CREATETAXTYPE::Msg::PBOK());
    return Value(true);
}

}  // namespace trade_windows
