// What the row operations of the accounts tables share: their walks hide
// themselves from attached browse views, give back the order (and, where
// they promise it, the record) they found, and compare codes as the program
// does (trailing blanks ignored).
#pragma once

#include <string>
#include <string_view>

#include "core/dbfserverfwd.h"
#include "core/order.h"
#include "platform/runtime/text.h"
#include "tables/kit/values.h"

namespace tables::accounts {

// Equal with trailing blanks ignored.
bool same(std::string_view a, std::string_view b);
// The text of a field of the current row, as stored.
using tables::field_text;
// A number padded on the left with "0" to the width: the schedule prefix of
// AC_SC (7 gives "007"), the entry numbers of the cheque keys.
std::string zero_padded(const rt::Value& number, int width);
// The smallest amount that counts as not zero (EPSILON of the global
// settings, 0.01 until set).
double epsilon();
// Rounded to the two decimals of the amount fields, and to whole rupees,
// both as ROUND does (halves away from zero, by the decimal value the
// amount stands for: 1.005 gives 1.01, 1023.4 + 0.1 gives 1024).
using rt::round2;
double round0(double amount);
// Money in whole paise, rounded as round2 rounds, and back. Running totals
// and balances that are shown or compared add their amounts in paise,
// where they add up exactly: 0.30 - 0.10 - 0.20 is 0 there, where doubles
// leave a trace below it that shows as "0.00 Dr".
long long paise(double amount);
double rupees(long long paise);

// An opening bill: a ledger line of an account's opening balance, whose
// voucher number begins with a blank (the cash book's "CB " lines excepted,
// which are ordinary lines). Opening bills stand for the account's opening
// balance (ACOPBAL is their net), so they belong to no voucher and do not
// move the current balance.
inline bool is_opening_bill(std::string_view series, std::string_view number) {
    return (number.empty() || number[0] == ' ') && series != "CB ";
}

// A field of the account table an owner put into an instance variable:
// sought by the code first when one is given (else read where a relation
// left it); the blank value of the field when the account is not there or
// no open table is held.
rt::Value held_account_field(const rt::Value& held, const rt::Value* code, rt::Symbol field);

// Stops the table's change notifications to attached browse views while it
// lives (SUSPENDNOTIFICATION, then RESETNOTIFICATION).
class Quiet {
public:
    explicit Quiet(DBFSERVER& s);
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    DBFSERVER& s_;
};

// Gives the table back the order it had (and the record, when asked) when
// it goes out of scope.
class KeepOrder {
public:
    explicit KeepOrder(DBFSERVER& s, bool record = false);
    ~KeepOrder();
    KeepOrder(const KeepOrder&) = delete;
    KeepOrder& operator=(const KeepOrder&) = delete;

private:
    DBFSERVER& s_;
    rt::Value order_;
    long recno_ = 0;
    bool record_;
};

// A table given by the caller, or one the operation opens for the call:
// a given server must be of the class (anything else is refused as a
// programming error), is switched to the order and given back the order
// it had; an own one is opened shared in that order and closed at the end.
class BorrowedTable {
public:
    BorrowedTable(const rt::Value& given, const rt::Symbol& cls, const core::Order& order);
    ~BorrowedTable();
    BorrowedTable(const BorrowedTable&) = delete;
    BorrowedTable& operator=(const BorrowedTable&) = delete;

    DBFSERVER* get() const { return table_.get(); }
    DBFSERVER* operator->() const { return table_.get(); }
    // Whether there is an open table to read.
    bool usable() const;

private:
    rt::Ref<DBFSERVER> table_;
    rt::Value order_;
    bool own_ = false;
};

}  // namespace tables::accounts
