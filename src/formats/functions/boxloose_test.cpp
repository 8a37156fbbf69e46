// Quantities in boxes and loose units worked out by hand: the printed text
// of a quantity with its free and replacement parts in each of its three
// layouts (loose units only, whole boxes only, both, with the compressed
// column and print mode), given back through a format line's variables;
// decimal boxes printed as boxes.loose; the factors of a change of unit and
// of an entry line under each box setting; the unit choices; a format line
// calling the general utilities of box quantities and line kinds by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/functions/linefunctions.h"
#include "formats/register.h"
#include "formats/store/loader.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/values.h"
#include "tables/testkit.h"

using rt::Value;

namespace boxloose_test {

using namespace tablestest;

const Value kNormal(rt::Array{Value(""), Value(""), Value("FONTNORMAL"_sym)});
const Value kCompress(rt::Array{Value("\x0F"), Value("\x12"), Value("FONTSMALL"_sym)});

class BoxLoose : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        frame.declare("_NORMAL"_sym, kNormal);
        frame.declare("_COMPRESS"_sym, kCompress);
        for (const char* v : {"CTEXT", "CBOX", "CLOOSE", "AMODE", "CSALE"}) frame.declare(rt::Symbol(v), Value());
    }
    static Value line(const std::string& text) { return rt::compile(text)->eval({}); }
    static std::string var(const char* name) { return rt::string_or_empty(rt::dyn::get(rt::Symbol(name))); }
    static Value call(const char* name, std::vector<Value> args) {
        return rt::call_function(rt::Symbol(name), rt::Args(args.data(), args.size()));
    }
    // GetPrnQtyFmt of a format line, the results in the line's variables.
    static std::string printed(const std::string& values) {
        return rt::string_or_empty(line("GetPrnQtyFmt(" + values + ", @cText, @cBox, @cLoose, @aMode, @cSale)"));
    }
};

TEST_F(BoxLoose, QuantityTextInItsThreeLayouts) {
    struct Case {
        const char* values;  // quantity, free, replacement, box size, width
        std::string text, box, loose;
        bool compressed;
    };
    const Case cases[] = {
        // Loose units only: four places, the column of 10, normal print.
        {"7, 0, 0, 10, 10", rt::padr("   7", 10), "   7 ", "    ", false},
        {"7, , , 10, ", rt::padr("   7", 10), "   7 ", "    ", false},
        // Whole boxes only: a star and the boxes in three places.
        {"20, 0, 0, 10, 10", rt::padr("*  2", 10), "*  2 ", "    ", false},
        // Boxes and loose units: 8 blanks for the empty free part, compressed to 17.
        {"25, 0, 0, 10, 10", rt::padr("  2-5" + std::string(8, ' '), 17), "  2-5   ", "0     ", true},
        // Free goods: boxes and loose joined with "+".
        {"25, 12, 0, 10, 10", rt::padr("  2-5+1-2", 17), "  2-5   ", "1-2   ", true},
        // A replacement alone is joined with a blank and marked "R".
        {"25, 0, 3, 10, 10", rt::padr("  2-5 0-3R", 17), "  2-5   ", "0-3R  ", true},
        {"4, 0, 3, 10, 8", "   4 3R ", "   4 ", "3R  ", false},
        // The free fraction charged inside: 24 less 0.5 is 1 box and 11.5 units.
        {"24, 0.5, 0, 12, 10", rt::padr("  1-11.5+0-0.5", 17), "  1-11.5", "0-0.5 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        EXPECT_EQ(printed(c.values), c.text);
        EXPECT_EQ(var("CTEXT"), c.text);
        EXPECT_EQ(var("CBOX"), c.box);
        EXPECT_EQ(var("CLOOSE"), c.loose);
        EXPECT_TRUE(rt::exact_equal(rt::dyn::get("AMODE"_sym), c.compressed ? kCompress : kNormal));
        // The sales-in-box text only when sales are kept in boxes.
        EXPECT_TRUE(rt::dyn::get("CSALE"_sym).is_nil());
    }
}

TEST_F(BoxLoose, SalesInBoxesAlsoGiveTheMixedText) {
    set_sys("SALESINBOX"_sym, Value(true));
    // The mixed text writes the boxes even when there are none.
    EXPECT_EQ(printed("7, 0, 0, 10, 10"), rt::padr("   7", 10));
    EXPECT_EQ(var("CSALE"), rt::padr("  0-7", 17));
    // Cut to the compressed width of 5 columns: 8.
    EXPECT_EQ(printed("25, 12, 0, 10, 5"), "  2-5+1-");
    EXPECT_EQ(var("CSALE"), "  2-5+1-");
}

TEST_F(BoxLoose, DecimalBoxesPrintAsBoxesAndLoose) {
    struct Case {
        Value qty, box;
        double printed;
    };
    const Case cases[] = {
        {Value(2.5), Value(10), 2.05}, {Value(2.5), Value(), 2.5},     {Value(2.5), Value(0), 2.5},
        {Value(3), Value(12), 3},      {Value(1.25), Value(12), 1.03}, {Value(-2.5), Value(10), -2.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty.to_text() + " / " + c.box.to_text());
        EXPECT_DOUBLE_EQ(call("PRNCDQTY", {c.qty, c.box}).as_number(), c.printed);
        // The quantity back in decimal boxes.
        if (tables::num(c.box) > 0) {
            EXPECT_NEAR(call("DECCDQTY", {Value(c.printed), c.box}).as_number(), tables::num(c.qty), 0.01);
        }
    }
    EXPECT_EQ(rt::alltrim(rt::str(line("PrnCdQty(2.5, 10)"))), "2.05");
}

TEST_F(BoxLoose, FactorOfAChangeOfUnit) {
    frame.declare("NWORK"_sym, Value(7));
    // Boxes not in use: 1 whatever is asked.
    EXPECT_DOUBLE_EQ(line("GetPsFactor('B', 'L', 10, 4, @nWork)").as_number(), 1);
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_DOUBLE_EQ(line("GetPsFactor('B', 'L', 10, 4, @nWork)").as_number(), 0.1);
    EXPECT_DOUBLE_EQ(rt::dyn::get("NWORK"_sym).as_number(), 0.1);
    EXPECT_DOUBLE_EQ(line("GetPsFactor('B', 'L', 0, 4)").as_number(), 1);
    EXPECT_DOUBLE_EQ(line("GetPsFactor('L', 'B', 10, 4)").as_number(), 4);
    EXPECT_DOUBLE_EQ(line("GetPsFactor('L', 'L', 10, 4)").as_number(), 1);
}

// A product of 12 a box and a batch of 10 a box; the line's box size 6 and
// alternate factor 3.
class EntryFactors : public BoxLoose {
protected:
    rt::Ref<DBFSERVER> products, batches;

    void SetUp() override {
        BoxLoose::SetUp();
        check("PRODUCT");
        check("BATCH");
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        add(*products, {{"PDCODE", Value("P01")}, {"PDBOXSIZE", Value(12)}});
        batches = open("BATCH");
        add(*batches, {{"BHPDCODE", Value("P01")}, {"BHNO", Value("B1")}, {"BHBOXSIZE", Value(10)}});
    }
    void TearDown() override {
        products->CLOSE();
        batches->CLOSE();
        BoxLoose::TearDown();
    }
    std::pair<double, double> factors(bool first, bool second, const char* unit, const char* unit2, int count) {
        std::vector<Value> v{Value(products), Value(batches), Value(first), Value(second), Value(6), Value(3),
                             Value(unit),     Value(unit2),   Value(),      Value(count),  Value()};
        rt::ByRefCall by_ref(v, {8, 10});
        EXPECT_TRUE(rt::is_true(formats::ASSIGNBOXSIZE(by_ref.args())));
        return {v[8].as_number(), v[10].as_number()};
    }
    using F = std::pair<double, double>;
};

TEST_F(EntryFactors, EachBoxSettingGivesItsFactors) {
    // Neither setting: 1 and 1 whatever else.
    EXPECT_EQ(factors(true, true, "B", "B", 1), F(1, 1));
    EXPECT_EQ(factors(false, false, "B", "L", 2), F(1, 1));

    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(factors(true, true, "B", "L", 1), F(6, 1));
    EXPECT_EQ(factors(true, true, "L", "B", 1), F(1, 6));
    // Purchases only: the product's box size.
    EXPECT_EQ(factors(true, false, "B", "B", 1), F(12, 12));
    EXPECT_EQ(factors(true, false, "L", "B", 1), F(1, 12));
    EXPECT_EQ(factors(false, true, "B", "B", 1), F(6, 6));
    EXPECT_EQ(factors(false, true, "B", "B", 2), F(3, 3));
    EXPECT_EQ(factors(false, true, "L", "L", 1), F(1, 1));
    EXPECT_EQ(factors(false, true, "X", "B", 1), F(3, 6));
    EXPECT_EQ(factors(false, false, "B", "B", 1), F(12, 12));
    EXPECT_EQ(factors(false, false, "B", "B", 2), F(3, 12));
    EXPECT_EQ(factors(false, false, "L", "B", 1), F(1, 12));

    // Sales in boxes: the batch's box size.
    set_sys("SALESINBOX"_sym, Value(true));
    EXPECT_EQ(factors(true, false, "B", "B", 1), F(10, 10));
    EXPECT_EQ(factors(false, false, "B", "L", 1), F(10, 10));
    EXPECT_EQ(factors(false, false, "X", "L", 1), F(3, 10));
    // A master box of 1 leaves the line's own box size.
    edit(*batches, {{"BHBOXSIZE", Value(1)}});
    EXPECT_EQ(factors(true, false, "B", "B", 1), F(6, 1));
}

TEST_F(BoxLoose, UnitChoices) {
    const Value v = line("BoxLooseArr()");
    ASSERT_TRUE(v.is_array());
    rt::Array a = v.array_value();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(a.get(1).array_value().get(1)), "Loose");
    EXPECT_EQ(rt::string_or_empty(a.get(1).array_value().get(2)), "L");
    EXPECT_EQ(rt::string_or_empty(a.get(2).array_value().get(1)), "Box  ");
    EXPECT_EQ(rt::string_or_empty(a.get(2).array_value().get(2)), "B");
    // A new array each time.
    frame.declare("AUNITS"_sym, Value());
    EXPECT_EQ(rt::string_or_empty(line("(aUnits := BoxLooseArr(), aUnits[1, 1] := 'x', BoxLooseArr()[1, 1])")),
              "Loose");
}

// A stock line of a format: its kind, its quantity in boxes and loose units
// and its unit letter, the general utilities called by name as the line's
// code block is compiled as the format loader compiles it and run, under the company's box settings.
TEST_F(BoxLoose, FormatLineCallsTheBoxAndLineKindUtilities) {
    frame.declare("CSR"_sym, Value("P"));
    frame.declare("NQTY"_sym, Value(25));
    frame.declare("NBOX"_sym, Value(10));
    const Value block = formats::compile_format_line(
        "{|| GetSr(cSr) + '|' + GetBoxLooseQty(nQty, nBox) + '|' + GetBoxLooseFlag(nBox) + '|' + "
        "Str(GetBoxQty(nQty, nBox, 'P'), 2) + '|' + Str(GetLooseQty(nQty, nBox, 'P'), 2) + '|' + "
        "GetPrnQtyRep(nQty, 2.5, 0, 5, 5, 0, '') + '|' + If(InChrStr('PpIB', cSr), 'in', 'out')}");
    ASSERT_TRUE(block.is_block());
    // Neither box setting: the number alone, no split.
    EXPECT_EQ(rt::string_or_empty(rt::eval(block)), "Purc.Inv|          25|B| 0|25| 24.5  2.5|in");
    set_sys("PURCHINBOX"_sym, Value(true));
    rt::dyn::set("CSR"_sym, Value("R"));
    EXPECT_EQ(rt::string_or_empty(rt::eval(block)), "Rtn  |     2+     5|B| 2| 5| 24.5  2.5|out");
}

}  // namespace boxloose_test
