/*
 * Keeps the functions callable by name, with the current entry of each name held on its symbol.
 * Registration runs under a mutex and publishes the entry with a release store; lookup and calls
 * read it with an acquire load and take no lock. A replaced entry stays in the store, so a pointer
 * found earlier remains valid.
 */
#include "platform/runtime/functions.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

#include "platform/runtime/error.h"

namespace rt {

namespace {
struct FunctionTable {
    std::mutex mutex;
    // A deque, because emplace_back must not move entries that symbols already point to.
    std::deque<Function> store;
    std::vector<const Function*> order;
};

FunctionTable& table() {
    static FunctionTable* t = new FunctionTable;
    return *t;
}

std::atomic<uint64_t> registrations{0};
}  // namespace

void register_function(std::string_view name, NativeFn fn, int min_args, int max_args) {
    Symbol s(name);
    FunctionTable& t = table();
    std::lock_guard lock(t.mutex);
    Function& f = t.store.emplace_back(Function{s, fn, min_args, max_args});
    const Function* prev = s.rep()->function.load(std::memory_order_acquire);
    // A replacement takes over its predecessor's place, so a name is listed once.
    if (prev) std::replace(t.order.begin(), t.order.end(), prev, static_cast<const Function*>(&f));
    else t.order.push_back(&f);
    const_cast<SymbolRep*>(s.rep())->function.store(&f, std::memory_order_release);
    registrations.fetch_add(1, std::memory_order_release);
}

uint64_t functions_registered() noexcept { return registrations.load(std::memory_order_acquire); }

const Function* find_function(Symbol name) noexcept {
    if (!name) return nullptr;
    return name.rep()->function.load(std::memory_order_acquire);
}

Value call_function(Symbol name, Args args) {
    const Function* f = find_function(name);
    if (!f) {
        Error e = Error::make(EG_NOFUNC, name.name(), "Undefined function: " + name.name());
        throw e;
    }
    return f->fn(args);
}

std::vector<const Function*> list_functions() {
    FunctionTable& t = table();
    std::lock_guard lock(t.mutex);
    return t.order;
}

}  // namespace rt
