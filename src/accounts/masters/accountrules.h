// The rules of the account master that need no window: the code made from
// an account's name, the opening balance written with its side, and the
// places that still name an account (which keep it from being deleted).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::masters {

// The account code made of the initials of the name's words, as the name
// edit holds it (trailing blanks included): upper case, padded or cut to 7.
// Each blank gives the character that follows it (a blank after a blank,
// nothing after the last character); the walk ends once the count of
// characters passed exceeds the name's length, so a long run of one-letter
// words stops short of the last initials.
std::string initials_code(const std::string& name);

// The signed opening balance of an entered amount and side ("D" debit,
// anything else credit), and the current balance once the stored opening
// balance is replaced by it.
double signed_opening(double amount, const std::string& side);
double moved_current(double current, double old_opening, double new_opening);

// What refers to the account: the server's CHECKEXTRATABLES entries (each
// centred in 50 characters) when the server offers it, then "Accounts" when
// the ledger has a line of the account, else "Opening Bal." when the
// opening balance is not zero. Empty: the account may go.
std::vector<std::string> account_uses(const rt::Value& accounts, const std::string& code, double opening);
// The refusal shown for an account in use.
std::string uses_message(const std::vector<std::string>& uses);

// Whether an account belongs to the schedule (ACCOUNT in order AC_SC),
// which keeps the schedule from being deleted.
bool schedule_has_accounts(int32_t schedule);

}  // namespace accounts::masters
