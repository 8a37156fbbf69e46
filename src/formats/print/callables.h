// Functions that stored text calls by name. A format line, a report's code
// block or a code-block text kept in a table names the program's functions
// in any case ("RROut", "PageWidth", "SI_TaxAmt"); the runtime's function
// table finds them by symbol. Each group of functions declares itself as a
// table of Callable rows in its own file and enters it with add_callables
// from its register function:
//
//   const formats::Callable kOutput[] = {
//       {"ROUT", &ROUT, 6},
//       {"_ROUT", &ROUT_ANY, 0},   // 0: any number of arguments
//   };
//   void register_output() { formats::add_callables(kOutput); }
//
// A call that writes fewer arguments than declared reads NIL for the rest
// (rt::Args answers NIL past its end); results that do not fit the return
// value go back through by-reference arguments (rt::store, byref.h).
#pragma once

#include <span>

#include "platform/runtime/functions.h"

namespace formats {

struct Callable {
    const char* name;  // the name stored text writes, upper case
    rt::NativeFn fn;
    int declared;      // declared parameters; 0: any number
};

// Enters the rows into the runtime's function table (a later row of the
// same name replaces an earlier one).
void add_callables(std::span<const Callable> rows);

// The parameters format text declares for a function that a library below
// enters under its own name (as taking any number of arguments).
struct Declared {
    const char* name;
    int declared;
};

// Enters each such function again with its declared parameters; a name no
// library has entered is left out.
void declare_parameters(std::span<const Declared> rows);

}  // namespace formats
