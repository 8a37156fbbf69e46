// The array search of the whole program.
#pragma once

#include <cstdint>

#include "platform/runtime/value.h"

// The 1-based position of the first element, in scan order, that equals the
// search value, or for which the search block answers TRUE; 0 when none.
// Start defaults to 1 (to the array's length for a backward scan); count
// defaults to the array's length and, when negative, scans backwards over at
// most its absolute value of elements. With the exact-comparison switch on,
// texts match only whole and arrays and objects only themselves; with it off
// an element matches when it begins with the search text.
int32_t ARRAYSCAN(const rt::Value& array, const rt::Value& search, const rt::Value& start = {},
                  const rt::Value& count = {});
