/*
 * Runs a one-time conversion of old tables so that a run that stops midway can be undone or
 * completed later. Conversion::start takes the lock, settles a journal left by an earlier run,
 * checks that an old table is there and not cut short, and has the journal copy the files about to
 * change. The caller then reads rows through OldTable, tallies them in the ConversionReport and
 * ends with finish, or with stop while no target has been touched. finish either undoes the run
 * from the journal or commits it by writing DONE and renaming the old tables. The journal folder
 * on disk is the state that links one run to the next.
 */
#include "admin/company_setup/convertkit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

#include "admin/company_setup/setupkit.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/batch.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/times.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

namespace convertkit_cpp {

// Passes an empty extension, as the journal folder and the report file need; table paths pass
// "DBF" instead.
std::string company_file(const core::CompanyFile& file) { return DEFAULTDIR(file, Value(), Value("")); }

// The name up to its extension (the last point after the last folder).
std::string without_extension(const std::string& path) {
    // A point counts only when it comes after the last slash: "C:\DATA\STOCK.DBF" gives
    // "C:\DATA\STOCK", while "C:\DATA.1\STOCK" comes back unchanged.
    const size_t slash = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}

// The part after the last slash of either kind; a path without a folder comes back whole.
std::string base(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Flushes a file to the disk, so that its copy outlives a crash.
void flush_file(const std::string& windows_path) {
    // A path that does not resolve or a file that does not open is passed over without a word to
    // the caller. A read-only descriptor is enough for fsync.
    const std::string p = os::resolve(windows_path);
    const int fd = p.empty() ? -1 : ::open(p.c_str(), O_RDONLY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Removes a journal's folder. Its manifest goes first: a journal stopped
// while it is removed is then one without a manifest, which names nothing
// to put back (were its done mark to go first, a stop there would leave a
// journal that seems cut short, and its files would be put back over a
// conversion that was whole).
void remove_folder(const std::string& folder) {
    (void)os::erase_file(folder + "MANIFEST");
    if (auto list = os::list_dir(folder + "*.*", false, true); list.ok())
        for (const os::FileInfo& f : list.value) (void)os::erase_file(folder + f.name);
    (void)os::remove_dir(folder);
}

// Splits the manifest into lines at newlines and into cells at tabs, so "S\tA.DBF\tF1\n" gives the
// row {"S", "A.DBF", "F1"}. Nothing is escaped: a path holding a tab or newline would not survive
// the round trip. A last line without its newline is still read.
std::vector<std::vector<std::string>> manifest_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        std::string line = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
        p = e == std::string::npos ? text.size() : e + 1;
        std::vector<std::string> cells;
        for (size_t q = 0;;) {
            size_t t = line.find('\t', q);
            cells.push_back(line.substr(q, t == std::string::npos ? std::string::npos : t - q));
            if (t == std::string::npos) break;
            q = t + 1;
        }
        // An empty line yields one empty cell, so the line itself is tested, not the cells.
        if (!line.empty()) rows.push_back(std::move(cells));
    }
    return rows;
}

// A file whose details cannot be read counts as 0 bytes, the same as an empty one. save() stores
// this number as text and recover() compares it as text.
uint64_t size_of(const std::string& file) {
    auto info = os::file_info(file);
    return info.ok() ? info.value.size : 0;
}

}  // namespace convertkit_cpp
using namespace convertkit_cpp;

// ---- The report -----------------------------------------------------------------------

void ConversionReport::leave_out(long record, const std::string& why) {
    // A row left out is a decision of the converter, and finish() still commits; only rows counted
    // by fail() make it undo the run.
    ++left_out;
    lines.push_back("record " + std::to_string(record) + ": left out, " + why);
}

// A single call is enough to make finish() undo the whole conversion, because the row would
// otherwise be lost with its old table.
void ConversionReport::fail(long record, const std::string& why) {
    ++failed;
    lines.push_back("record " + std::to_string(record) + ": not written, " + why);
}

// Asks the row write, once its fields are put, whether an error was raised. The row is counted
// exactly once, as converted or as failed.
bool ConversionReport::written(long record, const RowWrite& row, const std::string& target) {
    if (!row.clean()) {
        fail(record, "an error was raised while it was written to " + target);
        return false;
    }
    ++converted;
    return true;
}

// A stop reason replaces the counts, since rows converted before an undo are no longer in the
// tables.
std::string ConversionReport::summary() const {
    if (!stopped.empty()) return what + ": not converted, " + stopped;
    return what + ": " + std::to_string(read) + " rows read, " + std::to_string(converted) + " converted, " +
           std::to_string(left_out) + " left out, " + std::to_string(failed) + " not written";
}

void publish(const ConversionReport& r) {
    // The report is appended, so earlier runs stay in the file. When the path does not resolve,
    // the file is skipped but the message box below can still appear.
    const std::string path = os::resolve(company_file(core::CompanyFiles::Convert_txt));
    if (!path.empty()) {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << rt::dtoc(rt::today()) << ' ' << tables::time_hhmmss() << ' ' << r.routine << ": " << r.summary()
            << "\r\n";
        for (const std::string& l : r.lines) out << "    " << l << "\r\n";
    }
    // A run that converted everything leaves its trace in the text file only; the user is
    // interrupted just for rows left out, rows not written or a stop.
    if (r.left_out > 0 || r.failed > 0 || !r.stopped.empty())
        util::ui().info_box(GOMAINWINDOW, "Data Conversion",
                            r.summary() + "\r\nCheck Convert.txt file in your Data Dir");
}

// ---- Files -------------------------------------------------------------------------------

std::vector<std::string> class_files(rt::Symbol cls) {
    // The server is made closed, just to ask it for its names. The result is table, index and memo
    // path; the files need not exist. An empty list means that the server could not be made.
    rt::Ref<DBFSERVER> t = core::make_table(cls, {.open = core::Opening::Closed});
    if (!t) return {};
    const std::string table = t->pcomp_file(t->DBFPATH() + EXTENSION(t->CNAME, Value("DBF")));
    return {table, t->pcomp_file(t->DBFPATH() + t->INDEXFILENAME()), without_extension(table) + ".FPT"};
}

std::vector<std::string> table_files(const core::CompanyFile& file) {
    // The same three paths as class_files, but worked out from the table's own name, with the
    // index taken to share its stem.
    const std::string table = DEFAULTDIR(file, Value(), Value("DBF"));
    return {table, without_extension(table) + ".CDX", without_extension(table) + ".FPT"};
}

namespace convertkit_cpp {

// put_aside of a table's path.
std::string put_aside_table(const std::string& table) {
    // The table gets the first free name among .OLD, .O01 and so on to .O99: with C_GROUP.OLD and
    // C_GROUP.O01 present it becomes C_GROUP.O02. The answer is the new name without its folder,
    // or empty when it was not renamed.
    const std::string stem = without_extension(table);
    std::string target = stem + ".OLD";
    for (int n = 1; n < 100 && core::file_exists(target); ++n)
        target = stem + ".O" + rt::padl(std::to_string(n), 2, '0');
    // The loop also ends when .O99 is taken, so the target is tested once more before the rename.
    if (core::file_exists(target) || !core::rename_file(table, target)) return {};
    // A stop here leaves the index of a table no longer there: the next
    // call finishing the journal deletes it.
    rt::fault_step("convert-renamed");
    // The index goes only after the rename succeeded; a table that keeps its name keeps its index
    // too.
    core::erase_file(stem + ".CDX");
    return base(target);
}

// The path of an old table in the company folder.
std::string old_table_path(const core::CompanyFile& file) { return DEFAULTDIR(file, Value(), Value("DBF")); }

}  // namespace convertkit_cpp

std::string put_aside(const core::CompanyFile& file) { return put_aside_table(old_table_path(file)); }

// ---- The lock ----------------------------------------------------------------------------------

namespace convertkit_cpp {

// The two short lines of the waiting window for a refusal of the lock:
// what keeps the conversion waiting, and what it waits for.
std::pair<std::string, std::string> waiting_lines(const std::string& refusal) {
    // Only the first line of the refusal is used; without a carriage return the whole text is
    // taken.
    const std::string first = refusal.substr(0, refusal.find('\r'));
    if (first.rfind("Documents are open", 0) == 0)
        return {"Documents are open on another station", "The conversion waits until they are closed"};
    static const std::string running = " is already running on ";
    // The station is what follows the marker, less a closing point: "Reindexing is already running
    // on PC2." gives "Data maintenance is running on PC2". Without the marker the line names no
    // station.
    const size_t on = first.find(running);
    std::string station = on == std::string::npos ? std::string() : first.substr(on + running.size());
    if (!station.empty() && station.back() == '.') station.pop_back();
    return {station.empty() ? "Data maintenance is running" : "Data maintenance is running on " + station,
            "The conversion waits until it has finished"};
}

}  // namespace convertkit_cpp

// The constructor may block for as long as another station holds the lock. Afterwards either
// held() is true or refusal_ says why not, so the caller has to test held() before it touches a
// table.
ConversionLock::ConversionLock() {
    lock_.emplace(kConversionTask);
    if (lock_->held()) return;
    // A folder that takes no lock file never will: nothing to wait for.
    if (lock_->refusal().rfind("The company folder takes no lock file", 0) == 0) {
        refusal_ = lock_->refusal();
        return;
    }
    // Another station converts (or runs another maintenance, or has
    // documents open): wait for it, saying so, until the user quits.
    util::ui().run_progress(GOMAINWINDOW, "Data Conversion", true, [this](util::Progress& p) {
        // Each round shows the current reason, lets the user quit, sleeps half a second and tries
        // afresh. The reason is read anew every time because the holder may change from open
        // documents to a maintenance task.
        while (!lock_->held()) {
            const auto [what, until] = waiting_lines(lock_->refusal());
            p.update_titled(0, 0, what, until);
            if (!p.ok()) return;
            util::ui().sleep_ms(500);
            lock_.reset();
            lock_.emplace(kConversionTask);
        }
    });
    // Reached without the lock when the user quit the window; the refusal of the last attempt is
    // kept.
    if (!lock_->held()) refusal_ = lock_->refusal();
}

// Settles the journals of every routine, each in its own subfolder. The count includes journals
// whose files could not be put back, so a number above zero does not mean that all went well.
int recover_conversions() {
    const std::string root = company_file(core::CompanyFiles::CONVJRNL) + "\\";
    auto list = os::list_dir(root + "*.*", true, true);
    if (!list.ok()) return 0;
    int n = 0;
    for (const os::FileInfo& f : list.value) {
        if (!f.is_dir) continue;
        // The folder name serves as the routine, and the two lists can be empty: recover() takes
        // its paths from the manifest.
        ConversionJournal journal(f.name, {}, {});
        if (journal.recover() != ConversionJournal::Left::None) ++n;
    }
    // The folder of the journals goes once it is empty (a run stopped just
    // before it removed it leaves it so).
    (void)os::remove_dir(company_file(core::CompanyFiles::CONVJRNL));
    return n;
}

// Compares the file size with what the header promises and answers an empty text when nothing is
// missing. With a header of 100 bytes and 10 rows of 50, anything from 600 bytes up passes, so a
// missing end mark is no fault. If 8 whole rows are there, the text says that rows 9 to 10 of 10
// are missing.
std::string cut_short(const core::CompanyFile& file) {
    const std::string table = old_table_path(file);
    const dbf::FileCheck c = dbf::check_file(table);
    // The 64-bit types keep count * length from overflowing for large tables.
    const uint64_t count = c.count, header = c.header_length, length = c.record_length;
    if (!c.has_header || length == 0 || count == 0 || c.size >= header + count * length) return {};
    const uint64_t whole = c.whole_records();
    const std::string name = rt::upper(base(table)), of = " of " + std::to_string(count);
    if (whole + 1 == count) return name + " is cut short: row " + std::to_string(count) + of + " is missing";
    return name + " is cut short: rows " + std::to_string(whole + 1) + " to " + std::to_string(count) + of +
           " are missing";
}

// ---- The journal ----------------------------------------------------------------------------

ConversionJournal::ConversionJournal(std::string routine, std::vector<core::CompanyFile> old_tables,
                                     std::vector<std::string> changed)
    : routine_(std::move(routine)), old_(std::move(old_tables)), changed_(std::move(changed)) {
    // One folder for each routine, so that journals of different conversions do not overwrite each
    // other's copies.
    folder_ = company_file(core::CompanyFiles::CONVJRNL) + "\\" + routine_ + "\\";
}

// The files in the folder tell how far the run came. MANIFEST with DONE means finish the putting
// aside; MANIFEST alone means copy the files back; neither means only clear the folder. On Failed
// the folder stays, so that the next call can try again.
ConversionJournal::Left ConversionJournal::recover() {
    if (!os::is_dir(folder_)) return Left::None;
    auto manifest = os::read_file(folder_ + "MANIFEST");
    // Also the answer when there is no manifest: the tables are then as before the run, and the
    // conversion may start over.
    Left left = Left::PutBack;
    if (manifest.ok()) {
        const auto rows = manifest_rows(manifest.value);
        if (os::is_file(folder_ + "DONE")) {
            // The conversion was whole: what is left is putting aside, and
            // the index of a table put aside just before the stop.
            for (const auto& r : rows) {
                // Only the "O" rows, the old tables, matter once DONE exists; the saved copies are
                // no longer wanted.
                if (r.size() != 3 || r[0] != "O") continue;
                if (!core::file_exists(r[1])) {
                    // The table is gone from its path, so the rename had happened. The index is
                    // all that can be left over.
                    if (core::file_exists(without_extension(r[1]) + ".CDX"))
                        core::erase_file(without_extension(r[1]) + ".CDX");
                } else if (std::to_string(size_of(r[1])) == r[2]) {
                    put_aside_table(DEFAULTDIR(Value(r[1]), Value(), Value("DBF")));
                }
            }
            left = Left::Finished;
        } else if (!put_back(rows)) {
            // Cut short: every file back as it was before the conversion.
            return Left::Failed;
        }
    }
    // A journal without its manifest was cut short before anything changed.
    remove_folder(folder_);
    (void)os::remove_dir(company_file(core::CompanyFiles::CONVJRNL));
    return left;
}

// One old table is enough, so a routine that reads a pair still runs when only one of the two is
// there.
bool ConversionJournal::due() const {
    for (const core::CompanyFile& f : old_)
        if (core::file_exists(old_table_path(f))) return true;
    return false;
}

// Copies the files first and writes the manifest last, so a manifest on the disk means that every
// copy it names is complete. On failure the folder is removed and failure_ holds the reason; no
// target has changed by then.
bool ConversionJournal::save() {
    (void)os::make_dir(company_file(core::CompanyFiles::CONVJRNL));
    // A folder that already exists may make make_dir fail, which is accepted.
    if (!os::make_dir(folder_).ok() && !os::is_dir(folder_)) {
        failure_ = "Cannot make the folder " + folder_;
        return false;
    }
    std::string manifest;
    int n = 0;
    for (const std::string& f : changed_) {
        if (core::file_exists(f)) {
            // Copies are numbered F1, F2 and so on, counting only files that exist; plain numbers
            // keep files of the same name in different folders apart.
            const std::string copy = "F" + std::to_string(++n);
            if (!os::copy_file(f, folder_ + copy).ok()) {
                failure_ = "Cannot copy " + f + " to " + folder_;
                remove_folder(folder_);
                return false;
            }
            flush_file(folder_ + copy);
            manifest += "S\t" + f + "\t" + copy + "\n";
        } else {
            // "N" marks a file that does not exist yet. If the conversion creates it, put_back()
            // deletes it.
            manifest += "N\t" + f + "\n";
        }
    }
    for (const core::CompanyFile& f : old_) {
        const std::string table = old_table_path(f);
        // The old tables are not copied, because the journal only renames them, after DONE. Their
        // size is kept for recover().
        manifest += "O\t" + table + "\t" + std::to_string(size_of(table)) + "\n";
    }
    if (!os::write_file_synced(folder_ + "MANIFEST", manifest).ok()) {
        failure_ = "Cannot write " + folder_ + "MANIFEST";
        remove_folder(folder_);
        return false;
    }
    // The files are kept: from here a stop is undone at the next call.
    rt::fault_step("convert-journal");
    return true;
}

// DONE is the turning point: before it a stop leads to put_back(), after it only to completing the
// renames. False means that the mark was not written, and the journal is left intact for undo().
bool ConversionJournal::commit(ConversionReport& report) {
    // The targets are written and closed; until the mark is on the disk a
    // stop is undone at the next call.
    rt::fault_step("convert-commit");
    if (!os::write_file_synced(folder_ + "DONE", "").ok()) {
        failure_ = "Cannot write " + folder_ + "DONE";
        return false;
    }
    rt::fault_step("convert-done");
    for (const core::CompanyFile& f : old_) {
        // A routine with two old tables may have found only one.
        if (!core::file_exists(old_table_path(f))) continue;
        const std::string aside = put_aside(f);
        // A table that cannot be renamed is reported but does not fail the commit, for its rows
        // are already in the new tables.
        report.note(aside.empty() ? f.name() + " could not be put aside" : f.name() + " put aside as " + aside);
        rt::fault_step("convert-aside");
    }
    remove_folder(folder_);
    rt::fault_step("convert-journal-gone");
    (void)os::remove_dir(company_file(core::CompanyFiles::CONVJRNL));
    return true;
}

// Copies rather than moves, so a put-back that failed halfway can be repeated from the start with
// the same result. "O" rows match neither branch.
bool ConversionJournal::put_back(const std::vector<std::vector<std::string>>& rows) {
    for (const auto& r : rows) {
        if (r.size() == 3 && r[0] == "S") {
            if (!os::copy_file(folder_ + r[2], r[1]).ok()) {
                failure_ = "Cannot put back " + r[1] + " from " + folder_ + r[2];
                return false;
            }
        } else if (r.size() >= 2 && r[0] == "N" && core::file_exists(r[1])) {
            core::erase_file(r[1]);
        }
    }
    return true;
}

// On failure the folder is kept, which lets recover() try again at the next open; it is removed
// only after every file is back.
bool ConversionJournal::undo() {
    auto manifest = os::read_file(folder_ + "MANIFEST");
    if (!manifest.ok() || !put_back(manifest_rows(manifest.value))) {
        if (failure_.empty()) failure_ = "Cannot read " + folder_ + "MANIFEST";
        return false;
    }
    rt::fault_step("convert-undo");
    remove_folder(folder_);
    (void)os::remove_dir(company_file(core::CompanyFiles::CONVJRNL));
    return true;
}

// Drops the copies without putting anything back, so it is only right while no changed file has
// been written.
void ConversionJournal::abandon() {
    remove_folder(folder_);
    (void)os::remove_dir(company_file(core::CompanyFiles::CONVJRNL));
}

Conversion::Conversion(std::string routine, std::string what, std::vector<core::CompanyFile> old_tables,
                       std::vector<std::string> changed)
    : journal_(routine, std::move(old_tables), std::move(changed)) {
    // The journal received its own copy of the name above, so the argument can be moved from here.
    report.routine = std::move(routine);
    report.what = std::move(what);
}

// True means that the lock is held and the journal is on the disk, so the caller has to end with
// finish() or stop(). False means that the lock is released and nothing is to be converted now.
// Recovery comes before due(), because it can put the old tables aside itself.
bool Conversion::start() {
    lock_ = std::make_unique<ConversionLock>();
    if (!lock_->held()) {
        report.stopped = lock_->refusal() + "\r\nThe old tables stay and are converted at the next open.";
        lock_.reset();
        publish(report);
        return false;
    }
    // An empty reason ends the run silently. The lock is released before publish(), whose message
    // box would otherwise keep other stations waiting.
    auto stopped = [this](const std::string& why) {
        lock_.reset();
        if (why.empty()) return false;
        report.stopped = why;
        publish(report);
        return false;
    };
    switch (journal_.recover()) {
        case ConversionJournal::Left::Failed:
            return stopped(journal_.failure() + "; the files are put back at the next open");
        // The earlier run was whole and recover() has just completed it; converting again would
        // add the same rows twice. After PutBack the run goes on and converts afresh.
        case ConversionJournal::Left::Finished: return stopped("");
        default: break;
    }
    // Another station may have converted the old tables while this one
    // waited for it.
    if (!journal_.due()) return stopped("");
    // Tested before save(), so a cut-short table costs no copies and leaves no journal behind.
    for (const core::CompanyFile& f : journal_.old_tables())
        if (std::string cut = cut_short(f); !cut.empty())
            return stopped(cut + "; nothing was converted and the table stays where it is");
    if (!journal_.save()) return stopped(journal_.failure());
    return true;
}

// For a converter that gives up after start() but before it writes a target: the journal is
// dropped, not played back, so changes already made would remain.
void Conversion::stop(const std::string& why) {
    journal_.abandon();
    lock_.reset();
    report.stopped = why;
    status("");
    publish(report);
}

void Conversion::finish() {
    // Performs the undo as well as wording it. With 3 failed rows and a good undo the reason reads
    // "3 rows could not be written; the tables are as they were before and the conversion runs
    // again at the next open".
    const auto undone = [this](const std::string& what) {
        return journal_.undo() ? what + "; the tables are as they were before and the conversion runs again at the "
                                        "next open"
                               : what + " and " + journal_.failure() + "; the conversion is undone at the next open";
    };
    if (!report.broken.empty()) {
        // A walk that ended early left rows of the old table unread.
        report.stopped = undone(report.broken);
    } else if (report.failed > 0) {
        // A row that could not be written would be lost once its old table
        // is put aside: the conversion is undone and runs again whole.
        report.stopped = undone(std::to_string(report.failed) + " rows could not be written");
    } else if (!journal_.commit(report)) {
        // The text is built before undone() runs, so it still holds the failure of the commit and
        // not one from the undo.
        report.stopped = undone("the conversion could not be marked whole (" + journal_.failure() + ")");
    }
    lock_.reset();
    status("");
    publish(report);
}

// ---- Old tables ------------------------------------------------------------------------------

OldTable::OldTable(const core::CompanyFile& file, bool exclusive) {
    // The name is set before the table is opened, so it is known even when the table is absent. In
    // that case t_ stays empty.
    const std::string path = old_table_path(file);
    name_ = rt::upper(base(path));
    if (!core::file_exists(path)) return;
    t_ = core::open_table(names::core::cls::DBFSERVER(), {.file = path, .shared = !exclusive});
    if (!t_) return;
    t_->lib_setorder(Value(0));
    // The first element of each structure row is the field name; it is kept trimmed and in upper
    // case for has().
    for (const Value& r : t_->GETDBSTRUCT())
        if (r.is_array()) fields_.insert(rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))));
}

OldTable::OldTable(rt::Ref<DBFSERVER> by_class) : t_(std::move(by_class)) {
    // A server that did not open its table is treated as no table at all.
    if (t_ && !t_->used()) t_ = {};
    if (!t_) return;
    name_ = rt::upper(rt::string_or_empty(t_->CNAME));
    std::set<std::string> stored;
    for (const Value& r : t_->GETDBSTRUCT())
        if (r.is_array()) stored.insert(rt::upper(rt::alltrim(rt::string_or_name(r.array_value().get(1)))));
    // Here the fields go by the names of the class, not of the file: element 2 is the stored name
    // looked up in the file, element 1 the name that has() and get() then accept. A field that the
    // class describes but the file lacks is left out.
    for (const Value& r : t_->fielddesc()) {
        if (!r.is_array()) continue;
        const rt::Array row = r.array_value();
        if (stored.count(rt::upper(rt::alltrim(rt::string_or_name(row.get(2))))))
            fields_.insert(rt::upper(rt::string_or_name(row.get(1))));
    }
}

OldTable::~OldTable() { close(); }

// An exact match against names held in upper case; a table that did not open has no fields.
bool OldTable::has(const rt::Symbol& field) const { return fields_.count(field.name()) > 0; }

// A missing field gives an empty value instead of an error. The report notes it once for each
// field name, not once for each row, because insert() tells whether the name is new.
Value OldTable::get(const rt::Symbol& field, ConversionReport* report) {
    if (!has(field)) {
        if (report && missing_.insert(field.name()).second) report->note("the old table has no field " + field.name());
        return Value();
    }
    return t_->get(field);
}

// Needs an open table. It calls body on each row and leaves the counting of rows read to the
// caller. False means that the walk broke off; report.broken then makes finish() undo the run.
bool OldTable::each(const std::function<void()>& body, ConversionReport& report) {
    // The rows in record order; the table keeps its own order for the
    // look-ups that follow.
    const Value order = Value(t_->indexord());
    t_->lib_setorder(Value(0));
    // Each old row done is a numbered step of the conversion.
    core::Walk w(*t_);
    for (; w.on(); w.next()) {
        body();
        rt::fault_step("convert");
    }
    // With a stop at record 120 the text ends "past record 120"; with no record reached it ends
    // "from the first".
    if (w.failed())
        report.broken = "the rows of " + name_ + " could not be read " +
                        (w.stopped_at() > 0 ? "past record " + std::to_string(w.stopped_at()) : "from the first");
    t_->lib_setorder(order);
    return !w.failed();
}

void OldTable::close() {
    // Emptying t_ makes a second call harmless, so an explicit close may be followed by the
    // destructor.
    if (t_) t_->CLOSE();
    t_ = {};
}

// Copies from the current row of o to the current row of stock; the caller positions both and adds
// the new row. Quantities and other fields not named here are left to the caller.
void copy_stock_fields(DBFSERVER& o, DBFSERVER& stock) {
    stock.put(names::STOCK::Fld::STSERIES(), o.get(names::C_STOCK::Fld::STSEQSR()));
    stock.put(names::STOCK::Fld::STRATE(), o.get(names::C_STOCK::Fld::RATE()));
    stock.put(names::STOCK::Fld::STLOCCODE(), default_location());
    // These four fields have the same name in both tables, so one symbol serves for reading and
    // writing.
    for (const rt::Symbol& f : {names::STOCK::Fld::STSEQNO(), names::STOCK::Fld::STDATE(),
                                names::STOCK::Fld::STEXTDON(), names::STOCK::Fld::STCARGO()})
        stock.put(f, o.get(f));
    stock.put(names::STOCK::Fld::STPDCODE(), o.get(names::C_STOCK::Fld::PDCD()));
    stock.put(names::STOCK::Fld::STBHNO(), o.get(names::C_STOCK::Fld::BHNO()));
    stock.put(names::STOCK::Fld::STTXSEQNO(), o.get(names::C_STOCK::Fld::TXCD()));
    // Set to 1 for every row and not taken from the old table.
    stock.put(names::STOCK::Fld::STBOXSIZE(), Value(1));
    stock.put(names::STOCK::Fld::STDISCOUNT(), o.get(names::C_STOCK::Fld::DISCRT()));
    stock.put(names::STOCK::Fld::STDISCTPR(), o.get(names::C_STOCK::Fld::NETDISCRT()));
    stock.put(names::STOCK::Fld::STDISCTYPE(), o.get(names::C_STOCK::Fld::DISCTYPE()));
    stock.put(names::STOCK::Fld::STSDISCTYP(), o.get(names::C_STOCK::Fld::SDISCTYPE()));
    stock.put(names::STOCK::Fld::STSDISCOUN(), o.get(names::C_STOCK::Fld::SDISCRT()));
    stock.put(names::STOCK::Fld::STLOTDISC(), o.get(names::C_STOCK::Fld::LOTDISC()));
    stock.put(names::STOCK::Fld::STPART(), o.get(names::C_STOCK::Fld::PART()));
    stock.put(names::STOCK::Fld::STLOTNO(), o.get(names::C_STOCK::Fld::LOTNO()));
}

// Collects the distinct trimmed values of a field; blank ones become a single empty text. The
// order is restored but the position is not: the table is left at its top, so a caller in the
// middle of a walk would lose its place.
std::set<std::string> codes_of(DBFSERVER& t, rt::Symbol field) {
    std::set<std::string> out;
    const Value order = Value(t.indexord());
    t.lib_setorder(Value(0));
    for (core::Walk w(t, core::server_tells); w.on(); w.next()) out.insert(rt::alltrim(rt::string_or_empty(t.get(field))));
    t.lib_setorder(order);
    t.go_top();
    return out;
}

// Replaces the table with an empty one of the given layout and returns it opened for this station
// alone. An empty reference means that the path, the creation or the opening failed.
rt::Ref<DBFSERVER> create_table(const core::CompanyFile& file, const std::vector<Column>& layout) {
    const std::string windows = DEFAULTDIR(file, Value(), Value("DBF"));
    std::string path = os::resolve(windows);
    // Checked before the erasing below, so that a path that does not resolve costs no existing
    // file.
    if (path.empty()) return {};
    // The table goes with its index and memo files: an index of the earlier
    // table would be kept up by keys the new layout cannot compute. The new
    // table has no index until the indexes are rebuilt.
    for (const std::string& f : table_files(file))
        if (core::file_exists(f)) core::erase_file(f);
    path = os::resolve(windows);
    std::vector<dbf::FieldDef> fields;
    for (const Column& c : layout) fields.push_back({c.name, c.type, c.length, c.decimals});
    try {
        dbf::Table::create(path, fields);
    } catch (const std::exception&) {
        // A failed creation becomes an empty reference like the other failures; the earlier table
        // is already erased by then, so only a journal that saved it can bring it back.
        return {};
    }
    return core::open_table(names::core::cls::DBFSERVER(), {.file = windows, .shared = false});
}

void main_window(const rt::Symbol& command, std::vector<Value> args) {
    // Without a main window the command is dropped. The arguments are passed as a view of the
    // vector, which lives until the call returns.
    if (GOMAINWINDOW.is_object()) rt::try_send(GOMAINWINDOW, command, rt::Args(args.data(), args.size()));
}

}  // namespace company_setup
