// Box-and-loose quantities and the kind texts of transaction lines, worked
// out by hand under each combination of the two box settings.
#include "util/boxloose.h"

#include <string>

#include "platform/runtime/functions.h"
#include "testkit.h"
#include "util/linekind.h"
#include "util/register.h"

using rt::Value;
using testkit::UtilTest;

namespace {

class BoxLooseTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        GOSYSCONST = testkit::make_settings();
        boxes(false, false);
        testkit::set(GOSYSCONST, "BOXLOOSEFLAG"_sym, Value("B"));
    }
    static void boxes(bool sales, bool purchase) {
        testkit::set(GOSYSCONST, "SALESINBOX"_sym, Value(sales));
        testkit::set(GOSYSCONST, "PURCHINBOX"_sym, Value(purchase));
    }
    // Six places of boxes, "+", six places of loose units: the width of 13.
    static std::string b13(const char* boxes, const char* loose) {
        return std::string(6 - std::string(boxes).size(), ' ') + boxes + "+" +
               std::string(6 - std::string(loose).size(), ' ') + loose;
    }
};

TEST_F(BoxLooseTest, QuantityTextUnderEachSetting) {
    struct Case {
        bool sales, purchase;
        Value qty, box, decimals, width;
        std::string text;
    };
    const Value nil;
    const Case cases[] = {
        // Boxes counted in sales: whole boxes and the rest, 13 wide.
        {true, false, Value(25), Value(10), nil, nil, b13("2", "5")},
        {true, false, Value(30), Value(10), nil, nil, b13("3", "0")},
        {true, false, Value(7), Value(10), nil, nil, b13("0", "7")},
        // A box size of 1, 0, below 0 or none: no boxes, the whole quantity loose.
        {true, false, Value(25), Value(1), nil, nil, b13("0", "25")},
        {true, false, Value(25), Value(0), nil, nil, b13("0", "25")},
        {true, false, Value(25), Value(-4), nil, nil, b13("0", "25")},
        {true, false, Value(25), nil, nil, nil, b13("0", "25")},
        // Purchases alone counted in boxes still give the box form.
        {false, true, Value(25), Value(10), nil, nil, b13("2", "5")},
        // Neither: the number alone in twelve places.
        {false, false, Value(25), Value(10), nil, nil, std::string(10, ' ') + "25"},
        {false, false, Value(25.5), Value(10), Value(2), Value(13), std::string(7, ' ') + "25.50"},
        // An even width is raised by one: 12 works as 13, 14 as 15.
        {true, false, Value(25), Value(10), Value(0), Value(12), b13("2", "5")},
        {true, false, Value(25), Value(10), Value(0), Value(14), "      2+      5"},
        // Free quantities with two decimals in the loose half.
        {true, false, Value(25.5), Value(10), Value(2), nil, b13("2", "5.50")},
        {true, false, Value(2.27), Value(12), Value(2), Value(15), "      0+   2.27"},
        // Widths under 13: the halves shrink, the decimals keep their places.
        {true, false, Value(125), Value(12), Value(0), Value(11), "   10+    5"},
        {true, false, Value(7.5), Value(10), Value(2), Value(11), "    0+ 7.50"},
        {false, false, Value(125), Value(12), Value(0), Value(11), "       125"},
        {true, false, Value(0.5), Value(10), Value(2), Value(7), "  0+.50"},
        // A negative quantity: boxes rounded down, the rest positive (-3 x 10 + 5).
        {true, false, Value(-25), Value(10), nil, nil, b13("-3", "5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty.to_text() + " / " + c.box.to_text() + " / " + c.decimals.to_text() + " / " +
                     c.width.to_text() + (c.sales ? " sales" : "") + (c.purchase ? " purchase" : ""));
        boxes(c.sales, c.purchase);
        EXPECT_EQ(GETBOXLOOSEQTY(c.qty, c.box, c.decimals, c.width), c.text);
    }
    // A number too wide for its half overflows as the platform shows it.
    boxes(true, false);
    const std::string wide = GETBOXLOOSEQTY(Value(12345), Value(10), Value(0), Value(5));
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(wide.substr(0, 2), "**");
    EXPECT_THROW(GETBOXLOOSEQTY(Value("25"), Value(10)), rt::Error);
}

TEST_F(BoxLooseTest, UnitLetterOfABoxSizeOrOfTheSettings) {
    struct Case {
        bool sales, purchase;
        Value box, type;
        const char* letter;
    };
    const Value nil;
    const Case cases[] = {
        {false, false, Value(12), nil, "B"},
        {false, false, Value(1), nil, "L"},
        {true, true, Value(0), Value("P"), "L"},
        {false, false, nil, nil, "L"},
        {true, false, nil, nil, "B"},
        {true, false, nil, Value("S"), "B"},
        {false, true, nil, Value("S"), "L"},
        {false, true, nil, Value("P"), "B"},
        // A purchase reads PURCHINBOX alone, even with sales in boxes.
        {true, false, nil, Value("P"), "L"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.to_text() + " / " + c.type.to_text() + (c.sales ? " sales" : "") +
                     (c.purchase ? " purchase" : ""));
        boxes(c.sales, c.purchase);
        EXPECT_EQ(GETBOXLOOSEFLAG(c.box, c.type), c.letter);
    }
    boxes(true, false);
    testkit::set(GOSYSCONST, "BOXLOOSEFLAG"_sym, Value("L"));
    EXPECT_EQ(GETBOXLOOSEFLAG(), "L");
}

TEST_F(BoxLooseTest, BoxesAndLooseRestAlwaysAddUp) {
    struct Case {
        bool sales, purchase;
        Value qty, box, type;
        double boxes, loose;
    };
    const Value nil;
    const Case cases[] = {
        {true, false, Value(25), Value(10), nil, 2, 5},
        // The sales setting also splits purchases.
        {true, false, Value(25), Value(10), Value("P"), 2, 5},
        {false, true, Value(25), Value(10), Value("P"), 2, 5},
        {false, true, Value(25), Value(10), Value("S"), 0, 25},
        {false, true, Value(25), Value(10), nil, 0, 25},
        {false, false, Value(25), Value(10), nil, 0, 25},
        {true, false, Value(25), Value(1), nil, 0, 25},
        {true, false, Value(25), Value(0), nil, 0, 25},
        {true, false, Value(25), nil, nil, 0, 25},
        {true, false, Value(25.5), Value(10), nil, 2, 5.5},
        {true, false, Value(-25), Value(10), nil, -3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty.to_text() + " / " + c.box.to_text() + " / " + c.type.to_text() + (c.sales ? " sales" : "") +
                     (c.purchase ? " purchase" : ""));
        boxes(c.sales, c.purchase);
        const double b = GETBOXQTY(c.qty, c.box, c.type).as_number();
        const double l = GETLOOSEQTY(c.qty, c.box, c.type).as_number();
        EXPECT_DOUBLE_EQ(b, c.boxes);
        EXPECT_DOUBLE_EQ(l, c.loose);
        const double per_box = c.box.is_number() && c.box.number_value() > 1 ? c.box.number_value() : 1;
        EXPECT_DOUBLE_EQ(b * per_box + l, c.qty.as_number());
    }
}

TEST_F(BoxLooseTest, QuantityFiguresOfATextLine) {
    struct Case {
        Value qty, free, repl, qty_width, free_width, repl_width, sep;
        std::string text;
    };
    const Value nil;
    const Case cases[] = {
        // The replacement joins the free quantity when it has no width.
        {Value(10), Value(2), Value(1), Value(5), Value(5), Value(0), Value(""), "   10    3"},
        // A free fraction is charged inside the quantity; both show a decimal.
        {Value(10), Value(2.5), Value(0), Value(5), Value(5), Value(0), Value(""), "  9.5  2.5"},
        {Value(0), Value(0.5), nil, nil, nil, nil, nil, "  0.0  0.5"},
        // Defaults: widths 5 and 5, no replacement, no separator, no free.
        {Value(10), nil, nil, nil, nil, nil, nil, "   10    0"},
        {Value(10), Value(2), nil, Value(5), Value(0), nil, nil, "   10    2"},
        // The replacement in a place of its own, after the separator.
        {Value(10), Value(2), Value(1), Value(5), Value(5), Value(2), Value("/"), "   10/    2/ 1"},
        // Widths of 2 or less give two places.
        {Value(10), Value(0), Value(0), Value(2), Value(3), Value(0), nil, "10  0"},
        // A quantity without a free fraction keeps its sign.
        {Value(-4), Value(0), Value(0), nil, nil, nil, nil, "   -4    0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qty.to_text() + " / " + c.free.to_text() + " / " + c.repl.to_text());
        EXPECT_EQ(GETPRNQTYREP(c.qty, c.free, c.repl, c.qty_width, c.free_width, c.repl_width, c.sep), c.text);
    }
}

TEST_F(BoxLooseTest, KindTextOfASeriesLetter) {
    struct Case {
        Value letter, note, series;
        const char* text;
    };
    const Value nil, stock(false), note(true);
    const Case cases[] = {
        {Value("C"), nil, nil, "Wh.Inv"},
        {Value("S"), note, Value("X"), "Dist.Inv"},
        {Value("A"), nil, nil, "TInv"},
        {Value("K"), nil, nil, "PkSlip"},
        {Value("I"), nil, nil, "TrIn"},
        {Value("I"), note, Value("X"), "    "},
        {Value("P"), nil, nil, "Purc.Inv"},
        {Value("P"), note, Value("X"), "Pricedif"},
        {Value("p"), stock, nil, "P.Challn"},
        {Value("O"), note, nil, "TrOut"},
        {Value("R"), nil, nil, "Rtn  "},
        {Value("c"), note, Value("Y"), "Rtn Y"},
        {Value("u"), nil, Value("Z"), "Rtn Z"},
        {Value("L"), nil, nil, "Sample"},
        {Value("B"), note, Value("X"), "BreakX"},
        {Value("B"), stock, Value("X"), "    "},
        {Value("E"), note, Value("Y"), "ExpiryY"},
        {Value("M"), note, Value("Z"), "Repl Z"},
        {Value("N"), note, nil, "Pur.Ret"},
        {Value("T"), note, nil, "Repl.Rcd"},
        {Value("w"), nil, nil, "Repl.Issue"},
        {Value("W"), nil, nil, "    "},
        {Value(""), nil, nil, "    "},
        {Value("CS"), nil, nil, "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter.to_text() + " / " + c.note.to_text());
        EXPECT_EQ(GETSR(c.letter, c.note, c.series), c.text);
    }
}

TEST_F(BoxLooseTest, LetterInASet) {
    EXPECT_TRUE(INCHRSTR(Value("SCAOKL"), Value("A")));
    EXPECT_FALSE(INCHRSTR(Value("SCAOKL"), Value("P")));
    EXPECT_TRUE(INCHRSTR(Value("PpIB"), Value("p")));
    EXPECT_FALSE(INCHRSTR(Value("PIB"), Value("p")));
    EXPECT_FALSE(INCHRSTR(Value(""), Value("A")));
    EXPECT_FALSE(INCHRSTR(Value("AB"), Value("")));
    EXPECT_TRUE(INCHRSTR(Value("XYZA"), Value("CAB")));
}

TEST_F(BoxLooseTest, CalledByName) {
    util::register_functions();
    boxes(true, false);
    auto call = [](const char* name, std::vector<Value> args) {
        return rt::call_function(rt::Symbol(name), rt::Args(args.data(), args.size()));
    };
    EXPECT_EQ(call("GetBoxLooseQty", {Value(25), Value(10)}).string_value(), b13("2", "5"));
    EXPECT_EQ(call("GETBOXLOOSEFLAG", {}).string_value(), "B");
    EXPECT_DOUBLE_EQ(call("GETBOXQTY", {Value(25), Value(10)}).as_number(), 2);
    EXPECT_DOUBLE_EQ(call("GETLOOSEQTY", {Value(25), Value(10)}).as_number(), 5);
    EXPECT_EQ(
        call("GETPRNQTYREP", {Value(10), Value(2), Value(1), Value(5), Value(5), Value(0), Value("")}).string_value(),
        "   10    3");
    EXPECT_EQ(call("getsr", {Value("P"), Value(true)}).string_value(), "Pricedif");
    EXPECT_TRUE(call("INCHRSTR", {Value("SCAOKL"), Value("K")}).logical_value());
}

}  // namespace
