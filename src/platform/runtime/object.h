// Objects and classes. Every class the program names derives from rt::Object
// and registers itself once with its factory, base class, methods, accesses,
// assigns and instance variables, so that it can be created and messaged by
// symbol (menu commands, windows created by class name, print formats,
// report scripts).
//
//   class FOO : public BAR {
//       RT_CLASS(FOO)
//   public:
//       rt::Value CASH;
//       rt::Value PRINT(rt::Args a);
//   };
//   const rt::Class& FOO::static_class() {
//       static const rt::Class& c = rt::ClassDef<FOO>("FOO", BAR::static_class())
//           .creatable().ivar("CASH", &FOO::CASH).method("PRINT", &FOO::PRINT).build();
//       return c;
//   }
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/value.h"

namespace rt {

class Object;

using MethodFn = std::function<Value(Object&, Args)>;
using GetterFn = std::function<Value(Object&)>;
using SetterFn = std::function<Value(Object&, const Value&)>;
using FactoryFn = std::function<Ref<Object>(Args)>;

class Class {
public:
    Class(Symbol name, const Class* base);
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    Symbol name() const noexcept { return name_; }
    const Class* base() const noexcept { return base_; }

    // This class or one derived from it.
    bool is(const Class& other) const noexcept;
    bool is(Symbol name) const noexcept;

    // Lookups through the base classes, nearest first.
    const MethodFn* find_method(Symbol s) const;
    const GetterFn* find_getter(Symbol s) const;  // access or instance variable
    const SetterFn* find_setter(Symbol s) const;  // assign or instance variable
    bool has_access(Symbol s) const;              // an ACCESS (not an instance variable)
    bool has_assign(Symbol s) const;
    bool has_ivar(Symbol s) const;

    // Instance variables, base classes first, in declaration order.
    std::vector<Symbol> ivar_names() const;
    // Method names of the class and its bases, sorted by name, no repeats.
    std::vector<Symbol> method_names() const;

    bool creatable() const noexcept { return static_cast<bool>(factory_); }
    // A new instance (INIT runs with the arguments); null when the class
    // cannot be created by symbol.
    Ref<Object> create(Args args) const;
    // A shallow copy of an instance; null when the class cannot copy.
    Ref<Object> clone(const Object& o) const;

    // Adds a method to a registered class (the program's extensions of
    // library classes). Done at start-up, before other threads run.
    void add_method(Symbol name, MethodFn fn);

    // Named slots (instance variables without a C++ member).
    size_t slot_count() const noexcept { return slot_defaults_.size(); }
    const std::vector<Value>& slot_defaults() const noexcept { return slot_defaults_; }

private:
    template <class T>
    friend class ClassDef;
    friend class ClassDefBase;

    Symbol name_;
    const Class* base_;
    std::unordered_map<Symbol, MethodFn> methods_;
    std::unordered_map<Symbol, GetterFn> getters_;
    std::unordered_map<Symbol, SetterFn> setters_;
    std::unordered_map<Symbol, bool> accesses_;  // true: ACCESS, false: ivar
    std::unordered_map<Symbol, bool> assigns_;
    std::vector<Symbol> ivars_;
    std::vector<Value> slot_defaults_;  // including the bases' slots
    FactoryFn factory_;
    std::function<Ref<Object>(const Object&)> cloner_;
};

class Object : public RefCounted {
public:
    Object() = default;
    Object(const Object& o) : RefCounted(), slots_(o.slots_) {}
    ~Object() override = default;

    static const Class& static_class();
    virtual const Class& rt_class() const { return static_class(); }
    Symbol class_name() const { return rt_class().name(); }

    // Fallbacks for a member or method the class lacks. The defaults raise
    // the runtime's "No exported variable" and "No exported method" errors.
    virtual Value NOIVARGET(Symbol name);
    virtual Value NOIVARPUT(Symbol name, const Value& v);
    virtual Value NOMETHOD(Symbol name, Args args);

    // Named slot i of the object (zero-based, over the class's slot list).
    Value& slot(size_t i);

private:
    std::vector<Value> slots_;
};

#define RT_CLASS(NAME)                                                          \
public:                                                                         \
    static const ::rt::Class& static_class();                                   \
    const ::rt::Class& rt_class() const override { return static_class(); }     \
                                                                                \
private:

// ---- Registry --------------------------------------------------------------

// Registers a class under its name (done by ClassDef::build).
void register_class(const Class& c);
const Class* find_class(Symbol name) noexcept;
inline bool is_class(Symbol name) noexcept { return find_class(name) != nullptr; }
// Every registered class, in registration order.
std::vector<const Class*> list_classes();

// ---- Messages by symbol ----------------------------------------------------

// Creates an instance of a class by symbol; an error when the class is not
// registered or cannot be created.
Ref<Object> create(Symbol cls, Args args = {});
// The quiet form: null when there is no such class.
Ref<Object> try_create(Symbol cls, Args args = {});

// Sends a message; a missing method goes to the object's NOMETHOD.
Value send(Object& o, Symbol method, Args args = {});
Value send(const Value& target, Symbol method, Args args = {});
// The quiet form: nothing happens and nullopt is returned when the object has
// no such method.
std::optional<Value> try_send(Object& o, Symbol method, Args args = {});
std::optional<Value> try_send(const Value& target, Symbol method, Args args = {});

// Reads an instance variable or access; a missing one goes to NOIVARGET.
Value access(Object& o, Symbol name);
Value access(const Value& target, Symbol name);
// Assigns an instance variable or through an assign; a missing one goes to NOIVARPUT.
Value assign(Object& o, Symbol name, const Value& v);
Value assign(const Value& target, Symbol name, const Value& v);

bool is_method(const Object& o, Symbol name);
bool is_access(const Object& o, Symbol name);   // ACCESS or instance variable
bool is_assign(const Object& o, Symbol name);   // ASSIGN or instance variable
bool is_instance_of(const Object& o, Symbol cls);
Ref<Object> clone(const Object& o);

// ---- Class definition ------------------------------------------------------

class ClassDefBase {
protected:
    ClassDefBase(std::string_view name, const Class* base);
    void add_method(std::string_view name, MethodFn fn);
    void add_getter(std::string_view name, GetterFn fn, bool is_access);
    void add_setter(std::string_view name, SetterFn fn, bool is_assign);
    void add_ivar_name(std::string_view name);
    size_t add_slot(std::string_view name, Value init);
    void set_factory(FactoryFn f) { c_->factory_ = std::move(f); }
    void set_cloner(std::function<Ref<Object>(const Object&)> f) { c_->cloner_ = std::move(f); }
    const Class& finish();

    Class* c_;
};

template <class T>
class ClassDef : public ClassDefBase {
    template <class F, class R, class... P, size_t... I>
    static MethodFn adapt(F f, std::index_sequence<I...>) {
        return [f](Object& o, Args a) -> Value {
            T& self = static_cast<T&>(o);
            if constexpr (std::is_void_v<R>) {
                (self.*f)(from_value<P>(a[I])...);
                return Value();
            } else {
                return to_value((self.*f)(from_value<P>(a[I])...));
            }
        };
    }

public:
    explicit ClassDef(std::string_view name) : ClassDefBase(name, &Object::static_class()) {}
    ClassDef(std::string_view name, const Class& base) : ClassDefBase(name, &base) {}

    // Instances can be created by symbol; INIT (when registered) receives the
    // creation arguments.
    ClassDef& creatable() {
        static_assert(std::is_default_constructible_v<T>, "creatable() needs a default constructor");
        set_factory([](Args) { return Ref<Object>(new T()); });
        if constexpr (std::is_copy_constructible_v<T>)
            set_cloner([](const Object& o) { return Ref<Object>(new T(static_cast<const T&>(o))); });
        return *this;
    }
    ClassDef& factory(FactoryFn f) {
        set_factory(std::move(f));
        return *this;
    }

    // Methods: Value m(Args), or any signature whose parameters and result
    // convert to and from values.
    ClassDef& method(std::string_view name, Value (T::*m)(Args)) {
        add_method(name, [m](Object& o, Args a) { return (static_cast<T&>(o).*m)(a); });
        return *this;
    }
    template <class R, class... P>
    ClassDef& method(std::string_view name, R (T::*m)(P...)) {
        add_method(name, adapt<decltype(m), R, P...>(m, std::index_sequence_for<P...>{}));
        return *this;
    }
    template <class R, class... P>
    ClassDef& method(std::string_view name, R (T::*m)(P...) const) {
        add_method(name, adapt<decltype(m), R, P...>(m, std::index_sequence_for<P...>{}));
        return *this;
    }
    ClassDef& method(std::string_view name, std::function<Value(T&, Args)> fn) {
        add_method(name, [fn](Object& o, Args a) { return fn(static_cast<T&>(o), a); });
        return *this;
    }

    // ACCESS: a getter without arguments.
    template <class R>
    ClassDef& access(std::string_view name, R (T::*g)()) {
        add_getter(name, [g](Object& o) { return to_value((static_cast<T&>(o).*g)()); }, true);
        return *this;
    }
    template <class R>
    ClassDef& access(std::string_view name, R (T::*g)() const) {
        add_getter(name, [g](Object& o) { return to_value((static_cast<T&>(o).*g)()); }, true);
        return *this;
    }
    ClassDef& access(std::string_view name, std::function<Value(T&)> fn) {
        add_getter(name, [fn](Object& o) { return fn(static_cast<T&>(o)); }, true);
        return *this;
    }

    // ASSIGN: a setter of one argument; its result is what the assignment gives.
    template <class R, class P>
    ClassDef& assign(std::string_view name, R (T::*s)(P)) {
        add_setter(
            name,
            [s](Object& o, const Value& v) -> Value {
                T& self = static_cast<T&>(o);
                if constexpr (std::is_void_v<R>) {
                    (self.*s)(from_value<P>(v));
                    return v;
                } else {
                    return to_value((self.*s)(from_value<P>(v)));
                }
            },
            true);
        return *this;
    }
    ClassDef& assign(std::string_view name, std::function<Value(T&, const Value&)> fn) {
        add_setter(name, [fn](Object& o, const Value& v) { return fn(static_cast<T&>(o), v); }, true);
        return *this;
    }

    // An instance variable held in a C++ member.
    template <class M>
    ClassDef& ivar(std::string_view name, M T::*member) {
        add_ivar_name(name);
        add_getter(name, [member](Object& o) { return to_value(static_cast<T&>(o).*member); }, false);
        add_setter(
            name,
            [member](Object& o, const Value& v) {
                static_cast<T&>(o).*member = from_value<M>(v);
                return v;
            },
            false);
        return *this;
    }

    // An instance variable held in the object's named slots, with its initial value.
    ClassDef& slot(std::string_view name, Value init = Value()) {
        size_t i = add_slot(name, std::move(init));
        add_getter(name, [i](Object& o) { return o.slot(i); }, false);
        add_setter(
            name,
            [i](Object& o, const Value& v) {
                o.slot(i) = v;
                return v;
            },
            false);
        return *this;
    }

    const Class& build() { return finish(); }
};

template <class T>
Ref<T> Conv<Ref<T>, std::enable_if_t<std::is_base_of_v<RefCounted, T>>>::from(const Value& v) {
    if (v.is_nil()) return Ref<T>();
    if constexpr (std::is_base_of_v<Object, T>) {
        Ref<Object> o = v.as_object();
        T* p = dynamic_cast<T*>(o.get());
        if (!p) {
            Error e = Error::arg("class check", {v}, "Argument error: object of class " +
                                                      T::static_class().name().name() + " expected");
            throw e;
        }
        return Ref<T>(p);
    } else {
        return ref_cast<T>(v.as_block());
    }
}

}  // namespace rt
