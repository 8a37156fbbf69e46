#include "core/locktable.h"

#include <unistd.h>

#include <string>
#include <vector>

#ifdef VRQ_CHECKED
#include <cstdio>
#include <cstdlib>
#endif

namespace core::locks {

namespace locktable_cpp {

struct Held {
    Id id;
    bool alone;
};

// What the calling thread holds, in the order taken; a child made by fork
// holds nothing of its parent's (each lock's owner takes its own again).
struct Watch {
    pid_t owner = 0;
    std::vector<Held> held;
};

[[maybe_unused]] std::vector<Held>& held_here() {
    thread_local Watch w;
    if (w.owner != ::getpid()) {
        w.owner = ::getpid();
        w.held.clear();
    }
    return w.held;
}

[[maybe_unused]] std::string named(const Held& h) {
    return std::string(lock(h.id).name) + (h.alone ? " alone" : "");
}

}  // namespace locktable_cpp

using namespace locktable_cpp;

void taken([[maybe_unused]] Id id, [[maybe_unused]] bool alone, [[maybe_unused]] bool bounded) {
#ifdef VRQ_CHECKED
    std::vector<Held>& held = held_here();
    const Lock& row = lock(id);
    if (!bounded)
        for (const Held& h : held) {
            const Lock& other = lock(h.id);
            if (other.rank < row.rank) continue;
            if (h.id == id && row.many) continue;
            if (h.alone && row.under_alone == h.id) continue;
            std::fprintf(stderr, "lock order broken: %s (rank %d) taken while holding %s (rank %d); held: %s\n",
                         row.name, row.rank, named(h).c_str(), other.rank, held_now().c_str());
            std::fflush(stderr);
            std::abort();
        }
    held.push_back({id, alone});
#endif
}

void let_go([[maybe_unused]] Id id) {
#ifdef VRQ_CHECKED
    std::vector<Held>& held = held_here();
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (it->id == id) {
            held.erase(std::next(it).base());
            return;
        }
#endif
}

std::string held_now() {
    std::string out;
#ifdef VRQ_CHECKED
    for (const Held& h : held_here()) out += (out.empty() ? "" : ", ") + named(h);
#endif
    return out;
}

}  // namespace core::locks
