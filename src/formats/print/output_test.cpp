// Format lines compiled from their text print through a real format report:
// DOS text to a spool file byte for byte (padding, alignment words, widths
// in the attribute's own pitch, printer codes sent once and closed when the
// attribute changes or the row ends, bars as characters, rules, raw values,
// the argument errors a user's format can make), Windows pages (box
// characters blanked and drawn as bars over the row they stand on, widths
// in normal-pitch columns), the page geometry, table fields and object
// properties, names in any case with arguments left out, and results given
// back through arguments passed by reference.
#include "formats/print/output.h"

#include <gtest/gtest.h>

#include "formats/print/fmtreportkn.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/printcodes.h"
#include "formats/register.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/transform.h"
#include "reports/fmtreport.h"
#include "reports/pages/pageblocks.h"
#include "tables/testkit.h"

using rt::Value;

namespace output_test {

using namespace tablestest;

// Box characters of code page 437, as a report sets them.
const std::string kBar = "\xB3", kHz = "\xC4", kTl = "\xDA", kTr = "\xBF";

// A running format report in a distributor's company folder, the format
// environment published as a document print publishes it.
class FormatPrint : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;
    rt::Ref<TBWINFMTREPORT> report;
    rt::Ref<core::FONTCONSTCLASS> codes;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        formats::declare_format_environment(frame);
    }
    void make_report(const char* cls = "TBWINFMTREPORT") {
        report = rt::ref_cast<TBWINFMTREPORT>(rt::create(rt::Symbol(cls)));
        report->VALROUNDEDBY = 2;
        report->PAGEWIDTH = 40;
        report->COLUMNLIST = Value(rt::Array());
        codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        report->FONT = Value(codes);
    }
    void publish() {
        report->UPDATEFORFORMAT(Value(true));
        report->UPDATEFORDOSFORMAT();
    }
    // Each line compiled as stored text and evaluated; the value of the last.
    static Value run(std::initializer_list<const char*> lines) {
        Value last;
        for (const char* line : lines) last = rt::compile(line)->eval({});
        return last;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.kind + ":" + s.caption + ":" + s.text);
        return out;
    }
};

// DOS text to a spool file on a dot-matrix printer.
class FormatPrintOnDos : public FormatPrint {
protected:
    std::string spool;
    int handle = -1;

    void SetUp() override {
        FormatPrint::SetUp();
        make_report();
        codes->set_fonts("S", "D", true, true);
        ASSERT_FALSE(codes->COMP_OFF.empty());
        spool = dir.file("PRNTMP.PRN");
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        report->PTRHANDLE = Value(handle);
        report->PRINTOPT = 3;
        report->DOSBASED = true;
        report->LSETPRINTON = true;
        report->NCHECKPAGESKIP = 1;
        report->BAR = kBar;
        report->HZBAR = kHz;
        report->TLCBAR = kTl;
        report->TRCBAR = kTr;
        publish();
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        FormatPrint::TearDown();
    }
    std::string written() {
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string c(const char* code) const { return rt::string_or_empty(rt::access(*codes, rt::Symbol(code))); }
};

TEST_F(FormatPrintOnDos, RowsArePaddedAlignedAndCarryTheirCodesOnce) {
    run({
        "ROut('abc')",      // its own width, left
        "ROut('abc', -5)",  // cut to nothing
        "ROut('Net', 8, 'right', _EMPH), RROut('1,250.00', 10, 'Right', _EMPH)",
        "RROut('x', 17, 'left', _COMPRESS)",                            // a change of attribute
        "ROut('B', 5, 'Centered'), RROut('C', 5, 'CENTER and RIGHT')",  // the row's end closes it
        "ROut('LANKA  ', 9, _CENTER)",                                  // centred trimmed
        "ROut('CIPLA LTD', 4, _RIGHT)",                                 // cut to its width
    });
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(written(),
              "\r\nabc"
              "\r\n"
              "\r\n" +
                  c("EMPH") + "     Net" + "  1,250.00" + c("EMPH_OFF") + c("COMPRESS") + "x" + std::string(16, ' ') +
                  c("COMP_OFF") +
                  "\r\n  B    C  "
                  "\r\n  LANKA  "
                  "\r\nCIPL");
    EXPECT_TRUE(report->PDOSFONTON.empty() && report->PDOSFONTOFF.empty());
}

// A width counts characters of the attribute's pitch during a format
// printing, normal-pitch columns otherwise (a font of no known pitch, as
// the continued attribute's, one character a column); the codes of the
// next row's first output are sent again; a font may be named as text.
TEST_F(FormatPrintOnDos, WidthsInTheAttributesOwnPitchOrInColumns) {
    run({"ROut('x', 17, , _COMPRESS)"});
    frame.declare("USEDOSLENGTH"_sym, Value(false));
    run({"ROut('y', 10, , _COMPRESS)", "ROut('z', 4, , _EXP)", "ROut('w', 3, , _FONTCONTINUE)",
         "ROut('v', 10, , 'FontSmall')"});
    EXPECT_EQ(written(), "\r\n" + c("COMPRESS") + "x" + std::string(16, ' ') + c("COMP_OFF") + "\r\n" + c("COMPRESS") +
                             "y" + std::string(16, ' ') + c("COMP_OFF") + "\r\n" + c("EXP") + "z " + c("EXP_OFF") +
                             "\r\nw  " + "\r\nv" + std::string(16, ' '));
}

TEST_F(FormatPrintOnDos, ArgumentFaultsOfAFormatAreShownAndTheFormatGoesOn) {
    report->LINECOUNT = 11;
    // A number where text belongs prints the notice at the width asked.
    EXPECT_TRUE(rt::is_true(run({"ROut(1250.5, 44)"})));
    // An attribute that is no attribute prints nothing.
    EXPECT_FALSE(rt::is_true(run({"RROut('abc', 3, , 'PageWidth')"})));
    EXPECT_FALSE(rt::is_true(run({"RROut(, 3, , 7)"})));
    // A pair of font face and no attribute prints in the normal font.
    EXPECT_TRUE(rt::is_true(run({"RROut('|ok', , , {'Courier', NIL})"})));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"error:Error:Argument Error in RROut in line " + rt::str(Value(12)),
                                                 "error:Error:Argument Error In QOut\r\n of abc",
                                                 "error:Error:Argument Error In QOut\r\n"}));
    EXPECT_EQ(written(), "\r\nPlease Contect Merrowind (India) Pvt. Ltd.  |ok");
}

TEST_F(FormatPrintOnDos, BarsAreCharactersAndRulesCloseTheAttributeFirst) {
    run({
        "ROut(''), BarOut(_TLCBAR), BarOut(_HZBAR, 5), BarOut(_TRCBAR, 1)",
        "ROut(''), BarOut(_BAR), RROut('ab', 5), BarOut(_BAR)",
        "ROut('Total', 10, , _COMPRESS), ROutUnderline(10)",
        "ROut(''), BarOut(Replicate(_HZBAR, 5))",
    });
    EXPECT_EQ(
        boxes(),
        (std::vector<std::string>{
            "error:Error:Syntex Error:\r\nDO Not Use Replicate Function in Bar Out\r\nUse Length (Second Param)"}));
    EXPECT_TRUE(report->WITHBARS);
    EXPECT_TRUE(report->ABARPOINTS.empty()) << "DOS text prints its bars as characters";
    EXPECT_EQ(written(), "\r\n" + kTl + kHz + kHz + kHz + kHz + kHz + kTr +                            //
                             "\r\n" + kBar + "ab   " + kBar +                                          //
                             "\r\n" + c("COMPRESS") + "Total" + std::string(5, ' ') + c("COMP_OFF") +  //
                             "\r\n" + c("DS") + rt::replicate(kHz, 10) + c("DS_OFF") +                 //
                             "\r\n" + kHz);
}

// Raw values at their own length; the page geometry read and set.
TEST_F(FormatPrintOnDos, RawValuesAndThePageGeometry) {
    run({"_ROut('A', 12, .T.), _RROut('B', , 'C')"});
    EXPECT_EQ(rt::compile("PageWidth(136)")->eval({}).as_long(), 136);
    EXPECT_EQ(report->PAGEWIDTH, 136);
    EXPECT_EQ(run({"PageWidth()"}).as_long(), 136);
    EXPECT_EQ(run({"PAGELENGTH(66.9), pagelength()"}).as_long(), 66);
    EXPECT_EQ(run({"PageCount(3), PageCount() + 1"}).as_long(), 4);
    EXPECT_EQ(written(), "\r\nA" + rt::str(Value(12)) + ".T.BNILC");
}

// Stored text names the functions in any case and leaves arguments out;
// a routine hands results back through arguments written with "@".
TEST_F(FormatPrintOnDos, CalledByNameInAnyCaseWithArgumentsLeftOutAndByReference) {
    for (const char* name : {"ROUT", "rrout", "BarOut", "pagewidth", "PageLength", "PAGECOUNT", "ROutUnderLine", "fv",
                             "Cv", "_ROut", "_rrout", "_DbSeek"})
        EXPECT_TRUE(rt::is_function(rt::Symbol(name))) << name;
    // A line of the kind a default format writes, a code block of the FirstLine.
    rt::compile("{|| nGross := 0, pCalcAmt(NIL, NIL, 'SV1', 10, 0, 5.5, 0, 0, '%', 0, '%', 0, @nGross)}")->eval({});
    EXPECT_EQ(rt::dyn::get("NGROSS"_sym).as_number(), 55);
    run({"rOuT(Tran(nGross, '9999.99'), pagewidth() - 30, _right), rrOUT(' Rs.')"});
    EXPECT_EQ(written(), "\r\n     55.00 Rs.");
}

// A product table of the company: codes shorter than their field, one
// with an inner blank; the format reads its fields and seeks in it.
TEST_F(FormatPrintOnDos, TableFieldsObjectPropertiesAndSeeksFromFormatLines) {
    check("PRODUCT");
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P01")}, {"PDNAME", Value("PARACETAMOL 500 TAB")}});
    add(*products, {{"PDCODE", Value("P 2")}, {"PDNAME", Value("ORS SACHET")}});
    frame.declare("PRODTBL"_sym, Value(products));
    EXPECT_TRUE(rt::is_true(run({"_DbSeek(PRODTBL, 'P 2', .F.)"})));
    run({"ROut(FV(PRODTBL, 'pdname'), 12), RROut(FV(PRODTBL, 'PDCODE'))"});
    EXPECT_FALSE(rt::is_true(run({"_DBSEEK(PRODTBL, 'P1')"})));
    EXPECT_TRUE(rt::is_true(run({"_DbSeek(PRODTBL, 'P01')"})));
    run({"ROut(Trim(FV(PRODTBL, 'PDNAME')))"});
    // A property by its name as text or as a symbol, read and assigned.
    EXPECT_EQ(run({"CV(OTBR, 'PageWidth')"}).as_long(), 40);
    EXPECT_EQ(run({"CV(OTBR, #PAGEWIDTH, 64), CV(OTBR, #pagewidth)"}).as_long(), 64);
    EXPECT_EQ(report->PAGEWIDTH, 64);
    // No checks of their own: what does not fit raises the runtime's error.
    EXPECT_THROW(run({"FV(NIL, 'PDNAME')"}), rt::Error);
    EXPECT_THROW(run({"CV(PRODTBL, 7)"}), rt::Error);
    products->CLOSE();
    EXPECT_EQ(written(), "\r\nORS SACHET  P 2         \r\nPARACETAMOL 500 TAB");
}

// The debug switch shows every printed text in the status bar and in a box.
TEST_F(FormatPrintOnDos, TheDebugSwitchShowsEachPrintedText) {
    report->DEBUG = true;
    run({"ROut('abc', 5, _RIGHT), RROut(, 3)"});
    EXPECT_EQ(ui.status, (std::vector<std::string>{"  abc", ""}));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"info::  abc", "info::"}));
    EXPECT_EQ(written(), "\r\n  abc");
}

TEST_F(FormatPrintOnDos, WithoutAFormatReportInOtbrTheLineRaises) {
    rt::dyn::set("OTBR"_sym, Value(rt::create("FONTCONSTCLASS"_sym)));
    for (const char* line : {"ROut('abc')", "RROut('abc')", "BarOut(_BAR)", "PageWidth()", "_ROut('A')"})
        EXPECT_THROW(run({line}), rt::Error) << line;
    EXPECT_EQ(written(), "");
}

// Windows pages on the laser printer of the headless backend.
class FormatPrintOnPages : public FormatPrint {
protected:
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }

    void SetUp() override {
        FormatPrint::SetUp();
        gui::Model::reset(gui::make_headless_backend());
        gui::register_classes();
        gui::PrinterSettings laser;
        laser.device = laser.port = "LASER";
        headless().printer_list = {laser};
        make_report();
        TBWINFMTREPORT& r = *report;
        r.OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        r.PRINTOPT = 2;
        r.DOSBASED = false;
        r.PAGELENGTH = 72;
        r.NCOPIES = 1;
        r.LSETPRINTON = true;
        r.PAGECOUNT = r.STARTPAGE = 1;
        r.ENDPAGE = 99999;
        r.NCHECKPAGESKIP = 1;
        r.OPRINTER = Value(rt::create("TBPRINTER"_sym, {Value(report.get())}));
        rt::send(r.OPRINTER, "START"_sym);
        rt::send(r.OPAGE, "REINIT"_sym);
        rt::send(r.OLINE, "REINIT"_sym);
        rt::send(r, "ADDDEFAULTFONTS"_sym);
        rt::send(r.OPAGE, "ASSIGNFONTS"_sym);
        rt::send(r, "SETPLOTTER"_sym, {r.OPRINTER, r.OPRINTER});
        r.SETBARS(Value());
        ASSERT_EQ(r.BAR, kBar);
        publish();
        // The page begins with the format's first row.
        rt::send(r.OLINE, "REINIT"_sym);
    }
    rt::Array page_lines() {
        return rt::access(rt::access(report->OPAGE, "OCURRENTPAGE"_sym), "ALINES"_sym).array_value();
    }
    static std::string kind(const Value& element) { return element.object_value()->class_name().name(); }
    // The blocks of a text line: text, width in columns, font, face.
    using Block = std::tuple<std::string, double, std::string, std::string>;
    static std::vector<Block> blocks(const Value& line) {
        std::vector<Block> out;
        for (const Value& b : rt::access(line, "ABLOCKS"_sym).array_value()) {
            const auto& t = *dynamic_cast<TBREPORTTEXTBLOCK*>(b.object_value());
            out.emplace_back(t.TEXTVALUE, t.CHRS, rt::string_or_name(t.FONTNAME), t.FONTFACE);
        }
        return out;
    }
    using Point = std::tuple<double, double, std::string>;
    static std::vector<Point> points(const Value& bars) {
        std::vector<Point> out;
        for (const Value& p : dynamic_cast<TBREPORTHZLINE&>(*bars.object_value()).BARPOINTARR) {
            const rt::Array x = p.array_value();
            out.emplace_back(x.get(1).as_number(), x.get(2).as_number(), x.get(3).symbol_value().name());
        }
        return out;
    }
};

TEST_F(FormatPrintOnPages, BoxCharactersAreDrawnAsBarsOverTheirRow) {
    report->FONTFACE = Value("Arial");
    run({
        "ROut(''), BarOut(_BAR), RROut('ab', 5), BarOut(_BAR)",
        "ROut('Paracetamol 500', 20), RROut('x', 17, , _COMPRESS), RROut(, 3), RROut('Sun', 6, , {'Courier', NIL})",
        "ROut(''), BarOut(_TLCBAR), BarOut(_HZBAR, 38), BarOut(_TRCBAR)",
    });
    // The last row's bars wait for the next row; its points are kept.
    EXPECT_TRUE(report->WITHBARS);
    EXPECT_EQ(report->ABARPOINTS.size(), 4u);
    run({"ROut('')"});
    const rt::Array ls = page_lines();
    std::vector<std::string> kinds;
    for (const Value& l : ls) kinds.push_back(kind(l));
    ASSERT_EQ(kinds, (std::vector<std::string>{"TBREPORTTEXTLINE", "TBREPORTHZLINE", "TBREPORTTEXTLINE",
                                               "TBREPORTTEXTLINE", "TBREPORTHZLINE"}));
    // The bars' characters are blanks in the row's text.
    EXPECT_EQ(blocks(ls.get(1)), (std::vector<Block>{{"", 0, "FONTNORMAL", "Arial"},
                                                     {"", 0, "FONTNORMAL", "Arial"},
                                                     {" ", 1, "FONTNORMAL", "Arial"},
                                                     {"ab   ", 5, "FONTNORMAL", "Arial"},
                                                     {" ", 1, "FONTNORMAL", "Arial"}}));
    const auto& bars = dynamic_cast<TBREPORTHZLINE&>(*ls.get(2).object_value());
    EXPECT_FALSE(bars.LINEFEEDFLAG) << "drawn over the row, no line of its own";
    EXPECT_TRUE(bars.DRAWLINE);
    EXPECT_EQ(bars.SYMBAR.symbol_value(), "BAR"_sym);
    EXPECT_DOUBLE_EQ(bars.TOTCHRS, 7);
    EXPECT_EQ(points(ls.get(2)), (std::vector<Point>{{-1, 0, "NOBAR"}, {0, 1, "BAR"}, {4, 5, "NOBAR"}, {0, 1, "BAR"}}));
    // Widths in normal-pitch columns, texts in the font's own characters; no
    // text is one blank of no width.
    const std::vector<Block> row2 = blocks(ls.get(3));
    ASSERT_EQ(row2.size(), 5u);
    EXPECT_EQ(row2[1], (Block{"Paracetamol 500     ", 20, "FONTNORMAL", "Arial"}));
    EXPECT_EQ(std::get<0>(row2[2]), "x" + std::string(16, ' '));
    EXPECT_NEAR(std::get<1>(row2[2]), 10, 1e-9);
    EXPECT_EQ(std::get<2>(row2[2]), "FONTSMALL");
    EXPECT_EQ(std::get<0>(row2[3]), " ");
    EXPECT_EQ(row2[4], (Block{"Sun   ", 6, "FONTNORMAL", "Courier"}));
    // A rule between two corners: the stretch of rule adds no bar.
    EXPECT_EQ(points(ls.get(5)),
              (std::vector<Point>{{-1, 0, "NOBAR"}, {0, 1, "TBAR"}, {38, 38, "HZBAR"}, {38, 39, "TBAR"}}));
    EXPECT_EQ(dynamic_cast<TBREPORTHZLINE&>(*ls.get(5).object_value()).SYMBAR.symbol_value(), "TBAR"_sym);

    // On the printed page: the texts without box characters, the bars as lines.
    rt::send(*report, "PRINTLASTLINE"_sym);
    rt::send(*report, "SKIPPAGE"_sym);
    rt::send(report->OPRINTER, "DESTROY"_sym);
    ASSERT_EQ(headless().printed.size(), 1u);
    ASSERT_EQ(headless().printed[0].pages.size(), 1u);
    const gui::Page& page = headless().printed[0].pages[0];
    std::vector<std::string> texts;
    for (const std::string& t : page.texts())
        if (!rt::alltrim(t).empty()) texts.push_back(rt::alltrim(t));
    EXPECT_EQ(texts, (std::vector<std::string>{"ab", "Paracetamol 500", "x", "Sun"}));
    int vertical = 0, horizontal = 0;
    for (const gui::DisplayItem& i : page.items) {
        if (i.kind != gui::DisplayItem::Kind::Line) continue;
        if (i.a.x == i.b.x) ++vertical;
        if (i.a.y == i.b.y) ++horizontal;
    }
    EXPECT_EQ(vertical, 4) << "two bars about \"ab\", two corners";
    EXPECT_EQ(horizontal, 1) << "the rule between the corners";
}

// A rule closes the row it follows and takes a line of its own; a second
// rule before the next row is not drawn.
TEST_F(FormatPrintOnPages, ARuleTakesALineOfItsOwn) {
    run({"ROut('Total', 10, 'Right', _COMPRESS), ROutUnderline()", "ROutUnderline()", "ROut('Net')"});
    const rt::Array ls = page_lines();
    ASSERT_GE(ls.size(), 2u);
    EXPECT_EQ(kind(ls.get(1)), "TBREPORTTEXTLINE");
    EXPECT_EQ(kind(ls.get(2)), "TBREPORTHZLINE");
    EXPECT_TRUE(dynamic_cast<TBREPORTHZLINE&>(*ls.get(2).object_value()).LINEFEEDFLAG);
    EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const Value& l) { return kind(l) == "TBREPORTHZLINE"; }), 1);
    // Ten characters of the compressed face are 10 / 1.7 columns wide.
    const std::vector<Block> row = blocks(ls.get(1));
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(std::get<0>(row[1]), "     Total");
    EXPECT_NEAR(std::get<1>(row[1]), 10 / 1.7, 1e-9);
    EXPECT_EQ(std::get<2>(row[1]), "FONTSMALL");
    EXPECT_EQ(std::get<2>(row[2]), "FONTNORMAL") << "the rule's row ends in the normal font";
}

// The functions stored formats of both editions call by name, from the
// print functions to the general utilities (Repl, Tran, amtw ...), the
// trade and table routines and the postings: callable once the print
// formats are registered, as at the program's start.
TEST(PrintFunctions, EveryListedFunctionOfTheProgramIsCallableByName) {
    formats::register_classes();
    for (const char* name :
         {"ROUT",     "RROUT",    "PAGEWIDTH", "PAGECOUNT",  "PAGELENGTH",  "ROUTUNDERLINE", "FV",
          "CV",       "BAROUT",   "_ROUT",     "_RROUT",     "_DBSEEK",     "ARRAYADD",      "NMOD",
          "DBFINFO",  "NPROPER",  "GETRATES",  "GETCDPRICE", "GETDISCTYPE", "PCALCAMT",      "DECCDQTY",
          "SIACPOST", "PIACPOST", "DIRCHANGE", "REPL",       "TRAN",        "TRANS",         "TRANSFORMZ",
          "DTOC2",    "DTWORDS",  "AMTW",      "NMEMOLINE",  "ACCOUNTNAME", "ACTTRANS",      "CACTTRAN",
          "ADVDIV",   "NPADC"})
        EXPECT_TRUE(rt::is_function(rt::Symbol(name))) << name;
}

// The engine's own functions that stored text and scripts call by name
// declare the parameters they take: the restore of saved parameters its
// set's name and fifty values.
TEST(PrintFunctions, TheEnginesFunctionsDeclareTheirParameters) {
    formats::register_classes();
    const std::pair<const char*, int> declared[] = {
        {"UPDATEFORMAT", 4},     {"UPDATEFMTFILE", 5},    {"LOADONEFORMAT", 6},  {"MYAT", 3},         {"MYFUNNAME", 3},
        {"MYLOADONEEXP", 7},     {"GEN_FMTID", 1},        {"GETFMTBLOCKS", 2},   {"UPDATEMEMVAR", 4}, {"ISDBFFILE", 1},
        {"IMPORTTEXTFORMAT", 5}, {"CREATEDEFAULTFMT", 4}, {"RESTPARAMSUSER", 51}};
    for (const auto& [name, count] : declared) {
        const rt::Function* f = rt::find_function(rt::Symbol(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->max_args, count) << name;
    }
}

}  // namespace output_test
