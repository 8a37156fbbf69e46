// The money of item lines worked out by hand: a line's value after its
// special and item discounts (with the free fraction charged, rate-wise
// discounts of a negative rate, unknown types as percentages) called from
// a format line with its discount amounts given back, the same value from
// the stock and packing-slip lines' accessors, percentages folded into
// one, the item discount per unit, a discount moved from each discount
// basis onto the line's rate, and the net purchase rate handed to the
// batch net-rate calculation in its order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "formats/functions/linefunctions.h"
#include "formats/register.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/testkit.h"

using rt::Value;

namespace lineamounts_test {

using namespace tablestest;

class LineAmounts : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
    }
    static Value call(const char* name, std::vector<Value> args) {
        return rt::call_function(rt::Symbol(name), rt::Args(args.data(), args.size()));
    }
    static Value line(const char* text) { return rt::compile(text)->eval({}); }
    static double var(const char* name) { return rt::dyn::get(rt::Symbol(name)).as_number(); }
};

TEST_F(LineAmounts, ValueAfterSpecialThenItemDiscount) {
    struct Case {
        double qty, free, rate, disc;
        const char* type;
        double special;
        const char* special_type;
        double value, disc_amt, special_amt;
    };
    const Case cases[] = {
        // 2.5 free carries half a unit charged: 9.5 x 4 = 38, less 10 %.
        {10, 2.5, 4, 10, "%", 0, "%", 34.2, 3.8, 0},
        // Nothing charged, nothing valued.
        {0, 3, 4, 10, "%", 2, "R", 0, 0, 0},
        {-2, 0, 4, 10, "%", 2, "R", 0, 0, 0},
        {0, 0, -4, 3, "W", 2, "R", 0, 0, 0},
        // The special percentage first, the item percentage on what is left.
        {10, 0, 10, 10, "%", 10, "%", 81, 9, 10},
        // Amounts per unit; on a negative rate the discount is negative.
        {10, 0, 10, 2, "W", 1, "R", 70, 20, 10},
        {5, 0, -20, 0, "%", 2, "R", -90, 0, -10},
        // Types other than R and W are percentages.
        {10, 0, 10, 5, "X", 10, "", 85.5, 4.5, 10},
        {10, 0, 10, 5, "RW", 0, "%", 95, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.qty) + " " + c.type + " " + c.special_type);
        frame.declare("NDISC"_sym, Value(-1));
        frame.declare("NSCH"_sym, Value(-1));
        frame.declare("ARGS"_sym, Value(rt::Array{Value(c.qty), Value(c.free), Value(c.rate), Value(c.disc),
                                                  Value(c.type), Value(c.special), Value(c.special_type)}));
        const Value v =
            line("DiscountedAmt(Args[1], Args[2], Args[3], Args[4], Args[5], @nDisc, Args[6], Args[7], @nSch)");
        EXPECT_DOUBLE_EQ(v.as_number(), c.value);
        EXPECT_NEAR(var("NDISC"), c.disc_amt, 1e-9);
        EXPECT_NEAR(var("NSCH"), c.special_amt, 1e-9);
        // No discount on nothing charged prints as 0, never as -0.
        if (c.qty <= 0) {
            EXPECT_FALSE(std::signbit(var("NDISC")) || std::signbit(var("NSCH")));
        }
    }
    // A value rounded to two decimals: 3 x 3.333 less 1 %.
    EXPECT_EQ(rt::alltrim(rt::str(line("discountedamt(3, 0, 3.333, 1, '%', 0, 0, '%', 0)"))), "9.90");
    EXPECT_THROW(line("DiscountedAmt(NIL, 0, 4, 10, '%', 0, 0, '%', 0)"), rt::Error);
}

// The ledger's and the slip's lines value themselves as the function does
// with their own fields: rate per box over the box size, the line's types.
TEST_F(LineAmounts, StockAndSlipLinesValueThemselvesAlike) {
    set_sys("DISCTYPE"_sym, Value("R"));
    check("STOCK");
    check("PACKING");
    auto stock = open("STOCK");
    add(*stock, {{"STSR", Value("S")},
                 {"STPDCODE", Value("P01")},
                 {"STQTYIN", Value(24)},
                 {"STFREEQTY", Value(2.04)},
                 {"STRATE", Value(120)},
                 {"STBOXSIZE", Value(12)},
                 {"STDISCOUNT", Value(0.5)},
                 {"STDISCTYPE", Value("R")},
                 {"STSDISCOUN", Value(5)},
                 {"STSDISCTYP", Value("%")}});
    auto slip = open("PACKING");
    add(*slip, {{"PKPDCODE", Value("P 2")},
                {"PKQTY", Value(24)},
                {"PKFREEQTY", Value(2.04)},
                {"PKRATE", Value(120)},
                {"PKBOXSIZE", Value(12)},
                {"PKDISCOUNT", Value(0.5)},
                {"PKDISCTYPE", Value("R")},
                {"PKSDISCOUN", Value(5)},
                {"PKSDISCTYP", Value("%")}});
    // 23.96 charged x 10 = 239.60, less 5 % (11.98), less 0.50 a unit (11.98).
    const Value by_name = call("DISCOUNTEDAMT", {Value(24), Value(2.04), Value(10), Value(0.5), Value("R"), Value(0),
                                                 Value(5), Value("%"), Value(0)});
    EXPECT_DOUBLE_EQ(by_name.as_number(), 215.64);
    EXPECT_DOUBLE_EQ(access(*stock, "STDISCOUNTEDAMT").as_number(), 215.64);
    EXPECT_DOUBLE_EQ(access(*slip, "PKDISCOUNTEDAMT").as_number(), 215.64);
    stock->CLOSE();
    slip->CLOSE();
}

TEST_F(LineAmounts, PercentagesFoldIntoOne) {
    EXPECT_NEAR(line("NetDiscRate(10, 10, 10)").as_number(), 27.1, 1e-9);
    EXPECT_NEAR(call("NETDISCRATE", {Value(0), Value(50), Value(50)}).as_number(), 75, 1e-9);
    EXPECT_NEAR(call("NETDISCRATE", {Value(12.5), Value(0), Value(0)}).as_number(), 12.5, 1e-9);
    EXPECT_THROW(line("NetDiscRate(10, 10)"), rt::Error);
}

TEST_F(LineAmounts, ItemDiscountPerUnitOfAStockLine) {
    check("STOCK");
    auto stock = open("STOCK");
    add(*stock, {{"STSR", Value("C")}, {"STRATE", Value(80)}, {"STDISCOUNT", Value(2.5)}, {"STDISCTYPE", Value("R")}});
    frame.declare("STOCKTBL"_sym, Value(stock));
    // Lines carry their own type only while the settings let them.
    set_sys("DISCTYPE"_sym, Value("%"));
    EXPECT_DOUBLE_EQ(line("CalcPdDisc(STOCKTBL)").as_number(), 2);
    set_sys("DISCTYPE"_sym, Value("R"));
    EXPECT_DOUBLE_EQ(line("CalcPdDisc(STOCKTBL)").as_number(), 2.5);
    stock->CLOSE();
}

// A batch of 10 a box, MRP 200 and excise duty 10 a box, trade price 25;
// two tax types, one taking 20 % of the MRP off the billing rate.
class DiscountBasis : public LineAmounts {
protected:
    rt::Ref<DBFSERVER> batches, taxes;

    void SetUp() override {
        LineAmounts::SetUp();
        set_sys("DISCWIDTH"_sym, Value(0));
        check("BATCH");
        check("TAXTYPE");
        batches = open("BATCH");
        add(*batches, {{"BHPDCODE", Value("P01")},
                       {"BHNO", Value("B1")},
                       {"BHBOXSIZE", Value(10)},
                       {"BHMRP", Value(200)},
                       {"BHEXDUTY", Value(10)},
                       {"BHTPRICE", Value(25)}});
        taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
        add(*taxes, {{"TXSEQNO", Value("VAT4")}, {"TXLESSMRP", Value(true)}, {"TXLESSBY", Value(20)}});
        add(*taxes, {{"TXSEQNO", Value("EX")}, {"TXLESSMRP", Value(false)}, {"TXLESSBY", Value(20)}});
    }
    void TearDown() override {
        batches->CLOSE();
        taxes->CLOSE();
        LineAmounts::TearDown();
    }
    // CALCSTDISCOUNT(discount, type, rate, pack 2, trade value 20,
    // multiplier, "T", batch, taxes, tax code).
    double on_rate(double disc, const char* type, double rate, double multiplier = 1, const char* code = "VAT4") {
        return call("CALCSTDISCOUNT", {Value(disc), Value(type), Value(rate), Value(2), Value(20), Value(multiplier),
                                       Value("T"), Value(batches), Value(taxes), Value(code)})
            .as_number();
    }
};

TEST_F(DiscountBasis, EachBasisGivesTheDiscountOnTheLinesRate) {
    // Rate-wise: per unit of the pack, whatever the basis.
    set_sys("DISCBASIS"_sym, Value("M"));
    EXPECT_DOUBLE_EQ(on_rate(6, "R", 30), 3);
    // The billing rate: the discount as it stands.
    set_sys("DISCBASIS"_sym, Value("B"));
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 10);
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30, 2), 20);
    // The MRP of the pack: 200 / 10 x 2 = 40, 10 % of it on a rate of 30.
    set_sys("DISCBASIS"_sym, Value("M"));
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 13.33);
    // A rate of 0 is divided as 0.01.
    EXPECT_DOUBLE_EQ(on_rate(5, "%", 0), 20000);
    // The billing rate less 20 % of the pack's MRP: 30 - 8 = 22.
    set_sys("DISCBASIS"_sym, Value("P"));
    const long record = taxes->recno();
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 7.33);
    EXPECT_EQ(taxes->recno(), record);
    // A tax type that does not take the MRP's tax off: the billing rate.
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30, 1, "EX"), 10);
    // The trade price: the trade value taken at the line's rate, 20 / 25 x 30 = 24.
    set_sys("DISCBASIS"_sym, Value("T"));
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 8);
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 25), 8);  // at the trade price itself: the trade value
}

TEST_F(DiscountBasis, NoDiscountExciseAndDecimals) {
    // No discount is worked out only on the trade basis.
    set_sys("DISCBASIS"_sym, Value("B"));
    EXPECT_DOUBLE_EQ(on_rate(-2, "%", 30), -2);
    EXPECT_DOUBLE_EQ(on_rate(0, "%", 30), 0);
    set_sys("DISCBASIS"_sym, Value("T"));
    EXPECT_DOUBLE_EQ(on_rate(-2, "%", 30), -1.6);
    // The excise duty of the pack off the base: 30 - 10 / 10 x 2 = 28.
    set_sys("DISCBASIS"_sym, Value("B"));
    set_sys("DISCLESSEX"_sym, Value(true));
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 9.33);
    set_sys("DISCLESSEX"_sym, Value(false));
    // Discount fields of wider decimals.
    set_sys("DISCBASIS"_sym, Value("M"));
    set_sys("DISCWIDTH"_sym, Value(1));
    EXPECT_DOUBLE_EQ(on_rate(10, "%", 30), 13.3333);
}

// The batch net-rate calculation gets 23 of the 27 values, in its own order.
class NetPurchaseRate : public LineAmounts {
protected:
    static std::vector<Value>& seen() {
        static std::vector<Value> v;
        return v;
    }
    static int& calls() {
        static int n = 0;
        return n;
    }
    rt::Function real{};

    void SetUp() override {
        LineAmounts::SetUp();
        seen().clear();
        calls() = 0;
        if (const rt::Function* f = rt::find_function("CALCBHNETRT"_sym)) real = *f;
        // Records what it was given; answers with a rate.
        rt::register_function("CALCBHNETRT", [](rt::Args a) {
            ++calls();
            seen().assign(a.begin(), a.end());
            return Value(41.25);
        });
    }
    // The program's own calculation again for the tests that follow.
    void TearDown() override {
        if (real.fn) rt::register_function("CALCBHNETRT", real.fn, real.min_args, real.max_args);
        LineAmounts::TearDown();
    }
    static Value tax_rows() {
        rt::Array rows;
        for (const char* code : {"VAT4   ", "VAT12  "}) {
            Value item(rt::create("KNTAXSYSITEM"_sym));
            rt::assign(item, "TAXCD"_sym, Value(code));
            rows.add(item);
        }
        return Value(rows);
    }
    // The 27 values: each argument its own number, the tax rows first and
    // the tax code fourth.
    static std::vector<Value> values(const char* code, int64_t qty) {
        std::vector<Value> v(27);
        for (size_t i = 0; i < v.size(); ++i) v[i] = Value(static_cast<int64_t>(100 + i + 1));
        v[0] = tax_rows();
        v[3] = Value(code);
        v[4] = Value(qty);
        v[26] = Value();
        return v;
    }
};

TEST_F(NetPurchaseRate, AValuesOrderForTheNetRateCalculation) {
    std::vector<Value> v = values("VAT12  ", 10);
    rt::ByRefCall by_ref(v, {21});
    EXPECT_DOUBLE_EQ(formats::GETPINETRT(by_ref.args()).as_number(), 41.25);
    EXPECT_DOUBLE_EQ(v[21].as_number(), 41.25);
    ASSERT_EQ(seen().size(), 23u);
    std::vector<std::string> got;
    for (const Value& x : seen()) got.push_back(rt::alltrim(x.to_text()));
    EXPECT_EQ(got, (std::vector<std::string>{"102", "103", "VAT12", "10",  "106", "108", "123", "109",
                                             "110", "111", "112",   "121", "113", "114", "115", "116",
                                             "117", "118", "119",   "120", "125", "126", "1"}));
    // No quantity charged: the seventh value is the quantity.
    std::vector<Value> w = values("VAT12  ", 0);
    formats::GETPINETRT(rt::Args(w.data(), w.size()));
    EXPECT_EQ(seen()[3].as_long(), 107);
}

TEST_F(NetPurchaseRate, ATaxCodeOutsideTheRowsKeepsTheRateGiven) {
    // The code must be equal exactly: "VAT1" is not "VAT12  ".
    for (const char* code : {"VAT1", "VAT12", "CST"}) {
        SCOPED_TRACE(code);
        std::vector<Value> v = values(code, 10);
        v[21] = Value(37.5);
        EXPECT_DOUBLE_EQ(formats::GETPINETRT(rt::Args(v.data(), v.size())).as_number(), 37.5);
    }
    EXPECT_EQ(calls(), 0);
}

// The net rate of a format line worked out by the program's own
// calculation: 12 units at 10 less 10% with 3 free, I.C. 2% after the
// discount (120 - 12 + 2.16 = 110.16 for the line).
TEST_F(LineAmounts, NetPurchaseRateOfAFormatLine) {
    auto taxes = open("TAXTYPE", Value(2), Value("TX_NO"));
    auto batches = open("BATCH", Value(2), Value("BH_PB"));
    add(*taxes, {{"TXSEQNO", Value("IC")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(5)},
                 {"TXABTRATE", Value(2)},
                 {"TXPOSTAC", Value("PURCH")}});
    add(*taxes, {{"TXSEQNO", Value("OWN")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(5)},
                 {"TXABTRATE", Value(2)},
                 {"TXABTAC", Value("IC AC")},
                 {"TXPOSTAC", Value("PURCH")}});
    Value pm(rt::create("PMINFO"_sym));
    rt::assign(pm, "MEXFLAG"_sym, Value("N"));
    rt::assign(pm, "MTDFLAG"_sym, Value("R"));
    rt::Array rows;
    for (const char* code : {"IC", "OWN"}) {
        Value item(rt::create("KNTAXSYSITEM"_sym));
        rt::assign(item, "TAXCD"_sym, Value(code));
        rows.add(item);
    }
    auto line = [&](const char* code, double qty, double free, double alternate, bool charged_only) {
        std::vector<Value> v(27);
        v[0] = Value(rows), v[1] = Value(taxes), v[2] = Value(batches), v[3] = Value(code);
        v[4] = Value(qty), v[5] = Value(free), v[6] = Value(alternate), v[7] = Value(10);
        v[8] = Value(0), v[9] = Value(10), v[10] = Value("%"), v[11] = Value(0), v[20] = Value("%");
        v[12] = Value(0), v[13] = Value(0), v[14] = Value(0), v[15] = Value("P1"), v[16] = Value("B1");
        v[18] = Value(false), v[19] = pm, v[22] = Value(1), v[24] = Value(false), v[25] = Value(charged_only);
        rt::ByRefCall by_ref(v, {21});
        const double r = formats::GETPINETRT(by_ref.args()).as_number();
        EXPECT_DOUBLE_EQ(v[21].as_number(), r);
        return r;
    };
    // 110.16 by the 15 units, or by the 12 charged.
    EXPECT_DOUBLE_EQ(line("IC", 12, 3, 0, false), 7.34);
    EXPECT_DOUBLE_EQ(line("IC", 12, 3, 0, true), 9.18);
    // I.C. to an account of its own stays out of the cost: 108 / 15.
    EXPECT_DOUBLE_EQ(line("OWN", 12, 3, 0, false), 7.2);
    // No quantity charged: the line's other quantity stands in for it.
    EXPECT_DOUBLE_EQ(line("IC", 0, 3, 12, false), 7.34);
    EXPECT_DOUBLE_EQ(line("IC", 0, 0, 0, false), 0);
}

}  // namespace lineamounts_test
