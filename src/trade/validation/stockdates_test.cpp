// The stock-line date and party correction on a distributor's ledger: lines
// take their document's date, party and location; lines without their
// document are listed in ChKInv.PRN.
#include "trade/validation/stockdates.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/date.h"
#include "tables/kit/values.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class StockDates : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> invoices, wholesale, purchases, notes;

    void SetUp() override {
        StockRepairs::SetUp();
        invoices = open("SIHDR", Value(2));
        wholesale = open("CMHDR", Value(2));
        purchases = open("PIHDR", Value(2));
        notes = open("CRDRHDR", Value(2));
        for (auto* t : {&invoices, &wholesale, &purchases, &notes}) ASSERT_TRUE((*t)->used());
    }
    void line(const char* sr, const char* series, double no, Row more = {}) {
        Row row{{"STSR", Value(sr)},           {"STSERIES", Value(series)}, {"STSEQNO", Value(no)},
                {"STDATE", date(2026, 4, 2)},  {"STPDCODE", Value("P1")},   {"STBHNO", Value("B1")},
                {"STSTOCKIST", Value("OLD")},  {"STLOCCODE", Value("09")},  {"STQTYIN", Value(1)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*stock, row);
    }
    std::vector<std::string> lines() {
        return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STDATE,STSTOCKIST,STLOCCODE");
    }
    void company() {
        add(*invoices, {{"SISERIES", Value("A")}, {"SINO", Value(12)}, {"SIDATE", date(2026, 5, 6)},
                        {"SISTOCKIST", Value("C 01")}, {"SILOCCODE", Value("01")}});
        add(*wholesale, {{"CMSERIES", Value("W")}, {"CMNO", Value(3)}, {"CMDATE", date(2026, 6, 1)},
                         {"CMSTOCKIST", Value("C2")}, {"CMLOCCODE", Value("02")}});
        add(*purchases, {{"PISERIES", Value("A")}, {"PISEQNO", Value(4)}, {"PIDATE", date(2026, 5, 9)},
                         {"PISPCD", Value("S1")}});
        add(*headers, {{"ADSR", Value("H")}, {"ADSERIES", Value("A")}, {"ADSEQNO", Value(2)},
                       {"ADDATE", date(2026, 7, 1)}, {"ADACCD", Value("ADJ")}});
        add(*notes, {{"CHSERIES", Value("o")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(5)},
                     {"CHADJ", Value(false)}, {"CHREPLDATE", date(2026, 8, 1)}, {"CHSTOCKIST", Value("N1")}});
        line("S", "A", 12);                                       // invoice: date, party, location
        line("S", "A", 12, {{"STCHSEQNO", Value(7)}});            // through a challan: party only
        line("C", "W", 3);                                        // wholesale invoice
        line("P", "A", 4);                                        // purchase: never the location
        line("H", "A", 2);                                        // adjustment
        line("K", "A", 9);                                        // slip missing: not listed
        line("o", "A", 1);                                        // never looked up
        line("r", "A", 5);                                        // note not adjusted: unchanged
        line("S", "A", 13);                                       // missing invoice
        line("c", "A", 2);                                        // missing invoice of a return
        line("C", "W", 1);                                        // missing wholesale invoice
        line("M", "A", 8);                                        // missing replacement note
        commit_all();
        for (auto* t : {&invoices, &wholesale, &purchases, &notes}) (*t)->commit();
    }
};

}  // namespace

TEST_F(StockDates, LinesTakeTheirDocumentsDatePartyAndLocation) {
    company();
    trade::StockDateResult r = trade::check_stock_dates(nullptr, {});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "S|A|12|2026-05-06|C 01|01", "S|A|12|2026-04-02|C 01|09", "C|W|3|2026-06-01|C2|02",
                           "P|A|4|2026-05-09|S1|09",    "H|A|2|2026-07-01|ADJ|09",   "K|A|9|2026-04-02|OLD|09",
                           "o|A|1|2026-04-02|OLD|09",   "r|A|5|2026-04-02|OLD|09",   "S|A|13|2026-04-02|OLD|09",
                           "c|A|2|2026-04-02|OLD|09",   "C|W|1|2026-04-02|OLD|09",   "M|A|8|2026-04-02|OLD|09"}));
    // Sorted without regard to case: c among the C lines.
    const std::vector<std::string> listed{"c-A000002 Not Found in Header Table",
                                          "C-W000001 Not Found in Header Table",
                                          "M-A000008 Not Found in Replacement Note",
                                          "S-A000013 Not Found in Header Table"};
    EXPECT_EQ(r.missing, 4);
    std::ifstream f(r.list_file, std::ios::binary);
    std::stringstream body;
    body << f.rdbuf();
    EXPECT_EQ(body.str(), "Please Check Following Entries\r\n------------------------------\r\n" + listed[0] + "\r\n" +
                              listed[1] + "\r\n" + listed[2] + "\r\n" + listed[3] + "\r\n");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(StockDates, AListThatCannotBeWrittenSaysSoAndNoListWithoutFindings) {
    company();
    // A folder stands where the list would go.
    ASSERT_EQ(::mkdir(dir.file("ChKInv.PRN").c_str(), 0755), 0);
    trade::StockDateResult r = trade::check_stock_dates(nullptr, {});
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.list_file.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("The list of stock lines without their document could not be written", 0), 0u);

    // Nothing missing: no list at all.
    ::rmdir(dir.file("ChKInv.PRN").c_str());
    stock->lib_setorder(Value(0));
    for (stock->go_top(); !stock->eof(); stock->skip(1))
        if (rt::alltrim(tables::field_text(*stock, "STSR"_sym)) != "S" || tables::num(stock->get("STSEQNO"_sym)) != 12)
            if (stock->RECLOCK(Value())) {
                stock->delete_record();
                stock->COMMITANDUNLOCK();
            }
    stock->commit();
    ui.shown.clear();
    r = trade::check_stock_dates(nullptr, {});
    EXPECT_TRUE(r.done && r.missing == 0 && r.list_file.empty());
    EXPECT_FALSE(dir.exists("ChKInv.PRN"));
}

TEST_F(StockDates, ACorrectionKilledHalfWayIsUndone) {
    company();
    const auto before = lines();
    testkit::StoppedWriter w("staged row#3", [] { return trade::check_stock_dates(nullptr, {}).done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(lines(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(lines(), before);
    // The index files agree with the lines put back: each line is found by
    // its product and date, and the order by date holds every line once.
    std::vector<std::string> keys;
    stock->lib_setorder(Value(0));
    for (stock->go_top(); !stock->eof(); stock->skip(1))
        keys.push_back(tables::field_text(*stock, "STPDCODE"_sym) + rt::dtos(stock->get("STDATE"_sym).date_value()));
    stock->lib_setorder(Value("St_dt"));
    for (const std::string& k : keys) EXPECT_TRUE(stock->seek(Value(k), false)) << k;
    size_t in_order = 0;
    for (stock->go_top(); !stock->eof(); stock->skip(1)) ++in_order;
    EXPECT_EQ(in_order, keys.size());
}

// Run on its own while another station enters documents: refused and said,
// no line corrected and no list; once the station lets go it runs.
TEST_F(StockDates, AStationEnteringDocumentsKeepsTheCorrectionOut) {
    company();
    const auto before = lines();
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(trade::check_stock_dates(nullptr, {}).done);
        ASSERT_EQ(ui.count("warning"), 1u);
        EXPECT_EQ(lines(), before);
        EXPECT_FALSE(dir.exists("ChKInv.PRN"));
        EXPECT_EQ(other.end(), 0);
    }
    const trade::StockDateResult r = trade::check_stock_dates(nullptr, {});
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.missing, 4);
    EXPECT_EQ(lines().front(), "S|A|12|2026-05-06|C 01|01");
}

TEST_F(StockDates, EachLineFindsItsOwnInvoiceWhateverOrderTheDocumentsComeIn) {
    // Forty invoices but the seventh; the lines name them in order, with a
    // gap wider than a few invoices, backwards, past the last one and a
    // missing one between two that are there.
    auto day_of = [](int n) { return n <= 28 ? date(2026, 5, n) : date(2026, 6, n - 28); };
    auto text_of = [](int n) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "2026-%02d-%02d", n <= 28 ? 5 : 6, n <= 28 ? n : n - 28);
        return std::string(buf);
    };
    for (int n = 1; n <= 40; ++n)
        if (n != 7)
            add(*invoices, {{"SISERIES", Value("A")},
                            {"SINO", Value(n)},
                            {"SIDATE", day_of(n)},
                            {"SISTOCKIST", Value("C" + std::to_string(n))},
                            {"SILOCCODE", Value("01")}});
    const std::vector<int> named{1, 1, 2, 3, 5, 7, 8, 30, 29, 41, 40, 12, 6, 6, 7, 8};
    for (int n : named) line("S", "A", n);
    commit_all();
    invoices->commit();
    trade::StockDateResult r = trade::check_stock_dates(nullptr, {});
    ASSERT_TRUE(r.done);
    std::vector<std::string> expected;
    for (int n : named)
        expected.push_back("S|A|" + std::to_string(n) + "|" +
                           (n == 7 || n > 40 ? "2026-04-02|OLD|09" : text_of(n) + "|C" + std::to_string(n) + "|01"));
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(r.missing, 3);
    std::ifstream f(r.list_file, std::ios::binary);
    std::stringstream body;
    body << f.rdbuf();
    EXPECT_EQ(body.str(),
              "Please Check Following Entries\r\n------------------------------\r\n"
              "S-A000007 Not Found in Header Table\r\nS-A000007 Not Found in Header Table\r\n"
              "S-A000041 Not Found in Header Table\r\n");
}
