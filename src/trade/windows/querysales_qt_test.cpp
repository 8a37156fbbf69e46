// The transaction query window on the Qt backend over a distributor's
// sales of one product: the grid with its eighteen columns, the totals line
// and the option row below it, drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "trade/windows/inquiry/querysales.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace querysales_qt_test {

using rt::Value;

// Marks a run started for a given screen; without it the test skips.
const char* const kScreenEnv = "VRQ_QUERYSALES_SCREEN";

using screenkit::expect_drawn_whole;

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(SalesQueryOnQt, kScreenEnv, "SalesQueryOnQt.DrawnWithItsRows")

TEST(SalesQueryOnQt, DrawnWithItsRows) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    auto& quiet = company.quiet;
    auto& shell = company.shell;
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, day(2026, 4, 1));
    rt::assign(GOGLOBALCONST, "LDATE"_sym, day(2027, 3, 31));
    rt::assign(GOSYSCONST, "BTNAME"_sym, Value("Batch No. "));

    // A syrup sold to a chemist whose code is shorter than its field, and
    // to a second one; a return of the first.
    {
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup Sugar Free")}, {"PDPACKING", Value("100ML")}});
        p->CLOSE();
        auto c = table("CUSTOMER"_sym);
        // C1 is also the start of C10, so a match on the bare code could take in both customers;
        // the totals further down prove that only the first is counted.
        row(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Shree Balaji Medicos")}});
        row(*c, {{"CUCODE", Value("C10")}, {"CUNAME", Value("Om Medical Hall")}});
        c->CLOSE();
        table("CRDRDTL"_sym)->CLOSE();
        auto s = table("STOCK"_sym);
        // The numbers run 101, 102, 103; apart from them the rows differ only in the party, with
        // an STQTYIN of 24 in each.
        int no = 101;
        for (const char* party : {"C1", "C10", "C1"})
            row(*s, {{"STSR", Value("S")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(no++)},
                     {"STDATE", day(2026, 4, 10)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value("BX 21")},
                     {"STSTOCKIST", Value(party)},
                     {"STQTYIN", Value(24)},
                     {"STRATE", Value(480)},
                     {"STBOXSIZE", Value(10)},
                     {"STMRP", Value(650)}});
        s->CLOSE();
    }

    auto w = rt::ref_cast<QUERYFORSALESWINDOW>(rt::create("QUERYFORSALESWINDOW"_sym, {Value(shell)}));
    ASSERT_TRUE(w);
    // Set from inside the callback, so that the test fails if the checks never ran.
    bool looked = false;
    rt::Ref<QUERYFORSALESWINDOW> keep = w;
    // Queued before SHOW, because the test goes on past SHOW only when the window is done: the
    // checks run from the event loop while it is open and end it with DESTROY. The callback's own
    // copy of keep holds the window object alive until then.
    qtgui::after(0, [&, keep] {
        looked = true;
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*keep);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "History Window");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"QUERYBROWSER", "PBLASTYEAR", "ALLPARTIES", "INCRETURNS", "INCEXPBREAK", "DESTROY",
                                "MREFRESH", "TXTCAPTION1"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The two rows of C1 at 24 each make 48; the row of C10 would bring it to 72.
        EXPECT_EQ(by_key["TXTCAPTION1"].text, "Tot.Issue:48 Total Ret.:0");
        EXPECT_EQ(by_key["PBLASTYEAR"].text, "N/A");
        // The options below the grid.
        EXPECT_GE(by_key["ALLPARTIES"].rect.y, by_key["QUERYBROWSER"].rect.y + by_key["QUERYBROWSER"].rect.height);
        auto* rows = dynamic_cast<gui::BARRAYSERVER*>(keep->OSTARRSERVER.object_value());
        ASSERT_NE(rows, nullptr);
        // Again the two rows of C1 out of the three written.
        EXPECT_EQ(rows->last_rec(), 2);
        rt::send(*keep, "DESTROY"_sym);
    });
    // A way out after ten seconds: a failed ASSERT_NE returns from the first callback before its
    // DESTROY, which would leave the window open and SHOW waiting. The alive() test covers the
    // usual case, in which the window is already gone.
    qtgui::after(10000, [keep] {
        if (keep->alive()) rt::send(*keep, "DESTROY"_sym);
    });
    rt::send(*w, "SHOW"_sym,
             {Value("CURRENT"_sym), Value(), Value("C1"), Value("P1"), Value(""), Value("CUST"_sym), Value(""),
              Value("SALES"_sym)});
    EXPECT_TRUE(looked);
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
}

}  // namespace querysales_qt_test
