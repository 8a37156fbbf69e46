// The second edition's tax system: its items, sale lines with tax in and on
// top of the rate, the value taxed on the MRP, purchase lines with their
// discounts, abatement and free goods, and purchase return lines.
#include "trade/taxsystem.h"

#include "trade/taxline.h"
#include "trade/taxsysitem.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

// Builds small tax and batch tables, feeds document lines to a tax system made by name, and
// compares the amounts handed back, the current item's running sums and the document totals with
// figures worked by hand. Control runs from SetUp's rows through system(), which loads items of
// one kind, to the line routines and then the totals. The items keep running sums, so the
// table-driven tests that feed lines build a new system per case, while the totals tests feed
// several lines into one. Messages to the user gather in ui.shown, which the tests count and
// clear.
class SecondEditionTaxSystem : public TradeFixture {
protected:
    // These rows fix numbers the tests rely on: six codes of kind S and two of kind P, with items
    // numbered in code order (M5, MINC, MLTE, V4S, V5, V5B). Adding a row of either kind here
    // shifts the counts and item numbers expected below.
    void SetUp() override {
        TradeFixture::SetUp();
        tax("V5", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        // Differs from V5 in TXBEFOREDS alone, so a pair of cases with the same rate and discount
        // shows what that flag changes.
        tax("V5B", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXBEFOREDS", Value(true)}});
        tax("V4S", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}, {"TXSCHRG", Value(10)}});
        tax("M5", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXMRPFLAG", Value(true)}});
        // The 40 percent abatement takes effect for a batch marked "I": an MRP of 100 is then
        // taxed on 60.
        tax("MLTE", {{"TXFLAG", Value("S")},
                     {"TXRSTRATE", Value(5)},
                     {"TXMRPFLAG", Value(true)},
                     {"TXLTEFLAG", Value(true)},
                     {"TXABATERT", Value(40)}});
        // Here the MRP holds the VAT: 112.50 at 12.5 percent gives 100 as the taxable value. The
        // 40 percent abatement rate is set as well, so the two MRP routines give different answers
        // for this code.
        tax("MINC", {{"TXFLAG", Value("S")},
                     {"TXRSTRATE", Value(12.5)},
                     {"TXMRPFLAG", Value(true)},
                     {"TXVATINCL", Value(true)},
                     {"TXABATERT", Value(40)}});
        tax("P5",
            {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PURCH")}, {"TXTAXAC", Value("VAT")}});
        // A zero rate with distinct posting and tax accounts: its rate alone keeps this item out
        // of the taxed-only totals.
        tax("P0",
            {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(0)}, {"TXPOSTAC", Value("PURCH")}, {"TXTAXAC", Value("VAT")}});
        // P1 carries the mark "I" and a round MRP; P2 has no such mark, and its MRP of 246.91
        // makes the tax need rounding (5 percent is 12.3455).
        batch("P1", "B1", {{"BHMRP", Value(100.0)}, {"LT", Value("I")}});
        batch("P2", "B2", {{"BHMRP", Value(246.91)}, {"LT", Value("")}});
    }
    // The object is created by class name, so the arguments reach INIT as a caller's would. With
    // the default code the system takes the types of that kind; with a given code it holds one
    // item. Rows must be in the tax table before this call.
    rt::Ref<TAXSYSTEM> system(const char* kind = "S", const char* code = "") {
        return rt::ref_cast<TAXSYSTEM>(rt::create("TAXSYSTEM"_sym, {Value(taxes), Value(kind), Value(code)}));
    }
    // Tells two states apart: "(none)" when no item is current, and an empty text when the current
    // item is the blank one made for a missing code.
    std::string code_of(const TAXSYSTEM& s) {
        return s.current() ? rt::alltrim(rt::string_or_empty(s.current()->TXCD)) : "(none)";
    }
};

}  // namespace

TEST_F(SecondEditionTaxSystem, ItemsTheirSelectionAndAMissingCode) {
    auto s = system("S");
    // In the table's order of codes, the last one current.
    EXPECT_EQ(s->ITEMCOUNT(), 6);
    EXPECT_EQ(s->CURITEMNO(), 6);
    EXPECT_EQ(code_of(*s), "V5B");
    // The valid numbers are 1 to ITEMCOUNT. A number outside them is ignored, and the setter
    // answers the number still current, 6, with the item unchanged.
    for (long n : {0L, 7L, -1L}) {
        EXPECT_EQ(s->SET_CURITEMNO(Value(n)), 6);
        EXPECT_EQ(code_of(*s), "V5B");
    }
    // Trailing blanks in the code do not matter to the search, and a hit makes the item current.
    EXPECT_EQ(s->SCANCURITEM(Value("V4S  ")), 4);
    // A miss answers 0 but leaves the earlier selection in place, so a caller must test the answer
    // before using the current item.
    EXPECT_EQ(s->SCANCURITEM(Value("NONE")), 0);
    EXPECT_EQ(code_of(*s), "V4S");
    EXPECT_EQ(system("P")->ITEMCOUNT(), 2);

    auto one = system("S", "M5");
    EXPECT_EQ(one->ITEMCOUNT(), 1);
    EXPECT_EQ(code_of(*one), "M5");
    // A code the table lacks: one blank item, so lines of that code fail.
    auto blank = system("S", "ZZ");
    ASSERT_EQ(blank->ITEMCOUNT(), 1);
    EXPECT_EQ(code_of(*blank), "");
    SaleLineValues v;
    // The blank item does not match "ZZ", so the line is refused with 0 and one message. The
    // argument list stops after the rate, since the later values are not needed here.
    EXPECT_EQ(
        blank->sale_line(
            {Value(taxes), Value(batches), Value("ZZ"), Value(1), Value(1), Value(0), Value(1), Value(100)}, true, &v),
        0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "UnDefined");
    EXPECT_EQ(ui.shown[0].text, "Sales tax type ZZAdd in Master data or Reload Program.");
    // Cleared so that the next count of one message refers to the next step alone.
    ui.shown.clear();

    // A kind with no tax types differs from a missing code: there is a message at creation and no
    // item at all, not a blank one.
    auto none = system("X");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No Tax Type Found");
    ui.shown.clear();
    EXPECT_EQ(none->ITEMCOUNT(), 0);
    EXPECT_EQ(none->CURITEMNO(), 0);
    EXPECT_TRUE(none->CURITEM().is_nil());
    // Totalling without items must give noughts and not touch a current item, as there is none.
    const SaleTotals t = none->sale_totals(Value(taxes));
    EXPECT_EQ(t.net, 0);
    EXPECT_EQ(t.tax, 0);
}

TEST_F(SecondEditionTaxSystem, SaleLinesWithTaxInAndOnTopOfTheRate) {
    // The last five fields are the expected results. For V5 at 105 less 10 percent, the discount
    // is 10.50, the remaining 94.50 holds 90 and 4.50 of tax, and the value is 105 - 4.50 =
    // 100.50. V5B takes the tax from the full 105 instead, giving 100 and 5.
    struct Case {
        const char* code;
        bool included;
        double sign, qty, loose, factor, rate, disc;
        const char* product;
        double value, tax, taxable, discount, surcharge;
    } cases[] = {
        // Tax in the rate: 105 holds 100 and 5 of tax.
        {"V5", true, 1, 1, 0, 1, 105, 0, "", 100, 5, 100, 0, 0},
        // Tax on the value before discount, or after it.
        {"V5B", true, 1, 1, 0, 1, 105, 10, "", 100, 5, 100, 10.5, 0},
        {"V5", true, 1, 1, 0, 1, 105, 10, "", 100.5, 4.5, 90, 10.5, 0},
        // Surcharge on the tax: 104.40 holds 100, 4 and 0.40.
        {"V4S", true, 1, 1, 0, 1, 104.4, 0, "", 100, 4, 100, 0, 0.4},
        // Loose units: 2 and 5 of 10 is 2.5; a factor of 0 counts them nought.
        {"V5", false, 1, 2, 5, 10, 10, 0, "", 25, 1.25, 25, 0, 0},
        {"V5", false, 1, 2, 5, 0, 10, 0, "", 20, 1, 20, 0, 0},
        // Tax on top: the discount always comes off first.
        {"V5B", false, 1, 1, 0, 1, 100, 10, "", 100, 4.5, 90, 10, 0},
        {"V4S", false, 1, 1, 0, 1, 100, 0, "", 100, 4, 100, 0, 0.4},
        // Returns and nothing.
        {"V5", false, -1, 1, 0, 1, 100, 0, "", -100, -5, -100, 0, 0},
        {"V5", true, 1, 0, 0, 1, 105, 0, "", 0, 0, 0, 0, 0},
        // On the MRP (100 a unit from batch B1): tax on top raised to the
        // next paisa, tax in the value taken out of it.
        {"M5", false, 1, 1, 0, 1, 80, 0, "P2", 80, 12.35, 246.91, 0, 0},
        {"M5", true, 1, 2, 0, 1, 90, 0, "P1", 170, 10, 200, 0, 0},
        {"M5", true, -1, 2, 0, 1, 90, 0, "P1", -170, -10, -200, 0, 0},
    };
    for (const Case& c : cases) {
        // A new system for each case keeps the item's sums equal to this one line's amounts, which
        // the checks on TOTVAL to DISCVAL depend on.
        auto s = system("S");
        SaleLineValues v;
        // Cases without a product also get B2 here; they use codes that are not taxed on the MRP,
        // so the batch does not affect their results.
        const std::string batch_no = std::string(c.product) == "P1" ? "B1" : "B2";
        // MRP and mark are passed as NIL, so M5 takes the MRP from the batch. Two units of P1 at
        // 90 come to 180, the tax is 5 percent of 200, and the value is 180 - 10 = 170. The
        // product is padded to 12 characters for the look-up.
        const long n = s->sale_line(
            {Value(taxes), Value(batches), Value(c.code), Value(c.sign), Value(c.qty), Value(c.loose), Value(c.factor),
             Value(c.rate), Value(rt::padr(c.product, 12)), Value(batch_no), Value(), Value(), Value(), Value(c.disc)},
            c.included, &v);
        SCOPED_TRACE(std::string(c.code) + (c.included ? " in" : " on top") + " rate " + std::to_string(c.rate));
        // Stops the test on a refused line, because the checks below dereference the current item.
        ASSERT_GT(n, 0);
        EXPECT_NEAR(v.value, c.value, 1e-9);
        EXPECT_NEAR(v.tax, c.tax, 1e-9);
        EXPECT_NEAR(v.taxable, c.taxable, 1e-9);
        EXPECT_NEAR(v.discount, c.discount, 1e-9);
        const TAXSYSITEM& it = *s->current();
        EXPECT_NEAR(it.TOTVAL, c.value, 1e-9);
        EXPECT_NEAR(it.TAXVAL, c.tax, 1e-9);
        EXPECT_NEAR(it.SCVAL, c.surcharge, 1e-9);
        EXPECT_NEAR(it.DISCVAL, c.discount, 1e-9);
    }
}

TEST_F(SecondEditionTaxSystem, RatesThatIncludeTaxComputeNoTax) {
    auto s = system("S");
    // Must be set before the line is fed. The whole 104.40 then stays in the value, although V4S
    // would otherwise split off 4 of tax and 0.40 of surcharge.
    s->RATESINCLTAX = true;
    SaleLineValues v;
    s->sale_line({Value(taxes), Value(batches), Value("V4S"), Value(1), Value(1), Value(0), Value(1), Value(104.4)},
                 true, &v);
    EXPECT_EQ(v.tax, 0);
    EXPECT_EQ(v.value, 104.4);
    EXPECT_EQ(s->current()->SCVAL, 0);
}

// MLTE taxes two units of P1 at 100 less 40 percent, 120, and the free unit at 60. For MINC at
// 112.50, GETPMRPTAXABLE backs the VAT out to 100, OGETPMRPTAXABLE abates to 67.50, and with
// abatement off the full 112.50 stays.
TEST_F(SecondEditionTaxSystem, ValueTaxedOnTheMrp) {
    struct Case {
        const char* code;
        double qty, free, rate;
        const char* product;
        Value mrp, mark;
        bool abate, other_form;
        double result, free_part;
    } cases[] = {
        // Batch mark "I": abated at 40 percent; the VAT form backs the VAT out.
        {"MLTE", 2, 1, 50, "P1", Value(), Value(), true, false, 120, 60},
        {"MINC", 1, 0, 50, "P1", Value(112.5), Value("I"), true, false, 100, 0},
        {"MINC", 1, 0, 50, "P1", Value(112.5), Value("I"), true, true, 67.5, 0},
        {"MINC", 1, 0, 50, "P1", Value(112.5), Value("I"), false, false, 112.5, 0},
        // No mark, no flag: the MRP as it stands; a negative rate turns the sign.
        {"M5", 3, 0, -10, "P2", Value(), Value(), true, false, -740.73, 0},
        // Nothing charged at no rate: nought.
        {"M5", 0, 0, 0, "P1", Value(), Value(), true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Starts at -1, a value no case expects, so a routine that leaves its output unwritten
        // fails even where nought is the right answer.
        double free_part = -1;
        const std::string batch_no = std::string(c.product) == "P1" ? "B1" : "B2";
        std::vector<Value> args{Value(taxes),
                                Value(batches),
                                Value(c.qty),
                                Value(c.free),
                                Value(c.rate),
                                Value(c.code),
                                Value(rt::padr(c.product, 12)),
                                Value(batch_no),
                                c.mrp,
                                c.mark,
                                Value(c.abate)};
        // Both routines take the same eleven arguments in the same order; NIL for MRP and mark
        // sends them to the batch row.
        const double r =
            c.other_form ? OGETPMRPTAXABLE(rt::Args(args), &free_part) : GETPMRPTAXABLE(rt::Args(args), &free_part);
        EXPECT_NEAR(r, c.result, 1e-9);
        EXPECT_NEAR(free_part, c.free_part, 1e-9);
    }
}

TEST_F(SecondEditionTaxSystem, DocumentTotalsRecomputeTaxOnTheTaxableValue) {
    auto s = system("S");
    // Lines go into one shared system, so amounts build up per tax code. The sign is 1, there are
    // no loose units, and P2's batch supplies the MRP for M5.
    auto line = [&](const char* code, double qty, double rate, double disc, bool included) {
        s->sale_line({Value(taxes), Value(batches), Value(code), Value(1), Value(qty), Value(0), Value(1), Value(rate),
                      Value(rt::padr("P2", 12)), Value("B2"), Value(), Value(), Value(), Value(disc)},
                     included, nullptr);
    };
    line("V5", 3, 33.33, 0, false);  // 99.99: tax 5.00 line by line
    line("V5", 1, 0.01, 0, false);   // 0.01: tax 0.00; together 100.00 gives 5.00
    line("V4S", 1, 100, 10, false);  // 90: tax 3.60, surcharge 0.36
    line("M5", 1, 80, 0, false);     // 246.91 on the MRP: 12.35
    // The value adds the lines before discount: 99.99 + 0.01 + 100 + 80 = 280. M5 adds 80 here but
    // is taxed on 246.91, which is reported apart as mrp_taxable.
    const SaleTotals t = s->sale_totals(Value(taxes));
    EXPECT_NEAR(t.value, 280, 1e-9);
    EXPECT_NEAR(t.discount, 10, 1e-9);
    EXPECT_NEAR(t.tax, 5 + 3.6 + 12.35, 1e-9);
    EXPECT_NEAR(t.surcharge, 0.36, 1e-9);
    EXPECT_NEAR(t.mrp_taxable, 246.91, 1e-9);
    // The net is 280 - 10 + 20.95 + 0.36 = 291.31; the MRP enters it through the tax and not as
    // value.
    EXPECT_NEAR(t.net, 280 - 10 + 20.95 + 0.36, 1e-9);
    // Totalling moves the selection and leaves the last item current, so code that needs another
    // item must select it again afterwards.
    EXPECT_EQ(s->CURITEMNO(), s->ITEMCOUNT());
}

// A percentage rate shrinks in step with the price left by the basis: "D" gives that price (5 × 90
// / 100 = 4.5), "R" an amount off, "%" a percentage off, and an unknown letter gives 0. Types "R"
// and "W" pass the 5 through unchanged, as does a zero rate, which cannot be divided by. A
// negative rate gives the same result as a positive one.
TEST_F(SecondEditionTaxSystem, NetDiscountRateFromItsBasis) {
    struct Case {
        const char* type;
        const char* basis;
        double basis_value, rate, result;
    } cases[] = {
        {"%", "D", 90, 100, 4.5}, {"%", "R", 10, 100, 4.5}, {"%", "%", 10, 100, 4.5}, {"%", "X", 10, 100, 0},
        {"R", "D", 90, 100, 5},   {"W", "", 0, 100, 5},     {"%", "R", 10, 0, 5},     {"%", "D", 90, -100, 4.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            CALCNETDISCRT({Value(10), Value(c.rate), Value(5), Value(c.type), Value(c.basis), Value(c.basis_value)}),
            c.result, 1e-9)
            << c.type << c.basis;
}

// Discounts chain: 5 percent of 1000 is 50, then 2 percent of the remaining 950 is 19, together
// 69. A scheme of 1.50 a unit is cut by the same 5 percent: 14.25. Abatement is added to the
// value: before discounts 40 percent of 1000, after them 40 percent of 931 = 372.40, and with two
// free units in the base 40 percent of 1200 = 480.
TEST_F(SecondEditionTaxSystem, PurchaseLinesTheirDiscountsAbatementAndFreeGoods) {
    struct Case {
        const char* name;
        Row tax;
        double qty, free, rate, net_disc;
        const char* disc_type;
        double sch;
        const char* sch_type;
        double lot;
        double value, discount, abatement, free_total, free_discount, free_abatement;
    } cases[] = {
        {"percentages", {}, 10, 0, 100, 5, "%", 2, "%", 0, 1000, 69, 0, 0, 0, 0},
        {"scheme per unit", {}, 10, 0, 100, 5, "%", 1.5, "R", 0, 1000, 64.25, 0, 0, 0, 0},
        {"discount per unit and a lot", {}, 10, 0, 100, 2, "W", 0, "%", 7, 1000, 27, 0, 0, 0, 0},
        {"abatement before discounts",
         {{"TXABTFLAG", Value("B")}, {"TXABTRATE", Value(40)}},
         10,
         0,
         100,
         5,
         "%",
         2,
         "%",
         0,
         1400,
         69,
         400,
         0,
         0,
         0},
        {"abatement after discounts",
         {{"TXABTFLAG", Value("A")}, {"TXABTRATE", Value(40)}},
         10,
         0,
         100,
         5,
         "%",
         2,
         "%",
         0,
         1372.4,
         69,
         372.4,
         0,
         0,
         0},
        {"free goods in the abatement base",
         {{"TXABTFLAG", Value("B")}, {"TXABTRATE", Value(40)}, {"TXICFQFLAG", Value(true)}},
         10,
         2,
         100,
         0,
         "%",
         0,
         "%",
         0,
         1480,
         0,
         480,
         0,
         0,
         0},
        {"free goods taxed", {{"TXFQTYFLAG", Value(true)}}, 10, 2, 100, 5, "%", 0, "%", 0, 1000, 50, 0, 200, 10, 0},
        {"free goods taxed as given",
         {{"TXFQTYFLAG", Value(true)}, {"TXFQGVFLAG", Value(true)}},
         10,
         2,
         100,
         5,
         "%",
         0,
         "%",
         0,
         1000,
         50,
         0,
         200,
         0,
         0},
        {"a return", {}, -10, 0, 100, 5, "%", 0, "%", 0, -1000, -50, 0, 0, 0, 0},
        {"nothing", {}, 0, 0, 100, 5, "%", 2, "%", 0, 0, 0, 0, 0, 0, 0},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the kind and rate common to the cases are appended to the case's own
        // flags.
        Row row = c.tax;
        row.push_back({"TXFLAG", Value("P")});
        row.push_back({"TXRSTRATE", Value(5)});
        // A new code per case keeps one case's flags from being found by the next, as the rows
        // stay in the table.
        const std::string code = "X" + std::to_string(++k);
        tax(code.c_str(), row);
        auto s = system("P", code.c_str());
        // The array is read by position, so its order must match what purchase_line expects.
        // Product P1 and batch B1 are given, though these rates are not on the MRP.
        rt::Array line{Value(code),       Value(c.qty),      Value(c.free),      Value(c.rate), Value(1),
                       Value(c.net_disc), Value(c.net_disc), Value(c.disc_type), Value(c.sch),  Value(c.sch_type),
                       Value(c.lot),      Value("P1"),       Value("B1"),        Value(),       Value(),
                       Value("%"),        Value(0)};
        PurchaseLineValues v;
        // The answer is the item's number, 1 because the system was made for this single code.
        ASSERT_EQ(s->purchase_line({Value(taxes), Value(batches), Value(1), Value(line)}, &v), 1);
        EXPECT_NEAR(v.value, c.value, 1e-9);
        EXPECT_NEAR(v.discount, c.discount, 1e-9);
        EXPECT_NEAR(v.abatement, c.abatement, 1e-9);
        const TAXSYSITEM& it = *s->current();
        EXPECT_NEAR(it.FTOTVAL, c.free_total, 1e-9);
        EXPECT_NEAR(it.FDISCVAL, c.free_discount, 1e-9);
        EXPECT_NEAR(it.FABTVAL, c.free_abatement, 1e-9);
        // Tax on the value after discounts, free goods added when taxed.
        const PurchaseTotals t = s->purchase_totals(Value(), false);
        // With taxed free goods this is 1000 - 50 + 200 - 10 = 1140, so the tax is 57. The net is
        // 950 + 57 = 1007: free goods add their tax to the bill but not their value.
        const double taxable = c.value - c.discount + c.free_total - c.free_discount;
        EXPECT_NEAR(t.tax, trade::round2(taxable * 5 / 100), 1e-9);
        EXPECT_NEAR(t.net, trade::round2(c.value - c.discount + t.tax), 1e-9);
    }
}

// PS has a real rate, but its posting and tax accounts are the same, which alone leaves it out of
// the taxed-only totals. Three lines of 100 thus total 300 with tax of 10, but 100 with tax of 5
// when filtered.
TEST_F(SecondEditionTaxSystem, TaxedItemsOnlyLeavesOutUntaxedAndSelfPostedItems) {
    tax("PS",
        {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("SAME")}, {"TXTAXAC", Value("SAME")}});
    // Created after PS is added, since the items are taken from the table at creation.
    auto s = system("P");
    for (const char* code : {"P5", "P0", "PS"}) {
        rt::Array line{Value(code), Value(1),   Value(0), Value(100), Value(1), Value(0),
                       Value(0),    Value("%"), Value(0), Value("%"), Value(0), Value(""),
                       Value(""),   Value(),    Value(),  Value(""),  Value(0)};
        s->purchase_line({Value(taxes), Value(batches), Value(1), Value(line)});
    }
    const PurchaseTotals all = s->purchase_totals(Value(), false);
    EXPECT_EQ(all.value, 300);
    EXPECT_EQ(all.tax, 10);
    const PurchaseTotals taxed = s->purchase_totals(Value(), true);
    EXPECT_EQ(taxed.value, 100);
    EXPECT_EQ(taxed.tax, 5);
    EXPECT_EQ(taxed.tax_again, 5);
    // Item 2 of P0, P5, PS alone.
    const PurchaseTotals second = s->purchase_totals(Value(2), false);
    EXPECT_EQ(second.value, 100);
    EXPECT_EQ(second.tax, 5);
    EXPECT_EQ(s->CURITEMNO(), 2);
}

TEST_F(SecondEditionTaxSystem, PurchaseReturnLinesEnterTheCreditNoteValues) {
    // (series, qty, base, free, rate, less-by, rate type): value, taxable, tax.
    struct Case {
        const char* series;
        double qty, base, free, rate, less_by;
        const char* rate_type;
        double value, taxable, tax, received, sent_back;
    } cases[] = {
        {"S", 10, 0, 0, 100, 0, "", 1000, 1000, 50, 0, 0}, {"S", 12, 10, 2, 100, 0, "", 1000, 1000, 50, 0, 0},
        {"P", 10, 0, 0, 100, 5, "", 950, 950, 47.5, 0, 0}, {"S", 1, 0, 0, 100, 10, "", 90, 90, 4.5, 0, 0},
        {"M", 1, 0, 0, 100, 0, "", -100, -100, -5, 0, 0},  {"M", 2, 0, 0, 100, 0, "M", 0, 0, 0, 200, 0},
        {"S", 2, 0, 0, 100, 0, "M", 0, 0, 0, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + " " + std::to_string(c.qty) + " " + c.rate_type);
        auto s = system("P");
        // Positions differ from a purchase line's: the series comes first and the tax code
        // fourteenth. Where a base quantity is given it is what counts: 12 with base 10 and 2 free
        // is valued at 10 × 100. Series "M" turns the sign.
        rt::Array line{Value(c.series),  Value(c.qty), Value(0),    Value(1),          Value(c.base), Value(c.free),
                       Value(c.rate),    Value(0),     Value("%"),  Value(0),          Value("%"),    Value(0),
                       Value(c.less_by), Value("P5"),  Value("P1"), Value("B1"),       Value(),       Value(),
                       Value(""),        Value(0),     Value(0),    Value(c.rate_type)};
        ReturnRunning running;
        // P5 is item 2, after P0.
        ASSERT_EQ(s->return_line({Value(taxes), Value(batches), Value(), Value(1), Value(line)}, running), 2);
        const TAXSYSITEM& it = *s->current();
        EXPECT_NEAR(it.CDTOTVAL, c.value, 1e-9);
        EXPECT_NEAR(running.taxable, c.taxable, 1e-9);
        EXPECT_NEAR(running.tax, c.tax, 1e-9);
        EXPECT_NEAR(running.total, c.value + c.tax, 1e-9);
        // Rate type "M" puts the goods' worth, 2 × 100, into a replacement sum and leaves value
        // and tax at nought. Series "M" counts it as received, series "S" as sent back.
        EXPECT_NEAR(it.REPLRCDVAL, c.received, 1e-9);
        EXPECT_NEAR(it.REPLRTNVAL, c.sent_back, 1e-9);
        EXPECT_EQ(it.CDPROMOAMT, 0);
    }
    // Two lines on one item: each gives its own taxable value, the running
    // outputs the sum; the purchase's taxable value nets the returns.
    auto s = system("P");
    rt::Array buy{Value("P5"), Value(20), Value(0),  Value(100), Value(1), Value(0), Value(0),  Value("%"), Value(0),
                  Value("%"),  Value(0),  Value(""), Value(""),  Value(),  Value(),  Value(""), Value(0)};
    s->purchase_line({Value(taxes), Value(batches), Value(1), Value(buy)});
    // One structure must be passed through the document's return lines: value, tax and total add
    // up in it, while taxable is overwritten by each line (300, then 200).
    ReturnRunning running;
    for (double qty : {3.0, 2.0}) {
        rt::Array back{Value("S"), Value(qty), Value(0),   Value(1), Value(0), Value(0),    Value(100), Value(0),
                       Value("%"), Value(0),   Value("%"), Value(0), Value(0), Value("P5"), Value(""),  Value(""),
                       Value(),    Value(),    Value(""),  Value(0), Value(0), Value("")};
        s->return_line({Value(taxes), Value(batches), Value(), Value(1), Value(back)}, running);
        EXPECT_NEAR(running.taxable, qty * 100, 1e-9);
    }
    EXPECT_NEAR(running.value, 500, 1e-9);
    EXPECT_NEAR(running.tax, 25, 1e-9);
    EXPECT_NEAR(running.total, 525, 1e-9);
    const ReturnTotals r = s->return_totals();
    EXPECT_NEAR(r.value, 500, 1e-9);
    EXPECT_NEAR(r.tax, 25, 1e-9);
    // Purchases and returns of P5 sit in separate sums of one item and meet here: tax is 5 percent
    // of 2000 - 500, which is 75, and the net is 1575.
    const PurchaseTotals t = s->purchase_totals(Value(), false);
    EXPECT_NEAR(t.credit_notes, 500, 1e-9);
    EXPECT_NEAR(t.tax, 75, 1e-9);
    EXPECT_NEAR(t.net, 2000 - 500 + 75, 1e-9);
    // Items without returns: nought everywhere.
    const ReturnTotals none = system("P")->return_totals();
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.total, 0);
    // An unknown code.
    rt::Array odd{Value("S"), Value(1), Value(0),   Value(1), Value(0), Value(0),    Value(100), Value(0),
                  Value("%"), Value(0), Value("%"), Value(0), Value(0), Value("QQ"), Value(""),  Value(""),
                  Value(),    Value(),  Value(""),  Value(0), Value(0), Value("")};
    // An unknown code answers 0 and shows a message, even though this system already holds items
    // and sums from earlier lines.
    EXPECT_EQ(s->return_line({Value(taxes), Value(batches), Value(), Value(1), Value(odd)}, running), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Undefined Tax type QQ Add in Master data and Reload Program");
    ui.shown.clear();
}
