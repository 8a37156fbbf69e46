// Test support of the OS layer: the processor time the calling thread has
// used. A check that work ends at once (a refusal before the work, a loop
// stopped) counts it, not the clock's time: a busy machine gives the thread
// less of the clock, never more of the processor, and work that runs on
// past its stop uses the processor all the same.
#pragma once

#include <time.h>

#include <chrono>

namespace os::test {

inline std::chrono::nanoseconds thread_cpu_time() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace os::test
