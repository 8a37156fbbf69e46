// The last purchase of each batch of the data set, from this year's stock
// lines and purchase headers and from earlier years' folders.
#include "exchange/retail/lastpurchase.h"

#include <gtest/gtest.h>

#include "exchange/retail/retailtables.h"
#include "exchange/retail/retail_testkit.h"

namespace {

using namespace retailtest;
using namespace exchange_retail;

class RetailLastPurchase : public RetailFixture {
protected:
    TempDir last_year, two_back;

    // Adds one stock line; `sr` is a purchase unless the caller says otherwise.
    static void line(DBFSERVER& t, const char* pd, const char* batch, const char* ssr, int no, const Value& dt,
                     const char* sr = "P") {
        add(t, {{"STSR", Value(sr)}, {"STSEQSR", Value(ssr)}, {"STSEQNO", Value(no)}, {"STDATE", dt},
                {"PDCD", Value(pd)}, {"BHNO", Value(batch)}});
    }
    // Entry date and bill date are the same here, and the supplier is fixed, so the expected texts
    // differ by number, date and bill.
    static void header(DBFSERVER& t, const char* ssr, int no, const Value& dt, const char* bill) {
        add(t, {{"PHSSR", Value(ssr)}, {"PHSEQNO", Value(no)}, {"PHDATE", dt}, {"SUPCD", Value("S01")},
                {"BILLNO", Value(bill)}, {"BILLDT", dt}});
    }
    // The year's tables in `folder` (the company's when empty).
    void year(const std::string& folder, const std::function<void(DBFSERVER&, DBFSERVER&)>& fill) {
        // The tables are opened through the default folder, so it points to the year's folder
        // until both are closed, and is then put back for the steps that follow.
        const std::string here = rt::settings().default_dir;
        if (!folder.empty()) rt::settings().default_dir = folder;
        auto st = open("C_STOCK", Value(2));
        auto ph = open("C_PIHDR", Value(2));
        fill(*st, *ph);
        st->CLOSE();
        ph->CLOSE();
        rt::settings().default_dir = here;
    }
    // The tables are converted anew on each call, so Batch.dbf starts with blank REMARKS and a
    // second run shows nothing of the first. A failed ASSERT leaves only this helper; the test
    // itself goes on.
    void run() {
        StepOutcome made, filled;
        convert_tables(out.win(), made);
        ASSERT_TRUE(made.ok()) << made.problems.front();
        GETLASTPURCHASEDETAIL(out.win(), filled);
        EXPECT_TRUE(filled.ok()) << filled.problems.front();
    }
};

TEST_F(RetailLastPurchase, TheLatestPurchaseOfTheFirstYearThatHasOne) {
    set_sys("TRISR"_sym, Value("T"));
    set_sys("TRISREXP"_sym, Value("X"));
    auto bh = open("BATCH", Value(2));
    // " B2 " must match the stock's "B2" through trimming, "B" must not match as the start of
    // "B1", and ASP's B1 must not take PCM's purchase.
    for (auto [pd, no] : std::vector<std::pair<const char*, const char*>>{
             {"PCM", "B1"}, {"PCM", " B2 "}, {"PCM", "B"}, {"PCM", "B3"}, {"PCM", "B4"}, {"ASP", "B1"}, {"ASP", "B9"}})
        add(*bh, {{"BHPDCODE", Value(pd)}, {"BHNO", Value(no)}});
    bh->CLOSE();
    year("", [](DBFSERVER& st, DBFSERVER& ph) {
        // The September line comes before the April one in the table, so taking the last record
        // instead of the latest date would give entry 1.
        line(st, "PCM", "B1", "A", 2, date(2026, 9, 20));
        line(st, "PCM", "B1", "A", 1, date(2026, 4, 5));
        line(st, "PCM", "B1", "A", 5, date(2026, 10, 1), "S");  // a sale
        line(st, "PCM", "B2", "A", 3, date(2026, 5, 1));
        line(st, "PCM", "B3", "T", 4, date(2026, 6, 1));         // a transfer in
        line(st, "ASP", "B9", "A", 9, date(2026, 6, 1));         // its header is missing
        // The headers are dated 1 May, 1 June and 1 July, unlike their lines: B1 must show
        // 01/06/2026 from header 2, not 20/09/2026 from its line. The 12-character bill number
        // tests the cut to 10.
        for (int no : {1, 2, 3}) header(ph, "A", no, date(2026, 4 + no, 1), no == 2 ? "BILL-0000022" : "BL7");
        header(ph, "T", 4, date(2026, 6, 1), "TR");
    });
    // B4 was bought only in this year. B9 has a line in the current year too, but without a
    // header, so it must fall through to entry 12 here.
    year(last_year.win(), [](DBFSERVER& st, DBFSERVER& ph) {
        line(st, "PCM", "B4", "A", 11, date(2025, 4, 2));
        line(st, "ASP", "B9", "A", 12, date(2025, 5, 2));
        header(ph, "A", 11, date(2025, 4, 2), "OLD");
        header(ph, "A", 12, date(2025, 5, 2), "OLD2");
    });
    // A year folder without a stock table is passed over.
    set_global("LASTYEARCOIS"_sym, Value(two_back.win()));
    // The leading blanks check that the folder's name is trimmed before use.
    set_global("SECLASTYEARCOIS"_sym, Value("  " + last_year.win()));
    // The company's folder and last_year.
    EXPECT_EQ(purchase_year_folders().size(), 2u);
    run();
    EXPECT_EQ(rows("Batch.dbf", "BHPDCODE,BHNO,REMARKS"),
              (Texts{"PCM|B1|ENTNO:PA000002,ENTDATE:01/06/2026,STKCD:S01    ,BILLNO:BILL-00000,BILLDATE:01/06/2026",
                     "PCM| B2|ENTNO:PA000003,ENTDATE:01/07/2026,STKCD:S01    ,BILLNO:BL7       ,BILLDATE:01/07/2026",
                     "PCM|B|", "PCM|B3|",
                     "PCM|B4|ENTNO:PA000011,ENTDATE:02/04/2025,STKCD:S01    ,BILLNO:OLD       ,BILLDATE:02/04/2025",
                     "ASP|B1|",
                     "ASP|B9|ENTNO:PA000012,ENTDATE:02/05/2025,STKCD:S01    ,BILLNO:OLD2      ,BILLDATE:02/05/2025"}));
    // The header's supplier and bill number are written as stored, trailing
    // blanks and all.
    // Without the earlier years only this year's purchases are found.
    set_global("SECLASTYEARCOIS"_sym, Value(""));
    run();
    // Row 4 is B4, whose one purchase lies in the folder no longer named.
    EXPECT_EQ(rows("Batch.dbf", "REMARKS")[4], "");
    // 14 characters for the entry, 19 for its date, 14 for the supplier, 18 for the bill and 20
    // for the bill's date, labels and commas included, make 85.
    EXPECT_EQ(rows("Batch.dbf", "REMARKS")[0].size(), 85u);
}

}  // namespace
