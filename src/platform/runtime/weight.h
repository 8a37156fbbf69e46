// The weight of what runs of stored texts made that values hold (stored.h,
// StoredHolding): what a holder keeps past its runs, charged to each run
// that reaches it.
#pragma once

#include <cstddef>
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
    // Adds the value and what it holds.
    void value(const Value& v);
    // Adds the bytes of something met (Block::weigh).
    void add(size_t bytes) noexcept { bytes_ += bytes; }
    // Whether `p` is met for the first time.
    bool first(const void* p) { return seen_.insert(p).second; }
    size_t bytes() const noexcept { return bytes_; }

private:
    std::unordered_set<const void*> seen_;
    std::vector<const Value*> todo_;
    size_t bytes_ = 0;
    bool walking_ = false;
};

size_t stored_weight(const Value& v);

}  // namespace rt
