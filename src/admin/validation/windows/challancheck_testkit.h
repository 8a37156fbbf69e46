// What the purchase challan check's tests share: a second-edition company's
// challan A/1 of two lines (one not invoiced, one invoiced whole) whose
// pending quantities are wrong, and the purchase stock lines: P/123 of the
// invoiced line, and P/777, which names the challan line but is not in its
// invoice list. The tables are made (or upgraded) as they are opened.
#pragma once

#include "tables/testkit.h"

namespace challantest {

using rt::Value;

inline void fill_challan() {
    using tablestest::add;
    using tablestest::date;
    using tablestest::make_server;
    auto h = make_server("C_PKHDR", Value(2));
    add(*h, {{"LHSSR", Value("A")},
             {"LHSEQNO", Value(1)},
             {"LHDATE", date(2026, 5, 2)},
             {"CHALANNO", Value("CH-77")},
             {"SUPCD", Value("S01")}});
    h->CLOSE();
    auto d = make_server("C_PKDTL", Value(2));
    auto challan_line = [&](const char* is, const char* pd, const char* bh, int qty, const char* list, int pend) {
        add(*d, {{"LDSSR", Value("A")},
                 {"LDSEQNO", Value(1)},
                 {"LDISEQNO", Value(is)},
                 {"LDDATE", date(2026, 5, 2)},
                 {"PDCD", Value(pd)},
                 {"BHNO", Value(bh)},
                 {"TOTQTY1", Value(qty)},
                 {"TOTQTY2", Value(0)},
                 {"PHSEQNO", Value(list)},
                 {"PENDQTY1", Value(pend)},
                 {"PENDQTY2", Value(0)}});
    };
    challan_line("01", "P1", "B1", 8, "", 0);         // not invoiced, its pending quantity wrong
    challan_line("02", "P2", "B2", 5, "P000123", 5);  // invoiced whole, its pending quantity wrong
    d->CLOSE();
    auto s = make_server("C_STOCK", Value(2));
    auto purchase = [&](int no, int qty) {
        add(*s, {{"STSR", Value("P")},
                 {"STSEQSR", Value("P")},
                 {"STSEQNO", Value(no)},
                 {"STISEQNO", Value("01")},
                 {"STOSEQNO", Value("A00000102")},
                 {"PDCD", Value("P2")},
                 {"BHNO", Value("B2")},
                 {"TOTQTY1", Value(qty)},
                 {"TOTQTY2", Value(0)},
                 {"STDATE", date(2026, 5, 10)}});
    };
    purchase(123, 5);
    purchase(777, 0);  // names the challan line, which does not list it
    s->CLOSE();
}

}  // namespace challantest
