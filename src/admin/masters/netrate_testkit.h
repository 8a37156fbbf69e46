// Tests only: a second-edition company whose batches' net rates the update
// works out from their purchase lines, for the net-rate tests of the data
// library and of the window.
#pragma once

#include <string>
#include <vector>

#include "admin/register.h"
#include "core/testkit.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"
#include "trade/register.h"

namespace netratetest {

using rt::Value;
using tablestest::add;

class NetRateCompany : public tablestest::TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        trade::register_classes();
        // 5 % tax booked to its own account: the net rate leaves it out.
        auto t = open("TAXTYPE", Value(2));
        add(*t, {{"TXSEQNO", Value("PV")},
                 {"TXFLAG", Value("P")},
                 {"TXRSTRATE", Value(5)},
                 {"TXPOSTAC", Value("PUR")},
                 {"TXTAXAC", Value("VAT")}});
        t->CLOSE();
        open("PRODUCT", Value(2))->CLOSE();
        auto b = open("BATCH", Value(2));
        // A short code, one with an inner blank; a rate set already.
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHNPRICE", Value(0)}});
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B2")}, {"BHNPRICE", Value(7.5)}});
        add(*b, {{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("X 9")}, {"BHNPRICE", Value(3)}});
        b->CLOSE();
        auto s = open("C_STOCK", Value(2));
        line(*s, "P1", "B1", "P", 2, 18);
        line(*s, "P1", "B1", "P", 9, 20);   // the latest purchase
        line(*s, "P1", "B1", "S", 20, 99);  // a sale after it never counts
        line(*s, "P1", "B2", "P", 5, 11);
        line(*s, "AB 2", "X 9", "S", 6, 40);  // no purchase line
        s->CLOSE();
    }

    // A stock line of 10 at `rate` on that day of April 2026, taxed PV.
    static void line(DBFSERVER& s, const char* pd, const char* bh, const char* sr, int day, double rate) {
        add(s, {{"PDCD", Value(pd)},
                {"BHNO", Value(bh)},
                {"STSR", Value(sr)},
                {"STDATE", Value::date(rt::ymd_to_day(2026, 4, day))},
                {"TOTQTY1", Value(10)},
                {"CONVFACTOR", Value(1)},
                {"TXCD", Value("PV")},
                {"RATE", Value(rate)}});
    }

    std::vector<std::string> rates() {
        return testkit::rows_by_dbfread(dir.file("BATCH.DBF"), "BHPDCODE,BHNO,BHNPRICE")
            .value_or(std::vector<std::string>{});
    }
};

}  // namespace netratetest
