// What the retail data set's tests share: a second-edition company folder
// and an export folder whose files are read back by dbfread.
#pragma once

#include <string>
#include <vector>

#include "platform/os/files.h"
#include "tables/testkit.h"

namespace retailtest {

using namespace tablestest;

class RetailFixture : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    TempDir out;

    // The live rows of a file of the export folder, "v1|v2|..." of the
    // fields named, as dbfread reads them.
    std::vector<std::string> rows(const std::string& file, const std::string& fields) {
        auto r = testkit::rows_by_dbfread(out.file(file), fields);
        if (!r) {
            ADD_FAILURE() << "python3-dbfread is not installed";
            return {};
        }
        return *r;
    }
    std::vector<std::string> columns(const std::string& file) { return testkit::columns_of(out.file(file)); }
    // How many files the export folder holds.
    size_t files_out() {
        auto listed = os::list_dir(out.file("*.*"));
        EXPECT_TRUE(listed.ok());
        return listed.value.size();
    }
};

}  // namespace retailtest
