// Each structure server declares the columns of the work table the run
// converts with it, by name and in the table's order, and holds no rows.
#include "exchange/windows/workservers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// The base fixture is set up first; then the window classes are registered, without which
// rt::create could not find them by name.
class WorkServers : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
    }
};

TEST_F(WorkServers, EachDeclaresItsWorkTablesColumnsInOrder) {
    // Set before the files and the servers are made: the same 14 must come back below as the
    // length of T1ARRAY's fifth column.
    set_global("BHNOWIDTH"_sym, Value(14));
    ASSERT_EQ(consolidation::CREATEFILES(), "");
    for (const char* cls : {"M1ARRAY", "M2ARRAY", "M3ARRAY", "M4ARRAY", "M6ARRAY", "T1ARRAY", "T2ARRAY", "T3ARRAY"}) {
        const Value server(rt::create(rt::Symbol(cls)));
        const rt::Array structure = rt::access(server, dbf::msg::DBSTRUCT()).array_value();
        std::vector<std::string> declared, table;
        for (const Value& row : structure) declared.push_back(std::string(row.array_value().get(1).as_string()));
        // The class name's first two characters name the table's file: "M1ARRAY" is compared with
        // M1.DBF.
        auto t = dbf::Table::open(dir.file(std::string(cls, 2) + ".DBF"), true, true);
        for (const dbf::Field& f : t->fields()) table.push_back(f.name);
        EXPECT_EQ(declared, table) << cls;
        if (std::string(cls) == "T1ARRAY") {
            // A structure row is name, type, length, decimals, counted from 1, so element 3 is the
            // length.
            EXPECT_EQ(structure.get(5).array_value().get(3).as_int(), 14);
        }
        t->close();
        EXPECT_EQ(rt::access(server, dbf::msg::RECCOUNT()).as_int(), 0) << cls;
        rt::send(server, dbf::msg::CLOSE());
    }
}

}  // namespace
