// The posting journal: while a voucher is being written, a file in the
// company folder ("POST<tag>.JNL") holds the whole voucher and what its
// earlier lines carried (bill-link totals, due dates), under a lock that
// lives as long as the writing process. Each station keeps one such file
// from its first voucher to its end, writes each voucher into it and
// empties it once the voucher is whole: an empty journal holds nothing to
// finish. A journal whose lock can be had belongs to a process that died
// (mid-voucher when it holds one): the next opening of the
// company (or the next posting, whichever comes first) takes the voucher's
// rows out (a removal with their bill links and narrations), sets the
// current balances of every account it named to opening balance plus
// ledger lines, and writes the voucher again from the journal, so no
// voucher is ever left half written. A voucher of voucher entry carries its
// header row in the same journal: it is written again (or removed) with
// the lines. A journal cut short itself (no end mark) was written before
// anything in the tables changed and is dropped. A journal is emptied only
// once its voucher is whole or nothing of it was changed: a write broken
// off by an error (a full disk) leaves it for the next opening, under a
// name of its own. A new journal name is told to the other stations by
// the count file beside it ("POSTJNL.CNT", a byte for each name), so that
// a posting lists the folder only when a journal may have come.
#pragma once

#include <string>
#include <vector>

#include "accounts/ledgerpost.h"

namespace accounts {

namespace journal_cpp {
struct Slot;
}

class Journal {
public:
    // Writes the journal of the voucher; nothing when the company folder
    // cannot take a file (the message is shown and the voucher is refused).
    Journal(const PostVoucher& v, const std::vector<KeptLine>& kept, const std::vector<std::string>& old_accounts);
    // Empties the journal for this process's next voucher when drop() was
    // called; otherwise (the writer was broken off) leaves it as keep()
    // does.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    bool ok() const { return fd_ >= 0; }
    // The voucher is whole, or the tables are as they were before it: the
    // journal goes when the writer is done. Not when an error was answered
    // since the journal was written (a write that failed and was passed
    // over): the journal then stays for the next opening.
    void drop();
    // Leaves the journal for the next opening or posting to finish once
    // this writer is done with it (its lock then ends): this process's
    // next voucher takes another journal, of a name of its own.
    void keep();
    const std::string& path() const { return path_; }
    // Whether the journal stays for the next opening to finish its voucher
    // whole: kept, or not dropped (drop() not called yet, or an error was
    // answered since it was written).
    bool stays() const { return fd_ >= 0 && (keep_ || !drop_); }

private:
    journal_cpp::Slot* slot_ = nullptr;
    std::string path_;
    int fd_ = -1;
    bool keep_ = false, drop_ = false;
    unsigned long errors_at_ = 0;
};

// The message of a write or removal broken off with its journal left for
// the next opening, which completes it: "Voucher <name> could not be
// written whole (<cause>): the voucher will be completed when the company
// is next opened." (a removal: "removed whole", "the removal will be
// completed ..."). No cause: no brackets.
std::string completed_at_opening(const std::string& name, const std::string& cause, bool removal = false);

// Whether a posting journal of the company folder names the voucher (one
// being written, or one cut short and not finished yet).
bool voucher_in_journal(const std::string& series, const std::string& number);

// After a voucher's writer has answered: whether writes failed on the way
// (errors the handler was told of and answered since `errors_at`, as on a
// full disk) while the voucher's journal stands, so that the voucher is
// not whole now and the next opening completes it. `told` then gets
// completed_at_opening's message.
bool left_to_opening(const std::string& series, const std::string& number, unsigned long errors_at,
                     std::string& told);

// The last word of a run over many documents (`run`: "posting",
// "re-posting") that was not whole: writes failed on the way (errors the
// handler was told of and answered since `errors_at`, as on a full disk)
// or the ledger writer refused vouchers (`refused`, each said as it was).
// "" when neither happened, else what stands: the vouchers written, those
// cut short completed when the company is next opened, and the run to be
// made again.
std::string run_not_whole(const std::string& run, unsigned long errors_at, long refused);

// Finishes every voucher of the company folder whose writer died; the
// number finished. Called by every posting run before it starts, by
// LEDGERPOST outside a run and before a voucher's own write. A voucher
// that cannot be finished now (an account row held elsewhere, a write that
// fails) keeps its journal for the next time, without a word: what another
// station's voucher met is not the result of the write that follows, which
// is told on its own (its write errors are answered here, its refusals
// neither shown nor counted as the session's). The empty journal of a
// station that died is removed, and so is a journal an earlier release
// was making when its writer died ("POST*.JNL.NEW"), when the folder is
// listed. The folder is listed only when the count file moved since this
// process last listed it.
int finish_cut_short(LedgerSession& session);

// Under the voucher's key (VoucherLock), before the voucher is written or
// removed: a journal of a writer of the same voucher that died is finished
// first, so that it never lands after this write, over it, as silently as
// finish_cut_short. FALSE when such a journal cannot be finished now
// (another station is finishing it, or its finish failed): the write is
// refused; `write_failed` tells whether a write of the finish failed (a
// full disk) rather than another station holding it.
bool finish_journals_of(LedgerSession& session, const std::string& series, const std::string& number,
                        bool* write_failed = nullptr);

// The same when a company is made current, before anything reads its
// ledger: the ledger is opened only when the company folder holds a
// journal. With `tell` (the opening's own finish) a voucher left for the
// next time is said, and its failed writes go to the error handler, and
// the folder is listed afresh. The number finished.
int finish_cut_short_on_opening(bool tell = true);

}  // namespace accounts
