// The label pickers over a distributor's second-edition masters: codes
// shorter than their fields, a blank shelf and category, names with inner
// blanks, a product discontinued on the period start and one the day after;
// the companies of all suppliers and of one supplier through its discount
// rows. The dialog is not shown here (its road is the label window's test).
#include "trade/labels/pickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/runtime/strfuncs.h"
#include "trade/testkit.h"
#include "util/testkit.h"

using rt::Value;

namespace pickers_test {

using Texts = std::vector<std::string>;
using tablestest::add;
using tablestest::date;

// Element e of every row, trailing blanks dropped.
Texts col(const rt::Array& rows, int e) {
    Texts out;
    for (const Value& r : rows) {
        const Value v = r.as_array().get(e);
        out.push_back(v.is_logical() ? (v.logical_value() ? "T" : "F") : rt::rtrim(rt::string_or_empty(v)));
    }
    return out;
}

rt::Array source(std::initializer_list<std::pair<const char*, bool>> rows) {
    rt::Array a;
    for (auto [code, tick] : rows) a.add(Value(rt::Array{Value(code), Value(tick)}));
    return a;
}

class LabelPickers : public tradetest::TradeFixture {
protected:
    rt::Ref<DBFSERVER> products, groups;
    testkit::BoxLog log;

    void SetUp() override {
        TradeFixture::SetUp();
        set_global("IDATE"_sym, date(2026, 4, 1));
        products = open("C_PD1MST");
        groups = open("GROUP");
        struct P {
            const char* code;
            const char* name;
            const char* pack;
            double qty;
            const char* group;
            const char* shelf;
            const char* generic;
            const char* category;
            int printord;
            Value dropped;
            double lot;
        };
        const P rows[] = {
            {"P7", "PARA  500 TAB", "10'S", 12, "G1", "A1", "GN1", "C1", 2, Value(), 1234},
            {"P10", "AMOXY 250 CAP", "15'S", 0, "G1", "a1", "GN1", "C1", 1, Value(), 0},
            {"P3", "CROCIN  DROPS", "15ML", 7, "G2", "A1", "GN2", "C2", 1, Value(), 5678},
            {"P44", "ZINC  SYRUP", "100ML", 3, "G2", "", "GN1", "", 2, date(2026, 4, 1), 92},
            {"P5", "BETA  CREAM", "20GM", 4, "G2", "B 2", "GN1", "C1", 3, date(2026, 4, 2), 91},
            {"P6", "DOLO  650", "15'S", 9, "G3", "A1", "GN2", "C1", 1, Value(), 95},
        };
        for (const P& p : rows)
            add(*products, {{"PDCODE", Value(p.code)},
                            {"PDNAME", Value(p.name)},
                            {"PDPACKING", Value(p.pack)},
                            {"PDCURQTY", Value(p.qty)},
                            {"PDGPCODE", Value(p.group)},
                            {"PDSHELFID", Value(p.shelf)},
                            {"PDGENCODE", Value(p.generic)},
                            {"PDCATCD", Value(p.category)},
                            {"PDPRINTORD", Value(p.printord)},
                            {"PDDISDT", p.dropped},
                            {"LOTNO", Value(p.lot)}});
        for (auto [code, name] :
             {std::pair{"G2", "cipla  ltd"}, std::pair{"G1", "ALKEM LABS"}, std::pair{"G3", "Bharat Serums"}})
            add(*groups, {{"GPCODE", Value(code)}, {"GPNAME", Value(name)}});
        products->lib_setorder(Value("PD_CD"));
        groups->lib_setorder(Value("GP_CD"));
    }
    void TearDown() override {
        products->CLOSE();
        groups->CLOSE();
        TradeFixture::TearDown();
    }
    labels::ProductPick quiet(const char* by, bool sort = true) {
        labels::ProductPick p;
        p.show = false;
        p.by = by;
        p.sort = sort;
        return p;
    }
    // A source row per code, each ticked, the codes padded as the masters hold them.
    rt::Array ticked(std::initializer_list<const char*> codes, int width) {
        rt::Array a;
        for (const char* c : codes) a.add(Value(rt::Array{Value(rt::padr(c, width)), Value(true)}));
        return a;
    }
};

TEST_F(LabelPickers, GroupsGiveTheirProductsSortedOrInGroupOrderWithoutTheDiscontinued) {
    rt::send(*products, dbf::msg::GOTO(), {Value(3)});
    const Value record = rt::send(*products, dbf::msg::RECNO());
    const Value order = rt::send(*products, dbf::msg::INDEXORD());
    rt::Array list;
    rt::Array two = ticked({"G2", "G1"}, 7);
    two.add(Value(rt::Array{Value("G3     "), Value(false)}));
    ASSERT_TRUE(labels::GETALLPRODLIST(Value(products), list, two, quiet("G")));
    // P44 was discontinued on the period start; P5 the day after stays.
    EXPECT_EQ(col(list, 3), (Texts{"P10", "P5", "P3", "P7"}));
    EXPECT_EQ(col(list, 4), (Texts{"G1", "G2", "G2", "G1"}));
    EXPECT_EQ(col(list, 2), (Texts{"F", "F", "F", "F"}));
    // Name and packing as stored, one blank between, the quantity right-aligned.
    EXPECT_EQ(rt::string_or_empty(list.get(4).as_array().get(1)),
              rt::padr("PARA  500 TAB", 40) + " " + rt::padr("10'S", 10) + "(      12)");
    // Unsorted: the groups in the order ticked, within each the print order.
    ASSERT_TRUE(labels::GETALLPRODLIST(Value(products), list, two, quiet("G", false)));
    EXPECT_EQ(col(list, 3), (Texts{"P3", "P5", "P10", "P7"}));
    // With the discontinued asked for, and every row ticked as asked.
    labels::ProductPick all = quiet("G", false);
    all.discontinued = true;
    all.mark = true;
    ASSERT_TRUE(labels::GETALLPRODLIST(Value(products), list, two, all));
    EXPECT_EQ(col(list, 3), (Texts{"P3", "P44", "P5", "P10", "P7"}));
    EXPECT_EQ(col(list, 2), (Texts{"T", "T", "T", "T", "T"}));
    // The table keeps its order and record.
    EXPECT_EQ(rt::send(*products, dbf::msg::INDEXORD()).as_long(), order.as_long());
    EXPECT_EQ(rt::send(*products, dbf::msg::RECNO()).as_long(), record.as_long());
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(LabelPickers, TheBarcodePickerListsOnlyProductsWithABarCodeWithoutTheirQuantity) {
    rt::Array list;
    labels::BarcodeProductPick p;
    p.show = false;
    ASSERT_TRUE(labels::GETPRODLISTOFBARCODE(Value(products), list, ticked({"G2", "G1"}, 7), p));
    // P10 has no bar code, P44 was discontinued on the period start.
    EXPECT_EQ(col(list, 3), (Texts{"P5", "P3", "P7"}));
    EXPECT_EQ(rt::string_or_empty(list.get(3).as_array().get(1)),
              rt::padr("PARA  500 TAB", 40) + " " + rt::padr("10'S", 10));
    p.discontinued = true;
    ASSERT_TRUE(labels::GETPRODLISTOFBARCODE(Value(products), list, ticked({"G2"}, 7), p));
    EXPECT_EQ(col(list, 3), (Texts{"P5", "P3", "P44"}));
    labels::BarcodeProductPick shown;
    EXPECT_FALSE(labels::GETPRODLISTOFBARCODE(Value(products), list, source({{"G1     ", false}}), shown));
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, "First Select Company(s)\r\n To Select Products");
}

TEST_F(LabelPickers, ShelvesGenericsAndCategoriesCompareTheirFieldExactly) {
    struct Case {
        const char* by;
        rt::Array source;
        Texts codes;
    } cases[] = {
        // The upper-case shelf finds "A1", not "a1"; a shelf with an inner blank.
        {"S", ticked({"A1"}, 15), {"P3", "P6", "P7"}},
        {"S", ticked({"B 2"}, 15), {"P5"}},
        {"E", ticked({"GN1"}, 5), {"P10", "P5", "P7"}},
        {"E", ticked({"GN2", "GN1"}, 5), {"P10", "P5", "P3", "P6", "P7"}},
        // Category C1 without the discontinued P44 (blank category) anyway.
        {"Z", ticked({"C1"}, 3), {"P10", "P5", "P6", "P7"}},
        // A blank category lists its products unless discontinued.
        {"Z", ticked({""}, 3), {}},
        // A code no product has.
        {"Z", ticked({"C9"}, 3), {}},
    };
    for (Case& c : cases) {
        rt::Array list;
        EXPECT_TRUE(labels::GETALLPRODLIST(Value(products), list, c.source, quiet(c.by))) << c.by;
        EXPECT_EQ(col(list, 3), c.codes) << c.by << " " << rt::string_or_empty(c.source.get(1).as_array().get(1));
    }
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(LabelPickers, NothingTickedIsRefusedOnlyWhenTheDialogIsAskedFor) {
    rt::Array list;
    const rt::Array none = source({{"G1     ", false}});
    EXPECT_TRUE(labels::GETALLPRODLIST(Value(products), list, none, quiet("G")));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(log.boxes.empty());
    labels::ProductPick shown;
    EXPECT_FALSE(labels::GETALLPRODLIST(Value(products), list, none, shown));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].caption, "Product Selection");
    EXPECT_EQ(log.boxes[0].text, "First Select Company(s)\r\n To Select Products");
}

TEST_F(LabelPickers, CompaniesByNameOrBySupplierEachOnce) {
    rt::Array display, selection;
    const Value order = rt::send(*groups, dbf::msg::INDEXORD());
    labels::CompanyPick p;
    p.mark = true;
    ASSERT_TRUE(labels::GETGPARR(Value(groups), display, selection, p));
    EXPECT_EQ(col(display, 1), (Texts{"ALKEM LABS", "Bharat Serums", "cipla  ltd"}));
    EXPECT_EQ(col(selection, 1), (Texts{"G1", "G3", "G2"}));
    EXPECT_EQ(col(selection, 2), (Texts{"T", "T", "T"}));
    EXPECT_EQ(rt::send(*groups, dbf::msg::INDEXORD()).as_long(), order.as_long());

    auto discounts = open("C_DISMST");
    struct D {
        const char* supplier;
        const char* group;
        const char* tax;
    } rows[] = {{"S1", "G3", "V5"}, {"S1", "G3", "V12"}, {"S1", "G3", ""},    {"S1", "", "V5"},
                {"S1", "G9", "V5"}, {"S1", "G1", "V5"},  {"S10", "G2", "V5"}, {"S2", "G2", "V5"}};
    for (const D& d : rows)
        add(*discounts, {{"SUPCD", Value(d.supplier)}, {"GPCD", Value(d.group)}, {"TXPCD", Value(d.tax)}});
    discounts->CLOSE();
    labels::CompanyPick s1;
    s1.supplier = "S1";
    ASSERT_TRUE(labels::GETGPARR(Value(groups), display, selection, s1));
    // Group-code order; the blank group and the one missing from GROUP add nothing.
    EXPECT_EQ(col(display, 1), (Texts{"ALKEM LABS", "Bharat Serums"}));
    EXPECT_EQ(col(selection, 1), (Texts{"G1", "G3"}));
    EXPECT_EQ(col(selection, 2), (Texts{"F", "F"}));
    EXPECT_TRUE(log.boxes.empty());

    labels::CompanyPick none;
    none.supplier = "S7     ";
    EXPECT_FALSE(labels::GETGPARR(Value(groups), display, selection, none));
    EXPECT_TRUE(display.empty());
    EXPECT_TRUE(selection.empty());
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].caption, "Selection");
    EXPECT_EQ(log.boxes[0].text, "No Company Exist for the Supplier\r\nAdd Company Info From Supplier Master");
}

TEST_F(LabelPickers, NoCompanyAtAll) {
    auto empty = open("GROUP", Value(2), Value("EMPTYGRP"));
    rt::Array display, selection;
    EXPECT_FALSE(labels::GETGPARR(Value(empty), display, selection));
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, "No Company Exist");
    empty->CLOSE();
}

TEST_F(LabelPickers, RemoveUnselectedKeepsTheTickedRows) {
    rt::Array list = source({{"A", false}, {"B", true}, {"C", true}});
    EXPECT_EQ(col(labels::REMOVE_UNSELECTED(list), 1), (Texts{"B", "C"}));
    EXPECT_EQ(col(list, 1), (Texts{"B", "C"}));
    // With its display list: the names of the rows dropped go too.
    rt::Array names = source({{"ANAND", false}, {"BALAJI", false}, {"CITY", false}});
    rt::Array codes = source({{"A", false}, {"B", true}, {"C", true}});
    labels::remove_unselected(names, codes);
    EXPECT_EQ(col(names, 1), (Texts{"BALAJI", "CITY"}));
    EXPECT_EQ(col(codes, 1), (Texts{"B", "C"}));
    rt::Array none = source({{"A", false}});
    EXPECT_TRUE(labels::REMOVE_UNSELECTED(none).empty());
    EXPECT_TRUE(none.empty());
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].caption, "Message");
    EXPECT_EQ(log.boxes[0].text, "No Item Selected.");
}

}  // namespace pickers_test
