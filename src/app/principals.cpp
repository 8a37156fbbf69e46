/*
 * Opens the two lists of principals, puts the chosen principal in force, and tells which
 * principals have data at the program's version. Both lists run bind before the base class's
 * POSTINIT, so the table and its columns are set up by then. A choice goes from TBSELECT_ through
 * load_principal, which fills the shared GOCURPCOMPANY, to make_principal_current, which puts that
 * principal in force. TBEXIT takes the same two steps for the code kept in OLDPCCODE. CHKVERUPD
 * and GETPCOMPANYARRAY need no window and are also registered for calls by name.
 */
#include "app/principals.h"

#include <mutex>

#include "admin/curpcompany.h"
#include "admin/curpcompany.names.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "app/names.cls.h"
#include "app/names.msg.h"
#include "app/principalform.h"
#include "app/principals.names.h"
#include "app/verinfo.names.h"
#include "core/appinfo.h"
#include "core/companyfile.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/names.fn.h"
#include "core/names.msg.h"
#include "core/names.upper.h"
#include "core/opentable.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "settings/version.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

// The columns of both principal lists.
namespace PCOMPANYBROWSER_decl {

constexpr ui::ColumnDecl kColumns[] = {
    {"NAME", &names::PCOMPANY::Fld::PCNAME, 36},
    {"Code", &names::PCOMPANY::Fld::PCCODE, 6},
    {"Code(Printing)", &names::PCOMPANY::Fld::PCALIAS, 16},
    {"Address1", &names::PCOMPANY::Fld::PCADDR1, 31},
    {"Address2", &names::PCOMPANY::Fld::PCADDR2, 31},
    {"Remarks", &names::PCOMPANY::Fld::PCREMARKS, 80},
    {"Distribution/C&F", &names::PCOMPANY::Fld::PCDCFLAG, 18},
};

}  // namespace PCOMPANYBROWSER_decl

namespace principal_parts {

bool data_file(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file, Value(), Value(""))); }

// The runner takes an array of pairs, here the single pair {"PCOMPANY", ""}, the same shape that
// RESTOREDATA::GETFILENAMES builds for its tables. op picks the work: bind passes "D" when the
// table's file is absent and "I" when its index file is.
void maintain(const char* op) {
    rt::Array rows{Value(rt::Array{Value("PCOMPANY"), Value("")})};
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
}

// The steps both principal lists take when they open.
void bind(ui::TBTABLE& list, Value& prev, bool probe) {
    list.TBWINDOWSYM = Value(names::app::cls::PCOMPANYWINDOW());
    rt::assign(Value(&list), gui::msg::CAPTION(), Value("Principal Information"));
    if (!data_file(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY()))) maintain("D");
    // Looked for only after the table's own step has run, because an index is built from a table
    // and "I" would have nothing to work on without the .DBF.
    if (!data_file(core::CompanyFile::cdx(::names::admin::cls::PCOMPANY()))) maintain("I");
    // The code in force is read before a choice in this list can change it through
    // make_principal_current.
    prev = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    // The main list first opens the table with default arguments, sets its order and closes it
    // again. This ends before the list's own table is opened below, so the two are not open
    // together. The lookup list passes false and goes straight on.
    if (probe) {
        Value t(rt::create(names::admin::cls::PCOMPANY()));
        if (rt::is_true(rt::send(t, dbf::msg::USED()))) {
            rt::send(t, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_NM()});
            rt::send(t, dbf::msg::CLOSE());
        }
    }
    // READONLY of the list decides how its table is opened, so it has to be set before bind runs.
    Value s(core::create_table(names::admin::cls::PCOMPANY(),
                               {.readonly = list.READONLY, .order = names::PCOMPANY::Tag::PC_NM()}));
    // The columns are left out when the list has no grid. They are given whether or not the table
    // opened; only the order and the move to the first row need it open.
    if (ui::TBBROWSER* g = list.grid()) ui::use_columns(Value(g), s, PCOMPANYBROWSER_decl::kColumns);
    if (rt::is_true(rt::send(s, dbf::msg::USED()))) {
        rt::send(s, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_NM()});
        rt::send(s, dbf::msg::GOTOP());
    }
}

// An empty string stands for "no row": s is no object, its table is not open, or it is past the
// last row. The tests stand in that order because each one needs the one before it to hold.
// TBSELECT_ uses the empty result to refuse a choice from an empty list.
Value field_of(const Value& s, rt::Symbol f) {
    return s.is_object() && rt::is_true(rt::send(s, dbf::msg::USED())) && !rt::is_true(rt::send(s, dbf::msg::EOF_()))
               ? rt::send(s, dbf::msg::FIELDGET(), {Value(f)})
               : Value("");
}

// The current principal loaded from the row of that code.
bool load_principal(const Value& code, const Value& table) {
    if (!GOCURPCOMPANY.is_object()) return false;
    // An object that has UPDATE loads itself, and its answer is passed on; the steps below are for
    // an object without it.
    if (rt::is_method(*GOCURPCOMPANY.object_value(), names::CURPCOMPANYCLASS::Msg::UPDATE()))
        return rt::is_true(rt::send(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::UPDATE(), {code, table}));
    // Without the object's own loading: the row's fields, found by code.
    Value order = rt::send(table, dbf::msg::INDEXORD());
    // SEEK searches by the order in force, so PC_CD must be set before a code can be found. The
    // lists stand in name order, hence the order read above goes back at the end, whether or not
    // the row was found.
    rt::send(table, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_CD()});
    bool found = rt::is_true(rt::send(table, dbf::msg::SEEK(), {Value(rt::upper(rt::string_or_empty(code)))}));
    if (found) {
        // Left is the member of GOCURPCOMPANY, right the field of the row; a further field to be
        // carried over needs its pair here.
        static const char* const pairs[][2] = {{"NAME", "PCNAME"},   {"PCCODE", "PCCODE"},  {"ADDR1", "PCADDR1"},
                                               {"ADDR2", "PCADDR2"}, {"DIR", "PCDIR"},      {"REMARKS", "PCREMARKS"},
                                               {"ALIAS", "PCALIAS"}, {"DCFLAG", "PCDCFLAG"}};
        for (auto& p : pairs)
            rt::assign(GOCURPCOMPANY, rt::Symbol(p[0]), rt::send(table, dbf::msg::FIELDGET(), {Value(p[1])}));
        // TBEXIT reads these two to go back to this principal and this company when the list is
        // left without a choice.
        rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE(), code);
        rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDCOISNO(),
                   core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()));
    }
    rt::send(table, dbf::msg::SETORDER(), {order});
    return found;
}

// Works on what load_principal has put into GOCURPCOMPANY, so that call comes first. SETASCURRENT
// may answer false, and the callers then skip what follows: TBSELECT_ its log entry, TBEXIT the
// closing of the list.
bool make_principal_current(const Value& owner) {
    if (!GOCURPCOMPANY.is_object() ||
        !rt::is_method(*GOCURPCOMPANY.object_value(), names::CURPCOMPANYCLASS::Msg::SETASCURRENT())) {
        // The principal's code at least becomes the prefix in force.
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(),
                   rt::access(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::PCCODE()));
        return true;
    }
    return rt::is_true(rt::send(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::SETASCURRENT(), {owner}));
}

// UPDATELOG is looked up by name at run time and passed over when it is not registered. The flag
// is true on leaving the list and false on a choice.
void update_log(bool exit, const Value& code) {
    if (rt::is_function(names::core::fn::UPDATELOG()))
        rt::call_function(names::core::fn::UPDATELOG(), {Value(exit), code});
}

}  // namespace principal_parts

using namespace principal_parts;

namespace app {

// A row counts when it has the program's version, this code and a true VERWINFLAG. The code is
// compared as passed, blanks at its end included, so GETPCOMPANYARRAY hands over the field
// untrimmed. A table that is missing or does not open gives false. With rows of this version for
// "1" with the flag false and for "2" with it true, "2" gives true and "1" gives false.
bool CHKVERUPD(const Value& code) {
    if (!data_file(core::CompanyFile::dbf(::names::app::cls::VERINFO()))) return false;
    Value t(core::create_table(names::app::cls::VERINFO(), {.open = core::Opening::Checked}));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return false;
    // The search below needs this order, so it is made when the index file is absent. VERID leads
    // the key, which keeps the rows of one version next to each other for the loop.
    if (!data_file(core::CompanyFile::cdx(::names::app::cls::VERINFO())))
        rt::send(t, dbf::msg::CREATEORDER(),
                 {names::VERINFO::Tag::VER_ID(), Value(), Value("VERID+DTOS(VERDATE)+VERPKFLAG")});
    rt::send(t, dbf::msg::SETORDER(), {names::VERINFO::Tag::VER_ID()});
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string version = app.is_object() ? core::version_text(app) : std::string();
    // Padded because the text serves twice: SEEK matches it with the start of the longer key, and
    // the loop compares it whole with VERID. Without the blanks it would differ from a
    // blank-filled field and end the loop at its first test.
    const std::string id = rt::padr(rt::upper(CVERSION2CVERID(version)), 12);
    const std::string wanted = rt::string_or_empty(code);
    bool found = false;
    if (rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(id)}))) {
        while (!rt::is_true(rt::send(t, dbf::msg::EOF_())) &&
               rt::string_or_empty(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::VERINFO::Fld::VERID())})) == id) {
            if (rt::string_or_empty(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::VERINFO::Fld::VERPCCODE())})) ==
                    wanted &&
                rt::is_true(rt::send(t, dbf::msg::FIELDGET(), {Value(::names::VERINFO::Fld::VERWINFLAG())})))
                found = true;
            rt::send(t, dbf::msg::SKIP(), {Value(1)});
        }
    }
    rt::send(t, dbf::msg::CLOSE());
    return found;
}

rt::Array GETPCOMPANYARRAY() {
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()))
        return rt::Array{Value(rt::Array{Value("1"), Value("")})};
    rt::Array out;
    Value t(
        core::create_table(names::admin::cls::PCOMPANY(), {.readonly = true, .order = names::PCOMPANY::Tag::PC_CD()}));
    // A table that does not open gives an empty array, so a caller's loop simply has no turns.
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return out;
    rt::send(t, dbf::msg::GOTOP());
    while (!rt::is_true(rt::send(t, dbf::msg::EOF_()))) {
        Value code = rt::send(t, dbf::msg::FIELDGET(), {Value(::names::PCOMPANY::Fld::PCCODE())});
        // CHKVERUPD opens and closes the version table anew for each row here, so the time taken
        // grows with the number of principals.
        if (CHKVERUPD(code))
            out.add(Value(rt::Array{Value(rt::alltrim(rt::string_or_empty(code))),
                                    rt::send(t, dbf::msg::FIELDGET(), {Value(::names::PCOMPANY::Fld::PCALIAS())})}));
        rt::send(t, dbf::msg::SKIP(), {Value(1)});
    }
    rt::send(t, dbf::msg::CLOSE());
    return out;
}

void register_principals() {
    static std::once_flag once;
    // Repeated calls are allowed: the two names are registered the first time only.
    std::call_once(once, [] {
        rt::register_function("GETPCOMPANYARRAY", [](rt::Args) { return Value(GETPCOMPANYARRAY()); });
        rt::register_function("CHKVERUPD", [](rt::Args a) { return Value(CHKVERUPD(a[0])); });
    });
}

}  // namespace app

// ------------------------------------------------------------ PCOMPANYBROWSER

Value PCOMPANYBROWSER::POSTINIT(rt::Args a) {
    bind(*this, PREVPCOMP, true);
    // Options from the caller count only when they are an array. The tenth to twelfth arguments
    // below are true here and false in the lookup list, which is all that differs between the two
    // calls.
    Value options = a[3].is_array() ? a[3] : Value(rt::Array{Value(true), Value(false), Value()});
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(), Value(), Value(), Value(), Value(), Value(true),
                                  Value(true), Value(true), Value(true)});
}

Value PCOMPANYBROWSER::ADDTOOLBAR(rt::Args a) {
    // Set before the base class builds the toolbar, which is where it shows.
    SELECTBYENTER = true;
    return ui::TBTABLE::ADDTOOLBAR(a);
}

Value PCOMPANYBROWSER::TBSELECT_(rt::Args a) {
    // With FOREIGNSLE an object, the base class makes the selection and the current principal
    // stays as it is.
    if (FOREIGNSLE.is_object()) return ui::TBTABLE::TBSELECT(a);
    // Holds the object through the exit below, since members are still used up to that point and
    // the window may be let go there.
    rt::Ref<PCOMPANYBROWSER> keep(this);
    Value s = server();
    Value code = field_of(s, names::PCOMPANY::Fld::PCCODE());
    if (rt::string_or_empty(code).empty() || rt::alltrim(rt::string_or_empty(code)).empty()) {
        util::ui().error_box(Value(this), "No Principle Selected");
        return Value(false);
    }
    // The row is loaded and the owner read while the list is still open. The exit called next is
    // the base class's, because this class's own TBEXIT would go back to the earlier principal and
    // undo the choice.
    load_principal(code, s);
    Value owner = this->owner();
    ui::TBTABLE::TBEXIT({});
    rt::try_send(GOMAINWINDOW, names::app::msg::BACKUPDATAATAPPSTART(), {Value(false)});
    if (make_principal_current(owner)) update_log(false, code);
    return Value(true);
}

Value PCOMPANYBROWSER::TBEXIT(rt::Args) {
    rt::Ref<PCOMPANYBROWSER> keep(this);
    update_log(true, Value("1"));
    Value owner = this->owner();
    const std::string last =
        GOCURPCOMPANY.is_object()
            ? rt::alltrim(rt::string_or_empty(rt::access(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE())))
            : std::string();
    // No principal was in force before, so there is nothing to go back to, and the owner is told
    // to quit.
    if (last.empty()) {
        ui::TBTABLE::TBEXIT({});
        rt::try_send(owner, names::core::msg::TBQUIT());
        return Value(true);
    }
    // The company and the principal current before come back.
    const Value kept = rt::access(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE());
    // The marker text stands in OLDPCCODE only while the company is updated and made current. The
    // kept code returns before ok is tested, so a refused change does not leave the marker behind.
    rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE(), Value("DontOpenPCBrowser"));
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    rt::send(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::UPDATE(),
             {rt::access(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDCOISNO()),
              Value(rt::create(names::core::upper::COMPANY()))});
    bool ok = rt::is_true(rt::send(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::SETASCURRENT(),
                                   {owner, app.is_object() ? core::company_change_block(app) : Value(), Value(false)}));
    rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE(), kept);
    if (!ok) return Value(false);
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP())) {
        // The row is read through the list's own table, so this has to come before the base
        // class's exit.
        load_principal(kept, server());
        if (!make_principal_current(owner)) return Value(false);
    }
    ui::TBTABLE::TBEXIT({});
    return Value(true);
}

Value PCOMPANYBROWSER::SVERIFY(rt::Args) {
    TBSELECT_({});
    SHOW({});
    rt::try_send(GOMAINWINDOW, names::app::msg::STRUCTUREVERIFYFORALLPRINCIPLES());
    return Value(true);
}

const rt::Class& PCOMPANYBROWSER::static_class() {
    using P = PCOMPANYBROWSER;
    static const rt::Class& c =
        rt::ClassDef<P>("PCOMPANYBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}

Value PCOMPANYSELECTIONBROWSER::POSTINIT(rt::Args a) {
    bind(*this, PREVPCOMP, false);
    Value options = a[3].is_array() ? a[3] : Value(rt::Array{Value(true), Value(false), Value()});
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], options, Value(), Value(), Value(), Value(), Value(), Value(false),
                                  Value(false), Value(false), Value(true)});
}

const rt::Class& PCOMPANYSELECTIONBROWSER::static_class() {
    using P = PCOMPANYSELECTIONBROWSER;
    static const rt::Class& c =
        rt::ClassDef<P>("PCOMPANYSELECTIONBROWSER", ui::TBTABLE::static_class()).creatable().declared().build();
    return c;
}
