// Key encodings and the key collection of a bulk build.
#include <bit>
#include <cstring>

#include "platform/dbf/cdx.h"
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

void CdxKeys::reserve(size_t n) {
    keys_.reserve(n * key_len_);
    recs_.reserve(n);
    cdxfmt::advise_large_pages(keys_.data(), keys_.capacity());
    cdxfmt::advise_large_pages(recs_.data(), recs_.capacity() * sizeof(uint32_t));
}

void CdxKeys::add(std::string_view key, uint32_t recno) {
    const size_t n = key.size() < key_len_ ? key.size() : key_len_;
    const auto* p = reinterpret_cast<const uint8_t*>(key.data());
    keys_.insert(keys_.end(), p, p + n);
    if (n < key_len_) keys_.insert(keys_.end(), key_len_ - n, uint8_t(pad_));
    recs_.push_back(recno);
}

void CdxKeys::size_for(size_t n) {
    keys_.resize(n * key_len_);
    recs_.resize(n);
    cdxfmt::advise_large_pages(keys_.data(), keys_.capacity());
    cdxfmt::advise_large_pages(recs_.data(), recs_.capacity() * sizeof(uint32_t));
}

void CdxKeys::put(size_t i, std::string_view key, uint32_t recno) noexcept {
    const size_t n = key.size() < key_len_ ? key.size() : key_len_;
    uint8_t* at = keys_.data() + i * key_len_;
    std::memcpy(at, key.data(), n);
    if (n < key_len_) std::memset(at + n, uint8_t(pad_), key_len_ - n);
    recs_[i] = recno;
}

}  // namespace dbf
