// An order handed on by code: a Value (a Tag constant, an order read at run time) or the natural
// order, never a tag name written as text.
#include "core/order.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace {

static_assert(std::is_convertible_v<rt::Value, core::Order>);
static_assert(std::is_convertible_v<const rt::Value&, core::Order>);
static_assert(std::is_convertible_v<core::Order, const rt::Value&>);
static_assert(!std::is_constructible_v<core::Order, const char*>);
static_assert(!std::is_constructible_v<core::Order, const char(&)[6]>);
static_assert(!std::is_constructible_v<core::Order, std::string>);
static_assert(!std::is_constructible_v<core::Order, std::string_view>);
static_assert(!std::is_constructible_v<core::Order, std::nullptr_t>);

const rt::Value& handed_on(const core::Order& order) { return order; }

TEST(Order, NaturalUnlessATagIsGiven) {
    EXPECT_TRUE(core::Order{}.natural());
    EXPECT_TRUE(core::natural_order.natural());
    EXPECT_TRUE(handed_on(core::natural_order).is_nil());

    const core::Order by_code = rt::Value("PD_CD");
    EXPECT_FALSE(by_code.natural());
    EXPECT_EQ(handed_on(by_code).as_string(), "PD_CD");
    // An order kept by number (a stored row's second order) goes through as it came.
    const core::Order second = rt::Value(2);
    EXPECT_FALSE(second.natural());
    EXPECT_EQ(handed_on(second).as_int(), 2);
}

}  // namespace
