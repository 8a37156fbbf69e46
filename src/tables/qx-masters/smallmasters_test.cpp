/*
 * Checks the scheme, discount, tax and VAT tables of one edition through the runtime. The tests
 * open tables by class name, append rows, and compare what fields, methods and orders then answer
 * with worked values. The tax test writes a file in an older structure first, so that opening it
 * runs the upgrade. The shared fixture and the helpers come from the test kit.
 */
#include "tables/qx-masters/discount.h"
#include "tables/qx-masters/scheme.h"
#include "tables/qx-masters/taxvat.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class QxSmallMasters : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(QxSmallMasters, SchemeTextIsBasePlusFreeInFixedWidths) {
    auto s = open("C_SCHMST");
    ASSERT_TRUE(s->used());
    struct Case {
        double base, free;
        Value bw, fw;
        const char* text;
    };
    // Empty widths take the defaults 5 and 3: 10 becomes "   10" and 2 becomes "2  ". In the last
    // row the cut keeps the leading characters, so 1234.5 shows as "123".
    const Case cases[] = {
        {10, 2, Value(), Value(), "   10+2  "},
        {20, 5, Value(4), Value(3), "  20+5  "},
        {2.5, 0.5, Value(4), Value(3), " 2.5+0.5"},
        {9999, 1234.5, Value(3), Value(3), "999+123"},  // cut to the widths
    };
    for (const Case& c : cases) {
        // PRNSCHEME is handed only the widths, so it takes the quantities from the row just added.
        add(*s, {{"BASEQTY", Value(c.base)}, {"FREEQTY", Value(c.free)}});
        EXPECT_EQ(rt::string_or_empty(rt::send(Value(s), "PRNSCHEME"_sym, {c.bw, c.fw})), c.text) << c.base;
    }
    // The views open the tables' own files.
    auto v = open("CPDSCHMAS");
    EXPECT_EQ(rt::string_or_empty(v->CNAME), "C_SCHMST.DBF");
    EXPECT_EQ(rt::string_or_empty(open("PDCSCHMAS")->CNAME), "C_CSCHMS.DBF");
}

TEST_F(QxSmallMasters, DiscountRowsAnswerPartyAndTaxCodeByTheFamilyNames) {
    for (const char* cls : {"C_DISMST", "C_DICMST"}) {
        SCOPED_TRACE(cls);
        auto d = open(cls);
        ASSERT_TRUE(d->APPEND(Value()));
        Value v(d);
        rt::assign(v, "PARTYCD"_sym, Value("P01"));
        rt::assign(v, "TXCD"_sym, Value("VAT4"));
        d->COMMITANDUNLOCK();
        // The same two assignments must land in different columns: SUPCD and TXPCD for C_DISMST,
        // CUCD and TXSCD for C_DICMST.
        const bool supplier = std::string(cls) == "C_DISMST";
        // Character columns come back padded with blanks to their width, hence the trim before
        // comparing.
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(d->get(supplier ? "SUPCD"_sym : "CUCD"_sym))), "P01");
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(d->get(supplier ? "TXPCD"_sym : "TXSCD"_sym))), "VAT4");
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(v, "PARTYCD"_sym))), "P01");
    }
}

TEST_F(QxSmallMasters, TaxMasterUpgradeFillsTheAbatementRateOfMrpTypes) {
    // The old structure lacks ABATERT, TXINCLLTE and TXVATINCL, which are the columns the upgrade
    // looks for.
    old_file("C_TAXMST.DBF",
             {C("TXSEQNO", 7), F("TXABATERT", 8, 5), F("TXRSTRATE", 8, 4), L("TXMRPFLAG"), F("TXINCLINRT", 8, 5)},
             {{{"TXSEQNO", Value("MRP")},
               {"TXMRPFLAG", Value(true)},
               {"TXRSTRATE", Value(8)},
               {"TXABATERT", Value(3)},
               {"TXINCLINRT", Value(4)}},
              {{"TXSEQNO", Value("PLAIN")}, {"TXRSTRATE", Value(8)}}});
    auto t = open("C_TAXMST");
    ASSERT_TRUE(t->used());
    // The column ABATERT by its position; the symbol ABATERT reads the first
    // row's column TXABATERT, which stays as it was.
    const Value abatement(static_cast<int64_t>(t->area()->table().field_pos("ABATERT")));
    std::vector<double> filled;
    for (t->go_top(); !t->eof(); t->skip(1))
        filled.push_back(rt::send(Value(t), "FIELDGET"_sym, {abatement}).number_value());
    // The row MRP has its flag set and takes its tax rate 8; PLAIN has no flag and stays at 0.
    EXPECT_EQ(filled, (std::vector<double>{8, 0}));
    EXPECT_EQ(numbers(*t, "TXABATERT"), (std::vector<double>{3, 0}));
    EXPECT_EQ(numbers(*t, "ABATERT"), (std::vector<double>{3, 0}));
    // The included rate 4 of the first row is above zero and sets the flag; the second row was
    // given no rate.
    std::vector<Value> incl = column(*t, "TXINCLLTE");
    EXPECT_TRUE(rt::is_true(incl[0]));
    EXPECT_FALSE(rt::is_true(incl[1]));
    for (const Value& v : column(*t, "TXVATINCL")) EXPECT_FALSE(rt::is_true(v));
    // The older names read the same columns.
    t->go_top();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get("TXCD"_sym))), "MRP");
    EXPECT_DOUBLE_EQ(t->get("TAXRT"_sym).number_value(), 8);
}

TEST_F(QxSmallMasters, VatMonthKeysCarryTheMonthsLeadingZero) {
    auto v = open("C_VAT");
    ASSERT_TRUE(v->used());
    add(*v, {{"YEARNO", Value(2014)}, {"MONTHNO", Value(4)}});
    EXPECT_TRUE(v->seek(Value("201404"), false));
    EXPECT_EQ(v->get("YEARNO"_sym).as_int(), 2014);
    auto t = open("C_TXVAT");
    add(*t, {{"YEARNO", Value(2014)}, {"MONTHNO", Value(4)}, {"TXCD", Value("VAT")}, {"POSTAC", Value("AC1")}});
    EXPECT_TRUE(t->SETORDER(Value("TXVAT_MTP"), Value()));
    // VAT is filled to the seven characters of TXCD before the account follows; the account, last
    // in the key, may stay short.
    EXPECT_TRUE(t->seek(Value("201404VAT    AC1"), false));
    EXPECT_TRUE(t->SETORDER(Value("TXVAT_MN"), Value()));
    EXPECT_TRUE(t->seek(Value("201404"), false));

    auto c = open("CARDMAS");
    add(*c, {{"CARDNO", Value("1234")}});
    EXPECT_TRUE(c->seek(Value("1234"), false));  // the key " CARDNO" is the card number
}
