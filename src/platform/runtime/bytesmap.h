// A map of short texts (codes, keys made of a few fields' bytes) to what
// they stand for, asked at every line of a walk.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/byteshash.h"

namespace rt {

// Looked up by the bytes as they stand (a field's in its record, a key made
// on the stack), without a text made for each look-up: open addressing over
// a power of two of slots, each holding its code's hash (taken eight
// bytes at a step), so that a look-up hashes the bytes asked once and
// compares texts only where the hashes agree. An entry stays where it is
// while the map lives. Found and added as a map's entries are (an entry's
// `first` is its code, `second` its value; end() is null).
template <class T>
class BytesMap {
public:
    using value_type = std::pair<const std::string, T>;
    using iterator = value_type*;

    iterator end() const noexcept { return nullptr; }
    iterator find(std::string_view code) noexcept {
        if (slots_.empty()) return nullptr;
        const uint64_t h = bytes_hash(code);
        for (size_t i = h & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.entry) return nullptr;
            if (s.hash == h && entries_[s.entry - 1].first == code) return &entries_[s.entry - 1];
        }
    }
    // The entry of the code, added with the value when the code has none.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& code, V&& value) {
        if (iterator known = find(code)) return {known, false};
        if ((entries_.size() + 1) * 2 > slots_.size()) grow();
        value_type& e = entries_.emplace_back(std::forward<K>(code), std::forward<V>(value));
        place(bytes_hash(e.first), static_cast<uint32_t>(entries_.size()));
        return {&e, true};
    }
    size_t size() const noexcept { return entries_.size(); }

private:
    struct Slot {
        uint64_t hash = 0;
        uint32_t entry = 0;  // the entry's place + 1, 0 for a free slot
    };
    size_t mask() const noexcept { return slots_.size() - 1; }
    void place(uint64_t h, uint32_t entry) noexcept {
        size_t i = h & mask();
        while (slots_[i].entry) i = (i + 1) & mask();
        slots_[i] = {h, entry};
    }
    void grow() {
        std::vector<Slot> old(std::max<size_t>(16, slots_.size() * 2));
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.entry) place(s.hash, s.entry);
    }
    std::deque<value_type> entries_;
    std::vector<Slot> slots_;
};

}  // namespace rt
