// The second edition's proforma and sales-return lists on the Qt backend:
// each over a few documents of two series, its caption, its columns and
// its rows drawn whole at 1024 x 768 and at 1280 x 1024, and on a real X
// server: every text in its room, no control over another, the window on
// the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/screens_testkit.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/window/table.h"

namespace qxdocimport_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_QXLISTS_SCREEN";

using screenkit::expect_drawn_whole;

// Whether some cell of the rows a list's grid shows holds the text.
bool shows(ui::TBTABLE& list, const std::string& text) {
    for (const auto& cells : list.grid()->shown_texts())
        for (const std::string& s : cells)
            if (s.find(text) != std::string::npos) return true;
    return false;
}

// The binary's classes (qtcompany::register_classes) are those its window
// tests register together (qtclasses_qt_test.cpp).

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES(DocumentListsOnQt, kScreenEnv, "DocumentListsOnQt.DrawnWithTheirDocuments")

TEST(DocumentListsOnQt, DrawnWithTheirDocuments) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto h = table("C_PERHDR"_sym);
        row(*h, {{"SHSSR", Value("A")}, {"SHINVNO", Value(1)}, {"SHDATE", day(2026, 1, 12)},
                 {"PATIENT", Value("RAMESH KUMAR SHARMA")}, {"DTNAME", Value("DR RAO")}, {"NETAMT", Value(110.5)}});
        row(*h, {{"SHSSR", Value("B")}, {"SHINVNO", Value(1)}, {"SHDATE", day(2026, 1, 12)},
                 {"PATIENT", Value("SUNITA DEVI")}, {"NETAMT", Value(20)}});
        h->CLOSE();
        auto r = table("C_SRHDR"_sym);
        row(*r, {{"SRSERIES", Value("R")}, {"SRSSR", Value("A")}, {"SRNO", Value(7)}, {"SRDATE", day(2026, 1, 12)},
                 {"PATIENT", Value("RAMESH KUMAR SHARMA")}, {"NETAMT", Value(99999.99)}, {"POSTFLAG", Value("I")}});
        r->CLOSE();
    }
    struct List {
        const char* cls;
        const char* title;
        std::vector<std::string> texts;  // texts the grid must show
    };
    const List lists[] = {
        {"PERFORMAHDRBROWSER", "Performa Invoice List", {"RAMESH KUMAR SHARMA", "DR RAO", "SUNITA DEVI", "110.50"}},
        {"SALESRETURNBROWSER", "Sales Return List", {"RAMESH KUMAR SHARMA", "99999.99"}},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.cls);
        auto list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(l.cls), {Value(company.shell)}));
        ASSERT_TRUE(list);
        rt::send(*list, "SHOW"_sym);
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, l.title);
        ASSERT_NE(list->grid(), nullptr);
        for (const std::string& t : l.texts) EXPECT_TRUE(shows(*list, t)) << t;
        // Documents come in by import only: no Add, Modify or Remove.
        EXPECT_EQ(list->toolbar_slot("TBADD"_sym), 0);
        EXPECT_EQ(list->toolbar_slot("TBREMOVE"_sym), 0);
        rt::send(*list, "DESTROY"_sym);
        pump();
    }
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

const char* const kProductScreenEnv = "VRQ_QXPRODUCTS_SCREEN";

VRQ_AT_TWO_SCREEN_SIZES(ProductListOnQt, kProductScreenEnv, "ProductListOnQt.DrawnWithTheProducts")

// The second edition's product list that the product lookups open, with
// codes shorter than their field and names with inner blanks.
TEST(ProductListOnQt, DrawnWithTheProducts) {
    if (!std::getenv(kProductScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    {
        auto p = table("PRODUCT"_sym);
        row(*p, {{"PDCODE", Value("P2")}, {"PDNAME", Value("AZEE 500  TAB")}});
        row(*p, {{"PDCODE", Value("P10")}, {"PDNAME", Value("ZINCOVIT SYRUP 200 ML")}});
        p->CLOSE();
    }
    auto list = rt::ref_cast<ui::TBTABLE>(rt::create("CPRODUCTBROWSER"_sym, {Value(company.shell)}));
    ASSERT_TRUE(list);
    rt::send(*list, "SHOW"_sym);
    pump();
    const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
    expect_drawn_whole(d);
    EXPECT_EQ(d.title, "Product List");
    ASSERT_NE(list->grid(), nullptr);
    for (const char* t : {"P2", "AZEE 500  TAB", "P10", "ZINCOVIT SYRUP 200 ML"}) EXPECT_TRUE(shows(*list, t)) << t;
    rt::send(*list, "DESTROY"_sym);
    pump();
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace qxdocimport_qt_test
