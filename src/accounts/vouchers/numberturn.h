// The one claim of a voucher number of a series, for every writer that
// picks a number itself (the voucher entry window, the cheque return and
// the post-dated cheques' conversion, the expense generator, the VAT
// payment, the TDS entry, the interest debit notes, the change of a
// voucher's number): the number is chosen under the lock of the number
// table GLOBAL.DBF (waited for in rounds) and registered there, under "A"
// for this claim, where every other claimant looks, before the lock goes.
// The number chosen is the smallest number given back unused (pending)
// below the series' next, else the first from the series' next (its
// highest header or ledger line plus one), that no header, no ledger line,
// no posting journal and no other holder in the number table has.
//
// The claim keeps its number from other claimants until it is let go;
// the voucher is then written as a new one (PostVoucher::fresh), so that a
// number a writer outside the claims took meanwhile is refused, never
// written over, and claimed again (post_claimed below).
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/ref.h"

class GLOBALTABLE;

namespace accounts {
class LedgerSession;
struct PostVoucher;
}  // namespace accounts

namespace accounts::vouchers {

struct EntryVoucher;

class NumberTurn {
public:
    NumberTurn();
    // A claim of a window that has its own id in the number table (its
    // MACHINEID): the number is registered under that id, as the window's
    // own registrations of a typed number (ADDREC, DELREC) name it, and the
    // id stays the window's.
    explicit NumberTurn(const std::string& holder);
    // Lets go of the number claimed (as used) and of the claim's own
    // holder row.
    ~NumberTurn();
    NumberTurn(const NumberTurn&) = delete;
    NumberTurn& operator=(const NumberTurn&) = delete;

    // The series' next free number (six digits), registered for this
    // claim; the number claimed before is let go first. "" when the number
    // table's lock or its row could not be had: refusal() says so.
    std::string claim(const std::string& series);
    // The number given, registered for this claim (the number this claim
    // holds already stays held): FALSE (refusal() says why) when a
    // voucher, a posting journal or another holder has it, or the number
    // table's lock could not be had.
    bool claim_given(const std::string& series, const std::string& number);
    // The number claimed is no longer held for this claim: its voucher is
    // written, or the write was given up (`used`); or the number was never
    // used (a window left without saving) and is pending, to be handed out
    // again.
    void release(bool used = true);
    // The number claimed stays registered past this claim: its holder
    // lets it go in the number table itself (DELREC, as a window does).
    void keep() {
        series_.clear();
        number_.clear();
    }

    const std::string& number() const { return number_; }
    const std::string& refusal() const { return refusal_; }

private:
    bool lock();
    bool has_holder();
    bool held_elsewhere(const std::string& series, const std::string& number);
    bool register_number(const std::string& series, const std::string& number);

    // Held for the claim's life: the company's table may be closed or
    // opened again (GLOBALCLOSE, GLOBALOPEN) while a window holds its claim,
    // which then finds it closed, never freed.
    rt::Ref<GLOBALTABLE> table_;
    std::string holder_;
    bool own_holder_ = true;  // the holder row is the claim's, taken out at its end
    std::string series_, number_;
    std::string refusal_;
};

// Whether the number is free in the books: no header, no ledger line and
// no posting journal (a voucher being written, or cut short) has it.
bool number_free_in_books(const std::string& series, const std::string& number);

// Writes `v` as a new voucher of its series with its header: its number
// claimed through the turn, `ready` (when given) filling in what follows
// from the number, the write made fresh; a number taken meanwhile is
// claimed again. TRUE with the number in v.number; FALSE with the refusal
// in `error` (shown, unless the session leaves refusals to its caller).
// The number is let go of once the write is over.
bool post_claimed(LedgerSession& session, PostVoucher& v, NumberTurn& turn, std::string* error = nullptr,
                  const std::function<void(PostVoucher&)>& ready = {});

// The same for a voucher of voucher entry (save_voucher): TRUE with its
// number in v.number; FALSE with the refusal shown and in `error`, as
// save_voucher shows and hands back its own.
bool save_claimed(EntryVoucher& v, NumberTurn& turn, std::string* error = nullptr);

}  // namespace accounts::vouchers
