// The discount look-up of the customer and supplier discount masters, the
// rate it gives an invoice line, the names of the discount views, and the
// invoice locks.
#include <gtest/gtest.h>

#include "tables/kn-masters/discmas.h"
#include "tables/kn-masters/lockdtl.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class DiscountLookup : public TablesFixture {
protected:
    rt::Ref<DISCMAS> disc;

    void SetUp() override {
        TablesFixture::SetUp();
        set_sys("DISCWIDTH"_sym, Value(2));
        check("DISCMAS");
        disc = rt::ref_cast<DISCMAS>(open("DISCMAS", Value(true), Value("MD_CD")));
    }
    void TearDown() override {
        disc->CLOSE();
        TablesFixture::TearDown();
    }
    // A rule: party, category, group, product, credit discount, and more fields.
    void rule(const char* cu, const char* cat, const char* gp, const char* pd, double credit, Row more = {}) {
        Row row{{"MDCUCODE", Value(cu)},
                {"MDCATCODE", Value(cat)},
                {"MDGPCODE", Value(gp)},
                {"MDPDCODE", Value(pd)},
                {"MDCREDIT", Value(credit)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*disc, row);
    }
    // The credit discount of the row the look-up chose; -1 when none.
    double found(const char* cat, const char* gp, const char* pd, const char* cu = "C1", double amount = 0) {
        if (!disc->SEEKDISC(Value(cat), Value(gp), Value(pd), Value(cu), Value(amount))) return -1;
        return disc->get("MDCREDIT"_sym).number_value();
    }
    DiscountRate rate(const char* cat, const char* gp, const char* pd, double discount, double adjustment = 0,
                      bool cash = false, DBFSERVER* taxes = nullptr, const char* tax = "") {
        DiscountRate r;
        r.discount = Value(discount);
        disc->mdrate(taxes, Value(gp), Value(pd), Value("C1"), cash, Value(tax), Value(0), Value(cat), adjustment, r);
        return r;
    }
};

TEST_F(DiscountLookup, MostSpecificRowOfTheCustomerFirst) {
    rule("C1", "", "", "", 15);
    rule("C1", "K1", "G1", "P1", 1);
    rule("C1", "", "G1", "P2", 2);
    rule("C1", "K1", "G2", "", 3);
    rule("C1", "", "G3", "", 4);
    rule("C1", "K2", "", "", 5);
    EXPECT_EQ(found("K1", "G1", "P1"), 1);
    EXPECT_EQ(found("K9", "G1", "P2"), 2);
    EXPECT_EQ(found("K1", "G2", "P7"), 3);
    EXPECT_EQ(found("K9", "G3", "P7"), 4);
    EXPECT_EQ(found("K2", "G8", "P7"), 5);
    EXPECT_EQ(found("K9", "G9", "P9"), 15);
    // No row of the customer: the rows for everybody.
    EXPECT_EQ(found("K1", "G1", "P1", "C2"), -1);
    rule("", "", "", "", 7);
    EXPECT_EQ(found("K1", "G1", "P1", "C2"), 7);
    rule("", "", "G1", "", 8);
    EXPECT_EQ(found("K1", "G1", "P1", "C2"), 8);
}

TEST_F(DiscountLookup, RowsForEveryCustomerOverrideTheGeneralRow) {
    rule("C1", "", "", "", 15);
    // A zero category row wins.
    rule("", "K1", "", "", 0, {{"MDLESS", Value(0)}});
    EXPECT_EQ(found("K1", "G1", "P1"), 0);
    DiscountRate r = rate("K1", "G1", "P1", 9);
    EXPECT_EQ(r.discount.number_value(), 0);
    EXPECT_TRUE(rt::is_true(r.no_discount));
    EXPECT_EQ(r.factor, 1);

    // A non-zero category row without its category-and-group row: the general row.
    ASSERT_TRUE(disc->seek(Value(std::string(7, ' ') + rt::padr("K1", 3)), true));
    edit(*disc, {{"MDCREDIT", Value(6)}});
    EXPECT_EQ(found("K1", "G1", "P1"), 15);
    // With a non-zero category-and-group row but no row with the product: nothing, at end of file.
    rule("", "K1", "G1", "", 7);
    EXPECT_EQ(found("K1", "G1", "P1"), -1);
    EXPECT_TRUE(disc->eof());
    r = rate("K1", "G1", "P1", 9);
    EXPECT_EQ(r.discount.number_value(), 9);
    EXPECT_EQ(r.factor, 1);
    rule("", "K1", "G1", "P1", 8);
    EXPECT_EQ(found("K1", "G1", "P1"), 8);

    // Without a category: a group-and-product row alone does not override...
    rule("", "", "G5", "P5", 11);
    EXPECT_EQ(found("", "G5", "P5"), 15);
    // ...but does with a non-zero group row beside it.
    rule("", "", "G5", "", 10);
    EXPECT_EQ(found("", "G5", "P5"), 11);
    EXPECT_EQ(found("", "G5", "P6"), 15);
}

TEST_F(DiscountLookup, AmountsOnlyForLinesWithoutGroupOrProduct) {
    rule("C1", "", "", "", 15, {{"MDMINAMT", Value(500)}});
    EXPECT_EQ(found("", "", "", "C1", 500), 15);
    EXPECT_EQ(found("", "", "", "C1", 600), -1);
    EXPECT_EQ(found("", "G1", "", "C1", 500), -1);  // taken as 0
    // The old look-up: the general row with the largest minimum the invoice reaches.
    rule("C1", "", "", "", 20, {{"MDMINAMT", Value(1000)}});
    check("DISCMAS");
    auto old = rt::ref_cast<DISCMAS>(open("DISCMAS", Value(true), Value("MD_CD")));
    EXPECT_TRUE(old->SEEKDISCOLD(Value(""), Value(""), Value("C1"), Value(750)));
    EXPECT_EQ(old->get("MDCREDIT"_sym).number_value(), 15);
    EXPECT_TRUE(old->SEEKDISCOLD(Value(""), Value(""), Value("C1"), Value(5000)));
    EXPECT_EQ(old->get("MDCREDIT"_sym).number_value(), 20);
    EXPECT_FALSE(old->SEEKDISCOLD(Value(""), Value(""), Value("C1"), Value(100)));
    old->CLOSE();
}

TEST_F(DiscountLookup, RateFactorAndCommission) {
    rule("C1", "", "", "", 0,
         {{"MDCASH", Value(2)}, {"MDLESS", Value(5)}, {"MDSCHDISC", Value(1.5)}, {"MDSPCOMRT", Value(3)}});
    // A zero discount with a less-by keeps the caller's discount.
    DiscountRate r = rate("", "", "", 9);
    EXPECT_EQ(r.discount.number_value(), 9);
    EXPECT_DOUBLE_EQ(r.factor, 0.95);
    EXPECT_FALSE(rt::is_true(r.no_discount));
    EXPECT_EQ(r.scheme.number_value(), 1.5);
    // Cash reads MDCASH; a negative result of the adjustment is not applied.
    r = rate("", "", "", 9, -3, true);
    EXPECT_EQ(r.discount.number_value(), 2);
    r = rate("", "", "", 9, 1, true);
    EXPECT_EQ(r.discount.number_value(), 3);
    EXPECT_EQ(disc->GETMDSPCOMRATE(Value(""), Value(""), Value(""), Value("C1")).number_value(), 3);
    EXPECT_EQ(disc->GETMDSPCOMRATE(Value(""), Value(""), Value(""), Value("C9")).number_value(), 0);

    // Less-by on the bill rate less the tax type's less-by.
    check("TAXTYPE");
    auto taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
    add(*taxes, {{"TXSEQNO", Value("SV1")}, {"TXLESSBY", Value(2.5)}});
    add(*taxes, {{"TXSEQNO", Value("SV2")}, {"TXLESSBY", Value(2.5)}, {"TXLESSMRP", Value(true)}});
    set_sys("DISCBASIS"_sym, Value("P"));
    EXPECT_DOUBLE_EQ(rate("", "", "", 9, 0, true, taxes.get(), "SV1").factor, 0.925);
    EXPECT_DOUBLE_EQ(rate("", "", "", 9, 0, true, taxes.get(), "SV2").factor, 0.95);
    EXPECT_DOUBLE_EQ(rate("", "", "", 9, 0, true, taxes.get(), "SV9").factor, 0.95);
    taxes->CLOSE();
}

TEST_F(DiscountLookup, SupplierDiscountsReadTheCreditDiscount) {
    check("DISCSUP");
    auto sup = rt::ref_cast<DISCSUP>(open("DISCSUP", Value(true), Value("MD_CD")));
    add(*sup, {{"MDCUCODE", Value("S1")}, {"MDCREDIT", Value(4)}, {"MDLESS", Value(2)}});
    add(*sup, {{"MDCUCODE", Value("S1")}, {"MDGPCODE", Value("G1")}, {"MDCREDIT", Value(0)}, {"MDLESS", Value(3)}});
    DiscountRate r;
    r.discount = Value(7);
    Value hit(5);
    sup->mdrate(Value(""), Value(""), Value("S1"), Value(0), Value(""), r, hit);
    EXPECT_EQ(r.discount.number_value(), 4);
    EXPECT_DOUBLE_EQ(r.factor, 0.98);
    EXPECT_EQ(hit.number_value(), 0);
    r.discount = Value(7);
    sup->mdrate(Value("G1"), Value(""), Value("S1"), Value(0), Value(""), r, hit);
    EXPECT_EQ(r.discount.number_value(), 7);
    EXPECT_DOUBLE_EQ(r.factor, 0.97);
    hit = Value(5);
    r.discount = Value(7);
    sup->mdrate(Value(""), Value(""), Value("S9"), Value(0), Value(""), r, hit);
    EXPECT_EQ(hit.number_value(), 5);
    EXPECT_EQ(r.factor, 1);
    sup->CLOSE();
}

TEST_F(DiscountLookup, ViewsNameThePartyAndTheProduct) {
    check("CUSTOMER");
    check("PRODUCT");
    auto customers = open("CUSTOMER", Value(true), Value("CU_CD"));
    add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Apex Stores")}});
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDNAME", Value("Syrup")}});
    rule("C1", "", "", "P1", 3);
    rule("C2", "", "", "", 3);
    auto view = make_server("CUDISCMAS", Value(true), Value("MD_CD"));
    rt::assign(Value(view), "CUSTTBL"_sym, Value(customers));
    rt::assign(Value(view), "PRODTBL"_sym, Value(products));
    view->go_top();
    EXPECT_EQ(shown(access(*view, "MDCUNAME")), "Apex Stores");
    EXPECT_EQ(shown(access(*view, "MDPDNAME")), "Syrup");
    view->skip(1);
    EXPECT_EQ(shown(access(*view, "MDCUNAME")), "");
    EXPECT_EQ(text(access(*view, "MDPDNAME")), "");
    view->CLOSE();
    customers->CLOSE();
    products->CLOSE();
}

class InvoiceLocks : public TablesFixture {};

TEST_F(InvoiceLocks, MostSpecificCombinationFirstAndTheWildBatch) {
    set_sys("WILDBHNO"_sym, Value("WILD"));
    check("LOCKDTL");
    auto locks = rt::ref_cast<LOCKDTL>(open("LOCKDTL", Value(true), Value("IL_CD")));
    add(*locks, {{"ILBHNO", Value("WILD")}});  // the seeded row: locks nothing
    auto may = [&](const char* s, const char* k, const char* g, const char* p, const char* b) {
        return locks->FINDINVLOCK(Value(s), Value(k), Value(g), Value(p), Value(b));
    };
    EXPECT_TRUE(may("S1", "K1", "G1", "P1", "B1"));
    add(*locks, {{"ILCUCODE", Value("S1")}, {"ILPDCODE", Value("P1")}, {"ILBHNO", Value("B7")}});
    EXPECT_TRUE(may("S1", "K1", "G1", "P1", "B1"));
    EXPECT_FALSE(may("S1", "K1", "G1", "P1", " B7"));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Lock Invoice");
    EXPECT_EQ(ui.shown[0].text, "Lock Invoice With Combination S1 P1  B7");
    // A supplier row (its master group ignored) locks every line of the supplier.
    add(*locks, {{"ILCUCODE", Value("S2")}, {"ILMGCODE", Value("M1")}});
    EXPECT_FALSE(may("S2", "K1", "G1", "P1", "B1"));
    EXPECT_EQ(ui.shown.back().text, "Lock Invoice With Combination S2");
    EXPECT_TRUE(may("S2", "K1", "G1", "P1", "XWILDX"));
    // Category and product: the message names the group too.
    add(*locks, {{"ILCATCODE", Value("K3")}, {"ILPDCODE", Value("P3")}});
    EXPECT_FALSE(may("S9", "K3", "G3", "P3", "B1"));
    EXPECT_EQ(ui.shown.back().text, "Lock Invoice With Combination K3 G3 P3");
    // Rows of shapes never sought lock nothing: supplier, category and product.
    add(*locks, {{"ILCUCODE", Value("S4")}, {"ILCATCODE", Value("K4")}, {"ILPDCODE", Value("P4")}});
    EXPECT_TRUE(may("S4", "K4", "G4", "P4", "B1"));
    EXPECT_EQ(ui.shown.size(), 3u);
    locks->CLOSE();
}
