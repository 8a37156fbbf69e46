// The one writer of posted vouchers: a voucher handed over as parallel
// arrays (LEDGERPOST) replaces any earlier posting of the same series and
// number, keeps the accounts' current balances in step, and leaves the
// lines the bill-adjustment window attached to it (serials beginning with
// Chr(254)) in place, their amounts taken out of the voucher's first line.
// Beside it the routines every posting shares: the data-lock test, the
// removal of a voucher and of a line's bill links, moving amounts between
// a voucher's lines and the packed link summary of a line.
//
// A voucher is written whole or not at all. One whose debits and credits
// differ or that names an account the chart lacks is refused with a message
// and changes nothing; its key is locked against the other stations from
// the reading of its earlier lines to the end (VoucherLock below); while a
// voucher is being written a journal in the
// company folder describes it, so that one cut short by a killed process is
// written again from the journal when the company is next opened or by the
// next posting (see journal.h).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/order.h"
#include "core/turn.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class ACCOUNT;
class DBFSERVER;
class GRLEDGER;
namespace tables::accounts {
class LineLinks;
}

namespace accounts {

// One line of a voucher as the writer stores it.
struct PostLine {
    std::string serial;  // two characters, codes 128..254
    std::string account;
    double amount = 0;  // signed: below zero a debit
    std::string narration{};
    std::string ref{};
    rt::Value due{};       // the due date written when set_due
    bool set_due = false;  // FALSE: the line keeps the due date it had
};

// The header row (VHEADER) of a voucher of voucher entry: it is written
// and removed in the one journal of the voucher's lines, so that the next
// opening finishes both or neither. Its date and narration are the
// voucher's.
struct PostHeader {
    std::string ref_no;  // VHREFVNO
    rt::Value ref_date;  // VHREFDATE
    double amount = 0;   // VHAMOUNT
    std::string master;  // VHACISNO
};

// A voucher ready to write: series, number (six characters), date, the
// voucher narration and its lines (amounts below EPSILON already left out).
struct PostVoucher {
    std::string series, number;
    rt::Value date;
    std::string narration;
    std::vector<PostLine> lines;
    bool serials_given = false;  // the caller's serials: lines matched by serial
    bool removal = false;        // the voucher is being removed, attached lines too
    bool with_header = false;    // its header row is written (or removed) with it
    PostHeader header;
    // A new voucher: refused, with nothing written, when a header row,
    // ledger lines or another voucher being written hold its number.
    bool fresh = false;
    // A change of a stored voucher names the voucher it read (its header
    // and its lines, the attached ones aside): refused, with nothing
    // written, when the voucher under that number is no longer that one
    // (removed, or another writer's voucher now holds the number).
    struct Read {
        rt::Value date;
        PostHeader header;
        std::vector<std::pair<std::string, std::pair<std::string, double>>> lines;  // serial: account, amount
        long header_row = 0;  // the header's row in VHEADER (0: not known)
    };
    std::optional<Read> read;
};

// The voucher of LEDGERPOST's twelve arguments (series, number, date, code
// array, amount array, voucher narration, reference, due date, narration
// array, reference array, due-date array, serial array).
PostVoucher voucher_of(rt::Args a);

// What an earlier line of a voucher carried that posting keeps.
struct KeptLine {
    std::string serial, account;
    double link = 0, linked = 0;
    std::string exported;
    rt::Value due;
    // What the line's links made of those totals when they were read
    // (tables/accounts/links.h): the line that takes the serial gets the
    // totals moved by what other stations linked or unlinked since.
    bool counted = false;
    double made = 0, reserved = 0;
};

// The open ledger and chart a run posts through: opened once for many
// vouchers, closed with the object.
class LedgerSession {
public:
    LedgerSession();
    ~LedgerSession();
    LedgerSession(const LedgerSession&) = delete;
    LedgerSession& operator=(const LedgerSession&) = delete;

    bool usable() const;
    GRLEDGER& ledger() { return *ledger_; }
    ACCOUNT& accounts() { return *accounts_; }
    // The voucher headers, opened on first use (null when they cannot be).
    DBFSERVER* headers();

    // Writes the voucher (see the top of this file). FALSE with the message
    // in `error` (also shown in an error box, unless the session was told
    // that its caller shows it) when it was refused.
    bool post(const PostVoucher& v, std::string* error = nullptr);
    // From now on post() and remove() hand their refusals back in `error`
    // without showing them, and the vouchers of killed writers finished
    // through the session are finished without a word: the caller tells
    // the user once, in its own way (a form's OK refused with the message,
    // a run taken back whole).
    void leave_refusals_to_caller() { quiet_ = true; }
    bool leaves_refusals_to_caller() const { return quiet_; }
    // The same for a while (TRUE) or no longer (FALSE): what was set before.
    bool refusals_to_caller(bool quiet) {
        std::swap(quiet_, quiet);
        return quiet;
    }
    // What refused the last voucher post() refused, in a few words ("the
    // balance of account TAX could not be updated"), for a caller that words
    // its own message.
    const std::string& refusal_cause() const { return cause_; }
    // Whether post() refused the last voucher, a new one (fresh), because
    // its number was taken: a header, ledger lines or another writer have
    // it. Nothing was written; a writer that claimed the number itself
    // claims another (accounts/vouchers/numberturn.h).
    bool refused_as_taken() const { return taken_; }
    // The vouchers post() and remove() refused so far (each said or handed
    // back as it was refused), for a run's last word.
    long refused() const { return refused_; }
    // Refusals since the count was `count` that were not the caller's
    // vouchers (a dead writer's finished on the way) are not counted.
    void forget_refusals_since(long count) { refused_ = std::min(refused_, count); }
    // The same for a voucher whose earlier lines are gone already: what
    // they carried is given.
    bool post_restoring(const PostVoucher& v, const std::vector<KeptLine>& kept);
    // Removes every line of the voucher (attached ones too) with its
    // narrations and links, taking the amounts off the balances, and with
    // `with_header` its header row in the same journal. FALSE with the
    // message in `error` (also shown) when the ledger cannot be opened or a
    // balance cannot be had: then nothing changed; or when the header row cannot be dropped now (its
    // table held at another station): then the lines are gone and the
    // journal drops the header at the next posting or opening, as the
    // message says.
    bool remove(const std::string& series, const std::string& number, std::string* error = nullptr,
                bool with_header = false);

private:
    bool write(const PostVoucher& v, std::string* error, const std::vector<KeptLine>* restore);
    // The rows of the session's tables still locked when its outermost
    // write or removal ends (a write refused half way, a full disk) let go.
    void let_rows_go();
    // Counts a write or removal in hand; the outermost's end lets the rows go.
    struct Outermost;
    int writing_ = 0;

    rt::Value ledger_value_, accounts_value_, headers_value_;
    GRLEDGER* ledger_ = nullptr;
    ACCOUNT* accounts_ = nullptr;
    DBFSERVER* headers_ = nullptr;
    // The link totals of lines, through a link table opened at its first use.
    std::unique_ptr<tables::accounts::LineLinks> line_links_;
    tables::accounts::LineLinks& line_links();
    bool quiet_ = false;
    std::string cause_;
    long refused_ = 0;
    bool taken_ = false;
};

// A posting run's ledger: while it lives, LEDGERPOST and DELETEGLVOUCHER
// write through its session instead of opening the tables for each
// voucher, and the vouchers a killed run left are finished when it starts.
class RunScope {
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    LedgerSession& session() { return session_; }

private:
    LedgerSession session_;
    LedgerSession* outer_;
};

// The first serial of a voucher: the characters of codes 128 and 129.
std::string first_serial();

// The rows a writer appended but was killed before it keyed them: the rows
// of the open table whose key fields are all blank (found from a soft
// seek of `blank_key` in `order`, the order those fields begin) and that no
// station holds locked (one still being keyed is) are deleted. The number
// deleted.
int drop_unkeyed_rows(DBFSERVER& table, const core::Order& order, const std::string& blank_key,
                      const std::vector<rt::Symbol>& key_fields);
// The same for the bill links, the voucher headers and the pending-posting
// register of the company folder, when a company is made current (after
// the journals are finished). The number deleted.
int drop_unkeyed_rows_on_opening();

// A voucher's key held against the other stations while one writer reads
// its lines and writes them again: a byte of the ledger's lock file in the
// company folder for each key (core/locktable.h), waited for as the table
// layer waits for its short locks. Two stations posting or removing one voucher at once
// take turns, so neither takes the other's earlier amounts off the
// balances. Taken again by the process that holds it (a write nested in
// another of the same voucher), it is simply kept. held() is FALSE when
// the wait was given up or the lock file cannot be had. Without `wait`
// it is taken only if no other process holds it at that moment.
class VoucherLock {
public:
    VoucherLock(const std::string& series, const std::string& number, bool wait = true);
    ~VoucherLock();
    VoucherLock(const VoucherLock&) = delete;
    VoucherLock& operator=(const VoucherLock&) = delete;
    bool held() const { return held_; }

private:
    unsigned long long byte_ = 0;
    bool held_ = false;
    bool day_ = false;  // a day's posting turn (core/locktable.h)
};

// A day's posting turn. A run that posts a day's documents into the ledger
// holds it from its marking the day pending (POSTDUE) to its marking it
// posted, and a removal of a day's postings holds it while it marks the day
// pending and takes a voucher out: two such runs of one day take turns, so
// that a run killed half way leaves the day listed as pending and no other
// run's end marks it posted over what the killed one left half done. A
// byte of the ledger's lock file as a voucher's key is, waited for as that
// is (core/locktable.h: it ranks below the keys). Once had, the vouchers
// of writers that died are finished (journal.h), so that a voucher a
// killed run of the day left in its journal is whole before the day is
// read and written again, never after.
//
// The finish of a dead writer's voucher holds the turn of the voucher's
// day too (the writer may have held it), taken only when no other station
// holds it: one that does finished the day's vouchers of dead writers as
// it took the turn, so the voucher is left for the next finish rather
// than written back in the middle of that station's run.
class PostingDay {
public:
    explicit PostingDay(int32_t day);
    struct ForFinish {};
    PostingDay(int32_t day, ForFinish);
    bool held() const { return key_.held(); }

private:
    VoucherLock key_;
};

// The balances' turn (core/turn.h: its door, its waits and refusals). A
// writer that moves current balances with the lines they stand for, or
// bill links with the totals they make and reserve, holds it shared from
// its first move to its last (every write and removal of a voucher does,
// and every cheque write); a recount that sets balances or link totals from
// the ledger, or writes what it read of them, holds it alone, so that no
// live writer stands half way while the ledger is summed. Its file and
// bytes, its rank among the other locks and its takers, writers, recounts,
// deletions and merges one by one, are its row of core/locktable.h.
//
// The undo of a rewrite whose writer died comes before anyone writes beside
// what the dead run left: at the opening, before a new rewrite, as a
// recount's turn is taken (recount_turn), and at the first entry of a
// writer in its process, which leaves the turn for it and comes in again
// once it is done (or is refused while it cannot be: core/turn.h). The
// windows that enter documents are kept out of the recounts besides by
// their document hold (core/maintlock.h), which every recount's maintenance
// lock refuses; the recalculation of the patients' balances (receipts.h)
// and the receipt link check (admin/validation/receiptlinks.h), whose
// writers are those windows and other maintenance tools, hold that lock
// alone.
//
// A writer's rows (a deposit holds its cheque's row, which names a voucher
// that stands, a receipt's re-posting its receipt's, a cheque form its own
// under its document hold) are rows no recount locks, so that a recount
// holding the turn never waits on a row of a writer waiting at its door.
// The links window's link row is one the recounts lock (a voucher's number
// changed, a dead writer's removal finished): the window takes the turn
// before it locks the row (accounts/vouchers/billlinks.h).
// The voucher import and a rewrite's undo post and remove vouchers inside
// the turn held alone, each under its voucher's key, the one take the lock
// table lets come below a turn held: a writer of the same voucher outside an
// entry window waits at the door with the key held until its clerk gives
// up.
class BalanceTurn : public core::Turn {
public:
    explicit BalanceTurn(Kind kind);
};

// A whole-ledger recount's turn: the balances' turn alone, and then the
// change logs of dead writers that no station is giving back now given
// back, so that the recount sums none of their rows. Null when the turn
// could not be had: recount_refused(task) says why (the kept log's cause
// while a station keeps a change it could not give back, whose writer's
// turns it keeps; else that writers are at work).
std::unique_ptr<BalanceTurn> recount_turn();
std::string recount_refused(const std::string& task);
// What a writer refused the turn says of its document ("voucher SI-000003
// was not saved"): the recount at another station, or this station's own
// kept change while it cannot be given back (core/turn.h), which says
// that nothing was changed unless `part_written` (a deposit whose voucher
// stands); and that cause alone, as a clause.
std::string balances_recounted(const std::string& what, bool part_written = false);
std::string balances_recount_cause();

}  // namespace accounts

// LEDGERPOST(series, number, date, codes, amounts, narration, reference,
// due date, narrations, references, due dates, serials): TRUE when the
// voucher was written, FALSE when it was refused (message shown).
bool LEDGERPOST(rt::Args a);
// HISTLOCK(date, show): FALSE when the date is on or before the data-lock
// date HISTORYDT of the system settings (with the message when asked).
bool HISTLOCK(const rt::Value& date, const rt::Value& show = {});
// DELETEGLVOUCHER(series, number): every line of the voucher removed with
// its narrations and links, balances undone. TRUE; FALSE (message shown,
// nothing changed) when the ledger cannot be opened or an account's
// balance cannot be locked.
bool DELETEGLVOUCHER(const rt::Value& series, const rt::Value& number);
// DELETEGLLINKS(series, number, serial, ledger): the links of one line in
// both directions removed, their amounts undone. TRUE; FALSE (nothing
// removed) when the links or the ledger cannot be opened.
bool DELETEGLLINKS(const rt::Value& series, const rt::Value& number, const rt::Value& serial,
                   const rt::Value& ledger = {});
// LINKLEDDEL(series, number, serials, amounts): amount i taken off the line
// of serial i (and off its account); a line left below EPSILON goes. TRUE;
// FALSE (message shown, nothing changed) when an account's balance cannot
// be locked, or (nothing changed) the chart or the ledger cannot be opened.
bool LINKLEDDEL(const rt::Value& series, const rt::Value& number, const rt::Value& serials, const rt::Value& amounts);
// GLLINKUPD(fill, series, number, serial): keeps the packed link summary of
// one line, or with the fill flag fills an empty GLLINK from every link. TRUE.
bool GLLINKUPD(const rt::Value& fill, const rt::Value& series, const rt::Value& number, const rt::Value& serial);
namespace accounts {
// The summary text of the links a line made (`key`: its series, number and
// serial) through an open link table, left in the order of the lines that
// made them; with `linked`, each linked voucher's number as a rewrite being
// planned will leave it (given the link's linked series and number).
using LinkedNumber = std::function<std::string(const std::string& series, const std::string& number)>;
std::string link_summary_text(DBFSERVER& links, const std::string& key, const LinkedNumber& linked = {});
}  // namespace accounts
// GETLINKSTR(series, number, serial): the summary text of one line's links.
std::string GETLINKSTR(const rt::Value& series, const rt::Value& number, const rt::Value& serial);
