// The head office's side of the account and tax consolidation: the branches'
// summary files gathered into ACSUM and TXSUM, their codes checked against
// the maps, and the rows rewritten to the head office's codes.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/appfolder.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/quietsharing.h"
#include "core/undolog.h"
#include "core/walk.h"
#include "exchange/consolidation/sums.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/windows/appconsole.h"
#include "platform/dbf/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace exchange_windows {

namespace headoffice_sums {

namespace xcls = ::names::tables_exchange::cls;
using ac = names::ACSUM::Fld;
using tx = names::TXSUM::Fld;
using am = names::ACCMAST::Fld;
using tm = names::TAXMAST::Fld;
using ld = names::LOCDIR::Fld;

// ACSUM or TXSUM with every row of an earlier run taken out in the unit,
// under the table's lock; null with `problem` set when another station
// holds it, so that no branch row is added on top of an earlier run's.
rt::Ref<DBFSERVER> emptied(rt::Symbol cls, core::UndoLog& log, std::string& problem) {
    rt::Ref<DBFSERVER> t = consolidation::sums_table(cls, true);
    if (!t || !t->flock()) {
        if (t) t->CLOSE();
        problem = "The table " + cls.name() + " is in use elsewhere and cannot be emptied: nothing was gathered";
        return {};
    }
    // The row numbers are collected first and the rows removed afterwards, so the removal cannot
    // disturb the walk.
    std::vector<uint32_t> rows;
    core::Walk walk(*t);
    for (; walk.on(); walk.next()) rows.push_back(static_cast<uint32_t>(t->recno()));
    // A list cut short would leave some of the earlier rows in the table, with the new ones added
    // to them, so nothing is removed unless the walk reached the end.
    if (walk.failed()) {
        t->unlock();
        t->CLOSE();
        problem = "The table " + cls.name() + " cannot be read to its end: nothing was gathered";
        return {};
    }
    log.remove_rows(*t, rows);
    t->unlock();
    return t;
}

// The table of a consolidation packed of the rows an earlier run left
// deleted, when no other station has it open (else at a later run).
void pack_if_free(rt::Symbol cls) {
    // PACK needs the table for this station alone, hence the FALSE below. Not getting it is an
    // ordinary outcome here, so a null result is simply passed over.
    core::QuietSharingScope quiet;
    if (rt::Ref<DBFSERVER> t = consolidation::sums_table(cls, false)) {
        t->pack();
        t->CLOSE();
    }
}

// A field the branch file has, with its value, for a head-office row.
void take(DBFSERVER& from, rt::Symbol field, std::vector<std::pair<rt::Symbol, Value>>& row) {
    // A column the branch file lacks is left out of the row, and field_of then gives an empty
    // value for it.
    if (from.ISFIELDEXIST(Value(field))) row.emplace_back(field, from.get(field));
}

Value field_of(const std::vector<std::pair<rt::Symbol, Value>>& row, rt::Symbol field) {
    for (const auto& [f, v] : row)
        if (f == field) return v;
    return Value();
}

void add_problem(std::string& problems, const std::string& text) {
    problems += (problems.empty() ? "" : "\r\n") + text;
}

// The branch code of a LOCDIR row: the last two characters of its trimmed
// prefix.
std::string branch_code(DBFSERVER& locations) {
    // A prefix "BR07" gives "07" and "7" stays "7". Short prefixes are returned whole because
    // size() - 2 would wrap round for a length below 2.
    const std::string p = rt::alltrim(tables::field_as_text(locations, ld::PREFIX()));
    return p.size() <= 2 ? p : p.substr(p.size() - 2);
}

// A branch's summary file ("ACSUM_" or "TXSUM_" + code + ".dbf") opened
// shared; null with the reason added to `problems` when it is not there or
// cannot be read.
rt::Ref<DBFSERVER> branch_file(DBFSERVER& locations, const char* stem, const std::string& code, std::string& problems,
                               consolidation::SumsUnit& unit) {
    if (!names_summary_file(code)) {
        add_problem(problems, "The branch code \"" + code + "\" cannot name a file; the branch added nothing");
        return {};
    }
    const std::string file = branch_data_folder(tables::field_as_text(locations, ld::DATADIR())) + stem + code + ".dbf";
    if (!dbf::file_exists(dbf::resolve_path(file))) {
        add_problem(problems, "Branch " + code + ": the file " + file + " is not there; the branch added nothing");
        return {};
    }
    // A file that will not open (damaged, or a field named by something
    // that is no name) is told to the user and leaves the branch out; it is
    // no failed write of the run.
    const unsigned long told = rt::errors_handled();
    rt::Ref<DBFSERVER> t = tables::open_table(::names::core::cls::DBFSERVER(), {Value(file), Value(true)});
    // The errors counted during the open are reported to the unit as excused: a count of 4 before
    // and 5 after excuses 1, so that this branch alone does not make unit.failed() true.
    unit.excuse(rt::errors_handled() - told);
    if (!t || !t->used()) {
        add_problem(problems, "Branch " + code + ": the file " + file + " cannot be opened; the branch added nothing");
        return {};
    }
    return t;
}

rt::Array list_of(Value& v) {
    // Both exports add unmapped codes to the returned handle and do not assign it back, so they
    // rely on it sharing its elements with ACARRAY or TXARRAY.
    if (!v.is_array()) v = Value(rt::Array{});
    return v.array_value();
}

// Whether a list row holds the code (element `code_at`) and branch
// (element `branch_at`).
bool listed(const rt::Array& list, const Value& code, size_t code_at, const std::string& branch, size_t branch_at) {
    return std::any_of(list.begin(), list.end(), [&](const Value& v) {
        if (!v.is_array()) return false;
        const rt::Array r = v.array_value();
        return rt::string_or_text(r.get(code_at)) == rt::string_or_text(code) &&
               rt::string_or_text(r.get(branch_at)) == branch;
    });
}

}  // namespace headoffice_sums

namespace hs = headoffice_sums;

std::string branch_data_folder(const std::string& datadir) {
    const std::string dir = rt::alltrim(datadir);
    // An empty entry gives the default folder unchanged. A named folder comes back ending in a
    // separator, because branch_file appends the file name directly; one already ending in / is
    // left so.
    if (dir.empty()) return rt::settings().default_dir;
    const Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    std::string full = app.is_object() ? core::add_exec_path(app, dir) : dir;
    if (!full.empty() && full.back() != '\\' && full.back() != '/') full += '\\';
    return full;
}

bool APPCONSOLE::ticked(const std::string& code) {
    for (const Value& v : hs::list_of(LOCRNGARRAY)) {
        if (!v.is_array()) continue;
        const rt::Array r = v.array_value();
        if (rt::alltrim(rt::string_or_text(r.get(1))) == code && rt::is_true(r.get(2))) return true;
    }
    return false;
}

void APPCONSOLE::pack_sums() {
    for (rt::Symbol cls : {hs::xcls::ACSUM(), hs::xcls::TXSUM()}) hs::pack_if_free(cls);
}

// Works in three stages: the ticked branches' files are read into memory, their rows are staged
// and each account is checked against ACCMAST, and then everything staged is written. By the time
// the handler at the end runs, the locals are gone, the unit and the guard on the tables included.
bool APPCONSOLE::EXPORTHOACCOUNT() try {
    rt::Ref<APPCONSOLE> keep(this);
    problem_.clear();
    // Set before the first step and cleared only after unit.done(), so the early returns leave it
    // TRUE without having to say so.
    broken_ = true;
    consolidation::SumsUnit unit(run_log_);
    if (std::string why = unit.refusal(); !why.empty()) {
        problem_ = why + ": nothing was gathered";
        return false;
    }
    core::UndoLog& log = unit.log();
    rt::Ref<DBFSERVER> sums = hs::emptied(hs::xcls::ACSUM(), log, problem_);
    if (!sums) return false;
    rt::Ref<DBFSERVER> locations = consolidation::sums_table(hs::xcls::LOCDIR(), true, names::LOCDIR::Tag::LC_PF());
    rt::Ref<DBFSERVER> map = locations ? consolidation::sums_table(hs::xcls::ACCMAST(), true, names::ACCMAST::Tag::HA_BR()) : nullptr;
    tables::ClosedAtEnd closed{&sums, &locations, &map};
    if (!map) {
        problem_ = locations ? "The account map ACCMAST cannot be opened" : "The branch list LOCDIR cannot be opened";
        return false;
    }
    // The branches' rows, in the order they are added.
    using Row = std::vector<std::pair<rt::Symbol, Value>>;
    std::vector<Row> gathered;
    bool whole = true;
    core::Walk places(*locations);
    for (; places.on(); places.next()) {
        const std::string code = hs::branch_code(*locations);
        if (!ticked(code)) continue;
        consolidation::show_status("Appending Data For Branch " + code);
        rt::Ref<DBFSERVER> branch = hs::branch_file(*locations, "ACSUM_", code, problem_, unit);
        if (!branch) {
            // A missing branch file does not stop the run: the result becomes FALSE, branch_file
            // has added the reason to problem_, and the other branches are still gathered.
            whole = false;
            continue;
        }
        tables::ClosedAtEnd branch_closed{&branch};
        core::Walk rows(*branch);
        for (; rows.on(); rows.next()) {
            consolidation::show_status("Generating HO-Consolidation For: " +
                                       tables::field_as_text(*branch, hs::ac::ACNAME()) + " Branch: " + code);
            Row r{{hs::ac::BRCODE(), Value(code)}};
            for (rt::Symbol f : {hs::ac::SCISNO(), hs::ac::SCNAME(), hs::ac::ACISNO(), hs::ac::ACNAME(),
                                 hs::ac::AMTCR(), hs::ac::AMTDR(), hs::ac::MONTH(), hs::ac::YEAR()})
                hs::take(*branch, f, r);
            // The branch's own codes and names are copied to the OLD fields, so that they are
            // still there once the row is rewritten to the head office's codes.
            r.emplace_back(hs::ac::OLDACISNO(), hs::field_of(r, hs::ac::ACISNO()));
            r.emplace_back(hs::ac::OLDSCISNO(), hs::field_of(r, hs::ac::SCISNO()));
            r.emplace_back(hs::ac::OLDACNAME(), hs::field_of(r, hs::ac::ACNAME()));
            r.emplace_back(hs::ac::OLDSCNAME(), hs::field_of(r, hs::ac::SCNAME()));
            gathered.push_back(r);
        }
        // This message replaces those about missing branches, since nothing of the run is kept.
        // ACARRAY needs no clearing here, as accounts are listed only after the reading.
        if (rows.failed()) {
            problem_ = "Branch " + code + ": its file ACSUM_" + code + " cannot be read to its end: nothing was gathered";
            return false;
        }
    }
    if (places.failed()) {
        problem_ = "The branch list LOCDIR cannot be read to its end: nothing was gathered";
        return false;
    }
    for (Row& r : gathered) log.stage_append(*sums, r);

    // Every branch account checked against the account map: known by its
    // number, else by its name at that branch, else listed as unmapped. A
    // map row added for an earlier row of this run counts as the table's.
    std::set<std::string> added_numbers;
    std::map<std::string, std::array<Value, 3>> added_names;  // upper name + branch -> new number, name, schedule
    rt::Array unmapped = hs::list_of(ACARRAY);
    for (const Row& r : gathered) {
        const std::string b = rt::string_or_text(hs::field_of(r, hs::ac::BRCODE()));
        const Value acisno = hs::field_of(r, hs::ac::ACISNO()), acname = hs::field_of(r, hs::ac::ACNAME());
        const Value scisno = hs::field_of(r, hs::ac::SCISNO());
        consolidation::show_status("Generating HO-Account Master For: " + rt::string_or_text(acname) + " Branch: " + b);
        // Padded to the 7 characters of the number column, so that number and branch cannot run
        // together: without it "12" at branch "07" and "120" at branch "7" would both give "1207".
        // The names added in this run are padded to 30 for the same reason.
        const std::string by_number = rt::padr(rt::string_or_text(acisno), 7) + b;
        const std::string by_name = rt::upper(rt::string_or_text(acname)) + b;
        // The name seek of the row before may have left the other index order in force, so the
        // number order is set again for each row.
        map->lib_setorder(names::ACCMAST::Tag::HA_BR());
        if (added_numbers.count(by_number) || map->seek(Value(rt::string_or_text(acisno) + b), false)) continue;
        map->lib_setorder(names::ACCMAST::Tag::HA_NM());
        std::array<Value, 3> mapped;
        // The table is asked first, then the names this run has staged. A name met earlier counts
        // as known even without a head-office number: with new accounts 101 and 205 both "CASH" at
        // one branch, 101 is listed as unmapped and 205 takes over its empty mapping.
        bool named = map->seek(Value(by_name), false);
        if (named) {
            mapped = {map->get(hs::am::ACNEWISNO()), map->get(hs::am::ACNEWNAME()), map->get(hs::am::SCNEWISNO())};
        } else if (auto a = added_names.find(rt::padr(rt::upper(rt::string_or_text(acname)), 30) + b);
                   a != added_names.end()) {
            named = true;
            mapped = a->second;
        }
        Row m{{hs::am::BRCODE(), Value(b)},
              {hs::am::ACISNO(), acisno},
              {hs::am::ACNAME(), acname},
              {hs::am::ACSCISNO(), scisno}};
        if (named) {
            m.emplace_back(hs::am::ACNEWISNO(), mapped[0]);
            m.emplace_back(hs::am::ACNEWNAME(), mapped[1]);
            m.emplace_back(hs::am::SCNEWISNO(), mapped[2]);
        }
        log.stage_append(*map, m);
        added_numbers.insert(by_number);
        added_names.emplace(rt::padr(rt::upper(rt::string_or_text(acname)), 30) + b, mapped);
        // In an ACARRAY row the number sits at 1 and the branch at 3. The test keeps an account
        // already listed by an earlier gathering of this window from being added twice.
        if (named || hs::listed(unmapped, acisno, 1, b, 3)) continue;
        unmapped.add(Value(rt::Array{acisno, acname, Value(b), scisno, Value(std::string()), Value(int64_t{0})}));
    }
    log.write_staged();
    consolidation::show_status("");
    // Asked after write_staged, so that the writes just made are counted. ACARRAY is emptied
    // because it would otherwise list accounts whose map rows do not stand.
    if (unit.failed()) {
        problem_ = "A row of ACSUM or ACCMAST could not be written (the disk may be full): nothing was gathered";
        ACARRAY = Value(rt::Array{});
        return false;
    }
    unit.done();
    broken_ = false;
    // With a unit of its own the work is finished here and the removed rows can be packed away;
    // the tables are closed first because packing needs exclusive use. Inside the head-office run
    // the log may still have to bring those rows back, so packing waits.
    if (!run_log_) {
        for (auto* t : {&sums, &locations, &map}) (*t)->CLOSE();
        hs::pack_if_free(hs::xcls::ACSUM());
    }
    return whole;
} catch (const core::LogRefused&) {
    // Within the consolidation's unit the failure is the unit's to answer.
    if (run_log_) throw;
    consolidation::show_status("");
    problem_ = "A write failed (the disk may be full): nothing was gathered";
    ACARRAY = Value(rt::Array{});
    return false;
}

// Unlike the account side, this one stages its rows while it reads the branch files. A file that
// breaks off halfway still adds no branch row, because the return comes before write_staged.
bool APPCONSOLE::EXPORTHOVATDTL() try {
    rt::Ref<APPCONSOLE> keep(this);
    problem_.clear();
    broken_ = true;
    consolidation::SumsUnit unit(run_log_);
    if (std::string why = unit.refusal(); !why.empty()) {
        problem_ = why + ": nothing was gathered";
        return false;
    }
    core::UndoLog& log = unit.log();
    rt::Ref<DBFSERVER> sums = hs::emptied(hs::xcls::TXSUM(), log, problem_);
    if (!sums) return false;
    rt::Ref<DBFSERVER> map = consolidation::sums_table(hs::xcls::TAXMAST(), true, names::TAXMAST::Tag::TX_CD());
    rt::Ref<DBFSERVER> locations = map ? consolidation::sums_table(hs::xcls::LOCDIR(), true, names::LOCDIR::Tag::LC_PF()) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map, &locations};
    if (!locations) {
        problem_ = map ? "The branch list LOCDIR cannot be opened" : "The tax-code map TAXMAST cannot be opened";
        return false;
    }
    rt::Array unmapped = hs::list_of(TXARRAY);
    // The map rows this run adds, as the table would hold them.
    std::set<std::string> added;
    bool whole = true;
    core::Walk places(*locations);
    for (; places.on(); places.next()) {
        const std::string code = hs::branch_code(*locations);
        if (!ticked(code)) continue;
        rt::Ref<DBFSERVER> branch = hs::branch_file(*locations, "TXSUM_", code, problem_, unit);
        if (!branch) {
            whole = false;
            continue;
        }
        tables::ClosedAtEnd branch_closed{&branch};
        core::Walk rows(*branch);
        for (; rows.on(); rows.next()) {
            const Value tax = branch->get(hs::tx::TAXTYPE());
            const std::string key = rt::padr(rt::string_or_text(tax), 7) + code;
            std::string mapped;
            // A code already staged in this run leaves mapped empty, one found in the table takes
            // its NEWTXCD, and a new one gets a map row. Without the set, a second row of the same
            // tax would stage a second map row.
            if (!added.count(key) && map->seek(Value(key), false)) {
                mapped = rt::alltrim(tables::field_as_text(*map, hs::tm::NEWTXCD()));
            } else if (!added.count(key)) {
                log.stage_append(*map, {{hs::tm::TXCD(), tax}, {hs::tm::BRCODE(), Value(code)}});
                added.insert(key);
            }
            // An empty mapping counts as unmapped whether the map row is new or was left without a
            // head-office code by an earlier run.
            if (mapped.empty() && !hs::listed(unmapped, tax, 1, code, 2))
                unmapped.add(
                    Value(rt::Array{tax, Value(code), Value(std::string()), locations->get(hs::ld::DATADIR())}));
            consolidation::show_status("Consolidating Tax Please Wait......");
            std::vector<std::pair<rt::Symbol, Value>> r{{hs::tx::BRCODE(), Value(code)}};
            for (rt::Symbol f : {hs::tx::TRTYPE(), hs::tx::TAXTYPE(), hs::tx::POSTAMT(), hs::tx::MONTH(),
                                 hs::tx::YEAR(), hs::tx::TAXRATE(), hs::tx::TAXAMT()})
                hs::take(*branch, f, r);
            // Keeps the branch's own code for when TAXTYPE is rewritten to the head office's.
            r.emplace_back(hs::tx::OLDTAXTYPE(), tax);
            log.stage_append(*sums, r);
        }
        if (rows.failed()) {
            problem_ = "Branch " + code + ": its file TXSUM_" + code + " cannot be read to its end: nothing was gathered";
            // Codes were listed during the reading, before anything was written, so the list is
            // emptied along with the run.
            TXARRAY = Value(rt::Array{});
            return false;
        }
    }
    if (places.failed()) {
        problem_ = "The branch list LOCDIR cannot be read to its end: nothing was gathered";
        TXARRAY = Value(rt::Array{});
        return false;
    }
    log.write_staged();
    consolidation::show_status("");
    if (unit.failed()) {
        problem_ = "A row of TXSUM or TAXMAST could not be written (the disk may be full): nothing was gathered";
        TXARRAY = Value(rt::Array{});
        return false;
    }
    unit.done();
    broken_ = false;
    if (!run_log_) {
        for (auto* t : {&sums, &map, &locations}) (*t)->CLOSE();
        hs::pack_if_free(hs::xcls::TXSUM());
    }
    return whole;
} catch (const core::LogRefused&) {
    // Without run_log_ the unit was this method's own, so the failure ends here as a message and a
    // FALSE result.
    if (run_log_) throw;
    consolidation::show_status("");
    problem_ = "A write failed (the disk may be full): nothing was gathered";
    TXARRAY = Value(rt::Array{});
    return false;
}

}  // namespace exchange_windows
