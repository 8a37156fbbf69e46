#include "platform/runtime/stored.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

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
    std::vector<Base> classes;
    std::vector<std::string_view> allowed_functions, refused_functions, allowed_messages, refused_messages,
        reachable_classes;

    Judgement()
        : allowed_functions(listed(stored_names::kAllowedFunctions, std::size(stored_names::kAllowedFunctions))),
          refused_functions(listed(stored_names::kRefusedFunctions, std::size(stored_names::kRefusedFunctions))),
          allowed_messages(listed(stored_names::kAllowedMessages, std::size(stored_names::kAllowedMessages))),
          refused_messages(listed(stored_names::kRefusedMessages, std::size(stored_names::kRefusedMessages))),
          reachable_classes(class_names()) {
        // A name on both lists is refused.
        for (std::string_view n : allowed_functions) functions[Symbol(n)] = Reach::Allowed;
        for (std::string_view n : refused_functions) functions[Symbol(n)] = Reach::Refused;
        for (std::string_view n : allowed_messages) messages[Symbol(n)] = Reach::Allowed;
        for (std::string_view n : refused_messages) messages[Symbol(n)] = Reach::Refused;
        for (const auto& c : stored_names::kReachableClasses) classes.push_back({Symbol(c.name), c.assignable});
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

StoredOrigin* stored_text_running() noexcept { return t_running; }

bool is_stored_refusal(const Error& e) noexcept { return e.gencode == EG_UNSUPPORTED && e.subsystem == "STORED"; }

StoredTextScope::StoredTextScope(Ref<StoredOrigin> origin) noexcept : origin_(std::move(origin)), saved_(t_running) {
    if (origin_) t_running = origin_.get();
}

StoredTextScope::StoredTextScope(std::string what) : StoredTextScope(stored_origin(std::move(what))) {}

StoredTextScope::~StoredTextScope() { t_running = saved_; }

StoredWatchScope::StoredWatchScope(std::function<bool()> keep_going)
    : keep_going_(std::move(keep_going)), saved_(t_watch) {
    t_watch = this;
    t_watch_due = std::chrono::steady_clock::now() + kWatchEvery;
}

StoredWatchScope::~StoredWatchScope() { t_watch = saved_; }

Symbol stored_stop() {
    static const Symbol s("STOREDTEXTSTOP");
    return s;
}

void stored_watch_tick() {
    StoredWatchScope* w = t_watch;
    // The clock is read every 64th evaluation only.
    if (!w || (++t_watch_count & 63) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < t_watch_due) return;
    t_watch_due = now + kWatchEvery;
    if (!w->keep_going_) return;
    // Stored texts the watch's events run meanwhile do not ask it again.
    struct Asking {
        StoredWatchScope* w;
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

void check_stored_target(const Value& target, Symbol member, bool assign, const StoredOrigin& origin) {
    const Class* c = target.is_object() ? &target.object_value()->rt_class() : nullptr;
    const bool refused = c && !(assign ? class_assignable(*c) : class_reachable(*c));
    if (refused || (assign && message_reach(member) == Reach::Refused)) refuse_message(member, origin, c);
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

void check_stored_class(Symbol routine, const Class& c, Symbol base) {
    StoredOrigin* origin = t_running;
    if (!origin || c.is(base)) return;
    const std::string& n = routine.name();
    Error e = refusal(n, n + " of " + c.name().name() + " is not allowed in " + origin->what());
    e.funcsym = routine;
    throw e;
}

namespace expr {

StoredRun::StoredRun(StoredOrigin* origin) noexcept : saved_(t_running) { t_running = origin; }
StoredRun::~StoredRun() { t_running = saved_; }

}  // namespace expr

}  // namespace rt
