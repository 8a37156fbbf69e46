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
// table's order. Given `order`, it reads the table once from its first
// record in record order and gives its findings in the order of the keys
// that `order` makes of each record (equal keys in record order): an order
// kept in memory, so that nothing is added to the index files other
// stations use, and one sequential pass. The key function is called once
// for every record, so it may gather what else the caller needs of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/dbfserver.h"

namespace corruption {

using OrderKey = std::function<std::string(DBFSERVER&)>;
// Codes of a master table as stored with trailing blanks removed.
// Looked up by text or by a view of one.
struct CodeHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using Codes = std::unordered_set<std::string, CodeHash, std::equal_to<>>;

// TRUE when the text holds a character below 32 or above 126 (8-bit).
bool CHECKSTRCURR(const std::string& text);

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
Codes codes_of(DBFSERVER& t, const char* field);

}  // namespace corruption
