// Taking format lines apart: the worked cases of the line editors, the
// edge cases of brackets, quotes and commas, and the helpers called by
// name from stored text with their results given back by reference.
#include "formats/store/splitting.h"

#include <gtest/gtest.h>

#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"

namespace splitting_test {

using rt::Value;

struct Split {
    std::string result, prefix, group, separator, opening, closing, rest;
    bool operator==(const Split&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Split& s) {
    return os << "{result '" << s.result << "', prefix '" << s.prefix << "', group '" << s.group << "', separator '"
              << s.separator << "', opening '" << s.opening << "', closing '" << s.closing << "', rest '" << s.rest
              << "'}";
}

// One call; closing starts as "?" so that "left as it was" shows.
Split split(const std::string& text, bool whole) {
    Split s;
    s.prefix = "?";
    s.closing = "?";
    s.rest = text;
    s.result = formats::MYLOADONEEXP(s.prefix, s.rest, s.group, whole, s.separator, s.opening, s.closing);
    return s;
}

TEST(ExpressionSplitting, TheLineEditorsWorkedCases) {
    struct Case {
        const char* text;
        bool whole;
        Split want;
    };
    const Case cases[] = {
        {"ROut(mname,Pagewidth()/2,_CENTER,_EXP)",
         false,
         {"mname,Pagewidth()/2,_CENTER,_EXP", "ROut", "(mname,Pagewidth()/2,_CENTER,_EXP)", "", "(", ")", ""}},
        {"Rout('String',,,_NORMAL)", false, {"'String',,,_NORMAL", "Rout", "('String',,,_NORMAL)", "", "(", ")", ""}},
        {"'Courier',_COMP_UL", false, {"Courier", "", "'Courier'", ",", "'", "'", "_COMP_UL"}},
        {"INVHEADING,Pagewidth()", false, {"INVHEADING", "", "INVHEADING", ",", "(", "?", "Pagewidth()"}},
        {"_HZBAR", false, {"_HZBAR", "", "_HZBAR", "", "", "?", ""}},
        {"PageWidth()-25,_RIGHT", false, {")-2", "PageWidth", "()-25", ",", "(", ")", "_RIGHT"}},
        {"PageWidth()-25,_RIGHT", true, {"", "PageWidth", "()", "", "(", ")", "-25,_RIGHT"}},
        {"AllTrim(mDtName) ,13", false, {"mDtName)", "AllTrim", "(mDtName) ", ",", "(", ")", "13"}},
        {"AllTrim(mDtName) ,13", true, {"mDtName", "AllTrim", "(mDtName)", "", "(", ")", "13"}},
        // Nested brackets of one kind are counted.
        {"Left(AllTrim(CONAME),3)", false, {"AllTrim(CONAME),3", "Left", "(AllTrim(CONAME),3)", "", "(", ")", ""}},
        // Blanks after the comma stay with the rest.
        {"Space(2) ,  _LEFT", true, {"2", "Space", "(2)", "", "(", ")", "  _LEFT"}},
        // A line typed as far as its first bracket.
        {"ROut(", false, {"", "ROut", "(", "", "(", ")", ""}},
        // A closing bracket in a quoted string balances the bracket group,
        // and the quote after it opens a quoted group of the same part,
        // which runs on to the end of the text.
        {"ROut(')'),_EXP", false, {"')'),_EX", "ROut", "(')'),_EXP", "", "(", "'", ""}},
        // A group right after a balanced one belongs to the same part.
        {"aArr[1][2],x", true, {"1][2", "aArr", "[1][2]", "", "[", "]", "x"}},
        // A closing bracket past the balance ends nothing and breaks nothing.
        {"F(a))+1,2", false, {"a))+", "F", "(a))+1", ",", "(", ")", "2"}},
        {"\"Total\" + mAmt, 10", false, {"Total\" + mAm", "", "\"Total\" + mAmt", ",", "\"", "\"", " 10"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, c.whole), c.want) << c.text << (c.whole ? " whole" : "");
}

TEST(ExpressionSplitting, APartAtATimeTakesALineApart) {
    std::string rest = "ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP)";
    std::string prefix, group, separator, opening, closing;
    std::string inner = formats::MYLOADONEEXP(prefix, rest, group, true, separator, opening, closing);
    EXPECT_EQ(prefix, "ROut");
    EXPECT_TRUE(rest.empty());
    std::vector<std::string> parts;
    while (!inner.empty())
        parts.push_back(formats::MYLOADONEEXP(prefix, inner, group, false, separator, opening, closing));
    // The bracketed part runs on over the blanks to the comma; its last
    // character is dropped.
    EXPECT_EQ(parts, (std::vector<std::string>{"mName)" + std::string(11, ' '), "27 ", "_LEFT", "_EXP"}));
}

TEST(ExpressionSplitting, NamesAndCharacterSets) {
    std::string before = "?", delimiter = "?";
    EXPECT_EQ(formats::MYFUNNAME("AllTrim", before, delimiter), "AllTrim");
    EXPECT_EQ(before, "");
    EXPECT_EQ(delimiter, "");
    EXPECT_EQ(formats::MYFUNNAME("mQty*nRate+x", before, delimiter), "x");
    EXPECT_EQ(before, "mQty*nRate+");
    EXPECT_EQ(delimiter, "+");
    EXPECT_EQ(formats::MYFUNNAME("oTbr:SI_TaxAmt", before, delimiter), "SI_TaxAmt");
    EXPECT_EQ(delimiter, ":");
    EXPECT_EQ(formats::MYFUNNAME("Str(nAmt) ", before, delimiter), "");
    EXPECT_EQ(delimiter, " ");
    EXPECT_EQ(before, "Str(nAmt) ");
    EXPECT_EQ(formats::MYFUNNAME("", before, delimiter), "");
    EXPECT_EQ(before + delimiter, "");

    std::string found = "?";
    EXPECT_EQ(formats::MYAT("Pad(mName,20)", "({[", found), 4u);
    EXPECT_EQ(found, "(");
    EXPECT_EQ(formats::MYAT("_HZBAR", "({[", found), 0u);
    EXPECT_EQ(found, "");
    EXPECT_EQ(formats::MYAT("", "({[", found), 0u);
    EXPECT_EQ(formats::MYAT("abc", "", found), 0u);
    EXPECT_EQ(found, "");
}

TEST(ExpressionSplitting, StoredTextGetsItsResultsBackByReference) {
    formats::register_classes();
    rt::dyn::PrivateFrame frame;
    for (const char* name :
         {"CPRE", "CTEXT", "CGROUP", "CSEP", "COPEN", "CCLOSE", "CINNER", "CFOUND", "CBEFORE", "CDELIM"})
        frame.declare(rt::Symbol(name), Value(""));
    rt::dyn::set("CTEXT"_sym, Value("AllTrim(mDtName) ,13"));
    rt::dyn::set("CCLOSE"_sym, Value("?"));
    rt::eval(rt::compile("cInner := MyLoadOneExp(@cPre, @cText, @cGroup, .F., @cSep, @cOpen, @cClose)"));
    auto text = [](const char* n) { return rt::string_or_empty(rt::dyn::get(rt::Symbol(n))); };
    EXPECT_EQ(text("CINNER"), "mDtName)");
    EXPECT_EQ(text("CPRE"), "AllTrim");
    EXPECT_EQ(text("CTEXT"), "13");
    EXPECT_EQ(text("CGROUP"), "(mDtName) ");
    EXPECT_EQ(text("CSEP"), ",");
    EXPECT_EQ(text("COPEN"), "(");
    EXPECT_EQ(text("CCLOSE"), ")");
    // A comma part leaves the closing character as it was.
    rt::dyn::set("CTEXT"_sym, Value("INVHEADING,Pagewidth()"));
    rt::dyn::set("CCLOSE"_sym, Value("?"));
    rt::eval(rt::compile("cInner := MYLOADONEEXP(@cPre, @cText, @cGroup, .F., @cSep, @cOpen, @cClose)"));
    EXPECT_EQ(text("CINNER"), "INVHEADING");
    EXPECT_EQ(text("CCLOSE"), "?");
    EXPECT_EQ(rt::eval(rt::compile("MyFunName('Trim(x)+Upper', @cBefore, @cDelim)")).as_string(), "Upper");
    EXPECT_EQ(text("CBEFORE"), "Trim(x)+");
    EXPECT_EQ(text("CDELIM"), "+");
    EXPECT_EQ(rt::eval(rt::compile("MyAt('ab[c', '({[', @cFound)")).as_int(), 3);
    EXPECT_EQ(text("CFOUND"), "[");
}

}  // namespace splitting_test
