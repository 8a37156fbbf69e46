// The routines with results by reference, called by name from compiled
// text with @: the batch's nine values, the customer and supplier discount
// look-ups, the sale and purchase tax engines of both editions, the tax
// type's amounts and functions of the program.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/register.h"
#include "tables/kn-masters/discmas.h"
#include "trade/testkit.h"
#include "util/register.h"

using namespace tradetest;

namespace {

class ByName : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> disc, sup;

    void SetUp() override {
        TradeFixture::SetUp();
        set_sys("DISCWIDTH"_sym, Value(2));
        tax("T12", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12)}, {"TXSCHRG", Value(5)}, {"TXSCHAC", Value("SC")}});
        tax("V5", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
        tax("M5", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}, {"TXMRPFLAG", Value(true)}});
        tax("P5",
            {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(5)}, {"TXPOSTAC", Value("PURCH")}, {"TXTAXAC", Value("VAT")}});
        batch("P1", "B1",
              {{"BHMRP", Value(100.0)},
               {"BHNPRICE", Value(18.5)},
               {"BHSPRICE", Value(20)},
               {"BHPPRICE", Value(17.25)},
               {"BHIPRICE", Value(19)},
               {"BHEXPIRY", Value::date(rt::ymd_to_day(2027, 3, 31))},
               {"BHMFG", Value::date(rt::ymd_to_day(2025, 4, 1))},
               {"LT", Value("I")},
               {"LTRT", Value(4)}});
        batch("P2", "B22", {{"BHMRP", Value(50.0)}});
        disc = make_server("DISCMAS", Value(2), Value("MD_CD"));
        sup = make_server("DISCSUP", Value(2), Value("MD_CD"));
        ASSERT_TRUE(disc->used());
        ASSERT_TRUE(sup->used());
        add(*disc,
            {{"MDCUCODE", Value("C1")}, {"MDCREDIT", Value(7.5)}, {"MDCASH", Value(6)}, {"MDSCHDISC", Value(2)}});
        add(*disc, {{"MDCUCODE", Value("C2")}, {"MDCREDIT", Value(0)}, {"MDCASH", Value(0)}, {"MDLESS", Value(0)}});
        add(*sup, {{"MDCUCODE", Value("S1")}, {"MDCREDIT", Value(4)}, {"MDLESS", Value(2)}});
    }
    void TearDown() override {
        disc->CLOSE();
        sup->CLOSE();
        TradeFixture::TearDown();
    }
};

// A purchase line array of the second edition: 10 at 100, 5% discount and
// 2% scheme discount.
Value purchase_line() {
    return Value(rt::Array{Value("P5"), Value(10), Value(0), Value(100), Value(1), Value(5), Value(5), Value("%"),
                           Value(2), Value("%"), Value(0), Value("P1"), Value("B1"), Value(), Value(), Value("%"),
                           Value(0)});
}

// A purchase return line: 10 at 100 on series "S".
Value return_line() {
    return Value(rt::Array{Value("S"), Value(10), Value(0),   Value(1), Value(0), Value(0),    Value(100),  Value(0),
                           Value("%"), Value(0),  Value("%"), Value(0), Value(0), Value("P5"), Value("P1"), Value("B1"),
                           Value(),    Value(),   Value(""),  Value(0), Value(0), Value("")});
}

// A first-edition sale line: 10 at 10, 10% discount, 5% scheme discount,
// lot discount 5.
Value sale_line() {
    return Value(rt::Array{Value(10), Value(0), Value(10), Value(10), Value("%"), Value(5), Value("%"), Value("P1"),
                           Value("B1"), Value(), Value(5), Value(1), Value(0), Value(1)});
}

std::string printed(const Value& v) {
    if (v.is_number()) {
        std::string t = rt::str(v, 20, 4);
        return t.substr(t.find_first_not_of(' '));
    }
    if (v.is_date()) return rt::dtos(v.date_value());
    if (v.is_logical()) return v.logical_value() ? ".T." : ".F.";
    return v.to_text();
}

}  // namespace

TEST_F(ByName, RoutinesHandTheirResultsBackThroughReferences) {
    util::register_functions();
    settings::register_library();
    struct Case {
        const char* text;
        std::vector<std::pair<const char*, const char*>> expected;  // variable, value shown
    };
    const Case cases[] = {
        // the batch's nine values; only those passed by reference are written
        {"BT:GETBATCHINFO(@A1, @A2, @A3, @A4, @A5, @A6, @A7, @A8, @A9)",
         {{"A1", "100.0000"},
          {"A2", "18.5000"},
          {"A3", "20.0000"},
          {"A4", "17.2500"},
          {"A5", "19.0000"},
          {"A6", "20270331"},
          {"A7", "20250401"},
          {"A8", "I"},
          {"A9", "4.0000"}}},
        {"BT:GETBATCHINFO(@A1, A2, , @A4)",
         {{"A1", "100.0000"}, {"A2", "-1.0000"}, {"A4", "17.2500"}, {"A3", "-1.0000"}}},
        // customer discounts: credit, cash with an adjustment, a row of no
        // discount, and no row (the given discount stands)
        {"DM:GETMDRATE(TX, '', '', 'C1', .F., @A1, @A2, '', 0, @A3, @A4, '', 0)",
         {{"A1", "7.5000"}, {"A2", "1.0000"}, {"A3", "-1.0000"}, {"A4", "2.0000"}}},
        {"DM:GETMDRATE(TX, '', '', 'C1', .T., @A1, @A2, '', 0, @A3, @A4, '', 1.5)", {{"A1", "7.5000"}}},
        {"DM:GETMDRATE(TX, '', '', 'C2', .F., @A1, @A2, '', 0, @A3, @A4, '', 0)", {{"A1", "0.0000"}, {"A3", ".T."}}},
        {"DM:GETMDRATE(TX, '', '', 'C9', .F., @A1, @A2, '', 0, @A3, @A4, '', 0)",
         {{"A1", "-1.0000"}, {"A2", "1.0000"}, {"A3", "-1.0000"}, {"A4", "-1.0000"}}},
        // supplier discount: the credit discount, its factor, found set to 0
        {"DS:GETMDRATE(TX, '', '', 'S1', .F., @A1, @A2, '', 0, @A3, '')",
         {{"A1", "4.0000"}, {"A2", "0.9800"}, {"A3", "0.0000"}}},
        // the first edition's sales engine: the running totals of a line,
        // added to what the caller holds (A2 starts at -1)
        {"SI:SCALCITVALUE(TX, BT, 'T12', LINE, 10, @A1, @A2, @A3, @A4, @A5, @A6, 0, @A7, @A8, @A9, @B1, @B2, @B3)",
         {{"A1", "99.0000"},
          {"A2", "84.5000"},
          {"A3", "70.9500"},
          {"A4", "7.6300"},
          {"A5", "-0.5700"},
          {"A6", "-1.0000"},
          {"A7", "0.0000"},
          {"A8", "4.0000"},
          {"A9", "4.0000"},
          {"B1", "-1.0000"},
          {"B2", "71.9500"},
          {"B3", "0.0000"}}},
        // a note line's running total; the whole document's totals
        {"SI:CCALCITVALUE('V5', 7.5, @A1)", {{"A1", "6.5000"}}},
        {"SI:SCALCITVALUE(TX, BT, 'V5', LINE, 0, @A1, @A2, @A3, @A4), SI:SCALCTAXANDHDDISC(0, @B1, @B2, @B3, @A5)",
         {{"A4", "3.0300"}, {"B2", "4.0300"}, {"A5", "85.5000"}}},
        // the second edition: tax in and on top of the rate, document totals
        {"TS:SCALCITVALUE(TX, BT, 'V5', 1, 1, 0, 1, 105, 'P1', 'B1', 0, '', @A1, 10, @A2, @A3, @A4)",
         {{"A1", "100.5000"}, {"A2", "4.5000"}, {"A3", "90.0000"}, {"A4", "10.5000"}}},
        {"TS:OSCALCITVALUE(TX, BT, 'V5', 1, 1, 0, 1, 100, 'P1', 'B1', 0, '', @A1, 0, @A2, @A3, @A4)",
         {{"A1", "100.0000"}, {"A2", "5.0000"}, {"A3", "100.0000"}, {"A4", "0.0000"}}},
        {"TS:SCALCITVALUE(TX, BT, 'NONE', 1, 1, 0, 1, 105, 'P1', 'B1', 0, '', @A1, 10, @A2, @A3, @A4)",
         {{"A1", "0.0000"}, {"A2", "0.0000"}, {"A3", "0.0000"}, {"A4", "-1.0000"}}},
        {"TS:OSCALCITVALUE(TX, BT, 'V5', 1, 1, 0, 1, 100, 'P1', 'B1'), TS:SCALCAMT(@A1, @A2, @A3, @A4, @A5, @A6)",
         {{"A1", "100.0000"}, {"A4", "5.0000"}, {"A6", "105.0000"}}},
        // purchases: a line, the document totals, a return line and its totals
        {"TP:PCALCITVALUE(TX, BT, 1, PLINE, @A1, @A2, @A3, @A4, @A5)",
         {{"A1", "1000.0000"}, {"A2", "69.0000"}, {"A3", "0.0000"}, {"A5", "0.0000"}}},
        {"TP:PCALCITVALUE(TX, BT, 1, PLINE), TP:PCALCAMT(@A1, @A2, @A3, @A4, @A5, @A6)",
         {{"A1", "1000.0000"}, {"A2", "69.0000"}, {"A4", "46.5500"}, {"A6", "977.5500"}}},
        {"TP:PRCALCITVALUE(TX, BT, 0, 1, RLINE, @A1, @A2, @A3, @A4, @A5, @A6, 0, @A7)",
         {{"A1", "999.0000"}, {"A2", "49.0000"}, {"A3", "-1.0000"}, {"A4", "1047.0000"}, {"A7", "1000.0000"}}},
        {"TP:PRCALCITVALUE(TX, BT, 0, 1, RLINE), TP:PRCALCAMT(0, @A1, @A2, @A3, @A4, @A5)",
         {{"A1", "1000.0000"}, {"A3", "50.0000"}, {"A5", "1050.0000"}}},
        // the tax type's amounts, and functions of the program by name
        {"TX:GETTAXSCAMOUNTNEW(100, @A1, @A2, @A3, 12, 5, 10, 'T', 'S', 2, 2)",
         {{"A1", "12.0000"}, {"A2", "0.6000"}, {"A3", "10.0000"}, {"=", "22.6000"}}},
        // the MRP-based taxable value of 2 charged and 1 free at MRP 100
        {"GETPMRPTAXABLE(TX, BT, 2, 1, 90, 'M5', PADR('P1', 12), 'B1', , , .T., @A1)",
         {{"A1", "100.0000"}, {"=", "200.0000"}}},
        {"CVERSION2CVERID('KN 15.1.6', @A1)", {{"A1", "KN "}, {"=", "015001006"}}},
        {"A1 := 'a/b+c', PARSING(@A1)", {{"A1", "c"}, {"=", "a/b"}}},
        {"A1 := '', EMPTYDEFAULT(@A1, 'Cash'), A1", {{"=", "Cash"}}},
        {"A1 := 'Credit', EMPTYDEFAULT(@A1, 'Cash'), A1", {{"=", "Credit"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        rt::dyn::PrivateFrame frame;
        for (const char* name : {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B1", "B2", "B3"})
            frame.declare(rt::Symbol(name), Value(-1));
        batches->go_top();  // on P1, B1
        frame.declare("BT"_sym, Value(batches));
        frame.declare("TX"_sym, Value(taxes));
        frame.declare("DM"_sym, Value(disc));
        frame.declare("DS"_sym, Value(sup));
        frame.declare("SI"_sym, Value(rt::create("SITAXSYSTEM"_sym, {Value(taxes)})));
        frame.declare("TS"_sym, Value(rt::create("TAXSYSTEM"_sym, {Value(taxes), Value("S"), Value("")})));
        frame.declare("TP"_sym, Value(rt::create("TAXSYSTEM"_sym, {Value(taxes), Value("P"), Value("")})));
        frame.declare("LINE"_sym, sale_line());
        frame.declare("PLINE"_sym, purchase_line());
        frame.declare("RLINE"_sym, return_line());
        const Value result = rt::compile(c.text)->eval({});
        for (const auto& [name, want] : c.expected)  // "=": the text's value
            EXPECT_EQ(printed(std::string(name) == "=" ? result : rt::dyn::get(rt::Symbol(name))), want) << name;
    }
}
