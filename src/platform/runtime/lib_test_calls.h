// Helpers of the library function tests: calling a library function by name
// and checking the error a call raises.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

namespace rt::libtest {

// Calls a library function by name (the library registered first).
inline Value call(const char* name, Args args = {}) {
    register_library();
    return call_function(Symbol(name), args);
}

// The text a function returns; a result of another kind fails the test.
inline std::string text(const char* name, Args args) {
    Value v = call(name, args);
    EXPECT_TRUE(v.is_string()) << name;
    return v.is_string() ? std::string(v.string_value()) : std::string();
}

// Expects the call to raise the error (EG_ARG by default) in the name of the function.
inline void expect_error(const char* name, Args args, int gencode = EG_ARG) {
    try {
        call(name, args);
        ADD_FAILURE() << name << ": no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, gencode) << name << ": " << e.description;
        EXPECT_EQ(e.operation, name);
    }
}

}  // namespace rt::libtest
