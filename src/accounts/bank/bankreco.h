// The bank reconciliation's reckoning over the bank ledger (BLEDGER): which
// lines a period lists, the four balances of a period (book and bank, at its
// start and at its end), what one line adds to them, and the refresh of an
// account's bank ledger from its ledger lines that keeps the bank dates
// already recorded.
//
// Signed amounts as everywhere in the accounts: a debit is below zero. A
// bank-only line (an entry of the bank statement that is not in the books)
// carries the series of two characters of code 128 and a blank.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DBFSERVER;

namespace accounts::bank {

// The series of the bank-only lines: two characters of code 128.
const std::string& extra_series();
// Whether a series is that of the bank-only lines (trailing blanks not
// counted).
bool is_bank_only(const std::string& series);

// Whether a line of the account shows in the period: its voucher date or its
// bank date in the period, or one before it and the other after it or
// empty. An empty date (0) is earlier than every date; both bounds count.
bool listed(int32_t voucher_date, int32_t bank_date, int32_t from, int32_t upto);
// The same rule as the filter text the list's server compiles, its dates in
// the program's date format.
std::string listed_filter(int32_t from, int32_t upto);

struct Balances {
    double ledger_opening = 0;  // book balance at the start of the period
    double ledger = 0;          // book balance at its end
    double bank_opening = 0;    // bank balance at the start
    double bank = 0;            // bank balance at the end
};
// The balances of the account over the period from its opening balance and
// its bank-ledger lines (a BLEDGER of the company's folder opened for the
// reckoning), the financial year beginning on year_start. A walk that
// meets a move it cannot make throws core::UnfitIndex naming the table.
Balances balances(const std::string& account, double opening, int32_t from, int32_t upto, int32_t year_start);

// What a line adds to the book and to the bank balance: its signed amount to
// the books when it has a voucher date not before the year's start, to the
// bank when it has a bank date and its voucher date is not before the
// year's start.
struct Contribution {
    double book = 0;
    double bank = 0;
};
Contribution contribution(double amount, int32_t voucher_date, int32_t bank_date, int32_t year_start);

// The number a line keeps: a line dated before the year's start (or with no
// voucher date) keeps a blank and the last five characters.
std::string stored_number(const std::string& number, int32_t voucher_date, int32_t year_start);

// Brings the account's bank ledger up to date with its ledger lines of the
// period: each line gets a copy (new, or refreshed with its bank date kept);
// then every copy of the account dated on or after `since` whose ledger line
// is gone or belongs to another account is removed; bank-only lines stay.
// `bank` is the caller's BLEDGER; it is left in the order it had. A line
// without a copy is looked for again under the bank ledger's file lock
// before its copy is added, so that two stations updating at once copy it
// once; the copy is logged with its values and added whole in one write. A
// row that cannot be locked after the retries (or a file lock not had) is
// passed over, and `passed_over` names each such line (voucher, date,
// amount) with why. Answers the number of copies written and removed. The
// changes are logged: a walk that meets a move it cannot make (a table cut
// short) undoes them, and `refused` names the table (also when the folder
// takes no log, then nothing is changed either); a change or copy that
// cannot be written or logged raises its error and undoes them all.
struct UpdateCount {
    int written = 0;
    int removed = 0;
    std::string refused;
    std::vector<std::string> passed_over;
};
UpdateCount update_bank_ledger(DBFSERVER& bank, const std::string& account, int32_t from, int32_t upto, int32_t since);

}  // namespace accounts::bank
