// Reading the current row of a table as plain values: a date as its day
// number (0 when empty), a text, a number (0 when empty).
#pragma once

#include <cstdint>
#include <string>

#include "core/dbfserver.h"

namespace accounts::interest {

inline int32_t date_of(DBFSERVER& t, rt::Symbol field) {
    rt::Value v = t.get(field);
    return v.is_date() ? v.date_value() : 0;
}

inline double number_of(DBFSERVER& t, rt::Symbol field) {
    rt::Value v = t.get(field);
    return v.is_number() ? v.number_value() : 0.0;
}

}  // namespace accounts::interest
