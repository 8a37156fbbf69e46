#include "platform/runtime/stored.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/error.h"
#include "platform/runtime/expr_node.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored_names.h"

namespace rt {

namespace {

thread_local StoredOrigin* t_running = nullptr;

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
    // Messages allowed on some classes only: the classes of each.
    std::unordered_map<Symbol, std::vector<Symbol>> limited;
    std::unordered_set<Symbol> keys;
    std::vector<Base> classes;
    std::vector<std::string_view> allowed_functions, refused_functions, allowed_messages, refused_messages,
        reachable_classes, key_functions;
    std::vector<ClassAllowance> allowances;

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
}

StoredTextScope::StoredTextScope(std::string what) : StoredTextScope(stored_origin(std::move(what))) {}

StoredTextScope::~StoredTextScope() { t_running = saved_; }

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

// ---- Bounds of memory and time ------------------------------------------------------------

namespace {

std::atomic<size_t> g_memory_bound{StoredBounds{}.memory};
std::atomic<int64_t> g_time_bound_ms{StoredBounds{}.time.count()};

// The evaluation of stored texts on this thread: how deep, and, once it
// has gone on for a while (the first look of the watch), since when and
// what the process held then. A key evaluated once per record is over
// before it is looked at, and costs nothing here.
struct Span {
    int depth = 0;
    bool started = false;
    std::chrono::steady_clock::time_point start, next_look;
    size_t memory_base = 0;
};
thread_local Span t_span;

// What the process holds of the heap now, in bytes.
size_t heap_in_use() noexcept {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The text a bound's error names: the innermost stored text running, else
// the one about to run.
std::string running_text(const StoredOrigin* next) {
    const StoredOrigin* o = t_running ? t_running : next;
    return o ? o->what() : std::string("a stored text");
}

[[noreturn]] void out_of_bounds(int gencode, const std::string& what, const StoredOrigin* next = nullptr) {
    const std::string text = running_text(next);
    Error e = Error::make(gencode, text, "The run of " + text + " was stopped: " + what);
    e.subsystem = "STORED";
    e.canretry = e.candefault = e.cansubstitute = false;
    throw e;
}

void start_span(Span& s, std::chrono::steady_clock::time_point now) noexcept {
    s.started = true;
    s.start = now;
    s.next_look = now + kWatchEvery;
    s.memory_base = heap_in_use();
}

void check_memory(const Span& s, size_t more, const StoredOrigin* next = nullptr) {
    const size_t bound = g_memory_bound.load(std::memory_order_relaxed);
    const size_t now = heap_in_use();
    const size_t grown = now > s.memory_base ? now - s.memory_base : 0;
    if (more > bound || grown > bound - more)
        out_of_bounds(EG_MEM, "it needs more than " + std::to_string(bound >> 20) + " MB of memory", next);
}

void enter_span() noexcept {
    Span& s = t_span;
    if (s.depth++ == 0) s.started = false;
}

void leave_span() noexcept { --t_span.depth; }

}  // namespace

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

StoredSpan::StoredSpan() noexcept { enter_span(); }
StoredSpan::~StoredSpan() { leave_span(); }

StoredPause::StoredPause() noexcept {
    Span& s = t_span;
    depth_ = s.depth;
    started_ = s.started;
    start_ = s.start;
    next_look_ = s.next_look;
    memory_base_ = s.memory_base;
    s = Span{};
}

StoredPause::~StoredPause() {
    Span& s = t_span;
    s.depth = depth_;
    s.started = started_;
    // The time the user took does not count.
    const auto now = std::chrono::steady_clock::now();
    s.start = started_ ? now - (next_look_ - kWatchEvery - start_) : start_;
    s.next_look = now + kWatchEvery;
    s.memory_base = memory_base_;
}

void stored_reserve(size_t bytes) {
    Span& span = t_span;
    if (span.depth == 0) return;
    if (!span.started) start_span(span, std::chrono::steady_clock::now());
    check_memory(span, bytes);
}

void stored_watch_tick(const StoredOrigin* next) {
    // The clock is read every 64th evaluation only.
    if ((++t_watch_count & 63) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    Span& span = t_span;
    if (span.depth > 0) {
        if (!span.started) {
            start_span(span, now);
        } else if (now >= span.next_look) {
            span.next_look = now + kWatchEvery;
            check_memory(span, 0, next);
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

void check_stored_target(const Value& target, Symbol member, bool assign, const StoredOrigin& origin) {
    const Class* c = target.is_object() ? &target.object_value()->rt_class() : nullptr;
    const bool refused = c && !(assign ? class_assignable(*c) : class_reachable(*c));
    if (refused || (assign && message_reach(member) == Reach::Refused)) refuse_message(member, origin, c);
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

void check_stored_class(Symbol routine, const Class& c, Symbol base) {
    StoredOrigin* origin = t_running;
    if (!origin || c.is(base)) return;
    const std::string& n = routine.name();
    Error e = refusal(n, n + " of " + c.name().name() + " is not allowed in " + origin->what());
    e.funcsym = routine;
    throw e;
}

namespace expr {

StoredRun::StoredRun(StoredOrigin* origin) noexcept : saved_(t_running) {
    t_running = origin;
    enter_span();
}
StoredRun::~StoredRun() {
    leave_span();
    t_running = saved_;
}

}  // namespace expr

}  // namespace rt
