// Every function of the library, called with argument lists of wrong kinds,
// out-of-range numbers and odd values: each call returns a value or raises
// rt::Error. Any other exception fails the test, a crash ends the process.
// File functions work inside a temporary folder, switches are restored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/os/test_folder.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"

using namespace rt;

namespace {

class SWEEPOBJ : public Object {
    RT_CLASS(SWEEPOBJ)
};

}  // namespace

const Class& SWEEPOBJ::static_class() {
    static const Class& c = ClassDef<SWEEPOBJ>("SWEEPOBJ").creatable().build();
    return c;
}

namespace {

std::string describe(const std::vector<Value>& args) {
    std::string s;
    for (const Value& v : args) {
        if (!s.empty()) s += ", ";
        s += kind_name(v.kind());
        if (v.is_number() || v.is_string() || v.is_date() || v.is_logical()) {
            std::string t = v.to_text();
            s += " " + (t.size() > 20 ? t.substr(0, 20) + "..." : t);
        }
    }
    return s;
}

class LibrarySweep : public os::test::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        register_library();
        settings().default_dir = "C:\\KN\\";
        std::filesystem::create_directories(c + "/KN");
        ASSERT_EQ(chdir(c.c_str()), 0);
    }
    SettingsScope keep_settings;
};

// Values no function expects everywhere: every kind, the edges of numbers
// and dates, texts with blanks, high and zero bytes.
std::vector<Value> bad_values() {
    Array self{Value(1)};
    self.add(Value(self));  // an array that holds itself
    // an array that a block cuts and regrows while a function walks it
    Array victim{Value(3), Value(1), Value(2), Value("x")};
    std::vector<Value> v = {
        Value(),
        Value(0),
        Value(-1),
        Value(1),
        Value(3),
        Value(70000),
        Value(std::numeric_limits<int32_t>::min()),
        Value(std::numeric_limits<int32_t>::max()),
        Value(2.5),
        Value(-1e300),
        Value(1e300),
        Value(std::numeric_limits<double>::quiet_NaN()),
        Value(std::numeric_limits<double>::infinity()),
        Value(1e15),
        Value::number(-0.005, 30, 255),
        Value(""),
        Value("x"),
        Value("  Ab c  "),
        Value(std::string("\xff\0z", 3)),
        Value(std::string(300, '9')),
        Value("99/99/9999"),
        Value::empty_date(),
        Value::date(ymd_to_day(2024, 2, 29)),
        Value::date(1),
        Value::date(std::numeric_limits<int32_t>::max()),
        Value::date(-5),
        Value(true),
        Value(false),
        Value(Array{}),
        Value(Array{Value(1), Value("a"), Value(Array{})}),
        Value(self),
        Value(make_block([](Args) { return Value(); }, "{||NIL}")),
        Value(make_block([](Args) { return Value(true); }, "{|a,b| .T.}", 2)),
        Value(make_block([](Args a) { return a.empty() ? Value() : a[0]; }, "{|x| x}", 1)),
        Value(victim),
        Value(make_block(
            [victim](Args) mutable {
                victim.resize(0);
                victim.resize(2);
                return Value(true);
            },
            "{|a,b| ASIZE(victim,0), ASIZE(victim,2), .T.}", 2)),
        Value("X"_sym),
        Value::pointer(nullptr),
        Value(make<SWEEPOBJ>()),
    };
    return v;
}

void call_checked(const Function* f, const std::vector<Value>& args) {
    try {
        Value r = f->fn(Args(args.data(), args.size()));
        // close what a call opened, so that handles do not pile up
        if ((f->name == "FCREATE"_sym || f->name == "FOPEN"_sym) && r.is_long() && r.long_value() >= 0)
            file_close(r.long_value());
    } catch (const Error& e) {
        // the expected failure of a bad call, which says what went wrong
        if (e.description.empty() || e.gencode == 0)
            ADD_FAILURE() << f->name.name() << "(" << describe(args) << "): an error without a code or description";
    } catch (const std::exception& e) {
        ADD_FAILURE() << f->name.name() << "(" << describe(args) << "): " << e.what();
    } catch (...) {
        ADD_FAILURE() << f->name.name() << "(" << describe(args) << "): an exception that is not rt::Error";
    }
}

// (Under the address sanitizer: sanitizer_options_test.cpp.)
TEST_F(LibrarySweep, BadArgumentsGiveOnlyRuntimeErrors) {
    const std::vector<Value> pool = bad_values();
    const std::vector<const Function*> functions = list_functions();
    ASSERT_GT(functions.size(), 140u);
    std::mt19937 rng(20240401);
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<size_t> arity(3, 6);
    for (const Function* f : functions) {
        // every list of up to two arguments
        call_checked(f, {});
        for (const Value& a : pool) {
            call_checked(f, {a});
            for (const Value& b : pool) call_checked(f, {a, b});
        }
        // longer lists drawn at random (the same lists on every run)
        for (int i = 0; i < 1500; ++i) {
            std::vector<Value> args(arity(rng));
            for (Value& v : args) v = pool[pick(rng)];
            call_checked(f, args);
        }
    }
    // calls may have put arrays into themselves: break the cycles
    for (const Value& v : pool)
        if (v.is_array()) v.array_value().resize(0);
}

// The operators over every pair of the same values, under both settings of
// the exact switch.
TEST_F(LibrarySweep, OperatorsOnOddValuesGiveOnlyRuntimeErrors) {
    const std::vector<Value> pool = bad_values();
    using Op = Value (*)(const Value&, const Value&);
    const std::pair<const char*, Op> ops[] = {
        {"+", add},
        {"-", sub},
        {"*", mul},
        {"/", div},
        {"%", mod},
        {"^", power},
        {"=", [](const Value& a, const Value& b) { return Value(equal(a, b)); }},
        {"==", [](const Value& a, const Value& b) { return Value(exact_equal(a, b)); }},
        {"<", [](const Value& a, const Value& b) { return Value(compare(a, b) < 0); }},
        {"$", [](const Value& a, const Value& b) { return Value(contains(a, b)); }},
    };
    for (bool exact : {true, false}) {
        settings().exact = exact;
        for (const Value& a : pool) {
            try {
                neg(a);
            } catch (const Error&) {
            } catch (...) {
                ADD_FAILURE() << "-(" << describe({a}) << ")";
            }
            for (const Value& b : pool)
                for (const auto& [name, op] : ops) {
                    try {
                        op(a, b);
                    } catch (const Error&) {
                    } catch (...) {
                        ADD_FAILURE() << describe({a}) << " " << name << " " << describe({b});
                    }
                }
        }
    }
    for (const Value& v : pool)
        if (v.is_array()) v.array_value().resize(0);
}

}  // namespace
