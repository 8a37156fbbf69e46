// The report's column objects on their own: creation with its defaults and
// the 10-character name limit, values turned into padded text by
// alignment, picture and text block, the five levels of running totals,
// amounts in thousands, lakhs and crores, account amounts with Dr/Cr, and
// the caption lines.
#include "reports/reportcol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/printcodes.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "util/ui.h"

using rt::Value;

namespace reportcol_test {

class RecordingUi : public util::Ui {
public:
    std::vector<std::string> errors;
    void error_box(const Value&, const std::string& text) override { errors.push_back(text); }
};

class ReportColumn : public ::testing::Test {
protected:
    rt::Ref<TBWINREPORT> report;
    RecordingUi ui;
    util::UiScope scope{ui};

    void SetUp() override {
        reports::register_classes();
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->VALROUNDEDBY = 2;
        report->BAR = "|";
        report->COLUMNLIST = Value(rt::Array());
    }
    static Value spec(const char* cls, std::initializer_list<Value> args = {}) {
        return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
    }
    // A column of the class made with the creation arguments 2 to 15.
    rt::Ref<TBREPORTCOL> make(const char* cls, std::vector<Value> args) {
        args.insert(args.begin(), Value(report));
        return rt::ref_cast<TBREPORTCOL>(rt::create(rt::Symbol(cls), rt::Args(args)));
    }
    rt::Ref<TBREPORTCOL> column(const Value& fs, const Value& width = {}, int alignment = 1,
                                const Value& picture = {}, bool totals = false) {
        return make("TBREPORTCOL", {"ITEM"_sym, Value("Item"), fs, width, Value(alignment), Value(), picture, Value(),
                                    Value(totals)});
    }
    static std::string text(TBREPORTCOL& c) { return rt::string_or_empty(rt::access(c, "TEXTVALUE"_sym)); }
    static void set(TBREPORTCOL& c, const Value& v) { rt::assign(c, "VALUE"_sym, v); }
    static double total(TBREPORTCOL& c, int level) {
        Value t = rt::send(c, "TOTAL"_sym, {Value(level)});
        if (t.is_array()) t = t.array_value().get(1);
        return t.as_number();
    }
};

TEST_F(ReportColumn, ANameOverTenCharactersIsCutAndTold) {
    auto c = make("TBREPORTCOL", {"ABCDEFGHIJKL"_sym, Value(), spec("CHARACTERFS", {Value(8)})});
    EXPECT_EQ(c->SYMNAME, "ABCDEFGHIJ"_sym);
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.errors[0], "SymName can not be more than 10 chr ABCDEFGHIJ");
    // The defaults of a column made with the name and field spec only.
    EXPECT_EQ(c->TOTCAP, 1);
    EXPECT_EQ(rt::string_or_empty(rt::access(c->caption_line(Value(1)), "VALUE"_sym)), "Column");
    EXPECT_EQ(c->ALIGNMENT, 1);
    EXPECT_EQ(c->FONTNAME, "FONTCONTINUE"_sym);
    EXPECT_EQ(c->SHOWINGRAPH, "COL"_sym);
    EXPECT_EQ(c->NPRINTORDER, 1);
    EXPECT_EQ(c->PPRINTORDER, 1);
    EXPECT_TRUE(c->LPRINTABLE);
    EXPECT_FALSE(c->LPRINTTOTAL);
    EXPECT_EQ(c->COLBARCHR, "|");
    EXPECT_EQ(c->EXTRASPACE, " ");
    EXPECT_EQ(rt::eval(c->VALBLOCK, {Value("x")}).string_value(), "x");
    EXPECT_TRUE(make("TBREPORTCOL", {"PCODE"_sym, Value(), spec("CHARACTERFS", {Value(8)})})->SYMNAME == "PCODE"_sym);
    EXPECT_EQ(ui.errors.size(), 1u);
}

TEST_F(ReportColumn, CaptionsComeAsNothingAStringOrLines) {
    const Value fs = spec("CHARACTERFS", {Value(8)});
    EXPECT_EQ(make("TBREPORTCOL", {"A"_sym, Value("Party"), fs})->TOTCAP, 1);
    auto three = make("TBREPORTCOL", {"B"_sym, Value(rt::Array{Value("Net"), Value(), Value("Amount")}), fs});
    EXPECT_EQ(three->TOTCAP, 3);
    EXPECT_EQ(three->CAPTIONSL(), "Net Amount");
    EXPECT_EQ(three->CAPTIONML(), "Net\r\nAmount");
    auto open_end = make("TBREPORTCOL", {"C"_sym, Value(rt::Array{Value("Net"), Value()}), fs});
    EXPECT_EQ(open_end->CAPTIONSL(), "Net ");
    EXPECT_EQ(open_end->CAPTIONML(), "Net\r\n");
}

TEST_F(ReportColumn, PrintWidthAddsTheBlanksAndTheBarAndFollowsThePitch) {
    const Value fs = spec("CHARACTERFS", {Value(12)});
    struct Case {
        Value width, extra, bar;
        double expected;
    } cases[] = {
        {Value(10), Value(), Value(false), 11},     // one blank
        {Value(10), Value(), Value(true), 11},      // the bar, no blank
        {Value(10), Value(2), Value(true), 13},     // two blanks and the bar
        {Value(), Value(), Value(false), 13},       // LENGTH 12 and a blank
    };
    for (const Case& k : cases) {
        auto c = make("TBREPORTCOL", {"W"_sym, Value(), fs, k.width, Value(), Value(), Value(), Value(), Value(),
                                      Value(), Value(), k.extra, k.bar});
        EXPECT_DOUBLE_EQ(c->NWIDTH, k.expected);
        EXPECT_EQ(static_cast<int32_t>(c->EXTRASPACE.size()), c->NEXTRASPACE);
    }
    rt::assign(*report, "COLCOMPRESS"_sym, Value(true));
    EXPECT_DOUBLE_EQ(column(fs)->NWIDTH, 13 / 1.7);
    rt::assign(*report, "COLELITE"_sym, Value(true));
    EXPECT_DOUBLE_EQ(column(fs)->NWIDTH, 13 / 1.7 / 1.2);
    rt::assign(*report, "COLCOMPRESS"_sym, Value(false));
    rt::assign(*report, "COLELITE"_sym, Value(false));
    // The column's own pitch counts as well, once the width is recomputed.
    auto own = column(fs);
    rt::assign(*own, "COLELITE"_sym, Value(true));
    EXPECT_DOUBLE_EQ(own->NWIDTH, 13);
    own->SETPRNWIDTH();
    EXPECT_DOUBLE_EQ(own->NWIDTH, 13 / 1.2);
}

TEST_F(ReportColumn, AColumnsPitchCodesGoToADosPrinterOnly) {
    auto codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
    codes->set_fonts("S", "D", true, true);
    ASSERT_FALSE(codes->COMPRESS.empty());
    report->FONT = Value(codes);
    report->DOSBASED = true;
    report->PRINTOPT = 2;
    auto c = column(spec("CHARACTERFS", {Value(8)}));
    rt::assign(*c, "COLCOMPRESS"_sym, Value(true));
    EXPECT_EQ(c->CCOLFONTON, codes->COMPRESS);
    EXPECT_EQ(c->CCOLFONTOFF, codes->COMP_OFF);
    rt::assign(*c, "COLELITE"_sym, Value(true));
    EXPECT_EQ(c->CCOLFONTON, codes->COMPRESS + codes->ELITE);
    EXPECT_TRUE(c->COLELITE());
    report->PRINTOPT = 1;  // the screen: no codes
    rt::assign(*c, "COLCOMPRESS"_sym, Value(false));
    EXPECT_EQ(c->CCOLFONTON, "");
    EXPECT_EQ(c->CCOLFONTOFF, "");
    EXPECT_FALSE(c->COLCOMPRESS());
}

TEST_F(ReportColumn, ValuesArePaddedToTheDataWidthByAlignment) {
    const Value code = spec("CHARACTERFS", {Value(8)});
    struct Case {
        int alignment;
        Value value;
        const char* expected;
    } cases[] = {
        {1, Value("P01"), "P01     "},      // a code shorter than its field
        {2, Value("P01"), "     P01"},
        {3, Value("P01"), "  P01   "},
        {3, Value(" A B "), "  A B   "},     // outer blanks trimmed, inner kept
        {1, Value(""), "        "},         // a blank code
        {1, Value(), "        "},
        {2, Value(), "        "},
        {3, Value(), "        "},
    };
    for (const Case& k : cases) {
        auto c = column(code, Value(), k.alignment);
        if (k.value.is_nil())
            set(*c, k.value);
        else
            rt::assign(*c, "TEXTVALUE"_sym, k.value);  // a text not yet padded
        EXPECT_EQ(text(*c), k.expected) << k.alignment;
    }
    // The field spec's own text of a code is already as wide as the field.
    auto right = column(code, Value(), 2);
    set(*right, Value("P01"));
    EXPECT_EQ(text(*right), "P01     ");
    EXPECT_EQ(rt::access(*right, "VALUE"_sym).string_value(), "P01");
    // A picture, and a text block that gets the value and the column.
    auto pictured = column(spec("NUMERICFS", {Value(10), Value(2)}), Value(), 2, Value("@Z 99,999.99"));
    set(*pictured, Value(1234.5));
    EXPECT_EQ(text(*pictured), "  1,234.50");
    set(*pictured, Value(0));
    EXPECT_EQ(text(*pictured), "          ");
    auto blocked = column(code, Value(), 1,
                          Value(rt::make_block([](rt::Args a) {
                              return Value(std::string(a[0].string_value()) + "/" +
                                           rt::access(a[1], "SYMNAME"_sym).symbol_value().name());
                          })));
    set(*blocked, Value("X"));
    EXPECT_EQ(text(*blocked), "X/ITEM  ");
    // Without either, the field spec formats.
    auto plain = column(spec("NUMERICFS", {Value(10), Value(2)}), Value(), 2);
    set(*plain, Value(12.5));
    EXPECT_EQ(text(*plain), "     12.50");
}

TEST_F(ReportColumn, TotalsGrowAtLevelOneAndRollUpByLevel) {
    auto c = column(spec("NUMERICFS", {Value(10), Value(2)}), Value(), 2, Value(), true);
    ASSERT_TRUE(c->LPRINTTOTAL);
    set(*c, Value(5));
    set(*c, Value(7));
    set(*c, Value());  // blank values are not totalled
    EXPECT_EQ(total(*c, 1), 12);
    c->REINITTOTALS(Value(1));
    EXPECT_EQ(total(*c, 1), 0);
    EXPECT_EQ(total(*c, 2), 12);
    EXPECT_TRUE(c->TOTALISZERO(Value(1)));
    EXPECT_FALSE(c->TOTALISZERO(Value(2)));
    set(*c, Value(12));
    EXPECT_FALSE(c->TOTALCHANGED(Value(1)));  // value 12, level-1 total 12

    c->TOTALARRAY = rt::Array{Value(1), Value(2), Value(3), Value(4), Value(0)};
    c->REINITTOTALS(Value(3));
    const double rolled[] = {0, 0, 0, 7, 0};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(total(*c, i), rolled[i - 1]) << i;
    c->TOTALARRAY = rt::Array{Value(1), Value(2), Value(3), Value(4), Value(5)};
    c->REINITTOTALS(Value(5));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(total(*c, i), 0);
    EXPECT_THROW(c->REINITTOTALS(Value(6)), rt::Error);

    // Totals asked for on a text column are never kept.
    auto text_col = column(spec("CHARACTERFS", {Value(8)}), Value(), 1, Value(), true);
    EXPECT_FALSE(text_col->LPRINTTOTAL);
    set(*text_col, Value("5"));
    EXPECT_EQ(total(*text_col, 1), 0);
}

TEST_F(ReportColumn, TheDayBooksAmountsPrintWithoutTheirSignByTheirSidesFlag) {
    auto column_of = [&](int width) {
        return make("BKAMTCOL", {"NET"_sym, Value("Net"), spec("NUMERICFS", {Value(width), Value(2)}), Value(),
                                 Value(2)});
    };
    struct Case {
        const char* dr;
        const char* cr;
        bool dash;
        int width;
        double value;
        const char* expected;
    } cases[] = {
        {"Y", "B", false, 12, -150.5, "      150.50"},  // below zero: plain, no sign
        {"Y", "B", false, 12, 150.5, "    (150.50)"},
        {"Y", "B", false, 12, 0, "      (0.00)"},    // zero is the credit side
        {"Y", "B", true, 12, 0, "          --"},
        {"Y", "B", true, 12, -3, "        3.00"},
        {"B", "Y", false, 12, -20, "     (20.00)"},
        {"B", "Y", false, 12, 20, "       20.00"},
        {"B", "Y", false, 8, -12345, "(12345.0"},     // cut to the width on the right
        {"N", "B", false, 12, -7, "            "},  // neither: blanks
        {"Y", "", false, 6, 7, "      "},
    };
    for (const Case& k : cases) {
        auto c = column_of(k.width);
        rt::assign(*c, "DRAMTFLAG"_sym, Value(k.dr));
        rt::assign(*c, "CRAMTFLAG"_sym, Value(k.cr));
        rt::assign(*c, "ZEROASDESH"_sym, Value(k.dash));
        set(*c, Value(k.value));
        EXPECT_EQ(text(*c), k.expected) << k.dr << k.cr << " " << k.value;
    }
    // The defaults: "Y" below zero, "B" from zero up, no dashes.
    auto d = column_of(12);
    EXPECT_EQ(rt::string_or_empty(rt::access(*d, "DRAMTFLAG"_sym)), "Y");
    EXPECT_EQ(rt::string_or_empty(rt::access(*d, "CRAMTFLAG"_sym)), "B");
    EXPECT_FALSE(rt::is_true(rt::access(*d, "ZEROASDESH"_sym)));
    set(*d, Value(5));
    set(*d, Value());
    EXPECT_EQ(text(*d), std::string(12, ' '));
    EXPECT_TRUE(rt::access(*d, "VALUE"_sym).is_nil());
    // An amount is totalled once, whatever its side prints.
    auto t = make("BKAMTCOL", {"NET"_sym, Value(), spec("NUMERICFS", {Value(12), Value(2)}), Value(), Value(2), Value(),
                               Value(), Value(), Value(true)});
    set(*t, Value(-20));
    set(*t, Value(50));
    EXPECT_EQ(total(*t, 1), 30);
}

TEST_F(ReportColumn, AmountsShowInTheirUnitAndZeroAsDashes) {
    auto amount = [&](int rounded_by, int length = 12) {
        auto c = make("TBREPORTAMTCOL", {"AMT"_sym, Value("Amount"), spec("NUMERICFS", {Value(length), Value(2)}),
                                         Value(), Value(2)});
        rt::assign(*c, "VALROUNDEDBY"_sym, Value(rounded_by));
        return c;
    };
    struct Case {
        int rounded_by;
        double value;
        const char* expected;
    } cases[] = {
        {2, 1234567, "  1234567.00"},
        {-3, 1234567, "     1234.57"},
        {-5, 1234567, "       12.35"},  // 12.34567 rounded to 12.346 first
        {-7, 15000000, "        1.50"},
    };
    for (const Case& k : cases) {
        auto c = amount(k.rounded_by);
        set(*c, Value(k.value));
        EXPECT_EQ(text(*c), k.expected) << k.rounded_by;
    }
    // The unit does not change what is totalled.
    auto t = make("TBREPORTAMTCOL", {"AMT"_sym, Value(), spec("NUMERICFS", {Value(12), Value(2)}), Value(), Value(2),
                                     Value(), Value(), Value(), Value(true)});
    rt::assign(*t, "VALROUNDEDBY"_sym, Value(-5));
    set(*t, Value(1500000));
    EXPECT_EQ(total(*t, 1), 1500000);
    auto dash = amount(2, 6);
    rt::assign(*dash, "ZEROASDESH"_sym, Value(true));
    set(*dash, Value(0));
    EXPECT_EQ(text(*dash), "    --");
}

TEST_F(ReportColumn, AccountAmountsPrintDrAndCr) {
    auto c = rt::ref_cast<TBREPORTACAMTCOL>(
        make("TBREPORTACAMTCOL", {"BAL"_sym, Value("Balance"), spec("NUMERICFS", {Value(12), Value(2)}), Value(),
                                  Value(2), Value(), Value(), Value(), Value(true)}));
    set(*c, Value(-250));
    EXPECT_EQ(c->CRDRPICTURE, "999999999.99");
    EXPECT_EQ(text(*c), "    250.00Dr");
    set(*c, Value(250));
    EXPECT_EQ(text(*c), "    250.00Cr");
    set(*c, Value(0));
    EXPECT_EQ(text(*c), "      0.00Cr");
    EXPECT_EQ(total(*c, 1), 0);  // -250 + 250 + 0

    // {value, FALSE}: the field spec's text of the absolute value, totalled with its sign.
    set(*c, Value(rt::Array{Value(-250), Value(false)}));
    EXPECT_FALSE(c->LPRINTCRDR);
    EXPECT_EQ(text(*c), "      250.00");
    EXPECT_EQ(total(*c, 1), -250);
    const Value t = rt::send(*c, "TOTAL"_sym, {Value(1)});
    ASSERT_TRUE(t.is_array());
    EXPECT_TRUE(rt::is_true(t.array_value().get(2)));
    c->LTOTALCRDR = false;
    c->LPRINTTOTAL = false;  // as a totals row shows a total
    set(*c, rt::send(*c, "TOTAL"_sym, {Value(1)}));
    c->LPRINTTOTAL = true;
    EXPECT_FALSE(c->LPRINTCRDR);
    EXPECT_EQ(text(*c), "      250.00");
    EXPECT_FALSE(rt::is_true(rt::send(*c, "TOTALCHANGED"_sym, {Value(1)})));

    c->ZEROASDESH = true;
    set(*c, Value(0));
    EXPECT_EQ(text(*c), "          --");

    // In lakhs the Dr/Cr text is not rounded to three decimals first.
    auto lakhs = make("TBREPORTACAMTCOL", {"BAL"_sym, Value(), spec("NUMERICFS", {Value(12), Value(2)})});
    rt::assign(*lakhs, "VALROUNDEDBY"_sym, Value(-5));
    set(*lakhs, Value(-1234567));
    EXPECT_EQ(text(*lakhs), "     12.35Dr");
    // Whole rupees: a picture of nines only.
    auto whole = rt::ref_cast<TBREPORTACAMTCOL>(make("TBREPORTACAMTCOL", {"BAL"_sym, Value(), spec("NUMERICFS", {Value(8)})}));
    set(*whole, Value(4000));
    EXPECT_EQ(whole->CRDRPICTURE, "99999999");
    EXPECT_EQ(text(*whole), "  4000Cr");
}

TEST_F(ReportColumn, FontsBarsAndRowSpace) {
    auto c = column(spec("CHARACTERFS", {Value(8)}));
    EXPECT_EQ(c->FONTNAMEUL(Value()), "FONTCONTINUE"_sym);
    EXPECT_EQ(c->FONTNAMEUL(Value("FONTSMALL"_sym)), "FONTSMALLUL"_sym);
    c->FONTNAME = "FONTNORMAL"_sym;
    EXPECT_EQ(c->FONTNAMEUL(Value()), "FONTNORMALUL"_sym);
    EXPECT_EQ(c->FONTNAMEUL(Value("FONTCONTINUE"_sym)), "FONTNORMALUL"_sym);

    EXPECT_EQ(c->BARCHR(Value(true)), "");
    set(*c, Value("P01"));
    EXPECT_EQ(c->TOTALDATASPACE(), 9);
    auto barred = make("TBREPORTCOL", {"B"_sym, Value(), spec("CHARACTERFS", {Value(8)}), Value(), Value(), Value(),
                                       Value(), Value(), Value(), Value(), Value(), Value(), Value(true)});
    EXPECT_EQ(barred->BARCHR(Value(true)), "|");
    EXPECT_EQ(barred->BARCHR(Value(false)), "\xC4");
    EXPECT_EQ(barred->EXTRADATAWIDTH(), 1);
    EXPECT_EQ(barred->EXTRADATASPACE(), " ");
}

TEST_F(ReportColumn, ACaptionThatSpansIsCentredAndUnderlined) {
    auto c = column(spec("CHARACTERFS", {Value(10)}));
    TBCAPTION& line = dynamic_cast<TBCAPTION&>(*c->caption_line(Value(1)).object_value());
    EXPECT_EQ(line.DATAWIDTH, 10);
    EXPECT_DOUBLE_EQ(line.PRNWIDTH, 11);
    line.UPDATEWIDTH(Value(10), Value(11));
    EXPECT_FALSE(line.UL);
    EXPECT_EQ(line.ALIGNMENT, 1);
    line.UPDATEWIDTH(Value(32), Value(33));
    EXPECT_TRUE(line.UL);
    EXPECT_EQ(line.ALIGNMENT, 6);
    EXPECT_EQ(c->TRANSFORMCAPTION(Value("Sales"), Value(11), Value(6)), "   Sales   ");
    c->REINITCAPTIONS();
    EXPECT_EQ(line.DATAWIDTH, 10);
    EXPECT_EQ(line.ALIGNMENT, 1);
    EXPECT_TRUE(line.UL);  // kept until the report refits the line
    EXPECT_THROW(c->caption_line(Value(2)), rt::Error);
}

namespace {

// A column class that keeps its text in capitals through its own TEXTVALUE
// assign, and one that gives its own text of a value.
class CAPSCOL : public TBREPORTCOL {
    RT_CLASS(CAPSCOL)
public:
    std::string SET_TEXTVALUE(const Value& text) override {
        return TBREPORTCOL::SET_TEXTVALUE(Value(rt::upper(rt::string_or_text(text))));
    }
};

class STARREDCOL : public TBREPORTCOL {
    RT_CLASS(STARREDCOL)
public:
    Value TRANSFORM(const Value& u) override { return Value("*" + rt::string_or_text(u)); }
};

}  // namespace

}  // namespace reportcol_test

const rt::Class& reportcol_test::CAPSCOL::static_class() {
    static const rt::Class& c = rt::ClassDef<CAPSCOL>("CAPSCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .assign("TEXTVALUE", &CAPSCOL::SET_TEXTVALUE)
                                    .build();
    return c;
}

const rt::Class& reportcol_test::STARREDCOL::static_class() {
    static const rt::Class& c = rt::ClassDef<STARREDCOL>("STARREDCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .method("TRANSFORM", &STARREDCOL::TRANSFORM)
                                    .build();
    return c;
}

namespace reportcol_test {

// A value set reaches the column's TRANSFORM and TEXTVALUE assign and the
// field spec's TRANSFORM and LENGTH as the classes answer them, also after
// plain columns and specs were set, and after the column takes another spec.
TEST_F(ReportColumn, AValueSetTakesWhatTheColumnsAndTheSpecsClassesAnswer) {
    CAPSCOL::static_class();
    STARREDCOL::static_class();
    const Value code = spec("CHARACTERFS", {Value(6)});
    auto plain = column(code);
    set(*plain, Value("ors"));
    EXPECT_EQ(text(*plain), "ors   ");
    auto caps = make("CAPSCOL", {"CAPS"_sym, Value("Caps"), code});
    set(*caps, Value("ors"));
    EXPECT_EQ(text(*caps), "ORS   ");
    set(*caps, Value());
    EXPECT_EQ(text(*caps), "      ");
    auto starred = make("STARREDCOL", {"STAR"_sym, Value("Star"), code});
    set(*starred, Value("ors"));
    EXPECT_EQ(text(*starred), "*ors  ");
    set(*plain, Value("syrup"));
    EXPECT_EQ(text(*plain), "syrup ");

    // Field specs whose classes give their own text of a date (DATEFSYY),
    // their own length (DATEFSYYYY) or neither (DATEFS), on one column in
    // turn.
    const Value day = Value::date(rt::stod("20260305"));
    const std::string shown = rt::dtoc(day.date_value());
    auto dated = column(spec("DATEFS"));
    set(*dated, day);
    EXPECT_EQ(text(*dated), rt::padr(shown, 8));
    dated->OFIELDSPEC = spec("DATEFSYY");
    set(*dated, day);
    EXPECT_EQ(text(*dated), "05/03/26");
    dated->OFIELDSPEC = spec("DATEFSYYYY");
    set(*dated, day);
    EXPECT_EQ(text(*dated), rt::padr(shown, 10));
    // The same spec object made longer: the column pads to its new length.
    const Value longer = spec("CHARACTERFS", {Value(6)});
    dated->OFIELDSPEC = longer;
    set(*dated, Value("ab"));
    EXPECT_EQ(text(*dated), "ab    ");
    rt::send(longer, "SETLENGTH"_sym, {Value(9)});
    set(*dated, Value("ab"));
    EXPECT_EQ(text(*dated), "ab       ");
}

// A text column's text of a text value: its field format's picture (its
// own X picture, one set on the format, the column's own) and then the
// column's alignment in the format's width, as TRANSFORM makes it.
TEST_F(ReportColumn, ATextValueTakesItsFormatsPictureThenTheAlignment) {
    struct Case {
        int alignment;
        const char* format_picture;  // null: the format's own
        const char* column_picture;
        const char* value;
        const char* expected;
    } cases[] = {
        {1, nullptr, nullptr, "ors", "ors   "},
        {2, nullptr, nullptr, "ors", "ors   "},  // padded by the picture first: right alignment finds it full
        {3, nullptr, nullptr, "ors", " ors  "},
        {1, nullptr, nullptr, "paracetamol", "parace"},
        {2, nullptr, nullptr, "paracetamol", "parace"},
        {1, nullptr, nullptr, " A B ", " A B  "},
        {2, nullptr, nullptr, "", "      "},
        {1, "XXXX", nullptr, "paracetamol", "para  "},
        {2, "XXXX", nullptr, "paracetamol", "  para"},
        {1, "@!", nullptr, "ors", "ORS   "},
        {1, "XXXXXX", nullptr, "ors", "ors   "},
        {1, nullptr, "@! XXX", "ors tab", "ORS   "},
    };
    for (const Case& k : cases) {
        const Value code = spec("CHARACTERFS", {Value(6)});
        if (k.format_picture) rt::assign(code, "PICTURE"_sym, Value(k.format_picture));
        auto c = column(code, Value(), k.alignment, k.column_picture ? Value(k.column_picture) : Value());
        set(*c, Value(k.value));
        EXPECT_EQ(text(*c), k.expected) << k.alignment << " " << k.value;
        EXPECT_EQ(rt::access(*c, "VALUE"_sym).string_value(), k.value);
    }

    // A program's own TRANSFORM gives the text of every column.
    const rt::Function* library = rt::find_function("TRANSFORM"_sym);
    ASSERT_NE(library, nullptr);
    struct Restore {
        rt::NativeFn fn;
        int min_args, max_args;
        ~Restore() { rt::register_function("TRANSFORM", fn, min_args, max_args); }
    } restore{library->fn, library->min_args, library->max_args};
    rt::register_function(
        "TRANSFORM", [](rt::Args a) { return Value("<" + std::string(a[0].string_value()) + ">"); }, 2, 2);
    auto own = column(spec("CHARACTERFS", {Value(6)}));
    set(*own, Value("ors"));
    EXPECT_EQ(text(*own), "<ors> ");
}

}  // namespace reportcol_test
