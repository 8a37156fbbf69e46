// The keys of the documents a look-up walks, each listed once in the order
// first met: each key found at once among those listed (a key sought among
// all listed before it made a long walk take minutes), what the list holds
// apart weighed against a stored text's run, and the walk's time looked at.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

#include "platform/runtime/stored.h"
#include "platform/runtime/value.h"

namespace tables {

class KeysOnce {
public:
    // Lists into `list`, which starts empty and gains keys only through add.
    explicit KeysOnce(rt::Array& list) : list_(list) {}

    // One step of the walk: the key listed unless it is already.
    void add(const std::string& key) {
        loop_.step();
        if (seen_.count(key)) return;
        held_ += key.size() + kPerKey;
        rt::stored_reserve(held_);
        seen_.insert(key);
        list_.add(rt::Value(key));
    }

private:
    // What the set takes for a key beside its text, about.
    static constexpr size_t kPerKey = 64;
    rt::Array& list_;
    std::unordered_set<std::string> seen_;
    size_t held_ = 0;
    rt::StoredLoop loop_;
};

}  // namespace tables
