#include "platform/runtime/symbol.h"

#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/runtime/budget.h"

namespace rt {

namespace {

struct SymbolTable {
    std::shared_mutex mutex;
    std::deque<SymbolRep> store;  // stable addresses
    std::unordered_map<std::string, const SymbolRep*> by_name;
};

SymbolTable& table() {
    static SymbolTable* t = new SymbolTable;  // lives for the whole process
    return *t;
}

const std::string& empty_name() {
    static const std::string e;
    return e;
}

}  // namespace

std::string upper_ascii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

Symbol::Symbol(std::string_view name) {
    if (name.empty()) return;
    std::string key = upper_ascii(name);
    SymbolTable& t = table();
    {
        std::shared_lock lock(t.mutex);
        auto it = t.by_name.find(key);
        if (it != t.by_name.end()) {
            rep_ = it->second;
            return;
        }
    }
    // A name first made for a run of stored texts stays for good: its run
    // is charged for it, never refused here (a name is made where no error
    // may be raised), and meets its bound at what it makes next.
    budget::drain(sizeof(SymbolRep) + 2 * key.size() + 96);
    std::unique_lock lock(t.mutex);
    auto it = t.by_name.find(key);
    if (it != t.by_name.end()) {
        rep_ = it->second;
        return;
    }
    SymbolRep& r = t.store.emplace_back();
    r.name = key;
    t.by_name.emplace(std::move(key), &r);
    rep_ = &r;
}

const std::string& Symbol::name() const noexcept { return rep_ ? rep_->name : empty_name(); }

Symbol find_symbol(std::string_view name) {
    if (name.empty()) return Symbol();
    std::string key = upper_ascii(name);
    SymbolTable& t = table();
    std::shared_lock lock(t.mutex);
    auto it = t.by_name.find(key);
    return it == t.by_name.end() ? Symbol() : Symbol(it->second);
}

}  // namespace rt
