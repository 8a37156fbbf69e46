// The text-mode report's spool file, byte for byte: a two-page report to
// the printer (company block, title line, rules, head line, page end with
// its "...Continued" line, footer file, set-up and reset codes, copies),
// the same rows on the screen (no codes, "-" rules, no eject), the spool
// names of each workstation and their numbering while another station holds
// a name, and a printer port that is not there.
#include "reports/tbreport.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "core/printcodes.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/rawport.h"
#include "platform/os/file.h"
#include "reports/register.h"
#include "tables/testkit.h"

using rt::Value;
using tablestest::date;

namespace {

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A line of the spool file: its line end comes first.
std::string nl(const std::string& text = {}) { return "\r\n" + text; }

class TextReportTest : public tablestest::TablesFixture {
protected:
    rt::Ref<TBREPORT> report;
    rt::Ref<core::FONTCONSTCLASS> codes;  // the escape strings of a dot-matrix printer, draft

    void SetUp() override {
        TablesFixture::SetUp();
        reports::register_classes();
        gui::Model::reset(gui::make_headless_backend());
        gui::clear_raw_ports();
        set_global("MACHINEID"_sym, Value(""));
        set_global("CURRENTDATE"_sym, date(2024, 4, 5));
        set_global("PRINTERPORT"_sym, Value("LPT1"));
        set_global("PGMARGIN"_sym, Value(2));
        set_global("PRNSETUPSTR"_sym, Value("\x1b@"));
        set_global("PRNRESETSTR"_sym, Value("\x1b@\x12"));
        auto company = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(*company, "NAME"_sym, Value("Om Pharma           "));
        rt::assign(*company, "ADDRESS"_sym, Value("  Laxmi Road, Pune   "));
        GOCURCOMPANY = Value(company);
        codes = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        codes->set_fonts("D", "D", false, true);
        report = make_report();
    }
    void TearDown() override {
        GOCURCOMPANY = Value();
        gui::clear_raw_ports();
        TablesFixture::TearDown();
    }
    static rt::Ref<TBREPORT> make_report() {
        return rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {GOMAINWINDOW}));
    }
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }

    // The report a subclass would write: its first heading, then five
    // product rows on pages of 14 lines, 40 characters wide.
    void run(int destination) {
        report->PAGEWIDTH = 40;
        report->PAGELENGTH = 14;
        report->REPONAME = "STOCK LIST";
        report->FOOTERFILE = "FOOT";
        report->HEADLINE = Value(rt::Array{Value("Code Product")});
        ASSERT_TRUE(report->PRINTON({Value(destination)}));
        rt::send(*report, "PRINTHEADING"_sym);
        for (const char* row : {"A01  Crocin 500", "A02  Dolo 650", "B 7  Zincovit", "C10  ORS Sachet", "D2   Benadryl"})
            rt::send(*report, "QOUT"_sym, {Value(row)});
        rt::send(*report, "PRINTOFF"_sym);
    }
    void footer_file() {
        std::ofstream(dir.file("FOOT.PRN"), std::ios::binary) << "Checked by: ________";
    }
};

TEST_F(TextReportTest, PrinterSpoolFileByteForByte) {
    footer_file();
    report->NCOPIES = 2;
    run(2);
    const std::string rule = codes->DS + std::string(40, '\xC4') + codes->DS_OFF;
    auto title = [&](int page) {
        return "Page No. " + std::to_string(page) + "     " + codes->DS_EMPH_UL + "STOCK LIST" + codes->D_E_U_OFF +
               "    Apr  5,2024";
    };
    const std::string expected =
        "\x1b@" +                                                                         // set-up string
        nl(codes->DS_EXP + "     Om Pharma      " + codes->DS_EXP_OFF) +                 // name centred in 20
        nl(codes->DS + std::string(12, ' ') + "Laxmi Road, Pune" + std::string(12, ' ') + codes->DS_OFF) +
        nl() + nl(title(1)) + nl() + nl(rule) + nl("Code Product") +                     // lines 2 to 8
        nl("A01  Crocin 500") + nl("A02  Dolo 650") + nl("B 7  Zincovit") +              // lines 9 to 11
        nl(rule) + nl(std::string(18, ' ') + "...Continued Page 2") + nl() +             // page end at 14
        nl(title(2)) + nl() + nl(rule) + nl("Code Product") +                            // no company block
        nl("C10  ORS Sachet") + nl("D2   Benadryl") +                                    // lines 5 and 6
        nl(rule) + nl("Checked by: ________") +                                          // foot line, footer file
        nl() + nl() + nl() + nl() + nl() + nl() +                                        // eject to line 14
        nl() + "\x1b@\x12";                                                              // final line, reset
    const std::string spool = dir.file("PRNTMP.PRN");
    ASSERT_EQ(report->OUTPUTFILE, (dir.win() + "PRNTMP.PRN"));
    EXPECT_EQ(read_all(spool), expected);
    // Two copies reach the printer unchanged, the file closed before.
    ASSERT_EQ(headless().raw_printed.size(), 2u);
    for (const auto& job : headless().raw_printed) {
        EXPECT_EQ(job.bytes, expected);
        EXPECT_EQ(job.to.kind, gui::RawDestination::Kind::Queue);
        EXPECT_EQ(job.name, "STOCK LIST");
    }
    EXPECT_TRUE(report->PTRHANDLE.is_nil());
    EXPECT_EQ(report->PAGECOUNT, 3);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(TextReportTest, ScreenSpoolHasNoCodesAndDashes) {
    footer_file();
    run(1);
    const std::string rule(40, '-');
    auto title = [](int page) { return "Page No. " + std::to_string(page) + "     STOCK LIST    Apr  5,2024"; };
    // No company block and no blank line under the title on the screen.
    const std::string expected = nl(title(1)) + nl(rule) + nl("Code Product") + nl("A01  Crocin 500") +
                                 nl("A02  Dolo 650") + nl("B 7  Zincovit") + nl("C10  ORS Sachet") +
                                 nl("D2   Benadryl") + nl(rule) + nl("Checked by: ________") + "\r\n";
    EXPECT_EQ(report->OUTPUTFILE, (dir.win() + "REPTMP.PRN"));
    EXPECT_EQ(read_all(dir.file("REPTMP.PRN")), expected);
    EXPECT_EQ(report->BAR, "|");
    EXPECT_TRUE(headless().raw_printed.empty());
}

// Pages outside the printed range are counted but not written; after the
// user's Quit every page end carries the mark of an interrupted report.
TEST_F(TextReportTest, PageRangeAndStop) {
    report->STARTPAGE = 2;
    report->PAGELENGTH = 8;
    report->PAGEWIDTH = 30;
    report->PRINTCOMP = false;
    report->HEADLINE = Value(rt::Array{Value("Code")});
    ASSERT_TRUE(report->PRINTON({Value(3), Value("STOCK.TXT")}));
    EXPECT_FALSE(report->LSETPRINTON);
    // Two blank lines counted as four on the first page, then the head line.
    rt::send(*report, "PRINTHEADING"_sym);
    EXPECT_EQ(report->LINECOUNT, 5);
    // With the rule as foot line a row fits while LINECOUNT is below
    // 8 - (1 + 2): this row ends page 1, unwritten, and opens page 2.
    rt::send(*report, "QOUT"_sym, {Value("A01")});
    EXPECT_TRUE(report->LSETPRINTON);
    EXPECT_EQ(report->PAGECOUNT, 2);
    rt::send(*report, "WAITQUIT"_sym);
    EXPECT_FALSE(report->CONTINUED);
    rt::send(*report, "QOUT"_sym, {Value("A02")});
    rt::send(*report, "PRINTOFF"_sym, {Value(false)});
    const std::string rule = codes->DS + std::string(30, '\xC4') + codes->DS_OFF;
    const std::string expected = nl() + nl() + nl("Code") + nl("A01") + nl(rule) + nl("*****") +
                                 nl(std::string(8, ' ') + "...Continued Page 3") +  // page full: no blank lines
                                 nl() + nl() + nl("Code") + nl("A02") + nl(rule) + nl("*****") + nl() + "\x1b@\x12";
    EXPECT_EQ(read_all(dir.file("STOCK.TXT")), expected);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "");
    EXPECT_EQ(ui.shown[0].text, "Completed....\r\nThe report was written to " + dir.win() + "STOCK.TXT.");
    EXPECT_EQ(report->LINECOUNT, 0);  // the file destination resets the run itself
}

TEST_F(TextReportTest, SpoolNamesPerWorkstation) {
    struct Case {
        const char* machine;
        int destination;
        const char* initial;
        const char* spool;
    } cases[] = {
        {"", 1, "REPTMP", "REPTMP.PRN"},
        {"", 2, "REPTMP", "PRNTMP.PRN"},
        {"COUNTER2       ", 1, "RCOUNT", "RCOUNT.PRN"},
        {" BILLING PC 1  ", 2, "RBILLI", "PBILLI.PRN"},
        {"S3", 2, "RS3", "PS3.PRN"},
    };
    for (const Case& c : cases) {
        set_global("MACHINEID"_sym, Value(c.machine));
        auto r = make_report();
        EXPECT_EQ(r->OUTPUTFILE, c.initial) << c.machine;
        ASSERT_TRUE(r->PRINTON({Value(c.destination)})) << c.machine;
        EXPECT_EQ(r->OUTPUTFILE, (dir.win() + c.spool)) << c.machine;
        EXPECT_TRUE(std::filesystem::exists(dir.file(c.spool))) << c.machine;
        r->STOPREPORT({});
    }
}

// Another station writing its own report holds the plain name: this one
// takes REPTMP01.PRN, then 02, and reports when all 100 names are taken;
// the other station's file is never emptied.
TEST_F(TextReportTest, SpoolNameTakenByAnotherStation) {
    std::vector<std::string> names{"REPTMP.PRN"};
    for (int n = 1; n <= 99; ++n) names.push_back("REPTMP" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".PRN");
    for (const std::string& n : names) std::ofstream(dir.file(n), std::ios::binary) << "other station's report";
    auto hold = [&](size_t count) {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        pid_t child = testkit::spawn([&] {
            std::vector<os::File> files(count);
            for (size_t i = 0; i < count; ++i)
                if (!files[i].open(dir.file(names[i]), os::Access::ReadWrite, os::Share::DenyWrite)) return 1;
            char c = 'h';
            if (::write(ready[1], &c, 1) != 1) return 2;
            if (::read(release[0], &c, 1) != 1) return 3;
            return 0;
        });
        char c;
        EXPECT_EQ(::read(ready[0], &c, 1), 1);
        return std::pair<pid_t, int>(child, release[1]);
    };
    auto let_go = [](std::pair<pid_t, int> h) {
        char c = 'r';
        EXPECT_EQ(::write(h.second, &c, 1), 1);
        EXPECT_EQ(testkit::wait_for(h.first), 0);
    };

    auto two = hold(2);
    ASSERT_TRUE(report->PRINTON({Value(1)}));
    EXPECT_EQ(report->OUTPUTFILE, (dir.win() + "REPTMP02.PRN"));
    report->STOPREPORT({});
    let_go(two);
    EXPECT_EQ(read_all(dir.file("REPTMP.PRN")), "other station's report");
    EXPECT_EQ(read_all(dir.file("REPTMP01.PRN")), "other station's report");

    auto all = hold(100);
    EXPECT_FALSE(report->PRINTON({Value(1)}));
    EXPECT_EQ(report->PRINTOPT, 0);
    EXPECT_TRUE(report->OUTPUTFILE.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("Output file creation error\r\nFailed to create file: \r\n" +
                                         (dir.win() + "REPTMP99.PRN") + "\r\n",
                                     0),
              0u)
        << ui.shown[0].text;
    let_go(all);
    EXPECT_EQ(read_all(dir.file("REPTMP99.PRN")), "other station's report");
}

TEST_F(TextReportTest, PrinterPortNotThereKeepsTheSpoolFile) {
    set_global("PRINTERPORT"_sym, Value("LPT3"));
    report = make_report();
    run(2);
    EXPECT_TRUE(headless().raw_printed.empty());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No printer is set up for port LPT3.\r\nThe report was not printed; it is kept in " +
                                    (dir.win() + "PRNTMP.PRN") + ".");
    const std::string kept = read_all(dir.file("PRNTMP.PRN"));
    EXPECT_NE(kept.find("\r\nA01  Crocin 500"), std::string::npos);
    EXPECT_EQ(kept.substr(kept.size() - 3), "\x1b@\x12");
}

// The page end of a 72-line page with a margin of 10: with three foot lines
// 13 lines are kept, so the 60th line opens the next page after the foot
// lines, the "...Continued" line and the blank lines (or a form feed) to
// the page's end; without foot lines the page ends at 72 - 10.
TEST_F(TextReportTest, PageEndByTheReserve) {
    struct Case {
        bool feed;
        int foot;
        int lines_on_page;  // lines written on the first page before the page end
    } cases[] = {{false, 3, 59}, {true, 3, 59}, {false, 0, 62}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.foot) + (c.feed ? " form feed" : " blank lines"));
        set_global("PGMARGIN"_sym, Value(10));
        report = make_report();
        ASSERT_TRUE(report->PRINTON({Value(2)}));  // the printer's spool, read before it is printed
        report->PAGEWIDTH = 79;
        report->PAGESKIP = c.feed;  // after PRINTON, which sets it by the printer type
        report->FIRSTPAGE = report->LPRINTCOMP = false;  // the heading printed no lines
        rt::Array foot;
        for (int i = 1; i <= c.foot; ++i) foot.add(Value("Foot " + std::to_string(i)));
        report->FOOTLINE = Value(foot);
        std::string expected = "\x1b@";
        for (int i = 1; i <= c.lines_on_page + 1; ++i) {
            rt::send(*report, "QOUT"_sym, {Value("L" + std::to_string(i))});
            if (i == c.lines_on_page + 1) break;
            expected += nl("L" + std::to_string(i));
        }
        for (int i = 1; i <= c.foot; ++i) expected += nl("Foot " + std::to_string(i));
        if (c.foot) expected += nl(std::string(76 - 19, ' ') + "...Continued Page 2");
        const int used = c.lines_on_page + c.foot + (c.foot ? 1 : 0);
        expected += c.feed ? nl("\x0c") : [&] {
            std::string blanks;
            for (int i = used; i < 72; ++i) blanks += nl();
            return blanks;
        }();
        expected += nl("L" + std::to_string(c.lines_on_page + 1));
        EXPECT_EQ(report->PAGECOUNT, 2);
        EXPECT_EQ(report->LINECOUNT, 1);
        report->STOPREPORT({});
        EXPECT_EQ(read_all(dir.file("PRNTMP.PRN")), expected);
    }
}

// The codes at the start and the end of paper output: zero tear with and
// without the printer's own tear-off feature, and a first page number other
// than the first printed page (nothing is written until that page comes).
TEST_F(TextReportTest, ZeroTearAndStartCodes) {
    struct Case {
        const char* name;
        bool hardware;
        bool single;
        int first_number;
        std::string expected;
    } cases[] = {
        {"hardware tear-off", true, false, 1, "\x1b@\x1b\x43\x06" + nl("X") + nl() + "\x1b@\x12"},
        {"reverse feeds", false, false, 1,
         "\x1b@\x1bj\x24\x1bj\x24\x1bj\x12" + nl("X") + nl() + "\x1b@\x12" + nl() + nl() + nl()},
        {"single reverse feed", false, true, 1, "\x1b@\x1bj\x24\x1bj\x24" + nl("X") + nl() + "\x1b@\x12" + nl() + nl() + nl()},
        {"numbering from 2", false, false, 2, ""},
    };
    set_global("USEZEROTEAR"_sym, Value(true));
    set_global("SIXINCHLEN"_sym, Value("\x1b\x43\x06"));
    set_global("REVLF"_sym, Value("\x1bj\x24"));
    set_global("REVLFNOS"_sym, Value(2));
    set_global("PARTREVLF"_sym, Value("\x1bj\x12"));
    set_global("FWDLFNOS"_sym, Value(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_global("HWFEATURE"_sym, Value(c.hardware));
        set_global("SINGLREVLF"_sym, Value(c.single));
        report = make_report();
        report->STARTPGNO = c.first_number;
        ASSERT_TRUE(report->PRINTON({Value(3), Value("TEAR.TXT")}));
        rt::send(*report, "QOUT"_sym, {Value("X")});
        ui.shown.clear();
        rt::send(*report, "PRINTOFF"_sym, {Value(false)});
        EXPECT_EQ(read_all(dir.file("TEAR.TXT")), c.expected);
    }
    // No copies asked, or pages without lines: the print is refused with
    // the reason before any spool file is made.
    for (auto [copies, length, told] : {std::tuple{0, 72, "No of Copies Should Be Greater Than 0"},
                                        std::tuple{1, 0, "Page Length Should Be Greater Than 0"}}) {
        SCOPED_TRACE(told);
        ui.shown.clear();
        std::filesystem::remove(dir.file("PRNTMP.PRN"));
        report = make_report();
        report->NCOPIES = copies;
        report->PAGELENGTH = length;
        EXPECT_FALSE(report->PRINTON({Value(2)}));
        EXPECT_EQ(report->PRINTOPT, 0);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, told);
        EXPECT_TRUE(headless().raw_printed.empty());
        EXPECT_FALSE(std::filesystem::exists(dir.file("PRNTMP.PRN")));
    }
}

// A disk that takes no more (a file size limit stands in for a full disk):
// the run says so, prints nothing and leaves no half file under the spool
// or the chosen name (which keeps what it held); "Completed...." is not
// claimed.
TEST_F(TextReportTest, AWriteThatFallsShortLeavesNoHalfReport) {
    struct Case {
        int destination;
        const char* file;
        const char* spool;
    } cases[] = {{2, "", "PRNTMP.PRN"}, {1, "", "REPTMP.PRN"}, {3, "STOCK.TXT", "STOCK.TXT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spool);
        ui.shown.clear();
        headless().raw_printed.clear();
        report = make_report();
        report->REPONAME = "STOCK LIST";
        if (c.destination == 3) std::ofstream(dir.file(c.spool), std::ios::binary) << "last month's stock";
        ASSERT_TRUE(report->PRINTON({Value(c.destination), Value(c.file)}));
        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 600;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        rt::send(*report, "PRINTHEADING"_sym);
        for (int i = 1; i <= 40; ++i) rt::send(*report, "QOUT"_sym, {Value("A" + std::to_string(i) + "  Crocin 500")});
        rt::send(*report, "PRINTOFF"_sym);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, old_handler);
        if (c.destination == 3)
            EXPECT_EQ(read_all(dir.file(c.spool)), "last month's stock");
        else
            EXPECT_FALSE(std::filesystem::exists(dir.file(c.spool)));
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
        EXPECT_TRUE(report->PTRHANDLE.is_nil());
        EXPECT_TRUE(headless().raw_printed.empty());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text.rfind("Failed to write file: " + dir.win() + c.spool + "\r\n", 0), 0u)
            << ui.shown[0].text;
        EXPECT_NE(ui.shown[0].text.find("The report is incomplete"), std::string::npos);
        EXPECT_EQ(report->LINECOUNT, 0);  // the next run starts clean
    }
}

// Rules and rule texts, the reset between runs, and the port by the
// printing device.
TEST_F(TextReportTest, RulesResetAndPort) {
    report->SETBARS({Value("-")});
    EXPECT_EQ(report->BAR, "|");
    for (const std::string* s : {&report->TLCBAR, &report->PLUSBAR, &report->BRCBAR, &report->LMCONNECT})
        EXPECT_EQ(*s, "-");
    report->SETBARS({});
    EXPECT_EQ(report->BAR, "\xB3");
    EXPECT_EQ(report->TLCBAR + report->TBAR + report->TRCBAR, "\xDA\xC2\xBF");
    EXPECT_EQ(report->LARGEUNDERSTR, std::string(132, '\xC4'));
    EXPECT_EQ(report->UNDERLINE({}), std::string(79, '\xC4'));  // on the screen: no codes
    report->PRINTOPT = 2;
    report->SETPRINTCODES(Value(true));
    EXPECT_EQ(report->UNDERLINE({Value(3)}), codes->DS + "\xC4\xC4\xC4" + codes->DS_OFF);
    report->PRINTOPT = 1;
    EXPECT_EQ(report->UNDERLINE({Value(3), Value("=")}), "===");

    report->PAGEWIDTH = 132;
    report->REPONAME = "Sales Register";
    report->STARTPAGE = 4;
    report->LINECOUNT = 9;
    report->CONTINUED = false;
    EXPECT_TRUE(rt::is_true(rt::send(*report, "REINIT"_sym)));
    EXPECT_EQ(report->LINECOUNT, 0);
    EXPECT_TRUE(report->CONTINUED);
    EXPECT_EQ(report->PAGEWIDTH, 132);
    EXPECT_EQ(report->REPONAME, "Sales Register");
    EXPECT_EQ(report->STARTPAGE, 4);
    EXPECT_EQ(report->PRINTOPT, 1);

    // Written by name, as subclasses and the options window do.
    rt::assign(*report, "PRINTERPORT"_sym, Value("  \\\\ACCTS\\EPSON  "));
    EXPECT_EQ(rt::string_or_empty(rt::access(*report, "PORTNAME"_sym)), "\\\\ACCTS\\EPSON");
    rt::assign(*report, "PRINTERPORT"_sym, Value(""));
    if (report->OPRINTINGDEVICE.is_object()) {
        auto* dev = dynamic_cast<gui::PRINTINGDEVICE*>(report->OPRINTINGDEVICE.object_value());
        ASSERT_NE(dev, nullptr);
        dev->settings.port = "LPT1:";
        EXPECT_EQ(report->PORTNAME(), "PRN");
        dev->settings.port = "\\\\SERVER\\LABELS";
        EXPECT_EQ(report->PORTNAME(), "\\\\SERVER\\LABELS");
    }
}

// A browse report keeps the names it does not declare.
TEST_F(TextReportTest, BrowseReportVariables) {
    auto r = rt::create("TBFMTREPORT"_sym, {GOMAINWINDOW});
    rt::assign(*r, "MTOTAL"_sym, Value(5));
    rt::assign(*r, "mtotal"_sym, Value(7));
    rt::assign(*r, "F2PRINTERPORT"_sym, Value("LPT2"));
    EXPECT_EQ(rt::access(*r, "MTOTAL"_sym).long_value(), 7);
    EXPECT_EQ(rt::string_or_empty(rt::access(*r, "F2PRINTERPORT"_sym)), "LPT2");
    EXPECT_EQ(rt::access(*r, "IVARARRAY"_sym).as_array().size(), 2u);
    rt::assign(*r, "PAGEWIDTH"_sym, Value(132));
    EXPECT_EQ(rt::access(*r, "IVARARRAY"_sym).as_array().size(), 2u);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(rt::access(*r, "PRINTPRINTERCODES"_sym).is_nil());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No Exported Variable : PRINTPRINTERCODES");
    rt::send(*r, "REINIT"_sym);
    EXPECT_EQ(rt::access(*r, "MTOTAL"_sym).long_value(), 7);
}

}  // namespace
