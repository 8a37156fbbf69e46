// The weight of what runs of stored texts made that values hold (stored.h,
// StoredHolding): what a holder keeps past its runs, charged to each run
// that reaches it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/runtime/value.h"

namespace rt {

// Each thing counted once however often it is held: texts, arrays with
// what they hold, code blocks with their compiled text and the variables
// they keep, objects' own store (not their members). What the program made
// weighs nothing.
class StoredWeight {
public:
    StoredWeight() noexcept = default;
    // Leaves out what the run numbered `run`, charged under `tag`, made
    // itself (what it holds is weighed still): that run is charged for it
    // while it lives.
    StoredWeight(uint64_t run, uint8_t tag) noexcept : run_(run), tag_(tag), leaving_out_(true) {}

    // Adds the value and what it holds.
    void value(const Value& v);
    // Adds the bytes of something met that a run charged under `tag`
    // (Block::weigh).
    void add(size_t bytes, uint8_t tag) noexcept {
        if (counts_tag(tag)) bytes_ += bytes;
    }
    // Whether what a run charged under `tag` counts.
    bool counts_tag(uint8_t tag) const noexcept { return !leaving_out_ || tag != tag_; }
    // Whether what the run numbered `run` made counts.
    bool counts_run(uint64_t run) const noexcept { return run != run_; }
    // Whether `p` is met for the first time.
    bool first(const void* p) { return seen_.insert(p).second; }
    size_t bytes() const noexcept { return bytes_; }

private:
    std::unordered_set<const void*> seen_;
    std::vector<const Value*> todo_;
    size_t bytes_ = 0;
    uint64_t run_ = 0;
    uint8_t tag_ = 0;
    bool leaving_out_ = false;
    bool walking_ = false;
};

size_t stored_weight(const Value& v);

}  // namespace rt
