/*
 * Runs the program's frame window: it builds and paints the window, switches the colour scheme,
 * logs the user in, installs the edition's menu, starts file maintenance and closes down in order.
 * Many commands are not carried out here: forward makes a TEMPCLASS object, keeps it in CALLCLASS
 * and sends it the command, and static_class registers a table of further names that take the same
 * path. Settings come from shared global objects, and the application object among them may be
 * absent, so its uses are guarded. Login writes the PACKAGE setting, which later decides which
 * edition's panel receives menu changes. The maintenance commands share one helper that takes the
 * company's lock before any work starts.
 */
#include "app/mainwindow.h"

#include <optional>
#include <string>
#include <vector>

#include "admin/users.h"
#include "admin/windows/companybrowser.names.h"
#include "admin/windows/names.cls.h"
#include "app/diagnostics.h"
#include "app/diagnostics.names.h"
#include "app/mainwindow.names.h"
#include "app/names.cls.h"
#include "app/names.value.h"
#include "app/sessionend.h"
#include "app/tempclass.names.h"
#include "app/verinfo.h"
#include "core/appinfo.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/names.fn.h"
#include "core/serverhelp.h"
#include "platform/gui/app.names.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dispatch.h"
#include "platform/gui/event.h"
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.names.h"
#include "settings/knconst.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "transfer/hestrelfiles.h"
#include "transfer/windows/hestrel.names.h"
#include "transfer/windows/names.cls.h"
#include "ui/dialogs/names.upper.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/names.upper.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

// MENUITEMDISABLE picks one of these two by the current PACKAGE; until a panel has been stored
// here the value is not an object and the request is dropped.
rt::Value GOKNMAINOPTIONWIN;
rt::Value GOQXMAINOPTIONWIN;

namespace {

// The answer need not be an object, so callers test is_object before they ask it for a name,
// version or logo setting.
Value app_object() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID()); }

bool is_minimised(const gui::WINDOW& w) { return w.show_state() == gui::kShowMinimized; }

// The program's window classes whose activation keeps the program's colours.
bool keeps_program_colours(gui::Element& e) {
    // The window's own class is tested first, then its owner; a window without an OWNER access, or
    // whose owner is not an object, does not count as one of the program's coloured windows.
    Value v(&e);
    if (rt::is_instance_of(e, names::ui_framework::upper::USERACCESSWINDOW())) return true;
    if (!rt::is_access(e, gui::msg::OWNER())) return false;
    Value owner = rt::access(v, gui::msg::OWNER());
    if (!owner.is_object()) return false;
    // One test covers both ends: either the element itself or its owner may be an APP.
    if (rt::is_instance_of(e, names::platform_gui::cls::APP()) ||
        rt::is_instance_of(*owner.object_value(), names::platform_gui::cls::APP()))
        return true;
    rt::Object& o = *owner.object_value();
    return rt::is_instance_of(o, names::ui_dialogs::upper::MAINWINDOW()) ||
           rt::is_instance_of(o, names::platform_gui::cls::DATAWINDOW()) ||
           rt::is_instance_of(o, names::platform_gui::cls::DATADIALOG()) ||
           rt::is_instance_of(o, names::gui::APP::Msg::DIALOGWINDOW());
}

}  // namespace

namespace app {

// The day name is cut to three letters, so a Tuesday starts with "Tue". A value that is not a
// date, or the zero date, has no weekday: day_of_week is not called and the text starts with ", ".
std::string status_date_text(const Value& date) {
    if (!date.is_date() || date.date_value() == 0) return ", " + DTWORDS(date);
    return std::string(rt::day_name(rt::day_of_week(date.date_value()))).substr(0, 3) + ", " + DTWORDS(date);
}

}  // namespace app

// Runs the steps in a fixed order: PREINIT, the shell's INIT, provisional caption and bounds, then
// POSTINIT. The 400 by 300 size and the origin set here last only until POSTINIT replaces them
// with the full-window size and {0, 0}.
Value MAINWINDOW::INIT(rt::Args a) {
    PREINIT({a[0], a[1]});
    gui::SHELLWINDOW::INIT({a[0], a[1]});
    set_caption("Application Name");
    set_hyperlabel(gui::make_hyperlabel(names::ui_dialogs::upper::MAINWINDOW(), "Application Name"));
    set_origin({19, 262});
    set_size({400, 300});
    POSTINIT({a[0], a[1]});
    return Value();
}

// Finishes what INIT began. The same icon object serves as both the large and the small icon.
Value MAINWINDOW::POSTINIT(rt::Args a) {
    Value icon(rt::create(names::platform_gui::cls::ICON(), {Value(5001)}));
    set_icon(icon);
    set_small_icon(icon);
    // The size first: the origin counts from the bottom of the screen.
    set_size(gui::to_size(FULLWINSIZE()));
    set_origin({0, 0});
    colours.INITIALIZECOLORARRAYS(false);
    gui::SHELLWINDOW::POSTINIT(a);
    // The painter captures this window by pointer, so it must not be called once the window is
    // gone.
    client_painter = [this](gui::Canvas& c, gui::Size s) { paint_background(c, s); };
    // TRUE adds the status bar's items, which must happen once; later refreshes pass FALSE, as
    // another TRUE would add the four items again.
    UPDATESTATUSBAR(Value(true));
    return Value();
}

// Callers pass only the part after the separator: with an application named "Books", "Customers"
// becomes "Books : Customers". Without an application object the caption starts with " : ".
void MAINWINDOW::set_caption(std::string c) {
    Value app = app_object();
    gui::SHELLWINDOW::set_caption((app.is_object() ? core::application_name(app) : std::string()) + " : " + c);
}

void MAINWINDOW::paint_background(gui::Canvas& c, gui::Size client) {
    // Mid-grey (128, 128, 128) is the fallback handed over for an APPBKGND setting that yields no
    // colour.
    gui::ColorRef back = gui::to_colorref(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPBKGND()),
                                          gui::rgb(128, 128, 128));
    // Pen and brush share one colour, so the filled rectangle shows no outline.
    c.set_pen(back);
    c.set_brush(back);
    c.rectangle({0, 0}, client);
    Value app = app_object();
    // The logo is left out only when an application object exists and says so; without one it is
    // drawn.
    if (app.is_object() && core::logo_hidden(app)) return;
    gui::ResourceId logo;
    logo.name = "MRWLBMP2";
    // The logo starts at a quarter of the client area and covers half of each dimension: in an 800
    // by 600 area it sits at (200, 150) and measures 400 by 300. Integer division drops any
    // remainder.
    c.bitmap({client.width / 4, client.height / 4}, {client.width / 2, client.height / 2}, logo);
}

// A minimised window can be activated too; the system colours are then put back instead of the
// program's being applied.
Value MAINWINDOW::ACTIVATE(gui::EVENT* e) {
    gui::SHELLWINDOW::ACTIVATE(e);
    if (is_minimised(*this))
        colours.RESTORESYSTEMCOLOR();
    else
        colours.SETAPPCOLOR(false);
    return Value();
}

Value MAINWINDOW::DEACTIVATE(gui::EVENT* e) {
    gui::SHELLWINDOW::DEACTIVATE(e);
    // The event's lparam carries the handle of the window that takes the activation. A handle the
    // model does not know, or a missing event, gives null, and the colour scheme is then left as
    // it is.
    gui::Element* next = e ? gui::model().find(static_cast<gui::Handle>(e->lparam)) : nullptr;
    if (!next) return Value();  // another program's window
    if (keeps_program_colours(*next))
        colours.SETAPPCOLOR(false);
    else
        colours.RESTORESYSTEMCOLOR();
    return Value();
}

Value MAINWINDOW::PREMENUCOMMAND(gui::EVENT* e) {
    // An event of another type, or a null pointer, casts to null and goes straight to the shell's
    // handling. When the item's symbol is taken by the NOMETHOD route, TRUE is returned and the
    // shell never sees the command.
    auto* m = dynamic_cast<gui::MENUCOMMANDEVENT*>(e);
    if (m && !m->namesym.is_null() && SENDNOMETHODEVENT(Value(m->namesym))) return Value(true);
    return gui::SHELLWINDOW::PREMENUCOMMAND(e);
}

// Accepts the name as a symbol or as a string; both reach the dispatcher as plain text.
bool MAINWINDOW::SENDNOMETHODEVENT(const Value& name) {
    std::string text = name.is_symbol() ? name.symbol_value().name() : rt::string_or_empty(name);
    return gui::send_nomethod_event(*this, text);
}

// Decides whether the program may close. The window is restored if minimised and the log is
// updated before ENDAPPLICATION is asked; child windows are destroyed only after it has agreed, so
// a refusal leaves them open.
Value MAINWINDOW::QUERYCLOSE(gui::EVENT* e) {
    Value self(this);
    if (is_minimised(*this)) show_window(gui::kShowNormal);
    if (rt::is_function(names::core::fn::UPDATELOG())) rt::call_function(names::core::fn::UPDATELOG(), {Value(true)});
    Value answer = ENDAPPLICATION({});
    // Only a logical FALSE refuses the close; any other answer, including one that is not logical,
    // lets it go on.
    if (answer.is_logical() && !answer.logical_value()) return Value(false);
    CLOSEALLWINDOW();
    gui::SHELLWINDOW::QUERYCLOSE(e);
    return Value(true);
}

Value MAINWINDOW::TIMER(rt::Args) { return Value(forward(::names::MAINWINDOW::Msg::TIMER(), {})); }

// With create TRUE the items are added and then filled; otherwise only the user, version and date
// texts are refreshed. A window without a status bar has nothing to update, which still counts as
// success.
bool MAINWINDOW::UPDATESTATUSBAR(const Value& create) {
    if (!status_bar) return true;
    Value date = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    std::string date_text = app::status_date_text(date);
    std::string user = rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    Value app = app_object();
    std::string version = app.is_object() ? core::version_text(app) : std::string();
    if (rt::is_true(create)) {
        auto item = [](const rt::Symbol& name, int width) {
            return Value(rt::create(names::platform_gui::cls::STATUSBARITEM(), {Value(name), Value(width), Value(0)}));
        };
        // Each item is known by its symbol, and the SETTEXT calls below use the same symbol to
        // find it, so the two must stay in step.
        Value date_item = item(names::app::value::SBDATEITEM(), 96), user_item = item(names::app::value::SBUSER(), 64),
              version_item = item(names::app::value::SBVERSION(), 64),
              text_item = item(names::app::value::SBTXTITEM(), 800);
        status_bar->insert_indicator = true;
        // Items are added in this order: text, version, user, date. The text item gets no text
        // here.
        for (const Value* it : {&text_item, &version_item, &user_item, &date_item}) status_bar->ADDITEM({*it});
        status_bar->clock = true;
    }
    status_bar->SETTEXT({Value(user), Value(names::app::value::SBUSER())});
    status_bar->SETTEXT({Value(version), Value(names::app::value::SBVERSION())});
    status_bar->SETTEXT({Value(date_text), Value(names::app::value::SBDATEITEM())});
    return true;
}

Value MAINWINDOW::STATUSMESSAGE(rt::Args a) {
    Value kind = a[1];
    // Kinds 2 and 3 are passed on as kind 1; every other kind reaches the shell unchanged.
    if (kind.is_number() && (kind.number_value() == 2 || kind.number_value() == 3)) kind = Value(1);
    return gui::SHELLWINDOW::STATUSMESSAGE({a[0], kind});
}

bool MAINWINDOW::CLOSEALLWINDOW() {
    Value all = GETALLCHILDREN({});
    if (all.is_array()) {
        rt::Array list = all.array_value();
        // Runtime arrays count from 1, hence the start at 1 and the inclusive upper bound. Entries
        // that are not objects are skipped.
        for (size_t i = 1; i <= list.size(); ++i)
            if (list.get(i).is_object()) rt::send(list.get(i), gui::msg::DESTROY());
    }
    return true;
}

// Closes the current window and then walks up its chain of masters, closing each in turn. The walk
// ends at a link that is not an object, or after destroying the first window that is not a TBFORM.
bool MAINWINDOW::CLOSECURRENTWINDOW() {
    for (;;) {
        Value w = CURRENTWINDOW;
        if (!w.is_object()) return true;
        if (!rt::is_instance_of(*w.object_value(), names::ui_framework::cls::TBFORM())) {
            rt::send(w, gui::msg::DESTROY());
            return true;
        }
        // The next link is read before the form is destroyed, since the form itself holds it. For
        // example, a non-master form leads to its TBMASTERBROWSER; if that one is a master, its
        // TBMASTERWINDOW comes next.
        CURRENTWINDOW = rt::is_true(rt::access(w, names::TBWINREPORT::Msg::ISMASTER()))
                            ? rt::access(w, names::ui::TBFORM::Msg::TBMASTERWINDOW())
                            : rt::access(w, names::ui::TBFORM::Msg::TBMASTERBROWSER());
        rt::send(w, gui::msg::DESTROY());
    }
}

Value MAINWINDOW::WINDOWCASCADE() {
    ARRANGECHILDREN({Value(1)});
    return Value(this);
}

Value MAINWINDOW::WINDOWTILEHORIZONTAL() {
    ARRANGECHILDREN({Value(3)});
    return Value(this);
}

Value MAINWINDOW::WINDOWTILEVERTICAL() {
    ARRANGECHILDREN({Value(2)});
    return Value(this);
}

bool MAINWINDOW::DISPCALCULATOR() {
    CALCDISPLAY();
    return true;
}

bool MAINWINDOW::DISPNOTEPAD() {
    NOTEPADDISPLAY();
    return true;
}

bool MAINWINDOW::DISPSCHEDULER() {
    // My Computer, (Control Panel,) Scheduled Tasks; a failed start is not reported.
    rt::Ref<rt::Object> version = rt::create(names::app::cls::WINDLLVERSION(), {Value("COMCTL32")});
    // On NT the shell path passes through the Control Panel; on other systems it goes from My
    // Computer directly to Scheduled Tasks.
    if (rt::is_true(rt::access(*version, names::WINDLLVERSION::Msg::ISWINNT())))
        (void)os::start("explorer.exe", {"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{21EC2020-3AEA-1069-A2DD-"
                                         "08002B30309D}\\::{D6277990-4C6A-11CF-8D87-00AA0060F5BF}"});
    else
        (void)os::start("explorer.exe", {"",
                                         "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{D6277990-4C6A-11CF-8D87-"
                                         "00AA0060F5BF}"});
    return true;
}

bool MAINWINDOW::MEMORYSTATUS() {
    NOTEPADDISPLAY(Value(app::write_memory_status()));
    return true;
}

bool MAINWINDOW::HELPINDEX() {
    // Without a help object nothing is shown, and the answer is still TRUE; HELPONHELP behaves the
    // same way.
    Value help = help_;
    if (help.is_object()) rt::send(help, gui::msg::SHOW(), {Value("HelpIndex")});
    return true;
}

bool MAINWINDOW::HELPONHELP() {
    Value help = help_;
    if (help.is_object()) rt::send(help, gui::msg::SHOW(), {Value("HelpOnHelp")});
    return true;
}

// Never returns: data is closed, the system colours are restored and SOFTQUIT runs before the
// throw, so nothing after a call to TBQUIT is executed.
Value MAINWINDOW::TBQUIT() {
    GLOBALCLOSE();
    colours.RESTORESYSTEMCOLOR();
    app::SOFTQUIT(Value(true), Value(false));
    // ProgramEnd does not derive from std::exception, so a handler for that type lets it pass; a
    // catch-all on the way that does not rethrow would keep the program from ending.
    throw app::ProgramEnd{};
}

bool MAINWINDOW::forward(rt::Symbol command, rt::Args a) {
    // Without the command class the command is silently skipped and still answers TRUE, so the
    // result does not tell whether anything ran.
    if (!rt::is_class(names::app::cls::TEMPCLASS())) return true;
    CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
    rt::send(CALLCLASS, command, a);
    return true;
}

// Unlike forward, this hands back the command class's own answer, because QUERYCLOSE needs it to
// refuse a close. A missing class or a class without this method means consent.
Value MAINWINDOW::ENDAPPLICATION(rt::Args a) {
    if (!rt::is_class(names::app::cls::TEMPCLASS())) return Value(true);
    CALLCLASS = Value(rt::create(names::app::cls::TEMPCLASS()));
    if (!rt::is_method(*CALLCLASS.object_value(), ::names::MAINWINDOW::Msg::ENDAPPLICATION())) return Value(true);
    return rt::send(CALLCLASS, ::names::MAINWINDOW::Msg::ENDAPPLICATION(), a);
}

bool MAINWINDOW::COMPANYTBSELECT(rt::Args a) { return forward(::names::MAINWINDOW::Msg::COMPANYTBSELECT(), {a[0]}); }

// The child windows are closed and the log is updated before the company list opens, so no window
// from the previous company stays open behind it.
Value MAINWINDOW::CHANGECOMPANY() {
    CLOSEALLWINDOW();
    if (rt::is_function(names::core::fn::UPDATELOG())) rt::call_function(names::core::fn::UPDATELOG(), {Value(true)});
    rt::Ref<rt::Object> list = rt::create(names::admin_windows::cls::COMPANYBROWSER(), {Value(this)});
    return rt::send(*list, gui::msg::SHOW(), {Value(), Value(true)});
}

// The argument is ignored; the check called here installs the menu as part of its work.
bool MAINWINDOW::DEFINERETAILMENU(const Value&) { return CHECKRETAILDATASECURITY(); }

// Installs the menu, closes and reopens the global data, runs two file operations on one table and
// ends with the version check. The reopening comes before the file runs.
bool MAINWINDOW::CHECKRETAILDATASECURITY() {
    Value menu = GETMAINMENU();
    if (menu.is_object()) {
        set_menu(menu);
        rt::try_send(menu, ::names::transfer::HESTRELMAINMENU::Msg::SYSTEMCONTROL());
    }
    GLOBALCLOSE();
    GLOBALOPEN();
    // The runner expects a list of table rows, so the single pair is wrapped in an outer array.
    rt::Array table{Value(rt::Array{Value("ATest"), Value("")})};
    // "D" runs before "I", each on a fresh runner over the same one-row list; their answers are
    // not examined.
    for (const char* op : {"D", "I"}) {
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(table)});
        rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
    }
    Value app = app_object();
    if (app.is_object())
        UPDATEVERINFO({core::release_info(app), core::version(app), core::release_date(app), Value(),
                       Value(DEFAULTDIR(core::CompanyFiles::ATest_dbf)), Value(), Value(), core::install_date(app)});
    return true;
}

Value MAINWINDOW::GETUSERTABLE(const Value& order) { return admin::open_user_table(order); }

bool MAINWINDOW::GETUSERID() {
    // TBQUIT throws, so the line after it is reached only when the login succeeded.
    if (!admin::login(Value(this))) TBQUIT();
    return true;
}

// Logs the user in, settles which edition applies, and builds that edition's menu. Later steps
// rely on earlier ones: the user's settings are read after login, and PACKAGE and the menu symbol
// are set before the command class defines the menu.
bool MAINWINDOW::CHECKUSERANDLOGIN(const Value& menu_arg, const Value&) {
    GETUSERID();
    rt::Value package = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE());
    // PACKAGE is overwritten below, so its value at login is kept in PRVPACKAGE first.
    rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::PRVPACKAGE(), package);
    const bool qx_package = rt::string_or_empty(package) == "QX";
    Value app = app_object();
    if (app.is_object()) core::update_version_info(app, Value(qx_package ? "QX" : "KN"));
    // When COMDATAKNQX is on, the user's own code decides the edition instead of the package. With
    // package "KN" and user code "QX", PRVPACKAGE keeps "KN", PACKAGE becomes "QX" and the QX menu
    // is built, while the version information above was updated for "KN".
    std::string edition =
        core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::COMDATAKNQX())
            ? rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERSOFTCODE()))
            : rt::string_or_empty(package);
    const bool transfer = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER());
    if (edition == "QX") {
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE(), Value("QX"));
        // The transfer flag wins over BRASKVAT, which is looked at only when transfer is off; with
        // neither set the ordinary main menu is used.
        rt::Symbol menu = transfer ? names::transfer_windows::cls::VRQEMPTYMENUBRASKSEP()
                          : core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT())
                              ? names::app::value::QZMAINMENU()
                              : names::ui_framework::msg::MAINMENU();
        if (app.is_object()) rt::assign(app, names::COMPANYBROWSER::Msg::SYMMAINMENU(), Value(menu));
        forward(names::TEMPCLASS::Msg::DEFINEQXMENU(), {menu_arg});
    } else {
        // Any edition other than "QX", an empty one included, is treated as "KN". BRASKVAT plays
        // no part on this side.
        rt::assign(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE(), Value("KN"));
        if (app.is_object())
            rt::assign(app, names::COMPANYBROWSER::Msg::SYMMAINMENU(),
                       Value(transfer ? names::transfer_windows::cls::VRQEMPTYMENUSEP()
                                      : names::ui_framework::msg::MAINMENU()));
        forward(names::TEMPCLASS::Msg::DEFINEKNMENU(), {menu_arg});
    }
    // The menu is fetched only now, after the edition's symbol has been set and its command sent.
    Value menu = GETMAINMENU();
    if (menu.is_object()) {
        set_menu(menu);
        if (transfer) rt::try_send(menu, ::names::transfer::HESTRELMAINMENU::Msg::SYSTEMCONTROL());
    }
    return true;
}

bool MAINWINDOW::MENUITEMDISABLE(const Value& item) {
    const bool qx = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    // A package other than "QX" selects the KN panel, matching the fallback used at login.
    const Value& panel = qx ? GOQXMAINOPTIONWIN : GOKNMAINOPTIONWIN;
    if (panel.is_object()) rt::try_send(panel, names::ui_framework::msg::MENUITEMDISABLE(), {item});
    return true;
}

bool MAINWINDOW::UPDATEVERINFO(rt::Args a) { return app::update_version_info(a); }
bool MAINWINDOW::UPDATEVERINFOOLD(rt::Args a) { return app::update_version_info_old(a); }

namespace {

// One run of a fresh file-maintenance runner over the whole table list.
// The runs that rewrite the company's tables or their indexes hold the
// maintenance lock for their whole run: no other tool or document entry
// works in the company meanwhile (a run made by a conversion or another
// tool of this station shares its lock).
bool run_file_system(std::initializer_list<Value> show) {
    if (!rt::is_class(names::core::cls::TBFILESYSTEM())) return false;
    // The first argument is the operation code and is read unconditionally, so the list must never
    // be empty.
    const std::string op = rt::string_or_name(*show.begin());
    // The task name also decides about locking: an operation without a name here runs without the
    // lock. A new operation that rewrites tables or indexes therefore needs an entry.
    const char* task = op == "I"   ? "Indexing"
                       : op == "R" ? "File Repair"
                       : op == "V" ? "Structure Verify"
                       : op == "B" ? "Delete Blank Records"
                       : op == "C" ? "Delete Index Files"
                                   : nullptr;
    // Declared ahead of the runner, so it is destroyed after it: the lock is still held while the
    // runner itself is cleaned up.
    std::optional<core::MaintenanceLock> lock;
    if (task) {
        lock.emplace(task);
        // If the lock is not obtained the run ends before a runner is created, and the caller gets
        // FALSE.
        if (!lock->held_or_said()) return false;
    }
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM());
    std::vector<Value> args(show);
    return rt::is_true(rt::send(*runner, gui::msg::SHOW(), rt::Args(args.data(), args.size())));
}

}  // namespace

bool MAINWINDOW::CHECKDBFFORREPAIR() { return run_file_system({Value("R")}); }

bool MAINWINDOW::CHECKDBFFORVARIFY() { return run_file_system({Value("V")}); }

bool MAINWINDOW::CREATENTX(const Value& preselected, const Value& ask) {
    return run_file_system({Value("I"), preselected, ask});
}

bool MAINWINDOW::DELETEBLANKRECORDS() { return run_file_system({Value("B")}); }

bool MAINWINDOW::DELETECDXFILE() { return run_file_system({Value("C")}); }

// Builds the class description on the first call and returns that same object afterwards; the
// static initialiser runs once even if several threads arrive together.
const rt::Class& MAINWINDOW::static_class() {
    using W = MAINWINDOW;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<W> def("MAINWINDOW", gui::SHELLWINDOW::static_class());
        def.creatable().declared();
        // Commands kept in the command class.
        struct Forward {
            const char* name;
            size_t args;
        };
        // Each entry pairs a command with the number of arguments passed on. A command that needs
        // its own handling, such as ENDAPPLICATION with its returned answer, has a C++ method
        // instead of a row here.
        static const Forward forwards[] = {
            {"DEFINEKNQXMENU", 2},    {"DEFINEKNMENU", 1},        {"DEFINEQXMENU", 1},     {"DEFINEACMENU", 1},
            {"MENUITEMENABLEALL", 0}, {"CHECKKNDATASECURITY", 1}, {"INITKNCOMVELTVAR", 0}, {"INITQXCOMVELTVAR", 0},
            {"SAVEKNCOMVELTVAR", 0},  {"SAVEQXCOMVELTVAR", 0},    {"INITKNVELTVAR", 0},    {"INITQXVELTVAR", 0},
            {"BK_PRINT", 2},          {"CHECKUSERSECURITY", 0},   {"RESKNCONST", 0},       {"CHECKQXDATASECURITY", 0}};
        for (const Forward& f : forwards) {
            rt::Symbol name(f.name);
            size_t n = f.args;
            // Name and count are captured by value because the handler outlives this loop. For
            // DEFINEKNQXMENU, with count 2, a[0] and a[1] are sent on and further arguments are
            // dropped; a count of 0 sends an empty list.
            def.method(f.name, std::function<Value(W&, rt::Args)>([name, n](W& w, rt::Args a) {
                           std::vector<Value> args;
                           for (size_t i = 0; i < n; ++i) args.push_back(a[i]);
                           return Value(w.forward(name, rt::Args(args)));
                       }));
        }
        // The mailing list's letters find the party table's fields by this prefix.
        def.access("PACLFIELDPREFIX", std::function<Value(W&)>([](W&) { return Value("CS"); }));
        // The member pointer ties the added colour methods to the colours field, the same one that
        // ACTIVATE and DEACTIVATE use.
        settings::add_colour_methods(def, &W::colours);
        return def.build();
    }();
    return c;
}
