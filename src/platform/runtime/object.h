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

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/classnames.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/value.h"

namespace rt {

class Object;
class ClassDefBase;
template <class T>
class ClassDef;
struct MemberCalls;

using FactoryFn = std::function<Ref<Object>(Args)>;

// ---- Class table entries ---------------------------------------------------
//
// An entry calls a member of a class derived from Object held as plain data
// (its member pointer held as one type, beside a function of the class and
// the member's signature that casts it back and calls it), a named slot, or
// any other callable through std::function. Registering a member of a
// common signature (see ClassDef) therefore makes one small function for
// each signature a class uses, not one for each member.

// The C++ types that plain entries convert from and to values.
enum class MemberType : uint8_t { None, Void, Value, Bool, Int32, Int64, Double, String, Symbol, Array };

template <class R>
inline constexpr MemberType member_type = MemberType::None;
template <>
inline constexpr MemberType member_type<void> = MemberType::Void;
template <>
inline constexpr MemberType member_type<Value> = MemberType::Value;
template <>
inline constexpr MemberType member_type<bool> = MemberType::Bool;
template <>
inline constexpr MemberType member_type<int32_t> = MemberType::Int32;
template <>
inline constexpr MemberType member_type<int64_t> = MemberType::Int64;
template <>
inline constexpr MemberType member_type<double> = MemberType::Double;
template <>
inline constexpr MemberType member_type<std::string> = MemberType::String;
template <>
inline constexpr MemberType member_type<Symbol> = MemberType::Symbol;
template <>
inline constexpr MemberType member_type<Array> = MemberType::Array;

// Where a plain entry points: a member function of the class (or of one of
// its C++ bases) held as one type and cast back to its own by the entry's
// call, a data member of Object's, or a slot index.
union MemberTarget {
    void (Object::*fn)() = nullptr;
    Value Object::*data;
    size_t slot;
};

// A method: Value(Object&, Args).
class MethodFn {
public:
    MethodFn() noexcept = default;
    // Any callable as Value(Object&, Args).
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, MethodFn> &&
                                            std::is_invocable_r_v<Value, F&, Object&, Args>,
                                        int> = 0>
    MethodFn(F&& f) : fn_(std::forward<F>(f)) {}

    Value operator()(Object& o, Args a) const { return call_ ? call_(*this, o, a) : fn_(o, a); }
    explicit operator bool() const noexcept { return call_ || fn_; }

private:
    friend class ClassDefBase;
    friend struct MemberCalls;
    using Call = Value (*)(const MethodFn&, Object&, Args);

    Call call_ = nullptr;  // a plain entry; else fn_
    MemberTarget target_;
    std::function<Value(Object&, Args)> fn_;
};

// An ACCESS or the reading of an instance variable: Value(Object&).
class GetterFn {
public:
    GetterFn() noexcept = default;
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, GetterFn> &&
                                            std::is_invocable_r_v<Value, F&, Object&>,
                                        int> = 0>
    GetterFn(F&& f) : fn_(std::forward<F>(f)) {}

    Value operator()(Object& o) const { return call_ ? call_(*this, o) : fn_(o); }
    explicit operator bool() const noexcept { return call_ || fn_; }

private:
    friend class ClassDefBase;
    friend struct MemberCalls;
    using Call = Value (*)(const GetterFn&, Object&);

    Call call_ = nullptr;  // a plain entry; else fn_
    MemberTarget target_;
    std::function<Value(Object&)> fn_;
};

// An ASSIGN or the assignment of an instance variable: Value(Object&, const
// Value&), whose result is what the assignment gives.
class SetterFn {
public:
    SetterFn() noexcept = default;
    template <class F, std::enable_if_t<!std::is_same_v<std::decay_t<F>, SetterFn> &&
                                            std::is_invocable_r_v<Value, F&, Object&, const Value&>,
                                        int> = 0>
    SetterFn(F&& f) : fn_(std::forward<F>(f)) {}

    Value operator()(Object& o, const Value& v) const { return call_ ? call_(*this, o, v) : fn_(o, v); }
    explicit operator bool() const noexcept { return call_ || fn_; }

private:
    friend class ClassDefBase;
    friend struct MemberCalls;
    using Call = Value (*)(const SetterFn&, Object&, const Value&);

    Call call_ = nullptr;  // a plain entry; else fn_
    MemberTarget target_;
    std::function<Value(Object&, const Value&)> fn_;
};

// A table of a class keyed by symbol: open addressing over a power-of-two
// array of keys, each entry held by itself (it stays where it is while the
// table grows). Filled while the class is built, read without a lock after.
template <class V>
class SymbolMap {
public:
    const V* find(Symbol s) const noexcept {
        if (slots_.empty()) return nullptr;
        const SymbolRep* key = s.rep();
        for (size_t i = slot_of(key);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& e = slots_[i];
            if (e.key == key) return e.value;  // a null symbol meets an empty slot: nullptr
            if (!e.key) return nullptr;
        }
    }
    // The entry of s, made empty when there is none; s is not null.
    V& operator[](Symbol s);
    bool empty() const noexcept { return entries_.empty(); }
    template <class F>
    void for_each(F f) const {
        for (const auto& e : entries_) f(e->first, e->second);
    }

private:
    struct Slot {
        const SymbolRep* key;
        V* value;
    };
    size_t slot_of(const SymbolRep* key) const noexcept {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow();

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<std::pair<Symbol, V>>> entries_;
    unsigned shift_ = 63;
};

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
    // Names that take an assignment (ASSIGNs and instance variables) of the
    // class and its bases, sorted by name, no repeats.
    std::vector<Symbol> assign_names() const;

    bool creatable() const noexcept { return static_cast<bool>(factory_); }
    // A new instance (INIT runs with the arguments); null when the class
    // cannot be created by symbol.
    Ref<Object> create(Args args) const;
    // A shallow copy of an instance; null when the class cannot copy.
    Ref<Object> clone(const Object& o) const;

    // Adds a method to a registered class (the program's extensions of
    // library classes). Only while the class tables are open (see
    // freeze_classes); an error after that.
    void add_method(Symbol name, MethodFn fn);

    // Outlets: members whose value becomes a file, folder, device, printer
    // port, spool or the file an editor opens (where a run's output goes).
    // No stored text assigns one (stored.h). Through the base classes.
    bool is_outlet(Symbol s) const;
    // The outlets of the class and its bases, sorted by name, no repeats.
    std::vector<Symbol> outlet_names() const;

    // Its static_class() added the members its header marks (ClassDef::declared).
    bool members_declared() const noexcept { return members_declared_; }

    // Named slots (instance variables without a C++ member).
    size_t slot_count() const noexcept { return slot_defaults_.size(); }
    const std::vector<Value>& slot_defaults() const noexcept { return slot_defaults_; }

private:
    template <class T>
    friend class ClassDef;
    friend class ClassDefBase;

    Symbol name_;
    const Class* base_;
    SymbolMap<MethodFn> methods_;
    SymbolMap<GetterFn> getters_;
    SymbolMap<SetterFn> setters_;
    std::unordered_map<Symbol, bool> accesses_;  // true: ACCESS, false: ivar
    std::unordered_map<Symbol, bool> assigns_;
    std::vector<Symbol> ivars_;
    std::vector<Symbol> outlets_;
    std::vector<Value> slot_defaults_;  // including the bases' slots
    FactoryFn factory_;
    std::function<Ref<Object>(const Object&)> cloner_;
    bool members_declared_ = false;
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

    // The run of stored texts that made the object (budget::State::run), 0
    // when none did.
    uint64_t made_in() const noexcept { return made_in_; }
    // What a run of stored texts was charged for the object's store, 0 when
    // none was (operator new).
    size_t charged_bytes() const noexcept;

    // An object made while a run of stored texts is charged is charged to
    // the run for its whole store, and given back when it is freed within
    // the run (budget.h); what it was charged is noted before the object.
    static void* operator new(std::size_t n);
    static void operator delete(void* p) noexcept;

private:
    std::vector<Value> slots_;
    uint64_t made_in_ = budget::charging() ? budget::t_state.run : 0;
};

// Whether what a stored text evaluated on this thread now changes of the
// object is kept, to put back when its run ends (stored.h): the run did
// not make it.
inline bool stored_keeps(const Object& o) noexcept {
    return budget::t_state.keeping && o.made_in() != budget::t_state.run;
}

// RT_CLASS also gives the class the scopes of its names, which the build
// writes at namespace scope in the header beside the class's (foo.h gives
// foo.names.h, cmake/declared_classes.py; platform/runtime/classnames.h):
// names::NAME::Msg::INIT() is "INIT"_sym for each member,
// names::NAME::Fld::CODE() for each field of a table class,
// names::NAME::Ctl::ODCNAME() for each control of a window class,
// names::NAME::Ids::TBADD the number of a menu class's item,
// names::NAME::Tag::CU_CODE() each order a table class opens or sets (its
// index tags and the order names it translates to them, as the order
// argument takes them) and names::NAME::Var::FIRST() each private variable
// its runs declare (RT_PRIVATE). The class's own Msg is that scope, and so
// are the others, so its own code writes Msg::INIT() and a template given
// the class T::Msg::INIT(). A scope the class has no names in stays
// incomplete, so a misspelt name does not compile. (They are named as
// types are, so that no member, field or template parameter of the house's
// takes their names.)
#define RT_CLASS(NAME)                                                      \
public:                                                                     \
    static const ::rt::Class& static_class();                               \
    const ::rt::Class& rt_class() const override { return static_class(); } \
    static void rt_members(::rt::ClassDef<NAME>& d);                        \
    using Msg = ::rt::ClassNames<NAME>::Msg;                                \
    using Fld = ::rt::ClassNames<NAME>::Fld;                                \
    using Ctl = ::rt::ClassNames<NAME>::Ctl;                                \
    using Ids = ::rt::ClassNames<NAME>::Ids;                                \
    using Tag = ::rt::ClassNames<NAME>::Tag;                                \
    using Var = ::rt::ClassNames<NAME>::Var;                                \
                                                                            \
private:

// Member markers: in the body of a class declared with RT_CLASS, what the
// class exposes by name, one or more members each:
//
//   class FOO : public BAR {
//       RT_CLASS(FOO)
//   public:
//       RT_IVAR(CASH) rt::Value CASH;
//       RT_METHOD(INIT, PRINT)
//       rt::Value INIT(rt::Args a);
//       rt::Value PRINT(rt::Args a);
//   };
//
// They expand to nothing: the build reads them (cmake/declared_classes.py)
// and writes FOO::rt_members(), which enters the rows .method("INIT",
// &FOO::INIT) ... in the order marked; static_class() adds them with
// ClassDef::declared(). A member whose name ends in an underscore (DELETE_)
// is registered without it ("DELETE"); any other name that differs from its
// member keeps a written row.
//
// RT_OUTLET(PRNFILE, LEDITABLE) gives members marked otherwise (or
// registered by hand) the kind of an outlet (Class::is_outlet): where the
// run's output goes, a file, a folder, a device, a printer port, a spool
// or the file the editing preview opens. It enters .outlet("PRNFILE").
#define RT_METHOD(...)
#define RT_ACCESS(...)
#define RT_ASSIGN(...)
#define RT_IVAR(...)
#define RT_OUTLET(...)

// The check the written registration makes of a class that marks members:
// its static_class() added them (.declared()); a std::logic_error naming
// the class otherwise.
void require_declared(const Class& c, const char* cpp_name);

// ---- Registry --------------------------------------------------------------
//
// The class tables are written only while the program starts, on the thread
// that started it, and are read without a lock from every thread. Defining or
// registering a class or adding a method from any other thread, or on any
// thread once freeze_classes() was called, is refused with an error
// (EG_UNSUPPORTED) instead of racing the lookups.

// Registers a class under its name (done by ClassDef::build).
void register_class(const Class& c);
// Closes the class tables; the program calls it when its start-up is done,
// so every class it uses must have been registered by then (its
// static_class() called).
void freeze_classes() noexcept;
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

// A count that grows whenever a registered class gains a method, so that a
// lookup remembered beside it is known to hold still.
uint64_t class_tables_version() noexcept;

// Whether a class reaches some names through the very entries of one of its
// bases (no class between them replaces any of them): a caller that knows
// the base's members may then read them directly instead of by name, with
// the same result. The answer is remembered for each class (a few classes
// on each thread) until a class gains a method.
class SameEntries {
public:
    SameEntries(const Class& base, std::initializer_list<Symbol> getters, std::initializer_list<Symbol> methods = {});
    bool hold(const Class& c) const;
    bool hold(const Object& o) const { return hold(o.rt_class()); }

private:
    bool compute(const Class& c) const;

    const Class* base_;
    std::vector<Symbol> getters_;
    std::vector<Symbol> methods_;
};

// ---- Class definition ------------------------------------------------------

class ClassDefBase {
protected:
    ClassDefBase(std::string_view name, const Class* base);
    void add_method(std::string_view name, MethodFn fn);
    void add_getter(std::string_view name, GetterFn fn, bool is_access);
    void add_setter(std::string_view name, SetterFn fn, bool is_assign);
    void add_ivar_name(std::string_view name);
    void add_outlet(std::string_view name);
    void set_factory(FactoryFn f) { c_->factory_ = std::move(f); }
    void set_cloner(std::function<Ref<Object>(const Object&)> f) { c_->cloner_ = std::move(f); }
    void set_makers(Ref<Object> (*make)(Args), Ref<Object> (*copy)(const Object&));
    const Class& finish();

    // Plain entries: a member function pointer held as one type with the
    // function that calls it as the type it had (ClassDef); a data member
    // pointer cast to Object's.
    using AnyFn = void (Object::*)();
    using AnyData = Value Object::*;
    using MethodCall = MethodFn::Call;
    using AccessCall = GetterFn::Call;
    using AssignCall = SetterFn::Call;
    void add_plain_method(std::string_view name, AnyFn fn, MethodCall call);
    void add_plain_access(std::string_view name, AnyFn fn, AccessCall call);
    void add_plain_assign(std::string_view name, AnyFn fn, AssignCall call);
    void add_plain_ivar(std::string_view name, AnyData member, MemberType type);
    void add_slot(std::string_view name, Value init);
    void mark_declared() noexcept { c_->members_declared_ = true; }

    static AnyFn target_of(const MethodFn& m) noexcept { return m.target_.fn; }
    static AnyFn target_of(const GetterFn& g) noexcept { return g.target_.fn; }
    static AnyFn target_of(const SetterFn& s) noexcept { return s.target_.fn; }

    // A member function pointer of any class held as one type, and cast back
    // to the type it had before it is called (a round trip the language
    // defines; the pointer is never called as another type).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
#endif
    template <class F>
    static AnyFn erase(F f) noexcept {
        return reinterpret_cast<AnyFn>(f);
    }
    template <class F>
    static F restore(AnyFn f) noexcept {
        return reinterpret_cast<F>(f);
    }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

    // The value of a member's result (one function for each type of
    // result, whatever the class).
    static Value value_of(Value&& v) noexcept { return std::move(v); }
    template <class R>
    static Value value_of(const R& r) {
        return to_value(r);
    }

    // An Object is a T, and member pointers of T can be cast to Object's:
    // Object is a public, unambiguous, non-virtual base.
    template <class T>
    static constexpr bool kCastable = requires(Object& o, int T::*d) {
        static_cast<T&>(o);
        static_cast<int Object::*>(d);
    };
    // The signature R(P...) is a common one: one Args, or only const Value&.
    template <class R, class... P>
    static constexpr bool kPlainSig =
        member_type<R> != MemberType::None &&
        ((sizeof...(P) == 1 && (std::is_same_v<P, Args> && ...)) || (std::is_same_v<P, const Value&> && ...));

    Class* c_;
};

// Defines and registers a class. Members of the common signatures become
// plain entries: methods and accesses whose parameters are one Args or
// only const Value& and whose result is one of the MemberType types,
// assigns of one const Value&, and instance variables of those types. Any
// other signature is adapted by a template of its own, and lambdas are held
// in std::function.
template <class T>
class ClassDef : public ClassDefBase {
    static constexpr bool kPlain = kCastable<T>;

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

    // The calls of plain entries. Each casts the object to T (an entry of
    // T's table is reached only from a T), the member pointer back to the
    // type it was registered with, of the member's own class C (T or a C++
    // base of it), and calls it on the object as a C: the call needs no
    // adjustment of the object by the member pointer, as a call through a
    // pointer cast to a member of Object's would.
    template <class F, class R, class C>
    static Value call_args(const MethodFn& m, Object& o, Args a) {
        C& self = static_cast<T&>(o);
        const F f = restore<F>(target_of(m));
        if constexpr (std::is_void_v<R>) {
            (self.*f)(a);
            return Value();
        } else {
            return value_of((self.*f)(a));
        }
    }
    template <class F, class R, class C, size_t... I>
    static Value call_values(const MethodFn& m, Object& o, Args a) {
        C& self = static_cast<T&>(o);
        const F f = restore<F>(target_of(m));
        if constexpr (std::is_void_v<R>) {
            (self.*f)(a[I]...);
            return Value();
        } else {
            return value_of((self.*f)(a[I]...));
        }
    }
    template <class F, class R, class C, size_t... I>
    static constexpr MethodCall values_call(std::index_sequence<I...>) {
        return &call_values<F, R, C, I...>;
    }
    template <class F, class R, class C>
    static Value call_access(const GetterFn& g, Object& o) {
        C& self = static_cast<T&>(o);
        const F f = restore<F>(target_of(g));
        return value_of((self.*f)());
    }
    template <class F, class R, class C>
    static Value call_assign(const SetterFn& s, Object& o, const Value& v) {
        C& self = static_cast<T&>(o);
        const F f = restore<F>(target_of(s));
        if constexpr (std::is_void_v<R>) {
            (self.*f)(v);
            return v;
        } else {
            return value_of((self.*f)(v));
        }
    }

    // A method of the class or of a C++ base C of it: a plain entry for a
    // common signature, else adapted.
    template <class C, class R, class... P, class F>
    ClassDef& member_method(std::string_view name, F m) {
        if constexpr (kPlain && kPlainSig<R, P...>) {
            if constexpr (sizeof...(P) == 1 && (std::is_same_v<P, Args> && ...))
                add_plain_method(name, erase(m), &call_args<F, R, C>);
            else
                add_plain_method(name, erase(m), values_call<F, R, C>(std::index_sequence_for<P...>{}));
        } else if constexpr (sizeof...(P) == 1 && (std::is_same_v<P, Args> && ...)) {
            add_method(name, [m](Object& o, Args a) -> Value {
                if constexpr (std::is_void_v<R>) {
                    (static_cast<T&>(o).*m)(a);
                    return Value();
                } else {
                    return value_of((static_cast<T&>(o).*m)(a));
                }
            });
        } else {
            add_method(name, adapt<F, R, P...>(m, std::index_sequence_for<P...>{}));
        }
        return *this;
    }
    template <class C, class R, class F>
    ClassDef& member_access(std::string_view name, F g) {
        if constexpr (kPlain && kPlainSig<R> && !std::is_void_v<R>)
            add_plain_access(name, erase(g), &call_access<F, R, C>);
        else
            add_getter(name, [g](Object& o) { return to_value((static_cast<T&>(o).*g)()); }, true);
        return *this;
    }

    static Ref<Object> make_instance(Args) { return Ref<Object>(new T()); }
    static Ref<Object> copy_instance(const Object& o) { return Ref<Object>(new T(static_cast<const T&>(o))); }

public:
    explicit ClassDef(std::string_view name) : ClassDefBase(name, &Object::static_class()) {}
    ClassDef(std::string_view name, const Class& base) : ClassDefBase(name, &base) {}

    // Instances can be created by symbol; INIT (when registered) receives the
    // creation arguments.
    ClassDef& creatable() {
        static_assert(std::is_default_constructible_v<T>, "creatable() needs a default constructor");
        if constexpr (std::is_copy_constructible_v<T>) set_makers(&make_instance, &copy_instance);
        else set_makers(&make_instance, nullptr);
        return *this;
    }
    ClassDef& factory(FactoryFn f) {
        set_factory(std::move(f));
        return *this;
    }

    // Methods: Value m(Args), or any signature whose parameters and result
    // convert to and from values.
    ClassDef& method(std::string_view name, Value (T::*m)(Args)) {
        if constexpr (kPlain)
            add_plain_method(name, erase(m), &call_args<decltype(m), Value, T>);
        else
            add_method(name, [m](Object& o, Args a) { return (static_cast<T&>(o).*m)(a); });
        return *this;
    }
    template <class R, class... P>
    ClassDef& method(std::string_view name, R (T::*m)(P...)) {
        return member_method<T, R, P...>(name, m);
    }
    template <class R, class... P>
    ClassDef& method(std::string_view name, R (T::*m)(P...) const) {
        return member_method<T, R, P...>(name, m);
    }
    ClassDef& method(std::string_view name, std::function<Value(T&, Args)> fn) {
        add_method(name, [fn](Object& o, Args a) { return fn(static_cast<T&>(o), a); });
        return *this;
    }

    // ACCESS: a getter without arguments.
    template <class R>
    ClassDef& access(std::string_view name, R (T::*g)()) {
        return member_access<T, R>(name, g);
    }
    template <class R>
    ClassDef& access(std::string_view name, R (T::*g)() const) {
        return member_access<T, R>(name, g);
    }
    ClassDef& access(std::string_view name, std::function<Value(T&)> fn) {
        add_getter(name, [fn](Object& o) { return fn(static_cast<T&>(o)); }, true);
        return *this;
    }

    // ASSIGN: a setter of one argument; its result is what the assignment
    // gives (the value assigned when it returns nothing).
    template <class R, class P>
    ClassDef& assign(std::string_view name, R (T::*s)(P)) {
        if constexpr (kPlain && kPlainSig<R, P> && std::is_same_v<P, const Value&>) {
            add_plain_assign(name, erase(s), &call_assign<decltype(s), R, T>);
        } else {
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
        }
        return *this;
    }
    ClassDef& assign(std::string_view name, std::function<Value(T&, const Value&)> fn) {
        add_setter(name, [fn](Object& o, const Value& v) { return fn(static_cast<T&>(o), v); }, true);
        return *this;
    }

    // An instance variable held in a C++ member.
    template <class M>
    ClassDef& ivar(std::string_view name, M T::*member) {
        if constexpr (kPlain && kPlainSig<M> && !std::is_void_v<M>) {
            add_plain_ivar(name, reinterpret_cast<AnyData>(static_cast<M Object::*>(member)), member_type<M>);
        } else {
            add_ivar_name(name);
            add_getter(name, [member](Object& o) { return to_value(static_cast<T&>(o).*member); }, false);
            add_setter(
                name,
                [member](Object& o, const Value& v) {
                    static_cast<T&>(o).*member = from_value<M>(v);
                    return v;
                },
                false);
        }
        return *this;
    }

    // Members held by a C++ base of T that is no run-time class of its own
    // (a template several classes share): entered as T's, like T's own.
    template <class B, class R, class... P>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    ClassDef& method(std::string_view name, R (B::*m)(P...)) {
        return member_method<B, R, P...>(name, m);
    }
    template <class B, class R, class... P>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>)
    ClassDef& method(std::string_view name, R (B::*m)(P...) const) {
        return member_method<B, R, P...>(name, m);
    }
    template <class B, class M>
        requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T> && !std::is_function_v<M>)
    ClassDef& ivar(std::string_view name, M B::*member) {
        return ivar(name, static_cast<M T::*>(member));
    }

    // The members T's header marks (RT_METHOD, RT_ACCESS, RT_ASSIGN,
    // RT_IVAR), in the order marked, at this point of the chain.
    ClassDef& declared() {
        T::rt_members(*this);
        mark_declared();
        return *this;
    }

    // A member (of the class or a base) that is an outlet: where output
    // goes (Class::is_outlet).
    ClassDef& outlet(std::string_view name) {
        add_outlet(name);
        return *this;
    }

    // An instance variable held in the object's named slots, with its initial value.
    ClassDef& slot(std::string_view name, Value init = Value()) {
        add_slot(name, std::move(init));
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
