// A small CDX reader of its own for the tests, written apart from the
// module's code: it reads what the module writes the way any other xBase
// program would, and checks the tree's shape on the way.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dbf::cdxcheck {

using Entry = std::pair<std::string, uint32_t>;

// Whether the entries read from a tag are those the rows give: the same
// keys in the same order, for the same records (the order of records under
// equal keys aside).
inline bool same_entries(const std::vector<Entry>& got, const std::vector<Entry>& want) {
    std::vector<std::string> want_keys, got_keys;
    std::multiset<uint32_t> want_recs, got_recs;
    for (const auto& [k, rec] : want) {
        want_keys.push_back(k);
        want_recs.insert(rec);
    }
    for (const auto& [k, rec] : got) {
        got_keys.push_back(k);
        got_recs.insert(rec);
    }
    return got_keys == want_keys && got_recs == want_recs;
}

struct TagInfo {
    std::string name;
    uint32_t header = 0;
    uint32_t root = 0;
    uint16_t key_len = 0;
    uint8_t options = 0;
    uint16_t descending = 0;
    std::string key_expr, for_expr;
};

class Reader {
public:
    explicit Reader(std::string bytes) : b_(std::move(bytes)) {}

    uint8_t byte(size_t at) const { return uint8_t(b_.at(at)); }
    uint16_t le16(size_t at) const { return uint16_t(byte(at) | byte(at + 1) << 8); }
    uint32_t le32(size_t at) const { return uint32_t(le16(at)) | uint32_t(le16(at + 2)) << 16; }
    uint32_t be32(size_t at) const {
        return uint32_t(byte(at)) << 24 | uint32_t(byte(at + 1)) << 16 | uint32_t(byte(at + 2)) << 8 | byte(at + 3);
    }
    const std::string& bytes() const { return b_; }

    // Tags in the order of their header offsets.
    std::vector<TagInfo> tags() const {
        std::vector<TagInfo> out;
        for (const Entry& e : walk(le32(0), 10, ' ')) {
            TagInfo t;
            t.name = e.first.substr(0, e.first.find_last_not_of(' ') + 1);
            t.header = e.second;
            t.root = le32(t.header);
            t.key_len = le16(t.header + 12);
            t.options = byte(t.header + 14);
            t.descending = le16(t.header + 502);
            size_t pool = t.header + 512;
            t.key_expr = std::string(b_.c_str() + pool + le16(t.header + 508));
            if (le16(t.header + 506) > 1) t.for_expr = std::string(b_.c_str() + pool + le16(t.header + 504));
            out.push_back(t);
        }
        std::sort(out.begin(), out.end(), [](const TagInfo& a, const TagInfo& b) { return a.header < b.header; });
        return out;
    }

    // Every entry of a tree, leaf by leaf along the right links, checking
    // that each separator is the highest entry below it.
    std::vector<Entry> walk(uint32_t root, int key_len, char pad) const {
        uint32_t page = root;
        while (!(le16(page) & 2)) page = be32(page + 12 + key_len + 4);
        std::vector<Entry> out;
        uint32_t prev = 0xFFFFFFFFu;
        while (page != 0xFFFFFFFFu) {
            EXPECT_EQ(le32(page + 4), prev) << "left link of page " << page;
            auto leaf = leaf_entries(page, key_len, pad);
            out.insert(out.end(), leaf.begin(), leaf.end());
            prev = page;
            page = le32(page + 8);
            if (out.size() > b_.size()) break;  // a loop: the checks above have failed already
        }
        return out;
    }

    std::vector<Entry> leaf_entries(uint32_t page, int key_len, char pad) const {
        const int n = le16(page + 2);
        const uint32_t rec_mask = le32(page + 14);
        const int dup_mask = byte(page + 18), trail_mask = byte(page + 19);
        const int rec_bits = byte(page + 20), dup_bits = byte(page + 21), size = byte(page + 23);
        std::vector<Entry> out;
        std::string last;
        size_t tail = page + 512;
        for (int i = 0; i < n; ++i) {
            uint64_t packed = 0;
            for (int k = size - 1; k >= 0; --k) packed = packed << 8 | byte(page + 24 + i * size + k);
            const int dup = int(packed >> rec_bits) & dup_mask;
            const int trail = int(packed >> (rec_bits + dup_bits)) & trail_mask;
            const size_t own = size_t(key_len - dup - trail);
            tail -= own;
            std::string key = last.substr(0, size_t(dup)) + b_.substr(tail, own) + std::string(size_t(trail), pad);
            out.emplace_back(key, uint32_t(packed & rec_mask));
            last = key;
        }
        EXPECT_EQ(le16(page + 12), tail - (page + 24 + size_t(n * size))) << "free bytes of page " << page;
        return out;
    }

    // Checks every interior page: each separator is the highest entry below
    // it, and all leaves lie at one depth. Returns that depth.
    int check_tree(uint32_t page, int key_len, char pad) const {
        if (le16(page) & 2) return 1;
        int n = le16(page + 2);
        EXPECT_GT(n, 0) << "empty interior page " << page;
        int depth = -1;
        for (int i = 0; i < n; ++i) {
            size_t at = page + 12 + size_t(i) * (key_len + 8);
            Entry sep{b_.substr(at, size_t(key_len)), be32(at + key_len)};
            uint32_t child = be32(at + key_len + 4);
            EXPECT_EQ(highest(child, key_len, pad), sep) << "separator " << i << " of page " << page;
            int d = check_tree(child, key_len, pad);
            if (depth < 0) depth = d;
            EXPECT_EQ(d, depth) << "leaves at different depths below page " << page;
        }
        return depth + 1;
    }

private:
    // The last entry below a page.
    Entry highest(uint32_t page, int key_len, char pad) const {
        while (!(le16(page) & 2)) {
            int n = le16(page + 2);
            page = be32(page + 12 + (n - 1) * (key_len + 8) + key_len + 4);
        }
        auto e = leaf_entries(page, key_len, pad);
        return e.empty() ? Entry{} : e.back();
    }

    std::string b_;
};

}  // namespace dbf::cdxcheck
