// Tests only: a distributor's products, batches and stock lines with bar
// codes, for the lot-number tests of the data library and of the windows.
#pragma once

#include "tables/testkit.h"

namespace lottest {

using rt::Value;
using tablestest::add;

// A distributor's products: codes shorter than the field, one with an inner
// blank; "AB 2" and "D4" carry bar codes of their own.
inline void company(DBFSERVER& products, DBFSERVER& batches, DBFSERVER& stock) {
    auto product = [&](const char* code, const char* name, double lot, const char* group) {
        add(products, {{"PDCODE", Value(code)},
                       {"PDNAME", Value(name)},
                       {"PDPACKING", Value("10 TAB")},
                       {"PDGPCODE", Value(group)},
                       {"LOTNO", Value(lot)}});
    };
    product("P1", "PARACIP 500", 0, "G1");
    product("AB 2", "CROCIN  ADV", 500, "G1");
    product("D4", "DOLO 650", 4711, "G2");
    auto batch = [&](const char* code, const char* no, double lot) {
        add(batches, {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"LOTNO", Value(lot)}});
        for (const char* series : {"P", "S"})
            add(stock, {{"PDCD", Value(code)},
                        {"BHNO", Value(no)},
                        {"STSR", Value(series)},
                        {"LOTNO", Value(lot)},
                        {"TOTQTY1", Value(10)}});
    };
    batch("P1", "B1", 1000001);
    batch("P1", "B 2", 1000002);
    batch("AB 2", "B1", 500);
    batch("AB 2", "", 500);  // a blank batch number
    batch("AB 2", "X9", 1000003);
    batch("D4", "K1", 4711);
}

}  // namespace lottest
