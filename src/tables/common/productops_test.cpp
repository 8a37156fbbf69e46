// The business methods of the product table: generated codes, unit
// prompts, the negative-stock guard, the last batch of a product and the
// look-up columns of the product views.
#include <gtest/gtest.h>

#include "tables/common/product.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {
// A number as its shortest text ("1.5", "120").
std::string pnt(const Value& v) {
    char b[64];
    // Anything but a number prints as -1, so an empty value can't pass for an expected 0.
    std::snprintf(b, sizeof b, "%.10g", v.is_number() ? v.number_value() : -1.0);
    return b;
}
}  // namespace

// Each test starts with PRODUCT and BATCH checked and PRODUCT open on PD_CD. Tables a test opens
// beyond that are its own to close.
class ProductMethods : public TablesFixture {
protected:
    rt::Ref<PRODUCT> products;

    void SetUp() override {
        TablesFixture::SetUp();
        check("PRODUCT");
        check("BATCH");
        products = rt::ref_cast<PRODUCT>(open("PRODUCT", Value(true), Value("PD_CD")));
    }
    void TearDown() override {
        // Closed before the base fixture is taken down, the reverse of the order in SetUp.
        products->CLOSE();
        TablesFixture::TearDown();
    }
};

TEST_F(ProductMethods, GeneratedCodesFollowTheLastOne) {
    add(*products, {{"PDCODE", Value("A100")}, {"PDNAME", Value("First")}});
    // Another order than the PD_CD of SetUp, so that the checks below can tell whether GETPDCD
    // puts order and record back.
    products->SETORDER(Value("PD_NM"), Value());
    products->go_top();
    const long record = products->recno();
    const std::string first = products->GETPDCD(Value("Syrup"), Value("100ML"));
    // A100 isn't a generated code, so counting starts at 00001. The literal is in two pieces
    // because a hex escape takes in all hex digits after it and would swallow the zeros.
    EXPECT_EQ(first, std::string("\x80\x80") + "00001");
    EXPECT_EQ(products->recno(), record);
    EXPECT_EQ(shown(rt::send(*products, "INDEXORD"_sym)), "2");

    products->SETORDER(Value("PD_CD"), Value());
    ASSERT_TRUE(products->seek(Value(first), false));
    // Name and packing come from the arguments; the other values are what GETPDCD itself puts in a
    // new row.
    const char* expect[][2] = {{"PDNAME", "Syrup"},   {"PDPACKING", "100ML"}, {"PDLOWUNIT", "1"},  {"PDCATCD", "M"},
                               {"PDSTXSEQNO", "SV1"}, {"PDPTXSEQNO", "PV1"},  {"PDGPCODE", "***"}, {"UNITCD", "***"},
                               {"LT", "E"},           {"LTRT", "0"},          {"PDCURQTY", "0"}};
    for (auto& [field, value] : expect) {
        const Value v = products->get(rt::Symbol(field));
        // Numbers are compared without padding or trailing zeros, other values as shown; the field
        // name tells which row of the list failed.
        EXPECT_EQ(v.is_number() ? pnt(v) : shown(v), value) << field;
    }

    add(*products, {{"PDCODE", Value(std::string("\x80\x80") + "00041")}});
    // The next code is one above the last, 41 + 1, and not the free 00002.
    EXPECT_EQ(products->GETPDCD(Value("Next"), Value()), std::string("\x80\x80") + "00042");
}

TEST_F(ProductMethods, UnitPromptsFromTheUnitTableOrTheSettings) {
    check("C_UNIT");
    auto units = open("C_UNIT", Value(true), Value("UN_CD"));
    add(*units, {{"UNITCD", Value("U1")}, {"UNIT1", Value("STRIP")}, {"UNIT2", Value("tab let")}});
    add(*units, {{"UNITCD", Value("U2")}, {"UNIT1", Value("bottle")}});
    add(*products, {{"PDCODE", Value("P1")}, {"UNITCD", Value("U1")}});
    add(*products, {{"PDCODE", Value("P2")}, {"UNITCD", Value("U2")}});
    // No unit row has the code U9, so P3 stands for a product whose unit is unknown.
    add(*products, {{"PDCODE", Value("P3")}, {"UNITCD", Value("U9")}});
    // The stray blanks and the letter case are there on purpose: the prompts must come out as
    // "Strips" and "Tabs".
    set_sys("STRIPPRMPT"_sym, Value("STRIPS "));
    set_sys("TABPRMPT"_sym, Value(" tabs"));
    // With a unit row its texts are used, even an empty second one, which gives a single blank and
    // not the setting. Without a unit row (P3) or without a product (P9) both prompts come from
    // the settings and the result is false.
    struct Case {
        const char* code;
        bool found;
        const char* upper;
        const char* lower;
    } cases[] = {{"P1", true, "Strip", "Tab Let"},
                 {"P2", true, "Bottle", " "},
                 {"P3", false, "Strips", "Tabs"},
                 {"P9", false, "Strips", "Tabs"}};
    for (const Case& c : cases) {
        // Declared inside the loop so that no prompt of the case before can pass for this one's.
        std::string upper, lower;
        EXPECT_EQ(products->unit_prompts(Value(rt::padr(c.code, 12)), Value(units), upper, lower), c.found) << c.code;
        EXPECT_EQ(upper, c.upper) << c.code;
        EXPECT_EQ(lower, c.lower) << c.code;
    }
    units->CLOSE();
}

TEST_F(ProductMethods, StockGuardByStockControl) {
    auto batches = open("BATCH", Value(true), Value("BH_NO"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDCURQTY", Value(10)}});
    add(*products, {{"PDCODE", Value("P2")}, {"PDCURQTY", Value(2)}});
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(5)}});
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHCURQTY", Value(20)}});
    products->SETORDER(Value("PD_NM"), Value());
    products->go_top();
    const long record = products->recno();
    // Codes are padded to 12 columns, the width in which the table keeps them.
    const Value p1(rt::padr("P1", 12)), p2(rt::padr("P2", 12)), none("");
    auto guard = [&](const Value& code, const Value& old_code, const char* bno, const char* old_bno, int qty,
                     int old_qty) {
        // The guard takes the stock, subtracts the new quantity and adds back the old one if it
        // belonged to the same stock.
        return products->CHECKNEWSTOCK(Value(batches), code, old_code, Value(bno), Value(old_bno), Value(qty),
                                       Value(old_qty), Value("L1"));
    };

    set_sys("STOCKCTRL"_sym, Value("2"));
    // Under control 2 the product's own stock counts: 10 - 12 is below zero.
    EXPECT_FALSE(guard(p1, none, "", "", 12, 0));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Product Stock will become negative can't delete or change");
    EXPECT_FALSE(guard(p2, p2, "", "", 15, 12));  // 2 - 15 + 12
    EXPECT_TRUE(guard(p2, p2, "", "", 14, 12));   // 2 - 14 + 12 = 0
    // A line whose quantity doesn't change passes however large it is: 10 - 99 + 99 leaves 10.
    EXPECT_TRUE(guard(p1, p1, "B1", "B1", 99, 99));
    // The guard had to find P1 and P2, yet the caller's record and order must be as before.
    EXPECT_EQ(products->recno(), record);
    EXPECT_EQ(shown(rt::send(*products, "INDEXORD"_sym)), "2");

    ui.shown.clear();
    // From here the stock of the single batch decides, 5 for B1 and 20 for B2, and the message
    // starts with the text of BTNAME.
    set_sys("STOCKCTRL"_sym, Value("1"));
    set_sys("BTNAME"_sym, Value("Batch No. "));
    EXPECT_TRUE(guard(p1, p1, "B1", "B1", 8, 4));   // 5 - 8 + 4
    EXPECT_FALSE(guard(p1, p1, "B1", "B2", 8, 4));  // moved from another batch: 5 - 8
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Batch No. Stock will become negative can't delete or change");
    EXPECT_TRUE(guard(p1, none, "B9", "", 100, 0));  // no such batch: passes
    // The batch table also keeps the order it was opened with, BH_NO.
    EXPECT_EQ(shown(rt::send(*batches, "INDEXORD"_sym)), "3");

    // Location stock as well; a batch that fails shows one box only.
    check("STKLOC");
    auto places = open("STKLOC");
    add(*places, {{"LCLOCCODE", Value("L1")}, {"LCPDCODE", p1}, {"LCBHNO", Value("B2")}, {"CURQTY", Value(3)}});
    places->CLOSE();
    set_sys("MULTIGODOWN"_sym, Value(true));
    ui.shown.clear();
    // Batch B2 has enough, 20 - 4, but at location L1 only 3 of it are left, so the location check
    // refuses.
    EXPECT_FALSE(guard(p1, none, "B2", "", 4, 0));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Location Stock will become negative can't delete or change");
    // 3 - 3 leaves zero, which is allowed.
    EXPECT_TRUE(guard(p1, none, "B2", "", 3, 0));
    ui.shown.clear();
    // Here the batch itself fails, 5 - 6, and the location must not add a second message.
    EXPECT_FALSE(guard(p1, none, "B1", "", 6, 0));
    EXPECT_EQ(ui.shown.size(), 1u);

    // No control, or negative stock allowed: everything passes silently.
    ui.shown.clear();
    set_sys("STOCKCTRL"_sym, Value("3"));
    EXPECT_TRUE(guard(p1, none, "B1", "", 99, 0));
    set_sys("STOCKCTRL"_sym, Value("1"));
    // 5 - 99 would be refused under control 1; STFALLOW overrides that.
    set_sys("STFALLOW"_sym, Value(true));
    EXPECT_TRUE(guard(p1, none, "B1", "", 99, 0));
    EXPECT_TRUE(ui.shown.empty());
    batches->CLOSE();
}

TEST_F(ProductMethods, LastBatchAndTheViewsLookUps) {
    auto batches = open("BATCH", Value(true), Value("BH_PB"));
    add(*products, {{"PDCODE", Value("P1")},
                    {"LT", Value("Y")},
                    {"LTRT", Value(5)},
                    {"PDGPCODE", Value("G1")},
                    {"PDGENCODE", Value("GN1")}});
    add(*products, {{"PDCODE", Value("P2")}});
    // This earlier batch has another price and its own local tax, so picking the wrong batch would
    // show in the results.
    add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("A1")}, {"BHMRP", Value(10)}, {"LT", Value("N")}});
    add(*batches, {{"BHPDCODE", Value("P1")},
                   {"BHNO", Value("B1")},
                   {"BHMRP", Value(12)},
                   {"BHCURQTY", Value(4)},
                   {"BHEXPIRY", date(2027, 1, 31)}});
    // P3 has a batch but no product row.
    add(*batches, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("C1")}, {"BHMRP", Value(99)}});
    LastBatchInfo info;
    // B1 is the last batch of P1, so the price is 12 and not the 10 of A1.
    EXPECT_TRUE(LASTBATCHINFONEW(*products, *batches, rt::padr("P1", 12), info));
    EXPECT_EQ(pnt(info.mrp), "12");
    EXPECT_EQ(pnt(info.curqty), "4");
    EXPECT_EQ(shown(info.expiry), "20270131");
    EXPECT_EQ(shown(info.lt), "Y");  // the product's local tax
    EXPECT_EQ(pnt(info.ltrt), "5");
    LastBatchInfo none;
    // Without a batch the result is false and the values stay empty or zero.
    EXPECT_FALSE(LASTBATCHINFONEW(*products, *batches, rt::padr("P2", 12), none));
    EXPECT_EQ(pnt(none.mrp), "0");
    EXPECT_EQ(shown(none.expiry), "");
    // Only the batches' table knows the product: its local tax then.
    EXPECT_TRUE(LASTBATCHINFONEW(*products, *batches, rt::padr("P3", 12), info));
    // info still held the "Y" of P1, so this also shows that a call overwrites what an earlier one
    // left.
    EXPECT_EQ(shown(info.lt), "");

    check("GROUP");
    check("GENMAST");
    auto groups = open("GROUP", Value(true), Value(1));
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Tonics")}});
    auto generics = open("GENMAST", Value(true), Value(1));
    add(*generics, {{"GENCODE", Value("GN1")}, {"GENNAME", Value("Paracetamol")}});
    auto view = make_server("PD1_GROUPGEN", Value(true), Value("PD_CD"));
    // The view finds its look-up columns in tables handed to it; they must be assigned before the
    // columns are read.
    rt::assign(Value(view), "BATCHTBL"_sym, Value(batches));
    rt::assign(Value(view), "GROUPTBL"_sym, Value(groups));
    rt::assign(Value(view), "GENMSTTBL"_sym, Value(generics));
    ASSERT_TRUE(view->seek(Value("P1"), false));
    EXPECT_EQ(pnt(access(*view, "BHMRP")), "12");
    EXPECT_EQ(shown(access(*view, "GROUPNAME")), "Tonics");
    EXPECT_EQ(shown(access(*view, "GENERICNAME")), "Paracetamol");
    // P2 has no batch and no group: the columns answer 0 and empty text, not the values of P1 read
    // just before.
    ASSERT_TRUE(view->seek(Value("P2"), false));
    EXPECT_EQ(pnt(access(*view, "BHMRP")), "0");
    EXPECT_EQ(shown(access(*view, "GROUPNAME")), "");
    // The product table takes the same group table under another name than the view does.
    rt::assign(Value(products), "GRPTBL"_sym, Value(groups));
    ASSERT_TRUE(products->seek(Value("P1"), false));
    EXPECT_EQ(shown(access(*products, "PDGPNAME")), "Tonics");
    view->CLOSE();
    groups->CLOSE();
    generics->CLOSE();
    batches->CLOSE();
}
