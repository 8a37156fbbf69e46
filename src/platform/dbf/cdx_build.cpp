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

// Pages made by the build, written out in runs of neighbouring offsets.
class PageSink {
public:
    explicit PageSink(CdxImpl& im) : im_(im) {}
    uint8_t* add(uint32_t off) {
        offs_.push_back(off);
        data_.resize(data_.size() + kPage);
        return data_.data() + data_.size() - kPage;
    }
    void flush() {
        std::vector<size_t> order(offs_.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return offs_[a] < offs_[b]; });
        std::vector<uint8_t> run;
        uint32_t run_start = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            size_t i = order[k];
            if (!run.empty() && (offs_[i] != run_start + run.size() || run.size() >= (size_t(1) << 20))) {
                im_.write_at(run_start, run.data(), run.size());
                run.clear();
            }
            if (run.empty()) run_start = offs_[i];
            run.insert(run.end(), data_.begin() + long(i * kPage), data_.begin() + long((i + 1) * kPage));
        }
        if (!run.empty()) im_.write_at(run_start, run.data(), run.size());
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
    std::vector<Item> items(n);
    const size_t pn = std::min<size_t>(8, kl);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* k = kd + i * kl;
        uint64_t p = 0;
        for (size_t b = 0; b < 8; ++b) p = (p << 8) | (b < pn ? k[b] : 0);
        items[i] = {p, keys.recs_[i], uint32_t(i)};
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (kl > 8) {
            int c = std::memcmp(kd + size_t(a.idx) * kl + 8, kd + size_t(b.idx) * kl + 8, kl - 8);
            if (c != 0) return c < 0;
        }
        return a.rec < b.rec;
    });

    std::vector<uint8_t> skeys;
    std::vector<uint32_t> srecs;
    skeys.reserve(n * kl);
    srecs.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* k = kd + size_t(items[i].idx) * kl;
        if (!srecs.empty()) {
            const uint8_t* prev = skeys.data() + skeys.size() - kl;
            int c = std::memcmp(prev, k, kl);
            if (c == 0 && (t.unique_ || srecs.back() == items[i].rec)) continue;  // unique: the first record stays
        }
        skeys.insert(skeys.end(), k, k + kl);
        srecs.push_back(items[i].rec);
    }
    std::vector<Item>().swap(items);
    const size_t count = srecs.size();

    // Fill leaves: (first entry, number of entries).
    std::vector<std::pair<size_t, int>> leaves;
    {
        size_t first = 0;
        int cnt = 0, sum = 0;
        uint32_t max_rec = 0;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* k = skeys.data() + i * kl;
            int trail = trailing(k, int(kl), pad);
            int dup = cnt ? shared(k - kl, k, int(kl) - trail) : 0;
            int stored = int(kl) - dup - trail;
            uint32_t mr = std::max(max_rec, srecs[i]);
            int bytes = leaf_layout(uint16_t(kl), mr).bytes;
            if (cnt && (cnt + 1) * bytes + sum + stored > kLeafSpace) {
                leaves.push_back({first, cnt});
                first = i;
                cnt = 0;
                sum = 0;
                stored = int(kl) - trail;
                mr = srecs[i];
            }
            ++cnt;
            sum += stored;
            max_rec = mr;
        }
        if (cnt || leaves.empty()) leaves.push_back({first, cnt});
    }

    PageSink sink(*this);
    const size_t nl = leaves.size();
    std::vector<uint32_t> offs(nl);
    for (auto& o : offs) o = alloc_offset();
    std::vector<uint8_t> lkeys(nl * kl);
    std::vector<uint32_t> lrecs(nl);
    for (size_t i = 0; i < nl; ++i) {
        auto [first, cnt] = leaves[i];
        uint16_t attr = nl == 1 ? (kAttrRoot | kAttrLeaf) : kAttrLeaf;
        if (!encode_leaf(sink.add(offs[i]), attr, i ? offs[i - 1] : kNone, i + 1 < nl ? offs[i + 1] : kNone,
                         skeys.data() + first * kl, srecs.data() + first, cnt, uint16_t(kl), pad))
            corrupt(&t, "a leaf page of the new tag does not fit");  // cannot happen: the packing above measured it
        if (cnt) {
            std::memcpy(lkeys.data() + i * kl, skeys.data() + (first + size_t(cnt) - 1) * kl, kl);
            lrecs[i] = srecs[first + size_t(cnt) - 1];
        }
    }
    std::vector<uint8_t>().swap(skeys);
    std::vector<uint32_t>().swap(srecs);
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
