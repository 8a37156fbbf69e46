// The bulk UPC update on the robot: the catalogue entries offered for a
// listed product, a pick setting the row's SKU and UPC, and the write of the
// rows whose SKU and UPC are both filled.
#include "trade/windows/productmasters/bulkupc.h"

#include "core/testkit.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "trade/windows/testkit.h"
#include "ui/grid/browser.h"

using namespace tradewintest;

namespace bulkupc_test {

std::vector<std::string> upc_offered(const Value& list) {
    std::vector<std::string> out;
    for (const Value& e : list.array_value().items())
        out.push_back(rt::alltrim(rt::string_or_empty(e.array_value().get(1))) + "=" +
                      rt::alltrim(rt::string_or_empty(e.array_value().get(2))));
    return out;
}

std::vector<std::string> upc_shown(ui::TBBROWSER& g) {
    std::vector<std::string> out;
    for (const auto& row : g.shown_texts()) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + rt::alltrim(row[i]);
        out.push_back(line);
    }
    return out;
}

}  // namespace bulkupc_test

using namespace bulkupc_test;

class BulkUpc : public TradeWindowFixture {
protected:
    rt::Ref<DBFSERVER> products;

    void SetUp() override {
        TradeWindowFixture::SetUp();
        auto groups = open("GROUP");
        auto catalogue = open("UPC");
        products = open("PRODUCT");
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Tablets")}});
        add(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("Syrups")}});
        for (auto [sku, upc] :
             {std::pair{"ZEPTOL 500", "8901001"}, std::pair{"ZEPTOL 650", "8901002"}, std::pair{"ZEPTOLAX", "8901003"},
              std::pair{"ZOMEX", "8901004"}, std::pair{"MIRA", "8902001"}, std::pair{"MIRAB", "8902002"},
              std::pair{"MIRAZIX", "8902003"}, std::pair{"MIRB", "8902004"}})
            add(*catalogue, {{"SKU", Value(sku)}, {"UPC", Value(upc)}});
        add(*products, {{"PDCODE", Value("Z1")}, {"PDNAME", Value("ZEPTOL 650")}, {"PDGPCODE", Value("G1")}});
        add(*products, {{"PDCODE", Value("M 2")},
                        {"PDNAME", Value("MIRAZIN-500")},
                        {"PDGPCODE", Value("G1")},
                        {"UPC", Value("7700")},
                        {"UPCPDNAME", Value("MIRAZIN OLD")}});
        add(*products, {{"PDCODE", Value("C3")}, {"PDNAME", Value("Coughex")}, {"PDGPCODE", Value("G2")}});
        groups->CLOSE();
        catalogue->CLOSE();
    }
    void TearDown() override {
        if (products && products->used()) products->CLOSE();
        TradeWindowFixture::TearDown();
    }
    std::string field(const char* code, const char* f) {
        products->refresh();
        products->lib_setorder(Value("PD_CD"));
        EXPECT_TRUE(products->seek(Value(code), false)) << code;
        return rt::alltrim(text(*products, f));
    }
};

TEST_F(BulkUpc, OffersTheEntriesOfTheNamesKeyAndWritesThePicks) {
    auto w = make<UPDUPCWIN>("UPDUPCWIN", {Value(), Value(), Value(), Value()});
    EXPECT_FALSE(rt::is_true(w->PBOK()));  // nothing listed yet
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->find(Match::cls("UPDUPCWIN"));
    EXPECT_EQ(d.window().caption(), "Update Product UPC");
    ASSERT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
    for (const Value& g : w->MACRNGARR.array_value().items())
        if (rt::alltrim(rt::string_or_empty(g.array_value().get(1))) == "G1") g.array_value().at(2) = Value(true);
    ASSERT_TRUE(rt::is_true(w->PBSHOW()));
    auto& g = dynamic_cast<ui::TBBROWSER&>(d.control("PRODUCTLISTBROWSER"));
    EXPECT_EQ(bulkupc_test::upc_shown(g),
              (std::vector<std::string>{"M 2|MIRAZIN-500||MIRAZIN OLD|7700", "Z1|ZEPTOL 650|||"}));

    // Only "Imp.Product" opens an editor.
    d.focus("PRODUCTLISTBROWSER");
    g.home();
    g.set_column(5);
    d.key(gui::VK_F2);
    EXPECT_FALSE(g.editing());

    // MIRAZIN-500: the seek lands on MIRAZIX, which alone shares a prefix.
    g.set_column(4);
    d.key(gui::VK_F2);
    ASSERT_TRUE(g.editing());
    EXPECT_EQ(upc_offered(w->VALUELIST), (std::vector<std::string>{"=", "MIRAZIX=8902003"}));
    d.key(gui::VK_ESCAPE);
    EXPECT_FALSE(g.editing());

    // ZEPTOL 650: the entries that begin with ZEPTOL; a text not offered stays in the editor.
    g.move(1);
    d.key(gui::VK_F2);
    ASSERT_TRUE(g.editing());
    EXPECT_EQ(upc_offered(w->VALUELIST),
              (std::vector<std::string>{"=", "ZEPTOL 500=8901001", "ZEPTOL 650=8901002", "ZEPTOLAX=8901003"}));
    d.key(gui::VK_HOME, gui::test::kShift);
    d.type("ZOMEX\r");
    EXPECT_TRUE(g.editing());
    d.key(gui::VK_HOME, gui::test::kShift);
    d.type("zeptol 650\r");
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(bulkupc_test::upc_shown(g)[1], "Z1|ZEPTOL 650||ZEPTOL 650|8901002");
    EXPECT_EQ(field("Z1", "UPC"), "");  // nothing written before the update

    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(field("Z1", "UPC"), "8901002");
    EXPECT_EQ(field("Z1", "UPCPDNAME"), "ZEPTOL 650");
    EXPECT_EQ(field("M 2", "UPC"), "7700");
    EXPECT_EQ(field("C3", "UPC"), "");
}

// The second edition's window is the same body: its groups come from the
// groups by name, every one ticked, and the picks are written as in the
// first edition's.
TEST_F(BulkUpc, TheSecondEditionsWindowListsEveryGroupByNameAndWritesThePicks) {
    auto w = make<CUPDUPCWIN>("CUPDUPCWIN", {Value(), Value(), Value(), Value()});
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->find(Match::cls("CUPDUPCWIN"));
    EXPECT_EQ(d.window().caption(), "Update Product UPC");
    ASSERT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
    ASSERT_TRUE(rt::is_true(w->PBSHOW()));
    auto& g = dynamic_cast<ui::TBBROWSER&>(d.control("PRODUCTLISTBROWSER"));
    EXPECT_EQ(bulkupc_test::upc_shown(g),
              (std::vector<std::string>{"C3|Coughex|||", "M 2|MIRAZIN-500||MIRAZIN OLD|7700", "Z1|ZEPTOL 650|||"}));
    auto& rows = dynamic_cast<gui::BARRAYSERVER&>(*w->OARRSERVER.object_value());
    rows.go_to(3);
    rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("PDNM"_sym), Value("ZEPTOL 500")});
    rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("UPC"_sym), Value("8901001")});
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(field("Z1", "UPC"), "8901001");
    EXPECT_EQ(field("M 2", "UPC"), "7700");
    EXPECT_EQ(field("C3", "UPC"), "");
}

// A form open for entry on another station keeps the write out: the warning
// names the tool, no UPC changes and the picks stay for another try.
TEST_F(BulkUpc, NoUpcIsWrittenWhileAnotherStationEntersDocuments) {
    auto w = make<UPDUPCWIN>("UPDUPCWIN", {Value(), Value(), Value(), Value()});
    ASSERT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
    for (const Value& g : w->MACRNGARR.array_value().items())
        if (rt::alltrim(rt::string_or_empty(g.array_value().get(1))) == "G1") g.array_value().at(2) = Value(true);
    ASSERT_TRUE(rt::is_true(w->PBSHOW()));
    auto& rows = dynamic_cast<gui::BARRAYSERVER&>(*w->OARRSERVER.object_value());
    rows.go_top();
    rows.skip(1);  // Z1, after M 2 in name order
    rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("PDNM"_sym), Value("ZEPTOL 650")});
    rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("UPC"_sym), Value("8901002")});
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    robot->answer_box(Match::any().text("Update Product UPC"), gui::test::Box::Ok);
    EXPECT_FALSE(rt::is_true(w->PBOK()));
    EXPECT_TRUE(w->alive());
    EXPECT_EQ(field("Z1", "UPC"), "");
    entering.end();
    EXPECT_TRUE(rt::is_true(w->PBOK()));
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(field("Z1", "UPC"), "8901002");
    EXPECT_EQ(field("M 2", "UPC"), "7700");
}

// Both editions' windows: a write of many products stopped part way.
class BulkUpcWrite : public BulkUpc, public ::testing::WithParamInterface<const char*> {
protected:
    // Code, UPC and imported name of every product, as dbfread reads the file.
    std::vector<std::string> upcs() {
        return testkit::rows_by_dbfread(dir.file("PRODUCT.DBF"), "PDCODE,UPC,UPCPDNAME")
            .value_or(std::vector<std::string>{});
    }
    // The window with both groups listed (the second edition's come ticked)
    // and a pick in every row.
    rt::Ref<UPDUPCWIN> picked() {
        auto w = make<UPDUPCWIN>(GetParam(), {Value(), Value(), Value(), Value()});
        EXPECT_TRUE(rt::is_true(w->PBGROUPLIST({Value(false)})));
        if (std::string(GetParam()) == "UPDUPCWIN")
            for (const Value& g : w->MACRNGARR.array_value().items()) g.array_value().at(2) = Value(true);
        EXPECT_TRUE(rt::is_true(w->PBSHOW()));
        auto& rows = dynamic_cast<gui::BARRAYSERVER&>(*w->OARRSERVER.object_value());
        int n = 0;
        for (rows.go_top(); !rows.eof(); rows.skip(1)) {
            const std::string code =
                rt::alltrim(rt::string_or_empty(rt::send(w->OARRSERVER, "FIELDGET"_sym, {Value("PDCODE"_sym)})));
            rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("PDNM"_sym), Value("SKU " + code)});
            rt::send(w->OARRSERVER, "FIELDPUT"_sym, {Value("UPC"_sym), Value("UPC " + code)});
            ++n;
        }
        EXPECT_EQ(n, 4);
        return w;
    }
};

// Killed part way through its products, the update is put back whole by the
// next write's recovery; stopped there it keeps documents out on every
// station, and let go it ends as a whole run. The writer is a process of its
// own, as another station's would be: it opens the tables itself.
TEST_P(BulkUpcWrite, AnUpdateKilledPartWayIsPutBackAndOneLetGoEndsWhole) {
    add(*products, {{"PDCODE", Value("K 10")},
                    {"PDNAME", Value("Koflet")},
                    {"PDGPCODE", Value("G2")},
                    {"UPC", Value("5501")},
                    {"UPCPDNAME", Value("KOFLET OLD")}});
    products->CLOSE();
    ASSERT_EQ(upcs(), (std::vector<std::string>{"Z1||", "M 2|7700|MIRAZIN OLD", "C3||", "K 10|5501|KOFLET OLD"}));
    auto update = [this] { return rt::is_true(picked()->PBOK()) ? 0 : 1; };
    ASSERT_NO_FATAL_FAILURE(product_write_killed_and_stopped(
        update, [this] { return upcs(); }, "Update Product UPC"));
    EXPECT_EQ(upcs(), (std::vector<std::string>{"Z1|UPC Z1|SKU Z1", "M 2|UPC M 2|SKU M 2", "C3|UPC C3|SKU C3",
                                                "K 10|UPC K 10|SKU K 10"}));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, BulkUpcWrite, ::testing::Values("UPDUPCWIN", "CUPDUPCWIN"));
