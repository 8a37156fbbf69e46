// Bulk build of a tag: sort the collected keys, fill leaf pages one after
// the other, then build the interior levels bottom-up.
#include <sched.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/dbf/cdx_impl.h"
#include "platform/runtime/error.h"

namespace dbf {

using namespace cdxfmt;

namespace {

// A key to sort: the sixteen key bytes after the prefix all keys share,
// big-endian (zero past the key's end), with its record number and place.
struct Item {
    uint64_t w0, w1;
    uint32_t rec;
    uint32_t idx;
};

// Eight key bytes from `from` on, big-endian, zero past the key.
inline uint64_t word_at(const uint8_t* k, size_t from, size_t kl) {
    if (from + 8 <= kl) {
        uint64_t w;
        std::memcpy(&w, k + from, 8);
        return __builtin_bswap64(w);
    }
    uint64_t w = 0;
    for (size_t b = from; b < from + 8; ++b) w = (w << 8) | (b < kl ? k[b] : 0);
    return w;
}

inline void put_word(uint8_t* out, uint64_t w, size_t n) {
    for (size_t b = 0; b < n; ++b) out[b] = uint8_t(w >> (56 - 8 * b));
}

// Pages made by the build, written in runs of neighbouring offsets (a
// build at the end of the file is one run) whenever a batch is complete.
class PageSink {
public:
    static constexpr size_t kBatch = 256;  // pages per batch
    explicit PageSink(CdxImpl& im) : im_(im) {
        offs_.reserve(kBatch);
        data_.resize(kBatch * kPage);
    }
    uint8_t* add(uint32_t off) {
        if (offs_.size() == kBatch) flush();
        offs_.push_back(off);
        return data_.data() + (offs_.size() - 1) * kPage;
    }
    void flush() {
        size_t i = 0;
        while (i < offs_.size()) {
            size_t j = i + 1;
            while (j < offs_.size() && offs_[j] == offs_[j - 1] + kPage) ++j;
            im_.write_at(offs_[i], data_.data() + i * kPage, (j - i) * kPage);
            i = j;
        }
        offs_.clear();
    }

private:
    CdxImpl& im_;
    std::vector<uint32_t> offs_;
    std::vector<uint8_t> data_;
};

// Makes n items (make(i) gives the i-th) and sorts them on up to four
// threads: each thread makes and sorts a run of its own, then the runs are
// merged pairwise (into a second buffer and back) until one is left. A
// small set, or a machine of one core, is made and sorted on this thread.
// Both buffers are taken uncleared: their pages are first touched by the
// threads that fill them. Gives where the sorted items are: in `items` or
// in `spare`.
template <class Make, class Less>
const Item* sort_items(size_t n, Make make, std::unique_ptr<Item[]>& items, std::unique_ptr<Item[]>& spare, Less less) {
    items.reset(new Item[n]);
    advise_large_pages(items.get(), n * sizeof(Item));
    cpu_set_t mine;
    const unsigned cores =
        ::sched_getaffinity(0, sizeof mine, &mine) == 0 ? unsigned(CPU_COUNT(&mine)) : std::thread::hardware_concurrency();
    const size_t ways = n < (size_t(1) << 16) || cores < 2 ? 1 : std::min<unsigned>(cores, 4);
    if (ways == 1) {
        for (size_t i = 0; i < n; ++i) items[i] = make(i);
        std::sort(items.get(), items.get() + n, less);
        return items.get();
    }
    std::vector<size_t> bounds;
    for (size_t w = 0; w <= ways; ++w) bounds.push_back(n * w / ways);
    auto side_by_side = [](size_t count, auto job) {
        std::vector<std::thread> others;
        for (size_t i = 1; i < count; ++i) others.emplace_back(job, i);
        job(0);
        for (auto& t : others) t.join();
    };
    side_by_side(ways, [&](size_t w) {
        for (size_t i = bounds[w]; i < bounds[w + 1]; ++i) items[i] = make(i);
        std::sort(items.get() + bounds[w], items.get() + bounds[w + 1], less);
    });
    spare.reset(new Item[n]);
    advise_large_pages(spare.get(), n * sizeof(Item));
    Item* from = items.get();
    Item* to = spare.get();
    while (bounds.size() > 2) {
        const size_t runs = bounds.size() - 1;
        std::vector<size_t> merged;
        for (size_t r = 0; r < runs; r += 2) merged.push_back(bounds[r]);
        merged.push_back(n);
        side_by_side((runs + 1) / 2, [&](size_t m) {
            const size_t a = bounds[2 * m], b = bounds[std::min(2 * m + 1, runs)], c = bounds[std::min(2 * m + 2, runs)];
            std::merge(from + a, from + b, from + b, from + c, to + a, less);
        });
        std::swap(from, to);
        bounds = std::move(merged);
    }
    return from;
}

}  // namespace

uint32_t CdxImpl::build_tree(const CdxTag& t, CdxKeys& keys) {
    const size_t kl = t.key_len_;
    const uint8_t pad = uint8_t(cdx_pad_byte(t.type_));
    const size_t n = keys.recs_.size();
    const uint8_t* kd = keys.keys_.data();

    // The leading bytes every key shares are left out of the sort; the next
    // sixteen decide it, and when the key ends within them the keys are
    // made again from the sort items alone.
    size_t lcp = n ? kl : 0;
    for (size_t i = 1; i < n && lcp > 0; ++i) {
        const uint8_t* k = kd + i * kl;
        size_t m = 0;
        while (m < lcp && k[m] == kd[m]) ++m;
        lcp = m;
    }
    const bool direct = kl - lcp <= 16;
    std::vector<uint8_t> common(kd, kd + lcp);
    const uint32_t* recs = keys.recs_.data();
    auto make = [kd, kl, lcp, recs](size_t i) {
        const uint8_t* k = kd + i * kl;
        return Item{word_at(k, lcp, kl), word_at(k, lcp + 8, kl), recs[i], uint32_t(i)};
    };
    std::unique_ptr<Item[]> items, spare;
    const Item* sorted = sort_items(n, make, items, spare, [&](const Item& a, const Item& b) {
        if (a.w0 != b.w0) return a.w0 < b.w0;
        if (a.w1 != b.w1) return a.w1 < b.w1;
        if (!direct) {
            const size_t from = lcp + 16;
            int c = std::memcmp(kd + size_t(a.idx) * kl + from, kd + size_t(b.idx) * kl + from, kl - from);
            if (c != 0) return c < 0;
        }
        return a.rec < b.rec;
    });
    if (direct) {
        keys.keys_.clear();
        keys.keys_.shrink_to_fit();
        kd = nullptr;
    }
    std::vector<uint8_t> made(kl);
    std::copy(common.begin(), common.end(), made.begin());
    auto key_of = [&](const Item& it) -> const uint8_t* {
        if (!direct) return kd + size_t(it.idx) * kl;
        size_t rest = kl - lcp;
        put_word(made.data() + lcp, it.w0, std::min<size_t>(rest, 8));
        if (rest > 8) put_word(made.data() + lcp + 8, it.w1, rest - 8);
        return made.data();
    };

    // Fill leaves in sorted order. Each leaf is gathered into a small buffer
    // and coded when the next entry no longer fits; its right neighbour's
    // offset is taken then.
    PageSink sink(*this);
    std::vector<uint32_t> offs;      // leaf offsets, then each level's
    std::vector<uint8_t> lkeys;      // highest key of each page of the level
    std::vector<uint32_t> lrecs;
    std::vector<uint8_t> buf;        // the leaf being filled
    std::vector<uint32_t> brecs;
    buf.reserve(size_t(kLeafSpace) * kl);
    int sum = 0;
    uint32_t max_rec = 0;
    std::vector<uint8_t> prev(kl);   // last key taken
    bool have_prev = false;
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
        const uint8_t* k = key_of(sorted[i]);
        const uint32_t rec = sorted[i].rec;
        if (have_prev && std::memcmp(prev.data(), k, kl) == 0 && (t.unique_ || prev_rec == rec))
            continue;  // unique: the first record stays
        std::memcpy(prev.data(), k, kl);
        have_prev = true;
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
    items.reset();
    spare.reset();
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
