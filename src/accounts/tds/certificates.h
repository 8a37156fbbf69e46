// TDS certificates and their entries: the party's entries of a period that
// are in no certificate, one per voucher, offered for a certificate (the
// voucher pick list's rows); the picked ones given the certificate's number
// one record at a time under their locks; a deleted certificate's entries
// freed again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace accounts::tds {

// One entry offered for a certificate.
struct FreeEntry {
    std::string party, series, number;  // as stored: 7, 3 and 6 characters
    double amount = 0;                  // paid or credited
    int64_t entry_no = 0;
    std::string text;  // the pick list's line: party, series "-" number and the amount
    bool picked = true;
};

// The party's entries dated from..to (inclusive, in code and date order)
// that are in no certificate, the first of each voucher only.
std::vector<FreeEntry> free_entries(const std::string& party, int32_t from, int32_t to);

// Gives each picked entry the certificate's number; an entry whose record
// cannot be locked is left out, and so is one that is no longer as the
// list offered it (taken into a certificate, removed, or its number given
// to another entry at another station meanwhile). The number of entries
// linked.
int link_entries(const std::vector<FreeEntry>& entries, int64_t certificate);

// Frees every entry of the certificate; one that cannot be locked stays
// linked (and one that left it meanwhile is not touched). The number freed.
int release_entries(int64_t certificate);

// Whether an entry with that certificate number may be removed (it is in
// no certificate).
inline bool entry_removable(int64_t certificate) { return certificate == 0; }

}  // namespace accounts::tds
