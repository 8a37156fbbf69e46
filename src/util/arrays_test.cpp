#include "util/arrays.h"

#include <cstdlib>
#include <string>

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "testkit.h"
#include "util/arrayscan.h"

using rt::Array;
using rt::Value;
using testkit::UtilTest;

namespace {

class ArraysTest : public UtilTest {};

Value above(double limit) {
    return Value(rt::make_block([limit](rt::Args a) { return Value(a[0].is_number() && a[0].number_value() > limit); }));
}

TEST_F(ArraysTest, ArrayScanBoundsAndDirection) {
    Array texts{Value("ABC"), Value("AB"), Value("A")};
    rt::settings().exact = true;
    EXPECT_EQ(ARRAYSCAN(Value(texts), Value("AB")), 2);
    rt::settings().exact = false;
    EXPECT_EQ(ARRAYSCAN(Value(texts), Value("AB")), 1);
    rt::settings().exact = true;

    EXPECT_EQ(ARRAYSCAN(Value(Array{}), Value(1)), 0);
    EXPECT_EQ(ARRAYSCAN(Value("ABC"), Value("A")), 0);
    EXPECT_EQ(ARRAYSCAN(Value(texts), Value("X")), 0);

    Array nums{Value(5), Value(8), Value(12), Value(20)};
    EXPECT_EQ(ARRAYSCAN(Value(nums), above(10)), 3);
    EXPECT_EQ(ARRAYSCAN(Value(nums), above(10), {}, Value(-4)), 4);  // backwards from the end
    EXPECT_EQ(ARRAYSCAN(Value(nums), above(10), Value(3), Value(1)), 3);
    EXPECT_EQ(ARRAYSCAN(Value(nums), Value(20), Value(3), Value(1)), 0);  // only the third is examined
    EXPECT_EQ(ARRAYSCAN(Value(nums), Value(20), Value(2), Value(0)), 0);
    EXPECT_EQ(ARRAYSCAN(Value(nums), Value(8.0)), 2);
    EXPECT_EQ(ARRAYSCAN(Value(nums), Value(5), Value(5), Value(-2)), 0);  // start beyond the end
    EXPECT_EQ(ARRAYSCAN(Value(nums), Value(5), Value(0)), 0);

    // backwards from 2 over two elements: the second, then the first
    std::vector<int> seen;
    Value record(rt::make_block([&seen](rt::Args a) {
        seen.push_back(a[0].long_value());
        return Value(false);
    }));
    EXPECT_EQ(ARRAYSCAN(Value(nums), record, Value(2), Value(-2)), 0);
    EXPECT_EQ(seen, (std::vector<int>{8, 5}));

    // arrays are found by identity, not by contents
    Array a{Value(1)}, b{Value(1)};
    Array rows{Value(a), Value(b)};
    EXPECT_EQ(ARRAYSCAN(Value(rows), Value(b)), 2);
}

TEST_F(ArraysTest, TwoDimensionalArraysAndRangedEvaluation) {
    Array grid = ARRAYCREATE2D(Value(2), Value(3));
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid.at(2).array_value().size(), 3u);
    EXPECT_FALSE(grid.at(1).array_value().same(grid.at(2).array_value()));

    Array a{Value(1), Value(2), Value(3), Value(4)};
    std::vector<int> seen;
    Value note(rt::make_block([&seen](rt::Args x) {
        seen.push_back(x[0].long_value() * 10 + x[1].long_value());
        return Value();
    }));
    Value same = AEVALRANGE(Value(a), note, Value(2), Value(2));
    EXPECT_TRUE(same.array_value().same(a));
    EXPECT_EQ(seen, (std::vector<int>{22, 33}));
    seen.clear();
    AEVALRANGE(Value(a), note, Value(3), Value(0));
    EXPECT_TRUE(seen.empty());
    AEVALRANGE(Value(a), note, Value(3));
    EXPECT_EQ(seen, (std::vector<int>{33, 44}));

    // rows and cells with the extras; a row block may change its row
    Array rows{Value(Array{Value(1)}), Value(Array{Value(2), Value(3)})};
    int row_calls = 0;
    std::vector<int> cells;
    Value grow(rt::make_block([&row_calls](rt::Args x) {
        ++row_calls;
        x[0].array_value().add(x[1]);
        return Value();
    }));
    Value cell(rt::make_block([&cells](rt::Args x) {
        cells.push_back(x[0].long_value());
        return Value();
    }));
    EXPECT_EQ(AEVAL2D(Value(rows), grow, cell, {}, {Value(9)}), 2);
    EXPECT_EQ(row_calls, 2);
    EXPECT_EQ(cells, (std::vector<int>{1, 9, 2, 3, 9}));
    EXPECT_EQ(AEVAL2D(Value(rows), grow, Value(), Value(false)), 2);  // no cell block

    int n = 0;
    Value count(rt::make_block([&n](rt::Args x) {
        n += x[0].long_value();
        return Value();
    }));
    EXPECT_EQ(NEVAL(Value(3), count, {}, {Value(2)}), 3);
    EXPECT_EQ(n, 6);
}

TEST_F(ArraysTest, TotalsPerKey) {
    Array keys, first, second, third;
    auto add = [&](const Value& key, const Value& v1, const Value& v2, const Value& v3, bool always = false) {
        std::vector<Value> args{Value(keys), key, Value(first), v1, Value(second), v2, Value(third), v3};
        args.resize(18);
        args[12] = Value(always);
        return ARRAYADD(rt::Args(args));
    };
    EXPECT_TRUE(add(Value("P1"), Value(5), Value(1), Value(10)));
    add(Value("P1"), Value(7), Value(2), Value("x"));  // a text is not added to a number
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(first.at(1).long_value(), 12);
    EXPECT_EQ(second.at(1).long_value(), 3);
    EXPECT_EQ(third.at(1).long_value(), 10);
    add(Value("P1"), Value(1), Value(1), Value(1), true);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(first.size(), 2u);
    add(Value("P2"), Value(0), Value(4), Value(4));  // an empty first value adds nothing
    EXPECT_EQ(keys.size(), 2u);

    // pairs 4 to 7 on a found row only with the more-values flag
    Array fourth{Value(100)};
    Array k2{Value("K")}, f2{Value(1)};
    std::vector<Value> args(18);
    args[0] = Value(k2); args[1] = Value("K"); args[2] = Value(f2); args[3] = Value(1);
    args[8] = Value(fourth); args[9] = Value(5);
    ARRAYADD(rt::Args(args));
    EXPECT_EQ(fourth.at(1).long_value(), 100);
    args[17] = Value(true);
    ARRAYADD(rt::Args(args));
    EXPECT_EQ(fourth.at(1).long_value(), 105);
    EXPECT_EQ(f2.at(1).long_value(), 3);
}

TEST_F(ArraysTest, CompareListsAndEmptyDefaults) {
    Array a{Value(Array{Value("X"), Value(true)}), Value(Array{Value("Y"), Value(false)})};
    Array b{Value(Array{Value("other"), Value(true)}), Value(Array{Value("rows"), Value(false)})};
    EXPECT_TRUE(COMPARRAYS(Value(a), Value(b)));
    b.at(2).array_value().at(2) = Value(true);
    EXPECT_FALSE(COMPARRAYS(Value(a), Value(b)));
    EXPECT_FALSE(COMPARRAYS(Value(a), Value(Array{Value(Array{})})));

    Value v;
    EXPECT_TRUE(EMPTYDEFAULT(v, Value(5)));
    EXPECT_EQ(v.long_value(), 5);
    Value s("   ");
    EMPTYDEFAULT(s, Value("DEF"));
    EXPECT_EQ(s.string_value(), "DEF");
    Value kept(3);
    EMPTYDEFAULT(kept, Value(5));
    EXPECT_EQ(kept.long_value(), 3);
}

TEST_F(ArraysTest, ArrayTextLayout) {
    testkit::BoxLog boxes;
    Array a{Value("AB"), Value(12), Value(true), Value(Array{})};
    EXPECT_EQ(util::array_text(a), "A   4C    2ABN10        12LTA   0");
    Array more{Value::date(rt::ymd_to_day(2014, 4, 1)), Value(false), Value::number(1.5, 2), Value(),
               Value(rt::make_block([](rt::Args) { return Value(); }))};
    EXPECT_EQ(util::array_text(more), "A   5D01/04/14LFN13         1.50UU");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "CANNOT SAVE A CODE BLOCK");
}

// An array nested a million deep is written whole, and one within itself as
// NIL in its place: each level took a frame of the stack, so the first ran
// out of it and the second never ended (a child process writes them).
[[noreturn]] void write_deep_and_within_itself() {
    Array top;
    Array inner = top;
    for (int i = 0; i < 1000000; ++i) {
        Array next;
        inner.add(Value(next));
        inner = next;
    }
    const std::string text = util::array_text(top);
    int code = text.size() == size_t(5) * 1000001 && text.compare(0, 10, "A   1A   1") == 0 &&
                       text.compare(text.size() - 10, 10, "A   1A   0") == 0
                   ? 0
                   : 2;
    Array self{Value(1)};
    self.add(Value(self));
    if (code == 0 && util::array_text(self) != "A   2N10         1U") code = 3;
    std::_Exit(code);
}

TEST_F(ArraysTest, ArrayTextOfADeepNestingAndOfAnArrayWithinItself) {
    EXPECT_EXIT(write_deep_and_within_itself(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

class ArrayFileTest : public UtilTest {
protected:
    testkit::TempDir tmp;
};

TEST_F(ArrayFileTest, SavedArraysReadBack) {
    const std::string path = tmp.file("LIST.ARR");
    Array a{Value("AB"), Value(12), Value(true), Value(Array{})};
    EXPECT_TRUE(SAVEARRAY(Value(a), Value(path)).is_nil());
    EXPECT_EQ(testkit::read_file(path), "A   4C    2ABN10        12LTA   0");
    Array back = RESTARRAY(Value(path));
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back.at(1).string_value(), "AB");
    EXPECT_EQ(back.at(2).as_number(), 12);
    EXPECT_TRUE(back.at(3).logical_value());
    EXPECT_TRUE(back.at(4).array_value().empty());

    // nesting, dates, decimals and the elements that are not written
    const int32_t d = rt::ymd_to_day(2015, 3, 31);
    Array b{Value(Array{Value(Array{Value("deep")}), Value::date(d)}), Value(), Value::number(-7.25, 2),
            Value("X"_sym), Value(false), Value::empty_date()};
    SAVEARRAY(Value(b), Value(path));
    back = RESTARRAY(Value(path));
    ASSERT_EQ(back.size(), 6u);
    EXPECT_EQ(back.at(1).array_value().at(1).array_value().at(1).string_value(), "deep");
    EXPECT_EQ(back.at(1).array_value().at(2).date_value(), d);
    EXPECT_TRUE(back.at(2).is_nil());
    EXPECT_DOUBLE_EQ(back.at(3).as_number(), -7.25);
    EXPECT_TRUE(back.at(4).is_nil());
    EXPECT_FALSE(back.at(5).logical_value());
    EXPECT_TRUE(back.at(5).is_logical());
    EXPECT_EQ(back.at(6).date_value(), 0);
}

TEST_F(ArrayFileTest, FilesWithoutPlaceholdersAndDamagedFiles) {
    const std::string path = tmp.file("OLD.ARR");
    // an element that was not written: the later ones move up, the last stays NIL
    testkit::write_file(path, "A   3C    2ABLT");
    Array back = RESTARRAY(Value(path));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back.at(1).string_value(), "AB");
    EXPECT_TRUE(back.at(2).logical_value());
    EXPECT_TRUE(back.at(3).is_nil());

    // cut short, or not there at all
    testkit::write_file(path, "A   5C   10ABC");
    back = RESTARRAY(Value(path));
    ASSERT_EQ(back.size(), 5u);
    EXPECT_EQ(back.at(1).string_value(), "ABC");
    EXPECT_TRUE(back.at(2).is_nil());
    EXPECT_TRUE(RESTARRAY(Value(tmp.file("MISSING.ARR"))).empty());
    testkit::write_file(path, "");
    EXPECT_TRUE(RESTARRAY(Value(path)).empty());
}

TEST_F(ArrayFileTest, ThroughOpenHandles) {
    const std::string path = tmp.file("HANDLE.ARR");
    auto call = [](const char* fn, rt::Args a) { return rt::call_function(rt::Symbol(fn), a); };
    Value h = call("FCREATE", {Value(path)});
    ASSERT_GE(h.as_long(), 0);
    call("FWRITE", {h, Value("HEAD")});
    SAVEARRAY(Value(Array{Value("X"), Value(1)}), Value(), h);
    call("FCLOSE", {h});
    EXPECT_EQ(testkit::read_file(path), "HEADA   2C    1XN10         1");

    h = call("FOPEN", {Value(path)});
    EXPECT_EQ(call("FREADSTR", {h, Value(5)}).string_value(), "HEADA");
    Array back = RESTARRAY(Value(), h);
    call("FCLOSE", {h});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at(1).string_value(), "X");
}

TEST_F(ArrayFileTest, ExpressionTexts) {
    Value twice = CTOB(Value("x1*2"));
    EXPECT_EQ(rt::eval(twice, {Value(21)}).as_number(), 42);
    EXPECT_EQ(rt::eval(CTOB(Value("{|a,b| a+b}")), {Value(1), Value(2)}).as_number(), 3);

    // field reads by symbol become reads by name
    rt::register_function("FIELDGET", [](rt::Args a) {
        return Value(std::string(a[0].is_string() ? "name:" : "other:") + a[0].to_text());
    });
    EXPECT_EQ(NEVALUATE(Value("fieldget(#PDNAME) + '/' + FIELDGET(#PDCODE)")).string_value(), "name:PDNAME/name:PDCODE");

    // compiled row and cell blocks, and a compiled repeated block
    rt::dyn::set_public("CELLSUM"_sym, Value(0));
    Array rows{Value(Array{Value(1), Value(2)}), Value(Array{Value(3)})};
    EXPECT_EQ(AEVAL2D(Value(rows), Value("AADD(x1, x2)"), Value("CELLSUM := CELLSUM + x1"), Value(true), {Value(10)}), 2);
    EXPECT_EQ(rt::dyn::get("CELLSUM"_sym).as_number(), 1 + 2 + 10 + 3 + 10);
    EXPECT_EQ(NEVAL(Value(4), Value("CELLSUM := CELLSUM + x1"), Value(true), {Value(1)}), 4);
    EXPECT_EQ(rt::dyn::get("CELLSUM"_sym).as_number(), 30);

    EXPECT_EQ(
        NMEMOLINE(Value("one two three"), Value(7), Value(2)),
        std::string(rt::call_function("MEMOLINE"_sym, {Value("one two three"), Value(7), Value(2)}).string_value()));
    EXPECT_THROW(CTOB(Value("x1 +* 2")), rt::Error);
}

}  // namespace
