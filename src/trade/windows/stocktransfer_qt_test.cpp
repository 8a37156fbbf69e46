// The stock location transfer dialog on the Qt backend over a company whose
// stock lies at several locations, drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server: every text in its room, no control
// over another, the dialog on the screen; a quantity entered in the grid is
// moved when OK is pressed. The three bulk product updates (category, UPC,
// generic with its detail strip) drawn whole with their lists filled.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "trade/stocktransfer/stocktransfer_testkit.h"
#include "trade/windows/productmasters/bulkcategory.h"
#include "trade/windows/productmasters/bulkupc.h"
#include "trade/windows/productmasters/genericupdate.h"
#include "trade/windows/stocktransfer/stocktransferwin.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"

namespace stocktransfer_qt_test {

using rt::Value;

// The tests below run only when this variable is set in the environment; otherwise they skip
// themselves.
const char* const kScreenEnv = "VRQ_STOCKTRANSFER_SCREEN";

using screenkit::expect_drawn_whole;

// Suite and test names as text: renaming a test below means renaming it here too.
const char* const kChildren[] = {"StockTransferOnQt.DrawnWithItsRows", "StockTransferOnQt.UpdateWindowsDrawnWhole"};

// Every control of a window drawn whole, the named ones shown.
void expect_whole(gui::WINDOW& w, const char* title, std::initializer_list<const char*> keys) {
    const qtgui::DrawnWindow d = qtgui::drawn_window(w);
    expect_drawn_whole(d);
    EXPECT_EQ(d.title, title);
    std::map<std::string, qtgui::DrawnControl> by_key;
    // Indexed by key so that a missing control is reported by name. The count is checked first,
    // since indexing a map with an unknown key would add an empty entry.
    for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
    for (const char* key : keys) EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << title << " " << key;
}

long listed_rows(const Value& server) { return rt::access(server, "RECCOUNT"_sym).as_long(); }

using namespace qtcompany;

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(StockTransferOnQt, kScreenEnv, kChildren)

TEST(StockTransferOnQt, DrawnWithItsRows) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    stocktransfertest::stock_company();
    // Totals over all locations, compared again after the transfer: moving stock must neither
    // create nor lose any.
    const auto before = stocktransfertest::stock_totals();

    // The ten parameters in POSTINIT's order: product P1, any batch, target 02, no owner, not the
    // only-show mode, written at once.
    const rt::Array params{Value("P1"),      Value(""), Value("02"), Value(""),    Value(1),
                           day(2014, 7, 15), Value(1),  Value(),     Value(false), Value(true)};
    auto w = rt::ref_cast<STOCKTRANSFERWIN>(
        rt::create("STOCKTRANSFERWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value(params)}));
    ASSERT_TRUE(w);
    bool drawn = false;
    // Shared rather than a plain local, because the ten-second callback holds its own copy and
    // does not depend on this function still running.
    auto late = std::make_shared<bool>(false);
    // Queued before SHOW, which does not return until the dialog closes; the steps run from the
    // dialog's own event loop.
    qtgui::after(0, [&] {
        // Lets pending events run first, so that the window is measured as it is finally laid out.
        pump();
        const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Stock Location Transfer Detail of Product P1-Paracip 500");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"STOCKTRANSFERBROWSER", "PBCHANGEONE", "PBOK", "PBCANCEL"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        // The buttons below the grid.
        EXPECT_GE(by_key["PBOK"].rect.y,
                  by_key["STOCKTRANSFERBROWSER"].rect.y + by_key["STOCKTRANSFERBROWSER"].rect.height);
        // 100 is the grid's number in the window's control declarations.
        auto* g = dynamic_cast<ui::TBBROWSER*>(w->control(100));
        ASSERT_NE(g, nullptr);
        // With the batch left blank, the four rows are all the product's batches outside location
        // 02.
        ASSERT_EQ(g->shown_texts().size(), 4u);
        // 10 units from the main godown, the last row.
        g->end();
        // Edits the row the grid stands on, so the move to the last row has to come first.
        rt::send(*w, "PBCHANGEONE"_sym);
        EXPECT_TRUE(g->editing());
        // The quantity is put straight into the server's current row, where PBOK reads it, instead
        // of being typed.
        rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("TRNQTY"_sym), Value(10)});
        g->end_edit(false);
        drawn = true;
        // Closes the dialog and so lets the SHOW below return.
        rt::send(*w, "PBOK"_sym);
    });
    // Keeps a dialog that fails to close from hanging the run: after ten seconds it is destroyed,
    // SHOW returns and the flag makes the test fail. The window is captured by reference count, so
    // it still exists when the timer fires.
    qtgui::after(10000, [w, late] {
        if (w->alive()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(*late) << "the dialog did not close";
    EXPECT_EQ(w->MPDCURQTY, 0);  // no batch given: the target's single row is not read
    auto at = stocktransfertest::stock_totals(true);
    // 40 - 10 = 30 remain at the main godown and 12 + 10 = 22 lie at the target.
    EXPECT_EQ(at["P1/B1@01"], 30);
    EXPECT_EQ(at["P1/B1@02"], 22);
    EXPECT_EQ(stocktransfertest::stock_totals(), before);
    // The message after the check is evaluated only on failure, when there is a first box to read.
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

TEST(StockTransferOnQt, UpdateWindowsDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    stocktransfertest::stock_company();
    {
        // Group, category and generic each get one row, so that the codes given to the products
        // below have a name to show.
        auto groups = table("GROUP"_sym);
        row(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Tablets")}});
        groups->CLOSE();
        auto categories = table("CATMST"_sym);
        row(*categories, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLET")}});
        categories->CLOSE();
        auto generics = table("GENMAST"_sym);
        row(*generics, {{"GENCODE", Value("G1")}, {"GENNAME", Value("PARACETAMOL")}, {"GENSHDCD", Value("H")}});
        generics->CLOSE();
        table("SHDMAS"_sym)->CLOSE();
        table("UPC"_sym)->CLOSE();
        auto products = table("PRODUCT"_sym);
        // Gives every product the same group, generic and category, so each of the three windows
        // lists all of them.
        products->go_top();
        while (!products->eof()) {
            // The record is locked before its fields change, and committed and unlocked before
            // moving on to the next.
            ASSERT_TRUE(products->RECLOCK(Value()));
            products->put("PDGPCODE"_sym, Value("G1"));
            products->put("PDGENCODE"_sym, Value("G1"));
            products->put("PDCATCD"_sym, Value("T"));
            products->COMMITANDUNLOCK();
            products->skip(1);
        }
        products->CLOSE();
    }
    // Stands in for choosing from the group list: it has the window build the list, marks each
    // entry through its second element, then fills the product grid. The entries are shared with
    // the window, so marking them here is enough.
    auto choose_all = [](const Value& w) {
        rt::send(w, "PBGROUPLIST"_sym, {Value(false)});
        for (const Value& g : rt::access(w, "MACRNGARR"_sym).array_value().items()) g.array_value().at(2) = Value(true);
        rt::send(w, "PBSHOW"_sym);
    };

    // The category update is a dialog.
    auto category = rt::ref_cast<UPDCATEGORYWIN>(
        rt::create("UPDCATEGORYWIN"_sym, {Value(company.shell), Value(), Value(), Value()}));
    // Done before SHOW, which for this dialog blocks until it is closed.
    choose_all(Value(category));
    bool drawn = false;
    // Runs inside the dialog's event loop; its last step presses Exit, which ends the SHOW below.
    qtgui::after(0, [&] {
        pump();
        expect_whole(*category, "Update Product Category",
                     {"PBGROUPLIST", "PBSHOW", "PRODUCTLISTBROWSER", "PBUPDATE", "PBOK", "PBEXIT", "SC_PDCATEGORY",
                      "MCMBCATEGORY"});
        auto* g = dynamic_cast<ui::TBBROWSER*>(category->control(102));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->shown_texts().size(), 2u);
        drawn = true;
        rt::send(*category, "PBEXIT"_sym);
    });
    // Closes the dialog after ten seconds if the steps above have not, so that SHOW returns in any
    // case.
    qtgui::after(10000, [category] {
        if (category->alive()) rt::send(*category, "DESTROY"_sym);
    });
    rt::send(*category, "SHOW"_sym);
    EXPECT_TRUE(drawn);

    auto upc = rt::ref_cast<UPDUPCWIN>(rt::create("UPDUPCWIN"_sym, {Value(company.shell), Value(), Value(), Value()}));
    // Unlike the category dialog, this window's SHOW returns at once, so the list is filled and
    // checked in plain sequence afterwards.
    rt::send(*upc, "SHOW"_sym);
    choose_all(Value(upc));
    pump();
    expect_whole(*upc, "Update Product UPC", {"PBGROUPLIST", "PBSHOW", "PRODUCTLISTBROWSER", "PBOK", "PBEXIT"});
    rt::send(*upc, "PBEXIT"_sym);

    auto generic = rt::ref_cast<UPDGENCATEGORYWIN>(
        rt::create("UPDGENCATEGORYWIN"_sym, {Value(company.shell), Value(), Value(), Value()}));
    rt::send(*generic, "SHOW"_sym);
    // This window selects by generic name rather than by group, so the name is set before the list
    // is asked for.
    rt::assign(rt::access(Value(generic), "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("PARACETAMOL"));
    rt::send(*generic, "PBSHOW"_sym);
    pump();
    expect_whole(*generic, "Update Product Category",
                 {"SC_PDCATEGORY1", "MCMBUPDATE", "SC_PDCATEGORY", "MCMBCATEGORY", "PBSHOW", "PRODUCTLISTBROWSER",
                  "PBADD", "PBDELETE", "PBEXIT"});
    // Both products carry the generic G1, which is the code behind PARACETAMOL.
    EXPECT_EQ(listed_rows(generic->OARRSERVER), 2);
    rt::send(*generic, "PBADD"_sym);
    pump();
    gui::WINDOW* strip = nullptr;
    // The detail strip is a window of its own, found through the parent's list; the loop ends with
    // the last entry.
    for (const Value& d : generic->ODETAILS.array_value().items()) strip = dynamic_cast<gui::WINDOW*>(d.object_value());
    ASSERT_NE(strip, nullptr);
    expect_whole(*strip, "",
                 {"SC_STPDCODE", "MSTPDCODE", "SC_STPDNAME", "MSTPDNAME", "MPDGENNAME", "MPDCATNAME", "PBOK"});
    rt::send(*generic, "PBEXIT"_sym);
    // Leaving the parent window must take its open strip with it.
    EXPECT_FALSE(strip->alive());
    EXPECT_TRUE(company.quiet.boxes.empty()) << company.quiet.boxes.front();
}

}  // namespace stocktransfer_qt_test
