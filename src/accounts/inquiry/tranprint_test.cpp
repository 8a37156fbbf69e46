// The transaction inquiry's print as DOS text: the ledger lines of a
// selection with their wrapped descriptions, the columns a query leaves,
// the count of lines under the reference column, and a summary print.
#include "accounts/inquiry/tranprint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "accounts/codechange_testkit.h"

using namespace accountstest;

namespace tranprint_test {

// Supplies two vouchers that touch S12, one with a long narration and one with none, and prints to
// a text file that the tests search.
class TranPrint : public CodeChangeFixture {
protected:
    void SetUp() override {
        CodeChangeFixture::SetUp();
        for (const char* code : {"S12", "CASH", "B 4"}) account(code);
        // Negative is debit, so S12 receives 1180 here and gives back 500 in the next voucher,
        // leaving the 680.00 Dr used in the tests.
        voucher("JV ", "000031", Value::date(rt::stod("20250403")),
                {{"S12", -1180, "Being freight and octroi paid on behalf of the party for the consignment of April"},
                 {"CASH", 1180}});
        voucher("Rc ", "000007", Value::date(rt::stod("20250409")), {{"CASH", -500}, {"S12", 500, ""}});
    }
    // Calls prepare itself because EXPOSE, which would normally do so, needs an inquiry window.
    // Tests must therefore set the query before calling this.
    std::string run(INQUIRETRANPRINT& r) {
        r.prepare();
        EXPECT_TRUE(reports::run_to(r, 3, "TRAN.TXT"));
        std::ostringstream s;
        s << std::ifstream(dir.file("TRAN.TXT"), std::ios::binary).rdbuf();
        return s.str();
    }
    static bool has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }
    // Stands in for the window by setting the servers directly. They are handed back through the
    // parameters so that a test can move them and close them at the end.
    rt::Ref<INQUIRETRANPRINT> report(rt::Ref<DBFSERVER>& ledger, rt::Ref<DBFSERVER>& accounts) {
        auto r = rt::ref_cast<INQUIRETRANPRINT>(
            rt::create("INQUIRETRANPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        ledger = open("GRLEDGER");
        ledger->lib_setorder(Value("GL_SR"));
        // Leaves only the S12 side of each voucher, two ledger lines in all; the code is compared
        // at its padded length.
        ledger->SETFILTER(Value(), Value("GLACISNO=='S12    '"));
        accounts = open("ACCOUNT");
        r->ledger = Value(ledger);
        r->accounts = Value(accounts);
        r->PAGELENGTH = 60;
        return r;
    }
};

TEST_F(TranPrint, SeveralAccountsPrintNamesAndWrappedNarrations) {
    rt::Ref<DBFSERVER> ledger, accounts;
    auto r = report(ledger, accounts);
    r->query.one_account = false;
    // Stands on the second line rather than the first, so that the later check proves the position
    // was restored and not merely reset to the top.
    ledger->go_top();
    ledger->skip(1);
    const long at = ledger->recno();
    const std::string out = run(*r);
    EXPECT_TRUE(has(out, "Transactions Detail")) << out;
    EXPECT_TRUE(has(out, "Account Name/Narration")) << out;
    EXPECT_TRUE(has(out, "Account S12")) << out;
    // The 40-character name, then the narration wrapped over further rows.
    EXPECT_TRUE(has(out, "Being freight and octroi paid on behalf")) << out;
    EXPECT_TRUE(has(out, "of the party for the consignment of")) << out;
    EXPECT_TRUE(has(out, "JV 000031")) << out;
    EXPECT_TRUE(has(out, "1180.00")) << out;
    EXPECT_TRUE(has(out, "500.00")) << out;
    // Two ledger lines, however many rows they took.
    EXPECT_TRUE(has(out, "              Total            2")) << out;
    // The grid's server is back where it stood.
    EXPECT_EQ(ledger->recno(), at);
    ledger->CLOSE();
    accounts->CLOSE();
}

// Both S12 lines are still walked, since the bounds only choose columns and headings; what is
// checked is the layout.
TEST_F(TranPrint, ADebitOnlyQueryLeavesOutTheCreditColumn) {
    rt::Ref<DBFSERVER> ledger, accounts;
    auto r = report(ledger, accounts);
    r->query.one_account = true;
    r->query.account_name = "Account S12";
    r->query.opening_text = "0.00 Cr";
    r->query.current_text = "680.00 Dr";
    r->query.debit1 = 100;
    // Searching by narration empties the description caption for a single account and keeps the
    // narration out of the rows.
    r->query.narration = "freight";
    const std::string out = run(*r);
    EXPECT_TRUE(has(out, "Dr.Amount")) << out;
    EXPECT_FALSE(has(out, "Cr.Amount")) << out;
    EXPECT_FALSE(has(out, "Narration")) << out;
    EXPECT_FALSE(has(out, "Being freight")) << out;  // the narration shows only in the heading
    EXPECT_TRUE(has(out, "For Account S12 Op. Balance : 0.00 Cr Cur. Balance: 680.00 Dr")) << out;
    // Each amount part ends with a blank, which separates it from the particulars on the same
    // heading line.
    EXPECT_TRUE(has(out, "Debit Amount >= 100.00 Particulars :freight")) << out;
    ledger->CLOSE();
    accounts->CLOSE();
}

// No ledger or accounts table is opened, because a summary print needs nothing but its rows.
TEST_F(TranPrint, DailyBalancesPrintTheSummaryRows) {
    auto r =
        rt::ref_cast<INQUIRETRANPRINT>(rt::create("INQUIRETRANPRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
    r->PAGELENGTH = 60;
    r->query.option = 2;
    r->query.account_name = "Account S12";
    r->summary = {{"03/04/2025", "0.00 Cr", "1180.00", "0.00", "1180.00 Dr"},
                  {"09/04/2025", "1180.00 Dr", "0.00", "500.00", "680.00 Dr"}};
    const std::string out = run(*r);
    EXPECT_TRUE(has(out, "Daily Balances FOR Account S12")) << out;
    EXPECT_TRUE(has(out, "Closing Bal.")) << out;
    EXPECT_TRUE(has(out, "680.00 Dr")) << out;
    EXPECT_TRUE(has(out, "Total                                 1180.00        500.00")) << out;  // the totals row
}

}  // namespace tranprint_test
