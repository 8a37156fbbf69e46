// The second edition's conversion of sales tax types whose rates hold an
// included tax into tax types marked inclusive for VAT: each gets a new tax
// type under a code of the code scheme, and the product groups and products
// that used it move to the new code. Runs once per company.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// A new code for the tax type the open TAXTYPE table stands on, free in
// the table and not among `taken` (codes made earlier in the same run);
// the table is left on the same record.
std::string NEWTAXCODE(const rt::Value& taxes, const std::string& taken = "");
// Runs the conversion (messages as it goes). TRUE.
bool UPDATETAXPOSTCHANGE();

}  // namespace trade
