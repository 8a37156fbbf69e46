#include "trade/cdnotes.h"

#include "platform/runtime/functions.h"
#include "trade/taxline.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// The inputs of one note line; the defaults are the worked line: a sales
// return of 10 packs at 120 per box of 10, 5% discount, scheme discount 2
// per unit and a lot discount of 1.
struct Note {
    const char* category = "R";
    int option = 1;
    double qty = 10, amount = 0, b = 0, f = 0, price = 120, less_by = 0, disc = 5;
    const char* disc_type = "%";
    double box = 10;
    const char* code = "R4";
    const char* method = "T";
    double sd = 2;
    const char* sd_type = "R";
    double lot = 1;
    const char* basis = "";
    double mrp = 0, p26 = 0, tpr = 0;
    Value pm;
};

class NoteAmounts : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        tax("R4", {{"TXRSTRATE", Value(4)}});
        tax("BD", {{"TXRSTRATE", Value(4)}, {"TXBEFOREDS", Value(true)}});
        tax("ICF", {{"TXABTRATE", Value(10)}, {"TXABTFLAG", Value("A")}, {"TXICFQFLAG", Value(true)}});
        tax("FQ", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}});
    }
    rt::Ref<CDAMTINFO> calc(const Note& n) {
        const std::vector<Value> a{Value(taxes),
                                   Value(batches),
                                   Value(n.option),
                                   Value(n.category),
                                   Value("P1"),
                                   Value("B1"),
                                   Value(),
                                   Value(n.qty),
                                   Value(n.amount),
                                   Value(n.b),
                                   Value(n.f),
                                   Value(n.price),
                                   Value(n.less_by),
                                   Value(n.disc),
                                   Value(n.disc_type),
                                   Value(),
                                   Value(n.box),
                                   Value(n.code),
                                   Value(n.method),
                                   Value(n.sd),
                                   Value(n.sd_type),
                                   Value(n.lot),
                                   Value(),
                                   Value(n.basis),
                                   Value(n.mrp),
                                   Value(n.p26),
                                   Value(n.tpr),
                                   n.pm};
        return trade::CALCCDAMT(rt::Args(a));
    }
    Value pm(const char* ex, const char* td) {
        Value p(rt::create("PMINFO"_sym));
        rt::assign(p, "MEXFLAG"_sym, Value(ex));
        rt::assign(p, "MTDFLAG"_sym, Value(td));
        return p;
    }
};

}  // namespace

TEST_F(NoteAmounts, LineAmountsByCategoryOptionAndTaxType) {
    auto note = [](auto f) {
        Note n;
        f(n);
        return n;
    };
    struct Case {
        const char* what;
        Note n;
        double amount, disc, scheme, lot, taxable, tax;
        bool mrp_to_mrp = false, replacement = false;
    };
    const Case cases[] = {
        // 120 less 20 scheme, less 5% of 100, less 1 lot: all inside the amount.
        {"worked", Note{}, 94, 0, 0, 0, 94, 3.76},
        // Price difference: (100 - 20) / 10 per unit on 5 units, no less-by percentage.
        {"price difference", note([](Note& n) {
             n.category = "P", n.qty = 5, n.price = 100, n.less_by = 20, n.disc = 0, n.sd = 0, n.lot = 0;
         }),
         40, 0, 0, 0, 40, 1.6},
        // Less-by is a percentage of the value for other categories.
        {"less by", note([](Note& n) { n.less_by = 10, n.disc = 0, n.sd = 0, n.lot = 0; }), 108, 0, 0, 0, 108, 4.32},
        // Scheme 10 + 1 on 11 packs: 10 charged at 11.
        {"scheme", note([](Note& n) { n.qty = 11, n.b = 10, n.f = 1, n.price = 110, n.disc = 0, n.sd = 0, n.lot = 0; }),
         110, 0, 0, 0, 110, 4.4},
        {"on MRP basis", note([](Note& n) { n.basis = "M"; }), 94, 0, 0, 0, 0, 0, true},
        {"no tax", note([](Note& n) { n.method = "N"; }), 94, 0, 0, 0, 0, 0},
        // Tax before discount: the discounts stay apart, the tax is on 120.
        {"before discount", note([](Note& n) { n.code = "BD"; }), 120, 5, 20, 1, 120, 4.8},
        // ... but not under option 3.
        {"option 3", note([](Note& n) { n.code = "BD", n.option = 3; }), 94, 0, 0, 0, 94, 3.76},
        {"per unit discount", note([](Note& n) { n.disc = 0.5, n.disc_type = "R", n.sd = 0, n.lot = 0; }), 115, 0, 0, 0,
         115, 4.6},
        // Replacement received: the amount turns negative.
        {"replacement", note([](Note& n) { n.category = "T"; }), -94, 0, 0, 0, -94, -3.76, false, true},
        {"zero", note([](Note& n) { n.qty = 0, n.lot = 0; }), 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = calc(c.n);
        EXPECT_DOUBLE_EQ(r->MAMT, c.amount);
        EXPECT_DOUBLE_EQ(r->MDISC, c.disc);
        EXPECT_DOUBLE_EQ(r->MSDISC, c.scheme);
        EXPECT_DOUBLE_EQ(r->MLOTDISC, c.lot);
        EXPECT_DOUBLE_EQ(r->MTAXABLEAMT, c.taxable);
        EXPECT_DOUBLE_EQ(r->MTAXAMT, c.tax);
        EXPECT_EQ(r->MRPTOMRPFLAG, c.mrp_to_mrp);
        EXPECT_EQ(r->REPLFLAG, c.replacement);
        EXPECT_EQ(r->CDTYPE, c.n.category);
    }
}

TEST_F(NoteAmounts, AmountOnlyNotesOnAccount) {
    Note n;
    n.category = "C", n.amount = 250;
    auto r = calc(n);
    EXPECT_DOUBLE_EQ(r->MAMT, 250);
    EXPECT_EQ(r->CDTXMETHOD, "N");
    EXPECT_DOUBLE_EQ(r->MTAXAMT, 0);
    n.category = "D";
    EXPECT_DOUBLE_EQ(calc(n)->MAMT, -250);
    // Without an amount a note on account is valued like any line (debit: negative).
    n.amount = 0;
    EXPECT_DOUBLE_EQ(calc(n)->MAMT, -94);
}

TEST_F(NoteAmounts, ExciseAndTradeDiscountOfThePurchaseType) {
    struct Case {
        const char* what;
        int option;
        const char *ex, *td, *basis;
        double amount;
    };
    // 10 packs at 120 per box of 10, 10% discount, 20 per box of excise (or
    // 50 as the amount for trade discount).
    const Case cases[] = {
        {"amount for discount", 4, "N", "A", "", 115},   // 10% of 50
        {"excise on a P basis", 6, "E", "X", "P", 126},  // 120 + 20 less 10% of 140
        {"excise, other basis", 6, "E", "X", "", 108},   // no excise amount
        {"excise included", 4, "I", "R", "", 110},       // 10% of 120 - 20
        {"other option", 1, "E", "X", "P", 108},         // the purchase type does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Note n;
        n.option = c.option, n.pm = pm(c.ex, c.td), n.basis = c.basis, n.disc = 10, n.sd = 0, n.lot = 0;
        n.p26 = std::string(c.td) == "A" ? 50 : 20;
        EXPECT_DOUBLE_EQ(calc(n)->MAMT, c.amount);
    }
}

TEST_F(NoteAmounts, IcAndFreeGoodsShares) {
    Note n;
    n.code = "ICF", n.qty = 11, n.b = 10, n.f = 1, n.price = 110, n.disc = 0, n.sd = 0, n.lot = 0;
    auto r = calc(n);
    // 10% of 110 = 11, plus its free share 1.1.
    EXPECT_DOUBLE_EQ(r->MABTAMT, 12.1);
    EXPECT_DOUBLE_EQ(r->FABTAMT, 1.1);
    EXPECT_DOUBLE_EQ(r->MAMT, 122.1);
    n.qty = 10, n.b = 0, n.f = 1;  // no scheme quantity: all 10 are free, no free share
    r = calc(n);
    EXPECT_DOUBLE_EQ(r->FABTAMT, 0);
    n.code = "FQ", n.qty = 11, n.b = 10, n.f = 1, n.disc = 10;
    r = calc(n);
    // 110 less 10% = 99; the free tenth: 9.9 and its discount 1.1 -> 0.
    EXPECT_DOUBLE_EQ(r->MAMT, 99);
    EXPECT_DOUBLE_EQ(r->MFAMT, 9.9);
    EXPECT_DOUBLE_EQ(r->MFTAXABLEAMT, 9.9);
    EXPECT_DOUBLE_EQ(r->MTAXABLEAMT, 108.9);
    EXPECT_DOUBLE_EQ(r->MTAXAMT, 10.89);
}

TEST_F(NoteAmounts, SeriesLettersGiveTheOption) {
    struct Case {
        const char* series;
        int option;
    };
    for (const Case& c :
         {Case{"o", 1}, Case{"c", 2}, Case{"u", 2}, Case{"m", 3}, Case{"t", 4}, Case{"k", 5}, Case{"p", 6}})
        EXPECT_EQ(trade::GETCDOPT(Value(c.series)), c.option) << c.series;
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(rt::call_function("GETCDOPT"_sym, {Value("x")}).as_int(), 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Invalid series in crdrdtl");
}
