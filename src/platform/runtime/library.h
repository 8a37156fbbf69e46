// Registration of the runtime library's families into the function table.
// Each family lives in its own lib_*.cpp.
#pragma once

namespace rt::lib {

void register_strings();      // lib_strings.cpp
void register_numbers();      // lib_numbers.cpp (ROUND, STR, VAL, TRANSFORM ...)
void register_dates();        // lib_dates.cpp
void register_conversions();  // lib_conversions.cpp
void register_arrays();       // lib_arrays.cpp
void register_files();        // lib_files.cpp
void register_misc();         // lib_misc.cpp

// Whether TRANSFORM in the function table is still the one register_numbers
// put there (a program may register its own under the name).
bool library_transform_in_use();

}  // namespace rt::lib
