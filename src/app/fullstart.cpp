/*
 * Builds the application and settings objects for three product starts, registers a block that
 * restores company settings, and passes control to main_screen. The settings objects live in
 * shared globals such as GOKNCONST and GOQXCONST, so a start must create one before assigning to
 * it. The restore block is stored on the application object and does its work later, when a
 * company is made current, with the window as its argument. The start functions are private to
 * this unit and become reachable through add_full_starts, which binds them to message names. The
 * heading is likewise computed on demand from the globals, so it follows the current company and
 * session.
 */
#include "app/fullstart.h"

#include "admin/curpcompany.h"
#include "admin/names.cls.h"
#include "app/mainwindow.names.h"
#include "app/names.msg.h"
#include "app/names.value.h"
#include "app/start.h"
#include "app/tempclass.names.h"
#include "core/appid.names.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/names.cls.h"
#include "settings/printer.h"
#include "settings/qxconst.names.h"
#include "settings/rezu.h"
#include "settings/sysconst.names.h"
#include "ui/framework/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace app {
namespace {

// The restore run each time a company is made current under a full start:
// the company-selection step (where the edition has one), the edition's
// constants, the rezu and printer settings, then the edition's own start.
enum class Restore { FirstEdition, SecondEdition, AccountsOnly };

// Returns a one-argument block paired with its source text. The native code and the text describe
// the same steps, so a change to one must be made in the other as well.
Value full_restore_block(Restore kind) {
    // Indexed by the numeric value of Restore, so the order here must match the enumerators:
    // SecondEdition is 1 and picks the "QX" text.
    static const char* const texts[] = {
        "{|oWin| oWin:CompanyTbSelect(), ResKnConst(), ResFastConst(), ResPrnConst(), oWin:DefineKnQxMenu(.T., \"KN\") }",
        "{|oWin| oWin:CompanyTbSelect(), ResQxConst(), ResFastConst(), ResPrnConst(), oWin:DefineKnQxMenu(.T., \"QX\") }",
        "{|oWin| ResFastConst(), ResPrnConst(), oWin:DefineAcMenu(.T.) }"};
    // The kind is captured by value because the block outlives this call: it is kept by the
    // application object and run at later company changes.
    return Value(rt::make_block(
        [kind](rt::Args a) {
            const Value& window = a[0];
            // The company selection comes first and the menu last, so the constants are reloaded
            // for the chosen company before the menu is defined. AccountsOnly has neither this
            // step nor edition constants.
            if (kind != Restore::AccountsOnly) rt::send(window, names::MAINWINDOW::Msg::COMPANYTBSELECT());
            if (kind == Restore::FirstEdition) RESKNCONST();
            if (kind == Restore::SecondEdition) RESQXCONST();
            RESFASTCONST();
            RESPRNCONST();
            if (kind == Restore::AccountsOnly)
                rt::send(window, names::TEMPCLASS::Msg::DEFINEACMENU(), {Value(true)});
            else
                rt::send(window, names::TEMPCLASS::Msg::DEFINEKNQXMENU(),
                         {Value(true), Value(kind == Restore::FirstEdition ? "KN" : "QX")});
            return Value();
        },
        texts[static_cast<int>(kind)], 1));
}

Value new_object(const rt::Symbol& cls, rt::Args a = {}) { return Value(rt::create(cls, a)); }

Value APP_KNSTART(rt::Object& self, rt::Args a) {
    // The three arguments are the agent edition, the ZVT variant and reports only, read by
    // position.
    const bool agent = rt::is_true(a[0]), zvt = rt::is_true(a[1]), reports_only = rt::is_true(a[2]);
    Value app = new_object(names::core::cls::APPLICATIONID(), {Value("C:\\KN")});
    GOSYSCONST = new_object(names::settings::cls::SYSCONSTCLASS());
    GOKNCONST = new_object(names::settings::cls::KNCONSTCLASS());
    GOQXCONST = new_object(names::settings::cls::QXCONSTCLASS());
    GOCURPCOMPANY = new_object(names::admin::cls::CURPCOMPANYCLASS());
    // These flags are set on the object just created above; creating GOKNCONST again later would
    // lose them.
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::REPORTSONLY(), Value(reports_only));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG(), Value(agent));
    rt::send(app, names::APPLICATIONID::Msg::UPDATEVERINFO(), {Value(), Value(), Value("KN")});
    show_splash(self, {app});
    // The blocks and settings must be on the application object before main_screen receives it at
    // the end.
    core::set_company_change_block(app, full_restore_block(Restore::FirstEdition));
    core::set_caption_block(app,
                            Value(rt::make_block([](rt::Args) { return full_start_heading(); }, "{|| FullStartHeading() }")));
    core::set_main_menu(app, Value(names::ui_framework::msg::MAINMENU()));
    core::set_database_driver(app, Value("DBFCDX"));
    core::set_help_file(app, Value("Kestrune.HLP"));
    rt::settings().digits = 15;
    // The agent flag wins over the ZVT flag when both are true. SYSADMIN is set here only when
    // both are false.
    if (agent)
        rt::try_send(app, names::app::msg::INITFORCNF());
    else if (zvt)
        rt::send(app, names::APPLICATIONID::Msg::INITFORZVT());
    else
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::SYSADMIN(), Value(true));
    return main_screen(self, {app});
}

// Sets name, release and version directly where the other two starts send UPDATEVERINFO, and
// creates none of the settings globals. It returns the APP object itself, not the result of
// main_screen.
Value APP_VELTSTART(rt::Object& self, rt::Args) {
    Value app = new_object(names::core::cls::APPLICATIONID(), {Value("C:\\VELT")});
    core::set_application_name(app, Value("ACCOUNTING SYSTEM"));
    core::set_release_info(app, Value("VERSION VELT #9.1.1"));
    core::set_version(app, Value("VELT 9.1.1"));
    core::set_company_change_block(app, full_restore_block(Restore::AccountsOnly));
    core::set_main_menu(app, Value(names::ui_framework::msg::MAINMENU()));
    core::set_database_driver(app, Value("DBFCDX"));
    core::set_help_file(app, Value("Accounts.HLP"));
    main_screen(self, {app});
    return Value(&self);
}

Value APP_QXSTART(rt::Object& self, rt::Args) {
    Value app = new_object(names::core::cls::APPLICATIONID(), {Value("C:\\QX")});
    GOQXCONST = new_object(names::settings::cls::QXCONSTCLASS());
    rt::assign(GOQXCONST, names::QXCONSTCLASS::Msg::SYSADMIN(), Value(true));
    rt::assign(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT(), Value(false));
    // This start passes its edition code to the constructor, while APP_KNSTART creates the same
    // class without arguments.
    GOSYSCONST = new_object(names::settings::cls::SYSCONSTCLASS(), {Value("QX")});
    GOKNCONST = new_object(names::settings::cls::KNCONSTCLASS());
    GOCURPCOMPANY = new_object(names::admin::cls::CURPCOMPANYCLASS());
    core::set_database_driver(app, Value("DBFCDX"));
    core::set_help_file(app, Value("Brask.Hlp"));
    rt::settings().digits = 15;
    const bool vat = core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT());
    if (vat) {
        rt::assign(GOQXCONST, names::QXCONSTCLASS::Msg::SYSADMIN(), Value(false));
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::BRASKASQZ(), Value(true));
    }
    rt::send(app, names::APPLICATIONID::Msg::UPDATEVERINFO(), {Value(), Value(), Value("QX")});
    core::set_company_change_block(app, full_restore_block(Restore::SecondEdition));
    core::set_main_menu(app, Value(vat ? names::app::value::QZMAINMENU() : names::ui_framework::msg::MAINMENU()));
    // The call with true comes before the main screen because its answer is passed on as the third
    // argument; the call with false has to wait until main_screen returns. The result is held in a
    // local so that this last call can run before it is returned.
    const std::string last = LASTSELECTEDDIR(app, Value(true));
    Value result = main_screen(self, {app, Value(), Value(last)});
    LASTSELECTEDDIR(app, Value(false));
    return result;
}

}  // namespace

Value full_start_heading() {
    std::string name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    // Cutting to 45 first keeps the unsigned subtraction below from wrapping around: a name of 60
    // characters becomes 45 and leaves a pad of 0.
    if (name.size() > 45) name.resize(45);
    const size_t pad = 45 - name.size();
    const bool online = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION());
    const bool rights = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERNETCONNECT());
    std::string h = "#MRWL# ";
    // An odd blank goes to the right: a name of 20 leaves a pad of 25, split into 12 before and 13
    // after. The name field is thus 45 characters wide for any name, and an empty one gives 45
    // blanks.
    h.append(pad / 2, ' ').append(name).append(pad - pad / 2, ' ');
    h += " Session : " + SESSION(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE())) +
         std::string(8, ' ');
    h += " ( Active User : " +
         rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    h += std::string(" Internet :") + (online ? "Active " : "InActive");
    h += std::string(" User Rights:") + (rights ? "Yes" : "No");
    // Access needs both flags: an active connection without the user's right shows "Active", "No"
    // and then "No".
    h += std::string(" Access :") + (online && rights ? "Yes" : "No") + ")";
    return Value(h);
}

void add_full_starts(rt::Class& app_class) {
    // The message names are the only link to these functions, which have internal linkage.
    app_class.add_method(names::app::msg::KNSTART(), APP_KNSTART);
    app_class.add_method(names::app::msg::VELTSTART(), APP_VELTSTART);
    app_class.add_method(names::app::msg::QXSTART(), APP_QXSTART);
}

}  // namespace app
