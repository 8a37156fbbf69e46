#include "platform/os/deflate_chunks.h"

#include <libdeflate.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/os/archive.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

namespace os::detail {

namespace {

// The bits of a deflate stream, least significant first.
class BitReader {
public:
    BitReader(const unsigned char* bytes, size_t size) : p_(bytes), n_(size) {}
    // The next 57 bits at least without taking them (zeros past the end).
    uint64_t peek_wide() const {
        const size_t byte = static_cast<size_t>(pos_ >> 3);
        uint64_t w = 0;
        if (byte + 8 <= n_) {
            std::memcpy(&w, p_ + byte, 8);
        } else {
            for (size_t k = 0; byte + k < n_; ++k) w |= static_cast<uint64_t>(p_[byte + k]) << (8 * k);
        }
        return w >> (pos_ & 7);
    }
    // The next 32 bits without taking them.
    uint32_t peek() const { return static_cast<uint32_t>(peek_wide()); }
    uint32_t take(unsigned bits) {
        const uint32_t v = bits ? peek() & ((1u << bits) - 1) : 0;
        pos_ += bits;
        return v;
    }
    void skip(uint64_t bits) { pos_ += bits; }
    void to_byte() { pos_ = (pos_ + 7) & ~static_cast<uint64_t>(7); }
    uint64_t pos() const { return pos_; }
    bool past_end() const { return pos_ > 8 * static_cast<uint64_t>(n_); }

private:
    const unsigned char* p_;
    size_t n_;
    uint64_t pos_ = 0;
};

// A canonical Huffman code of the code lengths as a table indexed by its
// longest code's bits as the stream holds them (`bits`), each entry
// entry_of(symbol, its code's length), 0 where no code begins so (an
// incomplete code). False when the lengths allow fewer codes than they give.
template <class Entry, class EntryOf>
bool canonical_table(const uint8_t* lengths, unsigned count, std::vector<Entry>& table, unsigned& bits,
                     EntryOf entry_of) {
    unsigned counts[16] = {};
    bits = 0;
    for (unsigned s = 0; s < count; ++s) {
        ++counts[lengths[s]];
        bits = std::max<unsigned>(bits, lengths[s]);
    }
    counts[0] = 0;
    unsigned next[16] = {};
    unsigned code = 0;
    for (unsigned b = 1; b <= 15; ++b) {
        code = (code + counts[b - 1]) << 1;
        next[b] = code;
        if (next[b] + counts[b] > (1u << b)) return false;  // more codes than the lengths allow
    }
    table.assign(size_t{1} << bits, 0);
    for (unsigned s = 0; s < count; ++s) {
        const unsigned len = lengths[s];
        if (len == 0) continue;
        unsigned c = next[len]++, reversed = 0;
        for (unsigned b = 0; b < len; ++b, c >>= 1) reversed = (reversed << 1) | (c & 1);
        const Entry e = entry_of(s, len);
        for (size_t k = reversed; k < table.size(); k += size_t{1} << len) table[k] = e;
    }
    return true;
}

// A canonical Huffman code as a table of each code's symbol and length.
class Code {
public:
    bool build(const uint8_t* lengths, unsigned count) {
        return canonical_table(lengths, count, table_, bits_,
                               [](unsigned s, unsigned len) { return static_cast<uint16_t>((s << 4) | len); });
    }
    // The next symbol, or -1 where no code of this one begins.
    int next(BitReader& in) const {
        const uint16_t e = table_[in.peek() & ((1u << bits_) - 1)];
        if ((e & 15) == 0) return -1;
        in.skip(e & 15);
        return e >> 4;
    }

private:
    std::vector<uint16_t> table_;
    unsigned bits_ = 0;
};

constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// A block's literal/length or distance code as a table of what each code
// passes over: each entry the bits of the code and of the extra bits after
// it together (the low five bits) and its kind above them. None where no
// code begins so or its symbol is one no stream may hold (literal/length
// 286 and 287, distance 30 and 31). A distance is `literal`.
class SkipCode {
public:
    enum Kind : unsigned { none = 0, literal = 1, length = 2, end = 3 };
    static constexpr unsigned kKindShift = 5, kBitsMask = 31;
    bool build(const uint8_t* lengths, unsigned count, bool distances) {
        unsigned bits = 0;
        const bool ok = canonical_table(lengths, count, table_, bits, [&](unsigned s, unsigned len) -> uint8_t {
            unsigned kind = literal, extra = 0;
            if (distances) {
                if (s > 29) return 0;
                extra = kDistanceExtra[s];
            } else if (s == 256) {
                kind = end;
            } else if (s > 256) {
                if (s > 285) return 0;
                kind = length;
                extra = kLengthExtra[s - 257];
            }
            return static_cast<uint8_t>((kind << kKindShift) | (len + extra));
        });
        mask_ = (uint64_t{1} << bits) - 1;
        return ok;
    }
    uint8_t at(uint64_t stream_bits) const { return table_[stream_bits & mask_]; }

private:
    std::vector<uint8_t> table_;
    uint64_t mask_ = 0;
};

// The symbols of a block read through to its end of block: a code and its
// extra bits passed at once, a length and its distance read from one load
// of the stream (at most 20 and 28 bits).
bool pass_symbols(BitReader& in, const SkipCode& litlen, const SkipCode& distance) {
    for (;;) {
        if (in.past_end()) return false;
        const uint64_t bits = in.peek_wide();
        const uint8_t e = litlen.at(bits);
        const unsigned kind = e >> SkipCode::kKindShift, n = e & SkipCode::kBitsMask;
        in.skip(n);
        if (kind == SkipCode::literal) continue;
        if (kind == SkipCode::end) return true;
        if (kind != SkipCode::length) return false;
        const uint8_t d = distance.at(bits >> n);
        if (d == 0) return false;
        in.skip(d & SkipCode::kBitsMask);
    }
}

struct FixedCodes {
    SkipCode litlen, distance;
    FixedCodes() {
        uint8_t lengths[288];
        std::fill(lengths, lengths + 144, 8);
        std::fill(lengths + 144, lengths + 256, 9);
        std::fill(lengths + 256, lengths + 280, 7);
        std::fill(lengths + 280, lengths + 288, 8);
        litlen.build(lengths, 288, false);
        std::fill(lengths, lengths + 30, 5);
        distance.build(lengths, 30, true);
    }
};

// A dynamic block's codes read from its header.
bool read_codes(BitReader& in, SkipCode& litlen, SkipCode& distance) {
    static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    const unsigned hlit = in.take(5) + 257, hdist = in.take(5) + 1, hclen = in.take(4) + 4;
    if (hlit > 286 || hdist > 30) return false;
    uint8_t cl[19] = {};
    for (unsigned i = 0; i < hclen; ++i) cl[kOrder[i]] = static_cast<uint8_t>(in.take(3));
    Code lengths_code;
    if (!lengths_code.build(cl, 19)) return false;
    uint8_t lengths[286 + 30] = {};
    for (unsigned n = 0; n < hlit + hdist;) {
        const int s = lengths_code.next(in);
        if (s < 0 || in.past_end()) return false;
        if (s < 16) {
            lengths[n++] = static_cast<uint8_t>(s);
            continue;
        }
        uint8_t value = 0;
        unsigned repeat;
        if (s == 16) {
            if (n == 0) return false;
            value = lengths[n - 1];
            repeat = 3 + in.take(2);
        } else if (s == 17) {
            repeat = 3 + in.take(3);
        } else {
            repeat = 11 + in.take(7);
        }
        if (n + repeat > hlit + hdist) return false;
        std::fill(lengths + n, lengths + n + repeat, value);
        n += repeat;
    }
    return lengths[256] != 0 && litlen.build(lengths, hlit, false) && distance.build(lengths + hlit, hdist, true);
}

}  // namespace

bool open_deflate_end(std::string& stream) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(stream.data());
    BitReader in(bytes, stream.size());
    static const FixedCodes fixed;
    SkipCode litlen, distance;
    for (;;) {
        const uint64_t header = in.pos();
        const bool final = in.take(1) != 0;
        const unsigned type = in.take(2);
        if (type == 0) {
            in.to_byte();
            const uint32_t len = in.take(16), nlen = in.take(16);
            if ((len ^ nlen) != 0xffff) return false;
            in.skip(8 * static_cast<uint64_t>(len));
        } else if (type == 1) {
            if (!pass_symbols(in, fixed.litlen, fixed.distance)) return false;
        } else if (type == 2) {
            if (!read_codes(in, litlen, distance) || !pass_symbols(in, litlen, distance)) return false;
        } else {
            return false;
        }
        if (in.past_end()) return false;
        if (!final) continue;
        const uint64_t end = in.pos();
        if ((end + 7) / 8 != stream.size()) return false;  // bytes after the final block
        // The final mark cleared; from the end of the last block on, the
        // header of an empty stored block (not final) and the zeros to the
        // byte's end, then its length and the length's complement.
        const size_t keep = static_cast<size_t>((end + 3 + 7) / 8);
        stream.resize(keep, '\0');
        stream[header >> 3] = static_cast<char>(stream[header >> 3] & ~(1u << (header & 7)));
        stream[end >> 3] = static_cast<char>(stream[end >> 3] & ((1u << (end & 7)) - 1));
        for (size_t k = static_cast<size_t>(end >> 3) + 1; k < keep; ++k) stream[k] = '\0';
        stream.append("\x00\x00\xff\xff", 4);
        return true;
    }
}

// A thread's means of deflating pieces: its compressor and a buffer of the
// bound of a piece's stream. (Outside the file's private names: a writer's
// own is kept by DeflateAhead.)
// What the deflating holds (DeflateAhead::held).
std::atomic<size_t> g_held{0}, g_held_peak{0};
void hold(size_t bytes) {
    const size_t now = g_held.fetch_add(bytes) + bytes;
    size_t peak = g_held_peak.load();
    while (now > peak && !g_held_peak.compare_exchange_weak(peak, now)) {
    }
}
void let_go(size_t bytes) { g_held.fetch_sub(bytes); }

// A compressor's own state at the archive's level (some 660 KB for
// libdeflate's level 6).
constexpr size_t kCompressorState = 768u << 10;

class PieceCompressor {
public:
    explicit PieceCompressor(int level) : c_(libdeflate_alloc_compressor(level)) {
        if (c_) {
            bound_ = libdeflate_deflate_compress_bound(c_, kDeflatePiece);
            out_.reset(new (std::nothrow) char[bound_]);
            hold(kCompressorState + bound_);
        }
    }
    ~PieceCompressor() {
        if (!c_) return;
        libdeflate_free_compressor(c_);
        let_go(kCompressorState + bound_);
    }
    PieceCompressor(const PieceCompressor&) = delete;
    PieceCompressor& operator=(const PieceCompressor&) = delete;
    // The bytes opening a stream's end adds at most: its last byte's bits
    // and the empty stored block's header, length and complement.
    static constexpr size_t kOpenEnd = 5;
    // The most bytes a piece's stream holds (its capacity as deflate()
    // makes it).
    size_t bound() const { return (bound_ ? bound_ : kDeflatePiece + (kDeflatePiece >> 3)) + kOpenEnd; }
    // The stream of a piece (of at most kDeflatePiece bytes), its end left
    // open for another when `open`; false when it could not be made. The
    // stream (a new one) holds its bytes and no more: its end is opened in
    // room reserved for it, not in a doubled buffer.
    bool deflate(const char* data, size_t n, bool open, std::string& stream) {
        if (!out_ || n > kDeflatePiece) return false;
        const size_t m = libdeflate_deflate_compress(c_, data, n, out_.get(), bound_);
        if (m == 0) return false;
        stream.reserve(m + (open ? kOpenEnd : 0));
        stream.assign(out_.get(), m);
        return !open || open_deflate_end(stream);
    }

private:
    libdeflate_compressor* c_;
    size_t bound_ = 0;
    std::unique_ptr<char[]> out_;
};

namespace {

constexpr unsigned kMostThreads = 8;

// A deflating thread is named so in the process's list of threads.
void name_thread() { pthread_setname_np(pthread_self(), "deflate"); }

// A thread that deflates beside the writer of what it deflates runs below
// the writer's priority: where the processors are fewer than the threads,
// the writer, whose lines the threads wait for, keeps its processor, and the
// threads take the time it leaves. (Niceness is a thread's own on Linux;
// raising it needs no right.)
void yield_to_writer() {
    constexpr int kBelowWriter = 10;
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    if (now == -1 && errno != 0) return;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min(now + kBelowWriter, 19));
}

}  // namespace

size_t thread_count(size_t pieces) {
    // The processors this process may run on: more threads than those only
    // take turns, each with its buffers.
    size_t cores = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = std::max(1, CPU_COUNT(&set));
    return std::min<size_t>({pieces, cores, kMostThreads});
}

uint32_t joined_crc(const std::vector<uint32_t>& crcs, uint64_t last) {
    uint32_t crc = crcs.empty() ? 0 : crcs[0];
    for (size_t i = 1; i < crcs.size(); ++i)
        crc = static_cast<uint32_t>(
            crc32_combine(crc, crcs[i], static_cast<z_off_t>(i + 1 == crcs.size() ? last : kDeflatePiece)));
    return crc;
}

PiecesResult deflate_in_pieces(int fd, uint64_t size, int level, std::string& stream, uint32_t& crc,
                               std::vector<uint32_t>& lengths) {
    const size_t pieces = size == 0 ? 1 : static_cast<size_t>((size + kDeflatePiece - 1) / kDeflatePiece);
    std::vector<std::string> packed(pieces);
    std::vector<uint32_t> crcs(pieces, 0);
    std::vector<PiecesResult> results(pieces);
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    auto work = [&]() {
        PieceCompressor z(level);
        std::unique_ptr<char[]> in(new (std::nothrow) char[kDeflatePiece]);
        while (!stop.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1);
            if (i >= pieces) break;
            PiecesResult& r = results[i];
            if (!in) {
                r.kind = PiecesResult::failed;
                stop = true;
                break;
            }
            const uint64_t at = static_cast<uint64_t>(i) * kDeflatePiece;
            const size_t n = static_cast<size_t>(std::min<uint64_t>(kDeflatePiece, size - at));
            for (size_t got = 0; got < n && r.kind == PiecesResult::done;) {
                const ssize_t k = ::pread(fd, in.get() + got, n - got, static_cast<off_t>(at + got));
                if (k < 0 && errno == EINTR) continue;
                if (k < 0)
                    r = {PiecesResult::read_failed, errno};
                else if (k == 0)
                    r.kind = PiecesResult::changed;  // shorter than it was listed
                else
                    got += static_cast<size_t>(k);
            }
            if (r.kind == PiecesResult::done) {
                crcs[i] = libdeflate_crc32(0, in.get(), n);
                if (!z.deflate(in.get(), n, i + 1 < pieces, packed[i])) r.kind = PiecesResult::failed;
            }
            if (r.kind != PiecesResult::done) stop = true;
        }
    };
    const size_t threads = thread_count(pieces);
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&work] {
                name_thread();
                work();
            });
        } catch (const std::system_error&) {
            break;  // fewer threads do the same work
        }
    }
    work();
    for (std::thread& h : helpers) h.join();
    for (const PiecesResult& r : results)
        if (r.kind != PiecesResult::done) return r;
    // A file that grew since it was listed is refused as one that shrank is.
    char more;
    for (;;) {
        const ssize_t k = ::pread(fd, &more, 1, static_cast<off_t>(size));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return {PiecesResult::read_failed, errno};
        if (k > 0) return {PiecesResult::changed, 0};
        break;
    }
    size_t total = 0;
    for (const std::string& p : packed) total += p.size();
    stream.clear();
    stream.reserve(total);
    lengths.clear();
    for (const std::string& p : packed) {
        stream += p;
        lengths.push_back(static_cast<uint32_t>(p.size()));
    }
    crc = joined_crc(crcs, size - static_cast<uint64_t>(pieces - 1) * kDeflatePiece);
    return {};
}

}  // namespace os::detail

namespace os {

using detail::kDeflatePiece;

namespace detail {

// What the deflating of every file in the process has at once: the pieces
// handed on and not yet settled (their streams joined to their working
// file, or made where the stream stays in memory) and the threads that
// deflate them. A file ended goes on deflating its last pieces while the
// next is written (DeflateAhead::end): the pieces in hand and the threads
// are counted over every file, so that together they hold no more than
// the bound (DeflateAhead::most_held). Its lock is taken after a file's own,
// never before it.
struct Budget {
    std::mutex m;
    std::condition_variable settled;  // a piece settled
    size_t in_hand = 0, threads = 0;
};
Budget& budget() {
    static Budget* b = new Budget;  // kept to the process's end
    return *b;
}

}  // namespace detail

using detail::budget;
using detail::Budget;

namespace {

// The buffers of pieces kept from one stream for the next: a stream takes
// its buffers here and gives them back when it ends, so that one file after
// another is made in memory the process holds already (a buffer taken from
// the system anew faults on each of its pages as the file is made in it).
// A few are kept: those a stream has in use on a machine of few processors,
// and no more than a stream may have in use at once (2t + 1 for t threads,
// DeflateAhead::most_held), so that those kept count among those.
// Each holds a piece and a writer's block past its end (DeflateAhead::room).
constexpr size_t kPieceCapacity = kDeflatePiece + DeflateAhead::kRoom;
class PieceBuffers {
public:
    static constexpr size_t kKept = 4;
    static size_t kept() { return std::min(kKept, 2 * detail::thread_count(SIZE_MAX) + 1); }
    std::unique_ptr<char[]> take() {
        {
            std::lock_guard<std::mutex> lock(m_);
            if (!kept_.empty()) {
                std::unique_ptr<char[]> b = std::move(kept_.back());
                kept_.pop_back();
                return b;
            }
        }
        std::unique_ptr<char[]> b(new char[kPieceCapacity]);
        detail::hold(kPieceCapacity);
        return b;
    }
    void give(std::unique_ptr<char[]> b) {
        if (!b) return;
        std::lock_guard<std::mutex> lock(m_);
        if (kept_.size() < kept()) {
            kept_.push_back(std::move(b));
            return;
        }
        b.reset();
        detail::let_go(kPieceCapacity);
    }

private:
    std::mutex m_;
    std::vector<std::unique_ptr<char[]>> kept_;
};

PieceBuffers& piece_buffers() {
    static PieceBuffers* buffers = new PieceBuffers;  // kept to the process's end
    return *buffers;
}

}  // namespace

// The pieces added so far and the threads that deflate them. Every piece
// handed to the threads but the last is a whole one, its end left open; the
// last, what is left at the end, closes the stream: handed on by end(), or
// deflated by finish().
struct DeflateAhead::State {
    static constexpr int kLevel = 6;  // the archive's
    // A piece's bytes, in a buffer with room for a writer's block past the
    // piece's end (room()): what is made there beyond it starts the next.
    struct Piece {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        void make() { bytes = piece_buffers().take(); }
        const char* data() const { return bytes.get(); }
        void append(const char* data, size_t n) {
            std::memcpy(bytes.get() + size, data, n);
            size += n;
        }
    };
    std::mutex m;
    std::condition_variable wake, done;
    std::deque<size_t> queue;         // pieces waiting for a thread
    std::vector<Piece> plain;         // each piece's bytes until deflated
    std::vector<std::string> packed;  // its stream
    std::vector<uint32_t> crcs;
    std::vector<Piece> spare;  // buffers of deflated pieces, for the next
    size_t deflated = 0, idle = 0;
    bool failed = false, stop = false;
    std::vector<std::thread> threads;
    const size_t most_threads = detail::thread_count(SIZE_MAX);
    Piece current;  // the piece being filled (below a whole one between calls)
    uint64_t size = 0;
    bool ended = false;                             // the last piece handed on (end())
    size_t last_piece = SIZE_MAX;                   // its number then
    std::optional<detail::PieceCompressor> writer;  // the writer's own, when it deflates
    uint64_t last_size = 0;                         // its bytes
    // The working file the pieces' streams join in their order (none: they
    // stay in `packed`), the pieces there, their bytes and each one's.
    std::shared_ptr<const WorkingFile> file;
    size_t joined = 0;
    uint64_t joined_bytes = 0;
    std::vector<uint32_t> lengths;
    std::vector<char> made;  // whether each piece's stream is made
    size_t counted = 0;      // its pieces in the budget's in_hand

    // The pieces handed on and not yet settled (joined to the working file,
    // or made where the stream stays in memory) counted anew in the budget
    // (the lock held).
    void recount() {
        const size_t now = plain.size() - (file ? std::min(joined, plain.size()) : deflated);
        if (now == counted) return;
        Budget& b = budget();
        {
            std::lock_guard<std::mutex> g(b.m);
            b.in_hand = b.in_hand + now - counted;
        }
        if (now < counted) b.settled.notify_all();
        counted = now;
    }

    // The writer's own compressor, made when it first deflates.
    detail::PieceCompressor& own_compressor() {
        if (!writer) writer.emplace(kLevel);
        return *writer;
    }

    // The pieces made from the first not yet joined on written to the
    // working file and let go (the lock held): a few kilobytes each, and
    // the file's pages are the system's, not the process's.
    void join_made() {
        if (!file) return;
        while (joined < made.size() && made[joined]) {
            std::string& p = packed[joined];
            if (!failed) {
                const char* at = p.data();
                for (size_t left = p.size(); left > 0;) {
                    const ssize_t w = ::pwrite(file->fd, at, left, static_cast<off_t>(joined_bytes));
                    if (w < 0 && errno == EINTR) continue;
                    if (w <= 0) {
                        failed = true;  // a full disk: the archive reads the file itself
                        break;
                    }
                    at += w;
                    left -= static_cast<size_t>(w);
                    joined_bytes += static_cast<uint64_t>(w);
                }
            }
            lengths.push_back(static_cast<uint32_t>(p.size()));
            detail::let_go(p.capacity());
            std::string().swap(p);
            ++joined;
        }
    }

    // Starts another thread where none is idle and more may be had, no
    // more than the processors over every file (the lock held).
    void more_threads() {
        if (idle > 0 || threads.size() >= most_threads) return;
        Budget& b = budget();
        {
            std::lock_guard<std::mutex> g(b.m);
            if (b.threads >= most_threads) return;
            ++b.threads;
        }
        try {
            threads.emplace_back([this] {
                detail::name_thread();
                detail::yield_to_writer();
                work();
                std::lock_guard<std::mutex> g(budget().m);
                --budget().threads;
            });
        } catch (const std::system_error&) {
            // The threads there are do it; with none, the caller.
            std::lock_guard<std::mutex> g(b.m);
            --b.threads;
        }
    }

    void work() {
        detail::PieceCompressor z(kLevel);
        work_with(z);
    }
    void work_with(detail::PieceCompressor& z) {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            ++idle;
            // Once the file has ended, a thread with nothing left to do ends
            // too, its compressor let go.
            wake.wait(lock, [&] { return stop || ended || !queue.empty(); });
            --idle;
            if (queue.empty()) return;
            deflate_next(z, lock);
        }
    }

    // The first waiting piece deflated on this thread (the lock held, and
    // given up meanwhile).
    void deflate_next(detail::PieceCompressor& z, std::unique_lock<std::mutex>& lock) {
        const size_t i = queue.front();
        queue.pop_front();
        Piece in = std::move(plain[i]);
        const bool open = i != last_piece;
        lock.unlock();
        const uint32_t crc = libdeflate_crc32(0, in.data(), in.size);
        std::string out;
        const bool ok = z.deflate(in.data(), in.size, open, out);
        lock.lock();
        if (file) detail::hold(out.capacity());
        packed[i] = std::move(out);
        crcs[i] = crc;
        failed = failed || !ok;
        made[i] = 1;
        join_made();
        in.size = 0;
        // An ended file fills no more pieces: its buffers go to the next.
        if (ended)
            piece_buffers().give(std::move(in.bytes));
        else
            spare.push_back(std::move(in));
        ++deflated;
        recount();
        done.notify_all();
    }

    // Waits until the pieces in hand over every file are fewer than twice
    // the threads, this file's waiting ones deflated on the writer's thread
    // meanwhile rather than waited for: the threads run below the writer's
    // priority and may get little time on a busy machine (the lock held,
    // given up while it waits).
    void make_room(std::unique_lock<std::mutex>& lock) {
        const size_t most = 2 * most_threads;
        Budget& b = budget();
        for (;;) {
            {
                std::lock_guard<std::mutex> g(b.m);
                if (b.in_hand < most) return;
            }
            if (!queue.empty()) {
                deflate_next(own_compressor(), lock);
                continue;
            }
            // Those in hand are on the threads, this file's or an ended one's.
            lock.unlock();
            {
                std::unique_lock<std::mutex> g(b.m);
                b.settled.wait(g, [&] { return b.in_hand < most; });
            }
            lock.lock();
        }
    }

    // Hands the first whole piece of the one filled to the threads (once
    // there is room for it, make_room), and starts the next with what was
    // made past its end.
    void hand_on() {
        std::unique_lock<std::mutex> lock(m);
        make_room(lock);
        Piece next;
        if (!spare.empty()) {
            next = std::move(spare.back());
            spare.pop_back();
        } else {
            lock.unlock();
            next.make();
            lock.lock();
        }
        next.append(current.data() + kDeflatePiece, current.size - kDeflatePiece);
        current.size = kDeflatePiece;
        plain.reserve(plain.size() + 1);
        packed.reserve(packed.size() + 1);
        crcs.reserve(crcs.size() + 1);
        const size_t i = plain.size();
        plain.push_back(std::move(current));
        current = std::move(next);
        packed.emplace_back();
        crcs.push_back(0);
        made.push_back(0);
        queue.push_back(i);
        recount();
        more_threads();
        if (threads.empty()) {
            lock.unlock();
            run_here(own_compressor());
            lock.lock();
        }
        lock.unlock();
        wake.notify_one();
    }

    // The waiting pieces deflated on this thread too (beside the threads, or
    // where none could be had).
    bool waiting() {
        std::lock_guard<std::mutex> lock(m);
        return !queue.empty();
    }

    void run_here(detail::PieceCompressor& z) {
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
        }
        work_with(z);
        std::lock_guard<std::mutex> lock(m);
        stop = false;
    }

    void end_threads() {
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
        threads.clear();
    }

    ~State() {
        end_threads();
        if (file)
            for (size_t i = joined; i < packed.size(); ++i) detail::let_go(packed[i].capacity());
        if (counted > 0) {
            Budget& b = budget();
            {
                std::lock_guard<std::mutex> g(b.m);
                b.in_hand -= counted;
            }
            b.settled.notify_all();
        }
        piece_buffers().give(std::move(current.bytes));
        for (std::vector<Piece>* pieces : {&spare, &plain})
            for (Piece& p : *pieces) piece_buffers().give(std::move(p.bytes));
    }
};

size_t DeflateAhead::most_held() {
    static const size_t stream_bound = [] {
        detail::PieceCompressor z(State::kLevel);
        return z.bound();
    }();
    // Over every file, the parts handed on and not yet joined are no more
    // than twice the threads (make_room), and the one being filled besides;
    // the streams of all but the first of them may wait to be joined, and
    // the last part's stream that finish() makes. The threads are no more
    // than the processors over every file, and the writer's compressor
    // besides. The buffers kept for the next file are no more than those.
    const size_t threads = detail::thread_count(SIZE_MAX), parts = 2 * threads;
    return (parts + 1) * kPieceCapacity + parts * stream_bound +
           (threads + 1) * (detail::kCompressorState + stream_bound);
}

DeflateAhead::Held DeflateAhead::held() { return {detail::g_held.load(), detail::g_held_peak.load()}; }

void DeflateAhead::restart_peak() { detail::g_held_peak.store(detail::g_held.load()); }

DeflateAhead::DeflateAhead() : s_(std::make_unique<State>()) { s_->current.make(); }

DeflateAhead::DeflateAhead(const std::string& folder) : DeflateAhead() {
    // Without a working file there, the stream is held in memory.
    const int fd = nameless_file(folder);
    if (fd >= 0) s_->file = std::make_shared<const WorkingFile>(fd);
}

WorkingFile::~WorkingFile() {
    if (fd >= 0) ::close(fd);
}

DeflateAhead::~DeflateAhead() = default;

void DeflateAhead::add(const char* data, size_t size) {
    State& s = *s_;
    s.size += size;
    while (size > 0) {
        const size_t n = std::min(size, kDeflatePiece - s.current.size);
        s.current.append(data, n);
        data += n;
        size -= n;
        if (s.current.size == kDeflatePiece) s.hand_on();
    }
}

char* DeflateAhead::room() { return s_->current.bytes.get() + s_->current.size; }

void DeflateAhead::placed(size_t size) {
    State& s = *s_;
    if (size > kRoom) throw std::length_error("more bytes placed than the room holds");
    s.size += size;
    s.current.size += size;
    if (s.current.size >= kDeflatePiece) s.hand_on();
}

void DeflateAhead::end() {
    State& s = *s_;
    if (s.ended) return;
    std::unique_lock<std::mutex> lock(s.m);
    s.make_room(lock);
    const size_t i = s.plain.size();
    s.last_piece = i;
    s.last_size = s.current.size;
    s.plain.push_back(std::move(s.current));
    s.packed.emplace_back();
    s.crcs.push_back(0);
    s.made.push_back(0);
    s.queue.push_back(i);
    s.ended = true;
    s.recount();
    // No more pieces are filled: the buffers of those deflated go to the
    // next file, and the threads end as they run out of pieces.
    for (State::Piece& p : s.spare) piece_buffers().give(std::move(p.bytes));
    s.spare.clear();
    s.more_threads();
    const bool alone = s.threads.empty();
    lock.unlock();
    s.wake.notify_all();
    if (alone) s.run_here(s.own_compressor());
    s.writer.reset();  // made again by finish() where there is work for it
}

bool DeflateAhead::finish(std::string_view path, Deflated& out) {
    State& s = *s_;
    // The writer's compressor only where there is work for it.
    std::string last;
    bool made = true;
    uint32_t last_crc = 0;
    if (!s.ended) {
        s.last_size = s.current.size;
        last_crc = libdeflate_crc32(0, s.current.data(), s.current.size);
        made = s.own_compressor().deflate(s.current.data(), s.current.size, false, last);
        if (s.file) detail::hold(last.capacity());
    }
    // The pieces still waiting (the last among them when it was handed on)
    // are deflated here too while the threads end.
    if (!s.ended || s.waiting()) s.run_here(s.own_compressor());
    s.end_threads();
    s.writer.reset();
    if (!made || s.failed) {
        if (!s.ended && s.file) detail::let_go(last.capacity());
        return false;
    }
    if (!s.ended) {
        s.crcs.push_back(last_crc);
        s.packed.push_back(std::move(last));
        s.made.push_back(1);
    }
    s.join_made();
    if (s.failed) return false;
    out = Deflated{};
    out.path = resolve(path);
    struct stat st;
    if (out.path.empty() || ::stat(out.path.c_str(), &st) != 0 || static_cast<uint64_t>(st.st_size) != s.size)
        return false;
    out.size = s.size;
    out.device = static_cast<uint64_t>(st.st_dev);
    out.inode = static_cast<uint64_t>(st.st_ino);
    out.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.crc = detail::joined_crc(s.crcs, s.last_size);
    if (s.file) {
        out.file = s.file;
        out.stream_size = s.joined_bytes;
        out.pieces = std::move(s.lengths);
        return true;
    }
    size_t total = 0;
    for (const std::string& p : s.packed) total += p.size();
    out.stream.reserve(total);
    for (const std::string& p : s.packed) {
        out.stream += p;
        out.pieces.push_back(static_cast<uint32_t>(p.size()));
    }
    return true;
}

}  // namespace os
