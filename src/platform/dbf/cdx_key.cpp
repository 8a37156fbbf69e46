// Key encodings and the key collection of a bulk build.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

#include "platform/dbf/cdx.h"
#include "platform/dbf/cdx_impl.h"
#include "platform/dbf/cdx_node.h"

namespace dbf {

std::string cdx_char_key(std::string_view text, uint16_t key_len) {
    std::string k(text.substr(0, key_len));
    k.resize(key_len, ' ');
    return k;
}

// IEEE double, big-endian, with the sign bit flipped for values >= 0 and all
// bits inverted for negative values, so that unsigned byte order is numeric
// order. -0 is stored as 0.
void cdx_num_key_to(double value, char out[8]) {
    if (value == 0) value = 0.0;
    uint64_t bits = std::bit_cast<uint64_t>(value);
    if (bits >> 63)
        bits = ~bits;
    else
        bits ^= uint64_t(1) << 63;
    for (int i = 0; i < 8; ++i) out[i] = char(uint8_t(bits >> (56 - 8 * i)));
}

std::string cdx_num_key(double value) {
    std::string k(8, '\0');
    cdx_num_key_to(value, k.data());
    return k;
}

double cdx_key_to_num(std::string_view key) {
    uint64_t bits = 0;
    for (size_t i = 0; i < 8; ++i) bits = (bits << 8) | (i < key.size() ? uint8_t(key[i]) : 0);
    if (bits >> 63)
        bits ^= uint64_t(1) << 63;
    else
        bits = ~bits;
    return std::bit_cast<double>(bits);
}

std::string cdx_date_key(int32_t day_number) { return cdx_num_key(double(day_number)); }

int32_t cdx_key_to_date(std::string_view key) { return int32_t(cdx_key_to_num(key)); }

CdxKeys::CdxKeys(const CdxTagSpec& spec) : key_len_(spec.key_len), pad_(cdx_pad_byte(spec.type)) {}

// Large pages only for a collection held whole: a bounded one's runs are
// small, and a large page would hold more than it asks for.
void CdxKeys::reserve(size_t n) {
    if (run_ && n > run_) n = run_;
    keys_.reserve(n * key_len_);
    recs_.reserve(n);
    if (run_) return;
    cdxfmt::advise_large_pages(keys_.data(), keys_.capacity());
    cdxfmt::advise_large_pages(recs_.data(), recs_.capacity() * sizeof(uint32_t));
}

void CdxKeys::add(std::string_view key, uint32_t recno) {
    if (full()) spill();
    const size_t n = key.size() < key_len_ ? key.size() : key_len_;
    const auto* p = reinterpret_cast<const uint8_t*>(key.data());
    keys_.insert(keys_.end(), p, p + n);
    if (n < key_len_) keys_.insert(keys_.end(), key_len_ - n, uint8_t(pad_));
    recs_.push_back(recno);
}

void CdxKeys::size_for(size_t n) {
    base_ = recs_.size();
    keys_.resize((base_ + n) * key_len_);
    recs_.resize(base_ + n);
    if (run_) return;
    cdxfmt::advise_large_pages(keys_.data(), keys_.capacity());
    cdxfmt::advise_large_pages(recs_.data(), recs_.capacity() * sizeof(uint32_t));
}

void CdxKeys::put(size_t i, std::string_view key, uint32_t recno) noexcept {
    i += base_;
    const size_t n = key.size() < key_len_ ? key.size() : key_len_;
    uint8_t* at = keys_.data() + i * key_len_;
    std::memcpy(at, key.data(), n);
    if (n < key_len_) std::memset(at + n, uint8_t(pad_), key_len_ - n);
    recs_[i] = recno;
}

void CdxKeys::close_gaps(const std::vector<std::pair<size_t, size_t>>& filled) {
    size_t to = base_;
    for (const auto& [from, count] : filled) {
        const size_t at = base_ + from;
        if (at != to && count) {
            std::memmove(keys_.data() + to * key_len_, keys_.data() + at * key_len_, count * key_len_);
            std::memmove(recs_.data() + to, recs_.data() + at, count * sizeof(uint32_t));
        }
        to += count;
    }
    keys_.resize(to * key_len_);
    recs_.resize(to);
}

void CdxKeys::spill_past(size_t run, std::string folder) {
    run_ = run;
    folder_ = std::move(folder);
}

namespace {
std::atomic<size_t> build_memory{size_t(8) << 20};
std::atomic<size_t> cache_limit{size_t(64) << 20};
std::atomic<uint64_t> runs_written{0};
}  // namespace

uint64_t cdx_runs_written() { return runs_written.load(std::memory_order_relaxed); }

void note_run_written() { runs_written.fetch_add(1, std::memory_order_relaxed); }

size_t cdx_build_memory() { return build_memory.load(std::memory_order_relaxed); }

void set_cdx_build_memory(size_t bytes) { build_memory.store(bytes, std::memory_order_relaxed); }

size_t cdx_cache_limit() { return cache_limit.load(std::memory_order_relaxed); }

void set_cdx_cache_limit(size_t bytes) { cache_limit.store(bytes, std::memory_order_relaxed); }

size_t cdx_run_keys(const std::vector<CdxKeys>& keys, size_t n) {
    // A key held takes its bytes and record number, and sorting it two
    // sort items of 24 bytes each (the sort goes through a second buffer),
    // whether all are sorted at once or in runs.
    size_t whole = 0, in_runs = 0;
    for (const CdxKeys& k : keys) {
        whole += size_t(k.key_len()) + 4 + 48;
        in_runs += size_t(k.key_len()) + 4 + 48;
    }
    const size_t memory = cdx_build_memory();
    if (in_runs == 0 || uint64_t(n) * whole <= memory) return 0;
    return std::max<size_t>(256, memory / in_runs);
}

}  // namespace dbf
