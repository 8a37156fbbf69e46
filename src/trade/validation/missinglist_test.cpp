// The list of lines without their document comes out as one sort of all
// its entries would give it (capitals first among equal letters ignored,
// equal texts in the order found), whether it stayed in memory or was set
// aside in runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "util/testkit.h"
#include "trade/validation/missinglist.h"

namespace {

std::string file_text(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream body;
    body << f.rdbuf();
    return body.str();
}

std::string expected_text(std::vector<std::string> entries) {
    std::stable_sort(entries.begin(), entries.end(), trade::listed_before);
    std::string out = "Please Check Following Entries\r\n------------------------------\r\n";
    for (const std::string& e : entries) out += e + "\r\n";
    return out;
}

}  // namespace

TEST(MissingList, RunsSetAsideMergeAsOneStableSortWouldOrderThem) {
    testkit::TempDir dir;
    // Letters of both cases and entries equal but for case: their order as
    // found must hold across the runs.
    std::mt19937 rng(11);
    const char* kinds = "SsCcPpHK";
    std::vector<std::string> entries;
    for (int i = 0; i < 2000; ++i) {
        std::string e(1, kinds[rng() % 8]);
        e += "-A" + std::to_string(100000 + rng() % 300) + " Not Found in Header Table";
        entries.push_back(e);
    }
    entries.push_back("c-A000002 Not Found in Header Table");
    entries.push_back("C-A000002 Not Found in Header Table");
    // Short entries, one the start of another, and letters past ASCII.
    for (const char* e : {"S", "s-A1", "S-A1 ", "S-A1", "S-A1\x01", "\xE9-A000001 Not Found", "\xC9-A000001"})
        entries.insert(entries.begin() + static_cast<long>(rng() % entries.size()), e);
    for (size_t run : {size_t(7), size_t(64), size_t(100000)}) {
        SCOPED_TRACE(run);
        trade::MissingList list(run);
        for (const std::string& e : entries) list.add(e);
        EXPECT_EQ(list.count(), static_cast<long>(entries.size()));
        EXPECT_EQ(list.runs() > 0, run < entries.size());
        const std::string path = dir.file("ChKInv" + std::to_string(run) + ".PRN");
        ASSERT_TRUE(list.write(path));
        EXPECT_EQ(file_text(path), expected_text(entries));
    }
    // A list that cannot be written says so.
    trade::MissingList list(3);
    for (int i = 0; i < 10; ++i) list.add("S-A00000" + std::to_string(i));
    EXPECT_FALSE(list.write(dir.file("no such folder/ChKInv.PRN")));
}
