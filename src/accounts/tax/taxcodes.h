// The first edition's tax codes brought to the three-character scheme: the
// tax types whose codes do not fit, each with the code suggested for it;
// the clean-up of tax types nothing uses; and the change of marked codes in
// every table that stores them, all or nothing.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace util {
class Progress;
}

namespace accounts {

// One row of 13 values per tax type, of every principal, whose code does
// not fit the scheme: {mark, code as stored, type letter, rate digit,
// between states, form letter, central digit, I.C. rate, tax rate,
// suggested code, category, on MRP, remark}. Empty when all are proper.
rt::Array GETTAXARRAY();
// The numbering base of a suggested code in the principal's tax types: the
// digit after "_" of the last code beginning with it, plus 1; 0 when the
// bare code does not exist.
int GETI(const std::string& code, const std::string& principal);
// Deletes, principal by principal, every tax type that no stock, product,
// batch, invoice, slip, stock-valuation or note row and no other tax type
// uses. A principal whose tables do not all open is left alone. TRUE.
bool TAXCLEANUP();
// Rewrites the code of every marked row (fields 1, 2 and 10 of the rows
// GETTAXARRAY gives) in the print formats, every principal's product,
// batch, invoice, slip, stock, note and stock-valuation tables, the VAT
// invoice code lists and the tax types: every table or none, also when the
// process dies part way (undone when the company is next opened). Then the
// default tax type and the VAT invoice code list of each principal's
// settings follow. FALSE when the tables could not be rewritten (nothing
// changed then).
bool change_tax_codes(const rt::Array& rows, util::Progress* progress);

}  // namespace accounts
