// Arguments passed by reference. A caller that passes arguments by
// reference (`F(@x)` in compiled text, or C++ through ByRefCall) keeps them
// in slots of its own and marks those slots for the length of the call; a
// routine hands a result back with rt::store(args, i, v), which writes into
// the caller's slot when argument i was passed by reference and does
// nothing otherwise. When the call returns, the caller takes the slots
// back (compiled text assigns them to the variables written after @). The
// mark follows the slots, so Args handed on unchanged or through tail() to
// another routine, a method or a code block keep their references; a code
// block writes its parameters back when its body ends.
//
//   std::vector<rt::Value> v{table, code, rt::Value(), rt::Value()};
//   rt::ByRefCall call(v, {2, 3});                  // the third and fourth
//   rt::send(product, "GETUNITPROMPTS"_sym, call.args());
//   // v[2], v[3]: the results
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/runtime/value.h"

namespace rt {

// True when argument i of args was passed by reference.
bool by_ref(Args args, size_t i) noexcept;
// Hands v back through argument i when it was passed by reference: true
// then; false, and nothing written, otherwise.
bool store(Args args, size_t i, const Value& v);
// True while some call on this thread has arguments by reference (a cheap
// test before asking by_ref for each argument).
bool refs_pending() noexcept;

// Marks slots as arguments passed by reference while it lives, on the
// thread that made it. Made and dropped in nested order (a local object).
class ByRefCall {
public:
    // slots[i] is passed by reference where flags[i] is not 0 (n of each);
    // the flags must outlive the object.
    ByRefCall(Value* slots, size_t n, const uint8_t* flags);
    // The zero-based positions of `slots` passed by reference.
    ByRefCall(std::vector<Value>& slots, std::initializer_list<size_t> refs);
    ~ByRefCall();
    ByRefCall(const ByRefCall&) = delete;
    ByRefCall& operator=(const ByRefCall&) = delete;

    Args args() const noexcept { return Args(slots_, n_); }

private:
    Value* slots_;
    size_t n_;
    std::vector<uint8_t> own_;
};

}  // namespace rt
