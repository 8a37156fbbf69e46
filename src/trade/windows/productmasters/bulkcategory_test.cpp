// The bulk category update on the robot: the products of the chosen groups
// listed group by group with their category names, a category typed into
// the grid or given to every row, and the write of the whole list.
#include "trade/windows/productmasters/bulkcategory.h"

#include "core/testkit.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "trade/windows/testkit.h"
#include "ui/grid/browser.h"

using namespace tradewintest;

namespace bulkcategory_test {

ui::TBBROWSER& grid_of(Dialog& d) { return dynamic_cast<ui::TBBROWSER&>(d.control("PRODUCTLISTBROWSER")); }

std::vector<std::string> shown(ui::TBBROWSER& g) {
    std::vector<std::string> out;
    for (const auto& row : g.shown_texts()) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + rt::alltrim(row[i]);
        out.push_back(line);
    }
    return out;
}

}  // namespace bulkcategory_test

using namespace bulkcategory_test;

class BulkCategory : public TradeWindowFixture {
protected:
    rt::Ref<DBFSERVER> products;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        auto groups = open("GROUP");
        auto categories = open("CATMST");
        products = open("PRODUCT");
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Tablets")}});
        add(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("Syrups")}});
        add(*groups, {{"GPCODE", Value("3")}, {"GPNAME", Value("Ointments")}});
        add(*categories, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("TABLET")}});
        add(*categories, {{"PDCATCD", Value("S")}, {"PDCATNAME", Value("SYRUP")}});
        // Codes shorter than the field, an inner blank, a category not in the master.
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Paracip 500")},
                        {"PDPACKING", Value("10 TAB")},
                        {"PDGPCODE", Value("G1")},
                        {"PDCATCD", Value("T")}});
        add(*products, {{"PDCODE", Value("AB 2")},
                        {"PDNAME", Value("Amoxy 250")},
                        {"PDPACKING", Value("10 CAP")},
                        {"PDGPCODE", Value("G1")},
                        {"PDCATCD", Value("Z")}});
        add(*products, {{"PDCODE", Value("C3")},
                        {"PDNAME", Value("Coughex")},
                        {"PDPACKING", Value("100 ML")},
                        {"PDGPCODE", Value("G2")},
                        {"PDCATCD", Value("")}});
        add(*products, {{"PDCODE", Value("D4")},
                        {"PDNAME", Value("Dermacort")},
                        {"PDPACKING", Value("15 GM")},
                        {"PDGPCODE", Value("3")},
                        {"PDCATCD", Value("T")}});
        groups->CLOSE();
        categories->CLOSE();
    }
    void TearDown() override {
        if (products && products->used()) products->CLOSE();
        TradeWindowFixture::TearDown();
    }
    std::string category(const char* code) {
        products->refresh();
        products->lib_setorder(Value("PD_CD"));
        EXPECT_TRUE(products->seek(Value(code), false)) << code;
        return rt::alltrim(text(*products, "PDCATCD"));
    }
    // The window with the groups Tablets and Syrups chosen and listed.
    rt::Ref<UPDCATEGORYWIN> listed() {
        auto w = make<UPDCATEGORYWIN>("UPDCATEGORYWIN", {Value(), Value(), Value(), Value()});
        EXPECT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
        for (const Value& g : w->MACRNGARR.array_value().items()) {
            const std::string code = rt::alltrim(rt::string_or_empty(g.array_value().get(1)));
            if (code == "G1" || code == "G2") g.array_value().at(2) = Value(true);
        }
        EXPECT_TRUE(rt::is_true(w->PBSHOW()));
        return w;
    }
};

TEST_F(BulkCategory, ListsTheChosenGroupsAndWritesTheCategoriesTyped) {
    auto w = make<UPDCATEGORYWIN>("UPDCATEGORYWIN", {Value(), Value(), Value(), Value()});
    // Nothing listed yet: neither update does anything.
    EXPECT_FALSE(rt::is_true(w->PBUPDATE()));
    EXPECT_FALSE(rt::is_true(w->PBOK()));
    EXPECT_TRUE(w->alive());
    rt::send(*w, "DESTROY"_sym);

    w = listed();
    // The groups in name order: Syrups before Tablets.
    robot->on_modal(Match::cls("UPDCATEGORYWIN"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Update Product Category");
        ui::TBBROWSER& g = grid_of(d);
        EXPECT_EQ(shown(g), (std::vector<std::string>{"C3|Coughex|100 ML|", "AB 2|Amoxy 250|10 CAP|",
                                                      "P1|Paracip 500|10 TAB|TABLET"}));
        // Only the category can be edited; a name in any case is found.
        g.home();
        g.set_column(1);
        d.focus("PRODUCTLISTBROWSER");
        d.key(gui::VK_F2);
        EXPECT_FALSE(g.editing());
        g.set_column(4);
        d.key(gui::VK_F2);
        ASSERT_TRUE(g.editing());
        d.type("syrup\r");
        EXPECT_EQ(shown(g)[0], "C3|Coughex|100 ML|syrup");
        d.click("PBOK");
    });
    rt::send(*w, "SHOW"_sym);
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(category("C3"), "S");
    EXPECT_EQ(category("AB 2"), "");  // its category was not in the master
    EXPECT_EQ(category("P1"), "T");
    EXPECT_EQ(category("D4"), "T");  // not listed
}

TEST_F(BulkCategory, OneCategoryForEveryRowAndAnEmptyOneOnlyWhenConfirmed) {
    auto w = listed();
    rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value(""));
    robot->answer_box(Match::any().text("Would you like to empty Category ?"), gui::test::Box::No);
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    auto* g = dynamic_cast<ui::TBBROWSER*>(ui::control(*w, "ODCPRODUCTLISTBROWSER"_sym).object_value());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(shown(*g)[2], "P1|Paracip 500|10 TAB|TABLET");
    robot->answer_box(Match::any().text("Would you like to empty Category ?"), gui::test::Box::Yes);
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    EXPECT_EQ(shown(*g)[2], "P1|Paracip 500|10 TAB|");

    rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("SYRUP"));
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    for (const std::string& row : shown(*g)) EXPECT_TRUE(row.ends_with("|SYRUP")) << row;
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    for (const char* c : {"P1", "AB 2", "C3"}) EXPECT_EQ(category(c), "S") << c;
    EXPECT_EQ(category("D4"), "T");
}

TEST_F(BulkCategory, ExitAndANewListingDropTheChanges) {
    auto w = listed();
    rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("SYRUP"));
    w->PBUPDATE();
    // Choosing again starts with no group: the next listing is empty.
    EXPECT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
    EXPECT_TRUE(rt::is_true(w->PBSHOW()));
    EXPECT_EQ(num(rt::access(w->OARRSERVER, "RECCOUNT"_sym)), 0);
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_EQ(category("P1"), "T");
    w = listed();
    rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("SYRUP"));
    w->PBUPDATE();
    w->PBEXIT();
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(category("P1"), "T");
}

// A form open for entry on another station keeps the write out: the warning
// names the tool, no category changes and the list stays for another try.
TEST_F(BulkCategory, NoCategoryIsWrittenWhileAnotherStationEntersDocuments) {
    auto w = listed();
    rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("SYRUP"));
    EXPECT_TRUE(rt::is_true(w->PBUPDATE()));
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    robot->answer_box(Match::any().text("Update Product Category"), gui::test::Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBOK()));
    EXPECT_TRUE(w->alive());
    EXPECT_EQ(category("P1"), "T");
    EXPECT_EQ(category("C3"), "");
    entering.end();
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    for (const char* c : {"P1", "AB 2", "C3"}) EXPECT_EQ(category(c), "S") << c;
}

// Killed part way through its products, the update is put back whole by the
// next write's recovery; stopped there it keeps documents out on every
// station, and let go it ends as a whole run. The writer is a process of its
// own, as another station's would be: it opens the tables itself.
TEST_F(BulkCategory, AnUpdateKilledPartWayIsPutBackAndOneLetGoEndsWhole) {
    products->CLOSE();
    auto categories = [&] {
        return testkit::rows_by_dbfread(dir.file("PRODUCT.DBF"), "PDCODE,PDCATCD").value_or(std::vector<std::string>{});
    };
    ASSERT_EQ(categories(), (std::vector<std::string>{"P1|T", "AB 2|Z", "C3|", "D4|T"}));
    auto update = [this] {
        auto w = listed();
        rt::assign(ui::control(*w, "ODCMCMBCATEGORY"_sym), "VALUE"_sym, Value("SYRUP"));
        return rt::is_true(w->PBUPDATE()) && rt::is_true(w->PBOK()) ? 0 : 1;
    };
    ASSERT_NO_FATAL_FAILURE(product_write_killed_and_stopped(update, categories, "Update Product Category"));
    EXPECT_EQ(categories(), (std::vector<std::string>{"P1|S", "AB 2|S", "C3|S", "D4|T"}));
}
