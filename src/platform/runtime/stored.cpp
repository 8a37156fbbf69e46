#include "platform/runtime/stored.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_node.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored_names.h"
#include "platform/runtime/weight.h"

namespace rt {

namespace {

thread_local StoredOrigin* t_running = nullptr;
// How many evaluations of stored texts are under way on this thread (none
// while the user is asked, StoredPause), and the text whose windows the
// program asked for (StoredWindowScope).
constinit thread_local int t_evaluating = 0;
constinit thread_local const StoredOrigin* t_window_text = nullptr;

// Whether the run on this thread is charged for what the runtime makes now.
inline void update_charging() noexcept;

// The run's watch, when one lives, and when it is asked next.
thread_local StoredWatchScope* t_watch = nullptr;
thread_local uint32_t t_watch_count = 0;
// Watches living on this thread, the one being asked included.
thread_local int t_watches = 0;
thread_local std::chrono::steady_clock::time_point t_watch_due;
constexpr std::chrono::milliseconds kWatchEvery{50};

std::vector<std::string_view> listed(const std::string_view* names, size_t n) {
    std::vector<std::string_view> v(names, names + n);
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<std::string_view> class_names() {
    std::vector<std::string_view> v;
    for (const auto& c : stored_names::kReachableClasses) v.push_back(c.name);
    std::sort(v.begin(), v.end());
    return v;
}

struct Judgement {
    struct Base {
        Symbol name;
        bool assignable;
    };
    std::unordered_map<Symbol, Reach> functions, messages;
    // Messages allowed on some classes only: the classes of each; messages
    // refused on some classes: those classes.
    std::unordered_map<Symbol, std::vector<Symbol>> limited, refused_on;
    std::unordered_set<Symbol> keys;
    std::vector<Base> classes;
    std::vector<std::string_view> allowed_functions, refused_functions, allowed_messages, refused_messages,
        reachable_classes, key_functions;
    std::vector<ClassAllowance> allowances, refusals;

    Judgement()
        : allowed_functions(listed(stored_names::kAllowedFunctions, std::size(stored_names::kAllowedFunctions))),
          refused_functions(listed(stored_names::kRefusedFunctions, std::size(stored_names::kRefusedFunctions))),
          allowed_messages(listed(stored_names::kAllowedMessages, std::size(stored_names::kAllowedMessages))),
          refused_messages(listed(stored_names::kRefusedMessages, std::size(stored_names::kRefusedMessages))),
          reachable_classes(class_names()),
          key_functions(listed(stored_names::kKeyFunctions, std::size(stored_names::kKeyFunctions))) {
        // A name on both lists is refused.
        for (std::string_view n : allowed_functions) functions[Symbol(n)] = Reach::Allowed;
        for (std::string_view n : refused_functions) functions[Symbol(n)] = Reach::Refused;
        for (std::string_view n : allowed_messages) messages[Symbol(n)] = Reach::Allowed;
        for (const auto& m : stored_names::kArrayServerMessages) {
            allowances.push_back({m.name, m.cls, m.reason});
            if (!messages.count(Symbol(m.name))) {
                messages[Symbol(m.name)] = Reach::Allowed;
                limited[Symbol(m.name)].push_back(Symbol(m.cls));
            }
        }
        for (const auto& m : stored_names::kHandedBackMessages) {
            refusals.push_back({m.name, m.cls, m.reason});
            refused_on[Symbol(m.name)].push_back(Symbol(m.cls));
        }
        for (std::string_view n : refused_messages) messages[Symbol(n)] = Reach::Refused;
        for (const auto& c : stored_names::kReachableClasses) classes.push_back({Symbol(c.name), c.assignable});
        // A key calls only functions that are allowed at all.
        for (std::string_view n : key_functions)
            if (functions[Symbol(n)] == Reach::Allowed) keys.insert(Symbol(n));
    }
};

const Judgement& judgement() {
    static const Judgement* j = new Judgement;
    return *j;
}

Reach find(const std::unordered_map<Symbol, Reach>& m, Symbol name) {
    auto it = m.find(name);
    return it == m.end() ? Reach::Unjudged : it->second;
}

Error refusal(const std::string& what, const std::string& description) {
    Error e = Error::make(EG_UNSUPPORTED, what, description);
    e.subsystem = "STORED";
    e.canretry = e.candefault = e.cansubstitute = false;
    return e;
}

}  // namespace

Reach function_reach(Symbol name) {
    if (!name) return Reach::Unjudged;
    return find(judgement().functions, name);
}

Reach message_reach(Symbol name) {
    if (!name) return Reach::Unjudged;
    return find(judgement().messages, name);
}

bool message_allowed_on(Symbol name, const Class& c) {
    const Judgement& j = judgement();
    if (find(j.messages, name) != Reach::Allowed) return false;
    auto refused = j.refused_on.find(name);
    if (refused != j.refused_on.end() &&
        std::any_of(refused->second.begin(), refused->second.end(), [&](Symbol cls) { return c.is(cls); }))
        return false;
    auto it = j.limited.find(name);
    if (it == j.limited.end()) return true;
    return std::any_of(it->second.begin(), it->second.end(), [&](Symbol cls) { return c.is(cls); });
}

bool key_function(Symbol name) { return name && judgement().keys.count(name) > 0; }

namespace {

// 0: not reachable, 1: read only, 2: assignable; kept per class.
int class_reach(const Class& c) {
    thread_local std::unordered_map<const Class*, int> seen;
    auto it = seen.find(&c);
    if (it != seen.end()) return it->second;
    int reach = 0;
    for (const auto& base : judgement().classes)
        if (c.is(base.name)) reach = std::max(reach, base.assignable ? 2 : 1);
    seen.emplace(&c, reach);
    return reach;
}

}  // namespace

bool class_reachable(const Class& c) { return class_reach(c) > 0; }

bool class_assignable(const Class& c) { return class_reach(c) > 1; }

const std::vector<std::string_view>& allowed_functions() { return judgement().allowed_functions; }
const std::vector<std::string_view>& refused_functions() { return judgement().refused_functions; }
const std::vector<std::string_view>& allowed_messages() { return judgement().allowed_messages; }
const std::vector<std::string_view>& refused_messages() { return judgement().refused_messages; }
const std::vector<std::string_view>& reachable_classes() { return judgement().reachable_classes; }
const std::vector<ClassAllowance>& class_allowances() { return judgement().allowances; }
const std::vector<ClassAllowance>& class_refusals() { return judgement().refusals; }
const std::vector<std::string_view>& key_functions() { return judgement().key_functions; }

StoredOrigin* stored_text_running() noexcept { return t_running; }

bool is_plain_name(std::string_view name) noexcept {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool is_stored_refusal(const Error& e) noexcept { return e.gencode == EG_UNSUPPORTED && e.subsystem == "STORED"; }

StoredTextScope::StoredTextScope(Ref<StoredOrigin> origin) noexcept : origin_(std::move(origin)), saved_(t_running) {
    if (origin_) t_running = origin_.get();
    update_charging();
}

StoredTextScope::StoredTextScope(std::string what) : StoredTextScope(stored_origin(std::move(what))) {}

StoredTextScope::~StoredTextScope() {
    t_running = saved_;
    update_charging();
}

StoredWatchScope::StoredWatchScope(std::function<bool()> keep_going)
    : keep_going_(std::move(keep_going)), saved_(t_watch) {
    t_watch = this;
    ++t_watches;
    t_watch_due = std::chrono::steady_clock::now() + kWatchEvery;
}

StoredWatchScope::~StoredWatchScope() {
    --t_watches;
    t_watch = saved_;
}

Symbol stored_stop() {
    static const Symbol s("STOREDTEXTSTOP");
    return s;
}

// ---- Bounds of memory and time, and what a run puts back ---------------------------------

namespace {

std::atomic<size_t> g_memory_bound{StoredBounds{}.memory};
std::atomic<int64_t> g_time_bound_ms{StoredBounds{}.time.count()};

}  // namespace

// The evaluation of stored texts on this thread, for its time: how deep,
// and, once it has gone on for a while (the first look of the watch), since
// when. A key evaluated once per record is over before it is looked at,
// and costs nothing here.
struct SpanState {
    int depth = 0;
    bool started = false;
    std::chrono::steady_clock::time_point start, next_look;
};

// The run of stored texts on this thread (StoredRunScope, or the outermost
// evaluation): how deep, and whether it has something to put back when it
// ends. Plain data, so that opening a run (once a record for a key) costs
// a few stores. Its memory is budget::t_state.
struct RunState {
    int depth = 0;
    bool kept = false;  // RunKept holds something of this run
};

// What the run on this thread put aside to put back at its end.
struct RunKept {
    // The thread's settings as they were before a text of the run changed one.
    std::optional<Settings> settings;
    // What the run changed of the program's objects, each put back once, the
    // last change first.
    std::vector<std::pair<const void*, std::function<void()>>> restores;
    // The members of objects the run assigned that it had not made, as
    // they were, each once a run, put back the last first.
    struct Member {
        Ref<Object> object;
        Symbol name;
        Value old;
    };
    struct MemberKey {
        const Object* object;
        const void* name;
        bool operator==(const MemberKey&) const = default;
    };
    struct MemberKeyHash {
        size_t operator()(const MemberKey& k) const noexcept {
            return std::hash<const void*>()(k.object) ^ (std::hash<const void*>()(k.name) * 0x9e3779b97f4a7c15ull);
        }
    };
    std::vector<Member> members;
    std::unordered_set<MemberKey, MemberKeyHash> members_kept;
};

// What runs of this thread wrote of arrays they had not made, by array:
// the whole array as it was before its first change of size or order,
// else its elements as they were before each one's first write. Kept apart
// from the runs' other keeping and without holding the array, so that an
// array the program drops within the run is freed as before (it forgets
// its entry, ArrayRep::forget) and a paused run's arrays stay its own.
struct ArrayKept {
    uint64_t run = 0;
    bool whole = false;
    std::vector<Value> items;
    std::vector<std::pair<size_t, Value>> elements;
    std::vector<bool> written;  // by element, over the size it had
};

namespace {

constinit thread_local SpanState t_span;
constinit thread_local RunState t_run;
constinit thread_local uint8_t t_last_tag = 0;
// The runs' numbers, never given twice in the process: a thread takes them
// in blocks, so that an array one thread's run made is not taken for
// another's.
constexpr uint64_t kRunBlock = uint64_t(1) << 20;
constinit std::atomic<uint64_t> g_run_blocks{0};
constinit thread_local uint64_t t_last_run = 0;
constinit thread_local uint64_t t_run_block_end = 0;

inline uint64_t next_run() noexcept {
    if (t_last_run + 1 >= t_run_block_end) [[unlikely]] {
        const uint64_t block = g_run_blocks.fetch_add(1, std::memory_order_relaxed);
        t_last_run = block * kRunBlock;
        t_run_block_end = t_last_run + kRunBlock;
    }
    return ++t_last_run;
}

RunKept& run_kept() {
    thread_local RunKept k;
    return k;
}

// The entries of all threads' runs, under one lock: an array may be freed
// on another thread than the one whose run keeps it. Each entry is written
// only by the thread whose run made it, while that thread holds the array.
struct KeptArrays {
    std::mutex mutex;
    std::unordered_map<const ArrayRep*, ArrayKept> entries;
    // Counts the entries gone, so that a thread's last entry is trusted
    // only while none went (an array freed elsewhere, and another made at
    // its address).
    std::atomic<uint64_t> gone{0};
};

KeptArrays& kept_arrays() {
    static KeptArrays* k = new KeptArrays;
    return *k;
}

// The entry written last by this thread.
constinit thread_local const ArrayRep* t_last_kept_rep = nullptr;
constinit thread_local ArrayKept* t_last_kept = nullptr;
constinit thread_local uint64_t t_last_kept_gone = 0;

// Puts back the arrays the run numbered `run` wrote: each as a whole, then
// its elements the last written first. An array being freed meanwhile on
// another thread is left to its freeing.
void put_back_arrays(uint64_t run) noexcept {
    KeptArrays& all = kept_arrays();
    std::vector<std::pair<ArrayRep*, ArrayKept>> mine;
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        if (all.entries.empty()) return;
        for (auto it = all.entries.begin(); it != all.entries.end();) {
            ArrayRep* r = const_cast<ArrayRep*>(it->first);
            // Held while it is put back: what it held may be freed meanwhile.
            if (it->second.run == run && r->try_add_ref()) {
                r->kept = 0;
                mine.emplace_back(r, std::move(it->second));
                it = all.entries.erase(it);
            } else {
                ++it;
            }
        }
        if (!mine.empty()) all.gone.fetch_add(1, std::memory_order_release);
    }
    t_last_kept_rep = nullptr;
    t_last_kept = nullptr;
    for (auto& [r, k] : mine) {
        if (k.whole) r->items = std::move(k.items);
        for (auto e = k.elements.rbegin(); e != k.elements.rend(); ++e)
            if (e->first <= r->items.size()) r->items[e->first - 1] = std::move(e->second);
    }
    for (auto& [r, k] : mine) {
        k = ArrayKept{};
        r->release();
    }
}

// The grace a run that met its bound has for what its stop needs (the
// error, the handlers' messages); a text that goes on past its stop meets
// the bound again.
constexpr size_t kStopGrace = size_t(1) << 20;

inline void update_charging() noexcept {
    budget::t_state.charging = t_run.depth > 0 && t_running != nullptr;
}

// The text a bound's error names: the innermost stored text running, else
// the one about to run.
std::string running_text(const StoredOrigin* next) {
    const StoredOrigin* o = t_running ? t_running : next;
    return o ? o->what() : std::string("a stored text");
}

[[noreturn]] void out_of_bounds(int gencode, const std::string& what, const StoredOrigin* next = nullptr) {
    // What the error is made of is charged to nobody.
    budget::State& b = budget::t_state;
    const bool charging = b.charging;
    b.charging = false;
    Error e;
    try {
        const std::string text = running_text(next);
        e = Error::make(gencode, text, "The run of " + text + " was stopped: " + what);
        e.subsystem = "STORED";
        e.canretry = e.candefault = e.cansubstitute = false;
    } catch (...) {
        b.charging = charging;
        throw;
    }
    b.charging = charging;
    throw e;
}

// Opens a run level; the caller says whether the run is charged now. At
// the outermost level the run takes a budget of its own and a new tag for
// what it is charged for, so that what it frees is given back to it alone.
// The run of a key (an index key or FOR condition, evaluated once a record
// on its own) takes no tag: it is charged for each text and array it makes
// and given nothing back. A key has no loops, variables or statements, so
// what one evaluation makes is bounded by its text and is at least what it
// holds at any time; its texts need no mark, and their frees no accounting.
inline void open_run(bool key = false) noexcept {
    if (t_run.depth++ == 0) {
        budget::State& b = budget::t_state;
        b.run = next_run();
        if (key) {
            b.tag = 0;
        } else {
            if (++t_last_tag == budget::kNoTag) t_last_tag = 1;
            b.tag = t_last_tag;
        }
        b.bound = b.limit = b.room = g_memory_bound.load(std::memory_order_relaxed);
        if (b.stopped) [[unlikely]]
            b.stopped = false;
    }
}

inline void enter_run() noexcept {
    open_run();
    update_charging();
}

// What a run changed, put back as the program's own work: charged to no
// run, and kept by none (out of line: most runs change nothing).
[[gnu::noinline]] void put_back() noexcept {
    RunKept& k = run_kept();
    put_back_arrays(budget::t_state.run);
    std::vector<RunKept::Member> members = std::move(k.members);
    k.members.clear();
    k.members_kept.clear();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        try {
            assign(*it->object, it->name, it->old);
        } catch (...) {
            // A member that takes its value back no more is left as it is.
        }
    }
    members.clear();
    std::vector<std::pair<const void*, std::function<void()>>> restores = std::move(k.restores);
    k.restores.clear();
    for (auto it = restores.rbegin(); it != restores.rend(); ++it) {
        try {
            it->second();
        } catch (...) {
            // A table that cannot be set back as it was (closed meanwhile)
            // is left as it is.
        }
    }
    if (k.settings) {
        settings() = std::move(*k.settings);
        k.settings.reset();
    }
}

// Ends a run level. The budget of a run that ended charges nothing; what
// it made and is freed later is given back to a budget nobody uses until
// the next run starts its own.
inline void leave_run() noexcept {
    RunState& r = t_run;
    if (r.depth > 1) {
        --r.depth;
        update_charging();
        return;
    }
    r.depth = 0;
    budget::t_state.charging = false;
    if (r.kept) [[unlikely]] {
        r.kept = false;
        put_back();
    }
}

inline void enter_span() noexcept {
    SpanState& s = t_span;
    if (s.depth++ == 0 && s.started) s.started = false;
}

inline void leave_span() noexcept { --t_span.depth; }

}  // namespace

namespace budget {

void refuse(size_t bytes) {
    State& s = t_state;
    // The run's own bound: a bound set while it runs is the next run's.
    const size_t bound = s.bound;
    if (!s.stopped) {
        s.stopped = true;
        s.room += kStopGrace;
        s.limit += kStopGrace;
    }
    (void)bytes;
    out_of_bounds(EG_MEM, "it needs more than " + std::to_string(bound >> 20) + " MB of memory");
}

}  // namespace budget

StoredBounds stored_bounds() noexcept {
    StoredBounds b;
    b.memory = g_memory_bound.load();
    b.time = std::chrono::milliseconds(g_time_bound_ms.load());
    return b;
}

StoredBoundsScope::StoredBoundsScope(const StoredBounds& b) noexcept : saved_(stored_bounds()) {
    g_memory_bound.store(b.memory);
    g_time_bound_ms.store(b.time.count());
}

StoredBoundsScope::~StoredBoundsScope() {
    g_memory_bound.store(saved_.memory);
    g_time_bound_ms.store(saved_.time.count());
}

StoredRunScope::StoredRunScope() noexcept { enter_run(); }
StoredRunScope::~StoredRunScope() { leave_run(); }

bool stored_run_active() noexcept { return t_run.depth > 0; }

size_t stored_run_room() noexcept { return t_run.depth > 0 ? budget::t_state.room : 0; }

void stored_keep_settings() {
    if (!t_running || t_run.depth == 0) return;
    RunKept& k = run_kept();
    if (k.settings) return;
    k.settings = settings();
    t_run.kept = true;
}

bool stored_keeping(const void* key) noexcept {
    if (!t_running || t_run.depth == 0 || !key) return false;
    if (!t_run.kept) return true;
    for (const auto& kept : run_kept().restores)
        if (kept.first == key) return false;
    return true;
}

void stored_keep(const void* key, std::function<void()> restore) {
    if (!stored_keeping(key)) return;
    run_kept().restores.emplace_back(key, std::move(restore));
    t_run.kept = true;
}

namespace {

ArrayKept* array_kept(ArrayRep* r) {
    KeptArrays& all = kept_arrays();
    if (r == t_last_kept_rep && all.gone.load(std::memory_order_acquire) == t_last_kept_gone) return t_last_kept;
    std::lock_guard<std::mutex> lock(all.mutex);
    ArrayKept* k = nullptr;
    if (r->kept) {
        auto it = all.entries.find(r);
        if (it != all.entries.end()) k = &it->second;
    }
    if (!k) {
        k = &all.entries[r];
        k->run = budget::t_state.run;
        r->kept = 1;
        t_run.kept = true;
    }
    t_last_kept_rep = r;
    t_last_kept = k;
    t_last_kept_gone = all.gone.load(std::memory_order_relaxed);
    return k;
}

}  // namespace

void stored_keep_element_of(ArrayRep* r, size_t i) {
    if (i < 1 || i > r->items.size()) return;
    ArrayKept* k = array_kept(r);
    if (k->whole) return;
    if (i > k->written.size()) k->written.resize(std::max(i, r->items.size()));
    if (k->written[i - 1]) return;
    k->written[i - 1] = true;
    k->elements.emplace_back(i, r->items[i - 1]);
}

void stored_keep_whole_of(ArrayRep* r) {
    ArrayKept* k = array_kept(r);
    if (k->whole) return;
    k->whole = true;
    k->items = r->items;
}

void ArrayRep::forget() noexcept {
    KeptArrays& all = kept_arrays();
    // What the entry holds is freed after the lock: it may hold arrays kept
    // too.
    ArrayKept gone;
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        auto it = all.entries.find(this);
        if (it == all.entries.end()) return;
        gone = std::move(it->second);
        all.entries.erase(it);
        all.gone.fetch_add(1, std::memory_order_release);
    }
}

void stored_keep_member(Object& o, Symbol member) {
    const Class& c = o.rt_class();
    const GetterFn* get = c.find_getter(member);
    if (!get || !c.find_setter(member)) return;
    RunKept& k = run_kept();
    const RunKept::MemberKey key{&o, member.rep()};
    if (k.members_kept.count(key)) return;
    Value old = (*get)(o);
    k.members_kept.insert(key);
    k.members.push_back({Ref<Object>(&o), member, std::move(old)});
    t_run.kept = true;
}

void stored_keep_members(Object& o, std::initializer_list<Symbol> members) {
    if (!stored_keeps(o)) return;
    for (Symbol m : members) stored_keep_member(o, m);
}

void StoredWeight::value(const Value& v) {
    todo_.push_back(&v);
    // What a block keeps joins the walk under way.
    if (walking_) return;
    walking_ = true;
    while (!todo_.empty()) {
        const Value& x = *todo_.back();
        todo_.pop_back();
        switch (x.kind()) {
            case Kind::String:
                if (const size_t b = x.text_charge(); b && counts_tag(x.text_mark()) && first(x.string_value().data()))
                    bytes_ += b;
                break;
            case Kind::Array: {
                const Array a = x.array_value();
                const ArrayRep* r = a.rep();
                if (!first(r)) break;
                // A store a run made, whole; the program's, what runs grew of it.
                if (r->made_in) {
                    if (counts_run(r->made_in)) bytes_ += sizeof(ArrayRep) + r->items.capacity() * sizeof(Value);
                } else if (r->charge_tag) {
                    add(r->charged, static_cast<uint8_t>(r->charge_tag));
                }
                for (const Value& e : r->items) todo_.push_back(&e);
                break;
            }
            case Kind::Object:
                if (const Object* o = x.object_value(); first(o) && counts_run(o->made_in()))
                    bytes_ += o->charged_bytes();
                break;
            case Kind::Block:
                if (first(x.block_value())) x.block_value()->weigh(*this);
                break;
            default: break;
        }
    }
    walking_ = false;
}

size_t stored_weight(const Value& v) {
    StoredWeight w;
    w.value(v);
    return w.bytes();
}

void StoredHolding::reach(const Value& held) {
    const budget::State& s = budget::t_state;
    if (!s.charging || last_ == s.run) return;
    for (Charged& c : runs_)
        if (c.run == s.run) {
            // Reached again after other runs did (the runs of its pause):
            // charged for what they added meanwhile. What the run made of
            // it is charged to the run already.
            StoredWeight w(s.run, s.tag);
            w.value(held);
            const size_t weight = w.bytes();
            if (weight > c.weight) {
                budget::charge_charging(weight - c.weight);
                c.weight = weight;
            }
            last_ = s.run;
            return;
        }
    // Nothing of it is the run's own yet.
    const size_t weight = stored_weight(held);
    budget::charge_charging(weight);
    std::copy_backward(std::begin(runs_), std::end(runs_) - 1, std::end(runs_));
    runs_[0] = {s.run, weight};
    last_ = s.run;
}

StoredSpan::StoredSpan() noexcept {
    enter_span();
    enter_run();
}
StoredSpan::~StoredSpan() {
    leave_run();
    leave_span();
}

struct StoredPause::Saved {
    SpanState span;
    std::chrono::steady_clock::time_point at;  // when the pause began, for a span under way
    RunState run;
    RunKept kept;
    budget::State budget;
    int evaluating = 0;
};

StoredPause::StoredPause() : saved_(std::make_unique<Saved>()) {
    saved_->span = t_span;
    if (t_span.started) saved_->at = std::chrono::steady_clock::now();
    saved_->run = t_run;
    if (t_run.kept) {
        saved_->kept = std::move(run_kept());
        run_kept() = RunKept{};
    }
    saved_->budget = budget::t_state;
    saved_->evaluating = t_evaluating;
    t_span = SpanState{};
    t_run = RunState{};
    budget::t_state = budget::State{};
    t_evaluating = 0;
}

StoredPause::~StoredPause() {
    SpanState& s = t_span;
    const SpanState& was = saved_->span;
    s.depth = was.depth;
    s.started = was.started;
    // The time the user took does not count; the span's own time up to the
    // pause does, to the last moment (a text whose every pass raises an
    // error the program handles pauses more often than the span is looked
    // at, and met its time bound never).
    if (was.started) {
        const auto paused = std::chrono::steady_clock::now() - saved_->at;
        s.start = was.start + paused;
        s.next_look = was.next_look + paused;
    } else {
        s.start = was.start;
        s.next_look = was.next_look;
    }
    // What the runs inside the pause kept went back when they ended.
    t_run = saved_->run;
    if (t_run.kept) run_kept() = std::move(saved_->kept);
    budget::t_state = saved_->budget;
    t_evaluating = saved_->evaluating;
    update_charging();
}

void stored_reserve(size_t bytes) { budget::weigh(bytes); }

// The look at the run's time and its watch, on the clock now.
void StoredWatchScope::look_at_the_run(const StoredOrigin* next) {
    const auto now = std::chrono::steady_clock::now();
    SpanState& span = t_span;
    if (span.depth > 0) {
        if (!span.started) {
            span.started = true;
            span.start = now;
            span.next_look = now + kWatchEvery;
        } else if (now >= span.next_look) {
            span.next_look = now + kWatchEvery;
            // A run that nobody watches is stopped after its time.
            const auto bound = std::chrono::milliseconds(g_time_bound_ms.load(std::memory_order_relaxed));
            if (t_watches == 0 && now - span.start > bound) {
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(bound.count()) / 1000);
                out_of_bounds(EG_LIMIT, std::string("it ran longer than ") + seconds + " seconds", next);
            }
        }
    }
    StoredWatchScope* w = t_watch;
    if (!w || now < t_watch_due) return;
    t_watch_due = now + kWatchEvery;
    if (!w->keep_going_) return;
    // Stored texts the watch's events run meanwhile do not ask it again.
    struct Asking {
        StoredWatchScope* w;
        StoredPause paused;
        explicit Asking(StoredWatchScope* watch) : w(watch) { t_watch = nullptr; }
        ~Asking() { t_watch = w; }
    } asking(w);
    if (!w->keep_going_()) {
        w->stopped_ = true;
        throw Break{Value(stored_stop())};
    }
}

void stored_watch_tick(const StoredOrigin* next) {
    // The clock is read every 64th evaluation only.
    if ((++t_watch_count & 63) != 0) return;
    StoredWatchScope::look_at_the_run(next);
}

void StoredLoop::look() {
    steps_ = 0;
    // The program's own calls of the routine are not looked at.
    if (t_evaluating > 0 && t_running) StoredWatchScope::look_at_the_run(nullptr);
}

void refuse_function(Symbol name, const StoredOrigin& origin) {
    const std::string& n = name.name();
    Error e = refusal(n, n + " is not allowed in " + origin.what());
    e.funcsym = name;
    throw e;
}

void refuse_message(Symbol name, const StoredOrigin& origin, const Class* target) {
    const std::string& n = name.name();
    std::string to = target ? " to " + target->name().name() : std::string();
    throw refusal(n, "Message " + n + to + " is not allowed in " + origin.what());
}

void refuse_assignment(std::string_view field, const StoredOrigin& origin) {
    std::string what = field.empty() ? std::string(":=") : std::string(field);
    std::string text = field.empty() ? ":= is not allowed in " + origin.what()
                                     : "Assigning the field " + what + " is not allowed in " + origin.what();
    throw refusal(what, text);
}

bool stored_assignment_refused(const Class& c, Symbol member) {
    // A text names no file, folder, device or port: no outlet of any class
    // takes its assignment.
    return message_reach(member) == Reach::Refused || c.is_outlet(member);
}

void check_stored_target(const Value& target, Symbol member, bool assign, const StoredOrigin& origin) {
    const Class* c = target.is_object() ? &target.object_value()->rt_class() : nullptr;
    const bool refused = c && !(assign ? class_assignable(*c) : class_reachable(*c));
    if (refused || (assign && (c ? stored_assignment_refused(*c, member) : message_reach(member) == Reach::Refused)))
        refuse_message(member, origin, c);
}

void check_stored_send(const Value& target, Symbol message, const StoredOrigin& origin) {
    check_stored_target(target, message, false, origin);
    if (target.is_object() && !message_allowed_on(message, target.object_value()->rt_class()))
        refuse_message(message, origin, &target.object_value()->rt_class());
}

void check_stored_member(Symbol routine, const Value& target, Symbol member, bool assign) {
    StoredOrigin* origin = t_running;
    if (!origin) return;
    try {
        check_stored_target(target, member, assign, *origin);
    } catch (Error& e) {
        e.description = routine.name() + ": " + e.description;
        throw;
    }
}

void refuse_stored_creation(Symbol routine, Symbol cls) {
    StoredOrigin* origin = t_running;
    if (!origin) return;
    const std::string& n = routine.name();
    Error e = refusal(n, n + " of the class " + cls.name() + " is not allowed in " + origin->what());
    e.funcsym = routine;
    throw e;
}

void refuse_stored_use(Symbol routine, std::string_view what) {
    StoredOrigin* origin = t_running;
    if (!origin) return;
    const std::string& n = routine.name();
    Error e = refusal(n, n + " " + std::string(what) + " is not allowed in " + origin->what());
    e.funcsym = routine;
    throw e;
}

void refuse_stored_file(std::string_view what, std::string_view file) {
    if (!stored_text_evaluated()) return;
    const std::string text = std::string(what) + " " + std::string(file) + " is not allowed in " +
                             (t_running ? t_running->what() : std::string("a stored text"));
    Error e = refusal(std::string(what), text);
    e.filename = std::string(file);
    throw e;
}

void check_stored_class(Symbol routine, const Class& c, Symbol base) {
    StoredOrigin* origin = t_running;
    if (!origin || c.is(base)) return;
    const std::string& n = routine.name();
    Error e = refusal(n, n + " of " + c.name().name() + " is not allowed in " + origin->what());
    e.funcsym = routine;
    throw e;
}

bool stored_window_refused() noexcept {
    const StoredOrigin* origin = t_running;
    return t_evaluating > 0 && origin && origin != t_window_text;
}

void refuse_stored_window(Symbol routine, std::string_view what) {
    if (!stored_window_refused()) return;
    const std::string subject = routine ? routine.name() + " " + std::string(what) : std::string(what);
    Error e = refusal(routine ? routine.name() : std::string(what), subject + " is not allowed in " + t_running->what());
    if (routine) e.funcsym = routine;
    throw e;
}

StoredWindowScope::StoredWindowScope(const StoredOrigin* origin) noexcept : saved_(t_window_text) {
    t_window_text = origin;
}
StoredWindowScope::~StoredWindowScope() { t_window_text = saved_; }

namespace expr {

StoredRun::StoredRun(StoredOrigin* origin) noexcept : saved_(t_running), saved_keeping_(budget::t_state.keeping) {
    t_running = origin;
    ++t_evaluating;
    enter_span();
    open_run(origin && origin->use() == StoredUse::Key);
    budget::t_state.charging = origin != nullptr;
    budget::t_state.keeping = origin != nullptr;
}
StoredRun::~StoredRun() {
    t_running = saved_;
    budget::t_state.keeping = saved_keeping_;
    --t_evaluating;
    leave_run();
    leave_span();
}

}  // namespace expr

}  // namespace rt
