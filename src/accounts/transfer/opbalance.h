// Carrying last year's balances into the current company's opening
// balances: the schedules of either year without a classification, the
// accounts whose opening balance is to change, the opening-stock accounts
// with last year's closing value, and the writing of each, with last year's
// result taken into a profit-and-loss account when it explains the
// opening-balance difference. Last year's tables are read from `source`,
// the folder of last year's company.
//
// It runs beside the other stations' work (it takes no maintenance lock):
// each opening it writes moves the account's current balance by its change
// in the same row write, so that every balance stays its opening plus its
// lines whether or not the balance validation it asks for afterwards can
// run (refused while an entry window is open at another station); and its
// writes hold the balances' turn shared, as every writer of balances does
// (core/locktable.h), so that no recount sums the ledger half way through
// them. A clerk who gives up waiting for a recount under way is told that
// nothing more was carried.
#pragma once

#include <string>
#include <vector>

namespace accounts::carry {

// A schedule without a code: 'O' last year's, 'N' the current year's.
struct BlankSchedule {
    std::string name, code;
    int number = 0;
    char year = 'O';
};

// One row of the account or stock list: last year on the left, the current
// year on the right.
struct OpBalRow {
    std::string last_no, last_name;
    int last_schedule = 0;
    double last_balance = 0;
    std::string no, name;
    int schedule = 0;
    double balance = 0;
    bool add_new = false;  // missing this year: added by the update
};

// The readers below, and the result's writer before it writes, end at a
// move of a walk they cannot make (a table cut short, its index naming rows
// it no longer holds) by throwing core::UnfitIndex naming the table; the
// caller shows that text and no list.
// Last year's blank schedules, then the current year's, in number order.
std::vector<BlankSchedule> blank_schedules(const std::string& source);
// Writes each row's code ("B" when none was chosen) into its year's
// schedule; rows of either year whose schedule cannot be locked keep theirs.
void write_schedule_codes(const std::vector<BlankSchedule>& rows, const std::string& source);
// The accounts whose opening balance is to change: balance-sheet accounts
// whose schedule changed, accounts new this year with an opening balance,
// balance-sheet accounts whose closing balance differs from this year's
// opening balance or that are missing this year.
std::vector<OpBalRow> account_rows(const std::string& source);
// Writes the rows in order (an account listed twice keeps the later row's
// value): existing accounts take last year's balance, missing ones are
// added. The rows written (a row its lock was refused for is not).
int update_accounts(const std::vector<OpBalRow>& rows);
// Last year's opening-stock accounts with their closing value on the last
// day of last year, paired in order with this year's opening-stock accounts.
std::vector<OpBalRow> stock_rows(const std::string& source);
// Writes the stock rows' values as this year's first-day closing stock and
// opening balances.
void update_opening_stock(const std::vector<OpBalRow>& rows);
// Last year's result (closing stock less the trading and profit-and-loss
// schedules' balances), and whether the profit-and-loss account was made
// for it; FALSE also when no account was due.
bool take_last_years_result(const std::string& source);
// The balance validation of the main window, run at once.
void validate_balances();

}  // namespace accounts::carry
