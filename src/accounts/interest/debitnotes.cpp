/*
 * Turns ticked late-payment rows into posted vouchers and keeps each row's CRDRNO in step with
 * them. make_notes walks the table from the top, make_note posts the voucher of one row, and
 * set_note_number records the outcome in that row. CRDRNO is the shared state: without_note reads
 * it, and editing, removal and posting all depend on its answer. Apart from make_notes, the
 * functions that take the table work on its current row, so the caller must position it first.
 */
#include "accounts/interest/debitnotes.h"

#include <cstdlib>

#include "accounts/interest/fields.h"
#include "accounts/interest/latepay.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numberturn.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/vouchers.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"

class INTCRDR;

using rt::Value;

namespace accounts::interest {

namespace debitnotes_cpp {

// Zeros fill the left side: 42 becomes "000042".
std::string six(long n) { return rt::padl(std::to_string(n), 6, '0'); }

// The casts are needed because a braced list does not accept the narrowing from int to char.
std::string serial(int a, int b) { return std::string{static_cast<char>(a), static_cast<char>(b)}; }

// A failed lock returns false with the row unchanged, and the caller decides what that means for
// the voucher or the count.
bool set_note_number(core::TableOf<INTCRDR>& rows, const std::string& text) {
    if (!rows.RECLOCK(Value())) return false;
    rows.put(::names::INTCRDR::Fld::CRDRNO(), Value(text));
    rows.COMMITANDUNLOCK();
    return true;
}

// The note of the current row, under a number claimed for it and written
// with its header as a new voucher; whether it was written whole.
bool make_note(core::TableOf<INTCRDR>& rows, vouchers::NumberTurn& turn, LedgerSession& session,
               const std::string& series, const Value& day, const std::string& interest_account) {
    const double interest = number_of(rows, ::names::INTCRDR::Fld::INTAMT());
    const std::string narration = note_narration(rows);
    const std::string entry = six(static_cast<long>(number_of(rows, ::names::INTCRDR::Fld::ENTRYNO())));
    PostVoucher v;
    v.series = series;
    v.date = day;
    v.narration = narration;
    v.serials_given = true;
    // The two lines carry their own serials and cancel out: interest of 150.00 gives -150.00 for
    // the customer and 150.00 for the interest account.
    v.lines.push_back({serial(128, 128), rt::rtrim(tables::field_text(rows, ::names::INTCRDR::Fld::ACISNO())),
                       -interest, narration, entry, day, true});
    v.lines.push_back({serial(128, 129), rt::rtrim(interest_account), interest, narration, entry, day, true});
    v.header.ref_no = "INT-" + entry;
    v.header.ref_date = day;
    v.header.amount = interest;
    v.header.master = "";
    // A failed posting leaves CRDRNO as it was, so the row can be tried again at the next OK.
    // v.number is read only after success.
    if (!vouchers::post_claimed(session, v, turn)) return false;
    // Without its number in the row the note is taken back.
    if (!set_note_number(rows, series + v.number)) {
        // If the voucher stayed, no row would point to it, and the next OK would find this row
        // still without a note and post a second one.
        session.remove(series, v.number, nullptr, true);
        return false;
    }
    return true;
}

}  // namespace debitnotes_cpp

using namespace debitnotes_cpp;

// The trim matters because "_NO_INT" is shorter than "00000000" and may be followed by blanks in
// the field. Any other content, an empty field included, counts as a note number.
bool without_note(core::TableOf<INTCRDR>& rows) {
    const std::string no = rt::rtrim(tables::field_text(rows, ::names::INTCRDR::Fld::CRDRNO()));
    return no == kUndecided || no == kNotCharged;
}

// A row with a note is closed to edits, since a new rate or date would move its interest away from
// the amount already posted.
bool may_edit(core::TableOf<INTCRDR>& rows, const rt::Symbol& field) {
    using F = ::names::INTCRDR::Fld;
    if (field != F::CREATE() && field != F::CHQDT() && field != F::INTRATE()) return false;
    return without_note(rows);
}

void edited(core::TableOf<INTCRDR>& rows, const rt::Symbol& field) {
    // CREATE may be edited too but feeds no figure, so it leaves here before a lock is taken.
    if (field != ::names::INTCRDR::Fld::INTRATE() && field != ::names::INTCRDR::Fld::CHQDT()) return;
    if (!rows.RECLOCK(Value())) return;
    if (field == ::names::INTCRDR::Fld::CHQDT()) {
        int32_t end = date_of(rows, ::names::INTCRDR::Fld::CHQDT());
        if (end == 0) end = date_of(rows, ::names::INTCRDR::Fld::RCPTDT());
        // Stored before the interest is worked out, because that step reads LTPDAYS back from the
        // row. A due date of 10 April and a cheque of 25 April give 15 days; a cheque before the
        // due date gives a negative count.
        rows.put(::names::INTCRDR::Fld::LTPDAYS(), Value(end - date_of(rows, ::names::INTCRDR::Fld::DUEDT())));
    }
    rows.put(::names::INTCRDR::Fld::INTAMT(),
             Value(interest_amount(number_of(rows, ::names::INTCRDR::Fld::DUEAMT()),
                                   number_of(rows, ::names::INTCRDR::Fld::LTPDAYS()),
                                   number_of(rows, ::names::INTCRDR::Fld::INTRATE()))));
    rows.COMMITANDUNLOCK();
}

bool remove_row(core::TableOf<INTCRDR>& rows) {
    if (rows.eof() || !without_note(rows)) return false;
    if (!rows.RECLOCK(Value())) return false;
    rows.delete_record();
    // The deletion is committed while the row is still current; only then does the position move
    // on.
    rows.COMMITANDUNLOCK();
    rows.skip(1);
    if (rows.eof()) rows.go_top();
    return true;
}

std::string note_narration(core::TableOf<INTCRDR>& rows) {
    return "Interest for payment delayed by " +
           rt::format_number(number_of(rows, ::names::INTCRDR::Fld::LTPDAYS()), 4, 0) + " days Of Invoice No. " +
           tables::field_text(rows, ::names::INTCRDR::Fld::INVNO()) + " dated " +
           rt::dtoc(date_of(rows, ::names::INTCRDR::Fld::INVDT())) + " Recd. Rs. " +
           rt::format_number(number_of(rows, ::names::INTCRDR::Fld::RECDAMT()), 13, 2) + " Amount Due Rs." +
           rt::format_number(number_of(rows, ::names::INTCRDR::Fld::DUEAMT()), 13, 2);
}

NotesMade make_notes(core::TableOf<INTCRDR>& rows, const std::string& series, const Value& day,
                     const std::string& interest_account) {
    NotesMade out;
    if (rt::alltrim(series).empty()) {
        out.error = "Select the voucher series of the debit notes first.";
        return out;
    }
    if (rt::alltrim(interest_account).empty()) {
        out.error = "No interest account is set in the settings.";
        return out;
    }
    // "SA" becomes "SA ", so the number that make_note appends starts at the fourth character of
    // CRDRNO.
    const std::string sr = rt::padr(series, 3);
    {
        LedgerSession session;
        if (!session.usable()) {
            out.error = "The ledger could not be opened.";
            return out;
        }
        // One turn serves all notes of the run. Declared after the session, it is also destroyed
        // before it.
        vouchers::NumberTurn turn;
        for (rows.go_top(); !rows.eof(); rows.skip(1)) {
            // Rows already marked "_NO_INT" are marked and counted again, so not_charged covers
            // the unticked rows of this run, not just newly marked ones. A row that cannot be
            // locked is not counted.
            if (!rt::is_true(rows.get(::names::INTCRDR::Fld::CREATE()))) {
                // A note already made keeps its number: the row stays tied to its voucher.
                if (without_note(rows) && set_note_number(rows, kNotCharged)) ++out.not_charged;
                continue;
            }
            // A ticked row marked "_NO_INT" at an earlier OK still gets its note; one that has a
            // note number is passed over, so a repeated OK does not post it twice.
            if (!without_note(rows)) continue;
            // A refusal is only counted and the walk goes on, so one failing row does not hold up
            // the rest.
            if (make_note(rows, turn, session, sr, day, interest_account))
                ++out.made;
            else
                ++out.refused;
        }
    }
    return out;
}

}  // namespace accounts::interest
