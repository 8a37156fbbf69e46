// A first-edition office working its sales books at once: four stations
// re-post the wholesale memos bill by bill, post them by date, delete their
// postings and re-post the credit/debit notes over ranges of days, again and
// again, while one of them at a time is killed and started again
// (office_testkit.h). The company opened afterwards holds balances equal to
// their lines and whole indexes, as readers we did not write read them;
// every day is as one whole run of a kind leaves it (the kind of the last
// run answered done over it, or of one still under way when that ended), or
// is listed as pending; a day without its vouchers is pending; every note's
// voucher is whole or absent; and one posting by date and one re-posting of
// the notes then leave the books of an uninterrupted run.
#include "accounts/cashmemo.h"
#include "accounts/deletion.h"
#include "accounts/noteposting.h"
#include "accounts/office_testkit.h"
#include "accounts/salesrepost.h"
#include "accounts/trialkit.h"

using namespace accountstest;

namespace {

constexpr int kFirst = 2, kLast = 6;  // the days of May the memos and notes fall on
const char* const kDaySeries = "1CC";  // the wholesale memos' vouchers, by date or bill
const char* const kNoteSeries = "1oA";

class SalesOffice : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls :
             {"CMHDR", "STOCK", "TAXTYPE", "BATCH", "CUSTOMER", "CRDRHDR", "CRDRDTL", "POSTDUE", "CASHDTL", "LINK"})
            check(cls);
        for (const char* c : {"CASH", "C1", "SALES", "SRET", "VAT"}) account(c);
        first_edition_sales("1", "SRET");
        set_global("CURRENTDATE"_sym, date(2024, 5, kLast));
        set_sys("WPOSTMETHOD"_sym, Value("B"));
        set_sys("DEFAULTSSR"_sym, Value("C"));
        set_sys("EDTPIVOUCHER"_sym, Value(false));
        // Each day a memo paid in cash, one on credit and one paid in part,
        // and a credit note of goods returned.
        for (int d = kFirst; d <= kLast; ++d) {
            memo(10 * d + 1, d, 100, 1100);
            memo(10 * d + 2, d, 10.0 * d, 0);
            memo(10 * d + 3, d, 50, 300);
            note(d, d);
        }
    }
    // A memo of series C: 10 at `rate` (10% tax), its net and the cash received.
    void memo(long no, int day, double rate, double cash) {
        auto h = open("CMHDR");
        add(*h, {{"SISERIES", Value("C")},
                 {"SINO", Value(no)},
                 {"SIDATE", date(2024, 5, day)},
                 {"SIDUEDATE", date(2024, 5, 31)},
                 {"SISTOCKIST", Value("K1")},
                 {"SINETAMT", Value(rate * 11)},
                 {"SICASHAMT", Value(cash)}});
        h->CLOSE();
        auto st = open("STOCK");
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
    void note(int number, int day) {
        auto h = open("CRDRHDR");
        add(*h, {{"CHSERIES", Value("o")},
                 {"CHSSR", Value("A")},
                 {"CHSEQNO", Value(number)},
                 {"CHDATE", date(2024, 5, day)},
                 {"CHSTOCKIST", Value("K1")},
                 {"CHNETAMT", Value(number * 110.0)},
                 {"CHPOSTING", Value(true)}});
        h->CLOSE();
        auto l = open("CRDRDTL");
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
    static bool repost_bills(int from, int upto) {
        accounts::SalesReposting r =
            accounts::direct_sales_reposting(Value("C"), date(2024, 5, from), date(2024, 5, upto), Value(), Value());
        return accounts::repost_sales(r) && r.whole;
    }
    static bool post_by_date(int from, int upto) {
        return accounts::cash_memo_post({date(2024, 5, from), date(2024, 5, upto), Value(false), Value(false), Value("C")});
    }
    static bool delete_days(int from, int upto) {
        accounts::WholesaleDeletion r{.from = date(2024, 5, from), .to = date(2024, 5, upto)};
        return accounts::delete_wholesale_postings(r);
    }
    static bool repost_notes(int from, int upto) {
        accounts::NoteReposting r;
        r.letter = "o";
        r.from = date(2024, 5, from), r.to = date(2024, 5, upto);
        r.series.add(Value("A"));
        r.series_ranges.add(Value(rt::Array{Value("A"), Value(true), Value("01")}));
        return accounts::repost_notes(r);
    }

    // The ledger lines of one voucher series dated on the day (0: every day),
    // one a line: "number|serial|account|amount".
    std::string lines_of(const std::string& series, int day) {
        auto l = open("GRLEDGER");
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
    std::string note_lines(int number) {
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
    int pending_rows(int day) {
        auto due = open("POSTDUE");
        int out = 0;
        for (due->go_top(); !due->eof(); due->skip(1)) {
            const Value d = due->get("PPDATE"_sym);
            if (d.is_date() && d.date_value() == date(2024, 5, day).date_value() && text(*due, "PPSR") == "P") ++out;
        }
        due->CLOSE();
        return out;
    }
};

}  // namespace

TEST_F(SalesOffice, FourStationsRepostPostAndDeleteWhileOneAtATimeIsKilled) {
    GLOBALCLOSE();
    // The days as each kind of whole run leaves them: posted bill by bill
    // (1), by date (2), deleted (3); the notes as their re-posting leaves them.
    std::map<int, std::string> state_lines[4];
    std::map<int, std::string> notes_whole;
    ASSERT_TRUE(repost_bills(kFirst, kLast));
    for (int d = kFirst; d <= kLast; ++d) state_lines[1][d] = lines_of(kDaySeries, d);
    ASSERT_TRUE(delete_days(kFirst, kLast));
    ui.shown.clear();
    for (int d = kFirst; d <= kLast; ++d) state_lines[3][d] = lines_of(kDaySeries, d);
    ASSERT_TRUE(post_by_date(kFirst, kLast));
    for (int d = kFirst; d <= kLast; ++d) state_lines[2][d] = lines_of(kDaySeries, d);
    FolderSnapshot start(dir.str());  // posted by date, the notes not yet
    ASSERT_TRUE(repost_notes(kFirst, kLast));
    ui.shown.clear();
    for (int d = kFirst; d <= kLast; ++d) {
        notes_whole[d] = note_lines(d);
        ASSERT_FALSE(notes_whole[d].empty()) << "note " << d;
        ASSERT_NE(state_lines[1][d], state_lines[2][d]);
        ASSERT_EQ(state_lines[3][d], "");
    }
    const std::string whole = books();
    ASSERT_EQ(ledger_faults(), "");

    // Re-post the memos bill by bill, post them by date, delete their
    // postings, re-post the notes.
    const office::Station station = office::range_station(
        {"R", "M", "D", "N"}, kFirst, kLast, [](const std::string& kind, int from, int upto, const office::StationUi&) {
            return kind == "R"   ? repost_bills(from, upto)
                   : kind == "M" ? post_by_date(from, upto)
                   : kind == "D" ? delete_days(from, upto)
                                 : repost_notes(from, upto);
        });
    auto judge = [&](const std::vector<office::Attempt>& attempts) {
        std::map<std::string, office::TableDump> dump;
        std::map<std::string, std::vector<const office::Row*>> by_voucher;
        std::string faults =
            office::read_books(dir.str(), {"GRLEDGER", "ACCOUNT", "POSTDUE", "CMHDR", "CRDRHDR"}, dump, by_voucher);
        faults += blank_rows();
        for (int d = kFirst; d <= kLast; ++d) {
            const std::string name = "May " + std::to_string(d);
            const std::string now = lines_of(kDaySeries, d);
            const int rows = pending_rows(d);
            if (rows > 1) faults += name + " is listed as pending " + std::to_string(rows) + " times\n";
            unsigned state = 0;
            for (unsigned s = 1; s <= 3; ++s)
                if (now == state_lines[s][d]) state = s;
            // A day without its vouchers, or with part of them, is offered
            // for posting again (a deletion's, or a posting's cut short).
            if (state == 0 || state == 3) {
                if (rows == 0)
                    faults += name + (state ? " has no voucher" : " is half posted") + " and is not pending:\n" + now;
                continue;
            }
            const std::vector<office::Version> writes = office::day_writes(
                attempts, d, 2,
                [](const std::string& kind) { return kind == "R" ? 1u : kind == "M" ? 2u : kind == "D" ? 3u : 0u; },
                false);
            if (!office::may_stand(writes, state) || !office::lost(writes, state).empty())
                faults += name + " stands as " + (state == 1 ? "posted bill by bill" : "posted by date") +
                          ", which its runs do not allow:\n" + office::writes_text(writes);
        }
        for (int d = kFirst; d <= kLast; ++d) {
            const std::string now = note_lines(d);
            if (!now.empty() && now != notes_whole[d])
                faults += "note " + std::to_string(d) + " has a voucher of no whole re-posting:\n" + now;
        }
        faults += office::opening_faults(ui, errors);
        // One posting by date and one re-posting of the notes now leave the
        // books of an uninterrupted run.
        if (!post_by_date(kFirst, kLast) || !repost_notes(kFirst, kLast)) faults += "a run after the trial was refused\n";
        if (books() != whole) faults += "the runs after the trial leave other books:\n" + books() + "\n---\n" + whole;
        ui.shown.clear();
        return faults;
    };
    EXPECT_EQ(office::station_trials(4, dir.str(), [&] { start.restore(); }, station, judge, "runs"), 0);
}
