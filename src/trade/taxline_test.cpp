/*
 * Checks the tax engine from single items up to whole note lines, and the rounding they rest on.
 * The fixture tests write tax type rows, build items from them, and put the items into an engine
 * by hand, so the expected amounts can be worked out from the few columns each test sets. Several
 * tests call the same member both directly and by symbol through the runtime, since both ways must
 * agree. Amounts pile up in the items and the engine within a test, so the order of the steps
 * inside a test matters.
 */
#include "trade/taxline.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/runtime/text.h"

#include "platform/runtime/block.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// Helpers that build the three objects under test. A row must have been written with tax() before
// item() or engine() is asked for its code.
class TaxLineModel : public TradeFixture {
protected:
    // An item built from the tax type's row.
    rt::Ref<KNTAXSYSITEM> item(const char* code) {
        // The new item reads the row on which the table stands, so the seek has to come first.
        // engine() moves this one table from code to code, which works because each item keeps its
        // own copy of the values.
        taxes->seek(Value(code), false);
        auto i = rt::ref_cast<KNTAXSYSITEM>(rt::create("KNTAXSYSITEM"_sym, {Value(taxes)}));
        return i;
    }
    // An engine over items of the codes, in order.
    rt::Ref<KNTAXSYSTEM> engine(std::initializer_list<const char*> codes) {
        auto e = rt::ref_cast<KNTAXSYSTEM>(rt::create("KNTAXSYSTEM"_sym, {Value(), Value(), Value()}));
        for (const char* c : codes) e->ATAXTYPE.add(Value(item(c)));
        // The items go straight into ATAXTYPE, so the count is set by hand. It is the upper limit
        // for the current item's number; left at 0, no item could be selected.
        e->TAXITEMCOUNT = static_cast<uint32_t>(e->ATAXTYPE.size());
        return e;
    }
    // REINIT sets the method to "N" and the type to "B", so it must run before the two assignments
    // or it would overwrite them.
    static rt::Ref<CDAMTINFO> note(const char* method, const char* type) {
        auto n = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
        n->REINIT();
        n->CDTXMETHOD = method;
        n->CDTYPE = type;
        return n;
    }
};

}  // namespace

// Only "S" and "N" survive as surcharge bases; "X", a blank and a lower case "s" all become "T".
// The one rate column feeds RSTRT or CSTRT depending on TXCSTFLAG: 12.5 lands in RSTRT for V12,
// and 4 lands in CSTRT for C4, with the other field left at 0.
TEST_F(TaxLineModel, AnItemCopiesItsTaxTypeAndNormalisesSurchargeBases) {
    tax("V12", {{"TXDESC", Value("VAT 12.5")},
                {"TXPOSTAC", Value("SALE")},
                {"TXTAXAC", Value("VATAC")},
                {"TXRSTRATE", Value(12.5)},
                {"TXSCHRG", Value(10)},
                {"TXSCON", Value("S")},
                {"TXADSCHRG", Value(2)},
                {"TXADSCON", Value("X")},
                {"TXABTRATE", Value(1.5)},
                {"TXABTFLAG", Value("B")},
                {"TXMRPFLAG", Value(true)},
                {"TXABATERT", Value(35)},
                {"TXPROMORT", Value(3)}});
    tax("C4", {{"TXRSTRATE", Value(4)}, {"TXCSTFLAG", Value(true)}, {"TXSCON", Value("s")}});
    tax("C0", {{"TXCSTFLAG", Value(true)}, {"TXSCON", Value("N")}});
    auto v = item("V12");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(v->TAXCD)), "V12");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(v->SALEAC)), "SALE");
    // The sale and posting accounts both come from the single column TXPOSTAC.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(v->POSTAC)), "SALE");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(v->TAXAC)), "VATAC");
    EXPECT_DOUBLE_EQ(v->TAXRT, 12.5);
    EXPECT_DOUBLE_EQ(v->RSTRT, 12.5);
    EXPECT_DOUBLE_EQ(v->CSTRT, 0);
    EXPECT_EQ(rt::string_or_empty(v->SCON), "S");
    EXPECT_EQ(rt::string_or_empty(v->ADSCON), "T");
    EXPECT_EQ(rt::string_or_empty(v->ABTFLAG), "B");
    EXPECT_DOUBLE_EQ(v->ABTRT, 1.5);
    EXPECT_TRUE(v->TXMRPFLAG);
    EXPECT_DOUBLE_EQ(v->TXABATERT, 35);
    EXPECT_DOUBLE_EQ(v->TXPROMORT, 3);
    EXPECT_FALSE(v->CSTFLAG());
    auto c = item("C4");
    EXPECT_EQ(rt::string_or_empty(c->SCON), "T");  // lower case is not a base letter
    EXPECT_DOUBLE_EQ(c->CSTRT, 4);
    EXPECT_DOUBLE_EQ(c->RSTRT, 0);
    EXPECT_TRUE(c->CSTFLAG());
    auto z = item("C0");
    EXPECT_EQ(rt::string_or_empty(z->SCON), "N");
    EXPECT_FALSE(z->CSTFLAG());                      // a central type of rate 0
    EXPECT_EQ(rt::string_or_empty(z->ADSCON), "T");  // blank becomes "T"
}

// The base letter picks what the percentage is taken on: "T" the tax, "S" the taxable amount, "N"
// both together. With 5% on taxable 100 and tax 10 that gives 0.5, 5 and 5.5. The additional
// surcharge of "N" is 1% of 110, or 1.1, so the first surcharge is not part of its base.
TEST_F(TaxLineModel, SurchargesOnTheirBases) {
    tax("T", {{"TXRSTRATE", Value(10)}, {"TXSCHRG", Value(5)}, {"TXSCON", Value("T")}});
    tax("S", {{"TXRSTRATE", Value(10)}, {"TXSCHRG", Value(5)}, {"TXSCON", Value("S")}, {"TXADSCHRG", Value(1)}});
    tax("N", {{"TXRSTRATE", Value(10)},
              {"TXSCHRG", Value(5)},
              {"TXSCON", Value("N")},
              {"TXADSCHRG", Value(1)},
              {"TXADSCON", Value("N")}});
    struct Case {
        const char* code;
        double sc, adsc, total;
    };
    // Taxable 100, tax 10.
    const Case cases[] = {{"T", 0.5, 0, 10.5}, {"S", 5, 0.1, 15.1}, {"N", 5.5, 1.1, 16.6}};
    for (const Case& c : cases) {
        auto i = item(c.code);
        EXPECT_DOUBLE_EQ(i->GETTAXAMT(100), 10) << c.code;
        // The tax comes first and the taxable amount second; swapping them would give "T" the
        // result of "S".
        EXPECT_DOUBLE_EQ(i->GETSCAMT(10, 100), c.sc) << c.code;
        EXPECT_DOUBLE_EQ(i->GETADSCAMT(10, 100), c.adsc) << c.code;
        EXPECT_DOUBLE_EQ(i->GETTAXSCAMOUNT(100), c.total) << c.code;
    }
    // Unrounded terms, a rounded total: 33.333 x 10% = 3.3333, + 5% = 0.166665.
    EXPECT_DOUBLE_EQ(item("T")->GETTAXSCAMOUNT(33.333), 3.5);
}

TEST_F(TaxLineModel, TaxWithExplicitRatesRoundsEachPartToItsDecimals) {
    struct Case {
        double taxable, rate, sc_rate, adsc_rate;
        const char *sc_on, *adsc_on;
        int tax_dec, sc_dec;
        double tax, sc, adsc, total;
    };
    // The second row shows the order of rounding: 12.5% of 10.01 is 1.25125, rounded to 1.25, and
    // the 10% surcharge is taken on that rounded tax, giving 0.125. The total 1.375 then rounds to
    // 1.38. In the fifth row the tax is 40, the surcharge 2% of 1040.07 or 20.8 to one decimal,
    // and the additional 1% falls on the tax alone, because "X" counts as "T".
    const Case cases[] = {
        // Decimals 0 count as 5: the tax is not rounded to whole units.
        {10.01, 12.5, 0, 0, "T", "T", 0, 0, 1.25125, 0, 0, 1.25},
        {10.01, 12.5, 10, 0, "T", "T", 2, 0, 1.25, 0.125, 0, 1.38},
        // The additional surcharge rounds to the surcharge decimals.
        {100, 4, 5, 2.5, "S", "N", 5, 2, 4, 5, 2.6, 11.6},
        {1000.07, 4, 2, 1, "N", "X", 2, 1, 40, 20.8, 0.4, 61.2},
        {-50, 5, 10, 0, "T", "T", 2, 2, -2.5, -0.25, 0, -2.75},
        {0, 5, 10, 10, "S", "N", 2, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A new output for each case, so that no part left over from the case before can pass as a
        // result.
        KNTAXSYSITEM::TaxAmounts out;
        const double total = KNTAXSYSITEM::GETTAXSCAMOUNTNEW(c.taxable, out, c.rate, c.sc_rate, c.adsc_rate, c.sc_on,
                                                             c.adsc_on, c.tax_dec, c.sc_dec);
        SCOPED_TRACE(c.taxable);
        EXPECT_DOUBLE_EQ(out.tax, c.tax);
        EXPECT_DOUBLE_EQ(out.surcharge, c.sc);
        EXPECT_DOUBLE_EQ(out.additional, c.adsc);
        EXPECT_DOUBLE_EQ(total, c.total);
    }
}

// Numbers run from 1, and 0 means that no item is current yet. Both setters return a number:
// set_curitemno gives the one now in force, even after a refused request, while SCANCURITEM gives
// 0 for an unknown code and leaves the current item alone.
TEST_F(TaxLineModel, CurrentItemByNumberAndByCode) {
    tax("A1", {});
    tax("B2", {});
    auto e = engine({"A1", "B2"});
    EXPECT_EQ(e->CURITEMNO(), 0u);
    EXPECT_EQ(rt::access(Value(e), "CURITEMNO"_sym).as_int(), 0);
    rt::assign(Value(e), "CURITEMNO"_sym, Value(2));
    EXPECT_EQ(e->CURITEMNO(), 2u);
    EXPECT_EQ(e->current()->TAXCD.string_value(), e->item(2)->TAXCD.string_value());
    // Outside 1 .. TAXITEMCOUNT nothing changes.
    EXPECT_EQ(e->set_curitemno(3), 2u);
    EXPECT_EQ(e->set_curitemno(0), 2u);
    // The code is found despite the blanks around it, and the item found becomes the current one.
    EXPECT_EQ(e->SCANCURITEM(Value("  A1  ")), 1u);
    EXPECT_EQ(e->CURITEMNO(), 1u);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(e->CURITEM, "TAXCD"_sym))), "A1");
    EXPECT_EQ(e->SCANCURITEM(Value("ZZ")), 0u);
    EXPECT_EQ(e->CURITEMNO(), 1u);
    // Every item, first to last.
    std::string seen;
    e->EVAL(Value(rt::make_block([&](rt::Args a) {
        seen += rt::alltrim(rt::string_or_empty(rt::access(a[0], "TAXCD"_sym)));
        return Value();
    })));
    EXPECT_EQ(seen, "A1B2");
    // The block answers whether its first item belongs before its second. With "greater than" the
    // codes run downwards, so B2 moves to place 1. Equal codes answer false, as a strict ordering
    // needs.
    e->SORT(Value(rt::make_block([](rt::Args a) {
        return Value(rt::string_or_empty(rt::access(a[0], "TAXCD"_sym)) >
                     rt::string_or_empty(rt::access(a[1], "TAXCD"_sym)));
    })));
    EXPECT_EQ(rt::alltrim(e->item(1)->TAXCD.string_value()), "B2");
}

TEST_F(TaxLineModel, NoteLinesByTaxMethodAndCategory) {
    tax("A1", {});
    auto e = engine({"A1"});
    // One item takes the amounts of all the steps below and is not cleared between them, so each
    // expected value depends on the steps before it.
    KNTAXSYSITEM& it = *e->item(1);
    double running = 0;

    // Taken by tax: the gross less both discounts; the lot discount apart.
    auto t = note("T", "R");
    t->MAMT = 100, t->MDISC = 5, t->MSDISC = 3, t->MLOTDISC = 2, t->MMRPTAXABLE = 150, t->MFMRPTAXABLE = 15;
    t->MPROMOAMT = 1.5, t->MABTAMT = 4, t->FABTAMT = 0.4, t->MFAMT = 10, t->MFDISC = 1;
    e->CCALCITVALUE(Value("A1"), Value(t), &running, it);
    // 100 - 5 - 3 = 92 goes to the item's value and 5 + 3 = 8 to its discount. The running total
    // instead rises by 100, the same as the gross.
    EXPECT_DOUBLE_EQ(it.CDVAL, 92);
    EXPECT_DOUBLE_EQ(it.CDDISC, 8);
    EXPECT_DOUBLE_EQ(it.CDLOTDISC, 2);
    EXPECT_DOUBLE_EQ(it.CDMRPTAXABLE, 150);
    EXPECT_DOUBLE_EQ(it.CDFMRPTAXABLE, 15);
    EXPECT_DOUBLE_EQ(it.CDPROMOAMT, 1.5);
    EXPECT_DOUBLE_EQ(it.CDABTAMT, 4);
    EXPECT_DOUBLE_EQ(it.FCDABTAMT, 0.4);
    EXPECT_DOUBLE_EQ(it.FCDVAL, 9);
    EXPECT_DOUBLE_EQ(it.FCDDISC, 1);
    EXPECT_DOUBLE_EQ(running, 100);

    // Not taken by tax: discounted amount plus total tax, by category.
    struct Case {
        const char* type;
        double KNTAXSYSITEM::*field;
    };
    const Case cases[] = {{"R", &KNTAXSYSITEM::CDRAMT},  {"E", &KNTAXSYSITEM::CDEAMT},  {"B", &KNTAXSYSITEM::CDBAMT},
                          {"D", &KNTAXSYSITEM::CDACAMT}, {"C", &KNTAXSYSITEM::CDACAMT}, {"N", &KNTAXSYSITEM::CDRAMT}};
    // Each note is worth 100 - 4 - 4 - 2 = 90 after discounts, plus tax and surcharges of 4 + 0.4
    // + 0.1, so 94.5.
    for (const Case& c : cases) {
        auto n = note("N", c.type);
        n->MAMT = 100, n->MDISC = 4, n->MSDISC = 4, n->MLOTDISC = 2, n->MTAXAMT = 4, n->MSCAMT = 0.4, n->MADSCAMT = 0.1;
        // Differences are compared because "R" and "N" share CDRAMT, and "D" and "C" share
        // CDACAMT, so the second of each pair starts from 94.5.
        const double before = it.*c.field, total_before = running;
        e->CCALCITVALUE(Value("A1"), Value(n), &running, it);
        EXPECT_DOUBLE_EQ(it.*c.field - before, 94.5) << c.type;
        EXPECT_DOUBLE_EQ(running - total_before, 94.5) << c.type;
    }
    // Two of the six notes, "D" and "C", went to CDACAMT: 2 x 94.5 = 189. The other four make up
    // ITXCDNOTAMT.
    EXPECT_DOUBLE_EQ(it.ITXCDACAMT(), 189);
    EXPECT_DOUBLE_EQ(it.ITXCDNOTAMT(), 94.5 * 4);

    // A plain value; a negative one too.
    e->CCALCITVALUE(Value(), Value(-12.344), &running, it);
    EXPECT_DOUBLE_EQ(it.CDVAL, 79.66);  // 92 - 12.344 rounded after the addition

    // MRP-to-MRP notes touch only the engine's totals.
    auto m = note("T", "R");
    m->MRPTOMRPFLAG = true, m->MAMT = 50, m->MDISC = 5;
    const double total_before = running;
    // With REPLFLAG off, 50 - 5 = 45 goes to MRPRECDAMT; the second call, with the flag on, adds
    // to MRPREPLAMT. That call goes by symbol with an empty running total, which must be accepted.
    e->CCALCITVALUE(Value(), Value(m), &running, it);
    m->REPLFLAG = true;
    rt::send(Value(e), "CCALCITVALUE"_sym, {Value(), Value(m), Value(), Value(e->item(1))});
    EXPECT_DOUBLE_EQ(e->MRPRECDAMT, 45);
    EXPECT_DOUBLE_EQ(e->MRPREPLAMT, 45);
    EXPECT_DOUBLE_EQ(running, total_before);
    EXPECT_DOUBLE_EQ(it.CDVAL, 79.66);

    // Zeroing between documents keeps the MRP-to-MRP totals; the note zeroing clears them.
    e->INITWITHZERO();
    EXPECT_DOUBLE_EQ(e->MRPRECDAMT, 45);
    e->INITWITHZEROCD();
    EXPECT_DOUBLE_EQ(e->MRPRECDAMT, 0);
    EXPECT_DOUBLE_EQ(e->MRPREPLAMT, 0);
    EXPECT_DOUBLE_EQ(it.CDVAL, 0);
    EXPECT_DOUBLE_EQ(it.CDACAMT, 0);
}

// The tax engine's rounding to hundredths (and to its other places) takes a
// short road for amounts near whole units: it must give the exact
// rounding's double, bit for bit, everywhere (sums of rounded amounts, halves, long fractions, signs,
// zeros, tiny and huge values, non-numbers).
TEST(Hundredths, TheShortRoadGivesTheExactRounding) {
    // Compares the stored bits, because == would take 0.0 and -0.0 as equal.
    auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    // Holds exact halves such as 0.125, decimals with no exact double such as 1.005 and 2.675, the
    // smallest positive double, and values whose hundredfold lies about 2^40.
    std::vector<double> xs = {0.0,     -0.0,    0.005,   -0.005,  0.015,   1.005,   2.675,    1.115,   0.125,
                              -0.125,  1e-9,    -1e-9,   4e-3,    0.0049999, 123456.785, 99.995, -99.995, 1e12 + 0.005,
                              1e15,    -1e15,   1e300,   5e-324,  std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                              0x1p40 / 100, -0x1p40 / 100, 0x1p40 / 100 + 0.003};
    // Sums of amounts rounded already, as the engine adds them.
    double running = 0;
    // The step swings between -3 and 3 times 12.34 while i * 0.01 makes it drift upwards. Adding
    // up to 0.010 in thousandths puts some sums on a half: i = 5 adds 0.005.
    for (int i = 0; i < 20000; ++i) {
        running = rt::round_half_away(running + (i % 7 - 3) * 12.34 + i * 0.01, 2);
        xs.push_back(running);
        xs.push_back(running + 0.001 * (i % 11));
        xs.push_back(-running * 1.0001);
    }
    // Quantities times rates and their halves.
    for (int q = 1; q < 200; ++q)
        for (double rate : {0.05, 1.25, 3.335, 12.5, 99.99, 17.375}) {
            xs.push_back(q * rate);
            xs.push_back(q * rate / 3);
            xs.push_back(-q * rate * 0.18);
            xs.push_back(q / 200.0 + 0.005);
        }
    // Doubles of every magnitude.
    uint64_t seed = 88172645463325252ULL;
    // A xorshift generator with a fixed start, so each run tests the same values. The start must
    // not be 0, which the shifts would never leave.
    for (int i = 0; i < 200000; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        // The top 53 bits over 2^53 give a fraction from 0 up to but not including 1, exact in a
        // double. The next line scales it by a power of two from -50 to 49 and takes the sign from
        // the lowest bit.
        const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
        xs.push_back((seed & 1 ? -1 : 1) * std::ldexp(unit, static_cast<int>(seed % 100) - 50));
    }
    // Taxes: amounts of hundredths times rates of a few decimals, per cent.
    for (int i = 1; i < 5000; ++i)
        for (double rate : {5.0, 12.5, 13.125, 4.0, 0.5})
            xs.push_back(rt::round_half_away(i * 1.37 + 0.01 * (i % 13), 2) * rate / 100);
    size_t wrong = 0;
    for (const double x : xs) {
        const double fast = trade::round2(x), exact = rt::round_half_away(x, 2);
        // A NaN has many bit patterns, so for it only being a NaN counts.
        const bool same = std::isnan(exact) ? std::isnan(fast) : bits(fast) == bits(exact);
        // Counts every mismatch but prints only the first five, in hexadecimal so that the exact
        // double can be read back.
        if (!same && ++wrong <= 5) ADD_FAILURE() << std::hexfloat << x << ": " << fast << " against " << exact;
    }
    EXPECT_EQ(wrong, 0u) << "of " << xs.size();
    // The same road at the other places the engines round to.
    for (const int d : {-1, 0, 1, 3, 4, 5, 9, 10}) {
        // Starts again for each number of places, so that each reports its own first five
        // mismatches.
        wrong = 0;
        for (const double x : xs) {
            const double fast = trade::round_to(x, d), exact = rt::round_half_away(x, d);
            const bool same = std::isnan(exact) ? std::isnan(fast) : bits(fast) == bits(exact);
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << std::hexfloat << x << " to " << d << ": " << fast << " against " << exact;
        }
        EXPECT_EQ(wrong, 0u) << "of " << xs.size() << " to " << d << " places";
    }
}

TEST(CreditDebitAmounts, AFreshRecordAndTheWorkedExample) {
    // This test has no fixture, so it registers the classes itself before one is created by name.
    trade::register_classes();
    auto n = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
    // Both texts are empty on a new record; the "N" and "B" defaults come from REINIT.
    EXPECT_EQ(n->CDTXMETHOD, "");
    EXPECT_EQ(n->CDTYPE, "");
    EXPECT_FALSE(n->MRPTOMRPFLAG || n->REPLFLAG);
    for (const char* p : {"TOTALTAX", "DISCOUNTEDAMT", "TOTALDISCOUNT", "NETAMT"})
        EXPECT_EQ(rt::access(Value(n), rt::Symbol(p)).number_value(), 0) << p;
    // The fields in their stored order.
    const std::vector<rt::Symbol> names = n->rt_class().ivar_names();
    const std::vector<const char*> order{
        "MAMT",     "MFAMT",       "MDISC",        "MFDISC",       "MABTAMT",   "FABTAMT",    "MTAXAMT",
        "MSCAMT",   "MADSCAMT",    "MMRPTAXABLE",  "MFMRPTAXABLE", "MPROMOAMT", "MSDISC",     "MFSDISC",
        "MLOTDISC", "MTAXABLEAMT", "MFTAXABLEAMT", "MRPTOMRPFLAG", "REPLFLAG",  "CDTXMETHOD", "CDTYPE"};
    // Stops the test here if names are too few, since the loop below indexes up to order.size().
    // Further names after these are allowed.
    ASSERT_GE(names.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(names[i], rt::Symbol(order[i])) << i;

    n->MAMT = 1000, n->MDISC = 50, n->MSDISC = 20, n->MLOTDISC = 10, n->MTAXAMT = 46, n->MSCAMT = 2.30,
    n->MADSCAMT = 1.15, n->MFAMT = 7;
    n->CDTYPE = "B", n->REPLFLAG = true;
    // The tax is 46 + 2.30 + 1.15 = 49.45 and the discounts 50 + 20 + 10 = 80. NETAMT adds the tax
    // to the undiscounted 1000, not to 920.
    const struct {
        const char* property;
        double value;
    } sums[] = {{"TOTALTAX", 49.45}, {"DISCOUNTEDAMT", 920}, {"TOTALDISCOUNT", 80}, {"NETAMT", 1049.45}};
    // Each pass ends by switching the signs, so the next one sees them reversed, and the third
    // shows that two switches restore the record. Texts and flags must stay as they were.
    for (double sign : {1.0, -1.0, 1.0}) {
        for (const auto& p : sums)
            EXPECT_NEAR(rt::access(Value(n), rt::Symbol(p.property)).number_value(), sign * p.value, 1e-9)
                << p.property;
        EXPECT_EQ(n->MFAMT, sign * 7);
        EXPECT_EQ(n->CDTYPE, "B");
        EXPECT_TRUE(n->REPLFLAG);
        EXPECT_TRUE(rt::is_true(rt::send(Value(n), "NAGATIVE"_sym, {})));
    }
}

TEST(CreditDebitAmounts, ReinitNegativeAndTotals) {
    trade::register_classes();
    auto n = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
    n->MAMT = 100, n->MDISC = 5, n->MSDISC = 3, n->MLOTDISC = 2, n->MTAXAMT = 4, n->MSCAMT = 1, n->MADSCAMT = 0.5;
    EXPECT_DOUBLE_EQ(n->TOTALTAX(), 5.5);
    EXPECT_DOUBLE_EQ(n->DISCOUNTEDAMT(), 90);
    EXPECT_DOUBLE_EQ(n->TOTALDISCOUNT(), 10);
    EXPECT_DOUBLE_EQ(n->NETAMT(), 105.5);
    rt::send(Value(n), "NAGATIVE"_sym, {});
    EXPECT_DOUBLE_EQ(rt::access(Value(n), "NETAMT"_sym).number_value(), -105.5);
    n->REPLFLAG = true;
    n->REINIT();
    EXPECT_DOUBLE_EQ(n->MAMT, 0);
    EXPECT_FALSE(n->REPLFLAG);
    EXPECT_EQ(n->CDTXMETHOD, "N");
    EXPECT_EQ(n->CDTYPE, "B");
}
