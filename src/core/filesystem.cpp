/*
 * Runs maintenance over a list of tables: indexing, creating, checking, repairing, deleting index
 * files and deleting blank records, chosen by a one-letter operation. INIT stores the list in
 * AFILELIST as {class name, prefix} rows, SHOW lets the user pick among them, and RUN finds the
 * letter in kOperations and calls the matching method inside a progress window. Those methods turn
 * a row into an unopened server object through table_of before they touch the disk. A rebuilt
 * table takes the old one's place through core::swap_in and a marker file, so that a swap cut
 * short can be finished by the next run.
 */
#include "core/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfmaintain.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/quietsharing.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "core/walk.h"
#include "platform/dbf/bulk.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

// The list comes in one of three forms: an array is taken as it is, a symbol or string names a
// method of this object that is sent the second argument, and anything else leads to FILELIST with
// that argument.
Value TBFILESYSTEM::INIT(rt::Args a) {
    const Value& x = a[0];
    const Value& arg = a[1];
    Value list;
    if (x.is_array()) {
        list = x;
    } else if (x.is_symbol() || x.is_string()) {
        rt::Symbol method = x.is_symbol() ? x.symbol_value() : rt::Symbol(x.string_value());
        list = rt::send(*this, method, {arg});
    } else {
        list = FILELIST(arg, Value());
    }
    // Rows are brought to one shape. An array row is cloned, so that the stored row is not the
    // caller's own array, and a bare name "ITEMS" becomes {"ITEMS", ""}, a row without a prefix. A
    // result that is no array leaves an empty list.
    rt::Array rows;
    if (list.is_array())
        for (const Value& e : list.array_value()) {
            if (e.is_array()) rows.add(Value(e.array_value().clone()));
            else rows.add(Value(rt::Array{e, Value("")}));
        }
    AFILELIST = Value(rows);
    LREPFLAG = Value(false);
    OSCROLLBARPROCESS = Value();
    return Value(this);
}

const rt::Class& TBFILESYSTEM::static_class() {
    using T = TBFILESYSTEM;
    // Built on the first call and kept, so later calls return the same class object.
    static const rt::Class& c = rt::ClassDef<T>("TBFILESYSTEM").creatable().declared().build();
    return c;
}

namespace core {

// Marker paths are gathered first and worked on after the folder is closed, because finishing a
// swap can change the folder being read. An empty name means the current folder; one that cannot
// be resolved or opened gives 0.
int finish_cut_short_swaps(const std::string& folder) {
    std::string dir = os::resolve(folder.empty() ? std::string(".") : folder);
    if (dir.empty()) return 0;
    if (dir.back() != '/') dir += '/';
    std::vector<std::string> markers;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string n = e->d_name;
            // The name must be longer than the extension itself, so a file called just ".SWP" is
            // passed over. Case does not matter.
            if (n.size() > 4 && ::strcasecmp(n.c_str() + n.size() - 4, ".SWP") == 0) markers.push_back(dir + n);
        }
        ::closedir(d);
    }
    int finished = 0;
    for (const std::string& m : markers) finished += core::finish_cut_short_swap(m) ? 1 : 0;
    return finished;
}

// Puts the finished file `work` in the place of `table`. On false, `why` holds a clause for the
// caller's message. The index goes first, so it is already gone when a later step fails and the
// table then has to be indexed again.
bool swap_in_rebuilt_table(const std::string& table, const std::string& work, std::string& why) {
    const std::string slash = table.substr(0, table.rfind('/') + 1);
    // The old file is set aside in the same folder: "/data/ITEMS.DBF" gives slash "/data/" and old
    // "/data/~ITEMS.OLD".
    const std::string old = slash + "~" + table.substr(slash.size(), table.rfind('.') - slash.size()) + ".OLD";
    // An index of the old records: none is better than one that misleads.
    const std::string index = dbf::companion_path(table, ".CDX");
    if (core::file_exists(index) && !core::erase_file(index)) {
        why = "its index " + index + " could not be removed";
        return false;
    }
    const core::TableSwap swap = core::with_memos({table, old, work, "", "", "", "", ""});
    switch (core::swap_in(swap)) {
        case core::SwapResult::Done:
            break;
        case core::SwapResult::NoMarker:
            why = "the marker " + core::swap_marker_of(table) + " could not be written";
            return false;
        case core::SwapResult::NotRenamed:
            // Renamed back only while the table's name is free, so that a file already standing
            // there is not replaced.
            if (!core::file_exists(table)) core::rename_file(old, table);
            why = "the new file could not take its name";
            return false;
    }
    // The old records are given up only here, once the new file has its name; until then they are
    // the way back.
    core::erase_file(old);
    if (!swap.old_memo.empty()) core::erase_file(swap.old_memo);
    return true;
}

// False covers both a table without a marker and a swap that could not be finished, so it does not
// by itself mean a failure.
bool finish_swap_of(const std::string& table) {
    const std::string marker = os::resolve(core::swap_marker_of(table));
    return !marker.empty() && core::file_exists(marker) && core::finish_cut_short_swap(marker);
}

}  // namespace core

// ---- The runner ----------------------------------------------------------------------------

namespace {

// One operation letter of the runner.
struct Operation {
    const char* letter;
    const char* caption;
    // Goes into LREPFLAG, where check_dbf reads it as repair (1) or check only (0). With -1 RUN
    // leaves the flag as an earlier run set it.
    int repair_flag;  // -1: not set
    bool quit;
};

// RUN stops at the first entry whose letter equals the whole operation text. A text that matches
// none does no work, though RUN still returns true. A new letter needs an entry here and a branch
// in RUN.
const Operation kOperations[] = {
    {"I", "INDEXING ", -1, true},           {"R", "DATA BASE REPAIR ", 1, false},
    {"V", "DATA BASE CHECKING ", 0, false}, {"D", "INSTALLATION ", -1, false},
    {"C", "DELETE CDX FILE ", 1, false},    {"P", "DELETE CDX FILE ", 1, false},
    {"B", "DELETE BLANK RECORDS ", 1, false},
};

// Does nothing unless GOGLOBALCONST holds an object that accepts this assignment, so RUN also
// works when there is no such object.
void set_maintenance_flag(bool on) {
    if (GOGLOBALCONST.is_object() &&
        rt::is_assign(*GOGLOBALCONST.object_value(), names::GLOBALCONSTCLASS::Msg::LRUNSTRUCVERIFY()))
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LRUNSTRUCVERIFY(), Value(on));
}

// The class of a row, or the reason why there is none: the instance is
// created unopened (it gives the file's folder and name).
struct RowClass {
    std::string name;
    std::string prefix;
    // Set only when table_of returns RowProblem::None; callers use it after report_problem has
    // returned false.
    rt::Ref<DBFSERVER> table;
};

// NoClass covers an empty or unfit name as well as an unknown class. NotATable also covers a table
// class for which make_table gave no object.
enum class RowProblem { None, NoClass, NotATable };

// Takes a bare name as well as {name, prefix}. With cut_at_point the name is cut at its first
// point and put in upper case, so "items.dbf" becomes "ITEMS". The name is filled in even when a
// problem is returned, because report_problem shows it.
RowProblem table_of(const Value& row, RowClass& out, bool cut_at_point) {
    rt::Array r = row.is_array() ? row.array_value() : rt::Array{row, Value("")};
    out.name = rt::alltrim(rt::string_or_name(r.get(1)));
    if (cut_at_point) out.name = rt::upper(out.name.substr(0, out.name.find('.')));
    out.prefix = rt::string_or_name(r.get(2));
    // The class is named by the row's text: only a plain name is looked for.
    const rt::Class* cls = rt::is_plain_name(out.name) ? rt::find_class(rt::Symbol(out.name)) : nullptr;
    if (out.name.empty() || !cls) return RowProblem::NoClass;
    // The class is tested before an object is made, since the row's text could name a class that
    // is no table at all.
    if (!cls->is(DBFSERVER::static_class())) return RowProblem::NotATable;
    out.table = core::make_table(rt::Symbol(out.name), {.open = core::Opening::Closed});
    return out.table ? RowProblem::None : RowProblem::NotATable;
}

// Returns true when the row has to be skipped. The text in not_a_table begins with a blank because
// it is joined directly to the class name.
bool report_problem(RowProblem p, const RowClass& rc, core::Progress& progress, const char* caption,
                    const char* not_a_table) {
    if (p == RowProblem::None) return false;
    core::ui().info_box(progress.window(), caption,
                        rc.name + (p == RowProblem::NoClass ? " Server Not Created" : not_a_table));
    return true;
}

std::string dbf_name(const std::string& stem) { return EXTENSION(Value(stem), Value("DBF")); }

// Opens an existing table of the class exclusively; null when it cannot be.
// The index file is not opened with the table: a damaged one must not keep
// the table from its check or repair (the server attaches it afterwards
// when it can be read).
// `damage`, when given, gets what was found wrong with a table that could
// not be opened for damage (a header cut short), not for another user.
rt::Ref<DBFSERVER> open_exclusive(const rt::Symbol& cls, std::string* damage = nullptr) {
    core::QuietSharingScope quiet;
    // The handler in force is kept and called from the new one, so noting the damage does not
    // change how the error is answered.
    const rt::ErrorHandler passed_on = rt::error_handler();
    rt::ErrorHandlerScope noted([damage, passed_on](rt::Error& e) -> Value {
        // Only the first corruption or read error is kept. Any other error leaves `damage` empty,
        // and check_dbf then reports the file as used by some process.
        if (damage && damage->empty() && (e.gencode == rt::EG_CORRUPTION || e.gencode == rt::EG_READ))
            *damage = e.description.empty() ? std::string("it cannot be read") : e.description;
        return passed_on(e);
    });
    // Auto-open is a shared setting, not one of this table. It is put back on both ways out, or
    // later opens elsewhere would come without their index.
    bool keep = dbf::auto_open();
    dbf::set_auto_open(false);
    rt::Ref<DBFSERVER> o;
    try {
        o = core::make_table(cls, {.shared = false});
    } catch (...) {
        dbf::set_auto_open(keep);
        throw;
    }
    dbf::set_auto_open(keep);
    return o;
}

}  // namespace

// Finds out by trying: the global tables are closed and opened again with other arguments, and
// success counts as nobody else using them. A nil show_message means that the message is shown.
bool GLOBALISUSEDBYOTHERNODE(const Value& show_message) {
    GLOBALCLOSE();
    bool alone;
    {
        // The scope covers the trial alone; the ordinary reopening and the message below run
        // outside it.
        core::QuietSharingScope quiet;
        alone = GLOBALOPEN(Value(false), Value(true));
    }
    // The global tables stay as the trial opened them. SHOW calls GLOBALOPEN again once its work
    // is done.
    if (alone) return false;
    GLOBALOPEN();
    if (show_message.is_nil() || rt::is_true(show_message))
        core::ui().info_box(GOMAINWINDOW, "Sharing By Others", "First Close program from all nodes");
    return true;
}

// Arguments in order: operation letter, whether the rows start ticked, whether the user may choose
// (true when not given), caption, whether to test for other users (true when not given), and the
// extra value handed on to RUN. The result is true only when RUN was called, so a cancelled or
// empty choice gives false.
Value TBFILESYSTEM::SHOW(rt::Args a) {
    const std::string op = rt::string_or_name(a[0]);
    const bool all_selected = rt::is_true(a[1]);
    const bool select = a[2].is_logical() ? a[2].logical_value() : true;
    const Value caption = a[3].is_nil() ? Value("") : a[3];
    const bool check_others = a[4].is_logical() ? a[4].logical_value() : true;
    if (check_others && GLOBALISUSEDBYOTHERNODE(Value(true))) return Value(false);

    rt::Array rows = AFILELIST.is_array() ? AFILELIST.array_value() : rt::Array();
    rt::Array run;
    // The user is asked only when there is more than one row and the letter is one of these four.
    // A single row, or an operation such as V, D or P, goes ahead with the whole list.
    if (rows.size() > 1 && (op == "I" || op == "R" || op == "C" || op == "B") && select) {
        rt::Array choices, picks;
        for (const Value& r : rows) {
            // Relies on the row being an array, the shape INIT gives it.
            rt::Array row = r.array_value();
            choices.add(Value(rt::string_or_name(row.get(2)) + rt::string_or_name(row.get(1))));
            // A pick is {name, ticked, prefix}, with the tick read back from the second place
            // after the box closes. Ticked rows are then rebuilt as {name, prefix}, the order
            // table_of reads.
            picks.add(Value(rt::Array{row.get(1), Value(all_selected), row.get(2)}));
        }
        std::string title = std::string("Select Files to ") + (op == "I" ? "Index" : "Repair");
        if (!core::ui().select_rows(GOMAINWINDOW, choices, picks, title, 22, 20)) {
            // The test for other users may have closed or reopened the global tables, so a
            // cancelled choice has to restore them too.
            GLOBALOPEN();
            return Value(false);
        }
        for (const Value& p : picks) {
            rt::Array pick = p.array_value();
            if (rt::is_true(pick.get(2))) run.add(Value(rt::Array{pick.get(1), pick.get(3)}));
        }
    } else {
        run = rows.clone();
    }
    bool ran = false;
    if (!run.empty()) {
        RUN({Value(op), Value(run), caption, a[5]});
        ran = true;
    }
    GLOBALOPEN();
    return Value(ran);
}

// Can be called without SHOW: when the second argument is no array, a clone of AFILELIST is used.
// The result says nothing about the outcome, as the single methods show their own problems in
// boxes.
Value TBFILESYSTEM::RUN(rt::Args a) {
    const std::string op = rt::string_or_name(a[0]);
    // Comes before any table is opened, because an interrupted swap can leave a table without its
    // proper file. Only the default folder is searched here; check_dbf looks for each table's own
    // marker as well.
    core::finish_cut_short_swaps(rt::settings().default_dir);
    set_maintenance_flag(true);
    rt::Array rows = a[1].is_array() ? a[1].array_value() : (AFILELIST.is_array() ? AFILELIST.array_value().clone()
                                                                                    : rt::Array());
    const Value extra = a[3].is_nil() ? Value(rt::Array()) : a[3];
    for (const Operation& o : kOperations) {
        if (op != o.letter) continue;
        // Must be set before the work starts, because check_dbf takes no such argument and reads
        // the flag from the object.
        if (o.repair_flag >= 0) LREPFLAG = Value(o.repair_flag == 1);
        core::ui().run_progress(GOMAINWINDOW, o.caption + rt::string_or_name(a[2]), o.quit, [&](core::Progress& p) {
            OSCROLLBARPROCESS = p.window();
            if (op == "I" || op == "C") create_ntx(rows, p);
            else if (op == "R" || op == "V") check_dbf(rows, p);
            else if (op == "D") create_dbf(rows, p);
            else if (op == "P") delete_company_cdx(rows, extra, p);
            else if (op == "B") delete_blank_records(rows, p);
        });
        OSCROLLBARPROCESS = Value();
        break;
    }
    set_maintenance_flag(false);
    return Value(true);
}

// Rows are counted from 1, as rt::Array::at expects, and the same i and n tell create_all_index
// how far the run has come. A missing table is reported and not created here.
void TBFILESYSTEM::create_ntx(const rt::Array& rows, core::Progress& p) {
    const long n = static_cast<long>(rows.size());
    for (long i = 1; i <= n; ++i) {
        RowClass rc;
        RowProblem problem = table_of(rows.at(static_cast<size_t>(i)), rc, false);
        if (!report_problem(problem, rc, p, "Error: Unable to Create File", " Server Not Inherited By DbfServer")) {
            // The prefix stands between folder and name: folder "/data/", prefix "A1" and name
            // "ITEMS" give "/data/A1ITEMS.DBF".
            const std::string table = rc.table->DBFPATH() + rc.prefix + dbf_name(rc.table->CNAMEWITHOUTEXT());
            if (core::file_exists(table)) {
                core::create_all_index(*rc.table, rc.prefix, i, n, &p);
            } else {
                core::ui().info_box(p.window(), "Error: Unable to Create Ntx",
                                    "File " + table + " not exist, Run Installation");
            }
            rc.table->CLOSE();
        }
        // Asked between rows, after the row's table has been closed, so a stop does not cut into
        // the indexing of a table here.
        if (!p.ok()) break;
    }
}

// An existing table is left untouched, so the operation can be repeated to add just the tables
// that are absent.
void TBFILESYSTEM::create_dbf(const rt::Array& rows, core::Progress& p) {
    const long n = static_cast<long>(rows.size());
    for (long i = 1; i <= n; ++i) {
        RowClass rc;
        RowProblem problem = table_of(rows.at(static_cast<size_t>(i)), rc, false);
        if (report_problem(problem, rc, p, "Error: Unable to Create File", " Server must be inherited by DBFSERVER"))
            continue;
        const std::string stem = rc.table->CNAMEWITHOUTEXT();
        const std::string shown = rt::alltrim(rc.prefix) + dbf_name(stem);
        const std::string tested = rc.table->DBFPATH() + shown;
        if (core::file_exists(tested)) {
            p.update(i, n, "File " + shown + " already exist", n == 1);
            continue;
        }
        p.update(i, n, "Creating File " + shown, n == 1);
        if (rt::is_true(rc.table->DBFCREATE({Value(rc.table->DBFPATH() + dbf_name(stem))}))) {
            // Closed before the indexing, because create_ntx makes a server object of its own from
            // the row. The row goes over in a list of one.
            rc.table->CLOSE();
            create_ntx(rt::Array{rows.at(static_cast<size_t>(i))}, p);
        } else {
            core::ui().error_box(p.window(), "Can not Create " + tested);
        }
    }
}

namespace {

bool cdx_path_separator(char c) { return c == '\\' || c == '/'; }

// A folder name that stands for a company's own folder: not blank (that
// would be the program folder itself) and never climbing out with "..".
bool company_folder_name(const std::string& dir) {
    if (dir.empty() || dir == ".") return false;
    size_t start = 0;
    // Each part between separators is compared as a whole: "A\..\B" splits into "A", ".." and "B"
    // and is refused at the second, while "A..B" passes. The <= lets a name ending in a separator
    // give one last empty part, after which the loop ends.
    while (start <= dir.size()) {
        size_t end = start;
        while (end < dir.size() && !cdx_path_separator(dir[end])) ++end;
        if (rt::alltrim(dir.substr(start, end - start)) == "..") return false;
        start = end + 1;
    }
    return true;
}

// A file name without a folder in it.
bool plain_cdx_name(const std::string& name) {
    // Stricter than the folder test, as ".." is refused anywhere in the name and a colon too. The
    // name contains the row's prefix, which table_of takes over unchecked.
    return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

// The folder is settled once, before the loop, and a refused one ends the operation before any
// file is touched.
void TBFILESYSTEM::delete_company_cdx(const rt::Array& rows, const Value& company, core::Progress& p) {
    const std::string dir =
        rt::alltrim(rt::string_or_name(core::setting(company, names::CURCOMPANYCLASS::Msg::DIR(), Value(""))));
    if (!company_folder_name(dir)) {
        core::ui().info_box(p.window(), "Error: Unable to Delete File",
                            "Data Dir \"" + dir + "\" is no company folder");
        return;
    }
    // A folder given with its drive or from the root stands as it is; any
    // other lies under the program folder, as when the company is opened
    // (under the table's folder when the run has no application object).
    const bool rooted = cdx_path_separator(dir[0]) || dir.find(':') != std::string::npos;
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    const std::string under_program = app.is_object() ? core::add_exec_path(app, dir) : std::string();
    for (const Value& row : rows) {
        RowClass rc;
        RowProblem problem = table_of(row, rc, false);
        if (!report_problem(problem, rc, p, "Error: Unable to Delete File", " Server Not Inherited By DbfServer")) {
            const std::string name = rc.prefix + rc.table->CNAMEWITHOUTEXT() + ".CDX";
            if (plain_cdx_name(name)) {
                const std::string folder = rooted                   ? dir
                                           : !under_program.empty() ? under_program
                                                                    : rc.table->DBFPATH() + dir;
                const std::string file = os::join_path(folder, name);
                // An index that is not there is no error; the row simply counts as done.
                if (core::file_exists(file)) core::erase_file(file);
            } else {
                core::ui().info_box(p.window(), "Error: Unable to Delete File", name);
            }
            rc.table->CLOSE();
        }
        if (!p.ok()) break;
    }
}

// The blank rows of a table are first collected and then removed through an undo log. One file
// lock covers both steps, so that another user cannot fill a row between the test and its
// deletion.
void TBFILESYSTEM::delete_blank_records(const rt::Array& rows, core::Progress& p) {
    for (const Value& row : rows) {
        RowClass rc;
        RowProblem problem = table_of(row, rc, false);
        if (!report_problem(problem, rc, p, "Error: Unable to Delete Blank Records",
                            " Server Not Inherited By DbfServer")) {
            // The unopened object served only to test the class; it is let go before a second one
            // opens the table.
            rc.table.reset();
            // The table opened in the ordinary way: shared, in the company's folder.
            rt::Ref<DBFSERVER> t = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(rc.name)));
            if (t && t->used()) {
                // The first six declared fields that are not logical decide.
                std::vector<std::string> fields;
                rt::Array st = t->FIELDDESCSTRUCT();
                // Six places are looked at, not six fields gathered: with two logical fields among
                // the first six, the other four decide.
                for (size_t i = 1; i <= st.size() && i <= 6; ++i) {
                    rt::Array f = st.at(i).array_value();
                    if (rt::string_or_name(f.get(2)) != "L") fields.push_back(rt::string_or_name(f.get(1)));
                }
                // Without a deciding field every row would pass as blank, so such a table is left
                // alone, as is one that cannot be locked.
                if (!fields.empty() && t->flock()) {
                    // The table's blank rows go whole or not at all: logged
                    // before any is deleted, given back after a stop or a
                    // failed write. A move that fails ends the walk, and the
                    // table is left as it was.
                    std::vector<uint32_t> blanks;
                    core::Walk walk(*t);
                    for (; walk.on(); walk.next()) {
                        bool blank = true;
                        for (const std::string& f : fields)
                            if (!t->field_get(Value(f)).is_empty()) {
                                blank = false;
                                break;
                            }
                        // Only the number is kept here, so that deleting does not disturb the walk
                        // still going on.
                        if (blank) blanks.push_back(static_cast<uint32_t>(t->recno()));
                    }
                    // Errors can be dealt with by a handler and raise no exception. Comparing this
                    // count after the work reveals them, and the deletion is then taken back.
                    const unsigned long errors = rt::errors_handled();
                    bool refused = false;
                    std::string log_refused;  // the change log's word when it could not be had
                    try {
                        core::UndoLog log;
                        if (!log.ok())
                            log_refused = log.refused("the blank records of " + rc.name + " were not deleted");
                        if (!walk.failed() && log.ok()) {
                            log.remove_rows(*t, blanks);
                            // Written before the errors are counted, so that a failed write is
                            // noticed while the log can still give the rows back.
                            t->commit();
                        }
                        // A failed walk has seen only part of the table, so it counts as a refusal
                        // even though nothing was removed.
                        refused = walk.failed() || !log.ok() || rt::errors_handled() != errors;
                        if (refused)
                            log.roll_back();
                        else
                            log.commit();
                    } catch (const core::LogRefused&) {
                        // A write of the log failed (the disk full): rolled back.
                        refused = true;
                    }
                    // The log's own reason comes first, as it is more exact; the general message
                    // is for the remaining refusals. One box is shown at most.
                    if (!log_refused.empty())
                        core::ui().error_box(GOMAINWINDOW, log_refused);
                    else if (refused)
                        core::ui().error_box(GOMAINWINDOW, "The blank records of " + rc.name +
                                                               " could not be deleted: the table is as it was.");
                    t->unlock();
                }
            }
            if (t) t->CLOSE();
        }
        if (!p.ok()) break;
    }
}

// A missing table is created and indexed, and one that cannot be opened exclusively is left alone.
// The others are rebuilt into work files when LREPFLAG is set or their structure differs from the
// class, then swapped in. Tables whose last rename failed are collected and tried again after the
// loop.
void TBFILESYSTEM::check_dbf(const rt::Array& rows, core::Progress& p) {
    const bool repair = rt::is_true(LREPFLAG);
    const long n = static_cast<long>(rows.size());
    struct Failure {
        // Both are paths without extension; the second attempt adds ".TMP" to work and ".DBF" to
        // table.
        std::string work, table;
    };
    std::vector<Failure> failures;
    for (long i = 1; i <= n; ++i) {
        RowClass rc;
        RowProblem problem = table_of(rows.at(static_cast<size_t>(i)), rc, true);
        std::string shown = rc.name;
        if (!report_problem(problem, rc, p, "Error: Unable to Create File", " Server must be inherited by DBFSERVER")) {
            const std::string stem = rc.table->CNAMEWITHOUTEXT();
            shown = stem;
            const std::string folder = rc.table->DBFPATH();
            const std::string& prefix = rc.prefix;
            const std::string L = folder + prefix + stem;
            // With folder "/data/", prefix "A1" and stem "ITEMS", L is "/data/A1ITEMS" and H is
            // "/data/A1TMP_ITEMS". Both lie in one folder, so the swap is a matter of renaming.
            const std::string H = folder + prefix + "TMP_" + stem;
            // A swap of this table cut short by a killed run is finished first.
            core::finish_cut_short_swap(os::resolve(core::swap_marker_of(L + ".DBF")));
            // Asked only after an interrupted swap is finished: a run killed between two renames
            // can leave no file under this name, and an empty table would be created although the
            // records still exist.
            if (!core::file_exists(L + ".DBF")) {
                p.update(i, n, "Creating File " + L, n == 1);
                if (rt::is_true(rc.table->DBFCREATE({Value(folder + stem + ".DBF")}))) {
                    rc.table->CLOSE();
                    create_ntx(rt::Array{Value(rt::Array{Value(rc.name), Value(prefix)})}, p);
                    // This call, PRECHANGE and POSTCHANGE belong to the structure check; a repair
                    // makes none of them.
                    if (!repair) rc.table->POSTCHANGENEWDBF({p.window()});
                } else {
                    core::ui().error_box(p.window(), "Can not Create " + L);
                }
            } else {
                rc.table->CLOSE();
                std::string damage;
                rt::Ref<DBFSERVER> t = open_exclusive(rt::Symbol(rc.name), &damage);
                if (!t || !t->used()) {
                    // A class with COMPANY in its name is skipped without this message, whatever
                    // kept it from opening.
                    if (rc.name.find("COMPANY") == std::string::npos)
                        core::ui().info_box(p.window(), "Error: Unable to Open File",
                                            damage.empty() ? prefix + stem + ".DBF" + " is used by some process"
                                                           : prefix + stem + ".DBF is damaged and could not be opened (" +
                                                                 damage + "); it was left as it is.");
                    if (t) t->CLOSE();
                } else {
                    if (!repair) p.update(i, n, "Checking Structure of File " + prefix + stem + ".DBF", n == 1);
                    // The structure as it is on disk, read while the table is open. It decides on
                    // the rebuild and is later handed to PRECHANGE and POSTCHANGE, when the old
                    // file is no longer open.
                    Value old(t->dbstruct());
                    bool rebuild = repair || t->ISSTRUCTURECHANGED(old);
                    if (!rebuild) {
                        t->CLOSE();
                        // A table with a fitting structure is not rewritten. It gets an index only
                        // when the file is missing; an existing index is not examined.
                        if (!core::file_exists(L + ".CDX")) core::create_all_index(*t, prefix, i, n, &p);
                    } else {
                        // Leftovers of an earlier run are removed, so that the copy does not meet
                        // old records, keys or memo texts.
                        core::erase_file(H + ".TMP");
                        core::erase_file(H + ".CDX");
                        core::erase_file(H + ".FPT");
                        bool copied = true;
                        // The new file's server: the same class on the work file.
                        auto work_server = [&] {
                            rt::Ref<DBFSERVER> w = core::make_table(
                                rt::Symbol(rc.name),
                                {.file = folder + "TMP_" + stem + ".TMP", .open = core::Opening::Closed});
                            if (w) w->CNAME = Value("TMP_" + stem + ".TMP");
                            return w;
                        };
                        if (repair) {
                            // Order 0 is the natural record order, so the copy follows the records
                            // themselves and not an index.
                            t->lib_setorder(Value(0));
                            t->go_bottom();
                            t->go_top();
                            p.update(i, n, "Copying Records to File " + prefix + "TMP_" + stem + ".TMP", n == 1);
                            core::COPYDB(*t, {Value(H + ".TMP")});
                            t->CLOSE();
                            if (auto w = work_server()) {
                                core::create_all_index(*w, prefix, i, n, &p);
                                w->CLOSE();
                            }
                        } else {
                            p.update(i, n, "Changing Structure of File " + L, n == 1);
                            auto w = work_server();
                            // The work file gets the fields the class declares, not those found on
                            // disk; this is where the structure changes.
                            if (w) w->DBFCREATE({Value(folder + "TMP_" + stem + ".TMP"), Value(t->FIELDDESCSTRUCT())});
                            // The append further down opens the old file again by its path, so the
                            // exclusive hold has to end first.
                            t->CLOSE();
                            if (w) {
                                core::create_all_index(*w, prefix, i, n, &p);
                                w->CLOSE();
                            }
                            // Sent after the old table is closed and before its records are
                            // appended. POSTCHANGE follows once the swap has been tried.
                            rt::send(*t, names::DBFSERVER::Msg::PRECHANGE(), {old});
                            p.update(i, n, "Appending Record From File " + L, n == 1);
                            try {
                                dbf::OpenOptions o;
                                o.shared = !rt::settings().exclusive;
                                o.alias = "TMP_APPEND";
                                auto area = dbf::WorkArea::open(H + ".TMP", o);
                                bool keep = dbf::auto_open();
                                // Off during the append, as in open_exclusive, so that the old
                                // table's index is not opened along with it. Both ways out put the
                                // setting back.
                                dbf::set_auto_open(false);
                                try {
                                    dbf::append_from(*area, L + ".DBF", {}, dbf::Scope{});
                                } catch (...) {
                                    dbf::set_auto_open(keep);
                                    throw;
                                }
                                dbf::set_auto_open(keep);
                                area->close();
                            } catch (const rt::Error& e) {
                                core::ui().error_box(p.window(), e.text());
                                // Keeps the swap below from running for this table; the loop goes
                                // on with the next one.
                                copied = false;
                            }
                        }
                        if (!copied) {
                            // The old table stays as it is: a half-filled copy never takes its place.
                            core::erase_file(H + ".TMP");
                            core::erase_file(H + ".CDX");
                            core::erase_file(H + ".FPT");
                        } else {
                            // The copy's memo comes with it; the old memo goes aside with the old file.
                            const core::SwapResult swapped = core::swap_in(core::with_memos(
                                {L + ".DBF", L + ".IMP", H + ".TMP", L + ".CDX", H + ".CDX", "", "", ""}));
                            // Without a marker no file has been renamed yet, so the work files can
                            // go. After NotRenamed they must stay, because the new records still
                            // wait under the work name for another attempt.
                            if (swapped == core::SwapResult::NoMarker) {
                                core::ui().error_box(p.window(), "Can not write " + core::swap_marker_of(L + ".DBF") +
                                                                     ": " + L + ".DBF is left as it was");
                                core::erase_file(H + ".TMP");
                                core::erase_file(H + ".CDX");
                                core::erase_file(H + ".FPT");
                            } else {
                                if (swapped == core::SwapResult::NotRenamed) failures.push_back({H, L});
                                if (!repair) rt::send(*t, names::DBFSERVER::Msg::POSTCHANGE(), {old, p.window()});
                            }
                        }
                    }
                }
            }
        }
        core::ui().status_text(shown + " Is Ok");
    }
    core::ui().status_text("");
    if (failures.empty()) return;
    std::string list = "File List Which are not Renamed\r\n";
    for (const Failure& f : failures) list += f.work + "\r\n";
    // Cancel leaves the work files where they are and ends the method.
    if (!core::ui().retry_cancel_box(GOMAINWINDOW, "ALERT", list)) return;
    std::string again = "File List Which are not Renamed\r\n";
    bool any = false;
    // One more attempt for each table. Those that fail again are listed for the user to rename by
    // hand, and their work files remain.
    for (const Failure& f : failures)
        if (!core::rename_file(f.work + ".TMP", f.table + ".DBF")) {
            again += f.work + "\r\n";
            any = true;
        }
    if (any)
        core::ui().info_box(GOMAINWINDOW, "Information",
                            again + "\r\n" + "Please Renamed above .TMP files to .DBF files Manually");
}
