#include "trade/taxsysitem.h"

#include "trade/testkit.h"

using namespace tradetest;

namespace {

// An owner whose rates may include tax, as the tax system of a document.
class RATESOWNER : public rt::Object {
    RT_CLASS(RATESOWNER)
public:
    // Read when the rate is asked for, not when the item is made: the first test turns it on
    // afterwards and TAXRT drops to 0.
    bool RATESINCLTAX = false;
};

class SecondEditionTaxItem : public TradeFixture {
protected:
    rt::Ref<RATESOWNER> owner;

    void SetUp() override {
        TradeFixture::SetUp();
        // Builds the class definition, which happens on the first call; creating by name in the
        // next line needs it.
        RATESOWNER::static_class();
        owner = rt::ref_cast<RATESOWNER>(rt::create("RATESOWNER"_sym));
        tax("V5", {{"TXRSTRATE", Value(5)},
                   {"TXPOSTAC", Value("SALES")},
                   {"TXABTFLAG", Value("B")},
                   {"TXABTRATE", Value(1)},
                   {"TXFQTYFLAG", Value(true)}});
        // M5 differs by TXMRPFLAG, which makes SITAXABLEAMT return MRPTAXABLE.
        tax("M5", {{"TXRSTRATE", Value(5)}, {"TXMRPFLAG", Value(true)}});
    }
    rt::Ref<TAXSYSITEM> item(const char* code, const char* kind) {
        return rt::ref_cast<TAXSYSITEM>(
            rt::create("TAXSYSITEM"_sym, {Value(owner), Value(taxes), Value(code), Value(kind)}));
    }
};

}  // namespace

const rt::Class& RATESOWNER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RATESOWNER>("RATESOWNER").creatable().ivar("RATESINCLTAX", &RATESOWNER::RATESINCLTAX).build();
    return c;
}

TEST_F(SecondEditionTaxItem, SettingsOfTheTaxTypeAndTheRateApplied) {
    auto s = item("V5", "S");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(s->TXCD)), "V5");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(s->PURCHAC)), "SALES");
    EXPECT_DOUBLE_EQ(s->NTAXRT, 5);
    EXPECT_DOUBLE_EQ(s->ABTRT, 1);
    EXPECT_EQ(rt::string_or_empty(s->ABTF), "B");
    EXPECT_TRUE(s->TXFQTYFLAG);
    EXPECT_DOUBLE_EQ(rt::access(Value(s), "TAXRT"_sym).number_value(), 5);
    owner->RATESINCLTAX = true;
    EXPECT_DOUBLE_EQ(s->TAXRT(), 0);
    EXPECT_DOUBLE_EQ(s->NTAXRT, 5);

    // COMPOSITION is set before the items are made and affects kind "S" only: the stored rate
    // itself becomes 0.
    set_sys("COMPOSITION"_sym, Value(true));
    EXPECT_DOUBLE_EQ(item("V5", "S")->NTAXRT, 0);
    EXPECT_DOUBLE_EQ(item("V5", "P")->NTAXRT, 5);
    // A code the table does not hold: an empty item.
    auto none = item("ZZ", "P");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(none->TXCD)), "");
    EXPECT_DOUBLE_EQ(none->NTAXRT, 0);
}

TEST_F(SecondEditionTaxItem, PostingAndTaxableAmounts) {
    set_sys("POSTDTLDISC"_sym, Value(false));
    set_sys("WDISCAC"_sym, Value(""));
    auto i = item("V5", "S");
    i->TOTVAL = 1000, i->DISCVAL = 50, i->CDTOTVAL = 100, i->CDDISCVAL = 5;
    // 1000 - 50 = 950. The next two also take off returns net of their discount, 100 - 5 = 95,
    // giving 855.
    EXPECT_DOUBLE_EQ(i->SIPOSTAMT(), 950);
    EXPECT_DOUBLE_EQ(i->PIPOSTAMT(), 855);
    EXPECT_DOUBLE_EQ(i->WSIPOSTAMT(), 855);
    EXPECT_DOUBLE_EQ(i->CDPOSTAMT(), 95);
    // 1000 - 50 - 100: the returns' discount of 5 is not added back here.
    EXPECT_DOUBLE_EQ(i->SITAXABLEAMT(), 850);
    set_sys("POSTDTLDISC"_sym, Value(true));
    set_sys("WDISCAC"_sym, Value("WDISC"));
    // With the settings on, discounts stay out of the posting: 1000, and 1000 - 100 = 900.
    EXPECT_DOUBLE_EQ(i->SIPOSTAMT(), 1000);
    EXPECT_DOUBLE_EQ(i->WSIPOSTAMT(), 900);
    // Rounded to 2 decimals; the taxable amount is not.
    i->TOTVAL = 10.005, i->DISCVAL = 0.001, i->CDTOTVAL = 0, i->CDDISCVAL = 0;
    EXPECT_DOUBLE_EQ(i->SITAXABLEAMT(), 10.004);
    EXPECT_DOUBLE_EQ(i->CDPOSTAMT(), 0);

    auto m = item("M5", "S");
    m->MRPTAXABLE = 1234.5, m->TOTVAL = 1000;
    EXPECT_DOUBLE_EQ(m->SITAXABLEAMT(), 1234.5);
    // Zeroing between documents.
    rt::send(Value(m), "INITWITHZERO"_sym, {});
    // Sent by name, so this also covers the method's registration.
    EXPECT_DOUBLE_EQ(m->MRPTAXABLE, 0);
    EXPECT_DOUBLE_EQ(m->TOTVAL, 0);
}
