// The business methods of the batch tables: rates by rate code, the
// double-rate check, new batches, the pick list, stock moves, the expiry
// and stock checks and the expiry and breakage rows of notes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/dbf/workarea.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/common/batch.h"
#include "tables/common/crdrarray.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {
// A number as its shortest text ("1.5", "120").
std::string nt(const Value& v) {
    char b[64];
    // Anything that is not a number prints as -1, so a missing value shows up as a failed
    // comparison instead of stopping the test.
    std::snprintf(b, sizeof b, "%.10g", v.is_number() ? v.number_value() : -1.0);
    return b;
}
}  // namespace

namespace {

// A list control that records what it is given.
class BATCHPICKLIST : public rt::Object {
    RT_CLASS(BATCHPICKLIST)
public:
    std::vector<std::string> items;
    int clears = 0;
    Value CLEAR(rt::Args) {
        ++clears;
        // Each fill starts from an empty list, so items holds the result of the latest fill and
        // not a sum of several.
        items.clear();
        return Value();
    }
    Value ADDITEM(rt::Args a) {
        // Trimmed, so tests compare bare batch numbers whatever padding the table gives them.
        items.push_back(rt::alltrim(rt::string_or_empty(a[0])));
        return Value();
    }
};

}  // namespace

// Built once, on the first call, which also makes the class known by name. SetUp makes that call,
// so tests can create the control with rt::create.
const rt::Class& BATCHPICKLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<BATCHPICKLIST>("BATCHPICKLIST")
                                    .creatable()
                                    .method("CLEAR", &BATCHPICKLIST::CLEAR)
                                    .method("ADDITEM", &BATCHPICKLIST::ADDITEM)
                                    .build();
    return c;
}

// Gives each test empty batch and product tables and one open batch table, shared with the helpers
// below. That table has one current row and one current order, and most helpers depend on them or
// move them.
class BatchMethods : public TablesFixture {
protected:
    rt::Ref<BATCH> batches;

    void SetUp() override {
        // The base set-up comes first because check and open work in the environment it prepares.
        // Both tables are checked before any open, since the batch methods may open PRODUCT
        // themselves when a caller gives none.
        TablesFixture::SetUp();
        BATCHPICKLIST::static_class();
        check("BATCH");
        check("PRODUCT");
        batches = rt::ref_cast<BATCH>(open("BATCH", Value(true), Value("BH_PB")));
    }
    void TearDown() override {
        // The table is closed before the base fixture takes its environment down.
        batches->CLOSE();
        TablesFixture::TearDown();
    }
    void batch(const char* code, const char* no, Row more = {}) {
        Row row{{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*batches, row);
    }
    // Makes the given batch the current row and says whether it was found. The order is set each
    // time because tests switch it, and the sought text fits only the BH_PB key. Methods that work
    // on the current row, such as edit and GETBHPRICE, rely on this call.
    bool on(const char* code, const char* no) {
        batches->SETORDER(Value("BH_PB"), Value());
        return batches->seek(Value(rt::padr(code, 12) + rt::padl(no, 10)), false);
    }
    // Reads the rate of the current batch row. Leaving per_box out gives the undivided rate, as
    // price("U") shows further down: 90, against 9 when false is passed.
    double price(const char* code, const Value& product = {}, const Value& per_box = {}) {
        return batches->GETBHPRICE(Value(code), product, per_box);
    }
};

TEST_F(BatchMethods, RateCodesPickTheirRate) {
    batch("P1", "B1",
          {{"BHSPRICE", Value(100)},
           {"BHTPRICE", Value(90)},
           {"BHIPRICE", Value(85)},
           {"BHPPRICE", Value(70)},
           {"BHNPRICE", Value(60)},
           {"BHMRP", Value(120)},
           {"BHBOXSIZE", Value(10)}});
    ASSERT_TRUE(on("P1", "B1"));
    struct Case {
        const char* code;
        // A blank code means the sales rate, and N and W share one rate. Codes are case-sensitive,
        // so "s" gives 0 like the unknown X. K is the product's rate and there is no product here,
        // hence 0.
        double rate;
    } cases[] = {{"S", 100}, {"", 100}, {"  ", 100}, {"T", 90}, {"I", 85}, {"P", 70},
                 {"N", 60},  {"W", 60}, {"M", 120},  {"s", 0},  {"X", 0},  {"K", 0}};
    for (const Case& c : cases) EXPECT_EQ(price(c.code), c.rate) << "code '" << c.code << "'";

    // Per unit only when quantities are kept in boxes.
    EXPECT_EQ(price("S", Value(), Value(false)), 100);
    set_sys("PURCHINBOX"_sym, Value(true));
    // 100 for a box of 10 is 10 per unit. Passing true asks for the box rate and skips the
    // division.
    EXPECT_EQ(price("S", Value(), Value(false)), 10);
    EXPECT_EQ(price("S", Value(), Value(true)), 100);
    // A box size of 0 counts as 1, so the rate comes back whole instead of being divided by zero.
    edit(*batches, {{"BHBOXSIZE", Value(0)}});
    EXPECT_EQ(price("S", Value(), Value(false)), 100);

    rt::Array detail = batches->GETPRICEDETAIL(Value("M"));
    EXPECT_EQ(nt(detail.get(1)), "120");
    EXPECT_EQ(nt(detail.get(2)), "0");
}

TEST_F(BatchMethods, ProductRateAndUserFormula) {
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDKTSRATE", Value(50)}, {"PDBOXSIZE", Value(5)}});
    batch("P1", "B1", {{"BHSPRICE", Value(100)}, {"BHTPRICE", Value(40)}, {"BHBOXSIZE", Value(10)}});
    ASSERT_TRUE(on("P1", "B1"));
    EXPECT_EQ(price("K", Value(products)), 50);
    set_sys("SALESINBOX"_sym, Value(true));
    // 50 / 5 = 10. The batch's own box size of 10 would have given 5, which is why the two sizes
    // differ in this test.
    EXPECT_EQ(price("K", Value(products), Value(false)), 10);  // the product's box size

    // The formula sees the batch and the product (opened for the call when none is given).
    set_sys("REPUSERRATECB"_sym, Value("{|b,p| b:BHTPRICE + p:PDKTSRATE}"));
    EXPECT_EQ(price("U", Value(products)), 90);
    // Moves this work area off its row, so the 90 that follows can't come from where it stood.
    products->go_to(0);
    EXPECT_EQ(price("U"), 90);
    // 90 / 10 = 9: a formula rate is divided by the batch's box size, unlike K above, which uses
    // the product's 5.
    EXPECT_EQ(price("U", Value(), Value(false)), 9);
    products->CLOSE();
}

TEST_F(BatchMethods, DoubleRatesLookAtOtherBatchesInStock) {
    batch("P1", "B1", {{"BHSPRICE", Value(100)}, {"BHMRP", Value(150)}, {"BHCURQTY", Value(5)}});
    // B2 has another rate but no stock, and B9 below has stock but belongs to another product.
    // Neither may count.
    batch("P1", "B2", {{"BHSPRICE", Value(110)}, {"BHMRP", Value(160)}, {"BHCURQTY", Value(0)}});
    batch("P1", "B3", {{"BHSPRICE", Value(100)}, {"BHMRP", Value(170)}, {"BHCURQTY", Value(3)}});
    batch("P1", "B4", {{"BHSPRICE", Value(120)}, {"BHMRP", Value(180)}, {"BHCURQTY", Value(2)}});
    batch("P2", "B9", {{"BHSPRICE", Value(999)}, {"BHCURQTY", Value(2)}});
    // Another order and a remembered row number, so that the checks further down can show both are
    // put back after the search.
    batches->SETORDER(Value("BH_PX"), Value());
    batches->go_top();
    const long start = batches->recno();

    // Same rate, no MRP given: B3 does not count; B4 (another rate) does.
    Value mrp;
    EXPECT_TRUE(batches->check_dbl_rates(Value(rt::padr("P1", 12)), Value("B1"), Value("S"), mrp));
    EXPECT_EQ(nt(mrp), "180");
    // Same rate but another MRP than the one given: B3 is found first.
    mrp = Value(150);
    EXPECT_TRUE(batches->check_dbl_rates(Value(rt::padr("P1", 12)), Value("B1"), Value("S"), mrp));
    // The search stops at its first hit. B3 has the same rate of 100, but its MRP of 170 differs
    // from the given 150, so B4 is not reached.
    EXPECT_EQ(nt(mrp), "170");
    EXPECT_EQ(batches->recno(), start);
    EXPECT_EQ(shown(rt::send(*batches, "INDEXORD"_sym)), "1");

    // Only the given batch in stock: nothing found, the MRP untouched.
    ASSERT_TRUE(on("P1", "B3"));
    // edit writes the current row, so each batch is sought just before its stock is emptied.
    edit(*batches, {{"BHCURQTY", Value(0)}});
    ASSERT_TRUE(on("P1", "B4"));
    edit(*batches, {{"BHCURQTY", Value(0)}});
    mrp = Value(1);
    EXPECT_FALSE(batches->check_dbl_rates(Value(rt::padr("P1", 12)), Value("B1"), Value("S"), mrp));
    EXPECT_EQ(nt(mrp), "1");
    // An unknown batch compares the others against a rate of 0.
    EXPECT_TRUE(batches->check_dbl_rates(Value(rt::padr("P1", 12)), Value("ZZ"), Value("S"), mrp));
    // B1, the last batch with stock, is now one of the others, so its 150 is returned.
    EXPECT_EQ(nt(mrp), "150");
}

TEST_F(BatchMethods, NewBatchesWithDefaultsAndNeverOverExisting) {
    auto add_new = [&](std::vector<Value> args) {
        // Arguments go by position and the last one used, the lot number, is the 20th. Filling up
        // with NIL lets each call stop at the last value it cares about.
        args.resize(20);
        return batches->ADDNEWBATCH(rt::Args(args));
    };
    EXPECT_TRUE(add_new({Value("P1"), Value("B1"), Value(100), Value(), Value(), Value(70), Value(), Value(120),
                         date(2026, 6, 30), Value(), Value(), Value(), Value(), Value(-3)}));
    // The box size of -3 given in place 14 becomes 1, and the local tax flag left out in place 11
    // defaults to true.
    EXPECT_EQ(nt(batches->get("BHBOXSIZE"_sym)), "1");
    EXPECT_EQ(shown(batches->get("BHLTI"_sym)), "T");
    EXPECT_EQ(nt(batches->get("BHSPRICE"_sym)), "100");
    EXPECT_EQ(nt(batches->get("BHPPRICE"_sym)), "70");
    EXPECT_EQ(nt(batches->get("BHMRP"_sym)), "120");
    EXPECT_EQ(shown(batches->get("BHEXPIRY"_sym)), "20260630");
    EXPECT_EQ(nt(batches->get("BHCURQTY"_sym)), "0");
    // The number is compared without its outer blanks, so this is B1 again. The call still returns
    // true, but no row is added and the old rate of 100 stays, not 5. A true result therefore does
    // not mean that a row was written.
    EXPECT_TRUE(add_new({Value("P1"), Value("  B1"), Value(5), Value(), Value(), Value(), Value(), Value(1)}));
    EXPECT_EQ(numbers(*batches, "BHSPRICE"), (std::vector<double>{100}));
    EXPECT_TRUE(add_new({Value("P1"), Value("B2"), Value(),     Value(),       Value(),     Value(),  Value(),
                         Value(),     Value(),     Value(),     Value(false),  Value(),     Value(),  Value(6),
                         Value(),     Value("S5"), Value("P5"), Value("10+1"), Value("G1"), Value(77)}));
    EXPECT_EQ(numbers(*batches, "BHBOXSIZE"), (std::vector<double>{1, 6}));
    // An explicit false is kept; the default of true applies to a missing argument.
    EXPECT_EQ(column(*batches, "BHLTI"), (Texts{"T", "F"}));
    EXPECT_EQ(column(*batches, "BHPART"), (Texts{"", "10+1"}));
    EXPECT_EQ(numbers(*batches, "LOTNO"), (std::vector<double>{0, 77}));
}

TEST_F(BatchMethods, PickListHidesEmptyAndExpiredBatchesUnlessAsked) {
    // The expiry check works against this date: B2 expired two weeks before it, and B3 has a year
    // left.
    set_global("CURRENTDATE"_sym, date(2026, 3, 15));
    batch("P1", "B1", {{"BHCURQTY", Value(0)}, {"BHSTOCKDT", date(2025, 1, 1)}});
    batch("P1", "B2", {{"BHCURQTY", Value(4)}, {"BHSTOCKDT", date(2025, 2, 1)}, {"BHEXPIRY", date(2026, 3, 1)}});
    batch("P1", "B3", {{"BHCURQTY", Value(4)}, {"BHSTOCKDT", date(2025, 3, 1)}, {"BHEXPIRY", date(2027, 3, 1)}});
    batch("P2", "C1", {{"BHCURQTY", Value(4)}});
    auto list = rt::ref_cast<BATCHPICKLIST>(rt::create("BATCHPICKLIST"_sym));
    const Value code(rt::padr("P1", 12));

    // B1 has no stock and B2 is expired, so B3 alone is listed. The return value is the first
    // number in the list, ready to be preselected.
    EXPECT_EQ(rt::alltrim(batches->FILLFROMBATCH(code, Value(""), Value(list), Value(false))), "B3");
    EXPECT_EQ(list->items, (Texts{"B3"}));
    // The given batch is listed whatever its stock.
    EXPECT_EQ(rt::alltrim(batches->FILLFROMBATCH(code, Value("B1"), Value(list), Value(false))), "B1");
    EXPECT_EQ(list->items, (Texts{"B1", "B3"}));
    // A true last argument lifts both filters, so the empty B1 and the expired B2 appear as well.
    EXPECT_EQ(rt::alltrim(batches->FILLFROMBATCH(code, Value(""), Value(list), Value(true))), "B1");
    EXPECT_EQ(list->items, (Texts{"B1", "B2", "B3"}));
    // Without stock control and expiry every batch shows.
    set_sys("STOCKCTRL"_sym, Value("2"));
    set_sys("USEEXPIRY"_sym, Value(false));
    // The given number need not exist: XX is neither listed nor added.
    batches->FILLFROMBATCH(code, Value("XX"), Value(list), Value(false));
    EXPECT_EQ(list->items, (Texts{"B1", "B2", "B3"}));
    // A product without batches: blanks of the batch width, an empty list.
    EXPECT_EQ(batches->FILLFROMBATCH(Value(rt::padr("P9", 12)), Value(""), Value(list), Value(false)),
              std::string(10, ' '));
    EXPECT_TRUE(list->items.empty());
    // The order the caller had chosen, BH_PB, is current after all these fills.
    EXPECT_EQ(shown(rt::send(*batches, "INDEXORD"_sym)), "2");
}

TEST_F(BatchMethods, SeekAndStockMoves) {
    auto products = open("PRODUCT", Value(true), Value("PD_NM"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDCURQTY", Value(10)}});
    batch("P1", "B1", {{"BHCURQTY", Value(10)}, {"BHCURFRQTY", Value(1)}});
    set_global("CURRENTDATE"_sym, date(2026, 5, 4));
    // Neither table is in the order the search needs: batches stand in BH_NO, the third, and
    // products in PD_NM, the second. The INDEXORD checks show that SEEKBATCH leaves both orders as
    // it found them while moving both tables to the rows found.
    batches->SETORDER(Value("BH_NO"), Value());
    EXPECT_TRUE(batches->SEEKBATCH(Value(rt::padr("P1", 12)), Value(" B1 "), Value(products)));
    EXPECT_EQ(shown(rt::send(*batches, "INDEXORD"_sym)), "3");
    EXPECT_EQ(shown(rt::send(*products, "INDEXORD"_sym)), "2");
    // Amounts are signed changes applied to the current rows, so SEEKBATCH has to come first. 10 -
    // 4 = 6 in the batch and in the product, and 1 + 0.5 = 1.5 free in the batch. The product is
    // also stamped with the date and time of the change.
    EXPECT_TRUE(batches->UPDATEBHPDBAL(Value(products), Value(-4), Value(0.5)));
    EXPECT_EQ(nt(batches->get("BHCURQTY"_sym)), "6");
    EXPECT_EQ(nt(batches->get("BHCURFRQTY"_sym)), "1.5");
    EXPECT_EQ(nt(products->get("PDCURQTY"_sym)), "6");
    EXPECT_EQ(shown(products->get("PDMODIFYDT"_sym)), "20260504");
    EXPECT_EQ(text(*products, "PDMODIFYTM").size(), 8u);
    EXPECT_FALSE(batches->SEEKBATCH(Value(rt::padr("P1", 12)), Value("B2"), Value()));
    // A failed search leaves the table past its last row, so a caller must test the result before
    // reading fields.
    EXPECT_TRUE(batches->eof());
    ASSERT_TRUE(batches->SEEKBATCH(Value(rt::padr("P1", 12)), Value("B1"), Value()));
    // The second search runs only if the first one succeeds. P7 has neither a batch nor a product,
    // so the pair can't both be found.
    EXPECT_FALSE(batches->SEEKBATCH(Value(rt::padr("P1", 12)), Value("B1"), Value()) &&
                 batches->SEEKBATCH(Value(rt::padr("P7", 12)), Value("B1"), Value(products)));
    products->CLOSE();

    // The expired-stock table moves its own row only.
    check("EXBATCH");
    auto ex = open("EXBATCH");
    add(*ex, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(2)}});
    // Called with no product: 2 + 3 = 5 and 0 + 1 = 1. The call goes by name because the table is
    // held here as a general one.
    EXPECT_TRUE(rt::is_true(rt::send(*ex, "UPDATEBHPDBAL"_sym, {Value(), Value(3), Value(1)})));
    EXPECT_EQ(nt(ex->get("BHCURQTY"_sym)), "5");
    EXPECT_EQ(nt(ex->get("BHCURFRQTY"_sym)), "1");
    ex->CLOSE();
}

TEST_F(BatchMethods, ExpiryAndStockChecks) {
    set_sys("EXPLIMIT"_sym, Value(90));
    // Both names end in blanks on purpose. The expiry messages trim them, while the stock message
    // keeps them, which is why its text below has three blanks before "Has".
    set_sys("BTNAME"_sym, Value("Batch No. "));
    set_sys("BHPRMPT"_sym, Value("Batch No  "));
    batch("P1", "B1", {{"BHEXPIRY", date(2026, 6, 30)}});
    ASSERT_TRUE(on("P1", "B1"));
    const int32_t expiry = rt::ymd_to_day(2026, 6, 30);
    auto chk = [&](int32_t day) { return batches->CHKNEAREXPIRED(Value::date(day), Value(true)); };
    // The day of expiry itself already counts as expired, and so do later days. Each call with
    // true shows one message.
    EXPECT_TRUE(chk(expiry));
    EXPECT_TRUE(chk(expiry + 10));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].caption, "WARNING");
    EXPECT_EQ(ui.shown[0].text, "Expired Batch No.");
    EXPECT_TRUE(chk(expiry - 30));
    EXPECT_EQ(ui.shown.back().text, "Near Expiry Batch No.\r\n30 day's Left for Expiry ");
    // 91 days are left, one more than the limit of 90, so nothing is reported.
    EXPECT_FALSE(chk(expiry - 91));
    // False as the second argument keeps the answer and drops the message: the count stays at 3.
    EXPECT_TRUE(batches->CHKNEAREXPIRED(Value::date(expiry), Value(false)));
    EXPECT_EQ(ui.shown.size(), 3u);

    // Expiry months: the 1st of June by default, the 30th with "L".
    ui.shown.clear();
    EXPECT_TRUE(batches->EXPIREDBATCH(date(2026, 6, 1), Value(true)));
    EXPECT_EQ(ui.shown.back().text, "This Batch No Has already Expired");
    // The stored expiry of 30 June is read as a month. With "L" the batch is good through the
    // 29th, though that day is within the limit and so near expiry.
    set_sys("DATEFOREXP"_sym, Value("L"));
    EXPECT_FALSE(batches->EXPIREDBATCH(date(2026, 6, 29), Value(true)));
    EXPECT_TRUE(batches->NEAREXPIREDBATCH(date(2026, 6, 29), Value(false)));
    EXPECT_TRUE(batches->NEAREXPIREDBATCH(date(2026, 8, 1), Value(true)));  // expired counts as near
    EXPECT_EQ(ui.shown.back().text, "This Batch No Has Near Expiry");
    // 31 March is 91 days before 30 June, just outside the limit of 90. Counted to the 1st of June
    // it would have been 62 and near.
    EXPECT_FALSE(batches->NEAREXPIREDBATCH(date(2026, 3, 31), Value(false)));
    set_sys("USEEXPIRY"_sym, Value(false));
    // With expiry control off, even a date half a year past the expiry is not reported.
    EXPECT_FALSE(batches->EXPIREDBATCH(date(2027, 1, 1), Value(false)));
    // No expiry: never expired.
    edit(*batches, {{"BHEXPIRY", Value::empty_date()}});
    EXPECT_FALSE(chk(expiry));

    ui.shown.clear();
    EXPECT_FALSE(batches->HAVINGQTY(Value(true)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Stock");
    EXPECT_EQ(ui.shown[0].text, "This Batch No   Has no Stock");
    // The second quantity alone is enough to count as stock.
    edit(*batches, {{"BHCURQTY2", Value(1)}});
    EXPECT_TRUE(batches->HAVINGQTY(Value(true)));
    edit(*batches, {{"BHCURQTY2", Value(0)}, {"BHCURQTY", Value(-1)}});
    // A negative quantity is not stock, so the test is for more than zero and not merely for a
    // value other than zero.
    EXPECT_FALSE(batches->HAVINGQTY(Value(false)));
}

TEST_F(BatchMethods, ConditionalWritesAndBatchInfo) {
    batch("P1", "B1", {{"BHMRP", Value(10)}, {"LT", Value("Y")}, {"LTRT", Value(4)}});
    ASSERT_TRUE(on("P1", "B1"));
    // The conditional writes below change fields of the current row, so it is locked first.
    ASSERT_TRUE(batches->RECLOCK(Value()));
    // The given value comes back whether or not it was written: 20 is returned while the field
    // still holds 10. The last argument allows a filled field to be overwritten.
    EXPECT_EQ(shown(batches->QZFIELDPUTCONDITIONAL(Value("BHMRP"), Value(20), Value(false))), "20");
    EXPECT_EQ(nt(batches->get("BHMRP"_sym)), "10");
    batches->QZFIELDPUTCONDITIONAL(Value("BHMRP"), Value(20), Value(true));
    EXPECT_EQ(nt(batches->get("BHMRP"_sym)), "20");
    // A zero does not replace a filled field even when overwriting is allowed, so this call can't
    // be used to clear one.
    batches->QZFIELDPUTCONDITIONAL(Value("BHMRP"), Value(0), Value(true));
    EXPECT_EQ(nt(batches->get("BHMRP"_sym)), "20");
    // An empty field is filled without permission to overwrite.
    batches->QZFIELDPUTCONDITIONAL(Value("BHSPRICE"), Value(7), Value(false));
    EXPECT_EQ(nt(batches->get("BHSPRICE"_sym)), "7");
    batches->COMMITANDUNLOCK();

    Value mrp, lt, ltrt;
    // Nine places for results, of which a caller fills those it wants; null places are passed
    // over. Here the MRP is the first, and LT and LTRT are the last two.
    Value* out[9] = {&mrp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &lt, &ltrt};
    EXPECT_TRUE(batches->batch_info(out));
    EXPECT_EQ(nt(mrp), "20");
    EXPECT_EQ(shown(lt), "Y");
    EXPECT_EQ(nt(ltrt), "4");
}

TEST_F(BatchMethods, ExpiryAndBreakageRowsOfNotes) {
    check("EXBATCH");
    auto ex = open("EXBATCH");
    const Value p1(rt::padr("P1", 12));
    add(*ex, {{"BHPDCODE", p1},
              {"BHNO", Value("B1")},
              {"BHCURQTY", Value(5)},
              {"BHSPRICE", Value(100)},
              {"BHPPRICE", Value(60)},
              {"BHBOXSIZE", Value(10)},
              {"BHEXPIRY", date(2026, 1, 31)},
              {"BHMRP", Value(150)}});
    add(*ex, {{"BHPDCODE", p1},
              {"BHNO", Value("B2")},
              {"BHCURQTY", Value(3)},
              {"BHSPRICE", Value(50)},
              {"BHEXPIRY", date(2027, 1, 31)}});
    // B3 has neither stock nor free stock, and the next row belongs to another product, so neither
    // gives a row in the result.
    add(*ex, {{"BHPDCODE", p1}, {"BHNO", Value("B3")}, {"BHCURQTY", Value(0)}, {"BHCURFRQTY", Value(0)}});
    add(*ex, {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(9)}});
    rt::Array rows;
    // Rows are added to the array passed in, one per batch. The date decides the kind: B1 expired
    // before 1 June 2026 and becomes expiry, while B2, good until 2027, is taken as breakage.
    rt::send(*ex, "GETEXBATCHEXPBRKARRAY"_sym,
             {Value(ex), p1, Value("Product one"), Value(), Value(), Value(rows), Value("S"), date(2026, 6, 1)});
    ASSERT_EQ(rows.size(), 2u);
    auto* b1 = dynamic_cast<CRDRARRAY*>(rows.at(1).object_value());
    auto* b2 = dynamic_cast<CRDRARRAY*>(rows.at(2).object_value());
    EXPECT_EQ(shown(b1->BHNO), "B1");
    EXPECT_EQ(shown(b1->TYPE), "E/");
    EXPECT_EQ(nt(b1->EXPQTY), "5");
    EXPECT_EQ(nt(b1->EXPAMT), "50");  // 5 x 100 / 10
    EXPECT_EQ(nt(b1->BOXSIZE), "10");
    EXPECT_EQ(nt(b1->BHMRP), "150");
    EXPECT_TRUE(rt::is_true(b1->GDEXPBRK));
    EXPECT_EQ(shown(b2->TYPE), "B/");
    EXPECT_EQ(nt(b2->BRKGQTY), "3");
    // 3 x 50 = 150: no box size was set for B2, so its rate is not divided.
    EXPECT_EQ(nt(b2->BRKGAMT), "150");
    // A second call adds to the same rows; rate code "C" takes the purchase price per unit box 1.
    rt::send(*ex, "GETEXBATCHEXPBRKARRAY"_sym,
             {Value(ex), p1, Value("Product one"), Value(), Value(), Value(rows), Value("C"), date(2026, 6, 1)});
    ASSERT_EQ(rows.size(), 2u);
    // b1 still points to the same object, so the second call found the batch's existing row and
    // added to it. TYPE gains a second entry in the same way.
    EXPECT_EQ(shown(b1->TYPE), "E/E/");
    EXPECT_EQ(nt(b1->EXPQTY), "10");
    EXPECT_EQ(nt(b1->EXPAMT), "350");  // 50 + 5 x 60
    ex->CLOSE();
}

// A product of many expired batches, its rows asked for by a format line
// within the run's time bound: each batch's row was sought among all the
// rows before it, which took 60,000 batches far past the bound.
TEST_F(BatchMethods, TheRowsOfManyExpiredBatchesAreGatheredWithinTheRunsTimeBound) {
    constexpr int kBatches = 60000;
    check("EXBATCH");
    auto ex = open("EXBATCH");
    const Value p1(rt::padr("P1", 12));
    for (int i = 0; i < kBatches; ++i) {
        char bh[16];
        // Zero-padded to six digits, so the numbers are distinct and fit the ten places of the
        // field.
        std::snprintf(bh, sizeof bh, "K%06d", i);
        add(*ex, {{"BHPDCODE", p1},
                  {"BHNO", Value(bh)},
                  {"BHCURQTY", Value(2)},
                  {"BHPPRICE", Value(5)},
                  {"BHEXPIRY", date(2026, 1, 31)}});
    }
    rt::Array rows;
    // The format line names its table and array as variables, so they are declared in a frame that
    // stays alive until the line has run.
    rt::dyn::PrivateFrame frame;
    frame.declare("OEX"_sym, Value(ex));
    frame.declare("AROWS"_sym, Value(rows));
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    // The run's own limits, 256 MB and two minutes, are far wider than the six seconds checked
    // below, so a slow run fails on that check and is not cut short by them.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 18, block Lines");
    rt::StoredRunScope run;  // the rows it adds to the program's list hold for the run
    const auto started = os::test::thread_cpu_time();
    // Every batch expired on 31 January 2026, before the date given here, so each quantity goes to
    // EXPQTY. Compiling the line is part of the time measured.
    rt::compile("oEx:GetExBatchExpBrkArray(oEx, PadR('P1', 12), 'One', NIL, NIL, aRows, 'C', SToD('20260601'))", o)
        ->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_EQ(rows.size(), size_t(kBatches));
    double expired = 0;
    for (const Value& r : rows) expired += dynamic_cast<CRDRARRAY*>(r.object_value())->EXPQTY.number_value();
    // 60,000 batches of 2 each make 120,000. Together with the row count this shows that none was
    // lost or counted twice.
    EXPECT_DOUBLE_EQ(expired, kBatches * 2);
    ex->CLOSE();
}

TEST_F(BatchMethods, ABatchRowLockedElsewhereIsLeftAsItWasAndTheProductStillMoves) {
    auto products = open("PRODUCT", Value(true), Value("PD_CD"));
    add(*products, {{"PDCODE", Value("P1")}, {"PDCURQTY", Value(10)}});
    batch("P1", "B1", {{"BHCURQTY", Value(10)}});
    ASSERT_TRUE(on("P1", "B1"));
    // Both tables are placed on their rows by hand, since UPDATEBHPDBAL changes whatever rows are
    // current.
    ASSERT_TRUE(products->seek(Value("P1"), false));
    // A second work area on the same file stands in for another user. It locks record 1, the only
    // batch, for as long as the update runs.
    auto other = dbf::WorkArea::open(dir.file("BATCH.DBF"));
    other->go_top();
    ASSERT_TRUE(other->rlock(1));
    // The result is true although the batch row could not be locked, so a caller can't tell from
    // it that the batch was left out. The product moves on its own: 10 - 4 = 6.
    EXPECT_TRUE(batches->UPDATEBHPDBAL(Value(products), Value(-4), Value(0)));
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
    other->unlock();
    // Reads the row again from the file, so that the 10 checked next is the stored quantity and
    // not one held in memory.
    batches->refresh();
    EXPECT_EQ(nt(batches->get("BHCURQTY"_sym)), "10");
    EXPECT_EQ(nt(products->get("PDCURQTY"_sym)), "6");
    products->CLOSE();
}
