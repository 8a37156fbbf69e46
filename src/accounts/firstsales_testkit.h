// Tests only: the first edition's sales books of a small company, as the
// office trials post them. Each day of May from kFirst to kLast a memo of
// series C paid in cash, one on credit and one paid in part (10 at a rate,
// tax type V of 10%), and a credit note of series A of goods returned, all
// of the customer K1; the writers over ranges of days (the memos re-posted
// bill by bill, posted by date, their postings deleted, the notes
// re-posted) and readings of the ledger and the pending register; MemoDays
// judges the days an office's stations left (office_testkit.h).
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "accounts/cashmemo.h"
#include "accounts/deletion.h"
#include "accounts/noteposting.h"
#include "accounts/office_testkit.h"
#include "accounts/salesrepost.h"
#include "accounts/testkit.h"

namespace firstsales {

using namespace accountstest;

inline constexpr int kFirst = 2, kLast = 6;  // the days of May the memos and notes fall on
inline const char* const kDaySeries = "1CC";  // the wholesale memos' vouchers, by date or bill
inline const char* const kNoteSeries = "1oA";

// The accounts the postings write to (the caller makes them).
inline const std::vector<const char*>& posting_accounts() {
    static const std::vector<const char*> codes{"CASH", "C1", "SALES", "SRET", "VAT"};
    return codes;
}

// A memo of series C: 10 at `rate` (10% tax), its net and the cash received.
inline void memo(long no, int day, double rate, double cash) {
    auto h = make_server("CMHDR", Value(2));
    add(*h, {{"SISERIES", Value("C")},
             {"SINO", Value(no)},
             {"SIDATE", date(2024, 5, day)},
             {"SIDUEDATE", date(2024, 5, 31)},
             {"SISTOCKIST", Value("K1")},
             {"SINETAMT", Value(rate * 11)},
             {"SICASHAMT", Value(cash)}});
    h->CLOSE();
    auto st = make_server("STOCK", Value(2));
    add(*st, {{"STSR", Value("C")},
              {"STSERIES", Value("C")},
              {"STSEQNO", Value(no)},
              {"STDATE", date(2024, 5, day)},
              {"STTXSEQNO", Value("V")},
              {"STQTYIN", Value(10)},
              {"STRATE", Value(rate)},
              {"STBOXSIZE", Value(1)}});
    st->CLOSE();
}
// A credit note of series A: `number` returned at 100 (10% tax).
inline void note(int number, int day) {
    auto h = make_server("CRDRHDR", Value(2));
    add(*h, {{"CHSERIES", Value("o")},
             {"CHSSR", Value("A")},
             {"CHSEQNO", Value(number)},
             {"CHDATE", date(2024, 5, day)},
             {"CHSTOCKIST", Value("K1")},
             {"CHNETAMT", Value(number * 110.0)},
             {"CHPOSTING", Value(true)}});
    h->CLOSE();
    auto l = make_server("CRDRDTL", Value(2));
    add(*l, {{"CDSERIES", Value("o")},
             {"CDSSR", Value("A")},
             {"CDSEQNO", Value(number)},
             {"CDTYPE", Value("R")},
             {"CDPDCODE", Value("P1")},
             {"CDQTY", Value(number)},
             {"CDPRICE", Value(100)},
             {"CDBOXSIZE", Value(1)},
             {"CDTXSEQNO", Value("V")},
             {"CDTXMETHOD", Value("")},
             {"CDDATE", date(2024, 5, day)}});
    l->CLOSE();
}

// The four writers, each over days from..upto of May: TRUE when the
// run says it did all it was asked.
inline bool repost_bills(int from, int upto) {
    accounts::SalesReposting r =
        accounts::direct_sales_reposting(Value("C"), date(2024, 5, from), date(2024, 5, upto), Value(), Value());
    return accounts::repost_sales(r) && r.whole;
}
inline bool post_by_date(int from, int upto) {
    return accounts::cash_memo_post({date(2024, 5, from), date(2024, 5, upto), Value(false), Value(false), Value("C")});
}
inline bool delete_days(int from, int upto) {
    accounts::WholesaleDeletion r{.from = date(2024, 5, from), .to = date(2024, 5, upto)};
    return accounts::delete_wholesale_postings(r);
}
inline bool repost_notes(int from, int upto) {
    accounts::NoteReposting r;
    r.letter = "o";
    r.from = date(2024, 5, from), r.to = date(2024, 5, upto);
    r.series.add(Value("A"));
    r.series_ranges.add(Value(rt::Array{Value("A"), Value(true), Value("01")}));
    return accounts::repost_notes(r);
}

// The ledger lines of one voucher series dated on the day (0: every day),
// one a line: "number|serial|account|amount".
inline std::string lines_of(const std::string& series, int day) {
    auto l = make_server("GRLEDGER", Value(2));
    l->lib_setorder(Value("GL_SR"));
    std::string out;
    for (l->go_top(); !l->eof(); l->skip(1)) {
        const Value d = l->get("GLDATE"_sym);
        if (text(*l, "GLVTSERIES") != series) continue;
        if (day && (!d.is_date() || d.date_value() != date(2024, 5, day).date_value())) continue;
        const std::string s = text(*l, "GLISNO");
        char amt[32];
        std::snprintf(amt, sizeof amt, "%.2f", number(*l, "GLAMOUNT"));
        out += text(*l, "GLVHNO") + "|" + std::to_string(static_cast<unsigned char>(s[0])) + "," +
               std::to_string(static_cast<unsigned char>(s[1])) + "|" + rt::rtrim(text(*l, "GLACISNO")) + "|" +
               amt + "\n";
    }
    l->CLOSE();
    return out;
}
// The lines of one note's voucher.
inline std::string note_lines(int number) {
    const std::string all = lines_of(kNoteSeries, 0), no = rt::padl(std::to_string(number), 6, '0') + "|";
    std::string out;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\n', at);
        if (all.compare(at, no.size(), no) == 0) out += all.substr(at, end + 1 - at);
        at = end + 1;
    }
    return out;
}
// The pending register's rows of the day that list it as pending.
inline int pending_rows(int day) {
    auto due = make_server("POSTDUE", Value(2));
    int out = 0;
    for (due->go_top(); !due->eof(); due->skip(1)) {
        const Value d = due->get("PPDATE"_sym);
        if (d.is_date() && d.date_value() == date(2024, 5, day).date_value() && text(*due, "PPSR") == "P") ++out;
    }
    due->CLOSE();
    return out;
}

// The tables, the settings of the postings by bill, and the memos and
// notes of every day, in the company of the default folder; after the
// first edition's sales settings (TrialFixture::first_edition_sales("1",
// "SRET")) and the accounts.
inline void sales_books() {
    for (const char* cls :
         {"CMHDR", "STOCK", "TAXTYPE", "BATCH", "CUSTOMER", "CRDRHDR", "CRDRDTL", "POSTDUE", "CASHDTL", "LINK"})
        make_server(cls, Value(2))->CLOSE();
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2024, 5, kLast));
    rt::assign(GOSYSCONST, "WPOSTMETHOD"_sym, Value("B"));
    rt::assign(GOSYSCONST, "DEFAULTSSR"_sym, Value("C"));
    rt::assign(GOSYSCONST, "EDTPIVOUCHER"_sym, Value(false));
    // Each day a memo paid in cash, one on credit and one paid in part,
    // and a credit note of goods returned.
    for (int d = kFirst; d <= kLast; ++d) {
        memo(10 * d + 1, d, 100, 1100);
        memo(10 * d + 2, d, 10.0 * d, 0);
        memo(10 * d + 3, d, 50, 300);
        note(d, d);
    }
}

// The memos' days as each kind of whole run leaves them (posted bill by
// bill: 1, by date: 2, deleted: 3), and the judgement of the days after an
// office's run of stations whose runs are logged as range_station logs
// them ("R" re-posted bill by bill, "M" posted by date, "D" deleted, "N"
// the notes re-posted, which leaves the days alone).
struct MemoDays {
    std::map<int, std::string> state_lines[4];

    // Learnt from the books as they are now, left posted by date.
    bool learn() {
        if (!repost_bills(kFirst, kLast)) return false;
        for (int d = kFirst; d <= kLast; ++d) state_lines[1][d] = lines_of(kDaySeries, d);
        if (!delete_days(kFirst, kLast)) return false;
        for (int d = kFirst; d <= kLast; ++d) state_lines[3][d] = lines_of(kDaySeries, d);
        if (!post_by_date(kFirst, kLast)) return false;
        for (int d = kFirst; d <= kLast; ++d) state_lines[2][d] = lines_of(kDaySeries, d);
        return true;
    }

    // A run of a station over the days from..upto: TRUE when it did them all.
    static bool run(const std::string& kind, int from, int upto, const office::StationUi&) {
        return kind == "R"   ? repost_bills(from, upto)
               : kind == "M" ? post_by_date(from, upto)
               : kind == "D" ? delete_days(from, upto)
                             : repost_notes(from, upto);
    }

    // Each day as one whole run of a kind leaves it and as the log allows,
    // or (half posted, or without its vouchers) listed as pending once.
    std::string faults(const std::vector<office::Attempt>& attempts) const {
        std::string out;
        for (int d = kFirst; d <= kLast; ++d) {
            const std::string name = "May " + std::to_string(d);
            const std::string now = lines_of(kDaySeries, d);
            const int rows = pending_rows(d);
            if (rows > 1) out += name + " is listed as pending " + std::to_string(rows) + " times\n";
            unsigned state = 0;
            for (unsigned s = 1; s <= 3; ++s)
                if (now == state_lines[s].at(d)) state = s;
            // A day without its vouchers, or with part of them, is offered
            // for posting again (a deletion's, or a posting's cut short).
            if (state == 0 || state == 3) {
                if (rows == 0)
                    out += name + (state ? " has no voucher" : " is half posted") + " and is not pending:\n" + now;
                continue;
            }
            const std::vector<office::Version> writes = office::day_writes(
                attempts, d, 2,
                [](const std::string& kind) { return kind == "R" ? 1u : kind == "M" ? 2u : kind == "D" ? 3u : 0u; },
                false);
            if (!office::may_stand(writes, state) || !office::lost(writes, state).empty())
                out += name + " stands as " + (state == 1 ? "posted bill by bill" : "posted by date") +
                       ", which its runs do not allow:\n" + office::writes_text(writes);
        }
        return out;
    }
};

}  // namespace firstsales
