// Invariant checks of the checked build (configured with -DVRQ_CHECKED=ON).
//
//   VRQ_INVARIANT("ledger", ledger_faults_of(...));
//
// The second argument is an expression giving a std::string: empty when the
// invariant holds, else what is wrong. In the checked build it is evaluated
// where the macro stands and a fault stops the program with the invariant's
// name and the text; in every other build the macro expands to nothing and
// the expression is not evaluated (nor compiled into anything).
//
// A check runs after a change of state is complete, never in the middle of
// one: a check that found a fault in a half-made change would be a false
// alarm.
#pragma once

#ifdef VRQ_CHECKED
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt::checked {

// Set while other processes write the same tables (another station, or the
// half-made change of one that was killed): a check of shared state taken
// from this process alone would then see their changes in the middle.
inline bool& other_writers() {
    static bool on = false;
    return on;
}

[[noreturn]] inline void fail(const char* invariant, const std::string& what, const char* file, int line) {
    std::fprintf(stderr, "invariant '%s' broken at %s:%d:\n%s\n", invariant, file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace rt::checked

#define VRQ_INVARIANT(name, faults)                                                     \
    do {                                                                                \
        const std::string vrq_faults_ = (faults);                                       \
        if (!vrq_faults_.empty()) ::rt::checked::fail((name), vrq_faults_, __FILE__, __LINE__); \
    } while (0)
#define VRQ_CHECKED_ONLY(...) __VA_ARGS__
#else
#define VRQ_INVARIANT(name, faults) \
    do {                            \
    } while (0)
#define VRQ_CHECKED_ONLY(...)
#endif
