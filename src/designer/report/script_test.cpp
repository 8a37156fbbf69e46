// The note blocks' interpreter and the text line reader: statements and
// their two control structures, line joining and normalising, the errors
// that name their statement and line, and the routines a definition may
// not call.
#include "designer/report/script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>

#include "designer/register.h"
#include "designer/report/textserver.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"
#include "util/testkit.h"

namespace script_test {

using designer::MYCOMPILER;
using designer::TEXTSERVER;
using rt::Value;

struct Seen {
    std::string description;
    std::string routine;
    int line = 0;
    int gencode = 0;
    bool canretry = true;
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        designer::register_classes();
        for (const char* n : {"NTOT", "NA", "NB", "CLOG", "OTBR"}) vars.declare(rt::Symbol(n), Value());
    }
    rt::dyn::PrivateFrame vars;
    // The definition's run the notes are part of: what a note sets is seen
    // by the test as by the definition's later notes.
    std::optional<rt::StoredRunScope> definition_run{std::in_place};
    std::vector<Seen> errors;
    rt::ErrorHandlerScope handler{[this](rt::Error& e) {
        errors.push_back({e.description, rt::proc_name(0), rt::proc_line(0), e.gencode, e.canretry});
        return Value(false);
    }};

    static Value run(const std::string& script) { return MYCOMPILER::make(script)->RUN(); }
    static Value var(const char* n) { return rt::dyn::get(rt::Symbol(n)); }
};

TEST_F(ScriptTest, OneLineScriptIsAnExpression) {
    EXPECT_EQ(run("1 + 2").number_value(), 3);
    EXPECT_TRUE(run("").is_nil());
    EXPECT_TRUE(run("\r\n   \r\n* only a comment\r\n// another\r\n&& and one more").is_nil());
    EXPECT_EQ(MYCOMPILER::make("\r\n* x\r\n")->TOTALLINES, 0);
}

// What a note sets of the variables ends with the definition's run.
TEST_F(ScriptTest, WhatANoteSetsEndsWithTheRun) {
    rt::dyn::set(rt::Symbol("NA"), Value(5));
    definition_run.reset();
    run("nA := 1\r\nnMade := nA + 1");
    EXPECT_EQ(var("NA").number_value(), 5);
    EXPECT_FALSE(rt::dyn::exists(rt::Symbol("NMADE")));
    definition_run.emplace();
    run("nA := 1\r\nnMade := nA + 1");
    EXPECT_EQ(rt::dyn::get(rt::Symbol("NMADE")).number_value(), 2);
    definition_run.reset();
    EXPECT_EQ(var("NA").number_value(), 5);
    EXPECT_FALSE(rt::dyn::exists(rt::Symbol("NMADE")));
}

TEST_F(ScriptTest, IfElseTakesOneBranch) {
    const char* script =
        "nA := 0\r\n"
        "IF nTot > 5\r\n"
        "  nA := 1\r\n"
        "ELSE\r\n"
        "  nA := 2\r\n"
        "ENDIF";
    struct Case {
        int tot;
        int a;
    } cases[] = {{9, 1}, {1, 2}};
    rt::Ref<MYCOMPILER> s = MYCOMPILER::make(script);
    for (const Case& c : cases) {
        rt::dyn::set(rt::Symbol("NTOT"), Value(c.tot));
        // The last outermost element is the IF block: the value is the statement before it.
        EXPECT_EQ(s->RUN().number_value(), 0);
        EXPECT_EQ(var("NA").number_value(), c.a) << c.tot;
    }
    // Without ELSE a false condition runs nothing of the block.
    rt::dyn::set(rt::Symbol("NA"), Value(7));
    EXPECT_TRUE(run("IF .f.\r\nnA := 1\r\nENDIF").is_nil());
    EXPECT_EQ(var("NA").number_value(), 7);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScriptTest, NestedBlocksPairWithTheInnermost) {
    // if a then (if b then 1 else 2) else 3; the ELSE after the inner ENDIF belongs to the outer IF.
    const char* script =
        "if nA\r\n"
        "If nB\r\n"
        "cLog := cLog + '1'\r\n"
        "else\r\n"
        "cLog := cLog + '2'\r\n"
        "endif\r\n"
        "ELSE\r\n"
        "cLog := cLog + '3'\r\n"
        "ENDIF\r\n"
        "cLog";
    rt::Ref<MYCOMPILER> s = MYCOMPILER::make(script);
    std::vector<std::string> markers;
    for (const auto& st : s->statements()) markers.push_back(st.marker);
    EXPECT_EQ(markers, (std::vector<std::string>{"IF001", "IF002", "", "ELSE002", "", "ENDIF002", "ELSE001", "",
                                                 "ENDIF001", ""}));
    struct Case {
        bool a, b;
        const char* log;
    } cases[] = {{true, true, "1"}, {true, false, "2"}, {false, true, "3"}, {false, false, "3"}};
    for (const Case& c : cases) {
        rt::dyn::set(rt::Symbol("NA"), Value(c.a));
        rt::dyn::set(rt::Symbol("NB"), Value(c.b));
        rt::dyn::set(rt::Symbol("CLOG"), Value(""));
        EXPECT_EQ(rt::string_or_empty(s->RUN()), c.log);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScriptTest, DoWhileLoopsUntilItsConditionFails) {
    const char* script =
        "nTot := 0\r\n"
        "nA := 0\r\n"
        "DO WHILE nA < 4\r\n"
        "\tnA := nA + 1\r\n"
        "\tnB := 0\r\n"
        "\tdo while nB < nA\r\n"
        "\t\tnB := nB + 1\r\n"
        "\t\tnTot := nTot + 1\r\n"
        "\tenddo\r\n"
        "ENDDO\r\n"
        "nTot";
    EXPECT_EQ(run(script).number_value(), 1 + 2 + 3 + 4);
    // False at once: nothing runs, the run goes on after ENDDO.
    EXPECT_EQ(run("nA := 5\r\nDO WHILE .f.\r\nnA := 6\r\nENDDO\r\nnA + 1").number_value(), 6);
    // Two blanks between DO and WHILE make an ordinary statement, which does not compile.
    run("DO  WHILE .f.");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].gencode, rt::EG_SYNTAX);
}

TEST_F(ScriptTest, LinesAreJoinedAndNormalised) {
    // A ";" at a line's end joins the next line directly, with no blank.
    EXPECT_EQ(run("nA := 'ab' +;\r\n  'cd'\r\nnA").as_string(), "abcd");
    EXPECT_EQ(MYCOMPILER::make("nA := 1 +;\r\n   2")->statements()[0].text, "{|| nA := 1 +2 }");
    // A whole code block is taken as the statement inside it.
    EXPECT_EQ(MYCOMPILER::make("{|| nA := 4 }")->statements()[0].text, "{|| nA := 4 }");
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"\tx := SELF:Name", "x := oTBR:Name"},
        {"MYSELF:a := Self:b + self:c", "MYoTBR:a := oTBR:b + oTBR:c"},
        {"sElF:a", "sElF:a"},
        {"  {||nA}  ", "nA"},
        {"{||nA", "nA"},
        {"a\x1a b", "a b"},
    };
    for (const Case& c : cases) EXPECT_EQ(MYCOMPILER::CHECKLINE(c.in), c.out) << c.in;
    // Keywords in any case; a comment mark after code stays in the text
    // (where the expression language then refuses it).
    rt::Ref<MYCOMPILER> s = MYCOMPILER::make("iF .t.\r\nnA := 1 // set\r\nEndIf");
    EXPECT_EQ(s->statements()[1].text, "{|| nA := 1 // set }");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 2);
    errors.clear();
    EXPECT_EQ(s->statements()[0].marker, "IF001");
    EXPECT_EQ(s->statements()[2].marker, "ENDIF001");
    // An ENDIF with no open IF is harmless.
    EXPECT_EQ(MYCOMPILER::make("ENDIF")->statements()[0].marker, "ENDIF000");
    EXPECT_TRUE(run("ENDIF").logical_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScriptTest, AnErrorNamesItsStatementAndLine) {
    // Line 4 fails to evaluate: the handler sees the statement and its script line.
    const char* script =
        "nA := 1\r\n"
        "\r\n"
        "* comment\r\n"
        "nA := nA + 'x'\r\n"
        "nA := 3";
    rt::Ref<MYCOMPILER> s = MYCOMPILER::make(script);
    ASSERT_TRUE(errors.empty());
    s->RUN();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, " nA := nA + 'x' ");
    EXPECT_EQ(errors[0].routine, "MYCOMPILER");
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_FALSE(errors[0].canretry);
    // The handler returned: the run went on.
    EXPECT_EQ(var("NA").number_value(), 3);

    // A compile error shows when the interpreter is made, naming its line.
    errors.clear();
    MYCOMPILER::make("nA := 1\r\nnA := (2 +\r\nnA := 3");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].gencode, rt::EG_SYNTAX);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(errors[0].description, " nA := (2 + ");

    // An IF without ENDIF is found when reached, before anything of it runs.
    errors.clear();
    rt::dyn::set(rt::Symbol("NA"), Value(0));
    run("nA := 1\r\nIF .t.\r\nnA := 2");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].gencode, rt::EG_BOUND);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_EQ(var("NA").number_value(), 1);

    // A condition that is not logical.
    errors.clear();
    run("IF 1\r\nnA := 9\r\nENDIF");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].gencode, rt::EG_DATATYPE);
    EXPECT_EQ(var("NA").number_value(), 1);
}

TEST_F(ScriptTest, ABreakOutOfAStatementIsNoScriptError) {
    rt::Ref<MYCOMPILER> s = MYCOMPILER::make("nA := 1\r\nBREAK_NOW()\r\nnA := 2");
    // BREAK_NOW is no function: that is an error, so the break is made by the handler.
    rt::ErrorHandlerScope breaking{[](rt::Error&) -> Value { throw rt::Break{Value("stop")}; }};
    Value got = rt::recover([&] { return s->RUN(); });
    EXPECT_EQ(rt::string_or_empty(got), "stop");
    EXPECT_EQ(s->CURLINENO, 2);
    EXPECT_EQ(var("NA").number_value(), 1);
}

TEST_F(ScriptTest, FileAndProgramRoutinesAreRefused) {
    testkit::TempDir dir;
    std::string victim = dir.file("keep.txt");
    std::ofstream(victim) << "data";
    const std::string calls[] = {
        "FErase('" + victim + "')",
        "MemoWrit('" + victim + "', 'x')",
        "nA := FCreate('" + victim + "')",
        "IF FRename('" + victim + "', 'gone.txt') == 0",
        "nA := &('FERASE(\"" + victim + "\")')",
        "RunDlls()",
        "DbUseArea(.T.,, '" + victim + "')",
        "DbCopy('" + dir.file("copy.dbf") + "')",
        "nA := oTBR:ACCOUNT:DBFCreate('" + dir.file("made.dbf") + "')",
        "nA := oTBR:ACCOUNT:CopyDB('" + dir.file("copy.dbf") + "')",
        "nA := &('oTBR:ACCOUNT:AppendDB(\"" + victim + "\")')",
    };
    for (const std::string& c : calls) {
        errors.clear();
        MYCOMPILER::make(c + "\r\nENDIF")->RUN();
        ASSERT_FALSE(errors.empty()) << c;
        EXPECT_EQ(errors[0].gencode, rt::EG_UNSUPPORTED) << c;
    }
    EXPECT_TRUE(dir.exists("keep.txt"));
    EXPECT_FALSE(dir.exists("copy.dbf"));
    EXPECT_FALSE(dir.exists("made.dbf"));
    EXPECT_EQ(testkit::read_file(victim), "data");
    // Reading company data through functions of the language stays allowed.
    errors.clear();
    EXPECT_EQ(run("Upper(Left('abc', 2))").as_string(), "AB");
    EXPECT_TRUE(errors.empty());
    // One set judges them, the runtime's (platform/runtime/stored.h).
    EXPECT_EQ(rt::function_reach(rt::Symbol("fopen")), rt::Reach::Refused);
    EXPECT_EQ(rt::function_reach(rt::Symbol("LEFT")), rt::Reach::Allowed);
    EXPECT_EQ(rt::message_reach(rt::Symbol("dbfcreate")), rt::Reach::Refused);
    EXPECT_EQ(rt::message_reach(rt::Symbol("FIELDGET")), rt::Reach::Allowed);
}

// A note run with no runner about it (no watch, nobody to press Quit) that
// loops for ever or takes memory without end: the run stops at its bound
// with one error naming the definition, and nothing after the loop runs.
// What the run holds at its stop is its bound and the one text it was
// making (counted by nA before each is made).
TEST_F(ScriptTest, ANoteWithNoWatchStopsAtItsBoundsNamingItsDefinition) {
    vars.declare(rt::Symbol("AKEEP"), Value(rt::Array()));
    constexpr size_t kBound = size_t(64) << 20;
    constexpr size_t kText = 4000000;
    // Each case meets its own bound first: the loop its time, the texts it
    // keeps their memory (with time enough for them on a loaded machine).
    struct Case {
        const char* body;
        int gencode;
        std::chrono::milliseconds time;
    };
    const Case cases[] = {
        {"nA := nA + 1", rt::EG_LIMIT, std::chrono::milliseconds(300)},
        {"nA := nA + 1, AAdd(aKeep, Replicate('x', 4000000))", rt::EG_MEM, std::chrono::milliseconds(4000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The definition's run takes its bounds when it begins.
        definition_run.reset();
        rt::StoredBoundsScope bounds({.memory = kBound, .time = c.time});
        definition_run.emplace();
        errors.clear();
        rt::dyn::set(rt::Symbol("NA"), Value(0));
        rt::dyn::set(rt::Symbol("NB"), Value(0));
        rt::dyn::set(rt::Symbol("AKEEP"), Value(rt::Array()));
        // The count when the stop is told, while the run still holds its texts.
        double counted = -1;
        rt::ErrorHandlerScope counting{[&](rt::Error& e) {
            if (counted < 0) counted = var("NA").number_value();
            errors.push_back({e.description, rt::proc_name(0), rt::proc_line(0), e.gencode, e.canretry});
            return Value(false);
        }};
        const auto started = std::chrono::steady_clock::now();
        {
            auto scope = designer::definition_scope("report", "LOOP", "XY");
            MYCOMPILER::make(std::string("DO WHILE .T.\r\n") + c.body + "\r\nENDDO\r\nnB := 1")->RUN();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
        ASSERT_EQ(errors.size(), 1u) << errors.back().description;
        EXPECT_EQ(errors[0].gencode, c.gencode) << errors[0].description;
        EXPECT_NE(errors[0].description.find("report definition LOOP of client XY"), std::string::npos)
            << errors[0].description;
        EXPECT_EQ(var("NB").number_value(), 0) << "the run went on after its stop";
        if (c.gencode == rt::EG_MEM) {
            EXPECT_NE(errors[0].description.find("it needs more than 64 MB of memory"), std::string::npos)
                << errors[0].description;
            EXPECT_LE(counted, double(kBound / kText + 1));
            EXPECT_GE(counted, double(kBound / kText - 1));
        }
        rt::dyn::set(rt::Symbol("AKEEP"), Value(rt::Array()));
    }
}

// A note whose every pass raises an error the program's handler takes
// (the run pauses for each) still meets its time bound: the handler's time
// is not the run's, but the run's own time up to each pause is.
TEST_F(ScriptTest, ANoteFailingEachPassStillMeetsItsTimeBound) {
    definition_run.reset();
    rt::StoredBoundsScope bounds({.memory = size_t(64) << 20, .time = std::chrono::milliseconds(300)});
    definition_run.emplace();
    rt::dyn::set(rt::Symbol("NA"), Value(0));
    rt::dyn::set(rt::Symbol("NB"), Value(0));
    const auto started = std::chrono::steady_clock::now();
    {
        auto scope = designer::definition_scope("report", "LOOP", "XY");
        MYCOMPILER::make("DO WHILE .T.\r\nnA := nA + 1, nA := nA + 'x'\r\nENDDO\r\nnB := 1")->RUN();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
    ASSERT_GT(errors.size(), 1u);
    for (size_t i = 0; i + 1 < errors.size(); ++i) ASSERT_NE(errors[i].gencode, rt::EG_LIMIT) << i;
    EXPECT_EQ(errors.back().gencode, rt::EG_LIMIT) << errors.back().description;
    EXPECT_NE(errors.back().description.find("report definition LOOP of client XY was stopped: it ran longer than 0.3"),
              std::string::npos)
        << errors.back().description;
    EXPECT_EQ(var("NB").number_value(), 0) << "the run went on after its stop";
}

// ---- The text line reader --------------------------------------------------

class TextServerTest : public ::testing::Test {
protected:
    void SetUp() override { designer::register_classes(); }
    testkit::TempDir dir;
    rt::Ref<TEXTSERVER> reader(const std::string& bytes) {
        std::string path = dir.file("t" + std::to_string(++n) + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        auto r = rt::make<TEXTSERVER>();
        r->open(path);
        return r;
    }
    int n = 0;
};

TEST_F(TextServerTest, ReadsLinesBothWays) {
    auto r = reader("A\r\nB\r\n");
    EXPECT_EQ(r->lines(), (std::vector<std::string>{"A", "B"}));
    r->GOBOTTOM();
    EXPECT_EQ(r->VALUE(), "B");
    EXPECT_EQ(r->RECNO(), 3);

    auto open_end = reader("A\r\nB");
    open_end->GOTOP();
    EXPECT_TRUE(open_end->GONEXTLN());
    EXPECT_EQ(open_end->VALUE(), "B" + std::string(539, ' '));
    open_end->GOBOTTOM();
    EXPECT_EQ(open_end->VALUE(), "B");

    auto three = reader("one\r\n\r\nthree\r\n");
    EXPECT_EQ(three->lines(), (std::vector<std::string>{"one", "", "three"}));
    three->GOTOP();
    EXPECT_EQ(three->SKIP(Value(5)), 2);
    EXPECT_EQ(three->VALUE(), "three");
    EXPECT_EQ(three->SKIP(Value(-5)), -2);
    EXPECT_EQ(three->VALUE(), "one");
    EXPECT_FALSE(three->GOPREVLN());
    EXPECT_EQ(three->VALUE(), "one");
    EXPECT_EQ(three->RECNO(), 0);
}

TEST_F(TextServerTest, EndOfFile) {
    auto empty = reader("");
    EXPECT_TRUE(empty->USED());
    EXPECT_TRUE(empty->EOF_());
    EXPECT_EQ(empty->VALUE(), std::string(540, ' '));
    EXPECT_EQ(empty->SKIP(Value(1)), 0);
    EXPECT_EQ(empty->lines(), std::vector<std::string>{std::string(540, ' ')});

    auto ctrl_z = reader("A\r\n\x1a");
    EXPECT_FALSE(ctrl_z->EOF_());
    ctrl_z->GONEXTLN();
    EXPECT_TRUE(ctrl_z->EOF_());

    auto none = rt::make<TEXTSERVER>();
    none->open(dir.file("missing.txt"));
    EXPECT_FALSE(none->USED());
    EXPECT_TRUE(none->EOF_());
    EXPECT_FALSE(none->GONEXTLN());
}

// A reader handed to a stored text gives its lines straight into the
// text's answer, each weighed against the run as it is made: a child
// process with no more address space beyond what it holds than the budget
// and 96 MB takes the lines of a file of four million short ones (held
// apart in C++ first, they took several times the file). Its long walks
// look at the run's time.
[[noreturn]] void lines_of_a_long_file(const rt::Ref<TEXTSERVER>& r, const char* text) {
    constexpr size_t kBudget = size_t(32) << 20;
    rt::StoredBoundsScope bounds({.memory = kBudget, .time = std::chrono::milliseconds(60000)});
    rt::dyn::PrivateFrame frame;
    frame.declare(rt::Symbol("OTEXT"), Value(r));
    rt::CompileOptions o;
    o.stored = rt::stored_origin("report definition LINES, note L");
    const rt::Ref<rt::Block> b = rt::compile(text, o);
    storedtest::limit_address_space(kBudget + (size_t(96) << 20));
    int code = 1;
    try {
        b->eval({});
    } catch (const rt::Error& e) {
        std::fprintf(stderr, "%s\n", e.description.c_str());
        code = e.description == "The run of report definition LINES, note L was stopped: it needs more than 32 MB of memory" ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 3;
    }
    std::_Exit(code);
}

TEST_F(TextServerTest, ALongFilesLinesAreWeighedAsAStoredTextTakesThem) {
    std::string line = "123456789012345\r\n";
    std::string bytes;
    bytes.reserve(line.size() * 4'000'000);
    for (int i = 0; i < 4'000'000; ++i) bytes += line;
    auto r = reader(bytes);
    bytes = std::string();
    EXPECT_EXIT(lines_of_a_long_file(r, "Len(oText:LinesArray())"), ::testing::ExitedWithCode(0), "");
    // A short file's lines, as the program's own call gives them.
    auto three = reader("one\r\n\r\nthree\r\n");
    rt::dyn::PrivateFrame frame;
    frame.declare(rt::Symbol("OTEXT"), Value(three));
    rt::CompileOptions o;
    o.stored = rt::stored_origin("report definition LINES, note L");
    rt::StoredRunScope run;
    EXPECT_EQ(rt::string_or_empty(rt::compile("ATail(oText:LinesArray()) + Str(Len(oText:LinesArray()), 2)", o)->eval({})),
              "three 3");
    EXPECT_EQ(three->lines(), (std::vector<std::string>{"one", "", "three"}));
}

TEST_F(TextServerTest, ScriptFromAFileOrAReader) {
    std::string path = dir.file("script.prg");
    std::ofstream(path, std::ios::binary) << "nX := 2\r\nIF nX > 1\r\nnX := nX * 10\r\nENDIF\r\nnX + 1\r\n";
    rt::dyn::PrivateFrame frame;
    frame.declare(rt::Symbol("NX"));
    rt::Ref<rt::Object> from_file = rt::create(rt::Symbol("MYCOMPILER"), {Value(path), Value(true)});
    EXPECT_EQ(rt::send(*from_file, rt::Symbol("RUN")).number_value(), 21);
    // An open reader is left open; the loop condition reads the reader through oTBR.
    rt::Ref<rt::Object> r = rt::create(rt::Symbol("TEXTSERVER"), {Value(path)});
    rt::Ref<rt::Object> from_reader = rt::create(rt::Symbol("MYCOMPILER"), {Value(r)});
    EXPECT_EQ(rt::access(*from_reader, rt::Symbol("TOTALLINES")).number_value(), 5);
    EXPECT_TRUE(rt::access(*r, rt::Symbol("USED")).logical_value());
    frame.declare(rt::Symbol("OTBR"), Value(r));
    frame.declare(rt::Symbol("NLINES"), Value(0));
    auto count = MYCOMPILER::make(
        "oTBR:GoTop()\r\nDO WHILE !oTBR:Eof\r\nnLines := nLines + 1\r\nIF oTBR:Skip(1) == 0\r\n"
        "oTBR:RecNo := 99999\r\nENDIF\r\nENDDO\r\nnLines");
    EXPECT_EQ(count->RUN().number_value(), 5);
}

}  // namespace script_test
