// The profit report's functions called by name from compiled text, as a
// report's code calls them: the sale amount of stock and packing-slip lines
// through the sales tax system (rate codes, excise, free goods, a free
// quantity with a fraction, per-unit discounts), a line's sale and cost
// values by its tax type, and the report's line and chart point as its
// switches ask, written to a user-defined text report's spool file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/functions/reportfunctions.h"
#include "formats/register.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "reports/tbgraph.h"
#include "reports/tbreport.h"
#include "trade/testkit.h"

using rt::Value;

namespace profitlines_test {

using namespace tradetest;

class ProfitValues : public TradeFixture {
protected:
    rt::Ref<DBFSERVER> stock, packing;

    void SetUp() override {
        TradeFixture::SetUp();
        formats::register_classes();
        set_sys("EDTDISCTYPE"_sym, Value(true));
        tax("V5", {{"TXFLAG", Value("S")},
                   {"TXRSTRATE", Value(5)},
                   {"TXVATFLAG", Value(true)},
                   {"TXTAXAC", Value("VATOUT5")},
                   {"TXPOSTAC", Value("SALES5")}});
        // Sales tax booked to the sales account itself, with a 2 % incidental charge.
        tax("ST4", {{"TXFLAG", Value("S")},
                    {"TXRSTRATE", Value(4)},
                    {"TXABTRATE", Value(2)},
                    {"TXTAXAC", Value("SALES4")},
                    {"TXPOSTAC", Value("SALES4")}});
        batch("CR500", "B 1", {{"BHTPRICE", Value(999)}, {"BHNPRICE", Value(999)}, {"BHBOXSIZE", Value(10)}});
        batch("CR500", "B 17",
              {{"BHTPRICE", Value(240)}, {"BHNPRICE", Value(180)}, {"BHBOXSIZE", Value(10)}, {"BHEXDUTY", Value(10)}});
        batch("ZINCO", "Z 9", {{"BHNPRICE", Value(80)}, {"BHBOXSIZE", Value(1)}});
        batch("SAMPLE", "S1", {{"BHNPRICE", Value(0)}, {"BHBOXSIZE", Value(0)}});
        batch("DOLO", "D2401", {{"BHNPRICE", Value(100)}});
        stock = make_server("STOCK", Value(2));
        packing = make_server("PACKING", Value(2));
        ASSERT_TRUE(stock->used());
        ASSERT_TRUE(packing->used());
        // 10 boxes of 10 at 250 a box, 2 free and 1 replaced, 10 % item and
        // 5 % scheme discount, 4 lot discount.
        stock_line("CR500", "B 17", "V5", 10, 2);
        stock_line("CR500", "B 17", "V5", 10, 2.03);  // 0.03 of the free quantity is charged
        add(*stock, {{"STPDCODE", Value("ZINCO")},
                     {"STBHNO", Value("Z 9")},
                     {"STTXSEQNO", Value("ST4")},
                     {"STQTYIN", Value(4)},
                     {"STRATE", Value(100)},
                     {"STBOXSIZE", Value(1)},
                     {"STDATE", date(2014, 11, 7)}});
        add(*stock, {{"STPDCODE", Value("SAMPLE")},
                     {"STBHNO", Value("S1")},
                     {"STTXSEQNO", Value("ST4")},
                     {"STQTYIN", Value(2)},
                     {"STRATE", Value(0)},
                     {"STDATE", date(2014, 11, 7)}});
        // 6 at 120, Rs. 2 off a unit, no box size.
        add(*packing, {{"PKPDCODE", Value("DOLO")},
                       {"PKBHNO", Value("D2401")},
                       {"PKTXSEQNO", Value("V5")},
                       {"PKQTY", Value(6)},
                       {"PKRATE", Value(120)},
                       {"PKBOXSIZE", Value(0)},
                       {"PKDISCOUNT", Value(2)},
                       {"PKDISCTYPE", Value("R")},
                       {"PKDATE", date(2014, 11, 7)}});
    }
    void TearDown() override {
        stock->CLOSE();
        packing->CLOSE();
        TradeFixture::TearDown();
    }
    void stock_line(const char* product, const char* number, const char* tax_code, double qty, double free) {
        add(*stock, {{"STPDCODE", Value(product)},
                     {"STBHNO", Value(number)},
                     {"STTXSEQNO", Value(tax_code)},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)},
                     {"STREPLQTY", Value(1)},
                     {"STRATE", Value(250)},
                     {"STBOXSIZE", Value(10)},
                     {"STDISCOUNT", Value(10)},
                     {"STDISCTYPE", Value("%")},
                     {"STSDISCOUN", Value(5)},
                     {"STSDISCTYP", Value("%")},
                     {"STLOTDISC", Value(4)},
                     {"STMRP", Value(400)},
                     {"STDATE", date(2014, 11, 7)}});
    }
};

TEST_F(ProfitValues, SaleAmountsOfLinesByName) {
    struct Case {
        int record;  // of the stock lines; 0: the packing-slip line
        bool cnf;
        const char* text;
        double amount, qty, rate, deduction, abatement, tax;
    } cases[] = {
        // At the line's own rate: 250 less the 48.80 of discounts (item,
        // scheme, 4 % invoice and lot), plus the tax of 5 % on 201.20.
        {1, false, "SalesAmt(.F., 4, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .F., .F., .T., .T., .T.)", 211.26,
         10, 22.5, 48.8, 0, 10.06},
        // At the batch's trade price the charged boxes are worth 240; the tax
        // system still works on the line's own rate. Free and replaced count.
        {1, false, "SALESAMT(.F., 4, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .T., .F., .F., .F., .F., 'T')",
         240, 13, 24, 48.8, 0, 10.06},
        // A C&F agent's value less the batch's excise of 10 a box.
        {1, true, "salesamt(.F., 4, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .F., .T., .T., .F., .F., 'T')",
         181.2, 10, 20.7, 48.8, 0, 10.06},
        // 9.97 charged boxes are worth 249.25; the tax system takes the 0.03
        // off once more, and the amount keeps that 0.75.
        {2, false, "SalesAmt(.F., 4, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .F., .F., .T., .T., .T.)", 210.72,
         9.97, 22.5, 48.53, 0, 10},
        // The incidental charge of 2 % is the abatement, added back.
        {3, false, "SalesAmt(, 4, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .F., .F., .T., .T., .T., 'C')",
         407.35, 4, 100, 16.32, 8, 15.67},
        // A packing-slip line with Rs. 2 off a unit and no box size.
        {0, false, "SalesAmt(.T., 0, LN, BT, TX, @nQty, @nRate, @nDed, @nAbt, @nTax, .T., .F., .T., .T., .F.)", 743.4,
         6, 118, 12, 0, 35.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set_kn("CNFFLAG"_sym, Value(c.cnf));
        rt::dyn::PrivateFrame frame;
        for (const char* name : {"NQTY", "NRATE", "NDED", "NABT", "NTAX"}) frame.declare(rt::Symbol(name), Value(-1));
        if (c.record) stock->go_to(c.record);
        frame.declare("LN"_sym, Value(c.record ? stock : packing));
        frame.declare("BT"_sym, Value(batches));
        frame.declare("TX"_sym, Value(taxes));
        const Value amount = rt::compile(c.text)->eval({});
        ASSERT_TRUE(amount.is_number());
        EXPECT_NEAR(amount.number_value(), c.amount, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NQTY"_sym).number_value(), c.qty, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NRATE"_sym).number_value(), c.rate, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NDED"_sym).number_value(), c.deduction, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NABT"_sym).number_value(), c.abatement, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NTAX"_sym).number_value(), c.tax, 1e-9);
        // The batch table stands on the line's batch.
        EXPECT_EQ(rt::rtrim(text(*batches, "BHNO")), c.record == 3 ? "Z 9" : c.record ? "B 17" : "D2401");
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ProfitValues, SaleAndCostValuesOfStockLines) {
    struct Case {
        int record;
        double sale, cost;
    } cases[] = {
        {1, 201.2, 216},   // VAT: the tax is not part of the sale value; 12 boxes costed at 180
        {2, 200.72, 216},  // the fraction of the free quantity is not costed
        {3, 407.35, 320},  // the tax booked to the sales account is part of it
        {4, 0, 0},         // a free sample of a batch without net price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        rt::dyn::PrivateFrame frame;
        frame.declare("NSALE"_sym, Value(-1));
        frame.declare("NCOST"_sym, Value(-1));
        stock->go_to(c.record);
        frame.declare("LN"_sym, Value(stock));
        frame.declare("BT"_sym, Value(batches));
        frame.declare("TX"_sym, Value(taxes));
        EXPECT_TRUE(rt::is_true(rt::compile("GetSlCsVal(LN, BT, TX, @nSale, @nCost, 4)")->eval({})));
        EXPECT_NEAR(rt::dyn::get("NSALE"_sym).number_value(), c.sale, 1e-9);
        EXPECT_NEAR(rt::dyn::get("NCOST"_sym).number_value(), c.cost, 1e-9);
    }
}

// ---- The report's line

class ProfitLine : public tablestest::TablesFixture {
protected:
    rt::Ref<TBFMTREPORT> report;
    rt::Ref<TBGRAPH> chart;
    std::string spool;
    int handle = -1;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        report = rt::ref_cast<TBFMTREPORT>(rt::create("TBFMTREPORT"_sym, {GOMAINWINDOW}));
        spool = dir.file("PROFIT.PRN");
        handle = rt::file_create(spool);
        ASSERT_GE(handle, 0);
        report->PTRHANDLE = Value(handle);
        report->LSETPRINTON = true;
        report->CHECKPAGESKIP = false;
        chart = rt::ref_cast<TBGRAPH>(rt::create(
            "TBGRAPH"_sym,
            {Value(), Value("Profit"),
             Value(rt::Array{Value("Bill Value"), Value("Sale Value"), Value("Cost Value"), Value("Margin")})}));
        report->TBGRAPH = Value(chart);
        const std::pair<const char*, int> widths[] = {{"BLWIDTH", 9}, {"DTWIDTH", 9}, {"CUWIDTH", 21}, {"SNWIDTH", 11}};
        for (const auto& [name, w] : widths) rt::assign(*report, rt::Symbol(name), Value(w));
        switches({});
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        TablesFixture::TearDown();
    }
    void switches(std::initializer_list<const char*> on) {
        for (const char* name : {"PRINTBLNO", "PRINTDT", "PRINTCU", "PRINTSN", "PRINTBLVAL", "PRINTSLVAL", "PRINTCSVAL",
                                 "PRINTMARGIN", "PRINTPERMARGIN"}) {
            bool set = false;
            for (const char* o : on) set = set || std::string(o) == name;
            rt::assign(*report, rt::Symbol(name), Value(set));
        }
    }
    // The line the text prints, and the chart's new point (labels "|"-joined,
    // then the values).
    std::pair<std::string, std::string> print(const char* text) {
        const size_t points = chart->ADATAROWS.size();
        const std::string before = written();
        rt::dyn::PrivateFrame frame;
        frame.declare("OREP"_sym, Value(report));
        frame.declare("CCUST"_sym, Value("SHAH MEDICALS        "));
        EXPECT_TRUE(rt::is_true(rt::compile(text)->eval({})));
        std::string line = written().substr(before.size());
        EXPECT_EQ(line.substr(0, 2), "\r\n");
        line = line.substr(2);
        std::string point;
        if (chart->ADATAROWS.size() > points) {
            EXPECT_EQ(chart->ADATAROWS.size(), points + 1);
            const rt::Array row = chart->ADATAROWS.get(points + 1).array_value();
            for (const Value& l : row.get(1).array_value()) point += (point.empty() ? "" : "|") + shown_as_stored(l);
            for (const Value& v : row.get(2).array_value()) point += " " + shown(v);
        }
        return {line, point};
    }
    std::string written() const {
        std::ifstream in(spool, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(ProfitLine, ColumnsAndChartPointsAsTheSwitchesAsk) {
    const char* bill = "PrintPfDtl(oRep, 'A', 45, SToD('20141107'), cCust, 'PUNE', 1250.5, 1200, 1000)";
    switches({"PRINTBLNO", "PRINTDT", "PRINTCU", "PRINTSN", "PRINTBLVAL", "PRINTSLVAL", "PRINTCSVAL", "PRINTMARGIN",
              "PRINTPERMARGIN"});
    auto [line, point] = print(bill);
    EXPECT_EQ(line,
              "A-000045 07/11/14 SHAH MEDICALS        PUNE           1250.50     1200.00     1000.00      "
              "200.00  16.67 %");
    EXPECT_EQ(point, "SHAH MEDICALS(PUNE) 1250.50 1200.00 1000.00 200.00");

    // The customer alone is the chart's label as given; the station alone in brackets.
    switches({"PRINTCU", "PRINTSLVAL"});
    std::tie(line, point) = print(bill);
    EXPECT_EQ(line, "SHAH MEDICALS            1200.00 ");
    EXPECT_EQ(point, "SHAH MEDICALS         1200.00 NIL NIL NIL");  // the chart's four series
    switches({"PRINTSN", "PRINTMARGIN", "PRINTPERMARGIN"});
    std::tie(line, point) = print(bill);
    EXPECT_EQ(line, "PUNE            200.00  16.67 %");
    EXPECT_EQ(point, "(PUNE) 200.00 NIL NIL NIL");

    // A total line: its caption over the first four columns, no chart point.
    switches({"PRINTBLNO", "PRINTCU", "PRINTBLVAL", "PRINTSLVAL", "PRINTCSVAL", "PRINTMARGIN", "PRINTPERMARGIN"});
    std::tie(line, point) = print("PrintPfDtl(oRep, 'Total :', , , , , 5000, 4800, 4000, .T.)");
    EXPECT_EQ(line, std::string(43, ' ') + "Total :    5000.00     4800.00     4000.00      800.00  16.67 %");
    EXPECT_EQ(point, "");

    // No switch set: an empty line.
    switches({});
    std::tie(line, point) = print(bill);
    EXPECT_EQ(line, "");
    EXPECT_EQ(point, "");
}

TEST_F(ProfitLine, MarginPercentageWithoutCostOrSale) {
    switches({"PRINTPERMARGIN"});
    EXPECT_EQ(print("PrintPfDtl(oRep, 'A', 46, SToD('20141107'), cCust, 'PUNE', 0, 150, 0)").first, "NetRt.=0");
    EXPECT_EQ(print("PrintPfDtl(oRep, 'A', 47, SToD('20141107'), cCust, 'PUNE', 0, 0, 0.004)").first, "NetRt.=0");
    EXPECT_EQ(print("PrintPfDtl(oRep, 'A', 48, SToD('20141107'), cCust, 'PUNE', 0, 0, 12.5)").first, "  0.00 %");
}

}  // namespace profitlines_test
