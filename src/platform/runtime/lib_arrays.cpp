// Array functions. A code block called from ASCAN, AEVAL or ASORT may
// change the array it works on: positions are checked against the array's
// size at every step, so such a block can never make the function read or
// write outside the array.
#include <algorithm>
#include <vector>

#include "platform/runtime/arrayfuncs.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/library.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/value.h"

namespace rt {

namespace {

using namespace rt::lib;

// Elements [from, to) (0-based) selected by a 1-based start and a count.
struct Range {
    // range_of keeps from <= to <= size, so to - from is a valid element count.
    size_t from, to;
};

// Turns a 1-based start and a count into a range clipped to the array; a count of -1 runs to the
// end. Size 5, start 2, count 3 gives [1, 4). A start past the end is no error: size 2, start 9
// gives the empty range [2, 2).
Range range_of(const char* fn, size_t size, int64_t start, int64_t count) {
    if (start < 1) api_error(fn, "the start must be 1 or more (" + std::to_string(start) + ")");
    if (count < -1) api_error(fn, "the count must not be negative (" + std::to_string(count) + ")");
    size_t from = static_cast<size_t>(std::min<int64_t>(start - 1, static_cast<int64_t>(size)));
    size_t to = count < 0 ? size : static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(from) + count, static_cast<int64_t>(size)));
    return {from, to};
}

// Needs n >= 1, since dims[0] is read at once. Each element gets its own call of build, so no two
// rows share storage: dims {2, 3} make an outer array of 2 holding two separate arrays of 3 NILs.
Array build(const int64_t* dims, size_t n) {
    Array a(static_cast<size_t>(dims[0]));
    if (n > 1)
        for (Value& v : a.items()) v = Value(build(dims + 1, n - 1));
    return a;
}

// Stable merge sort through a comparison that may throw; it stays within
// its vectors whatever the comparison answers.
template <class Less>
void merge_sort(std::vector<Value>& v, Less less) {
    // The merges move values between v and buf, so after a throw from less the contents of v are
    // no longer usable. The caller must therefore pass a working copy.
    std::vector<Value> buf(v.size());
    // Sorted runs double in length with each pass: 5 elements take passes of width 1, 2 and 4.
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
            // Both bounds are clipped to the size, so a short last run merges with whatever is
            // left, or with nothing. With 5 elements, width 2 and lo 4, mid and hi are both 5. In
            // the merge below, the right element goes first only when it is strictly less, which
            // keeps equal elements in their order.
            size_t mid = std::min(lo + width, v.size());
            size_t hi = std::min(lo + 2 * width, v.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) buf[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
            while (i < mid) buf[k++] = v[i++];
            while (j < hi) buf[k++] = v[j++];
        }
        v.swap(buf);
    }
}

// Numbers go together whatever their kinds; otherwise both must be of the same kind, and NIL,
// arrays and blocks have no order of their own.
bool orderable_together(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return true;
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Kind::String:
        case Kind::Date:
        case Kind::Logical:
        case Kind::Symbol: return true;
        default: return false;
    }
}

}  // namespace

Array array_new(std::initializer_list<int64_t> dims) {
    int64_t total = 1;
    for (int64_t d : dims) {
        if (d < 0) api_error("ARRAYNEW", "a dimension must not be negative (" + std::to_string(d) + ")");
        // Divides instead of multiplying, so the check itself cannot overflow. A zero dimension
        // leaves total as it was, which keeps total at 1 or more and still checks the dimensions
        // after it.
        if (d > kMaxArrayItems || (d > 0 && total > kMaxArrayItems / d))
            api_error("ARRAYNEW", "the array would have more than " + std::to_string(kMaxArrayItems) + " elements");
        total = d == 0 ? total : total * d;
    }
    // build reads the first dimension, so an empty list has to be answered before it.
    if (dims.size() == 0) return Array();
    return build(dims.begin(), dims.size());
}

// Returns the 1-based position of the first match, or 0. A block is never searched for as a value:
// it is called with the element and its position, and a true answer counts as a hit.
int64_t ascan(const Array& a, const Value& what, int64_t start, int64_t count) {
    Range r = range_of("ASCAN", a.size(), start, count);
    bool by_block = what.is_block();
    for (size_t i = r.from; i < r.to && i < a.size(); ++i) {
        // A copy, so the element outlives whatever the block does to the array.
        Value elem = a.items()[i];
        bool hit = by_block ? is_true(eval(what, {elem, Value(static_cast<int64_t>(i + 1))})) : equal(elem, what);
        if (hit) return static_cast<int64_t>(i + 1);
    }
    return 0;
}

void aeval(const Array& a, const Value& block, int64_t start, int64_t count) {
    if (!block.is_block()) api_error("AEVAL", std::string("a code block is needed, ") + kind_name(block.kind()) + " given");
    Range r = range_of("AEVAL", a.size(), start, count);
    // r.to was fixed before the first call, so elements the block appends are not visited; the
    // test against a.size() ends the walk when the block shrinks the array.
    for (size_t i = r.from; i < r.to && i < a.size(); ++i) {
        Value elem = a.items()[i];
        eval(block, {elem, Value(static_cast<int64_t>(i + 1))});
    }
}

// Sorts a copy of the range and writes it back only when the sort has finished, so a failed
// comparison or a throwing block leaves the array's order alone. The block gets two elements and
// answers TRUE when the first belongs before the second.
void asort(const Array& a, int64_t start, int64_t count, const Value& block) {
    if (!block.is_nil() && !block.is_block())
        api_error("ASORT", std::string("the order must be a code block, ") + kind_name(block.kind()) + " given");
    Range r = range_of("ASORT", a.size(), start, count);
    // This comes before the kind check, so a single element of any kind, even NIL, counts as
    // sorted.
    if (r.to - r.from < 2) return;
    std::vector<Value> v(a.items().begin() + static_cast<std::ptrdiff_t>(r.from),
                         a.items().begin() + static_cast<std::ptrdiff_t>(r.to));
    if (block.is_nil()) {
        // Comparing each element with the first one is enough: kinds that go with the first also
        // go with each other. Doing it before the sort means the error does not depend on which
        // pairs the merge happens to compare.
        for (const Value& x : v)
            if (!orderable_together(v.front(), x))
                api_error("ASORT", std::string("elements of the kinds ") + kind_name(v.front().kind()) + " and " +
                                       kind_name(x.kind()) + " cannot be ordered without a code block");
        merge_sort(v, [](const Value& x, const Value& y) { return compare(x, y, "ASORT") < 0; });
    } else {
        merge_sort(v, [&](const Value& x, const Value& y) { return is_true(eval(block, {x, y})); });
    }
    // A second handle to the same elements, needed because a is const. Writing through it changes
    // the caller's array. The size is tested again because the order block may have shrunk the
    // array meanwhile.
    Array target = a;
    for (size_t i = 0; i < v.size() && r.from + i < target.size(); ++i) target.items()[r.from + i] = std::move(v[i]);
}

void asort(const Array& a, int64_t start, int64_t count) { asort(a, start, count, Value()); }

void afill(const Array& a, const Value& v, int64_t start, int64_t count) {
    Range r = range_of("AFILL", a.size(), start, count);
    Array target = a;
    // No block runs here, so the range taken at the start stays valid and needs no second size
    // test.
    for (size_t i = r.from; i < r.to; ++i) target.items()[i] = v;
}

// The target is never grown; what does not fit is dropped. Four elements copied into an array of 3
// from position 1 fill it with the first three, and a dst_start past its end copies nothing.
void acopy(const Array& src, const Array& dst, int64_t start, int64_t count, int64_t dst_start) {
    Range r = range_of("ACOPY", src.size(), start, count);
    if (dst_start < 1) api_error("ACOPY", "the target position must be 1 or more (" + std::to_string(dst_start) + ")");
    Array target = dst;
    // Copied through a snapshot: source and target may be the same array.
    std::vector<Value> part(src.items().begin() + static_cast<std::ptrdiff_t>(r.from),
                            src.items().begin() + static_cast<std::ptrdiff_t>(r.to));
    size_t to = static_cast<size_t>(dst_start - 1);
    for (size_t i = 0; i < part.size() && to + i < target.size(); ++i) target.items()[to + i] = part[i];
}

// ---- Functions callable by name ---------------------------------------------

namespace {

// The index i is 0-based, while arg_error counts arguments from 1, hence i + 1. Checking here as
// well as in range_of lets the error carry the call's arguments.
int64_t start_arg(const char* fn, Args a, size_t i) {
    int64_t s = opt_int(fn, a, i, 1);
    if (s < 1) arg_error(fn, a, static_cast<int>(i + 1), "must be 1 or more (" + std::to_string(s) + ")");
    return s;
}

// An omitted count becomes -1, which range_of takes as "to the end". A -1 given by the caller is
// an argument error, unlike in the C++ functions.
int64_t count_arg(const char* fn, Args a, size_t i) { return opt_count(fn, a, i, -1, INT64_MAX); }

Value fn_arraynew(Args a) {
    std::vector<int64_t> dims;
    int64_t total = 1;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t d = need_count("ARRAYNEW", a, i, kMaxArrayItems);
        // The same product check as in array_new, but raised as an argument error. No single
        // argument is at fault, so the position passed is 0.
        if (d > 0 && total > kMaxArrayItems / d)
            arg_error("ARRAYNEW", a, 0, "would make more than " + std::to_string(kMaxArrayItems) + " elements");
        total = d == 0 ? total : total * d;
        dims.push_back(d);
    }
    if (dims.empty()) return Value(Array());
    // Announces the memory for the innermost elements before build allocates any of it.
    stored_reserve(static_cast<size_t>(total) * sizeof(Value));
    return Value(build(dims.data(), dims.size()));
}

Value fn_alen(Args a) { return Value(static_cast<int64_t>(need_array("ALEN", a, 0).size())); }

Value fn_aadd(Args a) {
    Array arr = need_array("AADD", a, 0);
    if (static_cast<int64_t>(arr.size()) >= kMaxArrayItems)
        arg_error("AADD", a, 1, "has reached the limit of " + std::to_string(kMaxArrayItems) + " elements");
    arr.add(a[1]);
    // Answers the added value, not the array, unlike ASIZE or AFILL.
    return a[1];
}

Value fn_asize(Args a) {
    Array arr = need_array("ASIZE", a, 0);
    const size_t n = static_cast<size_t>(need_count("ASIZE", a, 1, kMaxArrayItems));
    // Only growth is announced: going from 2 to 4 elements reserves room for two values, and
    // shrinking reserves nothing.
    if (n > arr.size()) stored_reserve((n - arr.size()) * sizeof(Value));
    arr.resize(n);
    return a[0];
}

Value fn_atail(Args a) {
    const Array arr = need_array("ATAIL", a, 0);
    return arr.empty() ? Value() : arr.items().back();
}

Value fn_ascan(Args a) {
    Array arr = need_array("ASCAN", a, 0);
    return Value(ascan(arr, a[1], start_arg("ASCAN", a, 2), count_arg("ASCAN", a, 3)));
}

Value fn_aeval(Args a) {
    Array arr = need_array("AEVAL", a, 0);
    // aeval checks this too, but only here can the error name argument 2.
    if (!a[1].is_block()) arg_error("AEVAL", a, 2, "must be a code block, " + kind_of(a[1]) + " given");
    aeval(arr, a[1], start_arg("AEVAL", a, 2), count_arg("AEVAL", a, 3));
    return a[0];
}

Value fn_asort(Args a) {
    Array arr = need_array("ASORT", a, 0);
    if (!a[3].is_nil() && !a[3].is_block()) arg_error("ASORT", a, 4, "must be a code block, " + kind_of(a[3]) + " given");
    int64_t start = start_arg("ASORT", a, 1);
    int64_t count = count_arg("ASORT", a, 2);
    try {
        asort(arr, start, count, a[3]);
    } catch (Error& e) {
        // asort raises its own errors without arguments, so they are added here. Errors with
        // another operation, or with arguments already set, come from elsewhere, such as the order
        // block, and pass unchanged. The catch is by reference, so the bare throw passes on the
        // altered object.
        if (e.operation == "ASORT" && e.args.empty()) e.args = Array(std::vector<Value>(a.begin(), a.end()));
        throw;
    }
    return a[0];
}

Value fn_aclone(Args a) { return Value(need_array("ACLONE", a, 0).clone()); }

Value fn_acopy(Args a) {
    Array src = need_array("ACOPY", a, 0);
    Array dst = need_array("ACOPY", a, 1);
    acopy(src, dst, start_arg("ACOPY", a, 2), count_arg("ACOPY", a, 3), start_arg("ACOPY", a, 4));
    return a[1];
}

// Shared by AINS and ADEL, which keep the array's length: inserting at 2 in {1,2,3} gives
// {1,NIL,2}, and deleting 1 from that gives {NIL,2,NIL}. The position must exist already, so size
// + 1 is refused and an empty array accepts none.
Value position_change(const char* fn, Args a, bool insert) {
    Array arr = need_array(fn, a, 0);
    int64_t pos = need_int(fn, a, 1);
    if (pos < 1 || pos > static_cast<int64_t>(arr.size()))
        arg_error(fn, a, 2, "must be a position from 1 to " + std::to_string(arr.size()) + " (" + std::to_string(pos) + ")");
    if (insert) arr.ins(static_cast<size_t>(pos));
    else arr.del(static_cast<size_t>(pos));
    return a[0];
}

Value fn_ains(Args a) { return position_change("AINS", a, true); }
Value fn_adel(Args a) { return position_change("ADEL", a, false); }

Value fn_afill(Args a) {
    Array arr = need_array("AFILL", a, 0);
    afill(arr, a[1], start_arg("AFILL", a, 2), count_arg("AFILL", a, 3));
    return a[0];
}

}  // namespace

namespace lib {

// ARRAYNEW and ARRAY share one body. The upper counts include the optional start and count; ASORT
// takes its block fourth, so sorting a whole array by block means passing NIL for the second and
// third arguments.
void register_arrays() {
    register_function("ARRAYNEW", fn_arraynew, 0, -1);
    register_function("ARRAY", fn_arraynew, 0, -1);
    register_function("ALEN", fn_alen, 1, 1);
    register_function("AADD", fn_aadd, 2, 2);
    register_function("ASIZE", fn_asize, 2, 2);
    register_function("ATAIL", fn_atail, 1, 1);
    register_function("ASCAN", fn_ascan, 2, 4);
    register_function("AEVAL", fn_aeval, 2, 4);
    register_function("ASORT", fn_asort, 1, 4);
    register_function("ACLONE", fn_aclone, 1, 1);
    register_function("ACOPY", fn_acopy, 2, 5);
    register_function("AINS", fn_ains, 2, 2);
    register_function("ADEL", fn_adel, 2, 2);
    register_function("AFILL", fn_afill, 2, 4);
}

}  // namespace lib

}  // namespace rt
