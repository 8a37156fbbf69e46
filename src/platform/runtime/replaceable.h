// Members an object's own code reaches by name because a class derived from
// it replaces them under that name: a subclass that registers a member of
// its own for the name (a row, or a C++ member of the same name that does
// not override), a class of fields whose named slot stands where an access
// or assign was, or a class registered by rows. A class's code that knows
// the member calls it directly; where such a replacement exists or may, it
// goes through these instead, so that the receiver's own class answers as
// it would any message. From is the class whose code makes the call (the
// receiver is one of its objects); the name is one of its own names.
//
//   rt::send_replaceable<TBWINREPORT>(*this, names::TBWINREPORT::Msg::START());
#pragma once

#include <optional>
#include <type_traits>

#include "platform/runtime/object.h"

namespace rt {

template <class From, class Self>
Value send_replaceable(Self& self, Symbol name, Args args = {}) {
    static_assert(std::is_base_of_v<From, Self>, "the receiver is an object of the class that calls");
    return send(static_cast<Object&>(self), name, args);
}

template <class From, class Self>
std::optional<Value> try_send_replaceable(Self& self, Symbol name, Args args = {}) {
    static_assert(std::is_base_of_v<From, Self>, "the receiver is an object of the class that calls");
    return try_send(static_cast<Object&>(self), name, args);
}

template <class From, class Self>
Value access_replaceable(Self& self, Symbol name) {
    static_assert(std::is_base_of_v<From, Self>, "the receiver is an object of the class that calls");
    return access(static_cast<Object&>(self), name);
}

template <class From, class Self>
Value assign_replaceable(Self& self, Symbol name, const Value& v) {
    static_assert(std::is_base_of_v<From, Self>, "the receiver is an object of the class that calls");
    return assign(static_cast<Object&>(self), name, v);
}

}  // namespace rt
