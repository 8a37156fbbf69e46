// Program version ids: nine digits, three zero-padded parts of three digits
// each ("013002004" is version 13.2.4), compared by their numeric value;
// and the check of the company's version table that tells the parameter
// table's readers when its orders must be rebuilt.
#pragma once

#include <string>
#include <string_view>

// CVERSION2CVERID(version text, prefix): the version id of a text such as
// "V13.2.4". The characters before the first digit go to *prefix (when
// given). A text without any digit gives "000000000"; digits without a
// point give the empty text.
std::string CVERSION2CVERID(std::string_view version, std::string* prefix = nullptr);

// CHKVERINFO(version id): TRUE when the current company folder has no
// version table "VERINFO.DBF", or when none of its rows holds a version id
// numerically greater than the given one. A missing "VERINFO.CDX" gets its
// two orders.
bool CHKVERINFO(std::string_view version_id);

namespace settings {

// The numeric value of a version id (or of its first characters).
double version_number(std::string_view id);

// The company data version: the numeric value of the first six characters
// of the highest version id in the company's version table (13002 for
// version 13.2); 0 for an empty table. *found tells whether the table exists.
// A table that exists but cannot be opened counts as recent data (the
// largest value).
double company_data_version(bool* found = nullptr);

}  // namespace settings
