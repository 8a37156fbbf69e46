// Whether an order still describes its table: a cheap look for a reader
// about to trust an index that another program may have left behind (records
// added or changed while the index was not kept up).
#pragma once

#include <cstddef>
#include <string>

namespace dbf {

class WorkArea;

// Compares order n of the area (0: the controlling order) with the table as
// it is now. Every record of a small table, and of a larger one the first
// and last few with some spread between them, must stand in the order under
// the key its fields give (records the order's FOR condition leaves out are
// passed over; a unique order only needs the key); the entries met on the
// way, the order's first and last among them, must name records of the
// table that give their keys. Answers "" when all do (and for the natural
// order), else what was found wrong. A read that fails raises its rt::Error.
std::string order_fault(WorkArea& area, size_t n = 0);

}  // namespace dbf
