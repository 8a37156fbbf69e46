// The corruption scans of the company tables: each walks one table (or one
// family of tables sharing a layout) and reports every record whose key
// fields are blank, whose keys hold characters outside the printable range
// or, for the second edition's documents, whose codes have no master. A
// finding is one line of the findings text (CR LF, the key, the message)
// and one row of the findings array {TRUE, table, code, name, remark,
// record number}; each scan closes the text with its heading and answers
// whether it found anything. The scans change no data.
//
// A scan starts at the table's current record and walks to its end in the
// table's order; a move that fails ends the walk with a finding of its own
// (unreadable_finding), never a walk that stays on one row. Given `order`, it reads the table once from its first
// record in record order and gives its findings in the order of the keys
// that `order` makes of each record (equal keys in record order): an order
// kept in memory, so that nothing is added to the index files other
// stations use, and one sequential pass. The key function is called once
// for every record, so it may gather what else the caller needs of it.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <initializer_list>
#include <vector>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

namespace corruption {

using OrderKey = std::function<std::string(DBFSERVER&)>;
// Codes of a master table as stored with trailing blanks removed, looked
// up by a view of the text (a document's every line looks its code up):
// the texts side by side in one buffer, found through a table of slots of
// a power of two with a part of each code's hash beside its number.
class Codes {
public:
    Codes() = default;
    Codes(std::initializer_list<std::string_view> codes) {
        for (std::string_view c : codes) insert(c);
    }
    void insert(std::string_view code);
    bool contains(std::string_view code) const noexcept {
        if (slots_.empty()) return false;
        const uint64_t h = hash(code);
        const uint32_t tag = static_cast<uint32_t>(h >> 32);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (!s.number) return false;
            if (s.tag == tag && text(s.number - 1) == code) return true;
        }
    }
    size_t size() const noexcept { return spans_.size(); }

private:
    struct Slot {
        uint32_t number = 0;  // the code's place + 1, 0 for a free slot
        uint32_t tag = 0;     // the high half of its hash
    };
    std::string texts_;
    std::vector<std::pair<uint32_t, uint32_t>> spans_;  // offset and length in texts_
    std::vector<Slot> slots_;
    size_t mask_ = 0;

    std::string_view text(uint32_t i) const noexcept {
        return std::string_view(texts_).substr(spans_[i].first, spans_[i].second);
    }
    void place(uint32_t i, uint64_t h) noexcept;
    // The bytes mixed eight at a time; the last word of a code of more
    // than eight overlaps the one before.
    static uint64_t hash(std::string_view s) noexcept {
        uint64_t h = 0x9e3779b97f4a7c15ull ^ s.size();
        const size_t n = s.size();
        const char* p = s.data();
        if (n >= 8) {
            size_t i = 0;
            for (; i + 8 < n; i += 8) h = mix(h, load(p + i, 8));
            h = mix(h, load(p + n - 8, 8));
        } else if (n >= 4) {
            h = mix(h, load(p, 4) | load(p + n - 4, 4) << 32);
        } else if (n > 0) {
            h = mix(h, uint64_t(static_cast<unsigned char>(p[0])) | uint64_t(static_cast<unsigned char>(p[n / 2])) << 8 |
                           uint64_t(static_cast<unsigned char>(p[n - 1])) << 16);
        }
        // Every bit of the words into the low bits the slot is taken from.
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }
    static uint64_t load(const char* p, size_t n) noexcept {
        uint64_t w = 0;
        if (n == 8) std::memcpy(&w, p, 8);
        else {
            uint32_t v;
            std::memcpy(&v, p, 4);
            w = v;
        }
        return w;
    }
    static uint64_t mix(uint64_t h, uint64_t w) noexcept {
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    }
};

// TRUE when the text holds a character below 32 or above 126 (8-bit).
bool CHECKSTRCURR(const std::string& text);

// The finding of a walk that ended at a move that failed (an index naming
// rows that a table cut short no longer holds): one line naming the table
// and what to do. A scan whose walk ends so reports it as its last finding.
std::string unreadable_finding(DBFSERVER& t);

// ---- Both editions' masters, the first edition's documents, the accounts
bool CHECKCORRUPTIONINPRODUCT(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order = nullptr);
// The batch table and then the EXBATCH table of the company (opened and
// closed here; a missing file is scanned as an empty one).
bool CHECKCORRUPTIONINBATCH(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order = nullptr);
bool CHECKCORRUPTIONINCUSTOMER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order = nullptr);
bool CHECKCORRUPTIONINSUPPLIER(DBFSERVER& t, std::string& text, rt::Array& rows, const OrderKey* order = nullptr);
bool CHECKCORRUPTIONINSTOCK(DBFSERVER& t, std::string& text, rt::Array& rows);
// kind 1: CRDRDTL / CRDRHDR, other: CR2DTL / CR2HDR.
bool CHECKCORRUPTIONINCRDRDTL(DBFSERVER& t, std::string& text, rt::Array& rows, int kind);
bool CHECKCORRUPTIONINCRDRHDR(DBFSERVER& t, std::string& text, rt::Array& rows, int kind);
// cash_memo: the CM layout; kind 1 CMHDR, 2 SIHDR, 3 TOHDR, 4 SI2HDR (rows
// only for the cash memo with 1 and the invoice layout with 2 to 4).
bool CHECKCORRUPTIONINSALES(DBFSERVER& t, std::string& text, bool cash_memo, rt::Array& rows, int kind);
// kind 1: PIHDR, other: TIHDR.
bool CHECKCORRUPTIONINPURCHASE(DBFSERVER& t, std::string& text, rt::Array& rows, int kind);
bool CHECKCORRUPTIONINPACKINGHDR(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINPACKINGDTL(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINCHLNHDR(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINACCOUNT(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINGRLEDGER(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINVHEADER(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINGLPART(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINLINK(DBFSERVER& t, std::string& text, rt::Array& rows);

// ---- The second edition's documents
// products: the product codes (a line whose PDCD is not among them is
// reported).
bool CHECKCORRUPTIONINCSTOCK(DBFSERVER& t, const Codes& products, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINCSALES(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINCPURCHASE(DBFSERVER& t, const Codes& suppliers, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINCCRDRHDR(DBFSERVER& t, std::string& text, rt::Array& rows);
bool CHECKCORRUPTIONINCCRDRDTL(DBFSERVER& t, std::string& text, rt::Array& rows);

// The codes of a field over a whole table (visible records), trailing
// blanks removed; the table is left at its end.
Codes codes_of(DBFSERVER& t, const rt::Symbol& field);

}  // namespace corruption
