/*
 * Runs file repair, structure verify and indexing over the data files of one or several
 * principals, as commands of the main window. The entry points that ask the user hand the work
 * either to ALLPCFILESYSTEMCREATE or to the main window's command for the current principal.
 * ALLPCFILESYSTEMCREATE collects the files, lets the user choose and runs a file system object for
 * each principal with chosen files. The current principal is shared state in GOKNCONST, so
 * functions that loop over principals keep PCOMP and put it back at the end. A maintenance lock
 * comes before the work.
 */
#include "app/allprincipals.h"

#include "admin/corruption/commands.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "app/mainwindow.names.h"
#include "app/names.cls.h"
#include "app/names.command.h"
#include "app/names.msg.h"
#include "app/verinfo.names.h"
#include "core/appinfo.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/filesystem.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "exchange/windows/names.msg.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/pages/names.msg.h"
#include "settings/sysconst.names.h"
#include "settings/version.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

class VERINFO;

using rt::Value;

namespace allprincipals_cpp {

bool multi_principal() { return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()); }

// A window that does not handle the selector gives NIL instead of an error, so a caller cannot
// tell that from a command that answered NIL.
Value to_main(const rt::Symbol& selector, std::vector<Value> args = {}) {
    auto r = rt::try_send(GOMAINWINDOW, selector, rt::Args(args.data(), args.size()));
    return r ? *r : Value();
}

// The number table's marker of a verify or a re-index; FALSE (the table
// has said why) when another station's stands.
bool add_marker(const char* kind) {
    // Without a number table there is nothing to mark, and the work may go on.
    if (!GOGLOBALTABLE.is_object()) return true;
    return rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDSTRUINDEXINGLOBAL(), {Value(kind)}));
}
// Must get the same kind as add_marker did, and is called just where add_marker answered true;
// otherwise the marker standing there belongs to someone else.
void drop_marker(const char* kind) {
    if (GOGLOBALTABLE.is_object())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELSTRUINDEXINGLOBAL(), {Value(kind)});
}

// The application object of the global settings, NIL when there is none.
Value app_object() { return core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID()); }

// The running version's row for the principal, once.
void record_version(const std::string& code) {
    Value table(core::create_table(names::app::cls::VERINFO(), {.open = core::Opening::Checked}));
    core::TableOf<VERINFO>* t = dynamic_cast<DBFSERVER*>(table.object_value());
    if (!t || !t->used()) return;
    const Value app = app_object();
    // The id is brought to exactly 12 characters because it forms the front of the search key,
    // with the day as yyyymmdd behind it, and is compared unrimmed with VERID below.
    const std::string id =
        rt::padr(rt::upper(CVERSION2CVERID(app.is_object() ? core::version_text(app) : std::string())), 12)
            .substr(0, 12);
    const Value released = app.is_object() ? core::release_date(app) : Value();
    const std::string day = rt::dtos(released.is_date() ? released.date_value() : 0);
    t->lib_setorder(Value(1));
    bool recorded = false;
    // Walks the rows from the key onwards while id and day stay the same; several can stand there,
    // one for each principal. This relies on order 1 keeping such rows together.
    for (t->seek(Value(id + day), true); !t->eof() && rt::string_or_empty(t->get(::names::VERINFO::Fld::VERID())) == id;
         t->skip(1)) {
        const Value d = t->get(::names::VERINFO::Fld::VERDATE());
        if (rt::dtos(d.is_date() ? d.date_value() : 0) != day) break;
        if (!rt::is_true(t->get(::names::VERINFO::Fld::VERWINFLAG())) ||
            rt::rtrim(rt::string_or_empty(t->get(::names::VERINFO::Fld::VERPKFLAG()))) != "KN")
            continue;
        if (rt::rtrim(rt::string_or_empty(t->get(::names::VERINFO::Fld::VERPCCODE()))) == code) {
            recorded = true;
            break;
        }
    }
    // The flags written here are the ones the search above filters on. If the two drifted apart,
    // the row would not be found again and each run would add another. When the append fails,
    // nothing is recorded.
    if (!recorded && t->APPEND(Value())) {
        t->put(::names::VERINFO::Fld::VERDATE(), released);
        t->put(::names::VERINFO::Fld::VERNAME(), app.is_object() ? core::release_info(app) : Value());
        t->put(::names::VERINFO::Fld::VERWINFLAG(), Value(true));
        t->put(::names::VERINFO::Fld::VERID(), Value(id));
        t->put(::names::VERINFO::Fld::VERPCCODE(), Value(code));
        t->put(::names::VERINFO::Fld::VERFLAG(), Value("W"));
        t->put(::names::VERINFO::Fld::VERPKFLAG(), Value("KN"));
        t->put(::names::VERINFO::Fld::VERINSTDT(), app.is_object() ? core::install_date(app) : Value());
        t->COMMITANDUNLOCK();
    }
    t->CLOSE();
}

// The code is stored in PCOMP first and then handed to INITFILENAME; an object without that method
// is accepted.
void switch_principal(const Value& code) {
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), code);
    rt::try_send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {code});
}

}  // namespace allprincipals_cpp

namespace app {

using namespace allprincipals_cpp;

// Without the multi-principal setting the answer is one empty code, so loops over the result still
// run once. Otherwise the codes come in PC_CD order, and the list is empty when the table cannot
// be opened.
std::vector<std::string> principal_codes() {
    if (!multi_principal()) return {""};
    std::vector<std::string> out;
    rt::Ref<rt::Object> o = core::make_table(names::admin::cls::PCOMPANY(), {.order = names::PCOMPANY::Tag::PC_CD()});
    core::TableOf<PCOMPANY>* t = dynamic_cast<DBFSERVER*>(o.get());
    if (!t || !t->used()) return out;
    for (t->go_top(); !t->eof(); t->skip(1))
        out.push_back(rt::alltrim(rt::string_or_empty(t->get(names::PCOMPANY::Fld::PCCODE()))));
    t->CLOSE();
    return out;
}

// For all principals, repair opens the file choice with nothing ticked (mark false, select true).
// The result is true even when the lock was not obtained, so it does not tell whether a repair
// ran.
bool ALLPCCHECKDBFFORREPAIR() {
    core::MaintenanceLock lock("File Repair");
    if (!lock.held_or_said()) return true;
    if (multi_principal() && util::ui().yes_no_box(GOMAINWINDOW, "File Repair", "File Repair for All Principles"))
        to_main(names::app::command::ALLPCFILESYSTEMCREATE(), {Value("R"), Value(false), Value(true)});
    else
        to_main(names::MAINWINDOW::Msg::CHECKDBFFORREPAIR());
    return true;
}

bool ALLPCCHECKDBFFORVARIFY() {
    core::MaintenanceLock lock("Structure Verify");
    if (!lock.held_or_said()) return true;
    if (!add_marker("STRUC")) return true;
    // Verify for all principals takes all files without a choice: mark is true and select is
    // false.
    if (multi_principal() &&
        util::ui().yes_no_box(GOMAINWINDOW, "Structure Verify", "Structure Verify for All Principles"))
        to_main(names::app::command::ALLPCFILESYSTEMCREATE(), {Value("V"), Value(true), Value(false)});
    else
        to_main(names::MAINWINDOW::Msg::CHECKDBFFORVARIFY());
    drop_marker("STRUC");
    return true;
}

bool ALLPCCREATENTX(const Value& mark_given, const Value& select_given) {
    // An argument that is not a logical gets its default: files unticked, choice shown. The
    // question about all principals comes up just when the choice is to be shown.
    const Value mark = mark_given.is_logical() ? mark_given : Value(false);
    const Value select = select_given.is_logical() ? select_given : Value(true);
    core::MaintenanceLock lock("Indexing");
    if (!lock.held_or_said()) return true;
    if (!add_marker("INDEX")) return true;
    if (rt::is_true(select) && multi_principal() &&
        util::ui().yes_no_box(GOMAINWINDOW, "Indexing", "Indexing for All Principles"))
        to_main(names::app::command::ALLPCFILESYSTEMCREATE(), {Value("I"), mark, select});
    else
        to_main(names::MAINWINDOW::Msg::CREATENTX(), {mark, select});
    drop_marker("INDEX");
    return true;
}

bool ALLPCFILESYSTEMCREATE(const Value& op_given, const Value& mark, const Value& select) {
    const std::string op = rt::upper(rt::alltrim(rt::string_or_empty(op_given)));
    core::MaintenanceLock lock(op == "I" ? "Indexing" : op == "V" ? "Structure Verify" : "File Repair");
    if (!lock.held_or_said()) return false;
    // Kept for the switch back at the end; the returns before the first switch_principal need no
    // restoring.
    const Value kept = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    struct Principal {
        std::string code;
        rt::Array chosen;
    };
    std::vector<Principal> principals;
    for (const std::string& c : principal_codes()) principals.push_back({c, rt::Array()});
    rt::Array shown, rows;
    for (size_t i = 0; i < principals.size(); ++i) {
        // This object is made without a file list, just to ask which files it knows for the
        // principal.
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(), Value(principals[i].code)});
        const Value list = rt::access(*runner, names::TBFILESYSTEM::Msg::AFILELIST());
        if (!list.is_array()) continue;
        for (const Value& e : list.array_value()) {
            if (!e.is_array()) continue;
            const Value cls = e.array_value().get(1), prefix = e.array_value().get(2);
            const std::string p = rt::string_or_empty(prefix);
            // The first principal contributes its whole list, including the shared files with an
            // empty prefix or "1". Later ones add only files under their own code, so shared files
            // are not listed once per principal.
            if (i > 0 && p != principals[i].code) continue;
            shown.add(Value(rt::Array{Value(p + rt::string_or_empty(cls))}));
            // Runs parallel to shown, entry for entry. Column 2 is the tick that is read after the
            // choice; with select false it stays as mark set it.
            rows.add(Value(rt::Array{cls, Value(rt::is_true(mark)), prefix}));
        }
    }
    if (rt::is_true(select)) {
        const std::string caption = std::string("Select Files to ") + (op == "I" ? "Index" : "Repair");
        if (!util::ui().select_rows_at(GOMAINWINDOW, shown, rows, caption, gui::make_point({0, 0}), 22, 20))
            return false;
    }
    for (const Value& r : rows) {
        const rt::Array row = r.array_value();
        if (!rt::is_true(row.get(2))) continue;
        const std::string prefix = rt::string_or_empty(row.get(3));
        Principal* owner = nullptr;
        // Shared files go to the first principal, so they are handled once. A file whose prefix
        // matches no principal finds no owner and is left out.
        if (prefix.empty() || prefix == "1")
            owner = principals.empty() ? nullptr : &principals.front();
        else
            for (Principal& p : principals)
                if (p.code == prefix) owner = &p;
        if (owner) owner->chosen.add(Value(rt::Array{row.get(1), row.get(3)}));
    }
    for (Principal& p : principals) {
        if (p.chosen.size() == 0) continue;
        // An empty code becomes "1" for the switch, while the runner and the version record below
        // get the code as it stands. The switch comes before the runner is created.
        switch_principal(Value(p.code.empty() || p.code == "1" ? std::string("1") : p.code));
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(p.chosen), Value(p.code)});
        rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
        record_version(p.code);
    }
    // The former principal is put back before RESKNCONST runs.
    switch_principal(kept);
    RESKNCONST();
    return true;
}

bool STRUCTUREVERIFYFORALLPRINCIPLES() {
    core::MaintenanceLock lock("Structure Verify");
    if (!lock.held_or_said()) return true;
    const Value kept = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    std::vector<std::string> codes;
    // Here "1" becomes an empty code, the reverse of what ALLPCFILESYSTEMCREATE does for its
    // switch.
    for (const std::string& c : principal_codes()) codes.push_back(c == "1" ? std::string() : c);
    if (!add_marker("STRUC")) return true;
    for (const std::string& c : codes) {
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(c));
        to_main(names::MAINWINDOW::Msg::CHECKDBFFORVARIFY());
    }
    drop_marker("STRUC");
    // Indexing starts after the verify of the last principal. If its marker is refused, indexing
    // is skipped, but PCOMP is still restored below.
    if (add_marker("INDEX")) {
        for (const std::string& c : codes) {
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(c));
            to_main(names::MAINWINDOW::Msg::CREATENTX(), {Value(true), Value(false)});
        }
        drop_marker("INDEX");
    }
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), kept);
    return true;
}

// Registers each function under its message for the main window and the command class. The lambdas
// unpack the arguments and wrap the bool answer in a Value.
void add_all_principal_commands(const rt::Class& main_window, const rt::Class& command_class) {
    auto add = [&](rt::Symbol name, rt::MethodFn fn) {
        corruption::add_command(main_window, command_class, name, std::move(fn));
    };
    add(names::app::msg::ALLPCCHECKDBFFORREPAIR(),
        [](rt::Object&, rt::Args) { return Value(ALLPCCHECKDBFFORREPAIR()); });
    add(names::app::msg::ALLPCCHECKDBFFORVARIFY(),
        [](rt::Object&, rt::Args) { return Value(ALLPCCHECKDBFFORVARIFY()); });
    add(names::app::msg::ALLPCCREATENTX(), [](rt::Object&, rt::Args a) { return Value(ALLPCCREATENTX(a[0], a[1])); });
    add(names::app::msg::ALLPCFILESYSTEMCREATE(),
        [](rt::Object&, rt::Args a) { return Value(ALLPCFILESYSTEMCREATE(a[0], a[1], a[2])); });
    add(names::app::msg::STRUCTUREVERIFYFORALLPRINCIPLES(),
        [](rt::Object&, rt::Args) { return Value(STRUCTUREVERIFYFORALLPRINCIPLES()); });
}

}  // namespace app
