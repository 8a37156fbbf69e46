// For the tests: a source table changed as a program that does not keep
// its index would change it, so that the index no longer matches it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "tables/testkit.h"

namespace indexkit {

using tablestest::Cell;
using tablestest::Row;

// The table's file in the company folder (any case).
inline std::string path_of(const char* table) { return dbf::table_path(table, ".DBF"); }

// Opens the table without its index: a row appended, or the fields of
// record `recno` changed. `cls` names the table's class, whose field names
// the row uses (empty: the row uses the stored names).
inline void behind_the_index(const char* table, const Row& row, uint32_t recno = 0, const char* cls = "") {
    std::vector<size_t> places;
    if (*cls) {
        auto t = tablestest::make_server(cls, rt::Value(true));
        ASSERT_TRUE(t->used()) << cls;
        for (const Cell& c : row) {
            const size_t pos = t->field_pos(rt::Value(rt::Symbol(c.first)));
            ASSERT_TRUE(pos > 0) << c.first;
            places.push_back(pos);
        }
        t->CLOSE();
    }
    dbf::OpenOptions o;
    o.production_index = false;
    auto a = dbf::WorkArea::open(path_of(table), o);
    if (recno) {
        a->go_to(recno);
        ASSERT_TRUE(a->rlock());
    } else {
        ASSERT_TRUE(a->append());
    }
    for (size_t i = 0; i < row.size(); ++i) a->put(*cls ? places[i] : a->field_pos(row[i].first), row[i].second);
    a->commit();
    a->close();
}

}  // namespace indexkit
