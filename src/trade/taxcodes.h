// The layout of tax codes: pick lists of their parts, composing a code,
// reading its type letter back, rate slab digits, the standard code lists
// and the standard code suggested for an existing tax type.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace trade {

// {caption, letter} rows: the form letters between states, else the types.
rt::Array FILLFORMTYPEARRAY(bool between_states);
// The five VAT slab rows, captions from the rate settings.
rt::Array FILLTAXRATEWITHINSTATE();
// The central-sales-tax rate rows for the form "C", else none.
rt::Array FILLTAXRATE(const rt::Value& form);
std::string GETTAXRATE(double rate, bool between_states, bool zero_when_unlisted = true);
std::string GETTAXTYPE(const rt::Value& code);
std::string GETTAXCODE(const rt::Value& letter, bool between_states, const rt::Value& type, const rt::Value& form,
                       const rt::Value& rate_digit, const rt::Value& slab);

// Every standard code, each followed by "/".
const std::string& standard_sale_codes();
const std::string& standard_purchase_codes();

// The parts and the code suggested for the tax type of the table's row.
struct CodeParts {
    std::string letter, type, form, rate_digit, slab;
    bool between_states = false;
    std::string code;
};
CodeParts standard_code_of(DBFSERVER& taxes);

}  // namespace trade
