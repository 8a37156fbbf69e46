// The account master's rules without its window: the code from the name's
// initials, the opening balance with its side, and what keeps an account
// from being deleted.
#include "accounts/masters/accountrules.h"

#include <gtest/gtest.h>

#include "accounts/testkit.h"

using namespace accountstest;

namespace {

class AccountRules : public PostingFixture {};

TEST(AccountCode, TheInitialsOfTheNameAsTheEditHoldsIt) {
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"Ram Medical Stores", "RMS    "},
        {"ram medical stores            ", "RMS    "},  // padded to the party-name width
        {"A  B", "A B    "},                            // two blanks give a blank
        {"Shri Sai Baba Medical And General Stores Pvt Ltd", "SSBMAGS"},
        {"A B C D E F G H", "ABCDEF "},  // the count passes the length before the last blank
        {"Cash", "C      "},
        {" Lead blank", " LB    "},
    };
    for (const Case& c : cases) EXPECT_EQ(accounts::masters::initials_code(c.name), c.code) << c.name;
}

TEST(AccountBalance, TheSideSignsTheAmountAndTheCurrentBalanceMovesByTheChange) {
    EXPECT_EQ(accounts::masters::signed_opening(500, "D"), -500);
    EXPECT_EQ(accounts::masters::signed_opening(500, "C"), 500);
    EXPECT_EQ(accounts::masters::signed_opening(0, " "), 0);
    // A new account starts with its opening balance; 500 Dr to 200 Cr moves it by 700.
    EXPECT_EQ(accounts::masters::moved_current(0, 0, -500), -500);
    EXPECT_DOUBLE_EQ(accounts::masters::moved_current(-1250.10, -500, 200), -550.10);
}

TEST_F(AccountRules, AnAccountInTheLedgerOrWithAnOpeningBalanceIsInUse) {
    for (const char* code : {"C01", "SUP1", "BANK"}) account(code);
    auto chart = open("ACCOUNT");
    chart->lib_setorder(Value("AC_SR"));
    Value accounts(chart);
    // No use at all.
    EXPECT_TRUE(accounts::masters::account_uses(accounts, "SUP1   ", 0).empty());
    // Only an opening balance.
    EXPECT_EQ(accounts::masters::account_uses(accounts, "SUP1   ", -250), (std::vector<std::string>{"Opening Bal."}));
    // A ledger line: the ledger check of the references finds it (centred in
    // 50) and the form's own check adds it once more; the opening balance
    // is not named then.
    auto ledger = open("GRLEDGER");
    add(*ledger, {{"GLVTSERIES", Value("JV ")},
                  {"GLVHNO", Value("000001")},
                  {"GLACISNO", Value("C01")},
                  {"GLDATE", date(2024, 5, 2)},
                  {"GLAMOUNT", Value(-100)}});
    ledger->CLOSE();
    const std::vector<std::string> uses = accounts::masters::account_uses(accounts, "C01    ", 300);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(rt::alltrim(uses[0]), "Accounts");
    EXPECT_EQ(uses[0].size(), 50u);
    EXPECT_EQ(uses[1], "Accounts");
    // A code that is the start of another's is not the other account.
    EXPECT_TRUE(accounts::masters::account_uses(accounts, "C0", 0).empty());
    rt::send(accounts, "CLOSE"_sym);
    EXPECT_EQ(accounts::masters::uses_message({"  Accounts  ", "Opening Bal."}),
              "Account Entries exist in the following options : \r\n  Accounts  \r\nOpening Bal.; \r\n Can't Delete");
}

}  // namespace
