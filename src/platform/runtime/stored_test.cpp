// The restricted set of stored texts in the compiler: hostile calls refused
// while compiling, naming the routine and the origin, in every way the
// runtime's own language reaches them; the scope carried into & and into
// what C++ compiles while a stored text runs; messages only to reachable
// objects; a long run stopped by its watch; index keys that only compute;
// no stored text writing a table; the bounds of memory and time.
#include "platform/runtime/stored.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "platform/os/test_folder.h"
#include "platform/os/test_cpu.h"
#include "platform/os/test_heap.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/expr_test_support.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/library.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/weight.h"

using namespace rt;

namespace stored_test {

// A window of the test's own: no class stored texts reach.
class HOSTILEWINDOW : public Object {
    RT_CLASS(HOSTILEWINDOW)
public:
    int closed = 0;
    Value CAPTION;
};
const Class& HOSTILEWINDOW::static_class() {
    static const Class& c = ClassDef<HOSTILEWINDOW>("HOSTILEWINDOW")
                                .creatable()
                                .ivar("CAPTION", &HOSTILEWINDOW::CAPTION)
                                .method("CLOSE", std::function<Value(HOSTILEWINDOW&, Args)>([](HOSTILEWINDOW& w, Args) {
                                            ++w.closed;
                                            return Value(true);
                                        }))
                                .build();
    return c;
}

class StoredTexts : public os::test::TempFolder {
protected:
    void SetUp() override {
        TempFolder::SetUp();
        register_library();
        HOSTILEWINDOW::static_class();
    }
    CompileOptions stored(const std::string& what = "print format 7, block Lines") {
        CompileOptions o;
        o.stored = stored_origin(what);
        return o;
    }
    // The error a stored text raises, compiled and run; none: a failure.
    Error refusal(const std::string& text, const CompileOptions& options) {
        try {
            compile(text, options)->eval({});
        } catch (const Error& e) {
            return e;
        }
        ADD_FAILURE() << "no error from " << text;
        return Error();
    }
    // Each text run alone, then in a run with later texts after it
    // (`within`, which sees what the text did), then ending in an error:
    // after each, `as_before` holds.
    template <size_t N>
    void each_road(const char* const (&texts)[N], const std::function<void()>& within,
                   const std::function<void()>& as_before) {
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            compile(text, stored())->eval({});
            as_before();
            {
                StoredRunScope run;
                compile(text, stored())->eval({});
                within();
            }
            as_before();
            EXPECT_THROW(compile(std::string(text) + ", nNowhere + 1", stored())->eval({}), Error);
            as_before();
        }
    }
    SettingsScope keep_settings;
    dyn::PrivateFrame frame;
};

TEST_F(StoredTexts, HostileCallsAreRefusedWhileCompilingNamingTheRoutineAndTheFormat) {
    storedtest::Paths p(root);
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kDirect)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        const Error e = refusal(h.text, stored());
        EXPECT_EQ(e.gencode, EG_UNSUPPORTED);
        EXPECT_TRUE(storedtest::names(e.description, h, "print format 7, block Lines"));
        // Refused at compile time: the direct forms do not compile at all.
        if (h.way == "direct" || h.way == "mixed case" || h.way == "blanks" || h.way == "code block") {
            Error why;
            EXPECT_FALSE(try_compile(h.text, stored(), &why));
            EXPECT_EQ(why.operation, h.function);
            EXPECT_GT(why.position, 0);
        }
    }
    // A text kept in a field of a table, reached through & by the field's
    // name or through its alias.
    test::MemTable t({{"NOTE", Value("")}});
    test::MemAreas areas;
    areas.open("PARTY", &t);
    test::AreasScope scope(&areas);
    for (const auto& [fn, call] : storedtest::hostile_calls(p)) {
        t["NOTE"] = Value(call);
        for (const char* text : {"&(NOTE)", "PARTY->(&NOTE)", "&(PARTY->NOTE)"}) {
            SCOPED_TRACE(std::string(text) + " holding " + call);
            EXPECT_TRUE(storedtest::names(refusal(text, stored()).description, {fn, text, text},
                                          "print format 7, block Lines"));
        }
    }
    EXPECT_TRUE(storedtest::nothing_ran(p));
    // The same text of the program's own runs: the marker shows what a
    // text that was not refused would have done.
    compile("MEMOWRIT(\"" + p.marker + "\", \"x\")")->eval({});
    EXPECT_TRUE(std::filesystem::exists(p.marker));
}

TEST_F(StoredTexts, TheLibraryAndFieldsStayOpenToStoredTexts) {
    test::MemTable t({{"NAME", Value("shah medicals")}, {"AMT", Value(12.5)}});
    test::MemAreas areas;
    areas.open("PARTY", &t);
    test::AreasScope scope(&areas);
    const std::pair<const char*, const char*> texts[] = {
        {"Upper(Left(NAME, 4)) + PadL(Str(AMT, 6, 2), 8)", "SHAH   12.50"},
        {"IIF(Empty(PARTY->NAME), 'none', Proper(PARTY->NAME))", "Shah Medicals"},
        {"&('AllTrim(NAME)')", "shah medicals"},
        {"Eval({|x| Transform(x, '999.99')}, AMT)", " 12.50"},
        {"DToS(SToD('20240405'))", "20240405"},
    };
    for (const auto& [text, want] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(compile(text, stored())->eval({}).as_string(), want);
    }
}

TEST_F(StoredTexts, AScopeHoldsEveryTextCompiledWhileItLivesAndBlocksCarryItIntoWhatTheyCompile) {
    storedtest::Paths p(root);
    const std::string write = "MEMOWRIT(\"" + p.marker + "\", \"x\")";
    {
        // A text compiled with default options under the scope is a stored text.
        StoredTextScope scope("report definition SALE2");
        Error e;
        EXPECT_FALSE(try_compile(write, {}, &e));
        EXPECT_EQ(e.description, "MEMOWRIT is not allowed in report definition SALE2");
        EXPECT_EQ(stored_text_running()->what(), "report definition SALE2");
    }
    EXPECT_EQ(stored_text_running(), nullptr);
    // Program code that compiles a text while a stored text runs (as
    // NEVALUATE and CTOB do) compiles it under the stored text's name, even
    // long after the stored text was compiled.
    dyn::set_public(Symbol("BCOMPILE"), Value(make_block([&](Args) { return macro(write); })));
    Ref<Block> b = compile("Eval(M->BCOMPILE)", stored("voucher type S  "));
    EXPECT_EQ(stored_text_running(), nullptr);
    try {
        b->eval({});
        ADD_FAILURE() << "ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.description, "MEMOWRIT is not allowed in voucher type S  ");
    }
    // A block the stored text made, kept and evaluated later by the program.
    dyn::set_public(Symbol("CHOSTILE"), Value(write));
    Value kept = macro("{|| &CHOSTILE}", stored("day book M1"));
    ASSERT_TRUE(kept.is_block());
    try {
        eval(kept);
        ADD_FAILURE() << "ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.description, "MEMOWRIT is not allowed in day book M1");
    }
    // The program's own text with the same call, outside any stored text.
    EXPECT_FALSE(std::filesystem::exists(p.marker));
    macro(write);
    EXPECT_TRUE(std::filesystem::exists(p.marker));
    dyn::release_public(Symbol("BCOMPILE"));
    dyn::release_public(Symbol("CHOSTILE"));
}

TEST_F(StoredTexts, AFunctionNoOneJudgedIsRefusedAndANameNeverRegisteredStaysUndefined) {
    register_function("UNJUDGEDTESTFN", [](Args) { return Value(1); });
    Error e;
    EXPECT_FALSE(try_compile("UnjudgedTestFn()", stored(), &e));
    EXPECT_EQ(e.description, "UNJUDGEDTESTFN is not allowed in print format 7, block Lines");
    EXPECT_EQ(compile("UnjudgedTestFn()")->eval({}).number_value(), 1);
    // A typo compiles and fails when run, as before, whatever is registered
    // under the name later (and compiled again, that is refused unjudged).
    Ref<Block> typo = compile("NoSuchRoutineYet(1)", stored());
    register_function("NOSUCHROUTINEYET", [](Args) { return Value(2); });
    EXPECT_EQ(refusal("NoSuchRoutineYet(1)", stored()).gencode, EG_UNSUPPORTED);
    try {
        typo->eval({});
        ADD_FAILURE() << "ran";
    } catch (const Error& x) {
        EXPECT_EQ(x.gencode, EG_NOFUNC);
    }
}

TEST_F(StoredTexts, MessagesReachOnlyTheClassesJudgedReachable) {
    Ref<HOSTILEWINDOW> w = make<HOSTILEWINDOW>();
    dyn::set_public(Symbol("OWINDOW"), Value(w));
    // A message the set allows by name, to an object of a class it does not reach.
    const Error e = refusal("OWINDOW:Close()", stored());
    EXPECT_EQ(e.gencode, EG_UNSUPPORTED);
    EXPECT_EQ(e.description, "Message CLOSE to HOSTILEWINDOW is not allowed in print format 7, block Lines");
    EXPECT_EQ(refusal("OWINDOW:CAPTION := 'x'", stored()).gencode, EG_UNSUPPORTED);
    EXPECT_EQ(refusal("OWINDOW:CAPTION", stored()).gencode, EG_UNSUPPORTED);
    EXPECT_EQ(refusal("&('OWINDOW:Close()')", stored()).gencode, EG_UNSUPPORTED);
    EXPECT_EQ(w->closed, 0);
    EXPECT_TRUE(w->CAPTION.is_nil());
    // Messages refused by name fail to compile, whatever the object.
    for (const char* text : {"OWINDOW:CopyDB('x.dbf')", "OWINDOW:PrintOn()", "OWINDOW:Zap()",
                             "OWINDOW:SomethingNoOneJudged()"}) {
        SCOPED_TRACE(text);
        Error why;
        EXPECT_FALSE(try_compile(text, stored(), &why));
        EXPECT_EQ(why.gencode, EG_UNSUPPORTED);
    }
    // The program's own text reaches the window.
    compile("OWINDOW:Close()")->eval({});
    EXPECT_EQ(w->closed, 1);
    dyn::release_public(Symbol("OWINDOW"));
}

TEST_F(StoredTexts, ARunThatNeverEndsIsStoppedByItsWatchWithinASecond) {
    Ref<Block> step = compile("nTurns := nTurns + 1", stored("report definition LOOP"));
    frame.declare(Symbol("NTURNS"), Value(0));
    // The watch says stop once the run has had 300 ms of the processor, and
    // the run ends within a second of the processor's time after: counted
    // in the thread's own time, as a busy machine gives the thread less of
    // the clock's.
    const auto stop_at = os::test::thread_cpu_time() + std::chrono::milliseconds(300);
    StoredWatchScope watch([&] { return os::test::thread_cpu_time() < stop_at; });
    bool stopped = false;
    long turns = 0;
    try {
        for (;; ++turns) step->eval({});
    } catch (const Break& b) {
        stopped = b.value.is_symbol() && b.value.symbol_value() == stored_stop();
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(watch.stopped());
    EXPECT_LT(os::test::thread_cpu_time() - stop_at, std::chrono::seconds(1));
    EXPECT_GT(turns, 1000);
}

// One call of a routine whose own loop never ends (a routine cutting a
// hostile text into pieces) meets the run's time bound within the call, and
// its watch's Quit; the program's own call of it is not looked at.
TEST_F(StoredTexts, ARoutinesOwnLongLoopMeetsTheRunsTimeAndItsWatch) {
    StoredBoundsScope bounds({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(300)});
    long steps = 0;
    long until = -1;  // the loop's end; -1: none
    frame.declare(Symbol("BLOOP"), Value(make_block([&](Args) {
                      StoredLoop loop;
                      for (steps = 0; until < 0 || steps < until; ++steps) loop.step();
                      return Value(true);
                  })));
    const auto started = std::chrono::steady_clock::now();
    const Error e = refusal("Eval(bLoop)", stored("print format 9, block Lines"));
    EXPECT_EQ(e.gencode, EG_LIMIT) << e.text();
    EXPECT_EQ(e.description, "The run of print format 9, block Lines was stopped: it ran longer than 0.3 seconds");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_GT(steps, long(StoredLoop::kSteps));
    {
        bool asked = false;
        StoredWatchScope watch([&] {
            asked = true;
            return false;
        });
        bool stopped = false;
        try {
            compile("Eval(bLoop)", stored("report definition LOOP"))->eval({});
        } catch (const Break& b) {
            stopped = b.value.is_symbol() && b.value.symbol_value() == stored_stop();
        }
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(watch.stopped());
    }
    // The program's own long call, and a stored text's short one.
    StoredBoundsScope tight({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(0)});
    until = 50'000'000;
    EXPECT_TRUE(compile("Eval(bLoop)")->eval({}).logical_value());
    EXPECT_EQ(steps, until);
    until = long(StoredLoop::kSteps) - 1;
    EXPECT_TRUE(compile("Eval(bLoop)", stored())->eval({}).logical_value());
}

TEST_F(StoredTexts, AKeyComputesFromFieldsAndFunctionsAndNothingElse) {
    test::MemTable t({{"NAME", Value("ANAND")}, {"CODE", Value("A01")}, {"AMT", Value(12.5)}});
    test::MemAreas areas;
    areas.open("PARTY", &t);
    test::AreasScope scope(&areas);
    dyn::set_public(Symbol("CKEEP"), Value("kept"));
    dyn::set_public(Symbol("AKEEP"), Value(Array{Value(1)}));
    CompileOptions key;
    key.fields = &t;
    key.stored = stored_origin("index HOST of PARTY.CDX", StoredUse::Key);
    // What a key may be: the program's own kinds of keys.
    const std::pair<const char*, const char*> computed[] = {
        {"UPPER(NAME)+CODE", "ANANDA01"},
        {"PADL(STR(AMT,6,2),8)+IIF(EMPTY(CODE),'E','F')", "   12.50F"},
        {"DTOS(STOD('20240405'))+TRANSFORM(AMT,'999.99')", "20240405 12.50"},
        {"LEFT(NAME,2)+M->CKEEP", "ANkept"},
    };
    for (const auto& [text, want] : computed) {
        SCOPED_TRACE(text);
        EXPECT_EQ(compile(text, key)->eval({}).as_string(), want);
    }
    // What a key may not do, each refused naming what and the index; the
    // ones written straight are refused before anything runs.
    struct Case {
        const char* text;
        const char* named;
        bool at_compile;
    };
    const Case refused[] = {
        {"NAME+LEFT(FIELDPUT(2,'PWNED'),0)", "FIELDPUT", true},
        {"NAME+IIF(EMPTY(DBDELETE()),'','')", "DBDELETE", true},
        {"NAME+STR(DBSKIP(1))", "DBSKIP", true},
        {"NAME+IIF(RLOCK(),'','')", "RLOCK", true},
        {"NAME+IIF(DBSEEK('X'),'','')", "DBSEEK", true},
        {"NAME+LEFT(STR(AADD(M->AKEEP,2)),0)", "AADD", true},
        {"NAME+SETDATEFORMAT('yyyy')", "SETDATEFORMAT", true},
        {"NAME+IIF((M->CKEEP := 'gone')=='','','')", ":=", true},
        {"NAME+IIF((CODE := 'X')=='','','')", ":=", true},
        {"NAME+M->AKEEP:Something()", "SOMETHING", true},
        {"NAME+LEFT(M->CKEEP:Length,0)", "LENGTH", true},
        {"NAME+STR(AEVAL(M->AKEEP,{|x|x}))", "AEVAL", true},
        {"NAME+&('LEFT(FIELDPUT(2,[PWNED]),0)')", "FIELDPUT", false},
        {"NAME+MEMOWRIT('x','y')", "MEMOWRIT", true},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        Error why;
        const bool compiled = try_compile(c.text, key, &why) != nullptr;
        EXPECT_EQ(compiled, !c.at_compile);
        const Error e = compiled ? refusal(c.text, key) : why;
        EXPECT_TRUE(is_stored_refusal(e)) << e.text();
        EXPECT_NE(e.description.find(c.named), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("index HOST of PARTY.CDX"), std::string::npos) << e.description;
    }
    EXPECT_EQ(t["CODE"].as_string(), "A01");
    EXPECT_EQ(dyn::get(Symbol("CKEEP")).as_string(), "kept");
    EXPECT_EQ(dyn::get(Symbol("AKEEP")).array_value().size(), 1u);
    // Every function a key may call is one stored texts may call.
    for (std::string_view f : key_functions()) EXPECT_EQ(function_reach(Symbol(f)), Reach::Allowed) << f;
    dyn::release_public(Symbol("CKEEP"));
    dyn::release_public(Symbol("AKEEP"));
}

TEST_F(StoredTexts, AStoredTextWritesNoFieldOfATable) {
    test::MemTable t({{"NAME", Value("ANAND")}, {"AMT", Value(12.5)}});
    test::MemAreas areas;
    areas.open("PARTY", &t);
    test::AreasScope scope(&areas);
    struct Case {
        const char* text;
        const char* named;
    };
    const Case refused[] = {
        {"NAME := 'PWNED'", "NAME"},
        {"PARTY->NAME := 'PWNED'", "PARTY->NAME"},
        {"FIELD->NAME := 'PWNED'", "NAME"},
        {"_FIELD->AMT := 0", "AMT"},
        {"PARTY->(NAME := 'PWNED')", "NAME"},
        {"&('NAME') := 'PWNED'", "NAME"},
        {"&('NAME := [PWNED]')", "NAME"},
        {"Eval({|| AMT := 0})", "AMT"},
        {"FIELDPUT(1, 'PWNED')", "FIELDPUT"},
        {"DBAPPEND()", "DBAPPEND"},
        {"DBDELETE()", "DBDELETE"},
        {"RLOCK()", "RLOCK"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        const Error e = refusal(c.text, stored("report definition PWN, note R"));
        EXPECT_TRUE(is_stored_refusal(e)) << e.text();
        EXPECT_NE(e.description.find(c.named), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("report definition PWN, note R"), std::string::npos) << e.description;
    }
    EXPECT_EQ(t["NAME"].as_string(), "ANAND");
    EXPECT_EQ(t["AMT"].number_value(), 12.5);
    // Variables are the text's own to write for its run: a memory variable,
    // and a name that is no field.
    {
        StoredRunScope run;
        compile("M->NAME := 'mine', nTotal := AMT * 2", stored())->eval({});
        EXPECT_EQ(dyn::get(Symbol("NAME")).as_string(), "mine");
        EXPECT_EQ(dyn::get(Symbol("NTOTAL")).number_value(), 25);
    }
    EXPECT_FALSE(dyn::exists(Symbol("NAME")) || dyn::exists(Symbol("NTOTAL")));
    EXPECT_EQ(t["NAME"].as_string(), "ANAND");
}

// The memory variables a stored text makes or assigns hold for its run, so
// that its later texts (a format's next lines) read them, and go back when
// it ends: one it made is gone, one it changed has its value again, on every
// road a variable changes by and when the run ends in an error. What the
// program itself sets in a run is its own.
TEST_F(StoredTexts, TheVariablesATextMakesOrChangesGoBackWhenItsRunEnds) {
    dyn::set_public(Symbol("CPGM"), Value("mine"));
    frame.declare(Symbol("NPRV"), Value(1));
    // Routines of the program a text calls, which change variables for it.
    frame.declare(Symbol("BPUBLIC"), Value(make_block([](Args a) {
        dyn::set_public(Symbol(a[0].as_string()), a[1]);
        return Value();
    }, "{|c, v| public(c, v)}", 2)));
    frame.declare(Symbol("BRELEASE"), Value(make_block([](Args a) {
        dyn::release_public(Symbol(a[0].as_string()));
        return Value();
    }, "{|c| release(c)}", 1)));
    auto as_before = [&] {
        EXPECT_FALSE(dyn::exists(Symbol("NNEW")));
        EXPECT_EQ(dyn::get(Symbol("CPGM")).as_string(), "mine");
        EXPECT_EQ(dyn::get(Symbol("NPRV")).number_value(), 1);
    };
    const char* const texts[] = {
        "nNew := 5, cPgm := 'hostile', nPrv := 99",
        "M->nNew := 5, MEMVAR->cPgm := 'hostile', &('nPrv') := 99",
        "Eval({|| nNew := 5, cPgm := 'hostile', nPrv := 99})",
        "&('nNew := 5, cPgm := [hostile], nPrv := 99')",
        "Eval(bPublic, 'NNEW', 5), Eval(bPublic, 'CPGM', 'hostile'), nPrv := 99",
        "nNew := 5, Eval(bRelease, 'CPGM'), nPrv := 99",
    };
    each_road(texts, [&] {
        compile("nNew := nNew + 1, nPrv := nPrv + 1", stored())->eval({});
        EXPECT_EQ(dyn::get(Symbol("NNEW")).number_value(), 6) << "the run's later texts see what it set";
        EXPECT_EQ(dyn::get(Symbol("NPRV")).number_value(), 100);
    }, as_before);
    // A run that ends in an error puts back too.
    EXPECT_THROW(compile("nNew := 1, cPgm := 'hostile', nPrv := 2, nNowhere + 1", stored())->eval({}), Error);
    as_before();
    {
        StoredRunScope run;
        try {
            compile("nNew := 1, cPgm := 'hostile'", stored())->eval({});
            compile("nPrv := 2, nNowhere + 1", stored())->eval({});
            ADD_FAILURE() << "no error";
        } catch (const Error&) {
        }
    }
    as_before();
    // The program's own frames within the run: a private it declares there
    // ends with its frame; a public a text makes while it hides the name,
    // and a public the text makes beneath the program's private, are gone.
    {
        dyn::PrivateFrame outer;
        outer.declare(Symbol("CHID"), Value("program"));
        {
            StoredRunScope run;
            for (int document = 1; document <= 2; ++document) {
                dyn::PrivateFrame each;
                each.declare(Symbol("NDOC"), Value(document));
                each.declare(Symbol("NNEW"), Value(0));
                compile("nDoc := nDoc * 10, nNew := 7, cMade := 'x', Eval(bPublic, 'NDOC', 3)", stored())->eval({});
                compile("Eval(bPublic, 'CHID', 'beneath'), cHid := 'hostile'", stored())->eval({});
                EXPECT_EQ(dyn::get(Symbol("NDOC")).number_value(), document * 10);
            }
            EXPECT_EQ(dyn::get(Symbol("NDOC")).number_value(), 3) << "the public made beneath the document's";
        }
        EXPECT_FALSE(dyn::exists(Symbol("NDOC")) || dyn::exists(Symbol("CMADE")));
        EXPECT_EQ(dyn::get(Symbol("CHID")).as_string(), "program");
    }
    EXPECT_FALSE(dyn::exists(Symbol("CHID"))) << "no public was left beneath the program's private";
    as_before();
    // A window the run's text asks through: what the window's own texts
    // set ends with their runs, and the asking run's with it.
    {
        StoredRunScope run;
        compile("nNew := 1", stored())->eval({});
        {
            StoredPause asking;
            compile("cPgm := 'window'", stored())->eval({});
            EXPECT_EQ(dyn::get(Symbol("CPGM")).as_string(), "mine");
            {
                StoredRunScope window_run;
                compile("cPgm := 'window', nPrv := nNew + 1", stored())->eval({});
                EXPECT_EQ(dyn::get(Symbol("NPRV")).number_value(), 2);
            }
            EXPECT_EQ(dyn::get(Symbol("CPGM")).as_string(), "mine");
            EXPECT_EQ(dyn::get(Symbol("NPRV")).number_value(), 1);
        }
        EXPECT_EQ(dyn::get(Symbol("NNEW")).number_value(), 1) << "the asking run's own is kept meanwhile";
        compile("cPgm := 'hostile'", stored())->eval({});
    }
    as_before();
    // What the program sets in a run, and what it sets of what a text made,
    // stays.
    {
        StoredRunScope run;
        compile("cPgm := 'hostile'", stored())->eval({});
        dyn::set(Symbol("NOWN"), Value(4));
    }
    EXPECT_EQ(dyn::get(Symbol("NOWN")).number_value(), 4);
    as_before();
    dyn::release_public(Symbol("NOWN"));
    dyn::release_public(Symbol("CPGM"));
}

// What a stored text writes of the program's arrays holds for its run and
// goes back when it ends, also in an error: an element, a nested array's
// element, and every change the array functions make of size, order and
// contents, by every road an element is reached. An array the run made is
// its own: handed to the program, it stays as the run left it.
TEST_F(StoredTexts, TheProgramsArraysATextWritesGoBackWhenItsRunEnds) {
    const Array program{Value(3), Value(1), Value(2)};
    const Array inner{Value(5), Value(4)};
    dyn::set_public(Symbol("AP"), Value(program));
    frame.declare(Symbol("ANEST"), Value(Array{Value(inner)}));
    auto as_before = [&] {
        ASSERT_TRUE(dyn::get(Symbol("AP")).is_array());
        EXPECT_TRUE(dyn::get(Symbol("AP")).array_value().same(program));
        ASSERT_EQ(program.size(), 3u);
        EXPECT_EQ(program.at(1).number_value(), 3);
        EXPECT_EQ(program.at(2).number_value(), 1);
        EXPECT_EQ(program.at(3).number_value(), 2);
        ASSERT_EQ(inner.size(), 2u);
        EXPECT_EQ(inner.at(1).number_value(), 5);
        EXPECT_EQ(inner.at(2).number_value(), 4);
    };
    const char* const texts[] = {
        "aP[1] := 'X', aP[1] := 'Z'",
        "aP[2] := aP[2] + 10, aP[3] := -1",
        "Eval({|a| a[3] := 0}, aP)",
        "&('aP[1] := 7')",
        "AAdd(aP, 9)",
        "ASize(aP, 1)",
        "ASize(aP, 50), aP[40] := 1",
        "AFill(aP, 0)",
        "ADel(aP, 1)",
        "AIns(aP, 2)",
        "ASort(aP)",
        "ACopy({7, 7, 7}, aP)",
        "AEval(aP, {|x, i| aP[i] := x * 2})",
        "aNest[1][2] := 0, ASort(aNest[1])",
        "aP[1] := 'X', AAdd(aP, 9), aP[4] := 8, ASize(aP, 2), aP[1] := 'Y'",
    };
    each_road(texts, [&] {
        compile("aP[1] := 'seen'", stored())->eval({});
        EXPECT_EQ(compile("aP[1]", stored())->eval({}).as_string(), "seen") << "the run's later texts see it";
    }, as_before);
    {
        StoredRunScope run;
        try {
            compile("aP[2] := 'hostile', AAdd(aP, 'more')", stored())->eval({});
            compile("ASize(aNest[1], 0), aP[1] := 1 / 0", stored())->eval({});
            ADD_FAILURE() << "no error";
        } catch (const Error&) {
        }
    }
    as_before();
    // The run's own arrays: made by a text and handed back, kept as made.
    const Value made = compile("(aMine := {1}, aMine[1] := 5, AAdd(aMine, 6), ASort(aMine,,, {|x, y| x > y}))",
                               stored())->eval({});
    ASSERT_TRUE(made.is_array());
    ASSERT_EQ(made.array_value().size(), 2u);
    EXPECT_EQ(made.array_value().at(1).number_value(), 6);
    EXPECT_EQ(made.array_value().at(2).number_value(), 5);
    EXPECT_FALSE(dyn::exists(Symbol("AMINE")));
    // What the program writes itself, in a run, stays.
    {
        StoredRunScope run;
        compile("aP[1] := 'hostile'", stored())->eval({});
        compile("aP[2] := 'mine'")->eval({});
    }
    EXPECT_EQ(program.at(1).number_value(), 3);
    EXPECT_EQ(program.at(2).as_string(), "mine");
    dyn::release_public(Symbol("AP"));
}

// The program's routines a text calls write what it hands them through the
// array's own mutators and the object's members through rt::assign: every
// such write goes back with the run, whichever routine made it. What a text
// or a routine only reads is not kept, so that the program's own writes
// within the run stay.
TEST_F(StoredTexts, WhatTheProgramsRoutinesWriteOfWhatATextHandsThemGoesBackWhenItsRunEnds) {
    const Array inner{Value(5), Value(4)};
    const Array program{Value(3), Value(inner), Value("c")};
    Ref<HOSTILEWINDOW> window = ref_cast<HOSTILEWINDOW>(create(Symbol("HOSTILEWINDOW")));
    window->CAPTION = Value("Sales");
    frame.declare(Symbol("AP"), Value(program));
    frame.declare(Symbol("OWIN"), Value(window));
    // Each way a routine of the program's writes an array or a member.
    frame.declare(Symbol("BWRITE"), Value(make_block([](Args args) {
        Array a = args[0].array_value();
        switch (args[1].as_long("BWRITE")) {
            case 1: a.add(Value("KEY")); break;
            case 2: a.at(1) = Value("PWNED"); break;
            case 3: a.resize(1); break;
            case 4: a.items()[0] = Value("PWNED"); break;
            case 5: a.ins(1); break;
            case 6: a.del(1); break;
            case 7: a.erase(3); break;
            case 8: a.clear(); break;
            case 9: a.at(2).array_value().add(Value(99)); break;
            case 10: a.get(2).array_value().at(1) = Value(0); break;
            case 11: assign(args[2], Symbol("CAPTION"), Value("PWNED")); break;
        }
        return Value();
    }, "{|a, n, o| write(a, n, o)}", 3)));
    auto as_before = [&] {
        ASSERT_EQ(program.size(), 3u);
        EXPECT_EQ(program.at(1).number_value(), 3);
        EXPECT_TRUE(program.at(2).is_array() && program.at(2).array_value().same(inner));
        EXPECT_EQ(program.at(3).as_string(), "c");
        ASSERT_EQ(inner.size(), 2u);
        EXPECT_EQ(inner.at(1).number_value(), 5);
        EXPECT_EQ(window->CAPTION.as_string(), "Sales");
    };
    for (int way = 1; way <= 11; ++way) {
        SCOPED_TRACE(way);
        const std::string text = "Eval(bWrite, aP, " + std::to_string(way) + ", oWin)";
        compile(text, stored())->eval({});
        as_before();
        try {
            StoredRunScope run;
            compile(text, stored())->eval({});
            compile(text + ", aP[1] := 1 / 0", stored())->eval({});
            ADD_FAILURE() << "no error";
        } catch (const Error&) {
        }
        as_before();
    }
    // Reads keep nothing: the program's own writes after them stay.
    frame.declare(Symbol("BREAD"), Value(make_block([](Args args) {
        Array a = args[0].array_value();
        double sum = 0;
        for (const Value& v : a) sum += v.is_number() ? v.number_value() : 0;
        sum += a.get(1).number_value() + std::as_const(a).items().size() + std::as_const(a).at(1).number_value();
        return Value(sum);
    }, "{|a| read(a)}", 1)));
    {
        StoredRunScope run;
        compile("Eval(bRead, aP), AScan(aP, 3), AEval(aP, {|x| x}), aP[1] + ALen(aP), ATail(aP), AClone(aP)",
                stored())->eval({});
        Array(program).items()[0] = Value("mine");
        Array(inner).add(Value("mine"));
        window->CAPTION = Value("Purchase");
    }
    EXPECT_EQ(program.at(1).as_string(), "mine");
    EXPECT_EQ(inner.size(), 3u);
    EXPECT_EQ(window->CAPTION.as_string(), "Purchase");
}

// An array one thread's run made is the program's to another thread's run,
// whichever run of its thread each is.
TEST_F(StoredTexts, AnArrayAnotherThreadsRunMadeIsPutBackToo) {
    Value made;
    std::thread([&] { made = compile("{1, 2}", stored())->eval({}); }).join();
    ASSERT_TRUE(made.is_array());
    std::thread([&] {
        dyn::set_public(Symbol("AMADE"), made);
        compile("aMade[1] := 'hostile', AAdd(aMade, 3)", stored())->eval({});
        dyn::release_public(Symbol("AMADE"));
    }).join();
    ASSERT_EQ(made.array_value().size(), 2u);
    EXPECT_EQ(made.array_value().at(1).number_value(), 1);
}

// A program array a run keeps that another thread frees before the run
// ends is forgotten there: the run's end puts back the others and touches
// it no more.
TEST_F(StoredTexts, AKeptArrayFreedOnAnotherThreadIsForgotten) {
    std::promise<void> drop;
    std::future<void> dropped;
    std::thread holder;
    const Array stays{Value(1)};
    frame.declare(Symbol("ASTAYS"), Value(stays));
    {
        Value shared = Value(Array{Value("a"), Value("b")});
        frame.declare(Symbol("AGOES"), shared);
        holder = std::thread([held = shared, wait = drop.get_future().share()]() mutable {
            wait.wait();
            held = Value();
        });
        StoredRunScope run;
        compile("aGoes[1] := 'hostile', AAdd(aGoes, 'more'), aStays[1] := 2", stored())->eval({});
        dyn::set(Symbol("AGOES"), Value());
        shared = Value();
        drop.set_value();
        holder.join();
    }
    EXPECT_EQ(stays.at(1).number_value(), 1);
}

TEST_F(StoredTexts, ARunPastItsMemoryOrItsTimeStopsNamingTheText) {
    StoredBoundsScope bounds({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(300)});
    dyn::set_public(Symbol("AKEEP"), Value(Array()));
    struct Case {
        const char* text;
        int gencode;
    };
    const Case cases[] = {
        // Texts of 4 MB added to an array without end.
        {"AEval(Array(100000), {|| AAdd(M->AKEEP, Replicate('x', 4000000))})", EG_MEM},
        // One text or array past the bound at once: refused before it is made.
        {"Len(Space(200000000))", EG_MEM},
        {"Len(Array(16000000))", EG_MEM},
        {"Len(Replicate('ab', 100000000))", EG_MEM},
        // A long walk nobody watches.
        {"AEval(Array(2000), {|| AEval(Array(100000), {|x| x := 1})})", EG_LIMIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A run past its memory meets it however slowly the machine runs
        // it: its time is not what stops it.
        std::optional<StoredBoundsScope> untimed;
        if (c.gencode == EG_MEM) untimed.emplace(StoredBounds{.memory = size_t(64) << 20, .time = std::chrono::minutes(10)});
        const auto started = os::test::thread_cpu_time();
        const Error e = refusal(c.text, stored("print format 9, block Lines"));
        EXPECT_EQ(e.gencode, c.gencode) << e.text();
        EXPECT_NE(e.text().find("print format 9, block Lines"), std::string::npos) << e.text();
        // Stopped at once: within a few seconds of the processor's time.
        EXPECT_LT(os::test::thread_cpu_time() - started, std::chrono::seconds(3));
        dyn::set_public(Symbol("AKEEP"), Value(Array()));
    }
    // A script driven step by step by the program (a DO WHILE) is one run.
    Ref<Block> step = compile("nTurns := nTurns + 1", stored("report definition LOOP, note L"));
    frame.declare(Symbol("NTURNS"), Value(0));
    long turns = 0;
    try {
        StoredSpan span;
        for (;; ++turns) step->eval({});
    } catch (const Error& e) {
        EXPECT_EQ(e.gencode, EG_LIMIT);
        EXPECT_NE(e.text().find("report definition LOOP, note L"), std::string::npos) << e.text();
    }
    EXPECT_GT(turns, 1000);
    EXPECT_EQ(dyn::get(Symbol("NTURNS")).number_value(), 0) << "what the script counted ended with it";
    // The program's own text is not bounded.
    EXPECT_EQ(compile("Len(Space(100000000))")->eval({}).number_value(), 100000000);
    dyn::release_public(Symbol("AKEEP"));
}

// A key is weighed as it is evaluated, each evaluation on a budget of its
// own: what keys make and drop record after record never adds up, and one
// that needs more than the budget stops naming its index, with no run left
// behind.
TEST_F(StoredTexts, AKeyIsWeighedEachEvaluationOnItsOwn) {
    StoredBoundsScope bounds({.memory = size_t(16) << 20, .time = std::chrono::milliseconds(60000)});
    test::MemTable t({{"NAME", Value("ANAND")}});
    CompileOptions key;
    key.fields = &t;
    key.stored = stored_origin("index BIG of PARTY.CDX", StoredUse::Key);
    const Ref<Block> fits = compile("LEFT(REPLICATE(NAME, 2000000), 3)+UPPER(NAME)", key);
    for (int record = 0; record < 40; ++record) EXPECT_EQ(fits->eval({}).as_string(), "ANAANAND");
    struct Case {
        const char* text;
    } past[] = {
        {"LEFT(REPLICATE(NAME, 4000000), 3)"},
        {"LEFT(SPACE(9000000)+SPACE(9000000), 3)"},
    };
    for (const Case& c : past) {
        SCOPED_TRACE(c.text);
        const Error e = refusal(c.text, key);
        EXPECT_EQ(e.gencode, EG_MEM) << e.text();
        EXPECT_EQ(e.description, "The run of index BIG of PARTY.CDX was stopped: it needs more than 16 MB of memory");
        EXPECT_FALSE(stored_run_active());
    }
    EXPECT_EQ(fits->eval({}).as_string(), "ANAANAND");
}

// A run (a document's print, a definition's run) is one budget for all its
// evaluations: what they keep adds up, what they make and drop is given
// back, and past the budget the run stops with one error naming the text;
// what it kept is freed with the variables that held it.
TEST_F(StoredTexts, ARunsEvaluationsShareOneBudgetAndWhatTheyDropIsGivenBack) {
    StoredBoundsScope bounds({.memory = size_t(16) << 20, .time = std::chrono::milliseconds(60000)});
    const Ref<Block> keep = compile("AAdd(aKeep, Replicate('x', 5000000))", stored());
    const Ref<Block> drop = compile("Len(Replicate('x', 5000000)) + Len(Array(200, 1000))", stored());
    {
        StoredRunScope run;
        frame.declare(Symbol("AKEEP"), Value(Array()));
        // Made and dropped once a record: twenty times the budget in all.
        for (int record = 0; record < 20; ++record) EXPECT_EQ(drop->eval({}).number_value(), 5000200);
        // Kept once a record: the fourth passes the budget of the whole run,
        // the one it took when it began (a bound set meanwhile is the next
        // run's), and its stop names that one.
        StoredBoundsScope later({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(60000)});
        int kept = 0;
        try {
            for (; kept < 10; ++kept) keep->eval({});
            ADD_FAILURE() << "no stop";
        } catch (const Error& e) {
            EXPECT_EQ(e.gencode, EG_MEM);
            EXPECT_EQ(e.description, "The run of print format 7, block Lines was stopped: it needs more than 16 MB of memory");
        }
        EXPECT_EQ(kept, 3);
        // Freed with the variable: room again for the run.
        dyn::set(Symbol("AKEEP"), Value(Array()));
        EXPECT_GE(stored_run_room(), size_t(15) << 20);
        keep->eval({});
    }
    EXPECT_FALSE(stored_run_active());
    // Eight arrays of 4096 by 4096 are refused before the first is made.
    frame.declare(Symbol("AKEEP"), Value(Array()));
    StoredBoundsScope usual({.memory = size_t(256) << 20, .time = std::chrono::milliseconds(60000)});
    const auto started = os::test::thread_cpu_time();
    EXPECT_EQ(refusal("AEval(Array(8), {|| AAdd(aKeep, Array(4096, 4096))})", stored()).gencode, EG_MEM);
    EXPECT_LT(os::test::thread_cpu_time() - started, std::chrono::milliseconds(500));
}

// What a run stores into what the program handed it (the elements of the
// program's array, its memory variable) is charged while it is held there:
// the run holds at most its bound and the one text it was making (counted
// by nA before each is made). The put-back at the run's end takes it away
// and frees it: the program's values as they were, the memory given back.
TEST_F(StoredTexts, WhatARunStoresInWhatItWasHandedIsWeighedAndFreedWithThePutBack) {
    constexpr size_t kBound = size_t(64) << 20;
    constexpr size_t kText = 4000000;
    StoredBoundsScope bounds({.memory = kBound, .time = std::chrono::milliseconds(60000)});
    auto heap = [] { return os::test::heap_in_use(); };
    const Array program(40);
    frame.declare(Symbol("APROGRAM"), Value(program));
    frame.declare(Symbol("CKEPT"), Value("the program's"));
    frame.declare(Symbol("NA"), Value(0));
    const char* const texts[] = {
        "AEval(aProgram, {|x, i| nA := i, aProgram[i] := Replicate('x', 4000000)})",
        "AEval(Array(40), {|| nA := nA + 1, cKept := {Replicate('x', 4000000), cKept}})",
        "AEval(Array(40), {|| nA := nA + 1, AAdd(aProgram, Replicate('x', 4000000))})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const size_t before = heap();
        double counted = 0;
        {
            StoredRunScope run;
            try {
                compile(text, stored())->eval({});
                ADD_FAILURE() << "no stop";
            } catch (const Error& e) {
                EXPECT_EQ(e.gencode, EG_MEM) << e.text();
                counted = dyn::get(Symbol("NA")).number_value();
            }
        }
        EXPECT_LE(counted, double(kBound / kText + 1));
        EXPECT_GE(counted, double(kBound / kText - 1));
        EXPECT_EQ(program.size(), 40u);
        EXPECT_TRUE(std::all_of(program.begin(), program.end(), [](const Value& v) { return v.is_nil(); }));
        EXPECT_EQ(dyn::get(Symbol("CKEPT")).as_string(), "the program's");
        EXPECT_EQ(dyn::get(Symbol("NA")).number_value(), 0);
        EXPECT_LT(heap(), before + (size_t(1) << 20));
    }
}

// What a holder keeps past its runs (a designer runner's declared
// variables) weighs what runs made of it, each thing once: texts, arrays, a
// block's compiled text with its literals, the variables a block keeps;
// what the program made weighs nothing. Each run that reaches the holder is
// charged that weight once, so that what it keeps and what one run makes
// share one budget.
TEST_F(StoredTexts, WhatAHolderKeepsIsWeighedAndChargedToEachRunThatReachesIt) {
    StoredBoundsScope bounds({.memory = size_t(32) << 20, .time = std::chrono::milliseconds(60000)});
    Value held;
    {
        StoredRunScope run;
        held = compile("{cBig := Replicate('x', 4000000), cBig, {cBig}, Eval({|p| {|| p}}, Replicate('y', 4000000)), "
                       "&('{|| Len(\"' + Replicate('z', 60000) + '\")}')}",
                       stored())
                   ->eval({});
    }
    // Two texts of 4 MB, and the compiled text's three of 60,000 bytes (its
    // text, the block's, the literal).
    const size_t weight = stored_weight(held);
    EXPECT_GE(weight, size_t(8180000));
    EXPECT_LE(weight, size_t(8180000) + (size_t(64) << 10));
    EXPECT_EQ(stored_weight(Value(Array{Value(std::string(4000000, 'p')), Value(Array{Value("q")})})), 0u);

    StoredHolding holding;
    frame.declare(Symbol("BREACH"), Value(make_block([&](Args) {
        holding.reach(held);
        return Value(stored_run_room());
    }, "{|| reach()}")));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        StoredRunScope run;
        const size_t room = stored_run_room();
        const Value after = compile("{Eval(bReach), Eval(bReach)}", stored())->eval({});
        EXPECT_EQ(after.array_value().get(1).number_value(), after.array_value().get(2).number_value());
        EXPECT_GE(room - size_t(after.array_value().get(1).number_value()), weight);
        EXPECT_LE(room - size_t(after.array_value().get(1).number_value()), weight + 4096);
    }
    // 26 MB fit in a run of their own, not beside what the holder keeps.
    EXPECT_EQ(compile("Len(Replicate('x', 26000000))", stored())->eval({}).number_value(), 26000000);
    const Error e = refusal("Eval(bReach), Len(Replicate('x', 26000000))", stored());
    EXPECT_EQ(e.gencode, EG_MEM) << e.text();
}

// The runs a waiting run lets in (a window's events while a note runs)
// that add to the holder: the waiting run, when it reaches the holder
// again, is charged for what they added, and not again for what it made
// itself, so that what the holder keeps stays within the waiting run's
// budget too.
TEST_F(StoredTexts, WhatTheRunsOfAPauseAddToAHolderIsChargedToTheRunThatWaited) {
    StoredBoundsScope bounds({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(60000)});
    constexpr double kText = 4000000;
    Array kept;
    StoredHolding holding;
    // A runner's variable: reached, then written as the program's own.
    frame.declare(Symbol("BKEEP"), Value(make_block([&](Args a) {
        holding.reach(Value(kept));
        if (a.size() > 0) {
            StoredProgramWrite own;
            kept.add(a[0]);
        }
        return Value(stored_run_room());
    }, "{|x| keep(x)}", 1)));
    // An event while the run waits: a run of its own that keeps a text of 4 MB.
    frame.declare(Symbol("BEVENT"), Value(make_block([&](Args) {
        StoredPause waiting;
        StoredRunScope event;
        compile("Eval(bKeep, Replicate('y', 4000000))", stored())->eval({});
        return Value();
    }, "{|| event()}")));
    StoredRunScope run;
    const Array rooms = compile("{Eval(bKeep), Eval(bKeep, Replicate('x', 4000000)), Eval(bKeep), Eval(bEvent), "
                                "Eval(bKeep), Eval(bKeep)}",
                                stored())
                            ->eval({})
                            .array_value();
    auto room = [&](size_t i) { return rooms.get(i).number_value(); };
    ASSERT_EQ(kept.size(), 2u);
    // Its own text, charged once as it was made.
    EXPECT_GE(room(1) - room(2), kText);
    EXPECT_LE(room(1) - room(2), kText + 65536);
    EXPECT_EQ(room(3), room(2));
    // The event's text, once, when the run reaches the holder again.
    EXPECT_GE(room(3) - room(5), kText);
    EXPECT_LE(room(3) - room(5), kText + 65536);
    EXPECT_EQ(room(6), room(5));
}

// A block text of 60,000 bytes, as a text may make it: a sum of ones.
std::string big_block_text() {
    std::string body = "1";
    while (body.size() < 60000) body += "+1";
    return "{|| " + body + "}";
}

// Run in a child with no more address space beyond what it holds than a
// budget of `budget` bytes and 32 MB for what the runtime needs beside it:
// the text as a print format's, under that budget. Exits 0 when the run
// stopped with the budget's one error naming the text; else a code telling
// what happened instead (on stderr): what the budget does not weigh runs
// out of the space first.
[[noreturn]] void run_within(const char* text, size_t budget) {
    StoredBoundsScope bounds({.memory = budget, .time = std::chrono::milliseconds(60000)});
    dyn::set_public(Symbol("CBIG"), Value(big_block_text()));
    dyn::set_public(Symbol("AKEEP"), Value(Array()));
    CompileOptions options;
    options.stored = stored_origin("print format 9, block Lines");
    const Ref<Block> b = compile(text, options);
    const std::string stop = "The run of print format 9, block Lines was stopped: it needs more than " +
                             std::to_string(budget >> 20) + " MB of memory";
    storedtest::limit_address_space(budget + (size_t(32) << 20));
    int code = 3;
    try {
        b->eval({});
        std::fprintf(stderr, "no stop\n");
    } catch (const Error& e) {
        code = e.description == stop ? 0 : 4;
        if (code) std::fprintf(stderr, "%s\n", e.text().c_str());
    } catch (const std::exception& e) {
        code = 5;
        std::fprintf(stderr, "%s\n", e.what());
    }
    std::_Exit(code);
}

// Everything a run makes is weighed, not its texts and arrays alone: the
// texts it compiles (&, and with them the nodes, the block literals and
// their texts), the blocks a literal makes each time it is evaluated, the
// variables and names it makes, the texts a routine builds for it. Each
// attempt here holds far more than its budget when nothing stops it; each
// stops with the budget's error, the process within the budget.
TEST_F(StoredTexts, WhatARunCompilesAndMakesIsWeighedLikeItsTextsAndArrays) {
    const std::string literal = "AEval(Array(10000), {|| AAdd(aKeep, " + big_block_text() + ")})";
    const struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"a block text of 60,000 bytes compiled and kept", "AEval(Array(10000), {|| AAdd(aKeep, &(cBig))})"},
        {"a block literal of 60,000 bytes made on each evaluation", literal.c_str()},
        {"variables of long names made by &",
         "AEval(Array(2000), {|x, i| AEval(Array(1000), {|y, j| &('Z' + Replicate('x', 200) + LTrim(Str(i * 1000 + j))) "
         ":= j})})"},
        {"a text built by STRTRAN", "Len(StrTran(Replicate('a', 20000), 'a', Replicate('b', 10000)))"},
        {"objects a routine of the program makes for the text",
         "AEval(Array(3000), {|| AEval(Array(1000), {|| AAdd(aKeep, Eval(bMake))})})"},
    };
    // The program's routine a text calls, which makes an object for it.
    dyn::set_public(Symbol("BMAKE"), Value(make_block([](Args) { return Value(create(Symbol("HOSTILEWINDOW"))); },
                                                      "{|| make()}")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(run_within(c.text, size_t(32) << 20), ::testing::ExitedWithCode(0), "");
    }
    // Freed within the run, a compiled text and its blocks are given back.
    StoredBoundsScope bounds({.memory = size_t(16) << 20, .time = std::chrono::milliseconds(60000)});
    dyn::set_public(Symbol("CBIG"), Value(big_block_text()));
    {
        StoredRunScope run;
        const size_t room = stored_run_room();
        compile("AEval(Array(400), {|| Eval(&(cBig))})", stored())->eval({});
        EXPECT_GE(stored_run_room() + 4096, room);
    }
    dyn::release_public(Symbol("CBIG"));
    dyn::release_public(Symbol("BMAKE"));
}

// An array nested a million deep, which a run builds well within its memory,
// is copied, dropped and put back when the run ends without a frame of the
// stack for each level: a child process runs each text on the stack a
// thread has, and exits 0 when the text gave what it should.
[[noreturn]] void run_nested(const char* text, double expected) {
    StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(10)});
    dyn::PrivateFrame frame;
    frame.declare(Symbol("ANEST"), Value());
    int code = 3;
    try {
        CompileOptions options;
        options.stored = stored_origin("print format 9, block Lines");
        {
            StoredRunScope run;
            const Value v = compile(text, options)->eval({});
            code = v.is_number() && v.number_value() == expected ? 0 : 4;
            if (code) std::fprintf(stderr, "gave %s\n", v.to_text().c_str());
        }
        // The run's nest was put back: the variable is as it was.
        if (!dyn::get(Symbol("ANEST")).is_nil()) code = 6;
    } catch (const Error& e) {
        code = 5;
        std::fprintf(stderr, "%s\n", e.text().c_str());
    }
    std::_Exit(code);
}

TEST_F(StoredTexts, AnArrayNestedAMillionDeepIsCopiedAndFreedWithoutRunningOutOfStack) {
    const struct Case {
        const char* what;
        const char* text;
        double expected;
    } cases[] = {
        {"dropped by the text", "AEval(Array(1000000), {|| aNest := {aNest}}), aNest := NIL, 1", 1},
        {"put back when the run ends", "AEval(Array(1000000), {|| aNest := {aNest}}), Len(aNest)", 1},
        {"copied whole and both freed",
         "AEval(Array(1000000), {|x, i| aNest := {aNest, i}}), aNest := AClone(aNest), "
         "AEval(Array(999998), {|| aNest := aNest[1]}), aNest[2] * 10 + aNest[1, 2] + Len(aNest[1])",
         23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(run_nested(c.text, c.expected), ::testing::ExitedWithCode(0), "");
    }
}

// What a stored text sets of the thread's switches holds for its run and
// ends with it: each switch a text can set, set to something else by a run
// of its own and by a run of several evaluations. The program's own texts
// set them for good.
TEST_F(StoredTexts, TheSwitchesATextSetsEndWithItsRun) {
    auto same = [](const Settings& a, const Settings& b) {
        return a.deleted_hidden == b.deleted_hidden && a.exact == b.exact && a.exclusive == b.exclusive &&
               a.softseek == b.softseek && a.date_country == b.date_country && a.date_format == b.date_format &&
               a.epoch == b.epoch && a.decimals == b.decimals && a.digits == b.digits;
    };
    const Settings before = settings();
    const char* const texts[] = {"SetDeleted(.F.)",   "SetExact(.F.)",          "SetExclusive(.T.)",
                                 "SetSoftSeek(.T.)",  "SetDateFormat('YYYY/DD/MM')", "SetCentury(.F.)",
                                 "SetEpoch(2090)",    "SetDateCountry(1)",      "SetDecimal(6)",
                                 "SetDigit(20)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        compile(text, stored())->eval({});
        EXPECT_TRUE(same(settings(), before));
        {
            StoredRunScope run;
            compile(text, stored())->eval({});
            EXPECT_FALSE(same(settings(), before)) << "the run's later texts see what it set";
        }
        EXPECT_TRUE(same(settings(), before));
    }
    // Every function a text may call that sets a switch is among them.
    for (std::string_view f : allowed_functions())
        if (f.rfind("SET", 0) == 0) {
            const std::string name(f);
            EXPECT_TRUE(std::any_of(std::begin(texts), std::end(texts), [&](const char* t) {
                return rt::upper(std::string(t)).rfind(name + "(", 0) == 0;
            })) << name;
        }
    compile("SetDeleted(.F.)")->eval({});
    EXPECT_FALSE(settings().deleted_hidden);
}

// What a run was handed and changed is put back once, the last change
// first, when the run ends; nothing is kept outside a stored text.
TEST_F(StoredTexts, WhatARunChangedOfItsObjectsIsPutBackWhenItEnds) {
    std::vector<std::string> put_back;
    int a = 0, b = 0;
    // The program's routine a text calls, which changes what it was handed.
    frame.declare(Symbol("BCHANGE"), Value(make_block([&](Args args) {
        const int* key = args[0].as_long("BCHANGE") == 1 ? &a : &b;
        const std::string name = key == &a ? "A" : "B";
        stored_keep(key, [&put_back, name] { put_back.push_back(name); });
        return Value();
    }, "{|n| change(n)}", 1)));
    {
        StoredRunScope run;
        compile("Eval(bChange, 1), Eval(bChange, 2), Eval(bChange, 1)", stored())->eval({});
        compile("Eval(bChange, 2)", stored())->eval({});
        EXPECT_TRUE(put_back.empty());
    }
    EXPECT_EQ(put_back, (std::vector<std::string>{"B", "A"}));
    put_back.clear();
    // The program's own calls keep nothing.
    StoredRunScope run;
    eval(dyn::get(Symbol("BCHANGE")), {Value(1)});
    EXPECT_TRUE(stored_keeping(&a) == false && put_back.empty());
}

// Memory the system will not give is an error of the runtime, never a value
// half made: a child process with little address space tries it (under the
// address sanitizer as well: sanitizer_options_test.cpp).
[[noreturn]] void allocate_in_little_space() {
    storedtest::limit_address_space(size_t(256) << 20);
    int code = 3;
    try {
        Value big = Value::filled(size_t(1) << 30, 'x');
        code = big.string_value().size() > 0 ? 4 : 5;
    } catch (const Error& e) {
        code = e.gencode == EG_MEM ? 0 : 2;
    }
    std::_Exit(code);
}

TEST(StoredTextsMemory, AnAllocationRefusedIsAnErrorNotACrash) {
    EXPECT_EXIT(allocate_in_little_space(), ::testing::ExitedWithCode(0), "");
}

TEST(StoredNames, ANameFromAFileIsANameOnlyWhenItIsOne) {
    for (const char* n : {"PTNAME", "cd_2", "_X", "A1"}) EXPECT_TRUE(is_plain_name(n)) << n;
    for (const char* n : {"", "1ABC", "MY FIELD", "X')+MEMOWRIT('m','x')+('", "A->B", "&(A)", "A;B", "N\xC9ME"})
        EXPECT_FALSE(is_plain_name(n)) << n;
}

}  // namespace stored_test
