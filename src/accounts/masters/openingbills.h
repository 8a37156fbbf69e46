// An account's opening balance kept as its pending bills: opening bills are
// ledger lines of the account dated before the financial year whose voucher
// number begins with a blank (tables/accounts/walks.h, is_opening_bill).
// The account's opening balance is the net of its bills; each bill written
// or removed moves it (and the current balance by as much) in one row write.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/value.h"

class ACCOUNT;

// NEXTOPISNO(item): the item number after `item` among the opening bills of
// one series and number; its characters count from Chr(127) to Chr(254),
// with a carry from the right ("  " gives Chr(127) Chr(127)).
std::string NEXTOPISNO(const std::string& item);

// GETNEXTGLISNO(series, number): the item number after the last line of
// that series and voucher number; "" when no line has them.
std::string GETNEXTGLISNO(const rt::Value& series, const rt::Value& number);

namespace accounts {

// The first item number of an opening bill: Chr(127) Chr(127).
std::string first_opening_item();

// The day before the financial year's start (STARTFY), the last day an
// opening bill may carry; 0 while the year is not set.
int32_t last_opening_day();

// The opening bills of an account: Dr and Cr sums (both positive) and count.
struct OpeningBills {
    double debit = 0, credit = 0;
    int count = 0;
    double net() const { return credit - debit; }
};
OpeningBills opening_bills(const std::string& code);

// The account's opening balance made `net`, its current balance moved by
// the change, in one write of its row. FALSE when the account is not there
// or its row could not be locked (nothing changed then).
bool set_opening_balance(ACCOUNT& accounts, const std::string& code, double net);

// After a bill was written at `record` of the ledger: when another line
// holds its series, number and item number (a second station chose the
// same item at the same moment), the later line of the two takes the next
// item number of that series and number, until its key is its own. The
// item number the bill ends with; "" when the record is not there.
std::string make_bill_key_unique(long record);

// After a bill of the account was written or removed: its opening balance
// made the net of its bills. FALSE as set_opening_balance.
bool settle_opening_balance(const std::string& code);

}  // namespace accounts
