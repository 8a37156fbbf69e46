// A field's number read where the work area holds the current record, as
// num() reads the field's value: in place for the number types, without a
// value made; from the value for the other kinds (0 for what is no number).
#pragma once

#include <cstddef>

namespace dbf {
class WorkArea;
}

namespace tables {

// The field types whose numbers are read in place: N, F, I, B and Y.
constexpr bool number_in_place(char type) {
    return type == 'N' || type == 'F' || type == 'I' || type == 'B' || type == 'Y';
}

// num() of the value of the field at `pos` (from 1) of the type given, read
// from the work area's current record.
double field_num(dbf::WorkArea& a, size_t pos, char type);

}  // namespace tables
