// What the TDS files read from a field's value: a text, a number or a day
// number, empty or 0 for a value of another type; a table from an object.
#pragma once

#include <cstdint>
#include <string>

#include "core/dbfserver.h"
#include "platform/runtime/value.h"

namespace accounts::tds::fields {

inline double number_of(const rt::Value& v) { return v.is_number() ? v.number_value() : 0.0; }
inline int32_t date_of(const rt::Value& v) { return v.is_date() ? v.date_value() : 0; }
inline DBFSERVER* table(const rt::Value& v) { return dynamic_cast<DBFSERVER*>(v.object_value()); }

}  // namespace accounts::tds::fields
