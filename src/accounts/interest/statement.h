// Interest statements: interest on an account's running balance by the
// product method. A statement is one IHEADER row and its IDETAIL lines; the
// lines are built from the account's ledger lines (GRLEDGER, or the bank
// ledger BLEDGER for statements made from the bank reconciliation) and an
// opening-balance line, then calculated: every line gets its running
// balance, the days that balance stands, a zero rate where the chosen kind
// of balance bears no interest, and the totals are summed.
//
// The operations work on open tables that the statement form holds; the
// line table is expected in its order ID_SR (statement, effective date).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class DBFSERVER;

namespace accounts::interest {

// The header values of a statement as its form holds them.
struct Statement {
    int64_t number = 0;
    std::string account;  // ACISNO
    int32_t from = 0;     // first day of the range (day number)
    int32_t upto = 0;     // last day of the range
    double rate = 0;      // percent per month ("M") or per year ("A")
    std::string basis = "M";
    std::string etype = "B";  // "C" credit balances, "D" debit balances, "B" all
};

struct Totals {
    double product = 0;
    double interest = 0;
};

// MDAYS(later, earlier): the days from earlier to later counted in 30-day
// months; negative when later lies before earlier.
int64_t MDAYS(int32_t later, int32_t earlier);

// The line product (balance-months for "M", balance-days for "A") rounded
// to whole units, and the line interest from it rounded to two decimals.
double line_product(double balance, int64_t days, const std::string& basis);
double line_interest(double product, double rate, const std::string& basis);

// A total as the statement shows it: the absolute amount in
// "9999999999.99", a blank, "Dr" below zero, else "Cr".
std::string total_text(double total);

// The key of a statement's lines: the number left-padded with "0" to five.
std::string line_key(int64_t number);

// Whether the statement has lines (positions the line table on its first).
bool has_lines(DBFSERVER& lines, int64_t number);

// Builds the lines of a statement that has none (INTEREST_DETAIL's work):
// the opening line from the account's stored opening balance and its ledger
// lines before the range, then one line per ledger line dated in the range.
// append_header, when given, stores a new statement's header row first; when
// it answers false nothing is built. The answer: the number of lines added,
// or nothing when the statement was not built (no number or account, lines
// already there, the header refused).
std::optional<int> build_lines(DBFSERVER& lines, DBFSERVER& ledger, DBFSERVER& accounts, const Statement& s,
                               int32_t year_start, double epsilon, const std::function<bool()>& append_header = {});

// Calculates the lines (INTR_CALC's work): running balances, days, rates of
// the excluded kind of balance set to zero, and the totals. Nothing when the
// statement has no lines (the totals stay as they were then).
std::optional<Totals> calculate(DBFSERVER& lines, const Statement& s, double epsilon);

// Moves the effective dates of the lines of one series (trailing blanks not
// counted; an empty series is the opening line and the lines entered by
// hand) by a number of days, each line once. The count of lines moved.
int shift_dates(DBFSERVER& lines, int64_t number, const std::string& series, int64_t days);

// Removes every line of the statement. The count of lines removed.
int clear_lines(DBFSERVER& lines, int64_t number);

}  // namespace accounts::interest
