// The table of functions callable by name: the runtime's own library and
// the program's functions that stored texts call. Names are symbols, so
// lookup is case-insensitive and costs one load.
#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

namespace rt {

using NativeFn = Value (*)(Args);

struct Function {
    Symbol name;
    NativeFn fn;
    int min_args;  // arguments the function needs (fewer: argument error is the function's)
    int max_args;  // -1: any number
};

// Registers (or replaces) a function under a name.
void register_function(std::string_view name, NativeFn fn, int min_args = 0, int max_args = -1);
const Function* find_function(Symbol name) noexcept;
// How many registrations were made so far: a text compiled when it was the
// same finds the same functions.
uint64_t functions_registered() noexcept;
inline bool is_function(Symbol name) noexcept { return find_function(name) != nullptr; }
// Calls a function by name: the "Undefined function" error when there is none.
Value call_function(Symbol name, Args args);
// Every registered function, in registration order.
std::vector<const Function*> list_functions();

// Registers the runtime's library (strings, numbers, dates, conversions,
// arrays, files, miscellaneous). Safe to call more than once.
void register_library();

}  // namespace rt
