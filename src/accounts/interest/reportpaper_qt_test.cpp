// A report written in code on the real toolkit and a print server of its
// own (a cupsd in a scratch folder). The interest statement on 132 columns
// printed to PDF on the printer's widest paper, on A4 across and upright
// and on A5: read back by poppler's pdftotext, every page holds the whole
// heading (the date to its last digit), the last column and the number of
// the page it continues on, and no word stands outside the page's border.
// Printing to a queue that is gone, refuses jobs or is stopped sends
// nothing and says why, for Windows pages and for DOS text; a print of no
// copies and pages of no lines make nothing and say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include "accounts/interest/intrprint.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/rawport.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "ui/qtcompany_testkit.h"

namespace reportpaper_qt_test {

using rt::Value;
using namespace qtcompany;

namespace {

// The print server of the printer tests, with their queues.
cupstest::CupsServer* g_cups = nullptr;
[[maybe_unused]] ::testing::Environment* const g_print_server = ::testing::AddGlobalTestEnvironment(
    new cupstest::ServerForSuites(g_cups, {"ReportPrinterOnQt"}, {"RPLASER", "RPREFUSING", "RPSTOPPED", "RPGONE"}));

// A distributor's company with one customer's interest statement of many
// lines, printed with page numbers and the date.
struct StatementCompany {
    Company company;
    explicit StatementCompany(int lines) {
        company.set("CURRENTDATE"_sym, day(2024, 4, 30));
        company.set("PRINTPAGE"_sym, Value(true));
        company.set("PRINTDATE"_sym, Value(true));
        company.set("PRINTCOMP"_sym, Value(true));
        company.set("PRINTMODE"_sym, Value("D"));
        company.set("LUSEDOTMATRIX"_sym, Value(false));
        company.set("PGMARGIN"_sym, Value(2));
        company.set("UNDERCHAR"_sym, Value("\xC4"));
        for (const char* s : {"F2PRINTERPORT", "PRINTERPORT"}) company.set(rt::Symbol(s), Value(""));
        auto a = table("ACCOUNT"_sym);
        row(*a, {{"ACISNO", Value("RAM K")}, {"ACNAME", Value("RAM KUMAR TRADERS")}, {"ACSTATION", Value("PUNE")}});
        a->CLOSE();
        table("ACADDRES"_sym)->CLOSE();
        auto h = table("IHEADER"_sym);
        row(*h, {{"IHNO", Value(2)},
                 {"IHDATE", day(2024, 4, 30)},
                 {"IHBASIS", Value("A")},
                 {"IHACISNO", Value("RAM K")},
                 {"IHDATEFROM", day(2024, 1, 1)},
                 {"IHDATEUPTO", day(2024, 3, 31)},
                 {"IHRATE", Value(18.0)},
                 {"IHETYPE", Value("B")}});
        h->CLOSE();
        auto d = table("IDETAIL"_sym);
        double balance = 0;
        for (int i = 1; i <= lines; ++i) {
            balance -= 1000;
            const Value when = day(2024, 1 + (i - 1) * 3 / lines, 1 + i % 28);
            row(*d, {{"IDIHNO", Value(2)},
                     {"IDGLSERIES", Value("SA ")},
                     {"IDGLVHNO", Value("000001")},
                     {"IDGLDATE", when},
                     {"IDDATE", when},
                     {"IDPART", Value("Sale bill " + std::to_string(i) + " SHREE GANESH MEDICAL STORES")},
                     {"IDAMOUNT", Value(-1000.0)},
                     {"IDGLAMOUNT", Value(-1000.0)},
                     {"IDBALANCE", Value(balance)},
                     {"IDDAYS", Value(10)},
                     {"IDRATE", Value(18.0)}});
        }
        d->CLOSE();
    }
    // The statement on 132 columns.
    static rt::Ref<INTRREPORT> statement() {
        auto r = rt::ref_cast<INTRREPORT>(rt::create("INTRREPORT"_sym, {Value(), Value(false), Value(false)}));
        r->take({.statement = 2, .width = 2});
        return r;
    }
};

// One page of pdftotext's word boxes: the page's size and each word with
// its left and right edge.
struct Word {
    double left, right;
    std::string text;
};
struct BoxPage {
    double width = 0, height = 0;
    std::vector<Word> words;
};
std::vector<BoxPage> word_boxes(const std::string& pdf) {
    const std::string xml = cupstest::output_of("pdftotext -bbox '" + pdf + "' -");
    std::vector<BoxPage> pages;
    const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::istringstream in(xml);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, page))
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        else if (!pages.empty() && std::regex_search(line, m, word))
            pages.back().words.push_back({std::stod(m[1]), std::stod(m[2]), m[3]});
    }
    return pages;
}

// The layout text of each page.
std::vector<std::string> page_texts(const std::string& pdf) {
    const std::string text = cupstest::output_of("pdftotext -layout '" + pdf + "' -");
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == '\f')
            pages.emplace_back();
        else
            pages.back() += c;
    }
    while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();
    return pages;
}

}  // namespace

TEST(ReportPaperOnQt, AWideReportFitsEveryPaperInsideItsBorder) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    StatementCompany c(240);
    struct Paper {
        const char* name;
        int number;  // 0: the run's own, the printer's widest
        int orientation;
        double width, height;  // points
    } papers[] = {
        {"WIDEST", 0, 1, 842, 864},
        {"A4UP", 9, 1, 595, 842},
        {"A4ACROSS", 9, 2, 842, 595},
        {"A5UP", 11, 1, 420, 595},
    };
    for (const Paper& p : papers) {
        SCOPED_TRACE(p.name);
        auto r = StatementCompany::statement();
        const std::string file = std::string(p.name) + ".PDF";
        if (p.number == 0) {
            ASSERT_TRUE(reports::run_to(*r, 6, file));
        } else {
            // The paper the user chose in the printer set-up, then OK.
            rt::send(*r, "SETPRINTINGDEVICE"_sym);
            rt::assign(r->OPRINTINGDEVICE, "PAPERSIZE"_sym, Value(p.number));
            rt::assign(r->OPRINTINGDEVICE, "ORIENTATION"_sym, Value(p.orientation));
            r->PRINTOPT = 6;
            r->kit_output_file = file;
            rt::send(*r, "DIRECTRUN"_sym);
            r->kit_output_file.clear();
            ASSERT_EQ(r->PRINTOPT, 6);
        }
        EXPECT_EQ(r->PAGEWIDTH, 124);
        rt::send(*r, "DESTROY"_sym);
        const std::string pdf = c.company.folder.file(file);
        const std::vector<std::string> pages = page_texts(pdf);
        ASSERT_GE(pages.size(), 2u) << "the statement runs over pages";
        for (size_t n = 0; n < pages.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n + 1));
            const std::string& t = pages[n];
            EXPECT_NE(t.find("Page No." + std::to_string(n + 1)), std::string::npos) << t.substr(0, 400);
            EXPECT_NE(t.find("Apr 30,2024"), std::string::npos) << t.substr(0, 400);
            EXPECT_NE(t.find("Interest Statement from 01/01/2024 to 31/03/2024"), std::string::npos);
            // The last column's caption, the right edge of the rows.
            EXPECT_TRUE(std::regex_search(t, std::regex("Rate +Interest\n"))) << t.substr(0, 800);
            if (n + 1 < pages.size()) {
                EXPECT_TRUE(std::regex_search(t, std::regex("\\.\\.\\.Continued Page " + std::to_string(n + 2) + "\n")))
                    << t.substr(t.size() > 300 ? t.size() - 300 : 0);
            }
        }
        const std::vector<BoxPage> boxes = word_boxes(pdf);
        ASSERT_EQ(boxes.size(), pages.size());
        for (const BoxPage& b : boxes) {
            EXPECT_NEAR(b.width, p.width, 1);
            EXPECT_NEAR(b.height, p.height, 1);
            for (const Word& w : b.words) {
                // A sixth of an inch (12 points) is kept free at each side.
                EXPECT_GE(w.left, 11.5) << w.text;
                EXPECT_LE(w.right, b.width - 11.5) << w.text;
            }
        }
    }
    EXPECT_TRUE(c.company.quiet.boxes.empty()) << c.company.quiet.boxes.front();
}

TEST(ReportPaperOnQt, PagesOfNoLinesMakeNoPdf) {
    StatementCompany c(10);
    auto r = StatementCompany::statement();
    r->PAGELENGTH = 0;
    EXPECT_FALSE(reports::run_to(*r, 6, "EMPTY.PDF"));
    rt::send(*r, "DESTROY"_sym);
    EXPECT_EQ(c.company.quiet.boxes, std::vector<std::string>{"Page Length Should Be Greater Than 0"});
    // No PDF, not even under a working name.
    for (const auto& e : std::filesystem::directory_iterator(c.company.folder.str()))
        EXPECT_EQ(rt::upper(e.path().string()).find(".PDF"), std::string::npos) << e.path();
}

namespace {

struct ReportPrinterOnQt : ::testing::Test {
    void SetUp() override {
        if (!g_cups || !g_cups->error().empty())
            GTEST_SKIP() << "no print server for the test: " << (g_cups ? g_cups->error() : "");
        gui::clear_raw_ports();
    }
    void TearDown() override { gui::clear_raw_ports(); }
    // The statement on a queue, as Windows pages or as DOS text through the
    // port the printer settings name.
    static bool print(StatementCompany& c, const std::string& queue, bool dos, int copies = 1,
                      const std::function<void()>& before_run = {}) {
        auto r = StatementCompany::statement();
        // DOS text goes to the port: the printing device is the working one.
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value(dos ? "RPLASER" : queue)}));
        r->DOSBASED = dos;
        r->NCOPIES = copies;
        if (dos) {
            gui::set_raw_port("LPT2", queue);
            c.company.set("F2PRINTERPORT"_sym, Value("LPT2"));
        }
        if (before_run) before_run();
        const bool printed = reports::run_to(*r, 2);
        rt::send(*r, "DESTROY"_sym);
        return printed;
    }
};

}  // namespace

TEST_F(ReportPrinterOnQt, AQueueThatIsGoneRefusesOrIsStoppedGetsNothingAndTheUserIsTold) {
    StatementCompany c(30);
    ASSERT_TRUE(g_cups->reject("RPREFUSING"));
    ASSERT_TRUE(g_cups->stop_queue("RPSTOPPED"));
    struct Case {
        const char* queue;
        bool dos;
        std::string told;
    } cases[] = {
        {"RPREFUSING", false,
         "The printer did not accept the print job.\r\nPrinter RPREFUSING is not accepting print jobs."},
        {"RPSTOPPED", false, "The printer did not accept the print job.\r\nPrinter RPSTOPPED is stopped."},
        {"RPGONE", false, "The printer did not accept the print job.\r\nPrinter RPGONE is not installed."},
        {"RPREFUSING", true,
         "Please Check Printer For Dos Based Printing\r\nUse NET USE Command on Windows XP\r\n"
         "Printing to printer RPREFUSING failed: The printer is not accepting print jobs."},
        {"RPSTOPPED", true,
         "Please Check Printer For Dos Based Printing\r\nUse NET USE Command on Windows XP\r\n"
         "Printing to printer RPSTOPPED failed: The printer is stopped."},
        {"RPGONE", true,
         "Please Check Printer For Dos Based Printing\r\nUse NET USE Command on Windows XP\r\n"
         "Printing to printer RPGONE failed: The printer is not installed."},
    };
    bool removed = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.queue) + (k.dos ? " DOS text" : " Windows pages"));
        c.company.quiet.boxes.clear();
        const int before = g_cups->jobs_taken();
        // The queue goes after the report chose it: the device still names it.
        auto gone = [&] {
            if (std::string(k.queue) == "RPGONE" && !removed) removed = g_cups->remove_queue("RPGONE");
        };
        EXPECT_FALSE(print(c, k.queue, k.dos, 1, gone));
        EXPECT_EQ(c.company.quiet.boxes, std::vector<std::string>{k.told});
        EXPECT_EQ(g_cups->jobs_taken(), before);
        EXPECT_EQ(g_cups->pending(k.queue), "");
    }
    for (const char* q : {"RPREFUSING", "RPSTOPPED", "RPGONE"})
        EXPECT_FALSE(std::filesystem::exists(g_cups->output_file(q))) << q;
}

TEST_F(ReportPrinterOnQt, CopiesAsAskedAndNoneRefused) {
    StatementCompany c(30);
    for (bool dos : {false, true}) {
        SCOPED_TRACE(dos ? "DOS text" : "Windows pages");
        g_cups->clear_output("RPLASER");
        c.company.quiet.boxes.clear();
        const int before = g_cups->jobs_taken();
        EXPECT_FALSE(print(c, "RPLASER", dos, 0));
        EXPECT_EQ(c.company.quiet.boxes, std::vector<std::string>{"No of Copies Should Be Greater Than 0"});
        EXPECT_EQ(g_cups->jobs_taken(), before);

        c.company.quiet.boxes.clear();
        ASSERT_TRUE(print(c, "RPLASER", dos, 2));
        EXPECT_TRUE(c.company.quiet.boxes.empty()) << c.company.quiet.boxes.front();
        if (dos) {
            // The spool text once per copy, each a job of its own (the
            // queue's file keeps the last).
            for (int i = 0; i < 100 && g_cups->jobs_taken() < before + 2; ++i) usleep(50000);
            EXPECT_EQ(g_cups->jobs_taken(), before + 2);
            const std::string out = g_cups->wait_output("RPLASER");
            EXPECT_NE(out.find("RAM KUMAR TRADERS"), std::string::npos);
            EXPECT_EQ(out.find("RAM KUMAR TRADERS"), out.rfind("RAM KUMAR TRADERS"));
        } else {
            const std::string out = g_cups->wait_output("RPLASER");
            // One job, each page twice in a row.
            const std::string text = cupstest::pdf_text(out, g_cups->dir());
            size_t n = 0;
            for (size_t at = text.find("Page No.1 "); at != std::string::npos; at = text.find("Page No.1 ", at + 1))
                ++n;
            EXPECT_EQ(n, 2u) << text.substr(0, 600);
            EXPECT_EQ(g_cups->jobs_taken(), before + 1);
        }
    }
}

}  // namespace reportpaper_qt_test
