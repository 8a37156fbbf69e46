// Arguments passed by reference through every way of calling by name:
// compiled text with @, macros, code blocks, messages, and C++ callers.
#include "platform/runtime/byref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_test_support.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"

using namespace rt;
using rt::test::AreasScope;
using rt::test::MemAreas;
using rt::test::MemTable;

namespace {

class BYREFKIT : public Object {
    RT_CLASS(BYREFKIT)
public:
    // (first, second): the two exchanged through the references.
    Value SWAP(Args a) {
        Value first = a[0];
        store(a, 0, a[1]);
        store(a, 1, first);
        return Value(true);
    }
};

const Class& BYREFKIT::static_class() {
    static const Class& c = ClassDef<BYREFKIT>("BYREFKIT").creatable().method("SWAP", &BYREFKIT::SWAP).build();
    return c;
}

// A table whose record is locked by another station: writing fails.
class LockedTable : public MemTable {
public:
    using MemTable::MemTable;
    void put_field(int, const Value&) override { throw Error::make(EG_LOCK, "put", "Lock required"); }
};

void register_routines() {
    register_library();
    // (n, by): n + by handed back through n; answers whether n was by reference.
    register_function("BUMP", [](Args a) { return Value(store(a, 0, add(a[0], a.has(1) ? a[1] : Value(1)))); });
    // (text, first, rest): the first word and the rest of the text.
    register_function("SPLITNAME", [](Args a) {
        std::string t(a[0].as_string());
        size_t blank = t.find(' ');
        store(a, 1, Value(t.substr(0, blank)));
        store(a, 2, Value(blank == std::string::npos ? std::string() : t.substr(blank + 1)));
        return Value(blank != std::string::npos);
    });
    // (x): x handed back as it came.
    register_function("SAMEBACK", [](Args a) { return Value(store(a, 0, a[0])); });
    // (n): n changed, then the routine fails.
    register_function("BUMPFAIL", [](Args a) -> Value {
        store(a, 0, Value(99));
        throw Error::make(EG_ARG, "BUMPFAIL", "failed");
    });
    BYREFKIT::static_class();
}

class ClaimedScope : public Resolver {
public:
    class Line : public Variable {
    public:
        Value get() override { return value; }
        void set(const Value& v) override { value = v; }
        Value value = Value(10);
    };
    Ref<Variable> variable(Symbol name) override {
        if (name == "PAGELINE"_sym) return line;
        return {};
    }
    // NEXTLINE(@n): n + 1 through a function of the caller's scope.
    Ref<Block> function(Symbol name) override {
        if (name != "NEXTLINE"_sym) return {};
        return make_block([](Args a) { return Value(store(a, 0, add(a[0], Value(1)))); });
    }
    Ref<Line> line = make<Line>();
};

std::string printed(const Value& v) {
    if (v.is_string()) return std::string(v.string_value());
    std::string t = v.to_text();
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
}

}  // namespace

TEST(ByRef, EveryCallPathHandsResultsBack) {
    register_routines();
    struct Case {
        const char* text;
        const char* name;  // the variable, field (QTY) or scope variable (PAGELINE) to read after
        const char* expected;
    };
    const Case cases[] = {
        {"BUMP(@X, 4)", "X", "5"},
        {"BUMP(@M->X, 4)", "X", "5"},
        {"SPLITNAME(S, @A, @B)", "A", "Anil"},
        {"SPLITNAME(S, @A, @B)", "B", "Kumar  Rao"},
        {"SPLITNAME('Ravi', @A, @B)", "B", ""},
        {"BUMP(@X,)", "X", "2"},  // left-out arguments
        {"SPLITNAME(S, , @B)", "B", "Kumar  Rao"},
        // macros: the text of &, and &NAME as the target
        {"&('BUMP(@X, 4)')", "X", "5"},
        {"BUMP(@&N, 4)", "X", "5"},
        // code blocks: EVAL's arguments reach the block's parameters and back
        {"EVAL({|n, by| n := n + by}, @X, 4)", "X", "5"},
        {"EVAL({|n| BUMP(@n, 6)}, @X)", "X", "7"},
        {"EVAL({|p, q| SPLITNAME(S, @p, @q)}, @A, @B)", "B", "Kumar  Rao"},
        // messages
        {"O:SWAP(@A, @B), A", "A", "Sunil"},
        {"O:SWAP(@A, @B), B", "B", "Anil Kumar"},
        {"EVAL({|k| k:SWAP(@A, @B)}, O)", "A", "Sunil"},
        // array elements, fields of the current area and of an alias
        {"BUMP(@ARR[2], 4)", "ARR2", "24"},
        {"BUMP(@QTY, 4)", "QTY", "16"},
        {"BUMP(@STK->QTY, 5)", "QTY", "17"},
        {"BUMP(@FIELD->QTY, 1)", "QTY", "13"},
        // a variable and a function of the caller's scope
        {"BUMP(@PAGELINE, 5)", "PAGELINE", "15"},
        {"NEXTLINE(@PAGELINE), NEXTLINE(@X)", "PAGELINE", "11"},
        {"NEXTLINE(@PAGELINE), NEXTLINE(@X)", "X", "2"},
        // passed by value: nothing comes back
        {"BUMP(X, 4)", "X", "1"},
        {"EVAL({|n| n := 9}, X)", "X", "1"},
    };
    for (const Case& c : cases) {
        dyn::PrivateFrame frame;
        frame.declare("X"_sym, Value(1));
        frame.declare("S"_sym, Value("Anil Kumar  Rao"));
        frame.declare("A"_sym, Value("Anil Kumar"));
        frame.declare("B"_sym, Value("Sunil"));
        frame.declare("N"_sym, Value("X"));
        Array arr{Value(10), Value(20)};
        frame.declare("ARR"_sym, Value(arr));
        frame.declare("O"_sym, Value(create("BYREFKIT"_sym)));
        MemTable stock({{"QTY", Value(12)}, {"PDCODE", Value("P001  ")}});
        MemAreas areas;
        areas.open("STK", &stock);
        AreasScope scope(&areas);
        Ref<ClaimedScope> claimed = make<ClaimedScope>();
        CompileOptions options;
        options.resolver = claimed;

        compile(c.text, options)->eval({});
        std::string name = c.name;
        Value got = name == "QTY"        ? stock["QTY"]
                    : name == "ARR2"     ? arr.at(2)
                    : name == "PAGELINE" ? claimed->line->value
                                         : dyn::get(Symbol(name));
        EXPECT_EQ(printed(got), c.expected) << c.text;
    }
}

TEST(ByRef, MacroFunctionGivesBack) {
    register_routines();
    dyn::PrivateFrame frame;
    frame.declare("TOTAL"_sym, Value(100));
    EXPECT_TRUE(macro("BUMP(@TOTAL, 25)").logical_value());
    EXPECT_EQ(dyn::get("TOTAL"_sym).long_value(), 125);
}

TEST(ByRef, OnlyChangedSlotsAreWrittenAndNothingOnFailure) {
    register_routines();
    LockedTable locked({{"QTY", Value(12)}});
    MemAreas areas;
    areas.open("STK", &locked);
    AreasScope scope(&areas);
    // handed back unchanged: the locked field is not written
    EXPECT_TRUE(compile("SAMEBACK(@QTY)")->eval({}).logical_value());
    // changed: the write reaches the table and its error the caller, at the target
    try {
        compile("BUMP(@QTY, 1)")->eval({});
        ADD_FAILURE() << "no lock error";
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_LOCK);
        EXPECT_EQ(e.position, 7);
    }
    // a routine that fails gives nothing back
    dyn::PrivateFrame frame;
    frame.declare("X"_sym, Value(1));
    EXPECT_THROW(compile("BUMPFAIL(@X)")->eval({}), Error);
    EXPECT_EQ(dyn::get("X"_sym).long_value(), 1);
    // a variable that does not exist cannot be passed
    try {
        compile("BUMP(@NOSUCHVAR, 1)")->eval({});
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_NOVAR);
    }
}

TEST(ByRef, WhereAtIsNotAnArgument) {
    register_routines();
    struct Case {
        const char* text;
        int position;
    };
    const Case cases[] = {
        {"BUMP(@1)", 6}, {"BUMP(@X + 1)", 9}, {"BUMP(@-X)", 6},      {"IIF(@X, 1, 2)", 5},    {"{@X}", 2},
        {"1 + @X", 5},   {"@X", 1},           {"BUMP(@BUMP(X))", 6}, {"O:SWAP(@'A', @B)", 8}, {"{|a| @a}", 6},
    };
    for (const Case& c : cases) {
        Error e;
        EXPECT_FALSE(try_compile(c.text, {}, &e)) << c.text;
        EXPECT_EQ(e.gencode, EG_SYNTAX) << c.text;
        EXPECT_EQ(e.position, c.position) << c.text << ": " << e.description;
    }
}

TEST(ByRef, CallersInCpp) {
    register_routines();
    // a function by name
    std::vector<Value> v{Value(41), Value(1)};
    {
        ByRefCall call(v, {0});
        EXPECT_TRUE(call_function("BUMP"_sym, call.args()).logical_value());
    }
    EXPECT_EQ(v[0].long_value(), 42);
    // a method by name
    Ref<Object> kit = create("BYREFKIT"_sym);
    std::vector<Value> pair{Value("Amit"), Value("Ravi")};
    {
        ByRefCall call(pair, {0, 1});
        send(*kit, "SWAP"_sym, call.args());
    }
    EXPECT_EQ(printed(pair[0]), "Ravi");
    EXPECT_EQ(printed(pair[1]), "Amit");
    // only the positions marked: the second stays
    std::vector<Value> one{Value("Amit"), Value("Ravi")};
    {
        ByRefCall call(one, {1});
        send(*kit, "SWAP"_sym, call.args());
    }
    EXPECT_EQ(printed(one[0]), "Amit");
    EXPECT_EQ(printed(one[1]), "Amit");
    // a compiled code block, its parameter given back
    std::vector<Value> n{Value(21)};
    {
        ByRefCall call(n, {0});
        eval(Value(compile("{|x| x := x * 2, 'done'}")), call.args());
    }
    EXPECT_EQ(n[0].long_value(), 42);
    // arguments given in braces are values: nothing is written
    Value x(5);
    EXPECT_FALSE(call_function("BUMP"_sym, {x, Value(1)}).logical_value());
    EXPECT_EQ(x.long_value(), 5);
    EXPECT_FALSE(refs_pending());
}
