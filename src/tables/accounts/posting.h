// Writing a whole voucher into the general ledger: its lines (GRLEDGER,
// with their narrations) and the current balances of their accounts
// (ACCOUNT). A voucher is written whole or not at all: one whose debits and
// credits differ, that names an account the chart lacks, or whose rows
// cannot all be had is refused with a message and leaves the tables as
// they were.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

class ACCOUNT;
class GRLEDGER;

namespace tables::accounts {

struct VoucherLine {
    std::string account;    // ACISNO
    double amount = 0;      // signed: below zero a debit
    std::string narration;  // the line's text ("" for none)
    std::string ref;        // GLREFVNO
    rt::Value due_date;     // GLDUEDATE (NIL: none)
};

struct Voucher {
    std::string series;  // three characters, a voucher type's VTSERIES
    std::string number;  // six characters
    rt::Value date;
    std::vector<VoucherLine> lines;
};

// The message of a voucher that cannot be written; empty when it can: no
// lines, debits and credits that differ by a paisa or more (amounts taken
// at two decimals), an account the chart (in any order) does not hold, or
// the chart that could not be read (an error of the engine met on the way).
std::string voucher_fault(const Voucher& v, ACCOUNT& accounts);

// Writes the voucher: its lines numbered by item (Chr(128) + Chr(128),
// ...) under the voucher key, then each amount added to its account's
// current balance. TRUE when all of it is written. Otherwise FALSE and
// the message in `error` (also shown in an error box): nothing was
// written, or what was written before a refused row was taken back. With
// `cause` nothing is shown, for a caller that tells the user itself: it
// gets what failed ("the balance of account TAX could not be updated").
bool post_voucher(GRLEDGER& ledger, ACCOUNT& accounts, const Voucher& v, std::string* error = nullptr,
                  std::string* cause = nullptr);

// The steps of writing a voucher, each named once it is done ("line",
// "balance" here; the voucher writer above names its own), for the tests
// that stop a writer between two of them: the watch set here (nothing
// unless set), and rt::fault_step (platform/runtime/faultstep.h), which
// stops the process where VRQ_STOP_AT names the step.
using StepWatch = void (*)(const char* step);
void watch_steps(StepWatch watch);
void step_done(const char* step);

}  // namespace tables::accounts
