#include "mail/windows/smswin.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "mail/sms.h"
#include "mail/windows/names.fn.h"
#include "mail/windows/smswin.names.h"
#include "mail/windows/winkit.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;
using namespace mail::win;

namespace SMSSETUP_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "URL", {4, 4, 255, 43}},
    {116, "ODCSMS", &uic::TBFIXEDTEXT, ControlKind::Text, "SMS", {10, 12, 23, 13}},
    {101, "ODCMSENDAPI", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {74, 12, 178, 12}, gui::ES_AUTOHSCROLL, "SMS"},
    {117, "ODCSMS1", &uic::TBFIXEDTEXT, ControlKind::Text, "Balance Enquiry", {10, 30, 64, 12}},
    {102,
     "ODCMBALANCEAPI",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 29, 122, 12},
     gui::ES_AUTOHSCROLL,
     "Balance Enquiry"},
    {103,
     "OCCPBGETBALANCE",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "Get Balance",
     {196, 29, 57, 14},
     0,
     "Get Balance"},
    {104, "ODCGROUPBOX2", &uic::TBGROUPBOX, ControlKind::GroupBox, "Keywords", {4, 50, 254, 57}},
    {118, "ODCSMS2", &uic::TBFIXEDTEXT, ControlKind::Text, "User ID", {10, 60, 35, 12}},
    {105,
     "ODCMUSERID",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 60, 56, 12},
     gui::ES_AUTOHSCROLL,
     "User ID"},
    {120, "ODCSMS4", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {138, 60, 40, 12}},
    {106,
     "ODCMPASSWORD1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {180, 60, 72, 12},
     gui::ES_AUTOHSCROLL,
     "Password"},
    {119, "ODCSMS3", &uic::TBFIXEDTEXT, ControlKind::Text, "Sender ID", {10, 75, 43, 12}},
    {107,
     "ODCMSENDORID",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 75, 56, 12},
     gui::ES_AUTOHSCROLL,
     "Sender ID"},
    {121, "ODCSMS5", &uic::TBFIXEDTEXT, ControlKind::Text, "Message", {138, 75, 35, 12}},
    {108,
     "ODCMMESSAGE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {180, 75, 72, 12},
     gui::ES_AUTOHSCROLL,
     "Message"},
    {122, "ODCSMS6", &uic::TBFIXEDTEXT, ControlKind::Text, "Receipent ID", {10, 89, 56, 13}},
    {109,
     "ODCMPHONE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 89, 56, 13},
     gui::ES_AUTOHSCROLL,
     "Receipent ID"},
    {110, "ODCGROUPBOX3", &uic::TBGROUPBOX, ControlKind::GroupBox, "Information", {3, 108, 255, 60}},
    {124, "ODCSMS8", &uic::TBFIXEDTEXT, ControlKind::Text, "User ID", {10, 120, 35, 12}},
    {111,
     "ODCMUSERIDDATA",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 120, 178, 12},
     gui::ES_AUTOHSCROLL,
     "User ID"},
    {123, "ODCSMS7", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {10, 136, 40, 12}},
    {112,
     "ODCMPASSWORDIDDATA",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 136, 178, 12},
     gui::ES_AUTOHSCROLL | gui::ES_PASSWORD,
     "Password"},
    {125, "ODCSMS9", &uic::TBFIXEDTEXT, ControlKind::Text, "Sender ID", {10, 151, 43, 12}},
    {113,
     "ODCMSENDERIDDATA",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 151, 178, 12},
     gui::ES_AUTOHSCROLL,
     "Sender ID"},
    {126, "ODCSMS10", &uic::TBFIXEDTEXT, ControlKind::Text, "Method", {8, 173, 35, 12}},
    {127,
     "ODCMMETHOD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {76, 175, 56, 38},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL,
     "Method"},
    {114, "OCCPBSAVE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Save", {90, 188, 45, 15}, 0, "&Save"},
    {115, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {136, 188, 45, 15}, 0, "E&xit"},
};
constexpr ui::WindowDecl kWindow{"SMSSetup", {0, 0, 268, 214}, "SMS Settings", {"MS Shell Dlg", 8}, kControls};

// Control and setting, in the order the settings are saved.
struct Field {
    rt::NameConstant member;
    rt::NameConstant setting;
};
constexpr Field kFields[] = {
    {&::names::SMSSETUP::Ctl::ODCMSENDAPI, &names::GLOBALCONSTCLASS::Msg::SMSSENDMSG},
    {&::names::SMSSETUP::Ctl::ODCMBALANCEAPI, &names::GLOBALCONSTCLASS::Msg::SMSBALANCE},
    {&::names::SMSSETUP::Ctl::ODCMSENDORID, &names::GLOBALCONSTCLASS::Msg::SMSSENDORIDKEY},
    {&::names::SMSSETUP::Ctl::ODCMMESSAGE, &names::GLOBALCONSTCLASS::Msg::SMSMESSAGEKEY},
    {&::names::SMSSETUP::Ctl::ODCMPHONE, &names::GLOBALCONSTCLASS::Msg::SMSRECEIPTIDKEY},
    {&::names::SMSSETUP::Ctl::ODCMUSERID, &names::GLOBALCONSTCLASS::Msg::SMSUSERIDKEY},
    {&::names::SMSSETUP::Ctl::ODCMPASSWORD1, &names::GLOBALCONSTCLASS::Msg::SMSPASSWORD},
    {&::names::SMSSETUP::Ctl::ODCMSENDERIDDATA, &names::GLOBALCONSTCLASS::Msg::SMSSENDERIDINFO},
    {&::names::SMSSETUP::Ctl::ODCMUSERIDDATA, &names::GLOBALCONSTCLASS::Msg::SMSUSERIDINFO},
    {&::names::SMSSETUP::Ctl::ODCMPASSWORDIDDATA, &names::GLOBALCONSTCLASS::Msg::SMSPWD},
    {&::names::SMSSETUP::Ctl::ODCMMETHOD, &names::GLOBALCONSTCLASS::Msg::SMSMETHOD},
};

}  // namespace SMSSETUP_decl

Value SMSSETUP::INIT(rt::Args a) {
    begin(SMSSETUP_decl::kWindow, {a[0], Value()});
    rt::send(ctl(*this, ::names::SMSSETUP::Ctl::ODCSMS1()), gui::msg::HIDE());
    finish(SMSSETUP_decl::kWindow, {a[0], Value()});
    return Value();
}

Value SMSSETUP::POSTINIT(rt::Args a) {
    rt::send(ctl(*this, ::names::SMSSETUP::Ctl::ODCMMETHOD()), gui::msg::FILLUSING(),
             {Value(rt::Array{Value(rt::Array{Value("POST"), Value("POST")}),
                              Value(rt::Array{Value("GET"), Value("GET")})})});
    for (const auto& f : SMSSETUP_decl::kFields) {
        const Value v = core::setting(GOGLOBALCONST, f.setting(), Value(""));
        if (f.member() == ::names::SMSSETUP::Ctl::ODCMMETHOD())
            set_value(*this, f.member(), v);
        else
            put(*this, f.member(), rt::string_or_empty(v));
    }
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

bool SMSSETUP::PBSAVE() {
    if (txt(*this, ::names::SMSSETUP::Ctl::ODCMSENDAPI()).empty()) {
        util::ui().info_box(GOMAINWINDOW, "Error", "Please Enter Valid Data");
        return false;
    }
    rt::Array rows;
    for (const auto& f : SMSSETUP_decl::kFields) {
        const std::string v = f.member() == ::names::SMSSETUP::Ctl::ODCMMETHOD()
                                  ? rt::string_or_empty(value(*this, f.member()))
                                  : txt(*this, f.member());
        rt::assign(GOGLOBALCONST, f.setting(), Value(v));
        rows.add(Value(
            rt::Array{Value(f.setting().name()), Value(v), Value(v), Value(v), Value("S"), Value(" "), Value("REZU.DBF")}));
    }
    rt::call_function(names::mail_windows::fn::UPDATEFASTPARAMETERS(), {Value(rows), Value(true)});
    DESTROY({});
    return true;
}

Value SMSSETUP::PBEXIT(rt::Args) {
    DESTROY({});
    return Value();
}

bool SMSSETUP::PBGETBALANCE() {
    mail::SENDSMS("", "", true);
    return true;
}

const rt::Class& SMSSETUP::static_class() {
    using W = SMSSETUP;
    static const rt::Class& c =
        ui::window_class<W>("SMSSETUP", ui::TBDIALOGWINDOW::static_class(), SMSSETUP_decl::kWindow)
            .declared()
            .build();
    return c;
}
