#include "core/locktable.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#ifdef VRQ_CHECKED
#include <cstdio>
#include <cstdlib>

#include "platform/dbf/table.h"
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

// Whether the rows are watched: but when VRQ_LOCK_ORDER_ROWS is "0" (see
// the top of core/locktable.h).
[[maybe_unused]] bool rows_watched() {
    const char* v = std::getenv("VRQ_LOCK_ORDER_ROWS");
    return !v || std::string_view(v) != "0";
}

// The RowsFirst scopes the calling thread stands in.
thread_local int rows_first = 0;

[[maybe_unused]] std::string named(const Held& h) {
    return std::string(lock(h.id).name) + (h.alone ? " alone" : "");
}

[[maybe_unused]] [[noreturn]] void stop(const Lock& row, const std::string& holding, int rank) {
    std::fprintf(stderr, "lock order broken: %s (rank %d) taken while holding %s (rank %d); held: %s\n", row.name,
                 row.rank, holding.c_str(), rank, held_now().c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace locktable_cpp

using namespace locktable_cpp;

void taken([[maybe_unused]] Id id, [[maybe_unused]] bool alone, [[maybe_unused]] bool bounded) {
#ifdef VRQ_CHECKED
    std::vector<Held>& held = held_here();
    const Lock& row = lock(id);
    if (!bounded) {
        for (const Held& h : held) {
            const Lock& other = lock(h.id);
            if (other.rank < row.rank) continue;
            if (h.id == id && row.many) continue;
            if (h.alone && row.under_alone == h.id) continue;
            stop(row, named(h), other.rank);
        }
        // The rows come last: the table layer's record and file locks of
        // this thread's handles (the number table's among them: a claim's
        // lock of the whole table, a window's row); but for a row a writer
        // holding the maintenance lock took first (see the top of
        // core/locktable.h).
        const bool kept_apart = rows_first > 0 || std::any_of(held.begin(), held.end(), [](const Held& h) {
                                    return h.id == Id::Maintenance;
                                });
        if (const std::string rows = kept_apart || !rows_watched() ? std::string() : dbf::Table::rows_held_here();
            !rows.empty())
            stop(row, std::string(lock(Id::Rows).name) + " of " + rows, lock(Id::Rows).rank);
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

RowsFirst::RowsFirst(const char* why) : why_(why) { ++rows_first; }

RowsFirst::~RowsFirst() { --rows_first; }

std::string held_now() {
    std::string out;
#ifdef VRQ_CHECKED
    for (const Held& h : held_here()) out += (out.empty() ? "" : ", ") + named(h);
#endif
    return out;
}

}  // namespace core::locks
