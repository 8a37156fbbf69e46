// The version table of a company folder (VERINFO.DBF) for the tests that
// make one: its columns as a company's open writes them, and no rows; each
// test appends the rows it needs.
#pragma once

#include <string>

#include "platform/dbf/table.h"

namespace testkit {

inline void create_version_table(const std::string& path) {
    dbf::Table::create(path, {{"VERNAME", 'C', 25, 0},
                              {"VERDATE", 'D', 8, 0},
                              {"VERWINFLAG", 'L', 1, 0},
                              {"VERID", 'C', 12, 0},
                              {"VERPCCODE", 'C', 1, 0},
                              {"VERFLAG", 'C', 1, 0},
                              {"VERPKFLAG", 'C', 2, 0},
                              {"VERINSTDT", 'D', 8, 0}});
}

}  // namespace testkit
