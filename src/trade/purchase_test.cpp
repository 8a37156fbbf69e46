/*
 * Drives PCALCAMT and the PITAXSYSTEM engine through a fixture's tax types table and compares the
 * amounts with worked figures. PurchaseLines turns a PLine into the positional argument list, so a
 * case states only what differs from a plain line. The first tests price single lines, by field
 * name and through kept field places. The later ones feed lines into an engine's items with
 * add_line and then call finish, which works out the document's totals from what the items hold.
 */
#include "trade/purchase.h"

#include <algorithm>
#include <iterator>

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// The inputs of one purchase line (the positions of PCALCAMT that matter).
struct PLine {
    // These defaults give a gross of 10 x 10 = 100, so a percentage in a case reads directly as an
    // amount.
    const char* code = "PV";
    double qty = 10, free = 0, rate = 10, p7 = 0, td = 0;
    const char* td_type = "%";
    double sd = 0;
    const char* sd_type = "%";
    double lot = 0;
    // Left empty rather than zero: a line without a quantity factor or amount factor is still
    // valued in full, as the plain cases show.
    Value qf, tpr, header, mrp, lti, af;
};

class PurchaseLines : public TradeFixture {
protected:
    // The two flags decide how p7 is read. With td "A" it is the amount the trade discount is
    // taken on: 10% of 30 = 3. Otherwise it is excise per unit, added to the value under ex "E" (2
    // x 10 = 20 on top) and already inside the rate under "I".
    Value pm(const char* ex, const char* td, bool tpr = false) {
        Value p(rt::create("PMINFO"_sym));
        rt::assign(p, "MEXFLAG"_sym, Value(ex));
        rt::assign(p, "MTDFLAG"_sym, Value(td));
        rt::assign(p, "MTPFLAG"_sym, Value(tpr));
        return p;
    }
    // PCALCAMT reads its arguments by position, so the empty values hold places and must keep
    // their number: the quantity factor is the 17th, the header discount the 21st and the amount
    // factor the 34th.
    std::vector<Value> args(const PLine& l, const Value& settings) {
        return {Value(taxes),
                Value(batches),
                Value(l.code),
                Value(l.qty),
                Value(l.free),
                Value(l.rate),
                Value(l.p7),
                Value(l.td),
                Value(l.td_type),
                Value(l.sd),
                Value(l.sd_type),
                Value(l.lot),
                Value(),
                Value(),
                Value(),
                Value(),
                l.qf,
                Value(),
                l.tpr,
                Value(),
                l.header,
                Value(),
                Value(),
                Value(),
                Value(),
                Value(),
                Value(),
                Value(),
                Value("P1"),
                Value("B1"),
                l.mrp,
                l.lti,
                settings,
                l.af};
    }
    // The codes differ from each other in one trait, so a case picks a tax rule by its code. "ZZ"
    // is left undefined on purpose, for the cases of an unknown type.
    void purchase_types() {
        auto p = [&](const char* code, Row row) {
            // Each row gets the purchase flag here; the engine makes items only of types that
            // carry "P".
            row.push_back({"TXFLAG", Value("P")});
            tax(code, row);
        };
        p("PV", {{"TXRSTRATE", Value(5)}});
        p("IC", {{"TXRSTRATE", Value(5)}, {"TXABTRATE", Value(2)}, {"TXABTFLAG", Value("A")}});
        p("PF", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}});
        p("PG", {{"TXRSTRATE", Value(10)}, {"TXFQTYFLAG", Value(true)}, {"TXFQGVFLAG", Value(true)}});
        p("PM", {{"TXRSTRATE", Value(10)}, {"TXMRPFLAG", Value(true)}});
        p("PB", {{"TXRSTRATE", Value(10)}, {"TXBEFOREDS", Value(true)}, {"TXFQTYFLAG", Value(true)}});
        p("PS", {{"TXRSTRATE", Value(10)}, {"TXSCHRG", Value(10)}, {"TXSCON", Value("N")}});
    }
};

}  // namespace

TEST_F(PurchaseLines, AmountsByPurchaseTypeDiscountKindAndTaxType) {
    purchase_types();
    struct Case {
        const char* what;
        PLine line;
        const char *ex, *td;
        bool tpr;
        // Cases fill these in order, so a new field belongs at the end with a default, or the
        // figures shift into the wrong amounts.
        double net, trade, scheme, excise, taxable, free_taxable, tax;
        double header = 0, tpr_amount = 0, lot = 0, ic = 0;
    };
    auto line = [](auto f) {
        PLine l;
        f(l);
        return l;
    };
    // Net leaves out the tax and the header discount; taxable is what the tax rate applies to. In
    // "excise in", 100 less 5 scheme and 20 excise is 75, so 10% trade discount is 7.5 and the net
    // 87.5. In "free goods", two free units add 2 x 10 less 10% = 18 to the taxable 90, while
    // "free on gross" adds the full 20. In "mrp", 10 x 20 = 200 is taxed although the net stays
    // 100.
    const Case cases[] = {
        {"percent", line([](PLine& l) { l.td = 10; }), "N", "R", false, 90, 10, 0, 0, 90, 0, 4.5},
        // The free fraction leaves the charged quantity; a negative rate counts as positive.
        {"per unit", line([](PLine& l) { l.free = 2.5, l.rate = -12, l.td = 2, l.td_type = "R"; }), "N", "R", false, 95,
         19, 0, 0, 95, 0, 4.75},
        // Trade discount on the amount given: no excise.
        {"on amount", line([](PLine& l) { l.p7 = 30, l.td = 10; }), "E", "A", false, 97, 3, 0, 0, 97, 0, 4.85},
        // Excise included: off the trade-discount base, no excise amount.
        {"excise in", line([](PLine& l) { l.p7 = 2, l.td = 10, l.sd = 5; }), "I", "R", false, 87.5, 7.5, 5, 0, 87.5, 0,
         4.375},
        // Excise on top: into the base and the net.
        {"excise on", line([](PLine& l) { l.p7 = 2, l.td = 10; }), "E", "X", false, 108, 12, 0, 20, 108, 0, 5.4},
        // Half the quantities valued; the lot discount is the whole line's.
        {"factor", line([](PLine& l) {
             // Five units count: gross 50, trade 2 x 5 = 10, scheme 10% of 50 = 5, lot 4 not
             // halved, so net 31. Taxable takes off the header's 4 and adds the TPR's 1 x 5: 31 -
             // 4 + 5 = 32.
             l.td = 2, l.td_type = "R", l.sd = 10, l.lot = 4, l.qf = Value(0.5), l.tpr = Value(1), l.header = Value(10);
         }),
         "N", "R", true, 31, 10, 5, 0, 32, 0, 1.6, 4, 5, 4},
        {"I.C. after discounts", line([](PLine& l) { l.code = "IC", l.td = 10; }), "N", "R", false, 91.8, 10, 0, 0,
         91.8, 0, 4.59, 0, 0, 0, 1.8},
        {"free goods", line([](PLine& l) { l.code = "PF", l.free = 2, l.td = 10; }), "N", "R", false, 90, 10, 0, 0, 108,
         18, 10.8},
        {"free on gross", line([](PLine& l) { l.code = "PG", l.free = 2, l.td = 10; }), "N", "R", false, 90, 10, 0, 0,
         110, 20, 11},
        // On the MRP: the header discount does not reach the taxable value.
        {"mrp", line([](PLine& l) { l.code = "PM", l.mrp = Value(20), l.lti = Value(false), l.header = Value(10); }),
         "N", "R", false, 100, 0, 0, 0, 200, 0, 20, 10},
        {"before discount", line([](PLine& l) { l.code = "PB", l.free = 2, l.td = 10; }), "N", "R", false, 90, 10, 0, 0,
         120, 20, 12},
        // A return valued with the amount factor -1.
        {"return", line([](PLine& l) { l.td = 10, l.lot = 3, l.af = Value(-1); }), "N", "R", false, -87, -10, 0, 0, -87,
         0, -4.35, 0, 0, -3},
        {"unknown type", line([](PLine& l) { l.code = "ZZ"; }), "N", "R", false, 100, 0, 0, 0, 100, 0, 0},
        {"zero", line([](PLine& l) { l.qty = 0; }), "N", "R", false, 0, 0, 0, 0, 0, 0, 0},
    };
    // The tax type's fields read by place, the places kept over the cases
    // (the table's row moving from type to type), and places kept for
    // another table found again; the row kept for a run that changes no tax
    // type, taken again by the same code on the row, sought again once the
    // table has moved: the same amounts as by name.
    trade::PurchaseTaxFields places, stale, rows;
    // An address that cannot be the tax types' table, so the places below must not be believed.
    stale.table = &stale;
    // All places name one field; amounts read through them would come out wrong, which shows
    // whether they were found again.
    std::fill(std::begin(stale.pos), std::end(stale.pos), size_t{1});
    rows.keep_row = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trade::PurchaseLineAmounts out;
        const auto a = args(c.line, pm(c.ex, c.td, c.tpr));
        // Road 0 uses kept places and road 1 the stale ones. Roads 2 to 4 share the kept row:
        // first use in this case, the same code again, then after the table has moved.
        for (int road = 0; road < 5; ++road) {
            trade::PurchaseTaxFields* const kept = road == 0 ? &places : road == 1 ? &stale : &rows;
            if (road == 4) taxes->go_top();
            SCOPED_TRACE(road);
            trade::PurchaseLineAmounts by_place;
            const double net = trade::PCALCAMT(rt::Args(a), &by_place, kept);
            EXPECT_DOUBLE_EQ(net, c.net);
            // Must stay in the order of the expected list below, as they are compared by index.
            // The TPR and lot amounts are checked only in the call by name.
            const double got[] = {by_place.trade,        by_place.scheme, by_place.excise, by_place.taxable,
                                  by_place.free_taxable, by_place.tax,    by_place.header, by_place.ic};
            const double want[] = {c.trade, c.scheme, c.excise, c.taxable, c.free_taxable, c.tax, c.header, c.ic};
            for (size_t i = 0; i < std::size(got); ++i) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
        }
        EXPECT_DOUBLE_EQ(trade::PCALCAMT(rt::Args(a), &out), c.net);
        EXPECT_DOUBLE_EQ(out.trade, c.trade);
        EXPECT_DOUBLE_EQ(out.scheme, c.scheme);
        EXPECT_DOUBLE_EQ(out.excise, c.excise);
        EXPECT_DOUBLE_EQ(out.taxable, c.taxable);
        EXPECT_DOUBLE_EQ(out.free_taxable, c.free_taxable);
        EXPECT_DOUBLE_EQ(out.tax, c.tax);
        EXPECT_DOUBLE_EQ(out.header, c.header);
        EXPECT_DOUBLE_EQ(out.tpr, c.tpr_amount);
        EXPECT_DOUBLE_EQ(out.lot, c.lot);
        EXPECT_DOUBLE_EQ(out.ic, c.ic);
        // The same line through the runtime's function lookup, where only the net comes back.
        EXPECT_DOUBLE_EQ(rt::call_function("PCALCAMT"_sym, rt::Args(a)).number_value(), c.net);
    }
}

TEST_F(PurchaseLines, SurchargeOnTaxableAndTaxFromTheTaxType) {
    purchase_types();
    trade::PurchaseLineAmounts out;
    PLine l;
    l.code = "PS";
    l.rate = 3.333;
    // 33.33 at 10% = 3.333; surcharge 10% of 33.33 + 3.333 = 3.6663.
    const auto a = args(l, pm("N", "R"));
    // The net is 10 x 3.333 alone; tax and surcharge are reported beside it, unrounded.
    EXPECT_DOUBLE_EQ(trade::PCALCAMT(rt::Args(a), &out), 33.33);
    EXPECT_DOUBLE_EQ(out.tax, 3.333);
    EXPECT_DOUBLE_EQ(out.surcharge, 3.6663);
}

namespace {

class PurchaseEngine : public PurchaseLines {
protected:
    // Passing a code limits the engine to that one tax type; an empty value takes the purchase
    // types of the table.
    rt::Ref<PITAXSYSTEM> engine(const Value& only = Value()) {
        return rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym, {Value(taxes), Value(), only}));
    }
    // With a quantity of 1 and no discounts, the rate is the gross the item receives. The result
    // is the item's position, 0 when none took the line.
    uint32_t feed(PITAXSYSTEM& e, const char* code, double rate) {
        PLine l;
        l.code = code, l.qty = 1, l.rate = rate;
        const auto a = args(l, pm("N", "R"));
        return e.add_line(rt::Args(a));
    }
};

}  // namespace

TEST_F(PurchaseEngine, ItemsOfPurchaseTypesAndTheOtherAdjustmentCode) {
    set_sys("OTH_AC"_sym, Value("OTHADJ"));
    tax("PV1", {{"TXFLAG", Value("P")}, {"TXPOSTAC", Value("OTHADJ")}});
    tax("PV2", {{"TXFLAG", Value("S")}, {"TXPOSTAC", Value("OTHADJ")}});
    tax("PV3", {{"TXFLAG", Value("P")}, {"TXPOSTAC", Value("OTHADJ")}});
    tax("PV10", {{"TXFLAG", Value("P")}});
    auto e = rt::ref_cast<PITAXSYSTEM>(rt::create("PITAXSYSTEM"_sym));
    ui.shown.clear();
    Value other;
    e->build(Value(taxes), Value(), &other);
    EXPECT_EQ(e->TAXITEMCOUNT, 3u);
    // PV1 and PV3 both post to the OTH_AC account and the later one is reported. PV2 posts there
    // too but is not a purchase type.
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(other)), "PV3");
    EXPECT_EQ(engine(Value("PV1"))->TAXITEMCOUNT, 1u);  // not "PV10"
    ui.shown.clear();
    // Asking for a code by name does not get round the purchase flag: no item is made and the user
    // is told.
    EXPECT_EQ(engine(Value("PV2"))->TAXITEMCOUNT, 0u);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No Tax Type Found");
}

TEST_F(PurchaseEngine, DocumentNetSpreadsTheHeaderDiscountPerItem) {
    tax("PV", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}});
    tax("PC", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXCSTFLAG", Value(true)}});
    auto e = engine();
    EXPECT_GT(feed(*e, "PV", 10.06), 0u);
    EXPECT_GT(feed(*e, "PC", 10.06), 0u);
    // Run twice because finish writes its results into the items: a second call must give the same
    // totals and not take the header discount again.
    for (int run = 0; run < 2; ++run) {
        const PurchaseDocumentTotals t = e->finish(10, 1, 0.5);
        // 10% of 10.06 is rounded to 1.01 per item, and two make 2.02; taken on the whole 20.12 it
        // would round to 2.01.
        EXPECT_DOUBLE_EQ(t.header, 2.02);  // 1.01 each, not 10% of 20.12
        EXPECT_DOUBLE_EQ(t.taxable, 18.1);
        EXPECT_DOUBLE_EQ(t.local_tax, 0.45);    // 9.05 at 5% = 0.4525
        EXPECT_DOUBLE_EQ(t.central_tax, 0.36);  // 9.05 at 4% = 0.362
        EXPECT_DOUBLE_EQ(t.tax, 0.81);
        EXPECT_DOUBLE_EQ(t.gross, 20.12);
        // Freight is subtracted and the other adjustment added: 18.41. The tax here is the sum of
        // the rounded 0.45 and 0.36.
        EXPECT_DOUBLE_EQ(t.net, 20.12 - 2.02 + 0.81 - 1 + 0.5);
    }
    PITAXSYSITEM& pv = *e->purchase_item(e->SCANCURITEM(Value("PV")));
    EXPECT_DOUBLE_EQ(pv.PIHDAMT, 1.01);
    // The item keeps its tax unrounded; only the document's totals round it to 0.45.
    EXPECT_DOUBLE_EQ(pv.PITXAMT, 0.4525);
    EXPECT_DOUBLE_EQ(pv.PINETAMT(), 10.06 - 1.01 + 0.4525);
    EXPECT_DOUBLE_EQ(rt::send(Value(e), "PCALCPINETAMT"_sym, {Value(10), Value(1), Value(0.5)}).number_value(),
                     20.12 - 2.02 + 0.81 - 1 + 0.5);
}

TEST_F(PurchaseEngine, NearlyEmptyItemsAreSkippedAndUnknownTypesRefused) {
    tax("PV", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}});
    auto e = engine();
    PITAXSYSITEM& it = *e->purchase_item(1);
    // Gross and taxable both lie under a paisa-sized 0.01, so the item counts as empty and even
    // its tax of 3 stays out of the net: 0 - 2 + 0.5 = -1.5.
    it.PIGAMT = 0.004, it.PITAXABLE = 0.009, it.PITXAMT = 3;
    EXPECT_DOUBLE_EQ(e->finish(0, 2, 0.5).net, -1.5);
    EXPECT_DOUBLE_EQ(it.PITXAMT, 3);  // left as the lines made it
    ui.shown.clear();
    trade::PurchaseLineAmounts out;
    // A leftover figure, to show that add_line clears the amounts even for a line it refuses.
    out.tax = 99;
    PLine l;
    l.code = "ZZ";
    const auto a = args(l, pm("N", "R"));
    // PCALCAMT on its own prices an unknown code without tax, but the engine has no item to hold
    // it, so it returns 0 and shows a message.
    EXPECT_EQ(e->add_line(rt::Args(a), &out), 0u);
    EXPECT_DOUBLE_EQ(out.tax, 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Undefined Purchase TaxType : ZZ");
    // The refused line has not been added to another type's item.
    EXPECT_DOUBLE_EQ(it.PIGAMT, 0.004);
}
