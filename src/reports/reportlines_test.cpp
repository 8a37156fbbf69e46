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

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/globalconst.h"
#include "core/printcodes.h"
#include "core/testkit.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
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

    void SetUp() override {
        reports::register_classes();
        char tmpl[] = "/tmp/reportlinesXXXXXX";
        dir = mkdtemp(tmpl);
        spool = dir + "/PRNTMP.PRN";
        r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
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
    r->PRNSETUPSTR = "\x1b@\x1bC\x48";
    r->PRNRESETSTR = "\x1b@";
    r->USEZEROTEAR = false;
    r->FIRSTPAGE = false;
    send("LINEFEEDREV");
    send("LINEFEEDFWD");
    ASSERT_EQ(backend->raw_printed.size(), 2u);
    EXPECT_EQ(backend->raw_printed[0].bytes, "\x1b@\x1bC\x48");
    EXPECT_EQ(backend->raw_printed[1].bytes, "\x1b@\r\n");
    std::ifstream rev(dir + "/LINEREV.TXT", std::ios::binary);
    std::stringstream text;
    text << rev.rdbuf();
    EXPECT_EQ(text.str(), "\x1b@\x1bC\x48");
    EXPECT_EQ(written(), "") << "nothing goes to the spool of a Windows run";
}

}  // namespace
