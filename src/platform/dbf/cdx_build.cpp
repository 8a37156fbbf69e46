// Bulk build of a tag: sort the collected keys, fill leaf pages one after
// the other, then build the interior levels bottom-up.
#include <algorithm>
#include <cstring>

#include "platform/dbf/cdx_impl.h"
#include "platform/runtime/error.h"

namespace dbf {

using namespace cdxfmt;

namespace {

struct Item {
    uint64_t prefix;  // the first eight key bytes, big-endian
    uint32_t rec;
    uint32_t idx;
};

// Pages made by the build, kept in the order they were made and written in
// runs of neighbouring offsets (a build at the end of the file is one run).
class PageSink {
public:
    explicit PageSink(CdxImpl& im) : im_(im) {}
    void reserve(size_t pages) {
        offs_.reserve(pages);
        data_.reserve(pages * kPage);
    }
    uint8_t* add(uint32_t off) {
        offs_.push_back(off);
        data_.resize(data_.size() + kPage);
        return data_.data() + data_.size() - kPage;
    }
    void flush() {
        constexpr size_t kRun = 256;  // pages per write
        size_t i = 0;
        while (i < offs_.size()) {
            size_t j = i + 1;
            while (j < offs_.size() && j - i < kRun && offs_[j] == offs_[j - 1] + kPage) ++j;
            im_.write_at(offs_[i], data_.data() + i * kPage, (j - i) * kPage);
            i = j;
        }
    }

private:
    CdxImpl& im_;
    std::vector<uint32_t> offs_;
    std::vector<uint8_t> data_;
};

}  // namespace

uint32_t CdxImpl::build_tree(const CdxTag& t, CdxKeys& keys) {
    const size_t kl = t.key_len_;
    const uint8_t pad = uint8_t(cdx_pad_byte(t.type_));
    const size_t n = keys.recs_.size();
    const uint8_t* kd = keys.keys_.data();

    // Sort by (key, record number); the first eight bytes decide most
    // comparisons without touching the key bytes.
    std::vector<Item> items;
    items.reserve(n);
    const size_t pn = std::min<size_t>(8, kl);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* k = kd + i * kl;
        uint64_t p = 0;
        for (size_t b = 0; b < 8; ++b) p = (p << 8) | (b < pn ? k[b] : 0);
        items.push_back({p, keys.recs_[i], uint32_t(i)});
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (kl > 8) {
            int c = std::memcmp(kd + size_t(a.idx) * kl + 8, kd + size_t(b.idx) * kl + 8, kl - 8);
            if (c != 0) return c < 0;
        }
        return a.rec < b.rec;
    });

    // Fill leaves in sorted order. Each leaf is gathered into a small buffer
    // and coded when the next entry no longer fits; its right neighbour's
    // offset is taken then.
    PageSink sink(*this);
    sink.reserve(n / 16 + 16);
    std::vector<uint32_t> offs;      // leaf offsets, then each level's
    std::vector<uint8_t> lkeys;      // highest key of each page of the level
    std::vector<uint32_t> lrecs;
    std::vector<uint8_t> buf;        // the leaf being filled
    std::vector<uint32_t> brecs;
    buf.reserve(size_t(kLeafSpace) * kl);
    int sum = 0;
    uint32_t max_rec = 0;
    const uint8_t* prev = nullptr;   // last key taken
    uint32_t prev_rec = 0;
    uint32_t cur = alloc_offset();
    auto emit = [&](uint32_t right) {
        int cnt = int(brecs.size());
        uint32_t left = offs.empty() ? kNone : offs.back();
        uint16_t attr = (offs.empty() && right == kNone) ? (kAttrRoot | kAttrLeaf) : kAttrLeaf;
        if (!encode_leaf(sink.add(cur), attr, left, right, buf.data(), brecs.data(), cnt, uint16_t(kl), pad))
            corrupt(&t, "a leaf page of the new tag does not fit");  // cannot happen: the filling measured it
        offs.push_back(cur);
        if (cnt) {
            lkeys.insert(lkeys.end(), buf.end() - long(kl), buf.end());
            lrecs.push_back(brecs.back());
        }
        buf.clear();
        brecs.clear();
        sum = 0;
        max_rec = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* k = kd + size_t(items[i].idx) * kl;
        const uint32_t rec = items[i].rec;
        if (prev && std::memcmp(prev, k, kl) == 0 && (t.unique_ || prev_rec == rec)) continue;  // unique: the first record stays
        prev = k;
        prev_rec = rec;
        int trail = trailing(k, int(kl), pad);
        int cnt = int(brecs.size());
        int dup = cnt ? shared(buf.data() + buf.size() - kl, k, int(kl) - trail) : 0;
        int stored = int(kl) - dup - trail;
        uint32_t mr = std::max(max_rec, rec);
        if (cnt && (cnt + 1) * leaf_layout(uint16_t(kl), mr).bytes + sum + stored > kLeafSpace) {
            uint32_t next = alloc_offset();
            emit(next);
            cur = next;
            stored = int(kl) - trail;
            mr = rec;
        }
        buf.insert(buf.end(), k, k + kl);
        brecs.push_back(rec);
        sum += stored;
        max_rec = mr;
    }
    emit(kNone);
    std::vector<Item>().swap(items);
    keys.keys_.clear();
    keys.keys_.shrink_to_fit();
    keys.recs_.clear();
    keys.recs_.shrink_to_fit();

    // Interior levels, the entries spread evenly over the fewest pages.
    const size_t cap = size_t(interior_capacity(uint16_t(kl)));
    while (offs.size() > 1) {
        const size_t below = offs.size();
        const size_t pages = (below + cap - 1) / cap;
        std::vector<uint32_t> up(pages);
        for (auto& o : up) o = alloc_offset();
        std::vector<uint8_t> ukeys(pages * kl);
        std::vector<uint32_t> urecs(pages);
        size_t at = 0;
        for (size_t p = 0; p < pages; ++p) {
            size_t cnt = below / pages + (p < below % pages ? 1 : 0);
            uint16_t attr = pages == 1 ? kAttrRoot : 0;
            encode_interior(sink.add(up[p]), attr, p ? up[p - 1] : kNone, p + 1 < pages ? up[p + 1] : kNone,
                            lkeys.data() + at * kl, lrecs.data() + at, offs.data() + at, int(cnt), uint16_t(kl));
            std::memcpy(ukeys.data() + p * kl, lkeys.data() + (at + cnt - 1) * kl, kl);
            urecs[p] = lrecs[at + cnt - 1];
            at += cnt;
        }
        offs.swap(up);
        lkeys.swap(ukeys);
        lrecs.swap(urecs);
    }
    sink.flush();
    return offs[0];
}

}  // namespace dbf
