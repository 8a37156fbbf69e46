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
    // Why the file could not be written, the lines and rows left out (not
    // of their field count) and the failed licence calls.
    std::string error;
    std::vector<std::string> problems;
};

// OMBRELDOWNLOADSUPPLIER's work over the answer's partner lines. A line of
// another field count than six is named and not used, so that a "|" inside
// a name can never shift a user id into another column; an empty name,
// city or phone of a partner matches nothing.
SupplierDownload download_suppliers(const std::vector<std::string>& partner_lines, const LicenceLookup& by_licence);

}  // namespace exchange_online
