/*
 * Removes ledger vouchers in two passes: a walk of the ledger in series and date order collects a
 * list and the table is closed, then each listed voucher is taken out through one run's session.
 * One deletion picks its series by how their names begin, the other by ticked rows, and the second
 * also passes over vouchers that a receipt or payment has settled. For each voucher the order is
 * fixed: the day's turn first, then the pending mark where the kind needs one, then the removal.
 * Vouchers whose day cannot be had are counted, left in place and reported at the end.
 */
#include "accounts/deletion.h"

#include <set>
#include <utility>

#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/walks.h"
#include "tables/common/names.cls.h"
#include "tables/common/postdue.names.h"
#include "tables/kit/settings.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;

namespace accounts {

namespace deletion_cpp {

rt::Ref<DBFSERVER> open_deletion_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// The vouchers {series, number, date} of the series dated from..to, in
// ledger order (series, date, number); each once.
struct Found {
    std::string series, number;
    // Taken from the first ledger row met for the voucher; the turn and the pending mark go by
    // this date.
    int32_t day;
};
// Expects the ledger in the order described above and `series` at its full stored width, since
// each row's series is compared with it whole. Results are appended, so several series can share
// one list. The cursor is moved and not put back.
void vouchers_of_series(DBFSERVER& l, const std::string& series, int32_t from, int32_t to, std::vector<Found>& out) {
    // A voucher has several ledger rows but goes in the list once. The set starts empty on each
    // call, because two series may use the same number.
    std::set<std::string> seen;
    // The seek need not hit a row exactly: for series rSA from 1 May 2024 the key is rSA20240501,
    // and if that day has no rows the walk begins at the next row in order.
    for (l.seek(Value(series + rt::dtos(from)), true);
         !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
         rt::date_or_zero(l.get(names::GRLEDGER::Fld::GLDATE())) <= to;
         l.skip(1)) {
        const std::string no = field_text(l, names::GRLEDGER::Fld::GLVHNO());
        if (seen.insert(no).second)
            out.push_back({series, no, rt::date_or_zero(l.get(names::GRLEDGER::Fld::GLDATE()))});
    }
}

}  // namespace deletion_cpp

using namespace deletion_cpp;

long delete_postings(const std::string& code, const Value& from_given, const Value& to_given) {
    const int32_t from = rt::date_or_zero(from_given), to = rt::date_or_zero(to_given);
    std::vector<Found> found;
    {
        auto ledger = open_deletion_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DT());
        if (ledger->used()) {
            // Every series the code begins: the code with a blank, the
            // posting series or an invoice series as third character.
            DBFSERVER& l = *ledger;
            // Hops from one series to the next. Code rS lands on the first row of, say, rSA; the
            // step then seeks rSA9999999999, which sorts after any eight-digit date, and so lands
            // on the first row of rSB. The loop ends at the first series that does not begin with
            // the code.
            for (l.seek(Value(code), true);
                 !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()).compare(0, code.size(), code) == 0;
                 l.seek(Value(field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) + "9999999999"), true)) {
                const std::string series = field_text(l, names::GRLEDGER::Fld::GLVTSERIES());
                vouchers_of_series(l, series, from, to, found);
                // The walk above leaves the cursor beyond the range, perhaps already in the next
                // series. The loop's step reads the series from the current row, so without this
                // return it would jump over that next series unread.
                l.seek(Value(series), true);
            }
            ledger->CLOSE();
        }
    }
    if (found.empty()) {
        core::ui().info_box(GOMAINWINDOW, "Delete Posting", "No Posting Data Exist");
        return 0;
    }
    RunScope run;
    // The days of the sales and returns postings are kept in the pending
    // register: each is pending before its first voucher goes, so that a
    // deletion cut short leaves it offered for posting again, and a
    // posting of the day under way finishes first.
    const bool keeps_days = code == "rS" || code == "rR";
    const long days = std::max<long>(1, to - from + 1);
    long removed = 0, left = 0;
    core::ui().run_progress(GOMAINWINDOW, "Deleting Posting . . .", false, [&](core::Progress& p) {
        long counter = 0;
        int32_t last_day = -1;
        for (const Found& f : found) {
            // The list runs series by series, so a day is announced whenever it differs from the
            // previous voucher's, and the same date can be announced again under another series.
            if (f.day != last_day) {
                last_day = f.day;
                p.update(++counter, days, "Deleting Posting of Date :" + rt::dtoc(f.day, rt::settings().date_format),
                         false);
            }
            // Declared inside the loop body so that it spans both the mark and the removal of this
            // voucher, and is gone before the next voucher asks for its own.
            PostingDay turn(f.day);
            if (!turn.held()) {
                ++left;
                continue;
            }
            if (keeps_days) mark_date_pending(Value::date(f.day));
            run.session().remove(f.series, f.number);
            ++removed;
        }
    });
    if (left > 0)
        core::ui().error_box(GOMAINWINDOW, "The deletion was not completed: " + std::to_string(left) +
                                               " voucher(s) of days being posted at another station were left. Run "
                                               "the deletion again to finish it.");
    return removed;
}

bool mark_date_pending(const Value& date) {
    const core::Order by_series = names::POSTDUE::Tag::Pp_sr();
    auto due = open_deletion_table(names::tables_common::cls::POSTDUE(), by_series);
    if (!due->used()) return true;
    accounts::drop_unkeyed_rows(*due, by_series, std::string(9, ' '),
                                {names::POSTDUE::Fld::PPSR(), names::POSTDUE::Fld::PPDATE()});
    rt::send(*due, names::POSTDUE::Msg::UPDATESTATUS(), {date, Value("P")});
    due->CLOSE();
    tables::accounts::step_done("day marked");
    return true;
}

bool voucher_unsettled(const Value& series, const Value& number) {
    auto links = open_deletion_table(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINKD_SR());
    if (!links->used()) return true;
    bool free = true;
    // Series and number are joined without a separator, as in 1CC000001, so the series must keep
    // its padding to three characters for the key to line up.
    if (links->seek(Value(rt::string_or_empty(series) + rt::string_or_empty(number)), false)) {
        const std::string payer = field_text(*links, names::LINK::Fld::LINKGLSR()).substr(0, 2);
        // The length is tested first because a search for an empty string or a lone R would also
        // succeed in this list. A link from series "Rc " gives Rc, which is found, so the voucher
        // counts as settled; a link of another kind leaves it free.
        free = !(payer.size() == 2 && std::string("Rc/DP/RC").find(payer) != std::string::npos);
    }
    links->CLOSE();
    return free;
}

bool delete_wholesale_postings(WholesaleDeletion& r) {
    // Asked only when HISTORY is on, and before anything is changed, so a refusal leaves the
    // ledger and the pending register as they were.
    if (tables::kn_flag(names::KNCONSTCLASS::Msg::HISTORY()) && !HISTLOCK(r.from, Value(true))) return false;
    // With a single series there is nothing to tick, so a ticked row for C is made here. It goes
    // into the caller's own arrays, which come back longer than they were given.
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES())) {
        r.series.add(Value("C"));
        r.series_ranges.add(Value(
            rt::Array{Value("C"), Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION()))}));
    }
    core::ui().status_text("Delete Wholesale Posting . Please Wait...");
    std::string prefix = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()));
    if (prefix.empty()) prefix = "1";
    std::vector<Found> found;
    {
        auto ledger = open_deletion_table(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_DT());
        if (ledger->used())
            for (const Value& range : r.series_ranges) {
                // Positions count from 1: the series comes first, its tick second. Unticked rows
                // are skipped.
                if (!range.is_array() || !rt::is_true(range.array_value().get(2))) continue;
                // With no prefix set, the row for C gives 1 + C + C = 1CC. A blank series gives
                // "1C" padded to three characters, and a longer result is cut to three.
                const std::string series =
                    rt::padr(prefix + "C" + rt::string_or_empty(range.array_value().get(1)), 3).substr(0, 3);
                vouchers_of_series(*ledger, series, rt::date_or_zero(r.from), rt::date_or_zero(r.to), found);
            }
        if (ledger->used()) ledger->CLOSE();
    }
    long left = 0;
    {
        // The session lives only in this block, so it has ended before the boxes below wait for an
        // answer.
        RunScope scope;
        for (const Found& f : found) {
            // Tested before the turn is asked for, so a settled voucher is never counted among
            // those left.
            if (!voucher_unsettled(Value(f.series), Value(f.number))) continue;
            // The date is pending before its voucher goes, so that a
            // deletion cut short leaves it offered for posting again; a
            // posting of the day under way finishes first, and none marks
            // it posted while the voucher goes.
            PostingDay turn(f.day);
            if (!turn.held()) {
                ++left;
                continue;
            }
            mark_date_pending(Value::date(f.day));
            scope.session().remove(f.series, f.number);
        }
    }
    core::ui().status_text("");
    // FALSE here does not mean that nothing was done: vouchers already removed stay removed, and
    // the next run collects only what remains.
    if (left > 0) {
        core::ui().error_box(r.owner, "The deletion was not completed: " + std::to_string(left) +
                                          " voucher(s) of days being posted at another station were left. Run the "
                                          "deletion again to finish it.");
        return false;
    }
    // Also reached when no voucher matched, as an empty list counts as completed here.
    core::ui().info_box(r.owner, "Information", "Completed");
    core::ui().info_box(r.owner, "A L E R T", "Please Run POSTING INVOICES IN A/C \r\nFrom SALES Menu");
    return true;
}

}  // namespace accounts

