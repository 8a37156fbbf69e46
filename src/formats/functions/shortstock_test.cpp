// The short-stock list of a date range worked out by hand: the rows of the
// short-stock table read from its last document back to the first one
// dated before the range (later rows passed over), added up per product
// name, each with its master group and packing, rows of unknown products
// left out, a product without a group under a blank group, sorted by group
// and product name; an empty range gives an empty list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "formats/functions/linefunctions.h"
#include "formats/register.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using rt::Value;

namespace shortstock_test {

using namespace tablestest;

class ShortStockList : public TablesFixture {
protected:
    rt::dyn::PrivateFrame frame;
    rt::Ref<DBFSERVER> products, groups, masters;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        for (const char* t : {"PRODUCT", "GROUP", "MSGROUP", "SHORTSTK"}) check(t);
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        product("P01", "AMOXY 250 CAP", "G1", "10X10");
        product("P02", "ORS SACHET", "G 2", "1X20");
        product("P03", "DIGENE TAB", "G 2", "15S");
        product("P4", "AMOXY 250 CAP", "G1", "10X6");  // another code of the same name
        product("P05", "GAUZE ROLL", "G9", "1");       // a group that is not there
        product("P06", "CROCIN TAB", "G1", "15S");
        groups = open("GROUP", Value(true), Value("GP_CD"));
        add(*groups, {{"GPCODE", Value("G1")}, {"GPMGPCODE", Value("M1")}});
        add(*groups, {{"GPCODE", Value("G 2")}, {"GPMGPCODE", Value("M 2")}});
        masters = open("MSGROUP", Value(true), Value("MG_CD"));
        add(*masters, {{"MGCODE", Value("M1")}, {"MGNAME", Value("ANTI-INFECTIVES")}});
        add(*masters, {{"MGCODE", Value("M 2")}, {"MGNAME", Value("GASTRO")}});

        auto ss = open("SHORTSTK");
        // Sales invoices (SS), then a packing slip's rows (SK) before them in document order.
        shortage(*ss, "SK", "A", 1, date(2024, 4, 2), "P06", 8, 0);
        shortage(*ss, "SS", "A", 7, date(2024, 3, 28), "P06", 5, 1);  // before the range: the walk stops
        shortage(*ss, "SS", "A", 8, date(2024, 4, 1), "P01", 10, 4);
        shortage(*ss, "SS", "A", 9, date(2024, 4, 3), "P02", 5, 0);
        shortage(*ss, "SS", "A", 10, date(2024, 4, 20), "P03", 9, 1);  // after the range
        shortage(*ss, "SS", "A", 11, date(2024, 4, 5), "P01", 6, 2);
        shortage(*ss, "SS", "A", 12, date(2024, 4, 6), "ZZ9", 3, 0);  // no such product
        shortage(*ss, "SS", "B", 1, date(2024, 4, 7), "P4", 3, 1);
        shortage(*ss, "SS", "C", 1, date(2024, 4, 8), "P05", 2, 0);
        ss->CLOSE();
        frame.declare("PRODTBL"_sym, Value(products));
        frame.declare("GROUPTBL"_sym, Value(groups));
        frame.declare("MGTBL"_sym, Value(masters));
    }
    void TearDown() override {
        for (auto& t : {products, groups, masters}) t->CLOSE();
        TablesFixture::TearDown();
    }
    void product(const char* code, const char* name, const char* group, const char* packing) {
        add(*products, {{"PDCODE", Value(code)},
                        {"PDNAME", Value(name)},
                        {"PDGPCODE", Value(group)},
                        {"PDPACKING", Value(packing)},
                        {"PDBOXSIZE", Value(10)}});
    }
    static void shortage(DBFSERVER& ss, const char* sr, const char* series, int no, const Value& day, const char* code,
                         int invoiced, int in_stock) {
        add(ss, {{"SSSR", Value(sr)},
                 {"SSINVSR", Value(series)},
                 {"SSINVNO", Value(no)},
                 {"SSDATE", day},
                 {"SSPDCODE", Value(code)},
                 {"SSINVQTY", Value(invoiced)},
                 {"SSSTKQTY", Value(in_stock)}});
    }
    // The list of a format line, each row as "group|product|packing|invoiced|in stock".
    std::vector<std::string> list(const Value& from, const Value& upto) {
        frame.declare("DFROM"_sym, from);
        frame.declare("DTO"_sym, upto);
        const Value v = rt::compile("SSList(PRODTBL, GROUPTBL, MGTBL, dFrom, dTo)")->eval({});
        EXPECT_TRUE(v.is_array());
        std::vector<std::string> out;
        for (const Value& r : v.array_value()) {
            rt::Array row = r.array_value();
            EXPECT_EQ(row.size(), 5u);
            rt::Array packing = row.get(3).array_value();
            EXPECT_EQ(packing.size(), 4u);
            out.push_back(shown(row.get(1)) + "|" + shown(row.get(2)) + "|" + shown(packing.get(1)) + "|" +
                          shown(row.get(4)) + "|" + shown(row.get(5)));
        }
        return out;
    }
};

TEST_F(ShortStockList, AddedUpPerProductNameAndSortedByGroup) {
    EXPECT_EQ(list(date(2024, 4, 1), date(2024, 4, 10)), (std::vector<std::string>{
                                                             "|GAUZE ROLL|1|2|0",
                                                             "ANTI-INFECTIVES|AMOXY 250 CAP|10X6|19|7",
                                                             "GASTRO|ORS SACHET|1X20|5|0",
                                                         }));
    // Rows after the range are passed over, the walk goes on to earlier ones.
    EXPECT_EQ(list(date(2024, 4, 4), date(2024, 4, 6)),
              (std::vector<std::string>{"ANTI-INFECTIVES|AMOXY 250 CAP|10X10|6|2"}));
    // The walk stops at the first document dated before the range, though
    // the packing slip's row before it lies inside it.
    EXPECT_EQ(list(date(2024, 3, 30), date(2024, 4, 2)),
              (std::vector<std::string>{"ANTI-INFECTIVES|AMOXY 250 CAP|10X10|10|4"}));
    // From earlier on, the invoice's and the slip's shortages of one product together.
    EXPECT_EQ(
        list(date(2024, 3, 1), date(2024, 4, 2)),
        (std::vector<std::string>{"ANTI-INFECTIVES|AMOXY 250 CAP|10X10|10|4", "ANTI-INFECTIVES|CROCIN TAB|15S|13|1"}));
}

TEST_F(ShortStockList, NoShortageInTheRangeGivesAnEmptyList) {
    EXPECT_TRUE(list(date(2024, 4, 21), date(2024, 4, 30)).empty());
    // Later rows passed over, the one in the range of an unknown product.
    EXPECT_TRUE(list(date(2024, 4, 6), date(2024, 4, 6)).empty());
}

// A long short-stock table of many products, each short once, listed by a
// format line within the run's time bound: each row's product name was
// sought among all the rows before it, which took a table of 100,000
// products far past the bound.
TEST_F(ShortStockList, ManyProductsAreListedWithinTheRunsTimeBound) {
    constexpr int kProducts = 100000;
    auto ss = open("SHORTSTK");
    for (int i = 0; i < kProducts; ++i) {
        char code[16], name[48];
        std::snprintf(code, sizeof code, "Q%05d", i);
        std::snprintf(name, sizeof name, "PARACETAMOL 500 MG TABLET STRIP %05d", i);
        product(code, name, "G1", "10X10");
        shortage(*ss, "SS", "D", i + 1, date(2024, 5, 1 + i % 28), code, 2, 1);
    }
    ss->CLOSE();
    frame.declare("DFROM"_sym, date(2024, 5, 1));
    frame.declare("DTO"_sym, date(2024, 5, 31));
    constexpr std::chrono::milliseconds kBound{10000};  // of the processor, not the clock: load slows no verdict
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 12, block Lines");
    const auto started = os::test::thread_cpu_time();
    const Value v = rt::compile("SSList(PRODTBL, GROUPTBL, MGTBL, dFrom, dTo)", o)->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_TRUE(v.is_array());
    ASSERT_EQ(v.array_value().size(), size_t(kProducts));
    const rt::Array first = v.array_value().get(1).array_value();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(first.get(2))), "PARACETAMOL 500 MG TABLET STRIP 00000");
    EXPECT_EQ(first.get(4).number_value(), 2);
}

}  // namespace shortstock_test
