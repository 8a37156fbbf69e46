// The pack, quantity and rate columns of a first-edition report: quantities
// in boxes and loose units, rates per box, and the pack with its box and
// strip sizes, for a line whose pack value is set first.
#include "reports/kn/kncolumns.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "util/context.h"

using rt::Value;

namespace kncolumns_test {

class KnColumns : public ::testing::Test {
protected:
    rt::Ref<TBWINREPORTKN> report;

    void SetUp() override {
        reports::register_classes();
        report = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym));
        report->BAR = "|";
        report->COLUMNLIST = Value(rt::Array());
    }
    void TearDown() override { GOSYSCONST = Value(); }
    static Value spec(const char* cls, std::initializer_list<Value> args) {
        return Value(rt::create(rt::Symbol(cls), rt::Args(args)));
    }
    // ADDPACKCOLUMN / ADDQTYCOLUMN / ADDRATECOLUMN with a name and a spec.
    Value add(const char* method, const char* name, const Value& fs, const Value& pack = {}) {
        std::vector<Value> a(15);
        a[0] = Value(rt::Symbol(name));
        a[1] = Value(name);
        a[2] = fs;
        a[14] = pack;
        return rt::send(*report, rt::Symbol(method), rt::Args(a.data(), a.size()));
    }
    static std::string shown(const Value& column, const Value& v) {
        rt::assign(column, "VALUE"_sym, v);
        return rt::string_or_empty(rt::access(column, "TEXTVALUE"_sym));
    }
    static Value pack(const char* text, int strip, int box) {
        return Value(rt::Array{Value(text), Value(strip), Value(box), Value(0)});
    }
};

TEST_F(KnColumns, QuantitiesInBoxesAndLooseUnits) {
    report->REPORTINBOX = true;
    const Value p = add("ADDPACKCOLUMN", "PACK", spec("CHARACTERFS", {Value(12)}));
    const Value q = add("ADDQTYCOLUMN", "QTY", spec("NUMERICFS", {Value(8), Value(0)}));
    // A spec too short for boxes is widened to ten places.
    EXPECT_EQ(rt::access(rt::access(q, "OFIELDSPEC"_sym), "LENGTH"_sym).number_value(), 10);
    EXPECT_EQ(rt::string_or_empty(rt::access(q, "LOOSEQTYPICT"_sym)), "9999");
    shown(p, pack("10ML", 6, 10));
    struct Case {
        double quantity;
        const char* text;
    } cases[] = {{25, "2-5"}, {20, "2"}, {7, "0-7"}, {30, "3"}, {0, "0"}, {-25, "-2"}};
    for (const Case& c : cases) {
        const std::string t = shown(q, Value(c.quantity));
        EXPECT_EQ(rt::alltrim(t), c.text) << c.quantity;
        EXPECT_EQ(t.size(), 10u) << c.quantity;
    }
    rt::assign(q, "ZEROASDESH"_sym, Value(true));
    EXPECT_EQ(shown(q, Value(0)), "        --");
    // A plain pack text: one to a box, the plain form.
    shown(p, Value("STRIP"));
    EXPECT_EQ(shown(q, Value(25)), "        25");
    // Two decimals keep the field picture: ten places before them.
    const Value q2 = add("ADDQTYCOLUMN", "QTY2", spec("NUMERICFS", {Value(12), Value(2)}));
    EXPECT_EQ(rt::access(rt::access(q2, "OFIELDSPEC"_sym), "LENGTH"_sym).number_value(), 12);
    EXPECT_EQ(rt::string_or_empty(rt::access(q2, "LOOSEQTYPICT"_sym)), "999.99");
}

TEST_F(KnColumns, PlainQuantitiesShowTheDecimalsTheyHave) {
    add("ADDPACKCOLUMN", "PACK", spec("CHARACTERFS", {Value(12)}));
    const Value q = add("ADDQTYCOLUMN", "QTY", spec("NUMERICFS", {Value(10), Value(0)}));
    EXPECT_EQ(shown(q, Value(12)), "        12");
    EXPECT_EQ(shown(q, Value::number(12.5, 1)), "     12.50");
    EXPECT_EQ(shown(q, Value(0)), "         0");
}

TEST_F(KnColumns, PackPrefixesAndRatesPerBox) {
    report->REPORTINBOX = true;
    const Value p = add("ADDPACKCOLUMN", "PACK", spec("CHARACTERFS", {Value(14)}));
    const Value r = add("ADDRATECOLUMN", "RATE", spec("NUMERICFS", {Value(9), Value(2)}));
    EXPECT_EQ(rt::rtrim(shown(p, pack("10ML", 6, 10))), "10x10ML");  // no strip without SALESINBOX
    EXPECT_EQ(rt::alltrim(shown(r, Value(rt::Array{Value::number(12.5, 2), Value(1)}))), "125.00");
    // A rate for two units, then a plain rate: still divided by two.
    EXPECT_EQ(rt::alltrim(shown(r, Value(rt::Array{Value(25), Value(2)}))), "125.00");
    EXPECT_EQ(rt::alltrim(shown(r, Value(5))), "25.00");

    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    rt::assign(GOSYSCONST, "SALESINBOX"_sym, Value(true));
    EXPECT_EQ(rt::rtrim(shown(p, pack("10ML", 6, 10))), "10x6 10ML");
    EXPECT_EQ(rt::rtrim(shown(p, Value("10ML"))), "10ML");

    // Without boxes the rate is not multiplied.
    report->REPORTINBOX = false;
    const Value r2 = add("ADDRATECOLUMN", "RATE2", spec("NUMERICFS", {Value(9), Value(2)}));
    shown(p, pack("10ML", 6, 10));
    EXPECT_EQ(rt::alltrim(shown(r2, Value(rt::Array{Value::number(12.5, 2), Value(1)}))), "12.50");

    // A field spec and a pack column are checked.
    EXPECT_THROW(add("ADDQTYCOLUMN", "BAD", Value("N10")), rt::Error);
    EXPECT_THROW(add("ADDRATECOLUMN", "BAD", spec("NUMERICFS", {Value(9), Value(2)}), r), rt::Error);
}

}  // namespace kncolumns_test
