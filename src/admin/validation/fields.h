// What the validation tools share to read a row: a field as stored, as a
// number, as six digits, and a table's record count.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "tables/kit/values.h"

namespace validation::fields {

inline std::string text(DBFSERVER& t, const char* f) { return rt::string_or_empty(t.get(rt::Symbol(f))); }
inline double number(DBFSERVER& t, const char* f) { return tables::num(t.get(rt::Symbol(f))); }
inline std::string six(DBFSERVER& t, const char* f) { return tables::six_digits(t.get(rt::Symbol(f))); }
inline long count_of(DBFSERVER& t) { return static_cast<long>(rt::send(t, dbf::msg::RECCOUNT()).number_value()); }

}  // namespace validation::fields
