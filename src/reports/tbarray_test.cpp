// The report's list class: bounds, deletion by position or value, exact
// search, clearing while an earlier copy of the array is held, and the
// operations reached by name as the grid report reaches them.
#include "reports/tbarray.h"

#include <gtest/gtest.h>

#include "platform/runtime/block.h"
#include "platform/runtime/settings.h"
#include "reports/register.h"

using rt::Array;
using rt::Value;

namespace {

// Gives each test a new, empty list, made through the class registry by name rather than by its
// constructor.
class TbArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the create below, which looks the class up by its symbol. It runs
        // again for each test, so registering must bear repetition.
        reports::register_classes();
        // The scan expectations below are written for exact comparison, so it is set whatever
        // value it had before.
        rt::settings().exact = true;
        list = rt::ref_cast<TBARRAY>(rt::create("TBARRAY"_sym));
    }
    void add(std::initializer_list<Value> items) {
        for (const Value& v : items) list->ADD(v);
    }
    // Joins the array's own items, not the counted ones. The comma depends on the text so far, so
    // an empty last item shows as a trailing comma.
    std::string items() {
        std::string out;
        for (const Value& v : list->LIST().as_array()) out += (out.empty() ? "" : ",") + rt::string_or_empty(v);
        return out;
    }
    rt::Ref<TBARRAY> list;
};

TEST_F(TbArrayTest, NewListIsEmptyAndRefusesPositions) {
    EXPECT_EQ(list->COUNT(), 0);
    EXPECT_EQ(list->TOTALITEMS(), 0);
    ASSERT_TRUE(list->LIST().is_array());
    EXPECT_TRUE(list->LIST().as_array().empty());
    // With a count of 0 even position 1 is out of range, and LASTITEM asks for position 0.
    EXPECT_TRUE(list->GET(Value(1)).is_nil());
    EXPECT_TRUE(list->LASTITEM().is_nil());
    EXPECT_FALSE(list->PUT(Value(1), Value("x")));
    EXPECT_EQ(list->COUNT(), 0);
    EXPECT_EQ(list->SCAN(Value("x")), 0);
}

TEST_F(TbArrayTest, GetAndPutStayInsideTheCount) {
    add({Value("A01"), Value("B 2"), Value("")});
    struct Case {
        Value pos;
        // 2.9 is cut to 2 and finds "B 2"; the text "2" is not converted, and 1e12 lies outside
        // the 32-bit range, so both become position 0 and give nil.
        const char* want;  // nullptr: nil
    } cases[] = {{Value(0), nullptr},       {Value(4), nullptr},   {Value(-1), nullptr},
                 {Value(3), ""},            {Value(1), "A01"},     {Value(2.9), "B 2"},
                 {Value("2"), nullptr},     {Value(), nullptr},    {Value(1e12), nullptr}};
    for (const Case& c : cases) {
        Value got = list->GET(c.pos);
        if (!c.want) EXPECT_TRUE(got.is_nil()) << rt::string_or_empty(c.pos);
        else EXPECT_EQ(rt::string_or_empty(got), c.want);
    }
    EXPECT_FALSE(list->PUT(Value(4), Value("x")));  // never grows the list
    EXPECT_FALSE(list->PUT(Value(0), Value("x")));
    EXPECT_EQ(list->COUNT(), 3);
    EXPECT_TRUE(list->PUT(Value(2), Value("C03")));
    // The trailing comma stands for the third item, the empty text, which LASTITEM then answers
    // until "x" is added behind it.
    EXPECT_EQ(items(), "A01,C03,");
    EXPECT_EQ(rt::string_or_empty(list->LASTITEM()), "");
    list->ADD(Value("x"));
    EXPECT_EQ(rt::string_or_empty(list->LASTITEM()), "x");
}

TEST_F(TbArrayTest, DeleteByPositionOrValue) {
    add({Value("a"), Value("b"), Value("c")});
    EXPECT_TRUE(list->DEL(Value(2)));
    // "c" has moved from position 3 to 2, where the next deletion finds it by value.
    EXPECT_EQ(items(), "a,c");
    EXPECT_EQ(list->COUNT(), 2);
    EXPECT_TRUE(list->DEL(Value("c")));
    EXPECT_EQ(items(), "a");
    // Three ways to miss: SCAN gives 0 for "zz", 0 is below the first position, and 5 is above the
    // count of 1.
    for (const Value& miss : {Value("zz"), Value(0), Value(5)}) EXPECT_FALSE(list->DEL(miss));
    EXPECT_EQ(list->COUNT(), 1);
    EXPECT_EQ(list->LIST().as_array().size(), 1u);

    // A number is always a position, never an item's value.
    list->CLEAR();
    add({Value(10), Value(20), Value(30)});
    // 20 is in the list but is read as position 20 of 3 and refused; position 2 then removes it,
    // and 30 moves up.
    EXPECT_FALSE(list->DEL(Value(20)));
    EXPECT_EQ(list->COUNT(), 3);
    EXPECT_TRUE(list->DEL(Value(2)));
    EXPECT_EQ(list->GET(Value(2)).long_value(), 30);
}

TEST_F(TbArrayTest, ScanIsExactOrByBlock) {
    add({Value("abc"), Value("ab "), Value(7), Value("ab")});
    // Neither "abc" at 1, which only begins with the text, nor "ab " at 2, with its trailing
    // space, is a match.
    EXPECT_EQ(list->SCAN(Value("ab")), 4);
    EXPECT_EQ(list->SCAN(Value("a")), 0);
    EXPECT_EQ(list->SCAN(Value(7)), 3);
    // The block is asked about the items themselves; 7, at position 3, is the first number.
    auto is_number = Value(rt::make_block([](rt::Args a) { return Value(a[0].is_number()); }));
    EXPECT_EQ(list->SCAN(is_number), 3);
    auto never = Value(rt::make_block([](rt::Args) { return Value(false); }));
    EXPECT_EQ(list->SCAN(never), 0);
}

TEST_F(TbArrayTest, ClearTakesANewArray) {
    add({Value("a"), Value("b")});
    // Holds the same storage as the list, so this would become empty too if CLEAR emptied the
    // array instead of replacing it.
    Array before = list->LIST().as_array();
    EXPECT_TRUE(list->CLEAR());
    EXPECT_EQ(list->COUNT(), 0);
    EXPECT_TRUE(list->LIST().as_array().empty());
    EXPECT_EQ(before.size(), 2u);  // the old array keeps its items
    // LIST is the list's own array, not a copy.
    list->ADD(Value("x"));
    list->LIST().as_array().at(1) = Value("y");
    EXPECT_EQ(rt::string_or_empty(list->GET(Value(1))), "y");
}

TEST_F(TbArrayTest, SortInPlaceAndDestruct) {
    add({Value("P 10"), Value("A 3"), Value("M12"), Value("B")});
    // Start 2 and count 2 cover only "A 3" and "M12", already in order, so nothing moves and "P
    // 10" stays first.
    Value sorted = list->SORT(Value(2), Value(2), Value());
    EXPECT_TRUE(sorted.as_array().same(list->LIST().as_array()));
    EXPECT_EQ(items(), "P 10,A 3,M12,B");
    // Nil start and count sort the whole list.
    list->SORT(Value(), Value(), Value());
    EXPECT_EQ(items(), "A 3,B,M12,P 10");
    // The block answers true when its first argument belongs before its second, so "greater than"
    // sorts descending.
    auto desc = Value(rt::make_block([](rt::Args a) { return Value(rt::string_or_empty(a[0]) > rt::string_or_empty(a[1])); }));
    list->SORT(Value(), Value(), desc);
    EXPECT_EQ(items(), "P 10,M12,B,A 3");
    EXPECT_EQ(list->COUNT(), 4);

    // The count is still 4 after this, so position 1 is refused because the list is no longer an
    // array, not because of its range.
    list->DESTRUCT();
    EXPECT_TRUE(list->LIST().is_nil());
    EXPECT_TRUE(list->GET(Value(1)).is_nil());
    EXPECT_FALSE(list->DEL(Value(1)));
    EXPECT_EQ(list->SCAN(Value("B")), 0);
}

// The operations and properties answer by name, as the report and the grid
// windows reach them.
TEST_F(TbArrayTest, ReachedByName) {
    // Refers to the same object as list, so the sends below act on the fixture's list.
    Value l(list);
    EXPECT_TRUE(rt::send(l, "ADD"_sym, {Value("R01")}).as_logical());
    rt::send(l, "ADD"_sym, {Value("R02")});
    EXPECT_EQ(rt::access(l, "TOTALITEMS"_sym).long_value(), 2);
    // COUNT is reached both as a property and as a method, and both must give the same number.
    EXPECT_EQ(rt::access(l, "COUNT"_sym).long_value(), 2);
    EXPECT_EQ(rt::send(l, "COUNT"_sym).long_value(), 2);
    EXPECT_EQ(rt::string_or_empty(rt::access(l, "LASTITEM"_sym)), "R02");
    EXPECT_EQ(rt::send(l, "SCAN"_sym, {Value("R02")}).long_value(), 2);
    // Position 3 is just past the two items: by name too, GET gives nil and PUT gives false.
    EXPECT_TRUE(rt::send(l, "GET"_sym, {Value(3)}).is_nil());
    EXPECT_FALSE(rt::send(l, "PUT"_sym, {Value(3), Value("x")}).as_logical());
    EXPECT_TRUE(rt::send(l, "DEL"_sym, {Value("R01")}).as_logical());
    EXPECT_EQ(rt::access(l, "LIST"_sym).as_array().size(), 1u);
    EXPECT_TRUE(rt::send(l, "CLEAR"_sym).as_logical());
    EXPECT_EQ(rt::send(l, "TOTALITEMS"_sym).long_value(), 0);
}

}  // namespace
