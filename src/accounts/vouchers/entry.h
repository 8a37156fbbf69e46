// A voucher as voucher entry keeps it until OK, and its writing: the next
// number of a series, the balance check, the whole voucher written through
// the one ledger writer (LEDGERPOST) with its header row, and its removal.
//
// Entry holds the lines in memory while they are typed; nothing reaches the
// ledger before the voucher is confirmed, so a voucher left half way leaves
// nothing behind and every stored voucher balances.
//
// Beside it the routines a line's removal needs: the links of a line made
// from a post-dated cheque handed back to the cheque entry (MOVELINKSTOPDC),
// a cheque leaf tied to or freed from a voucher line (cheque_leaf), and the
// removal test of a line (CHKVNADJ).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::vouchers {

// One ordinary line of a voucher (the master account's line is made from
// the voucher's master account when it is written).
struct EntryLine {
    std::string serial;   // two characters, codes 128..254
    std::string account;  // seven characters
    double amount = 0;    // signed: below zero a debit
    std::string narration;
    std::string ref;     // GLREFVNO as written
    rt::Value due;       // GLDUEDATE (NIL or an empty date: none)
    std::string cheque;  // the cheque leaf the line is paid by ("" none)
};

struct EntryVoucher {
    std::string series;  // three characters
    std::string number;  // six digits
    rt::Value date;
    std::string ref_no;
    rt::Value ref_date;
    std::string narration;
    std::string master;      // the master account; blank: none
    std::string master_ref;  // GLREFVNO of the master line
    std::vector<EntryLine> lines;
};

// The master line's serial (Chr(128) twice).
std::string master_serial();
// The number as keys hold it: digits padded on the left with "0" to six.
std::string six(const rt::Value& number);

// The next number of a series: the highest stored number plus one (at
// least 1), and the date of the voucher that holds the highest number (an
// empty date when the series has none). `vheader` is a VHEADER server to
// read (order, filter and record are given back), or NIL for an own one.
struct Proposal {
    int64_t number = 1;
    rt::Value last_date;
};
Proposal next_number(const rt::Value& vheader, const std::string& series);

// The number reserved for a station in the global number table: the next
// number of the series unless another station is entering it (or a number
// given back for reuse), registered under "A" for `user`. 0 when the table
// could not be locked (its message shown).
int64_t reserve_number(const std::string& series, const std::string& user);

// Sums of the ordinary lines (absolute debit and credit totals).
struct Totals {
    double debit = 0, credit = 0;
};
Totals totals(const EntryVoucher& v);
// The master line's signed amount: what balances the ordinary lines.
double master_amount(const EntryVoucher& v);
// The amount the voucher header keeps: the master line's, or the credit
// total of a voucher without master account (absolute).
double voucher_amount(const EntryVoucher& v);
// "" when the voucher may be written; else the refusal: no lines, a blank
// account, or for a voucher without master account "Voucher is UnBalanced
// by " and the difference with its side.
std::string fault(const EntryVoucher& v);

// Writes the voucher's lines (the master line first) through LEDGERPOST,
// replacing an earlier posting of the same series and number. Lines of the
// earlier posting that are gone give their bill links back (or to the
// post-dated cheque they came from) and free their cheque leaves; the
// cheque leaves of the lines are tied. FALSE with the message when the
// voucher was refused: then nothing changed.
bool post_lines(const EntryVoucher& v, std::string* error = nullptr);
// The voucher whole: its lines as post_lines, then its header row (VHEADER,
// appended or rewritten) with the voucher narration.
bool save_voucher(const EntryVoucher& v, std::string* error = nullptr);
// Removes the lines of a stored voucher (balances, links, narrations, cheque
// leaves and post-dated cheque links undone). With `header` the header row
// and the voucher narration go too. FALSE with the message when refused.
bool remove_voucher(const std::string& series, const std::string& number, bool header, std::string* error = nullptr);

// The stored voucher read back (header, master account and ordinary
// lines); FALSE when there is no such header.
bool load_voucher(const std::string& series, const std::string& number, EntryVoucher& v);

// Ties the leaf (clear FALSE) to the line's voucher, account and amount,
// or frees it (clear TRUE). A number CHQISSUE lacks changes nothing.
void cheque_leaf(bool clear, const std::string& cheque, const EntryVoucher& v, const EntryLine* line);

}  // namespace accounts::vouchers

// CHKVNADJ(series, number, item): whether the line may be removed; TRUE.
bool CHKVNADJ(const rt::Value& series, const rt::Value& number, const rt::Value& item);
// MOVELINKSTOPDC(series, number, item, entry series, entry number text):
// the links made from the ledger line re-keyed to the post-dated cheque
// entry, with item numbers from Chr(128) twice upward. TRUE.
bool MOVELINKSTOPDC(rt::Args a);
