// The second edition's transaction query on the Qt backend over a
// supplier's purchases: the heading, the grid of lines, the options and
// the buttons below it, drawn whole at 1024 x 768 and at 1280 x 1024, and
// on a real X server.
#include <gtest/gtest.h>

#include <map>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/runtime/functions.h"
#include "trade/windows/inquiryqx/queryqx.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"

namespace queryqx_qt_test {

using rt::Value;

// The test below runs only when this variable is set and skips itself otherwise, so a plain run of
// the test program does not draw on whatever screen it finds.
const char* const kScreenEnv = "VRQ_QUERYQX_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(QxQueryOnQt, kScreenEnv, "QxQueryOnQt.DrawnWithItsLines")

TEST(QxQueryOnQt, DrawnWithItsLines) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    // The purchase dated 6 May 2024 lies inside this year, 1 April 2024 to 31 March 2025, which is
    // set alike in the global values and in the company's; move one date and the others have to
    // move with it.
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2024, 4, 1));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, day(2025, 3, 31));
    rt::assign(GOCURCOMPANY, "STARTDT"_sym, day(2024, 4, 1));
    rt::assign(GOCURCOMPANY, "ENDDT"_sym, day(2025, 3, 31));
    {
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("AM01")}, {"PDNAME", Value("AMOXY 250 CAP")}, {"PDLOWUNIT", Value(10)}});
        p->CLOSE();
        auto h = table("C_PIHDR"_sym);
        row(*h, {{"SUPCD", Value("S01")},
                 {"PHSSR", Value(" ")},
                 {"PHSEQNO", Value(1)},
                 {"PHDATE", day(2024, 5, 6)},
                 {"NETAMT", Value(131.25)}});
        h->CLOSE();
        auto s = table("C_STOCK"_sym);
        // Belongs to the header above through the same blank series, number 1 and date; a change
        // to one of these has to be made in both rows.
        row(*s, {{"STSR", Value("P")},
                 {"STSEQSR", Value(" ")},
                 {"STSEQNO", Value(1)},
                 {"STISEQNO", Value("01")},
                 {"STDATE", day(2024, 5, 6)},
                 {"PDCD", Value("AM01")},
                 {"BHNO", Value("B 01")},
                 {"TOTQTY1", Value(10)},
                 {"TOTQTY2", Value(5)},
                 {"CONVFACTOR", Value(10)},
                 {"RATE", Value(12.50)}});
        s->CLOSE();
        // No rows go into these three, so the one purchase line is all the query has to show.
        for (const char* t : {"C_PKDTL", "C_CNHDR", "C_CNDTL"}) table(rt::Symbol(t))->CLOSE();
    }
    auto w = rt::ref_cast<CQUERYFORSALESWINDOW>(
        rt::create("CQUERYFORSALESWINDOW"_sym, {Value(shell), Value(), Value(), Value("S01")}));
    // The supplier code comes padded to seven characters here, while the window was created with
    // the bare S01. The window goes in as the last argument, and its grid is the one examined
    // below.
    ASSERT_TRUE(rt::is_true(rt::call_function(
        "CUSTSUPQUERY"_sym, {Value("CURRENT"_sym), Value(), Value("S01    "), Value(""), Value(""), Value(true),
                             Value("Purchases of Sai Agencies"), Value("P"), Value(w)})));
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Receipt & Returns Query ");
        std::map<std::string, qtgui::DrawnControl> by_key;
        // Indexed by key because the checks look controls up by name. Indexing a missing key adds
        // a blank entry, so the check below asks count first.
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"TXTHEADING", "SUPSTQRYDETAIL", "PBLASTYEAR", "ALLPARTIES", "INCRETURNS", "INCEXPBREAK",
                                "MREFRESH", "DESTROY"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The heading above the grid, the options and buttons below it.
        EXPECT_LE(by_key["TXTHEADING"].rect.y + by_key["TXTHEADING"].rect.height, by_key["SUPSTQRYDETAIL"].rect.y);
        EXPECT_GE(by_key["MREFRESH"].rect.y, by_key["SUPSTQRYDETAIL"].rect.y + by_key["SUPSTQRYDETAIL"].rect.height);
        auto* grid = dynamic_cast<ui::TBBROWSER*>(ui::control(*w, "ODCSUPSTQRYDETAIL"_sym).object_value());
        ASSERT_NE(grid, nullptr);
        // One stock line was written, so the grid must show one row.
        EXPECT_EQ(grid->shown_texts().size(), 1u);
    }
    rt::send(*w, "DESTROY"_sym);
    pump();
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace queryqx_qt_test
