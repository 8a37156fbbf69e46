/*
 * Runs table classes against files made for each test: check() prepares a table, open() opens it
 * in a chosen order, and add() enters rows whose order of entry differs from the expected order
 * where sorting matters. The tests then seek or walk and compare what they read. Messages shown to
 * the user are collected in ui, so a test can also require that none appeared.
 */
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class FirstEditionMasters : public TablesFixture {
protected:
    // Found before the test kit's own add() inside these tests. A failed ASSERT leaves only this
    // function, so the calling test goes on.
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    // The product master opened in `order`, B "beta" entered in it and
    // then A "Zeta".
    rt::Ref<DBFSERVER> product_master(const char* order) {
        check("PRODMAS");
        auto p = open("PRODMAS", Value(true), Value(order));
        // Rows are not added to a table that failed to open; it is returned as it is, and the
        // callers assert used().
        if (!p->used()) return p;
        for (auto [code, name] : {std::pair{"B", "beta"}, std::pair{"A", "Zeta"}})
            add(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}});
        return p;
    }
};

TEST_F(FirstEditionMasters, SpecialRatesOfOneCustomerAreFoundByItsCode) {
    check("CURATES");
    auto r = open("CURATES", Value(true), Value("CU_RT"));
    add(*r, {{"CUCODE", Value("C1")}, {"PDCODE", Value("P1")}, {"MRP", Value(120)}});
    add(*r, {{"CUCODE", Value("C1")}, {"PDCODE", Value("P1")}, {"MRP", Value(95.5)}});
    // Entered last though its code sorts first, so the current row is not one of C1's when the
    // seek starts.
    add(*r, {{"CUCODE", Value("C0")}, {"PDCODE", Value("P1")}, {"MRP", Value(10)}});
    EXPECT_TRUE(r->seek(Value("C1"), false));
    EXPECT_EQ(shown(r->get("CUCODE"_sym)), "C1");
    EXPECT_TRUE(rt::is_access(*r, "CUSTTBL"_sym));
    EXPECT_TRUE(rt::is_access(*r, "PRODTBL"_sym));
}

TEST_F(FirstEditionMasters, AgentTablesChangeLogWithoutIndexAndProductMasterOrderNames) {
    check("LOG");
    EXPECT_TRUE(dir.exists("LOG.DBF"));
    EXPECT_FALSE(dir.exists("LOG.CDX"));

    // Small letters and surrounding blanks in the order name must be accepted.
    auto p = product_master(" pd_nm ");
    ASSERT_TRUE(p->used());
    Texts walked;
    for (p->go_top(); !p->eof(); p->skip(1)) walked.push_back(shown(p->get("PDCODE"_sym)));
    // Code order would give A, B, and so would a case-sensitive name order, since "Z" sorts before
    // "b". Only names compared without case put beta before Zeta.
    EXPECT_EQ(walked, (Texts{"B", "A"}));  // PDNMMAS: by name
    EXPECT_TRUE(rt::is_true(rt::send(*p, "SETORDER"_sym, {Value("PD_CD")})));
    EXPECT_TRUE(p->seek(Value("A"), false));
    EXPECT_TRUE(rt::is_true(rt::send(*p, "SETORDER"_sym, {Value("PDGPMAS")})));
    EXPECT_TRUE(ui.shown.empty());
    // An unknown order must give FALSE and exactly one error box; the line before makes sure none
    // was shown earlier.
    EXPECT_FALSE(rt::is_true(rt::send(*p, "SETORDER"_sym, {Value("PD_SH")})));  // not a tag of this table
    EXPECT_EQ(ui.count("error"), 1u);
    EXPECT_TRUE(dir.exists("PRODMAS.CDX"));
}

TEST_F(FirstEditionMasters, ProductMasterHeldAsATableTakesTheProductTablesOrderNames) {
    auto p = product_master("PD_CD");
    ASSERT_TRUE(p->used());
    // Code that holds it by the base class names the product table's order,
    // as it would sending the name.
    DBFSERVER& t = *p;
    // Called directly through the base class instead of being sent by name, so the translation of
    // order names must work on this path too.
    EXPECT_TRUE(t.SETORDER(Value("PD_NM"), Value()));
    EXPECT_TRUE(t.seek(Value("ZETA"), false));
    EXPECT_EQ(shown(t.get("PDCODE"_sym)), "A");
    EXPECT_TRUE(t.SETORDER(Value("PD_CD"), Value()));
    EXPECT_TRUE(t.seek(Value("B"), false));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(FirstEditionMasters, AttributesOfAProductComeTogether) {
    check("ATLIST");
    auto l = open("ATLIST", Value(true), Value("AL_PDAT"));
    add(*l, {{"ALATCODE", Value("BNR")}, {"ALPDCODE", Value("P1")}});
    add(*l, {{"ALATCODE", Value("XYZ")}, {"ALPDCODE", Value("P2")}});
    add(*l, {{"ALATCODE", Value("ABC")}, {"ALPDCODE", Value("P1")}});
    // The code is padded to its full 12 characters so that the key's product part matches exactly.
    // BNR was entered before ABC, so reading ABC first shows that attributes are sorted within the
    // product.
    EXPECT_TRUE(l->seek(Value(rt::padr("P1", 12)), false));
    EXPECT_EQ(shown(l->get("ALATCODE"_sym)), "ABC");
    l->skip(1);
    EXPECT_EQ(shown(l->get("ALATCODE"_sym)), "BNR");
}

TEST_F(FirstEditionMasters, NewBankTableTakesTheCustomersBanks) {
    check("CUSTOMER");
    {
        // The block drops this reference to the customer table before check("BANKMAS") reads the
        // customers.
        auto c = open("CUSTOMER");
        add(*c, {{"CUCODE", Value("C1")},
                 {"CUBANK", Value("State Bank")},
                 {"CUBADDRESS", Value("Main Road")},
                 {"CUSTATION", Value("Pune")}});
        add(*c, {{"CUCODE", Value("C2")}});
        add(*c, {{"CUCODE", Value("C3")}, {"CUBANK", Value("State Bank")}, {"CUBADDRESS", Value("Other")}});
        add(*c, {{"CUCODE", Value("C4")}, {"CUBANK", Value("City Bank")}});
    }
    check("BANKMAS");
    // Four customers give two banks: C2 names none, and C3 repeats State Bank, whose address stays
    // the one from C1.
    EXPECT_EQ(column("BANKMAS", "BANKNAME"), (Texts{"State Bank", "City Bank"}));
    EXPECT_EQ(column("BANKMAS", "BANKADD1"), (Texts{"Main Road", ""}));
    EXPECT_EQ(column("BANKMAS", "BANKSTN"), (Texts{"Pune", ""}));

    check("BANKLET");
    auto b = open("BANKLET", Value(true), Value("BL_CD"));
    add(*b, {{"BLDATE", date(2024, 2, 1)}, {"BLORDNO", Value("O1")}, {"BLSTOCKIST", Value("C1")}});
    // The key is the date as YYYYMMDD, the order number padded to 10 characters, then the
    // stockist.
    EXPECT_TRUE(b->seek(Value("20240201O1        C1"), false));
}

TEST_F(FirstEditionMasters, AddressBookBaseOpensWhatItIsGiven) {
    old_table("NAMES.DBF", {"CSCD C 7 0"}, {{{"CSCD", Value("A1")}}});
    auto s = rt::ref_cast<DBFSERVER>(rt::create("PADBFSERVER"_sym, {Value("NAMES")}));
    ASSERT_TRUE(s->used());
    EXPECT_EQ(column(*s, "CSCD"), (Texts{"A1"}));
    // The base class describes no fields of its own, yet the column above can be read because it
    // comes from the file.
    EXPECT_TRUE(s->fielddesc().empty());
}
