/*
 * Changes bar code numbers in several tables as one step, with a journal of the old numbers to
 * fall back on. LotWrite collects the rows; its run first settles journals left in the company
 * folder, then locks the rows, saves their old numbers, syncs the journal and only then touches
 * the tables. Recovery and the failure path of run share put_back, so both undo in the same way.
 * An flock on the journal, kept until the file has been removed, tells a live run from a dead one.
 */
#include "trade/labels/lotwrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/dbfserver.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "tables/common/batch.names.h"
#include "tables/kit/values.h"
#include "util/files.h"

namespace labels {

namespace lotwrite_cpp {

namespace fs = std::filesystem;

constexpr const char* kHead = "LOTNO-WRITE 1";
// Written last, so a journal that ends without it was cut off while being written and counts as
// having no rows.
constexpr const char* kEnd = "END";
constexpr const char* kPrefix = "BARCODE.";

// The file name only serves to get a path out of DEFAULTDIR and os::resolve; its parent is the
// folder where journals are written and looked for.
fs::path company_folder() {
    return fs::path(os::resolve(DEFAULTDIR(rt::Value(std::string(kPrefix) + "JNL")))).parent_path();
}

// The canonical path is the key that ties a journal row to an open table, so run and recovery must
// both take it from here.
std::string path_of(DBFSERVER& t) {
    dbf::WorkArea* a = t.area();
    if (!a) throw std::runtime_error("a table of the run is not open");
    return fs::weakly_canonical(a->path()).string();
}

// Host and process number tell the journals of different runs apart: host "shop-pc" with process
// 4321 gives "BARCODE.shop_pc-4321.jnl", a name that the filter in recover_lot_writes accepts.
std::string own_journal_name() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    std::string h;
    for (const char* c = host; *c; ++c) h += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return std::string(kPrefix) + h + "-" + std::to_string(::getpid()) + ".jnl";
}

struct Saved {
    std::string path;
    long recno;
    double old;
    rt::Symbol field;
};

// The rows of a complete journal; complete = false for a journal cut off
// while it was written (its run had not changed anything then).
std::vector<Saved> read_journal(const fs::path& file, bool& complete) {
    std::ifstream in(file);
    std::vector<Saved> rows;
    std::string line;
    complete = false;
    if (!std::getline(in, line) || line != kHead) return {};
    while (std::getline(in, line)) {
        if (line == kEnd) {
            complete = true;
            return rows;
        }
        // path, record number, old number and, when it is not LOTNO, the field.
        std::istringstream parts(line);
        // A line holding a path, 12 and 500 with no fourth part means that record 12 gets 500 back
        // in LOTNO. A line with fewer than three parts voids the whole journal, as complete is
        // still false.
        std::string path, recno, old, field;
        if (!std::getline(parts, path, '\t') || !std::getline(parts, recno, '\t') || !std::getline(parts, old, '\t'))
            return {};
        if (!std::getline(parts, field) || field.empty()) field = "LOTNO";
        rows.push_back(
            {path, std::strtol(recno.c_str(), nullptr, 10), std::strtod(old.c_str(), nullptr), rt::Symbol(field)});
    }
    return {};
}

// The caller holds the row locks, and tables must contain every path in rows, since at throws on a
// missing one. Putting back the same number twice gives the same result, so an undo that was cut
// off can be repeated from its journal.
void put_back(const std::vector<Saved>& rows, const std::map<std::string, DBFSERVER*>& tables) {
    for (const Saved& s : rows) {
        DBFSERVER* t = tables.at(s.path);
        t->go_to(s.recno);
        t->put(s.field, rt::Value(s.old));
    }
    for (const auto& [path, t] : tables) t->commit();
}

}  // namespace lotwrite_cpp

using namespace lotwrite_cpp;

size_t LotWrite::add(DBFSERVER& table, long recno, double lot, std::string what) {
    rows_.push_back({&table, recno, lot, std::move(what), names::BATCH::Fld::LOTNO()});
    return rows_.size() - 1;
}

// The leader must already have its place, because run decides the locks in row order and looks at
// the leader's result when it reaches the follower.
size_t LotWrite::add_following(size_t leader, DBFSERVER& table, long recno, double lot, rt::Symbol field) {
    rows_.push_back({&table, recno, lot, std::string(), field, static_cast<long>(leader)});
    return rows_.size() - 1;
}

bool recover_lot_writes(const std::vector<DBFSERVER*>& tables) {
    std::map<std::string, DBFSERVER*> by_path;
    for (DBFSERVER* t : tables) by_path[path_of(*t)] = t;
    const fs::path folder = company_folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() <= std::strlen(kPrefix) + 4 || n.compare(0, std::strlen(kPrefix), kPrefix) != 0 ||
            !n.ends_with(".jnl"))
            continue;
        int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // its run is alive
            ::close(fd);
            return false;
        }
        bool complete = false;
        const std::vector<Saved> rows = read_journal(e.path(), complete);
        std::map<std::string, DBFSERVER*> used;
        bool ok = true;
        // All paths are checked before a row is touched: a journal naming even one unknown table
        // is not applied at all.
        for (const Saved& s : rows) {
            auto it = by_path.find(s.path);
            if (it == by_path.end()) {
                ok = false;
                break;
            }
            used.insert(*it);
        }
        // A cut-off journal comes back with no rows, so ok is still true and the file is simply
        // removed below.
        if (ok && complete) {
            for (auto& [p, t] : used) t->refresh();
            for (const Saved& s : rows)
                if (!used.at(s.path)->area()->rlock(static_cast<uint32_t>(s.recno))) ok = false;
            if (ok) put_back(rows, used);
            for (auto& [p, t] : used) t->area()->unlock(0);
        }
        // The journal stays in the folder, so a later call can try it again.
        if (!ok) {
            ::close(fd);
            return false;
        }
        fs::remove(e.path(), ec);
        os::sync_folder(folder.string());
        ::close(fd);
    }
    return true;
}

std::string lot_write_report(const LotWriteResult& r) {
    if (!r.error.empty()) return r.error;
    if (r.locked.empty()) return {};
    std::string out = "These rows are in use on another computer and keep their bar code:";
    for (const std::string& w : r.locked) out += "\r\n" + w;
    return out;
}

LotWriteResult LotWrite::run(const std::function<void(const std::string&)>& progress) {
    LotWriteResult result;
    std::vector<DBFSERVER*> tables;
    for (const Row& r : rows_)
        if (std::find(tables.begin(), tables.end(), r.table) == tables.end()) tables.push_back(r.table);
    // The extra tables take part in the recovery only; locking, committing and unlocking go by the
    // tables that have rows to change.
    std::vector<DBFSERVER*> all = tables;
    for (DBFSERVER* t : extra_)
        if (std::find(all.begin(), all.end(), t) == all.end()) all.push_back(t);
    // This must come before the old numbers are read, or half-written numbers of a dead run would
    // be journaled as the ones to restore.
    if (!recover_lot_writes(all)) {
        result.error = "The bar codes are being changed on another computer. Please try again when it is done.";
        return result;
    }
    // Every row is locked before anything is written.
    std::vector<Row*> todo;
    for (Row& r : rows_) {
        // If the batch at place 0 is locked elsewhere, its stock lines at 1 and 2 are passed over
        // here without even trying their locks.
        if (r.leader >= 0 && !rows_[static_cast<size_t>(r.leader)].locked) continue;
        if (!r.table->area()->rlock(static_cast<uint32_t>(r.recno))) {
            if (!r.what.empty()) result.locked.push_back(r.what);
            continue;
        }
        r.locked = true;
        // The old number is read only under the lock; read earlier, it could be changed by another
        // station before the journal records it.
        r.table->go_to(r.recno);
        r.old = tables::num(r.table->get(r.field));
        todo.push_back(&r);
    }
    auto unlock_all = [&] {
        for (DBFSERVER* t : tables) t->area()->unlock(0);
    };
    // With no row to write there is nothing to journal. This counts as written even if every row
    // was held elsewhere, so callers must look at locked as well.
    if (todo.empty()) {
        unlock_all();
        result.written = true;
        return result;
    }

    const fs::path journal = company_folder() / own_journal_name();
    int fd = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
        if (fd >= 0) ::close(fd);
        unlock_all();
        result.error = "The bar codes were not changed: the journal " + journal.string() +
                       " could not be written: " + std::strerror(errno) + ".";
        return result;
    }
    std::ostringstream text;
    text << kHead << '\n';
    for (const Row* r : todo) {
        char old[40];
        // Plain stream output keeps six digits and would turn 1000001 into 1e+06; this format
        // writes every digit.
        std::snprintf(old, sizeof old, "%.0f", r->old);
        text << path_of(*r->table) << '\t' << r->recno << '\t' << old;
        if (r->field != names::BATCH::Fld::LOTNO()) text << '\t' << r->field.name();
        text << '\n';
    }
    text << kEnd << '\n';
    const std::string body = text.str();
    size_t done = 0;
    // A write may take only part of the text, so it goes on from where the last one stopped; an
    // error leaves done short, which the check below catches.
    while (done < body.size()) {
        ssize_t n = ::write(fd, body.data() + done, body.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (done < body.size() || ::fsync(fd) != 0) {
        ::unlink(journal.c_str());
        ::close(fd);
        unlock_all();
        result.error = "The bar codes were not changed: the journal " + os::to_windows(journal.string()) +
                       " could not be written.";
        return result;
    }
    // Syncing the file does not secure its name in the folder; without this a power cut could lose
    // the journal after rows were changed.
    os::sync_folder(journal.parent_path().string());

    auto drop_journal = [&] {
        std::error_code ec;
        fs::remove(journal, ec);
        os::sync_folder(journal.parent_path().string());
        ::close(fd);
    };
    // The progress callback runs inside the try as well, so an exception thrown by it also undoes
    // the rows already committed.
    try {
        for (Row* r : todo) {
            r->table->go_to(r->recno);
            r->table->put(r->field, rt::Value(r->lot));
            r->table->commit();  // each row committed at once, as other stations expect
            if (progress) progress(r->what);
        }
        for (DBFSERVER* t : tables) t->commit();
    } catch (...) {
        std::map<std::string, DBFSERVER*> by_path;
        std::vector<Saved> saved;
        for (DBFSERVER* t : tables) by_path[path_of(*t)] = t;
        // Rows not yet reached are included; they just get the number they still hold.
        for (const Row* r : todo) saved.push_back({path_of(*r->table), r->recno, r->old, r->field});
        put_back(saved, by_path);
        drop_journal();
        unlock_all();
        throw;
    }
    // The journal goes before the row locks do. The other way round, a run killed in between would
    // leave old numbers that could later overwrite changes made by other stations.
    drop_journal();
    unlock_all();
    result.written = true;
    return result;
}

}  // namespace labels
