// The voucher export fills T2 with one day's ledger lines as they stand.
#include "exchange/consolidation/transactions/vouchers.h"

#include <gtest/gtest.h>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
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
    EXPECT_EQ(t2(), (std::vector<std::string>{"01|20230405|CR 00000|D000001|" + cut + "|Sundry Debtors|-500.00",
                                              "01|20230405|CR 00000|C000001|||500.00",
                                              "01|20230405|SAL12345|D000001|" + cut + "|Sundry Debtors|1180.00",
                                              "01|20230405|SAL12345|S000001|Sales||-1000.00",
                                              "01|20230405|SAL12345|T000001|||-150.00",
                                              "01|20230405|SAL12345|R000001|||-30.00"}));
    // The next day replaces them; a day without lines leaves T2 empty.
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 6), n), "");
    EXPECT_EQ(t2(), (std::vector<std::string>{"01|20230406|SA 00000|D000001|" + cut + "|Sundry Debtors|99.00"}));
    ASSERT_EQ(consolidation::EXPORT_VOUCHER(date(2023, 4, 3), n), "");
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(t2().empty());
    EXPECT_EQ(status_log().back(), "4:");
}

}  // namespace
