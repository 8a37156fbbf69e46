// Helpers for the layer's class registrations (private to its .cpp files).
#pragma once

#include <functional>

#include "platform/gui/event.h"
#include "platform/runtime/object.h"

namespace gui::reg {

template <class T>
using Method = std::function<rt::Value(T&, rt::Args)>;
template <class T>
using Getter = std::function<rt::Value(T&)>;
template <class T>
using Setter = std::function<rt::Value(T&, const rt::Value&)>;

// An event handler member R (T::*)(E*) as a method taking the event.
template <class T, class E>
Method<T> handler(rt::Value (T::*m)(E*)) {
    return [m](T& o, rt::Args a) { return (o.*m)(event_arg<E>(a[0])); };
}

inline bool truthy(const rt::Value& v) {
    if (v.is_logical()) return v.logical_value();
    if (v.is_number()) return v.number_value() != 0;
    return !v.is_nil();
}

inline bool flag_arg(const rt::Value& v, bool dflt) {
    if (v.is_nil()) return dflt;
    if (v.is_logical()) return v.logical_value();
    if (v.is_number()) return v.number_value() != 0;
    return dflt;
}

}  // namespace gui::reg
