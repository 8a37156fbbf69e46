/*
 * Reads one field of the current row through DBFSERVER::get and converts the value to text;
 * trimmed builds on field_text, field_as_text stands alone.
 */
#include "core/fieldtext.h"

#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"

namespace core {

std::string field_text(DBFSERVER& s, rt::Symbol field) { return rt::string_or_empty(s.get(field)); }
std::string trimmed(DBFSERVER& s, rt::Symbol field) { return rt::alltrim(core::field_text(s, field)); }
std::string field_as_text(DBFSERVER& s, rt::Symbol field) { return rt::string_or_text(s.get(field)); }

}  // namespace core
