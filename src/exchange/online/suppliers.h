// The supplier download: the store's partners on the online service written
// to "Supplier.CSV" in the company folder, and the service id (ESUP) filled
// in for every supplier of the master that has none and matches a partner,
// by name, city and phone, or else by its two drug-licence numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace exchange_online {

// The fields of a partner line (user type, user id, name, city, phone,
// address) and of a licence answer row (the user id second, the two
// licence numbers seventh and eighth).
inline constexpr size_t kPartnerFields = 6;
inline constexpr size_t kLicenceFields = 8;

// The partners whose licence numbers are the two given, as answer rows of
// fields; the caller says through `error` when the call failed.
using LicenceLookup =
    std::function<std::vector<std::vector<std::string>>(const std::string&, const std::string&, std::string& error)>;

struct SupplierDownload {
    std::string file;
    int partners = 0;                  // partner lines read
    std::vector<std::string> matched;  // "code: id" of each supplier given an id
    // Why the file could not be written; the failed licence calls and the
    // suppliers that could not be written, or why the answers were refused.
    std::string error;
    std::vector<std::string> problems;
};

// OMBRELDOWNLOADSUPPLIER's work over the answer's partner lines. The
// answers are data (answers.h): a partner line of another field count than
// six (a "|" inside a name would shift a user id into another column), a
// licence row of other than eight fields, a user id longer than ESUP or a
// field holding a control character refuses the download: problems holds
// its one message, no partner is counted, and neither the file nor the
// master is written. An empty name, city or phone of a partner matches
// nothing.
SupplierDownload download_suppliers(const std::vector<std::string>& partner_lines, const LicenceLookup& by_licence);

}  // namespace exchange_online
