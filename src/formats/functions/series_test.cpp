// The series letters of stock lines: the letter sets (one source for the
// functions, the constants object and the ledger's own captions), the
// caption, rate and value GetSrDesc gives each kind of line of a
// distributor's ledger from a format line, and the choice by letter.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "formats/functions/linefunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using rt::Value;

namespace series_test {

using namespace tablestest;

class SeriesLetters : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
    }
    static Value line(const std::string& text) { return rt::compile(text)->eval({}); }
    static std::string text(const std::string& expr) { return rt::string_or_empty(line(expr)); }
};

TEST_F(SeriesLetters, IssueAndReceiptSetsAreDisjointAndCaseSensitive) {
    const std::string issues = text("IssueSeries()"), receipts = text("receiptseries()");
    EXPECT_EQ(issues, "CSAOKHBLDrMwdblvEei");
    EXPECT_EQ(receipts, "PpIUNTtjRcsakomu");
    EXPECT_EQ(text("ReplIsuSeries()") + text("PRetSeries()"), issues.substr(9));
    EXPECT_EQ(text("ReplRecdSeries()") + text("SRetSeries()"), receipts.substr(4));
    for (char c : issues) EXPECT_EQ(receipts.find(c), std::string::npos) << c;
    EXPECT_EQ(std::set<char>(issues.begin(), issues.end()).size(), issues.size());
    // S is a distribution invoice, s a sales return.
    EXPECT_NE(issues.find('S'), std::string::npos);
    EXPECT_NE(receipts.find('s'), std::string::npos);
    // The constants object answers the same letters.
    for (const char* name :
         {"ISSUESERIES", "RECEIPTSERIES", "PRETSERIES", "SRETSERIES", "REPLISUSERIES", "REPLRECDSERIES"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rt::string_or_empty(rt::access(GOKNCONST, rt::Symbol(name))), text(std::string(name) + "()"));
    }
}

// A ledger of one product with rows of every kind: rates per box of 10.
class SeriesCaptions : public SeriesLetters {
protected:
    rt::Ref<DBFSERVER> stock;

    void SetUp() override {
        SeriesLetters::SetUp();
        check("STOCK");
        stock = open("STOCK");
        frame.declare("STOCKTBL"_sym, Value(stock));
        frame.declare("NRATE"_sym, Value(-1));
        frame.declare("NVALUE"_sym, Value(-1));
    }
    void TearDown() override {
        stock->CLOSE();
        SeriesLetters::TearDown();
    }
    struct Shown {
        std::string caption;
        double rate, value;
    };
    Shown row(const char* sr, double qty = 24, double free = 2.04, double rate = 120, double box = 10) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STPDCODE", Value("P01")},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)},
                     {"STRATE", Value(rate)},
                     {"STBOXSIZE", Value(box)}});
        Shown s;
        s.caption = text("GetSrDesc(NIL, @nRate, @nValue, STOCKTBL)");
        s.rate = rt::dyn::get("NRATE"_sym).as_number();
        s.value = rt::dyn::get("NVALUE"_sym).as_number();
        return s;
    }
};

TEST_F(SeriesCaptions, EachLetterItsCaptionRateAndValue) {
    set_sys("PKINVNAME"_sym, Value(rt::padr("Retail Invoice", 15)));
    set_sys("WSALEPRMPT"_sym, Value("Wholesale"));
    struct Case {
        const char* sr;
        const char* caption;
    };
    // Valued at the rate per unit: 23.96 charged x 12 = 287.52.
    const Case valued[] = {
        {"C", "WSaleInv"}, {"S", "Dist.Inv"}, {"A", "RetaiInv"}, {"K", "PackSlip"},
        {"P", "Purchase"}, {"p", "Challan "}, {"I", "Trn.In  "}, {"O", "Trn.Out "},
        {"c", "S.Return"}, {"u", "S.Return"}, {"E", "P.Return"}, {"i", "P.Return"},
        {"N", "ReplRecd"}, {"j", "ReplRecd"}, {"r", "Repl-Isu"}, {"v", "Repl-Isu"},
    };
    for (const Case& c : valued) {
        SCOPED_TRACE(c.sr);
        const Shown s = row(c.sr);
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_DOUBLE_EQ(s.rate, 12);
        EXPECT_DOUBLE_EQ(s.value, 287.52);
    }
    // Adjustments and the return letter R: no rate, the rate field as value.
    const Case adjusted[] = {{"R", "S.return"}, {"H", "Shortage"}, {"U", "Surplus "},
                             {"B", "Breakage"}, {"L", "Sample  "}, {"D", "Hold    "}};
    for (const Case& c : adjusted) {
        SCOPED_TRACE(c.sr);
        const Shown s = row(c.sr);
        EXPECT_EQ(s.caption, c.caption);
        EXPECT_DOUBLE_EQ(s.rate, 0);
        EXPECT_DOUBLE_EQ(s.value, 120);
    }
    // Outside both sets.
    for (const char* sr : {"X", " ", "q"}) {
        SCOPED_TRACE(sr);
        const Shown s = row(sr);
        EXPECT_EQ(s.caption, "U.Def.  ");
        EXPECT_DOUBLE_EQ(s.rate, 0);
        EXPECT_DOUBLE_EQ(s.value, 0);
    }
}

TEST_F(SeriesCaptions, ThirdInvoiceKindNamedByItsFirstFiveLetters) {
    set_sys("PKINVNAME"_sym, Value(rt::padr("Pack", 15)));
    EXPECT_EQ(row("A").caption, "Pack Inv");
    set_sys("PKINVNAME"_sym, Value(rt::space(15)));
    EXPECT_EQ(row("A").caption, "     Inv");
    // A box size of 0 values per box: 3 charged x 45.
    const Shown s = row("S", 3, 0, 45, 0);
    EXPECT_DOUBLE_EQ(s.rate, 45);
    EXPECT_DOUBLE_EQ(s.value, 135);
}

TEST_F(SeriesLetters, ChoiceByLetter) {
    auto choose = [](const Value& letter) {
        std::vector<Value> v{letter};
        for (int i = 1; i <= 7; ++i) v.push_back(Value(i * 10));
        return formats::SERIESCHOICE(rt::Args(v.data(), v.size())).as_long();
    };
    const char* letters[] = {"S", "T", "I", "P", "N", "M", "K"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(choose(Value(letters[i])), (i + 1) * 10) << letters[i];
    for (const Value& other : {Value("s"), Value("C"), Value("S "), Value(""), Value()})
        EXPECT_EQ(choose(other), 0) << other.to_text();
    // It is not one of the names stored text calls.
    EXPECT_FALSE(rt::is_function("SERIESCHOICE"_sym));
}

}  // namespace series_test
