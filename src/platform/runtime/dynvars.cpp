#include "platform/runtime/dynvars.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"

namespace rt::dyn {

namespace {

struct Var {
    Value value;
    bool is_private = false;
    uint32_t declared = 0;  // a private's declaration: its place among the shadows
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

// ---- What a stored text's run changes of the variables ----------------------
//
// A variable a stored text creates or assigns goes back when its run ends:
// one it made is gone, one it changed has its value again. Kept is the
// state of the variable the text changed, the first time it changes it in
// the run, at its place: the public one, a private one by its declaration,
// or the public hidden beneath a private one (where a public made while a
// private hides the name goes). The program's private frames declared
// within the run have ended when it ends and put back what they hid; a
// place that is gone by then is skipped.
struct Journal {
    enum class Place : uint8_t { Public, Private, Beneath };
    struct Entry {
        Symbol name;
        Place place;
        size_t shadow;  // the declaration, for Private and Beneath
        bool had;
        Var previous;
    };
    // A place of a name, kept once a run.
    struct Key {
        Symbol name;
        Place place;
        size_t shadow;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept {
            return std::hash<Symbol>()(k.name) ^
                   (std::hash<size_t>()(k.shadow * 4 + static_cast<size_t>(k.place)) << 1);
        }
    };
    std::vector<Entry> entries;
    std::unordered_set<Key, KeyHash> seen;
    std::shared_ptr<Journal> outer;  // the journal of a run this one is paused inside
};

thread_local std::shared_ptr<Journal> t_journal;
// Stands for the variables among what a run keeps to put back.
thread_local char t_journal_anchor;

void put_back(Store& s, const Journal& j) {
    for (auto it = j.entries.rbegin(); it != j.entries.rend(); ++it) {
        const Journal::Entry& e = *it;
        const bool declared =
            e.place != Journal::Place::Public && e.shadow < s.shadows.size() && s.shadows[e.shadow].name == e.name;
        if (e.place == Journal::Place::Private) {
            if (declared) s.vars[e.name] = e.previous;
        } else if (e.place == Journal::Place::Beneath && declared) {
            s.shadows[e.shadow].had_var = e.had;
            s.shadows[e.shadow].previous = e.previous;
        } else {
            // The public (a private declaration whose frame ended put what
            // it hid there).
            auto at = s.vars.find(e.name);
            if (at != s.vars.end() && at->second.is_private) continue;
            if (e.had)
                s.vars[e.name] = e.previous;
            else if (at != s.vars.end())
                s.vars.erase(at);
        }
    }
}

// The journal of the run of the stored text running now; null when no
// stored text runs within a run.
Journal* journal() {
    if (!stored_text_running() || !stored_run_active()) return nullptr;
    if (!stored_keeping(&t_journal_anchor)) return t_journal.get();
    auto j = std::make_shared<Journal>();
    j->outer = std::move(t_journal);
    t_journal = j;
    stored_keep(&t_journal_anchor, [j] {
        put_back(store(), *j);
        t_journal = std::move(j->outer);
    });
    return j.get();
}

// The first declaration of the name, beneath which its public lives.
size_t first_declaration(const Store& s, Symbol name) {
    for (size_t i = 0; i < s.shadows.size(); ++i)
        if (s.shadows[i].name == name) return i;
    return s.shadows.size();
}

void keep(Journal& j, Symbol name, Journal::Place place, size_t shadow, bool had, const Var& previous) {
    if (!j.seen.insert(Journal::Key{name, place, shadow}).second) return;
    j.entries.push_back({name, place, shadow, had, previous});
}

// Before the visible variable of the name (it, found in the store) is
// assigned, made or released.
void keep_visible(Store& s, Symbol name, std::unordered_map<Symbol, Var>::iterator it) {
    Journal* j = journal();
    if (!j) return;
    if (it != s.vars.end() && it->second.is_private)
        keep(*j, name, Journal::Place::Private, it->second.declared, true, it->second);
    else if (it != s.vars.end())
        keep(*j, name, Journal::Place::Public, 0, true, it->second);
    else
        keep(*j, name, Journal::Place::Public, 0, false, Var{});
}

// A variable a stored text makes, with what its run keeps to take it away
// again: charged to the run before it is made (budget.h).
inline void weigh_new_variable() { budget::charge(sizeof(Var) + 160); }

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
    if (stored_text_running()) [[unlikely]] {
        if (it == s.vars.end()) weigh_new_variable();
        keep_visible(s, name, it);
    }
    if (it != s.vars.end()) it->second.value = v;
    else s.vars[name] = Var{v, false};
}

void set_public(Symbol name, const Value& v) {
    Store& s = store();
    auto it = s.vars.find(name);
    if (it == s.vars.end() || !it->second.is_private) {
        if (stored_text_running()) [[unlikely]] {
            if (it == s.vars.end()) weigh_new_variable();
            keep_visible(s, name, it);
        }
        s.vars[name] = Var{v, false};
        return;
    }
    // A private of that name is visible: the public goes beneath every
    // private declaration of it, into the state the outermost one hid.
    const size_t first = first_declaration(s, name);
    if (first == s.shadows.size()) return;
    Shadow& sh = s.shadows[first];
    if (stored_text_running()) [[unlikely]]
        if (Journal* j = journal()) keep(*j, name, Journal::Place::Beneath, first, sh.had_var, sh.previous);
    sh.had_var = true;
    sh.previous = Var{v, false};
}

void release_public(Symbol name) {
    Store& s = store();
    auto it = s.vars.find(name);
    if (it == s.vars.end() || it->second.is_private) return;
    if (stored_text_running()) [[unlikely]]
        keep_visible(s, name, it);
    s.vars.erase(it);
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
    s.vars[name] = Var{v, true, static_cast<uint32_t>(s.shadows.size() - 1)};
}

}  // namespace rt::dyn

