// Test support of the OS layer: the bytes the process's heap holds for it
// now, as the allocator in use counts them. The sanitizers' allocator takes
// every allocation from the C library's heap, whose counts (mallinfo2) then
// stay where they were whatever the program holds: a check of what a test
// gives back reads this, so that it can fail in the checked build as well.
#pragma once

#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VRQ_TEST_HEAP_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VRQ_TEST_HEAP_SANITIZER 1
#endif
#endif

#ifdef VRQ_TEST_HEAP_SANITIZER
// The sanitizer runtime's count (sanitizer/allocator_interface.h, which not
// every compiler ships).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace os::test {

// The bytes allocated and not yet freed (a freed block the sanitizer keeps
// back from reuse is not counted), both the heap's small blocks and those
// mapped on their own.
inline size_t heap_in_use() {
#ifdef VRQ_TEST_HEAP_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

}  // namespace os::test
