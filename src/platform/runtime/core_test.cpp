/*
 * Exercises the runtime's dynamic layer from the bottom up: symbols and values first, then arrays
 * and operators, objects messaged by symbol, code blocks and dynamic variables, dates and number
 * texts, and last errors, threads and named functions. The tests share no fixture, but they do
 * share process-wide things: interned symbols, the three test classes registered below, and
 * functions registered by name. Classes are built on the first call of static_class, so a test
 * that uses one by name calls that first. Tests that change settings declare a SettingsScope
 * before the first change, and handlers and call frames are likewise tied to a C++ scope. The
 * number tests check the production rounding against two helpers built on printf.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"
#include "platform/runtime/thread.h"

using namespace rt;

// Both spellings must give one symbol, since lookups by name elsewhere compare symbols and not
// text. find_symbol only looks: a name that was never made comes back as the null symbol. That
// check holds only while nothing else in the program makes a symbol of that text.
TEST(Symbol, InternedCaseInsensitiveUpper) {
    Symbol a("cash"), b("CaSh");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.name(), "CASH");
    EXPECT_NE("CASH1"_sym, a);
    EXPECT_TRUE(Symbol("").is_null());
    EXPECT_EQ(find_symbol("never_made_before_xyz"), Symbol());
}

TEST(Value, KindsAndEmptyValues) {
    EXPECT_TRUE(Value().is_nil());
    EXPECT_EQ(Value(5).kind(), Kind::Long);
    // 5000000000 does not fit 32 bits, so the value becomes a Float instead of a cut-off Long.
    EXPECT_EQ(Value(int64_t(5000000000)).kind(), Kind::Float);
    EXPECT_EQ(Value(1.5).kind(), Kind::Float);
    EXPECT_EQ(Value("ab").kind(), Kind::String);
    EXPECT_EQ(Value(true).kind(), Kind::Logical);
    EXPECT_EQ(Value("X"_sym).kind(), Kind::Symbol);
    EXPECT_EQ(Value(Array{}).kind(), Kind::Array);
    EXPECT_EQ(Value::pointer(nullptr).kind(), Kind::Pointer);
    // The numbers behind the kinds are fixed, so inserting a kind in the middle of the enumeration
    // fails here.
    EXPECT_EQ(static_cast<int>(Kind::String), 7);
    EXPECT_EQ(static_cast<int>(Kind::Pointer), 18);

    // Emptiness goes by content: zero, FALSE, an array without elements and a string of nothing
    // but blanks, tabs and line ends all count, not just NIL.
    for (const Value& v : {Value(), Value(0), Value(0.0), Value("  \t\r\n"), Value::empty_date(), Value(false), Value(Array{})})
        EXPECT_TRUE(v.is_empty()) << v.to_text();
    for (const Value& v : {Value(1), Value("x"), Value::date(ymd_to_day(2024, 1, 1)), Value(true), Value(Array{1})})
        EXPECT_FALSE(v.is_empty()) << v.to_text();
}

TEST(Value, StringsHoldBytes) {
    // The length is given because the third byte is zero; built from the literal alone, the string
    // would end after two bytes and the test would miss the case it is for.
    std::string raw("\x80\xfe\0x", 4);
    Value v(raw);
    EXPECT_EQ(v.string_value().size(), 4u);
    EXPECT_EQ(std::string(v.string_value()), raw);
    Value c = v;
    EXPECT_EQ(c.string_value().data(), v.string_value().data());  // shared, not copied
}

// Short strings reuse blocks kept per thread: strings made on one thread and
// dropped on another (while both make more) keep their bytes, and a thread
// that ends with strings still to drop (its thread-local ones last) frees
// them cleanly.
TEST(Value, StringBlocksPassBetweenThreads) {
    // The text depends on t and i alone, so any thread can work out what another one must have
    // stored. Lengths run from 2 to 241, which keeps clear of the shared one-byte strings. For t =
    // 1 and i = 0 the length is 3 and the letters start at 31 % 26 = 5, giving "FGH".
    auto made_text = [](int t, int i) {
        std::string s(static_cast<size_t>(2 + (i * 7 + t) % 240), ' ');
        for (size_t k = 0; k < s.size(); ++k) s[k] = static_cast<char>('A' + (t * 31 + i + static_cast<int>(k)) % 26);
        return s;
    };
    constexpr int kThreads = 4, kEach = 4000;
    std::vector<std::vector<Value>> made(kThreads);
    std::vector<std::thread> threads;
    // Each thread touches only made[t], and the outer vector has its full size before the first
    // thread starts, so no lock is needed.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                made[t].emplace_back(made_text(t, i));
                Value scratch(made_text(t, i + 1));  // made and dropped here
            }
        });
    // The join must come before the second round, which takes strings out of the lists filled
    // here.
    for (auto& th : threads) th.join();
    threads.clear();
    // Each thread drops the strings of the next one, making new ones between.
    std::vector<int> bad(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Made before the thread drops anything, so dropped after the
            // thread's cache is gone.
            thread_local Value kept(made_text(t, 0));
            // Thread 3 wraps round to list 0, so every list has exactly one thread emptying it and
            // again no lock is needed.
            int from = (t + 1) % kThreads;
            for (int i = 0; i < kEach; ++i) {
                Value v = std::move(made[from][i]);
                if (v.string_value() != made_text(from, i)) ++bad[t];
                // v is dropped before fresh is made, so the block just given up can be handed out
                // again at once. A block given out while some other string still used it would
                // show as wrong bytes in one of the two comparisons.
                v = Value();
                Value fresh(made_text(t, i));
                if (fresh.string_value() != made_text(t, i)) ++bad[t];
            }
            if (kept.string_value() != made_text(t, 0)) ++bad[t];
            made[from].clear();
        });
    for (auto& th : threads) th.join();
    // Each thread counts in its own element of bad, and the counts are read only after all joins.
    // Expectations stay out of the hot loop, so a fault gives one number per thread and not
    // thousands of messages.
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(bad[t], 0) << "thread " << t;
}

// Appending in place happens only to a string no other value shares and
// only within its block; otherwise nothing changes.
TEST(Value, TryAppendOnlyToAnUnsharedString) {
    char* out;
    // uninitialized hands back a string of eight unset bytes and the place to write them; they
    // have to be filled before anything reads the value.
    Value a = Value::uninitialized(8, &out);
    std::memcpy(out, "20240401", 8);
    ASSERT_TRUE(a.try_append("P1"));
    EXPECT_EQ(a.string_value(), "20240401P1");
    // Reads one byte past the view on purpose: the terminating zero must move along with the new
    // end, or code that passes data() on as a C string would run over.
    EXPECT_EQ(a.string_value().data()[a.string_value().size()], '\0');

    // A second holder makes the append fail, because writing in place would change the text under
    // the other value as well.
    Value shared = a;
    EXPECT_FALSE(a.try_append("x"));
    EXPECT_EQ(shared.string_value(), "20240401P1");
    // Gives up the second reference, so a is unshared again and the loop below can append.
    shared = Value();

    std::string grown(a.string_value());
    while (a.try_append("ab")) grown += "ab";  // up to the end of its block
    EXPECT_EQ(a.string_value(), grown);
    // The bound shows that the loop ended at the edge of a small block. An append that moved the
    // text to a larger block would keep succeeding.
    EXPECT_LT(grown.size(), 300u);

    Value one("x");  // one-byte strings are shared by all values
    EXPECT_FALSE(one.try_append("y"));
    EXPECT_EQ(Value("x").string_value(), "x");
    Value n(5);
    EXPECT_FALSE(n.try_append("y"));
    // No one shares this string either, yet a text of 1000 bytes has no room to grow in place, so
    // callers must be ready for a refusal and build a new string.
    Value big(std::string(1000, 'b'));
    EXPECT_FALSE(big.try_append("c"));
}

TEST(Value, CheckedReadsRaiseArgumentErrors) {
    try {
        // The name passed in ends up as the operation of the error, so the message can tell which
        // routine got the wrong kind.
        Value("x").as_number("ABS");
        // Reached only when nothing was thrown; FAIL records the failure and leaves the test. The
        // same pattern is used in the later try blocks.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_ARG);
        EXPECT_EQ(e.operation, "ABS");
        EXPECT_NE(e.description.find("STRING"), std::string::npos);
    }
    // Conversion cuts towards zero on both sides, so -3.9 gives -3 and not -4. A number outside 32
    // bits raises an error and never wraps.
    EXPECT_EQ(Value(3.9).as_long(), 3);
    EXPECT_EQ(Value(-3.9).as_long(), -3);
    EXPECT_THROW(Value(1e12).as_long(), Error);
}

// Copying an Array copies the handle, so what is added through alias shows in a. The two readers
// differ at the edges: at raises for position 0 or one past the end, while get answers NIL.
TEST(Array, OneBasedReferenceSemantics) {
    Array a{1, 2, 3};
    Array alias = a;
    alias.add(4);
    EXPECT_EQ(a.size(), 4u);
    EXPECT_EQ(a.at(1).long_value(), 1);
    EXPECT_THROW(a.at(0), Error);
    EXPECT_THROW(a.at(5), Error);
    EXPECT_TRUE(a.get(9).is_nil());
    // Deleting moves 2, 3 and 4 down one place and leaves NIL at position 4. The length stays 4,
    // otherwise at(4) would raise.
    a.del(1);
    EXPECT_EQ(a.at(1).long_value(), 2);
    EXPECT_TRUE(a.at(4).is_nil());
    a.ins(1);
    EXPECT_TRUE(a.at(1).is_nil());
    EXPECT_EQ(a.at(2).long_value(), 2);

    Array nested{Array{1, 2}, "x"};
    nested.add(nested);  // an array may contain itself
    // clone copies nested arrays too, so element 1 is a new array. The element that refers to the
    // whole must refer to the copy and not to the original, which means that clone has to
    // recognise an array it has already met; plain recursion would never end here.
    Array copy = nested.clone();
    EXPECT_FALSE(copy.same(nested));
    EXPECT_FALSE(copy.at(1).array_value().same(nested.at(1).array_value()));
    EXPECT_TRUE(copy.at(3).array_value().same(copy));
    nested.at(3) = Value();  // break the cycle
    // The copy holds itself at position 3 as well, so it needs the same step.
    copy.at(3) = Value();
}

TEST(Ops, ArithmeticKindsAndDecimals) {
    EXPECT_EQ(add(Value(2), Value(3)).long_value(), 5);
    // The sum no longer fits a Long, so the result changes kind to Float rather than wrapping to a
    // negative number.
    EXPECT_EQ(add(Value(INT32_MAX), Value(1)).kind(), Kind::Float);
    // The result shows as many decimals as the operand with more of them: one and two give two.
    Value s = add(Value::number(1.5, 1), Value::number(2.25, 2));
    EXPECT_DOUBLE_EQ(s.float_value(), 3.75);
    EXPECT_EQ(s.decimals(), 2);
    // Two whole numbers still divide as floats, so 1/3 is not 0.
    Value q = div(Value(1), Value(3));
    EXPECT_EQ(q.kind(), Kind::Float);
    EXPECT_EQ(q.decimals(), 2);
    EXPECT_EQ(mod(Value(-7), Value(3)).long_value(), -1);  // sign of the dividend
    EXPECT_EQ(mod(Value(7), Value(-3)).long_value(), 1);
    EXPECT_NEAR(mod(Value::number(5.25, 2), Value(1)).float_value(), 0.25, 1e-12);
    EXPECT_EQ(std::string(add(Value("ab"), Value("cd")).string_value()), "abcd");
    // Minus on strings moves the blanks at the end of the left operand behind the right one. The
    // length is the same as with plus: 4 + 2 = 6.
    EXPECT_EQ(std::string(sub(Value("ab  "), Value("cd")).string_value()), "abcd  ");

    int32_t d = ymd_to_day(2024, 2, 28);
    EXPECT_EQ(add(Value::date(d), Value(2)).date_value(), ymd_to_day(2024, 3, 1));
    EXPECT_EQ(add(Value(2), Value::date(d)).date_value(), ymd_to_day(2024, 3, 1));
    // 2024 is a leap year, hence 366. The difference of two dates is a plain number of days, not a
    // date.
    EXPECT_EQ(sub(Value::date(ymd_to_day(2025, 1, 1)), Value::date(ymd_to_day(2024, 1, 1))).long_value(), 366);
    // The day numbers end with 31/12/9999; moving past either end is an
    // overflow error, and the empty date stays empty.
    int32_t last = ymd_to_day(9999, 12, 31);
    EXPECT_EQ(add(Value::date(last - 1), Value(1)).date_value(), last);
    EXPECT_EQ(sub(Value::date(2), Value(1)).date_value(), 1);
    EXPECT_TRUE(add(Value::empty_date(), Value(INT32_MAX)).is_date());
    // Three ways over the end: one day past the last, the number on the left of the date, and a
    // number that does not even fit the 32 bits of a day number.
    for (auto [a, b] : std::vector<std::pair<Value, Value>>{{Value::date(last), Value(1)},
                                                            {Value(INT32_MAX), Value::date(d)},
                                                            {Value::date(d), Value(1e12)}}) {
        try {
            add(a, b);
            ADD_FAILURE() << a.to_text() << " + " << b.to_text();
        } catch (const Error& e) {
            EXPECT_EQ(e.gencode, EG_NUMOVERFLOW);
        }
    }
    // The result would be day 0, which is the empty date, so it is refused and not returned as if
    // it were a real day.
    EXPECT_THROW(sub(Value::date(1), Value(1)), Error);
    // INT32_MIN has no positive counterpart in 32 bits, so a subtraction done by negating the
    // operand and adding would go wrong without a check.
    EXPECT_THROW(sub(Value::date(d), Value(INT32_MIN)), Error);

    for (auto [a, b] : std::vector<std::pair<Value, Value>>{{Value("a"), Value(1)}, {Value(), Value(1)}, {Value(true), Value(true)}})
        EXPECT_THROW(add(a, b), Error);
    try {
        div(Value(1), Value(0));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_ZERODIV);
    }
}

TEST(Ops, EqualityUnderTheExactSwitch) {
    SettingsScope keep;
    // a is the left operand and b the right one. The order matters: with the switch off, "ABC" =
    // "AB" holds but "AB" = "ABC" does not. strict is the result expected of ==.
    struct Case {
        const char* a;
        const char* b;
        bool exact_on;
        bool exact_off;
        bool strict;
    };
    const Case cases[] = {
        {"AB", "AB", true, true, true},
        {"AB", "AB  ", true, false, false},  // trailing blanks: not exact stops at the left's end
        {"ABC", "AB", false, true, false},   // left begins with right
        {"AB", "ABC", false, false, false},
        {"ABC", "", false, true, false},     // empty right equals anything when not exact
        {"", "", true, true, true},
        {"ab", "AB", false, false, false},
    };
    // The strict comparison is checked under both settings against the same column, since the
    // switch must have no effect on it.
    for (const Case& c : cases) {
        settings().exact = true;
        EXPECT_EQ(equal(Value(c.a), Value(c.b)), c.exact_on) << c.a << "=" << c.b;
        EXPECT_EQ(exact_equal(Value(c.a), Value(c.b)), c.strict) << c.a << "==" << c.b;
        settings().exact = false;
        EXPECT_EQ(equal(Value(c.a), Value(c.b)), c.exact_off) << c.a << "=" << c.b;
        EXPECT_EQ(exact_equal(Value(c.a), Value(c.b)), c.strict) << c.a << "==" << c.b;
    }
}

TEST(Ops, OrderingAndMixedKinds) {
    SettingsScope keep;
    settings().exact = true;
    EXPECT_LT(compare(Value("ABC"), Value("ABD")), 0);
    EXPECT_LT(compare(Value("Z"), Value("\x80")), 0);  // bytes above 127 sort after text
    EXPECT_EQ(compare(Value("AB "), Value("AB")), 0);
    EXPECT_LT(compare(Value::empty_date(), Value::date(1)), 0);
    EXPECT_LT(compare(Value(false), Value(true)), 0);
    EXPECT_LT(compare(Value(1), Value(1.5)), 0);
    settings().exact = false;
    // With the switch off, ordering follows the same left-begins-with-right rule as equality, so
    // swapping the operands can turn "equal" into "less". Code that sorts strings cannot expect a
    // consistent order in this mode.
    EXPECT_EQ(compare(Value("ABC"), Value("AB")), 0);
    EXPECT_LT(compare(Value("AB"), Value("ABC")), 0);

    // Mixed kinds are simply unequal, but asking for their order is an error. Long and Float count
    // as one numeric family, so 2 equals 2.0.
    EXPECT_FALSE(equal(Value("1"), Value(1)));
    EXPECT_FALSE(exact_equal(Value(), Value(0)));
    EXPECT_TRUE(equal(Value(), Value()));
    EXPECT_TRUE(equal(Value(2), Value(2.0)));
    EXPECT_THROW(compare(Value("1"), Value(1)), Error);
    // Arrays compare by identity: a and b have the same content and are still different.
    Array a{1}, b{1};
    EXPECT_TRUE(exact_equal(Value(a), Value(a)));
    EXPECT_FALSE(exact_equal(Value(a), Value(b)));

    // The text sought comes first and the text searched second. Case matters, and an empty text is
    // never found.
    EXPECT_TRUE(contains(Value("E"), Value("E\\e\\R")));
    EXPECT_FALSE(contains(Value("r"), Value("E\\e\\R")));
    EXPECT_FALSE(contains(Value(""), Value("abc")));
}

// ---- Objects ----------------------------------------------------------------

namespace {

// The root of a three-level class chain used by the object tests. Members become reachable by
// symbol only through the registration in static_class, not by being declared here.
class TESTBASE : public Object {
    RT_CLASS(TESTBASE)
public:
    Value NAME = Value("base");
    int32_t COUNT = 0;
    Value INIT(Args a) {
        // Arguments count from 0, unlike array elements. Without an argument the name keeps its
        // default "base".
        if (a.has(0)) NAME = a[0];
        return Value();
    }
    Value DESCRIBE(Args) { return add(Value("base:"), NAME); }
    // Takes and returns plain integers, so a call by symbol has to convert the argument and the
    // result. It also keeps state between calls, which the tests read back through COUNT.
    int32_t BUMP(int32_t by) { return COUNT += by; }
};

class TESTMID : public TESTBASE {
    RT_CLASS(TESTMID)
public:
    // Not registered under its own name; by symbol it can be reached only through the CAPTION
    // pair.
    std::string caption_;
    std::string CAPTION() const { return caption_; }
    // The brackets prove that an assignment by name ran this method: "Select Package" reads back
    // as "[Select Package]".
    void SETCAPTION(std::string c) { caption_ = "[" + c + "]"; }
};

class TESTLEAF : public TESTMID {
    RT_CLASS(TESTLEAF)
public:
    // Nothing here makes DESCRIBE virtual. A send by symbol finds this version because TESTLEAF
    // registers the name again.
    Value DESCRIBE(Args) { return add(Value("leaf:"), NAME); }
    // Answers reads of names that no class in the chain has. TESTMID has no such answer, so the
    // same read raises an error there.
    Value NOIVARGET(Symbol name) override { return Value("dyn:" + name.name()); }
};

}  // namespace

// The class is built once, on the first call, and the language makes that first call exclusive if
// threads meet here. Every later call returns the same object.
const Class& TESTBASE::static_class() {
    static const Class& c = ClassDef<TESTBASE>("TESTBASE")
                                .creatable()
                                .ivar("NAME", &TESTBASE::NAME)
                                .ivar("COUNT", &TESTBASE::COUNT)
                                .method("INIT", &TESTBASE::INIT)
                                .method("DESCRIBE", &TESTBASE::DESCRIBE)
                                .method("BUMP", &TESTBASE::BUMP)
                                .build();
    return c;
}

const Class& TESTMID::static_class() {
    // Asking for the parent inside the initialiser builds TESTBASE first, whichever class is
    // requested first. EXTRA is a slot with no C++ member behind it, starting at 7 in each new
    // object.
    static const Class& c = ClassDef<TESTMID>("TESTMID", TESTBASE::static_class())
                                .creatable()
                                .access("CAPTION", &TESTMID::CAPTION)
                                .assign("CAPTION", &TESTMID::SETCAPTION)
                                .slot("EXTRA", Value(7))
                                .build();
    return c;
}

const Class& TESTLEAF::static_class() {
    // Registering DESCRIBE again hides the version of the base. MORE is given no starting value
    // and so begins as NIL.
    static const Class& c = ClassDef<TESTLEAF>("TESTLEAF", TESTMID::static_class())
                                .creatable()
                                .method("DESCRIBE", &TESTLEAF::DESCRIBE)
                                .slot("MORE")
                                .build();
    return c;
}

TEST(Objects, CreatedAndMessagedBySymbolThroughTwoLevels) {
    TESTLEAF::static_class();
    ASSERT_TRUE(is_class("testleaf"_sym));
    Ref<Object> o = create("TestLeaf"_sym, {Value("Kestrel")});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->class_name().name(), "TESTLEAF");
    EXPECT_TRUE(is_instance_of(*o, "TESTBASE"_sym));
    EXPECT_FALSE(is_instance_of(*o, "OTHER"_sym));

    // the leaf's override, the base's method two levels up, typed adapters
    EXPECT_EQ(std::string(send(*o, "describe"_sym).string_value()), "leaf:Kestrel");
    // The two sends add up to 7 in the same object, and COUNT read as an instance variable sees
    // the same total.
    EXPECT_EQ(send(*o, "BUMP"_sym, {Value(5)}).long_value(), 5);
    EXPECT_EQ(send(*o, "BUMP"_sym, {Value(2)}).long_value(), 7);
    EXPECT_EQ(access(*o, "COUNT"_sym).long_value(), 7);

    // access and assign by name, instance variables and slots
    assign(*o, "CAPTION"_sym, Value("Select Package"));
    EXPECT_EQ(std::string(access(*o, "caption"_sym).string_value()), "[Select Package]");
    EXPECT_EQ(access(*o, "EXTRA"_sym).long_value(), 7);
    // A slot is not bound to the kind of its first value: the number 7 gives way to a string.
    assign(*o, "EXTRA"_sym, Value("x"));
    EXPECT_EQ(std::string(access(*o, "EXTRA"_sym).string_value()), "x");
    EXPECT_TRUE(access(*o, "MORE"_sym).is_nil());

    EXPECT_TRUE(is_method(*o, "BUMP"_sym));
    EXPECT_TRUE(is_access(*o, "CAPTION"_sym));
    EXPECT_TRUE(o->rt_class().has_access("CAPTION"_sym));
    EXPECT_FALSE(o->rt_class().has_access("NAME"_sym));  // an ivar, not an ACCESS
    EXPECT_FALSE(is_method(*o, "NOSUCH"_sym));

    std::vector<Symbol> ivars = o->rt_class().ivar_names();
    // NAME and COUNT from the base, EXTRA from the middle and MORE from the leaf, in that order.
    // CAPTION is missing because an access is not an instance variable.
    ASSERT_EQ(ivars.size(), 4u);
    EXPECT_EQ(ivars[0].name(), "NAME");
    EXPECT_EQ(ivars[3].name(), "MORE");

    // no-member fallback
    EXPECT_EQ(std::string(access(*o, "UNKNOWNVAR"_sym).string_value()), "dyn:UNKNOWNVAR");
}

TEST(Objects, MissingMethodsAndClasses) {
    TESTLEAF::static_class();
    Ref<Object> o = create("TESTMID"_sym);
    EXPECT_EQ(std::string(access(*o, "NAME"_sym).string_value()), "base");
    // quiet no-op where asked
    EXPECT_FALSE(try_send(*o, "NOSUCHMETHOD"_sym).has_value());
    EXPECT_FALSE(try_create("NOSUCHCLASS"_sym));
    // A value that is no object has no methods, so the quiet form answers with nothing, where send
    // on a string raises an error.
    EXPECT_FALSE(try_send(Value(42), "X"_sym).has_value());
    // errors elsewhere
    try {
        send(*o, "NOSUCHMETHOD"_sym);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_NOMETHOD);
        // The description names class and method together, so a failed send can be traced without
        // a debugger.
        EXPECT_NE(e.description.find("TESTMID:NOSUCHMETHOD"), std::string::npos);
    }
    EXPECT_THROW(access(*o, "NOSUCHVAR"_sym), Error);
    EXPECT_THROW(create("NOSUCHCLASS"_sym), Error);
    EXPECT_THROW(send(Value("text"), "X"_sym), Error);
    // a wrong kind into a typed method is an argument error, not a crash
    EXPECT_THROW(send(*o, "BUMP"_sym, {Value("x")}), Error);

    Ref<Object> copy = clone(*o);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), o.get());
    EXPECT_EQ(copy->class_name(), o->class_name());
}

TEST(Objects, ClassExtensionAndListing) {
    TESTLEAF::static_class();
    const Class& c = TESTBASE::static_class();
    // The cast is needed because static_class hands out a const reference. The method goes onto
    // the base after the leaf was built and must still be found through the leaf, so a class may
    // not rely on a copy of its parent's methods taken when it was built. EXTENDED stays on
    // TESTBASE for the tests that run later.
    const_cast<Class&>(c).add_method("EXTENDED"_sym, [](Object&, Args a) { return Value(a.size()); });
    Ref<Object> o = create("TESTLEAF"_sym);
    EXPECT_EQ(send(*o, "EXTENDED"_sym, {Value(1), Value(2)}).long_value(), 2);
    bool found = false;
    for (const Class* k : list_classes()) found |= k->name() == "TESTLEAF"_sym;
    EXPECT_TRUE(found);
}

// ---- Code blocks, dynamic variables ----------------------------------------

TEST(Blocks, EvaluateWithArguments) {
    // The text is only what the block shows of itself; the lambda does the work. With two
    // parameters declared, a missing second argument reads as NIL, and a third is accepted and
    // ignored.
    Ref<Block> b = make_block([](Args a) { return a[1].is_nil() ? Value("nil") : a[1]; }, "{|a,b| b}", 2);
    EXPECT_EQ(std::string(eval(Value(b), {Value(1)}).string_value()), "nil");
    EXPECT_EQ(eval(Value(b), {Value(1), Value(2), Value(3)}).long_value(), 2);
    EXPECT_EQ(b->text(), "{|a,b| b}");
    EXPECT_THROW(eval(Value(3)), Error);
}

TEST(DynVars, PrivatesHideAndRestore) {
    Symbol x("DYNX");
    dyn::set_public(x, Value(1));
    {
        // The frame ties private variables to a C++ scope: leaving the block removes them and
        // uncovers what they hid.
        dyn::PrivateFrame f;
        f.declare(x, Value(2));
        EXPECT_EQ(dyn::get(x).long_value(), 2);
        {
            dyn::PrivateFrame g;
            // Declared without a value, the variable is NIL and does not show the 2 it hides. The
            // set that follows changes this innermost one only, so the 2 is back when g ends.
            g.declare(x);
            EXPECT_TRUE(dyn::get(x).is_nil());
            dyn::set(x, Value(3));
            EXPECT_EQ(dyn::get(x).long_value(), 3);
        }
        EXPECT_EQ(dyn::get(x).long_value(), 2);
        dyn::set_public(x, Value(9));  // goes beneath the private
        EXPECT_EQ(dyn::get(x).long_value(), 2);
    }
    // The public value was replaced while hidden, so 9 appears here and not the 1 set at the
    // start.
    EXPECT_EQ(dyn::get(x).long_value(), 9);

    Symbol y("DYNY_UNDECLARED");
    try {
        dyn::get(y);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_NOVAR);
    }
    {
        dyn::PrivateFrame f;
        f.declare(y, Value(1));
    }
    // y existed only as a private, so nothing is left once its frame is gone.
    EXPECT_FALSE(dyn::exists(y));
    dyn::set(y, Value(5));  // assignment creates it
    EXPECT_EQ(dyn::get(y).long_value(), 5);
    dyn::release_public(y);
    EXPECT_FALSE(dyn::exists(y));
}

TEST(DynVars, KeptPerThread) {
    Symbol z("DYNZ");
    dyn::set_public(z, Value(1));
    // Starts as true so that the test fails if the thread never stores its answer. The join makes
    // reading it afterwards free of a race.
    bool seen = true;
    std::thread t([&] { seen = dyn::exists(z); });
    t.join();
    EXPECT_FALSE(seen);
}

// ---- Dates, numbers, errors ------------------------------------------------

TEST(Dates, DayNumbersAndText) {
    SettingsScope keep;
    EXPECT_EQ(ymd_to_day(2000, 1, 1), 2451545);  // the Julian day number
    // A date that does not exist gives 0, the empty date, and raises no error; callers have to
    // test for it.
    EXPECT_EQ(ymd_to_day(2023, 2, 29), 0);
    EXPECT_EQ(ymd_to_day(2024, 2, 29), ymd_to_day(2024, 2, 28) + 1);
    Ymd d = day_to_ymd(ymd_to_day(1, 1, 1));
    EXPECT_EQ(d.year, 1);
    EXPECT_EQ(day_of_week(ymd_to_day(2024, 4, 14)), 1);  // a Sunday
    EXPECT_EQ(day_of_week(ymd_to_day(2024, 4, 20)), 7);
    EXPECT_EQ(dtos(ymd_to_day(2024, 4, 1)), "20240401");
    // The empty date gives eight blanks, as wide as a real date, so fixed-width keys keep their
    // length.
    EXPECT_EQ(dtos(0), "        ");
    EXPECT_EQ(dtoc(ymd_to_day(2024, 4, 1)), "01/04/2024");
    EXPECT_EQ(dtoc(0), "  /  /    ");
    EXPECT_EQ(dtoc(ymd_to_day(2024, 4, 1), "MM/DD/YY"), "04/01/24");
    EXPECT_EQ(ctod("01/04/2024"), ymd_to_day(2024, 4, 1));
    // Two-digit years split at 50: 49 is read as 2049 and 50 as 1950.
    EXPECT_EQ(ctod("01/04/49", "DD/MM/YY"), ymd_to_day(2049, 4, 1));
    EXPECT_EQ(ctod("01/04/50", "DD/MM/YY"), ymd_to_day(1950, 4, 1));
    EXPECT_EQ(ctod("31/02/2024"), 0);
    EXPECT_EQ(ctod("  /  /    "), 0);
    EXPECT_EQ(ctod("garbage"), 0);
    // Switching the century off shortens the year in the date format, and dtoc without a format of
    // its own follows at once.
    settings().set_century(false);
    EXPECT_EQ(settings().date_format, "DD/MM/YY");
    EXPECT_FALSE(settings().century());
    EXPECT_EQ(dtoc(ymd_to_day(1999, 12, 31)), "31/12/99");
}

// Every day of years 1 to 9999 and far beyond goes to its date and back,
// and DTOS and STOD agree on it.
TEST(Dates, EveryDayRoundTrips) {
    int bad = 0;
    int32_t first = ymd_to_day(1, 1, 1);
    for (int32_t jd = first - 400; jd <= ymd_to_day(9999, 12, 31) + 400; ++jd) {
        Ymd d = day_to_ymd(jd);
        // The loop runs 400 days past both ends, where day_to_ymd must still work but the way back
        // is not defined for four-digit years, so the round trip is checked only inside 1 to 9999.
        bool four_digits = d.year >= 1 && d.year <= 9999;
        if (four_digits && ymd_to_day(d.year, d.month, d.day) != jd) ++bad;
        if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) ++bad;
        // Checks each day against the one before: unless a month begins, the day must be one
        // higher. This finds skipped or repeated days even outside the years that can be converted
        // back.
        if (d.day != 1 && d.day != day_to_ymd(jd - 1).day + 1) ++bad;
        std::string s = dtos(jd);
        // The qualifier is needed: s is a std::string, so a bare stod would also find std::stod.
        if (four_digits && rt::stod(s) != jd) ++bad;
        // Stops at the first bad day; with more than three and a half million days, one mistake
        // could otherwise flood the output.
        if (bad > 0) {
            ADD_FAILURE() << "day " << jd << ": " << d.year << "-" << d.month << "-" << d.day << " " << s;
            break;
        }
    }
    EXPECT_EQ(day_to_ymd(first - 1).year, 0);
    EXPECT_EQ(day_to_ymd(1).year, -4713);  // 24 November 4714 BC, counted with a year 0
    Ymd last = day_to_ymd(INT32_MAX);
    EXPECT_EQ(last.year, 5874898);
    // The year is written with all its digits, here seven, so the text is longer than eight
    // characters for such days.
    EXPECT_EQ(dtos(INT32_MAX), "58748980603");
    // Too short, separators, a letter, bytes outside ASCII, 31 April and the year 0. The fourth
    // literal is split in two because a hex escape would otherwise swallow the digits that follow
    // it.
    for (const char* s : {"2024040", "2024-4-1", "2024040x", "\xb2\xb0" "240401", "20240431", "00000101"})
        EXPECT_EQ(rt::stod(s), 0) << s;
}

TEST(Numbers, RoundingAndDefaultText) {
    // The double nearest 1.005 lies slightly below it, so rounding the stored value strictly would
    // give 1.00. Users typed a half and expect 1.01.
    EXPECT_DOUBLE_EQ(round_half_away(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(round_half_away(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(round_half_away(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(round_half_away(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(round_half_away(1.2344999, 3), 1.234);
    // Negative decimals round to tens, hundreds and so on; -2 means hundreds.
    EXPECT_DOUBLE_EQ(round_half_away(1250, -2), 1300);
    // Amounts to paise: the same rounding, the one used everywhere.
    for (double x : {1.005, -1.005, 2.675, 0.575 * 100, 1023.4 + 0.1, 12.344999, -0.004})
        EXPECT_EQ(round2(x), round_half_away(x, 2)) << x;
    EXPECT_EQ(round2(1.005), 1.01);
    // "-12346" needs six characters and the field has five. The field is filled with stars,
    // because cut digits would look like a valid number.
    EXPECT_EQ(format_number(-12345.67, 5, 0), "*****");
    EXPECT_EQ(format_number(12345.67, 5, 0), "12346");
    EXPECT_EQ(format_number(-0.001, 5, 2), " 0.00");
    EXPECT_EQ(default_number_text(Value(123)), "       123");
    // Ten places for the whole part, then the point and two decimals make 13 characters. The next
    // check gives the value a width of its own, 8, which replaces this default.
    EXPECT_EQ(default_number_text(Value::number(0.5, 2)), "         0.50");
    EXPECT_EQ(default_number_text(Value::number(3.14159, 2, 8)), "    3.14");
    EXPECT_EQ(Value(true).to_text(), ".T.");
    EXPECT_EQ(Value().to_text(), "NIL");
}

// Number texts are the exact binary value rounded at the decimals asked.
// Halves round away from zero, and a half of at most fifteen significant
// digits that the value misses by a few units in the last place (a typed
// 1.005, a product such as 0.575 * 100) counts as reached; a half of more
// digits (2/3 at sixteen decimals) or a typed value further off does not.
TEST(Numbers, TextIsTheExactValueRounded) {
    struct Case {
        double x;
        int dec;
        const char* want;
    } cases[] = {
        {2.0 / 3, 15, "0.666666666666667"},
        {2.0 / 3, 16, "0.6666666666666666"},
        {2.0 / 3, 17, "0.66666666666666663"},
        {1.0 / 3, 16, "0.3333333333333333"},
        {1.0 / 3, 20, "0.33333333333333331483"},
        {-1.0 / 3, 15, "-0.333333333333333"},
        {0.1 + 0.2, 15, "0.300000000000000"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {0.1, 20, "0.10000000000000000555"},
        {1.005, 2, "1.01"},
        {-1.005, 2, "-1.01"},
        {2.675, 2, "2.68"},
        {8.325, 2, "8.33"},
        {1.1 * 1.15, 2, "1.27"},   // 1.2649999999999999
        {3 * 1.115, 2, "3.35"},    // 3.3449999999999998
        {0.575 * 100, 0, "58"},    // 57.49999999999999
        {0.145 * 100, 0, "15"},    // 14.499999999999998
        {1.2344999, 3, "1.234"},
        {1.00499999999999, 2, "1.00"},                  // typed below the half: stays down
        {9.99999999999994, 13, "9.9999999999999"},     // six units below the half: stays down
        {0.125, 2, "0.13"},                             // exact binary halves go away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {2251799813685248.5, 0, "2251799813685249"},
        {4503599627370495.5, 0, "4503599627370496"},
        {1234.565, 2, "1234.57"},
        {12345.67, 0, "12346"},
        {-0.001, 2, "0.00"},  // no negative zero
        {0.0, 3, "0.000"},
        {-0.0, 0, "0"},
        {0.5, 0, "1"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789012345678.0, 1, "123456789012345680.0"},
        {5e-324, 30, "0.000000000000000000000000000000"},
        {1.5e-30, 30, "0.000000000000000000000000000002"},
        {0.001, 30, "0.001000000000000000020816681712"},
    };
    for (const Case& c : cases) {
        char buf[kNumberCharsMax];
        // The text ends where the returned count says; buf is not assumed to be zero-terminated.
        EXPECT_EQ(std::string(buf, number_chars(c.x, c.dec, buf)), c.want) << c.x << " at " << c.dec;
        // Every expected text must be at most 40 characters long, since 40 minus a longer length
        // would wrap to a huge unsigned count of blanks.
        EXPECT_EQ(format_number(c.x, 40, c.dec), std::string(40 - std::strlen(c.want), ' ') + c.want);
    }
    // Numbers too large for any rounding keep their exact digits.
    EXPECT_EQ(
        format_number(1e300, 0, 0),
        "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443"
        "8328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349707999450811"
        "19038967640880074652742780142494579258788820056842838115669472196386865459400540160");
    // The largest negative double with 30 decimals: sign, 309 digits, point and decimals make 341
    // characters. A width of 0 sets no limit, so nothing turns into stars.
    std::string most = format_number(-1.7976931348623157e308, 0, 30);
    EXPECT_EQ(most.size(), 1 + 309 + 1 + 30u);
    EXPECT_EQ(most.substr(0, 6), "-17976");
    EXPECT_EQ(format_number(2.0 / 3, 5, 15), "*****");
    EXPECT_EQ(format_number(std::numeric_limits<double>::infinity(), 4, 0), "****");
}

// A decimal text with its last digit raised by one, carrying.
std::string plus_one_unit(std::string t) {
    // Walks from the last digit and stops at the first one below 9: "1.99" turns both nines to 0,
    // steps over the point and gives "2.00". The index is tested before it is lowered, so the
    // unsigned counter ends cleanly at 0.
    for (size_t i = t.size(); i-- > 0;) {
        if (t[i] == '.') continue;
        if (t[i] == '-') break;
        if (t[i] < '9') {
            ++t[i];
            return t;
        }
        t[i] = '0';
    }
    // Reached only when every digit was 9. The new leading 1 goes behind a minus sign: "-9.9"
    // becomes "-10.0".
    t.insert(t[0] == '-' ? 1 : 0, "1");
    return t;
}

// glibc's exact printf text of v at d decimals, with an exact half taken
// away from zero (printf takes the even neighbour).
std::string printed_half_away(double v, int d) {
    char buf[400];
    // Prints 40 decimals more than asked, to see what follows the cut.
    std::snprintf(buf, sizeof buf, "%.*f", d + 40, v);
    std::string longer = buf;
    // The character 40 from the end is the first one past the cut. If it is a 5 and everything
    // after it is zero, the value is a half: 0.125 at two decimals gives "0.12" and then 5, which
    // is raised to "0.13".
    if (longer.find_last_not_of('0') == longer.size() - 40 && longer[longer.size() - 40] == '5') {
        // At 0 decimals the point goes too, so "2.5" is cut to "2" and raised to "3".
        longer.resize(longer.size() - 40 - (d == 0 ? 1 : 0));
        return plus_one_unit(longer);
    }
    std::snprintf(buf, sizeof buf, "%.*f", d, v);
    return buf;
}

// Over doubles of every size: the text agrees with glibc's exact printf
// (apart from the halves the allowance covers), ROUND gives the double the
// text reads as, and seventeen significant digits read back as the value.
TEST(Numbers, TextAgreesWithExactPrintfAndReadsBack) {
    // The fixed seed brings a failing value back on the next run.
    std::mt19937_64 gen(20240401);
    int checked = 0, allowed = 0;
    for (int i = 0; i < 200000; ++i) {
        // Builds a double from its bits: 52 random fraction bits and an exponent from -60 to 69.
        // Every size in that range gets an equal share, which a uniform range of values would not
        // give.
        uint64_t bits = (gen() & ((uint64_t(1) << 52) - 1)) | (uint64_t(1023 - 60 + gen() % 130) << 52);
        double x = std::bit_cast<double>(bits) * (gen() & 1 ? -1 : 1);
        int dec = static_cast<int>(gen() % 31);
        // The size of x counted in units of the last decimal asked for. Below 1e14 the result has
        // at most fourteen digits, so a half behind it has at most fifteen, the limit of the
        // allowance.
        double scaled = std::fabs(x) * std::pow(10.0, dec);
        // pow and the product are themselves inexact, so this close to the limit the test cannot
        // tell which rule applies.
        if (scaled > 0.99e14 && scaled < 1.01e14) continue;  // at the allowance's edge
        std::string want = printed_half_away(x, dec);
        if (scaled < 1e14) {
            // Within the allowance: as the value three units in the last
            // place further from zero rounds.
            double ax = std::fabs(x);
            // The distance to the next double is one unit in the last place. For 1.005 at two
            // decimals, three such units lift the value past the half and the text becomes 1.01.
            // Working on the absolute value and restoring the sign treats negative numbers alike.
            std::string nudged = printed_half_away(std::copysign(ax + 3 * (std::nextafter(ax, INFINITY) - ax), x), dec);
            if (nudged != want) ++allowed;
            want = nudged;
        }
        char got[kNumberCharsMax];
        std::string text(got, number_chars(x, dec, got));
        std::string expected = want;
        // printf keeps the sign of a negative value that rounds to zero, as in "-0.00", and the
        // runtime does not, so the minus is taken off the expected text.
        if (expected[0] == '-' && expected.find_first_of("123456789") == std::string::npos) expected.erase(0, 1);
        ASSERT_EQ(text, expected) << x << " at " << dec;
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(round_half_away(x, dec), back == 0.0 ? 0.0 : back) << x << " at " << dec;
        // Finds the decimals that make seventeen significant digits: 1234.5 has a logarithm of 3
        // and something, so 16 - 3 = 13 decimals join the four digits in front. Sizes that would
        // need fewer than 0 or more than 30 decimals are left out.
        int exact_dec = 16 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
        if (exact_dec >= 0 && exact_dec <= 30) {
            std::string full(got, number_chars(x, exact_dec, got));
            std::from_chars(full.data(), full.data() + full.size(), back);
            ASSERT_EQ(back, x) << full;
        }
        ++checked;
    }
    // Makes sure the skip above dropped only a few values; a condition that skipped nearly all of
    // them would otherwise let the test pass.
    EXPECT_GT(checked, 190000);
    EXPECT_GT(allowed, 0);  // the allowance was met
}

TEST(Numbers, RoundingToTensAndBeyondThePrecision) {
    struct Case {
        double x;
        int d;
        double want;
    } cases[] = {
        {1250, -2, 1300},
        {1249.5, -2, 1200},
        {-1250, -2, -1300},
        {-1249.5, -2, -1200},
        {1249.9999999999998, -1, 1250},
        {4.999999999999999, -1, 10},  // a unit in the last place below the half
        {0.3, -1, 0},
        {123456789012345678.0, -2, 123456789012345700.0},
        {5e14, -15, 1e15},
        {4.9e14, -15, 0},
        {2.0 / 3, 15, 0.666666666666667},
        {1.0 / 3, 15, 0.333333333333333},
        {0.1 + 0.2, 15, 0.3},
        {0.1 + 0.2, 17, 0.1 + 0.2},
        {123456789.125, 2, 123456789.13},
        {1e17 + 16, 2, 1e17 + 16},
        {1e300, -15, 1e300},
        {5e-324, 15, 0},
        {-0.004, 2, 0},
    };
    for (const Case& c : cases) {
        double r = round_half_away(c.x, c.d);
        EXPECT_EQ(r, c.want) << c.x << " at " << c.d;
        // 0.0 and -0.0 compare equal, so the check before this one cannot see a negative zero. The
        // sign bit is looked at separately.
        EXPECT_FALSE(r == 0.0 && std::signbit(r)) << c.x;
    }
}

TEST(Errors, HandlerHookPerThread) {
    Error e = Error::make(EG_OPEN, "DBUSEAREA", "");
    EXPECT_EQ(e.description, "Open error");
    // With no handler set, handle_error throws the error it was given.
    EXPECT_THROW(handle_error(e), Error);
    {
        // While the scope lasts, the handler's return value becomes the result of handle_error and
        // nothing is thrown. Afterwards the error is thrown again.
        ErrorHandlerScope scope([](Error& err) { return Value(err.gencode == EG_OPEN); });
        EXPECT_TRUE(handle_error(e).logical_value());
    }
    EXPECT_THROW(handle_error(e), Error);
}

TEST(Errors, BreakGoesToTheNearestRecoveryPoint) {
    EXPECT_FALSE(recovery_active());
    // The return type has to be written out: a body that ends in break_with has no return
    // statement, and the lambda would be taken to return void.
    Value got = recover([]() -> Value {
        EXPECT_TRUE(recovery_active());
        // The value given to break_with becomes the result of the innermost recover, and execution
        // goes on after it. The second break then ends the outer one with 42.
        Value inner = recover([]() -> Value { break_with(Value("inner")); });
        EXPECT_EQ(std::string(inner.string_value()), "inner");
        EXPECT_TRUE(recovery_active());  // the outer one is still there
        break_with(Value(42));
    });
    EXPECT_EQ(got.long_value(), 42);
    EXPECT_FALSE(recovery_active());
    EXPECT_EQ(recover([] { return Value("done"); }).string_value(), "done");
    // errors are not caught by a recovery point
    EXPECT_THROW(recover([]() -> Value { throw Error::make(EG_ARG, "X", "bad"); }), Error);
    // An error passing through must still take its recovery point down, or a later BREAK would aim
    // at one that is gone.
    EXPECT_FALSE(recovery_active());

    // With no recovery point a BREAK reaches the handler as general code 28.
    int seen = 0;
    ErrorHandlerScope scope([&](Error& e) {
        EXPECT_EQ(e.gencode, EG_BREAK);
        // The value of the BREAK travels in the cargo of the error. Answering FALSE does not
        // resume anything: break_with still throws.
        EXPECT_EQ(e.cargo.long_value(), 7);
        ++seen;
        return Value(false);
    });
    EXPECT_THROW(break_with(Value(7)), Error);
    EXPECT_EQ(seen, 1);
}

TEST(Errors, CallStackNamesTheRoutinesByLevel) {
    // Holds only while nothing on this thread has opened a frame before the test.
    EXPECT_EQ(proc_name(0), "");
    CallFrame outer("__PREMENUCOMMAND", 12);
    {
        CallFrame start("PRINTSTART");
        // The line can be set after the frame is opened, so one frame can follow its routine as it
        // runs.
        start.set_line(40);
        CallFrame inner("ROUT", 7);
        EXPECT_EQ(proc_name(0), "ROUT");
        EXPECT_EQ(proc_line(0), 7);
        EXPECT_EQ(proc_name(1), "PRINTSTART");
        EXPECT_EQ(proc_line(1), 40);
        EXPECT_EQ(proc_name(2), "__PREMENUCOMMAND");
        EXPECT_EQ(proc_name(3), "");
        EXPECT_EQ(proc_line(3), 0);
        EXPECT_EQ(proc_name(-1), "");
        std::thread([] { EXPECT_EQ(proc_name(0), ""); }).join();  // each thread its own
    }
    // The block's frames are gone, so the outer routine moves from level 2 back to level 0.
    EXPECT_EQ(proc_name(0), "__PREMENUCOMMAND");
    EXPECT_EQ(proc_line(0), 12);
}

TEST(Threads, JobsHaveTheirOwnVariablesAndHandler) {
    Symbol v("JOBVAR");
    dyn::set_public(v, Value("window thread"));
    // The job refers to these promises in the test's own stack frame, so the test has to wait for
    // both answers before it may return.
    std::promise<std::string> seen;
    std::promise<int> failed;
    start_thread([&] {
        EXPECT_FALSE(dyn::exists(v));  // variables belong to their thread
        dyn::PrivateFrame f;
        f.declare(v, Value("job"));
        seen.set_value(std::string(dyn::get(v).string_value()));
        // The missing function raises an error that nothing in the body catches. It reaches the
        // handler given as the second argument, which passes the code to the test.
        call_function("NOSUCHFUNCTION"_sym, {});  // leaves the body with an error
    },
                 [&](Error& e) {
                     failed.set_value(e.gencode);
                     return Value(false);
                 });
    auto s = seen.get_future();
    auto f = failed.get_future();
    // Waits with a limit before calling get, so a job that never answers fails the test and does
    // not hang it.
    ASSERT_EQ(s.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(s.get(), "job");
    ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(f.get(), EG_NOFUNC);
    EXPECT_EQ(std::string(dyn::get(v).string_value()), "window thread");

    // A BREAK or an error with no handler ends the job, not the program.
    std::promise<void> done;
    start_thread([&] {
        try {
            // done is set only if break_with throws a Break in the job. Rethrowing lets it leave
            // the body, which is the case under test.
            break_with(Value(1));
        } catch (const Break&) {
            done.set_value();
            throw;
        }
    });
    auto d = done.get_future();
    ASSERT_EQ(d.wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

TEST(Functions, RegistryByName) {
    // The arguments arrive unchecked and the multiplication deals with their kinds. Names are
    // matched without regard to case, as the calls below show, and an unknown name raises an error
    // with its own code.
    register_function("TESTTWICE", [](Args a) { return mul(a[0], Value(2)); });
    EXPECT_EQ(call_function("testtwice"_sym, {Value(21)}).long_value(), 42);
    EXPECT_TRUE(is_function("TestTwice"_sym));
    try {
        call_function("NOSUCHFUNCTION"_sym, {});
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_NOFUNC);
    }
}
