// A work area over a damaged production index: walks, skips and seeks in
// its order end in the corruption error (naming the index and the tag, and
// asking for the indexing to be run) within what the file can hold, never
// in an endless walk, and the table is left as it was.
//
// The damage is done to a good index the engine made, by patching bytes.
// CDX layout facts used here: pages of 512 bytes, every pointer a byte
// offset in the file. A tag header holds its root page's offset at byte 0
// (little-endian). A node starts with its attributes (2 bytes: bit 0 root,
// bit 1 leaf), the key count (2 bytes), the left and the right sibling
// (4 bytes each, little-endian, 0xFFFFFFFF for none). Interior entries
// follow from byte 12: the key, then the record number and the child's
// offset (4 bytes each, big-endian). Leaf entries are bit-packed from byte
// 24; the key bytes are stored from the end of the page backwards, the
// first key's at the very end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"

using namespace dbf;
using dbf::test::TempDir;
using rt::Value;

namespace {

constexpr uint32_t kRecords = 4000;
constexpr int kKeyLen = 20;

// Item codes as a distributor keeps them: mostly "P" and a number, some
// with an inner blank, a few blank, lengths that vary, all shorter than the
// field.
std::string code_of(uint32_t i) {
    uint32_t n = (i * 7919) % kRecords;
    if (i % 401 == 0) return "";
    if (i % 5 == 0) return "TAB " + std::to_string(n);
    return "P" + std::to_string(n);
}

void put32le(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (8 * i));
}
void put16le(std::string& b, size_t at, uint16_t v) {
    for (int i = 0; i < 2; ++i) b[at + size_t(i)] = char(v >> (8 * i));
}
void put32be(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (24 - 8 * i));
}

struct OrderDamage : ::testing::Test {
    rt::SettingsScope keep;
    TempDir dir;
    std::string dbf, cdx, good_dbf, good_cdx;
    // The first interior page below the root, and the first three leaves.
    uint32_t root = 0, interior = 0, leaf1 = 0, leaf2 = 0, leaf3 = 0, last_key_byte = 0;
    std::vector<cdxcheck::Entry> keys1, keys2;

    void SetUp() override {
        dbf::register_library();
        dbf = dir.file("ITEM.DBF");
        cdx = dir.file("ITEM.CDX");
        Table::create(dbf, {{"CODE", 'C', kKeyLen, 0}, {"NAME", 'C', 24, 0}});
        {
            OpenOptions o;
            o.shared = false;
            auto a = WorkArea::open(dbf, o);
            for (uint32_t i = 1; i <= kRecords; ++i) {
                a->append();
                a->put(1, Value(code_of(i)));
                a->put(2, Value("Item " + std::to_string(i)));
            }
            a->create_order("CODE", "", "CODE", Value(), false);
            a->close();
        }
        good_dbf = test::read_file(dbf);
        good_cdx = test::read_file(cdx);
        cdxcheck::Reader r(good_cdx);
        auto tags = r.tags();
        ASSERT_EQ(tags.size(), 1u);
        root = tags[0].root;
        ASSERT_FALSE(r.le16(root) & 2);
        interior = r.be32(root + 12 + kKeyLen + 4);
        ASSERT_FALSE(r.le16(interior) & 2) << "the tree has three levels";
        leaf1 = r.be32(interior + 12 + kKeyLen + 4);
        leaf2 = r.le32(leaf1 + 8);
        leaf3 = r.le32(leaf2 + 8);
        ASSERT_TRUE(r.le16(leaf3) & 2);
        // The key bytes end where the free space between the packed
        // entries and them (its size at byte 12) ends.
        last_key_byte = leaf1 + 24 + r.le16(leaf1 + 2) * r.byte(leaf1 + 23) + r.le16(leaf1 + 12);
        keys1 = r.leaf_entries(leaf1, kKeyLen, ' ');
        keys2 = r.leaf_entries(leaf2, kKeyLen, ' ');
        ASSERT_FALSE(keys1.empty());
        ASSERT_FALSE(keys2.empty());
    }
    void TearDown() override { Areas::current().close_all(); }

    // The table with its index in use (attached after the open, whose
    // first move to the top would meet some of the damage already).
    std::shared_ptr<WorkArea> use(bool shared) {
        OpenOptions o;
        o.shared = shared;
        o.production_index = false;
        auto a = WorkArea::open(dbf, o);
        a->set_index(cdx);
        EXPECT_TRUE(a->set_order(Value("CODE")));
        return a;
    }
};

// Runs f on a fresh area; the error it ended in, and how long it took.
struct Outcome {
    std::optional<rt::Error> error;
    double seconds = 0;
};
Outcome run(const std::shared_ptr<WorkArea>& a, const std::function<void(WorkArea&)>& f) {
    Outcome out;
    auto start = std::chrono::steady_clock::now();
    try {
        f(*a);
    } catch (const rt::Error& e) {
        out.error = e;
    }
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    a->close();
    return out;
}

// Moves on until an end, giving up (as a failure) after many more moves
// than the table has records.
void skip_to_end(WorkArea& a, int dir) {
    for (uint32_t i = 0; i < 3 * kRecords; ++i) {
        if (dir > 0 ? a.eof() : a.bof()) return;
        a.skip(dir);
    }
    ADD_FAILURE() << "the walk did not end";
}

void expect_corruption(const Outcome& o, const std::string& cdx) {
    ASSERT_TRUE(o.error.has_value()) << "no error";
    EXPECT_EQ(o.error->gencode, rt::EG_CORRUPTION) << o.error->text();
    EXPECT_EQ(o.error->filename, os::to_windows(cdx));
    EXPECT_NE(o.error->description.find("in tag CODE"), std::string::npos) << o.error->description;
    EXPECT_NE(o.error->description.find("Run Indexing"), std::string::npos) << o.error->description;
    EXPECT_LT(o.seconds, 5.0);
}

TEST_F(OrderDamage, IntactIndexWalksEveryRecordOnce) {
    for (bool shared : {false, true}) {
        auto a = use(shared);
        uint32_t n = 0;
        std::string last;
        for (a->go_top(); !a->eof(); a->skip(1)) {
            std::string code = a->get(1).to_text();
            EXPECT_LE(last, code);
            last = code;
            ++n;
        }
        EXPECT_EQ(n, kRecords);
        // Counting the keys walks the order too; the area's walk goes on.
        a->go_top();
        EXPECT_EQ(a->order_key_count(), kRecords);
        n = 0;
        for (; !a->eof() && n <= kRecords; a->skip(1)) ++n;
        EXPECT_EQ(n, kRecords);
        a->go_to(keys2.front().second);
        a->skip(-1);
        EXPECT_EQ(a->recno(), keys1.back().second);
        EXPECT_TRUE(a->seek(Value(keys1.back().first), false, true));
        // Backwards from the end of the file, more than once: each walk
        // starts there afresh.
        for (int pass = 0; pass < 3; ++pass) {
            a->go_to(kRecords + 1);
            ASSERT_TRUE(a->eof());
            n = 0;
            for (a->skip(-1); !a->bof() && n <= kRecords; a->skip(-1)) ++n;
            EXPECT_EQ(n, kRecords);
        }
        a->close();
    }
}

TEST_F(OrderDamage, WalksSkipsAndSeeksEndInTheCorruptionError) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        cdxcheck::Entry back_from;  // a skip backwards starts at its record
        bool seek_last;             // the seek of the first leaf's last key looks for the last match
    };
    const std::vector<Case> cases = {
        // The second and third leaves point at each other both ways, so
        // that every sibling link is answered by a link back.
        {"leaves linked in a loop",
         [&](std::string& b) {
             put32le(b, leaf2 + 4, leaf3);
             put32le(b, leaf3 + 8, leaf2);
         },
         keys2.front(), true},
        {"an interior page leading back to the root",
         [&](std::string& b) { put32be(b, interior + 12 + kKeyLen + 4, root); }, keys1.back(), false},
        {"a child pointer past the end of the file",
         [&](std::string& b) { put32be(b, interior + 12 + kKeyLen + 4, uint32_t(b.size())); }, keys1.back(), false},
        {"a child pointer off a page boundary",
         [&](std::string& b) { put32be(b, interior + 12 + kKeyLen + 4, leaf1 + 100); }, keys1.back(), false},
        // The first byte the last key keeps of its own (the lowest key
        // byte of the page) made 0x01: lower than the key before it.
        {"keys out of order in a leaf", [&](std::string& b) { b[last_key_byte] = 0x01; }, keys1.back(), false},
    };
    for (const Case& c : cases) {
        std::string bytes = good_cdx;
        c.damage(bytes);
        test::write_file(cdx, bytes);
        for (bool shared : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (shared ? ", shared" : ", exclusive"));
            {
                SCOPED_TRACE("walk from the top");
                expect_corruption(run(use(shared),
                                      [](WorkArea& a) {
                                          a.go_top();
                                          skip_to_end(a, 1);
                                      }),
                                  cdx);
            }
            {
                SCOPED_TRACE("skip backwards");
                expect_corruption(run(use(shared),
                                      [&](WorkArea& a) {
                                          a.go_to(c.back_from.second);
                                          skip_to_end(a, -1);
                                      }),
                                  cdx);
            }
            {
                SCOPED_TRACE("seek");
                expect_corruption(
                    run(use(shared), [&](WorkArea& a) { a.seek(Value(keys1.back().first), false, c.seek_last); }), cdx);
            }
        }
    }
    // Nothing was written to the table.
    EXPECT_EQ(test::read_file(dbf), good_dbf);
}

// Damage that would make a walk end early in the data: a report or an
// extraction built on it would be short without a word. Each ends in the
// corruption error; a walk, seek or count that does not meet the damage
// gives every record.
TEST_F(OrderDamage, WalksThatWouldEndShortEndInTheCorruptionError) {
    cdxcheck::Reader r(good_cdx);
    const uint32_t header = r.tags().at(0).header;
    uint32_t last_leaf = leaf3;
    while (r.le32(last_leaf + 8) != 0xFFFFFFFFu) last_leaf = r.le32(last_leaf + 8);
    const uint32_t first_child = interior + 12 + kKeyLen + 4;
    // The child field of a page's last entry, in the last page below the
    // root.
    auto last_child_of = [&](uint32_t pg) { return pg + 12 + (r.le16(pg + 2) - 1u) * (kKeyLen + 8) + kKeyLen + 4; };
    const uint32_t last_interior = r.be32(last_child_of(root));
    ASSERT_EQ(r.be32(last_child_of(last_interior)), last_leaf);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        bool backward_meets_it;        // a walk from the bottom reaches the damage
        bool forward_meets_it = true;  // and one from the top
    };
    const std::vector<Case> cases = {
        {"a leaf in the middle of the tag reading 0 keys", [&](std::string& b) { put16le(b, leaf2 + 2, 0); }, true},
        {"the first leaf reading 0 keys", [&](std::string& b) { put16le(b, leaf1 + 2, 0); }, true},
        {"the last leaf reading 0 keys", [&](std::string& b) { put16le(b, last_leaf + 2, 0); }, true},
        {"the root pointing at a leaf in the middle of the chain", [&](std::string& b) { put32le(b, header, leaf2); },
         true},
        {"the root not marked as the root", [&](std::string& b) { b[root] = char(b[root] & ~1); }, true},
        {"the root with a left sibling", [&](std::string& b) { put32le(b, root + 4, interior); }, true},
        {"the root with a right sibling", [&](std::string& b) { put32le(b, root + 8, interior); }, true},
        // The way down to the first key reaches the second leaf; the first
        // is still linked before it.
        {"the way to the first key reaching the second leaf", [&](std::string& b) { put32be(b, first_child, leaf2); },
         false},
        // The way down to the last key reaches the leaf before the last; the
        // last is still linked after it.
        {"the way to the last key reaching the leaf before it",
         [&](std::string& b) { put32be(b, last_child_of(last_interior), r.le32(last_leaf + 4)); }, true, false},
    };
    // The rows a walk gave, or the error it ended in.
    auto walk = [&](bool shared, bool forward) {
        return run(use(shared), [forward](WorkArea& a) {
            uint32_t n = 0;
            if (forward) {
                for (a.go_top(); !a.eof() && n <= kRecords; a.skip(1)) ++n;
            } else {
                for (a.go_bottom(); !a.bof() && n <= kRecords; a.skip(-1)) ++n;
            }
            EXPECT_EQ(n, kRecords) << "rows of a walk that gave no error";
        });
    };
    for (const Case& c : cases) {
        std::string bytes = good_cdx;
        c.damage(bytes);
        test::write_file(cdx, bytes);
        for (bool shared : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (shared ? ", shared" : ", exclusive"));
            {
                SCOPED_TRACE("walk from the top");
                const Outcome o = walk(shared, true);
                if (c.forward_meets_it || o.error) expect_corruption(o, cdx);
            }
            {
                SCOPED_TRACE("walk from the bottom");
                const Outcome o = walk(shared, false);
                if (c.backward_meets_it || o.error) expect_corruption(o, cdx);
            }
            for (const cdxcheck::Entry& k : {keys1.front(), keys2.front(), keys2.back()}) {
                SCOPED_TRACE("seek of " + k.first);
                const Outcome o = run(use(shared), [&](WorkArea& a) { EXPECT_TRUE(a.seek(Value(k.first), false)); });
                if (o.error) expect_corruption(o, cdx);
            }
            {
                SCOPED_TRACE("key count");
                const Outcome o = run(use(shared), [](WorkArea& a) { EXPECT_EQ(a.order_key_count(), kRecords); });
                if (o.error) expect_corruption(o, cdx);
            }
        }
    }
    EXPECT_EQ(test::read_file(dbf), good_dbf);
}

TEST_F(OrderDamage, ASeparatorAboveTheKeysAfterItIsFoundWhenARecordIsSoughtAgain) {
    // The root's first separator raised to just below its second one: the
    // way down leads keys of the second part into the first. A seek still
    // finds its key (readers go on to the right sibling from a separator
    // that is higher than the keys below it), but going to a record and
    // moving on seeks the record's place, and the leaf after the one the
    // way down led to holds keys below it.
    cdxcheck::Reader r(good_cdx);
    const uint32_t sep1 = root + 12 + kKeyLen + 8;
    const uint32_t second_part = r.be32(sep1 + kKeyLen + 4);
    uint32_t first_leaf = second_part;
    while (!(r.le16(first_leaf) & 2)) first_leaf = r.be32(first_leaf + 12 + kKeyLen + 4);
    const cdxcheck::Entry target = r.leaf_entries(first_leaf, kKeyLen, ' ').back();
    std::string bytes = good_cdx;
    bytes.replace(root + 12, kKeyLen, good_cdx.substr(sep1, kKeyLen));
    put32be(bytes, root + 12 + kKeyLen, r.be32(sep1 + kKeyLen) - 1);
    test::write_file(cdx, bytes);
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "exclusive");
        auto a = use(shared);
        EXPECT_TRUE(a->seek(Value(target.first), false));
        EXPECT_EQ(a->recno(), target.second);
        a->close();
        expect_corruption(run(use(shared),
                              [&](WorkArea& a) {
                                  a.go_to(target.second);
                                  a.skip(1);
                              }),
                          cdx);
    }
}

TEST_F(OrderDamage, ASharedWalkOverHiddenRecordsIsCountedOnce) {
    // Most records deleted: one skip passes thousands of hidden entries.
    // The first part of the order is in the handle's cache, the rest not:
    // the skip starts from the cache alone, misses a page and goes again
    // under the lock, and the moves made again are not counted twice.
    std::vector<cdxcheck::Entry> all;
    {
        cdxcheck::Reader r(good_cdx);
        all = r.walk(r.tags().at(0).root, kKeyLen, ' ');
    }
    ASSERT_EQ(all.size(), kRecords);
    std::string bytes = good_dbf;
    const size_t header = 32 + 2 * 32 + 1, width = 1 + kKeyLen + 24;
    for (size_t i = 10; i + 100 < all.size(); ++i) bytes[header + (all[i].second - 1) * width] = '*';
    test::write_file(dbf, bytes);
    rt::settings().deleted_hidden = false;
    auto a = use(true);
    a->go_top();
    for (uint32_t i = 0; i + 300 < kRecords; ++i) a->skip(1);
    rt::settings().deleted_hidden = true;
    a->go_top();
    uint32_t n = 0;
    for (; !a->eof() && n <= kRecords; a->skip(1)) ++n;
    EXPECT_EQ(n, 110u);
    a->close();
}

TEST_F(OrderDamage, AWalkPassingMoreKeysThanRecordsEnds) {
    // Another program changed a record's code without keeping the index:
    // the order still has it under its old code. A walk that goes to its
    // record again at each step (as a loop that keeps its place does) sends
    // the cursor back to where the new code would stand, and round again.
    const uint32_t moved = keys2.back().second;
    const size_t at = good_dbf.find("Item " + std::to_string(moved) + " ");
    ASSERT_NE(at, std::string::npos);
    std::string bytes = good_dbf;
    bytes.replace(at - kKeyLen, kKeyLen, std::string("A1") + std::string(kKeyLen - 2, ' '));
    test::write_file(dbf, bytes);
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "exclusive");
        expect_corruption(run(use(shared),
                              [](WorkArea& a) {
                                  a.go_top();
                                  for (uint32_t i = 0; i < 3 * kRecords && !a.eof(); ++i) {
                                      a.go_to(a.recno());
                                      a.skip(1);
                                  }
                              }),
                          cdx);
        // A walk that only skips follows the order: each record once, also
        // on a shared table whose reads start from the index caches alone
        // and go again under the lock when a page is missing (the place in
        // the order is kept, not sought again from the record's fields).
        auto a = use(shared);
        uint32_t n = 0;
        for (a->go_top(); !a->eof() && n <= kRecords; a->skip(1)) ++n;
        EXPECT_EQ(n, kRecords);
        a->close();
    }
    EXPECT_EQ(test::read_file(dbf), bytes);
}

TEST_F(OrderDamage, KeysOfRecordsPastTheTablesEndEndInTheCorruptionError) {
    // The table put back from an older copy (its count and its length
    // both), the index left as it was: keys name records the table does
    // not have, the lowest key's among them.
    cdxcheck::Reader r(good_cdx);
    const std::vector<cdxcheck::Entry> all = r.walk(r.tags().at(0).root, kKeyLen, ' ');
    ASSERT_EQ(all.size(), kRecords);
    const uint32_t kept = all.front().second - 1;
    ASSERT_GT(kept, 100u);
    const size_t header = 32 + 2 * 32 + 1, width = 1 + kKeyLen + 24;
    std::string bytes = good_dbf.substr(0, header + kept * width) + "\x1a";
    put32le(bytes, 4, kept);
    test::write_file(dbf, bytes);
    auto gone = std::find_if(all.rbegin(), all.rend(), [&](const cdxcheck::Entry& e) { return e.second > kept; });
    auto there = std::find_if(all.rbegin(), all.rend(), [&](const cdxcheck::Entry& e) { return e.second <= kept; });
    ASSERT_NE(gone, all.rend());
    ASSERT_NE(there, all.rend());
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "shared" : "exclusive");
        expect_corruption(run(use(shared),
                              [](WorkArea& a) {
                                  a.go_top();
                                  skip_to_end(a, 1);
                              }),
                          cdx);
        expect_corruption(run(use(shared),
                              [&](WorkArea& a) {
                                  a.go_to(there->second);
                                  skip_to_end(a, -1);
                              }),
                          cdx);
        expect_corruption(run(use(shared), [&](WorkArea& a) { a.seek(Value(gone->first), false); }), cdx);
        // Opened with its production index, the open's move to the top
        // meets the lowest key, whose record is gone.
        try {
            OpenOptions o;
            o.shared = shared;
            WorkArea::open(dbf, o)->close();
            ADD_FAILURE() << "the open did not fail";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_CORRUPTION) << e.text();
            EXPECT_EQ(e.filename, os::to_windows(cdx));
            EXPECT_NE(e.description.find("Run Indexing"), std::string::npos) << e.description;
        }
    }
    EXPECT_EQ(test::read_file(dbf), bytes);
}

}  // namespace
