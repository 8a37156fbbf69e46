// The lists of the bulk category and UPC updates over a small distributor's
// product master: groups in the order chosen, products in print order, the
// category names and codes both ways, and the catalogue entries offered.
#include "trade/productmasters/productlists.h"

#include "tables/kit/values.h"
#include "trade/testkit.h"

using namespace tradetest;
namespace pm = trade::productmasters;

namespace productlists_test {

class ProductLists : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> products, categories, catalogue;

    void SetUp() override {
        TradeFixture::SetUp();
        products = open("PRODUCT");
        categories = open("CATMST");
        catalogue = open("UPC");
        ASSERT_TRUE(products->used() && categories->used() && catalogue->used());
        add(*categories, {{"PDCATCD", Value("T")}, {"PDCATNAME", Value("Tablets")}});
        add(*categories, {{"PDCATCD", Value("SY")}, {"PDCATNAME", Value("Syrup Bottles")}});
        // Group "G1" and group "G10" share a prefix; codes are shorter than
        // their fields, one has an inner blank.
        product("P1", "Zincovit Tab", "G1", 2, "T");
        product("P 2", "Benadryl Syrup", "G10", 1, "SY");
        product("P3", "Crocin-500 Tab", "G1", 1, "");
        product("P4", "Ascoril Tab", "G1", 2, "X");  // a category not in the master
        product("P5", "Dolo 650", "G2", 1, "T");
    }
    void product(const char* code, const char* name, const char* group, int order, const char* category) {
        add(*products, {{"PDCODE", Value(code)},
                        {"PDNAME", Value(name)},
                        {"PDPACKING", Value("10'S")},
                        {"PDGPCODE", Value(group)},
                        {"PDPRINTORD", Value(order)},
                        {"PDCATCD", Value(category)}});
    }
    static std::vector<std::string> codes(const std::vector<pm::ListedProduct>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(rt::alltrim(r.code));
        return out;
    }
};

}  // namespace productlists_test

using namespace productlists_test;

TEST_F(ProductLists, GroupsInTheOrderChosenAndProductsInPrintOrder) {
    std::vector<pm::ListedProduct> rows = pm::category_rows(*products, *categories, {"G2     ", "G1     "});
    EXPECT_EQ(codes(rows), (std::vector<std::string>{"P5", "P3", "P4", "P1"}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rt::alltrim(rows[0].value), "Tablets");
    EXPECT_EQ(rt::alltrim(rows[1].value), "") << "no category";
    EXPECT_EQ(rt::alltrim(rows[2].value), "") << "a category not in the master";
    EXPECT_EQ(rt::alltrim(rows[1].name), "Crocin-500 Tab");
    EXPECT_EQ(codes(pm::category_rows(*products, *categories, {"G10"})), std::vector<std::string>{"P 2"});
    EXPECT_TRUE(pm::category_rows(*products, *categories, {}).empty());
}

TEST_F(ProductLists, CategoryNamesBecomeCodesWithoutRegardToCase) {
    std::vector<pm::ListedProduct> rows = pm::category_rows(*products, *categories, {"G1"});
    ASSERT_EQ(rows.size(), 3u);
    rows[0].value = "syrup bottles";
    rows[1].value = "Capsules";  // not in the master
    // rows[2] keeps "Tablets"
    std::vector<pm::ProductChange> changes = pm::category_changes(*categories, rows);
    ASSERT_EQ(changes.size(), 3u);
    const char* expect[] = {"SY", "", "T"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(changes[i].fields.size(), 1u);
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(changes[i].fields[0].second)), expect[i]) << i;
    }
    pm::ProductWriteResult r = pm::write_products(*products, changes);
    EXPECT_TRUE(r.written);
    products->lib_setorder(Value("PD_CD"));
    ASSERT_TRUE(products->seek(Value("P3"), false));
    EXPECT_EQ(tables::trimmed(*products, "PDCATCD"_sym), "SY");
    ASSERT_TRUE(products->seek(Value("P4"), false));
    EXPECT_EQ(tables::trimmed(*products, "PDCATCD"_sym), "") << "an unknown name empties the code";
}

TEST_F(ProductLists, UpcChangesLeaveOutRowsWithABlankNameOrCode) {
    std::vector<pm::ListedProduct> rows = pm::upc_rows(*products, {"G1"});
    ASSERT_EQ(rows.size(), 3u);
    rows[0].value = "CROCIN 500MG TAB";
    rows[0].upc = "8901234567890";
    rows[1].value = "ASCORIL";  // no UPC chosen
    std::vector<pm::ProductChange> changes = pm::upc_changes(rows);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(rt::alltrim(changes[0].code), "P3");
    EXPECT_TRUE(pm::write_products(*products, changes).written);
    products->lib_setorder(Value("PD_CD"));
    ASSERT_TRUE(products->seek(Value("P3"), false));
    EXPECT_EQ(tables::trimmed(*products, "UPC"_sym), "8901234567890");
    EXPECT_EQ(tables::trimmed(*products, "UPCPDNAME"_sym), "CROCIN 500MG TAB");
}

TEST_F(ProductLists, SearchKeysAndCatalogueEntries) {
    struct Case {
        const char* name;
        const char* key;
    } cases[] = {
        {"Crocin-500 Tab", "CROCIN"},
        {"Zincovit Tab", "ZINCOVIT"},
        {"-Dolo 650", "-DOLO"},
        {" -x", " -X"},
        {"Dolo", "DOLO"},
        {"Dolo 650-Tab", "DOLO 650"},
    };
    for (const Case& c : cases) EXPECT_EQ(pm::upc_search_key(c.name), c.key) << c.name;

    for (auto [sku, upc] : {std::pair{"Crocin Advance", "111"}, std::pair{"CROCIN 650", "222"},
                            std::pair{"Crosin Cold", "333"}, std::pair{"Dolo 650", "444"}})
        add(*catalogue, {{"SKU", Value(sku)}, {"UPC", Value(upc)}});
    auto offered = pm::upc_candidates(*catalogue, "Crocin-500 Tab");
    ASSERT_EQ(offered.size(), 2u);
    // In the order of the upper-cased SKU: "CROCIN 650" before "CROCIN ADVANCE".
    EXPECT_EQ(rt::alltrim(offered[0].second), "222");
    EXPECT_EQ(rt::alltrim(offered[1].second), "111");
    // No SKU begins with "CROCXX": the key is shortened, from where the
    // seek stopped, until "CRO" matches the next entry there.
    offered = pm::upc_candidates(*catalogue, "Crocxx Tab");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(rt::alltrim(offered[0].second), "333");
    // Past the end of the catalogue nothing is offered.
    EXPECT_TRUE(pm::upc_candidates(*catalogue, "Zincovit Tab").empty());
    // Not even the first letter matches where the seek stopped, or the
    // name is blank: nothing, not the rest of the catalogue.
    EXPECT_TRUE(pm::upc_candidates(*catalogue, "Aspirin Tab").empty());
    EXPECT_TRUE(pm::upc_candidates(*catalogue, "").empty());
}
