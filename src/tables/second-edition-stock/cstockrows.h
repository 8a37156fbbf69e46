// How the second edition's stock ledger counts a line (its kind and sign by
// series), the discounts of a line as the tax engine takes them, and the
// look-ups of related tables held in slots. Apart from the ledger's table
// class, for what reads lines through any handle.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class DBFSERVER;

namespace second_edition {

// The class of a stock line by its series letter and sequence series.
struct StockKind {
    const char* caption;  // ten characters at most; "" for a letter outside the vocabulary
    bool receipt;
    bool issue;
};
StockKind stock_kind(const std::string& series, const std::string& sequence_series);

// How a stock line counts in its batch's stock, as C_STOCK:CALCQTY counts
// it: 1 a receipt, -1 an issue, 0 neither. Its series letter STSR, entry
// series STSEQSR, sequence series STISEQSR and challan reference STOSEQNO:
// a line of an internal entry series (code 128 or above) counts only as a
// replacement ("M"), and a purchase or wholesale line made from a challan
// (a reference of code 128 or above first) counts nothing.
int stock_sign(const std::string& series, const std::string& entry_series, const std::string& sequence_series,
               const std::string& made_from);

// The width of the extra field PART as its field spec gives it (the
// extra-field width of the system settings).
int64_t extra_field_width();

// The discount values of a stock line as the tax engine takes them: the
// discount type ("R" or "%"), the scheme discount and its type (0 and "%"
// while scheme discounts are off) and the lot discount (0 while lot
// discounts are off).
std::string disc_type(DBFSERVER& line);
rt::Value scheme_disc(DBFSERVER& line);
std::string scheme_disc_type(DBFSERVER& line);
rt::Value lot_disc(DBFSERVER& line);

// A related table held in a slot (an open server the user assigned): seeks
// the key in its current order, without testing the seek, and reads a field
// where the seek left it (the blank value at end of file). NIL when the
// slot holds no table.
rt::Value seek_field(const rt::Value& table, const rt::Value& key, rt::Symbol field);
// A field of the related table's current record.
rt::Value field_of(const rt::Value& table, rt::Symbol field);
// A patient field of a retail document: a patient code (two characters of
// code 255 first) or a name typed in.
bool is_patient_code(const std::string& patient);

}  // namespace second_edition
