/*
 * Checks token cutting and the format file loaders through their public functions. Most tests
 * write a small file with exact CR LF bytes, load it into an array and compare the element texts
 * or evaluate the blocks. A recording user interface collects status texts and error boxes, so the
 * tests can also tell a quiet refusal from a reported one.
 */
#include "util/fmtload.h"

#include "platform/runtime/block.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/strfuncs.h"
#include "testkit.h"

using rt::Value;
using testkit::UtilTest;

namespace {

// The loads here name no owner, so their progress texts arrive through the user interface's
// status_text and are kept in order.
struct StatusLog : testkit::BoxLog {
    std::vector<std::string> texts;
    void status_text(const std::string& text) override { texts.push_back(text); }
};

class FmtLoadTest : public UtilTest {
protected:
    // The name is the same on every call, so a test has one format file at a time.
    std::string file(const std::string& bytes) {
        std::string path = dir_.file("LABEL.FMT");
        testkit::write_file(path, bytes);
        return path;
    }
    static std::vector<std::string> texts(const rt::Array& a) {
        std::vector<std::string> out;
        for (const Value& v : a.items()) out.push_back(v.is_string() ? std::string(v.as_string()) : "<block>");
        return out;
    }
    testkit::TempDir dir_;
    StatusLog ui_;
};

TEST_F(FmtLoadTest, ParsingCutsTokensAndSkipsBlankOnes) {
    std::string t = "a/b+c";
    EXPECT_EQ(PARSING(t), "a/b");  // "+" is the separator when the text holds one
    EXPECT_EQ(t, "c");
    t = "x;;  ;y";
    EXPECT_EQ(PARSING(t, Value(";")), "x");
    // Starts from ";  ;y": the pieces before both separators are blank and "y" still follows, so
    // one call passes over them.
    EXPECT_EQ(PARSING(t, Value(";")), "y");  // the empty and blank tokens are skipped
    EXPECT_EQ(t, "");
    t = "p;q";
    EXPECT_EQ(PARSING(t, Value(true)), "p");  // a logical means ";"
    t = "k,l";
    EXPECT_EQ(PARSING(t, Value("|"), Value(",")), "k");  // the alternative when the separator is absent
    EXPECT_EQ(t, "l");
    t = " ; ";
    EXPECT_EQ(PARSING(t, Value(";")), " ");  // nothing else left: the blank token
    t = "whole";
    EXPECT_EQ(PARSING(t, Value(";")), "whole");
    EXPECT_EQ(t, "");
}

TEST_F(FmtLoadTest, TextLoadKeepsCommentsAndLineBreaksOfContinuations) {
    std::string path = file(
        "* heading\r\n"
        "NoTe about it\r\n"
        "  && aside\r\n"
        "\r\n"
        "{|a| a+1}\r\n"
        "x := 1;\r\n"
        "* dropped inside a continuation\r\n"
        "y := 2\r\n"
        "{|b| b\r\n"
        "last\x1a");
    // "kept" has no closing "}" and would look like an open line, but it was there before the load
    // and so is not continued.
    rt::Array a{Value("kept")};
    // One old element and seven new ones. The blank fourth line adds nothing, the comment inside
    // the continuation is dropped, and the two lines around it make one element.
    EXPECT_EQ(LOADFORMAT(Value(path), Value(a), Value(), Value(false)), 8);  // the array's length
    EXPECT_EQ(texts(a), (std::vector<std::string>{"kept", "** heading", "*NoTe about it", "*  && aside", "{|a| a+1}",
                                                  "{||x := 1;\r\ny := 2}", "{|b| b}", "{||last}"}));
}

TEST_F(FmtLoadTest, CompilingLoadJoinsLinesAndCompilesEachBlock) {
    std::string path = file("* comment\r\n2 * ;\r\n* between\r\n21\r\n{|k| k + 1}");
    rt::Array a;
    EXPECT_EQ(LOADFMT(Value(path), Value(a)), 2);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_TRUE(a.get(1).is_block());
    // "2 * ;" and "21" join across the comment to "{||2 * 21}", which gives 42.
    EXPECT_EQ(rt::eval(a.get(1)).long_value(), 42);
    EXPECT_EQ(rt::eval(a.get(2), {Value(4)}).long_value(), 5);
    EXPECT_EQ(ui_.texts.front(), "Please wait ... Loading Format");
    EXPECT_EQ(ui_.texts.back(), "");
    EXPECT_TRUE(ui_.boxes.empty());
}

TEST_F(FmtLoadTest, LinesAcrossBlocksAndLongLinesLoadWhole) {
    // a line longer than a read block, and a CR LF split between two blocks
    std::string longline(30000, 'x');
    // The first line takes 30004 bytes with its quotes and CR LF, and the second has 10955 before
    // its CR. That puts the CR at offset 40959, the last byte of two blocks of 20480, and the LF
    // at 40960.
    std::string pad(10953, 'y');  // its CR ends the second block, its LF starts the third
    std::string path = file("\"" + longline + "\"\r\n\"" + pad + "\"\r\n1\r\n");
    rt::Array a;
    EXPECT_EQ(LOADFORMAT(Value(path), Value(a), Value(), Value(false)), 3);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"{||\"" + longline + "\"}", "{||\"" + pad + "\"}", "{||1}"}));
}

TEST_F(FmtLoadTest, SyntaxErrorNamesTheStoredLineAndStops) {
    std::string bad = "1++(" + std::string(100, 'z');
    // The bad text is on the file's fifth line but is element 3: the comment is dropped, and "2;"
    // and "3" become "{||23}".
    std::string path = file("1\r\n* not counted\r\n2;\r\n3\r\n" + bad + "\r\n4\r\n");
    rt::Array a;
    EXPECT_EQ(LOADFMT(Value(path), Value(a)), 0);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    // The text has 3 + 104 + 1 = 108 characters, so the box shows it as one row of 80 and one of
    // 28 padded to 80.
    std::string text = "{||" + bad + "}";
    EXPECT_EQ(ui_.boxes[0].text, "Syntex Error : Line No.    3\r\n\r\n" + text.substr(0, 80) + "\r\n" +
                                     rt::padr(text.substr(80), 80) + "\r\n");  // memo lines are padded
    EXPECT_TRUE(a.get(1).is_block());                                          // compiled before the failure
    EXPECT_TRUE(a.get(3).is_string());
}

TEST_F(FmtLoadTest, AFormatFileCallingHostileRoutinesLoadsNothing) {
    storedtest::Paths p(dir_.file("target"));
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kDirect)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        ui_.boxes.clear();
        const std::string path = file("1\r\n" + h.text + "\r\n2\r\n");
        rt::Array a;
        const int32_t n = LOADFMT(Value(path), Value(a));
        // A refusal may come at either of two moments: while loading, with one error box, or when
        // the compiled line is evaluated. Both must name the format file as the origin of the
        // text.
        if (n == 0) {
            ASSERT_EQ(ui_.boxes.size(), 1u);
            EXPECT_TRUE(storedtest::names(ui_.boxes[0].text, h, "print format file " + path));
        } else {
            // Compiled: refused when the print evaluates the line.
            try {
                // Element 2 is the line under test, since the plain "1" before it became element
                // 1.
                rt::eval(a.get(2));
                ADD_FAILURE() << "ran";
            } catch (const rt::Error& e) {
                EXPECT_TRUE(storedtest::names(e.description, h, "print format file " + path));
            }
        }
        EXPECT_TRUE(storedtest::nothing_ran(p));
    }
}

TEST_F(FmtLoadTest, MissingFileOrWrongArgumentLoadsNothingQuietly) {
    rt::Array a;
    EXPECT_EQ(LOADFMT(Value(dir_.file("NONE.FMT")), Value(a)), 0);
    std::string path = file("1\r\n");
    EXPECT_EQ(LOADFMT(Value(path), Value("not an array")), 0);
    rt::Array full{Value(1)};
    EXPECT_EQ(LOADFMT(Value(path), Value(full)), 0);  // the array must come empty
    EXPECT_EQ(LOADFORMAT(Value(dir_.file("NONE.FMT")), Value(a)), 0);
    EXPECT_TRUE(ui_.boxes.empty());
    // Even the "Please wait" text is absent, because the arguments are checked before any progress
    // is shown.
    EXPECT_TRUE(ui_.texts.empty());
}

TEST_F(FmtLoadTest, LineReaderNormalisesOneTypedLine) {
    std::string block = "  Qty * Rate  \r\n";
    std::string rest;
    rt::Array lines;
    EXPECT_EQ(LOADFMTLINE(block, rest, lines, true, true), "{||Qty * Rate}");
    EXPECT_EQ(block, "");
    // an incomplete line waits for the next block
    block = "abc\r\nde";
    rt::Array more;
    EXPECT_EQ(LOADFMTLINE(block, rest, more, false, false), "{||abc}");
    // With at_end FALSE the text after the last CR LF is handed back in rest and not stored, so
    // the array holds one element.
    EXPECT_EQ(rest, "de");
    EXPECT_EQ(more.size(), 1u);
}

}  // namespace
