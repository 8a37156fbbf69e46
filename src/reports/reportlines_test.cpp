// A small stock report of a distributor printed through the report's line
// output and page layer: the DOS spool file byte for byte (company block,
// name line with page number and date, head line, rules, rows, the page
// break with its foot and "...Continued", the values-unit line, the report
// footer), a page range that starts on page 3, multi-line parts that a
// page break never splits, the DOS rule with column junctions, and the
// rows collected for the grid with their row-kind marks.
//
// The page layer calls the targets, the run cycle, the fonts and the
// column list by name; a test that needs one of those skips, naming it,
// until that part is on the branch.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>

#include "core/globalconst.h"
#include "core/printcodes.h"
#include "core/testkit.h"
#include "platform/gui/canvas.h"
#include "platform/gui/grid.h"
#include "platform/gui/headless.h"
#include "platform/gui/headless_testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageset.h"
#include "reports/register.h"
#include "reports/reportcol.h"
#include "reports/tbwinreport.h"

using rt::Value;

namespace {

const char kHz = '\xC4';  // box rule characters of code page 437
const char kTbar = '\xC2';
const char kPlus = '\xC5';
const char kInvT = '\xC1';

// The column pitch flags are the report's own: reached through a member
// pointer that a derived class may form.
struct Pitch : TBWINREPORT {
    static bool TBWINREPORT::*compress() { return &Pitch::LCOLCOMPRESS; }
};

// The report with its output started on page 1 of a spool file, as the
// run cycle leaves it before the first row.
class ReportLines : public testkit::CoreFixture {
protected:
    rt::Ref<TBWINREPORT> r;
    std::string dir;
    std::string spool;
    int handle = -1;

    virtual const char* report_class() const { return "TBWINREPORT"; }

    void SetUp() override {
        reports::register_classes();
        char tmpl[] = "/tmp/reportlinesXXXXXX";
        dir = mkdtemp(tmpl);
        spool = dir + "/PRNTMP.PRN";
        r = rt::ref_cast<TBWINREPORT>(rt::create(rt::Symbol(report_class())));
        r->PRINTOPT = 3;  // text file
        r->DOSBASED = true;
        r->PAGEWIDTH = 79;
        r->PAGELENGTH = 20;
        r->PGMARGIN = 2;
        r->PAGEPGMARGIN = 0;
        r->LEFTMARGIN = 0;
        r->PRINTCOMP = r->PRINTDATE = r->PRINTPAGE = true;
        r->FIRSTPAGE = r->LPRINTCOMP = r->LPRINTLINE = r->CONTINUED = true;
        r->NCHECKPAGESKIP = 0;
        r->LINECOUNT = 0;
        r->PAGECOUNT = 1;
        r->STARTPAGE = 1;
        r->ENDPAGE = 99999;
        r->LSETPRINTON = true;
        r->LLASTLINEISHZLINE = false;
        r->VALROUNDEDBY = 2;
        r->PAGESKIP = false;
        r->HEADLINE = rt::Array{};
        r->FOOTLINE = rt::Array{};
        r->REPORTFOOTER = rt::Array{};
        r->HEADERFILE = "";
        r->COMPANY = "MEHTA PHARMA DISTRIBUTORS";
        r->COADDRESS = "12 STATION ROAD, PUNE";
        r->CURRENTDATE = Value::date(rt::ymd_to_day(2024, 4, 5));
        r->REPONAME = "Stock Statement";
        r->OPTREPONAME = std::string(132, ' ');
        r->HZBAR = std::string(1, kHz);
        r->TBAR = std::string(1, kTbar);
        r->PLUSBAR = std::string(1, kPlus);
        r->INVTBAR = std::string(1, kInvT);
        r->BAR = "\xB3";
        auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        font->set_fonts("S", "D", true, true);
        r->FONT = Value(font);
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        r->PTRHANDLE = Value(handle);
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        std::filesystem::remove_all(dir);
        EXPECT_TRUE(errors.empty()) << errors.front().description;
        CoreFixture::TearDown();
    }

    // Skips the test while one of the named parts of the report is missing.
    bool missing(std::initializer_list<const char*> names) {
        std::string gone;
        for (const char* n : names)
            if (!rt::is_method(*r, rt::Symbol(n)) && !rt::is_access(*r, rt::Symbol(n))) gone += std::string(" ") + n;
        if (gone.empty()) return false;
        std::cerr << "needs" << gone << "\n";
        return true;
    }
    std::string font(const char* name) { return rt::string_or_empty(rt::access(r->FONT, rt::Symbol(name))); }
    std::string written() {
        rt::file_close(handle);
        handle = -1;
        std::ifstream in(spool, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static std::string run(const std::string& cmd) {
        std::string out;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
            pclose(p);
        }
        return out;
    }
    Value send(const char* m, rt::Args a = {}) { return rt::send(*r, rt::Symbol(m), a); }
    static std::string rt_padr(const std::string& s, int n) { return rt::padr(s, n); }
    static std::string rt_padc(const std::string& s, int n) { return rt::padc(s, n); }
    static std::string rule(int n) { return std::string(static_cast<size_t>(n), kHz); }
    // The spool text of the lines: each line starts with CR LF.
    static std::string lines(const std::vector<std::string>& ls) {
        std::string out;
        for (const std::string& l : ls) out += "\r\n" + l;
        return out;
    }
};

#define NEEDS(...) \
    if (missing({__VA_ARGS__})) GTEST_SKIP() << "a neighbouring part is missing"

#define DOS_PARTS                                                                                                  \
    "ONGRID", "ONEXPORT", "ONSCREEN", "STATUSMESSAGE", "SETPRINTON", "SETPRINTOFF", "PRINTTEXTFILE", "LINEHEIGHT", \
        "COLBARPOINTS"

TEST_F(ReportLines, ADosReportIsWrittenByteForByteWithItsPageBreakFootAndReportFooter) {
    NEEDS(DOS_PARTS);
    r->VALROUNDEDBY = -5;
    r->HEADLINE = rt::Array{Value("Godown: MAIN  Stock as on 05/04/2024")};
    r->REPORTFOOTER = rt::Array{Value(rt::Array{Value("Items listed: 12"), Value(20), Value(1)})};

    send("PRINTHEADING");
    for (int i = 1; i <= 12; ++i) send("QOUTROW", {Value("ITEM " + std::to_string(i))});
    send("PRINTREPORTFOOTER");
    // The end of output: the last foot without a continued line, the page
    // filled to its length.
    send("__PRINTFOOTLINE", {Value(false)});
    send("SKIPPAGE");

    const std::string ds = font("DS"), ds_off = font("DS_OFF");
    const std::string dsrule = ds + rule(79) + ds_off;
    const std::string company = font("DS_EXP") + "       MEHTA PHARMA DISTRIBUTORS       " + font("DS_EXP_OFF");
    const std::string address = ds + std::string(29, ' ') + "12 STATION ROAD, PUNE" + std::string(29, ' ') + ds_off;
    auto name_line = [&](int page) {
        return "Page No." + std::to_string(page) + "   " + std::string(20, ' ') + font("DS_EMPH_UL") +
               "Stock Statement" + font("D_E_U_OFF") + std::string(21, ' ') + "Apr  5,2024";
    };
    std::vector<std::string> page1 = {
        company, address, "", name_line(1), "", dsrule, "Godown: MAIN  Stock as on 05/04/2024"};
    // The heading counts 8 lines (the first page one more for its company
    // block); rows fill the page up to the reserve of 1 foot line and 2
    // margin lines: LINECOUNT 17 breaks it.
    for (int i = 1; i <= 9; ++i) page1.push_back("ITEM " + std::to_string(i));
    page1.push_back(dsrule);
    page1.push_back(std::string(60, ' ') + "...Continued Page 2");
    page1.push_back("VALUES ARE IN LAKHS");
    std::vector<std::string> page2 = {name_line(2), "", dsrule, "Godown: MAIN  Stock as on 05/04/2024"};
    for (int i = 10; i <= 12; ++i) page2.push_back("ITEM " + std::to_string(i));
    page2.push_back("Items listed: 12");
    page2.push_back(dsrule);
    page2.push_back("VALUES ARE IN LAKHS");
    while (page2.size() < 20) page2.push_back("");

    const std::string out = written();
    EXPECT_EQ(out, lines(page1) + lines(page2));
    // The spool is code page 437 text: iconv reads the rules as box lines.
    const std::string utf8 = run("iconv -f CP437 -t UTF-8 '" + spool + "'");
    std::string box;
    for (int i = 0; i < 79; ++i) box += "\u2500";
    EXPECT_NE(utf8.find(box), std::string::npos);
    EXPECT_EQ(r->PAGECOUNT, 3);
    EXPECT_EQ(r->LINECOUNT, 0);
    EXPECT_EQ(r->NCHECKPAGESKIP, 0);
}

TEST_F(ReportLines, OutputStartsOnPage3AndStopsAfterTheLastPageOfTheRange) {
    NEEDS(DOS_PARTS);
    r->STARTPAGE = 3;
    r->ENDPAGE = 3;
    r->LSETPRINTON = false;
    r->PAGESKIP = true;  // pages end with a form feed
    send("PRINTHEADING");
    for (int i = 1; i <= 40; ++i) send("QOUTROW", {Value("BATCH " + std::to_string(i))});

    const std::string out = written();
    EXPECT_EQ(out.rfind("\r\nPage No.3 ", 0), 0u) << out.substr(0, 40);
    EXPECT_EQ(out.find("Page No.2"), std::string::npos);
    EXPECT_EQ(out.find("Page No.4"), std::string::npos);
    EXPECT_EQ(out.find("MEHTA"), std::string::npos);
    // Page 3 ends with its foot, its continued line and the form feed.
    EXPECT_NE(out.find("...Continued Page 4\r\n\f"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 3), "\r\n\f");
    EXPECT_GE(r->PAGECOUNT, 4);
    EXPECT_FALSE(r->LSETPRINTON);
}

// Counts a note or format sets: more lines than a page holds, as a page
// length or as lines to skip, are refused naming the count before a line
// is written.
TEST_F(ReportLines, APageLengthOrLinesToSkipPastWhatAPageHoldsAreRefused) {
    NEEDS(DOS_PARTS);
    rt::dyn::PrivateFrame frame;
    frame.declare("OTBR"_sym, Value(r.get()));
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 3, block Lines");
    const std::pair<const char*, const char*> texts[] = {
        {"oTBR:LineCount := 3, oTBR:PageLength := 2000000000, oTBR:SkipPage()",
         "PAGELENGTH is 2000000000: a page holds at most 99999 lines"},
        {"oTBR:SkipLines(100000)", "SKIPLINES of 100000 lines: at most 999 are skipped"},
        {"oTBR:SkipLines(10^300)", "at most 999 are skipped"},
    };
    for (const auto& [text, said] : texts) {
        SCOPED_TRACE(text);
        const int pages = r->PAGECOUNT;
        try {
            rt::compile(text, o)->eval({});
            ADD_FAILURE() << "ran";
        } catch (const rt::Error& e) {
            EXPECT_NE(e.description.find(said), std::string::npos) << e.description;
        }
        EXPECT_EQ(r->PAGECOUNT, pages);
        r->PAGELENGTH = 72;
    }
}

TEST_F(ReportLines, MultiLinePartsAndTheClosingRuleAreNeverSplitByAPageBreak) {
    NEEDS(DOS_PARTS);
    r->FIRSTPAGE = false;  // later pages: no company block
    r->LPRINTCOMP = false;
    r->FOOTLINE = rt::Array{Value(rule(79))};
    r->LINECOUNT = 16;  // one row left before the reserve (17)
    send("SKIPLINES", {Value(3)});
    EXPECT_EQ(r->LINECOUNT, 19) << "the three lines stay together on the page";
    EXPECT_EQ(r->PAGECOUNT, 1);

    // A table's closing rule on a full page stays with its rows.
    r->LINECOUNT = 17;
    send("QOUTHZLINE", {Value(79), Value(), Value(), Value(), Value(rt::Array{}), Value("INVTBAR"_sym)});
    EXPECT_EQ(r->PAGECOUNT, 1);
    EXPECT_EQ(r->LINECOUNT, 18);
    // A second rule right after a rule is dropped.
    send("QOUTHZLINE");
    EXPECT_EQ(r->LINECOUNT, 18);

    // While the test is suspended, CHECKPAGE does not break even on a full page.
    send("CHECKINGPAGESTOP");
    EXPECT_TRUE(rt::is_true(send("CHECKPAGE")));
    EXPECT_TRUE(rt::is_true(send("CHECKINGPAGESTART")));
    // The next row breaks the page: foot, page 2 heading, then the row.
    r->LLASTLINEISHZLINE = true;
    send("QOUTROW", {Value("NEXT ROW")});
    EXPECT_EQ(r->PAGECOUNT, 2);
    EXPECT_TRUE(rt::is_true(send("CHECKOUTOFPAGE")) == false);
    const std::string out = written();
    EXPECT_NE(out.find("...Continued Page 2"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 10), "\r\nNEXT ROW");
}

TEST_F(ReportLines, DosRulesPutTheJunctionsAtTheBarPointsInTheirPitch) {
    NEEDS("ONGRID", "ONEXPORT", "ONSCREEN");
    r->PAGEWIDTH = 20;
    auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
    font->set_fonts("S", "D", true, true);
    r->FONT = Value(font);
    const std::string H(1, kHz);
    auto under = [&](rt::Array points, const Value& bar = Value()) {
        return rt::string_or_empty(send("__UNDERLINE", {Value(), Value(), Value(), Value(), Value(points), bar}));
    };
    auto pair = [](int c, double w) { return Value(rt::Array{Value(c), Value(w)}); };
    struct Case {
        const char* what;
        rt::Array points;
        Value bar;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"normal pitch", {pair(9, 10), pair(4, 5)}, Value(), rule(9) + kInvT + rule(4) + kInvT + rule(5)},
        {"elite segment",
         {pair(11, 10)},
         Value("TBAR"_sym),
         font->ELITE + rule(11) + kTbar + font->ELITE_OFF + rule(10)},
        {"compressed segment",
         {pair(16, 10)},
         Value("PLUSBAR"_sym),
         font->COMPRESS + rule(16) + kPlus + font->COMP_OFF + rule(10)},
    };
    for (const Case& c : cases) EXPECT_EQ(under(c.points, c.bar), c.expected) << c.what;

    // Compressed columns: the rule runs to 80 x 1.7 = 136 positions.
    r->PAGEWIDTH = 80;
    (*r).*Pitch::compress() = true;
    const std::string t = under({pair(9, 10), pair(4, 5)});
    EXPECT_EQ(t, rule(9) + kInvT + rule(4) + kInvT + rule(136 - 15));
}

TEST_F(ReportLines, GridRowsCarryTheirRowKindMarksAndThePageMark) {
    NEEDS(DOS_PARTS, "GETPRNWIDTH");
    r->PRINTOPT = 4;  // grid
    r->DOSBASED = false;
    // The row lists: list objects where the class is there, else arrays.
    auto make_list = [] { return rt::is_class("TBARRAY"_sym) ? Value(rt::create("TBARRAY"_sym)) : Value(rt::Array{}); };
    r->GRIDDATALIST = make_list();
    r->GRIDPROPERTYLIST = make_list();
    auto rows = [&](const Value& list) {
        if (list.is_array()) return list.array_value();
        const int32_t n = rt::access(list, "COUNT"_sym).as_long();
        rt::Array out;
        for (int32_t i = 1; i <= n; ++i) out.add(rt::send(list, "GET"_sym, {Value(i)}));
        return out;
    };
    auto count = [&](const Value& list) { return static_cast<int32_t>(rows(list).size()); };
    auto mark = [&](size_t i) { return rt::string_or_empty(rows(r->GRIDDATALIST).get(i).array_value().get(1)); };

    // A same-line item before any row has no row to join: told, dropped.
    send("QQOUTROW", {Value("stray")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "To Programmer");
    EXPECT_EQ(ui.shown[0].text, "_QQoutGridRow is called after adding different row (not added by _QoutGridRow)");
    EXPECT_EQ(count(r->GRIDPROPERTYLIST), 0);

    send("QOUTROW", {Value("Opening Stock")});
    send("QQOUTROW", {Value(" as on 01/04/2024"), Value(), Value(), Value(), Value(), Value(), Value("Arial")});
    send("QOUTROW", {Value("Total"), Value(10), Value(2)});
    send("QOUTROW", {Value("Mehta Pharma"), Value(20), Value(3)});
    send("QOUTROW");
    EXPECT_EQ(mark(1), "RL");
    EXPECT_EQ(mark(2), "RR");
    EXPECT_EQ(mark(3), "RC");
    EXPECT_EQ(mark(4), "RL");
    // The same-line item joins the properties of its row, with its face.
    const rt::Array props = rows(r->GRIDPROPERTYLIST).get(1).array_value();
    ASSERT_EQ(props.size(), 2u);
    const rt::Array first = props.get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(first.get(1)), "Opening Stock");
    EXPECT_EQ(first.get(2).as_long(), 13);
    EXPECT_EQ(first.get(4).symbol_value(), "FONTNORMAL"_sym);
    const rt::Array second = props.get(2).array_value();
    EXPECT_EQ(second.size(), 7u);
    EXPECT_EQ(rt::string_or_empty(second.get(5)), " as on 01/04/2024");
    EXPECT_EQ(rt::string_or_empty(second.get(7)), "Arial");
    // An empty row holds one blank.
    const rt::Array blank = rows(r->GRIDPROPERTYLIST).get(4).array_value().get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(blank.get(1)), " ");

    // Rules print nothing on the grid; the grid's own rule row is "RLH".
    const int32_t before = r->LINECOUNT;
    send("QOUTHZLINE");
    EXPECT_EQ(count(r->GRIDDATALIST), 4);
    EXPECT_EQ(r->LINECOUNT, before);
    send("__GRIDQOUTHZLINE");
    EXPECT_EQ(mark(5), "RLH");

    // The end of a page marks the last row: its code padded to 3, then "P".
    send("SKIPPAGE");
    const int32_t n = count(r->GRIDDATALIST);
    EXPECT_EQ(mark(static_cast<size_t>(n)), "RL P") << "the page is filled with empty rows first";
    EXPECT_EQ(r->PAGECOUNT, 2);

    // Export never breaks a page, however full it is.
    r->PRINTOPT = 5;
    r->LINECOUNT = 40;
    send("QOUTROW", {Value("Closing Stock")});
    EXPECT_EQ(r->PAGECOUNT, 2);
    EXPECT_EQ(r->LINECOUNT, 41);
}

TEST_F(ReportLines, TheNameLineCentresTheNameBetweenPageNumberAndDate) {
    NEEDS(DOS_PARTS);
    r->LPRINTLINE = false;
    r->NCHECKPAGESKIP = 1;
    const std::string on = font("DS_EMPH_UL"), off = font("D_E_U_OFF");
    const std::string name(60, 'N');
    struct Case {
        const char* what;
        bool page, date;
        int32_t pageno;
        std::string reponame;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no page, no date", false, false, 1, "Stock Statement",
         std::string(32, ' ') + on + "Stock Statement" + off + std::string(32, ' ')},
        {"date only", false, true, 1, "Stock Statement",
         std::string(11 + 21, ' ') + on + "Stock Statement" + off + std::string(21, ' ') + "Apr  5,2024"},
        {"page 7, no date", true, false, 7, "Stock Statement",
         "Page No.7   " + std::string(20, ' ') + on + "Stock Statement" + off + std::string(20, ' ')},
        {"a long name is compressed", true, true, 1, name,
         "Page No.1   " + std::string(9, ' ') + font("COMPRESS") + on + name + off + font("COMP_OFF") +
             std::string(9, ' ') + " Apr  5,2024"},
        {"no name, no line", true, true, 1, "", ""},
    };
    std::string expected;
    for (const Case& c : cases) {
        r->PRINTPAGE = c.page;
        r->PRINTDATE = c.date;
        r->PAGECOUNT = c.pageno;
        r->REPONAME = c.reponame;
        send("PRINTREPONAME");
        if (!c.reponame.empty()) expected += "\r\n" + c.expected + "\r\n";
    }
    EXPECT_EQ(written(), expected);
}

TEST_F(ReportLines, HeadLinesAreTextsItemsOrLinesOfItems) {
    NEEDS(DOS_PARTS);
    auto item = [](std::initializer_list<Value> v) { return Value(rt::Array(v)); };
    const Value godown = item({Value("Godown: MAIN"), Value(20), Value(2)});
    const Value party = item(
        {item({Value("Party: "), Value(7)}), item({Value("A1 TRADERS"), Value(12), Value(1), Value("FONTLARGE"_sym)})});
    r->HEADLINE = rt::Array{Value("Stock as on 05/04/2024"), godown, party};
    r->REPORTFOOTER = rt::Array{party};
    send("PRINTHEADLINE");
    send("PRINTREPORTFOOTER");
    // The items are made five values long where they stand.
    EXPECT_EQ(godown.array_value().size(), 5u);
    for (const Value& seg : party.array_value()) EXPECT_EQ(seg.array_value().size(), 5u);
    EXPECT_EQ(r->LINECOUNT, 4);

    // DOS-only: each head and foot element is printed as it stands, the
    // foot without its rule.
    rt::assign(*r, "DOSBASEDONLY"_sym, Value(true));
    r->HEADLINE = rt::Array{Value("Rep: R01  Area: PUNE")};
    r->FOOTLINE = rt::Array{Value("Checked by ________")};
    send("__PRINTHEADLINE");
    send("__PRINTFOOTLINE", {Value(false)});
    EXPECT_EQ(written(), lines({"Stock as on 05/04/2024", "Godown: MAIN", "Party: A1 TRADERS", "Party: A1 TRADERS",
                                "Rep: R01  Area: PUNE", "Checked by ________"}));

    // On the grid the items keep their widths and alignments.
    r->PRINTOPT = 4;
    r->DOSBASED = false;
    r->GRIDDATALIST = Value(rt::Array{});
    r->GRIDPROPERTYLIST = Value(rt::Array{});
    r->COLUMNLIST = Value(rt::Array{});
    rt::assign(*r, "DOSBASEDONLY"_sym, Value(false));
    r->HEADLINE = rt::Array{godown, party};
    send("PRINTHEADLINE");
    const rt::Array rows = r->GRIDDATALIST.array_value();
    const rt::Array props = r->GRIDPROPERTYLIST.array_value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rt::string_or_empty(rows.get(1).array_value().get(1)), "RR");
    EXPECT_EQ(props.get(1).array_value().get(1).array_value().get(2).as_long(), 20);
    const rt::Array segs = props.get(2).array_value();
    ASSERT_EQ(segs.size(), 3u) << "the empty start of the line and its two segments";
    EXPECT_EQ(rt::string_or_empty(segs.get(3).array_value().get(1)), "A1 TRADERS");
    EXPECT_EQ(segs.get(3).array_value().get(4).symbol_value(), "FONTLARGE"_sym);
}

TEST_F(ReportLines, ALongCompanyNameIsCompressedOnlyOnADosPrinter) {
    NEEDS(DOS_PARTS);
    r->NCHECKPAGESKIP = 1;
    const std::string longname = "SHREE GANESH PHARMACEUTICAL DISTRIBUTORS1";  // 41 characters
    ASSERT_EQ(longname.size(), 41u);
    struct Case {
        int32_t target;
        std::string company;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2, longname,
         font("COMPRESS") + font("DS_EXP") + rt_padc(longname, 67) + font("DS_EXP_OFF") + font("COMP_OFF")},
        {2, "MEHTA PHARMA DISTRIBUTORS",
         font("DS_EXP") + rt_padc("MEHTA PHARMA DISTRIBUTORS", 39) + font("DS_EXP_OFF")},
        {1, longname, font("DS_EXP") + rt_padc(longname, 79) + font("DS_EXP_OFF")},
    };
    std::string expected;
    for (const Case& c : cases) {
        r->PRINTOPT = c.target;
        r->COMPANY = c.company;
        send("PRINTCOMPANY", {Value(true)});
        expected +=
            "\r\n" + c.expected + "\r\n" + font("DS") + rt_padc("12 STATION ROAD, PUNE", 79) + font("DS_OFF") + "\r\n";
    }
    EXPECT_EQ(written(), expected);
    EXPECT_FALSE(r->FIRSTPAGE);
    EXPECT_FALSE(r->LPRINTCOMP);
}

TEST_F(ReportLines, AStoppedReportEndsItsFootWithTheStopMark) {
    NEEDS(DOS_PARTS);
    r->FOOTLINE = rt::Array{Value(rule(79))};
    r->PAGECOUNT = 7;
    r->CONTINUED = false;
    send("__PRINTFOOTLINE", {Value(true)});
    const std::string dsrule = font("DS") + rule(79) + font("DS_OFF");
    EXPECT_EQ(written(), lines({dsrule, "*****", std::string(60, ' ') + "...Continued Page 8"}));
    EXPECT_EQ(r->NCHECKPAGESKIP, 0);
}

TEST_F(ReportLines, AGroupHeadingIsNotRepeatedOnAPageThatHasJustBegun) {
    NEEDS(DOS_PARTS);
    r->HEADLINE = rt::Array{Value("Group: ANTIBIOTICS")};
    auto count = [](const std::string& s, const std::string& what) {
        size_t n = 0;
        for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
        return n;
    };
    send("PRINTGROUPHEADING");  // first page: the whole heading
    send("QOUTROW", {Value("AMOXYCILLIN 250")});
    send("PRINTGROUPHEADING");  // on the page: the head line again
    r->LINECOUNT = 17;          // full: the group heading breaks the page
    send("PRINTGROUPHEADING");
    const std::string out = written();
    EXPECT_EQ(count(out, "MEHTA PHARMA"), 1u);
    EXPECT_EQ(count(out, "Page No."), 2u);
    EXPECT_EQ(count(out, "Group: ANTIBIOTICS"), 3u);
    EXPECT_EQ(r->PAGECOUNT, 2);
}

TEST_F(ReportLines, PaperFeedsOfADotMatrixPrinter) {
    NEEDS(DOS_PARTS, "ONPRINTER");
    r->PRINTOPT = 2;
    r->PRNSETUPSTR = "\x1b@";
    r->PRNRESETSTR =
        "\x1b"
        "2";
    r->USEZEROTEAR = true;
    r->HWFEATURE = false;
    r->REVLF = "\x1bj\x24";
    r->REVLFNOS = 3;
    r->SINGLREVLF = false;
    r->PARTREVLF = "\x1bj\x12";
    r->FWDLFNOS = 5;
    r->FIRSTPAGE = false;
    r->NCHECKPAGESKIP = 1;
    send("LINEFEEDREV");
    send("LINEFEEDFWD");
    // Zero tear without the hardware feature: five line breaks and not the
    // one that ends the last line.
    EXPECT_EQ(written(), "\x1b@" + std::string("\x1bj\x24\x1bj\x24\x1bj\x24") + "\x1bj\x12" +
                             "\x1b"
                             "2" +
                             "\r\n\r\n\r\n\r\n\r\n");
    // The screen gets no feed at all.
    r->PRINTOPT = 1;
    const int32_t lines_before = r->LINECOUNT;
    send("LINEFEEDREV");
    EXPECT_EQ(r->LINECOUNT, lines_before);
}

TEST_F(ReportLines, AWindowsPrintRunSendsTheSetUpCodesAsLineRevTxtToThePort) {
    NEEDS(DOS_PARTS, "ONPRINTER", "PORTNAME");
    auto* backend = dynamic_cast<gui::HeadlessBackend*>(&gui::model().backend());
    if (!backend) GTEST_SKIP() << "needs the headless backend";
    backend->raw_printed.clear();
    rt::settings().default_dir = dir + "/";
    r->PRINTOPT = 2;
    r->DOSBASED = false;
    r->PRNSETUPSTR = "\x1b@\x1b\x43\x48";
    r->PRNRESETSTR = "\x1b@";
    r->USEZEROTEAR = false;
    r->FIRSTPAGE = false;
    send("LINEFEEDREV");
    send("LINEFEEDFWD");
    ASSERT_EQ(backend->raw_printed.size(), 2u);
    EXPECT_EQ(backend->raw_printed[0].bytes, "\x1b@\x1b\x43\x48");
    EXPECT_EQ(backend->raw_printed[1].bytes, "\x1b@\r\n");
    std::ifstream rev(dir + "/LINEREV.TXT", std::ios::binary);
    std::stringstream text;
    text << rev.rdbuf();
    EXPECT_EQ(text.str(), "\x1b@\x1b\x43\x48");
    EXPECT_EQ(written(), "") << "nothing goes to the spool of a Windows run";
}

TEST_F(ReportLines, DosLinesStartWithTheMarginAndCloseWithTheirBar) {
    NEEDS("ONGRID", "ONEXPORT", "ONSCREEN");
    r->LEFTMARGIN = 3;
    r->NCHECKPAGESKIP = 1;
    send("__QOUT", {Value("MEHTA"), Value(10), Value(1), Value("FONTNORMAL"_sym), Value(), Value("\xB3")});
    send("QQOUTROW", {Value(" PUNE")});
    send("QOUTROW");  // no text: the line break and the margin alone
    send("__QQOUT", {Value()});
    EXPECT_EQ(written(), "\r\n   MEHTA\xB3 PUNE\r\n    ");
    EXPECT_EQ(r->LINECOUNT, 2);
}

// A line after a pause takes the window events at once (a Quit in the wait
// window is seen); lines in quick succession take them at most every 20 ms.
TEST_F(ReportLines, DosLinesTakeTheWindowEventsAfterAPauseAndNotOnEveryLine) {
    auto* backend = dynamic_cast<gui::HeadlessBackend*>(&gui::model().backend());
    if (!backend) GTEST_SKIP() << "needs the headless backend";
    gui::test::PumpCounter pumps;
    backend->set_handler(&pumps);
    struct Unset {
        gui::HeadlessBackend* b;
        ~Unset() { b->set_handler(nullptr); }
    } unset{backend};
    r->NCHECKPAGESKIP = 1;
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pumps.passes = 0;
        send("__DOSQOUT", {Value("A")});
        EXPECT_EQ(pumps.passes, 1) << "pause " << i;
    }
    constexpr int kLines = 20000;
    pumps.passes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) send("__DOSQOUT", {Value("B")});
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LE(pumps.passes, 1 + took / 20) << kLines << " lines in " << took << " ms";
    EXPECT_EQ(r->LINECOUNT, 3 + kLines);
    const std::string text = written();
    EXPECT_EQ(std::count(text.begin(), text.end(), 'B'), kLines);
}

TEST_F(ReportLines, ARoundedReportEndsEveryPageWithItsUnit) {
    NEEDS("ONGRID", "ONEXPORT", "ONSCREEN", "STATUSMESSAGE");
    r->NCHECKPAGESKIP = 0;
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {-3, "VALUES ARE IN THOUSANDS"},
        {-4, "VALUES ARE IN "},
        {-5, "VALUES ARE IN LAKHS"},
        {-7, "VALUES ARE IN CRORES"},
        {0, ""},
        {2, ""},
    };
    std::string expected;
    for (const auto& [unit, line] : cases) {
        r->VALROUNDEDBY = unit;
        r->LINECOUNT = 18;  // two lines left on the page
        send("SKIPPAGE");
        expected += line.empty() ? "\r\n\r\n" : "\r\n" + line + "\r\n";
        EXPECT_EQ(r->LINECOUNT, 0);
    }
    // A page that is already full gets no unit line.
    r->VALROUNDEDBY = -5;
    r->LINECOUNT = 20;
    send("SKIPPAGE");
    EXPECT_EQ(written(), expected);
    EXPECT_EQ(r->PAGECOUNT, 8);
}

TEST_F(ReportLines, GridRowsGetTheirColourConditionsFromOneList) {
    gui::register_classes();
    const Value list = rt::access(*r, "COLORCONDITIONLIST"_sym);
    ASSERT_TRUE(list.is_object());
    EXPECT_EQ(rt::access(*r, "COLORCONDITIONLIST"_sym).object_value(), list.object_value()) << "made once";
    const Value red = gui::make_color(gui::rgb(255, 0, 0));
    const Value yellow = gui::make_color(gui::rgb(255, 255, 0));
    const Value stock = send("ADDCOLORCONDITION", {Value("QTY < 0"), yellow, red});
    const Value plain = send("ADDCOLORCONDITION", {Value("QTY = 0")});
    auto& items = dynamic_cast<gui::BCOLORCONDITIONLIST&>(*list.object_value()).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.get(1).object_value(), stock.object_value());
    auto& c = dynamic_cast<gui::BCOLORCONDITION&>(*stock.object_value());
    EXPECT_EQ(rt::string_or_empty(c.condition), "QTY < 0");
    EXPECT_TRUE(c.server.is_nil());
    // The third colour is the text's, the second the background's.
    EXPECT_EQ(dynamic_cast<gui::BRUSH&>(*c.foreground.object_value()).color, gui::rgb(255, 0, 0));
    EXPECT_EQ(dynamic_cast<gui::BRUSH&>(*c.background.object_value()).color, gui::rgb(255, 255, 0));
    auto& p = dynamic_cast<gui::BCOLORCONDITION&>(*plain.object_value());
    EXPECT_TRUE(p.foreground.is_nil());
    EXPECT_TRUE(p.background.is_nil());
}

TEST_F(ReportLines, AForcedPageBreakLeavesTheHeadingToTheCaller) {
    NEEDS(DOS_PARTS);
    r->FIRSTPAGE = r->LPRINTCOMP = false;
    r->FOOTLINE = rt::Array{Value(rule(79))};
    r->STARTPAGE = 2;
    r->LSETPRINTON = false;  // page 1 lies before the range
    send("QOUTROW", {Value("NOT PRINTED")});
    send("PAGEBREAK");
    EXPECT_TRUE(r->LSETPRINTON) << "page 2 opens the range";
    send("QOUTROW", {Value("FIRST ROW OF PAGE 2")});
    send("PAGEBREAK");
    // The foot of a forced break has its rule and no continued line; the
    // page is filled to its length and nothing else follows.
    std::vector<std::string> page2 = {"FIRST ROW OF PAGE 2", font("DS") + rule(79) + font("DS_OFF")};
    while (page2.size() < 20) page2.push_back("");
    EXPECT_EQ(written(), lines(page2));
    EXPECT_EQ(r->PAGECOUNT, 3);
}

// The same report printing a stored format: a format line's print
// attribute stays open until the next new line closes it.
class FormatReportLines : public ReportLines {
protected:
    const char* report_class() const override { return "TBWINFMTREPORT"; }
};

TEST_F(FormatReportLines, APendingAttributeIsClosedBeforeTheFootAndHeadingOfANewPage) {
    NEEDS(DOS_PARTS, "PDOSFONTOFF");
    r->FIRSTPAGE = r->LPRINTCOMP = false;
    r->REPONAME = "Sale Invoice";
    r->FOOTLINE = rt::Array{Value(rule(79))};
    const std::string emph = font("EMPH"), emph_off = font("EMPH_OFF");
    ASSERT_FALSE(emph_off.empty());
    // A bold total, as a format's value with an attribute leaves it: the
    // on-codes written, the off-codes still to come.
    send("QOUTROW", {Value("")});
    send("QQOUTROW", {Value(emph + "TOTAL 1,250.00")});
    rt::assign(*r, "PDOSFONTON"_sym, Value(emph));
    rt::assign(*r, "PDOSFONTOFF"_sym, Value(emph_off));
    // The format breaks the page itself and prints the next heading.
    send("PAGEBREAK");
    send("PRINTHEADING");

    const std::string out = written();
    const std::string dsrule = font("DS") + rule(79) + font("DS_OFF");
    // Closed once, on the foot's rule line, the first line the page layer
    // ends: the empty lines that fill the page and the next heading print
    // in the normal face.
    const size_t at = out.find(emph_off);
    const size_t page2 = out.find("Page No.2");
    ASSERT_NE(page2, std::string::npos);
    EXPECT_EQ(out.substr(0, at), "\r\n" + emph + "TOTAL 1,250.00\r\n" + dsrule);
    EXPECT_GT(out.find(emph_off, at + 1), page2) << "closed once";
    EXPECT_TRUE(rt::string_or_empty(rt::access(*r, "PDOSFONTOFF"_sym)).empty());
    EXPECT_EQ(r->PAGECOUNT, 2);
}

// A gap and the feed after the output start their lines through the
// format's own new line as well: the attribute is closed before them.
TEST_F(FormatReportLines, AGapAndTheEndFeedCloseAPendingAttributeFirst) {
    NEEDS(DOS_PARTS, "PDOSFONTOFF", "CHECKINGPAGESTOP");
    const std::string emph = font("EMPH"), emph_off = font("EMPH_OFF");
    ASSERT_FALSE(emph_off.empty());
    auto pending = [&] {
        rt::assign(*r, "PDOSFONTON"_sym, Value(emph));
        rt::assign(*r, "PDOSFONTOFF"_sym, Value(emph_off));
    };
    r->LINECOUNT = 19;  // the last line of the page
    pending();
    send("__QOUTVSPACE", {Value(3), Value(1)});
    // The gap stays together on its page, however full it is.
    EXPECT_EQ(r->PAGECOUNT, 1);
    EXPECT_EQ(r->LINECOUNT, 22);
    EXPECT_TRUE(rt::string_or_empty(rt::access(*r, "PDOSFONTOFF"_sym)).empty());
    pending();
    r->NCHECKPAGESKIP = 1;
    r->FIRSTPAGE = false;
    send("LINEFEEDFWD");
    EXPECT_EQ(written(), emph_off + "\r\n\r\n\r\n" + emph_off + "\r\n");
}

// A format row's rule on DOS text: the row's bar points become the
// junctions of a rule over the page (the points hold no text to print).
TEST_F(ReportLines, AFormatRowsRuleOnDosTextHasItsJunctionsAtTheRowsBars) {
    NEEDS("ONGRID", "ONEXPORT", "ONSCREEN", "COLBARPOINTS");
    r->NCHECKPAGESKIP = 1;
    auto point = [](int c, double w, const Value& kind) { return Value(rt::Array{Value(c), Value(w), kind}); };
    const rt::Array items{point(9, 10, Value("BAR"_sym)), point(4, 5, Value("BAR"_sym))};
    send("__RLINE", {Value(items), Value(true), Value("TBAR")});
    EXPECT_TRUE(r->LLASTLINEISHZLINE);
    EXPECT_EQ(r->LINECOUNT, 1);
    // Right after a rule a second one is dropped.
    send("__RLINE", {Value(items), Value(true), Value("TBAR")});
    EXPECT_EQ(written(), lines({rule(9) + kTbar + rule(4) + kTbar + rule(79 - 15)}));
}

// A distributor's item list with three columns (code, quantity, amount
// with totals) on a DOS printer with box characters.
class ReportColumnLines : public ReportLines {
protected:
    Value item, qty, amount;

    void columns() {
        r->UNDERCHAR = std::string(1, kHz);
        r->COLUMNLIST = Value(rt::Array());
        r->GRIDDATALIST = Value(rt::Array());
        r->GRIDPROPERTYLIST = Value(rt::Array());
        send("SETBARS");
        send("CLEARCOLUMNLIST");
        auto spec = [](const char* cls, std::initializer_list<Value> args) {
            return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
        };
        auto add = [&](const char* name, const Value& caption, const Value& fs, bool totals) {
            return send("ADDCOLUMN", {rt::Symbol(name), caption, fs, Value(), Value(), Value(), Value(), Value(true),
                                      Value(totals), Value(), Value(), Value(), Value(true)});
        };
        item = add("ITEM", Value("Item"), spec("CHARACTERFS", {Value(12)}), false);
        qty = add("QTY", Value("Qty"), spec("NUMERICFS", {Value(6)}), false);
        amount = add("AMOUNT", Value("Amount"), spec("NUMERICFS", {Value(10), Value(2)}), true);
    }
    void row(const char* name, int q, double a) {
        rt::assign(item, "VALUE"_sym, Value(name));
        rt::assign(qty, "VALUE"_sym, Value(q));
        rt::assign(amount, "VALUE"_sym, Value(a));
        send("QOUTCOLS", {Value("DATA"_sym)});
    }
    // A rule over the page with the junction at each column bar.
    static std::string junctions(char j) { return rule(12) + j + rule(6) + j + rule(10) + j + rule(79 - 31); }
};

#define COLUMN_PARTS "ADDCOLUMN", "SETBARS", "CLEARCOLUMNLIST", "PRINTTOTALS", "COLBARPOINTS"

TEST_F(ReportColumnLines, CaptionsRowsTotalsAndTheirRulesGoToTheSpoolAcrossAPageBreak) {
    NEEDS(DOS_PARTS, COLUMN_PARTS);
    columns();
    send("PRINTHEADING");
    const char* names[] = {"PARACETAMOL", "ORS SACHET", "B COMPLEX",  "CETRIZINE", "AMOXY 250",
                           "GELUSIL",     "DIGENE",     "VOLINI GEL", "ZINC TAB"};
    for (int i = 0; i < 9; ++i) row(names[i], 10 * (i + 1), 100.25 * (i + 1));
    send("QOUTCOLHZLINE", {Value("DOUBLE"_sym)});
    send("PRINTTOTALS", {Value(1)});
    send("__PRINTFOOTLINE", {Value(false)});

    const std::string B = "\xB3";
    auto data = [&](const std::string& a, const std::string& b, const std::string& c) { return a + B + b + B + c + B; };
    char buf[64];
    auto line_of = [&](int i) {
        std::snprintf(buf, sizeof buf, "%6d", 10 * (i + 1));
        std::string q = buf;
        std::snprintf(buf, sizeof buf, "%10.2f", 100.25 * (i + 1));
        return data(rt_padr(names[i], 12), q, buf);
    };
    auto heading = [&](int page) {
        return std::vector<std::string>{
            "Page No." + std::to_string(page) + "   " + std::string(20, ' ') + font("DS_EMPH_UL") + "Stock Statement" +
                font("D_E_U_OFF") + std::string(21, ' ') + "Apr  5,2024",
            "",
            // the rule under the name line takes the column junctions; the
            // rule above the captions right after it is not repeated
            junctions(kInvT),
            data("Item        ", "Qty   ", "Amount    "),
            junctions(kPlus),
        };
    };
    std::vector<std::string> page1 = {font("DS_EXP") + "       MEHTA PHARMA DISTRIBUTORS       " + font("DS_EXP_OFF"),
                                      font("DS") + rt_padc("12 STATION ROAD, PUNE", 79) + font("DS_OFF"), ""};
    for (const std::string& l : heading(1)) page1.push_back(l);
    for (int i = 0; i < 8; ++i) page1.push_back(line_of(i));  // LINECOUNT 9 to 16
    page1.push_back(junctions(kInvT));
    page1.push_back(std::string(60, ' ') + "...Continued Page 2");
    page1.push_back("");  // filled to 20 lines
    std::vector<std::string> page2 = heading(2);
    for (int i = 8; i < 9; ++i) page2.push_back(line_of(i));
    page2.push_back(data(std::string(12, ' '), std::string(6, ' '), std::string(10, '=')));
    page2.push_back(junctions(kPlus));
    page2.push_back(data(std::string(12, ' '), std::string(6, ' '), "   4511.25"));
    page2.push_back(junctions(kPlus));  // the foot rule right after it is not repeated
    const std::string out = written();
    EXPECT_EQ(out, lines(page1) + lines(page2));
}

namespace {

// A column class of its own that answers its text by name: rows ask it by
// name, while the plain columns beside it are read directly.
class SHOUTINGCOL : public TBREPORTCOL {
    RT_CLASS(SHOUTINGCOL)
public:
    std::string TEXTVALUE() const override { return rt::upper(TBREPORTCOL::TEXTVALUE()); }
};

}  // namespace

const rt::Class& SHOUTINGCOL::static_class() {
    static const rt::Class& c = rt::ClassDef<SHOUTINGCOL>("SHOUTINGCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .access("TEXTVALUE", &SHOUTINGCOL::TEXTVALUE)
                                    .build();
    return c;
}

TEST_F(ReportColumnLines, AColumnClassThatAnswersItsOwnTextPrintsItBesidePlainColumns) {
    NEEDS(DOS_PARTS, COLUMN_PARTS);
    SHOUTINGCOL::static_class();
    columns();
    const Value loud = send("ADDCOLUMN", {"LOUD"_sym, Value("Loud"), Value(rt::create("CHARACTERFS"_sym, {Value(8)})),
                                          Value(), Value(), Value(), Value(), Value(true), Value(false), Value(),
                                          Value(), Value(), Value(true), Value("SHOUTINGCOL"_sym)});
    r->NCHECKPAGESKIP = 1;
    rt::assign(loud, "VALUE"_sym, Value("ors 200"));
    row("ors sachet", 12, 30.5);
    const std::string B = "\xB3";
    EXPECT_EQ(written(), lines({rt_padr("ors sachet", 12) + B + "    12" + B + "     30.50" + B + "ORS 200 " + B}));
}

TEST_F(ReportColumnLines, GridColumnRowsHaveNoCellForTheSpecialRow) {
    NEEDS(DOS_PARTS, COLUMN_PARTS, "GETPRNWIDTH");
    r->PRINTOPT = 4;
    r->DOSBASED = false;
    columns();
    // A second caption line on the amount column.
    rt::Array two{Value("Net"), Value("Amount")};
    send("CLEARCOLUMNLIST");
    auto spec = [](const char* cls, std::initializer_list<Value> args) {
        return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
    };
    item = send("ADDCOLUMN", {"ITEM"_sym, Value(rt::Array{Value("Item"), Value("")}), spec("CHARACTERFS", {Value(12)}),
                              Value(), Value(), Value(), Value(), Value(false)});
    amount = send("ADDCOLUMN", {"AMOUNT"_sym, Value(two), spec("NUMERICFS", {Value(10), Value(2)}), Value(), Value(),
                                Value(), Value(), Value(true), Value(true)});
    const int32_t before = r->LINECOUNT;
    send("QOUTCOLS", {Value("CAPTION"_sym)});
    EXPECT_EQ(r->LINECOUNT, before + 1) << "one count for all caption rows";
    rt::assign(item, "VALUE"_sym, Value("ORS SACHET"));
    rt::assign(amount, "VALUE"_sym, Value(251));
    send("QOUTCOLS", {Value("DATA"_sym)});
    send("QOUTCOLHZLINE", {Value("DOUBLE"_sym)});
    rt::Array data = r->GRIDDATALIST.array_value();
    rt::Array props = r->GRIDPROPERTYLIST.array_value();
    ASSERT_EQ(data.size(), 4u);
    auto cells = [](const Value& row) {
        std::vector<std::string> out;
        for (const Value& v : row.array_value()) out.push_back(v.is_nil() ? "NIL" : rt::string_or_text(v));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(cells(data.get(1)), (V{"C", "Item", "Net"}));
    EXPECT_EQ(cells(data.get(2)), (V{"C", "", "Amount"}));
    // The item column is not printable and still has its cell.
    EXPECT_EQ(cells(data.get(3)), (V{"D", "ORS SACHET  ", "    251.00"}));
    EXPECT_EQ(props.get(3).array_value().get(3).as_number(), 251);
    // The total rule under the amounts is "-" on the grid, blank elsewhere.
    EXPECT_EQ(cells(data.get(4)), (V{"D", std::string(12, ' '), std::string(10, '-')}));

    // The grid's own rule row: the rule text 3 times in each cell on a page
    // narrower than 80 characters, 7 times from 80 on.
    r->FONT = Value(rt::create("FONTCONSTCLASS"_sym));
    for (int32_t width : {79, 80}) {
        r->PAGEWIDTH = width;
        send("__GRIDQOUTHZLINE");
        const rt::Array rule_row = r->GRIDDATALIST.array_value().items().back().array_value();
        const std::string cell = rt::replicate(std::string(static_cast<size_t>(width), '-'), width < 80 ? 3 : 7);
        EXPECT_EQ(cells(Value(rule_row)), (V{"RLH", cell, cell})) << width;
        EXPECT_EQ(r->GRIDPROPERTYLIST.array_value().items().back().array_value().get(1).array_value().get(1).as_long(),
                  width);
    }
}

// Windows pages on a laser printer of the headless backend: each page is
// printed as soon as it is finished.
class ReportWindowsLines : public testkit::CoreFixture {
protected:
    rt::Ref<TBWINREPORT> r;

    // The page measures of the report, set as a device of that size gives them.
    struct Plot : TBWINREPORT {
        static double TBWINREPORT::*page_height() { return &Plot::RPLOTPAGEHEIGHT; }
        static double TBWINREPORT::*remaining() { return &Plot::RREMAINHEIGHT; }
        static double TBWINREPORT::*foot_margin() { return &Plot::RPLOTFOOTMARGIN; }
    };

    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }

    bool start(int lines_a_page) {
        gui::Model::reset(gui::make_headless_backend());
        gui::register_classes();
        reports::register_classes();
        for (const char* c : {"TBPRINTER", "TBREPORTTEXTLINE", "TBREPORTPAGESET", "TBREPORTHZLINE"})
            if (!rt::is_class(rt::Symbol(c))) return false;
        gui::PrinterSettings laser;
        laser.device = laser.port = "LASER";
        headless().printer_list = {laser};
        r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        for (const char* m : {"ADDDEFAULTFONTS", "SETPLOTTER", "LINEHEIGHT", "ONPRINTER", "__PRINTPAGE"})
            if (!rt::is_method(*r, rt::Symbol(m)) && !rt::is_access(*r, rt::Symbol(m))) return false;
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        r->PRINTOPT = 2;
        r->DOSBASED = false;
        r->PAGEWIDTH = 79;
        r->PAGELENGTH = 72;
        r->PGMARGIN = 0;
        r->PAGEPGMARGIN = 0;
        r->NCOPIES = 1;
        r->PRINTCOMP = r->PRINTDATE = r->PRINTPAGE = true;
        r->FIRSTPAGE = r->LPRINTCOMP = r->LPRINTLINE = r->CONTINUED = true;
        r->LSETPRINTON = true;
        r->PAGECOUNT = 1;
        r->STARTPAGE = 1;
        r->ENDPAGE = 99999;
        r->COMPANY = "MEHTA PHARMA DISTRIBUTORS";
        r->COADDRESS = "12 STATION ROAD, PUNE";
        r->CURRENTDATE = Value::date(rt::ymd_to_day(2024, 4, 5));
        r->REPONAME = "Stock Statement";
        r->OPTREPONAME = "";
        r->HEADLINE = rt::Array{Value("Godown: MAIN")};
        r->FOOTLINE = rt::Array{};
        r->OPRINTER = Value(rt::create("TBPRINTER"_sym, {Value(r.get())}));
        rt::send(r->OPRINTER, "START"_sym);
        // As the printer target opens its output: a fresh page set and line.
        rt::send(r->OPAGE, "REINIT"_sym);
        rt::send(r->OLINE, "REINIT"_sym);
        rt::send(*r, "ADDDEFAULTFONTS"_sym);
        rt::send(r->OPAGE, "ASSIGNFONTS"_sym);
        rt::send(*r, "SETPLOTTER"_sym, {r->OPRINTER, r->OPRINTER});
        const double lh = rt::access(*r, "LINEHEIGHT"_sym).as_number();
        (*r).*Plot::page_height() = lh * lines_a_page + 1;
        (*r).*Plot::remaining() = lh * lines_a_page;
        (*r).*Plot::foot_margin() = 0;
        rt::assign(r->OPRINTER, "RPAGEHEIGHT"_sym, Value(lh * lines_a_page + 1));
        return true;
    }
};

TEST_F(ReportWindowsLines, ALineThatNoLongerFitsGoesToTheNextPageBelowItsHeading) {
    if (!start(16)) GTEST_SKIP() << "needs the page model, the fonts and the printer device";
    rt::send(*r, "PRINTHEADING"_sym);
    for (int i = 1; i <= 20; ++i) rt::send(*r, "QOUTROW"_sym, {Value("ITEM " + std::to_string(i)), Value(30)});
    rt::send(*r, "PRINTLASTLINE"_sym);
    rt::send(*r, "__PRINTFOOTLINE"_sym, {Value(false)});
    rt::send(*r, "SKIPPAGE"_sym);
    rt::send(r->OPRINTER, "DESTROY"_sym);

    ASSERT_EQ(headless().printed.size(), 1u);
    const std::vector<gui::Page>& pages = headless().printed[0].pages;
    ASSERT_GE(pages.size(), 2u);
    int next_item = 1;
    for (size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> texts;
        for (const std::string& t : pages[p].texts()) texts.push_back(rt::alltrim(t));
        // The heading's head line stands above the first row of every page.
        const auto head = std::find(texts.begin(), texts.end(), "Godown: MAIN");
        ASSERT_NE(head, texts.end()) << "page " << p + 1;
        const auto first_row =
            std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("ITEM ", 0) == 0; });
        if (first_row != texts.end()) {
            EXPECT_LT(head - texts.begin(), first_row - texts.begin()) << "page " << p + 1;
        }
        for (const std::string& t : texts)
            if (t.rfind("ITEM ", 0) == 0) {
                EXPECT_EQ(t, "ITEM " + std::to_string(next_item++)) << "page " << p + 1;
            }
        if (p + 1 < pages.size()) {
            EXPECT_EQ(texts.back().rfind("...Continued Page", 0), 0u) << "page " << p + 1;
        }
    }
    EXPECT_EQ(next_item, 21) << "every row printed once, in order";
}

// The bars of a format row are drawn over the row before and take no line
// of their own; the row's rule is a line of its own.
// A column class whose text, asked by name, first turns the report to
// another face.
class REFACINGCOL : public TBREPORTCOL {
    RT_CLASS(REFACINGCOL)
public:
    std::string TEXTVALUE() const override {
        rt::assign(OTBREPORT, "FONTFACE"_sym, Value("Courier New"));
        return TBREPORTCOL::TEXTVALUE();
    }
};

}  // namespace

const rt::Class& REFACINGCOL::static_class() {
    static const rt::Class& c = rt::ClassDef<REFACINGCOL>("REFACINGCOL", TBREPORTCOL::static_class())
                                    .creatable()
                                    .access("TEXTVALUE", &REFACINGCOL::TEXTVALUE)
                                    .build();
    return c;
}

namespace {

// Each cell of a row takes the report's face as it is when the cell is
// made, also after a column whose own code changed it.
TEST_F(ReportWindowsLines, ACellTakesTheFaceTheReportHasWhenTheCellIsMade) {
    if (!start(16)) GTEST_SKIP() << "needs the page model, the fonts and the printer device";
    REFACINGCOL::static_class();
    r->COLUMNLIST = Value(rt::Array());
    rt::send(*r, "CLEARCOLUMNLIST"_sym);
    auto add = [&](const char* name, const char* cls, const Value& format) {
        return rt::send(*r, "ADDCOLUMN"_sym,
                        {Value(rt::Symbol(name)), Value(name), format, Value(), Value(), Value(), Value(), Value(true),
                         Value(false), Value(), Value(), Value(), Value(), cls ? Value(rt::Symbol(cls)) : Value()});
    };
    const Value item = add("ITEM", nullptr, Value(rt::create("CHARACTERFS"_sym, {Value(12)})));
    const Value pack = add("PACK", nullptr, Value(rt::create("CHARACTERFS"_sym, {Value(6)})));
    const Value batch = add("BATCH", "REFACINGCOL", Value(rt::create("CHARACTERFS"_sym, {Value(8)})));
    const Value qty = add("QTY", nullptr, Value(rt::create("NUMERICFS"_sym, {Value(6)})));
    r->FONTFACE = Value("Times New Roman");
    rt::assign(item, "VALUE"_sym, Value("ORS SACHET"));
    rt::assign(pack, "VALUE"_sym, Value("1X10"));
    rt::assign(batch, "VALUE"_sym, Value("B0042"));
    rt::assign(qty, "VALUE"_sym, Value(12));
    rt::send(*r, "QOUTCOLS"_sym, {Value("DATA"_sym)});

    auto* line = dynamic_cast<TBREPORTTEXTLINE*>(r->OLINE.object_value());
    ASSERT_NE(line, nullptr);
    std::map<std::string, std::string> face_of;
    for (const Value& v : line->blocks())
        if (auto* b = dynamic_cast<TBREPORTTEXTBLOCK*>(v.object_value()))
            face_of[rt::alltrim(b->TEXTVALUE)] = b->FONTFACE;
    EXPECT_EQ(face_of["ORS SACHET"], "Times New Roman");
    EXPECT_EQ(face_of["1X10"], "Times New Roman");
    EXPECT_EQ(face_of["B0042"], "Courier New");
    EXPECT_EQ(face_of["12"], "Courier New");
    rt::send(r->OPRINTER, "ABORT"_sym);
}

TEST_F(ReportWindowsLines, AFormatRowsBarsGoOverTheRowBeforeItsRuleTakesALine) {
    if (!start(16)) GTEST_SKIP() << "needs the page model, the fonts and the printer device";
    auto last_lines = [&] {
        const Value page = rt::access(r->OPAGE, "OCURRENTPAGE"_sym);
        return rt::access(page, "ALINES"_sym).array_value();
    };
    auto hz = [](const Value& v) -> TBREPORTHZLINE& { return *dynamic_cast<TBREPORTHZLINE*>(v.object_value()); };
    auto point = [](const Value& v) {
        const rt::Array p = v.array_value();
        return std::make_tuple(p.get(1).as_long(), p.get(2).as_long(), p.get(3).symbol_value());
    };
    // The texts of the row, left to right: each one-character item is a bar.
    const rt::Array texts{Value("Paracetamol"), Value("\xB3"), Value("10"), Value("\xB3")};
    rt::send(*r, "QOUTROW"_sym, {Value("Paracetamol 10")});
    const int32_t count = r->LINECOUNT;
    rt::send(*r, "__RLINE"_sym, {Value(texts), Value(false), Value("bar"), Value(true)});
    EXPECT_EQ(r->LINECOUNT, count + 1) << "the row is counted, the bars are not";
    rt::Array ls = last_lines();
    ASSERT_GE(ls.size(), 2u);
    EXPECT_TRUE(ls.get(ls.size() - 1).object_value()->class_name() == "TBREPORTTEXTLINE"_sym);
    TBREPORTHZLINE& bars = hz(ls.get(ls.size()));
    EXPECT_FALSE(bars.LINEFEEDFLAG);
    EXPECT_TRUE(bars.DRAWLINE);
    EXPECT_DOUBLE_EQ(bars.TOTCHRS, 15);
    ASSERT_EQ(bars.BARPOINTARR.size(), 2u);
    EXPECT_EQ(point(bars.BARPOINTARR.get(1)), std::make_tuple(11, 12, "BAR"_sym));
    EXPECT_EQ(point(bars.BARPOINTARR.get(2)), std::make_tuple(2, 3, "BAR"_sym));
    EXPECT_FALSE(r->LLASTLINEISHZLINE);

    // Bar points as given: a stretch of rule inside a segment adds nothing
    // to the width. With the rule flag the row's rule is a line of its own.
    const rt::Array points{Value(rt::Array{Value(5), Value(6), Value("BAR"_sym)}),
                           Value(rt::Array{Value(3), Value(4), Value("HZBAR"_sym)}),
                           Value(rt::Array{Value(2), Value(3), Value("TBAR"_sym)})};
    rt::send(*r, "__RLINE"_sym, {Value(points), Value(true), Value("TBAR")});
    EXPECT_EQ(r->LINECOUNT, count + 2);
    EXPECT_TRUE(r->LLASTLINEISHZLINE);
    ls = last_lines();
    TBREPORTHZLINE& rule = hz(ls.get(ls.size()));
    EXPECT_TRUE(rule.LINEFEEDFLAG);
    EXPECT_DOUBLE_EQ(rule.TOTCHRS, 9);
    EXPECT_EQ(rule.SYMBAR.symbol_value(), "TBAR"_sym);
    ASSERT_EQ(rule.BARPOINTARR.size(), 3u);
    EXPECT_EQ(point(rule.BARPOINTARR.get(2)), std::make_tuple(3, 4, "HZBAR"_sym));
    rt::send(r->OPRINTER, "ABORT"_sym);
}

}  // namespace

namespace {

// A text line class that keeps the texts of the blocks it is given through
// its own ADDBLOCK, beside adding them.
class TALLYLINE : public TBREPORTTEXTLINE {
    RT_CLASS(TALLYLINE)
public:
    std::vector<std::string> seen;
    Value tally(rt::Args a) {
        if (auto* b = dynamic_cast<TBREPORTTEXTBLOCK*>(a[0].is_object() ? a[0].object_value() : nullptr))
            seen.push_back(b->TEXTVALUE);
        return ADDBLOCK(a);
    }
};

}  // namespace

const rt::Class& TALLYLINE::static_class() {
    static const rt::Class& c = rt::ClassDef<TALLYLINE>("TALLYLINE", TBREPORTTEXTLINE::static_class())
                                    .creatable()
                                    .method("ADDBLOCK", &TALLYLINE::tally)
                                    .build();
    return c;
}

namespace {

// The cells of a Windows line reach the working line's blocks, through the
// ADDBLOCK of a line class that keeps its own.
TEST_F(ReportLines, ACellGoesToTheWorkingLineThroughItsClasssOwnAddBlock) {
    TALLYLINE::static_class();
    for (const bool own : {false, true}) {
        const Value line(rt::create(own ? "TALLYLINE"_sym : "TBREPORTTEXTLINE"_sym, {Value(r.get())}));
        r->OLINE = line;
        rt::send(*r, "__WINQQOUT"_sym, {Value("ORS SACHET"), Value(12), Value(1)});
        rt::send(*r, "__WINQQOUT"_sym);
        auto* l = dynamic_cast<TBREPORTTEXTLINE*>(line.object_value());
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->TOTALBLOCKS, 2) << own;
        ASSERT_EQ(l->blocks().size(), 2u) << own;
        auto* first = dynamic_cast<TBREPORTTEXTBLOCK*>(l->blocks().get(1).object_value());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->TEXTVALUE, "ORS SACHET");
        if (own) {
            EXPECT_EQ(dynamic_cast<TALLYLINE*>(l)->seen, (std::vector<std::string>{"ORS SACHET", " "}));
        }
    }
}

}  // namespace
