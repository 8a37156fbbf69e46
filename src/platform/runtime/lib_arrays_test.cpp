/*
 * Checks the array functions mostly as stored texts reach them, by name through call and
 * expect_error, and in places through the C++ functions directly. Arrays are handles: a test wraps
 * its own array in a Value, lets the function change it, and then looks at the local variable.
 * Results are compared as text made by show. Tests that depend on the settings open a
 * SettingsScope first.
 */
#include <gtest/gtest.h>

#include "platform/runtime/arrayfuncs.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/lib_test_calls.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

using namespace rt;
using namespace rt::libtest;

namespace {

// The elements as text, for compact comparisons: {1,NIL,"a"} -> "1,NIL,a".
std::string show(const Array& a) {
    // Numbers are trimmed of padding, and an empty date is spelled out so that it stays visible in
    // the expected text.
    std::string s;
    for (const Value& v : a) {
        if (!s.empty()) s += ',';
        if (v.is_number()) s += std::string(trim_view(v.to_text()));
        else if (v.is_date()) s += v.date_value() ? dtos(v.date_value()) : std::string("EMPTY");
        else s += v.to_text();
    }
    return s;
}

}  // namespace

TEST(Arrays, CreateGrowAndResizeByReference) {
    Array grid = call("ARRAYNEW", {Value(2), Value(3)}).array_value();
    ASSERT_EQ(grid.size(), 2u);
    ASSERT_TRUE(grid.at(1).is_array());
    EXPECT_EQ(grid.at(2).array_value().size(), 3u);
    // Two rows sharing one array would pass the size checks above, so their identity is tested
    // too.
    EXPECT_FALSE(grid.at(1).array_value().same(grid.at(2).array_value()));
    EXPECT_TRUE(grid.at(2).array_value().at(3).is_nil());
    EXPECT_EQ(call("ARRAY", {}).array_value().size(), 0u);
    EXPECT_EQ(array_new({3}).size(), 3u);

    Array a;
    EXPECT_EQ(call("AADD", {Value(a), Value(5)}).long_value(), 5);  // answers the added value
    call("AADD", {Value(a), Value("x")});
    EXPECT_EQ(show(a), "5,x");  // the caller's array grew
    EXPECT_EQ(call("ALEN", {Value(a)}).long_value(), 2);
    call("ASIZE", {Value(a), Value(4)});
    EXPECT_EQ(show(a), "5,x,NIL,NIL");
    call("ASIZE", {Value(a), Value(1)});
    EXPECT_EQ(show(a), "5");
    EXPECT_EQ(call("ATAIL", {Value(a)}).long_value(), 5);
    // An empty array has no last element, and the answer is NIL rather than an error.
    EXPECT_TRUE(call("ATAIL", {Value(Array{})}).is_nil());

    Array b{1, 2, 3};
    // The length stays 3: the new NIL pushes the last element, 3, out.
    call("AINS", {Value(b), Value(2)});
    EXPECT_EQ(show(b), "1,NIL,2");
    call("ADEL", {Value(b), Value(1)});
    EXPECT_EQ(show(b), "NIL,2,NIL");
    call("AFILL", {Value(b), Value(7)});
    EXPECT_EQ(show(b), "7,7,7");
    // Start 2 and count 1 touch the middle element only.
    call("AFILL", {Value(b), Value(0), Value(2), Value(1)});
    EXPECT_EQ(show(b), "7,0,7");

    Array nested{Array{1, 2}, "x"};
    Array copy = call("ACLONE", {Value(nested)}).array_value();
    EXPECT_FALSE(copy.same(nested));
    // The inner array must be a new one as well, or a change to the copy would show up in the
    // original.
    EXPECT_FALSE(copy.at(1).array_value().same(nested.at(1).array_value()));  // deep
    EXPECT_EQ(show(copy.at(1).array_value()), "1,2");

    Array dst{0, 0, 0};
    // The target keeps its 3 elements, so the fourth source element is dropped.
    call("ACOPY", {Value(Array{1, 2, 3, 4}), Value(dst)});
    EXPECT_EQ(show(dst), "1,2,3");
    // Start 2 and count 1 pick the 9, and the last argument puts it at position 3.
    call("ACOPY", {Value(Array{8, 9}), Value(dst), Value(2), Value(1), Value(3)});
    EXPECT_EQ(show(dst), "1,2,9");
    // Positions 1 and 2 of {1,2,9} go to 2 and 3. Copying element by element in place would read
    // the 1 just written and end as 1,1,1.
    acopy(dst, dst, 1, 2, 2);  // overlapping copy within one array
    EXPECT_EQ(show(dst), "1,1,2");
}

TEST(Arrays, ScanFollowsTheExactSwitch) {
    SettingsScope keep;
    // Equal contents in two separate arrays: only the handle that is stored in a may be found.
    Array inner{1};
    Array other{1};
    Array a{"AB", "ABC", "AB  ", 1, 2.0, "2", Value(), Value::empty_date(), Value(false), Value(inner)};
    struct Case {
        bool exact;
        Value what;
        // The 1-based position of the first match, or 0. "AB" and "AB  " both match the text "AB",
        // so position 1 wins and 3 is never the answer.
        int64_t want;
    } cases[] = {
        {true, Value("AB"), 1},    {true, Value("ABC"), 2},  {true, Value("A"), 0},
        {false, Value("A"), 1},    {false, Value("ABC"), 2}, {true, Value("AB    "), 1},  // trailing blanks ignored by =
        {true, Value(2), 5},       {true, Value(1.0), 4},    {true, Value("1"), 0},      // numbers by value, not by text
        {true, Value(), 7},        {true, Value(0), 0},      {true, Value::empty_date(), 8},
        {true, Value(false), 9},   {true, Value(inner), 10}, {true, Value(other), 0},    // arrays only themselves
    };
    for (const Case& c : cases) {
        settings().exact = c.exact;
        EXPECT_EQ(call("ASCAN", {Value(a), c.what}).long_value(), c.want)
            << c.what.to_text() << (c.exact ? " exact" : " not exact");
    }
    settings().exact = true;
    Array n{1, 2, 1, 3};
    // Starting at 2 skips the first 1 and finds the one at position 3. With a count of 1 only the
    // 2 is looked at, and start 9 lies past the end, which gives an empty range and no error.
    EXPECT_EQ(call("ASCAN", {Value(n), Value(1), Value(2)}).long_value(), 3);
    EXPECT_EQ(call("ASCAN", {Value(n), Value(1), Value(2), Value(1)}).long_value(), 0);
    EXPECT_EQ(call("ASCAN", {Value(n), Value(1), Value(9)}).long_value(), 0);
    // Only the 3 at position 4 meets both conditions, so a wrong position passed to the block
    // would make this answer 0.
    Value gt2 = Value(make_block([](Args x) { return Value(x[0].number_value() > 2 && x[1].long_value() == 4); }, "", 2));
    EXPECT_EQ(call("ASCAN", {Value(n), gt2}).long_value(), 4);  // the block gets element and position
    Value nil_block = Value(make_block([](Args) { return Value(); }));
    EXPECT_EQ(ascan(n, nil_block), 0);  // an answer other than TRUE is no match
}

TEST(Arrays, EvalSeesPositionsAndSurvivesChanges) {
    Array a{"a", "b", "c"};
    std::string seen;
    Value collect = Value(make_block([&](Args x) {
        seen += std::string(x[0].string_value()) + std::to_string(x[1].long_value());
        return Value();
    }));
    // AEVAL answers the array it was given, not a copy and not the block's last result.
    EXPECT_TRUE(call("AEVAL", {Value(a), collect}).array_value().same(a));
    EXPECT_EQ(seen, "a1b2c3");
    seen.clear();
    call("AEVAL", {Value(a), collect, Value(2), Value(1)});
    EXPECT_EQ(seen, "b2");

    // A block that empties the array stops the walk; one that grows it does not extend it.
    Array shrink{1, 2, 3};
    int calls = 0;
    aeval(shrink, Value(make_block([&](Args) {
              ++calls;
              // The temporary is another handle to the same elements, so the resize reaches the
              // array being walked. The next index, 1, is then not below the size 0, and the walk
              // ends after one call.
              Array(shrink).resize(0);
              return Value();
          })));
    EXPECT_EQ(calls, 1);
    Array grow{1, 2};
    calls = 0;
    aeval(grow, Value(make_block([&](Args) {
              ++calls;
              // The array grows with each call, but the end of the range was set to 2 before the
              // first one.
              Array(grow).add(0);
              return Value();
          })));
    EXPECT_EQ(calls, 2);
}

TEST(Arrays, SortByOrderingOrBlock) {
    SettingsScope keep;
    Array nums{3, 1.5, -2, 10, 1.5};
    call("ASORT", {Value(nums)});
    EXPECT_EQ(show(nums), "-2,1.50,1.50,3,10");
    // "\x80" comes last only if bytes compare as unsigned; as a signed char it would be negative
    // and come first. "a " stays ahead of "a" because the two are equal and the sort is stable.
    Array texts{"b", "\x80", "a ", "B", "a"};
    call("ASORT", {Value(texts)});
    EXPECT_EQ(show(texts), "B,a ,a,b,\x80");  // byte order; equal under = keep their order
    Array dates{Value::date(ymd_to_day(2024, 1, 2)), Value::empty_date(), Value::date(ymd_to_day(2023, 5, 1))};
    call("ASORT", {Value(dates)});
    EXPECT_EQ(show(dates), "EMPTY,20230501,20240102");

    Value desc = Value(make_block([](Args x) { return Value(compare(x[0], x[1]) > 0); }));
    Array d{1, 3, 2};
    // The two NILs stand for start and count, leaving the whole array to be sorted.
    call("ASORT", {Value(d), Value(), Value(), desc});
    EXPECT_EQ(show(d), "3,2,1");
    Array part{9, 8, 7, 6, 5};
    // Start 2 and count 3 cover 8, 7 and 6; the 9 and the 5 outside the range stay in place.
    call("ASORT", {Value(part), Value(2), Value(3)});
    EXPECT_EQ(show(part), "9,6,7,8,5");

    // Errors leave the array as it was.
    Array mixed{2, "a", 1};
    // The number and the string are found not to go together before any element is moved.
    expect_error("ASORT", {Value(mixed)});
    EXPECT_EQ(show(mixed), "2,a,1");
    Array thrown{3, 2, 1};
    Value failing = Value(make_block([](Args) -> Value { throw Error::make(EG_ARG, "X", "boom"); }));
    // The block throws at the first comparison, while only the working copy is being sorted.
    EXPECT_THROW(asort(thrown, 1, -1, failing), Error);
    EXPECT_EQ(show(thrown), "3,2,1");

    // An order block that is not a consistent ordering cannot break the array.
    Array odd{5, 4, 3, 2, 1, 0, 9, 8};
    // A block that always answers TRUE makes each merge take the right run first. The order that
    // results does not matter; sorting a clone afterwards shows that no element was lost or
    // doubled.
    call("ASORT", {Value(odd), Value(), Value(), Value(make_block([](Args) { return Value(true); }))});
    Array sorted = odd.clone();
    asort(sorted);
    EXPECT_EQ(show(sorted), "0,1,2,3,4,5,8,9");
}

TEST(Arrays, BadInputIsAnArgumentError) {
    Array a{1, 2};
    expect_error("ALEN", {Value("x")});
    expect_error("AADD", {Value("x"), Value(1)});
    expect_error("ASIZE", {Value(a), Value(-1)});
    expect_error("ASIZE", {Value(a), Value(int64_t(1) << 30)});
    expect_error("ARRAYNEW", {Value(-1)});
    // The product, 25,000,000, is over the element limit.
    expect_error("ARRAYNEW", {Value(5000), Value(5000)});
    expect_error("ASCAN", {Value(a), Value(1), Value(0)});
    // An explicit -1 is refused here, although the C++ functions take it as "to the end".
    expect_error("ASCAN", {Value(a), Value(1), Value(1), Value(-1)});
    expect_error("AEVAL", {Value(a), Value(5)});
    expect_error("ASORT", {Value(a), Value(), Value(), Value("x")});
    // Position 3 is one past the end of a, so AINS cannot be used to append.
    expect_error("AINS", {Value(a), Value(3)});
    expect_error("ADEL", {Value(a), Value(0)});
    expect_error("ACLONE", {Value()});
    expect_error("ACOPY", {Value(a), Value(a), Value(1), Value(1), Value(0)});
    // None of the refused calls may have changed the array they were given.
    EXPECT_EQ(show(a), "1,2");
    EXPECT_THROW(array_new({-1}), Error);
}
