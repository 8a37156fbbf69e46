// Tests only: what the repairs' tests share: tables read back by dbfread
// (live rows, or the product names of the live or the deleted records), and
// the kill -9 trials of a repair.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <vector>

#include "core/testkit.h"
#include "core/tooltrials.h"
#include "core/undolog.h"

namespace repairtest {

// The live rows of a table file, "v1|v2|..." of the fields named.
inline std::vector<std::string> read(const std::string& path, const char* fields) {
    auto rows = testkit::rows_by_dbfread(path, fields);
    if (!rows) ADD_FAILURE() << "dbfread is not installed";
    return rows.value_or(std::vector<std::string>{});
}

// The names (PDNAME, trailing blanks cut) of a product table's live
// records, or of those marked deleted, as python3-dbfread reads them.
inline std::vector<std::string> product_names(const std::string& path, bool deleted = false) {
    const std::string cmd = std::string(
                                "/usr/bin/python3 -c 'import sys, dbfread\n"
                                "t = dbfread.DBF(sys.argv[1], encoding=\"latin-1\")\n") +
                            (deleted ? "rows = t.deleted\n" : "rows = t\n") +
                            "for r in rows: print(r[\"PDNAME\"].strip())' '" + path + "'";
    std::vector<std::string> out;
    FILE* f = ::popen(cmd.c_str(), "r");
    if (!f) return out;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        out.push_back(s);
    }
    ::pclose(f);
    return out;
}

// The repair run in a child process killed at each of the steps after a
// write: the data differs there, and the next bulk run's recovery gives it
// back as before.
template <class Data>
void expect_undone_after_kills(std::initializer_list<const char*> steps, const std::function<int()>& repair,
                               const std::function<Data()>& data) {
    const Data before = data();
    for (const char* at : steps) {
        SCOPED_TRACE(at);
        testkit::StoppedWriter w(at, repair);
        ASSERT_TRUE(w.stopped());
        w.kill();
        EXPECT_NE(data(), before) << "the kill came after a write";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(data(), before);
    }
}

// The fault trials of core/tooltrials.h over a repair of the company
// folder: `run` answers whether the repair said it was done; `books` the
// rows the repair changes. The counts; each cut that left a fault fails
// the test. The test binary links vrq_writefault.
template <class Data>
tooltrials::Counts trials_of(const std::string& folder, const std::function<bool()>& run,
                             const std::function<Data()>& books, long cuts = 20, size_t step_stride = 1) {
    tooltrials::Tool tool;
    tool.folder = folder;
    tool.run = run;
    tool.books = [&] { return ::testing::PrintToString(books()); };
    tool.cuts = cuts;
    tool.step_stride = step_stride;
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    return c;
}

}  // namespace repairtest
