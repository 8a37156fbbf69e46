// Damaged index files: every fault is an rt::Error naming the file, never a
// crash or an endless walk, and nothing is written once damage is found.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <optional>
#include <random>

#include "platform/dbf/cdx.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/test_support.h"
#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"

namespace dbf {
namespace {

using test::TempDir;

// Opens the file and uses every tag: walks both ways, seeks, counts and,
// when writable, inserts enough keys to split pages and removes them again.
// Returns the error it met.
std::optional<rt::Error> exercise(const std::string& path, bool write) {
    // Only rt::Error is caught. The std::runtime_error thrown by the step limits passes through,
    // so an endless walk fails the test instead of counting as a reported fault.
    try {
        auto f = CdxFile::open(path, write);
        for (size_t i = 0; i < f->tag_count(); ++i) {
            CdxTag* t = f->tag(i);
            // Set before the cursor is built, since seek_record pads short keys with a byte chosen
            // by the tag's type.
            if (t->name() == "N") t->set_type(CdxKeyType::Numeric);
            CdxCursor c(*t);
            // Shared by both walks and not reset between them, so the backward limit covers the
            // forward steps as well. The intact C tag needs about 6000 in all.
            size_t steps = 0;
            for (bool ok = c.first(); ok; ok = c.next())
                if (++steps > 1000000) throw std::runtime_error("endless walk forwards");
            for (bool ok = c.last(); ok; ok = c.prev())
                if (++steps > 2000000) throw std::runtime_error("endless walk backwards");
            // Results are ignored, as only errors matter here. In the intact C tag the keys start
            // at K100000, so K01 finds nothing, K02 lands softly on the first entry, and both K
            // and 0xFF end on the last one.
            c.seek("K01");
            c.seek("K02", CdxCursor::Seek::Soft);
            c.seek("K", CdxCursor::Seek::Last);
            c.seek("\xFF", CdxCursor::Seek::SoftLast);
            c.seek_record("K00500", 500);
            t->key_count();
            if (write) {
                // The keys run from K07 to K02100 and sort before K100000, so in the C tag they
                // crowd into the front of the tree. Record numbers from 100001 up can't match the
                // fixture's own entries.
                for (uint32_t r = 1; r <= 300; ++r) t->insert("K0" + std::to_string(r * 7), 100000 + r);
                // Removes the same key and record pairs, so a run without errors leaves the tags
                // with the entries they had. BadFreeListIsDroppedNotTrusted counts on that.
                for (uint32_t r = 1; r <= 300; ++r) t->remove("K0" + std::to_string(r * 7), 100000 + r);
            }
        }
    } catch (const rt::Error& e) {
        return e;
    }
    return std::nullopt;
}

// Builds a fresh index for each test, with a character tag C deep enough to have interior pages
// below the root and a small numeric tag N. Tests patch a copy of the good bytes at the offsets
// found here and write it back to path.
class CdxDamage : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.file("t.cdx");
        auto f = CdxFile::create(path);
        CdxTagSpec c;
        c.name = "C";
        c.key_expr = "CODE";
        c.key_len = 20;
        CdxKeys keys(c);
        // 7919 and 3000 share no factor, so the remainders take each value from 0 to 2999 once:
        // 3000 distinct keys in scattered order. Record 1 gets K101919 and record 3000 gets
        // K100000.
        for (uint32_t r = 1; r <= 3000; ++r) keys.add("K" + std::to_string(100000 + (r * 7919) % 3000), r);
        f->add_tag(c, keys);
        CdxTagSpec n = c;
        n.name = "N";
        n.key_len = 8;
        n.type = CdxKeyType::Numeric;
        CdxKeys nk(n);
        for (uint32_t r = 1; r <= 500; ++r) nk.add(cdx_num_key(r), r);
        f->add_tag(n, nk);
        f.reset();
        good = test::read_file(path);
        cdxcheck::Reader r(good);
        auto tags = r.tags();
        // Relies on the reader listing C first, in the order the tags were added.
        tag_c = tags[0];
        root = tag_c.root;
        // An interior page has a 12-byte head, then entries of key (20 bytes here), record number
        // and child offset. This reads the child of the first entry, stored high byte first.
        first_child = r.be32(root + 12 + 20 + 4);
        // Follows the first child down from the root until a page has the leaf bit, 2, in its
        // attributes.
        leaf = root;
        while (!(r.le16(leaf) & 2)) leaf = r.be32(leaf + 12 + 20 + 4);
        // Bytes 8 to 11 of a page link to its right neighbour, low byte first, unlike the child
        // offsets.
        second_leaf = r.le32(leaf + 8);
    }

    // Stores v low byte first. The caller must keep all four bytes inside b, as the indexing is
    // unchecked.
    void put32(std::string& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (8 * i));
    }
    void put16(std::string& b, size_t at, uint16_t v) {
        b[at] = char(v);
        b[at + 1] = char(v >> 8);
    }

    TempDir dir;
    std::string path, good;
    cdxcheck::TagInfo tag_c;
    uint32_t root = 0, first_child = 0, leaf = 0, second_leaf = 0;
};

TEST_F(CdxDamage, IntactFileIsUsable) {
    auto err = exercise(path, true);
    EXPECT_FALSE(err.has_value()) << err->text();
    // With only two levels the root's first child would be the leaf itself, and the cases that
    // damage first_child as an interior page would hit the wrong kind of page.
    EXPECT_NE(first_child, leaf);  // three levels
}

TEST_F(CdxDamage, EveryFaultIsReported) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const std::vector<Case> cases = {
        {"empty file", [](std::string& b) { b.clear(); }},
        {"cut inside the header", [](std::string& b) { b.resize(600); }},
        {"cut inside the directory page", [](std::string& b) { b.resize(1100); }},
        {"cut in the middle", [](std::string& b) { b.resize(b.size() / 2); }},
        {"last page cut short", [](std::string& b) { b.resize(b.size() - 300); }},
        {"not a compound file", [](std::string& b) { b[14] = 0x20; }},
        {"directory root outside the file", [&](std::string& b) { put32(b, 0, 0x7FFFF000); }},
        {"directory root off a page boundary", [&](std::string& b) { put32(b, 0, 0x401); }},
        {"directory leaf holds too many keys", [&](std::string& b) { put16(b, 0x402, 400); }},
        {"directory entry beyond the file", [&](std::string& b) { b[0x400 + 24] = char(0xF0), b[0x400 + 25] = char(0xFF); }},
        {"tag root outside the file", [&](std::string& b) { put32(b, tag_c.header, 0x7FFFF000); }},
        {"tag key length 0", [&](std::string& b) { put16(b, tag_c.header + 12, 0); }},
        {"tag key length 500", [&](std::string& b) { put16(b, tag_c.header + 12, 500); }},
        {"key expression outside the header", [&](std::string& b) { put16(b, tag_c.header + 508, 600); }},
        {"leaf holds more keys than fit", [&](std::string& b) { put16(b, leaf + 2, 400); }},
        {"leaf entry longer than the key", [&](std::string& b) { b[leaf + 24 + 2] = char(0xFF); }},
        {"leaf entries of a bad size", [&](std::string& b) { b[leaf + 23] = 0; }},
        {"leaf keys out of order", [&](std::string& b) { b[leaf + 511] = char(0xFE); }},
        {"interior page with no keys", [&](std::string& b) { put16(b, first_child + 2, 0); }},
        {"interior page pointing to itself", [&](std::string& b) {
             // Child offsets are stored high byte first, so put32 won't do: 0x1400 has to become
             // 00 00 14 00.
             uint32_t at = first_child + 12 + 20 + 4;
             for (int i = 0; i < 4; ++i) b[at + uint32_t(i)] = char(first_child >> (24 - 8 * i));
         }},
        {"interior child outside the file", [&](std::string& b) { b[root + 12 + 20 + 4] = char(0x7F); }},
        {"unknown node type", [&](std::string& b) { put16(b, leaf, 9); }},
        {"leaf linked to itself", [&](std::string& b) { put32(b, leaf + 8, leaf); }},
        {"leaves linked in a circle", [&](std::string& b) {
             // Both links are changed so that they agree with each other. Comparing a leaf's back
             // link with its neighbour's forward link would not reveal the circle.
             put32(b, second_leaf + 8, leaf);
             put32(b, leaf + 4, second_leaf);
         }},
        {"sibling link to a tag header", [&](std::string& b) { put32(b, leaf + 8, tag_c.header); }},
        {"interrupted update", [&](std::string& b) { put32(b, 24, 0x50445055); }},
    };
    // The folder stands for a drive of the program's, as a company folder
    // does: every fault names the index in that drive's form.
    const std::optional<os::Drive> before = os::drive('K');
    os::set_drive('K', dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact bytes, so faults don't add up.
        std::string bytes = good;
        c.damage(bytes);
        test::write_file(path, bytes);
        auto err = exercise(path, true);
        ASSERT_TRUE(err.has_value());
        EXPECT_EQ(err->gencode, rt::EG_CORRUPTION) << err->text();
        EXPECT_EQ(err->filename, "K:\\t.cdx");
        // A slash would mean the host's own path had leaked into the message.
        EXPECT_EQ(err->text().find('/'), std::string::npos) << err->text();
        EXPECT_NE(err->description.find("index"), std::string::npos) << err->description;
    }
    // The drive table outlives this test, so K gets its earlier root back.
    os::set_drive('K', before ? before->root : std::string());
}

TEST_F(CdxDamage, NothingIsWrittenPastTheDamage) {
    // The second leaf is damaged; an insert that reaches it (into it, or
    // splitting its neighbour) stops before anything goes to the file.
    std::string bytes = good;
    put16(bytes, second_leaf + 2, 400);
    test::write_file(path, bytes);
    auto f = CdxFile::open(path, true);
    CdxTag* t = f->find_tag("C");
    // Keys climb from K100000 in steps of 7, so the inserts work through the first leaf towards
    // the damaged one. Their texts already exist in the tag, but the new record numbers make them
    // separate entries.
    for (int r = 0; r < 3000; r += 7) {
        // Taken anew before each insert, because earlier inserts may rightly have changed the
        // file. Only the failing one must leave it untouched.
        bytes = test::read_file(path);
        try {
            t->insert("K1" + std::to_string(100000 + r).substr(1), 200000 + uint32_t(r));
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
            EXPECT_EQ(test::read_file(path), bytes);
            return;
        }
    }
    ADD_FAILURE() << "the damaged leaf was never reached";
}

TEST_F(CdxDamage, WriteFailingHalfWayIsNoticed) {
    // The file may not grow: the split's new page cannot be written, after
    // the update mark went out. The handle refuses further work and the
    // next opener is told the index must be rebuilt.
    auto f = CdxFile::open(path, true);
    CdxTag* t = f->find_tag("C");
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that the index code can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, so it can be raised again later. Pages already in the file can
    // still be rewritten, but it can't grow.
    small.rlim_cur = good.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<rt::Error> err;
    try {
        for (uint32_t r = 0; r < 1000 && !err; ++r) t->insert("K1" + std::to_string(r), 500000 + r);
    } catch (const rt::Error& e) {
        err = e;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are restored before the assertions, since a failing ASSERT returns at once
    // and would leave them in force for later tests.
    std::signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->gencode, rt::EG_WRITE);
    try {
        // The size limit is lifted by now, so this refusal must come from the state of the handle
        // and not from the system.
        t->insert("K2", 1);
        ADD_FAILURE() << "a broken handle wrote";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_WRITE);
    }
    auto again = exercise(path, false);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->gencode, rt::EG_CORRUPTION);
    EXPECT_NE(again->description.find("interrupted"), std::string::npos);
}

TEST_F(CdxDamage, BadFreeListIsDroppedNotTrusted) {
    // A free list pointing at pages in use (or anywhere) is given up: new
    // pages go to the end of the file and the tree stays whole.
    for (uint32_t head : {root, leaf, uint32_t(0x401), uint32_t(0x7FFFF000)}) {
        SCOPED_TRACE(head);
        std::string bytes = good;
        // Offset 4 of the file holds the head of the free list. The four values are two pages in
        // use, an offset off a page boundary and one beyond the file.
        put32(bytes, 4, head);
        test::write_file(path, bytes);
        EXPECT_FALSE(exercise(path, true).has_value());
        auto f = CdxFile::open(path, false);
        // Had a split reused a page of the tree, entries would be lost. 3000 also shows that the
        // inserted keys were all removed.
        EXPECT_EQ(f->find_tag("C")->key_count(), 3000u);
    }
}

TEST_F(CdxDamage, RandomDamageNeverCrashes) {
    // The fixed seed repeats the same damage on each run with a given standard library, so a
    // failing round can be reproduced.
    std::mt19937 rng(3);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        int flips = std::uniform_int_distribution<int>(1, 8)(rng);
        for (int i = 0; i < flips; ++i) {
            size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(rng);
            bytes[at] = char(rng());
        }
        test::write_file(path, bytes);
        auto err = exercise(path, true);
        // No error is fine too: a flip may restore the old byte or hit one that is not checked.
        // Whatever is reported must still name the file and carry one of the two codes.
        if (err) {
            EXPECT_EQ(err->filename, os::to_windows(path));
            EXPECT_TRUE(err->gencode == rt::EG_CORRUPTION || err->gencode == rt::EG_ARG) << err->text();
        }
    }
}

}  // namespace
}  // namespace dbf
