// Renaming a first-edition tax code in every table that stores it.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace trade {

// A print-format line with the quoted old code (any case) replaced by the
// new one, upper-cased; unchanged when it does not quote the old code.
std::string format_line_with_new_code(const std::string& line, const std::string& old_code,
                                      const std::string& new_code);
// A "/"-separated list of codes with the old code replaced by the new one.
std::string code_list_with_new_code(const std::string& list, const std::string& old_code, const std::string& new_code);
// (new code, old code): the VAT invoice headers' code lists follow the
// change when the first edition's setting asks for it. TRUE.
bool UPDDBLINV(const rt::Value& new_code, const rt::Value& old_code);
// Replaces the old code by the new one in the print formats, masters,
// invoice headers, slips, stock and note lines, stock valuation, VAT
// invoice headers, settings and the tax types, under a progress window.
// `sales` is the letter of the window's sales/purchase choice.
void change_tax_code(const std::string& old_code, const std::string& new_code, bool sales);
// The second edition's rename: the tax type first takes the "Inter State"
// flag and the form letter given, then products, product types, stock,
// NAC, proforma, challan and stock-valuation lines and the tax type itself
// follow the new code, under a progress window.
void change_tax_code_second(const std::string& old_code, const std::string& new_code, bool between_states,
                            const rt::Value& form);

}  // namespace trade
