/*
 * Takes a request through one run: SALEPOST fills it for a direct call, or opens the window
 * instead, and repost_sales settles the series rows, opens the tables and walks the headers. The
 * lambda post_one does the work for the header the table stands on: stock lines and notes feed one
 * shared tax object, whose totals give the net, and that goes to the header and then to the
 * voucher. The range loop around it removes day vouchers and, for kind "C", holds the day's turn.
 * Closing, history and messages come last, because they depend on whether the run got to its end.
 */
#include "accounts/salesrepost.h"

#include <cmath>
#include <memory>

#include "accounts/histupdate.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/repostperiod.h"
#include "accounts/saleinvoice.h"
#include "accounts/serieslist.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/postdue.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace salesrepost_cpp {

rt::Ref<DBFSERVER> open_repost_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

// The header table of one kind with its two orders. Whichever table is opened, its fields are read
// later through the INVHDRSERVER names, so the header tables must answer to the same field names.
struct KindTables {
    rt::Symbol table;
    core::Order by_date, by_number;
};
// A kind other than "S", "A" or "C" falls through to TOHDR, the empty string included; no kind is
// refused here.
KindTables tables_of(const std::string& kind) {
    namespace cls = names::tables_kn_documents::cls;
    if (kind == "S") return {cls::SIHDR(), names::SIHDR::Tag::SI_DT(), names::SIHDR::Tag::SI_NO()};
    if (kind == "A") return {cls::SI2HDR(), names::SI2HDR::Tag::S2_DT(), names::SI2HDR::Tag::S2_NO()};
    if (kind == "C") return {cls::CMHDR(), names::CMHDR::Tag::CM_DT(), names::CMHDR::Tag::CM_NO()};
    return {cls::TOHDR(), names::TOHDR::Tag::TO_DT(), names::TOHDR::Tag::TO_NO()};
}

// A value that is no date counts as day 0, so the comparisons of days below need no check of their
// own.
int32_t rp_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double rp_num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string rp_text(DBFSERVER& t, const rt::Symbol& f) { return field_text(t, f); }
// Gives the fixed-width number used in voucher numbers and seek keys: 7 becomes "000007".
std::string rp_six(int64_t n) { return rt::padl(std::to_string(n), 6, '0'); }

}  // namespace salesrepost_cpp

using namespace salesrepost_cpp;

namespace accounts {

// The series, when not blank, becomes one ticked row with the default series as its location. The
// direct flag and the empty owner keep their initial values, so a caller that wants the closing
// message must clear direct itself.
SalesReposting direct_sales_reposting(const Value& kind, const Value& from, const Value& upto, const Value& number,
                                      const Value& series) {
    SalesReposting req{.kind = rt::string_or_empty(kind), .from = from, .to = upto};
    if (series.is_string() && !rt::alltrim(rt::string_or_empty(series)).empty())
        req.series_ranges.add(
            Value(rt::Array{series, Value(true), Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR()))}));
    req.number = static_cast<int64_t>(tables::num(number));
    return req;
}

bool repost_sales(SalesReposting& req) {
    const Value window = req.owner;
    // These are references into the request, so the rows added below stay in it after the run; a
    // request used a second time starts with them.
    rt::Array& MSRARRAY = req.series;
    rt::Array& MSRRNGARRAY = req.series_ranges;
    const std::string& MSR = req.kind;
    const Value IDATE = req.from, LDATE = req.to;
    const int64_t MINVICENO = req.number;
    const bool LDIRECTFLAG = req.direct;
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTISERIES()) && window.is_object())
        accounts::pick_series(MSRARRAY, MSRRNGARRAY, window, MSR);
    const std::string def = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR());
    // Added after the user's choice and already ticked, so a default series that is set is gone
    // through whatever was picked.
    if (!rt::alltrim(def).empty()) MSRRNGARRAY.add(Value(rt::Array{Value(def), Value(true), Value(def)}));
    // With no default series and nothing picked, the kind itself serves as the series: kind "S"
    // then goes through series "S".
    if (MSRRNGARRAY.empty()) {
        core::ui().info_box(
            GOMAINWINDOW, "Information",
            "Unable to Collect Series from master.We are able to post Only " + MSR + " Series in Account");
        MSRRNGARRAY.add(Value(rt::Array{Value(MSR), Value(true)}));
    }
    // The lock is asked only for a direct run over a range while the history is kept, and before a
    // table is opened, so a refusal leaves the books untouched. The whole flag is not set on this
    // path, so the return value has to be looked at first.
    if (MINVICENO == 0 && tables::kn_flag(names::KNCONSTCLASS::Msg::HISTORY()) && LDIRECTFLAG &&
        !HISTLOCK(IDATE, Value(true)))
        return false;

    const KindTables kt = tables_of(MSR);
    // The order must suit the seek made further down: series and number for a single invoice, the
    // date for a range.
    auto headers = open_repost_table(kt.table, MINVICENO ? kt.by_number : kt.by_date);
    auto stock = open_repost_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
    auto taxes = open_repost_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto batches = open_repost_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto customers = open_repost_table(names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
    auto note_headers = open_repost_table(names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO());
    auto note_lines = open_repost_table(names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_SINO());
    auto info = rt::create(names::tables_kn_documents::cls::PMINFO());
    std::string prefix = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()));
    bool finished = true;
    // A write that fails on the way (a full disk, answered so that the run
    // goes on) or a voucher refused keeps the run from saying it is complete.
    const unsigned long errors = rt::errors_handled();
    // Declared outside the block because the session that counts refusals ends with it, while the
    // message is made up afterwards.
    long refused = 0;
    if (headers->used() && stock->used() && taxes->used()) {
        accounts::RunScope run;
        auto ts = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
        // Works on the header record the table stands on, so the caller must have positioned it.
        // The result tells the range loop whether the day may still count as whole.
        auto post_one = [&](const std::string& s) {
            core::TableOf<INVHDRSERVER>& h = *headers;
            const int64_t no = static_cast<int64_t>(rp_num(h, names::INVHDRSERVER::Fld::SINO()));
            // Only the transfer-out kind looks at SIPOSTING. The voucher goes under prefix, kind
            // and series, "OA" number "000003" with an empty prefix, and neither the net nor the
            // stock lines are touched.
            if (MSR != "C" && MSR != "S" && MSR != "A" && !rt::is_true(h.get(names::INVHDRSERVER::Fld::SIPOSTING()))) {
                core::ui().status_text("Deleting From Ledger");
                DELETEGLVOUCHER(Value(prefix + MSR + s), Value(rp_six(no)));
                return true;
            }
            // One tax object serves the whole run, so it has to start each invoice from zero or
            // the last invoice's amounts would be carried into this one.
            ts->INITWITHZERO();
            core::ui().status_text("Posting  Invoice No. " + s + rt::padl(std::to_string(no), 6) + "  Please Wait....");
            std::string customer = rp_text(h, names::INVHDRSERVER::Fld::SISTOCKIST());
            // The voucher is written on the customer's CUACISNO account; where the customer is not
            // found or that field is blank, the party code of the header stands as the account.
            if (customers->used() && customers->seek(h.get(names::INVHDRSERVER::Fld::SISTOCKIST()), false) &&
                !rt::alltrim(rp_text(*customers, names::CUSTOMER::Fld::CUACISNO())).empty())
                customer = rp_text(*customers, names::CUSTOMER::Fld::CUACISNO());
            const Value date = h.get(names::INVHDRSERVER::Fld::SIDATE());
            const std::string key = MSR + s + rp_six(no);
            // The key is kind, series and number, such as "SA000007". The loop tests all three
            // fields again on each line, so it ends at once if the seek lands on another
            // document's line.
            for (stock->seek(Value(key), true);
                 !stock->eof() && rp_text(*stock, names::STOCK::Fld::STSR()) == MSR &&
                 rp_num(*stock, names::STOCK::Fld::STSEQNO()) == static_cast<double>(no) &&
                 rp_text(*stock, names::STOCK::Fld::STSERIES()) == s;
                 stock->skip(1)) {
                rt::send(*stock, names::STOCK::Msg::CALCITVALUE(), {Value(ts), Value(taxes), Value(batches), Value(1)});
                // A line whose STOSEQNO is 0 takes the header's date: a line of May 1 under an
                // invoice of May 3 becomes May 3. A line that cannot be locked keeps its date and
                // the run goes on.
                if (rp_day(stock->get(names::STOCK::Fld::STDATE())) != rp_day(date) &&
                    rp_num(*stock, names::STOCK::Fld::STOSEQNO()) == 0 && stock->RECLOCK(Value())) {
                    stock->put(names::STOCK::Fld::STDATE(), date);
                    stock->COMMITANDUNLOCK();
                }
            }
            // Filled by the notes' tax feed, which also adds to the tax object, and handed on with
            // the invoice for its voucher.
            rt::Array rows;
            if (auto* notes = dynamic_cast<CRDRDTLSERVER*>(note_lines.get()); notes && notes->used())
                notes->tax_feed({Value(ts), Value(note_headers), Value(taxes), Value(batches), Value(MSR), Value(no),
                                 Value(info), Value(2), Value(), Value(s)},
                                rows);
            // Must come after both the stock lines and the notes have been fed, since the totals
            // are drawn from what was gathered.
            const SaleDocumentTotals t = ts->finish(rp_num(h, names::INVHDRSERVER::Msg::SIHDRDISC()));
            const bool octroi_in = tables::kn_flag(names::KNCONSTCLASS::Msg::PACKINGOCTROI());
            // Ten pieces at 100 with 100 of tax and nothing else give 1100. Octroi of 20 would
            // make that 1120 when PACKINGOCTROI is set and 1080 when it is not; freight and the
            // cash discount are taken off in both cases.
            double net = round2(t.after_discount + t.tax + t.surcharge + t.additional -
                                rp_num(h, names::INVHDRSERVER::Msg::SICASHDISCAMT()) -
                                rp_num(h, names::INVHDRSERVER::Fld::SIFREIGHT()) +
                                (octroi_in ? 1 : -1) * rp_num(h, names::INVHDRSERVER::Fld::SIOCTROI()));
            double round_off = 0;
            const Value from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT(), Value::empty_date());
            if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) && rp_day(date) >= rp_day(from)) {
                // The sum rounded is the net with the other adjustment, though that adjustment
                // stays outside the net. Net 1100.30 with 0.45 gives 1100.75, so the round-off is
                // 0.25 and the net 1100.55, which with 0.45 comes to 1101.
                const double x = net + rp_num(h, names::INVHDRSERVER::Fld::SIOTHADJ());
                round_off = round2(tables::accounts::round0(x) - round2(x));
                net = round2(net + round_off);
            }
            if (h.RECLOCK(Value())) {
                h.put(names::INVHDRSERVER::Fld::SINETAMT(), Value(net));
                h.COMMITANDUNLOCK();
            }
            std::string cash_account = tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
            // A header with a SISPCODE has its cash posted to the account found for that code, if
            // POSTINSPAC is on; otherwise the general cash account is used.
            if (tables::sys_flag(names::SYSCONSTCLASS::Msg::POSTINSPAC()) &&
                !rt::alltrim(rp_text(h, names::INVHDRSERVER::Fld::SISPCODE())).empty())
                cash_account = GETSPACCODE(h.get(names::INVHDRSERVER::Fld::SISPCODE()));
            accounts::SaleInvoice inv;
            inv.taxes = Value(taxes);
            inv.kind = MSR, inv.series = s, inv.customer = customer;
            inv.cash_credit = rt::alltrim(rp_text(h, names::INVHDRSERVER::Fld::SICASHCR()));
            inv.cash_account = cash_account;
            inv.number = static_cast<long>(no), inv.date = date,
            inv.due_date = h.get(names::INVHDRSERVER::Fld::SIDUEDATE());
            // The net passed here already contains the round-off, less freight and cash discount,
            // and octroi with its sign; those amounts are passed again separately. The other
            // adjustment is not in it.
            inv.net = net, inv.cash = rp_num(h, names::INVHDRSERVER::Fld::SICASHAMT()), inv.round_off = round_off;
            inv.freight = rp_num(h, names::INVHDRSERVER::Fld::SIFREIGHT()),
            inv.octroi = rp_num(h, names::INVHDRSERVER::Fld::SIOCTROI());
            inv.other = rp_num(h, names::INVHDRSERVER::Fld::SIOTHADJ()),
            inv.cash_discount = rp_num(h, names::INVHDRSERVER::Msg::SICASHDISCAMT());
            // The discount is found by difference: gross 1000 and 950 after discount give 50.
            inv.invoice_discount = round2(t.gross - t.after_discount);
            inv.note_rows = rows;
            return accounts::post_sale_invoice(*ts, inv);
        };
        // The wholesale memos' days are kept in the pending register of
        // their posting by date, whose day voucher their own vouchers
        // replace: a day is pending from before its voucher goes until its
        // last memo is posted, and the run holds the day's posting turn
        // meanwhile, so that a run killed half way leaves the day offered
        // for posting again and no posting of the day at another station
        // falls between its memos.
        const bool keeps_days = MSR == "C";
        // Stays empty for the other kinds, and mark_day then does nothing.
        rt::Ref<DBFSERVER> due;
        if (keeps_days)
            due = core::make_table(names::tables_common::cls::POSTDUE(),
                                   {.order = names::POSTDUE::Tag::Pp_sr(), .open = core::Opening::Checked});
        auto mark_day = [&](int32_t day, const char* status) {
            if (due && due->used()) rt::send(*due, names::POSTDUE::Msg::UPDATESTATUS(), {Value::date(day), Value(status)});
        };
        // These three belong together: the turn held, the day it is for, and whether each removal
        // and posting of that day has succeeded so far.
        std::unique_ptr<PostingDay> turn;
        int32_t turn_day = 0;
        bool day_whole = true;
        // The day is marked "F" before the turn is let go, so the register is settled while other
        // stations are still kept out. A day that is not whole keeps its "P". Calling this with no
        // turn held does nothing.
        auto end_day = [&] {
            if (turn && day_whole) mark_day(turn_day, "F");
            turn.reset();
        };
        for (const Value& r : MSRRNGARRAY) {
            // Row elements count from 1: the series, then its tick. Rows without a tick are passed
            // over.
            if (!r.is_array() || !rt::is_true(r.array_value().get(2))) continue;
            const std::string s = rt::string_or_empty(r.array_value().get(1));
            // The number is looked for in each ticked series, and the request's dates play no
            // part. A series without that number is passed over silently.
            if (MINVICENO) {
                if (headers->seek(Value(s + rp_six(MINVICENO)), true) &&
                    static_cast<int64_t>(rp_num(*headers, names::INVHDRSERVER::Fld::SINO())) == MINVICENO)
                    post_one(s);
                continue;
            }
            // Both end dates are included. The order is by date across all series, so each ticked
            // series walks the whole range again and picks out its own headers.
            for (headers->seek(Value(rt::dtos(rp_day(IDATE))), true);
                 !headers->eof() && rp_day(headers->get(names::INVHDRSERVER::Fld::SIDATE())) <= rp_day(LDATE);
                 headers->skip(1)) {
                if (rp_text(*headers, names::INVHDRSERVER::Fld::SISERIES()) != s) continue;
                const int32_t day = rp_day(headers->get(names::INVHDRSERVER::Fld::SIDATE()));
                // Date order keeps a day's memos together, so a turn is taken once per day within
                // a series. With two ticked series the same day is taken, marked pending and
                // finished twice.
                if (keeps_days && (!turn || day != turn_day)) {
                    // Ends the former day before the new turn is asked for; the assignment alone
                    // would build the new turn first and hold two days at once.
                    end_day();
                    turn = std::make_unique<PostingDay>(day);
                    turn_day = day, day_whole = true;
                    if (!turn->held()) {
                        // The turn object exists even when the day was not obtained. Without
                        // dropping it, the end_day after the loop would mark "F" a day that
                        // another station is posting.
                        turn.reset();
                        core::ui().error_box(GOMAINWINDOW, "The re-posting was not completed: " +
                                                               rt::dtoc(day, rt::settings().date_format) +
                                                               " is being posted at another station. Run the "
                                                               "re-posting again from that day to finish it.");
                        // Stops the remaining series too, through the test after the loop. Days
                        // already finished keep their new vouchers.
                        finished = false;
                        break;
                    }
                    mark_day(day, "P");
                }
                // The day's voucher kept (its removal refused) beside the
                // bill's would count the memo twice: the day stays pending.
                day_whole = DELETEGLVOUCHER(Value(prefix + MSR + s), Value(rt::dtos(day).substr(2))) && day_whole;
                // The call stands left of the && here and in the removal above, so it is made even
                // when the day has already failed; the other way round, one refusal would leave
                // the day's later memos unposted.
                day_whole = post_one(s) && day_whole;
            }
            // The loop ends a day only when the next one begins, so the last day of the series is
            // ended here.
            end_day();
            if (!finished) break;
        }
        if (due && due->used()) due->CLOSE();
        ts->ATAXTYPE = rt::Array();
        refused = run.session().refused();
    }
    for (auto* t : {&headers, &stock, &taxes, &batches, &customers, &note_headers, &note_lines})
        if (*t && (*t)->used()) (*t)->CLOSE();
    // Matches the condition of the lock check at the start, and is left out when the run stopped
    // early. The history is brought up to the last date less HISTNODAYS: May 31 with 7 days gives
    // May 24, with 0 May 31 itself.
    if (finished && MINVICENO == 0 && tables::kn_flag(names::KNCONSTCLASS::Msg::HISTORY()) && LDIRECTFLAG)
        HISTORYWINDOW({Value(true),
                       util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), Value::empty_date()),
                       Value::date(rp_day(LDATE) - tables::sys_int(names::SYSCONSTCLASS::Msg::HISTNODAYS(), 0))});
    // Compares with the error count taken before the tables were opened; an empty text means that
    // no write failed and no voucher was refused.
    const std::string short_of = accounts::run_not_whole("re-posting", errors, refused);
    // A run stopped by another station has already shown its own box, and a direct run leaves its
    // outcome only in the whole flag.
    if (finished && !LDIRECTFLAG) {
        if (!short_of.empty())
            core::ui().error_box(GOMAINWINDOW, short_of);
        else
            core::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    }
    core::ui().status_text("");
    req.whole = finished && short_of.empty();
    return true;
}

}  // namespace accounts

// A missing second argument counts as direct. With the window, only the kind is passed on and the
// remaining arguments are not used.
Value SALEPOST(rt::Args a) {
    const bool direct = a[1].is_nil() || rt::is_true(a[1]);
    if (!direct) return accounts::show_reposting_window(accounts::RepostKind::Sales, a[0]);
    // Without dates the run goes from the first open day to the end of the financial year, or
    // covers just the first day if no year end is set.
    const Value from = a[2].is_date() ? a[2] : accounts::first_open_day();
    const Value upto =
        a[3].is_date() ? a[3] : util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), from);
    accounts::SalesReposting req = accounts::direct_sales_reposting(a[0], from, upto, a[4], a[5]);
    accounts::repost_sales(req);
    // The result is NIL in a direct run, even when the lock refused it or it stopped early; a
    // caller that must know has to use repost_sales.
    return Value();
}
