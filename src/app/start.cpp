/*
 * Starts the program, from registering classes and commands to running the event loop and
 * quitting. run_program calls register_start, creates the application object and sends it START;
 * APP_START asks for the package, creates the settings objects and hands an application object to
 * main_screen. main_screen prepares globals, folders and dates, opens the main window with a
 * company or the company list, and enters the event loop again after a recovered error. The steps
 * share globals such as GOGLOBALCONST, GOCURCOMPANY and GOMAINWINDOW, so their order matters.
 * Quitting throws ProgramEnd, which main_screen or run_program catches.
 */
#include "app/start.h"

#include <filesystem>
#include <mutex>

#include "accounts/cashmemo.h"
#include "accounts/repostcommands.h"
#include "accounts/salesposting.names.h"
#include "accounts/tds/commands.h"
#include "accounts/windows/bank/balvalid.h"
#include "accounts/windows/bank/pdcrepost.h"
#include "accounts/windows/bank/pdcvoucher.h"
#include "accounts/windows/bank/reconcileprint.h"
#include "accounts/windows/codecommands.h"
#include "accounts/windows/masters/missingcodes.h"
#include "accounts/windows/register.h"
#include "accounts/windows/tax/vatcommands.h"
#include "accounts/windows/tds/form16aprint.h"
#include "accounts/windows/transfer/importdata.h"
#include "accounts/windows/transfer/opbaldiffwin.h"
#include "accounts/windows/transfer/vouchertransfer.h"
#include "accounts/windows/vouchers/commands.h"
#include "accounts/windows/vouchers/voucherlist.h"
#include "admin/closing/windows/closedata.h"
#include "admin/company.names.h"
#include "admin/corruption/windows/netuse.h"
#include "admin/corruption/windows/register.h"
#include "admin/curpcompany.h"
#include "admin/curpcompany.names.h"
#include "admin/dbutil/windows/register.h"
#include "admin/masters/windows/register.h"
#include "admin/names.cls.h"
#include "admin/validation/windows/balancevalidation.h"
#include "admin/windows/companybrowser.names.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/register.h"
#include "admin/windows/usercommands.h"
#include "app/commandtable.h"
#include "app/companytools.h"
#include "app/daybook.h"
#include "app/errhandler.h"
#include "app/fullstart.h"
#include "app/handcommands.h"
#include "app/mainwindow.h"
#include "app/mainwindow.names.h"
#include "app/names.cls.h"
#include "app/names.fn.h"
#include "app/names.msg.h"
#include "app/notify.h"
#include "app/openhooks.h"
#include "app/outside.h"
#include "app/sessionend.h"
#include "app/setupcommands.h"
#include "app/taxcommands.h"
#include "app/tempclass.h"
#include "app/tempclass.names.h"
#include "app/utilcommands.h"
#include "app/vrqfirstwin.h"
#include "core/appfolder.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/register.h"
#include "core/serverhelp.h"
#include "declared_classes/app.h"
#include "designer/windows/query/queryprint.h"
#include "designer/windows/register.h"
#include "designer/windows/report/exchangewin.h"
#include "designer/windows/report/gridrep.h"
#include "designer/windows/report/repbrowseface.h"
#include "designer/windows/report/repprintface.h"
#include "exchange/windows/register.h"
#include "field_classes/app.h"
#include "formats/exchange/register.h"
#include "formats/windows/register.h"
#include "platform/ado/ado.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/app.h"
#include "platform/gui/app.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/types.h"
#include "platform/gui/window.names.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/preview.h"
#include "reports/windows/register.h"
#include "settings/edconst.h"
#include "settings/inifile.h"
#include "settings/knconst.names.h"
#include "settings/names.cls.h"
#include "settings/pages/register.h"
#include "settings/printer.h"
#include "settings/rezu.h"
#include "tables/register.h"
#include "tables/windows/register.h"
#include "trade/labels/barcodecommands.h"
#include "trade/windows/labels/commands.h"
#include "trade/windows/labels/lotupdate.h"
#include "trade/windows/validation/balvalid.h"
#include "transfer/windows/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "ui/framework/names.cls.h"
#include "ui/picklists/register.h"
#include "ui/register.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/panelslot.h"
#include "util/ui.h"

using rt::Value;

namespace app {
namespace {

// Used both as the main window's caption while no company is given and as the opening words of
// start_heading.
constexpr const char* kMaker = "Merrowind (India) Pvt. Ltd.";

// The settings restore an accounting edition runs each time a company is
// made current: company-selection hook, edition constants, the company's
// rezu settings (with the editions' cached ones and the colours) and the
// printer settings, then the edition's start with login and menu.
Value restore_block(const char* edition) {
    // The block is kept in the application object and runs long after this call, so it captures
    // its own copy of the code. The code also completes the block's source text: "KN" gives
    // RestoreBlockKN.
    std::string code = edition;
    return Value(rt::make_block(
        [code](rt::Args a) {
            const Value& window = a[0];
            rt::send(window, names::MAINWINDOW::Msg::COMPANYTBSELECT(), {Value(true)});
            RESKNCONST();
            RESFASTCONST();
            RESPRNCONST();
            corruption_windows::restore_lpt1_queue();
            rt::send(window, names::TEMPCLASS::Msg::DEFINEKNQXMENU(), {Value(true), Value(code)});
            return Value();
        },
        "{|oWin| RestoreBlock" + code + "(oWin) }", 1));
}

// The retail counterpart runs the selection hook without an argument and restores no constants or
// printer settings; then it builds the retail menu.
Value retail_restore_block() {
    return Value(rt::make_block(
        [](rt::Args a) {
            rt::send(a[0], names::MAINWINDOW::Msg::COMPANYTBSELECT());
            rt::send(a[0], names::MAINWINDOW::Msg::DEFINERETAILMENU(), {Value(true)});
            return Value();
        },
        "{|oWin| RestoreBlockRetail(oWin) }", 1));
}

// A block and not a finished text, so that each evaluation builds the heading from the company
// current at that moment.
Value heading_block() {
    return Value(rt::make_block([](rt::Args) { return start_heading(); }, "{|| StartHeading() }"));
}

// The application object of a package, with the texts of its column.
Value make_application(bool retail, bool update_version, Value restore, rt::Symbol menu) {
    Value app(rt::create(names::core::cls::APPLICATIONID()));
    // Of the three starts only "U" asks for this here; the retail start updates the version info
    // on its own object instead.
    if (update_version) core::update_version_info(app, Value());
    core::set_release_info(app, Value(retail ? "#Release 15.1# May 2016" : "#Release 14.1# Sep 2014"));
    core::set_version(app, Value(retail ? "VRQ 15.1" : "VRQ 14.1"));
    core::set_release_date(app, Value::date(retail ? rt::ymd_to_day(2016, 5, 12) : rt::ymd_to_day(2014, 9, 3)));
    core::set_install_date(app, Value::date(rt::today()));
    core::set_application_name(app, Value("V.R.Q."));
    core::set_company_change_block(app, restore);
    core::set_caption_block(app, heading_block());
    // The retail start passes a null symbol, so no main menu is named; its restore block sends
    // DEFINERETAILMENU for that.
    if (!menu.is_null()) core::set_main_menu(app, Value(menu));
    core::set_database_driver(app, Value("DBFCDX"));
    return app;
}

// The Windows folder keeps the program's INI file; a fresh drive map has
// none yet. A folder that cannot be made is reported by the INI file.
void make_windows_folder(const std::string& folder) {
    std::string path = os::resolve(folder);
    if (path.empty()) return;
    // With an error code given, create_directories reports a failure there instead of throwing,
    // and the start goes on.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
}

// True only when the box's answer counts as true, so the caller can treat any other answer as a
// refusal.
bool ok_cancel(const std::string& caption, const std::string& text) {
    rt::Ref<rt::Object> box =
        rt::create(names::ui_dialogs::cls::TBOKCANCELBOX(), {GOMAINWINDOW, Value(caption), Value(text)});
    Value answer = rt::send(*box, gui::msg::SHOW());
    return rt::is_true(answer);
}

// ---- the methods added to APP --------------------------------------------------------------

Value APP_CURRETAILCOMPANY(rt::Object&, rt::Args a);

// Asks for the package first, because the letter decides which constants and which application
// object are made. Each package ends in main_screen, whose result is returned once the program's
// main loop is over.
Value APP_START(rt::Object& self, rt::Args) {
    std::string letter = choose_package();
    // "C" works with the "QX" system constants and every other letter with "KN". Both branches
    // create all three objects, so later code finds each global filled whichever package runs.
    if (letter == "C") {
        GOQXCONST = Value(rt::create(names::settings::cls::QXCONSTCLASS()));
        GOSYSCONST = Value(rt::create(names::settings::cls::SYSCONSTCLASS(), {Value("QX")}));
        GOKNCONST = Value(rt::create(names::settings::cls::KNCONSTCLASS()));
    } else {
        GOSYSCONST = Value(rt::create(names::settings::cls::SYSCONSTCLASS(), {Value("KN")}));
        GOKNCONST = Value(rt::create(names::settings::cls::KNCONSTCLASS()));
        GOQXCONST = Value(rt::create(names::settings::cls::QXCONSTCLASS()));
    }
    GOCURPCOMPANY = Value(rt::create(names::admin::cls::CURPCOMPANYCLASS()));
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER(), Value(true));

    // No company is passed for "U" or "C", so main_screen goes by way of the company list.
    if (letter == "U") {
        Value app = make_application(false, true, restore_block("KN"), names::transfer_windows::cls::VRQEMPTYMENUSEP());
        return main_screen(self, {app});
    }
    if (letter == "C") {
        Value app =
            make_application(false, false, restore_block("QX"), names::transfer_windows::cls::VRQEMPTYMENUBRASKSEP());
        return main_screen(self, {app});
    }
    if (letter == "R") {
        if (!ISDIREXIST(Value("C:\\Retail"))) (void)os::make_dir("C:\\Retail");
        Value app(rt::create(names::core::cls::APPLICATIONID()));
        // The company needs the application object for its folder's path, so a bare object is made
        // first and gets its version and release afterwards.
        Value company = APP_CURRETAILCOMPANY(self, {app});
        if (!company.is_object() || !rt::is_instance_of(*company.object_value(), names::core::cls::CURCOMPANYCLASS()))
            throw rt::Error::make(rt::EG_ARG, "CURRETAILCOMPANY", "Company object expected");
        core::update_version_info(app, Value());
        // This second object serves only as a source for take_release_of. main_screen is given
        // app, so a value set on filled counts only if that call carries it over.
        Value filled = make_application(true, false, retail_restore_block(), rt::Symbol());
        core::take_release_of(app, filled);
        core::init_for_retail(app);
        return main_screen(self, {app, company});
    }
    // Reached when the letter is none of U, C and R: no window opens, the application object is
    // told to destroy itself and the result is empty.
    rt::try_send(self, gui::msg::DESTROY());
    return Value();
}

// Makes the retail company from fixed values without reading a company list. DIR keeps the bare
// name "Retail", while the full path is used only to create the folder when it is absent.
Value APP_CURRETAILCOMPANY(rt::Object&, rt::Args a) {
    std::string folder = core::add_exec_path(a[0], "Retail");
    Value company(rt::create(names::core::cls::CURCOMPANYCLASS()));
    rt::assign(company, names::CURCOMPANYCLASS::Msg::ISNO(), Value("Retail"));
    rt::assign(company, names::CURCOMPANYCLASS::Msg::NAME(), Value("Larkspindle"));
    rt::assign(company, names::CURCOMPANYCLASS::Msg::DIR(), Value("Retail"));
    rt::Ymd now = rt::day_to_ymd(rt::today());
    int32_t start = rt::ymd_to_day(now.year, 4, 1);
    // 364 days after 1 April is 31 March of the next year unless a 29 February lies between. From
    // 1 April 2023 it gives 30 March 2024; the day after is the 31st, not the 1st, so one day is
    // added. From 1 April 2024 it gives 31 March 2025, which stays.
    int32_t end = start + 364;
    if (rt::day_to_ymd(end + 1).day != 1) ++end;  // a year holding 29 February
    rt::assign(company, names::CURCOMPANYCLASS::Msg::STARTDT(), Value::date(start));
    rt::assign(company, names::CURCOMPANYCLASS::Msg::ENDDT(), Value::date(end));
    if (!ISDIREXIST(Value(folder))) (void)os::make_dir(folder);
    return company;
}

// GLOBALCLOSE runs before the throw, while the globals are still in place. Leaving by exception
// lets the destructors on the stack run on the way out, so code between here and the catch must
// let ProgramEnd pass.
[[noreturn]] void quit_program() {
    GLOBALCLOSE();
    throw ProgramEnd{};
}

Value APP_TBQUIT(rt::Object&, rt::Args) { quit_program(); }

// Takes the application object and, optionally, a company. The order counts: runtime settings come
// first, then the global objects, then the folders, whose checks can still end the program.
Value APP_MAINSETUP(rt::Object&, rt::Args a) {
    const Value& app = a[0];
    _INITPROC1();
    GOGLOBALCONST = Value(rt::create(names::core::cls::GLOBALCONSTCLASS(), {app}));
    make_windows_folder(GETWINDIR());
    GOINIFILE = Value(rt::create(names::settings::cls::INIFILESPEC(), {Value(GETWINDIR() + "\\MRWLAPP.INI")}));
    // The retail start brings its own company; otherwise an empty one is made, so the global holds
    // an object before a company is chosen.
    GOCURCOMPANY = a[1].is_object() ? a[1] : Value(rt::create(names::core::cls::CURCOMPANYCLASS()));
    Value help(DEFAULTDIR(core::help_file(app), Value("C:\\Window")));
    core::set_help_file(app, help);
    // The display gets the same path as the help file entry above; main_screen later reads it back
    // and gives it to the main window.
    core::set_help_display(app, Value(rt::create(names::platform_gui::cls::HELPDISPLAY(), {help})));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID(), app);

    std::string program = core::executable_dir(app);
    if (!ISDIREXIST(Value(program))) {
        int32_t err = MAKEDIR(Value(program));
        // Success needs both a zero result and a folder that is really there. Otherwise the user
        // can create it by hand and press OK to go on, while a refusal ends the program.
        if (err != 0 || !ISDIREXIST(Value(program))) {
            if (!ok_cancel("Fail to Create Executable Directory",
                           "Please Create " + program + " manually and select ok if ready"))
                quit_program();
        }
    }
    for (const char* sub : {"MRWLTEMP", "PADATA"}) {
        Value folder(core::add_exec_path(app, sub));
        if (!ISDIREXIST(folder)) MAKEDIR(folder);
    }
    // Set after the folder question is settled, because a refusal there never gets this far.
    rt::settings().default_dir = os::slash_ended(program);
    std::string driver = core::database_driver(app);
    // An application object that names no driver leaves the one _INITPROC1 has set.
    if (!driver.empty()) rt::settings().driver = driver;
    if (core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::DESKJET()))
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PGMARGIN(), Value(16));
    return Value(true);
}

// The message form of the check: the application is the owner of the boxes and the clock gives the
// date.
Value APP_CHECKCURRENTDATE(rt::Object& self, rt::Args) { return Value(check_current_date(Value(&self), rt::today())); }

}  // namespace

// Takes a day number, where 0 means no date. A date from 2000 to 2079 is accepted unasked; for any
// other the user is asked until one fits, so the result is always true. A clock at 31 December
// 1999 brings up the box, while 1 January 2000 passes.
bool check_current_date(const Value& owner, int32_t today) {
    int32_t d = today;
    auto in_range = [](int32_t day) {
        // 0 is refused before the conversion, as it stands for no date and has no year to compare.
        if (day == 0) return false;
        int y = rt::day_to_ymd(day).year;
        return y >= 2000 && y <= 2079;
    };
    if (!in_range(d)) {
        Value shown = Value::date(d);
        for (;;) {
            rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::INPUTBOX(), {owner});
            Value answer = rt::send(
                *box, gui::msg::SHOW(),
                {Value(), Value("Enter Current Date"), Value(rt::create(names::platform_dbf::cls::DATEFS())), shown});
            // An answer that is no date becomes 0, which in_range refuses, so the loop goes on to
            // the error box and asks again.
            d = answer.is_date() ? answer.date_value() : 0;
            if (in_range(d)) break;
            // A refused date is shown again for correction; an answer that was no date gives an
            // empty field.
            shown = answer.is_date() ? answer : Value::empty_date();
            rt::Ref<rt::Object> err = rt::create(names::ui_dialogs::cls::TBERRORBOX(),
                                                 {owner, Value("Year of the date must be in between 2000 and 2079")});
            rt::send(*err, gui::msg::SHOW());
        }
    }
    // All five dates begin at the same day. They are kept only if GOGLOBALCONST exists, which is
    // why main_screen runs APP_MAINSETUP before this check.
    if (GOGLOBALCONST.is_object())
        for (rt::Symbol f : {names::GLOBALCONSTCLASS::Msg::CURRENTDATE(), names::GLOBALCONSTCLASS::Msg::STMTDATE(),
                             names::GLOBALCONSTCLASS::Msg::TDATE(), names::GLOBALCONSTCLASS::Msg::LDATE(),
                             names::GLOBALCONSTCLASS::Msg::FDATE()})
            rt::assign(GOGLOBALCONST, f, Value::date(d));
    return true;
}

Value show_splash(rt::Object&, rt::Args a) {
    // The splash is optional: if no object can be created the start goes on, and the answer is
    // true either way.
    if (rt::Ref<rt::Object> splash = rt::try_create(names::app::cls::MAINSPLASH())) {
        rt::send(*splash, gui::msg::SHOW(), {Value(3), Value(true), a[0]});
        gui::pump_events();
    }
    return Value(true);
}

// Takes the application object, then optionally a company and a company folder. APP_START gives
// two at most, so the absent ones must read as no object and no text. The folder counts only when
// there is no company and the application object names no folder itself.
Value main_screen(rt::Object& self, rt::Args a) {
    Value me(&self);
    // A cast to a reference throws std::bad_cast when self is not an APP, so a wrong object stops
    // here, before the setup.
    auto& application = dynamic_cast<gui::APP&>(self);
    const Value app = a[0];
    const Value company = a[1];
    const Value folder = a[2];
    bool run = true, first = true;
    Value result;
    // Stays in force until main_screen returns, so it covers the setup as well as the event loop.
    rt::ErrorHandlerScope handler(TBDEFERROR);
    try {
        for (;;) {
            bool done = false;
            // done becomes true only when the work reaches its end. After a recovered error it is
            // still false, and the outer loop makes another pass.
            rt::recover([&] {
                if (first) {
                    // Cleared before the work starts, so an error during setup does not repeat it:
                    // the next pass goes straight to the event loop and no second main window is
                    // made.
                    first = false;
                    APP_MAINSETUP(self, {app, company});
                    APP_CHECKCURRENTDATE(self, {});
                    Value main(rt::create(names::ui_dialogs::upper::MAINWINDOW(), {me}));
                    rt::assign(main, names::gui::WINDOW::Msg::HELPDISPLAY(), core::help_display(app));
                    // Without a company the window gets the entry menu and the maker's name; with
                    // one, neither is set here.
                    if (!company.is_object()) {
                        rt::assign(main, gui::msg::MENU(),
                                   Value(rt::create(names::ui_framework::cls::EMPTYENTRYMENU())));
                        rt::assign(main, gui::msg::CAPTION(), Value(kMaker));
                    }
                    // Stored before SHOW, so code that runs while the window opens already finds
                    // it in the global.
                    GOMAINWINDOW = main;
                    rt::send(main, gui::msg::SHOW(), {Value(static_cast<int>(gui::kShowNormal))});
                    if (!company.is_object()) {
                        rt::Ref<rt::Object> list = rt::create(names::admin_windows::cls::COMPANYBROWSER(), {main});
                        std::string codir = rt::alltrim(rt::string_or_empty(core::company_folder(app)));
                        std::string given = rt::alltrim(rt::string_or_empty(folder));
                        // The application object's own folder wins over the one passed in. A
                        // passed folder is stored in the application object before the selection,
                        // so either way the object names the folder selected; with neither, the
                        // list is shown for the user to choose.
                        if (!codir.empty()) {
                            rt::send(*list, names::COMPANYBROWSER::Msg::SELECTBYDIR(), {Value(codir)});
                        } else if (!given.empty()) {
                            core::set_company_folder(app, Value(given));
                            rt::send(*list, names::COMPANYBROWSER::Msg::SELECTBYDIR(), {Value(given)});
                        } else {
                            rt::send(*list, gui::msg::SHOW());
                        }
                    } else {
                        // A false answer from the company clears run, so the event loop is not
                        // entered and the result stays empty.
                        run = rt::is_true(rt::send(company, names::CURPCOMPANYCLASS::Msg::SETASCURRENT(),
                                                   {main, core::company_change_block(app), Value(true)}));
                    }
                }
                if (run) result = application.EXEC({});
                done = true;
                return Value();
            });
            if (done) break;
        }
    } catch (const ProgramEnd&) {
    }
    // If ProgramEnd ended the loop, EXEC never returned a value and the result is empty.
    return result;
}

namespace {

// Runs the event loop alone, without setup. Each recovered error enters EXEC again, and its normal
// return ends the loop; ProgramEnd is not caught here and goes on to the caller.
Value APP_EXECWITHOUTERROR(rt::Object& self, rt::Args) {
    auto& application = dynamic_cast<gui::APP&>(self);
    Value result;
    rt::ErrorHandlerScope handler(TBDEFERROR);
    for (;;) {
        bool done = false;
        rt::recover([&] {
            result = application.EXEC({});
            done = true;
            return Value();
        });
        if (done) return result;
    }
}

// Answers DISABLE and ENABLE on the application class, so either message can be sent to it and
// changes nothing.
Value always_true(rt::Object&, rt::Args) { return Value(true); }

}  // namespace

// These settings are shared by the whole runtime, so APP_MAINSETUP calls this before it creates
// its objects.
void _INITPROC1() {
    rt::Settings& s = rt::settings();
    s.deleted_hidden = true;
    s.exact = true;
    s.exclusive = false;
    s.ansi = false;
    // A starting value only; APP_MAINSETUP replaces it with the application object's driver when
    // that names one.
    s.driver = "DBFCDX";
    s.date_country = 3;
    // With the century on, 3 September 2014 has the form 03/09/2014, otherwise 03/09/14.
    s.date_format = s.century() ? "DD/MM/YYYY" : "DD/MM/YY";
    s.lock_tries = 5;
    // As with SET EPOCH in xBase, two-digit years count from 1950: 50 means 1950 and 49 means
    // 2049.
    s.epoch = 1950;
    s.error_log = true;
}

// Works in two directions: a true read returns what the file holds, anything else writes the
// current company's folder into it. Despite its extension the file contains just that text.
// Without an application object there is no path, so the result is empty.
std::string LASTSELECTEDDIR(const Value& app, const Value& read) {
    if (!app.is_object()) return std::string();
    std::string file = core::add_exec_path(app, "LASTSELC.DBF");
    if (rt::is_true(read)) {
        os::Result<std::string> r = os::read_file(file);
        // A file that cannot be read, such as before the first write, gives an empty string and no
        // error.
        return r.ok() ? r.value : std::string();
    }
    std::string dir = rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::DIR()));
    // With no current company or a blank folder the file is left alone, so it keeps the folder
    // written earlier.
    if (!GOCURCOMPANY.is_object() || rt::alltrim(dir).empty()) return std::string();
    (void)os::write_file(file, dir);
    // The caller gets the folder whether or not the write succeeded.
    return dir;
}

// Centres the company name in a field of 45 characters, so the session text after it starts at the
// same position for every company.
Value start_heading() {
    std::string name =
        rt::alltrim(rt::string_or_empty(core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::NAME())));
    // The cut must come before the subtraction below, which is unsigned and would wrap to a huge
    // number for a longer name.
    if (name.size() > 45) name.resize(45);
    // An odd remainder puts the extra space on the right: a name of 10 characters leaves 35, with
    // 17 before it and 18 after. "Larkspindle", with 11, gets 17 on each side.
    size_t pad = 45 - name.size();
    std::string heading(kMaker);
    heading.append("  ").append(pad / 2, ' ').append(name).append(pad - pad / 2, ' ');
    heading.append(" Session : ").append(SESSION(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE())));
    return Value(heading);
}

// Does its work once, however often it is called. Classes come before the commands that are added
// to them, so a new area's command call belongs after the registration of the class it extends.
void register_start() {
    static std::once_flag once;
    std::call_once(once, [] {
        ui::register_classes();
        core::register_classes();
        ado::register_library();
        tables::register_classes();
        tables_windows::register_classes();
        ui::register_picklist_classes();
        // The addresses of the globals are passed, not their values, so whoever reads through a
        // slot sees what the global holds at that time.
        ui::set_panel_slots(&GOKNMAINOPTIONWIN, &GOQXMAINOPTIONWIN);
        util::set_second_panel_slot(&GOQXMAINOPTIONWIN);
        admin_windows::register_classes();
        corruption_windows::register_classes();
        dbutil_windows::register_classes();
        masters_windows::register_classes();
        validation_windows::register_classes();
        closing_windows::register_classes();
        accounts_windows::register_classes();
        reports_windows::register_classes();
        formats_windows::register_classes();
        designer_windows::register_classes();
        exchange_windows::register_classes();
        // The program's classes, the main window's among them, before the
        // areas that add their commands to it.
        declared_classes::register_app();
        settings_pages::register_classes();
        admin::add_main_window_commands(MAINWINDOW::static_class());
        formats::exchange::add_main_window_commands(MAINWINDOW::static_class());
        formats_windows::add_main_window_commands(MAINWINDOW::static_class());
        app::register_classes();
        accounts::add_repost_commands(MAINWINDOW::static_class(), TEMPCLASS::static_class());
        accounts_windows::add_code_change_commands(MAINWINDOW::static_class());
        accounts_windows::add_voucher_commands(MAINWINDOW::static_class());
        accounts::add_cash_memo_commands(TEMPCLASS::static_class(), MAINWINDOW::static_class());
        accounts_windows::add_bank_commands(MAINWINDOW::static_class());
        trade_windows::add_label_commands(MAINWINDOW::static_class());
        labels::add_barcode_commands(MAINWINDOW::static_class(), TEMPCLASS::static_class());
        trade_windows::add_lot_commands(MAINWINDOW::static_class());
        accounts_windows::add_import_commands(MAINWINDOW::static_class());
        accounts::add_opening_check_command(MAINWINDOW::static_class());
        accounts_windows::add_transfer_commands(MAINWINDOW::static_class());
        accounts_windows::add_missing_codes_command(MAINWINDOW::static_class(), TEMPCLASS::static_class());
        accounts_windows::add_vat_form_commands(MAINWINDOW::static_class(), TEMPCLASS::static_class());
        accounts_windows::add_cheque_commands(MAINWINDOW::static_class());
        accounts_windows::add_cheque_repost_command(MAINWINDOW::static_class());
        accounts_windows::add_balance_commands(MAINWINDOW::static_class());
        accounts_windows::add_pdc_commands(MAINWINDOW::static_class());
        designer_windows::add_report_commands(MAINWINDOW::static_class());
        accounts::add_tds_commands(MAINWINDOW::static_class());
        accounts_windows::add_form16a_command(MAINWINDOW::static_class());
        designer_windows::add_query_commands(MAINWINDOW::static_class());
        designer_windows::add_browse_commands(MAINWINDOW::static_class());
        designer_windows::add_grid_commands(MAINWINDOW::static_class());
        designer_windows::add_exchange_commands(MAINWINDOW::static_class());
        add_tax_code_commands();
        trade_windows::add_validation_commands(MAINWINDOW::static_class());
        app::add_setup_commands();
        app::register_company_tools();
        app::register_open_hooks();
        // static_class returns a const class, and the cast allows methods to be added to it after
        // it was built. START has to be among them before run_program sends it; both places take
        // the symbol from the same name scope.
        auto& cls = const_cast<rt::Class&>(gui::APP::static_class());
        cls.add_method(names::SHPOSTING::Msg::START(), APP_START);
        cls.add_method(names::app::msg::MAINSCREEN(), main_screen);
        cls.add_method(names::app::msg::MAINSETUP(), APP_MAINSETUP);
        cls.add_method(names::app::msg::CHECKCURRENTDATE(), APP_CHECKCURRENTDATE);
        cls.add_method(gui::msg::DISABLE(), always_true);
        cls.add_method(gui::msg::ENABLE(), always_true);
        cls.add_method(names::app::msg::EXECWITHOUTERROR(), APP_EXECWITHOUTERROR);
        cls.add_method(names::app::msg::SHOWSPLASH(), show_splash);
        cls.add_method(names::core::msg::TBQUIT(), APP_TBQUIT);
        cls.add_method(names::app::msg::CURRETAILCOMPANY(), APP_CURRETAILCOMPANY);
        add_full_starts(cls);
        register_session_end();
        rt::register_function("BK_PRINT", [](rt::Args a) { return Value(BK_PRINT(a[0], a[1], a[2], a[3])); });
        // The settings dialogs ask for the company's main menu by name.
        if (!rt::is_function(names::app::fn::GETMAINMENU()))
            rt::register_function("GETMAINMENU", [](rt::Args) { return GETMAINMENU(); });
        rt::register_function("GETNEAREXP", [](rt::Args a) { return Value(GETNEAREXP(a[0], a[1])); });
        rt::register_function("CHECKNETCONNECTION", [](rt::Args) { return Value(CHECKNETCONNECTION()); });
        rt::register_function("UPDLASTDTTM", [](rt::Args) { return Value(UPDLASTDTTM()); });
        rt::register_function("EXPORTPELLUCORDATA",
                              [](rt::Args a) { return Value(EXPORTPELLUCORDATA(a[0], a[1], a[2], a[3])); });
        rt::register_function("LASTSELECTEDDIR", [](rt::Args a) { return Value(LASTSELECTEDDIR(a[0], a[1])); });
        // Last: the rows of the command table give the main window each
        // command no area has given it in code.
        register_field_classes();
        add_hand_commands();
        add_util_commands();
        add_outside_commands();
        add_command_table(MAINWINDOW::static_class());
    });
}

// A null app_class selects the platform's own APP. Registration comes first because the class is
// created by its symbol.
Value run_program(rt::Symbol app_class) {
    register_start();
    rt::Ref<rt::Object> application = rt::create(app_class.is_null() ? names::platform_gui::cls::APP() : app_class);
    Value result;
    try {
        // This catch is for a quit outside main_screen, which handles its own; in both cases the
        // program ends by a normal return.
        result = rt::send(*application, names::SHPOSTING::Msg::START());
    } catch (const ProgramEnd&) {
    }
    // Lets go of the main window while the application object, which it was created with, still
    // exists; the local reference to that object ends only when this function returns.
    GOMAINWINDOW = Value();
    return result;
}

}  // namespace app
