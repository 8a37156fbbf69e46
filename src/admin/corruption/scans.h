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
// table's order; given `visit`, it goes to those record numbers instead, in
// that order (an order kept in memory, so that nothing is added to the
// index files other stations use).
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "core/dbfserver.h"

namespace corruption {

using Visit = std::vector<long>;
// Codes of a master table as stored with trailing blanks removed.
using Codes = std::unordered_set<std::string>;

// TRUE when the text holds a character below 32 or above 126 (8-bit).
bool CHECKSTRCURR(const std::string& text);

// ---- Both editions' masters, the first edition's documents, the accounts
bool CHECKCORRUPTIONINPRODUCT(DBFSERVER& t, std::string& text, rt::Array& rows, const Visit* visit = nullptr);
// The batch table and then the EXBATCH table of the company (opened and
// closed here; a missing file is scanned as an empty one).
bool CHECKCORRUPTIONINBATCH(DBFSERVER& t, std::string& text, rt::Array& rows, const Visit* visit = nullptr);
bool CHECKCORRUPTIONINCUSTOMER(DBFSERVER& t, std::string& text, rt::Array& rows, const Visit* visit = nullptr);
bool CHECKCORRUPTIONINSUPPLIER(DBFSERVER& t, std::string& text, rt::Array& rows, const Visit* visit = nullptr);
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
// The visible record numbers of a table ordered by a key of each record
// (ties in record order); the table is left at its end.
Visit ordered_by(DBFSERVER& t, const std::function<std::string(DBFSERVER&)>& key);

}  // namespace corruption
