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
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/value.h"

namespace accounts::vouchers {

// One ordinary line of a voucher (the master account's line is made from
// the voucher's master account when it is written).
struct EntryLine {
    std::string serial;   // two characters, codes 128..254
    std::string account;  // seven characters
    double amount = 0;    // signed: below zero a debit
    std::string narration{};
    std::string ref{};     // GLREFVNO as written
    rt::Value due{};       // GLDUEDATE (NIL or an empty date: none)
    std::string cheque{};  // the cheque leaf the line is paid by ("" none)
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
    // A new voucher: refused with nothing written when its number is held
    // (a header, ledger lines, a voucher being written), never replacing
    // what holds it.
    bool fresh = false;
    // The stored voucher as it was read (load_voucher sets it): a change
    // that carries it is refused, with nothing written, when the voucher
    // under the number is no longer that one (removed, or another
    // writer's voucher under the same number).
    struct Read {
        rt::Value date;
        std::string ref_no;
        rt::Value ref_date;
        double amount = 0;
        std::string master;
        std::vector<std::pair<std::string, std::pair<std::string, double>>> lines;  // serial: account, amount
        // The header's row in VHEADER (0: not known): a voucher removed and
        // another given its number has its header in another row.
        long header_row = 0;
    };
    std::optional<Read> read;
};

// The largest amount a voucher line takes: a debit is stored below zero in
// GLAMOUNT (13 places, 2 decimals), so amounts stay below 1,000,000,000.00.
inline constexpr double kLargestAmount = 999999999.99;
// The refusal of an amount typed into a field (its name as the user sees
// it: "Debit Amount"): below zero, or too large for the ledger; "" when
// it may stand.
std::string amount_refusal(const std::string& field, double amount);
// The refusal of a voucher's date: empty ("Empty Date Not Allowed.") or
// outside the financial year of the settings (STARTFY to ENDFY: "Invalid
// Date. Date out of financial year."); "" when it may stand.
std::string date_refusal(const rt::Value& date);

// The master line's serial (Chr(128) twice).
std::string master_serial();
// The number as keys hold it: digits padded on the left with "0" to six.
std::string six(const rt::Value& number);

// The next number of a series: the highest stored number plus one (at
// least 1; the highest of the headers and of the ledger lines, so that
// lines left without a header keep their number), and the date of the
// voucher header that holds the highest number (an empty date when the
// series has none). `vheader` is a VHEADER server to
// read (order, filter and record are given back), or NIL for an own one.
struct Proposal {
    int64_t number = 1;
    rt::Value last_date;
};
Proposal next_number(const rt::Value& vheader, const std::string& series);

// The number claimed for a station in the global number table (the one
// claim of voucher numbers, numberturn.h), registered under "A" for `user`
// until `user` lets it go (DELREC). 0 when the table is not open or could
// not be locked (its message shown).
int64_t reserve_number(const std::string& series, const std::string& user);

// Whether the ledger holds lines of the voucher (its header or not).
bool number_has_lines(const std::string& series, const std::string& number);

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
// "" when the voucher may be written; else the refusal: its date (as
// date_refusal), no lines, a blank account, an amount of a line or of the
// master line too large for the ledger, or for a voucher without master
// account "Voucher is UnBalanced by " and the difference with its side.
std::string fault(const EntryVoucher& v);

// Writes the voucher whole: its lines (the master line first) and its
// header row (VHEADER, appended or rewritten; the voucher narration with
// the lines) through the ledger writer in one journal, replacing an
// earlier posting of the same series and number, so that a writer killed
// or broken off half way is finished whole at the next opening. Lines of
// the earlier posting that are gone give their bill links back (or to the
// post-dated cheque whose deposit made them, which is pending again once
// they are gone and stays presented while they stand, also after a kill on
// the way) and free their cheque leaves; the
// cheque leaves of the lines are tied. FALSE with the message when the
// voucher was refused: then nothing changed (or, when the message says so,
// the next opening completes it). The ledger writer's refusals are shown
// as it makes them, unless `caller_shows`: then the message is only handed
// back, for a caller that shows it once itself (the voucher form). A new
// voucher refused because its number was taken meanwhile sets `taken`
// (a writer that claimed the number itself claims another).
bool save_voucher(const EntryVoucher& v, std::string* error = nullptr, bool caller_shows = false,
                  bool* taken = nullptr);
// Removes the lines of a stored voucher (balances, links, narrations, cheque
// leaves and post-dated cheque links undone). With `header` the header row
// and the voucher narration go too, in the journal of the lines. A
// post-dated cheque whose deposit made the voucher is pending again with its
// links once the voucher is gone, and stays presented while it stands, also
// after a kill on the way. FALSE with the message when refused. With `read`
// (the voucher as load_voucher read it) the removal names that voucher: it
// is refused, with nothing changed, when the voucher under the number is no
// longer that one (removed, changed, or another writer's under the number).
bool remove_voucher(const std::string& series, const std::string& number, bool header, std::string* error = nullptr,
                    const EntryVoucher::Read* read = nullptr);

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
// entry, with item numbers from Chr(128) twice upward. TRUE; FALSE (nothing
// moved) when the links cannot be opened.
bool MOVELINKSTOPDC(rt::Args a);
