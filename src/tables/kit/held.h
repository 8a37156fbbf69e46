// Tables a window or a job holds in its instance variables (values rather
// than references): opened for reading in an order, a field read by key,
// and closed when the holder is done with them.
#pragma once

#include <string>

#include "core/order.h"
#include "platform/runtime/value.h"

namespace tables {

// A table of a class known by name, opened shared and read-only with the
// structure check (tables::open_checked) in the order named; NIL when it
// did not open.
rt::Value open_held(const rt::Symbol& cls, const core::Order& order);
// Closes the table the value holds when it holds an open one, and clears
// the value.
void close_held(rt::Value& held);
// A field (right-trimmed) of the row the held table finds for the key in
// the order named: the key is right-trimmed, and the row's `key_field` must
// be that key but for case (so that a seek that stops on the next row, or
// on a longer key, finds nothing). "" when the table is not open, the key
// is blank or no row has it. The table stays in that order.
std::string held_field(const rt::Value& table, const core::Order& order, const std::string& key,
                       const rt::Symbol& key_field, const rt::Symbol& field);

}  // namespace tables
