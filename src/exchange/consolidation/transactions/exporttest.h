// The common ground of the branch exports' tests: a second-edition company
// numbered 1001 with its work files made, the year starting on 1 April 2023
// unless a test says otherwise, and the work tables read back as text.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "tables/testkit.h"

namespace exporttest {

class BranchExport : public tablestest::TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    // The financial year's first day; nil: the year is not set.
    virtual rt::Value year_start() const { return tablestest::date(2023, 4, 1); }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        auto cur = rt::create("CURCOMPANYCLASS"_sym);
        rt::assign(rt::Value(cur), "ISNO"_sym, rt::Value("1001"));
        GOCURCOMPANY = rt::Value(cur);
        if (const rt::Value start = year_start(); !start.is_nil()) set_global("STARTFY"_sym, start);
        ASSERT_EQ(consolidation::CREATEFILES(), "");
    }
    // The table's rows, the fields named joined by "|".
    static std::vector<std::string> rows(const char* table, std::initializer_list<const char*> fields) {
        auto s = open(table);
        EXPECT_TRUE(s->used()) << table;
        std::vector<std::string> out;
        for (s->go_top(); !s->eof(); s->skip(1)) {
            std::string line;
            for (const char* f : fields) line += (line.empty() ? "" : "|") + tablestest::shown(s->get(rt::Symbol(f)));
            out.push_back(line);
        }
        s->CLOSE();
        return out;
    }
};

}  // namespace exporttest
