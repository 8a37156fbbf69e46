// Bringing a second-edition tax master to the standard codes: the unused
// tax types removed, the ticked suggestion rows applied, and the code a
// row's edited parts compose.
#pragma once

#include <string>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace trade {

// Deletes every tax type that nothing uses; the number deleted.
int delete_unused_tax_types();
// (suggestion rows as GENTAXCODE gives them): renames every ticked row's
// tax type to its suggested code in the second edition's tables and the
// tax master, with the row's "Inter State" flag and form. A row whose
// suggested code another tax type holds already, or is empty, is passed
// over. The number renamed.
int update_tax_codes(const rt::Array& rows);
// (rows as CHECKTAXMAST gives them): deletes the ticked tax types; the
// number deleted.
int clean_tax_master(const rt::Array& rows);
// The code a suggestion row's parts compose, numbered "_n" while the tax
// master (ordered by code) holds it.
std::string suggested_code(DBFSERVER& taxes, const rt::Array& row, const std::string& type, const std::string& slab,
                           bool between_states, const std::string& form, const std::string& form_rate);

}  // namespace trade
