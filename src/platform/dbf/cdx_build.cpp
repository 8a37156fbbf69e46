// Bulk build of a tag: sort the collected keys, fill leaf pages one after
// the other, then build the interior levels bottom-up.
#include <sched.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>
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
    const size_t ways = cdx_build_ways(n);
    if (ways == 1) {
        for (size_t i = 0; i < n; ++i) items[i] = make(i);
        std::sort(items.get(), items.get() + n, less);
        return items.get();
    }
    std::vector<size_t> bounds;
    for (size_t w = 0; w <= ways; ++w) bounds.push_back(n * w / ways);
    cdx_side_by_side(ways, [&](size_t w) {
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
        // Each merge in as many slices as there are threads for it: a slice
        // of the output takes the items of both runs that belong there,
        // found by a search along the output's diagonal (the order is
        // total: no two items are equal).
        const size_t merges = (runs + 1) / 2;
        const size_t slices = std::max<size_t>(1, ways / merges);
        cdx_side_by_side(merges * slices, [&](size_t job) {
            const size_t m = job / slices, part = job % slices;
            const size_t a = bounds[2 * m], b = bounds[std::min(2 * m + 1, runs)], c = bounds[std::min(2 * m + 2, runs)];
            const Item* x = from + a;
            const Item* y = from + b;
            const size_t nx = b - a, ny = c - b;
            auto split = [&](size_t k) {
                size_t lo = k > ny ? k - ny : 0, hi = std::min(k, nx);
                while (lo < hi) {
                    const size_t mid = (lo + hi) / 2;
                    if (less(y[k - mid - 1], x[mid])) hi = mid;
                    else lo = mid + 1;
                }
                return lo;
            };
            const size_t k0 = (nx + ny) * part / slices, k1 = (nx + ny) * (part + 1) / slices;
            const size_t i0 = split(k0), i1 = split(k1);
            std::merge(x + i0, x + i1, y + (k0 - i0), y + (k1 - i1), to + a + k0, less);
        });
        std::swap(from, to);
        bounds = std::move(merged);
    }
    return from;
}

}  // namespace

void cdx_side_by_side(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::thread> others;
    std::vector<size_t> left;
    for (size_t i = 1; i < count; ++i) {
        try {
            others.emplace_back(job, i);
        } catch (const std::system_error&) {
            left.push_back(i);
        }
    }
    job(0);
    for (size_t i : left) job(i);
    for (auto& t : others) t.join();
}

unsigned cdx_build_ways(size_t n) {
    if (n < (size_t(1) << 16)) return 1;
    cpu_set_t mine;
    const unsigned cores =
        ::sched_getaffinity(0, sizeof mine, &mine) == 0 ? unsigned(CPU_COUNT(&mine)) : std::thread::hardware_concurrency();
    return std::clamp<unsigned>(cores, 1, 4);
}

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
    // Keys made again from the sort items go into one of two buffers in
    // turn, so that the key taken before stays whole beside the next one
    // (eight bytes of room after each for whole-word stores).
    std::vector<uint8_t> made(2 * (kl + 8));
    std::copy(common.begin(), common.end(), made.begin());
    std::copy(common.begin(), common.end(), made.begin() + long(kl + 8));
    int turn = 0;
    auto key_of = [&](const Item& it) -> const uint8_t* {
        if (!direct) return kd + size_t(it.idx) * kl;
        uint8_t* m = made.data() + size_t(turn) * (kl + 8);
        const uint64_t w0 = __builtin_bswap64(it.w0), w1 = __builtin_bswap64(it.w1);
        std::memcpy(m + lcp, &w0, 8);
        if (kl - lcp > 8) std::memcpy(m + lcp + 8, &w1, 8);
        return m;
    };

    // Fill leaves in sorted order, straight into their pages: a key's stored
    // bytes go in from the page's end as it is taken, the packed entries in
    // front once the leaf is complete (their width follows from the leaf's
    // highest record number). A leaf is complete when the next key no
    // longer fits; its right neighbour's offset is taken then.
    PageSink sink(*this);
    std::vector<uint32_t> offs;      // leaf offsets, then each level's
    std::vector<uint8_t> lkeys;      // highest key of each page of the level
    std::vector<uint32_t> lrecs;
    constexpr int kMostEntries = kLeafSpace / kMinEntryBytes;
    uint32_t brecs[kMostEntries];
    uint8_t bdup[kMostEntries], btrail[kMostEntries];
    int cnt = 0;
    int pos = kPage;                 // where the stored key bytes start
    uint32_t max_rec = 0;
    int width_bits = -1, width = 0;  // the entry width for a record number of so many bits
    auto entry_bytes = [&](uint32_t mr) {
        const int b = bits_for(mr);
        if (b != width_bits) {
            width_bits = b;
            width = leaf_layout(uint16_t(kl), mr).bytes;
        }
        return width;
    };
    const uint8_t* prev = nullptr;   // last key taken
    uint32_t prev_rec = 0;
    uint32_t cur = alloc_offset();
    uint8_t* page = sink.add(cur);
    auto emit = [&](uint32_t right) {
        const uint16_t attr = (offs.empty() && right == kNone) ? (kAttrRoot | kAttrLeaf) : kAttrLeaf;
        const LeafLayout l = leaf_layout(uint16_t(kl), max_rec);
        put_page_header(page, attr, cnt, offs.empty() ? kNone : offs.back(), right);
        put_leaf_layout(page, l);
        int entry = kLeafData;
        for (int i = 0; i < cnt; ++i, entry += l.bytes) {
            const uint64_t v = leaf_entry(l, brecs[i], bdup[i], btrail[i]);
            for (int b = 0; b < l.bytes; ++b) page[entry + b] = uint8_t(v >> (8 * b));
        }
        std::memset(page + entry, 0, size_t(pos - entry));
        put16(page + 12, uint16_t(pos - entry));
        offs.push_back(cur);
        if (cnt) {
            lkeys.insert(lkeys.end(), prev, prev + kl);
            lrecs.push_back(brecs[cnt - 1]);
        }
        cnt = 0;
        pos = kPage;
        max_rec = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* k = key_of(sorted[i]);
        const uint32_t rec = sorted[i].rec;
        if (prev && (t.unique_ || prev_rec == rec) && std::memcmp(prev, k, kl) == 0)
            continue;  // unique: the first record stays
        const int trail = trailing(k, int(kl), pad);
        int dup = cnt ? shared(prev, k, int(kl) - trail) : 0;
        uint32_t mr = std::max(max_rec, rec);
        if (cnt && (cnt + 1) * entry_bytes(mr) + (kPage - pos) + (int(kl) - dup - trail) > kLeafSpace) {
            const uint32_t next = alloc_offset();
            emit(next);
            cur = next;
            page = sink.add(cur);
            dup = 0;
            mr = rec;
        }
        const int stored = int(kl) - dup - trail;
        pos -= stored;
        std::memcpy(page + pos, k + dup, size_t(stored));
        brecs[cnt] = rec;
        bdup[cnt] = uint8_t(dup);
        btrail[cnt] = uint8_t(trail);
        ++cnt;
        max_rec = mr;
        prev = k;
        prev_rec = rec;
        turn ^= 1;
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
