#include "platform/runtime/object.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/runtime/names.cls.h"
#include "platform/runtime/names.msg.h"
#include "platform/runtime/stored.h"

namespace rt {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const Class*> order;
};

Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

// The thread that started the program: static initialisation runs on it.
// A registration made during static initialisation before this line ran
// sees the empty id and is let through (nothing else runs then).
const std::thread::id g_start_thread = std::this_thread::get_id();
std::atomic<bool> g_frozen{false};

// Refuses a change to the class tables once they are closed to this thread.
void check_open(Symbol cls, const char* what) {
    const char* why = nullptr;
    if (g_frozen.load(std::memory_order_acquire)) why = "after start-up";
    else if (g_start_thread != std::thread::id() && std::this_thread::get_id() != g_start_thread)
        why = "from a thread other than the one that started the program";
    if (!why) return;
    Error e = Error::make(EG_UNSUPPORTED, cls.name(),
                          std::string("Class tables are closed: cannot ") + what + " " + cls.name() + " " + why);
    throw e;
}

const Symbol& sym_init() { return ::names::platform_runtime::msg::INIT(); }

}  // namespace

// ---- SymbolMap -------------------------------------------------------------

template <class V>
V& SymbolMap<V>::operator[](Symbol s) {
    if (V* v = const_cast<V*>(find(s))) return *v;
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();
    entries_.push_back(std::make_unique<std::pair<Symbol, V>>(s, V()));
    V* v = &entries_.back()->second;
    size_t mask = slots_.size() - 1;
    size_t i = slot_of(s.rep());
    while (slots_[i].key) i = (i + 1) & mask;
    slots_[i] = Slot{s.rep(), v};
    return *v;
}

template <class V>
void SymbolMap<V>::grow() {
    size_t size = slots_.empty() ? 8 : slots_.size() * 2;
    unsigned bits = 0;
    while ((size_t(1) << bits) < size) ++bits;
    shift_ = 64 - bits;
    slots_.assign(size, Slot{nullptr, nullptr});
    for (auto& e : entries_) {
        size_t i = slot_of(e->first.rep());
        while (slots_[i].key) i = (i + 1) & (size - 1);
        slots_[i] = Slot{e->first.rep(), &e->second};
    }
}

// ---- Class -----------------------------------------------------------------

Class::Class(Symbol name, const Class* base) : name_(name), base_(base) {
    if (base) slot_defaults_ = base->slot_defaults_;
}

bool Class::is(const Class& other) const noexcept {
    for (const Class* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

bool Class::is(Symbol name) const noexcept {
    for (const Class* c = this; c; c = c->base_)
        if (c->name_ == name) return true;
    return false;
}

// Classes between an object's class and the one that has the entry often
// add none of their own: their empty tables are passed without hashing.
const MethodFn* Class::find_method(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        if (c->methods_.empty()) continue;
        if (auto* e = c->methods_.find(s)) return e;
    }
    return nullptr;
}

const GetterFn* Class::find_getter(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        if (c->getters_.empty()) continue;
        if (auto* e = c->getters_.find(s)) return e;
    }
    return nullptr;
}

const SetterFn* Class::find_setter(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        if (c->setters_.empty()) continue;
        if (auto* e = c->setters_.find(s)) return e;
    }
    return nullptr;
}

bool Class::has_access(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        auto it = c->accesses_.find(s);
        if (it != c->accesses_.end()) return it->second;
    }
    return false;
}

bool Class::has_assign(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        auto it = c->assigns_.find(s);
        if (it != c->assigns_.end()) return it->second;
    }
    return false;
}

bool Class::has_ivar(Symbol s) const {
    for (const Class* c = this; c; c = c->base_)
        if (std::find(c->ivars_.begin(), c->ivars_.end(), s) != c->ivars_.end()) return true;
    return false;
}

std::vector<Symbol> Class::ivar_names() const {
    std::vector<const Class*> chain;
    for (const Class* c = this; c; c = c->base_) chain.push_back(c);
    std::vector<Symbol> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (Symbol s : (*it)->ivars_)
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    return out;
}

namespace {

// The names of one table of a class and its bases, sorted, no repeats.
template <class Table>
std::vector<Symbol> sorted_names(const Class* c, const Table& table_of) {
    std::set<std::string> names;
    for (; c; c = c->base())
        table_of(*c).for_each([&](Symbol s, const auto&) { names.insert(s.name()); });
    std::vector<Symbol> out;
    for (auto& n : names) out.emplace_back(n);
    return out;
}

}  // namespace

std::vector<Symbol> Class::method_names() const {
    return sorted_names(this, [](const Class& c) -> const SymbolMap<MethodFn>& { return c.methods_; });
}

std::vector<Symbol> Class::assign_names() const {
    return sorted_names(this, [](const Class& c) -> const SymbolMap<SetterFn>& { return c.setters_; });
}

bool Class::is_outlet(Symbol s) const {
    for (const Class* c = this; c; c = c->base_)
        if (std::find(c->outlets_.begin(), c->outlets_.end(), s) != c->outlets_.end()) return true;
    return false;
}

std::vector<Symbol> Class::outlet_names() const {
    std::vector<Symbol> out;
    for (const Class* c = this; c; c = c->base_) out.insert(out.end(), c->outlets_.begin(), c->outlets_.end());
    std::sort(out.begin(), out.end(), [](Symbol a, Symbol b) { return a.name() < b.name(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Ref<Object> Class::create(Args args) const {
    if (!factory_) return Ref<Object>();
    Ref<Object> o = factory_(args);
    if (o) {
        if (const MethodFn* init = o->rt_class().find_method(sym_init())) (*init)(*o, args);
    }
    return o;
}

Ref<Object> Class::clone(const Object& o) const {
    if (!cloner_) return Ref<Object>();
    return cloner_(o);
}

namespace {
std::atomic<uint64_t> g_tables_version{0};
}  // namespace

uint64_t class_tables_version() noexcept { return g_tables_version.load(std::memory_order_acquire); }

void Class::add_method(Symbol name, MethodFn fn) {
    check_open(name_, ("add the method " + name.name() + " to").c_str());
    methods_[name] = std::move(fn);
    g_tables_version.fetch_add(1, std::memory_order_acq_rel);
}

SameEntries::SameEntries(const Class& base, std::initializer_list<Symbol> getters,
                         std::initializer_list<Symbol> methods)
    : base_(&base), getters_(getters), methods_(methods) {}

bool SameEntries::compute(const Class& c) const {
    if (!c.is(*base_)) return false;
    for (Symbol s : getters_) {
        const GetterFn* own = base_->find_getter(s);
        if (!own || c.find_getter(s) != own) return false;
    }
    for (Symbol s : methods_) {
        const MethodFn* own = base_->find_method(s);
        if (!own || c.find_method(s) != own) return false;
    }
    return true;
}

bool SameEntries::hold(const Class& c) const {
    struct Known {
        const SameEntries* asked = nullptr;
        const Class* cls = nullptr;
        uint64_t version = 0;
        bool same = false;
    };
    constexpr size_t kKnown = 16;
    thread_local Known known[kKnown];
    thread_local size_t next = 0, last = 0;
    const uint64_t version = class_tables_version();
    // A loop asks about one class again and again: the last answer first.
    if (const Known& k = known[last]; k.asked == this && k.cls == &c && k.version == version) return k.same;
    for (size_t i = 0; i < kKnown; ++i) {
        const Known& k = known[i];
        if (k.asked == this && k.cls == &c && k.version == version) {
            last = i;
            return k.same;
        }
    }
    last = next;
    Known& k = known[next];
    next = (next + 1) % kKnown;
    k = Known{this, &c, version, compute(c)};
    return k.same;
}

// ---- Plain entries ---------------------------------------------------------

// The calls of plain instance variables and slots, shared by every class:
// each casts the data member pointer back to the type it was registered
// with and converts the value. (The calls of plain methods, accesses and
// assigns are the class's own: ClassDef.)
struct MemberCalls {
    // Instance variables in C++ members and in slots.
    template <class M>
    static Value get_member(const GetterFn& g, Object& o) {
        return to_value(o.*reinterpret_cast<M Object::*>(g.target_.data));
    }
    template <class M>
    static Value set_member(const SetterFn& s, Object& o, const Value& v) {
        o.*reinterpret_cast<M Object::*>(s.target_.data) = from_value<M>(v);
        return v;
    }
    static Value get_slot(const GetterFn& g, Object& o) { return o.slot(g.target_.slot); }
    static Value set_slot(const SetterFn& s, Object& o, const Value& v) {
        o.slot(s.target_.slot) = v;
        return v;
    }

    // Calls f with the C++ type of t (a std::type_identity).
    template <class F>
    static auto with_type(MemberType t, F&& f) {
        switch (t) {
            case MemberType::Void: return f(std::type_identity<void>());
            case MemberType::Value: return f(std::type_identity<Value>());
            case MemberType::Bool: return f(std::type_identity<bool>());
            case MemberType::Int32: return f(std::type_identity<int32_t>());
            case MemberType::Int64: return f(std::type_identity<int64_t>());
            case MemberType::Double: return f(std::type_identity<double>());
            case MemberType::String: return f(std::type_identity<std::string>());
            case MemberType::Symbol: return f(std::type_identity<Symbol>());
            case MemberType::Array: return f(std::type_identity<Array>());
            case MemberType::None: break;
        }
        return decltype(f(std::type_identity<Value>()))();
    }
};

// ---- ClassDefBase ----------------------------------------------------------

ClassDefBase::ClassDefBase(std::string_view name, const Class* base) {
    Symbol s(name);
    check_open(s, "define the class");
    c_ = new Class(s, base);
}

void ClassDefBase::add_method(std::string_view name, MethodFn fn) { c_->methods_[Symbol(name)] = std::move(fn); }

void ClassDefBase::set_makers(Ref<Object> (*make)(Args), Ref<Object> (*copy)(const Object&)) {
    c_->factory_ = make;
    if (copy) c_->cloner_ = copy;
}

void ClassDefBase::add_plain_method(std::string_view name, AnyFn fn, MethodCall call) {
    MethodFn m;
    m.target_.fn = fn;
    m.call_ = call;
    add_method(name, std::move(m));
}

void ClassDefBase::add_plain_access(std::string_view name, AnyFn fn, AccessCall call) {
    GetterFn g;
    g.target_.fn = fn;
    g.call_ = call;
    add_getter(name, std::move(g), true);
}

void ClassDefBase::add_plain_assign(std::string_view name, AnyFn fn, AssignCall call) {
    SetterFn s;
    s.target_.fn = fn;
    s.call_ = call;
    add_setter(name, std::move(s), true);
}

void ClassDefBase::add_plain_ivar(std::string_view name, AnyData member, MemberType type) {
    GetterFn g;
    SetterFn s;
    g.target_.data = s.target_.data = member;
    MemberCalls::with_type(type, [&](auto t) {
        using M = typename decltype(t)::type;
        if constexpr (!std::is_void_v<M>) {
            g.call_ = &MemberCalls::get_member<M>;
            s.call_ = &MemberCalls::set_member<M>;
        }
    });
    add_ivar_name(name);
    add_getter(name, std::move(g), false);
    add_setter(name, std::move(s), false);
}

void ClassDefBase::add_getter(std::string_view name, GetterFn fn, bool is_access) {
    Symbol s(name);
    c_->getters_[s] = std::move(fn);
    c_->accesses_[s] = is_access;
}

void ClassDefBase::add_setter(std::string_view name, SetterFn fn, bool is_assign) {
    Symbol s(name);
    c_->setters_[s] = std::move(fn);
    c_->assigns_[s] = is_assign;
}

void ClassDefBase::add_ivar_name(std::string_view name) { c_->ivars_.emplace_back(name); }

void ClassDefBase::add_outlet(std::string_view name) {
    Symbol s(name);
    if (std::find(c_->outlets_.begin(), c_->outlets_.end(), s) == c_->outlets_.end()) c_->outlets_.push_back(s);
}

void ClassDefBase::add_slot(std::string_view name, Value init) {
    add_ivar_name(name);
    c_->slot_defaults_.push_back(std::move(init));
    GetterFn g;
    SetterFn s;
    g.target_.slot = s.target_.slot = c_->slot_defaults_.size() - 1;
    g.call_ = &MemberCalls::get_slot;
    s.call_ = &MemberCalls::set_slot;
    add_getter(name, std::move(g), false);
    add_setter(name, std::move(s), false);
}

const Class& ClassDefBase::finish() {
    register_class(*c_);
    return *c_;
}

// ---- Object ----------------------------------------------------------------

const Class& Object::static_class() {
    static const Class& c = []() -> const Class& {
        Class* k = new Class(::names::platform_runtime::cls::OBJECT(), nullptr);
        register_class(*k);
        return *k;
    }();
    return c;
}

Value Object::NOIVARGET(Symbol name) {
    Error e = Error::make(EG_NOVARMETHOD, name.name(),
                          "No exported variable: " + class_name().name() + ":" + name.name());
    e.args = Array{Value(this)};
    throw e;
}

Value Object::NOIVARPUT(Symbol name, const Value& v) {
    Error e = Error::make(EG_NOVARMETHOD, name.name(),
                          "No exported variable: " + class_name().name() + ":" + name.name());
    e.args = Array{Value(this), v};
    throw e;
}

Value Object::NOMETHOD(Symbol name, Args args) {
    Error e = Error::make(EG_NOMETHOD, name.name(),
                          "No exported method: " + class_name().name() + ":" + name.name());
    e.args = Array{Value(this)};
    throw e;
}

namespace {
// What an object was charged, just before it in its block.
struct alignas(std::max_align_t) ObjectMark {
    size_t bytes;
    uint8_t tag;
};
}  // namespace

void* Object::operator new(std::size_t n) {
    // With malloc's own word.
    const size_t bytes = n + sizeof(ObjectMark) + 16;
    const uint8_t tag = budget::charging() ? budget::charge_charging(bytes) : 0;
    void* block;
    try {
        block = ::operator new(n + sizeof(ObjectMark));
    } catch (...) {
        budget::credit(tag, bytes);
        throw;
    }
    ObjectMark* mark = new (block) ObjectMark{tag ? bytes : 0, tag};
    return mark + 1;
}

void Object::operator delete(void* p) noexcept {
    if (!p) return;
    ObjectMark* mark = static_cast<ObjectMark*>(p) - 1;
    budget::credit(mark->tag, mark->bytes);
    ::operator delete(mark);
}

size_t Object::charged_bytes() const noexcept {
    // What no run made was charged nothing; one a run made lives in the
    // block operator new gave it.
    if (!made_in_) return 0;
    // The mark stands before the whole object, where its block begins.
    const ObjectMark* mark = static_cast<const ObjectMark*>(dynamic_cast<const void*>(this)) - 1;
    return mark->bytes;
}

Value& Object::slot(size_t i) {
    if (slots_.empty()) slots_ = rt_class().slot_defaults();
    if (i >= slots_.size()) slots_.resize(i + 1);
    return slots_[i];
}

// ---- Registry --------------------------------------------------------------

void register_class(const Class& c) {
    check_open(c.name(), "register the class");
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const SymbolRep* rep = c.name().rep();
    const Class* prev = rep->klass.load(std::memory_order_acquire);
    if (prev == &c) return;
    if (!prev) r.order.push_back(&c);
    else std::replace(r.order.begin(), r.order.end(), prev, &c);
    const_cast<SymbolRep*>(rep)->klass.store(&c, std::memory_order_release);
}

void require_declared(const Class& c, const char* cpp_name) {
    if (c.members_declared()) return;
    throw std::logic_error(std::string("class ") + cpp_name +
                           " marks members in its header (RT_METHOD, RT_IVAR ...) "
                           "but its static_class() does not add them: call .declared() in its ClassDef chain");
}

void freeze_classes() noexcept { g_frozen.store(true, std::memory_order_release); }

const Class* find_class(Symbol name) noexcept {
    if (!name) return nullptr;
    return name.rep()->klass.load(std::memory_order_acquire);
}

std::vector<const Class*> list_classes() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.order;
}

// ---- Messages --------------------------------------------------------------

Ref<Object> create(Symbol cls, Args args) {
    const Class* c = find_class(cls);
    if (!c) {
        Error e = Error::make(EG_NOFUNC, cls.name(), "Class does not exist: " + cls.name());
        throw e;
    }
    Ref<Object> o = c->create(args);
    if (!o) {
        Error e = Error::make(EG_UNSUPPORTED, cls.name(), "Class cannot be created by name: " + cls.name());
        throw e;
    }
    return o;
}

Ref<Object> try_create(Symbol cls, Args args) {
    const Class* c = find_class(cls);
    return c ? c->create(args) : Ref<Object>();
}

namespace {
Object& target_object(const Value& target, Symbol name) {
    if (!target.is_object()) {
        Error e = Error::make(EG_NOMETHOD, name.name(),
                              std::string("No exported method: ") + kind_name(target.kind()) + ":" + name.name());
        e.args = Array{target};
        throw e;
    }
    return *target.object_value();
}
}  // namespace

Value send(Object& o, Symbol method, Args args) {
    Ref<Object> keep(&o);  // the object lives through its own method
    if (const MethodFn* m = o.rt_class().find_method(method)) return (*m)(o, args);
    return o.NOMETHOD(method, args);
}

Value send(const Value& target, Symbol method, Args args) { return send(target_object(target, method), method, args); }

std::optional<Value> try_send(Object& o, Symbol method, Args args) {
    Ref<Object> keep(&o);
    if (const MethodFn* m = o.rt_class().find_method(method)) return (*m)(o, args);
    return std::nullopt;
}

std::optional<Value> try_send(const Value& target, Symbol method, Args args) {
    if (!target.is_object()) return std::nullopt;
    return try_send(*target.object_value(), method, args);
}

Value access(Object& o, Symbol name) {
    if (const GetterFn* g = o.rt_class().find_getter(name)) return (*g)(o);
    return o.NOIVARGET(name);
}

Value access(const Value& target, Symbol name) {
    if (!target.is_object()) {
        Error e = Error::make(EG_NOVARMETHOD, name.name(),
                              std::string("No exported variable: ") + kind_name(target.kind()) + ":" + name.name());
        e.args = Array{target};
        throw e;
    }
    return access(*target.object_value(), name);
}

Value assign(Object& o, Symbol name, const Value& v) {
    if (const SetterFn* s = o.rt_class().find_setter(name)) {
        // Whoever assigns it within a stored text's run, the run puts it back.
        if (stored_keeps(o)) [[unlikely]]
            stored_keep_member(o, name);
        return (*s)(o, v);
    }
    return o.NOIVARPUT(name, v);
}

Value assign(const Value& target, Symbol name, const Value& v) {
    if (!target.is_object()) {
        Error e = Error::make(EG_NOVARMETHOD, name.name(),
                              std::string("No exported variable: ") + kind_name(target.kind()) + ":" + name.name());
        e.args = Array{target, v};
        throw e;
    }
    return assign(*target.object_value(), name, v);
}

bool is_method(const Object& o, Symbol name) { return o.rt_class().find_method(name) != nullptr; }
bool is_access(const Object& o, Symbol name) { return o.rt_class().find_getter(name) != nullptr; }
bool is_assign(const Object& o, Symbol name) { return o.rt_class().find_setter(name) != nullptr; }
bool is_instance_of(const Object& o, Symbol cls) { return o.rt_class().is(cls); }

Ref<Object> clone(const Object& o) { return o.rt_class().clone(o); }

}  // namespace rt
