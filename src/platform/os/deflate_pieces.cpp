#include "platform/os/deflate_pieces.h"

#include <libdeflate.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace os::detail {

namespace {

// The bits of a deflate stream, least significant first.
class BitReader {
public:
    BitReader(const unsigned char* bytes, size_t size) : p_(bytes), n_(size) {}
    // The next 32 bits without taking them (zeros past the end).
    uint32_t peek() const {
        const size_t byte = static_cast<size_t>(pos_ >> 3);
        uint64_t w = 0;
        if (byte + 8 <= n_) {
            std::memcpy(&w, p_ + byte, 8);
        } else {
            for (size_t k = 0; byte + k < n_; ++k) w |= static_cast<uint64_t>(p_[byte + k]) << (8 * k);
        }
        return static_cast<uint32_t>(w >> (pos_ & 7));
    }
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

// A canonical Huffman code as a table indexed by its longest code's bits as
// the stream holds them: each entry the symbol and its code's length, 0
// where no code begins so (an incomplete code).
class Code {
public:
    bool build(const uint8_t* lengths, unsigned count) {
        unsigned counts[16] = {};
        bits_ = 0;
        for (unsigned s = 0; s < count; ++s) {
            ++counts[lengths[s]];
            bits_ = std::max<unsigned>(bits_, lengths[s]);
        }
        counts[0] = 0;
        unsigned next[16] = {};
        unsigned code = 0;
        for (unsigned b = 1; b <= 15; ++b) {
            code = (code + counts[b - 1]) << 1;
            next[b] = code;
            if (next[b] + counts[b] > (1u << b)) return false;  // more codes than the lengths allow
        }
        table_.assign(size_t{1} << bits_, 0);
        for (unsigned s = 0; s < count; ++s) {
            const unsigned len = lengths[s];
            if (len == 0) continue;
            unsigned c = next[len]++, reversed = 0;
            for (unsigned b = 0; b < len; ++b, c >>= 1) reversed = (reversed << 1) | (c & 1);
            for (size_t k = reversed; k < table_.size(); k += size_t{1} << len)
                table_[k] = static_cast<uint16_t>((s << 4) | len);
        }
        return true;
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

// The symbols of a block read through to its end of block.
bool pass_symbols(BitReader& in, const Code& litlen, const Code& distance) {
    for (;;) {
        if (in.past_end()) return false;
        const int s = litlen.next(in);
        if (s < 0 || s > 285) return false;
        if (s < 256) continue;
        if (s == 256) return true;
        in.skip(kLengthExtra[s - 257]);
        const int d = distance.next(in);
        if (d < 0 || d > 29) return false;
        in.skip(kDistanceExtra[d]);
    }
}

struct FixedCodes {
    Code litlen, distance;
    FixedCodes() {
        uint8_t lengths[288];
        std::fill(lengths, lengths + 144, 8);
        std::fill(lengths + 144, lengths + 256, 9);
        std::fill(lengths + 256, lengths + 280, 7);
        std::fill(lengths + 280, lengths + 288, 8);
        litlen.build(lengths, 288);
        std::fill(lengths, lengths + 30, 5);
        distance.build(lengths, 30);
    }
};

// A dynamic block's codes read from its header.
bool read_codes(BitReader& in, Code& litlen, Code& distance) {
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
    return lengths[256] != 0 && litlen.build(lengths, hlit) && distance.build(lengths + hlit, hdist);
}

}  // namespace

bool open_deflate_end(std::string& stream) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(stream.data());
    BitReader in(bytes, stream.size());
    static const FixedCodes fixed;
    Code litlen, distance;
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

PiecesResult deflate_in_pieces(int fd, uint64_t size, int level, std::string& stream, uint32_t& crc) {
    const size_t pieces = size == 0 ? 1 : static_cast<size_t>((size + kDeflatePiece - 1) / kDeflatePiece);
    std::vector<std::string> packed(pieces);
    std::vector<uint32_t> crcs(pieces, 0);
    std::vector<PiecesResult> results(pieces);
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    auto work = [&]() {
        struct Compressor {
            libdeflate_compressor* c;
            ~Compressor() {
                if (c) libdeflate_free_compressor(c);
            }
        } z{libdeflate_alloc_compressor(level)};
        const size_t bound = z.c ? libdeflate_deflate_compress_bound(z.c, kDeflatePiece) : 0;
        std::unique_ptr<char[]> in(z.c ? new (std::nothrow) char[kDeflatePiece] : nullptr);
        std::unique_ptr<char[]> out(z.c ? new (std::nothrow) char[bound] : nullptr);
        while (!stop.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1);
            if (i >= pieces) break;
            PiecesResult& r = results[i];
            if (!in || !out) {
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
                const size_t m = libdeflate_deflate_compress(z.c, in.get(), n, out.get(), bound);
                if (m == 0)
                    r.kind = PiecesResult::failed;
                else
                    packed[i].assign(out.get(), m);
                if (m != 0 && i + 1 < pieces && !open_deflate_end(packed[i])) r.kind = PiecesResult::failed;
            }
            if (r.kind != PiecesResult::done) stop = true;
        }
    };
    constexpr unsigned kMostThreads = 8;
    const size_t threads = std::min<size_t>({pieces, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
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
    crc = crcs[0];
    for (size_t i = 0; i < pieces; ++i) {
        stream += packed[i];
        if (i > 0) {
            const uint64_t n = std::min<uint64_t>(kDeflatePiece, size - static_cast<uint64_t>(i) * kDeflatePiece);
            crc = static_cast<uint32_t>(crc32_combine(crc, crcs[i], static_cast<z_off_t>(n)));
        }
    }
    return {};
}

}  // namespace os::detail
