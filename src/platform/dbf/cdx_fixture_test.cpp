// Reading indexes written by another xBase engine: every tag, walk and probe
// line of the fixture manifests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/dbf/cdx.h"
#include "platform/dbf/test_support.h"
#include "platform/runtime/date.h"

namespace dbf {
namespace {

using test::Manifest;
using test::TempDir;
using test::unquote;

CdxKeyType key_type(const std::string& letter) {
    if (letter == "N") return CdxKeyType::Numeric;
    if (letter == "D") return CdxKeyType::Date;
    return CdxKeyType::Character;
}

std::string join(const std::vector<uint32_t>& v) {
    if (v.empty()) return "-";
    std::string s;
    for (uint32_t r : v) s += (s.empty() ? "" : " ") + std::to_string(r);
    return s;
}

class FixtureIndex : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string stem = GetParam();
        manifest = std::make_unique<Manifest>(test::fixture_dir() + "/" + stem + ".txt");
        for (const auto& r : manifest->rows("records")) deleted[uint32_t(std::stoul(r[0]))] = r[1] == "T";
        tags = manifest->rows("tags");
        walks = manifest->rows("walks");
        probes = manifest->rows("probes");
        std::string name = stem + ".cdx";
        test::copy_fixture(dir, {name.c_str()});
        cdx = CdxFile::open(dir.file(name), false);
        for (auto& t : tags) cdx->find_tag(t[1])->set_type(key_type(t[5]));
    }
    bool is_deleted(uint32_t rec) const {
        auto it = deleted.find(rec);
        return it != deleted.end() && it->second;
    }

    TempDir dir;
    std::unique_ptr<Manifest> manifest;
    std::map<uint32_t, bool> deleted;
    std::vector<std::vector<std::string>> tags, walks, probes;
    std::unique_ptr<CdxFile> cdx;
};

TEST_P(FixtureIndex, TagsAsListed) {
    ASSERT_EQ(cdx->tag_count(), tags.size());
    for (size_t i = 0; i < tags.size(); ++i) {
        const auto& f = tags[i];
        CdxTag* t = cdx->tag(i);
        SCOPED_TRACE(f[1]);
        EXPECT_EQ(t->name(), f[1]);
        EXPECT_EQ(t->key_expr(), f[2]);
        EXPECT_EQ(t->for_expr(), f[3] == "-" ? "" : f[3]);
        EXPECT_EQ(t->descending(), f[4] == "desc");
        EXPECT_EQ(t->key_len(), std::stoi(f[6]));
        EXPECT_FALSE(t->unique());
        EXPECT_EQ(t->key_count(), std::stoull(f[7]));
    }
}

TEST_P(FixtureIndex, Walks) {
    ASSERT_FALSE(walks.empty());
    for (const auto& f : walks) {
        SCOPED_TRACE(f[0] + " deleted " + f[1]);
        bool hide = f[1] == "on";
        CdxCursor c(*cdx->find_tag(f[0]));
        std::vector<uint32_t> fwd, back;
        for (bool ok = c.first(); ok; ok = c.next())
            if (!hide || !is_deleted(c.recno())) fwd.push_back(c.recno());
        EXPECT_TRUE(c.eof());
        for (bool ok = c.last(); ok; ok = c.prev())
            if (!hide || !is_deleted(c.recno())) back.push_back(c.recno());
        EXPECT_TRUE(c.bof());
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(fwd, back);
        EXPECT_EQ(fwd.size(), std::stoul(f[2]));
        size_t k = std::min<size_t>(10, fwd.size());
        EXPECT_EQ(join({fwd.begin(), fwd.begin() + long(k)}), f[3]);
        EXPECT_EQ(join({fwd.end() - long(k), fwd.end()}), f[4]);
    }
}

// What the table layer does around a seek when deleted rows are hidden: a
// hidden row is skipped in the seek's direction; a plain or last seek whose
// key no longer matches ends at eof.
struct Outcome {
    bool found;
    uint32_t recno;  // count + 1 at eof
    bool eof;
};

TEST_P(FixtureIndex, Probes) {
    ASSERT_FALSE(probes.empty());
    const uint32_t past_end = uint32_t(deleted.size()) + 1;
    for (const auto& f : probes) {
        SCOPED_TRACE(f[0] + " probe " + f[1] + " " + f[2] + " " + f[4]);
        CdxTag* tag = cdx->find_tag(f[0]);
        const std::string& op = f[2];
        std::string key;
        bool calendar_date = true;
        if (f[3] == "C") {
            key = unquote(f[4]);
        } else if (f[3] == "N") {
            key = cdx_num_key(std::stod(f[4]));
        } else {
            int32_t day = f[4] == "EMPTY" ? 0 : rt::stod(f[4]);
            calendar_date = f[4] == "EMPTY" || day != 0;
            key = cdx_date_key(day);
        }
        CdxCursor::Seek mode = op == "seek"   ? CdxCursor::Seek::First
                               : op == "soft" ? CdxCursor::Seek::Soft
                               : op == "last" ? CdxCursor::Seek::Last
                                              : CdxCursor::Seek::SoftLast;
        const bool last = mode == CdxCursor::Seek::Last || mode == CdxCursor::Seek::SoftLast;
        const bool soft = mode == CdxCursor::Seek::Soft || mode == CdxCursor::Seek::SoftLast;
        for (bool hide : {false, true}) {
            SCOPED_TRACE(hide ? "deleted hidden" : "deleted shown");
            const size_t col = hide ? 8 : 5;
            Outcome want{f[col] == "T", uint32_t(std::stoul(f[col + 1])), f[col + 2] == "T"};
            Outcome got{false, past_end, true};
            if (calendar_date) {
                // A date the calendar does not have (year 0) is no date
                // value at all; the table layer answers eof without seeking.
                CdxCursor c(*tag);
                bool found = c.seek(key, mode);
                bool stays = c.on_entry();
                if (hide) {
                    while (c.on_entry() && is_deleted(c.recno())) last ? c.prev() : c.next();
                    size_t m = std::min(key.size(), size_t(tag->key_len()));
                    found = c.on_entry() && c.key().substr(0, m) == std::string_view(key).substr(0, m);
                    stays = c.on_entry() && (found || soft);
                }
                if (stays) got = {found, c.recno(), false};
            }
            EXPECT_EQ(got.found, want.found);
            EXPECT_EQ(got.recno, want.recno);
            EXPECT_EQ(got.eof, want.eof);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Xbase, FixtureIndex, ::testing::Values("types", "empty"));

}  // namespace
}  // namespace dbf
