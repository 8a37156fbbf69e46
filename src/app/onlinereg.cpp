/*
 * Shows a form with the online service's credentials and saves what the user enters. INIT sets the
 * fonts and field formats, POSTINIT then fills the edits from load_credentials, and PBREGISTER
 * gathers them into a fresh Credentials for save_credentials. The window keeps no copy of its own
 * between these calls: the controls hold the edited values until Register reads them. The control
 * table serves both the window's declaration and the font loop in INIT.
 */
#include "app/onlinereg.h"

#include "accounts/windows/tds/tdswindows.names.h"
#include "app/onlinereg.names.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "exchange/online/credentials.h"
#include "mail/windows/mailsetup.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "settings/pages/onlinepage.names.h"
#include "settings/pages/pagekit.h"
#include "transfer/windows/obrixretail.names.h"
#include "ui/controls/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace OMBRELREG_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// INIT finds a control by the member name in the second column, so that name has to agree with the
// symbols under Ctl that the other methods use.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMOBRIXCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {80, 8, 188, 12}, kEdit, "OBRIX Code"},
    {101, "ODCMUSERNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {80, 26, 188, 12}, kEdit, "User Name"},
    {102,
     "ODCMPASSWORD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {80, 44, 188, 12},
     kEdit | gui::ES_PASSWORD,
     "Password"},
    {103, "ODCMISSUEDATE", &uic::TBDATESLE, ControlKind::Edit, "", {80, 62, 60, 12}, kEdit, "Issue Date"},
    {104, "OCCPBREGISTER", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Register", {150, 90, 56, 16}, 0, "Register"},
    {105, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Exit", {212, 90, 56, 16}, 0, "Exit"},
    {106, "ODCSC_ISSUEDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Issue Date", {8, 64, 68, 10}},
    {107, "ODCSC_OBRIXCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "OBRIX Code", {8, 10, 68, 10}},
    {108, "ODCSC_USERNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "User Name", {8, 28, 68, 10}},
    {109, "ODCSC_PASSWORD", &uic::TBFIXEDTEXT, ControlKind::Text, "Password", {8, 46, 68, 10}},
};
constexpr ui::WindowDecl kWindow{"OmbrelReg", {0, 0, 278, 115}, "Ombrel Registration", {"MS Shell Dlg", 8}, kControls};

}  // namespace OMBRELREG_decl

using namespace OMBRELREG_decl;
using namespace settings_pages;

Value OMBRELREG::INIT(rt::Args a) {
    begin(kWindow, a);
    const Value bold = bold_font();
    for (const ui::ControlDecl& c : kControls) {
        Value ctl = ui::control(*this, rt::Symbol(c.member));
        if (c.kind == ControlKind::PushButton || c.kind == ControlKind::Text) set_font(ctl, bold);
    }
    // Code and user name share one character spec and the issue date gets a date spec; the
    // password is given no spec here.
    for (const rt::Symbol* m : {&Ctl::ODCMOBRIXCODE(), &Ctl::ODCMUSERNAME()})
        rt::assign(ui::control(*this, *m), dbf::msg::FIELDSPEC(),
                   core::make_field_spec(names::core::cls::CHARACTER80()));
    rt::assign(ui::control(*this, Ctl::ODCMISSUEDATE()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(names::core::cls::DATEFSYYYY()));
    finish(kWindow, a);
    return Value();
}

Value OMBRELREG::POSTINIT(rt::Args a) {
    const exchange_online::Credentials c = exchange_online::load_credentials();
    set_value(ui::control(*this, Ctl::ODCMOBRIXCODE()), Value(c.code));
    set_value(ui::control(*this, Ctl::ODCMUSERNAME()), Value(c.user));
    set_value(ui::control(*this, Ctl::ODCMPASSWORD()), Value(c.password));
    set_value(ui::control(*this, Ctl::ODCMISSUEDATE()), c.issue_date);
    // The edits are filled before the base class runs its own POSTINIT, whose answer is passed on.
    return ui::TBDATAWINDOW::POSTINIT(a);
}

Value OMBRELREG::PBREGISTER() {
    exchange_online::Credentials c;
    c.code = rt::string_or_empty(value_of(ui::control(*this, Ctl::ODCMOBRIXCODE())));
    c.user = rt::string_or_empty(value_of(ui::control(*this, Ctl::ODCMUSERNAME())));
    c.password = rt::string_or_empty(value_of(ui::control(*this, Ctl::ODCMPASSWORD())));
    // The date is handed over as the control's own value, not as text like the three fields above.
    c.issue_date = value_of(ui::control(*this, Ctl::ODCMISSUEDATE()));
    const std::string why = exchange_online::save_credentials(c);
    // An empty answer means saved. Any other text is the reason for the failure, and the early
    // return leaves the window open with the entries still in it for another try.
    if (!why.empty()) {
        util::ui().error_box(Value(this), why);
        return Value(false);
    }
    // Success closes through PBEXIT, so Register also answers true.
    return PBEXIT();
}

Value OMBRELREG::PBEXIT() {
    ENDWINDOW({});
    return Value(true);
}

const rt::Class& OMBRELREG::static_class() {
    // Built at the first call and kept for later ones.
    static const rt::Class& c =
        ui::window_class<OMBRELREG>("OMBRELREG", ui::TBDATAWINDOW::static_class(), kWindow).declared().build();
    return c;
}
