#include "platform/runtime/dynvars.h"

#include <unordered_map>

#include "platform/runtime/error.h"

namespace rt::dyn {

namespace {

struct Var {
    Value value;
    bool is_private = false;
};

// What a private declaration hid, so that the frame's end restores it.
struct Shadow {
    Symbol name;
    bool had_var;
    Var previous;
};

struct Store {
    std::unordered_map<Symbol, Var> vars;
    std::vector<Shadow> shadows;
    size_t privates = 0;
};

Store& store() {
    thread_local Store s;
    return s;
}

}  // namespace

bool exists(Symbol name) { return store().vars.count(name) != 0; }

Value* find(Symbol name) {
    Store& s = store();
    auto it = s.vars.find(name);
    return it == s.vars.end() ? nullptr : &it->second.value;
}

Value get(Symbol name) {
    if (Value* v = find(name)) return *v;
    Error e = Error::make(EG_NOVAR, name.name(), "Variable does not exist: " + name.name());
    throw e;
}

void set(Symbol name, const Value& v) {
    Store& s = store();
    auto it = s.vars.find(name);
    if (it != s.vars.end()) it->second.value = v;
    else s.vars[name] = Var{v, false};
}

void set_public(Symbol name, const Value& v) {
    Store& s = store();
    auto it = s.vars.find(name);
    if (it == s.vars.end() || !it->second.is_private) {
        s.vars[name] = Var{v, false};
        return;
    }
    // A private of that name is visible: the public goes beneath every
    // private declaration of it, into the state the outermost one hid.
    for (Shadow& sh : s.shadows) {
        if (sh.name == name) {
            sh.had_var = true;
            sh.previous = Var{v, false};
            return;
        }
    }
}

void release_public(Symbol name) {
    Store& s = store();
    auto it = s.vars.find(name);
    if (it != s.vars.end() && !it->second.is_private) s.vars.erase(it);
}

size_t public_count() {
    Store& s = store();
    return s.vars.size() - s.privates;
}

size_t private_count() { return store().privates; }

PrivateFrame::PrivateFrame() : mark_(store().shadows.size()) {}

PrivateFrame::~PrivateFrame() {
    Store& s = store();
    while (s.shadows.size() > mark_) {
        Shadow sh = std::move(s.shadows.back());
        s.shadows.pop_back();
        --s.privates;
        if (sh.had_var) s.vars[sh.name] = std::move(sh.previous);
        else s.vars.erase(sh.name);
    }
}

void PrivateFrame::declare(Symbol name, const Value& v) {
    Store& s = store();
    auto it = s.vars.find(name);
    Shadow sh{name, it != s.vars.end(), it != s.vars.end() ? it->second : Var{}};
    s.shadows.push_back(std::move(sh));
    ++s.privates;
    s.vars[name] = Var{v, true};
}

}  // namespace rt::dyn

