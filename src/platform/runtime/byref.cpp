#include "platform/runtime/byref.h"

#include <functional>

namespace rt {

namespace {

struct Marked {
    Value* slots;
    size_t n;
    const uint8_t* flags;
};

// The calls with arguments by reference now running on this thread,
// innermost last.
thread_local std::vector<Marked> t_marked;

// The slot that argument i of args is, when it was passed by reference.
Value* slot_of(Args args, size_t i) noexcept {
    if (i >= args.size() || t_marked.empty()) return nullptr;
    const Value* p = args.begin() + i;
    std::less<const Value*> before;
    for (auto m = t_marked.rbegin(); m != t_marked.rend(); ++m) {
        if (before(p, m->slots) || !before(p, m->slots + m->n)) continue;
        size_t at = static_cast<size_t>(p - m->slots);
        return m->flags[at] ? m->slots + at : nullptr;
    }
    return nullptr;
}

}  // namespace

bool by_ref(Args args, size_t i) noexcept { return slot_of(args, i) != nullptr; }

bool store(Args args, size_t i, const Value& v) {
    Value* s = slot_of(args, i);
    if (!s) return false;
    *s = v;
    return true;
}

bool refs_pending() noexcept { return !t_marked.empty(); }

ByRefCall::ByRefCall(Value* slots, size_t n, const uint8_t* flags) : slots_(slots), n_(n) {
    t_marked.push_back(Marked{slots, n, flags});
}

ByRefCall::ByRefCall(std::vector<Value>& slots, std::initializer_list<size_t> refs)
    : slots_(slots.data()), n_(slots.size()), own_(slots.size()) {
    for (size_t i : refs)
        if (i < own_.size()) own_[i] = 1;
    t_marked.push_back(Marked{slots_, n_, own_.data()});
}

ByRefCall::~ByRefCall() { t_marked.pop_back(); }

}  // namespace rt
