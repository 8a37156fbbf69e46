// Writing CDX files: bulk builds, inserts and removals with splits, unique
// and descending tags, cursors across changes, several handles on one file,
// and the layout other xBase programs read.
#include "platform/dbf/cdx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include "platform/dbf/cdx_node.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/test_support.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"

namespace dbf {
namespace {

using test::TempDir;
using Model = std::set<std::pair<std::string, uint32_t>>;
constexpr size_t kPageBytes = 512;

CdxTagSpec spec(const std::string& name, uint16_t len, CdxKeyType type = CdxKeyType::Character) {
    CdxTagSpec s;
    s.name = name;
    s.key_expr = name;
    s.key_len = len;
    s.type = type;
    return s;
}

std::vector<std::pair<std::string, uint32_t>> walk(CdxTag& t, bool forward) {
    std::vector<std::pair<std::string, uint32_t>> out;
    CdxCursor c(t);
    for (bool ok = forward ? c.first() : c.last(); ok; ok = forward ? c.next() : c.prev())
        out.emplace_back(std::string(c.key()), c.recno());
    return out;
}

// Walks both ways, seeks every key and checks the file with the separate
// reader: everything must agree with the model. depth receives the tree's
// depth.
void expect_tag_holds(CdxFile& f, CdxTag& t, const Model& model, int* depth = nullptr) {
    std::vector<std::pair<std::string, uint32_t>> want(model.begin(), model.end());
    if (t.descending()) std::reverse(want.begin(), want.end());
    auto fwd = walk(t, true);
    ASSERT_EQ(fwd.size(), want.size());
    EXPECT_TRUE(fwd == want);
    auto back = walk(t, false);
    std::reverse(back.begin(), back.end());
    EXPECT_TRUE(back == want);
    EXPECT_EQ(t.key_count(), model.size());

    CdxCursor c(t);
    for (auto it = model.begin(); it != model.end();) {
        auto end = model.upper_bound({it->first, UINT32_MAX});
        auto lastit = std::prev(end);
        auto first_in_walk = t.descending() ? lastit : it;
        auto last_in_walk = t.descending() ? it : lastit;
        ASSERT_TRUE(c.seek(it->first, CdxCursor::Seek::First)) << it->first;
        EXPECT_EQ(c.recno(), first_in_walk->second);
        ASSERT_TRUE(c.seek(it->first, CdxCursor::Seek::Last));
        EXPECT_EQ(c.recno(), last_in_walk->second);
        ASSERT_TRUE(c.seek_record(lastit->first, lastit->second));
        it = end;
    }

    cdxcheck::Reader r(test::read_file(f.path()));
    for (const auto& info : r.tags()) {
        if (info.name != t.name()) continue;
        char pad = cdx_pad_byte(t.type());
        int d = r.check_tree(info.root, info.key_len, pad);
        if (depth) *depth = d;
        auto all = r.walk(info.root, info.key_len, pad);
        EXPECT_TRUE(std::equal(all.begin(), all.end(), model.begin(), model.end()));
        return;
    }
    ADD_FAILURE() << "the reader does not find tag " << t.name();
}

// Keys that stress the leaf coding: varied lengths, bytes 128..254, blanks
// inside and at the end, and long runs of one key.
std::string random_key(std::mt19937& rng, int len) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz0123456789 -_";
    std::uniform_int_distribution<int> kind(0, 9), pick(0, int(alphabet.size()) - 1), high(128, 254);
    std::uniform_int_distribution<int> used(0, len);
    std::string k;
    int n = used(rng);
    for (int i = 0; i < n; ++i) k += kind(rng) < 2 ? char(high(rng)) : alphabet[size_t(pick(rng))];
    return cdx_char_key(k, uint16_t(len));
}

TEST(CdxKeys, NumbersAndDatesSortAsBytes) {
    std::vector<double> values = {-1e300, -12345.6789, -100, -1.5, -1, -0.0001, 0, 0.0001, 0.5, 1, 2.5, 99999, 1e300};
    for (size_t i = 0; i < values.size(); ++i) {
        std::string k = cdx_num_key(values[i]);
        ASSERT_EQ(k.size(), 8u);
        EXPECT_EQ(cdx_key_to_num(k), values[i]);
        if (i) {
            EXPECT_LT(cdx_num_key(values[i - 1]), k) << values[i];
        }
    }
    EXPECT_EQ(cdx_num_key(-0.0), cdx_num_key(0.0));
    EXPECT_EQ(cdx_num_key(0), std::string("\x80\0\0\0\0\0\0\0", 8));
    // Dates: the Julian day number; the empty date is 0 and sorts first.
    EXPECT_EQ(cdx_date_key(0), cdx_num_key(0));
    EXPECT_EQ(cdx_date_key(rt::ymd_to_day(1, 1, 1)), std::string("\xC1\x3A\x44\x52\0\0\0\0", 8));
    EXPECT_LT(cdx_date_key(0), cdx_date_key(rt::ymd_to_day(1, 1, 1)));
    EXPECT_EQ(cdx_key_to_date(cdx_date_key(rt::ymd_to_day(2024, 2, 29))), rt::ymd_to_day(2024, 2, 29));
    EXPECT_EQ(cdx_char_key("ab", 4), "ab  ");
    EXPECT_EQ(cdx_char_key("abcdef", 4), "abcd");
}

// Tags built again from the fixture's keys make the same file: same pages at
// the same places, same headers, same leaf coding. (The other engine also
// writes an extension mark into bytes 16..23 of each header, and its own
// change counters.)
TEST(CdxLayout, RebuiltFixtureMatchesByteForByte) {
    TempDir dir;
    test::copy_fixture(dir, {"types.cdx"});
    auto src = CdxFile::open(dir.file("types.cdx"), false);
    auto out = CdxFile::create(dir.file("ours.cdx"));
    const CdxKeyType types[] = {CdxKeyType::Character, CdxKeyType::Numeric, CdxKeyType::Date};
    for (size_t i = 0; i < src->tag_count(); ++i) {
        CdxTag* t = src->tag(i);
        t->set_type(types[i]);
        CdxTagSpec s;
        s.name = t->name();
        s.key_expr = t->key_expr();
        s.key_len = t->key_len();
        s.type = t->type();
        CdxKeys keys(s);
        for (auto& [k, r] : walk(*t, true)) keys.add(k, r);
        out->add_tag(s, keys);
    }
    std::string theirs = test::read_file(dir.file("types.cdx"));
    std::string ours = test::read_file(dir.file("ours.cdx"));
    ASSERT_EQ(ours.size(), theirs.size());
    std::set<size_t> headers = {0};
    for (const auto& t : cdxcheck::Reader(theirs).tags()) headers.insert(t.header);
    for (size_t at = 0; at < ours.size(); ++at) {
        size_t page = at / 512 * 512, in = at % 512;
        if (headers.count(page) && (in >= 16 && in < 24)) continue;
        if (headers.count(page) && in >= 8 && in < 12) continue;
        ASSERT_EQ(uint8_t(ours[at]), uint8_t(theirs[at])) << "byte " << at;
    }
}

TEST(CdxLayout, HeadersOfEveryTagKind) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxTagSpec s = spec("NAMEF", 20);
    s.key_expr = "UPPER(NAME)";
    s.for_expr = "FLAG";
    CdxKeys k1(s);
    f->add_tag(s, k1);
    CdxTagSpec d = spec("amtd", 8, CdxKeyType::Numeric);
    d.key_expr = "AMT";
    d.descending = true;
    d.unique = true;
    CdxKeys k2(d);
    f->add_tag(d, k2);

    cdxcheck::Reader r(test::read_file(dir.file("t.cdx")));
    EXPECT_EQ(r.le16(12), 10);
    EXPECT_EQ(r.byte(14), 0xE0);
    EXPECT_EQ(r.byte(15), 1);
    auto tags = r.tags();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].name, "NAMEF");
    EXPECT_EQ(tags[0].options, 0x68);
    EXPECT_EQ(tags[0].key_expr, "UPPER(NAME)");
    EXPECT_EQ(tags[0].for_expr, "FLAG");
    EXPECT_EQ(r.le16(tags[0].header + 504), 12);
    EXPECT_EQ(r.le16(tags[0].header + 506), 5);
    EXPECT_EQ(r.le16(tags[0].header + 510), 12);
    EXPECT_EQ(tags[1].name, "AMTD");
    EXPECT_EQ(tags[1].options, 0x61);
    EXPECT_EQ(tags[1].descending, 1);

    // And the module reads back what it wrote.
    auto g = CdxFile::open(dir.file("t.cdx"), false);
    ASSERT_EQ(g->tag_count(), 2u);
    EXPECT_EQ(g->tag(0)->for_expr(), "FLAG");
    EXPECT_TRUE(g->tag(1)->descending());
    EXPECT_TRUE(g->tag(1)->unique());
    EXPECT_EQ(g->find_tag("AmTd"), g->tag(1));
}

TEST(CdxWrite, ManyKeysInsertedRemovedAndReopened) {
    TempDir dir;
    std::mt19937 rng(7);
    const uint16_t kl = 24;
    Model model;
    {
        auto f = CdxFile::create(dir.file("t.cdx"));
        CdxKeys none(spec("K", kl));
        CdxTag* t = f->add_tag(spec("K", kl), none);
        std::vector<std::pair<std::string, uint32_t>> entries;
        uint32_t rec = 1;
        while (entries.size() < 50000) {
            std::string k = random_key(rng, kl);
            int run = std::uniform_int_distribution<int>(0, 99)(rng) == 0 ? 2000 : 1;  // long runs of one key
            for (int i = 0; i < run; ++i) entries.emplace_back(k, rec++);
        }
        std::shuffle(entries.begin(), entries.end(), rng);
        for (auto& [k, r] : entries) {
            ASSERT_TRUE(t->insert(k, r));
            model.insert({k, r});
        }
        EXPECT_FALSE(t->insert(entries[0].first, entries[0].second));  // already there
    }
    auto f = CdxFile::open(dir.file("t.cdx"), true);
    CdxTag* t = f->find_tag("k");
    ASSERT_NE(t, nullptr);
    int depth = 0;
    expect_tag_holds(*f, *t, model, &depth);
    EXPECT_GE(depth, 3);

    // Remove half in random order, then the rest.
    std::vector<std::pair<std::string, uint32_t>> all(model.begin(), model.end());
    std::shuffle(all.begin(), all.end(), rng);
    for (size_t i = 0; i < all.size() / 2; ++i) {
        ASSERT_TRUE(t->remove(all[i].first, all[i].second));
        model.erase(all[i]);
    }
    EXPECT_FALSE(t->remove(all[0].first, all[0].second));
    expect_tag_holds(*f, *t, model);
    for (size_t i = all.size() / 2; i < all.size(); ++i) ASSERT_TRUE(t->remove(all[i].first, all[i].second));
    model.clear();
    expect_tag_holds(*f, *t, model);
    CdxCursor c(*t);
    EXPECT_FALSE(c.first());
    EXPECT_TRUE(c.eof());
    EXPECT_FALSE(c.seek(""));

    // The freed pages are used again.
    size_t size = test::read_file(dir.file("t.cdx")).size();
    for (uint32_t r = 1; r <= 2000; ++r) {
        std::string k = random_key(rng, kl);
        ASSERT_TRUE(t->insert(k, r));
        model.insert({k, r});
    }
    EXPECT_EQ(test::read_file(dir.file("t.cdx")).size(), size);
    expect_tag_holds(*f, *t, model);
}

// Write-back: changes stay in the handle until flush(); meanwhile the file
// is exactly as before (a crash loses them and leaves a whole index).
TEST(CdxWrite, HeldChangesReachTheFileAtFlush) {
    TempDir dir;
    std::mt19937 rng(5);
    const uint16_t kl = 16;
    Model model;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxKeys keys(spec("K", kl));
    for (uint32_t r = 1; r <= 3000; ++r) {
        std::string k = random_key(rng, kl);
        keys.add(k, r);
        model.insert({k, r});
    }
    CdxTag* t = f->add_tag(spec("K", kl), keys);
    const std::string before = test::read_file(f->path());

    f->hold_writes(true);
    EXPECT_FALSE(f->has_held_changes());
    // Inserts with splits, then a run of removals that empties leaves (their
    // pages go to the free list), then inserts that take those pages again.
    for (uint32_t r = 3001; r <= 8000; ++r) {
        std::string k = random_key(rng, kl);
        ASSERT_TRUE(t->insert(k, r));
        model.insert({k, r});
    }
    std::vector<std::pair<std::string, uint32_t>> run(std::next(model.begin(), 1000), std::next(model.begin(), 4000));
    for (auto& e : run) {
        ASSERT_TRUE(t->remove(e.first, e.second));
        model.erase(e);
    }
    EXPECT_TRUE(f->has_held_changes());
    EXPECT_TRUE(test::read_file(f->path()) == before);
    EXPECT_EQ(CdxFile::open(f->path(), false)->find_tag("K")->key_count(), 3000u);
    // The holder reads its own changes.
    EXPECT_EQ(t->key_count(), model.size());
    EXPECT_FALSE(f->refresh());
    f->flush();
    EXPECT_FALSE(f->has_held_changes());
    expect_tag_holds(*f, *t, model);

    const size_t size = test::read_file(f->path()).size();
    for (auto& e : run) {
        ASSERT_TRUE(t->remove(std::next(model.begin(), 500)->first, std::next(model.begin(), 500)->second));
        model.erase(std::next(model.begin(), 500));
        ASSERT_TRUE(t->insert(e.first, e.second));
        model.insert(e);
    }
    f->flush();
    EXPECT_LE(test::read_file(f->path()).size(), size + 4 * kPageBytes);
    expect_tag_holds(*f, *t, model);

    // A cache smaller than the changes: they are written on the way, and the
    // rest when write-back is turned off.
    f->set_cache_limit(64 * 1024);
    for (uint32_t r = 9000; r <= 20000; ++r) {
        std::string k = random_key(rng, kl);
        ASSERT_TRUE(t->insert(k, r));
        model.insert({k, r});
    }
    f->hold_writes(false);
    EXPECT_FALSE(f->has_held_changes());
    expect_tag_holds(*f, *t, model);
    auto g = CdxFile::open(f->path(), false);
    EXPECT_EQ(g->find_tag("K")->key_count(), model.size());
}

// Held changes that are dropped (what a failed operation does) leave the
// file marked: the handle refuses to go on and the index is rebuilt.
TEST(CdxWrite, DroppedHeldChangesLeaveTheFileToBeRebuilt) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxKeys keys(spec("K", 8));
    for (uint32_t r = 1; r <= 2000; ++r) keys.add("K" + std::to_string(100000 + r), r);
    CdxTag* t = f->add_tag(spec("K", 8), keys);
    f->hold_writes(true);
    ASSERT_TRUE(t->insert("A", 5000));
    f->discard();
    try {
        t->key_count();
        ADD_FAILURE() << "dropped changes went unnoticed";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
    }
    // A handle that reads the marked file and closes it, one that writes
    // to it first: the mark stays for the rebuild, which alone clears it.
    CdxFile::open_interrupted(f->path()).reset();
    EXPECT_TRUE(CdxFile::interrupted(f->path()));
    {
        auto probe = CdxFile::open_interrupted(f->path());
        probe->hold_writes(true);
        ASSERT_TRUE(probe->find_tag("K")->insert("C", 5001));
        probe->flush();
        ASSERT_TRUE(probe->find_tag("K")->insert("D", 5002));
    }
    EXPECT_TRUE(CdxFile::interrupted(f->path()));
    auto r = CdxFile::open_interrupted(f->path());
    ASSERT_EQ(r->tag_count(), 1u);
    std::vector<CdxTagSpec> specs{spec("K", 8)};
    std::vector<CdxKeys> again;
    again.emplace_back(specs[0]);
    again[0].add("B", 1);
    r->reindex(specs, again);
    EXPECT_FALSE(CdxFile::interrupted(f->path()));
    EXPECT_EQ(CdxFile::open(f->path(), false)->find_tag("K")->key_count(), 1u);
}

TEST(CdxWrite, BulkBuildMatchesInserts) {
    TempDir dir;
    std::mt19937 rng(11);
    auto f = CdxFile::create(dir.file("t.cdx"));
    Model model;
    CdxTagSpec s = spec("BIG", 12);
    CdxKeys keys(s);
    for (uint32_t r = 1; r <= 30000; ++r) {
        std::string k = random_key(rng, 12);
        if (r % 3 == 0) k = cdx_char_key("SAME", 12);
        keys.add(k, r);
        model.insert({k, r});
    }
    CdxTag* t = f->add_tag(s, keys);
    expect_tag_holds(*f, *t, model);
    // Inserts and removals work on a built tree as well.
    for (uint32_t r = 30001; r <= 33000; ++r) {
        std::string k = random_key(rng, 12);
        ASSERT_TRUE(t->insert(k, r));
        model.insert({k, r});
    }
    for (uint32_t r = 3; r <= 30000; r += 3) {
        ASSERT_TRUE(t->remove(cdx_char_key("SAME", 12), r));
        model.erase({cdx_char_key("SAME", 12), r});
    }
    expect_tag_holds(*f, *t, model);
}

// The bulk sort leaves out what all keys share and compares sixteen bytes
// at a time: keys that end within them, longer ones that differ only after
// them, all keys alike, and records collected out of order.
TEST(CdxWrite, BulkBuildSortsKeysOfEveryShape) {
    struct Case {
        uint16_t len;
        std::string common;  // the same in every key
        int head;            // then up to this many varying bytes
        std::string middle;  // then the same again
        int tail;            // and varying bytes after it
    } cases[] = {{12, "", 12, "", 0},
                 {40, "", 40, "", 0},
                 {40, "COMMON PART ", 2, "ALIKE IN EVERY KEY", 10},
                 {30, "SHARED BY ALL KEYS", 12, "", 0},
                 {24, "", 0, "", 3},
                 {8, "SAME", 0, "", 0},
                 {3, "", 3, "", 0},
                 {6, "", 6, "", 0}};
    std::mt19937 rng(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.common + "/" + std::to_string(c.len));
        TempDir dir;
        auto f = CdxFile::create(dir.file("t.cdx"));
        CdxTagSpec s = spec("K", c.len);
        CdxKeys keys(s);
        Model model;
        std::vector<uint32_t> recs(20000);
        for (uint32_t i = 0; i < recs.size(); ++i) recs[i] = i + 1;
        std::shuffle(recs.begin(), recs.end(), rng);
        for (uint32_t r : recs) {
            // Fixed-width parts, so that the middle stays in its place.
            std::string head = cdx_char_key(random_key(rng, c.head), uint16_t(c.head));
            std::string k = cdx_char_key(c.common + head + c.middle + random_key(rng, c.tail), c.len);
            keys.add(k, r);
            model.insert({k, r});
        }
        CdxTag* t = f->add_tag(s, keys);
        expect_tag_holds(*f, *t, model);
    }
}

TEST(CdxWrite, KeysInRisingOrderFillPages) {
    // Appending in key order (new records with rising numbers) splits off
    // the last key only, so the pages stay full.
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxTagSpec s = spec("N", 8, CdxKeyType::Numeric);
    CdxKeys none(s);
    CdxTag* t = f->add_tag(s, none);
    Model model;
    for (uint32_t r = 1; r <= 20000; ++r) {
        ASSERT_TRUE(t->insert(cdx_num_key(r * 1.5), r));
        model.insert({cdx_num_key(r * 1.5), r});
    }
    expect_tag_holds(*f, *t, model);
    size_t pages = test::read_file(dir.file("t.cdx")).size() / 512;
    EXPECT_LT(pages, 20000 / 60);
}

TEST(CdxWrite, UniqueTagKeepsTheFirstRecord) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxTagSpec s = spec("U", 6);
    s.unique = true;
    CdxKeys keys(s);
    keys.add("B", 5);
    keys.add("A", 9);
    keys.add("B", 2);
    keys.add("A", 3);
    keys.add("C", 1);
    CdxTag* t = f->add_tag(s, keys);
    Model model = {{"A     ", 3}, {"B     ", 2}, {"C     ", 1}};
    expect_tag_holds(*f, *t, model);
    EXPECT_FALSE(t->insert("A", 1));
    EXPECT_TRUE(t->insert("D", 4));
    model.insert({"D     ", 4});
    expect_tag_holds(*f, *t, model);
}

// Many entries given at once, in no order, over a tag that holds keys
// already: the tag holds what inserts one by one leave, also where padding
// orders keys otherwise than their given bytes ("AB" before "AB\x01" once
// both are padded with blanks), for runs of one key, and for an entry the
// tag holds already (not added again). A unique tag keeps a key's first
// record.
TEST(CdxWrite, EntriesAddedAtOnceHoldAsAddedOneByOne) {
    TempDir dir;
    std::mt19937 rng(11);
    const uint16_t kl = 10;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxKeys none(spec("K", kl));
    CdxTag* t = f->add_tag(spec("K", kl), none);
    Model model;
    uint32_t rec = 1;
    for (; rec <= 3000; ++rec) {
        const std::string k = random_key(rng, kl);
        ASSERT_TRUE(t->insert(k, rec));
        model.insert({k, rec});
    }
    std::vector<std::string> texts;
    std::vector<uint32_t> recnos;
    for (int i = 0; i < 2500; ++i, ++rec) {
        texts.push_back(random_key(rng, uint16_t(1 + rng() % kl)));
        recnos.push_back(rec);
    }
    for (int i = 0; i < 300; ++i, ++rec) {  // a run of one key, and keys the tag holds
        texts.push_back(i % 2 ? "RUN" : model.begin()->first.substr(0, 4));
        recnos.push_back(rec);
    }
    for (const char* k : {"AB\x01", "AB", "AB "}) {
        texts.push_back(k);
        recnos.push_back(rec++);
    }
    texts.push_back(model.rbegin()->first);  // an entry already there
    recnos.push_back(model.rbegin()->second);
    std::vector<size_t> order(texts.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    std::vector<std::string_view> keys;
    std::vector<uint32_t> recs;
    for (size_t i : order) {
        keys.emplace_back(texts[i]);
        recs.push_back(recnos[i]);
        std::string full = texts[i].substr(0, kl);
        full.resize(kl, ' ');
        model.insert({full, recnos[i]});
    }
    EXPECT_EQ(t->insert_many(keys, recs), texts.size() - 1);
    expect_tag_holds(*f, *t, model);

    CdxTagSpec u = spec("U", 4);
    u.unique = true;
    CdxKeys first(u);
    first.add("B", 7);
    CdxTag* ut = f->add_tag(u, first);
    EXPECT_EQ(ut->insert_many({"A", "B", "A", "C", "C"}, {9, 2, 3, 5, 4}), 2u);
    expect_tag_holds(*f, *ut, {{"A   ", 3}, {"B   ", 7}, {"C   ", 4}});
}

TEST(CdxWrite, DescendingTagWalksAndSeeksBackwards) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    CdxTagSpec s = spec("D", 4);
    s.descending = true;
    CdxKeys keys(s);
    const char* k[] = {"AA", "AB", "AB", "AB", "AC", "BA"};
    for (uint32_t r = 1; r <= 6; ++r) keys.add(k[r - 1], r);
    CdxTag* t = f->add_tag(s, keys);
    std::vector<uint32_t> order;
    for (auto& e : walk(*t, true)) order.push_back(e.second);
    EXPECT_EQ(order, (std::vector<uint32_t>{6, 5, 4, 3, 2, 1}));

    // Seeks answer in the walking order: the first entry that begins with
    // the key, soft seeks stop at the next entry after it in that order.
    struct Case {
        const char* key;
        CdxCursor::Seek mode;
        bool found;
        uint32_t rec;  // 0: eof
    } cases[] = {
        {"AB", CdxCursor::Seek::First, true, 4},    {"AB", CdxCursor::Seek::Last, true, 2},
        {"A", CdxCursor::Seek::First, true, 5},     {"A", CdxCursor::Seek::Last, true, 1},
        {"AAB", CdxCursor::Seek::First, false, 0},  {"AAB", CdxCursor::Seek::Soft, false, 1},
        {"AAB", CdxCursor::Seek::SoftLast, false, 2}, {"ZZ", CdxCursor::Seek::Soft, false, 6},
        {"0", CdxCursor::Seek::Soft, false, 0},     {"0", CdxCursor::Seek::SoftLast, false, 1},
        {"", CdxCursor::Seek::First, true, 6},      {"", CdxCursor::Seek::Last, true, 1},
    };
    CdxCursor c(*t);
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.key);
        EXPECT_EQ(c.seek(cs.key, cs.mode), cs.found);
        EXPECT_EQ(c.recno(), cs.rec);
        EXPECT_EQ(c.eof(), cs.rec == 0);
    }
    // Soft seek past the start of the walk, then step on.
    ASSERT_TRUE(c.seek("AB", CdxCursor::Seek::Last));
    EXPECT_TRUE(c.next());
    EXPECT_EQ(c.recno(), 1u);
    EXPECT_FALSE(c.next());
    EXPECT_TRUE(c.eof());
    EXPECT_TRUE(c.prev());
    EXPECT_EQ(c.recno(), 1u);
    // seek_record finds the entry or stands on the one after it in the walk.
    EXPECT_TRUE(c.seek_record("AB", 3));
    EXPECT_EQ(c.recno(), 3u);
    EXPECT_FALSE(c.seek_record("AB", 9));
    EXPECT_EQ(c.recno(), 4u);
    EXPECT_FALSE(c.seek_record("AA", 0));
    EXPECT_TRUE(c.eof());
}

TEST(CdxCursor, KeepsItsPlaceWhenTheTagChanges) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    for (bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "descending" : "ascending");
        CdxTagSpec s = spec(descending ? "D" : "A", 8, CdxKeyType::Numeric);
        s.descending = descending;
        CdxKeys keys(s);
        for (uint32_t r = 1; r <= 3000; ++r) keys.add(cdx_num_key(r), r);
        CdxTag* t = f->add_tag(s, keys);
        const int step = descending ? -1 : 1;
        CdxCursor c(*t), other(*t);
        ASSERT_TRUE(c.seek(cdx_num_key(1500)));
        // Another cursor removes the entry under c, and its neighbour in
        // walking order.
        ASSERT_TRUE(other.seek(cdx_num_key(1500)));
        ASSERT_TRUE(t->remove(cdx_num_key(1500), 1500));
        ASSERT_TRUE(t->remove(cdx_num_key(1500 + step), uint32_t(1500 + step)));
        EXPECT_TRUE(c.next());
        EXPECT_EQ(c.recno(), uint32_t(1500 + 2 * step));
        ASSERT_TRUE(c.seek(cdx_num_key(1000)));
        ASSERT_TRUE(t->remove(cdx_num_key(1000), 1000));
        EXPECT_TRUE(c.prev());
        EXPECT_EQ(c.recno(), uint32_t(1000 - step));
        // Inserts elsewhere (with page splits) leave the cursor on its entry.
        for (uint32_t r = 4000; r < 6000; ++r) ASSERT_TRUE(t->insert(cdx_num_key(r % 2 ? r : -double(r)), r));
        EXPECT_EQ(c.recno(), uint32_t(1000 - step));
        EXPECT_EQ(c.key(), cdx_num_key(1000 - step));
        EXPECT_TRUE(c.next());
        EXPECT_EQ(c.recno(), uint32_t(1000 + step));
    }
}

// A walk from leaf to leaf keeps none of the leaves it read itself, on a
// shared handle too: a second walk reads them again, while pages that
// seeks brought in and changes held back stay. Cursors whose leaf was let
// go of by another walk go on from their entry.
TEST(CdxCursor, WalksLetGoOfTheLeavesTheyRead) {
    TempDir dir;
    const std::string path = dir.file("w.cdx");
    CdxTagSpec s = spec("K", 10);
    Model model;
    {
        auto f = CdxFile::create(path);
        CdxKeys keys(s);
        for (uint32_t r = 1; r <= 20000; ++r) {
            std::string k = cdx_char_key("C" + std::to_string(r * 7919 % 20000), 10);
            keys.add(k, r);
            model.insert({k, r});
        }
        f->add_tag(s, keys);
    }
    auto f = CdxFile::open(path, true, CdxShare::Exclusive);
    CdxTag& t = *f->tag(0);
    CdxCursor hot(t);
    ASSERT_TRUE(hot.seek("C12345"));
    const uint32_t hot_rec = hot.recno();

    // Two walks at once, one each way, with a change of the tag half way.
    CdxCursor a(t), b(t);
    std::vector<std::pair<std::string, uint32_t>> fwd, back;
    bool ok_a = a.first(), ok_b = b.last();
    // A key between the two cursors when it is added: both meet it.
    std::string mid = std::next(model.begin(), 10000)->first;
    const std::string added = cdx_char_key(mid.substr(0, mid.find(' ')) + "X", 10);
    for (size_t step = 0; ok_a || ok_b; ++step) {
        if (ok_a) {
            fwd.emplace_back(std::string(a.key()), a.recno());
            ok_a = a.next();
        }
        if (ok_b) {
            back.emplace_back(std::string(b.key()), b.recno());
            ok_b = b.prev();
        }
        if (step == 5000) {
            ASSERT_TRUE(t.insert(added, 30000));
            model.insert({added, 30000});
        }
    }
    std::vector<std::pair<std::string, uint32_t>> want(model.begin(), model.end());
    EXPECT_TRUE(fwd == want);
    std::reverse(back.begin(), back.end());
    EXPECT_TRUE(back == want);

    // Nothing of the walks stayed; the seek's leaf did.
    uint64_t before = f->pages_read();
    EXPECT_EQ(walk(t, true).size(), model.size());
    const uint64_t leaves = f->pages_read() - before;
    EXPECT_GT(leaves, 50u);
    before = f->pages_read();
    ASSERT_TRUE(hot.seek("C12345"));
    EXPECT_EQ(hot.recno(), hot_rec);
    EXPECT_EQ(f->pages_read(), before);

    // Changes held back are walked over and still written at the flush.
    f->hold_writes(true);
    for (uint32_t r = 1; r <= 20000; r += 97) {
        std::string k = cdx_char_key("C" + std::to_string(r * 7919 % 20000) + "Z", 10);
        ASSERT_TRUE(t.insert(k, 40000 + r));
        model.insert({k, 40000 + r});
    }
    EXPECT_EQ(walk(t, true).size(), model.size());
    EXPECT_EQ(walk(t, false).size(), model.size());
    f->hold_writes(false);
    f.reset();
    auto g = CdxFile::open(path, true, CdxShare::Exclusive);
    expect_tag_holds(*g, *g->tag(0), model);
    g.reset();

    // A shared handle lets go of what it walked as well. Without the lock
    // it reads from its cache and from the run of pages its walk read
    // ahead under the lock, nothing else: a walk that goes on within the
    // run needs no lock, and one past it needs the file. (A built tag, its
    // leaves one after the other in the file.)
    const std::string built = dir.file("s.cdx");
    {
        auto b = CdxFile::create(built);
        CdxKeys keys(s);
        for (const auto& [k, r] : model) keys.add(k, r);
        b->add_tag(s, keys);
    }
    auto sh = CdxFile::open(built, false, CdxShare::Shared);
    sh->lock_index(false);
    sh->refresh();
    before = sh->pages_read();
    EXPECT_EQ(walk(*sh->tag(0), true).size(), model.size());
    const uint64_t sh_leaves = sh->pages_read() - before;
    ASSERT_GT(sh_leaves, 50u);
    before = sh->pages_read();
    EXPECT_EQ(walk(*sh->tag(0), true).size(), model.size());
    EXPECT_GT(sh->pages_read() - before, sh_leaves / 2);
    // Into the second leaf under the lock: the run from it is read.
    CdxCursor on(*sh->tag(0));
    std::vector<std::pair<std::string, uint32_t>> got;
    const size_t per_leaf = model.size() / sh_leaves;
    for (bool ok = on.first(); ok && got.size() < 2 * per_leaf; ok = on.next())
        got.emplace_back(std::string(on.key()), on.recno());
    sh->unlock_index();
    ASSERT_TRUE(sh->unchanged());
    sh->set_cache_only(true);
    got.emplace_back(std::string(on.key()), on.recno());
    EXPECT_THROW(
        for (;;) {
            ASSERT_TRUE(on.next());
            got.emplace_back(std::string(on.key()), on.recno());
        },
        CdxCacheMiss);
    sh->set_cache_only(false);
    // The leaves of the run (a bulk build lays them out one after the
    // other) were walked without the file, and walked right.
    EXPECT_GT(got.size(), 20 * per_leaf);
    EXPECT_LT(got.size(), 40 * per_leaf);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), model.begin()));

    // Asked where the page is missing, a caller that takes the lock there
    // and finds the file unchanged lets the same walk go on from the file
    // to the end, one question for the whole walk.
    struct LockThere final : CdxMissAnswer {
        CdxFile& f;
        int asked = 0;
        explicit LockThere(CdxFile& file) : f(file) {}
        bool go_to_file() override {
            ++asked;
            f.lock_index(false);
            if (!f.unchanged()) {
                f.unlock_index();
                return false;
            }
            f.set_cache_only(false);
            return true;
        }
    } there(*sh);
    ASSERT_TRUE(sh->unchanged());
    sh->set_cache_only(true, &there);
    while (on.next()) got.emplace_back(std::string(on.key()), on.recno());
    EXPECT_EQ(there.asked, 1);
    sh->unlock_index();
    EXPECT_TRUE(got.size() == model.size() && std::equal(got.begin(), got.end(), model.begin()));

    // Another station's change made after the caller looked: the answer
    // finds it under the lock and the read stops, having changed nothing.
    ASSERT_TRUE(sh->unchanged());
    sh->set_cache_only(true, &there);
    {
        auto other = CdxFile::open(built, true, CdxShare::Shared);
        other->lock_index(true);
        other->refresh();
        ASSERT_TRUE(other->tag(0)->insert(cdx_char_key("A", 10), 99999));
        other->unlock_index();
    }
    CdxCursor after(*sh->tag(0));
    ASSERT_TRUE(after.first());
    std::vector<std::pair<std::string, uint32_t>> head;
    EXPECT_THROW(
        for (;;) {
            head.emplace_back(std::string(after.key()), after.recno());
            ASSERT_TRUE(after.next());
        },
        CdxCacheMiss);
    EXPECT_EQ(there.asked, 2);
    sh->set_cache_only(false);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), model.begin()));
    sh->lock_index(false);
    sh->refresh();
    EXPECT_EQ(walk(*sh->tag(0), true).front(), std::make_pair(cdx_char_key("A", 10), uint32_t(99999)));
    sh->unlock_index();
}

// Seeks that go on from leaf to leaf, in rising order in each of three
// series at once (a report seeking every line's narration), let go of the
// leaves they moved on from; seeks at random keep theirs. A cursor whose
// leaf went goes on from its entry, and changes held back stay until they
// are written.
TEST(CdxCursor, RisingSeeksLetGoOfTheLeavesTheyMovedOnFrom) {
    TempDir dir;
    const std::string path = dir.file("k.cdx");
    CdxTagSpec s = spec("K", 10);
    Model model;
    std::vector<std::string> series[3];
    {
        auto f = CdxFile::create(path);
        CdxKeys keys(s);
        for (uint32_t r = 1; r <= 150000; ++r) {
            const uint32_t n = r * 7919 % 150000;
            std::string k = cdx_char_key(std::string(1, "PRS"[n % 3]) + std::to_string(1000000 + n / 3), 10);
            keys.add(k, r);
            model.insert({k, r});
        }
        f->add_tag(s, keys);
    }
    for (const auto& e : model) series[e.first[0] == 'P' ? 0 : e.first[0] == 'R' ? 1 : 2].push_back(e.first);
    auto f = CdxFile::open(path, true, CdxShare::Exclusive);
    CdxTag& t = *f->tag(0);
    CdxCursor walker(t), seeker(t);
    std::vector<std::pair<std::string, uint32_t>> walked;
    bool going = walker.first();

    // Each series sought in rising order, the three in turn; the walker
    // moves on now and then while leaves are let go of.
    const uint64_t start = f->pages_read();
    for (size_t i = 0; i < series[0].size(); ++i) {
        for (const auto& keys : series) {
            ASSERT_TRUE(seeker.seek(keys[i])) << keys[i];
            ASSERT_EQ(std::string(seeker.key()), keys[i]);
        }
        if (i % 1000 == 0 && going) {
            walked.emplace_back(walker.key(), walker.recno());
            going = walker.next();
        }
    }
    ASSERT_GT(f->pages_read() - start, 1000u);
    for (; going; going = walker.next()) walked.emplace_back(walker.key(), walker.recno());
    const std::vector<std::pair<std::string, uint32_t>> all(model.begin(), model.end());
    EXPECT_TRUE(walked == all);

    // The leaves passed were let go of, the last of each series stayed.
    uint64_t before = f->pages_read();
    for (const auto& keys : series) ASSERT_TRUE(seeker.seek(keys.back()));
    EXPECT_EQ(f->pages_read(), before);
    for (const auto& keys : series) ASSERT_TRUE(seeker.seek(keys[keys.size() / 2]));
    EXPECT_GE(f->pages_read(), before + 3);

    // Seeks at random over a part of the tag soon show that they are no
    // such runs: the leaves they read stay.
    std::vector<std::string> some(series[1].begin(), series[1].begin() + 20000);
    std::mt19937 rng(59);
    for (int pass = 0; pass < 2; ++pass) {
        std::shuffle(some.begin(), some.end(), rng);
        for (const std::string& k : some) ASSERT_TRUE(seeker.seek(k));
    }
    before = f->pages_read();
    std::shuffle(some.begin(), some.end(), rng);
    for (const std::string& k : some) ASSERT_TRUE(seeker.seek(k));
    EXPECT_EQ(f->pages_read(), before);

    // Changes held back in the first leaves of a series, then rising seeks
    // over it: the changes are written at the flush.
    f->hold_writes(true);
    for (size_t i = 0; i < 2000; i += 50) {
        const std::string k = cdx_char_key(series[2][i].substr(0, series[2][i].find(' ')) + "Z", 10);
        ASSERT_TRUE(t.insert(k, 300000 + uint32_t(i)));
        model.insert({k, 300000 + uint32_t(i)});
    }
    for (const std::string& k : series[2]) ASSERT_TRUE(seeker.seek(k));
    f->hold_writes(false);
    f.reset();
    auto g = CdxFile::open(path, true, CdxShare::Exclusive);
    expect_tag_holds(*g, *g->tag(0), model);
}

// A look-up that takes a line's own key of a voucher (absent: the seek
// stands after it, often in the next leaf) and then the voucher's, for a
// voucher every so often of each of three series in turn: the seeks pass
// over a leaf or two at a time and go back over a leaf's boundary. They
// let go of the leaves behind them to the end, and keep the ones they
// stand on.
TEST(CdxCursor, SeeksThatPassOverLeavesOrStepBackLetGoOfTheLeavesBehind) {
    TempDir dir;
    const std::string path = dir.file("v.cdx");
    CdxTagSpec s = spec("V", 12);
    constexpr uint32_t kPerSeries = 60000;
    auto key_of = [](int series, uint32_t no) { return std::string(1, "PRS"[series]) + std::to_string(100000 + no); };
    {
        auto f = CdxFile::create(path);
        CdxKeys keys(s);
        uint32_t r = 0;
        for (uint32_t no = 0; no < kPerSeries; ++no)
            for (int series = 0; series < 3; ++series) keys.add(cdx_char_key(key_of(series, no) + "AA", 12), ++r);
        f->add_tag(s, keys);
    }
    for (const uint32_t stride : {40u, 97u, 160u}) {
        SCOPED_TRACE(stride);
        auto f = CdxFile::open(path, true, CdxShare::Shared);
        CdxTag& t = *f->tag(0);
        CdxCursor seeker(t);
        std::function<void(int, uint32_t)> look_up = [&](int series, uint32_t no) {
            const std::string own = key_of(series, no);
            ASSERT_FALSE(seeker.seek(own + "AB", CdxCursor::Seek::Soft));
            if (no + 1 < kPerSeries) {
                ASSERT_EQ(std::string(seeker.key()).substr(0, 9), key_of(series, no + 1) + "AA");
            } else if (series < 2) {
                ASSERT_EQ(std::string(seeker.key()).substr(0, 9), key_of(series + 1, 0) + "AA");
            }
            ASSERT_TRUE(seeker.seek(own));
            ASSERT_EQ(std::string(seeker.key()).substr(0, 9), own + "AA");
        };
        uint32_t last = 0;
        for (uint32_t no = 0; no < kPerSeries; no += stride) {
            for (int series = 0; series < 3; ++series) look_up(series, no);
            last = no;
        }
        // What the last seeks stood on stayed.
        uint64_t before = f->pages_read();
        for (int series = 0; series < 3; ++series) look_up(series, last);
        EXPECT_EQ(f->pages_read(), before);
        // The leaves of 200 look-ups of a series, early and late, were let
        // go of: the same seeks read nearly as many pages again as on a
        // handle of their own (the pages above the leaves stayed, a few).
        for (const uint32_t from : {0u, (kPerSeries / stride - 200) * stride}) {
            auto g = CdxFile::open(path, true, CdxShare::Shared);
            CdxCursor fresh(*g->tag(0));
            uint64_t alone = 0;
            for (uint32_t i = 0; i < 200; ++i) {
                const uint64_t at = g->pages_read();
                ASSERT_TRUE(fresh.seek(key_of(1, from + i * stride)));
                alone += g->pages_read() - at;
            }
            before = f->pages_read();
            for (uint32_t i = 0; i < 200; ++i) look_up(1, from + i * stride);
            EXPECT_GE((f->pages_read() - before) * 5, alone * 4) << "from " << from << ", alone " << alone;
            EXPECT_GT(alone, 60u);
        }
    }
}

// A walk that finds its entry again by key and record at every step (a
// work area back from a move in another order) lets go of the leaves it
// passed, as a plain walk does.
TEST(CdxCursor, AWalkThatFindsItsEntryAgainAtEveryStepLetsGoOfWhatItPassed) {
    TempDir dir;
    const std::string path = dir.file("w.cdx");
    CdxTagSpec s = spec("W", 10);
    {
        auto f = CdxFile::create(path);
        CdxKeys keys(s);
        for (uint32_t r = 1; r <= 60000; ++r) keys.add(cdx_char_key("A" + std::to_string(100000 + r / 2), 10), r);
        f->add_tag(s, keys);
    }
    auto f = CdxFile::open(path, true, CdxShare::Shared);
    CdxTag& t = *f->tag(0);
    std::vector<std::pair<std::string, uint32_t>> walked;
    {
        CdxCursor c(t);
        ASSERT_TRUE(c.first());
        walked.emplace_back(c.key(), c.recno());
    }
    for (;;) {
        CdxCursor c(t);
        ASSERT_TRUE(c.seek_record(walked.back().first, walked.back().second));
        if (!c.next()) break;
        walked.emplace_back(c.key(), c.recno());
    }
    ASSERT_EQ(walked.size(), 60000u);
    // The first 2,000 entries found again read their leaves again; where
    // the walk ended stays.
    CdxCursor c(t);
    uint64_t before = f->pages_read();
    ASSERT_TRUE(c.seek_record(walked.back().first, walked.back().second));
    EXPECT_EQ(f->pages_read(), before);
    auto g = CdxFile::open(path, true, CdxShare::Shared);
    CdxCursor fresh(*g->tag(0));
    const uint64_t alone = g->pages_read();
    for (size_t i = 0; i < 2000; ++i) ASSERT_TRUE(fresh.seek_record(walked[i].first, walked[i].second));
    before = f->pages_read();
    for (size_t i = 0; i < 2000; ++i) ASSERT_TRUE(c.seek_record(walked[i].first, walked[i].second));
    EXPECT_GE((f->pages_read() - before) * 5, (g->pages_read() - alone) * 4);
    EXPECT_GT(g->pages_read() - alone, 10u);
}

TEST(CdxFile, OtherHandlesSeeChangesAfterRefresh) {
    TempDir dir;
    auto a = CdxFile::create(dir.file("t.cdx"));
    CdxTagSpec s = spec("K", 10);
    CdxKeys keys(s);
    for (uint32_t r = 1; r <= 500; ++r) keys.add("K" + std::to_string(r), r);
    a->add_tag(s, keys);

    auto b = CdxFile::open(dir.file("t.cdx"), true);
    CdxTag* tb = b->find_tag("K");
    CdxCursor cb(*tb);
    ASSERT_TRUE(cb.seek("K250 "));
    EXPECT_FALSE(b->refresh());

    // a removes the entry b stands on and adds a tag; b notices.
    CdxTag* ta = a->find_tag("K");
    ASSERT_TRUE(ta->remove(cdx_char_key("K250", 10), 250));
    ASSERT_TRUE(ta->insert("K999", 999));
    CdxKeys more(spec("L", 4));
    a->add_tag(spec("L", 4), more);
    EXPECT_TRUE(b->refresh());
    EXPECT_EQ(b->tag_count(), 2u);
    EXPECT_EQ(b->find_tag("K"), tb);  // the same tag object
    EXPECT_TRUE(cb.next());
    EXPECT_EQ(cb.recno(), 251u);
    EXPECT_TRUE(cb.seek("K999"));

    // b removes a tag: a's handle on it dies, the others go on.
    CdxTag* la = a->find_tag("L");
    ASSERT_TRUE(b->remove_tag("l"));
    EXPECT_TRUE(a->refresh());
    EXPECT_FALSE(la->alive());
    EXPECT_EQ(a->tag_count(), 1u);
    CdxCursor dead(*la);
    try {
        dead.first();
        ADD_FAILURE() << "a removed tag answered";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_NOORDER);
    }
    EXPECT_EQ(ta->key_count(), 500u);
}

TEST(CdxFile, TagsAddedReplacedRemovedAndReindexed) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    auto add = [&](const std::string& name, int n) {
        CdxKeys k(spec(name, 6));
        for (int r = 1; r <= n; ++r) k.add(name + std::to_string(r), uint32_t(r));
        return f->add_tag(spec(name, 6), k);
    };
    add("ZED", 100);
    add("ALPHA", 2000);
    add("MID", 10);
    auto names = [&] {
        std::vector<std::string> v;
        for (size_t i = 0; i < f->tag_count(); ++i) v.push_back(f->tag(i)->name());
        return v;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"ZED", "ALPHA", "MID"}));
    // Replacing keeps the place in the order; the old pages are reused.
    size_t size = test::read_file(f->path()).size();
    CdxTag* alpha = f->find_tag("alpha");
    EXPECT_EQ(add("ALPHA", 2000), alpha);
    EXPECT_EQ(names(), (std::vector<std::string>{"ZED", "ALPHA", "MID"}));
    EXPECT_EQ(alpha->key_count(), 2000u);
    EXPECT_LE(test::read_file(f->path()).size(), size + 1024 * 1024 / 16);
    // Removing gives the pages back for the next tag.
    EXPECT_TRUE(f->remove_tag("ALPHA"));
    EXPECT_FALSE(f->remove_tag("ALPHA"));
    EXPECT_EQ(names(), (std::vector<std::string>{"ZED", "MID"}));
    size = test::read_file(f->path()).size();
    add("NEW", 1000);
    EXPECT_EQ(test::read_file(f->path()).size(), size + 1024);  // only the new header
    EXPECT_EQ(names(), (std::vector<std::string>{"ZED", "MID", "NEW"}));

    std::vector<CdxTagSpec> specs = {spec("B", 6), spec("A", 6)};
    std::vector<CdxKeys> keys;
    for (auto& s : specs) {
        keys.emplace_back(s);
        keys.back().add("x", 1);
    }
    f->reindex(specs, keys);
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"}));
    auto g = CdxFile::open(f->path(), false);
    ASSERT_EQ(g->tag_count(), 2u);
    EXPECT_EQ(g->tag(0)->name(), "B");
    EXPECT_EQ(g->tag(1)->key_count(), 1u);
}

TEST(CdxFile, RefusesBadRequests) {
    TempDir dir;
    auto f = CdxFile::create(dir.file("t.cdx"));
    struct Bad {
        const char* name;
        uint16_t len;
        CdxKeyType type;
    } bad[] = {{"", 4, CdxKeyType::Character},          {"ELEVENCHARS", 4, CdxKeyType::Character},
               {"A B", 4, CdxKeyType::Character},      {"K", 0, CdxKeyType::Character},
               {"K", 241, CdxKeyType::Character},      {"K", 4, CdxKeyType::Numeric}};
    for (const Bad& b : bad) {
        CdxTagSpec s = spec(b.name, b.len, b.type);
        s.key_expr = "X";
        CdxKeys k(s);
        try {
            f->add_tag(s, k);
            ADD_FAILURE() << "accepted " << b.name << " " << b.len;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.gencode, rt::EG_ARG);
        }
    }
    CdxKeys k(spec("K", 4));
    f->add_tag(spec("K", 4), k);
    auto ro = CdxFile::open(f->path(), false);
    try {
        ro->find_tag("K")->insert("A", 1);
        ADD_FAILURE() << "a read-only handle wrote";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_READONLY);
    }
}

// The word-at-a-time counts of a key's trailing pad bytes and of the bytes
// two keys share, and the order of two keys, agree with a look byte by
// byte, for keys of every length up to 40 whose difference or last pad
// byte lies anywhere.
TEST(CdxNode, KeyBytesCountAndCompareAsByteByByte) {
    std::mt19937 rng(3);
    for (const uint8_t pad : {uint8_t(' '), uint8_t(0)}) {
        for (int len = 0; len <= 40; ++len) {
            for (int cut = 0; cut <= len; ++cut) {
                std::vector<uint8_t> a(size_t(len) + 1), b(size_t(len) + 1);
                for (int i = 0; i < len; ++i) a[size_t(i)] = b[size_t(i)] = uint8_t('A' + rng() % 3);
                for (int i = cut; i < len; ++i) a[size_t(i)] = pad;
                if (cut < len) b[size_t(cut)] = uint8_t(a[size_t(cut)] ^ (1u << (rng() % 8)));
                int t = 0;
                while (t < len && a[size_t(len - 1 - t)] == pad) ++t;
                int d = 0;
                while (d < len && a[size_t(d)] == b[size_t(d)]) ++d;
                EXPECT_EQ(cdxfmt::trailing(a.data(), len, pad), t) << len << " " << cut;
                EXPECT_EQ(cdxfmt::shared(a.data(), b.data(), len), d) << len << " " << cut;
                EXPECT_EQ(cdxfmt::shared(a.data(), b.data(), len - t), std::min(d, len - t)) << len << " " << cut;
                const int order = d == len ? 0 : (a[size_t(d)] < b[size_t(d)] ? -1 : 1);
                EXPECT_EQ(cdxfmt::compare_keys(a.data(), b.data(), size_t(len)), order) << len << " " << cut;
                EXPECT_EQ(cdxfmt::compare_keys(b.data(), a.data(), size_t(len)), -order) << len << " " << cut;
            }
        }
    }
}

// A build large enough to be sorted on several threads walks as the keys
// sorted in one: keys that the words of the sort decide, and longer ones
// whose tail the sort compares, with repeated keys and records added out
// of order. Each leaf it writes is the page the leaf coder makes of the
// same entries, byte for byte (the build fills its pages in a way of its
// own), unique tags too.
TEST(CdxWrite, ALargeBuildWalksAsTheKeysSortedInOne) {
    for (const uint16_t kl : {uint16_t(10), uint16_t(30)}) {
        for (const bool unique : {false, true}) {
            SCOPED_TRACE("key length " + std::to_string(kl) + (unique ? ", unique" : ""));
            TempDir dir;
            std::mt19937 rng(17);
            auto f = CdxFile::create(dir.file("t.cdx"));
            CdxTagSpec s = spec("K", kl);
            s.unique = unique;
            CdxKeys keys(s);
            Model model;
            std::set<std::string> seen;
            const uint32_t n = 150000;
            for (uint32_t i = 0; i < n; ++i) {
                const uint32_t rec = (i * 7919u) % n + 1;
                std::string k = "P" + std::to_string(rng() % 40000);
                if (i % 97 == 0) k.clear();
                if (kl > 20) k += std::string(18 - std::min<size_t>(k.size(), 18), ' ') + std::to_string(rng() % 3);
                keys.add(k, rec);
                k.resize(kl, ' ');
                model.insert({k, rec});
            }
            CdxTag* t = f->add_tag(s, keys);
            std::vector<std::pair<std::string, uint32_t>> want;
            for (const auto& e : model)
                if (!unique || seen.insert(e.first).second) want.push_back(e);
            EXPECT_TRUE(walk(*t, true) == want);
            f->flush();
            const cdxcheck::Reader r(test::read_file(dir.file("t.cdx")));
            const cdxcheck::TagInfo info = r.tags().at(0);
            uint32_t page = info.root;
            while (!(r.le16(page) & 2)) page = r.be32(page + 12 + kl + 4);
            size_t leaves = 0;
            std::vector<uint8_t> lk;
            std::vector<uint32_t> lr;
            for (; page != 0xFFFFFFFFu && leaves <= n; page = r.le32(page + 8), ++leaves) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(r.bytes().data()) + page;
                ASSERT_EQ(cdxfmt::decode_leaf(bytes, kl, ' ', lk, lr), nullptr);
                uint8_t again[kPageBytes];
                ASSERT_TRUE(cdxfmt::encode_leaf(again, r.le16(page), r.le32(page + 4), r.le32(page + 8), lk.data(),
                                                lr.data(), int(lr.size()), kl, ' '));
                ASSERT_EQ(std::memcmp(again, bytes, kPageBytes), 0) << "leaf at " << page;
            }
            EXPECT_GT(leaves, 100u);
        }
    }
}

}  // namespace
}  // namespace dbf
