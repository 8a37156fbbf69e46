// The runtime's array functions for C++ callers (ASCAN, AEVAL, ASORT ...),
// with the behaviour of the functions of the same names in stored
// expressions. Positions are 1-based; `count` -1 means "to the end". A start
// below 1, a negative count or a size beyond the library's limit raises the
// argument error of the named function; a start past the end does nothing.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace rt {

class Array;
class Value;

// ARRAYNEW(n1, n2, ...): an array of n1 elements, each an array of n2
// elements and so on; the innermost elements are NIL.
Array array_new(std::initializer_list<int64_t> dims);

// ASCAN: the position of the first element, from start for count elements,
// that equals `what` under `=` (texts follow the exact switch; numbers
// compare by value whatever their kind; arrays, objects and blocks match
// only themselves; values of other kinds never match), or, when `what` is a
// code block, for which the block called with the element and its position
// answers TRUE. 0 when none does.
int64_t ascan(const Array& a, const Value& what, int64_t start = 1, int64_t count = -1);

// AEVAL: calls the block with each element and its position.
void aeval(const Array& a, const Value& block, int64_t start = 1, int64_t count = -1);

// ASORT: sorts in place, ascending by the runtime's ordering, or by a block
// answering TRUE when its first argument belongs before its second. The
// elements are sorted in a copy and written back only when the sort ends,
// so an error from the ordering or the block leaves the array as it was.
// Equal elements keep their order.
void asort(const Array& a, int64_t start, int64_t count, const Value& block);
void asort(const Array& a, int64_t start = 1, int64_t count = -1);

// AFILL: stores v in the elements from start for count.
void afill(const Array& a, const Value& v, int64_t start = 1, int64_t count = -1);

// ACOPY: copies elements of src (from start, count of them) into dst from
// dst_start on, stopping at the end of either array; nested arrays are
// shared, not copied.
void acopy(const Array& src, const Array& dst, int64_t start = 1, int64_t count = -1, int64_t dst_start = 1);

}  // namespace rt
