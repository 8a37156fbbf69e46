// The transaction inquiry's reckoning over the general ledger: the query of
// the inquiry window as a test of one ledger line (INQUIRETRANFILTERCONDITION,
// its terms compiled by the expression compiler with the entered values
// passed as parameters, never written into the text), the narration of a
// line by work area (GETNARRATION), and the views built from the lines a
// query admits: the count and totals of the lines, an account's daily
// balances, the monthly totals of the financial year and the flow by contra
// account or by schedule.
//
// Signed amounts as everywhere in the accounts: a debit is below zero.
// Every walk seeks by account and date (GL_AC) when the query names an
// account, and by date (GL_DV) otherwise, starting at the query's first date
// and stopping past its last when the operators make them bounds; the
// condition still decides each line, so the walk only saves reading.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/block.h"
#include "platform/runtime/value.h"

class DBFSERVER;
class GRLEDGER;

namespace accounts::inquiry {

// What the query controls of the inquiry window hold. The operators are the
// choices of the comparison combos ("==", "!=", ">=", "<=", "$ ", "!$"): op1
// compares the first value of every range, op2 the second, op_narration
// the narration. Empty values (date 0, blank text, zero amount) restrict
// nothing.
struct Query {
    std::string op1 = ">=", op2 = "<=", op_narration = "$";
    int32_t date1 = 0, date2 = 0;
    std::string vtype1{}, vtype2{}, vno1{}, vno2{}, refvno1{}, refvno2{};
    double debit1 = 0, debit2 = 0, credit1 = 0, credit2 = 0;
    std::string narration{};
};

// The code block text of one condition: the field expression compared with
// the block's parameter V under the operator, as the comparison combos
// build their terms ("!" read as a blank and wrapped in .NOT.; "$" puts
// the value first; for numbers, dates and logicals containment is
// equality). The narration's field expression names the work area by the
// block's second parameter A. Empty for a type letter it does not know.
std::string term_block_text(const std::string& op, const std::string& field, char type);

// The query as a test of the current line of a ledger. The query is read
// from the source at every evaluation, so a change in the window's controls
// counts from the next line on. Account empty: all accounts.
class INQUIRETRANFILTERCONDITION {
public:
    using Source = std::function<Query()>;
    // The ledger's narration table (GLNARTBL) is opened when it is not.
    INQUIRETRANFILTERCONDITION(std::string account, GRLEDGER& ledger, Source source);

    // Whether the current line of `on` (the condition's ledger when null)
    // satisfies the whole query; its work area is selected meanwhile.
    bool EVAL(DBFSERVER* on = nullptr);
    // One condition of the current line of the selected work area: true when
    // the value is empty.
    bool EVALONEFIELD(const std::string& op, const rt::Value& value, const std::string& field, char type);

    // A code block that answers EVAL on its ledger, for the ledger's filter.
    rt::Ref<rt::Block> filter_block();
    const std::string& account() const { return MACISNO; }
    // How many ledger lines EVAL was asked about.
    long lines_asked() const { return asked_; }
    Query query() const { return source_(); }

private:
    std::string MACISNO;
    GRLEDGER* OGRLEDGER;
    Source source_;
    std::string alias_;  // of the narration table, read at each evaluation
    long asked_ = 0;
    std::map<std::string, rt::Ref<rt::Block>> compiled_;
};

// The narration of a ledger line: by a ledger object (its own lookup, which
// falls back to the voucher's text), or by the work area an alias text,
// symbol or number names (the narration table in its GP_SR order): the
// line's chunks joined whole, else the voucher's (blank item number). The
// selected work area is the same before and after.
std::string GETNARRATION(const rt::Value& area, const rt::Value& series, const rt::Value& number,
                         const rt::Value& item);

// Lines a query admits, walked over a ledger opened for the walk; `each`
// sees it standing on the line.
void for_each_line(INQUIRETRANFILTERCONDITION& condition, const std::function<void(GRLEDGER&)>& each);

struct Totals {
    long count = 0;
    double debit = 0, credit = 0;
};
// The count of the admitted lines and their debit and credit totals.
Totals query_totals(INQUIRETRANFILTERCONDITION& condition);

// The admitted lines of a query in the ledger's date order (GL_DV: date,
// series, voucher number, then record number), found by the same seek as
// for_each_line and so read once: their record numbers, what `row` read
// of each line as it was walked (nil without it) and their count and
// totals as query_totals gives them.
struct DatedLines {
    std::vector<long> records;
    std::vector<rt::Value> rows;
    Totals totals;
};
DatedLines lines_in_date_order(INQUIRETRANFILTERCONDITION& condition,
                               const std::function<rt::Value(GRLEDGER&)>& row = {});

// Rows of the balance grid: texts for its columns Col1..Col5, with the
// debit and credit sums of its footer.
struct View {
    std::vector<std::vector<std::string>> rows;
    double debit = 0, credit = 0;
};

// Which days the daily balances list: all, debit or credit closing balances.
enum class Side { all = 'A', debit = 'D', credit = 'C' };

// The account's balance rolled forward day by day from its opening balance
// (ACOPBAL) over its lines up to `upto` (no bound when 0); days before
// `from` list nothing but move the balance. Lines with a blank voucher
// number count nowhere. Rows: date in words, opening balance (marked "  *  "
// when it and the closing balance are on opposite sides or either is zero),
// debit total, credit total, closing balance.
View daily_balances(const std::string& account, int32_t from, int32_t upto, Side side);

// The debits and credits of the admitted lines dated on or after `since`
// by calendar month: twelve rows from the month of `year_start`, the month's
// name, its debit total and its credit total.
View monthly_totals(INQUIRETRANFILTERCONDITION& condition, int32_t since, int32_t year_start);

// The admitted lines' amounts by contra account (by_account) or by the
// contra accounts' schedules, the accounts of the inquired account's own
// schedule each on a row of their own. A cash-book line ("CB ") of another
// account goes against the cash account; the cash account's own line
// against the line stored just before it. Any other line shares its amount
// over its voucher's lines of the other side in item order. `account_rows`
// receives the account-wise rows whichever view is built.
View flow(INQUIRETRANFILTERCONDITION& condition, const std::string& cash, bool by_account,
          View* account_rows = nullptr);

// The month's full name ("April") of a month 1..12.
std::string month_name(int month);

}  // namespace accounts::inquiry
