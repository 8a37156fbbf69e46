/*
 * Records which releases have run on a company's data and decides whether the running one may go
 * on. Both checks turn the version text into an identifier of three-digit groups and compare it
 * with the rows for the same principal. A later release on record ends the program; a new one is
 * put to the user, unless the data is empty, and then gets a row, after which the database is
 * checked and the indexes are built again. Ending means closing the table, calling GLOBALCLOSE and
 * throwing ProgramEnd. The table's own class creates it before opening and fills in columns that
 * an older layout lacked.
 */
#include "app/verinfo.h"

#include <algorithm>
#include <cstdlib>

#include "app/mainwindow.h"
#include "app/names.cls.h"
#include "app/verinfo.names.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabledecl.h"
#include "core/tableof.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/pages/names.msg.h"
#include "settings/version.h"
#include "ui/dialogs/names.cls.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace VERINFO_decl {

// The comparisons below fill their values to these widths: 25 for VERNAME, 12 for VERID, 1 for
// VERPCCODE and 2 for VERPKFLAG. A width changed here has to be changed there too, or equal values
// no longer match.
constexpr core::FieldDecl kFields[] = {
    {"VERNAME", &fsc::CHARACTER25, "Version Name"},
    {"VERDATE", &dbfsc::DATEFS, "Version Date"},
    {"VERWINFLAG", &fsc::LOGICALFS, "Version Windows/Dos"},
    {"VERID", &fsc::CHARACTER12, "Version ID"},
    {"VERPCCODE", &fsc::CHARACTER1, "Principle Code"},
    {"VERFLAG", &fsc::CHARACTER1, "DOS/Windows Flag"},
    {"VERPKFLAG", &fsc::CHARACTER2, "KN/QX/AC Flag"},
    {"VERINSTDT", &dbfsc::DATEFS, "Installation Date"},
};
// VER_ID sorts by identifier and then by date, as text. That is the order of the releases only
// because each group of the identifier is filled with zeros to three digits: "003010" comes after
// "003009", where "3.10" would come before "3.9".
constexpr core::TagDecl kTags[] = {
    {"VER_ID", "VERID+DTOS(VERDATE)+VERPKFLAG", "", core::kKeyBlock},
    {"VER_FLAG", "VERFLAG+VERID+VERPKFLAG", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VERINFO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VERINFO_decl

// The creation comes first, so that a company without this table gets one and the open that
// follows finds it.
Value VERINFO::OPEN(rt::Args a) {
    CREATEIFNOTEXIST();
    return DBFSERVER::OPEN(a);
}

// Runs with the structure as it was before a change, an array of rows with the field name first.
// When VERPCCODE was not among them, the rows get values for the newer columns; when it was,
// nothing is touched. An argument that is no array counts as a structure without the field. The
// answer is TRUE either way.
Value VERINFO::POSTCHANGE(rt::Args a) {
    bool had_principal = false;
    if (a[0].is_array()) {
        rt::Array old = a[0].array_value();
        for (size_t i = 1; i <= old.size(); ++i) {
            Value row = old.get(i);
            if (row.is_array() && rt::upper(rt::alltrim(rt::string_or_empty(row.array_value().get(1)))) == "VERPCCODE")
                had_principal = true;
        }
    }
    if (!had_principal) {
        Value t(rt::create(names::app::cls::VERINFO()));
        if (rt::is_true(rt::send(t, dbf::msg::USED()))) {
            auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
            // A move that fails ends the walk, the table named by its server.
            for (core::Walk w(*s, core::server_tells); w.on(); w.next()) {
                // A row that can't be locked is passed over and keeps its old values; the walk
                // goes on with the next.
                if (s->RECLOCK(Value())) {
                    // Only a blank code becomes "1", so a principal already entered stays.
                    if (rt::alltrim(rt::string_or_empty(s->get(names::VERINFO::Fld::VERPCCODE()))).empty())
                        s->put(names::VERINFO::Fld::VERPCCODE(), Value("1"));
                    // Derived from the logical flag in each locked row: "W" for true, "D" for
                    // false.
                    s->put(names::VERINFO::Fld::VERFLAG(),
                           Value(rt::is_true(s->get(names::VERINFO::Fld::VERWINFLAG())) ? "W" : "D"));
                    s->COMMITANDUNLOCK();
                }
            }
            s->CLOSE();
        }
    }
    return Value(true);
}

const rt::Class& VERINFO::static_class() {
    static const rt::Class& c =
        core::table_class<VERINFO>("VERINFO", DBFSERVER::static_class(), VERINFO_decl::kTable).declared().build();
    return c;
}

namespace app {
namespace {

// Brings an identifier to nine digits by adding zeros on the right, so a missing patch group
// counts as zero: "003005" becomes "003005000". Zeros on the left would turn 3.5 into another
// release. An empty identifier gives nine zeros, and anything longer is cut.
std::string nine(const std::string& id) {
    std::string t = rt::alltrim(id);
    if (t.size() < 9) t += std::string(9 - t.size(), '0');
    return t.substr(0, 9);
}

// Major and minor only: "003005002" gives 3005, the same as "003005000", so releases that differ
// in the patch alone compare equal here.
long long six_value(const std::string& id) { return std::atoll(nine(id).substr(0, 6).c_str()); }

// When found is false the id is still nine digits, all zero, so it can be compared without a test
// but says nothing about a release.
struct Newest {
    bool found = false;
    std::string id;  // nine digits
    std::string name;
};

// The newest row of a group (last in VER_ID order). A table that cannot be
// read to its end is named by its server: the newest row read stands.
Newest newest(core::TableOf<VERINFO>& t, bool windows, const std::string& principal, const std::string& package) {
    // Reads the whole table and lets each matching row replace the one before, so the last in
    // VER_ID order remains.
    Newest n;
    t.SETORDER(names::VERINFO::Tag::VER_ID(), Value());
    for (core::Walk w(t, core::server_tells); w.on(); w.next()) {
        // Fields come back at their full width, so the principal and the package are filled with
        // blanks before they are compared.
        if (rt::is_true(t.get(names::VERINFO::Fld::VERWINFLAG())) == windows &&
            rt::string_or_empty(t.get(names::VERINFO::Fld::VERPCCODE())) == rt::padr(principal, 1) &&
            rt::string_or_empty(t.get(names::VERINFO::Fld::VERPKFLAG())) == rt::padr(package, 2)) {
            n.found = true;
            n.id = rt::string_or_empty(t.get(names::VERINFO::Fld::VERID()));
            n.name = rt::string_or_empty(t.get(names::VERINFO::Fld::VERNAME()));
        }
    }
    // A DOS row may have no identifier; it is then worked out from the version name. This has to
    // come before nine(), which would turn the blank into zeros.
    if (!windows && n.found && rt::alltrim(n.id).empty()) n.id = CVERSION2CVERID(n.name);
    n.id = nine(n.id);
    return n;
}

// Whether the data file named holds no record: the data of a brand-new
// company (no name: not known to be empty).
bool empty_data_file(const Value& file) {
    const std::string name = rt::alltrim(rt::string_or_empty(file));
    if (name.empty()) return false;
    Value data(core::create_table(names::core::cls::DBFSERVER(), {.file = name, .readonly = true}));
    // COUNT is asked only of a table that opened. A file that can't be opened is therefore not
    // reported as empty, and the caller goes on to ask the user and to rebuild the indexes.
    const bool empty = rt::is_true(rt::send(data, dbf::msg::USED())) &&
                       rt::send(data, names::DBFSERVER::Msg::COUNT()).number_value() == 0;
    rt::try_send(data, dbf::msg::CLOSE());
    return empty;
}

// The first fields of a release's row, as both checks write them.
void put_release(DBFSERVER& t, const Value& date, const Value& release, const std::string& id,
                 const std::string& principal) {
    // Works on the current row, which the caller has just appended, and leaves the commit to the
    // caller. The Windows flag is true for both checks. VERFLAG, VERPKFLAG and VERINSTDT are not
    // set here; only update_version_info adds them.
    t.put(names::VERINFO::Fld::VERDATE(), date);
    t.put(names::VERINFO::Fld::VERNAME(), release);
    t.put(names::VERINFO::Fld::VERWINFLAG(), Value(true));
    t.put(names::VERINFO::Fld::VERID(), Value(id));
    t.put(names::VERINFO::Fld::VERPCCODE(), Value(principal));
}

// After a new release is recorded on data with records: the database
// check, then every index built again.
void check_and_reindex() {
    // Both callers have closed their own VERINFO table before this, so their server doesn't hold
    // it while the tables are gone through.
    rt::send(GOMAINWINDOW, names::settings_pages::msg::CHECKDBFFORVARIFY());
    rt::send(GOMAINWINDOW, names::settings_pages::msg::CREATENTX(), {Value(true), Value(false)});
}

// Closes the check's table before the message, because the box may stand open for long, and
// doesn't return. Callers can rely on that: after a call to it the running release is known not to
// be older.
[[noreturn]] void refuse(core::TableOf<VERINFO>& t, const std::string& text) {
    t.CLOSE();
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::TBERRORBOX(), {GOMAINWINDOW, Value(text)});
    rt::send(*box, gui::msg::SHOW());
    // The program ends as the application's TBQUIT ends it.
    GLOBALCLOSE();
    // Thrown, so that the callers' objects are cleaned up on the way out. A handler that swallowed
    // it would let the program run on after GLOBALCLOSE.
    throw ProgramEnd{};
}

}  // namespace

// The nine digits as one number: "003005002" gives 3005002. The conversion is decimal, so the
// leading zeros don't matter.
long long version_value(const std::string& id) { return std::atoll(nine(id).c_str()); }

// Turns the digits back into text without the filling zeros: with the prefix "V", "003005002"
// gives "V3.5.2" and "003010000" gives "V3.10", since a patch of zero is left off. An identifier
// worth zero gives an empty text, without the prefix.
std::string version_display(const std::string& prefix, const std::string& id) {
    std::string n = nine(id);
    if (version_value(n) == 0) return std::string();
    int major = std::atoi(n.substr(0, 3).c_str()), minor = std::atoi(n.substr(3, 3).c_str()),
        patch = std::atoi(n.substr(6, 3).c_str());
    std::string out = prefix + std::to_string(major) + "." + std::to_string(minor);
    if (patch > 0) out += "." + std::to_string(patch);
    return out;
}

// Answers true when the running release was new and the user went on, false when it was already
// recorded or the table could not be opened. A refusal or a "no" leaves by ProgramEnd. Of the
// arguments, a[0] is the release name, a[1] the version text, a[2] its date, a[4] the data file,
// a[5] the principal, a[6] the package and a[7] the installation date.
bool update_version_info(rt::Args a) {
    const std::string principal = a[5].is_nil() ? "1" : rt::string_or_empty(a[5]);
    const std::string package = a[6].is_nil() ? "AC" : rt::string_or_empty(a[6]);
    Value table(core::create_table(names::app::cls::VERINFO(), {.open = core::Opening::Checked}));
    core::TableOf<VERINFO>* t = dynamic_cast<DBFSERVER*>(table.object_value());
    if (!t || !t->used()) return false;
    std::string prefix;
    // The call also fills in prefix, the part of the version text that the messages put in front
    // of the number.
    std::string id = rt::upper(CVERSION2CVERID(rt::string_or_empty(a[1]), &prefix));
    const std::string running = nine(id);
    const long long run_value = version_value(running);

    Newest w = newest(*t, true, principal, package);
    // Past the refusal below, a release that is not new equals the newest recorded one.
    bool is_new = !w.found || version_value(w.id) < run_value;
    bool same_major_minor = true;
    if (w.found && version_value(w.id) > run_value) {
        refuse(*t, "You are trying to run\r\nWindows version " + version_display(prefix, running) +
                       "\r\n\r\nYou have already run a\r\nlater windows version " + version_display(prefix, w.id) +
                       "\r\n\r\nYou may face problems\r\nCan't continue");
    }
    // Stays true when no Windows row exists. Going from 3.4.9 to 3.5.0 compares 3004 with 3005 and
    // makes it false; going from 3.5.1 to 3.5.2 leaves it true.
    if (w.found && is_new) same_major_minor = six_value(w.id) == six_value(running);

    // The DOS rows are looked at for a known release too, so a later DOS version recorded since
    // then still stops the program.
    Newest d = newest(*t, false, principal, package);
    bool dos_warning = false;
    if (!d.found || six_value(d.id) < six_value(running)) {
        if (d.found && ((six_value(d.id) + 1000 == six_value(running) && !same_major_minor) || !w.found))
            dos_warning = true;
    } else if (version_value(d.id) > run_value) {
        // Reached when major and minor are not below the running ones and the full number is
        // higher: DOS 3.5.2 stops Windows 3.5.1, while DOS 3.5.1 does not.
        refuse(*t, "You are trying to run\r\nwindows version " + version_display(prefix, running) +
                       "\r\n\r\nYou have already run a\r\nlater Dos version " + version_display(prefix, d.id) +
                       "\r\n\r\nYou may face problems\r\nCan't continue");
    }
    if (!is_new) {
        t->CLOSE();
        return false;
    }
    const std::string rule(38, '_');
    std::string question =
        "New Windows Version " + version_display(prefix, running) + "\r\nIs Running for first time\r\n";
    if (dos_warning)
        question += rule + "\r\nYou are also Using Dos version " + version_display(prefix, d.id) +
                    "\r\nYou must have new Dos version\r\nto run with this version\r\n" + rule + "\r\n";
    question += "It will take time. Do you want to continue ? ";

    // New data needs neither the question nor the rebuilding, as there are no records to go
    // through. The release is recorded all the same.
    const bool empty_data = empty_data_file(a[4]);
    if (!empty_data) {
        rt::Ref<rt::Object> box =
            rt::create(names::ui_dialogs::cls::TBYESNOBOX(), {GOMAINWINDOW, Value("New Version"), Value(question)});
        // Nothing has been written yet, so after a "no" the same question comes up at the next
        // check.
        if (!rt::is_true(rt::send(*box, gui::msg::SHOW()))) {
            t->CLOSE();
            GLOBALCLOSE();
            throw ProgramEnd{};
        }
    }
    // The puts depend on the append: without a new row they would land on whatever row the walks
    // above left current.
    if (t->APPEND(Value())) {
        put_release(*t, a[2], a[0], rt::padr(id, 12), principal);
        t->put(names::VERINFO::Fld::VERFLAG(), Value("W"));
        t->put(names::VERINFO::Fld::VERPKFLAG(), Value(package));
        t->put(names::VERINFO::Fld::VERINSTDT(), a[7]);
        t->COMMITANDUNLOCK();
    }
    // Closed before the check and the rebuilding of the indexes, which go over the database's
    // tables.
    t->CLOSE();
    if (!empty_data) check_and_reindex();
    return true;
}

namespace {

// The identifier of the older check: the groups of the version text, three
// digits each, as many as the text has (two parts give six digits).
std::string old_identifier(const std::string& version) {
    // The groups are counted by the points after the first digit, so a point in the prefix doesn't
    // count: "Ver. 3.5" leaves "3.5", two groups, and the first six digits are kept. Four groups
    // still give nine digits. A text without a point, or an identifier shorter than nine, is
    // returned uncut.
    const std::string full = CVERSION2CVERID(version);
    size_t k = 0;
    while (k < version.size() && !(version[k] >= '0' && version[k] <= '9')) ++k;
    const std::string rest = version.substr(k);
    if (rest.find('.') == std::string::npos || full.size() < 9) return full;
    size_t groups = 1;
    for (char c : rest)
        if (c == '.') ++groups;
    return full.substr(0, 3 * std::min<size_t>(groups, 3));
}

// Reads the digits as they stand, without filling them up as version_value does: "003005" gives
// 3005, not 3005000. Numbers from the two functions must not be mixed.
long long id_value(const Value& id) { return std::atoll(rt::alltrim(rt::string_or_empty(id)).c_str()); }

}  // namespace

// The check on identifiers of varying length. It answers true whenever it returns; a later release
// on record or a "no" leaves by ProgramEnd. Here a[3] may be a block that asks the user in place
// of the standard box.
bool update_version_info_old(rt::Args a) {
    const std::string release = rt::string_or_empty(a[0]);
    const Value date = a[2];
    const Value confirm = a[3];
    std::string principal = a[5].is_nil() ? "" : rt::string_or_empty(a[5]);
    // A blank principal also becomes "1" here, where update_version_info replaces only NIL.
    if (rt::alltrim(principal).empty()) principal = "1";
    // Filled to the 12 characters of VERID, because the date follows it directly in the key that
    // is looked up.
    const std::string id = rt::padr(rt::upper(old_identifier(rt::string_or_empty(a[1]))), 12);
    const long long running = id_value(Value(id));
    const int32_t day = date.is_date() ? date.date_value() : 0;

    Value table(rt::create(names::app::cls::VERINFO()));
    auto* t = dynamic_cast<DBFSERVER*>(table.object_value());
    if (!t) return true;
    // An open table with both fields has the present layout. Anything else skips the comparison
    // and is converted further down, before the row is added.
    const bool current = t->used() && t->ISFIELDEXIST(Value(names::VERINFO::Fld::VERID().name())) &&
                         t->ISFIELDEXIST(Value(names::VERINFO::Fld::VERPCCODE().name()));
    if (current) {
        t->SETORDER(names::VERINFO::Tag::VER_ID(), Value());
        auto kept = [&] {
            return rt::is_true(t->get(names::VERINFO::Fld::VERWINFLAG())) &&
                   rt::string_or_empty(t->get(names::VERINFO::Fld::VERPCCODE())) == rt::padr(principal, 1);
        };
        // The rows of this program and principal, from the first whose key
        // is not below the running release's.
        auto next_kept = [&] {
            // Stays on the current row if it already fits, so a caller who wants the one after it
            // has to skip first, as the second use below does.
            while (!t->eof() && !kept())
                if (!t->skip(1)) break;
            return !t->eof() && kept();
        };
        // The key is 12 characters of identifier and the date as yyyymmdd, for example "003005
        // 20260401". The package, which ends the index key, is not part of it.
        t->seek(Value(id + rt::dtos(day)), true);
        if (next_kept()) {
            const long long found = id_value(t->get(names::VERINFO::Fld::VERID()));
            const Value found_date = t->get(names::VERINFO::Fld::VERDATE());
            const int32_t fd = found_date.is_date() ? found_date.date_value() : 0;
            // Only a row with neither number nor date below the running ones counts. It means a
            // later release when either of them is higher.
            if (found >= running && fd >= day) {
                bool old = found > running || fd > day;
                // With number and date equal, the next fitting row decides. The search began at
                // the first row not below this release, so a following row with another number,
                // date or name was recorded for a later one. A mere repeat of the same row is no
                // sign of that.
                if (!old && t->skip(1) && next_kept()) {
                    const Value nd = t->get(names::VERINFO::Fld::VERDATE());
                    old = id_value(t->get(names::VERINFO::Fld::VERID())) != running ||
                          (nd.is_date() ? nd.date_value() : 0) != day ||
                          rt::string_or_empty(t->get(names::VERINFO::Fld::VERNAME())) != rt::padr(release, 25);
                }
                if (old) {
                    rt::Ref<rt::Object> box =
                        rt::create(names::ui_dialogs::cls::TBINFOBOX(),
                                   {GOMAINWINDOW, Value("Version Information"),
                                    Value("This is old version\r\nYou may Face problems\r\nCan't continue")});
                    rt::send(*box, gui::msg::SHOW());
                    t->CLOSE();
                    GLOBALCLOSE();
                    throw ProgramEnd{};
                }
                // This release is recorded.
                t->CLOSE();
                return true;
            }
        }
    }

    const bool empty_data = empty_data_file(a[4]);
    if (!empty_data) {
        bool go_on = true;
        if (confirm.is_block()) {
            // The block gets the main window. Only a logical false stops the program; an answer of
            // another type counts as a yes.
            const Value answer = rt::eval(confirm, {GOMAINWINDOW});
            if (answer.is_logical()) go_on = answer.logical_value();
        } else {
            rt::Ref<rt::Object> box = rt::create(
                names::ui_dialogs::cls::TBYESNOBOX(),
                {GOMAINWINDOW, Value("Version Information"),
                 Value("New Version is running for first time\r\nIt will take time\r\nDo you want to continue?")});
            go_on = rt::is_true(rt::send(*box, gui::msg::SHOW()));
        }
        if (!go_on) {
            t->CLOSE();
            GLOBALCLOSE();
            throw ProgramEnd{};
        }
    }
    if (!current) {
        // A table of an older layout takes the present one first.
        t->CLOSE();
        rt::Array rows{Value(rt::Array{Value(names::app::cls::VERINFO().name()), Value("")})};
        rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
        rt::send(*runner, gui::msg::SHOW(), {Value("V"), Value(true), Value(false)});
        // The old server was closed for the conversion, so a new one opens the table in its new
        // layout. Assigning it releases the hold on the old object, which is why t is taken again
        // at once and not used in between.
        table = Value(rt::create(names::app::cls::VERINFO()));
        t = dynamic_cast<DBFSERVER*>(table.object_value());
        if (!t) return true;
        t->SETORDER(names::VERINFO::Tag::VER_ID(), Value());
    }
    // The table is tested again because the conversion may not have left one that opens. Without
    // it no row is written, but the steps below still run.
    if (t->used() && t->APPEND(Value())) {
        put_release(*t, date, a[0], id, principal);
        t->COMMITANDUNLOCK();
    }
    t->CLOSE();
    if (!empty_data) check_and_reindex();
    return true;
}

}  // namespace app
