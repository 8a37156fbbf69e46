// The change of an account code throughout the accounts tables (with the
// merge of two accounts when the new code is taken) and the renumbering of
// a schedule in the schedules and their accounts. Each is one rewrite
// (accounts/rewrite.h): it is done whole or not at all, also when the
// process is killed part way. The windows that ask for the codes are
// CHANGEACCOUNTCODE and CHANGESCHEDULENO (accounts/windows/masters).
#pragma once

#include <string>

namespace util {
class Progress;
}

namespace accounts::masters {

// Whether the chart holds the account code.
bool account_exists(const std::string& code);

// Gives the account `old_code` the code `new_code` in the voucher types,
// ledger lines, voucher headers, interest statements and debit notes, day
// books, post-dated cheques, account adjustments, address details, the
// second edition's patients and the chart; with `merge` the account of
// `new_code` takes the old one's references and balances and the old
// account goes. The progress shows the ten steps. FALSE, with the message
// shown, when refused or when a row could not be written (then nothing
// changed).
bool change_account_code(const std::string& old_code, const std::string& new_code, bool merge,
                         util::Progress* progress);

// Whether a schedule of the number exists.
bool schedule_exists(long number);

// Renumbers the schedule `old_no` to `new_no`: the schedule, the accounts
// that belong to it and the schedules it is the master of. The progress
// shows the two steps. FALSE, with the message shown, when refused or not
// written (nothing changed).
bool change_schedule_number(long old_no, long new_no, util::Progress* progress);

}  // namespace accounts::masters
