// The voucher export fills T2 with one day's ledger lines as they stand.
#include "exchange/consolidation/transactions/vouchers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "platform/dbf/messages.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class VoucherExport : public exporttest::BranchExport {
protected:
    Value year_start() const override { return Value(); }
    void SetUp() override {
        BranchExport::SetUp();
        auto schedules = open("SCHEDULE", Value(2));
        add(*schedules, {{"SCISNO", Value(7)}, {"SCNAME", Value("Sundry Debtors")}});
        schedules->CLOSE();
        auto accounts = open("ACCOUNT", Value(2));
        add(*accounts, {{"ACISNO", Value("D000001")}, {"ACNAME", Value(std::string(38, 'R') + "XY")},
                        {"ACSCISNO", Value(7)}});
        add(*accounts, {{"ACISNO", Value("S000001")}, {"ACNAME", Value("Sales")}, {"ACSCISNO", Value(40)}});
        accounts->CLOSE();
        auto ledger = open("GRLEDGER", Value(2));
        // A day before, a four-line voucher and a two-line one on the day, a
        // line of an account not in the chart, and the next day.
        struct L {
            const char* series;
            const char* no;
            int day;
            const char* account;
            double amount;
        };
        const L lines[] = {{"SA", "000001", 4, "D000001", 10},    {"SAL", "123456", 5, "D000001", 1180},
                           {"SAL", "123456", 5, "S000001", -1000}, {"SAL", "123456", 5, "T000001", -150},
                           {"SAL", "123456", 5, "R000001", -30},   {"CR", "000002", 5, "D000001", -500},
                           {"CR", "000002", 5, "C000001", 500},    {"SA", "000003", 6, "D000001", 99}};
        for (const L& l : lines)
            add(*ledger, {{"GLVTSERIES", Value(l.series)}, {"GLVHNO", Value(l.no)}, {"GLDATE", date(2023, 4, l.day)},
                          {"GLACISNO", Value(l.account)}, {"GLAMOUNT", Value(l.amount)}});
        ledger->CLOSE();
    }
    std::vector<std::string> t2() {
        auto s = open("T2");
        std::vector<std::string> out;
        for (s->go_top(); !s->eof(); s->skip(1)) {
            std::string line;
            for (const char* f : {"Z", "D", "C", "T", "N", "S", "A"})
                line += (line.empty() ? "" : "|") + shown(s->get(rt::Symbol(f)));
            out.push_back(line);
        }
        s->CLOSE();
        return out;
    }
};

TEST_F(VoucherExport, TheDaysLinesInLedgerOrderWithTheirAccountsAndSigns) {
    int64_t n = -1;
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 5), n), "");
    EXPECT_EQ(n, 6);
    const std::string cut = std::string(30, 'R');
    EXPECT_EQ(t2(), (std::vector<std::string>{"01|20230405|CR 00002|D000001|" + cut + "|Sundry Debtors|-500.00",
                                              "01|20230405|CR 00002|C000001|||500.00",
                                              "01|20230405|SALA0I3K|D000001|" + cut + "|Sundry Debtors|1180.00",
                                              "01|20230405|SALA0I3K|S000001|Sales||-1000.00",
                                              "01|20230405|SALA0I3K|T000001|||-150.00",
                                              "01|20230405|SALA0I3K|R000001|||-30.00"}));
    // The next day replaces them; a day without lines leaves T2 empty.
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 6), n), "");
    EXPECT_EQ(t2(), (std::vector<std::string>{"01|20230406|SA 00003|D000001|" + cut + "|Sundry Debtors|99.00"}));
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 3), n), "");
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(t2().empty());
    EXPECT_EQ(status_log().back(), "4:");
}

// The vouchers a clerk makes in a day, 000001 to 000012 of one series, and
// numbers of six digits (a cash-book day, the largest number): each keeps
// an id of its own in T2's eight characters, in the file as dbfread reads
// it. A number that is not one stops the day with a word, nothing sent.
TEST_F(VoucherExport, EveryVoucherOfTheDayKeepsAnIdOfItsOwn) {
    auto ledger = open("GRLEDGER", Value(2));
    std::vector<std::string> numbers;
    for (int n = 1; n <= 12; ++n) numbers.push_back(rt::padl(std::to_string(n), 6, '0'));
    for (const char* n : {"099999", "100000", "250614", "999999"}) numbers.push_back(n);
    for (const std::string& no : numbers)
        for (const double amount : {25.0, -25.0})
            add(*ledger, {{"GLVTSERIES", Value("JV")}, {"GLVHNO", Value(no)}, {"GLDATE", date(2023, 4, 7)},
                          {"GLACISNO", Value(amount > 0 ? "D000001" : "S000001")}, {"GLAMOUNT", Value(amount)}});
    add(*ledger, {{"GLVTSERIES", Value("rSA")}, {"GLVHNO", Value("000001")}, {"GLDATE", date(2023, 4, 7)},
                  {"GLACISNO", Value("D000001")}, {"GLAMOUNT", Value(0.0)}});
    ledger->CLOSE();
    int64_t n = -1;
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 7), n), "");
    EXPECT_EQ(n, 33);
    const auto ids = testkit::rows_by_dbfread(dir.file("T2.DBF"), "C");
    if (ids) {
        std::vector<std::string> expected;
        for (const char* id : {"JV 00001", "JV 00002", "JV 00003", "JV 00004", "JV 00005", "JV 00006", "JV 00007",
                               "JV 00008", "JV 00009", "JV 00010", "JV 00011", "JV 00012", "JV 99999", "JV A0000",
                               "JV A387Q", "JV AJAFZ"})
            expected.insert(expected.end(), 2, id);
        expected.push_back("rSA00001");
        EXPECT_EQ(*ids, expected);
        std::set<std::string> distinct(ids->begin(), ids->end());
        EXPECT_EQ(distinct.size(), numbers.size() + 1);
    }

    ledger = open("GRLEDGER", Value(2));
    add(*ledger, {{"GLVTSERIES", Value("JV")}, {"GLVHNO", Value("12A")}, {"GLDATE", date(2023, 4, 8)},
                  {"GLACISNO", Value("D000001")}, {"GLAMOUNT", Value(1.0)}});
    ledger->CLOSE();
    EXPECT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 8), n),
              "The ledger line of 08/04/2023 in voucher JV-12A has a voucher number that the head office's voucher id "
              "cannot hold: the day's vouchers were not sent.");
}

// The ledger cut short by 60 bytes (a copy broken off): its index still
// names the last line, which the file no longer holds, among the day's
// lines after a line the order check's sample passes over. The export ends
// at the move it cannot make and names the table and Indexing; the day is
// not sent.
TEST_F(VoucherExport, ALedgerCutShortSendsNothingOfTheDay) {
    auto ledger = open("GRLEDGER", Value(2));
    for (int r = 9; r <= 100; ++r) {
        const bool on_the_day = r == 50 || r == 100;
        add(*ledger, {{"GLVTSERIES", Value(on_the_day ? "SAL" : "ZZ")},
                      {"GLVHNO", Value(on_the_day ? (r == 50 ? "500000" : "500001") : "000009")},
                      {"GLDATE", date(2023, 4, on_the_day ? 5 : 20)},
                      {"GLACISNO", Value("D000001")},
                      {"GLAMOUNT", Value(1.0)}});
    }
    ledger->CLOSE();
    const std::string path = dbf::table_path("GRLEDGER", ".DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    int64_t n = -1;
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 5), n),
              "GRLEDGER.DBF: the index does not fit the table; run Indexing: the day's vouchers were not sent.");
    ::alarm(0);
    EXPECT_EQ(n, 0);
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

}  // namespace
