// The order a table is read in, as code hands it on: one of its table's Tag constants (X::Tag::Y(),
// generated from the table's declared tags), an order read at run time, or none for the natural
// order (record number). It is made from a Value, never from a text: a helper that takes a
// core::Order refuses a tag name written as a literal when it compiles, so a misspelt tag cannot
// reach a table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/value.h"

namespace core {

class Order {
public:
    // The natural order.
    Order() = default;
    // A Tag constant, or an order that came in at run time (a stored row, an argument).
    Order(const rt::Value& tag) : tag_(tag) {}  // NOLINT(google-explicit-constructor)
    Order(rt::Value&& tag) : tag_(std::move(tag)) {}  // NOLINT(google-explicit-constructor)

    // A tag name as text does not compile: name it by its table's Tag constant. The natural
    // order is Order{} (or core::natural_order), not a null pointer.
    Order(const char*) = delete;
    Order(std::string_view) = delete;
    Order(const std::string&) = delete;
    Order(std::nullptr_t) = delete;

    bool natural() const noexcept { return tag_.is_nil(); }
    const rt::Value& value() const noexcept { return tag_; }
    operator const rt::Value&() const noexcept { return tag_; }  // NOLINT(google-explicit-constructor)

private:
    rt::Value tag_;
};

inline const Order natural_order{};

}  // namespace core
