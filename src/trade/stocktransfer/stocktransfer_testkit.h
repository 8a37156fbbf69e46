// Tests only: a company whose stock lies at several locations. Three
// locations (one code shorter than its field), a location without a name,
// a product with an inner blank in its code, a batch packed in boxes of 10,
// and stock rows that are empty or below zero.
#pragma once

#include <map>
#include <string>

#include "platform/dbf/workarea.h"
#include "tables/kit/batchkey.h"
#include "tables/testkit.h"

namespace stocktransfertest {

using namespace tablestest;

// The settings a station of this company works with.
inline void company_settings() {
    rt::assign(GOSYSCONST, "MULTIGODOWN"_sym, Value(true));
    rt::assign(GOSYSCONST, "DEFAULTSSR"_sym, Value("T"));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2014, 7, 15));
}

inline void stock_row(DBFSERVER& stkloc, const char* location, const char* code, const char* batch_no, double qty) {
    add(stkloc, {{"LCLOCCODE", Value(location)},
                 {"LCPDCODE", Value(code)},
                 {"LCBHNO", Value(tables::batch_key("", Value(batch_no)))},
                 {"CURQTY", Value(qty)}});
}

// The tables of the stock by location, made with the structure check and
// open for writing until the end of the scope (the transfer tables are
// made and closed again).
struct StockTables {
    rt::Ref<DBFSERVER> locations = make_server("LOCATION", Value(2)), stkloc = make_server("STKLOC", Value(2)),
                       products = make_server("PRODUCT", Value(2)), batches = make_server("BATCH", Value(2));
    StockTables() {
        make_server("STTFHDR", Value(2))->CLOSE();
        make_server("STTFDTL", Value(2))->CLOSE();
    }
    ~StockTables() {
        for (auto* t : {&locations, &stkloc, &products, &batches}) (*t)->CLOSE();
    }
};

// Writes the company's locations, products, batches and stock.
inline void stock_company() {
    company_settings();
    StockTables made;
    auto& [locations, stkloc, products, batches] = made;
    add(*locations, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Main Godown")}});
    add(*locations, {{"LOCCODE", Value("02")}, {"LOCNAME", Value("Counter")}});
    add(*locations, {{"LOCCODE", Value("3")}, {"LOCNAME", Value("Cold Room")}});
    add(*products, {{"PDCODE", Value("P1")},
                    {"PDNAME", Value("Paracip 500")},
                    {"PDBOXSIZE", Value(1)},
                    {"PDLOWUNIT", Value(10)},
                    {"PDOPFRQTY", Value(2)},
                    {"PDCURFRQTY", Value(3)}});
    add(*products, {{"PDCODE", Value("AB 2")}, {"PDNAME", Value("Amoxy 250")}, {"PDBOXSIZE", Value(10)}});
    auto batch = [&](const char* code, const char* no, double mrp, double box) {
        add(*batches,
            {{"BHPDCODE", Value(code)}, {"BHNO", Value(no)}, {"BHMRP", Value(mrp)}, {"BHBOXSIZE", Value(box)}});
    };
    batch("P1", "B1", 50, 1);
    batch("P1", "7", 52.5, 1);
    batch("P1", "C9", 55, 1);
    batch("AB 2", "X1", 120, 10);
    stock_row(*stkloc, "01", "P1", "B1", 40);
    stock_row(*stkloc, "02", "P1", "B1", 12);
    stock_row(*stkloc, "3", "P1", "B1", -2);
    stock_row(*stkloc, "02", "P1", "7", 0);
    stock_row(*stkloc, "3", "P1", "7", 5);
    stock_row(*stkloc, "02", "P1", "C9", 8);
    stock_row(*stkloc, "9", "P1", "C9", 1);  // a location not in the list
    stock_row(*stkloc, "02", "AB 2", "X1", 45);
}

// Stock per product and batch over every location ("P1/B1"), or per
// location too ("P1/B1@02"); deleted rows are not stock.
inline std::map<std::string, double> stock_totals(bool by_location = false) {
    auto t = make_server("STKLOC", Value(true));
    std::map<std::string, double> out;
    t->go_top();
    while (!t->eof()) {
        if (!t->area()->deleted()) {
            std::string key = rt::alltrim(text(*t, "LCPDCODE")) + "/" + rt::alltrim(text(*t, "LCBHNO"));
            if (by_location) key += "@" + rt::alltrim(text(*t, "LCLOCCODE"));
            out[key] += number(*t, "CURQTY");
        }
        t->skip(1);
    }
    t->CLOSE();
    return out;
}

// The rows of a table that are not deleted.
inline long live_rows(const char* cls) {
    auto t = make_server(cls, Value(true));
    long n = 0;
    t->go_top();
    while (!t->eof()) {
        if (!t->area()->deleted()) ++n;
        t->skip(1);
    }
    t->CLOSE();
    return n;
}

}  // namespace stocktransfertest
