// Interest debit notes from the late-payment rows (INTCRDR): the rules of
// the list's grid (which cells may be edited, what an edit recomputes, which
// rows may be removed) and the notes themselves. A note is one voucher of
// the notes' series with its header: the customer debited and the interest
// account credited with the row's interest, written whole through the
// ledger writer or not at all. The note number goes back into the row's
// CRDRNO; a row left unticked at OK is marked "_NO_INT".
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace accounts::interest {

// CRDRNO of a row: no decision yet, and not charged at an earlier OK.
inline constexpr const char* kUndecided = "00000000";
inline constexpr const char* kNotCharged = "_NO_INT";

// Whether the current row has no note yet (undecided or not charged).
bool without_note(DBFSERVER& rows);
// Whether an edit of the field (CREATE, CHQDT or INTRATE) may start in the
// current row.
bool may_edit(DBFSERVER& rows, const rt::Symbol& field);
// After the field of the current row was edited: a new rate recomputes the
// interest; a new (or emptied) cheque date the late days from it (or from
// the receipt date) to the due date, then the interest.
void edited(DBFSERVER& rows, const rt::Symbol& field);
// Removes the current row when it has no note, moving to the next row (the
// first when it was the last). Whether it was removed.
bool remove_row(DBFSERVER& rows);

// The narration of the current row's note.
std::string note_narration(DBFSERVER& rows);

struct NotesMade {
    int made = 0;         // notes written
    int refused = 0;      // ticked rows whose note could not be written
    int not_charged = 0;  // rows marked "_NO_INT"
    std::string error;    // why nothing was done, when nothing was
};

// OK of the list over every row of `rows` (an open INTCRDR): a ticked row
// without a note gets its note in `series`, dated `day`, against the interest
// account `interest_account`; a ticked row with a note stays as it is; an
// unticked row is marked "_NO_INT". Without a series or an interest account
// nothing is done and `error` says why.
NotesMade make_notes(DBFSERVER& rows, const std::string& series, const rt::Value& day,
                     const std::string& interest_account);

}  // namespace accounts::interest
