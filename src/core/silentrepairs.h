// Repairs that another run sends on its way (the account import re-points
// the links it brought in) keep the account of what they changed to
// themselves: the run that sent them gives its own at its end. Refusals and
// failures are said as always.
#pragma once

namespace core {

// While it lives, the repairs run on this thread show no closing account.
class SilentRepairs {
public:
    SilentRepairs() { ++depth(); }
    ~SilentRepairs() { --depth(); }
    SilentRepairs(const SilentRepairs&) = delete;
    SilentRepairs& operator=(const SilentRepairs&) = delete;

    // Whether such a scope lives on this thread.
    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static thread_local int n = 0;
        return n;
    }
};

}  // namespace core
