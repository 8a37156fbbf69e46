// Bill-by-bill links of one ledger line (the current line): a bill link
// ties it to another line of its account and moves the two running totals
// (GLLINKED of the bill, GLLINK of the current line); an account
// adjustment moves part of the current line's amount into a line generated
// in the same voucher for another account, the voucher written again whole
// through the voucher writer. Both are undone by the reversal of their
// link row. A bill link never settles more than the bill has pending.
//
// Amounts are signed as in the ledger (below zero a debit); the amount of a
// link row is the credit entered less the debit entered.
//
// Every write below runs inside the balances' turn, taken by the caller
// with link_write_turn() before it locks or appends the link row.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace accounts {
class BalanceTurn;
}

namespace accounts::vouchers {

// The balances' turn of a write of links (accounts/ledgerpost.h), shared:
// a link moves the totals of the two lines it ties, and an account
// adjustment writes its voucher again. Taken before the link row is locked
// (the row of the links window's form, or one appended for a new link) and
// held till the row is let go: the recounts that hold the turn alone lock
// link rows (a voucher's number changed, the removal of a writer that died
// finished), so a writer waiting at the turn's door with its row held would
// wait on one that waits on it. Vouchers whose writers died are finished
// first, outside the turn. Null when the wait was given up (or this
// station's own kept change cannot be given back): the caller says
// accounts::balances_recounted(...) and writes nothing.
std::unique_ptr<BalanceTurn> link_write_turn();

// A ledger line's key: series (3), voucher number (6, padded on the left
// with "0"), item serial (2).
struct LineKey {
    std::string series, number, serial;
    static LineKey of(const rt::Value& series, const rt::Value& number, const rt::Value& serial);
    std::string text() const { return series + number + serial; }
    bool operator==(const LineKey&) const = default;
};

// What the link windows keep of a line.
struct LineTotals {
    bool found = false;
    std::string account;  // 7 characters
    rt::Value date;
    double amount = 0, link = 0, linked = 0;
    // The open (due) amount: amount + links made from it + links made to it.
    double available() const;
};

// The line of the key in the ledger (sought in order GL_SR, which the
// ledger is left in).
LineTotals read_line(DBFSERVER& ledger, const LineKey& key);

// The check of an amount typed on the link form: `typed` the debit (or,
// with `debit` false, the credit) amount, `bill_available` the chosen
// bill's signed due amount, `adjustable` what the current line may still
// take (signed). "" when it is acceptable, "INVALID_NOMESSAGE" for a
// negative amount, else the message.
std::string amount_refusal(double typed, double bill_available, double adjustable, bool debit);

// The link row under `links` (appended and locked by the caller) made a
// bill link of amount h from `line` to `bill`, the totals moved and the
// line's link summary rewritten (a row being changed is reversed first,
// reverse_link). Refused (FALSE, message in `error`, nothing written) when the bill is
// gone, is the line itself, or the amount would settle more than the bill
// has pending or on the wrong side. The pending amount is read and checked
// under the bill's row lock, held till the bill's total has moved ("The bill
// is in use at another node" while another station holds it).
bool save_bill_link(DBFSERVER& links, DBFSERVER& ledger, const LineKey& line, const LineKey& bill, double h,
                    const std::string& remark, std::string* error);

// The link row under `links` made an account adjustment of amount h from
// `line` against `account`: the current line gives h to a line of the same
// voucher for that account (serial `serial`, or a free one from Chr(254)
// Chr(128) when it is empty, given back), the voucher written again whole.
// Refused (FALSE, message in `error`, nothing written) when the line is
// gone or the voucher writer refuses.
bool save_account_adjustment(DBFSERVER& links, const LineKey& line, const std::string& account, double h,
                             const std::string& remark, std::string& serial, std::string* error);

// The effect of the stored row under `links` undone (the row itself left
// as it is): a bill link gives the amount back to both totals, an account
// adjustment takes its amount back from the generated line (which goes
// with its narration once empty). FALSE (message in `error`) when the
// voucher writer refused; then nothing changed.
bool reverse_link(DBFSERVER& links, DBFSERVER& ledger, std::string* error);

// The stored row under `links` reversed, deleted and the line's link
// summary rewritten. FALSE (message in `error`, the row kept) when the
// reversal was refused.
bool remove_link(DBFSERVER& links, DBFSERVER& ledger, std::string* error);

// A serial of the voucher's lines that no line uses, counting from
// Chr(254) Chr(128) with NEXTISNO; empty when none is left.
std::string free_generated_serial(DBFSERVER& ledger, const std::string& series, const std::string& number);

// Moves amount h of the voucher's line `from` into its line `to` (made for
// `account` with `narration` when the voucher has none of that serial;
// dropped when it is left empty), the voucher written whole through the
// voucher writer, inside the caller's link_write_turn(). FALSE with the
// message when refused.
bool move_within_voucher(const LineKey& from, const std::string& to, const std::string& account, double h,
                         const std::string& narration, std::string* error);

}  // namespace accounts::vouchers
