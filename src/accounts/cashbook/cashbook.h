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

// The entries of the day in the order they were made (cash lines left out).
std::vector<Entry> day_entries(const rt::Value& date);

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

// Saves a new entry (serial empty) or changes the entry of that serial;
// FALSE with the reason in `error` (shown too) when nothing was written:
// the date's refusal (outside the financial year, vouchers/entry.h) or
// the entry's.
// The new entry's serial comes back in `serial_out`. A cash account left
// in credit is reported ("Negative Cash Balance ...") and saved all the same.
bool save_entry(const rt::Value& date, const std::string& serial, const EntryInput& in, std::string* error = nullptr,
                std::string* serial_out = nullptr);
// Removes the entry of that serial with its cash line; FALSE (nothing
// changed, reason in `error`) when it could not be written.
bool remove_entry(const rt::Value& date, const std::string& serial, std::string* error = nullptr);

}  // namespace accounts::cashbook
