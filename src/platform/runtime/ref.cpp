#include "platform/runtime/ref.h"

#include <new>
#include <vector>

namespace rt {

namespace {

// Levels of freeing within freeing taken on the stack before the rest
// waits: deep enough that a store of ordinary nesting is freed as it always
// was, each part before the call that let go of it returns.
constexpr int kFreeDepth = 32;

// Plain thread-locals (nothing to destroy when the thread ends): the list
// exists only while a deep free is under way, and is gone when it ends.
thread_local int t_depth = 0;
thread_local std::vector<const RefCounted*>* t_waiting = nullptr;

}  // namespace

void RefCounted::free_last(const RefCounted* p) noexcept {
    if (t_depth >= kFreeDepth) {
        try {
            if (!t_waiting) t_waiting = new std::vector<const RefCounted*>;
            t_waiting->push_back(p);
            return;
        } catch (const std::bad_alloc&) {
            // No room for the list: freed here, as deep as the stack goes.
        }
    }
    ++t_depth;
    delete p;
    --t_depth;
    if (t_depth > 0 || !t_waiting) return;
    // The outermost call frees what waits, each at the same shallow level;
    // what each of them lets go of past the levels joins the list.
    ++t_depth;
    while (!t_waiting->empty()) {
        const RefCounted* next = t_waiting->back();
        t_waiting->pop_back();
        delete next;
    }
    --t_depth;
    delete t_waiting;
    t_waiting = nullptr;
}

}  // namespace rt
