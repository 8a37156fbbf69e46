// The memory budget of a run of stored texts (stored.h, StoredRunScope).
// What the runtime makes while a stored text is evaluated within a run,
// texts and arrays, compiled texts and code blocks, objects and names alike,
// is weighed against the run's budget before it is made and marked with the
// run's tag; what the run was charged for is given back when it is freed
// within the same run (a name interned stays, and is never given back). A
// value the run leaves to the program keeps its mark only until the next
// run begins. A key's run (one evaluation of an index key) has tag 0: it is
// charged for all it makes and given nothing back (stored.cpp, open_run).
//
// What the program makes pays one test of `charging` for a text (value.cpp)
// and nothing more; a run's texts pay the charge and the credit.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rt::budget {

// The runs' tags go from 1 to kNoTag - 1 and start again; kNoTag is no
// run's (a string's mark of one never freed, value.h).
inline constexpr uint8_t kNoTag = 0xFF;

struct State {
    size_t room = 0;        // bytes the run may still take
    size_t limit = 0;       // the most room it has (its bound, and the grace after a stop)
    size_t bound = 0;       // the bound the run took when it began, which its stop names
    uint8_t tag = 0;        // the run's mark on what it was charged for; 0: no run
    bool charging = false;  // a stored text is evaluated within a run on this thread
    bool stopped = false;   // the run met its bound once
    // A stored text is evaluated now, with the routines it calls (not the
    // program's own code between a run's texts): what it writes of arrays
    // and objects its run did not make is kept (stored.h, stored_keeps).
    bool keeping = false;
    // The outermost run's number on this thread, never 0 and never given
    // again: what is made while a run is charged is marked with it, so that
    // the run knows the arrays and objects that are its own (stored.h,
    // stored_keeps).
    uint64_t run = 0;
};

// Defined beside the string cache (value.cpp), whose every text reads it.
extern constinit thread_local State t_state;

inline bool charging() noexcept { return t_state.charging; }

// Past the room: the run's memory error naming the text (stored.cpp).
[[noreturn]] void refuse(size_t bytes);

// Charges the run for `bytes` about to be made: the tag to mark them with,
// 0 when no run is charged. Past the room the memory error, and nothing
// is charged.
inline uint8_t charge(size_t bytes) {
    State& s = t_state;
    if (!s.charging) return 0;
    if (bytes > s.room) [[unlikely]] refuse(bytes);
    s.room -= bytes;
    return s.tag;
}

// The same while a run is known to be charged.
inline uint8_t charge_charging(size_t bytes) {
    State& s = t_state;
    if (bytes > s.room) [[unlikely]] refuse(bytes);
    s.room -= bytes;
    return s.tag;
}

// Whether `bytes` would fit now, charging nothing: the memory error when not.
inline void weigh(size_t bytes) {
    const State& s = t_state;
    if (s.charging && bytes > s.room) [[unlikely]] refuse(bytes);
}

// Gives back what a run charged under `tag`, when that run is the one of
// this thread now.
inline void credit(uint8_t tag, size_t bytes) noexcept {
    State& s = t_state;
    if (tag == 0 || tag != s.tag) return;
    s.room = bytes < s.limit - s.room ? s.room + bytes : s.limit;
}

// Takes `bytes` from the room without the memory error (what can be taken
// no further leaves none, and the next charge meets the bound): for what
// is made where no error may be raised, and kept for good (a name interned
// for a text, symbol.cpp).
inline void drain(size_t bytes) noexcept {
    State& s = t_state;
    if (!s.charging) return;
    s.room = bytes < s.room ? s.room - bytes : 0;
}

// What one thing a run makes beside its texts and arrays (a compiled text
// with its nodes, a code block, a frame of variables) was charged, given
// back when it is freed within that run.
struct Charge {
    size_t bytes = 0;
    uint8_t tag = 0;

    // Charges `n` bytes more to the run charged now, if one is: past the
    // room the memory error, and nothing is charged.
    void add(size_t n) {
        if (!t_state.charging) return;
        const uint8_t t = charge_charging(n);
        // What an earlier run was charged went back with that run.
        if (t != tag) {
            tag = t;
            bytes = 0;
        }
        bytes += n;
    }
    void give_back() noexcept {
        credit(tag, bytes);
        bytes = 0;
    }
};

// The bytes of the heap block behind a std::string of n bytes (none for a
// short text held within the string), with malloc's own word.
inline size_t text_heap(size_t n) noexcept { return n < 16 ? 0 : n + 1 + 16; }

}  // namespace rt::budget
