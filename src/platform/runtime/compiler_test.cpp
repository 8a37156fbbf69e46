/*
 * Checks the expression compiler by compiling small texts, evaluating them and comparing the
 * value, its kind and decimals, or the raised error with its code, position and source text. Plain
 * cases go through one helper that compiles and evaluates in a single step and another that
 * returns the error raised; tests that need arguments, repeated evaluation, a resolver or a table
 * hold the compiled block itself. Function registrations, public variables and the recorder's
 * argument list outlive a single test, so tests register what they call, and clear the recorder
 * before proving that something was not called. Error positions count from one and refer to the
 * text named in the error's source.
 */
#include "platform/runtime/compiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_test_support.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"

using namespace rt;
using rt::test::AreasScope;
using rt::test::MemAreas;
using rt::test::MemTable;

namespace {

// Errors from compiling and from evaluating both leave here as Error, so a caller tells the two
// stages apart only by the code they carry.
Value run(std::string_view text, Args args = {}) { return compile(text)->eval(args); }

// Copies the text out, so the result stays valid after a temporary value such as the one run
// returns is gone.
std::string string_of(const Value& v) { return std::string(v.as_string()); }

// The error a text raises when compiled and evaluated.
Error failure(std::string_view text) {
    try {
        run(text);
    } catch (const Error& e) {
        return e;
    }
    // Records the failure without leaving the function, so the caller goes on with a default Error
    // and its own checks run as well.
    ADD_FAILURE() << "no error from " << text;
    return Error();
}

// Arguments of the last call of REC (a recorder registered by the tests).
std::vector<Value>& recorded() {
    // One list for the whole process. It keeps its contents from test to test until REC runs again
    // or a test clears it.
    static std::vector<Value> args;
    return args;
}

// Many tests call this in one process, so registering the same names again has to be accepted.
void register_recorder() {
    register_function("REC", [](Args a) {
        recorded().assign(a.begin(), a.end());
        // Returning the argument count lets REC stand inside arithmetic: REC() adds 0 to a sum.
        return Value(static_cast<int64_t>(a.size()));
    });
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // to return void.
    register_function("BOOM", [](Args) -> Value { throw Error::make(EG_ARG, "BOOM", "boom"); });
    register_library();
}

}  // namespace

// ---- Literals and operators ------------------------------------------------------

TEST(Compiler, Literals) {
    struct Case {
        const char* text;
        Kind kind;
        double number;
        // The digits written after the point, trailing zeros included: 1.7 has 1 and 1.70 has 2,
        // though the numbers are equal.
        int decimals;
    };
    // A leading zero does not mean octal, so 09 is 9. 12345678901 does not fit in 32 bits and
    // becomes a Float with no decimals, while small whole numbers stay Long, also with a minus
    // sign.
    const Case cases[] = {
        {"13", Kind::Long, 13, 0},
        {"09", Kind::Long, 9, 0},
        {"1.7", Kind::Float, 1.7, 1},
        {"1.70", Kind::Float, 1.7, 2},
        {"0.01", Kind::Float, 0.01, 2},
        {".5", Kind::Float, 0.5, 1},
        {"-1", Kind::Long, -1, 0},
        {"-1.250", Kind::Float, -1.25, 3},
        {"12345678901", Kind::Float, 12345678901.0, 0},
    };
    for (const Case& c : cases) {
        Value v = run(c.text);
        EXPECT_EQ(v.kind(), c.kind) << c.text;
        EXPECT_DOUBLE_EQ(v.number_value(), c.number) << c.text;
        EXPECT_EQ(v.decimals(), c.decimals) << c.text;
    }
    // Double quotes, single quotes and square brackets all delimit texts, and the other quote
    // characters can stand inside without an escape.
    EXPECT_EQ(string_of(run("\"a'b\"")), "a'b");
    EXPECT_EQ(string_of(run("[x\"y']")), "x\"y'");
    // Bytes above 127 pass through a literal unchanged.
    EXPECT_EQ(string_of(run("'\x80\xfe'")), "\x80\xfe");
    EXPECT_TRUE(run(".t.").logical_value());
    EXPECT_FALSE(run(".F.").logical_value());
    EXPECT_TRUE(run("Nil").is_nil());
    // The name of a symbol literal is folded to upper case.
    EXPECT_EQ(run("#alias").symbol_value(), "ALIAS"_sym);
    EXPECT_EQ(run("{}").array_value().size(), 0u);
    // A comma always separates two elements, and an omitted one is NIL: one comma gives two
    // elements even with nothing after it. Only {} is empty. Subscripts start at one.
    Array a = run("{.t.,}").array_value();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(a.at(2).is_nil());
    EXPECT_EQ(run("{,}").array_value().size(), 2u);
    EXPECT_EQ(run("{1,,3}").array_value().at(3).long_value(), 3);
}

TEST(Compiler, PrecedenceAndAssociativity) {
    register_library();
    struct Case {
        const char* text;
        double expected;
    };
    // Powers group from the left: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. % shares the rank of * and
    // also groups from the left, so 7%3*2 is 1*2 and 2*3%4 is 6%4, both 2.
    const Case numbers[] = {
        {"2+3*4", 14},      {"(2+3)*4", 20},   {"10-4-3", 3},       {"-2^2", 4},  // unary binds tighter than ^
        {"2^3^2", 64},      {"2**3", 8},       {"7%3*2", 2},        {"2*3%4", 2},
        {"3 - -2", 5},      {"2*-3", -6},      {"1+2*3^2", 19},     {"100/10/2", 5},
        {"-(2+3)", -5},     {"+4", 4},
    };
    for (const Case& c : numbers) EXPECT_DOUBLE_EQ(run(c.text).number_value(), c.expected) << c.text;

    struct Logic {
        const char* text;
        bool expected;
    };
    // $ asks whether the left text occurs in the right one. The date rows read day before month
    // and use a leap year: 1 March minus 1 February 2024 is 29 days, and 28 February plus 2 is 1
    // March because the 29th exists.
    const Logic logic[] = {
        {"1+2=3", true},
        {"!1=2", true},                       // .NOT. applies to the comparison
        {".NOT. 'a' $ 'xyz'", true},
        {"!.T. .OR. .T.", true},              // (.NOT. .T.) .OR. .T.
        {".T. .OR. .F. .AND. .F.", true},     // .AND. before .OR.
        {"(.T. .OR. .F.) .AND. .F.", false},
        {"2*3 > 5 .and. 'ab'+'c' == 'abc'", true},
        {"1 # 2", true},
        {"1 <> 1", false},
        {"1 != 2 .AND. 3 >= 3 .AND. 2 <= 1", false},
        {"'B' > 'A' .and. 'A' < 'B'", true},
        {"!!.t.", true},
        {"'b' $ 'a'+'bc'", true},             // + before $
        {"'A'+'B' == 'AB'", true},            // + before comparison
        {"'x' $ 'xy' .AND. 1 < 2", true},
        {"CToD('') < CToD('01/01/1900')", true},  // the empty date below every date
        {"CToD('01/03/2024')-CToD('01/02/2024') = 29", true},
        {"CToD('28/02/2024')+2 == CToD('01/03/2024')", true},
    };
    for (const Logic& c : logic) EXPECT_EQ(run(c.text).logical_value(), c.expected) << c.text;
}

TEST(Compiler, ArithmeticFollowsTheRuntimeOperators) {
    Value q = run("10/4");
    EXPECT_DOUBLE_EQ(q.float_value(), 2.5);
    // A quotient takes its decimals from the settings, not from its operands; 2 is the value in
    // force here.
    EXPECT_EQ(q.decimals(), 2);
    Value p = run("1.70*2");
    EXPECT_DOUBLE_EQ(p.float_value(), 3.4);
    // A product with a whole number keeps the decimals of the other factor as written, so 1.70*2
    // has 2 and 9*1.7 has 1.
    EXPECT_EQ(p.decimals(), 2);
    EXPECT_EQ(run("9*1.7").decimals(), 1);
    EXPECT_EQ(run("7%3").long_value(), 1);
    EXPECT_NEAR(run("5.25%1").float_value(), 0.25, 1e-12);
    // Minus on texts moves the trailing blanks of the left part to the end: 'ab  ' and 'cd' give
    // abcd followed by the two blanks.
    EXPECT_EQ(string_of(run("'ab  '-'cd'")), "abcd  ");
    EXPECT_EQ(string_of(run("'ab'+'cd'+'ef'")), "abcdef");

    dyn::PrivateFrame frame;
    frame.declare("D"_sym, Value::date(ymd_to_day(2024, 2, 28)));
    // A number can be added to a date from either side, while a date minus a date gives a count of
    // days as a Long.
    EXPECT_EQ(run("D+2").date_value(), ymd_to_day(2024, 3, 1));
    EXPECT_EQ(run("2+D").date_value(), ymd_to_day(2024, 3, 1));
    EXPECT_EQ(run("D-(D-3)").long_value(), 3);
    EXPECT_TRUE(run("D > D-1").logical_value());
}

TEST(Compiler, EqualityFollowsTheExactSwitch) {
    // Has to exist before the loop writes to settings(), because the loop ends with the exact
    // switch off.
    SettingsScope keep;
    struct Case {
        const char* text;
        bool exact_on;
        bool exact_off;
    };
    // With exact on, = ignores trailing blanks, so 'AB' equals 'AB  '. With it off, only the
    // length of the right text is compared: 'ABC' = 'AB' holds, anything equals '', and 'AB' = 'AB
    // ' fails because the right side is longer. The <= row follows the same rule, and the three
    // unequal operators give the opposite of =. == counts blanks and ignores the switch.
    const Case cases[] = {
        {"'AB' = 'AB  '", true, false},
        {"'ABC' = 'AB'", false, true},
        {"'ABC' = ''", false, true},
        {"'AB' == 'AB  '", false, false},
        {"'ABC' == 'ABC'", true, true},
        {"'ABC' != 'AB'", true, false},
        {"'ABC' # 'AB'", true, false},
        {"'ABC' <> 'AB'", true, false},
        {"'ABC' >= 'ABD'", false, false},
        {"'ABC' <= 'AB'", false, true},
    };
    for (const Case& c : cases) {
        settings().exact = true;
        EXPECT_EQ(run(c.text).logical_value(), c.exact_on) << c.text << " (exact on)";
        settings().exact = false;
        EXPECT_EQ(run(c.text).logical_value(), c.exact_off) << c.text << " (exact off)";
    }
}

TEST(Compiler, MixedKindComparison) {
    register_library();
    // Equality between different kinds is simply false, while ordering them raises an argument
    // error, as the failure checks below show.
    EXPECT_FALSE(run("1 = '1'").logical_value());
    EXPECT_TRUE(run("1 != '1'").logical_value());
    EXPECT_FALSE(run("NIL == 0").logical_value());
    EXPECT_TRUE(run("NIL = NIL").logical_value());
    EXPECT_TRUE(run("1 == 1.0").logical_value());
    EXPECT_FALSE(run("CToD('01/01/2024') = 1").logical_value());  // a date is no number
    EXPECT_FALSE(run("'' = NIL").logical_value());
    EXPECT_FALSE(run("#ABC = 'ABC'").logical_value());
    EXPECT_EQ(failure("CToD('') < 0").gencode, EG_ARG);
    EXPECT_FALSE(run("{} == {}").logical_value());  // two arrays: identity
    EXPECT_FALSE(run(".t. = 1").logical_value());
    Error e = failure("1 < '1'");
    EXPECT_EQ(e.gencode, EG_ARG);
    // The position is that of the operator: < is the third character here, and $ the fifth in the
    // next text.
    EXPECT_EQ(e.position, 3);
    e = failure("'x' $ 1");
    EXPECT_EQ(e.gencode, EG_ARG);
    EXPECT_EQ(e.position, 5);
}

TEST(Compiler, LogicalOperatorsShortCircuit) {
    register_recorder();
    // An earlier test may have left arguments in the recorder, and the empty() checks below would
    // then fail without REC having run.
    recorded().clear();
    // An unknown function or variable is no error at compile time; it fails only when evaluation
    // reaches it, which a decided left side prevents.
    EXPECT_FALSE(run(".F. .AND. NOSUCHFUNCTION()").logical_value());
    EXPECT_TRUE(run(".T. .or. NoSuchVariableAnywhere").logical_value());
    EXPECT_FALSE(run(".F. .and. REC(1)").logical_value());
    EXPECT_TRUE(recorded().empty());
    EXPECT_FALSE(run(".T. .AND. .F. .AND. REC(1)").logical_value());
    EXPECT_TRUE(recorded().empty());
    // A right operand that does get evaluated must be logical, and the error points at the
    // operator in column 5.
    Error e = failure(".T. .AND. 1");
    EXPECT_EQ(e.gencode, EG_ARG);
    EXPECT_EQ(e.position, 5);
    EXPECT_EQ(failure("! 'x'").gencode, EG_ARG);
}

TEST(Compiler, InlineIfEvaluatesOneBranch) {
    register_recorder();
    EXPECT_EQ(run("IIF(.T., 1, NOSUCHFUNCTION())").long_value(), 1);
    // The branch not taken holds a constant division by zero, which must neither fail during
    // compiling nor be evaluated.
    EXPECT_EQ(run("if(.F., 1/0, 2)").long_value(), 2);
    EXPECT_EQ(run("iif(1 > 2, 'a', iif(2 > 1, 'b', 'c'))").string_value(), "b");
    // A missing third argument acts as NIL.
    EXPECT_TRUE(run("IIF(.F., 1)").is_nil());
    recorded().clear();
    run("IIF(.F., REC(1), REC(2, 3))");
    // Two arguments show that the second REC ran; the first would have left one.
    EXPECT_EQ(recorded().size(), 2u);
    Error e = failure("IIF(1, 2, 3)");
    EXPECT_EQ(e.gencode, EG_ARG);
    // A condition that is not logical is reported at the name IIF, not at the condition itself.
    EXPECT_EQ(e.position, 1);
}

// ---- Calls, blocks, arrays --------------------------------------------------------

TEST(Compiler, FunctionCallsPassOmittedArgumentsAsNil) {
    register_recorder();
    struct Case {
        const char* text;
        size_t count;
        std::vector<int> nil_at;  // zero-based
    };
    // The count is the number of top-level commas plus one, except that empty parentheses pass
    // nothing. REC(1,,,4) has three commas, so four arguments, with NIL at indexes 1 and 2. The
    // names differ in case to show that lookup ignores it.
    const Case cases[] = {
        {"REC()", 0, {}},
        {"rec(1)", 1, {}},
        {"Rec(,2)", 2, {0}},
        {"REC(1,,,4)", 4, {1, 2}},
        {"REC(1,)", 2, {1}},
        {"REC(,)", 2, {0, 1}},
        {"REC( 1 , 'x' , {1} )", 3, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.text).long_value(), static_cast<int32_t>(c.count)) << c.text;
        // Ends the test on a mismatch, because the loop below indexes the list up to c.count.
        ASSERT_EQ(recorded().size(), c.count) << c.text;
        for (size_t i = 0; i < c.count; ++i) {
            bool expect_nil = std::find(c.nil_at.begin(), c.nil_at.end(), static_cast<int>(i)) != c.nil_at.end();
            EXPECT_EQ(recorded()[i].is_nil(), expect_nil) << c.text << " argument " << i + 1;
        }
    }
    // Reads what the last row of the table left in the recorder, so a row added after it changes
    // this check.
    EXPECT_EQ(string_of(recorded()[1]), "x");

    Error e = failure("1 + NOSUCHFN(2)");
    EXPECT_EQ(e.gencode, EG_NOFUNC);
    EXPECT_EQ(e.position, 5);
    // a function registered after compiling is found when evaluated
    Ref<Block> later = compile("LATERFN(20)");
    register_function("LATERFN", [](Args a) { return add(a[0], Value(1)); });
    EXPECT_EQ(later->eval({}).long_value(), 21);
}

TEST(Compiler, CodeBlockLiterals) {
    register_recorder();
    Ref<Block> b = compile("{|a,b| a+b}");
    EXPECT_EQ(b->param_count(), 2);
    EXPECT_EQ(b->text(), "{|a,b| a+b}");
    // Surplus arguments are ignored and missing ones are NIL; 99 has no parameter to go to.
    EXPECT_EQ(b->eval({Value(1), Value(2), Value(99)}).long_value(), 3);
    EXPECT_EQ(compile("{|mPdName,mPdType | mPdType}")->eval({Value(1), Value(2)}).long_value(), 2);
    EXPECT_TRUE(compile("{|a,b| b}")->eval({Value(1)}).is_nil());
    EXPECT_TRUE(compile("{||}")->eval({}).is_nil());
    // The value of a list is that of its last expression. Blanks around the literal do not stop
    // the text from being taken as the block itself.
    EXPECT_EQ(compile(" {|| 1, 2, 3} ")->eval({}).long_value(), 3);

    // a literal inside an expression is a value; nested blocks see the
    // parameters of the blocks around them, also after those returned
    Value made = macro("{|x| {|y| x+y}}");
    ASSERT_TRUE(made.is_block());
    Value adder = eval(made, {Value(10)});
    ASSERT_TRUE(adder.is_block());
    EXPECT_EQ(adder.block_value()->text(), "{|y| x+y}");
    EXPECT_EQ(eval(adder, {Value(5)}).long_value(), 15);
    // The first eval binds x to 3 and returns the middle block, the second returns the inner one,
    // and the third multiplies: 3*4 = 12. x has to be carried through a middle block that does not
    // mention it.
    EXPECT_EQ(compile("{|x| {|| {|z| x*z}}}")->eval({Value(3)}).block_value()->eval({}).block_value()->eval({Value(4)}).long_value(), 12);

    // parameters are variables: assignment, and captured by reference
    EXPECT_EQ(compile("{|a| a := a * 2, a}")->eval({Value(3)}).long_value(), 6);
    // The inner block shares x with the outer one. It was made while x was 1, yet gives 5 because
    // it reads x after the assignment.
    EXPECT_EQ(compile("{|x| b := {|| x}, x := 5, EVAL(b)}")->eval({Value(1)}).long_value(), 5);
    EXPECT_EQ(compile("{|s| EVAL({|t| s+t}, 2)}")->eval({Value(40)}).long_value(), 42);
    // a parameter hides a dynamic variable of the same name
    dyn::PrivateFrame frame;
    frame.declare("A"_sym, Value("dyn"));
    EXPECT_EQ(compile("{|a| a}")->eval({Value("param")}).string_value(), "param");
    EXPECT_EQ(run("A").string_value(), "dyn");
}

TEST(Compiler, ArraysAndSubscripts) {
    EXPECT_EQ(run("{1,{2,3}}[2][1]").long_value(), 2);
    EXPECT_EQ(run("{1,{2,3}}[2,2]").long_value(), 3);
    // Assignment through a parameter changes the array's elements, and a second subscript reaches
    // into the array nested at element 3.
    Value a = compile("{|a| a[2] := 'x', a[3][1] := 7, a}")->eval({Value(Array{1, 2, Array{0}})});
    EXPECT_EQ(string_of(a.array_value().at(2)), "x");
    EXPECT_EQ(a.array_value().at(3).array_value().at(1).long_value(), 7);
    Error e = failure("{1,2}[3]");
    EXPECT_EQ(e.gencode, EG_BOUND);
    // Points at the subscript expression inside the brackets, not at the bracket in column 6.
    EXPECT_EQ(e.position, 7);
    EXPECT_EQ(failure("{1,2}[0]").gencode, EG_BOUND);
    EXPECT_EQ(failure("'abc'[1]").gencode, EG_ARG);
    EXPECT_EQ(failure("{1}['1']").gencode, EG_ARG);
    // every evaluation makes a new array
    Ref<Block> b = compile("{1}");
    // An array literal must not be kept as one shared constant: a caller that changed the array it
    // got would alter what later evaluations return.
    EXPECT_FALSE(b->eval({}).array_value().same(b->eval({}).array_value()));
}

// ---- Names -------------------------------------------------------------------------

TEST(Compiler, DynamicVariables) {
    Symbol x("CTESTX");
    dyn::PrivateFrame frame;
    frame.declare(x, Value(2));
    EXPECT_EQ(run("ctestx * 3").long_value(), 6);
    // M-> and MEMVAR-> both name the dynamic variable, so the sum is 2 + 2.
    EXPECT_EQ(run("M->CTESTX + MEMVAR->ctestx").long_value(), 4);
    // An assignment yields the value it stored and writes to the variable already declared.
    EXPECT_EQ(run("CTESTX := CTESTX + 1").long_value(), 3);
    EXPECT_EQ(dyn::get(x).long_value(), 3);

    // assignment to an undeclared name creates a public variable
    Symbol fresh("CTEST_LAYOUT_HEADLINES");
    EXPECT_FALSE(dyn::exists(fresh));
    EXPECT_EQ(run("{|| CTEST_LAYOUT_HEADLINES:=13, CTEST_LAYOUT_ITEMLINES:=1}").long_value(), 1);
    EXPECT_EQ(dyn::get(fresh).long_value(), 13);
    // Assignments group from the right: b gets 4, then a gets the value of that assignment.
    EXPECT_EQ(run("a := b := 4, a + b").long_value(), 8);
    // Public variables do not end with the frame. Left in place, they would be found by later
    // tests and would break the exists check above on a repeated run.
    dyn::release_public(fresh);
    dyn::release_public("CTEST_LAYOUT_ITEMLINES"_sym);
    dyn::release_public("A"_sym);
    dyn::release_public("B"_sym);

    Error e = failure("1 + NOSUCHVARIABLE");
    EXPECT_EQ(e.gencode, EG_NOVAR);
    EXPECT_EQ(e.position, 5);
    EXPECT_NE(e.description.find("NOSUCHVARIABLE"), std::string::npos);
    EXPECT_EQ(failure("FIELD->CTESTX").gencode, EG_NOVAR);  // a variable is not a field
}

TEST(Compiler, FieldsOfWorkAreas) {
    MemTable ledger({{"GLDATE", Value::date(ymd_to_day(2024, 4, 1))}, {"GLAMOUNT", Value(-5)}, {"GLVTSERIES", Value("CB ")}});
    MemTable product({{"PDNAME", Value("aspirin")}, {"PDCODE", Value("P1")}, {"GLAMOUNT", Value(7)}});
    // The areas hold pointers to the tables, and the scope a pointer to the areas. This order of
    // declaration makes them go away in reverse, so no pointer outlives its target.
    MemAreas areas;
    areas.open("GRLEDGER", &ledger);
    areas.open("PRODUCT", &product);
    AreasScope scope(&areas);

    // The area opened last is the current one, so bare names read from PRODUCT.
    EXPECT_EQ(string_of(run("PDNAME")), "aspirin");                 // current area
    EXPECT_EQ(run("GLAMOUNT").long_value(), 7);              // the current area's, not the other's
    EXPECT_EQ(run("GRLEDGER->GLAMOUNT").long_value(), -5);
    // -5 from the ledger plus 7 twice from the current area gives 9; FIELD and _FIELD both mean
    // the current area.
    EXPECT_EQ(run("grledger->glamount + _FIELD->GLAMOUNT + FIELD->glamount").long_value(), 9);
    EXPECT_EQ(run("GRLEDGER->(GLAMOUNT * 2)").long_value(), -10);  // selected for the expression
    EXPECT_EQ(areas.selected, 2);                                  // and restored
    EXPECT_EQ(failure("GRLEDGER->(1 + NOSUCHNAME)").gencode, EG_NOVAR);
    EXPECT_EQ(areas.selected, 2);                                  // restored after an error too

    // a field hides a dynamic variable of the same name; M-> reaches the variable
    dyn::PrivateFrame frame;
    frame.declare("PDCODE"_sym, Value("var"));
    EXPECT_EQ(string_of(run("PDCODE")), "P1");
    EXPECT_EQ(string_of(run("M->PDCODE")), "var");

    // assignment writes the field
    run("PDNAME := 'paracetamol', GRLEDGER->GLVTSERIES := 'SA '");
    EXPECT_EQ(string_of(product["PDNAME"]), "paracetamol");
    EXPECT_EQ(string_of(ledger["GLVTSERIES"]), "SA ");

    Error e = failure("NOSUCHALIAS->X");
    EXPECT_EQ(e.gencode, EG_NOALIAS);
    EXPECT_EQ(e.position, 1);
    // A known alias without such a field gives the unknown-variable code; only an unknown alias
    // gives the alias code.
    EXPECT_EQ(failure("GRLEDGER->NOSUCHFIELD").gencode, EG_NOVAR);
    EXPECT_EQ(failure("NOSUCHALIAS->(1)").gencode, EG_NOALIAS);
}

TEST(Compiler, CompiledAgainstATableReadsFieldsByNumber) {
    register_recorder();
    MemTable fmt({{"FMTID", Value(7)}, {"FMTBLOCK", Value("Head")}, {"FMTLINENO", Value(-1)}});
    MemTable other({{"FMTID", Value(99)}});
    MemAreas areas;
    areas.open("FMT", &fmt);
    areas.open("OTHER", &other);  // current: another table with a field of the same name
    AreasScope scope(&areas);

    // The names are bound to fmt although OTHER is the current area.
    Ref<Block> key = compile_for("REC(FMTID, FMTBLOCK), FMTLINENO = -1", fmt);
    // Taken after compiling, which may itself look names up. Adding both tables also catches a
    // lookup that goes to the current area by mistake.
    int lookups = fmt.lookups + other.lookups;
    EXPECT_TRUE(key->eval({}).logical_value());
    // 7 comes from fmt; reading the current area would give 99.
    EXPECT_EQ(recorded()[0].long_value(), 7);
    EXPECT_EQ(string_of(recorded()[1]), "Head");
    // Only the field's place is fixed by compiling. Its value is read at evaluation, so the same
    // block now compares 3 with -1.
    fmt["FMTLINENO"] = Value(3);
    EXPECT_FALSE(key->eval({}).logical_value());
    EXPECT_EQ(fmt.lookups + other.lookups, lookups);  // no lookups when evaluated
    EXPECT_EQ(key->text(), "REC(FMTID, FMTBLOCK), FMTLINENO = -1");

    // names that are no field of the table fall back to the usual rules
    dyn::PrivateFrame frame;
    frame.declare("WIDTH"_sym, Value(10));
    EXPECT_EQ(compile_for("WIDTH + FMTID", fmt)->eval({}).long_value(), 17);
}

namespace {

// A variable kept in a plain member. It starts at 41, so exactly one increment gives the 42 the
// test expects.
class Counter : public Variable {
public:
    Value get() override { return value; }
    void set(const Value& v) override { value = v; }
    Value value = Value(41);
};

// Claims one variable and one function. An empty reference for other names hands them back to the
// compiler's usual rules, and lookups are counted whether claimed or not.
class TestScope : public Resolver {
public:
    Ref<Variable> variable(Symbol name) override {
        ++asked[name.name()];
        if (name == "PAGELINE"_sym) return counter;
        return {};
    }
    Ref<Block> function(Symbol name) override {
        // The added parentheses keep counts for functions apart from those for variables of the
        // same name.
        ++asked[name.name() + "()"];
        // The result depends on the argument count, so a sum shows whether the argument reached
        // the block: 80 without, 132 with one.
        if (name == "PAGEWIDTH"_sym) return make_block([](Args a) { return Value(a.size() == 0 ? 80 : 132); });
        return {};
    }
    Ref<Counter> counter = make<Counter>();
    std::map<std::string, int> asked;
};

}  // namespace

TEST(Compiler, ResolverClaimsNamesFirst) {
    register_recorder();
    Ref<TestScope> scope = make<TestScope>();
    CompileOptions options;
    options.resolver = scope;
    dyn::PrivateFrame frame;
    frame.declare("PAGELINE"_sym, Value("dyn"));
    frame.declare("OTHERVAR"_sym, Value(1));

    Ref<Block> b = compile("PAGELINE := PAGELINE + 1, PageWidth() + PAGEWIDTH(1) + M->PAGELINE + OTHERVAR + REC()", options);
    // The assignment runs first, so M->PAGELINE adds 42: the resolver is asked for M-> names too,
    // and the dynamic variable holding a text is never read. REC() adds 0.
    EXPECT_EQ(b->eval({}).long_value(), 80 + 132 + 42 + 1 + 0);
    EXPECT_EQ(scope->counter->value.long_value(), 42);
    EXPECT_EQ(string_of(dyn::get("PAGELINE"_sym)), "dyn");
    // The text names PAGELINE three times and PAGEWIDTH twice, yet the resolver is asked once for
    // each.
    EXPECT_EQ(scope->asked["PAGELINE"], 1);  // asked once per name
    EXPECT_EQ(scope->asked["PAGEWIDTH()"], 1);
    EXPECT_EQ(scope->asked["REC()"], 1);
    // block parameters come before the scope
    EXPECT_EQ(compile("{|pageline| pageline}", options)->eval({Value(5)}).long_value(), 5);
    // macros inside see the scope too
    EXPECT_EQ(compile("&('PageWidth()')", options)->eval({}).long_value(), 80);
}

namespace {

// A small server object whose data is reached in two ways: through declared variables, and through
// a map that answers names the class does not declare.
class CSERVER : public Object {
    RT_CLASS(CSERVER)
public:
    // The underscore avoids the EOF macro of the C library; expressions see the variable as EOF
    // through the class definition.
    Value EOF_ = Value(false);
    Value CHILD;
    std::map<std::string, Value> fields;
    // Keys must be upper case, as symbol names are. A text and a symbol literal both work as the
    // argument, and an unknown name adds an entry to the map.
    Value FIELDGET(Args a) { return fields[a[0].as_symbol().name()]; }
    Value SKIP(Args) {
        EOF_ = Value(true);
        return Value();
    }
    // Reached for names that are no declared variable. Names missing from the map go on to the
    // base class, which raises the error tested below.
    Value NOIVARGET(Symbol name) override {
        auto it = fields.find(name.name());
        return it == fields.end() ? Object::NOIVARGET(name) : it->second;
    }
};

}  // namespace

const Class& CSERVER::static_class() {
    // Built once, on the first call; later calls return the same class.
    static const Class& c = ClassDef<CSERVER>("CSERVER")
                                .creatable()
                                .ivar("EOF", &CSERVER::EOF_)
                                .ivar("CHILD", &CSERVER::CHILD)
                                .method("FIELDGET", &CSERVER::FIELDGET)
                                .method("SKIP", &CSERVER::SKIP)
                                .build();
    return c;
}

TEST(Compiler, MessagesToObjects) {
    // Builds the class before create looks it up by name.
    CSERVER::static_class();
    Ref<CSERVER> server = ref_cast<CSERVER>(create("CSERVER"_sym));
    Ref<CSERVER> child = ref_cast<CSERVER>(create("CSERVER"_sym));
    server->fields["CFLAG"] = Value("N");
    server->fields["GLDATE"] = Value::date(5);
    server->CHILD = Value(child);
    Ref<Block> b = compile("{|Server| Server:FIELDGET('CFLAG') == 'N' .and. !Server:EOF}");
    EXPECT_TRUE(b->eval({Value(server)}).logical_value());
    EXPECT_EQ(compile("{|gl| gl:GlDate}")->eval({Value(server)}).date_value(), 5);  // through NOIVARGET
    // Only the child is skipped, so the EOF read afterwards is its own and not the server's.
    EXPECT_TRUE(compile("{|o| o:child:skip(), o:CHILD:EOF}")->eval({Value(server)}).logical_value());
    EXPECT_TRUE(child->EOF_.logical_value());
    // Assignment works at the end of a chain of messages, and the variable takes a text although
    // it held a logical.
    EXPECT_EQ(compile("{|o| o:child:eof := 'x'}")->eval({Value(server)}).string_value(), "x");
    EXPECT_EQ(string_of(child->EOF_), "x");
    EXPECT_EQ(compile("{|o| o:FieldGet(#CFLAG)}")->eval({Value(server)}).string_value(), "N");

    Error e;
    // The failure helper evaluates without arguments, so this block, which needs the object, is
    // caught by hand.
    try {
        compile("{|o| 1 + o:NOSUCH}")->eval({Value(server)});
        ADD_FAILURE();
    } catch (const Error& err) {
        e = err;
    }
    EXPECT_EQ(e.gencode, EG_NOVARMETHOD);
    // The position is that of the message name after the colon. Reading an unknown name and
    // calling an unknown method give different codes.
    EXPECT_EQ(e.position, 12);
    EXPECT_EQ(e.source, "{|o| 1 + o:NOSUCH}");
    try {
        compile("{|o| o:NOSUCHMETHOD(1)}")->eval({Value(server)});
        ADD_FAILURE();
    } catch (const Error& err) {
        EXPECT_EQ(err.gencode, EG_NOMETHOD);
        EXPECT_EQ(err.position, 8);
    }
}

TEST(Compiler, Macros) {
    dyn::PrivateFrame frame;
    frame.declare("CEXPR"_sym, Value("1 + 2"));
    frame.declare("CNAME"_sym, Value("CTARGET"));
    frame.declare("CTARGET"_sym, Value(0));
    // The macro's value enters as a unit: (1+2)*2 = 6. Pasting the text in place would give 1+2*2
    // = 5.
    EXPECT_EQ(run("&CEXPR * 2").long_value(), 6);
    // Expansion happens once: the joined text CEXPR is evaluated to that variable's content, which
    // is not evaluated again.
    EXPECT_EQ(string_of(run("&('CEX' + 'PR')")), "1 + 2");
    EXPECT_EQ(run("&('2' + '*3')").long_value(), 6);
    // The text in CNAME names the target, so CTARGET is written and CNAME keeps its text.
    EXPECT_EQ(run("&CNAME := 5").long_value(), 5);
    EXPECT_EQ(dyn::get("CTARGET"_sym).long_value(), 5);
    EXPECT_EQ(run("&CNAME + 1").long_value(), 6);
    EXPECT_EQ(failure("{|| &(\"1 +\")}").gencode, EG_SYNTAX);
    EXPECT_EQ(failure("&CTARGET").gencode, EG_ARG);  // not a text
    frame.declare("CBAD"_sym, Value("1 + 'x'"));
    Error e = failure("0, &CBAD");
    EXPECT_EQ(e.gencode, EG_ARG);
    EXPECT_EQ(e.position, 3);  // in the macro's text
    EXPECT_EQ(e.source, "1 + 'x'");
    // The expanded text 1 + 2 is not something that can be assigned to.
    EXPECT_EQ(failure("&CEXPR := 1").gencode, EG_SYNTAX);
}

TEST(Compiler, MacroTextCannotSeeParametersButFindsVariables) {
    dyn::PrivateFrame frame;
    frame.declare("P"_sym, Value("variable"));
    // A macro's text is compiled apart from the block around it, so the parameter p is unknown
    // there and P is looked up as a dynamic variable.
    EXPECT_EQ(string_of(compile("{|p| &('P')}")->eval({Value("parameter")})), "variable");
}

TEST(Compiler, MacroEvaluatesOnceAndCompileKeepsALiteralBlock) {
    // Only a brace followed directly by a bar opens a block; this one opens an array of two
    // arrays.
    Value v = macro("{ {'Cash', 1}, {'Credit', 2} }");
    ASSERT_TRUE(v.is_array());
    EXPECT_EQ(string_of(v.array_value().at(2).array_value().at(1)), "Credit");
    Value b = macro("{|x| x * 2}");
    ASSERT_TRUE(b.is_block());
    EXPECT_EQ(eval(b, {Value(4)}).long_value(), 8);
    EXPECT_EQ(compile("{|x| x * 2}")->eval({Value(4)}).long_value(), 8);
    EXPECT_EQ(compile(" {|x| x * 2} ")->param_count(), 1);
    // With something after the block, the text is an ordinary list, and the compiled block around
    // it has no parameters. When the literal is the whole text, compile returns that block itself.
    EXPECT_EQ(compile("{|x| x * 2}, 1")->param_count(), 0);
    EXPECT_THROW(macro("1 +"), Error);
}

// ---- Errors ------------------------------------------------------------------------

TEST(Compiler, SyntaxErrorsCarryPositions) {
    struct Case {
        const char* text;
        int position;
        const char* words;  // part of the description
    };
    // Where the text ends too early, the position is one past its last character: "1 +" gives 4.
    // An unterminated string points at its opening delimiter, and an invalid assignment at the :=
    // operator.
    const Case cases[] = {
        {"", 1, "empty"},
        {"   ", 4, "empty"},
        {"1 +", 4, "end of text"},
        {"(1", 3, "')' expected"},
        {"'abc", 1, "unterminated string"},
        {"[abc", 1, "unterminated string"},
        {"1 + @", 5, "'@'"},
        {"1 2", 3, "unexpected number"},
        {"f(1,2", 6, "')' expected"},
        {"f(1 2)", 5, "',' or ')' expected"},
        {"{|a a| 1}", 5, "',' or '|' expected"},
        {"{|a, a| 1}", 6, "named twice"},
        {"{|1| 1}", 3, "parameter name expected"},
        {"{|| 1", 6, "'}' expected"},
        {"{1, 2", 6, "'}' expected"},
        {"a[1", 4, "']' expected"},
        {"x:", 3, "name expected after ':'"},
        {"x:1", 3, "name expected after ':'"},
        {"3 := 4", 3, "invalid target"},
        {"a + b := 4", 7, "invalid target"},
        {"IIF(1,2,3,4)", 1, "at most three"},
        {"ALIAS->", 8, "name or '(' expected"},
        {"FIELD->(1)", 8, "name expected"},
        {"& x", 1, "right after '&'"},
        {"1..2", 2, "unexpected '.'"},
        {"12abc", 1, "invalid number"},
        {"# x", 1, "name expected after '#'"},
        {"a == == b", 6, "unexpected '=='"},
        {"f(a;b)", 4, "';'"},
        {"To &_PARTYNAME, ", 4, "unexpected '&'"},
    };
    for (const Case& c : cases) {
        // A new Error for each row, so a result left by the row before cannot satisfy the checks.
        Error e;
        Ref<Block> b = try_compile(c.text, {}, &e);
        EXPECT_FALSE(b) << c.text;
        EXPECT_EQ(e.gencode, EG_SYNTAX) << c.text;
        EXPECT_EQ(e.position, c.position) << c.text << ": " << e.description;
        EXPECT_NE(e.description.find(c.words), std::string::npos) << c.text << ": " << e.description;
        EXPECT_EQ(e.source, c.text);
        EXPECT_THROW(compile(c.text), Error) << c.text;
    }
}

TEST(Compiler, RunTimeErrorsCarryPositionAndText) {
    register_recorder();
    struct Case {
        const char* text;
        int gencode;
        int position;
    };
    // Operators are reported at their own column and calls at the function name. BOOM's error is
    // created without a position, so the one reported, 10, is that of the call.
    const Case cases[] = {
        {"1 + 'a'", EG_ARG, 3},
        {"'a' + 1 - 2", EG_ARG, 5},
        {"2 * (3 - .t.)", EG_ARG, 8},
        {"1/0", EG_ZERODIV, 2},
        {"-'x'", EG_ARG, 1},
        {"REC(1) + BOOM(2)", EG_ARG, 10},
        {"{|| NOFN9()}", EG_NOFUNC, 5},
        {"{|a| a[5]}", EG_ARG, 8},
    };
    for (const Case& c : cases) {
        Error e = failure(c.text);
        EXPECT_EQ(e.gencode, c.gencode) << c.text;
        EXPECT_EQ(e.position, c.position) << c.text;
        EXPECT_EQ(e.source, c.text) << c.text;
    }
    // an error inside a nested literal points into the whole text
    try {
        compile("{|x| EVAL({|y| y + x}, 'a')}")->eval({Value(1)});
        ADD_FAILURE();
    } catch (const Error& e) {
        // Column 18 is the inner plus, counted from the start of the outer text; it fails because
        // y is 'a' and x is 1.
        EXPECT_EQ(e.position, 18);
        EXPECT_EQ(e.source, "{|x| EVAL({|y| y + x}, 'a')}");
    }
}

TEST(Compiler, LimitsGiveErrorsNotCrashes) {
    register_recorder();
    // The texts below nest through a different construct each: parentheses, signs, subscripts,
    // blocks, then assignments. Each must stop with an error before recursion uses up the stack.
    std::string deep = std::string(300, '(') + "1" + std::string(300, ')');
    Error e;
    EXPECT_FALSE(try_compile(deep, {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    EXPECT_FALSE(try_compile(std::string(300, '-') + "1", {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    std::string subscripts = "{1}";
    for (int i = 0; i < 300; ++i) subscripts += "[1]";
    EXPECT_FALSE(try_compile(subscripts, {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    std::string blocks;
    for (int i = 0; i < 300; ++i) blocks += "{||";
    blocks += "1" + std::string(300, '}');
    EXPECT_FALSE(try_compile(blocks, {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    std::string assignments;
    for (int i = 0; i < 20000; ++i) assignments += "x:=";
    EXPECT_FALSE(try_compile(assignments + "1", {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    // The length is checked before the content: a text of blanks would otherwise be reported as
    // empty.
    EXPECT_FALSE(try_compile(std::string(kMaxTextLength + 1, ' '), {}, &e));
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);

    // nesting within the limit compiles; long flat chains do not nest
    std::string ok = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(run(ok).long_value(), 1);
    std::string sum = "1";
    // Ten thousand additions group from the left into one flat chain, so the nesting limit must
    // not count them.
    for (int i = 0; i < 10000; ++i) sum += "+1";
    EXPECT_EQ(run(sum).long_value(), 10001);
    std::string conj = ".T.";
    for (int i = 0; i < 5000; ++i) conj += " .AND. .T.";
    EXPECT_TRUE(run(conj).logical_value());

    // code blocks evaluating themselves, and macros expanding themselves
    e = failure("b := {|| EVAL(b)}, EVAL(b)");
    EXPECT_EQ(e.gencode, EG_COMPLEXITY);
    dyn::PrivateFrame frame;
    frame.declare("CSELF"_sym, Value("&CSELF"));
    EXPECT_EQ(failure("&CSELF").gencode, EG_COMPLEXITY);
    dyn::release_public("B"_sym);

    // limits for untrusted text: steps and text sizes
    {
        EvalLimitsScope limits({1000, 0});
        // Each level calls f twice, so 40 levels mean about 2^40 evaluations. The depth stays
        // small, and only the step limit can end this.
        e = failure("f := {|n| iif(n > 0, EVAL(f, n-1) + EVAL(f, n-1), 0)}, EVAL(f, 40)");
        EXPECT_EQ(e.gencode, EG_LIMIT);
    }
    {
        EvalLimitsScope limits({0, 1000});
        // Nine doublings turn 2 characters into 1024, the first single text longer than 1000.
        e = failure("s := 'ab', s := s+s, s := s+s, s := s+s, s := s+s, s := s+s, s := s+s, s := s+s, s := s+s, s := s+s");
        EXPECT_EQ(e.gencode, EG_LIMIT);
    }
    dyn::release_public("F"_sym);
    dyn::release_public("S"_sym);
    // Ordinary evaluation works again once the limit scopes have ended, so an evaluation cut short
    // leaves nothing behind.
    EXPECT_EQ(run("1+1").long_value(), 2);
}

TEST(Compiler, ConstantsAreFoldedWithoutChangingResults) {
    SettingsScope keep;
    // a folded prefix gives what evaluation would give
    dyn::PrivateFrame frame;
    frame.declare("CN"_sym, Value(4));
    // The constant part 1 + 2 * 3 gives 7, and CN adds 4.
    EXPECT_EQ(run("1 + 2 * 3 + CN").long_value(), 11);
    EXPECT_EQ(string_of(run("'a' + 'b' + 'c'")), "abc");
    // folding does not hide errors nor their positions
    Error e = failure("1 + 2 + 'x'");
    // The second plus: folding 1 + 2 must keep the position of the operator that fails.
    EXPECT_EQ(e.position, 7);
    // division and comparison follow the switches when evaluated
    Ref<Block> q = compile("1/3");
    settings().decimals = 4;
    EXPECT_EQ(q->eval({}).decimals(), 4);
    Ref<Block> eq = compile("'AB' = 'A'");
    settings().exact = false;
    EXPECT_TRUE(eq->eval({}).logical_value());
    settings().exact = true;
    EXPECT_FALSE(eq->eval({}).logical_value());
}

// a + b is built in a's own storage only when a is a fresh result that
// nothing else holds: variables, parameters and literals keep their texts.
TEST(Compiler, JoiningTextsLeavesTheirPartsAlone) {
    register_library();
    dyn::PrivateFrame frame;
    frame.declare("CA"_sym, Value(std::string("abc")));
    EXPECT_EQ(string_of(run("CA + 'd'")), "abcd");
    // CA + 'e' is a fresh text that 'f' may be appended to, but the first join must copy, or CA
    // would change.
    EXPECT_EQ(string_of(run("CA + 'e' + 'f'")), "abcef");
    EXPECT_EQ(string_of(run("CA")), "abc");
    Ref<Block> lit = compile("'xy' + CA");
    EXPECT_EQ(string_of(lit->eval({})), "xyabc");
    // The second evaluation is the real check: had the first appended to the literal's own
    // storage, this would give xyabcabc.
    EXPECT_EQ(string_of(lit->eval({})), "xyabc");
    Ref<Block> param = compile("{|x| x + 'y' + 'z'}");
    Value x(std::string("pq"));
    EXPECT_EQ(string_of(param->eval({x})), "pqyz");
    // The caller still holds x, so the block must not append to the parameter's text.
    EXPECT_EQ(string_of(x), "pq");
    EXPECT_EQ(string_of(run("DTOS(STOD('20240401')) + 'P1' + CA")), "20240401P1abc");
    EXPECT_EQ(string_of(run("UPPER(CA) + REPLICATE('c', 40) + 'd'")), "ABC" + std::string(40, 'c') + "d");
    EXPECT_EQ(string_of(run("UPPER(CA) + CA + UPPER(CA)")), "ABCabcABC");
}

TEST(Compiler, OneBlockEvaluatedOnSeveralThreads) {
    register_recorder();
    // The inner block captures n, so evaluations running at the same time must each have their own
    // n although they share the compiled block.
    Ref<Block> b = compile("{|n| EVAL({|x| x * 2}, n) + 1}");
    std::vector<std::thread> threads;
    // Sized before the threads start, and each thread adds only to its own element, so no lock is
    // needed.
    std::vector<int64_t> sums(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) sums[static_cast<size_t>(t)] += b->eval({Value(i)}).long_value();
        });
    }
    // The sums may be read only after the threads have been joined.
    for (auto& th : threads) th.join();
    // Each evaluation gives 2i + 1. Over i from 0 to 1999 that is 2 * 1999000 + 2000 = 4000000.
    for (int64_t s : sums) EXPECT_EQ(s, 2 * (1999 * 2000 / 2) + 2000);
}
