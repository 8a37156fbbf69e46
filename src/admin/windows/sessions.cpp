/*
 * Keeps a user code from being connected on two machines at once. CHKEXISTINGLOG drives the work:
 * CHECKALREADYLOG searches the session log for a connected row of the user under another identity,
 * SHOWEXISTINGUSER opens SHOWMSGWIN for the wait and ends the sessions whose heartbeat stood
 * still, and a second CHECKALREADYLOG decides whether the program quits. The list handled by
 * URLOGCOUNT links these steps: its rows fill the window's grid and are compared before and after
 * the wait. SHOW runs the countdown itself, and LESCPRESSED tells its caller that the user cut it
 * short.
 */
#include "admin/windows/sessions.h"

#include <chrono>
#include <thread>
#include <vector>

#include "admin/logtables.names.h"
#include "admin/names.cls.h"
#include "admin/windows/names.cls.h"
#include "admin/windows/names.fn.h"
#include "admin/windows/sessions.names.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace SHOWMSGWIN_decl {

using gui::ControlKind;

// The three texts have no caption here because SHOW writes them; ODCFIXEDTEXT3, at the top right,
// holds the countdown. The grid ends at 40 + 204 = 244, just above the button at 247.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Ok", {156, 247, 54, 13}, 0, "Ok"},
    {101, "ODCMBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 40, 380, 204}, 0, "bBrowser"},
    {102, "ODCFIXEDTEXT1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {12, 3, 320, 13}},
    {103, "ODCFIXEDTEXT2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {12, 22, 320, 13}},
    {104, "ODCFIXEDTEXT3", &uic::TBFIXEDTEXT, ControlKind::Text, "", {336, 3, 44, 33}},
};
constexpr ui::WindowDecl kWindow{"ShowMsgWin", {0, 0, 386, 265}, "DataWindow Caption", {"MS Shell Dlg", 8}, kControls};

// The sessions waited for.
constexpr ui::ColumnDecl kColumns[] = {
    {"LoggedIn-User", &names::LOGDTL::Fld::USERID, 8},
    {"MachineId", &names::LOGDTL::Fld::LOGMACHID, 15},
    {"Last Update Date", &names::LOGDTL::Fld::LASTUPDDT, 8},
    {"Last Update Time", &names::LOGDTL::Fld::LASTUPDTM, 8},
};

}  // namespace SHOWMSGWIN_decl

namespace {

// Agrees with the default of 120 seconds in wait_seconds(); a change of that default needs new
// words here too.
constexpr const char* kWaitNotice = "The program waits two minutes for the other session to answer";
constexpr const char* kCheckNotice = "Checkin if there is any User entry with abnormal shutdown ";

}  // namespace

namespace admin {

// The reference is to one static variable, so an assignment through it holds for later waits. With
// zero or less, SHOW skips its countdown.
int& wait_seconds() {
    static int seconds = 120;
    return seconds;
}

// A log that can't be opened counts as no conflict. The first foreign row clears ok and ends the
// loop, so one call shows at most one message.
bool CHECKALREADYLOG(const Value& user) {
    // The search key is the code padded to five characters plus the status: "AB" becomes "AB",
    // three blanks and "C".
    const std::string code = rt::padr(rt::string_or_empty(user), 5);
    const std::string ours = rt::alltrim(session_id());
    bool ok = true;
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_UR());
    if (!t || !t->used()) return true;
    t->seek(Value(code + "C"), true);
    // User and status are tested on every row, so a seek that lands on another key and the end of
    // the user's connected rows both stop the loop.
    while (ok && !t->eof() && core::field_text(*t, names::LOGDTL::Fld::USERID()) == code &&
           core::field_text(*t, names::LOGDTL::Fld::LOGSTATUS()) == "C") {
        std::string machine = rt::alltrim(core::field_text(*t, names::LOGDTL::Fld::LOGMACHID()));
        if (machine != ours) {
            util::ui().info_box(GOMAINWINDOW, "Information", code + " is already \r\nLoggedin on " + machine);
            ok = false;
        }
        t->skip(1);
    }
    t->CLOSE();
    return ok;
}

bool SHOWEXISTINGUSER(const Value& user, rt::Array& list) {
    // The copy keeps the heartbeats from before the wait, since list itself goes to URLOGCOUNT
    // again below. The time is also taken now, so that call gets the start of the wait, not its
    // end.
    rt::Array before = list.clone();
    const double now = rt::seconds_since_midnight();
    rt::Ref<rt::Object> w = rt::create(names::admin_windows::cls::SHOWMSGWIN(), {});
    rt::send(*w, gui::msg::SHOW(), {Value(list)});
    auto* win = dynamic_cast<SHOWMSGWIN*>(w.get());
    // After Ok or Escape no session is ended, because an unchanged heartbeat proves nothing when
    // the wait was cut short. The window is destroyed by then, but w still holds the object, so
    // the flag can be read.
    if (win && win->LESCPRESSED) return true;
    URLOGCOUNT(user, session_date(), now, list);
    rt::Ref<DBFSERVER> t = open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID());
    if (!t || !t->used()) return true;
    // Element 5 pairs the entries; 3 and 4 are the heartbeat's date and time. A session at
    // 10:15:00 on the same date in both lists is ended, one that moved to 10:16:00 is kept. One
    // found in only one list, or without a valid date, is left alone.
    for (const Value& entry : list) {
        const rt::Array& e = entry.array_value();
        for (const Value& old_entry : before) {
            const rt::Array& o = old_entry.array_value();
            if (o.get(5).number_value() != e.get(5).number_value()) continue;
            bool still = rt::string_or_empty(o.get(4)) == rt::string_or_empty(e.get(4)) && o.get(3).is_date() &&
                         e.get(3).is_date() && o.get(3).date_value() == e.get(3).date_value();
            if (still) end_session(*t, e.get(5).number_value());
            break;
        }
    }
    t->CLOSE();
    return true;
}

// Returns the first check's answer, so the result is false even when the wait has cleared the
// other session and the program goes on.
bool CHKEXISTINGLOG(const Value& user) {
    struct Table {
        rt::Symbol cls;
        core::Order order;
    };
    const Table tables[] = {{names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID()},
                            {names::admin::cls::LOGHIS(), names::LOGHIS::Tag::LH_ID()},
                            {names::admin::cls::GLBMSG(), names::GLBMSG::Tag::GL_URID()}};
    // If either the data file or the index file is missing, the table is opened through
    // open_session_log and closed again before the steps below use the log.
    for (const Table& t : tables) {
        std::string dbf = DEFAULTDIR(core::CompanyFile::dbf(t.cls));
        std::string cdx = DEFAULTDIR(core::CompanyFile::cdx(t.cls));
        if (core::file_exists(dbf) && core::file_exists(cdx)) continue;
        rt::Ref<DBFSERVER> s = open_session_log(t.cls, t.order);
        if (s) s->CLOSE();
    }
    ADDRECURLOG(user);
    UPDFLOGSTATUS(user);
    rt::Array list;
    URLOGCOUNT(user, session_date(), rt::seconds_since_midnight(), list);
    bool ok = CHECKALREADYLOG(user);
    if (!ok) {
        SHOWEXISTINGUSER(user, list);
        // The log is read again, whatever SHOWEXISTINGUSER returned. After Ok or Escape the other
        // session is normally still connected, so its message appears a second time and SOFTQUIT
        // follows.
        if (!CHECKALREADYLOG(user)) rt::call_function(names::admin_windows::fn::SOFTQUIT(), {Value(true)});
    }
    return ok;
}

void register_sessions() {
    // The user code is the second argument here, after the owner; the other functions take it
    // first.
    rt::register_function("CHKEXISTINGLOG", [](rt::Args a) { return Value(CHKEXISTINGLOG(a[1])); });
    rt::register_function("ADDRECURLOG", [](rt::Args a) { return Value(ADDRECURLOG(a[0])); });
    rt::register_function("GENLOGID", [](rt::Args) { return Value(GENLOGID()); });
    rt::register_function("UPDFLOGSTATUS", [](rt::Args a) { return Value(UPDFLOGSTATUS(a[0])); });
    rt::register_function("CHECKALREADYLOG", [](rt::Args a) { return Value(CHECKALREADYLOG(a[0])); });
    // The list is local and dropped, so a caller by name gets only the return value.
    rt::register_function("URLOGCOUNT", [](rt::Args a) {
        rt::Array list;
        return Value(URLOGCOUNT(a[0], a[1], a[2].number_value(), list));
    });
}

}  // namespace admin

// These field names must stay in step with the LOGDTL symbols that UPDATEDATA and kColumns use to
// reach the fields.
Value LOGARRAYSERVER::INIT(rt::Args) {
    rt::Array structure{Value(rt::Array{Value("USERID"), Value("C"), Value(5), Value(0)}),
                        Value(rt::Array{Value("LOGMACHID"), Value("C"), Value(100), Value(0)}),
                        Value(rt::Array{Value("LASTUPDDT"), Value("D"), Value(10), Value(0)}),
                        Value(rt::Array{Value("LASTUPDTM"), Value("C"), Value(8), Value(0)})};
    return gui::BARRAYSERVER::INIT({Value(structure), Value(rt::Array())});
}

bool LOGARRAYSERVER::UPDATEDATA(rt::Args a) {
    // Without the append flag the current row is overwritten. A failed append returns before any
    // field is written, which spares that row.
    if (rt::is_true(a[0]) && !append_row()) return false;
    field_put(Value(names::LOGDTL::Fld::USERID()), a[1]);
    field_put(Value(names::LOGDTL::Fld::LOGMACHID()), a[2]);
    field_put(Value(names::LOGDTL::Fld::LASTUPDDT()), a[3]);
    field_put(Value(names::LOGDTL::Fld::LASTUPDTM()), a[4]);
    commit();
    return true;
}

const rt::Class& LOGARRAYSERVER::static_class() {
    using S = LOGARRAYSERVER;
    static const rt::Class& c = rt::ClassDef<S>("LOGARRAYSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

Value SHOWMSGWIN::INIT(rt::Args a) {
    begin(SHOWMSGWIN_decl::kWindow, a, false);
    finish(SHOWMSGWIN_decl::kWindow, a);
    return Value();
}

// The log table opened here stays open until DESTROY. The grid gets its server and columns before
// the base class finishes its own POSTINIT.
Value SHOWMSGWIN::POSTINIT(rt::Args a) {
    OLOGDTL = Value(admin::open_session_log(names::admin::cls::LOGDTL(), names::LOGDTL::Tag::LG_ID()).get());
    OARRSERVER = Value(rt::create(names::admin_windows::cls::LOGARRAYSERVER()));
    if (auto* g =
            dynamic_cast<ui::TBBROWSER*>(ui::control(*this, ::names::SHOWMSGWIN::Ctl::ODCMBROWSER()).object_value()))
        ui::use_columns(Value(g), OARRSERVER, SHOWMSGWIN_decl::kColumns);
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

rt::Array SHOWMSGWIN::GETBROWSERCOL() { return ui::column_rows(SHOWMSGWIN_decl::kColumns); }

Value SHOWMSGWIN::SHOW(rt::Args a) {
    // Ok or Escape destroys the window while events are pumped below; this reference keeps the
    // object valid for the loop's later reads.
    rt::Ref<SHOWMSGWIN> keep(this);
    auto set_text = [this](rt::Symbol control, const std::string& t) {
        rt::assign(ui::control(*this, control), gui::msg::TEXTVALUE(), Value(t));
    };
    set_text(::names::SHOWMSGWIN::Ctl::ODCFIXEDTEXT1(), kWaitNotice);
    set_text(::names::SHOWMSGWIN::Ctl::ODCFIXEDTEXT2(), kCheckNotice);
    set_text(::names::SHOWMSGWIN::Ctl::ODCFIXEDTEXT3(), std::to_string(admin::wait_seconds()));
    Value grid = ui::control(*this, ::names::SHOWMSGWIN::Ctl::ODCMBROWSER());
    if (a[0].is_array() && OARRSERVER.is_object())
        for (const Value& e : a[0].array_value()) {
            const rt::Array& row = e.array_value();
            // Elements 1 to 4 are user, session identity, date and time; the session number in
            // element 5 isn't shown.
            rt::send(OARRSERVER, ::names::LOGARRAYSERVER::Msg::UPDATEDATA(),
                     {Value(true), row.get(1), row.get(2), row.get(3), row.get(4)});
        }
    if (OARRSERVER.is_object()) rt::send(OARRSERVER, dbf::msg::SKIP(), {Value(0)});
    rt::try_send(grid, gui::msg::REFRESH());
    rt::try_send(grid, dbf::msg::GOBOTTOM());
    rt::send(grid, gui::msg::SETFOCUS());
    SHOWINCENTER({});
    ui::TBDIALOGWINDOW::SHOW({});
    // Counts 120, 119 and so on down to 1, one second each. Events are handled only between
    // sleeps, so a click on Ok can take up to a second to act.
    for (int n = admin::wait_seconds(); n > 0 && !LESCPRESSED && alive(); --n) {
        set_text(::names::SHOWMSGWIN::Ctl::ODCFIXEDTEXT3(), std::to_string(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        gui::pump_events();
    }
    // Reached with a living window only when the time ran out; PBOK and KEYUP have already
    // destroyed it otherwise.
    if (alive()) DESTROY({});
    return Value();
}

Value SHOWMSGWIN::PBOK() {
    // Set before DESTROY, so that the countdown and SHOWEXISTINGUSER both see that the user ended
    // the wait.
    LESCPRESSED = true;
    DESTROY({});
    return Value(true);
}

Value SHOWMSGWIN::KEYUP(gui::KEYEVENT* e) {
    gui::Model& m = gui::model();
    if (e && e->KEYCODE() == gui::VK_ESCAPE) {
        // Only a plain Escape closes the window. With Shift, Ctrl or Alt held it is swallowed: 0
        // is returned and the base class doesn't see the key.
        if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_MENU)) {
            rt::Ref<SHOWMSGWIN> keep(this);
            LESCPRESSED = true;
            DESTROY({});
        }
        return Value(0);
    }
    return gui::DIALOGWINDOW::KEYUP(e);
}

Value SHOWMSGWIN::DESTROY(rt::Args a) {
    if (OLOGDTL.is_object()) rt::send(OLOGDTL, dbf::msg::CLOSE());
    // Emptied after closing, so a second DESTROY sends no CLOSE to a closed table.
    OLOGDTL = Value();
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

const rt::Class& SHOWMSGWIN::static_class() {
    using W = SHOWMSGWIN;
    static const rt::Class& c =
        ui::window_class<W>("SHOWMSGWIN", ui::TBDIALOGWINDOW::static_class(), SHOWMSGWIN_decl::kWindow)
            .declared()
            .build();
    return c;
}
