#include "settings/pages/sysparamdlg.h"

#include "core/context.h"
#include "platform/gui/control.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/inifile.h"
#include "settings/pages/names.cls.h"
#include "settings/pages/qxpages.names.h"
#include "settings/pages/sysparamdlg.names.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

namespace settings_pages {

namespace DEFFASTCONSTWINDOW_decl {
using gui::ControlKind;
// The tab control is 272 units high (the dialog and the row of buttons 8
// lower with it): the account page's lowest row, the three tax rates down
// to 257, lies inside the part of it that shows a page, under its row of
// tabs; at 264 that row was cut off at 250.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCSYSCONSTTAB", &uic::TBTABCONTROL, ControlKind::TabControl, "", {3, 0, 366, 272}, 0, ""},
    {101, "OCCSYSTEMPARAMOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {177, 274, 58, 17}, 0, "&OK"},
    {102, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Cancel", {246, 274, 54, 17}, 0, "&Cancel"},
    {103, "OCCUPDATEFASTCONST", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Apply", {308, 274, 54, 17}, 0, "&Apply"},
};
constexpr ui::WindowDecl kWindow{
    "DefRezuConstWindow", {0, 0, 373, 296}, "System Parameter", {"MS Shell Dlg", 8}, kControls};
}  // namespace DEFFASTCONSTWINDOW_decl

std::pair<std::string, std::string> sysparam_passwords() {
    auto* ini = GOINIFILE.is_object() ? dynamic_cast<INIFILESPEC*>(GOINIFILE.object_value()) : nullptr;
    if (!ini) return {};
    auto read = [&](const char* key) {
        return rt::alltrim(
            ini->GETSTRING(rt::Value("SysParamPasswords"), rt::Value(key), rt::Value(std::string(64, ' '))));
    };
    return {read("First"), read("Second")};
}

rt::Value DEFFASTCONSTWINDOW::INIT(rt::Args a) {
    namespace D = DEFFASTCONSTWINDOW_decl;
    begin(D::kWindow, a, true);
    rt::Value tabs = ui::control(*this, names::settings_pages::DEFFASTCONSTWINDOW::Ctl::ODCSYSCONSTTAB());
    set_font(tabs, bold_font());
    rt::Value self(this);
    set_caption("System Parameter");
    set_hyperlabel(gui::make_hyperlabel(names::settings_pages::cls::DEFFASTCONSTWINDOW(), "System Parameter"));
    struct Tab {
        rt::Value DEFFASTCONSTWINDOW::*member;
        rt::NameConstant cls;
        const char* caption;
    };
    static const Tab kTabs[] = {
        {&DEFFASTCONSTWINDOW::OTPVIZOROZAVIZORUZ, &names::settings_pages::cls::VIZOROZAVIZORUZ, "Account"},
        {&DEFFASTCONSTWINDOW::OTPSYSCONSTPRINTERTAB, &names::settings_pages::cls::SYSCONSTPRINTERTAB, "Printer"},
        {&DEFFASTCONSTWINDOW::OTPSYSCONSTCOLORTAB, &names::settings_pages::cls::SYSCONSTCOLORTAB, "Color"},
        {&DEFFASTCONSTWINDOW::OTPSYSCONSTTHIRDTAB, &names::settings_pages::cls::SYSCONSTTHIRDTAB, "Ombrel"},
    };
    for (const Tab& t : kTabs) {
        const rt::Symbol& cls = t.cls();
        this->*t.member = rt::Value(rt::create(cls, {self}));
        rt::send(tabs, ::names::gui::TABCONTROL::Msg::APPENDTAB(),
                 {rt::Value(cls), rt::Value(t.caption), this->*t.member});
    }
    rt::send(tabs, gui::msg::SELECTTAB(), {rt::Value(names::settings_pages::cls::VIZOROZAVIZORUZ())});
    POSTINIT({a[0], a[1]});
    return self;
}

rt::Value DEFFASTCONSTWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW(a);
}

rt::Value DEFFASTCONSTWINDOW::UPDATEFASTCONST() {
    auto [first, second] = sysparam_passwords();
    util::PasswordMatch m = util::PasswordMatch::None;
    if (!first.empty() || !second.empty()) m = util::ui().ask_password(rt::Value(this), first, second, "");
    if (m != util::PasswordMatch::None) {
        for (const rt::Value* page :
             {&OTPVIZOROZAVIZORUZ, &OTPSYSCONSTCOLORTAB, &OTPSYSCONSTPRINTERTAB, &OTPSYSCONSTTHIRDTAB})
            if (page->is_object()) rt::send(*page, names::settings_pages::CSYSCONSTDEFAULTTAB::Msg::SCSAVETAB());
    } else {
        util::ui().info_box(GOMAINWINDOW, "Information", "Sorry You Can not change the Account System Constant");
    }
    return rt::Value(true);
}

rt::Value DEFFASTCONSTWINDOW::SYSTEMPARAMOK() {
    rt::Ref<DEFFASTCONSTWINDOW> keep(this);
    UPDATEFASTCONST();
    DESTROY({});
    return rt::Value(true);
}

const rt::Class& DEFFASTCONSTWINDOW::static_class() {
    using W = DEFFASTCONSTWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("DEFFASTCONSTWINDOW", ui::TBDIALOGWINDOW::static_class(), DEFFASTCONSTWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

}  // namespace settings_pages
