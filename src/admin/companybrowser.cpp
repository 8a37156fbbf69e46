/*
 * Lists the companies of the COMPANY table, asks for a password where one is set and makes the
 * chosen row the current company. POSTINIT calls SETCOMPANY, which sees to the table's files and
 * hands an open server to the grid; TBSELECT_ then passes the highlighted row to GOCURCOMPANY and
 * leaves through TBEXIT. The working folder is shared state: POSTINIT saves it in PDEFAULTDIR
 * before SETCOMPANY points it at the program folder, and TBEXIT_ puts it back. The end of the file
 * registers the admin classes by touching each class's static_class().
 */
#include "admin/companybrowser.h"

#include <mutex>

#include "admin/company.h"
#include "admin/companylookups.h"
#include "admin/companywindow.h"
#include "admin/copyuser.h"
#include "admin/curpcompany.h"
#include "admin/loginwindow.h"
#include "admin/logtables.h"
#include "admin/newcompany.h"
#include "admin/passwords.h"
#include "admin/pcompany.h"
#include "admin/rights.h"
#include "admin/sessions.h"
#include "admin/tickets.h"
#include "admin/urfile.h"
#include "admin/urmenu.h"
#include "admin/userlist.h"
#include "admin/usermaster.h"
#include "admin/users.h"
#include "core/context.h"
#include "core/curcompany.h"
#include "core/filesystem.h"
#include "core/serverhelp.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace {

// Both callers test is_object() on the answer first, so a session without an application object
// goes on with empty values.
Value app_object() { return core::setting(GOGLOBALCONST, "APPID"_sym); }

// Runs the file-maintenance runner over the company table alone.
void maintain_company_table(const char* op) {
    rt::Array rows{Value(rt::Array{Value("COMPANY"), Value("")})};
    rt::Ref<rt::Object> runner = rt::create("TBFILESYSTEM"_sym, {Value(rows)});
    rt::send(*runner, "SHOW"_sym, {Value(op), Value(true), Value(false)});
}

// The name is joined to the program folder, not to default_dir, so the answer does not depend on
// the working folder of the moment.
bool company_file_exists(const char* name) { return os::exists(os::slash_ended(admin::program_folder()) + name); }

}  // namespace

// The function name taken from the application object is kept until TBSELECT_ passes it to
// SETASCURRENT. Without an application object it stays an empty value.
Value COMPANYBROWSER::PREINIT(rt::Args a) {
    ui::TBTABLE::PREINIT(a);
    Value app = app_object();
    SYSCONSTFUNCTION = app.is_object() ? rt::access(app, "CBRESCONSTFUN"_sym) : Value();
    return Value();
}

Value COMPANYBROWSER::POSTINIT(rt::Args a) {
    Value self(this);
    TBWINDOWSYM = Value("COMPANYWINDOW"_sym);
    // The list takes the menu of its owner: a fresh exit-only menu is put
    // there while the list is built, then the owner's own menu goes back.
    Value owner = a[0];
    // An owner that has no MENU to assign is left alone, both here and when the menu is put back
    // below.
    const bool owner_menu = owner.is_object() && rt::is_assign(*owner.object_value(), "MENU"_sym);
    Value previous = owner_menu ? rt::access(owner, "MENU"_sym) : Value();
    if (owner_menu) rt::assign(owner, "MENU"_sym, Value(rt::create("EMPTYENTRYMENU"_sym)));
    rt::assign(self, "CAPTION"_sym, Value("Company List"));
    // This must come before SETCOMPANY, which overwrites default_dir; saved any later, the value
    // TBEXIT_ restores would be the program folder itself.
    PDEFAULTDIR = Value(rt::settings().default_dir);
    SETCOMPANY(Value());
    Value options(rt::Array{Value(true), Value(true), Value()});
    Value r = ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(300), Value(250), Value(), Value(), Value(),
                                     Value(true), Value(true), Value(true)});
    if (owner_menu) {
        // The list lets go of its menu before the owner gets its previous one back.
        set_menu(Value());
        rt::assign(owner, "MENU"_sym, previous);
    }
    return r;
}

// A server passed in as an object is used as it is; with anything else a new one is opened. The
// answer is true on every path, so whoever needs to know whether the table is open asks the server
// for USED, as SHOW does.
bool COMPANYBROWSER::SETCOMPANY(const Value& given) {
    rt::settings().default_dir = os::slash_ended(admin::program_folder());
    // The table comes before its index, because an index can only be built over a table that
    // exists. The second test is made afresh, so it also covers a table created just now without a
    // CDX.
    if (!company_file_exists("COMPANY.DBF")) maintain_company_table("D");
    if (!company_file_exists("COMPANY.CDX")) maintain_company_table("I");
    auto open = [this] { return Value(rt::create("COMPANY"_sym, {Value(), Value(), Value(READONLY)})); };
    Value s = given.is_object() ? given : open();
    // USED is asked first: the structure is compared only on a table that did open.
    if (rt::is_true(rt::send(s, "USED"_sym)) &&
        rt::is_true(rt::send(s, "ISSTRUCTURECHANGED"_sym, {rt::send(s, "GETDBSTRUCT"_sym)}))) {
        // The server is closed before the runner works on its file and a new one is opened
        // afterwards. From here on s may therefore be another object than the one the caller gave.
        rt::send(s, "CLOSE"_sym);
        maintain_company_table("V");
        // The index is looked for again after the V run and built only if it is not there.
        if (!company_file_exists("COMPANY.CDX")) maintain_company_table("I");
        s = open();
    }
    if (rt::is_true(rt::send(s, "USED"_sym))) {
        // The index is rebuilt each time an open table passes through here, and the CO_NM order is
        // chosen after that.
        rt::send(s, "REINDEX"_sym);
        rt::send(s, "SETORDER"_sym, {Value("CO_NM")});
    }
    // Without a grid the files have still been checked and the table opened; only the display is
    // left out.
    if (ui::TBBROWSER* g = grid()) {
        g->USEWITHFS({s, Value(), Value(), Value(), Value(admin::COMPANYBROWSERCOLS())});
        // The companies whose books hold the working date stand out.
        Value current(rt::make_block(
            [](rt::Args b) {
                // Both ends count: with books from 1 April 2025 to 31 March 2026, a working date
                // on either of these days colours the row. The date is read each time the block
                // runs, and a row where one of the two fields holds no date stays plain.
                int32_t today = util::current_date();
                Value from = rt::send(b[0], "FIELDGET"_sym, {Value("COSTARTDT")});
                Value to = rt::send(b[0], "FIELDGET"_sym, {Value("COENDDT")});
                return Value(from.is_date() && to.is_date() && from.date_value() <= today && to.date_value() >= today);
            },
            {}, 1));
        Value brush(rt::create("BBRUSH"_sym, {gui::make_color(gui::rgb(163, 201, 209))}));
        if (g->color_conditions->items.empty())
            g->color_conditions->items.add(Value(rt::create("BCOLORCONDITION"_sym, {current, s, Value(), brush})));
        rt::send(s, "GOTOP"_sym);
    }
    return true;
}

namespace {

// The supervisor password of the highlighted company, when it has one.
bool supervisor_given(COMPANYBROWSER& list) {
    // With no server, no current row or a blank password there is nothing to ask for, and the
    // answer is true. Otherwise the field goes through ENCRYPT first, and that result is compared
    // with what GETPWD returns.
    Value s = list.server();
    if (!s.is_object() || rt::is_true(rt::send(s, "EOF"_sym))) return true;
    Value super_pw(ENCRYPT(rt::send(s, "FIELDGET"_sym, {Value("COSUPERPWD")})));
    if (rt::alltrim(rt::string_or_empty(super_pw)).empty()) return true;
    // The same password fills both places, so the data password does not open the way here;
    // TBSELECT_ passes the two different ones.
    return GETPWD(super_pw, super_pw, Value(&list)) == rt::string_or_empty(super_pw);
}

}  // namespace

// False means that the password was not given and the base class was never called. Otherwise the
// answer is the base class's own.
Value COMPANYBROWSER::TBMODIFY_(rt::Args a) {
    if (!supervisor_given(*this)) return Value(false);
    return ui::TBTABLE::TBMODIFY(a);
}

// The password is asked for on each removal; an earlier correct answer to TBMODIFY_ is not
// remembered.
Value COMPANYBROWSER::TBREMOVE_(rt::Args a) {
    if (!supervisor_given(*this)) return Value(false);
    return ui::TBTABLE::TBREMOVE(a);
}

Value COMPANYBROWSER::SHOW(rt::Args a) {
    ui::TBTABLE::SHOW({a[0]});
    // A second argument that is missing or not logical counts as false. TBEXIT_ reads this flag
    // after a selection.
    LFROMCHANGECOMPANY = a[1].is_logical() && a[1].logical_value();
    Value s = server();
    // The order of the tests matters: RECCOUNT is sent only to a server that exists and has its
    // table open.
    bool empty =
        !s.is_object() || !rt::is_true(rt::send(s, "USED"_sym)) || rt::send(s, "RECCOUNT"_sym).number_value() == 0;
    // With no company to show, the user is taken straight to adding one, unless TBWINDOW already
    // holds a window. The false answer below tells the caller that this happened.
    if (!TBWINDOW.is_object() && empty && rt::is_class("COMPANYWINDOW"_sym)) {
        Value app = app_object();
        std::string codir = app.is_object() ? rt::alltrim(rt::string_or_empty(rt::access(app, "CODIR"_sym))) : "";
        // A folder that CHECKDIR turns down is stored as blank. DEFAULTDATADIR is filled before
        // TBADD is sent, so it is in place when the adding starts.
        if (!CHECKDIR(Value(codir), Value(false))) codir.clear();
        DEFAULTDATADIR = Value(codir);
        rt::send(*this, "TBADD"_sym);
        return Value(false);
    }
    return Value(true);
}

Value COMPANYBROWSER::TBSELECT_(rt::Args) {
    // This reference keeps the list alive to the end of the method: OWNER and SYSCONSTFUNCTION are
    // still read after TBEXIT has closed it.
    rt::Ref<COMPANYBROWSER> keep(this);
    Value s = server();
    // With no server, or at the end of the table, each field reads as an empty string, so the test
    // of COISNO below catches both cases.
    auto field = [&s](const char* name) {
        return s.is_object() && !rt::is_true(rt::send(s, "EOF"_sym)) ? rt::send(s, "FIELDGET"_sym, {Value(name)})
                                                                     : Value("");
    };
    Value code = field("COISNO");
    if (rt::alltrim(rt::string_or_empty(code)).empty()) {
        util::error_box("No Company Selected", Value(this));
        return Value(false);
    }
    Value super_pw(ENCRYPT(field("COSUPERPWD")));
    Value data_pw(ENCRYPT(field("COPASSWORD")));
    // Nothing is asked when the company has neither password.
    const bool none =
        rt::alltrim(rt::string_or_empty(super_pw)).empty() && rt::alltrim(rt::string_or_empty(data_pw)).empty();
    // Eight blanks stand for the answer when nothing was asked, and they go into ENTEREDPWD like a
    // typed one.
    std::string answer = none ? std::string(8, ' ') : GETPWD(super_pw, data_pw, Value(this));
    // Either password lets the user in. ENTEREDPWD keeps the one given, so it can be told later
    // which it was.
    if (!none && answer != rt::string_or_empty(super_pw) && answer != rt::string_or_empty(data_pw)) return Value(false);
    Value company = GOCURCOMPANY;
    if (!company.is_object()) return Value(false);
    // The row is handed over while the list and its server are still open, before TBEXIT is sent.
    rt::send(company, "UPDATE"_sym, {code, s});
    rt::assign(company, "ENTEREDPWD"_sym, Value(answer));
    // The true argument marks this as an exit with a selection, so TBEXIT_ does not tell the owner
    // that the change was cancelled.
    rt::send(*this, "TBEXIT"_sym, {Value(true)});
    Value owner = rt::access(*this, "OWNER"_sym);
    return rt::send(company, "SETASCURRENT"_sym, {owner, SYSCONSTFUNCTION, Value(true)});
}

Value COMPANYBROWSER::TBEXIT_(rt::Args a) {
    rt::Ref<COMPANYBROWSER> keep(this);
    const bool selected = a[0].is_logical() && a[0].logical_value();
    // The owner is fetched before the base class closes the window, since the messages below still
    // go to it.
    Value owner = rt::access(*this, "OWNER"_sym);
    bool closed = rt::is_true(ui::TBTABLE::TBEXIT({}));
    // The saved folder goes back only if default_dir is still the program folder; a folder set by
    // someone else in the meantime stays. Both sides get a closing slash, so a path with and
    // without one compare as equal.
    if (closed && os::slash_ended(rt::settings().default_dir) == os::slash_ended(admin::program_folder()))
        rt::settings().default_dir = rt::string_or_empty(PDEFAULTDIR);
    Value company = GOCURCOMPANY;
    std::string code = company.is_object() ? rt::alltrim(rt::string_or_empty(rt::access(company, "ISNO"_sym))) : "";
    // With no current company the owner is told to quit. With one, leaving without a selection
    // reports the cancelled change, and a selection made after SHOW was given true runs
    // UPDURLOGOUT for the user, if that function exists.
    if (code.empty()) {
        rt::try_send(owner, "TBQUIT"_sym);
    } else if (!selected) {
        rt::try_send(owner, "CHANGECOMPANYCANCLED"_sym);
    } else if (LFROMCHANGECOMPANY && rt::is_function("UPDURLOGOUT"_sym)) {
        rt::call_function("UPDURLOGOUT"_sym, {core::setting(GOGLOBALCONST, "CUSERCODE"_sym)});
    }
    return Value(true);
}

// Looks for the company whose CODIR is the given folder and selects it as if the user had done so,
// passwords included. A blank folder, no match or a refused password ends in showing the list.
bool COMPANYBROWSER::SELECTBYDIR(const Value& folder) {
    rt::Ref<COMPANYBROWSER> keep(this);
    Value s = server();
    // The search has to see the whole table, so the filter is cleared for it; the saved text goes
    // back only if no company was chosen.
    Value saved = s.is_object() ? rt::access(s, "FILTER"_sym) : Value();
    bool chosen = false;
    std::string wanted = rt::upper(rt::alltrim(rt::string_or_empty(folder)));
    if (s.is_object() && rt::is_true(rt::send(s, "USED"_sym))) {
        rt::send(s, "CLEARFILTER"_sym);
        if (!wanted.empty()) {
            rt::send(s, "GOTOP"_sym);
            bool found = false;
            while (!rt::is_true(rt::send(s, "EOF"_sym))) {
                // Both sides are trimmed and upper-cased, so "data1 " finds DATA1. The loop stops
                // on the first match and leaves the server on that row, which is where TBSELECT
                // reads its fields.
                if (rt::upper(rt::alltrim(rt::string_or_empty(rt::send(s, "FIELDGET"_sym, {Value("CODIR")})))) ==
                    wanted) {
                    found = true;
                    break;
                }
                rt::send(s, "SKIP"_sym, {Value(1)});
            }
            if (found) {
                rt::send(*this, "HIDE"_sym);
                chosen = rt::is_true(rt::send(*this, "TBSELECT"_sym));
            }
        }
    }
    // TBSELECT may have closed the window, so alive() is asked before the list is touched again.
    if (!chosen && alive()) {
        if (s.is_object() && !rt::alltrim(rt::string_or_empty(saved)).empty())
            rt::send(s, "SETFILTER"_sym, {Value(), saved});
        rt::send(*this, "SHOW"_sym);
    }
    return false;
}

// Counting moves the record pointer, so the position is noted and restored; without that the
// highlighted company would change when someone merely asks for the number. A server that is
// missing or not open counts as 0.
int32_t COMPANYBROWSER::TOTALCOMPANY() {
    Value s = server();
    if (!s.is_object() || !rt::is_true(rt::send(s, "USED"_sym))) return 0;
    Value rec = rt::send(s, "RECNO"_sym);
    Value n = rt::send(s, "COUNT"_sym);
    rt::send(s, "GOTO"_sym, {rec});
    return n.is_number() ? static_cast<int32_t>(n.number_value()) : 0;
}

const rt::Class& COMPANYBROWSER::static_class() {
    using C = COMPANYBROWSER;
    // Built at the first call and shared from then on. Methods with a closing underscore are
    // registered under the plain name, so a send of TBSELECT or TBEXIT arrives here and not at
    // TBTABLE.
    static const rt::Class& c = rt::ClassDef<C>("COMPANYBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .ivar("SYSCONSTFUNCTION", &C::SYSCONSTFUNCTION)
                                    .ivar("SYSCONSTFILENAME", &C::SYSCONSTFILENAME)
                                    .ivar("SYMMAINMENU", &C::SYMMAINMENU)
                                    .ivar("PDEFAULTDIR", &C::PDEFAULTDIR)
                                    .ivar("DEFAULTDATADIR", &C::DEFAULTDATADIR)
                                    .ivar("LFROMCHANGECOMPANY", &C::LFROMCHANGECOMPANY)
                                    .method("PREINIT", &C::PREINIT)
                                    .method("POSTINIT", &C::POSTINIT)
                                    .method("SETCOMPANY", &C::SETCOMPANY)
                                    .method("SHOW", &C::SHOW)
                                    .method("TBSELECT", &C::TBSELECT_)
                                    .method("TBEXIT", &C::TBEXIT_)
                                    .method("SELECTBYDIR", &C::SELECTBYDIR)
                                    .method("TBMODIFY", &C::TBMODIFY_)
                                    .method("TBREMOVE", &C::TBREMOVE_)
                                    .access("TOTALCOMPANY", &C::TOTALCOMPANY)
                                    .build();
    return c;
}

namespace admin {

void register_classes() {
    static std::once_flag once;
    // The list runs once per process; a second thread that calls meanwhile waits until it is done.
    // A new class of this module needs its line here to be registered with the others.
    std::call_once(once, [] {
        COMPANY::static_class();
        COMPANYBROWSER::static_class();
        COMPANYWINDOW::static_class();
        WINUSERWINDOW::static_class();
        WINUSERBROWSER::static_class();
        WINUSERREPFILEBROWSER::static_class();
        PROBMAS::static_class();
        COPYUSERWIN::static_class();
        PROBACT::static_class();
        CURPCOMPANYCLASS::static_class();
        PCOMPANY::static_class();
        USERSERVER::static_class();
        USER::static_class();
        LOGINWINDOW::static_class();
        LOGDTL::static_class();
        LOGHIS::static_class();
        GLBMSG::static_class();
        URFILESERVER::static_class();
        URFILE::static_class();
        URMENUSERVER::static_class();
        URMENU::static_class();
        LOGARRAYSERVER::static_class();
        SHOWMSGWIN::static_class();
        CHANGEPASSWORDWINDOW::static_class();
        USERPASSWORDWIN::static_class();
        USEROPTIONSELECTIONWINDOW::static_class();
        USERACCESSWINDOW::static_class();
        MENUVIEWWINDOW::static_class();
        admin::register_sessions();
        admin::register_new_company();
        admin::register_company_lookups();
    });
}

}  // namespace admin
