#include "trade/netrates.h"

#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class NetRates : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        set_sys("INCLUDETPR"_sym, Value(false));
        set_sys("COMPOSITION"_sym, Value(false));
        set_sys("INCLUDEVAT"_sym, Value(false));
        tax("TI", {{"TXINCL", Value(5)}});
        tax("TJ", {{"TXINCL", Value(12.5)}});
        tax("TL", {{"TXINCL", Value(5)}, {"TXINCLLTE", Value(true)}});
        tax("TM", {{"TXINCL", Value(10)}, {"TXMRPFLAG", Value(true)}});
        tax("TV", {{"TXINCL", Value(5)}, {"TXVATINCL", Value(true)}});
        tax("PI", {{"TXFLAG", Value("P")}, {"TXINCL", Value(5)}});
        tax("PM", {{"TXFLAG", Value("P")}, {"TXINCL", Value(5)}, {"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}});
        tax("SI", {{"TXFLAG", Value("S")}, {"TXINCL", Value(5)}});
    }
    double snet(double rate, const char* flag, double local, Value tpr, const char* code, double vat = 0,
                double mrp = 0) {
        const std::vector<Value> a{Value(rate), Value(flag),  Value(local), tpr,       Value("S"),
                                   Value(vat),  Value(taxes), Value(code),  Value(mrp)};
        return trade::CALC_SNETRATE(rt::Args(a));
    }
    // The sale-rate proposal for a purchase rate, MRP, flag, local tax and
    // TPR, previous MRP, TPR and sale rate, and the current sale rate.
    double proposal(double purchase, double mrp, double prev_mrp, double prev_sale, Value current) {
        std::vector<Value> a(25);
        a[0] = Value(taxes), a[1] = Value(batches), a[2] = Value("PI"), a[5] = Value(purchase);
        a[15] = Value(mrp), a[16] = Value("E"), a[17] = Value(4), a[18] = Value(0);
        a[21] = Value(prev_mrp), a[22] = Value(0), a[23] = Value(prev_sale), a[24] = current;
        return trade::CALCSALERATE(rt::Args(a));
    }
};

}  // namespace

TEST_F(NetRates, SaleRateFromTheMrp) {
    struct Case {
        const char* what;
        double rate;
        const char* flag;
        double local;
        const char* code;
        double mrp, expected;
    };
    const Case cases[] = {
        {"local tax extra", 100, "E", 4, "", 0, 104},
        {"included, raised to the next hundredth", 10.01, "I", 0, "TI", 0, 9.5},  // 0.5005 -> 0.51
        {"included, exact", 100, "I", 0, "TJ", 0, 87.5},
        {"included on the MRP", 40, "I", 0, "TM", 50, 35},
        {"extra local tax, but included for LTE", 100, "E", 4, "TL", 0, 98.8},  // 104 less 5.2
        {"extra local tax, not included", 100, "E", 4, "TI", 0, 104},
        {"VAT-inclusive rates stay", 100, "I", 0, "TV", 0, 100},
        {"unknown tax type", 100, "I", 0, "ZZ", 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(snet(c.rate, c.flag, c.local, Value(), c.code, 0, c.mrp), c.expected) << c.what;
    set_sys("INCLUDETPR"_sym, Value(true));
    EXPECT_DOUBLE_EQ(snet(100, "E", 4, Value(2), ""), 106.08);  // local tax on 102
    set_sys("COMPOSITION"_sym, Value(true));
    set_sys("INCLUDEVAT"_sym, Value(true));
    EXPECT_DOUBLE_EQ(snet(100, "I", 0, Value(), "", 3.333), 103.33);
}

TEST_F(NetRates, PurchaseRateFromTheTradeRate) {
    struct Case {
        const char* code;
        double trade, mrp;
        const char* flag;
        double expected;
    };
    const Case cases[] = {
        {"PI", 0, 0, "I", 77},       // no trade rate: unchanged
        {"PI", 100, 0, "E", 105},    // 5% included
        {"PM", 100, 200, "I", 106},  // on the MRP abated by 40%: 5% of 120
        {"PM", 100, 200, "E", 110},  // on the whole MRP
        {"SI", 100, 0, "I", 77},     // a sales tax type: unchanged
        {"ZZ", 100, 0, "I", 77},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(trade::CALCPURCHRATE(Value(taxes), 77, c.trade, c.mrp, Value(c.flag), Value(c.code)),
                         c.expected)
            << c.code << " " << c.trade;
}

TEST_F(NetRates, SaleRateProposalByBasis) {
    struct Case {
        const char* basis;
        double purchase, mrp, prev_mrp, prev_sale;
        Value current;
        double expected;
    };
    const Case cases[] = {
        {"PRT", 80, 100, 0, 0, Value(), 80},     {"PRT", 0, 100, 0, 0, Value(), 0},
        {"MLT", 80, 100, 0, 0, Value(), 104},    {"PAT", 0, 100, 0, 0, Value(), 104},  // no purchase rate: as MLT
        {"MAT", 0, 100, 0, 0, Value(), 104},     {"UDF", 80, 110, 100, 90, Value(), 99},
        {"UDF", 80, 110, 100, 0, Value(95), 95},  // nothing to keep in proportion
        {"XYZ", 80, 110, 100, 90, Value(), 99},  {"UDF", 80, 110, 0, 90, Value(), 0},
    };
    for (const Case& c : cases) {
        set_sys("SALRTBASIS"_sym, Value(c.basis));
        EXPECT_DOUBLE_EQ(proposal(c.purchase, c.mrp, c.prev_mrp, c.prev_sale, c.current), c.expected)
            << c.basis << " " << c.purchase;
    }
}

TEST_F(NetRates, NetPurchaseRateOfOneUnit) {
    tax("PV", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PUR")}, {"TXTAXAC", Value("VAT")}});
    tax("PS", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PUR")}, {"TXTAXAC", Value("PUR")}});
    tax("PN", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PUR")}, {"TXTAXAC", Value("")}});
    struct Case {
        const char* code;
        double charged, free, rate, disc, add;
        bool included;
        double rate_out, tax_out;
    } cases[] = {
        // 10 charged and 2 free at 100: 1000 and 50 of tax over 12 units;
        // tax booked to its own account comes out of the rate.
        {"PV", 10, 2, 100, 0, 0, false, 1000.0 / 12, 50.0 / 12},
        {"PS", 10, 2, 100, 0, 0, false, 1050.0 / 12, 50.0 / 12},
        {"PN", 10, 2, 100, 0, 0, false, 1050.0 / 12, 50.0 / 12},
        // A discount comes off before the tax.
        {"PV", 10, 0, 100, 10, 0, false, 90, 4.5},
        // The amount added only to a rate above a paisa.
        {"PI", 1, 0, 0.01, 0, 5, false, 0.01, 0},
        {"PI", 1, 0, 0.02, 0, 5, false, 5.02, 0},
        // Nothing bought.
        {"PV", 0, 0, 100, 0, 5, false, 0, 0},
        // Rates that hold the tax: no tax worked out; the unit's tax is
        // the tax the rate holds.
        {"PV", 2, 0, 105, 0, 0, true, 105, 5},
    };
    for (const Case& c : cases) {
        std::vector<Value> a(22);
        a[0] = Value(taxes), a[1] = Value(batches), a[2] = Value(c.code), a[3] = Value(c.charged);
        a[4] = Value(c.free), a[5] = Value(c.rate), a[6] = Value(1), a[7] = Value(c.disc), a[8] = Value(c.disc);
        a[9] = Value("%"), a[10] = Value(0), a[11] = Value("%"), a[12] = Value(0), a[13] = Value("");
        a[14] = Value(""), a[17] = Value("%"), a[18] = Value(0), a[20] = Value(c.included), a[21] = Value(c.add);
        double tax_per_unit = -1;
        EXPECT_NEAR(trade::CALC_PNETRATE(rt::Args(a), &tax_per_unit), c.rate_out, 1e-9) << c.code << " " << c.rate;
        EXPECT_NEAR(tax_per_unit, c.tax_out, 1e-9) << c.code << " " << c.rate;
        // By name the unit's tax goes to the 20th argument passed by reference.
        rt::ByRefCall call(a, {19});
        EXPECT_NEAR(rt::call_function("CALC_PNETRATE"_sym, call.args()).number_value(), c.rate_out, 1e-9);
        EXPECT_NEAR(a[19].number_value(), c.tax_out, 1e-9) << c.code << " " << c.rate;
    }
}

TEST_F(NetRates, SaleRateOnTheActualTax) {
    tax("PA", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXPOSTAC", Value("PUR")}, {"TXTAXAC", Value("VAT")}});
    // MRP 100, TPR 2, bought at 80 with 3.20 of tax.
    auto proposal_on = [&](const char* basis) {
        set_sys("SALRTBASIS"_sym, Value(basis));
        std::vector<Value> a(25);
        a[0] = Value(taxes), a[1] = Value(batches), a[2] = Value("PA"), a[5] = Value(80.0), a[6] = Value(1);
        a[9] = Value("%"), a[11] = Value("%"), a[15] = Value(100.0), a[16] = Value("E"), a[17] = Value(0);
        a[18] = Value(2.0), a[19] = Value("%"), a[20] = Value(0);
        return trade::CALCSALERATE(rt::Args(a));
    };
    EXPECT_NEAR(proposal_on("MAT"), 105.2, 1e-9);
    EXPECT_NEAR(proposal_on("PAT"), 83.2, 1e-9);
}

TEST_F(NetRates, ExpiryTests) {
    set_global("CURRENTDATE"_sym, date(2026, 3, 15));
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("EXPLIMIT"_sym, Value(90));
    const int32_t as_on = rt::ymd_to_day(2026, 3, 1);
    auto day = [](int32_t d) { return Value::date(d); };
    EXPECT_TRUE(trade::ISNEAREXPBH(day(as_on + 89), Value(), Value()));
    EXPECT_TRUE(trade::ISNEAREXPBH(day(as_on + 90), Value(), Value()));
    EXPECT_FALSE(trade::ISNEAREXPBH(day(as_on + 91), Value(), Value()));
    EXPECT_FALSE(trade::ISNEAREXPBH(Value::date(0), Value(), Value()));
    EXPECT_TRUE(trade::ISNEAREXPBH(day(as_on + 80), Value(), day(as_on - 20)));
    EXPECT_FALSE(trade::ISNEAREXPBH(day(as_on + 80), Value(), day(as_on)));
    EXPECT_TRUE(trade::ISNEAREXPBH(day(as_on + 100), day(as_on + 20), Value()));
    EXPECT_TRUE(trade::ISCEXPIREDBH(day(as_on), Value()));
    EXPECT_FALSE(trade::ISCEXPIREDBH(day(as_on + 1), Value()));
    EXPECT_TRUE(trade::ISCEXPIREDBH(day(as_on + 1), day(as_on + 1)));
    EXPECT_FALSE(trade::ISCEXPIREDBH(Value::date(0), Value()));
    set_sys("USEEXPIRY"_sym, Value(false));
    EXPECT_FALSE(trade::ISNEAREXPBH(day(as_on + 1), Value(), Value()));
    EXPECT_FALSE(trade::ISCEXPIREDBH(day(as_on - 1), Value()));
}

namespace {

// Net cost rates of batches worked out by hand from purchase lines of 10
// units at 10 less 10% trade discount, I.C. 2% after discounts (1.80),
// tax 5% of 91.80 (4.59).
class BatchNetRates : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        auto p = [&](const char* code, Row row) {
            row.push_back({"TXFLAG", Value("P")});
            row.push_back({"TXPOSTAC", Value("PURCH ")});
            tax(code, row);
        };
        // I.C. and tax posted with the purchase: both may stay in the cost.
        p("NA", {{"TXRSTRATE", Value(5)}, {"TXABTRATE", Value(2)}, {"TXABTAC", Value("PURCH")}});
        // I.C. and tax on accounts of their own.
        p("NI", {{"TXRSTRATE", Value(5)},
                 {"TXABTRATE", Value(2)},
                 {"TXABTAC", Value("IC AC")},
                 {"TXTAXAC", Value("TAX AC")}});
        // A VAT type: neither counts whatever the accounts.
        p("NV", {{"TXRSTRATE", Value(5)}, {"TXABTRATE", Value(2)}, {"TXVATFLAG", Value(true)}});
        p("NM", {{"TXRSTRATE", Value(10)}, {"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    }
    struct Line {
        const char* code = "NA";
        double qty = 10, free = 0, rate = 10;
        Value box;
        double td = 10, tpr = 0, bill = 0;
        Value mrp;
        bool promotion = false, add_tax = false, charged_only = false;
        Value count;
    };
    double rate(const Line& l) {
        Value pm(rt::create("PMINFO"_sym));
        rt::assign(pm, "MEXFLAG"_sym, Value("N"));
        rt::assign(pm, "MTDFLAG"_sym, Value("R"));
        rt::assign(pm, "MTPFLAG"_sym, Value(l.promotion));
        const std::vector<Value> a{Value(taxes),
                                   Value(batches),
                                   Value(l.code),
                                   Value(l.qty),
                                   Value(l.free),
                                   Value(l.rate),
                                   l.box,
                                   Value(0),
                                   Value(l.td),
                                   Value("%"),
                                   Value(0),
                                   Value("%"),
                                   Value(0),
                                   Value(l.tpr),
                                   Value(l.bill),
                                   Value("P1"),
                                   Value("B1"),
                                   l.mrp,
                                   Value(false),
                                   pm,
                                   Value(l.add_tax),
                                   Value(l.charged_only),
                                   l.count};
        const double direct = trade::CALCBHNETRT(rt::Args(a));
        EXPECT_DOUBLE_EQ(rt::call_function("CALCBHNETRT"_sym, rt::Args(a)).number_value(), direct);
        return direct;
    }
};

}  // namespace

TEST_F(BatchNetRates, CostByTheTaxTypesAccountsAndFlags) {
    struct Case {
        const char* what;
        void (*edit)(Line&);
        double expected;
    };
    const Case cases[] = {
        // 90 + 1.80 I.C. = 91.80 for 10 units.
        {"I.C. with the purchase", [](Line&) {}, 9.18},
        {"tax added too", [](Line& l) { l.add_tax = true; }, 9.64},
        {"own accounts", [](Line& l) { l.code = "NI", l.add_tax = true; }, 9.0},
        {"VAT type", [](Line& l) { l.code = "NV", l.add_tax = true; }, 9.0},
        // A box of 10 units: the rate of the box.
        {"box", [](Line& l) { l.code = "NI", l.box = Value(10); }, 90.0},
        // TPR of 1 a unit on (91.80 + 10) less a bill discount of 10%:
        // 90 + 10 - 10.18 = 89.82.
        {"promotion and bill discount", [](Line& l) { l.code = "NI", l.promotion = true, l.tpr = 1, l.bill = 10; },
         8.98},
        // Two free units share the cost: 91.80 / 12.
        {"free", [](Line& l) { l.free = 2; }, 7.65},
        {"free, charged only", [](Line& l) { l.free = 2, l.charged_only = true; }, 9.18},
        // A free fraction of .05 comes off the charged 10: 89.55 + 1.791 =
        // 91.34; by 9.95 units, or by 12 (the whole free part).
        {"free fraction, charged only", [](Line& l) { l.free = 2.05, l.charged_only = true; }, 9.18},
        {"free fraction", [](Line& l) { l.free = 2.05; }, 7.61},
        // Tax on the MRP: 10 x 20 at 10% = 20 on 100 at the rate.
        {"mrp", [](Line& l) { l.code = "NM", l.td = 0, l.mrp = Value(20), l.add_tax = true; }, 12.0},
        // The amounts of a return valued at -1: the rate of the line is negative.
        {"amount factor", [](Line& l) { l.count = Value(-1); }, -9.18},
        {"nothing bought", [](Line& l) { l.qty = 0; }, 0},
        {"quantities cancel", [](Line& l) { l.qty = 2, l.free = -2; }, 0},
        {"free goods only", [](Line& l) { l.qty = 0, l.free = 5; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line l;
        c.edit(l);
        EXPECT_DOUBLE_EQ(rate(l), c.expected);
    }
}

TEST_F(BatchNetRates, ABatchsOwnOpeningFiguresGiveTheRateOfItsPack) {
    // (quantity, free, price, excise, discount %, TPR, box, MRP, TD flag)
    auto rate = [&](double qty, double free, double price, double excise, double box, const char* td) {
        Value pm(rt::create("PMINFO"_sym));
        rt::assign(pm, "MEXFLAG"_sym, Value("N"));
        rt::assign(pm, "MTDFLAG"_sym, Value(td));
        rt::assign(pm, "MTPFLAG"_sym, Value(false));
        std::vector<Value> a{Value(taxes), Value(batches), Value("NA"), Value(qty),  Value(free), Value(price),
                             Value(excise), Value(10),     Value(0),    Value(-1),   Value(box),  Value(),
                             Value(false), pm,             Value(false), Value()};
        rt::ByRefCall call(a, {9});
        EXPECT_EQ(rt::call_function("GETBHNETRT"_sym, call.args()).logical_value(), true);
        EXPECT_DOUBLE_EQ(trade::GETBHNETRT(call.args()), a[9].number_value());
        return a[9].number_value();
    };
    // A pack of 10 units at 100: 10 a unit less 10% = 90, I.C. 1.80 and the
    // tax 4.59 kept in the cost (added always): 96.39 for the pack.
    EXPECT_DOUBLE_EQ(rate(10, 0, 100, 0, 10, "R"), 96.39);
    // No quantity: one unit, the same pack rate; free goods are dropped then.
    EXPECT_DOUBLE_EQ(rate(0, 5, 100, 0, 10, "R"), 96.39);
    // A negative quantity: nothing bought.
    EXPECT_DOUBLE_EQ(rate(-4, 2, 100, 0, 10, "R"), 0);
    // No box (or a box below one): the figures are per unit already.
    EXPECT_DOUBLE_EQ(rate(10, 0, 10, 0, 0, "R"), 9.64);
    // Two free units share the cost of ten: 96.39 x 10 / 12.
    EXPECT_DOUBLE_EQ(rate(10, 2, 100, 0, 10, "R"), 80.33);
    // With the purchase type's TD flag "A" the excise reaches the line as it
    // stands, else per unit of the box.
    auto direct = [&](double excise, const char* td) {
        Value pm(rt::create("PMINFO"_sym));
        rt::assign(pm, "MEXFLAG"_sym, Value("N"));
        rt::assign(pm, "MTDFLAG"_sym, Value(td));
        rt::assign(pm, "MTPFLAG"_sym, Value(false));
        const std::vector<Value> a{Value(taxes), Value(batches), Value("NA"), Value(10), Value(0), Value(10),
                                   Value(10),    Value(excise),  Value(10),   Value("%"), Value(0), Value("%"),
                                   Value(0),     Value(0),       Value(0),    Value(),    Value(), Value(0),
                                   Value(false), pm,             Value(true), Value(false), Value(1)};
        return trade::CALCBHNETRT(rt::Args(a));
    };
    EXPECT_DOUBLE_EQ(rate(10, 0, 100, 30, 10, "A"), direct(30, "A"));
    EXPECT_DOUBLE_EQ(rate(10, 0, 100, 30, 10, "R"), direct(3, "R"));
    EXPECT_NE(direct(30, "A"), direct(3, "A"));
}
