// Bulk build of a tag: sort the collected keys (in memory, or in runs on
// disk merged here), fill leaf pages one after the other, then build the
// interior levels bottom-up.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <bit>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <cstddef>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/dbf/cdx_impl.h"
#include "platform/dbf/files.h"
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
static_assert(sizeof(Item) == 24 && offsetof(Item, idx) == offsetof(Item, rec) + 4);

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

// The first sixteen bytes of an entry as two big-endian words, zero past
// the entry's end: read whole (there is room past every entry read this
// way) and cut with the masks of the entry's size.
struct HeadMasks {
    uint64_t m0, m1;
    explicit HeadMasks(size_t entry)
        : m0(entry >= 8 ? ~uint64_t(0) : ~(~uint64_t(0) >> (8 * entry))),
          m1(entry >= 16 ? ~uint64_t(0) : entry <= 8 ? 0 : ~(~uint64_t(0) >> (8 * (entry - 8)))) {}
    void read(const uint8_t* e, uint64_t& h0, uint64_t& h1) const {
        uint64_t w0, w1;
        std::memcpy(&w0, e, 8);
        std::memcpy(&w1, e + 8, 8);
        h0 = __builtin_bswap64(w0) & m0;
        h1 = __builtin_bswap64(w1) & m1;
    }
};

// Copies n bytes (at most a key's) with whole-word moves that stay within
// both ranges.
inline void copy_key_bytes(uint8_t* to, const uint8_t* from, size_t n) {
    if (n >= 8) {
        std::memcpy(to + n - 8, from + n - 8, 8);
        for (size_t i = 0; i + 8 < n; i += 8) std::memcpy(to + i, from + i, 8);
    } else if (n >= 4) {
        std::memcpy(to + n - 4, from + n - 4, 4);
        std::memcpy(to, from, 4);
    } else {
        for (size_t i = 0; i < n; ++i) to[i] = from[i];
    }
}

// Pages made by the build, written in runs of neighbouring offsets (a
// build at the end of the file is one run) whenever a batch of them is
// complete: by a thread of its own while the next batch is made (once a
// second batch is begun, when the thread can be started), else here. A
// write that failed is raised at the next batch or by finish().
class PageSink {
public:
    static constexpr size_t kBatch = 256;  // pages per batch
    explicit PageSink(CdxImpl& im) : im_(im) {
        for (Batch& b : batches_) b.offs.reserve(kBatch);
        batches_[0].data.resize(kBatch * kPage);
    }
    ~PageSink() {
        if (!writer_.joinable()) return;
        {
            std::lock_guard<std::mutex> g(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        writer_.join();
    }
    PageSink(const PageSink&) = delete;
    PageSink& operator=(const PageSink&) = delete;

    uint8_t* add(uint32_t off) {
        Batch& b = batches_[cur_];
        if (b.offs.size() == kBatch) {
            hand_over();
            return add(off);
        }
        b.offs.push_back(off);
        return b.data.data() + (b.offs.size() - 1) * kPage;
    }
    // Writes what is left, waits for the writes handed over and raises the
    // first that failed.
    void finish() {
        if (writer_.joinable()) {
            {
                std::unique_lock<std::mutex> g(mu_);
                cv_.wait(g, [&] { return queued_ == 0; });
            }
            im_.disk_size = std::max(im_.disk_size, written_to_);
            im_.ahead_len = 0;
            if (failed_) {
                im_.broken = true;
                im_.io_error(rt::EG_WRITE, "Cannot write the index", failed_);
            }
        }
        Batch& b = batches_[cur_];
        write_here(b);
        b.offs.clear();
    }

private:
    struct Batch {
        std::vector<uint32_t> offs;
        std::vector<uint8_t> data;
    };
    static constexpr size_t kBatches = 3;

    void write_here(const Batch& b) {
        size_t i = 0;
        while (i < b.offs.size()) {
            size_t j = i + 1;
            while (j < b.offs.size() && b.offs[j] == b.offs[j - 1] + kPage) ++j;
            im_.write_at(b.offs[i], b.data.data() + i * kPage, (j - i) * kPage);
            i = j;
        }
    }
    // The full batch goes to the writer (started for the first one), and
    // the next free batch is taken; without a writer it is written here.
    void hand_over() {
        Batch& b = batches_[cur_];
        if (!writer_.joinable() && !inline_) {
            try {
                writer_ = std::thread([this] { write_batches(); });
            } catch (const std::system_error&) {
                inline_ = true;
            }
        }
        if (inline_) {
            write_here(b);
            b.offs.clear();
            return;
        }
        std::unique_lock<std::mutex> g(mu_);
        if (failed_) {
            g.unlock();
            finish();
        }
        ++queued_;
        cv_.notify_all();
        cv_.wait(g, [&] { return queued_ < kBatches; });
        cur_ = (cur_ + 1) % kBatches;
        if (batches_[cur_].data.empty()) batches_[cur_].data.resize(kBatch * kPage);
        batches_[cur_].offs.clear();
    }
    // On the writer's thread: the batches in the order they were handed
    // over, by write calls of its own (no state of the index is touched).
    void write_batches() {
        size_t next = 0;  // the writer starts with the first batch handed over
        for (;;) {
            {
                std::unique_lock<std::mutex> g(mu_);
                cv_.wait(g, [&] { return queued_ > 0 || stop_; });
                if (queued_ == 0) return;
            }
            const Batch& b = batches_[next];
            int err = 0;
            uint64_t end = 0;
            {
                std::lock_guard<std::mutex> g(mu_);
                err = failed_;
            }
            for (size_t i = 0; i < b.offs.size() && !err;) {
                size_t j = i + 1;
                while (j < b.offs.size() && b.offs[j] == b.offs[j - 1] + kPage) ++j;
                const uint8_t* p = b.data.data() + i * kPage;
                const size_t n = (j - i) * kPage;
                for (size_t done = 0; done < n && !err;) {
                    const ssize_t r = ::pwrite(im_.fd, p + done, n - done, off_t(b.offs[i]) + off_t(done));
                    if (r > 0) done += size_t(r);
                    else if (r == 0) err = EIO;
                    else if (errno != EINTR) err = errno;
                }
                end = std::max<uint64_t>(end, uint64_t(b.offs[i]) + n);
                i = j;
            }
            {
                std::lock_guard<std::mutex> g(mu_);
                if (err && !failed_) failed_ = err;
                written_to_ = std::max(written_to_, end);
                --queued_;
            }
            cv_.notify_all();
            next = (next + 1) % kBatches;
        }
    }

    CdxImpl& im_;
    Batch batches_[kBatches];
    size_t cur_ = 0;  // the batch being filled
    std::thread writer_;
    bool inline_ = false;
    std::mutex mu_;
    std::condition_variable cv_;
    size_t queued_ = 0;  // batches handed over and not yet written
    bool stop_ = false;
    int failed_ = 0;     // the error of the first write that failed
    uint64_t written_to_ = 0;
};

// Sorts n items by `less`, which orders them by their sixteen key bytes,
// then (keys longer than those: not `direct`) by the bytes after them,
// then by record number: a radix sort on the key bytes that differ among
// the items, the least significant first, through `scratch` (room for n
// items) and back, after the record numbers when the items do not come
// in their order; items of keys longer than sixteen bytes that are equal
// in those are then put in order by `less`. Few items are sorted by
// `less` alone. Gives where the sorted items are (items or scratch).
template <class Less>
Item* radix_sort(Item* items, Item* scratch, size_t n, bool direct, const Less& less) {
    constexpr size_t kFewest = 512;
    if (n < kFewest) {
        std::sort(items, items + n, less);
        return items;
    }
    // The bits that differ among the items, and whether the record numbers rise.
    uint64_t or0 = 0, and0 = ~uint64_t(0), or1 = 0, and1 = ~uint64_t(0);
    uint32_t orr = 0, andr = ~uint32_t(0);
    bool rising = true;
    for (size_t i = 0; i < n; ++i) {
        const Item& it = items[i];
        or0 |= it.w0;
        and0 &= it.w0;
        or1 |= it.w1;
        and1 &= it.w1;
        orr |= it.rec;
        andr &= it.rec;
        if (i && it.rec < items[i - 1].rec) rising = false;
    }
    // The bytes sorted on, least significant first: where the word that
    // holds each lies in the item (the key's two words, the record number
    // read with the word after it), and its place in that word.
    struct Digit {
        size_t at;
        int shift;
    };
    Digit digits[20];
    int nd = 0;
    if (direct && !rising)
        for (int sh = 0; sh < 32; sh += 8)
            if (((orr ^ andr) >> sh) & 0xFFu)
                digits[nd++] = {offsetof(Item, rec), sh + (std::endian::native == std::endian::little ? 0 : 32)};
    for (int sh = 0; sh < 64; sh += 8)
        if (((or1 ^ and1) >> sh) & 0xFFu) digits[nd++] = {offsetof(Item, w1), sh};
    for (int sh = 0; sh < 64; sh += 8)
        if (((or0 ^ and0) >> sh) & 0xFFu) digits[nd++] = {offsetof(Item, w0), sh};
    auto digit = [](const Item& it, const Digit& d) {
        uint64_t v;
        std::memcpy(&v, reinterpret_cast<const char*>(&it) + d.at, 8);
        return unsigned(v >> d.shift) & 0xFFu;
    };
    if (nd > 0) {
        std::vector<uint32_t> counts(size_t(nd) * 256);
        for (size_t i = 0; i < n; ++i)
            for (int d = 0; d < nd; ++d) ++counts[size_t(d) * 256 + digit(items[i], digits[d])];
        Item* from = items;
        Item* to = scratch;
        for (int d = 0; d < nd; ++d) {
            uint32_t* c = counts.data() + size_t(d) * 256;
            uint32_t at = 0;
            for (int v = 0; v < 256; ++v) {
                const uint32_t k = c[v];
                c[v] = at;
                at += k;
            }
            for (size_t i = 0; i < n; ++i) to[c[digit(from[i], digits[d])]++] = from[i];
            std::swap(from, to);
        }
        items = from;
    }
    if (!direct) {
        // Equal in their sixteen bytes: the bytes after them, and the
        // records, decide.
        for (size_t i = 0; i < n;) {
            size_t j = i + 1;
            while (j < n && items[j].w0 == items[i].w0 && items[j].w1 == items[i].w1) ++j;
            if (j - i > 1) std::sort(items + i, items + j, less);
            i = j;
        }
    }
    return items;
}

// Makes n items (make(i) gives the i-th) and sorts them on `ways` threads:
// each thread makes and sorts a run of its own (through a second buffer),
// then the runs are merged pairwise (into the second buffer and back)
// until one is left.
// The buffers are `room` (2n items) when given, else made in `items` and
// `spare`, taken uncleared: their pages are first touched by the threads
// that fill them (on large pages when `large`). Gives where the sorted
// items are.
template <class Make, class Less>
const Item* sort_items(size_t n, size_t ways, Make make, std::unique_ptr<Item[]>& items, std::unique_ptr<Item[]>& spare,
                       Item* room, bool large, bool direct, Less less) {
    Item* const first = room ? room : (items.reset(new Item[n]), items.get());
    if (large && !room) advise_large_pages(first, n * sizeof(Item));
    Item* const second = room ? room + n : (spare.reset(new Item[n]), spare.get());
    if (large && !room) advise_large_pages(second, n * sizeof(Item));
    if (ways <= 1) {
        for (size_t i = 0; i < n; ++i) first[i] = make(i);
        return radix_sort(first, second, n, direct, less);
    }
    std::vector<size_t> bounds;
    for (size_t w = 0; w <= ways; ++w) bounds.push_back(n * w / ways);
    cdx_side_by_side(ways, [&](size_t w) {
        const size_t a = bounds[w], count = bounds[w + 1] - bounds[w];
        for (size_t i = a; i < a + count; ++i) first[i] = make(i);
        // Each run ends in the first buffer, where the merges start.
        const Item* sorted = radix_sort(first + a, second + a, count, direct, less);
        if (sorted != first + a) std::copy(sorted, sorted + count, first + a);
    });
    Item* from = first;
    Item* to = second;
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


// The collected keys in their order: the sort items, and what is needed to
// have each key's bytes back.
struct SortedKeys {
    std::unique_ptr<Item[]> items, spare;
    const Item* sorted = nullptr;
    size_t lcp = 0;       // the bytes every key starts with, left out of the sort
    bool direct = false;  // the items hold every byte after them
    std::vector<uint8_t> common;
};

// Sorts n keys of kl bytes (kd) with their record numbers by key, then
// record. The leading bytes every key shares are left out of the sort; the
// next sixteen decide it, and when the key ends within them the keys can be
// made again from the sort items alone; on `ways` threads. The items go
// into `room` (as sort_items) when given; `large`: the keys are many,
// worth large pages.
void sort_keys(const uint8_t* kd, const uint32_t* recs, size_t n, size_t kl, size_t ways, Item* room, bool large,
               SortedKeys& s) {
    size_t lcp = n ? kl : 0;
    for (size_t i = 1; i < n && lcp > 0; ++i) {
        const uint8_t* k = kd + i * kl;
        size_t m = 0;
        while (m < lcp && k[m] == kd[m]) ++m;
        lcp = m;
    }
    const bool direct = kl - lcp <= 16;
    s.lcp = lcp;
    s.direct = direct;
    s.common.assign(kd, kd + lcp);
    // The sixteen bytes after the common start read as two whole words
    // where the keys after this one hold what lies past it (cut at its
    // end), else byte by byte.
    const HeadMasks masks(kl - lcp);
    const size_t whole_until = n * kl >= lcp + 16 ? n * kl - lcp - 16 : 0;
    auto make = [kd, kl, lcp, recs, masks, whole_until, n](size_t i) {
        const uint8_t* k = kd + i * kl;
        if (i * kl <= whole_until && n * kl >= lcp + 16) {
            Item it{0, 0, recs[i], uint32_t(i)};
            masks.read(k + lcp, it.w0, it.w1);
            return it;
        }
        return Item{word_at(k, lcp, kl), word_at(k, lcp + 8, kl), recs[i], uint32_t(i)};
    };
    s.sorted = sort_items(n, ways, make, s.items, s.spare, room, large, direct, [&](const Item& a, const Item& b) {
        if (a.w0 != b.w0) return a.w0 < b.w0;
        if (a.w1 != b.w1) return a.w1 < b.w1;
        if (!direct) {
            const size_t from = lcp + 16;
            int c = std::memcmp(kd + size_t(a.idx) * kl + from, kd + size_t(b.idx) * kl + from, kl - from);
            if (c != 0) return c < 0;
        }
        return a.rec < b.rec;
    });
}

[[noreturn]] void run_fault(const std::string& where, const std::string& what) {
    rt::Error e = file_error(rt::EG_READ, where, what);
    e.subsystem = "DBFCDX";
    throw e;
}

// Room kept past the entries of a buffer whose heads are read whole.
constexpr size_t kHeadRoom = 16;

// One run of the sorted keys' file, read in blocks.
class RunReader {
public:
    RunReader(const File& f, const CdxKeys::Run& r, size_t entry, size_t bytes)
        : f_(&f), at_(r.off), end_(r.off + r.count * entry), es_(entry),
          room_(std::max<size_t>(1, bytes / entry) * entry), buf_(room_ + kHeadRoom), masks_(entry) {
        fill();
    }
    bool on() const { return pos_ < len_; }
    const uint8_t* entry() const { return buf_.data() + pos_; }
    // The first sixteen bytes of the entry, big-endian (zero past its end).
    uint64_t head() const { return head_; }
    uint64_t head2() const { return head2_; }
    void advance() {
        pos_ += es_;
        if (pos_ >= len_) fill();
        else masks_.read(buf_.data() + pos_, head_, head2_);
    }

private:
    void fill() {
        pos_ = len_ = 0;
        const size_t want = size_t(std::min<uint64_t>(room_, end_ - at_));
        if (want == 0) return;
        if (f_->read_at(at_, buf_.data(), want) != want)
            run_fault(f_->path(), "The sorted keys of an index build were cut short");
        at_ += want;
        len_ = want;
        masks_.read(buf_.data(), head_, head2_);
    }
    uint64_t head_ = 0, head2_ = 0;
    const File* f_;
    uint64_t at_, end_;
    size_t es_;
    size_t room_;
    std::vector<uint8_t> buf_;
    HeadMasks masks_;
    size_t pos_ = 0, len_ = 0;
};

// Readers of runs, each reading through a block of its share of a quarter
// of the memory (4 KB to 1 MB): the blocks together stay within that
// quarter however many runs a small build memory made (at most kMergeWays
// blocks of the smallest size past it).
std::vector<RunReader> run_readers(const File& f, const std::vector<CdxKeys::Run>& runs, size_t entry,
                                   size_t memory) {
    const size_t bytes =
        std::clamp<size_t>(memory / 4 / std::max<size_t>(1, runs.size()), size_t(4) << 10, size_t(1) << 20);
    std::vector<RunReader> in;
    in.reserve(runs.size());
    for (const CdxKeys::Run& r : runs) in.emplace_back(f, r, entry, bytes);
    return in;
}

// The entries of several sources (runs, or merges made ahead) in one order,
// through a tree of losers: each step compares the source that gave the
// last entry with one source a level.
template <class Source>
class LoserMerge {
public:
    LoserMerge(std::vector<Source>&& in, size_t entry) : es_(entry), in_(std::move(in)) {
        const size_t k = in_.size();
        loser_.assign(std::max<size_t>(1, k), 0);
        std::vector<int> win(2 * k);
        for (size_t i = 0; i < k; ++i) win[k + i] = int(i);
        for (size_t node = k - 1; node >= 1 && k > 1; --node) {
            const int a = win[2 * node], b = win[2 * node + 1];
            const bool first = before(a, b);
            win[node] = first ? a : b;
            loser_[node] = first ? b : a;
        }
        winner_ = k > 1 ? win[1] : 0;
    }
    // The next entry, or nullptr after the last; valid until the next call.
    const uint8_t* next() {
        if (in_.empty()) return nullptr;
        if (started_) {
            in_[size_t(winner_)].advance();
            int w = winner_;
            for (size_t node = (size_t(w) + in_.size()) / 2; node >= 1; node /= 2)
                if (before(loser_[node], w)) std::swap(loser_[node], w);
            winner_ = w;
        }
        started_ = true;
        const Source& r = in_[size_t(winner_)];
        return r.on() ? r.entry() : nullptr;
    }

private:
    // Whether source a's entry comes before source b's (a source at its end
    // comes after every other). No two entries are equal: the record
    // numbers differ.
    bool before(int a, int b) const {
        const Source &x = in_[size_t(a)], &y = in_[size_t(b)];
        if (!x.on()) return false;
        if (!y.on()) return true;
        if (x.head() != y.head()) return x.head() < y.head();
        if (x.head2() != y.head2()) return x.head2() < y.head2();
        return es_ > 16 && std::memcmp(x.entry() + 16, y.entry() + 16, es_ - 16) < 0;
    }
    size_t es_;
    std::vector<Source> in_;
    std::vector<int> loser_;
    int winner_ = 0;
    bool started_ = false;
};

using RunMerge = LoserMerge<RunReader>;

// The entries of a merge made ahead on a thread of their own and handed
// over in blocks, while the thread that asks for them goes on with its
// work; when no thread can be started, the merge runs on the asking thread
// as entries are asked for.
template <class Merge>
class MergeAhead {
public:
    MergeAhead(Merge& m, size_t entry) : m_(m), es_(entry), per_block_(std::max<size_t>(64, (size_t(64) << 10) / entry)) {
        for (auto& b : blocks_) b.bytes.resize(per_block_ * entry + kHeadRoom);
        for (auto& k : kept_) k.resize(entry + kHeadRoom);
        try {
            worker_ = std::thread([this] { produce(); });
        } catch (const std::system_error&) {
            inline_ = true;
        }
    }
    ~MergeAhead() {
        if (!worker_.joinable()) return;
        {
            std::lock_guard<std::mutex> g(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        worker_.join();
    }
    MergeAhead(const MergeAhead&) = delete;
    MergeAhead& operator=(const MergeAhead&) = delete;

    // The next entry, or nullptr after the last; valid until the call after
    // the next one (the entry before stays whole beside it), with room to
    // read its first sixteen bytes whole.
    const uint8_t* next() {
        if (at_ < count_) return blocks_[cur_].bytes.data() + es_ * at_++;
        return next_block();
    }

private:
    // The first entry of the next block (or the next entry of a merge run
    // on this thread).
    [[gnu::noinline]] const uint8_t* next_block() {
        if (inline_) {
            const uint8_t* e = m_.next();
            if (!e) return nullptr;
            turn_ ^= 1;
            std::memcpy(kept_[turn_].data(), e, es_);
            return kept_[turn_].data();
        }
        std::unique_lock<std::mutex> g(mu_);
        // The block before the one read up to now goes back.
        if (held_ == 2) {
            ++taken_;
            --held_;
            cv_.notify_all();
        }
        cv_.wait(g, [&] { return made_ > taken_ + held_ || finished_; });
        if (made_ == taken_ + held_) {
            if (failed_) std::rethrow_exception(failed_);
            return nullptr;
        }
        cur_ = (taken_ + held_) % kBlocks;
        ++held_;
        count_ = blocks_[cur_].count;
        at_ = 0;
        if (count_ == 0) return nullptr;
        return blocks_[cur_].bytes.data() + es_ * at_++;
    }

    static constexpr size_t kBlocks = 6;
    struct Block {
        std::vector<uint8_t> bytes;
        size_t count = 0;
    };
    void produce() {
        try {
            for (size_t b = 0;; ++b) {
                {
                    std::unique_lock<std::mutex> g(mu_);
                    cv_.wait(g, [&] { return made_ - taken_ < kBlocks || stop_; });
                    if (stop_) return;
                }
                Block& blk = blocks_[b % kBlocks];
                size_t n = 0;
                while (n < per_block_) {
                    const uint8_t* e = m_.next();
                    if (!e) break;
                    copy_entry(blk.bytes.data() + n * es_, e);
                    ++n;
                }
                blk.count = n;
                {
                    std::lock_guard<std::mutex> g(mu_);
                    ++made_;
                    if (n < per_block_) finished_ = true;
                }
                cv_.notify_all();
                if (n < per_block_) return;
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(mu_);
            failed_ = std::current_exception();
            finished_ = true;
            cv_.notify_all();
        }
    }
    // An entry copied into a block in whole words, the last running into
    // the next entry's place (or the room past the block's entries); the
    // merges give entries with room past them.
    void copy_entry(uint8_t* to, const uint8_t* from) const {
        for (size_t i = 0; i < es_; i += 8) std::memcpy(to + i, from + i, 8);
    }
    Merge& m_;
    size_t es_;
    size_t per_block_;
    Block blocks_[kBlocks];
    std::thread worker_;
    bool inline_ = false;
    std::mutex mu_;
    std::condition_variable cv_;
    size_t made_ = 0, taken_ = 0;   // blocks made and given back
    bool finished_ = false, stop_ = false;
    std::exception_ptr failed_;
    // The block being read and the one before it, held (this thread only).
    size_t cur_ = 0, count_ = 0, at_ = 0;
    size_t held_ = 0;
    // The last two entries of a merge run on this thread.
    std::vector<uint8_t> kept_[2];
    int turn_ = 0;
};

// The entries of a merge made ahead, read one after the other as a run's.
template <class Ahead>
class StreamReader {
public:
    StreamReader(Ahead& a, size_t entry) : a_(&a), masks_(entry) { advance(); }
    bool on() const { return e_ != nullptr; }
    const uint8_t* entry() const { return e_; }
    uint64_t head() const { return head_; }
    uint64_t head2() const { return head2_; }
    void advance() {
        e_ = a_->next();
        if (e_) masks_.read(e_, head_, head2_);
    }

private:
    Ahead* a_;
    HeadMasks masks_;
    const uint8_t* e_ = nullptr;
    uint64_t head_ = 0, head2_ = 0;
};

// Runs merged into one are read through this many blocks at most at once
// (a quarter of the build memory between them, each of 4 KB to 1 MB);
// more runs are first merged in groups into longer runs.
constexpr size_t kMergeWays = 64;

// The build memory from which the runs are merged in four groups side by
// side: their five merges made ahead hold some 2 MB of blocks, which then
// stay within half of it. A smaller memory merges them in one.
constexpr size_t kGroupedMemory = size_t(4) << 20;

// Entries written out in blocks of 64 KB at the end of the file.
class RunWriter {
public:
    RunWriter(const File& f, uint64_t at, size_t entry)
        : f_(f), at_(at), buf_(std::max<size_t>(1, (size_t(64) << 10) / entry) * entry) {}
    void add(const uint8_t* e, size_t n) {
        std::memcpy(buf_.data() + used_, e, n);
        used_ += n;
        if (used_ + n > buf_.size()) flush();
    }
    uint8_t* room(size_t n) {
        if (used_ + n > buf_.size()) flush();
        uint8_t* p = buf_.data() + used_;
        used_ += n;
        return p;
    }
    void flush() {
        if (!used_) return;
        f_.write_at(at_, buf_.data(), used_);
        at_ += used_;
        used_ = 0;
    }
    uint64_t end() const { return at_ + used_; }

private:
    const File& f_;
    uint64_t at_;
    std::vector<uint8_t> buf_;
    size_t used_ = 0;
};

// Merges the runs in groups until at most kMergeWays are left; each group's
// run is written after the file's end.
void merge_down(const File& f, std::vector<CdxKeys::Run>& runs, uint64_t& end, size_t entry, size_t memory) {
    while (runs.size() > kMergeWays) {
        std::vector<CdxKeys::Run> longer;
        for (size_t g = 0; g < runs.size(); g += kMergeWays) {
            const std::vector<CdxKeys::Run> group(runs.begin() + long(g),
                                                  runs.begin() + long(std::min(runs.size(), g + kMergeWays)));
            uint64_t count = 0;
            for (const CdxKeys::Run& r : group) count += r.count;
            RunMerge m(run_readers(f, group, entry, memory), entry);
            RunWriter out(f, end, entry);
            while (const uint8_t* e = m.next()) out.add(e, entry);
            out.flush();
            longer.push_back({end, count});
            end = out.end();
        }
        runs = std::move(longer);
    }
}

// What a build fills level by level: the pages' offsets, and the highest
// key and its record of each.
struct Level {
    std::vector<uint32_t> offs;
    std::vector<uint8_t> keys;
    std::vector<uint32_t> recs;
};

// Codes a complete leaf into its page, whose stored key bytes start at
// `pos`, and notes it in the level (its offset, its highest key `last`).
void emit_leaf(uint8_t* page, uint32_t cur, uint32_t right, int cnt, int pos, uint32_t max_rec, const uint32_t* recs,
               const uint8_t* dups, const uint8_t* trails, size_t kl, const uint8_t* last, Level& lv) {
    const uint16_t attr = (lv.offs.empty() && right == kNone) ? (kAttrRoot | kAttrLeaf) : kAttrLeaf;
    const LeafLayout l = leaf_layout(uint16_t(kl), max_rec);
    put_page_header(page, attr, cnt, lv.offs.empty() ? kNone : lv.offs.back(), right);
    put_leaf_layout(page, l);
    int entry = kLeafData;
    // Each entry a whole little-endian word where it stays clear of the
    // keys: what runs past it is written over by the next entry, or cleared
    // with the free space.
    for (int i = 0; i < cnt; ++i, entry += l.bytes) {
        const uint64_t v = leaf_entry(l, recs[i], dups[i], trails[i]);
        if (std::endian::native == std::endian::little && entry + 8 <= pos)
            std::memcpy(page + entry, &v, 8);
        else
            for (int b = 0; b < l.bytes; ++b) page[entry + b] = uint8_t(v >> (8 * b));
    }
    std::memset(page + entry, 0, size_t(pos - entry));
    put16(page + 12, uint16_t(pos - entry));
    lv.offs.push_back(cur);
    if (cnt) {
        lv.keys.insert(lv.keys.end(), last, last + kl);
        lv.recs.push_back(recs[cnt - 1]);
    }
}

// Fills leaves from the keys in their order, straight into their pages: a
// key's stored bytes go in from the page's end as it is taken, the packed
// entries in front once the leaf is complete (their width follows from the
// leaf's highest record number). A leaf is complete when the next key no
// longer fits; its right neighbour's offset is taken then.
//
// next(turn, rec) gives the next key (nullptr after the last) and its
// record; a key it has to make goes into room `turn` of two, which changes
// with each key, so that the key given before stays whole (a key given
// must stay whole until the one after the next is asked for).
// Keys of kl bytes padded with `pad`; a unique tag keeps the first record
// of each key.
template <class Next>
void fill_leaves(CdxImpl& im, PageSink& sink, size_t kl, uint8_t pad, bool unique, Level& lv, Next&& next) {
    constexpr int kMostEntries = kLeafSpace / kMinEntryBytes;
    uint32_t brecs[kMostEntries];
    uint8_t bdup[kMostEntries], btrail[kMostEntries];
    int cnt = 0;
    int pos = kPage;                 // where the stored key bytes start
    uint32_t max_rec = 0;
    int width_bits = -1, width = 0;  // the entry width for a record number of so many bits
    const uint8_t* prev = nullptr;   // last key taken
    uint32_t prev_rec = 0;
    int turn = 0;
    uint32_t cur = im.alloc_offset();
    uint8_t* page = sink.add(cur);
    uint32_t rec = 0;
    while (const uint8_t* k = next(turn, rec)) {
        if (prev && (unique || prev_rec == rec) && std::memcmp(prev, k, kl) == 0) {
            // Unique: the first record stays. The key passed over holds the
            // same bytes and is compared from now on, so that only the last
            // two keys given need to stay whole.
            prev = k;
            turn ^= 1;
            continue;
        }
        const int trail = trailing(k, int(kl), pad);
        int dup = cnt ? shared(prev, k, int(kl) - trail) : 0;
        uint32_t mr = std::max(max_rec, rec);
        if (const int b = bits_for(mr); b != width_bits) {
            width_bits = b;
            width = leaf_layout(uint16_t(kl), mr).bytes;
        }
        if (cnt && (cnt + 1) * width + (kPage - pos) + (int(kl) - dup - trail) > kLeafSpace) {
            const uint32_t right = im.alloc_offset();
            emit_leaf(page, cur, right, cnt, pos, max_rec, brecs, bdup, btrail, kl, prev, lv);
            cur = right;
            page = sink.add(cur);
            cnt = 0;
            pos = kPage;
            dup = 0;
            mr = rec;
            width_bits = bits_for(mr);
            width = leaf_layout(uint16_t(kl), mr).bytes;
        }
        const int stored = int(kl) - dup - trail;
        pos -= stored;
        copy_key_bytes(page + pos, k + dup, size_t(stored));
        brecs[cnt] = rec;
        bdup[cnt] = uint8_t(dup);
        btrail[cnt] = uint8_t(trail);
        ++cnt;
        max_rec = mr;
        prev = k;
        prev_rec = rec;
        turn ^= 1;
    }
    emit_leaf(page, cur, kNone, cnt, pos, max_rec, brecs, bdup, btrail, kl, prev, lv);
}

// The interior levels over the leaves, the entries spread evenly over the
// fewest pages; gives the root.
uint32_t build_levels(CdxImpl& im, PageSink& sink, size_t kl, Level& lv) {
    const size_t cap = size_t(interior_capacity(uint16_t(kl)));
    while (lv.offs.size() > 1) {
        const size_t below = lv.offs.size();
        const size_t pages = (below + cap - 1) / cap;
        std::vector<uint32_t> up(pages);
        for (auto& o : up) o = im.alloc_offset();
        std::vector<uint8_t> ukeys(pages * kl);
        std::vector<uint32_t> urecs(pages);
        size_t at = 0;
        for (size_t p = 0; p < pages; ++p) {
            size_t cnt = below / pages + (p < below % pages ? 1 : 0);
            uint16_t attr = pages == 1 ? kAttrRoot : 0;
            encode_interior(sink.add(up[p]), attr, p ? up[p - 1] : kNone, p + 1 < pages ? up[p + 1] : kNone,
                            lv.keys.data() + at * kl, lv.recs.data() + at, lv.offs.data() + at, int(cnt), uint16_t(kl));
            std::memcpy(ukeys.data() + p * kl, lv.keys.data() + (at + cnt - 1) * kl, kl);
            urecs[p] = lv.recs[at + cnt - 1];
            at += cnt;
        }
        lv.offs.swap(up);
        lv.keys.swap(ukeys);
        lv.recs.swap(urecs);
    }
    return lv.offs[0];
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

namespace {

// Sorts n keys of kl bytes (with their records) through `room` (2n sort
// items) and writes them as a run at `at` of the file: short keys made
// again from their sort items (no look back into the keys in their
// collected order).
void write_run(const File& file, const uint8_t* kd, const uint32_t* recs, size_t n, size_t kl, Item* room,
               uint64_t at) {
    const size_t es = kl + 4;
    SortedKeys s;
    sort_keys(kd, recs, n, kl, 1, room, false, s);
    RunWriter out(file, at, es);
    std::vector<uint8_t> made(kl + 16);  // room after the key for whole-word stores
    std::copy(s.common.begin(), s.common.end(), made.begin());
    for (size_t i = 0; i < n; ++i) {
        const Item& it = s.sorted[i];
        uint8_t* e = out.room(es);
        if (s.direct) {
            const uint64_t w0 = __builtin_bswap64(it.w0), w1 = __builtin_bswap64(it.w1);
            std::memcpy(made.data() + s.lcp, &w0, 8);
            std::memcpy(made.data() + s.lcp + 8, &w1, 8);
            std::memcpy(e, made.data(), kl);
        } else {
            std::memcpy(e, kd + size_t(it.idx) * kl, kl);
        }
        put32be(e + kl, it.rec);
    }
    out.flush();
}

}  // namespace

void CdxKeys::sort_room(size_t n) {
    if (!file_.is_open()) file_ = File::scratch(folder_);
    // The sort's memory is kept for the next run.
    const size_t room = 2 * n * sizeof(Item);
    if (room_bytes_ < room) {
        room_.reset(new std::byte[room]);
        room_bytes_ = room;
        advise_large_pages(room_.get(), room);
    }
}

void CdxKeys::spill(bool last) {
    const size_t n = recs_.size();
    if (!run_) return;
    if (n == 0) {
        if (last) {
            // The room the slices held their keys in goes too, before the
            // merge takes its blocks.
            keys_.shrink_to_fit();
            recs_.shrink_to_fit();
            room_.reset();
            room_bytes_ = 0;
        }
        return;
    }
    const size_t kl = key_len_, es = kl + 4;
    sort_room(std::max(n, run_));
    Item* const items = reinterpret_cast<Item*>(room_.get());
    // Many keys are cut in slices, each sorted and written as a run of its
    // own, side by side (the merge takes them together).
    const size_t ways = cdx_build_ways(n);
    std::vector<std::exception_ptr> failed(ways);
    cdx_side_by_side(ways, [&](size_t w) {
        try {
            const size_t from = n * w / ways, to = n * (w + 1) / ways;
            write_run(file_, keys_.data() + from * kl, recs_.data() + from, to - from, kl, items + 2 * from,
                      end_ + from * es);
        } catch (...) {
            failed[w] = std::current_exception();
        }
    });
    for (const std::exception_ptr& f : failed)
        if (f) std::rethrow_exception(f);
    for (size_t w = 0; w < ways; ++w) {
        const size_t from = n * w / ways, to = n * (w + 1) / ways;
        runs_.push_back({end_ + from * es, to - from});
        note_run_written();
    }
    end_ += n * es;
    spilled_ += n;
    // The memory is kept for the next run.
    keys_.clear();
    recs_.clear();
    base_ = 0;
    if (last) {
        keys_.shrink_to_fit();
        recs_.shrink_to_fit();
        room_.reset();
        room_bytes_ = 0;
    }
}

void CdxKeys::slice_room(size_t slices, size_t per) {
    keys_.clear();
    recs_.clear();
    base_ = 0;
    keys_.reserve(slices * per * key_len_);
    recs_.reserve(slices * per);
    advise_large_pages(keys_.data(), keys_.capacity());
    advise_large_pages(recs_.data(), recs_.capacity() * sizeof(uint32_t));
    size_for(slices * per);
    sort_room(slices * per);
    slice_runs_.assign(slices, {});
}

void CdxKeys::spill_slice(size_t slice, size_t per, size_t count, uint64_t first) {
    if (count == 0) return;
    const size_t kl = key_len_, es = kl + 4;
    const size_t from = slice * per;
    Item* const items = reinterpret_cast<Item*>(room_.get()) + 2 * from;
    write_run(file_, keys_.data() + from * kl, recs_.data() + from, count, kl, items, end_ + first * es);
    slice_runs_[slice].push_back({end_ + first * es, count});
}

void CdxKeys::slices_done(size_t room, size_t total) {
    for (const std::vector<Run>& runs : slice_runs_)
        for (const Run& r : runs) {
            runs_.push_back(r);
            note_run_written();
        }
    slice_runs_.clear();
    end_ += room * (size_t(key_len_) + 4);
    spilled_ += total;
    keys_.clear();
    recs_.clear();
    base_ = 0;
}

uint32_t CdxImpl::build_tree(const CdxTag& t, CdxKeys& keys) {
    const size_t kl = t.key_len_;
    const uint8_t pad = uint8_t(cdx_pad_byte(t.type_));
    PageSink sink(*this);
    Level lv;
    if (keys.runs_.empty()) {
        const size_t n = keys.recs_.size();
        const uint8_t* kd = keys.keys_.data();
        SortedKeys s;
        sort_keys(kd, keys.recs_.data(), n, kl, cdx_build_ways(n), nullptr, true, s);
        if (s.direct) {
            keys.keys_.clear();
            keys.keys_.shrink_to_fit();
            kd = nullptr;
        }
        // Keys made again from the sort items (eight bytes of room after
        // each for whole-word stores).
        std::vector<uint8_t> made(2 * (kl + 8));
        std::copy(s.common.begin(), s.common.end(), made.begin());
        std::copy(s.common.begin(), s.common.end(), made.begin() + long(kl + 8));
        const size_t lcp = s.lcp;
        size_t i = 0;
        fill_leaves(*this, sink, kl, pad, t.unique_, lv, [&](int turn, uint32_t& rec) -> const uint8_t* {
            if (i == n) return nullptr;
            const Item& it = s.sorted[i++];
            rec = it.rec;
            if (kd) return kd + size_t(it.idx) * kl;
            uint8_t* m = made.data() + size_t(turn) * (kl + 8);
            const uint64_t w0 = __builtin_bswap64(it.w0), w1 = __builtin_bswap64(it.w1);
            std::memcpy(m + lcp, &w0, 8);
            if (kl - lcp > 8) std::memcpy(m + lcp + 8, &w1, 8);
            return m;
        });
    } else {
        // The keys still held are the last run; the runs are merged as the
        // leaves are filled.
        const size_t es = kl + 4;
        keys.spill(true);
        merge_down(keys.file_, keys.runs_, keys.end_, es, cdx_build_memory());
        // The keys are read where the merge left them: the one before stays
        // whole beside the next.
        auto fill_from = [&](auto& ahead) {
            fill_leaves(*this, sink, kl, pad, t.unique_, lv, [&](int, uint32_t& rec) -> const uint8_t* {
                const uint8_t* e = ahead.next();
                if (!e) return nullptr;
                rec = get32be(e + kl);
                return e;
            });
        };
        const size_t memory = cdx_build_memory();
        const size_t runs = keys.runs_.size();
        if (runs >= 8 && cdx_build_ways(keys.spilled_) >= 4 && memory >= kGroupedMemory) {
            // Many runs: merged in four groups side by side, each on a
            // thread of its own.
            constexpr size_t kGroups = 4;
            std::vector<std::unique_ptr<RunMerge>> parts;
            std::vector<std::unique_ptr<MergeAhead<RunMerge>>> aheads;
            for (size_t g = 0; g < kGroups; ++g) {
                const std::vector<CdxKeys::Run> group(keys.runs_.begin() + long(runs * g / kGroups),
                                                      keys.runs_.begin() + long(runs * (g + 1) / kGroups));
                parts.push_back(std::make_unique<RunMerge>(run_readers(keys.file_, group, es, memory / kGroups), es));
                aheads.push_back(std::make_unique<MergeAhead<RunMerge>>(*parts.back(), es));
            }
            // The groups' entries merged on a thread of their own.
            std::vector<StreamReader<MergeAhead<RunMerge>>> streams;
            for (auto& a : aheads) streams.emplace_back(*a, es);
            LoserMerge<StreamReader<MergeAhead<RunMerge>>> top(std::move(streams), es);
            MergeAhead<LoserMerge<StreamReader<MergeAhead<RunMerge>>>> ahead(top, es);
            fill_from(ahead);
        } else {
            RunMerge m(run_readers(keys.file_, keys.runs_, es, memory), es);
            MergeAhead<RunMerge> ahead(m, es);
            fill_from(ahead);
        }
        keys.file_.close_aside();
        keys.runs_.clear();
        keys.spilled_ = 0;
        keys.end_ = 0;
    }
    keys.keys_.clear();
    keys.keys_.shrink_to_fit();
    keys.recs_.clear();
    keys.recs_.shrink_to_fit();
    const uint32_t root = build_levels(*this, sink, kl, lv);
    sink.finish();
    return root;
}

}  // namespace dbf
