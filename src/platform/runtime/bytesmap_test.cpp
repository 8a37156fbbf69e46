// The map of short texts that the exports' walks ask at every line: codes
// found by their bytes as a record holds them, across the map's growth,
// near misses told apart, every entry staying where it was added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/bytesmap.h"

namespace {

using rt::BytesMap;

TEST(BytesMap, FindsEveryCodeAcrossGrowthAndKeepsEntriesInPlace) {
    BytesMap<long> map;
    EXPECT_EQ(map.find("P1"), map.end());
    // Product codes padded to their field, batch keys of a product and a
    // batch, and codes that differ only past their first eight bytes or in
    // their blanks: many more than the first slots hold.
    std::vector<std::string> codes = {"", " ", "P1", "P1 ", " P1"};
    for (long n = 0; n < 3000; ++n) {
        const std::string p = "P" + std::to_string(n);
        codes.push_back(p + std::string(12 - p.size(), ' '));
        codes.push_back(p + std::string(12 - p.size(), ' ') + "|B" + std::to_string(n % 7));
        codes.push_back("ABCDEFGH" + std::to_string(n));
    }
    std::vector<const std::pair<const std::string, long>*> added;
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto [entry, fresh] = map.emplace(codes[i], static_cast<long>(i));
        ASSERT_TRUE(fresh) << codes[i];
        EXPECT_EQ(entry->first, codes[i]);
        added.push_back(entry);
    }
    EXPECT_EQ(map.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto* found = map.find(codes[i]);
        ASSERT_NE(found, map.end()) << codes[i];
        EXPECT_EQ(found, added[i]) << codes[i];
        EXPECT_EQ(found->second, static_cast<long>(i));
    }
    // A code added again keeps its first value.
    const auto [again, fresh] = map.emplace(std::string("P1"), -1L);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(again->second, 2);
    EXPECT_EQ(map.size(), codes.size());
    for (const char* missing : {"P", "P1  ", "P3000       ", "ABCDEFGH", "ABCDEFGH3000", "p1"})
        EXPECT_EQ(map.find(missing), map.end()) << missing;
}

}  // namespace
