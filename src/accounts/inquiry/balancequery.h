// What the account balance inquiry works out without its window: the
// filter over the chart of accounts that its query makes, the count and
// the debit and credit totals of the accounts listed, the grid's footer
// texts and the heading its print carries.
//
// Balances are signed (below zero a debit); zero counts as credit. A bound
// of 0 is no bound. Texts typed by the user (the station) and the chosen
// account code are written into the filter as quoted literals that their
// own characters cannot end.
#pragma once

#include <array>
#include <string>

class DBFSERVER;

namespace accounts::inquiry {

struct BalanceQuery {
    std::string account{};  // ACISNO of the chosen account; blank: every account
    double dr_cur_from = 0, dr_cur_to = 0, cr_cur_from = 0, cr_cur_to = 0;
    double dr_op_from = 0, dr_op_to = 0, cr_op_from = 0, cr_op_to = 0;
    int schedule = 0;  // SCISNO; 0: every schedule
    std::string station{};
    // For the print heading: the texts of the name edits.
    std::string account_name{}, schedule_name{};
};

// The filter text (empty: no condition, every account).
std::string balance_filter(const BalanceQuery& q);

struct BalanceTotals {
    long count = 0;
    double dr_cur = 0, cr_cur = 0, dr_op = 0, cr_op = 0;
};

// One pass over the rows of the accounts table as its filter shows them;
// the table is left on its last row. When the query names an account, only
// that account's rows can pass its filter: they are sought by code (AC_SR,
// the table's own order given back) rather than read through the whole
// chart, and the table is left on the last of them (at its end when none
// passes).
BalanceTotals balance_totals(DBFSERVER& accounts, const BalanceQuery& q = {});

// The footers of the grid's columns 1, 4, 5, 6 and 7.
std::array<std::string, 5> balance_footers(const BalanceTotals& t);

// The heading of the print: "For " and the parts of the query given.
std::string balance_print_heading(const BalanceQuery& q);

// A text as a literal of the filter language: between ' or " or [ ],
// whichever its characters leave free; characters that would end every
// one of them are left out.
std::string filter_literal(const std::string& text);

}  // namespace accounts::inquiry
