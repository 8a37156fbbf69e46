/*
 * Writes a PDF 1.4 file from front to back in one pass: each object's byte offset is noted in
 * offsets_ as the object begins and becomes the cross-reference table at the end. open() comes
 * first and close() last; between them images are written at once, while the faces wait for
 * close(), when the glyphs used are known. A page goes to a PagePacker, which deflates it on a
 * second thread, and settle() writes it before the next page or stream goes out. Objects 1 to 4
 * (catalog, page tree, shared resources, information) have fixed numbers, so a page can name its
 * parent before that is written. The first failed write sets failed_; from then on put() writes
 * nothing and close() returns false.
 */
#include "platform/gui/qt/pdffile.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>
#include <thread>

namespace qtgui::pdf {

// ---- numbers -------------------------------------------------------------------

namespace {

// The digits after the point of k/64 (k 1 to 63): six at most, none
// left out, the zeros at the end dropped; with the point.
struct Sixty4th {
    // The point and six digits take seven bytes; the eighth lets a copy take the whole array at a
    // fixed size.
    char text[8];
    size_t size;
};
// Entry 0 stays empty with size 0, as a whole number has no fraction to show.
const std::array<Sixty4th, 64> kSixty4ths = [] {
    std::array<Sixty4th, 64> t{};
    for (uint32_t k = 1; k < 64; ++k) {
        // 1000000 / 64 is 15625, so k * 15625 is the fraction in millionths with nothing lost: k =
        // 8 gives 125000, kept as ".125" with size 4.
        uint32_t frac = k * 15625;
        char f[6];
        // Filled from the right over all six places, so zeros in front stay: k = 1 gives 015625.
        for (int i = 5; i >= 0; --i, frac /= 10) f[i] = static_cast<char>('0' + frac % 10);
        // The loop below needs no lower bound: k is at least 1, so some digit is not zero.
        size_t shown = 6;
        while (f[shown - 1] == '0') --shown;
        t[k].text[0] = '.';
        std::memcpy(t[k].text + 1, f, shown);
        t[k].size = shown + 1;
    }
    return t;
}();

// The digits of the numbers 0 to 99, two for each.
constexpr std::array<char, 200> kPairs = [] {
    // The pair for n starts at 2 * n: 47 has '4' at 94 and '7' at 95.
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[2 * i] = static_cast<char>('0' + i / 10);
        t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// The digits of a whole number, written from p on; the end. Most places
// on a page have four digits or fewer: two at a time.
char* put_whole(char* p, uint32_t w) {
    // Zero is caught here and written as "0"; the loop at the end would write nothing for it.
    if (w < 10) {
        *p++ = static_cast<char>('0' + w);
        return p;
    }
    if (w < 100) {
        std::memcpy(p, &kPairs[2 * w], 2);
        return p + 2;
    }
    if (w < 1000) {
        *p = static_cast<char>('0' + w / 100);
        // The pair keeps an inner zero: 305 is '3' followed by the pair for 5, "05".
        std::memcpy(p + 1, &kPairs[2 * (w % 100)], 2);
        return p + 3;
    }
    if (w < 10000) {
        std::memcpy(p, &kPairs[2 * (w / 100)], 2);
        std::memcpy(p + 2, &kPairs[2 * (w % 100)], 2);
        return p + 4;
    }
    // Ten places hold the largest 32-bit number. The digits come out lowest first and are copied
    // back in reverse.
    char digits[10];
    int d = 0;
    for (; w; w /= 10) digits[d++] = static_cast<char>('0' + w % 10);
    while (d) *p++ = digits[--d];
    return p;
}

}  // namespace

// Writes n / 64 with no digit cut off and a space after it, and returns the end: n = -96 gives
// "-1.5 ", from 96 >> 6 = 1 and 96 & 63 = 32. The whole part must fit in 32 bits; put_64ths()
// sends only values below 1000000000 here.
char* put_exact_64ths(char* p, int64_t n) {
    // The whole part, then the fraction's digits from the table.
    if (n < 0) {
        *p++ = '-';
        n = -n;
    }
    p = put_whole(p, static_cast<uint32_t>(n >> 6));
    if (const size_t k = static_cast<size_t>(n & 63)) {
        const Sixty4th& f = kSixty4ths[k];
        // All eight bytes are copied whatever the length, a fixed size being cheaper than a
        // counted one. The buffer needs room for them; those past f.size are written over by what
        // follows.
        std::memcpy(p, f.text, sizeof f.text);
        p += f.size;
    }
    *p++ = ' ';
    return p;
}

// A whole number of 64ths (most places on a page are): the same digits
// from integers.
char* put_64ths(char* p, int64_t n) {
    // Whole numbers, and below 1000 every decimal of a 64th (the nine
    // digits hold them all).
    if (n > -64000000000 && n < 64000000000 && ((n & 63) == 0 || (n > -64000 && n < 64000)))
        return put_exact_64ths(p, n);
    // What gets here has a whole part of 1000 or more and a fraction, or is 1000000000 or more in
    // size. Nine digits may no longer hold it all.
    if (n < 0) {
        *p++ = '-';
        n = -n;
    }
    const auto whole = static_cast<uint64_t>(n) >> 6;
    // At most 63 * 15625 = 984375, so it fits six decimals and 32 bits.
    uint32_t frac = static_cast<uint32_t>(n & 63) * 15625;  // six decimals
    char digits[24];
    int d = 0;
    for (uint64_t w = whole; w; w /= 10) digits[d++] = static_cast<char>('0' + w % 10);
    if (d == 0) *p++ = '0';
    for (int k = d; k > 0;) *p++ = digits[--k];
    // The whole part's digits count against nine. For 12345 and 21/64 there are d = 5 digits and
    // four places left, so 328125 is cut to 3281 and "12345.3281 " is written.
    int places = d >= 9 ? 0 : 9 - (d == 0 ? 0 : d);
    int shown = 6;
    for (; shown > places; --shown) frac /= 10;
    // The cut can leave nothing, as for an eight-digit whole part and 1/64; then no point is
    // written either.
    if (frac) {
        char f[6];
        // Filled from the right, so that zeros after the point are kept: 1000 and 1/64 has 1562
        // left for five places and reads "1000.01562".
        for (int k = shown - 1; k >= 0; --k) {
            f[k] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        while (shown > 0 && f[shown - 1] == '0') --shown;
        *p++ = '.';
        for (int k = 0; k < shown; ++k) *p++ = f[k];
    }
    *p++ = ' ';
    return p;
}

void put_64ths(std::string& out, int64_t n) {
    char buf[kMost64ths];
    out.append(buf, static_cast<size_t>(put_64ths(buf, n) - buf));
}

// Writes v as a decimal number with a space after it, for a PDF has no exponent form. A value that
// is an exact number of 64ths takes the integer path; anything else is cut to about nine digits
// below.
void put_number(std::string& out, double v) {
    // Times a power of two only moves the exponent, so a multiple of 1/64 becomes a whole number
    // here without rounding.
    const double scaled = v * 64;
    // 6.4e10 is 64 times 1000000000, which keeps the whole part to nine digits and the cast in
    // range. NaN fails this comparison and goes on below.
    if (std::fabs(scaled) < 6.4e10) {
        const auto n = static_cast<int64_t>(scaled);
        // Negative zero compares equal to 0 here and is written as "0 ", with no sign.
        if (static_cast<double>(n) == scaled) {
            put_64ths(out, n);
            return;
        }
    }
    char buf[32];
    char* p = buf;
    // A PDF number cannot be NaN, so 0 is written in its place.
    if (std::isnan(v)) v = 0;
    if (v < 0) {
        *p++ = '-';
        v = -v;
    }
    // Whole part and nine digits of the fraction, cut off; the digits of the
    // whole part count against the nine. Zeros at the end are left out (the
    // number read back is the same).
    auto whole = static_cast<unsigned>(v);
    int frac = static_cast<int>((v - static_cast<double>(whole)) * 1000000000);
    // Nine digits cannot hold 1000000000, so a product that comes out at that figure is carried
    // into the whole part.
    if (frac == 1000000000) {
        ++whole;
        frac = 0;
    }
    char digits[16];
    int n = 0;
    for (unsigned w = whole; w; w /= 10) digits[n++] = static_cast<char>('0' + w % 10);
    int places = 9;
    if (n == 0) {
        *p++ = '0';
    } else {
        // Each digit written takes one place from the fraction: 12.345678912 has seven places left
        // after "12", so 345678912 becomes 3456789 and the text is "12.3456789 ".
        while (n) {
            *p++ = digits[--n];
            if (places) {
                --places;
                frac /= 10;
            }
        }
    }
    if (frac) {
        *p++ = '.';
        char f[9];
        // All the places are filled, zeros in front too: 0.001 gives 001000000, and dropping the
        // zeros at the end leaves "0.001".
        for (int k = places - 1; k >= 0; --k) {
            f[k] = static_cast<char>('0' + frac % 10);
            frac /= 10;
        }
        int used = places;
        while (used > 0 && f[used - 1] == '0') --used;
        for (int k = 0; k < used; ++k) *p++ = f[k];
    }
    *p++ = ' ';
    out.append(buf, static_cast<size_t>(p - buf));
}

// Four capital hex digits, high byte first: glyph 431 (0x1AF) gives 01AF. The caller writes the
// angle brackets around them.
void put_glyph(std::string& out, uint16_t glyph) {
    static const char hex[] = "0123456789ABCDEF";
    char b[4] = {hex[glyph >> 12], hex[(glyph >> 8) & 15], hex[(glyph >> 4) & 15], hex[glyph & 15]};
    out.append(b, 4);
}

// Packs the data in one call as a complete zlib stream; an empty result means failure, since even
// empty data packs to some bytes.
std::string deflate(std::string_view data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    // size goes in as the room there is and comes out as the bytes used, which is why the string
    // is cut to it afterwards.
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

namespace {

constexpr uint32_t kAdlerBase = 65521;  // the largest prime below 2^16

// The stream's check sum (RFC 1950's Adler-32) of the data, the same
// figure zlib's adler32 gives, taken 16 bytes a step.
uint32_t pdffile_adler32(const unsigned char* p, size_t n) {
    // The first sum starts at 1, so empty data gives 1. The single byte 97 makes both sums 98,
    // giving 0x00620062.
    uint64_t s1 = 1, s2 = 0;
#if defined(__SSE2__)
    // Each run of at most 5552 bytes (zlib's bound: the sums stay within 32
    // bits) in steps of 16: the bytes' sum, the sum of the sums before each
    // step, and each byte weighted by its distance from the step's end.
    const __m128i zero = _mm_setzero_si128();
    // A step's first byte is in the running sum for all 16 additions to s2, its last byte for one,
    // hence the weights from 16 down to 1.
    const __m128i first_half = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i second_half = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    const auto total = [](__m128i v) {
        alignas(16) uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), v);
        return static_cast<uint64_t>(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    };
    while (n >= 16) {
        // Rounded down to whole steps; 5552 is itself 347 steps of 16. What is left, under 16
        // bytes, goes to the plain loop.
        const size_t run = std::min<size_t>(n, 5552) & ~static_cast<size_t>(15);
        __m128i sum = zero, sums_before = zero, weighted = zero;
        for (size_t k = run / 16; k > 0; --k, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // Must come before sum takes in this step's bytes: it gathers what earlier steps of
            // the run had reached, which counts 16 times over in this step.
            sums_before = _mm_add_epi32(sums_before, sum);
            // Against zero, the sum of absolute differences is the plain sum of the bytes, eight
            // to each 64-bit half.
            sum = _mm_add_epi32(sum, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), first_half));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), second_half));
        }
        // Uses s1 as it was before the run, so it must come before the next line. Sixteen bytes of
        // 1 after the start give 16 * 1 + 0 + 136 = 152 here, then s1 = 17, just as adding 2 to 17
        // one by one does.
        s2 = (s2 + run * s1 + 16 * total(sums_before) + total(weighted)) % kAdlerBase;
        s1 = (s1 + total(sum)) % kAdlerBase;
        n -= run;
    }
#endif
    // Does all the work without SSE2, and the last few bytes with it. The remainders are taken
    // once a run, not at each byte, because they are the slow part.
    while (n > 0) {
        const size_t run = std::min<size_t>(n, 5552);
        for (size_t i = 0; i < run; ++i) {
            s1 += p[i];
            s2 += s1;
        }
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
        p += run;
        n -= run;
    }
    return static_cast<uint32_t>(s2 << 16 | s1);
}

}  // namespace

// The compressor makes the deflate data alone (zlib's own stream wrapper
// would take its check sum a byte at a time); the two header bytes and the
// check sum around it are those zlib writes for the same level.
Deflater::Deflater(int level) {
    auto* z = new z_stream{};
    // Negative window bits ask zlib for bare deflate data without header or check sum; pack() adds
    // both.
    if (deflateInit2(z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        delete z;
        return;
    }
    // Set only after zlib's set-up worked, so one test of stream_ tells both pack() and the
    // destructor whether there is a state to use or free.
    stream_ = z;
    // Z_DEFAULT_COMPRESSION is negative and would otherwise fall in the lowest class; zlib treats
    // it as level 6.
    const int effective = level == Z_DEFAULT_COMPRESSION ? 6 : level;
    const unsigned flags = effective < 2 ? 0 : effective < 6 ? 1 : effective == 6 ? 2 : 3;
    unsigned header = (Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8 | flags << 6;
    // The two bytes, read as one number, must divide by 31. For level 6 they are 0x7880, with
    // remainder 3, so 28 is added to give 0x789C.
    header += 31 - header % 31;
    header_[0] = static_cast<char>(header >> 8);
    header_[1] = static_cast<char>(header & 0xff);
}

Deflater::~Deflater() {
    if (auto* z = static_cast<z_stream*>(stream_)) {
        deflateEnd(z);
        delete z;
    }
}

// Packs one block of data as a complete zlib stream and returns a view into out_, which the next
// call writes over. The view is empty on failure, which the callers take as a sign to store the
// data unpacked.
std::string_view Deflater::pack(std::string_view data) {
    auto* z = static_cast<z_stream*>(stream_);
    // A reset keeps zlib's working memory, so one Deflater packs many streams without allocating
    // it anew.
    if (!z || deflateReset(z) != Z_OK) return {};
    // The six bytes more are the two of the header and the four of the check sum.
    const size_t bound = deflateBound(z, static_cast<uLong>(data.size())) + 6;
    // The buffer only grows; its size is therefore not the length of the stream, which is worked
    // out below.
    if (out_.size() < bound) out_.resize(bound);
    out_[0] = header_[0];
    out_[1] = header_[1];
    // zlib declares its input pointer without const but does not write through it.
    z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z->avail_in = static_cast<uInt>(data.size());
    z->next_out = reinterpret_cast<Bytef*>(out_.data() + 2);
    // Output starts at offset 2 and must leave the last four bytes free for the check sum.
    z->avail_out = static_cast<uInt>(out_.size() - 6);
    // The room is at least zlib's own bound, so one call with Z_FINISH can end the stream; any
    // other result is a failure.
    if (deflate(z, Z_FINISH) != Z_STREAM_END) return {};
    // The end is 2 plus the bytes made. With 106 bytes of buffer, 100 are offered; if 40 remain,
    // 60 were made and end is 106 - 4 - 40 = 62.
    size_t end = out_.size() - 4 - z->avail_out;
    const uint32_t check = pdffile_adler32(reinterpret_cast<const unsigned char*>(data.data()), data.size());
    // The check sum covers the unpacked data and goes out high byte first, as the zlib format
    // asks.
    for (int shift = 24; shift >= 0; shift -= 8) out_[end++] = static_cast<char>(check >> shift & 0xff);
    return std::string_view(out_.data(), end);
}

// ---- pages compressed on a thread of their own ---------------------------------

// One page at a time is compressed on the packer's thread while the caller
// draws the next one; the caller takes the result before it hands over
// another. When no thread can be started, pages are compressed as they are
// handed over.
class PagePacker {
public:
    explicit PagePacker(int level) : deflater_(level) {
        try {
            // Started in the constructor's body, when the members that run() uses have all been
            // built.
            worker_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            inline_ = true;
        }
    }
    ~PagePacker() {
        // Without a thread there is nothing to stop. With one, a page being compressed is finished
        // before the join returns, and a page not yet begun is dropped.
        if (!worker_.joinable()) return;
        {
            // Set under the lock; otherwise the worker could test stop_, miss the change and the
            // wake-up, and sleep on while join() waits.
            std::lock_guard<std::mutex> g(mu_);
            stop_ = true;
        }
        cv_.notify_all();
        worker_.join();
    }
    PagePacker(const PagePacker&) = delete;
    PagePacker& operator=(const PagePacker&) = delete;

    // The page's stream, copied; the packer holds no page taken yet.
    void give(std::string_view data) {
        // The text is copied, so the caller may reuse its buffer at once.
        give_with([&] { in_.assign(data); });
    }
    // The same, the stream swapped in: data is left with the buffer of the
    // page before.
    void give_taking(std::string& data) {
        // No text is copied, and two buffers go back and forth between caller and packer, keeping
        // their capacity. The caller gets back old text and must clear it before drawing.
        give_with([&] { in_.swap(data); });
    }
    // Waits for the page given last: its stream as given and compressed
    // (empty when it could not be), both valid until the next give().
    std::pair<std::string_view, std::string_view> take() {
        if (!inline_) {
            std::unique_lock<std::mutex> l(mu_);
            // done_ stays set until the next page is given, so a second take() returns the same
            // page. Before the first page it would wait for ever; settle() calls it only with a
            // page pending.
            cv_.wait(l, [this] { return done_; });
        }
        return {in_, packed_};
    }

private:
    template <class Fill>
    void give_with(Fill fill) {
        // inline_ changes only in the constructor, so it can be read without the lock.
        if (inline_) {
            fill();
            packed_ = deflater_.pack(in_);
            return;
        }
        {
            std::lock_guard<std::mutex> g(mu_);
            fill();
            work_ = true;
            // Cleared in the same locked step that sets work_, so take() cannot mistake the page
            // before for this one.
            done_ = false;
        }
        cv_.notify_all();
    }
    void run() {
        std::unique_lock<std::mutex> l(mu_);
        for (;;) {
            cv_.wait(l, [this] { return work_ || stop_; });
            // Tested before work_ is looked at, so a stop wins over a page still waiting.
            if (stop_) return;
            work_ = false;
            // Compressing without the lock lets the caller reach take() or the destructor
            // meanwhile, and not be held up at the mutex.
            l.unlock();
            // The caller touches neither buffer until done_ is set.
            const std::string_view packed = deflater_.pack(in_);
            l.lock();
            packed_ = packed;
            done_ = true;
            cv_.notify_all();
        }
    }
    // Used by the worker alone once it runs, or by the caller alone when inline_ is set; it has no
    // lock of its own.
    Deflater deflater_;
    std::string in_;
    // Points into the buffer of deflater_, so the next pack() ends its life.
    std::string_view packed_;
    std::mutex mu_;
    std::condition_variable cv_;
    // work_: a page waits for the worker; done_: its result is ready; stop_: the worker is to end;
    // inline_: there is no worker.
    bool work_ = false, done_ = false, stop_ = false, inline_ = false;
    std::thread worker_;
};

// ---- TrueType tables ------------------------------------------------------------

namespace {

// TrueType numbers are stored high byte first. A read past the end gives 0, so the table readers
// below can follow offsets from the face without a check at each field.
uint16_t u16(std::string_view t, size_t at) {
    if (at + 2 > t.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(t[at]) << 8) | static_cast<uint8_t>(t[at + 1]));
}
// The same 16 bits as a signed number: 0xFFFE is -2.
int16_t s16(std::string_view t, size_t at) { return static_cast<int16_t>(u16(t, at)); }
uint32_t u32(std::string_view t, size_t at) { return (static_cast<uint32_t>(u16(t, at)) << 16) | u16(t, at + 2); }

void put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, static_cast<uint16_t>(v >> 16));
    put16(s, static_cast<uint16_t>(v & 0xFFFF));
}
void set32(std::string& s, size_t at, uint32_t v) {
    // A place outside the string is left alone; the string is not made longer.
    if (at + 4 > s.size()) return;
    s[at] = static_cast<char>(v >> 24);
    s[at + 1] = static_cast<char>((v >> 16) & 0xFF);
    s[at + 2] = static_cast<char>((v >> 8) & 0xFF);
    s[at + 3] = static_cast<char>(v & 0xFF);
}

// Adds the table up as 32-bit words, high byte first, wrapping at 2^32. A short last word counts
// as filled with zeros, like the padding subset() writes: the bytes 00 00 00 01 80 give
// 0x80000001.
uint32_t checksum(std::string_view t) {
    uint32_t sum = 0;
    for (size_t i = 0; i < t.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k) w = (w << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0);
        sum += w;
    }
    return sum;
}

// Where each glyph's outline lies in 'glyf' (numGlyphs + 1 offsets).
std::vector<uint32_t> glyph_offsets(std::string_view loca, bool long_offsets, int glyphs) {
    // The one entry more is the end of the last glyph, so glyph g spans at[g] to at[g + 1]. The
    // short form stores half the offset: 50 there means byte 100.
    std::vector<uint32_t> at(static_cast<size_t>(glyphs) + 1, 0);
    for (int g = 0; g <= glyphs; ++g)
        at[g] = long_offsets ? u32(loca, static_cast<size_t>(g) * 4) : 2u * u16(loca, static_cast<size_t>(g) * 2);
    return at;
}

// The PostScript name of a face, from its 'name' table.
std::string postscript_name(std::string_view name) {
    // Records of 12 bytes start at offset 6; each gives its string's place counted from the start
    // of the string area.
    const uint16_t count = u16(name, 2), strings = u16(name, 4);
    std::string mac;
    for (uint16_t i = 0; i < count; ++i) {
        const size_t rec = 6 + static_cast<size_t>(i) * 12;
        const uint16_t platform = u16(name, rec), id = u16(name, rec + 6);
        const uint16_t length = u16(name, rec + 8), offset = u16(name, rec + 10);
        // Name number 6 is the PostScript name; the others (family, style and so on) are passed
        // over.
        if (id != 6) continue;
        const size_t from = static_cast<size_t>(strings) + offset;
        if (from + length > name.size()) continue;
        std::string s;
        // These platforms store two bytes a character. The first such name with a usable character
        // wins at once, while a one-byte name from platform 1 is kept as second choice.
        if (platform == 3 || platform == 0) {
            for (size_t k = 0; k + 1 < length; k += 2) {
                const uint16_t c = u16(name, from + k);
                // Spaces, brackets, slashes, the percent sign and characters beyond ASCII would
                // end or break a PDF name, so they are dropped.
                if (c > 32 && c < 127 && c != '/' && c != '(' && c != ')' && c != '[' && c != ']' && c != '<' &&
                    c != '>' && c != '{' && c != '}' && c != '%')
                    s += static_cast<char>(c);
            }
            if (!s.empty()) return s;
        } else if (platform == 1 && mac.empty()) {
            for (size_t k = 0; k < length; ++k) {
                const char c = name[from + k];
                // c is above 32 here, so strchr() cannot match the zero that ends its list.
                if (c > 32 && c < 127 && !std::strchr("/()[]<>{}%", c)) mac += c;
            }
        }
    }
    return mac.empty() ? std::string("Face") : mac;
}

}  // namespace

// ---- an embedded face -------------------------------------------------------------

EmbeddedFace::EmbeddedFace(int object, std::string resource_name, TableReader tables)
    : object_(object), name_(std::move(resource_name)), tables_(std::move(tables)) {
    const std::string head = tables_("head"), hhea = tables_("hhea"), maxp = tables_("maxp"), hmtx = tables_("hmtx");
    // These lengths cover the fields read here and later: up to 'head' 53, 'hhea' 35 and 'maxp' 5.
    // With less, the face gets no advances and no glyph marks.
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return;
    // A floor of 16 keeps the later division by the em away from zero.
    units_per_em_ = std::max<int>(16, u16(head, 18));
    glyphs_ = u16(maxp, 4);
    const int metrics = std::min<int>(u16(hhea, 34), glyphs_);
    advances_.assign(static_cast<size_t>(glyphs_), 0);
    uint16_t last = 0;
    for (int g = 0; g < glyphs_; ++g) {
        // 'hmtx' has pairs of advance and side bearing, four bytes each, for the first glyphs
        // only; the rest share the last advance. Three pairs of 500, 600 and 700 for five glyphs
        // give 500, 600, 700, 700, 700.
        if (g < metrics) last = u16(hmtx, static_cast<size_t>(g) * 4);
        advances_[g] = last;
    }
    used_.assign(static_cast<size_t>(glyphs_), false);
    // Glyph 0 is the one shown for a missing character, and a font program has to have it.
    used_[0] = true;
}

// Returns the index of the form with this byte-to-glyph map, adding one if there is none. Equal
// maps share a form and so one font in the file. Forms are only added at the end, so an index
// stays good; the names run F1B0, F1B1 and so on for face F1.
int EmbeddedFace::byte_form(const std::array<uint16_t, 256>& glyphs) {
    for (size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].glyph == glyphs) return static_cast<int>(i);
    ByteForm f;
    f.name = name_ + "B" + std::to_string(forms_.size());
    f.glyph = glyphs;
    forms_.push_back(std::move(f));
    return static_cast<int>(forms_.size() - 1);
}

// Builds a font program with just the outlines needed. Glyphs keep their numbers and dropped ones
// become empty, so text strings, 'hmtx' and composite glyphs still refer to the right ones.
std::string EmbeddedFace::subset() const {
    std::string head = tables_("head");
    const std::string loca = tables_("loca"), glyf = tables_("glyf");
    const bool long_offsets = s16(head, 50) != 0;
    const std::vector<uint32_t> at = glyph_offsets(loca, long_offsets, glyphs_);
    // The glyphs drawn and the parts composite glyphs are made of.
    std::vector<bool> keep = used_;
    std::vector<int> todo;
    for (int g = 0; g < glyphs_; ++g)
        if (keep[g]) todo.push_back(g);
    // A composite's parts can be composites themselves, so each newly found part goes on the list
    // too. It is marked before it is added, so none goes on twice and parts that name each other
    // cannot loop.
    while (!todo.empty()) {
        const int g = todo.back();
        todo.pop_back();
        const uint32_t from = at[g], to = at[g + 1];
        // Passes over empty glyphs, those reaching outside 'glyf' and simple ones: a contour count
        // of 0 or more means there are no parts to follow.
        if (to <= from + 10 || to > glyf.size() || s16(glyf, from) >= 0) continue;
        size_t p = from + 10;
        for (;;) {
            if (p + 4 > to) break;
            const uint16_t flags = u16(glyf, p), part = u16(glyf, p + 2);
            if (part < glyphs_ && !keep[part]) {
                keep[part] = true;
                todo.push_back(part);
            }
            // Flags and part number take four bytes, then come two offsets as words (bit 0x0001)
            // or bytes. After that a scale may follow: one value, two, or a 2 by 2 matrix, two
            // bytes each. A wrong step here would read the next part from the wrong place.
            p += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008) p += 2;
            else if (flags & 0x0040) p += 4;
            else if (flags & 0x0080) p += 8;
            // Bit 0x0020 says that another part follows.
            if (!(flags & 0x0020)) break;
        }
    }
    std::string new_glyf, new_loca;
    for (int g = 0; g < glyphs_; ++g) {
        // Noted before the outline is added, so a dropped glyph starts where the next one does and
        // has length 0. Kept glyphs of 30 and 16 bytes around a dropped one give offsets 0, 32, 32
        // and 48.
        put32(new_loca, static_cast<uint32_t>(new_glyf.size()));
        const uint32_t from = at[g], to = at[g + 1];
        if (keep[g] && to > from && to <= glyf.size()) {
            new_glyf.append(glyf, from, to - from);
            while (new_glyf.size() % 4) new_glyf += '\0';
        }
    }
    put32(new_loca, static_cast<uint32_t>(new_glyf.size()));
    // The whole-file check figure in 'head' belonged to the full font. Zero is also the value the
    // format has this table's own check sum taken with.
    set32(head, 8, 0);
    // Marks 'loca' as holding 32-bit offsets, the form new_loca is written in whatever the face
    // had before.
    head[50] = 0;
    head[51] = 1;

    struct Table {
        const char* tag;
        std::string data;
    };
    std::vector<Table> tables;
    // In rising order of tag, as the table directory must be. These are the tables for drawing by
    // glyph number; character map and names are not needed for that, since the PDF has its own.
    for (const char* tag : {"cvt ", "fpgm", "glyf", "head", "hhea", "hmtx", "loca", "maxp", "prep"}) {
        std::string data = std::strcmp(tag, "glyf") == 0   ? std::move(new_glyf)
                           : std::strcmp(tag, "loca") == 0 ? std::move(new_loca)
                           : std::strcmp(tag, "head") == 0 ? head
                                                           : tables_(tag);
        // A face may lack the hinting tables; what is empty gets no entry in the directory.
        if (!data.empty()) tables.push_back({tag, std::move(data)});
    }
    std::string out;
    const auto n = static_cast<uint16_t>(tables.size());
    uint16_t search = 1, selector = 0;
    // The directory header wants the largest power of two not above n, for a binary search: nine
    // tables give search 8 and selector 3, written as 128, 3 and 16.
    while (search * 2 <= n) {
        search *= 2;
        ++selector;
    }
    put32(out, 0x00010000);
    put16(out, n);
    put16(out, static_cast<uint16_t>(search * 16));
    put16(out, selector);
    put16(out, static_cast<uint16_t>(n * 16 - search * 16));
    // The data begins after the 12-byte header and 16 bytes for each entry: at 156 for nine
    // tables.
    uint32_t offset = 12 + 16u * n;
    for (const Table& t : tables) {
        out.append(t.tag, 4);
        put32(out, checksum(t.data));
        put32(out, offset);
        put32(out, static_cast<uint32_t>(t.data.size()));
        // The entry states the true length, but the offset moves on by the padded one. This has to
        // match the padding in the loop below, or later tables would be looked for in the wrong
        // place.
        offset += static_cast<uint32_t>((t.data.size() + 3) & ~size_t(3));
    }
    for (const Table& t : tables) {
        out += t.data;
        while (out.size() % 4) out += '\0';
    }
    return out;
}

// The character each glyph stands for: the lowest code in the face's
// character map that gives it (0 for none).
std::vector<uint32_t> EmbeddedFace::reverse_map() const {
    std::vector<uint32_t> rev(static_cast<size_t>(glyphs_), 0);
    const std::string cmap = tables_("cmap");
    const uint16_t count = u16(cmap, 2);
    size_t four = 0, twelve = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const size_t rec = 4 + static_cast<size_t>(i) * 8;
        const uint16_t platform = u16(cmap, rec), encoding = u16(cmap, rec + 2);
        const uint32_t offset = u32(cmap, rec + 4);
        const uint16_t format = u16(cmap, offset);
        // The first usable map of each format is noted. Format 4 is read if there is one, and
        // format 12 only if not.
        if (format == 4 && ((platform == 3 && encoding == 1) || platform == 0) && !four) four = offset;
        if (format == 12 && ((platform == 3 && encoding == 10) || platform == 0) && !twelve) twelve = offset;
    }
    auto give = [&](uint32_t code, uint32_t glyph) {
        // The first code to reach a glyph keeps it; codes are walked upwards, so that is the
        // lowest. Code 0 and glyph 0 count as nothing.
        if (code && glyph && glyph < rev.size() && !rev[glyph]) rev[glyph] = code;
    };
    if (four) {
        // The table stores twice the number of segments.
        const uint16_t segs = u16(cmap, four + 6) / 2;
        // The four arrays lie one behind the other, with one unused word between the end codes and
        // the start codes.
        const size_t ends = four + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                     ranges = deltas + 2 * segs;
        for (uint16_t s = 0; s < segs; ++s) {
            const uint16_t end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
            const uint16_t delta = u16(cmap, deltas + 2 * s), range = u16(cmap, ranges + 2 * s);
            // c is wider than the 16-bit end, so it can pass an end of 0xFFFF and the loop stops.
            // Code 0xFFFF itself merely closes the table.
            for (uint32_t c = start; c <= end && c < 0xFFFF; ++c) {
                uint32_t g;
                if (range == 0) {
                    // The sum wraps at 16 bits, which is how the table goes downwards: 0x41 with
                    // delta 0xFFC3 gives glyph 4.
                    g = (c + delta) & 0xFFFF;
                } else {
                    // The range offset counts in bytes from its own place in the table, so that
                    // place is added back before going to the character's entry.
                    g = u16(cmap, ranges + 2 * s + range + 2 * (c - start));
                    // A 0 in the glyph array means no glyph, and delta must not turn it into one.
                    if (g) g = (g + delta) & 0xFFFF;
                }
                give(c, g);
            }
        }
    } else if (twelve) {
        const uint32_t groups = u32(cmap, twelve + 12);
        for (uint32_t i = 0; i < groups; ++i) {
            const size_t at = twelve + 16 + static_cast<size_t>(i) * 12;
            // The end is held to 0xFFFF, so higher characters are not mapped and c cannot wrap
            // round.
            const uint32_t start = u32(cmap, at), end = std::min<uint32_t>(u32(cmap, at + 4), 0xFFFF),
                           glyph = u32(cmap, at + 8);
            for (uint32_t c = start; c <= end; ++c) give(c, glyph + (c - start));
        }
    }
    return rev;
}

// ---- the document -----------------------------------------------------------------

Document::Document() = default;

Document::~Document() {
    // Still open here means close() was not reached; half a file is of no use, so it is removed.
    if (f_) abandon();
}

void Document::settle() {
    if (!pending_page_) return;
    // The two views stay good while the page is written, as nothing new is given to the packer
    // before settle() returns. put_page() writes through put_packed_stream(), not put_stream(),
    // which would come back here with the page still pending.
    const auto [data, packed] = packer_->take();
    put_page(pending_contents_, pending_page_, data, packed);
    pending_contents_ = pending_page_ = 0;
}

bool Document::open(const std::string& path, std::string title, int page_width_pt, int page_height_pt,
                    int compression) {
    path_ = path;
    title_ = std::move(title);
    width_ = page_width_pt;
    height_ = page_height_pt;
    compression_ = compression;
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) return false;
    std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
    // Entries 0 to 4: the unused number 0 and the four fixed objects, written by close().
    offsets_.assign(5, 0);
    // The four bytes above 127 in the second line are a comment that tells other programs the file
    // is binary.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    return !failed_;
}

// All output passes through here, so written_ is the position in the file that offsets and the
// final table rely on. After a failure further calls do nothing, and callers need not check each
// write.
void Document::put(std::string_view s) {
    if (!f_ || failed_) return;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) failed_ = true;
    written_ += s.size();
}

void Document::begin_object(int n) {
    // Numbers are handed out before their objects are written, and in another order, so the table
    // grows to whatever number comes.
    if (offsets_.size() <= static_cast<size_t>(n)) offsets_.resize(static_cast<size_t>(n) + 1, 0);
    offsets_[n] = written_;
    put(std::to_string(n));
    put(" 0 obj\n");
}

void Document::put_stream(int n, std::string_view extra, std::string_view data, bool compress) {
    settle();
    std::string_view packed;
    if (compress) {
        // A compressor apart from the packer's, which belongs to the other thread. It is made at
        // the first stream and then reused.
        if (!deflater_) deflater_ = std::make_unique<Deflater>(compression_);
        packed = deflater_->pack(data);
    }
    put_packed_stream(n, extra, data, packed);
}

// A stream written compressed when it was (packed not empty), else as it is.
void Document::put_packed_stream(int n, std::string_view extra, std::string_view data, std::string_view packed) {
    const bool packed_ok = !packed.empty();
    begin_object(n);
    put("<< /Length ");
    // The length stands before the data and counts what is actually written, without the line end
    // before "endstream".
    put(std::to_string(packed_ok ? packed.size() : data.size()));
    if (packed_ok) put(" /Filter /FlateDecode");
    put(extra);
    put(" >>\nstream\n");
    put(packed_ok ? packed : data);
    put("\nendstream\nendobj\n");
}

EmbeddedFace& Document::add_face(EmbeddedFace::TableReader tables) {
    const int n = next_object();
    // The object number is taken now and used by close(). Each face is allocated by itself, so the
    // reference returned stays good when faces_ grows.
    faces_.push_back(std::make_unique<EmbeddedFace>(n, "F" + std::to_string(faces_.size() + 1), std::move(tables)));
    return *faces_.back();
}

// Takes 8-bit samples row by row, three bytes a pixel in rgb and one in alpha: a 2 by 2 image has
// 12 and 4 bytes. An empty alpha means no mask. Returns the name to draw it by, such as Im1.
std::string Document::add_image(int width, int height, std::string_view rgb, std::string_view alpha) {
    std::string name = "Im" + std::to_string(images_.size() + 1);
    const int n = next_object();
    int mask = 0;
    if (!alpha.empty()) {
        mask = next_object();
        // The mask is written whole before the image begins, as objects cannot lie inside one
        // another; the image then refers to it by number.
        put_stream(mask,
                   " /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                       std::to_string(height) + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                   alpha, true);
    }
    std::string extra = " /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " +
                        std::to_string(height) + " /ColorSpace /DeviceRGB /BitsPerComponent 8";
    if (mask) extra += " /SMask " + std::to_string(mask) + " 0 R";
    put_stream(n, extra, rgb, true);
    images_.emplace_back(name, n);
    return name;
}

void Document::add_page(std::string_view content) {
    const int contents = next_object(), page = next_object();
    // The page before must be taken and written first: give() would replace its text and its
    // packed bytes, and settle() clears the two pending numbers set below.
    settle();
    if (!packer_) packer_ = std::make_unique<PagePacker>(compression_);
    packer_->give(content);
    pending_contents_ = contents;
    pending_page_ = page;
}

void Document::add_page_taking(std::string& content) {
    const int contents = next_object(), page = next_object();
    settle();
    if (!packer_) packer_ = std::make_unique<PagePacker>(compression_);
    packer_->give_taking(content);
    pending_contents_ = contents;
    pending_page_ = page;
}

void Document::put_page(int contents, int page, std::string_view data, std::string_view packed) {
    put_packed_stream(contents, "", data, packed);
    begin_object(page);
    // Pages share one resource object, so a face or image name means the same on each of them.
    put("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
        "] /Resources 3 0 R /Contents " + std::to_string(contents) + " 0 R >>\nendobj\n");
    // Pages are settled in the order they were added, which makes this the reading order of the
    // page tree.
    pages_.push_back(page);
}

namespace {

// A text as a PDF text string in UTF-16 (the title may be in any script).
std::string text_string(std::string_view utf8) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    auto unit = [&](uint32_t u) {
        // One UTF-16 unit as four hex digits, highest first.
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(u >> shift) & 15];
    };
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<uint8_t>(utf8[i]);
        uint32_t cp = c;
        int more = 0;
        // The first byte tells how many follow and holds the top bits: C3 A9 gives 3 << 6 | 0x29 =
        // 0xE9, written 00E9.
        if (c >= 0xF0) cp = c & 0x07, more = 3;
        else if (c >= 0xE0) cp = c & 0x0F, more = 2;
        else if (c >= 0xC0) cp = c & 0x1F, more = 1;
        ++i;
        for (; more && i < utf8.size(); --more, ++i) cp = (cp << 6) | (static_cast<uint8_t>(utf8[i]) & 0x3F);
        if (cp >= 0x10000) {
            // Characters above 0xFFFF take a pair of units: 1F600 less 10000 is F600, split into
            // D83D and DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out + ">";
}

}  // namespace

bool Document::close() {
    if (!f_) return false;
    // The last page added is still with the packer.
    settle();
    // The faces, with only the glyphs drawn.
    std::string font_list;
    // Each form of a face shown (by glyph numbers, or a byte a glyph) is a
    // font of its own over the one subset of the face's program, named
    // with a tag of its own: readers take the tag for the mark of a subset.
    int tags = 0;
    auto next_tag = [&] {
        std::string tag;
        // A number in base 26 with its lowest digit first, always six letters: 0 is AAAAAA, 1 is
        // BAAAAA, 26 is ABAAAA.
        for (int k = 0, v = tags++; k < 6; ++k, v /= 26) tag += static_cast<char>('A' + v % 26);
        return tag;
    };
    for (const auto& face : faces_) {
        if (!face->valid()) {
            // Pages may already name this face, so its object must exist; it becomes the built-in
            // Helvetica.
            font_list += "/" + face->name_ + " " + std::to_string(face->object_) + " 0 R ";
            begin_object(face->object_);
            put("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>\nendobj\n");
            continue;
        }
        const std::string name = postscript_name(face->tables_("name"));
        const std::string head = face->tables_("head"), hhea = face->tables_("hhea"), post = face->tables_("post");
        const double em = face->units_per_em_;
        // Font units to thousandths of the em: 1900 in an em of 2048 is 927.734375. put_number()
        // ends with a space, which is why the keys added after it start without one.
        auto units = [&](double v, std::string& out) { put_number(out, v * 1000.0 / em); };

        // Widths in thousandths of the em, rounded as the glyphs' advances
        // were when the text was laid out.
        std::string w = "[";
        // Each run of used glyphs in a row is written as its first number and a list of widths:
        // glyphs 3, 4, 5 and 9 make two runs, from 3 and from 9.
        for (int g = 0; g < face->glyphs_;) {
            if (!face->used_[g]) {
                ++g;
                continue;
            }
            w += std::to_string(g) + " [";
            for (; g < face->glyphs_ && face->used_[g]; ++g) {
                w += std::to_string(face->width(static_cast<uint16_t>(g)));
                w += ' ';
            }
            w += "] ";
        }
        w += "]";
        std::string d_rest = " /Flags 4 /FontBBox [";
        for (size_t at : {36, 38, 40, 42}) units(s16(head, at), d_rest);
        d_rest += "] /ItalicAngle 0 /Ascent ";
        units(s16(hhea, 4), d_rest);
        d_rest += "/Descent ";
        units(s16(hhea, 6), d_rest);
        d_rest += "/CapHeight ";
        units(s16(hhea, 4), d_rest);
        d_rest += "/StemV ";
        units(post.size() >= 12 ? s16(post, 10) : 0, d_rest);

        // The number is taken now because the descriptors of all the forms refer to the program,
        // which is written once after them.
        const int file = next_object();
        // The glyphs' numbers to Unicode, for the maps of the forms.
        const std::vector<uint32_t> rev = face->reverse_map();
        auto unicode_of = [&](std::string& map, uint32_t u) {
            if (u >= 0x10000) {
                put_glyph(map, static_cast<uint16_t>(0xD800 + ((u - 0x10000) >> 10)));
                put_glyph(map, static_cast<uint16_t>(0xDC00 + ((u - 0x10000) & 0x3FF)));
            } else {
                put_glyph(map, static_cast<uint16_t>(u));
            }
        };
        const std::string map_head =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
            "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 "
            "begincodespacerange\n";
        const std::string map_tail = "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        // One form: its font (object `font`, given `encoding`), the CID
        // font and descriptor over the shared program, its Unicode map.
        auto put_form = [&](int font, const std::string& encoding, const std::string& unicode_map) {
            // All three numbers are taken before the first object, since each object names one
            // that comes after it.
            const int cid = next_object(), descriptor = next_object(), unicode = next_object();
            const std::string base = next_tag() + "+" + name;
            begin_object(font);
            put("<< /Type /Font /Subtype /Type0 /BaseFont /" + base + " /Encoding " + encoding + " /DescendantFonts [" +
                std::to_string(cid) + " 0 R] /ToUnicode " + std::to_string(unicode) + " 0 R >>\nendobj\n");
            begin_object(cid);
            put("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + base +
                " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                std::to_string(descriptor) + " 0 R /CIDToGIDMap /Identity /W " + w + " >>\nendobj\n");
            begin_object(descriptor);
            put("<< /Type /FontDescriptor /FontName /" + base + d_rest + "/FontFile2 " + std::to_string(file) +
                " 0 R >>\nendobj\n");
            put_stream(unicode, "", unicode_map, true);
        };

        // Strings of glyph numbers (two bytes a glyph, Identity-H).
        if (face->by_glyph_) {
            font_list += "/" + face->name_ + " " + std::to_string(face->object_) + " 0 R ";
            std::string map = map_head + "<0000> <FFFF>\nendcodespacerange\n";
            std::vector<int> glyphs;
            for (int g = 0; g < face->glyphs_; ++g)
                if (face->used_[g]) glyphs.push_back(g);
            // A section of such a map may hold at most 100 entries, so 250 glyphs go out as 100,
            // 100 and 50.
            for (size_t i = 0; i < glyphs.size(); i += 100) {
                const size_t n = std::min<size_t>(100, glyphs.size() - i);
                map += std::to_string(n) + " beginbfchar\n";
                for (size_t k = i; k < i + n; ++k) {
                    map += '<';
                    put_glyph(map, static_cast<uint16_t>(glyphs[k]));
                    map += "> <";
                    // A glyph no character leads to has 0 here and is written as 0000.
                    unicode_of(map, rev[static_cast<size_t>(glyphs[k])]);
                    map += ">\n";
                }
                map += "endbfchar\n";
            }
            put_form(face->object_, "/Identity-H", map + map_tail);
        } else {
            // Its number stands for nothing.
            begin_object(face->object_);
            // The number was given out in add_face(), so an object is written for it and its table
            // entry has an offset to show.
            put("null\nendobj\n");
        }
        // Strings of a byte a glyph: the form's own map of the bytes to the
        // glyphs' numbers (CIDs), and of the bytes to Unicode.
        static const char hex[] = "0123456789ABCDEF";
        for (const EmbeddedFace::ByteForm& form : face->forms_) {
            std::vector<int> bytes;
            for (int b = 0; b < 256; ++b)
                if (form.used[static_cast<size_t>(b)]) bytes.push_back(b);
            // A form none of whose bytes were shown gets no font and no name in the resources.
            if (bytes.empty()) continue;
            const int font = next_object(), encoding = next_object();
            font_list += "/" + form.name + " " + std::to_string(font) + " 0 R ";
            const std::string cmap_name = form.name + "-Bytes";
            std::string cmap =
                "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << "
                "/Registry (Adobe) /Ordering (Identity) /Supplement 0 >> def\n/CMapName /" +
                cmap_name + " def\n/CMapType 1 def\n1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
            std::string map = map_head + "<00> <FF>\nendcodespacerange\n";
            for (size_t i = 0; i < bytes.size(); i += 100) {
                const size_t n = std::min<size_t>(100, bytes.size() - i);
                cmap += std::to_string(n) + " begincidchar\n";
                map += std::to_string(n) + " beginbfchar\n";
                for (size_t k = i; k < i + n; ++k) {
                    const auto b = static_cast<size_t>(bytes[k]);
                    // The zero at the end lets the code be added to a string as plain text.
                    const char code[] = {'<', hex[b >> 4], hex[b & 15], '>', '\0'};
                    cmap += code;
                    // Byte 0x41 standing for glyph 37 is written "<41> 37".
                    cmap += ' ' + std::to_string(form.glyph[b]) + '\n';
                    map += code;
                    map += " <";
                    unicode_of(map, form.glyph[b] < rev.size() ? rev[form.glyph[b]] : 0);
                    map += ">\n";
                }
                cmap += "endcidchar\n";
                map += "endbfchar\n";
            }
            cmap += map_tail;
            put_stream(encoding,
                       " /Type /CMap /CMapName /" + cmap_name +
                           " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>",
                       cmap, true);
            put_form(font, std::to_string(encoding) + " 0 R", map + map_tail);
        }

        const std::string program = face->subset();
        std::string packed = deflate(program, 6);
        begin_object(file);
        // Length is the size as packed, Length1 the size once unpacked, which a reader needs for a
        // TrueType program.
        put("<< /Length " + std::to_string(packed.size()) + " /Length1 " + std::to_string(program.size()) +
            " /Filter /FlateDecode >>\nstream\n");
        put(packed);
        put("\nendstream\nendobj\n");
    }

    std::string images;
    for (const auto& [name, n] : images_) images += "/" + name + " " + std::to_string(n) + " 0 R ";
    // Left until now because the names of the faces' forms come out of the loop above.
    begin_object(3);
    put("<< /Font << " + font_list + ">> /XObject << " + images + ">> /ProcSet [/PDF /Text /ImageB /ImageC] >>\nendobj\n");
    std::string kids;
    for (int p : pages_) kids += std::to_string(p) + " 0 R ";
    begin_object(2);
    put("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>\nendobj\n");
    begin_object(1);
    put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The time is taken in UTC, which the Z at the end of the date states.
    std::strftime(date, sizeof date, "D:%Y%m%d%H%M%SZ", &utc);
    begin_object(4);
    put("<< /Title " + text_string(title_) + " /Producer (Report writer) /CreationDate (" + date + ") >>\nendobj\n");

    // Read before the table is written: the file's last lines must give the place where the table
    // starts.
    const size_t xref = written_;
    const int size = next_;
    // The loop below reads an entry for each number handed out, so the vector must reach that far.
    if (offsets_.size() < static_cast<size_t>(size)) offsets_.resize(static_cast<size_t>(size), 0);
    std::string table = "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
    char entry[32];
    for (int n = 1; n < size; ++n) {
        // Entries are exactly 20 bytes, line end included, because readers find entry n by
        // multiplying. An offset of 1234 is written 0000001234.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_[n]);
        table += entry;
    }
    table += "trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n";
    put(table);
    // Much of the output may still be in the stdio buffer, so a full disk can show up first here
    // or in fclose(); both results count.
    const bool flushed = std::fflush(f_) == 0 && !std::ferror(f_);
    const bool closed = std::fclose(f_) == 0;
    // Cleared so that the destructor does not take the finished file for an abandoned one and
    // remove it.
    f_ = nullptr;
    // A file that could not be written whole stays as it is for the caller
    // to judge (and drop), as a printer's spool file would.
    if (failed_ || !flushed || !closed) failed_ = true;
    return !failed_;
}

void Document::abandon() {
    // Ends the worker thread first; a page it still held is lost with the file.
    packer_.reset();
    pending_contents_ = pending_page_ = 0;
    if (f_) std::fclose(f_);
    f_ = nullptr;
    // This runs even when close() has already shut the file, so a caller can drop one that was not
    // written whole.
    if (!path_.empty()) std::remove(path_.c_str());
}

}  // namespace qtgui::pdf
