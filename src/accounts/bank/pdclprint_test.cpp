// The pending cheque report: cheques of both sides not presented, by cheque
// date or by entry date, one list with its total or account by account
// with a total under each account and a grand total; run from its request
// (no parameter window).
#include "accounts/bank/pdclprint.h"

#include <fstream>

#include "accounts/bank/bankkit.h"
#include "reports/register.h"

using namespace banktest;

namespace {

// Every test starts from the same five June 2024 cheques and compares the printed body as text, so
// column positions and amounts are checked together.
class PendingReport : public ChequeFixture {
protected:
    void SetUp() override {
        ChequeFixture::SetUp();
        reports::register_classes();
        rt::settings().date_format = "DD/MM/YYYY";
        auto h = open("PDCHDR");
        // A cheque_day of 0 gives a cheque without a date. Entry number 1 is used on both sides,
        // so only the series tells those two apart, and entry day and cheque day differ so that a
        // test can show which date the period was held against.
        struct C {
            const char* sr;
            int no;
            const char* ac;
            int entry_day, cheque_day;
            double amount;
            bool presented;
        } cheques[] = {
            {"Rp ", 1, "C1", 2, 20, 1500, false}, {"Ip ", 1, "P 7", 3, 10, 800, false},
            {"Rp ", 2, "C1", 4, 12, 700, true},   {"Rp ", 3, "CANCL", 5, 0, 250, false},
            {"Rp ", 4, "C1", 25, 26, 300, false},
        };
        for (const C& c : cheques)
            add(*h, {{"PDCSR", Value(c.sr)},
                     {"PDCSEQNO", Value(c.no)},
                     {"PDCACISNO", Value(c.ac)},
                     {"PDCDATE", date(2024, 6, c.entry_day)},
                     {"PDCCHQDT", c.cheque_day ? date(2024, 6, c.cheque_day) : Value::empty_date()},
                     {"PDCCHQNO", Value(std::string("CH") + std::to_string(c.no) + c.sr)},
                     {"PDCBANK", Value("State Bank")},
                     {"PDCAMTRECD", Value(c.amount)},
                     {"PDCPRESENT", Value(c.presented)}});
        h->CLOSE();
    }
    // The printed page from the heading line to the last row, each line
    // without its trailing blanks.
    std::string printed(int from, int to, accounts::bank::PendingChequesRequest q = {}) {
        // The two days replace whatever period q carries, so the tests leave from and upto empty.
        q.from = date(2024, 6, from);
        q.upto = date(2024, 6, to);
        auto r = rt::ref_cast<PDCLREPORT>(rt::create("PDCLREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->take(q);
        EXPECT_TRUE(reports::run_to(*r, 3, "PENDING.TXT"));
        std::ifstream in(dir.file("PENDING.TXT"), std::ios::binary);
        std::string line, out;
        bool body = false;
        while (std::getline(in, line)) {
            // The file is read in binary, so a carriage return may still end the line; it must go
            // first, or rtrim would not reach the blanks before it.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            line = rt::rtrim(line);
            // The prefix stops at "List O" because the plain list's heading says "Of" and the
            // account-wise one "OF".
            body = body || line.rfind("List O", 0) == 0;
            if (!body) continue;
            // Only the first page is compared. An empty line must be caught here, since the next
            // check would take it for a rule.
            if (line.empty() || line[0] == '\f') break;
            if (line.find_first_not_of('\xC4') == std::string::npos) continue;  // a rule
            out += line + "\n";
        }
        return out;
    }
};

}  // namespace

// 800 + 1500 + 300 make the 2600; the presented 700 is left out. Ip 1 comes before Rp 1 though
// entered a day later, because its cheque is dated the 10th and not the 20th. In the one-day run
// the listed cheque is dated the 20th, so only its entry date, the 2nd, can have let it in.
TEST_F(PendingReport, ThePlainListTakesPendingChequesOfBothSidesByChequeDate) {
    EXPECT_EQ(printed(1, 30),
              "List Of Pending Post Dated Cheques For 01/06/2024 UPTO 30/06/2024\n"
              "Ent.No Cheque No. Date     Bank Name & Branch     Account Name                          Amount\n"
              "     1 CH1Ip      10/06/24 State Bank             Account P 7                           800.00\n"
              "     1 CH1Rp      20/06/24 State Bank             Account C1                           1500.00\n"
              "     4 CH4Rp      26/06/24 State Bank             Account C1                            300.00\n"
              "                                                                                       2600.00\n");
    // One day: no cheque-date column; by entry date the cheques entered that day.
    EXPECT_EQ(printed(2, 2, {.from = {}, .upto = {}, .by_entry_date = true}),
              "List Of Pending Post Dated Cheques For 02/06/2024 UPTO 02/06/2024\n"
              "Ent.No Cheque No. Bank Name & Branch     Account Name                          Amount\n"
              "     1 CH1Rp      State Bank             Account C1                           1500.00\n"
              "                                                                              1500.00\n");
    // Nothing pending: no rows, no totals.
    EXPECT_EQ(printed(27, 28),
              "List Of Pending Post Dated Cheques For 27/06/2024 UPTO 28/06/2024\n"
              "Ent.No Cheque No. Date     Bank Name & Branch     Account Name                          Amount\n");
}

// Accounts print in the order of the request's array. BANK is ticked but has no cheque, so it gets
// neither heading nor total. 800 and 1500 + 300 = 1800 make the grand total of 2600.
TEST_F(PendingReport, AccountWiseTotalsEachAccountAndAllOfThem) {
    accounts::bank::PendingChequesRequest q{.from = {}, .upto = {}, .account_wise = true};
    for (const char* code : {"P 7", "BANK", "C1"})
        q.accounts.add(Value(rt::Array{Value(code), Value(true), Value(0.0)}));
    EXPECT_EQ(printed(1, 30, q),
              "List OF Pending Post Dated Cheques For 01/06/2024 UPTO 30/06/2024\n"
              "Ent.No Cheque No. Date     Bank Name & Branch            Amount\n"
              "Account Name : Account P 7\n"
              "     1 CH1Ip      10/06/24 State Bank                    800.00\n"
              "                           TOTAL                         800.00\n"
              "Account Name : Account C1\n"
              "     1 CH1Rp      20/06/24 State Bank                   1500.00\n"
              "     4 CH4Rp      26/06/24 State Bank                    300.00\n"
              "                           TOTAL                        1800.00\n"
              "                           GRAND TOTAL                  2600.00\n");
}
