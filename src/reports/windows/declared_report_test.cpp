// One report in the kit's declared form, over a distributor's stock ledger
// (product codes shorter than their field, a purchase without customer,
// names with inner blanks, amounts and dates), run to the targets that do
// not need the real toolkit: the DOS text file worked out page by page, the
// page preview on the robot, the grid window and its workbook export read
// back by openpyxl, and the user's stop from the wait window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "core/dbfserver.h"
#include "platform/gui/app.h"
#include "platform/gui/canvas.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/pages/pageblocks.h"
#include "reports/tbwinreport.h"
#include "reports/windows/declared_report_testkit.h"
#include "reports/windows/gridwindow.h"
#include "reports/windows/register.h"
#include "reports/windows/tbscreen.h"
#include "tables/testkit.h"

using rt::Value;
using namespace tablestest;

using namespace declared_test;

namespace {

class DeclaredReport : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        LEDGERDECL::static_class();
        robot = std::make_unique<gui::test::Robot>();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("F2PRINTERPORT"_sym, Value(""));
        set_global("PRINTERPORT"_sym, Value(""));
        set_global("PGMARGIN"_sym, Value(2));
        set_global("CURRENTDATE"_sym, date(2014, 5, 31));
        set_global("PRINTPAGE"_sym, Value(true));
        set_global("PRINTDATE"_sym, Value(true));
        declared_test::seed_ledger();
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<LEDGERDECL> make() {
        auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
        r->PAGELENGTH = 20;
        return r;
    }
    std::string file(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(DeclaredReport, DosTextFileHoldsThePagesWorkedOutByHand) {
    auto r = make();
    ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    std::string expected;
    for (const auto& page : pages_by_hand(true))
        for (const std::string& l : page) expected += "\r\n" + l;
    // The paper is fed on by one line after the last page.
    expected += "\r\n";
    EXPECT_EQ(file("LEDGER.TXT"), expected);
}

TEST_F(DeclaredReport, AGroupHeadingStaysOnThePageOfItsFirstRow) {
    // Page 1 takes eight rows (its last line is the eighth row's); a heading
    // before the eighth row would be the page's last line and its row the
    // next page's first, so the page breaks before the heading. A heading
    // with room for its row stays where it is.
    struct Case {
        int before;
        int page;  // the page the heading and its row are on
    } cases[] = {{7, 2}, {6, 1}};
    for (const Case& c : cases) {
        auto r = make();
        r->heading_before = c.before;
        ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
        const std::string text = file("LEDGER.TXT");
        std::vector<std::string> lines;
        for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) {
            const size_t end = text.find("\r\n", at + 2);
            lines.push_back(text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2));
        }
        int page = 1, heading_page = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("...Continued") != std::string::npos) ++page;
            if (lines[i] == "Group GENERAL") {
                heading_page = page;
                ASSERT_LT(i + 1, lines.size());
                char date[24];
                std::snprintf(date, sizeof date, "%02d/05/2014", c.before + 1);
                EXPECT_NE(lines[i + 1].find(date), std::string::npos) << c.before << ": " << lines[i + 1];
            }
        }
        EXPECT_EQ(heading_page, c.page) << c.before;
        // Nothing is lost: every movement is printed once.
        int rows = 0;
        for (const std::string& l : lines) rows += l.find("/05/2014") != std::string::npos;
        EXPECT_EQ(rows, 26) << c.before;
    }
}

// Set when the object that holds it is freed.
class FREEDMARK : public rt::Object {
public:
    explicit FREEDMARK(bool& freed) : freed_(freed) {}
    ~FREEDMARK() override { freed_ = true; }

private:
    bool& freed_;
};

TEST_F(DeclaredReport, AReportsReleaseEndsItsWindowsAndFreesIt) {
    const size_t windows = gui::model().top_windows().size();
    // Run without its window: the parameter and wait windows it made stay
    // hidden until the report is released.
    bool freed = false;
    {
        auto r = make();
        r->mark = Value(rt::Ref<rt::Object>(new FREEDMARK(freed)));
        ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
        EXPECT_EQ(gui::model().top_windows().size(), windows + 2);
        rt::send(*r, "DESTRUCT"_sym);
        EXPECT_EQ(gui::model().top_windows().size(), windows);
    }
    gui::pump_events();
    EXPECT_TRUE(freed);

    // Run from its parameter window inside its owner: Exit closes the
    // window, and the report lets go of its windows, pages and lists. The
    // window holds the report as its event target and the window's rows
    // hold the window: once it is closed, nothing keeps either.
    freed = false;
    {
        auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {Value(), Value(false), Value(false)}));
        r->mark = Value(rt::Ref<rt::Object>(new FREEDMARK(freed)));
        r->PRINTOPT = 3;
        rt::send(*r, gui::msg::EXPOSE(), {Value("Stock Movements")});
        gui::test::Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value()));
        ASSERT_TRUE(d.is_open());
        d.click("PUSHREPEXITBUTTON");
        EXPECT_FALSE(d.is_open());
        EXPECT_EQ(gui::model().top_windows().size(), windows);
        for (const Value* held : {&r->OPAGE, &r->OLINE, &r->OWAITWINDOW, &r->COLUMNLIST, &r->GRIDDATALIST})
            EXPECT_TRUE(held->is_nil());
    }
    gui::pump_events();
    EXPECT_TRUE(freed);
}

TEST_F(DeclaredReport, GridWindowShowsTheRowsAndItsWorkbookReadsBack) {
    auto r = make();
    ASSERT_TRUE(reports::run_to(*r, 5));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    auto* w = dynamic_cast<GRIDWINDOW*>(r->GRIDWINDOW.object_value());
    ASSERT_NE(w, nullptr);
    // Under the heading's text rows, the captions and the rows in order,
    // blank customer and inner blanks kept, as far as the window shows.
    const auto texts = w->grid()->shown_texts();
    ASSERT_GE(texts.size(), 10u);
    size_t at = 0;
    while (at < texts.size() && rt::rtrim(texts[at][0]) != "Product") ++at;
    ASSERT_EQ(at, 5u);
    EXPECT_EQ(rt::rtrim(texts[at][1]), "Custom");
    const auto all = movements();
    const char* names[] = {"Paracet 500 Tab", "Cough  Syrup", "Vit B Complex"};
    for (size_t i = 0; at + 1 + i < texts.size(); ++i) {
        const auto& row = texts[at + 1 + i];
        char date[11], amount[11];
        std::snprintf(date, sizeof date, "%02d/05/2014", all[i].day);
        std::snprintf(amount, sizeof amount, "%10.2f", all[i].amount);
        EXPECT_EQ(rt::rtrim(row[0]) + "|" + rt::rtrim(row[1]) + "|" + rt::rtrim(row[2]) + "|" + row[3] + "|" + row[4],
                  std::string(all[i].product) + "|" + all[i].customer + "|" + names[i % 3] + "|" + date + "|" + amount);
    }

    // The workbook: the same rows from the captions on, numbers as numbers
    // and dates as dates, then the totals row.
    const std::string book = dir.file("ledger.xlsx");
    robot->answer_save_file(dir.win() + "ledger.xlsx");
    robot->answer_box(gui::test::Match::any().text("Email "), gui::test::Box::No);
    EXPECT_TRUE(rt::is_true(w->PBEXPORTTOEXCEL({})));
    ASSERT_TRUE(std::filesystem::exists(book));
    std::string out;
    {
        FILE* p = popen(("/usr/bin/python3 -c \"import openpyxl,sys\n"
                         "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                         "def show(v):\n"
                         "  if v is None: return ''\n"
                         "  if hasattr(v,'strftime'): return v.strftime('%d/%m/%Y')\n"
                         "  if isinstance(v,str): return v.rstrip()\n"
                         "  return type(v).__name__+':'+repr(v)\n"
                         "for row in ws.iter_rows(min_row=6,max_row=ws.max_row):\n"
                         "  print('|'.join(show(c.value) for c in row))\n"
                         "\" " +
                         book)
                            .c_str(),
                        "r");
        ASSERT_NE(p, nullptr);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    std::string expected = "Product|Customer|Name|Date|Amount\n";
    for (size_t i = 0; i < all.size(); ++i) {
        char line[120];
        std::snprintf(line, sizeof line, "%s|%s|%s|%02d/05/2014|%s:%g\n", all[i].product, all[i].customer, names[i % 3],
                      all[i].day, all[i].amount == static_cast<int>(all[i].amount) ? "int" : "float", all[i].amount);
        expected += line;
    }
    expected += "Total||||float:35109.25\n";
    EXPECT_EQ(out, expected);
    w->DESTROY({});
}

TEST_F(DeclaredReport, StopFromTheWaitWindowStillPrintsThePageFootAndDelivers) {
    auto r = make();
    r->quit_after = 10;
    ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    // Ten rows: page 1 whole, two rows on page 2, then the page's foot rule
    // and the stop mark, without a page skip or the totals.
    const auto pages = pages_by_hand(true);
    std::string expected;
    for (const std::string& l : pages[0]) expected += "\r\n" + l;
    for (size_t i = 0; i < 5 + 2; ++i) expected += "\r\n" + pages[1][i];
    expected += "\r\n" + std::string(79, '\xC4') + "\r\n*****\r\n";
    EXPECT_EQ(file("LEDGER.TXT"), expected);
    EXPECT_FALSE(std::filesystem::exists(dir.file("LEDGER.TXT.part")));
}

namespace {

// The page numbers of the "Generating [ Page No. n ]" texts the main
// window's status bar was given, in order.
std::vector<int> page_numbers_shown() {
    std::vector<int> out;
    const std::string mark = "Generating [ Page No. ";
    for (const std::string& s : status_log())
        if (const size_t at = s.find(mark); at != std::string::npos)
            out.push_back(std::atoi(s.c_str() + at + mark.size()));
    return out;
}

size_t pages_in(const std::string& text) {
    size_t n = 0;
    for (size_t at = text.find("Page No."); at != std::string::npos; at = text.find("Page No.", at + 1)) ++n;
    return n;
}

}  // namespace

// The page number the run shows is held back between pages made close
// together; the last one still shows before the run delivers, and the
// wait window's Quit, pressed while the pages are made, stops the run.
TEST_F(DeclaredReport, TheLastPageNumberShowsAndQuitInTheWaitWindowStopsThePages) {
    auto r = make();
    r->PAGELENGTH = 9;  // a row a page, and a page for the totals
    status_log().clear();
    ASSERT_TRUE(reports::run_to(*r, 3, "LEDGER.TXT"));
    const size_t pages = pages_in(file("LEDGER.TXT"));
    ASSERT_EQ(pages, 27u);
    const std::vector<int> shown = page_numbers_shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1);
    // The last is the count the run reached: the break after the last page
    // counts one more (as every page's number was shown before).
    EXPECT_EQ(shown.back(), static_cast<int>(pages) + 1);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    // Quit at the first pass of the window's events once the fourth page
    // is begun: the page break's own pass, whether its number shows or not
    // (the text lines take theirs only now and then, by the clock).
    auto q = make();
    q->PAGELENGTH = 9;
    std::function<void()> watch = [&] {
        if (q->PAGECOUNT >= 4)
            robot->driver(*dynamic_cast<gui::WINDOW*>(q->OWAITWINDOW.object_value())).click("WAITQUIT");
        else
            robot->during_pump(1, watch);
    };
    robot->during_pump(1, watch);
    ASSERT_TRUE(reports::run_to(*q, 3, "STOPPED.TXT"));
    const std::string all = file("LEDGER.TXT");
    const std::string stopped = file("STOPPED.TXT");
    // The pages up to the Quit, as the whole run made them, and no more.
    EXPECT_EQ(pages_in(stopped), 3u);
    EXPECT_EQ(all.substr(0, stopped.size()), stopped);
}

namespace {

// The texts of the page the page set holds now, line by line, blank ones
// left out (the preview draws no empty text).
std::vector<std::string> page_set_texts(TBWINREPORT& r) {
    std::vector<std::string> out;
    const Value page = rt::access(r.OPAGE, "OCURRENTPAGE"_sym);
    const Value lines = rt::access(page, "ALINES"_sym);
    if (!lines.is_array()) return out;
    for (const Value& l : lines.array_value())
        if (auto* line = dynamic_cast<TBREPORTTEXTLINE*>(l.object_value()))
            for (const Value& b : line->blocks())
                if (auto* block = dynamic_cast<TBREPORTTEXTBLOCK*>(b.object_value()))
                    if (!rt::alltrim(block->TEXTVALUE).empty()) out.push_back(block->TEXTVALUE);
    return out;
}

std::vector<std::string> drawn_texts(gui::WINDOW& w) {
    std::vector<std::string> out;
    for (const gui::DisplayItem& i : w.paint())
        if (i.kind == gui::DisplayItem::Kind::Text && !rt::alltrim(i.text).empty()) out.push_back(i.text);
    return out;
}

}  // namespace

TEST_F(DeclaredReport, PagePreviewPagesThroughTheWindowsPagesAndDrawsEach) {
    set_global("LUSEDOTMATRIX"_sym, Value(false));
    auto r = make();
    ASSERT_TRUE(reports::run_to(*r, 1));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    robot->run_until_idle();
    auto* s = dynamic_cast<TBSCREEN*>(r->OSCREEN.object_value());
    ASSERT_NE(s, nullptr);
    const int pages = s->total_pages();
    // The robot's small page holds a few rows: the report takes several.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(s->current_page(), 1);
    gui::test::Dialog d = robot->driver(*s);
    std::vector<std::string> rows;
    const auto all = movements();
    for (int n = 1; n <= pages; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s->current_page(), n);
        const std::vector<std::string> drawn = drawn_texts(*s);
        EXPECT_EQ(drawn, page_set_texts(*r));
        ASSERT_GE(drawn.size(), 9u);
        // Each page: the name line with its number, the captions, rows, and
        // the continuation to the next page or, on the last, the totals.
        EXPECT_EQ(drawn[0], "Page No." + rt::padr(std::to_string(n), 4));
        EXPECT_EQ(drawn[1], "Stock Movements");
        EXPECT_EQ(drawn[3], "Product  ");
        if (n < pages)
            EXPECT_EQ(rt::alltrim(drawn.back()), "...Continued Page " + std::to_string(n + 1));
        else
            EXPECT_EQ(drawn.back(), "  35109.25 ");
        for (const std::string& t : drawn)
            for (const Movement& m : all) {
                char date[12];
                std::snprintf(date, sizeof date, "%02d/05/2014 ", m.day);
                if (t == date) rows.push_back(t);
            }
        if (n < pages) d.choose_menu(16875);  // Next Page
    }
    // Every row once, in order, over the pages.
    ASSERT_EQ(rows.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(std::stoi(rows[i].substr(0, 2)), all[i].day);
    EXPECT_FALSE(rt::is_true(rt::send(*s, "NEXTPAGE"_sym)));
    d.key(gui::VK_ESCAPE);
}
