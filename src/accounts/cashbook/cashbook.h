// The cash book's data: all entries of one day are one ledger voucher of
// the series "CB " numbered by the date (YYMMDD), each entry a party line
// followed by its contra line on the cash account (GOGLOBALCONST:CASH).
// Every save and removal rewrites the day's voucher whole through the
// ledger writer (accounts/ledgerpost.h), so the voucher always balances,
// both balances move with their lines and a process killed half way leaves
// the day as it was or as it was meant to be. Stations saving entries of
// one company at once take turns over a lock file in the company folder,
// so no entry of another station is lost and item numbers stay unique.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::cashbook {

// One entry as the party line holds it.
struct Entry {
    std::string serial;   // item number of the party line; its cash line has NEXTISNO of it
    std::string account;  // the party account, 7 characters
    double amount = 0;    // the party line's GLAMOUNT: above zero a receipt
    std::string ref;      // GLREFVNO
    std::string narration;
};

// What the user typed for an entry.
struct EntryInput {
    bool receipt = true;  // the side: receipts credit the party
    std::string account;
    double amount = 0;  // never below zero (refused): the side decides the sign
    std::string ref;
    std::string narration;
};

// The series of the cash book as keys hold it.
inline constexpr const char* kSeries = "CB ";
// The voucher number of a day: the last six characters of its YYYYMMDD.
std::string day_number(const rt::Value& date);
// The cash account of the settings, padded to 7.
std::string cash_account();

// The entries of the day in the order they were made (cash lines left out),
// each under its own item number: a write of the day whose writer died half
// way is finished first. None when the day cannot be read whole now (its
// key held too long elsewhere, or that finish refused, as on a full disk).
std::vector<Entry> day_entries(const rt::Value& date);

// The day made fit to be read, before a list shows its lines as the
// ledger holds them: a write of the day whose writer died half way is
// finished first, under the day's key, as day_entries finishes it. FALSE,
// with the reason in `why` in the clerk's words, when it cannot be now (the
// key held too long at another station, or the finish refused, as on a
// full disk): the list then shows none of the day's lines.
bool day_readable(const rt::Value& date, std::string* why = nullptr);

// The cash balance before the day (opening), after it (closing), both with
// the sign turned so that cash in hand is above zero, over the cash
// account's lines of every series; and its current balance (ACCURBAL as
// stored, below zero a debit).
struct DayBalances {
    double opening = 0, closing = 0, current = 0;
};
DayBalances day_balances(const rt::Value& date);

// The entry's amount field as its refusals name it.
inline constexpr const char* kAmountField = "Credit/Debit Amount";
// The refusal of an entry, "" when it may be saved: "Empty Account Code",
// "Nil Amount", "Please Change Account" (the cash account itself) or an
// amount below zero or too large for the ledger (vouchers/entry.h): the
// window makes a typed amount absolute, so a signed one reaching here is
// a caller's mistake and is never turned to the other side.
std::string entry_refusal(const EntryInput& in);

// Saves a new entry (`read` with no serial) or changes the entry `read`,
// as the window read it from the day's entries; FALSE with the reason in
// `error` (shown too) when nothing was written: the date's refusal
// (outside the financial year, vouchers/entry.h), the entry's, or the
// entry under that item number no longer being the one read (changed or
// removed at another station meanwhile). An item number once given on a
// day is never given to another entry of the day, so a window still
// listing a removed entry never meets another clerk's entry under it.
// The new entry's serial comes back in `serial_out`. A cash account left
// in credit is reported ("Negative Cash Balance ...") and saved all the same.
bool save_entry(const rt::Value& date, const Entry& read, const EntryInput& in, std::string* error = nullptr,
                std::string* serial_out = nullptr);
// Removes the entry `read` with its cash line; TRUE when it is gone
// already; FALSE (nothing changed, reason in `error`) when it could not be
// written or the entry under its item number is no longer the one read, or
// no line holds its number while the entry (account, amount, reference)
// stands under another.
bool remove_entry(const rt::Value& date, const Entry& read, std::string* error = nullptr);

}  // namespace accounts::cashbook
