#include "platform/runtime/object.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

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

const Symbol& sym_init() {
    return "INIT"_sym;
}

}  // namespace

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

const MethodFn* Class::find_method(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        auto it = c->methods_.find(s);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

const GetterFn* Class::find_getter(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        auto it = c->getters_.find(s);
        if (it != c->getters_.end()) return &it->second;
    }
    return nullptr;
}

const SetterFn* Class::find_setter(Symbol s) const {
    for (const Class* c = this; c; c = c->base_) {
        auto it = c->setters_.find(s);
        if (it != c->setters_.end()) return &it->second;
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

std::vector<Symbol> Class::method_names() const {
    std::set<std::string> names;
    for (const Class* c = this; c; c = c->base_)
        for (auto& [s, fn] : c->methods_) names.insert(s.name());
    std::vector<Symbol> out;
    for (auto& n : names) out.emplace_back(n);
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

void Class::add_method(Symbol name, MethodFn fn) { methods_[name] = std::move(fn); }

// ---- ClassDefBase ----------------------------------------------------------

ClassDefBase::ClassDefBase(std::string_view name, const Class* base) : c_(new Class(Symbol(name), base)) {}

void ClassDefBase::add_method(std::string_view name, MethodFn fn) { c_->methods_[Symbol(name)] = std::move(fn); }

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

size_t ClassDefBase::add_slot(std::string_view name, Value init) {
    add_ivar_name(name);
    c_->slot_defaults_.push_back(std::move(init));
    return c_->slot_defaults_.size() - 1;
}

const Class& ClassDefBase::finish() {
    register_class(*c_);
    return *c_;
}

// ---- Object ----------------------------------------------------------------

const Class& Object::static_class() {
    static const Class& c = [] () -> const Class& {
        Class* k = new Class("OBJECT"_sym, nullptr);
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

Value& Object::slot(size_t i) {
    if (slots_.empty()) slots_ = rt_class().slot_defaults();
    if (i >= slots_.size()) slots_.resize(i + 1);
    return slots_[i];
}

// ---- Registry --------------------------------------------------------------

void register_class(const Class& c) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const SymbolRep* rep = c.name().rep();
    const Class* prev = rep->klass.load(std::memory_order_acquire);
    if (prev == &c) return;
    if (!prev) r.order.push_back(&c);
    else std::replace(r.order.begin(), r.order.end(), prev, &c);
    const_cast<SymbolRep*>(rep)->klass.store(&c, std::memory_order_release);
}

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
    if (const SetterFn* s = o.rt_class().find_setter(name)) return (*s)(o, v);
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
