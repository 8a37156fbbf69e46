#include "accounts/vouchers/numberturn.h"

#include <cstdlib>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numbertools.h"
#include "core/context.h"
#include "core/globaltable.h"
#include "core/ui.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace accounts::vouchers {

namespace numberturn_cpp {

const char* const kLockRefused = "Could not lock Global Table to generate new no.";
// How many numbers one write claims before it gives up: each claim after
// the first follows a number another writer took meanwhile.
constexpr int kClaims = 100;

std::string six_digits(long long n) { return rt::padl(std::to_string(n), 6, '0'); }

}  // namespace numberturn_cpp

using namespace numberturn_cpp;

bool number_free_in_books(const std::string& series, const std::string& number) {
    return number_free(series, number) && !voucher_in_journal(series_key(series), normal_number(number));
}

NumberTurn::NumberTurn() {
    table_ = rt::Ref<GLOBALTABLE>(GOGLOBALTABLE.is_object() ? dynamic_cast<GLOBALTABLE*>(GOGLOBALTABLE.object_value())
                                                            : nullptr);
    if (table_ && !table_->used()) table_ = nullptr;
    // A station that holds the table alone (a renumbering keeps the other
    // stations out) has no other claimant to meet there: the books decide.
    if (table_ && table_->area() && !table_->area()->shared()) table_ = nullptr;
}

NumberTurn::NumberTurn(const std::string& holder) : NumberTurn() {
    // A window without an id of its own (no number table when it opened)
    // claims under an id of the claim's own.
    if (rt::alltrim(holder).empty()) return;
    holder_ = rt::padr(holder, 15);
    own_holder_ = false;
}

NumberTurn::~NumberTurn() {
    try {
        release();
        if (own_holder_ && table_ && table_->used() && !holder_.empty())
            table_->DELMACHINEID(Value(GLOBALTABLE::kClaimIdKey), Value(holder_));
    } catch (...) {
    }
}

bool NumberTurn::lock() {
    if (table_->lock_table()) {
        table_->refresh();
        return true;
    }
    refusal_ = kLockRefused;
    return false;
}

// The claim's own holder in the table, unique among the stations and the
// windows of the company (a window id, as each entry window has one),
// taken under the table's lock so that two claims never take one id.
bool NumberTurn::has_holder() {
    if (!holder_.empty()) return true;
    if (!lock()) return false;
    holder_ = table_->GENMACHINEID(Value(GLOBALTABLE::kClaimIdKey));
    table_->unlock();
    return !holder_.empty();
}

bool NumberTurn::held_elsewhere(const std::string& series, const std::string& number) {
    return !table_->SEEKINGLOBAL(Value(holder_), Value(true), Value(series), Value(number), Value(), Value(false));
}

// Under the table's lock, which goes with the registration's write.
bool NumberTurn::register_number(const std::string& series, const std::string& number) {
    const bool added = table_->ADDINGLOBAL(Value(holder_), Value(true), Value(series), Value(number));
    table_->unlock();
    if (!added) {
        refusal_ = kLockRefused;
        return false;
    }
    series_ = series;
    number_ = number;
    return true;
}

std::string NumberTurn::claim(const std::string& series_in) {
    release();
    refusal_.clear();
    const std::string series = series_key(series_in);
    const long long from = next_number(Value(), series).number;
    if (!table_) {
        // Without the number table (a company opened alone) the books
        // decide; the fresh write refuses a number taken meanwhile.
        long long n = from;
        while (!number_free_in_books(series, six_digits(n))) ++n;
        series_ = series;
        number_ = six_digits(n);
        return number_;
    }
    if (!has_holder() || !lock()) return {};
    // A number handed out before and given back unused is handed out
    // again, smallest first, unless a voucher or another holder took it
    // meanwhile: then it is pending no longer.
    for (const std::string& pending : table_->pending_below(Value(series), static_cast<double>(from))) {
        const std::string number = six_digits(std::strtoll(pending.c_str(), nullptr, 10));
        const bool free = number_free_in_books(series, number) && !held_elsewhere(series, number);
        table_->cancel_pending(Value(series), pending);
        if (free) return register_number(series, number) ? number_ : std::string();
    }
    for (long long n = from;; ++n) {
        const std::string number = six_digits(n);
        if (!number_free_in_books(series, number) || held_elsewhere(series, number)) continue;
        return register_number(series, number) ? number_ : std::string();
    }
}

bool NumberTurn::claim_given(const std::string& series_in, const std::string& number_in) {
    refusal_.clear();
    const std::string series = series_key(series_in), number = normal_number(number_in);
    // The number held already stays held (a window's number checked again).
    if (!number_.empty() && series == series_ && number == number_ && number_free_in_books(series, number))
        return true;
    release();
    if (!number_free_in_books(series, number)) {
        refusal_ = "Voucher No. Already Exists";
        return false;
    }
    if (!table_) {
        series_ = series;
        number_ = number;
        return true;
    }
    if (!has_holder() || !lock()) return false;
    // Read again under the lock: a claim made meanwhile is in the table, a
    // voucher written meanwhile in the books.
    if (!number_free_in_books(series, number)) {
        table_->unlock();
        refusal_ = "Voucher No. Already Exists";
        return false;
    }
    if (held_elsewhere(series, number)) {
        table_->unlock();
        refusal_ = "Voucher No. " + rt::alltrim(number) + " is being entered at another station";
        return false;
    }
    return register_number(series, number);
}

void NumberTurn::release(bool used) {
    if (!number_.empty() && table_ && table_->used())
        table_->DELREC(Value(holder_), Value(true), Value(series_), Value(number_), Value(used), Value("T"));
    series_.clear();
    number_.clear();
}

bool post_claimed(LedgerSession& session, PostVoucher& v, NumberTurn& turn, std::string* error,
                  const std::function<void(PostVoucher&)>& ready) {
    // A refusal of a number taken meanwhile is no refusal of the voucher:
    // the session tells nothing until the last.
    const bool quiet = session.refusals_to_caller(true);
    std::string refused;
    bool written = false;
    for (int claims = 0; claims < kClaims; ++claims) {
        const std::string number = turn.claim(v.series);
        if (number.empty()) {
            refused = turn.refusal();
            break;
        }
        v.number = number;
        v.fresh = true;
        v.with_header = true;
        if (ready) ready(v);
        refused.clear();
        written = session.post(v, &refused);
        if (written || !session.refused_as_taken()) break;
    }
    turn.release();
    session.refusals_to_caller(quiet);
    if (!written) {
        if (refused.empty()) refused = "No voucher number could be claimed: the voucher was not saved.";
        if (error) *error = refused;
        if (!quiet) core::ui().error_box(GOMAINWINDOW, refused);
    }
    return written;
}

bool save_claimed(EntryVoucher& v, NumberTurn& turn, std::string* error) {
    std::string refused;
    bool written = false;
    for (int claims = 0; claims < kClaims; ++claims) {
        const std::string number = turn.claim(v.series);
        if (number.empty()) {
            refused = turn.refusal();
            break;
        }
        v.number = number;
        v.fresh = true;
        refused.clear();
        bool taken = false;
        written = save_voucher(v, &refused, true, &taken);
        if (written || !taken) break;
    }
    turn.release();
    if (!written) {
        if (refused.empty()) refused = "No voucher number could be claimed: the voucher was not saved.";
        if (error) *error = refused;
        core::ui().error_box(GOMAINWINDOW, refused);
    }
    return written;
}

}  // namespace accounts::vouchers
