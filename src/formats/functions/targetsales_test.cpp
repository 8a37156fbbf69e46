// The target-versus-sales statement's table on a text-mode report, byte for
// byte in its spool file: the summary block by its number of rows, the
// total and its percentage, the expiry/returns row, the heading and the
// body lines, stopped between two lines when the user quits; the month
// number and the pair look-up, called by name from compiled text.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/printcodes.h"
#include "formats/functions/reportfunctions.h"
#include "formats/register.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "reports/tbreport.h"
#include "tables/testkit.h"

using rt::Value;

namespace targetsales_test {

using namespace tablestest;

// A statement report that the user stops while the line of the product
// named in `quit_after` is printed (the wait window's Quit).
class QUITTINGREPORT : public TBREPORT {
    RT_CLASS(QUITTINGREPORT)
public:
    // Text to look for in each printed line; while it is empty no line triggers the quit.
    std::string quit_after;
    Value QOUT(rt::Args a) {
        // The line is written first, so the quit comes while it is being printed and the line
        // itself still reaches the spool file.
        TBREPORT::QOUT(a);
        if (!quit_after.empty() && rt::string_or_empty(a[0]).find(quit_after) != std::string::npos)
            rt::send(*this, "WAITQUIT"_sym);
        return Value(true);
    }
};

}  // namespace targetsales_test

const rt::Class& targetsales_test::QUITTINGREPORT::static_class() {
    using T = targetsales_test::QUITTINGREPORT;
    // Built once, on the first call. QOUT is entered by name because PRINTBOTTOM sends it by name;
    // without the entry the override above would not be reached.
    static const rt::Class& c =
        rt::ClassDef<T>("QUITTINGREPORT", TBREPORT::static_class()).creatable().method("QOUT", &T::QOUT).build();
    return c;
}

namespace targetsales_test {

// The summary rows of a month of a distributor's targets, one per
// principal, {name, N1 ... N9}.
Value summary_row(const char* name, std::initializer_list<double> n) {
    rt::Array row{Value(name)};
    for (double v : n) row.add(Value(v));
    return Value(row);
}

const std::string kRow1 =
    "(1) CIPLA    |        12|         450|          1200|          1100"
    "|          91.67          |          40|          44|          35|          38";
const std::string kRow2 =
    "(2) ZYDUS CAD|         8|         300|           800|           700"
    "|          87.50          |          20|          22|          30|          31";
// Each column is the sum of rows 1 and 2, as 12 + 8 = 20, but for the percentage: 1800 on 2000 is
// 90.00.
const std::string kTotal =
    "TOTAL (1)+(2)|        20|         750|          2000|          1800"
    "|          90.00          |          60|          66|          65|          69";
const std::string kRow3 =
    "(3) LUPIN    |         5|         120|           400|           410"
    "|         102.50          |          10|           9|          12|          11";
const std::string kRow4 =
    "(4) MANKIND  |         3|          60|             0|             0"
    "|           0.00          |           4|           4|           2|           2";
// Three expired or returned this month and five before, of the first pair;
// two and four of the second.
const std::string kExpiry =
    "EXP/RTD      |          |          -3|              |            -8"
    "|                         |            |          -2|            |          -6";

// Prints through a real report into a spool file and compares the file's lines. A test calls
// report(), then print(), then lines() once, which closes the file; a new report() is needed
// before printing again.
class TargetStatement : public TablesFixture {
protected:
    rt::Ref<core::FONTCONSTCLASS> codes;
    std::string spool;
    int handle = -1;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        // Sets up the class so that report() can create it by its name.
        QUITTINGREPORT::static_class();
        gui::Model::reset(gui::make_headless_backend());
        codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        codes->set_fonts("D", "D", false, true);
        // With empty codes the expected lines would match wherever the codes were put.
        ASSERT_FALSE(codes->COMPRESS.empty());
        ASSERT_FALSE(codes->UL.empty());
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        TablesFixture::TearDown();
    }
    // A statement report writing to its spool file.
    rt::Ref<QUITTINGREPORT> report() {
        auto r = rt::ref_cast<QUITTINGREPORT>(rt::create("QUITTINGREPORT"_sym, {GOMAINWINDOW}));
        spool = dir.file("TGTSALE.PRN");
        handle = rt::file_create(spool);
        EXPECT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);
        r->LSETPRINTON = true;
        r->CHECKPAGESKIP = false;
        // PRINTBOTTOM prints no body line while this is false.
        r->CONTINUED = true;
        r->FONT = Value(codes);
        return r;
    }
    // The spool file's lines (each written after its CR LF).
    std::vector<std::string> lines() {
        // Closed before reading so that what was written is in the file, and set to -1 so that
        // TearDown does not close it again.
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> out;
        // Splits at the CR LF in front of each line, so anything before the first one is dropped
        // and an empty line is kept: CR LF A CR LF B gives A and B.
        for (size_t at = all.find("\r\n"); at != std::string::npos;) {
            const size_t next = all.find("\r\n", at + 2);
            out.push_back(all.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2));
            at = next;
        }
        return out;
    }
    // Written out in full rather than taken from kHeading, so that a change to the heading shows
    // up here. One test also uses its size to cut the heading off the printed lines.
    std::vector<std::string> heading() const {
        const std::string& c = codes->COMPRESS;
        return {c + std::string(145, '_'),
                "|                    |        |         |              Current Month's Units                "
                "|    Current Cumm Units     | %    | Cumm.  | Trade |",
                "|     Product        | Packing|   KTS   |___________________________________________________"
                "|___________________________|      |  LY    | Price |",
                codes->UL +
                    "|                    |        |  Price  |    Target   |    Sales    "
                    "| EXP/RTD |    Actual   |    Target   |    Sales    |Achi. | Units  |       |",
                "|        1           |    2   |    3    |      4      |      5      "
                "|    6    |      7      |      8      |      9      |  10  |   11   |   12  |" +
                    codes->UL_OFF + codes->COMP_OFF};
    }
    // The first rows of a fixed list of five, so the argument must not exceed 5. The fifth has a
    // text and no numbers, which PRINTBOTTOM prints plainly after the expiry row.
    static rt::Array summary(size_t rows) {
        const Value all[] = {summary_row("CIPLA", {12, 450, 1200, 1100, 91.67, 40, 44, 35, 38}),
                             summary_row("ZYDUS CADILA", {8, 300, 800, 700, 87.5, 20, 22, 30, 31}),
                             summary_row("LUPIN", {5, 120, 400, 410, 102.5, 10, 9, 12, 11}),
                             summary_row("MANKIND", {3, 60, 0, 0, 0, 4, 4, 2, 2}),
                             Value(rt::Array{Value("* Figures in units of 10")})};
        rt::Array out;
        for (size_t i = 0; i < rows; ++i) out.add(all[i]);
        return out;
    }
    // The last four numbers are this month and earlier for the first pair (3 and 5) and for the
    // second (2 and 4), which give the -3, -8, -2 and -6 of kExpiry.
    Value print(TBREPORT& r, const rt::Array& rows, const rt::Array& body) {
        return formats::PRINTBOTTOM(
            {Value(&r), Value(codes), Value(rows), Value(body), Value(3), Value(5), Value(2), Value(4)});
    }
};

TEST_F(TargetStatement, FiveSummaryRowsThenTheHeadingAndTheBody) {
    auto r = report();
    const rt::Array body{Value("CROCIN 500 TAB      | 10X10  |   12.50 |"), Value("DOLO 650 TAB        | 15X10  |   "
                                                                                  "21.30 |")};
    EXPECT_TRUE(rt::is_true(print(*r, summary(5), body)));
    const std::string& c = codes->COMPRESS;
    const std::string& off = codes->COMP_OFF;
    // Compressed print is switched on once before row 1 and off after row 4; the expiry row has
    // its own pair of codes, and the note after it has none.
    std::vector<std::string> expected = {
        c + kRow1, kRow2, kTotal, kRow3, kRow4 + off, c + kExpiry + off, "* Figures in units of 10"};
    for (const std::string& h : heading()) expected.push_back(h);
    expected.push_back(c + "CROCIN 500 TAB      | 10X10  |   12.50 |" + off);
    expected.push_back(c + "DOLO 650 TAB        | 15X10  |   21.30 |" + off);
    EXPECT_EQ(lines(), expected);
    // The rows are measured without the printer codes, against the heading's rule of 145.
    for (const std::string& row : {kRow1, kRow2, kTotal, kRow3, kRow4, kExpiry}) EXPECT_EQ(row.size(), 145u);
    EXPECT_TRUE(ui.shown.empty());
}

// The total needs a fourth row; after the block the first element of the
// row after the last numbered one is printed as it stands.
TEST_F(TargetStatement, TheRowsPrintedDependOnHowManyThereAre) {
    const std::string& c = codes->COMPRESS;
    const std::string& off = codes->COMP_OFF;
    struct Case {
        size_t rows;
        std::vector<std::string> summary;
    } cases[] = {
        {0, {c + kExpiry + off}},
        {1, {c + kExpiry + off, "CIPLA"}},
        {3, {c + kRow1, kRow2, c + kExpiry + off, "LUPIN"}},
        {4, {c + kRow1, kRow2, kTotal, kRow3, c + kExpiry + off, "MANKIND"}},
    };
    // With one row nothing is numbered, as no row follows it, and its name comes after the expiry
    // row. With three, rows 1 and 2 are numbered and LUPIN comes plainly, with no total. Row 4 is
    // not numbered in any of these cases, so comp_off appears only behind the expiry row.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rows);
        auto r = report();
        print(*r, summary(k.rows), rt::Array());
        std::vector<std::string> got = lines();
        ASSERT_GE(got.size(), heading().size());
        // Cuts the heading off the end, leaving the summary block; the size check above keeps the
        // subtraction from wrapping round.
        got.resize(got.size() - heading().size());
        EXPECT_EQ(got, k.summary);
    }
}

TEST_F(TargetStatement, ATotalWithoutTargetsShowsNoPercentage) {
    // Both targets are 0 while sales are 25 + 35 = 60. The last two rows hold only a name; they
    // are there because the total needs more than three rows.
    rt::Array rows{summary_row("SUN PHARMA", {1, 10, 0, 25, 0, 1, 1, 1, 1}),
                   summary_row("ALKEM", {1, 10, 0, 35, 0, 1, 1, 1, 1}), summary_row("INTAS", {}),
                   summary_row("MICRO", {})};
    auto r = report();
    print(*r, rows, rt::Array());
    const std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[2],
              "TOTAL (1)+(2)|         2|          20|             0|            60"
              "|           0.00          |           2|           2|           2|           2");
}

TEST_F(TargetStatement, BodyLinesStopWhenTheUserQuits) {
    auto r = report();
    // The quit comes during the second of three lines: that line is still finished, the third is
    // not begun, and the result is true all the same.
    r->quit_after = "DOLO 650";
    const rt::Array body{Value("CROCIN 500 TAB"), Value("DOLO 650 TAB"), Value("ZINCOVIT SYP")};
    EXPECT_TRUE(rt::is_true(print(*r, rt::Array(), body)));
    const std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 2], codes->COMPRESS + "CROCIN 500 TAB" + codes->COMP_OFF);
    EXPECT_EQ(got.back(), codes->COMPRESS + "DOLO 650 TAB" + codes->COMP_OFF);
}

TEST_F(TargetStatement, OnlyATextReportPrintsTheTable) {
    // An object, but no TBREPORT, so the cast gives null and the error comes before any other
    // argument is read; the four numbers can be left out.
    const Value not_a_report(codes);
    EXPECT_THROW(formats::PRINTBOTTOM({not_a_report, Value(codes), Value(rt::Array()), Value(rt::Array())}), rt::Error);
}

TEST_F(TargetStatement, MonthNumbersAndPairsByName) {
    set_global("SDATE"_sym, date(2014, 4, 1));
    rt::dyn::PrivateFrame frame;
    // Published as a private variable so that the compiled text finds it as aPairs. CIPLA is there
    // twice to show which pair is taken.
    frame.declare("APAIRS"_sym, Value(rt::Array{Value(rt::Array{Value("CIPLA"), Value(0.25)}),
                                                Value(rt::Array{Value("LUPIN"), Value(0.5)}),
                                                Value(rt::Array{Value("CIPLA"), Value(0.75)})}));
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"ChkMonth(SToD('20150215'), SToD('20140401'))", 14},
        {"ChkMonth(SToD('20140615'))", 6},  // the financial year's start
        {"ChkMonth(SToD('20141231'))", 12},
        {"chkmonth(SToD('20150101'))", 13},
        {"ChkMonth(SToD('20130510'))", 17},  // any other year also gets 12 added
        {"RatioScan(aPairs, 'LUPIN')", 0.5},
        {"RatioScan(aPairs, 'CIPLA')", 0.25},  // the first pair wins
        {"RatioScan(aPairs, 'ZYDUS')", 0},
        {"RatioScan({}, 'CIPLA')", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Value v = rt::compile(c.text)->eval({});
        // RatioScan returns an element of the pair as it is, so the type is checked before the
        // number is read.
        ASSERT_TRUE(v.is_number());
        EXPECT_DOUBLE_EQ(v.number_value(), c.expected);
    }
}

}  // namespace targetsales_test
