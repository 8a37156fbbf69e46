/*
 * Builds two parallel lists of accounts, display texts and the flag rows that a check-box picker
 * marks, for one schedule, its whole tree or the whole chart. SCSUBSCARRAY chooses between the
 * three and opens the tables; POPSCSUBSC supplies the schedule numbers of a tree through a
 * SCHEDULE server of its own, and the accepted accounts go through add_account. Row i of one list
 * belongs to row i of the other, so both are filled and emptied together. A core::UnfitIndex
 * thrown by a walk travels up to SCSUBSCARRAY, which drops both lists.
 */
#include "accounts/bank/schedulepicker.h"

#include <set>
#include <vector>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/gui/names.cls.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;

namespace schedulepicker_cpp {

rt::Ref<DBFSERVER> open_picker_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

void walk_subs(DBFSERVER& schedules, double n, rt::Array& list, bool tag, std::set<long>& seen) {
    const long here_key = static_cast<long>(n);
    // The schedule enters the set before its children are read, so a row that names itself as its
    // own master is skipped, as a longer cycle is.
    seen.insert(here_key);
    for (schedules.seek(Value(n), false);
         !schedules.eof() && tables::num(schedules.get(names::SCHEDULE::Fld::SCMISNO())) == n;
         core::next_row(schedules)) {
        const double sub = tables::num(schedules.get(names::SCHEDULE::Fld::SCISNO()));
        if (seen.count(static_cast<long>(sub))) continue;
        list.add(tag ? Value(rt::Array{Value(sub), Value(true)}) : Value(sub));
        // The recursion moves this same server to the children of the sub-schedule. Without going
        // back to the saved record, the step to the next sibling would start from wherever the
        // inner walk stopped.
        const long at = schedules.recno();
        walk_subs(schedules, sub, list, tag, seen);
        schedules.go_to(at);
    }
}

bool accepted(DBFSERVER& accounts, const Value& filter) {
    if (!filter.is_block()) return true;
    // The block reads the row the server stands on, so the caller positions the server first.
    return rt::is_true(rt::eval(filter, {Value(&accounts)}));
}

void add_account(DBFSERVER& a, rt::Array& texts, rt::Array& flags, bool mark) {
    // The cut to 30 characters comes before the trim and before the station is added, so the whole
    // text can be longer than 30.
    std::string name = rt::alltrim(rt::string_or_empty(a.get(names::ACCOUNT::Fld::ACPNAME())).substr(0, 30));
    const std::string station = rt::alltrim(field_text(a, names::ACCOUNT::Fld::ACSTATION()));
    if (!station.empty()) name += "," + station;
    texts.add(Value(rt::Array{Value(name)}));
    flags.add(
        Value(rt::Array{a.get(names::ACCOUNT::Fld::ACISNO()), Value(mark), a.get(names::ACCOUNT::Fld::ACOPBAL())}));
}

void accounts_of(DBFSERVER& a, double s, const Value& filter, rt::Array& texts, rt::Array& flags, bool mark) {
    a.lib_setorder(names::ACCOUNT::Tag::AC_SC());
    // The key is the schedule number padded with zeros to three digits, 12 as "012". The loop
    // condition, not the answer of the seek, decides whether the schedule has accounts.
    for (a.seek(Value(tables::accounts::zero_padded(Value(s), 3)), true);
         !a.eof() && tables::num(a.get(names::ACCOUNT::Fld::ACSCISNO())) == s; core::next_row(a))
        if (accepted(a, filter)) add_account(a, texts, flags, mark);
}

}  // namespace schedulepicker_cpp

using namespace schedulepicker_cpp;

void POPSCSUBSC(double schedule, rt::Array& list, bool tag) {
    auto schedules = open_picker_table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SC());
    if (schedules && schedules->used()) {
        std::set<long> seen;
        try {
            walk_subs(*schedules, schedule, list, tag, seen);
        } catch (const core::UnfitIndex&) {
            schedules->CLOSE();
            throw;
        }
        schedules->CLOSE();
    }
    list.add(tag ? Value(rt::Array{Value(schedule), Value(true)}) : Value(schedule));
}

bool SCSUBSCARRAY(rt::Array& texts, rt::Array& flags, double schedule, double& previous,
                  const ScheduleAccountPick& how) {
    if (schedule == previous && texts.size() > 0 && how.gl_only) return true;
    texts = rt::Array();
    flags = rt::Array();
    auto schedules = open_picker_table(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    auto accounts = open_picker_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_NM());
    // A walk that meets a move it cannot make (a table cut short) ends the
    // building: no list read in part is offered.
    std::string unfit;
    if (schedules && schedules->used() && accounts && accounts->used()) try {
            if (how.sub_schedules && schedule != 0) {
                rt::Array list;
                POPSCSUBSC(schedule, list);
                for (size_t i = 1; i <= list.size(); ++i)
                    accounts_of(*accounts, tables::num(list.at(i)), how.filter, texts, flags, how.initial_mark);
            } else if (schedule != 0) {
                accounts_of(*accounts, schedule, how.filter, texts, flags, how.initial_mark);
            } else {
                // Every account once, by name (also when sub-schedules are asked
                // for: the tree below "no schedule" is the whole chart).
                for (core::first_row(*accounts); !accounts->eof(); core::next_row(*accounts)) {
                    // An account whose schedule is not found counts as not general-ledger. The
                    // accounts still run in the AC_NM order they were opened with, because
                    // accounts_of, which changes the order, is not called on this branch.
                    const bool gl = schedules->seek(accounts->get(names::ACCOUNT::Fld::ACSCISNO()), false) &&
                                    rt::is_true(schedules->get(names::SCHEDULE::Fld::SCGLFLAG()));
                    if ((!how.gl_only || gl) && accepted(*accounts, how.filter))
                        add_account(*accounts, texts, flags, how.initial_mark);
                }
            }
        } catch (const core::UnfitIndex& u) {
            unfit = u.text;
        }
    if (accounts && accounts->used()) accounts->CLOSE();
    if (schedules && schedules->used()) schedules->CLOSE();
    if (!unfit.empty()) {
        texts = rt::Array();
        flags = rt::Array();
        core::ui().error_box(GOMAINWINDOW, unfit + ": the accounts were not listed.");
        return false;
    }
    // Reached only after a build that was not cut short, and before the picker is shown: leaving
    // the picker without OK still records the schedule, while a cut-short build keeps the earlier
    // value.
    previous = schedule;
    if (!how.show) return true;
    Value origin = how.origin;
    if (origin.is_nil() && rt::is_class(names::platform_gui::cls::POINT()))
        origin = Value(rt::create(names::platform_gui::cls::POINT(), {Value(200), Value(15)}));
    return core::ui().select_rows_at(how.owner, texts, flags, how.caption, origin, how.rows, how.width);
}
