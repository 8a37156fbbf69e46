// Helpers for the class registrations and the late-bound calls of the
// window framework (included by its .cpp files only).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/gui/event.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"

namespace ui {

template <class T>
using Method = std::function<rt::Value(T&, rt::Args)>;
template <class T>
using Getter = std::function<rt::Value(T&)>;
template <class T>
using Setter = std::function<rt::Value(T&, const rt::Value&)>;

// An event handler member R (T::*)(E*) as a method taking the event.
template <class T, class E>
Method<T> on_event(rt::Value (T::*m)(E*)) {
    return [m](T& o, rt::Args a) { return (o.*m)(gui::event_arg<E>(a[0])); };
}

// The object of a value as a C++ class (null when it is none).
template <class T>
T* as(const rt::Value& v) {
    return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
}

inline bool truthy(const rt::Value& v) {
    if (v.is_logical()) return v.logical_value();
    if (v.is_number()) return v.number_value() != 0;
    return false;
}

// A logical argument with its default for NIL (and anything not logical).
inline bool flag(const rt::Value& v, bool dflt) { return v.is_logical() ? v.logical_value() : dflt; }

inline int int_of(const rt::Value& v, int dflt = 0) { return v.is_number() ? static_cast<int>(v.as_long()) : dflt; }

// The number 0 (a key handler's "used").
inline bool is_zero(const rt::Value& v) { return v.is_number() && v.number_value() == 0; }

// Whether an object value answers a method.
inline bool has_method(const rt::Value& o, rt::Symbol m) {
    return o.is_object() && rt::is_method(*o.object_value(), m);
}
inline bool has_access(const rt::Value& o, rt::Symbol m) {
    return o.is_object() && rt::is_access(*o.object_value(), m);
}
inline bool has_assign(const rt::Value& o, rt::Symbol m) {
    return o.is_object() && rt::is_assign(*o.object_value(), m);
}

// A method sent when the object has it (NIL otherwise).
inline rt::Value send_if(const rt::Value& o, rt::Symbol m, rt::Args a = {}) {
    return has_method(o, m) ? rt::send(o, m, a) : rt::Value();
}
// An access read when the object has it (the fallback otherwise).
inline rt::Value get_if(const rt::Value& o, rt::Symbol m, const rt::Value& fallback = {}) {
    return has_access(o, m) ? rt::access(o, m) : fallback;
}
// A property read whichever way the object offers it: access, else method.
inline rt::Value prop(const rt::Value& o, rt::Symbol m) { return has_access(o, m) ? rt::access(o, m) : send_if(o, m); }
inline void set_if(const rt::Value& o, rt::Symbol m, const rt::Value& v) {
    if (has_assign(o, m)) rt::assign(o, m, v);
}

// Whether an object is of a class, or of one derived from it, by name.
inline bool is_a(const rt::Value& o, rt::Symbol cls) {
    return o.is_object() && rt::is_instance_of(*o.object_value(), cls);
}

}  // namespace ui
