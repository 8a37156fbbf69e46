#include "trade/sales.h"

#include "trade/testkit.h"

using namespace tradetest;

namespace {

// A line array: quantity, free, rate, discount and type, scheme discount
// and type, lot discount, sign, MRP per unit.
struct Line {
    double q = 0, f = 0, r = 0, d = 0;
    const char* dtype = "%";
    double sd = 0;
    const char* sdtype = "%";
    double lot = 0, sign = 1, mrp = 0;

    Value array() const {
        rt::Array a;
        for (Value v : {Value(q), Value(f), Value(r), Value(d), Value(dtype), Value(sd), Value(sdtype), Value("P1"),
                        Value("B1"), Value(), Value(lot), Value(sign), Value(mrp), Value(1)})
            a.add(v);
        return Value(a);
    }
};

class SalesEngine : public TradeFixture {
protected:
    void sale(const char* code, Row row) {
        row.push_back({"TXFLAG", Value("S")});
        tax(code, row);
    }
    rt::Ref<SITAXSYSTEM> engine(const Value& only = Value()) {
        return rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym, {Value(taxes), Value(), only}));
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.text);
        return out;
    }
};

}  // namespace

TEST_F(SalesEngine, OneItemPerSalesTaxTypeAndTheOtherAdjustmentCode) {
    set_sys("OTH_AC"_sym, Value("OTHADJ"));
    sale("A1", {{"TXPOSTAC", Value("OTHADJ")}});
    tax("P1", {{"TXFLAG", Value("P")}, {"TXPOSTAC", Value("OTHADJ")}});
    sale("B2", {{"TXPOSTAC", Value("SALES")}});
    sale("C3", {{"TXPOSTAC", Value("OTHADJ")}});
    auto e = rt::ref_cast<SITAXSYSTEM>(rt::create("SITAXSYSTEM"_sym));
    ui.shown.clear();  // built over no table: "No Tax Type Found"
    Value other;
    e->build(Value(taxes), Value(), &other);
    EXPECT_EQ(e->TAXITEMCOUNT, 3u);
    EXPECT_EQ(e->CURITEMNO(), 3u);  // the last item is current
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(other)), "C3");
    EXPECT_EQ(engine(Value("B2"))->TAXITEMCOUNT, 1u);
    EXPECT_TRUE(boxes().empty());
}

// The items are what the array holds at each look-up: swapped in place (as
// SORT swaps them), replaced by an object that is no tax item or by a text,
// and put back.
TEST_F(SalesEngine, ItemsAreWhatTheArrayHoldsAtEachLookUp) {
    sale("A1", {});
    sale("B2", {});
    auto e = engine();
    ASSERT_EQ(e->TAXITEMCOUNT, 2u);
    const Value a1 = e->ATAXTYPE.at(1), b2 = e->ATAXTYPE.at(2);
    KNTAXSYSITEM* const first = e->item(1);
    KNTAXSYSITEM* const second = e->item(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(e->SCANCURITEM(Value("B2")), 2u);
    e->ATAXTYPE.at(1) = b2;
    e->ATAXTYPE.at(2) = a1;
    EXPECT_EQ(e->item(1), second);
    EXPECT_EQ(e->item(2), first);
    EXPECT_EQ(e->SCANCURITEM(Value("B2")), 1u);
    EXPECT_EQ(e->CURITEM.object_value(), b2.object_value());
    EXPECT_EQ(e->sale_item(1), dynamic_cast<SITAXSYSITEM*>(second));
    EXPECT_EQ(e->SCANCURITEM(Value("A1")), 2u);
    EXPECT_EQ(e->CURITEM.object_value(), a1.object_value());
    // The current item follows the array even when its number stays.
    e->ATAXTYPE.at(2) = b2;
    EXPECT_EQ(e->SCANCURITEM(Value("B2")), 1u);
    e->ATAXTYPE.at(1) = a1;
    EXPECT_EQ(e->SCANCURITEM(Value("A1")), 1u);
    EXPECT_EQ(e->CURITEM.object_value(), a1.object_value());
    EXPECT_EQ(e->sale_item(1), dynamic_cast<SITAXSYSITEM*>(first));
    e->ATAXTYPE.at(2) = a1;
    // A tax item that is no sales item is none to the sales engine.
    const Value plain(rt::create("KNTAXSYSITEM"_sym));
    e->ATAXTYPE.at(1) = plain;
    EXPECT_NE(e->item(1), nullptr);
    EXPECT_EQ(e->sale_item(1), nullptr);
    e->ATAXTYPE.at(1) = Value(rt::create("SITAXSYSTEM"_sym));
    ui.shown.clear();  // built over no table
    EXPECT_EQ(e->item(1), nullptr);
    EXPECT_EQ(e->SCANCURITEM(Value("B2")), 0u);
    e->ATAXTYPE.at(1) = Value("B2");
    EXPECT_EQ(e->item(1), nullptr);
    e->ATAXTYPE.at(1) = a1;
    EXPECT_EQ(e->item(1), first);
    EXPECT_EQ(e->SCANCURITEM(Value("A1")), 1u);
}

TEST_F(SalesEngine, SurchargeWithoutAccountOrNoSalesTypeLeavesNoItems) {
    sale("X1", {{"TXADSCHRG", Value(1)}});
    sale("X2", {{"TXSCHRG", Value(5)}, {"TXADSCHRG", Value(1)}, {"TXADSCHAC", Value("ADSC")}});
    tax("X3", {{"TXFLAG", Value("P")}});
    struct Case {
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {"X1", "Please Specify Correct Additional Surcharge A/c in TaxType X1     "},
        {"X2", "Please Specify Correct Surcharge A/c in TaxType X2     "},
        {"X3", "No Tax Type Found"},
        {"X9", "No Tax Type Found"},
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        auto e = engine(Value(c.code));
        EXPECT_EQ(e->TAXITEMCOUNT, 0u) << c.message;
        EXPECT_EQ(boxes(), std::vector<std::string>{c.message});
        // Every line is then refused, and nothing is added.
        ui.shown.clear();
        EXPECT_EQ(e->add_line(Value(taxes), Value(batches), Value(c.code), Line{1, 0, 10}.array()), 0u);
        EXPECT_EQ(boxes(), std::vector<std::string>{std::string("Undefined Sales Tax Type :") + c.code +
                                                    " in Invoice. Please Check. "});
    }
    // The whole table: the first faulty type empties the list.
    ui.shown.clear();
    EXPECT_EQ(engine()->TAXITEMCOUNT, 0u);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(SalesEngine, LineValuesByDiscountKindSignAndFreeQuantity) {
    sale("V", {});
    sale("ICA", {{"TXABTRATE", Value(2)}, {"TXABTFLAG", Value("A")}});
    sale("ICB", {{"TXABTRATE", Value(2)}, {"TXABTFLAG", Value("B")}});
    struct Case {
        const char* code;
        Line line;
        double gross, net, wsnet, ic;
    };
    const Case cases[] = {
        // The free fraction .05 is counted inside the quantity: 9.95 x 10.
        {"V", {10, 2.05, 10}, 99.5, 99.5, 99.5, 0},
        // Percentages: scheme 5% of 100, then 10% of the rest.
        {"V", {10, 0, 10, 10, "%", 5, "%"}, 100, 85.5, 80.5, 0},
        // Amounts per unit ("R" and "W" alike).
        {"V", {10, 0, 10, 1, "W", 0.5, "R"}, 100, 85, 80, 0},
        // A reducing line shrinks by its discount: -100 less -20.
        {"V", {10, 0, 10, 2, "R", 0, "%", 0, -1}, -100, -80, -80, 0},
        {"V", {10, 0, 10, 10, "%", 0, "%", 0, -1}, -100, -90, -90, 0},
        // Free goods only: nothing charged.
        {"V", {0, 5, 10, 10}, 0, 0, 0, 0},
        // I.C. after the discounts (2% of 85.5) or before them (2% of 100).
        {"ICA", {10, 0, 10, 10, "%", 5, "%"}, 101.71, 87.21, 82.21, 1.71},
        {"ICB", {10, 0, 10, 10, "%", 5, "%"}, 102, 87.5, 82.5, 2},
    };
    auto e = engine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.line.q) + " " + c.line.dtype);
        e->INITWITHZERO();
        SaleLineTotals totals;
        const uint32_t n = e->add_line(Value(taxes), Value(batches), Value(c.code), c.line.array(), nullptr, &totals);
        ASSERT_GT(n, 0u);
        SITAXSYSITEM& it = *e->sale_item(n);
        EXPECT_DOUBLE_EQ(it.WODISCVAL, c.gross);
        EXPECT_DOUBLE_EQ(it.DISCTVAL, c.net);
        EXPECT_DOUBLE_EQ(it.WSDISCTVAL, c.wsnet);
        EXPECT_DOUBLE_EQ(it.ABTAMT, c.ic);
        EXPECT_DOUBLE_EQ(totals.ic, c.ic);
        EXPECT_DOUBLE_EQ(it.TAXVAL, 0);  // four arguments: no tax yet
        EXPECT_DOUBLE_EQ(totals.taxable, 0);
    }
}

TEST_F(SalesEngine, FreeGoodsAreValuedWhenTaxedOnFreeGoods) {
    sale("F", {{"TXFQTYFLAG", Value(true)}, {"TXRSTRATE", Value(12)}});
    sale("FG", {{"TXFQTYFLAG", Value(true)}, {"TXFQGVFLAG", Value(true)}});
    sale("FI", {{"TXFQTYFLAG", Value(true)}, {"TXABTRATE", Value(5)}, {"TXABTFLAG", Value("A")}});
    sale("NF", {});
    struct Case {
        const char* code;
        Line line;
        double free_gross, free_net, free_wsnet;
    };
    const Case cases[] = {
        {"F", {10, 2, 10, 10}, 20, 18, 18},  // 10% off the free value too
        {"F", {0, 5, 10}, 50, 50, 50},       // a line of free goods only
        {"F", {10, 2, 10, 1, "R", 0, "%", 0, -1}, -20, -18, -18},
        {"FG", {10, 2, 10, 10}, 20, 20, 20},        // on the gross value
        {"FI", {10, 2, 10, 10}, 20.9, 18.9, 18.9},  // their I.C.: 5% of 18 = 0.9
        {"NF", {10, 2, 10, 10}, 0, 0, 0},
    };
    auto e = engine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.line.q));
        e->INITWITHZERO();
        const uint32_t n = e->add_line(Value(taxes), Value(batches), Value(c.code), c.line.array());
        SITAXSYSITEM& it = *e->sale_item(n);
        EXPECT_DOUBLE_EQ(it.FWODISCVAL, c.free_gross);
        EXPECT_DOUBLE_EQ(it.FDISCTVAL, c.free_net);
        EXPECT_DOUBLE_EQ(it.FWSDISCTVAL, c.free_wsnet);
    }
}

TEST_F(SalesEngine, TaxedLinesAddToTheRunningTotals) {
    sale("T12", {{"TXRSTRATE", Value(12)}, {"TXSCHRG", Value(5)}, {"TXSCHAC", Value("SC")}});
    sale("F12", {{"TXRSTRATE", Value(12)}, {"TXFQTYFLAG", Value(true)}});
    sale("BD", {{"TXRSTRATE", Value(10)}, {"TXBEFOREDS", Value(true)}});
    struct Case {
        const char* code;
        Line line;
        double extra;
        double net, after_extra, taxable, free_taxable, tax, surcharge;
    };
    const Case cases[] = {
        // 85.5 less an extra 10% = 76.95, less the lot discount 5: 71.95 taxed
        // at 12% = 8.634 with 5% surcharge on the tax = 0.4317.
        {"T12", {10, 0, 10, 10, "%", 5, "%", 5}, 10, 85.5, 71.95, 71.95, 0, 8.63, 0.43},
        // An extra discount below 0.01 (or negative) is not applied.
        {"T12", {10, 0, 10, 10, "%", 5, "%", 5}, 0.005, 85.5, 80.5, 80.5, 0, 9.66, 0.48},
        {"T12", {10, 0, 10, 10, "%", 5, "%", 5}, -5, 85.5, 80.5, 80.5, 0, 9.66, 0.48},
        // Free goods taxed: 90 + 18 at 12%.
        {"F12", {10, 2, 10, 10}, 0, 90, 90, 108, 18, 12.96, 0},
        // Tax before discount: the value before the line's discounts; no free goods.
        {"BD", {10, 2, 10, 10}, 0, 90, 90, 100, 0, 10, 0},
        // A reducing line.
        {"T12", {10, 0, 10, 0, "%", 0, "%", 0, -1}, 0, -100, -100, -100, 0, -12, -0.6},
        {"T12", {0, 0, 10}, 0, 0, 0, 0, 0, 0, 0},
    };
    auto e = engine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " extra " + std::to_string(c.extra));
        e->INITWITHZERO();
        SaleLineTotals t;
        t.net = 1000;  // running totals are added to
        const Value extra(c.extra);
        const uint32_t n = e->add_line(Value(taxes), Value(batches), Value(c.code), c.line.array(), &extra, &t);
        SITAXSYSITEM& it = *e->sale_item(n);
        EXPECT_DOUBLE_EQ(t.net, 1000 + c.net);
        EXPECT_DOUBLE_EQ(t.after_extra, c.after_extra);
        EXPECT_DOUBLE_EQ(it.DISTDISC, c.after_extra);
        EXPECT_DOUBLE_EQ(t.taxable, c.taxable);
        EXPECT_DOUBLE_EQ(t.free_taxable, c.free_taxable);
        EXPECT_DOUBLE_EQ(t.tax, c.tax);
        EXPECT_DOUBLE_EQ(it.TAXVAL, c.tax);
        EXPECT_DOUBLE_EQ(t.surcharge, c.surcharge);
        EXPECT_DOUBLE_EQ(t.lot, c.line.lot * c.line.sign);
    }
}

TEST_F(SalesEngine, TaxOnMrpTakesTheMrpValueOfTheChargedGoods) {
    sale("M", {{"TXRSTRATE", Value(12)}, {"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    sale("MA",
         {{"TXRSTRATE", Value(12)}, {"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}, {"TXLTEFLAG", Value(true)}});
    auto e = engine();
    Line l{10, 2, 10};
    l.mrp = 20;
    SaleLineTotals t;
    uint32_t n = e->add_line(Value(taxes), Value(batches), Value("M"), l.array(), nullptr, &t);
    EXPECT_DOUBLE_EQ(t.taxable, 240);  // (10 + 2) x 20
    EXPECT_DOUBLE_EQ(t.free_taxable, 40);
    EXPECT_DOUBLE_EQ(e->sale_item(n)->MRPTAXABLE, 240);
    EXPECT_DOUBLE_EQ(e->sale_item(n)->FMRPTAXABLE, 40);
    EXPECT_DOUBLE_EQ(e->sale_item(n)->FDISCTVAL, 0);  // no free value on an MRP type
    const Value extra(0);
    t = SaleLineTotals();
    n = e->add_line(Value(taxes), Value(batches), Value("MA"), l.array(), &extra, &t);
    // Abated MRP 12 on the 10 charged units: 120 at 12%.
    EXPECT_DOUBLE_EQ(t.taxable, 120);
    EXPECT_DOUBLE_EQ(t.tax, 14.4);
    EXPECT_DOUBLE_EQ(t.net, 100);
}

// A line's own totals (line_totals) are what add_line adds for it, bit for
// bit, over types of every road (free goods, I.C., tax before discount, MRP,
// surcharges), discount kinds, signs and an extra discount; the item's sums
// stay as they were.
TEST_F(SalesEngine, ALinesOwnTotalsAreThoseItAddsAndLeaveTheItemsSums) {
    sale("T12", {{"TXRSTRATE", Value(12)}, {"TXSCHRG", Value(5)}, {"TXSCHAC", Value("SC")}});
    sale("F12", {{"TXRSTRATE", Value(12)}, {"TXFQTYFLAG", Value(true)}});
    sale("FI",
         {{"TXRSTRATE", Value(5)}, {"TXFQTYFLAG", Value(true)}, {"TXABTRATE", Value(5)}, {"TXABTFLAG", Value("A")}});
    sale("BD", {{"TXRSTRATE", Value(10)}, {"TXBEFOREDS", Value(true)}});
    sale("MA",
         {{"TXRSTRATE", Value(12)}, {"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}, {"TXLTEFLAG", Value(true)}});
    Line with_mrp{7, 1, 13.37, 2.5};
    with_mrp.mrp = 21.5;
    const Line lines[] = {{10, 0, 10, 10, "%", 5, "%", 5},
                          {3, 2, 17.31, 1.25, "R", 0.5, "W", 0.1},
                          {10, 0, 10, 0, "%", 0, "%", 0, -1},
                          {0, 4, 9.99, 3},
                          {11, 1.5, 0.07},
                          with_mrp};
    auto whole = engine(), own = engine();
    for (const char* code : {"T12", "F12", "FI", "BD", "MA"})
        for (const Line& l : lines)
            for (double x : {0.0, 7.5}) {
                SCOPED_TRACE(std::string(code) + " " + std::to_string(l.q) + " extra " + std::to_string(x));
                const Value extra(x);
                const Value arr = l.array();
                const rt::Array items = arr.array_value();  // the line reads from it: kept while it is used
                const SaleItemLine read = SaleItemLine::of_array(items);
                SaleLineTotals a, b;
                a.net = b.net = 3.21;  // running totals are added to on both roads
                const uint32_t n = whole->add_line(Value(taxes), Value(batches), Value(code), read, &extra, &a);
                ASSERT_NE(n, 0u);
                ASSERT_EQ(own->line_totals(Value(taxes), Value(batches), Value(code), read, extra, b), n);
                // The tax alone: what the line's tax adds to nothing.
                SaleLineTotals from_nothing;
                whole->line_totals(Value(taxes), Value(batches), Value(code), read, extra, from_nothing);
                uint32_t taxed = 0;
                EXPECT_EQ(own->line_tax(Value(taxes), Value(batches), Value(code), read, extra, &taxed),
                          from_nothing.tax);
                EXPECT_EQ(taxed, n);
                const double* pa = &a.gross;
                const double* pb = &b.gross;
                for (size_t k = 0; k < sizeof(SaleLineTotals) / sizeof(double); ++k) EXPECT_EQ(pa[k], pb[k]) << k;
                const SITAXSYSITEM& it = *own->sale_item(n);
                for (double sum : {it.WODISCVAL, it.DISCTVAL, it.WSDISCTVAL, it.DISTDISC, it.TAXVAL, it.SCVAL,
                                   it.ADSCVAL, it.FTAXVAL, it.FDISCTVAL, it.MRPTAXABLE, it.FMRPTAXABLE, it.LOTDISC})
                    EXPECT_EQ(sum, 0);
            }
    // The whole road did add up: its item holds the lines' tax.
    EXPECT_NE(whole->sale_item(whole->SCANCURITEM(Value("T12")))->TAXVAL, 0);
}

// A run's taxes taken once for the same code and numbers are each line's
// own, bit for bit: lines that differ in one number only (each in turn),
// asked twice over, and an MRP type, which is worked out every time.
TEST_F(SalesEngine, TaxesKeptForARunAreEachLinesOwn) {
    sale("T12", {{"TXRSTRATE", Value(12)}, {"TXSCHRG", Value(5)}, {"TXSCHAC", Value("SC")}});
    sale("FI",
         {{"TXRSTRATE", Value(5)}, {"TXFQTYFLAG", Value(true)}, {"TXABTRATE", Value(5)}, {"TXABTFLAG", Value("A")}});
    sale("BD", {{"TXRSTRATE", Value(10)}, {"TXBEFOREDS", Value(true)}});
    sale("MA",
         {{"TXRSTRATE", Value(12)}, {"TXMRPFLAG", Value(true)}, {"TXABATERT", Value(40)}, {"TXLTEFLAG", Value(true)}});
    const Line base{3, 2, 17.31, 1.25, "R", 0.5, "W", 0.1, 1, 21.5};
    std::vector<Line> lines(10, base);
    lines[1].q = 4;
    lines[2].f = 1;
    lines[3].r = 17.32;
    lines[4].d = 2.5;
    lines[5].dtype = "%";
    lines[6].sd = 1.5;
    lines[7].sdtype = "%";
    lines[8].lot = 0.2;
    lines[9].sign = -1;
    auto run = engine(), each = engine();
    const double epsilon = SITAXSYSTEM::epsilon();
    SaleLineTaxes kept(*run, Value(taxes), Value(batches), Value(0));
    for (int pass = 0; pass < 2; ++pass)
        for (const char* code : {"T12", "FI", "BD", "MA", "X9"})
            for (size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(std::string(code) + " line " + std::to_string(i) + " pass " + std::to_string(pass));
                const Value arr = lines[i].array();
                const rt::Array items = arr.array_value();
                SaleItemLine read = SaleItemLine::of_array(items);
                read.epsilon = epsilon;
                ui.shown.clear();
                const double own = each->line_tax(Value(taxes), Value(batches), Value(code), read, Value(0));
                const std::vector<std::string> told = boxes();
                ui.shown.clear();
                EXPECT_EQ(kept.tax(Value(code), read), own);
                // An unknown code is told at every line.
                EXPECT_EQ(boxes(), told);
            }
}

TEST_F(SalesEngine, NoteLinesByTaxCode) {
    sale("A1", {});
    sale("B2", {});
    auto e = engine();
    auto note = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
    note->REINIT();
    note->CDTYPE = "C";
    note->MAMT = 50;
    double running = 0;
    // A note on account without a tax code goes to the first item.
    EXPECT_EQ(e->add_note(Value("       "), Value(note), &running), 1u);
    EXPECT_DOUBLE_EQ(e->sale_item(1)->CDACAMT, 50);
    EXPECT_DOUBLE_EQ(running, 50);
    EXPECT_EQ(rt::send(Value(e), "CCALCITVALUE"_sym, {Value("B2"), Value(7.5)}).as_int(), 2);
    EXPECT_DOUBLE_EQ(e->sale_item(2)->CDVAL, 7.5);
    note->CDTYPE = "R";
    EXPECT_EQ(e->add_note(Value(""), Value(note), &running), 0u);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Undefined Tax Type : in Credit Note. Please Check."});
    EXPECT_DOUBLE_EQ(running, 50);
    // Zeroing between documents empties the note values as well.
    e->INITWITHZERO();
    EXPECT_DOUBLE_EQ(e->sale_item(1)->CDACAMT, 0);
}

TEST_F(SalesEngine, DocumentTotalsSpreadTheHeaderDiscountAndTaxEachItemAfresh) {
    sale("T12", {{"TXRSTRATE", Value(12)}, {"TXSCHRG", Value(5)}, {"TXSCHAC", Value("SC")}});
    sale("C4", {{"TXRSTRATE", Value(4)}, {"TXCSTFLAG", Value(true)}});
    auto e = engine();
    const uint32_t t12 = e->SCANCURITEM(Value("T12")), c4 = e->SCANCURITEM(Value("C4"));
    struct Case {
        double h;
        double distdisc, cdrval, tax, surcharge, after_discount, central;
    };
    // T12: lines worth 90 after their discounts with a lot discount of 5, a
    // note taken by tax of 18 and a return note of 30. C4: a line of 50.
    const Case cases[] = {
        // 72 less 10% = 64.8, less the lot discount: 59.8 at 12% = 7.176 -> 7.18;
        // the surcharge on the rounded tax: 0.359 -> 0.36.
        {10, 59.8, 27, 7.18 + 1.8, 0.36, 32.8 + 45, 1.8},
        {0, 67, 30, 8.04 + 2, 0.4, 37 + 50, 2},
        // Below the epsilon for the items, but the notes take it.
        {0.005, 67, 30, 8.04 + 2, 0.4, 37 + 50, 2},
        // A negative header discount raises the values.
        {-2, 68.44, 30.6, 8.21 + 2.04, 0.41, 37.84 + 51, 2.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        e->INITWITHZERO();
        e->add_line(Value(taxes), Value(batches), Value("T12"), Line{10, 0, 10, 10, "%", 0, "%", 5}.array());
        e->add_line(Value(taxes), Value(batches), Value("C4"), Line{5, 0, 10}.array());
        auto t = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
        t->REINIT();
        t->CDTXMETHOD = "T", t->CDTYPE = "R", t->MAMT = 20, t->MDISC = 2;
        e->add_note(Value("T12"), Value(t));
        auto r = rt::ref_cast<CDAMTINFO>(rt::create("CDAMTINFO"_sym));
        r->REINIT();
        r->CDTYPE = "R", r->MAMT = 30;
        e->add_note(Value("T12"), Value(r));
        for (int run = 0; run < 2; ++run) {  // a second run gives the same
            const SaleDocumentTotals d = e->finish(c.h);
            SITAXSYSITEM& it = *e->sale_item(t12);
            EXPECT_DOUBLE_EQ(it.DISTDISC, c.distdisc);
            EXPECT_DOUBLE_EQ(it.CDRVAL, c.cdrval);
            EXPECT_DOUBLE_EQ(d.tax, c.tax);
            EXPECT_DOUBLE_EQ(d.surcharge, c.surcharge);
            EXPECT_DOUBLE_EQ(d.after_discount, c.after_discount);
            EXPECT_DOUBLE_EQ(d.central_tax, c.central);
            EXPECT_DOUBLE_EQ(d.gross, 100 - 48 + 50);  // note amounts 18 + 30 off the gross
            EXPECT_DOUBLE_EQ(d.notes, 48);
            EXPECT_DOUBLE_EQ(d.net, 140);
            EXPECT_DOUBLE_EQ(d.lot, 5);
            EXPECT_DOUBLE_EQ(d.scheme, 0);
            EXPECT_EQ(e->CURITEMNO(), e->TAXITEMCOUNT);
        }
        EXPECT_DOUBLE_EQ(e->sale_item(c4)->STAXABLE(), c.h == 10 ? 45 : c.h == -2 ? 51 : 50);
    }
}

TEST_F(SalesEngine, TaxableValuesOfFreeGoodsMrpAndTaxFreeItems) {
    sale("F", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}});
    sale("FG", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}, {"TXFQGVFLAG", Value(true)}});
    sale("FB", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}, {"TXBEFOREDS", Value(true)}});
    sale("Z", {{"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    sale("M", {{"TXRSTRATE", Value(10)}, {"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(true)}});
    auto e = engine();
    Line l{10, 2, 10, 10};
    l.mrp = 20;
    for (const char* code : {"F", "FG", "FB", "Z", "M"})
        e->add_line(Value(taxes), Value(batches), Value(code), l.array());
    e->finish(10);
    struct Case {
        const char* code;
        double taxable, free, tax;
    };
    const Case cases[] = {
        {"F", 81 + 16.2, 16.2, 9.72},  // 90 and 18 less 10%
        {"FG", 81 + 20, 20, 10.1},     // no header discount on the free goods' gross value
        {"FB", 100 + 20, 20, 12},      // before discount: 100 and the free 20
        {"Z", 81, 40, 0},              // tax free: the value after discounts, no MRP
        {"M", 240, 40, 24},            // MRP: (10 + 2) x 20 with its free share 40
    };
    for (const Case& c : cases) {
        SITAXSYSITEM& it = *e->sale_item(e->SCANCURITEM(Value(c.code)));
        EXPECT_DOUBLE_EQ(it.STAXABLE(), c.taxable) << c.code;
        EXPECT_DOUBLE_EQ(it.STAXABLEOFFREE(), c.free) << c.code;
        EXPECT_DOUBLE_EQ(it.TAXVAL, c.tax) << c.code;
    }
    EXPECT_DOUBLE_EQ(e->sale_item(e->SCANCURITEM(Value("M")))->STAXABLEOFMRP(), 240);
    EXPECT_DOUBLE_EQ(e->sale_item(e->SCANCURITEM(Value("F")))->STAXABLEOFMRP(), 0);
}

TEST_F(SalesEngine, PostingAmountBeforeDiscountOnlyWhenTheDiscountIsPostedApart) {
    sale("T", {{"TXRSTRATE", Value(10)}});
    sale("Z", {});
    auto e = engine();
    for (const char* code : {"T", "Z"})
        e->add_line(Value(taxes), Value(batches), Value(code), Line{10, 0, 10, 10}.array());
    e->finish(0);
    SITAXSYSITEM& taxed = *e->sale_item(e->SCANCURITEM(Value("T")));
    SITAXSYSITEM& free = *e->sale_item(e->SCANCURITEM(Value("Z")));
    set_sys("DISC_AC"_sym, Value("       "));
    EXPECT_DOUBLE_EQ(taxed.POSTAMT(), 90);  // no discount account
    set_sys("DISC_AC"_sym, Value("DISC"));
    EXPECT_DOUBLE_EQ(taxed.POSTAMT(), 100);
    set_sys("ONLYTPDISC"_sym, Value(1));
    EXPECT_DOUBLE_EQ(taxed.POSTAMT(), 90);  // items with tax post their value after discount
    EXPECT_DOUBLE_EQ(free.POSTAMT(), 100);
    EXPECT_DOUBLE_EQ(rt::access(Value(&free), "POSTAMT"_sym).number_value(), 100);
}

TEST_F(SalesEngine, StockAndPackingLinesFeedTheEngineWithTheirDiscountFields) {
    set_sys("DISCTYPE"_sym, Value("R"));
    sale("V", {{"TXRSTRATE", Value(10)}});
    auto stock = open("STOCK");
    add(*stock, {{"STTXSEQNO", Value("V")},
                 {"STPDCODE", Value("P1")},
                 {"STBHNO", Value("B1")},
                 {"STQTYIN", Value(10)},
                 {"STFREEQTY", Value(1.05)},
                 {"STRATE", Value(100)},
                 {"STBOXSIZE", Value(10)},
                 {"STMRP", Value(150)},
                 {"STDISCOUNT", Value(1)},
                 {"STDISCTYPE", Value("R")},
                 {"STSDISCOUN", Value(5)},
                 {"STLOTDISC", Value(2)}});
    const rt::Array a = rt::send(Value(stock), "SICALCARRAY"_sym, {Value(1)}).array_value();
    ASSERT_EQ(a.size(), 14u);
    EXPECT_DOUBLE_EQ(const_cast<rt::Array&>(a).at(3).number_value(), 10);  // rate per unit
    EXPECT_EQ(rt::string_or_empty(const_cast<rt::Array&>(a).at(5)), "R");
    EXPECT_DOUBLE_EQ(const_cast<rt::Array&>(a).at(13).number_value(), 15);  // MRP per unit
    auto e = engine();
    EXPECT_EQ(rt::send(Value(stock), "CALCITVALUE"_sym, {Value(e), Value(taxes), Value(batches), Value(1)}).as_int(),
              1);
    // 9.95 charged at 10: 99.5; 5% scheme 4.975; 1 per unit 9.95: 84.575 -> 84.58.
    SITAXSYSITEM& it = *e->sale_item(1);
    EXPECT_DOUBLE_EQ(it.WODISCVAL, 99.5);
    EXPECT_DOUBLE_EQ(it.DISCTVAL, 84.58);
    EXPECT_DOUBLE_EQ(it.LOTDISC, 2);

    auto packing = open("PACKING");
    add(*packing, {{"PKTXSEQNO", Value("V")},
                   {"PKPDCODE", Value("P1")},
                   {"PKQTY", Value(4)},
                   {"PKRATE", Value(50)},
                   {"PKBOXSIZE", Value(5)},
                   {"PKDISCOUNT", Value(10)},
                   {"PKDISCTYPE", Value("%")}});
    e->INITWITHZERO();
    EXPECT_EQ(rt::send(Value(packing), "CALCITVALUE"_sym, {Value(e), Value(taxes), Value(batches), Value(-1)}).as_int(),
              1);
    EXPECT_DOUBLE_EQ(it.DISCTVAL, -36);  // 4 x 10 less 10%, reducing
}
