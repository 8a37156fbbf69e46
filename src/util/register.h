// Entry of the general utilities into the runtime's table of functions, so
// that print formats, report expressions and other stored texts call them by
// name with their argument order.
#pragma once

namespace util {

// Registers every utility function callable by name. Safe to call more than once.
void register_functions();

}  // namespace util
