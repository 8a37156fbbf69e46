// Helpers of the ADO tests: the classes are used by symbol, as the program
// uses them.
#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/object.h"

namespace ado::test {

inline rt::Value make(const char* cls) { return rt::Value(rt::create(rt::Symbol(cls))); }
inline rt::Value call(const rt::Value& o, const char* m, rt::Args a = {}) { return rt::send(o, rt::Symbol(m), a); }
inline rt::Value get(const rt::Value& o, const char* m) { return rt::access(o, rt::Symbol(m)); }
inline void set(const rt::Value& o, const char* m, const rt::Value& v) { rt::assign(o, rt::Symbol(m), v); }

// The runtime error f raises (a test failure when it raises none).
template <class F>
rt::Error error_of(F f) {
    try {
        f();
    } catch (const rt::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no runtime error";
    return rt::Error();
}

}  // namespace ado::test
