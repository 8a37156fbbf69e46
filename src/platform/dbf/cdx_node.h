// Internal: the layout of CDX pages and the coding of tree nodes.
//
// Pages are 512 bytes; every pointer is a byte offset in the file. A node
// starts with attributes (0 interior, 1 root, 2 leaf, 3 root leaf), a key
// count and the left and right sibling offsets (0xFFFFFFFF for none).
// Interior entries are {key, record number (big-endian), child offset
// (big-endian)}, the key being the highest key below that child. Leaf entries
// are bit-packed {record number, duplicate count, trailing count} from byte
// 24 on, with the rest of each key stored from the end of the page backwards:
// the duplicate count is the number of leading bytes shared with the previous
// key, the trailing count the number of pad bytes cut off the end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dbf::cdxfmt {

constexpr uint32_t kPage = 512;
constexpr uint32_t kHeader = 1024;       // compound header and tag headers
constexpr uint32_t kNone = 0xFFFFFFFFu;  // no sibling
constexpr int kLeafData = 24;            // first byte of leaf entries
constexpr int kLeafSpace = kPage - kLeafData;
constexpr int kInteriorData = 12;
constexpr int kMinEntryBytes = 3;

// Attribute bits.
constexpr uint16_t kAttrRoot = 1;
constexpr uint16_t kAttrLeaf = 2;

// Header fields (compound header and tag headers alike).
constexpr int kHdrRoot = 0;
constexpr int kHdrFree = 4;
constexpr int kHdrCounter = 8;
constexpr int kHdrKeyLen = 12;
constexpr int kHdrOptions = 14;
constexpr int kHdrSignature = 15;
constexpr int kHdrBusy = 24;          // "update in progress" mark (file header)
constexpr int kHdrDescending = 502;
constexpr int kHdrForPos = 504;
constexpr int kHdrForLen = 506;
constexpr int kHdrKeyPos = 508;
constexpr int kHdrKeyExprLen = 510;
constexpr int kHdrPool = 512;
constexpr int kPoolSize = 512;

constexpr uint32_t kBusyMark = 0x50445055u;  // "UPDP" little-endian

// Option bits.
constexpr uint8_t kOptUnique = 0x01;
constexpr uint8_t kOptFor = 0x08;
constexpr uint8_t kOptCompact = 0x20;
constexpr uint8_t kOptCompound = 0x40;
constexpr uint8_t kOptDirectory = 0x80;

constexpr uint16_t kDirKeyLen = 10;

inline uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint32_t get32be(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void put32be(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}

// Asks for large pages behind a big buffer about to be filled (fewer page
// faults and TLB misses for the buffers of a bulk build); a hint only.
void advise_large_pages(const void* data, size_t bytes);

// Bits needed to hold values 0..v.
inline int bits_for(uint32_t v) { return v ? 32 - __builtin_clz(v) : 0; }

// Leaf entry layout for a key length and a highest record number.
struct LeafLayout {
    int dup_bits;
    int rec_bits;
    int bytes;
};
LeafLayout leaf_layout(uint16_t key_len, uint32_t max_rec);

// The fields every page starts with: its kind, its count of entries and
// its neighbours on the left and right.
inline void put_page_header(uint8_t* page, uint16_t attr, int n, uint32_t left, uint32_t right) {
    put16(page, attr);
    put16(page + 2, uint16_t(n));
    put32(page + 4, left);
    put32(page + 8, right);
}

// A leaf's layout fields (bytes 14 to 23: the record mask, the duplicate
// and trail masks, their bit counts and the entry's size).
inline void put_leaf_layout(uint8_t* page, const LeafLayout& l) {
    const uint8_t dup_mask = uint8_t((1u << l.dup_bits) - 1);
    put32(page + 14, l.rec_bits >= 32 ? 0xFFFFFFFFu : ((uint32_t(1) << l.rec_bits) - 1));
    page[18] = dup_mask;
    page[19] = dup_mask;
    page[20] = uint8_t(l.rec_bits);
    page[21] = uint8_t(l.dup_bits);
    page[22] = uint8_t(l.dup_bits);
    page[23] = uint8_t(l.bytes);
}

// One packed leaf entry: record number, then the count of bytes shared
// with the key before, then the count of trailing pad bytes.
inline uint64_t leaf_entry(const LeafLayout& l, uint32_t rec, uint8_t dup, uint8_t trail) {
    return uint64_t(rec) | (uint64_t(dup) << l.rec_bits) | (uint64_t(trail) << (l.rec_bits + l.dup_bits));
}

// Number of interior entries a page holds.
inline int interior_capacity(uint16_t key_len) { return (kPage - kInteriorData) / (key_len + 8); }

// Trailing pad bytes of a key (eight bytes compared at a time).
inline int trailing(const uint8_t* key, int key_len, uint8_t pad) {
    int t = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t pads = 0x0101010101010101ull * pad;
        for (; t + 8 <= key_len; t += 8) {
            uint64_t w;
            std::memcpy(&w, key + key_len - t - 8, 8);
            // The word's last bytes in memory are its highest.
            if (w != pads) return t + (__builtin_clzll(w ^ pads) >> 3);
        }
    }
    while (t < key_len && key[key_len - 1 - t] == pad) ++t;
    return t;
}
// Leading bytes two keys share, at most limit (eight compared at a time).
inline int shared(const uint8_t* a, const uint8_t* b, int limit) {
    int d = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; d + 8 <= limit; d += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + d, 8);
            std::memcpy(&y, b + d, 8);
            if (x != y) return d + (__builtin_ctzll(x ^ y) >> 3);
        }
    }
    while (d < limit && a[d] == b[d]) ++d;
    return d;
}
// Key bytes a leaf entry stores after the previous key (nullptr: the first).
inline int stored_bytes(const uint8_t* prev, const uint8_t* key, int key_len, uint8_t pad) {
    int trail = trailing(key, key_len, pad);
    int dup = prev ? shared(prev, key, key_len - trail) : 0;
    return key_len - dup - trail;
}

// Writes a leaf page of n entries (keys n * key_len bytes). False when they
// do not fit in a page.
bool encode_leaf(uint8_t* page, uint16_t attr, uint32_t left, uint32_t right, const uint8_t* keys,
                 const uint32_t* recs, int n, uint16_t key_len, uint8_t pad);
// Writes an interior page.
void encode_interior(uint8_t* page, uint16_t attr, uint32_t left, uint32_t right, const uint8_t* keys,
                     const uint32_t* recs, const uint32_t* childs, int n, uint16_t key_len);

// Reads a leaf page into keys/recs. On damage returns a description of the
// fault (a static text), else nullptr.
const char* decode_leaf(const uint8_t* page, uint16_t key_len, uint8_t pad, std::vector<uint8_t>& keys,
                        std::vector<uint32_t>& recs);
const char* decode_interior(const uint8_t* page, uint16_t key_len, std::vector<uint8_t>& keys,
                            std::vector<uint32_t>& recs, std::vector<uint32_t>& childs);

// Moves of the few bytes of a key without a call: two overlapping moves of
// one width cover every length from that width to twice it (all loads go
// before the stores).
inline void copy_short(uint8_t* d, const uint8_t* s, size_t n) {
    if (n > 16) {
        std::memcpy(d, s, n);
    } else if (n >= 8) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 8, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else {
        for (size_t i = 0; i < n; ++i) d[i] = s[i];
    }
}
inline void fill_short(uint8_t* d, uint8_t c, size_t n) {
    if (n > 16) {
        std::memset(d, c, n);
    } else if (n >= 8) {
        const uint64_t v = uint64_t(c) * 0x0101010101010101ull;
        std::memcpy(d, &v, 8);
        std::memcpy(d + n - 8, &v, 8);
    } else if (n >= 4) {
        const uint32_t v = uint32_t(c) * 0x01010101u;
        std::memcpy(d, &v, 4);
        std::memcpy(d + n - 4, &v, 4);
    } else {
        for (size_t i = 0; i < n; ++i) d[i] = c;
    }
}
// Whether two keys of a few bytes are the same, without a call.
inline bool same_short(const uint8_t* a, const uint8_t* b, size_t n) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    if (n >= 8) {
        uint64_t x1, x2, y1, y2;
        std::memcpy(&x1, a, 8);
        std::memcpy(&y1, b, 8);
        std::memcpy(&x2, a + n - 8, 8);
        std::memcpy(&y2, b + n - 8, 8);
        return ((x1 ^ y1) | (x2 ^ y2)) == 0;
    }
    if (n >= 4) {
        uint32_t x1, x2, y1, y2;
        std::memcpy(&x1, a, 4);
        std::memcpy(&y1, b, 4);
        std::memcpy(&x2, a + n - 4, 4);
        std::memcpy(&y2, b + n - 4, 4);
        return ((x1 ^ y1) | (x2 ^ y2)) == 0;
    }
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Unsigned byte order of two keys, eight bytes at a time.
inline int compare_keys(const uint8_t* a, const uint8_t* b, size_t n) {
    while (n >= 8) {
        uint64_t x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y) {
            x = __builtin_bswap64(x);
            y = __builtin_bswap64(y);
            return x < y ? -1 : 1;
        }
        a += 8;
        b += 8;
        n -= 8;
    }
    for (; n; ++a, ++b, --n)
        if (*a != *b) return *a < *b ? -1 : 1;
    return 0;
}

// (key, rec) order.
inline int compare_entry(const uint8_t* k1, uint32_t r1, const uint8_t* k2, uint32_t r2, int key_len) {
    int c = compare_keys(k1, k2, size_t(key_len));
    if (c != 0) return c;
    return r1 < r2 ? -1 : (r1 > r2 ? 1 : 0);
}

}  // namespace dbf::cdxfmt
