// A TDS entry's figures and the journal voucher that books it: the tax and
// the two cesses worked out in whole rupees from the amount paid or
// credited, the journal series (the first voucher type whose name holds
// "JOURNAL" and that is not blocked), and the voucher itself: the party
// debited with the tax and both cesses, the tax and cess accounts credited,
// written whole through LEDGERPOST (or refused, nothing written) under the
// series' next free number, claimed as every writer claims one
// (accounts/vouchers/numberturn.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace accounts::tds {

// The tax and the cesses of an entry, in whole rupees.
struct TdsAmounts {
    double tds = 0, higher_cess = 0, edu_cess = 0;
    double total() const { return tds + higher_cess + edu_cess; }
};

// The share of a base at a percentage, rounded to whole rupees.
double percent_of(double base, double percent);
// The tax from the amount at its percentage, then each cess from that tax.
TdsAmounts calculate(double amount, double tds_percent, double edu_percent, double higher_percent);

// The series of the journal voucher type (three characters), or "" when
// no unblocked voucher type's name holds "JOURNAL" (any case).
std::string journal_series();

struct TdsVoucherInput {
    int64_t entry_no = 0;
    int32_t date = 0;
    std::string party, tax, higher_account, edu_account;  // account codes
    double amount = 0;                                    // paid or credited
    TdsAmounts amounts;
};

// A line of the voucher: its item key, account, signed amount (below zero
// a debit) and narration.
struct TdsLine {
    std::string serial, account;
    double amount = 0;
    std::string narration;
};

// The amount in the narrations: two decimals, right-aligned in 13.
std::string narration_amount(double amount);
// The voucher's lines in order (party, tax, then each cess that is not 0).
std::vector<TdsLine> voucher_lines(const TdsVoucherInput& in);

enum class VoucherResult { Made, NoJournalType, Refused, AtOpening };

// Writes the voucher (lines, balances, header with its narration). With
// Made, `series` and `number` hold where it went. With AtOpening the
// voucher was begun but not written whole (a write failed, as on a full
// disk): its journal completes it when the company is next opened, its
// number stands in `series` and `number` and `error` says so. Otherwise
// nothing was written and `error` holds why (Refused: the ledger writer's
// message).
VoucherResult make_voucher(const TdsVoucherInput& in, std::string& series, std::string& number,
                           std::string* error = nullptr);

}  // namespace accounts::tds
