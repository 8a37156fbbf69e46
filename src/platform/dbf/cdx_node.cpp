/*
 * Packs sorted keys with their record numbers into 512-byte tree pages and unpacks them again.
 * Writing a leaf first picks an entry width from the key length and the highest record number,
 * then stores that layout in the page, so reading takes the widths and masks from there and needs
 * just the key length and pad byte. The readers check counts, bounds and order as they go and
 * report the first fault as a static text. No state is kept between calls; apart from these, one
 * helper asks Linux for large pages behind big buffers.
 */
#include "platform/dbf/cdx_node.h"

#include <bit>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dbf::cdxfmt {

// The range is rounded inwards to 2 MiB borders, so memory next to the buffer is not advised. A 4
// MiB buffer starting at 3 MiB spans 3 to 7 and gives 4 to 6; a buffer without a whole aligned
// block gives no call. The result of madvise is ignored, as nothing depends on it.
void advise_large_pages(const void* data, size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLarge = uintptr_t(2) << 20;
    uintptr_t from = (reinterpret_cast<uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
    uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLarge - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Both counts can reach key_len, so each gets the bits for that value, and the record number takes
// what the rounding to whole bytes leaves. With key_len 10 and max_rec 1000: 4 bits per count,
// need 10 + 8 = 18, 3 bytes, rec_bits 24 - 8 = 16.
LeafLayout leaf_layout(uint16_t key_len, uint32_t max_rec) {
    LeafLayout l;
    l.dup_bits = bits_for(key_len);
    int need = bits_for(max_rec) + 2 * l.dup_bits;
    l.bytes = (need + 7) / 8;
    if (l.bytes < kMinEntryBytes) l.bytes = kMinEntryBytes;
    l.rec_bits = l.bytes * 8 - 2 * l.dup_bits;
    // Record numbers and the page's record mask are 32 bits wide; bits beyond that stay unused.
    if (l.rec_bits > 32) l.rec_bits = 32;
    return l;
}


// Keys must come in rising (key, record) order, since decode_leaf refuses any other.
bool encode_leaf(uint8_t* page, uint16_t attr, uint32_t left, uint32_t right, const uint8_t* keys,
                 const uint32_t* recs, int n, uint16_t key_len, uint8_t pad) {
    uint32_t max_rec = 0;
    for (int i = 0; i < n; ++i)
        if (recs[i] > max_rec) max_rec = recs[i];
    const LeafLayout l = leaf_layout(key_len, max_rec);
    // Also bounds the arrays below: at 3 bytes or more per entry, n is at most 488 / 3 = 162.
    if (n * l.bytes > kLeafSpace) return false;

    // The bytes each key stores first: the page is not touched when the
    // keys do not fit.
    constexpr int kMostEntries = kLeafSpace / kMinEntryBytes;
    uint8_t dups[kMostEntries], trails[kMostEntries];
    int stored_all = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t* key = keys + size_t(i) * key_len;
        const int trail = trailing(key, key_len, pad);
        // Sharing stops where the trailing pad begins, so dup + trail never exceeds key_len. A
        // repeat of "AB  " has trail 2 and dup 2 and stores nothing.
        const int dup = i ? shared(key - key_len, key, key_len - trail) : 0;
        dups[i] = uint8_t(dup);
        trails[i] = uint8_t(trail);
        stored_all += key_len - dup - trail;
    }
    const int entries_end = kLeafData + n * l.bytes;
    if (entries_end > int(kPage) - stored_all) return false;

    put_page_header(page, attr, n, left, right);
    put16(page + 12, uint16_t(kPage - stored_all - entries_end));
    put_leaf_layout(page, l);
    // The packed entries, each stored as a whole little-endian word where
    // the page has room for one: what runs past the entry is written over
    // by the next one, the free space or the keys.
    int entry = kLeafData;
    for (int i = 0; i < n; ++i, entry += l.bytes) {
        const uint64_t v = leaf_entry(l, recs[i], dups[i], trails[i]);
        if (std::endian::native == std::endian::little && entry + 8 <= int(kPage))
            std::memcpy(page + entry, &v, 8);
        else
            for (int b = 0; b < l.bytes; ++b) page[entry + b] = uint8_t(v >> (8 * b));
    }
    int pos = kPage - stored_all;
    // Has to follow the entry loop, whose word stores can spill into this gap.
    std::memset(page + entries_end, 0, size_t(pos - entries_end));
    // The keys' stored bytes from the page's end backwards, the first key's last.
    pos = kPage;
    // With key length 4, "ABC " then "ABD " puts "ABC" in bytes 509 to 511 and a lone "D" in 508.
    for (int i = 0; i < n; ++i) {
        const uint8_t* key = keys + size_t(i) * key_len;
        const int stored = key_len - dups[i] - trails[i];
        pos -= stored;
        std::memcpy(page + pos, key + dups[i], size_t(stored));
    }
    return true;
}

// Entries have a fixed size and hold whole keys. n must not exceed interior_capacity(key_len), for
// instance 500 / 18 = 27 for 10-byte keys.
void encode_interior(uint8_t* page, uint16_t attr, uint32_t left, uint32_t right, const uint8_t* keys,
                     const uint32_t* recs, const uint32_t* childs, int n, uint16_t key_len) {
    std::memset(page, 0, kPage);
    put_page_header(page, attr, n, left, right);
    uint8_t* p = page + kInteriorData;
    for (int i = 0; i < n; ++i) {
        std::memcpy(p, keys + size_t(i) * key_len, key_len);
        put32be(p + key_len, recs[i]);
        put32be(p + key_len + 4, childs[i]);
        p += key_len + 8;
    }
}

// After a fault, keys and recs may be partly filled and must not be used. An empty leaf is valid
// and leaves both empty.
const char* decode_leaf(const uint8_t* page, uint16_t key_len, uint8_t pad, std::vector<uint8_t>& keys,
                        std::vector<uint32_t>& recs) {
    int n = get16(page + 2);
    int bytes = page[23];
    int rec_bits = page[20], dup_bits = page[21], trail_bits = page[22];
    if (bytes < 1 || bytes > 8) return "a leaf page has a bad entry size";
    // Keeps the shifts below within the 64-bit word.
    if (rec_bits > 32 || dup_bits > 8 || trail_bits > 8 || rec_bits + dup_bits + trail_bits > bytes * 8)
        return "a leaf page has bad bit counts";
    if (n * bytes > kLeafSpace) return "a leaf page holds more keys than fit in it";
    uint64_t rec_mask = get32(page + 14);
    uint64_t dup_mask = page[18], trail_mask = page[19];

    keys.resize(size_t(n) * key_len);
    recs.resize(size_t(n));
    int pos = kPage;
    const int entries_end = kLeafData + n * bytes;
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for 8-byte entries.
    const uint64_t bytes_mask = bytes == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * bytes)) - 1;
    uint8_t* prev = nullptr;
    for (int i = 0; i < n; ++i) {
        const int at = kLeafData + i * bytes;
        const uint8_t* e = page + at;
        uint64_t v = 0;
        if (at + 8 <= int(kPage)) {
            std::memcpy(&v, e, 8);  // little-endian, as the entries are
            v &= bytes_mask;
        } else {
            for (int b = 0; b < bytes; ++b) v |= uint64_t(e[b]) << (8 * b);
        }
        uint32_t rec = uint32_t(v & rec_mask);
        int dup = int((v >> rec_bits) & dup_mask);
        int trail = int((v >> (rec_bits + dup_bits)) & trail_mask);
        // Keeps stored from going negative.
        if (dup + trail > key_len) return "a leaf entry is longer than the key length";
        if (i == 0 && dup != 0) return "the first key of a leaf page refers to a previous key";
        int stored = key_len - dup - trail;
        pos -= stored;
        if (pos < entries_end) return "the keys of a leaf page overlap its entries";
        uint8_t* key = keys.data() + size_t(i) * key_len;
        if (prev) {
            // The key takes the previous one's first dup bytes: it rises
            // when its first byte of its own is higher (all bytes after
            // the previous key's end are pad bytes, and equal keys are
            // ordered by record number).
            copy_short(key, prev, size_t(dup));
            copy_short(key + dup, page + pos, size_t(stored));
            fill_short(key + dup + stored, pad, size_t(trail));
            // The first byte decides when the two differ there (as they
            // do unless the key equals the previous one up to its pad).
            int c = dup < key_len && prev[dup] != key[dup] ? (prev[dup] < key[dup] ? -1 : 1)
                                                           : compare_keys(prev + dup, key + dup, size_t(key_len - dup));
            if (c > 0 || (c == 0 && recs[size_t(i) - 1] >= rec)) return "the keys of a leaf page are out of order";
        } else {
            copy_short(key, page + pos, size_t(stored));
            fill_short(key + stored, pad, size_t(trail));
        }
        recs[size_t(i)] = rec;
        prev = key;
    }
    return nullptr;
}

// Requires at least one entry, unlike a leaf.
const char* decode_interior(const uint8_t* page, uint16_t key_len, std::vector<uint8_t>& keys,
                            std::vector<uint32_t>& recs, std::vector<uint32_t>& childs) {
    int n = get16(page + 2);
    if (n < 1) return "an interior page has no keys";
    if (kInteriorData + n * (key_len + 8) > int(kPage)) return "an interior page holds more keys than fit in it";
    keys.resize(size_t(n) * key_len);
    recs.resize(size_t(n));
    childs.resize(size_t(n));
    const uint8_t* p = page + kInteriorData;
    for (int i = 0; i < n; ++i) {
        uint8_t* key = keys.data() + size_t(i) * key_len;
        std::memcpy(key, p, key_len);
        recs[size_t(i)] = get32be(p + key_len);
        childs[size_t(i)] = get32be(p + key_len + 4);
        // The record number takes part because one key can run over several children; two entries
        // equal in both are refused.
        if (i > 0 && compare_entry(key - key_len, recs[size_t(i) - 1], key, recs[size_t(i)], key_len) >= 0)
            return "the keys of an interior page are out of order";
        p += key_len + 8;
    }
    return nullptr;
}

}  // namespace dbf::cdxfmt
