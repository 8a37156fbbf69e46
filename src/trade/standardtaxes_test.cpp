/*
 * Runs create_standard_tax_types on the fixture's tables and reads back what was stored. Helpers
 * list one column of a whole table or fetch one field of one tax type; the latter move the shared
 * taxes server to that row, and some checks then read from it directly. The cases cover a full
 * run, a repeated run and a run over existing rows, and a plain test checks the arithmetic of
 * GETREDUCEMRP.
 */
#include "trade/standardtaxes.h"

#include <algorithm>
#include <set>

#include "platform/runtime/functions.h"
#include "tables/kit/values.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class StandardTaxTypes : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        // The two rates differ in width, so 5 shows the padding in the texts while 12.5 fills the
        // picture.
        set_global("TAXRATE4"_sym, Value(5));
        set_global("TAXRATE12"_sym, Value(12.5));
        set_sys("TAXPRMPT"_sym, Value("VAT"));
    }
    // Opens a server of its own, so taxes keeps its place. Duplicates are kept, so a code stored
    // twice would change the count and the list.
    static std::vector<std::string> codes(const char* cls, const char* field) {
        auto t = make_server(cls, Value(2));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        t->CLOSE();
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // A field of the tax type of that code.
    std::string field(const char* code, const char* name) {
        // The code is padded to seven characters to match the key. The seek leaves taxes on the
        // row found, which later checks rely on.
        taxes->seek(Value(rt::padr(code, 7)), false);
        return rt::string_or_empty(taxes->get(rt::Symbol(name)));
    }
    double number(const char* code, const char* name) {
        taxes->seek(Value(rt::padr(code, 7)), false);
        return tables::num(taxes->get(rt::Symbol(name)));
    }
    // A code outside the set is answered FALSE; a code in the set that the lists do not have has
    // no effect.
    static void create(std::set<std::string> ticked, bool shown) {
        trade::create_standard_tax_types([&](const std::string& c) { return ticked.count(c) > 0; }, shown);
    }
};

}  // namespace

TEST_F(StandardTaxTypes, UnattendedRunCreatesEveryTypeAndAccount) {
    trade::create_standard_tax_types([](const std::string&) { return true; }, false);
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO").size(), 25u);
    // 25 posting accounts, 10 tax accounts for the types that have one, and the 6 claim accounts.
    EXPECT_EQ(codes("ACCOUNT", "ACISNO").size(), 41u);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(field("SV1", "TXDESC"), "VAT  5.00%");
    EXPECT_EQ(rt::alltrim(field("SV1", "TXTAXAC")), "OVAT1");
    EXPECT_EQ(field("SV1", "TXRPOSTAC"), "SRNTPCL");
    EXPECT_EQ(field("SV1", "TXEPOSTAC"), "SREXPCL");
    EXPECT_EQ(field("SV1", "TXBPOSTAC"), "SRBRKCL");
    EXPECT_EQ(field("C31", "TXBPOSTAC"), "PRBRKCL");
    EXPECT_EQ(field("SC1", "TXDESC"), " 5.00% Com");  // cut to the field's 10 characters
    EXPECT_EQ(field("C02", "TXDESC"), "CST 0% (12");
    // 12.5 / 112.5 is 11.1111... percent, kept to five decimals in the field.
    EXPECT_DOUBLE_EQ(number("SR2", "TXABATERT"), 11.11111);
    // SC2 carries its 12.5 in the ic_rate column, and its ordinary rate stays 0.
    EXPECT_DOUBLE_EQ(number("SC2", "TXABTRATE"), 12.5);
    EXPECT_DOUBLE_EQ(number("SC2", "TXRSTRATE"), 0);
    EXPECT_DOUBLE_EQ(number("C31", "TXRSTRATE"), 3);
    // Reads C31, where the number() call just above left taxes.
    EXPECT_TRUE(rt::is_true(taxes->get("TXCSTFLAG"_sym)));
    EXPECT_FALSE(rt::is_true(taxes->get("TXVATFLAG"_sym)));
    EXPECT_EQ(field("C31", "TXTAXDESC").substr(0, 3), "CST");
    EXPECT_TRUE(rt::is_true(taxes->get("TXCSTFLAG"_sym)));
    // VAT-inclusive on the sales VAT and the reimbursed types only.
    struct Incl {
        const char* code;
        bool incl, mrp;
    };
    // The rows are picked so that each flag appears without the other, both together and neither.
    for (const Incl& i : {Incl{"SV1", true, false}, Incl{"PV1", false, false}, Incl{"SM1", false, true},
                          Incl{"SR1", true, true}, Incl{"PR2", true, true}}) {
        taxes->seek(Value(rt::padr(i.code, 7)), false);
        EXPECT_EQ(rt::is_true(taxes->get("TXVATINCL"_sym)), i.incl) << i.code;
        EXPECT_EQ(rt::is_true(taxes->get("TXMRPFLAG"_sym)), i.mrp) << i.code;
        EXPECT_EQ(rt::is_true(taxes->get("TXFQTYFLAG"_sym)), i.mrp) << i.code;
    }
    auto accounts = make_server("ACCOUNT", Value(2), Value("AC_SR"));
    accounts->seek(Value(rt::padr("SVAT1", 7)), false);
    // Two spaces before 5.00: one from the text and one from the padded rate.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(accounts->get("ACNAME"_sym))), "SALES OF  5.00% TAXABLE GOODS");
    EXPECT_DOUBLE_EQ(tables::num(accounts->get("ACSCISNO"_sym)), 13);
    accounts->seek(Value(rt::padr("SVAT1R", 7)), false);
    // The print name has no full stop after Reimb, unlike the name, so this shows that the
    // separate print text was used.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(accounts->get("ACPNAME"_sym))), "SALES OF TAX Reimb  5.00% OF MRP");
    accounts->CLOSE();
}

TEST_F(StandardTaxTypes, TheShownDefaultsThenASecondRunChangesNothing) {
    const std::set<std::string> defaults{"SV0", "SV1", "SV2", "PV0", "PV1", "PV2", "C20", "C21", "C22"};
    create(defaults, true);
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"),
              (std::vector<std::string>{"C20", "C21", "C22", "PV0", "PV1", "PV2", "SV0", "SV1", "SV2"}));
    std::vector<std::string> accounts = codes("ACCOUNT", "ACISNO");
    // Nine posting accounts, four tax accounts (SV1, SV2, PV1, PV2) and the six claim accounts
    // make 19.
    EXPECT_EQ(accounts,
              sorted({"SVAT0", "SVAT1", "OVAT1", "SVAT2", "OVAT2", "PVAT0", "PVAT1", "IVAT1", "PVAT2", "IVAT2", "PC2S0",
                      "PC2S1", "PC2S2", "SREXPCL", "SRBRKCL", "SRNTPCL", "PREXPCL", "PRBRKCL", "PRNTPCL"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Create Tax Types");
    EXPECT_EQ(ui.shown[0].text, "Completed");
    // The same codes again: nothing may be doubled in either table.
    create(defaults, false);
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO").size(), 9u);
    EXPECT_EQ(codes("ACCOUNT", "ACISNO"), accounts);
}

TEST_F(StandardTaxTypes, ExistingTypesKeepTheirValuesAndGetOnlyMissingClaimAccounts) {
    // The stored rate of 4 differs from the setting of 5, so an overwrite would show. ZZ1 is in no
    // list and is not ticked, yet the claim walk must reach it.
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}, {"TXDESC", Value("OLD")}});
    tax("ZZ1", {{"TXRPOSTAC", Value("MYRET")}});
    create({"SV1", "SC1"}, false);
    EXPECT_DOUBLE_EQ(number("SV1", "TXRSTRATE"), 4);
    EXPECT_EQ(rt::alltrim(field("SV1", "TXDESC")), "OLD");
    EXPECT_EQ(field("SV1", "TXEPOSTAC"), "SREXPCL");
    // A blank letter counts as purchase; a filled account stays.
    EXPECT_EQ(rt::alltrim(field("ZZ1", "TXRPOSTAC")), "MYRET");
    EXPECT_EQ(field("ZZ1", "TXEPOSTAC"), "PREXPCL");
    EXPECT_EQ(field("ZZ1", "TXBPOSTAC"), "PRBRKCL");
    // SV1 gets its two accounts although the type itself was already there; SC1 has no tax account
    // and adds one.
    EXPECT_EQ(codes("ACCOUNT", "ACISNO"),
              sorted({"SVAT1", "OVAT1", "SVAT1C", "SREXPCL", "SRBRKCL", "SRNTPCL", "PREXPCL", "PRBRKCL", "PRNTPCL"}));
}

TEST(ReducedMrp, TaxShareOfATaxInclusivePrice) {
    EXPECT_DOUBLE_EQ(trade::GETREDUCEMRP(0), 0);
    // 4 / 104 is 3.846 percent: the share is of the price with tax, so it is below the rate.
    EXPECT_NEAR(trade::GETREDUCEMRP(4), 3.846153846, 1e-9);
    EXPECT_NEAR(trade::GETREDUCEMRP(12.5), 11.111111111, 1e-9);
    EXPECT_NEAR(trade::GETREDUCEMRP(5), 4.761904762, 1e-9);
}
