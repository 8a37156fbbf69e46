// The head office's side of the account and tax consolidation: the branches'
// summary files gathered into ACSUM and TXSUM, their codes checked against
// the maps, and the rows rewritten to the head office's codes.
#include <algorithm>
#include <string>

#include "core/context.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/windows/appconsole.h"
#include "names/core/APPLICATIONID.h"
#include "names/core/cls.h"
#include "names/core/setting.h"
#include "names/platform_dbf/DBSERVER.h"
#include "names/tables_exchange/ACCMAST.h"
#include "names/tables_exchange/ACSUM.h"
#include "names/tables_exchange/LOCDIR.h"
#include "names/tables_exchange/SCHMAST.h"
#include "names/tables_exchange/TAXMAST.h"
#include "names/tables_exchange/TXSUM.h"
#include "names/tables_exchange/cls.h"
#include "platform/dbf/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;

namespace exchange_windows {

namespace headoffice_sums {

namespace xcls = ::names::tables_exchange::cls;
namespace ac = ::names::tables_exchange::ACSUM::field;
namespace tx = ::names::tables_exchange::TXSUM::field;
namespace am = ::names::tables_exchange::ACCMAST::field;
namespace tm = ::names::tables_exchange::TAXMAST::field;
namespace sm = ::names::tables_exchange::SCHMAST::field;
namespace ld = ::names::tables_exchange::LOCDIR::field;

// INIT(file, shared, read-only, driver, order, prefix, pre-init, open): a
// head-office table of the company folder, made when missing; null when it
// did not open.
rt::Ref<DBFSERVER> table(rt::Symbol cls, bool shared, const Value& order) {
    rt::Ref<DBFSERVER> t =
        tables::open_table(cls, {Value(), Value(shared), Value(false), Value(), order, Value(), Value(), Value(2)});
    return t && t->used() ? t : nullptr;
}

const Value kNatural = Value(int64_t{0});

// ACSUM or TXSUM emptied under exclusive use and opened shared again; null
// with `problem` set when another station holds it, so that no branch row
// is added on top of an earlier run's.
rt::Ref<DBFSERVER> emptied(rt::Symbol cls, std::string& problem) {
    try {
        rt::Ref<DBFSERVER> t = table(cls, false, kNatural);
        if (!t) {
            problem = "The table " + cls.name() + " is in use elsewhere and cannot be emptied: nothing was gathered";
            return {};
        }
        rt::send(*t, ::names::platform_dbf::DBSERVER::ZAP());
        t->CLOSE();
    } catch (const rt::Error& e) {
        problem = "The table " + cls.name() + " cannot be emptied: " + e.text();
        return {};
    }
    rt::Ref<DBFSERVER> t = table(cls, true, kNatural);
    if (!t) problem = "The table " + cls.name() + " cannot be opened";
    return t;
}

void add_problem(std::string& problems, const std::string& text) {
    problems += (problems.empty() ? "" : "\r\n") + text;
}

// The branch code of a LOCDIR row: the last two characters of its trimmed
// prefix.
std::string branch_code(DBFSERVER& locations) {
    const std::string p = rt::alltrim(tables::field_as_text(locations, ld::PREFIX()));
    return p.size() <= 2 ? p : p.substr(p.size() - 2);
}

// A branch's summary file ("ACSUM_" or "TXSUM_" + code + ".dbf") opened
// shared; null with the reason added to `problems` when it is not there or
// cannot be read.
rt::Ref<DBFSERVER> branch_file(DBFSERVER& locations, const char* stem, const std::string& code, std::string& problems) {
    if (!names_summary_file(code)) {
        add_problem(problems, "The branch code \"" + code + "\" cannot name a file; the branch added nothing");
        return {};
    }
    const std::string file = branch_data_folder(tables::field_as_text(locations, ld::DATADIR())) + stem + code + ".dbf";
    if (!dbf::file_exists(dbf::resolve_path(file))) {
        add_problem(problems, "Branch " + code + ": the file " + file + " is not there; the branch added nothing");
        return {};
    }
    rt::Ref<DBFSERVER> t = tables::open_table(::names::core::cls::DBFSERVER(), {Value(file), Value(true)});
    if (!t || !t->used()) {
        add_problem(problems, "Branch " + code + ": the file " + file + " cannot be opened; the branch added nothing");
        return {};
    }
    return t;
}

// Copies a field the branch file has into the head-office row.
void copy(DBFSERVER& from, DBFSERVER& to, rt::Symbol field) {
    if (from.ISFIELDEXIST(Value(field))) to.put(field, from.get(field));
}

rt::Array list_of(Value& v) {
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
    if (dir.empty()) return rt::settings().default_dir;
    const Value app = core::setting(GOGLOBALCONST, ::names::core::setting::APPID());
    std::string full =
        app.is_object() ? rt::string_or_empty(rt::send(app, ::names::core::APPLICATIONID::ADDEXECPATH(), {Value(dir)}))
                        : dir;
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

bool APPCONSOLE::EXPORTHOACCOUNT() {
    rt::Ref<APPCONSOLE> keep(this);
    problem_.clear();
    rt::Ref<DBFSERVER> sums = hs::emptied(hs::xcls::ACSUM(), problem_);
    if (!sums) return false;
    rt::Ref<DBFSERVER> locations = hs::table(hs::xcls::LOCDIR(), true, Value("LC_PF"));
    tables::ClosedAtEnd closed{&sums, &locations};
    if (!locations) {
        problem_ = "The branch list LOCDIR cannot be opened";
        return false;
    }
    bool whole = true;
    for (locations->go_top(); !locations->eof(); locations->skip(1)) {
        const std::string code = hs::branch_code(*locations);
        if (!ticked(code)) continue;
        consolidation::show_status("Appending Data For Branch " + code);
        rt::Ref<DBFSERVER> branch = hs::branch_file(*locations, "ACSUM_", code, problem_);
        if (!branch) {
            whole = false;
            continue;
        }
        tables::ClosedAtEnd branch_closed{&branch};
        for (branch->go_top(); !branch->eof(); branch->skip(1)) {
            if (!sums->APPEND(Value())) {
                hs::add_problem(problem_, "Branch " + code + ": a row could not be added to ACSUM");
                whole = false;
                break;
            }
            consolidation::show_status("Generating HO-Consolidation For: " +
                                       tables::field_as_text(*branch, hs::ac::ACNAME()) + " Branch: " + code);
            sums->put(hs::ac::BRCODE(), Value(code));
            for (rt::Symbol f : {hs::ac::SCISNO(), hs::ac::SCNAME(), hs::ac::ACISNO(), hs::ac::ACNAME(),
                                 hs::ac::AMTCR(), hs::ac::AMTDR(), hs::ac::MONTH(), hs::ac::YEAR()})
                hs::copy(*branch, *sums, f);
            sums->put(hs::ac::OLDACISNO(), sums->get(hs::ac::ACISNO()));
            sums->put(hs::ac::OLDSCISNO(), sums->get(hs::ac::SCISNO()));
            sums->put(hs::ac::OLDACNAME(), sums->get(hs::ac::ACNAME()));
            sums->put(hs::ac::OLDSCNAME(), sums->get(hs::ac::SCNAME()));
            sums->COMMITANDUNLOCK();
        }
    }

    // Every branch account checked against the account map: known by its
    // number, else by its name at that branch, else listed as unmapped.
    rt::Ref<DBFSERVER> map = hs::table(hs::xcls::ACCMAST(), true, Value("HA_BR"));
    tables::ClosedAtEnd map_closed{&map};
    if (!map) {
        hs::add_problem(problem_, "The account map ACCMAST cannot be opened");
        consolidation::show_status("");
        return false;
    }
    rt::Array unmapped = hs::list_of(ACARRAY);
    for (sums->go_top(); !sums->eof(); sums->skip(1)) {
        const std::string b = tables::field_as_text(*sums, hs::ac::BRCODE());
        const Value acisno = sums->get(hs::ac::ACISNO()), acname = sums->get(hs::ac::ACNAME());
        consolidation::show_status("Generating HO-Account Master For: " + rt::string_or_text(acname) + " Branch: " + b);
        map->lib_setorder(Value("HA_BR"));
        if (map->seek(Value(rt::string_or_text(acisno) + b), false)) continue;
        map->lib_setorder(Value("HA_NM"));
        const bool by_name = map->seek(Value(rt::upper(rt::string_or_text(acname)) + b), false);
        const Value new_no = by_name ? map->get(hs::am::ACNEWISNO()) : Value();
        const Value new_name = by_name ? map->get(hs::am::ACNEWNAME()) : Value();
        const Value new_sc = by_name ? map->get(hs::am::SCNEWISNO()) : Value();
        if (map->APPEND(Value())) {
            map->put(hs::am::BRCODE(), Value(b));
            map->put(hs::am::ACISNO(), acisno);
            map->put(hs::am::ACNAME(), acname);
            map->put(hs::am::ACSCISNO(), sums->get(hs::ac::SCISNO()));
            if (by_name) {
                map->put(hs::am::ACNEWISNO(), new_no);
                map->put(hs::am::ACNEWNAME(), new_name);
                map->put(hs::am::SCNEWISNO(), new_sc);
            }
            map->COMMITANDUNLOCK();
        }
        if (by_name || hs::listed(unmapped, acisno, 1, b, 3)) continue;
        unmapped.add(Value(
            rt::Array{acisno, acname, Value(b), sums->get(hs::ac::SCISNO()), Value(std::string()), Value(int64_t{0})}));
    }
    consolidation::show_status("");
    return whole;
}

bool APPCONSOLE::EXPORTHOVATDTL() {
    rt::Ref<APPCONSOLE> keep(this);
    problem_.clear();
    rt::Ref<DBFSERVER> sums = hs::emptied(hs::xcls::TXSUM(), problem_);
    if (!sums) return false;
    rt::Ref<DBFSERVER> map = hs::table(hs::xcls::TAXMAST(), true, Value("TX_CD"));
    rt::Ref<DBFSERVER> locations = map ? hs::table(hs::xcls::LOCDIR(), true, Value("LC_PF")) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map, &locations};
    if (!locations) {
        problem_ = map ? "The branch list LOCDIR cannot be opened" : "The tax-code map TAXMAST cannot be opened";
        return false;
    }
    rt::Array unmapped = hs::list_of(TXARRAY);
    bool whole = true;
    for (locations->go_top(); !locations->eof(); locations->skip(1)) {
        const std::string code = hs::branch_code(*locations);
        if (!ticked(code)) continue;
        rt::Ref<DBFSERVER> branch = hs::branch_file(*locations, "TXSUM_", code, problem_);
        if (!branch) {
            whole = false;
            continue;
        }
        tables::ClosedAtEnd branch_closed{&branch};
        for (branch->go_top(); !branch->eof(); branch->skip(1)) {
            const Value tax = branch->get(hs::tx::TAXTYPE());
            std::string mapped;
            if (map->seek(Value(rt::padr(rt::string_or_text(tax), 7) + code), false)) {
                mapped = rt::alltrim(tables::field_as_text(*map, hs::tm::NEWTXCD()));
            } else if (map->APPEND(Value())) {
                map->put(hs::tm::TXCD(), tax);
                map->put(hs::tm::BRCODE(), Value(code));
                map->COMMITANDUNLOCK();
            }
            if (mapped.empty() && !hs::listed(unmapped, tax, 1, code, 2))
                unmapped.add(
                    Value(rt::Array{tax, Value(code), Value(std::string()), locations->get(hs::ld::DATADIR())}));
            if (!sums->APPEND(Value())) {
                hs::add_problem(problem_, "Branch " + code + ": a row could not be added to TXSUM");
                whole = false;
                break;
            }
            consolidation::show_status("Consolidating Tax Please Wait......");
            sums->put(hs::tx::BRCODE(), Value(code));
            for (rt::Symbol f : {hs::tx::TRTYPE(), hs::tx::TAXTYPE(), hs::tx::POSTAMT(), hs::tx::MONTH(),
                                 hs::tx::YEAR(), hs::tx::TAXRATE(), hs::tx::TAXAMT()})
                hs::copy(*branch, *sums, f);
            sums->put(hs::tx::OLDTAXTYPE(), tax);
        }
    }
    consolidation::show_status("");
    sums->commit();
    return whole;
}

std::string UPDATEACSUM() {
    rt::Ref<DBFSERVER> sums = hs::table(hs::xcls::ACSUM(), true, hs::kNatural);
    rt::Ref<DBFSERVER> map = sums ? hs::table(hs::xcls::ACCMAST(), true, Value("HA_BR")) : nullptr;
    rt::Ref<DBFSERVER> schedules = map ? hs::table(hs::xcls::SCHMAST(), true, Value("HS_NE")) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map, &schedules};
    if (!schedules) return "The consolidation tables ACSUM, ACCMAST and SCHMAST cannot be opened";
    consolidation::show_status("Update Data Please Wait..... ");
    long locked_out = 0;
    for (sums->go_top(); !sums->eof(); sums->skip(1)) {
        // The branch's own number is the key, so a second run after the map
        // changed rewrites the row again. A map row whose head-office number
        // is still empty leaves the branch's number and name.
        const std::string key =
            tables::field_as_text(*sums, hs::ac::OLDACISNO()) + tables::field_as_text(*sums, hs::ac::BRCODE());
        const bool mapped =
            map->seek(Value(key), false) && !rt::alltrim(tables::field_as_text(*map, hs::am::ACNEWISNO())).empty();
        const Value schedule = mapped ? map->get(hs::am::SCNEWISNO()) : sums->get(hs::ac::SCISNO());
        const bool scheduled = schedules->seek(schedule, false);
        if (!mapped && !scheduled) continue;
        if (!sums->RECLOCK(Value())) {
            ++locked_out;
            continue;
        }
        if (mapped) {
            sums->put(hs::ac::ACISNO(), map->get(hs::am::ACNEWISNO()));
            sums->put(hs::ac::ACNAME(), Value(tables::field_as_text(*map, hs::am::ACNEWNAME()).substr(0, 30)));
            sums->put(hs::ac::SCISNO(), schedule);
        }
        if (scheduled) sums->put(hs::ac::SCNAME(), schedules->get(hs::sm::SCNAME()));
        sums->COMMITANDUNLOCK();
    }
    consolidation::show_status("");
    if (locked_out)
        return std::to_string(locked_out) + " rows of ACSUM were held by another station and keep the branch's codes";
    return {};
}

std::string UPDATETXSUM() {
    rt::Ref<DBFSERVER> sums = hs::table(hs::xcls::TXSUM(), true, hs::kNatural);
    rt::Ref<DBFSERVER> map = sums ? hs::table(hs::xcls::TAXMAST(), true, Value("TX_CD")) : nullptr;
    tables::ClosedAtEnd closed{&sums, &map};
    if (!map) return "The consolidation tables TXSUM and TAXMAST cannot be opened";
    consolidation::show_status("Update Data Please Wait..... ");
    long locked_out = 0;
    for (sums->go_top(); !sums->eof(); sums->skip(1)) {
        // The branch's own code is the key: a code already replaced is never
        // looked up again as if a branch had sent it.
        std::string own = tables::field_as_text(*sums, hs::tx::OLDTAXTYPE());
        if (rt::alltrim(own).empty()) own = tables::field_as_text(*sums, hs::tx::TAXTYPE());
        const bool found = map->seek(Value(rt::padr(own, 7) + tables::field_as_text(*sums, hs::tx::BRCODE())), false);
        const std::string to = found ? tables::field_as_text(*map, hs::tm::NEWTXCD()) : std::string();
        if (rt::alltrim(to).empty()) continue;
        if (!sums->RECLOCK(Value())) {
            ++locked_out;
            continue;
        }
        sums->put(hs::tx::TAXTYPE(), Value(to));
        sums->COMMITANDUNLOCK();
    }
    consolidation::show_status("");
    if (locked_out)
        return std::to_string(locked_out) + " rows of TXSUM were held by another station and keep the branch's codes";
    return {};
}

}  // namespace exchange_windows
