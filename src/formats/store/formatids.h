// Format ids and the look-ups of a format's master row that are data: the
// next id (GEN_FMTID, one sequence for every document type) and the search
// for the master row of a document type's format file.
#pragma once

#include <cstdint>
#include <string>

class FORMAT;

namespace formats {

// The next format id: the highest id among the master rows plus 1 (1 for
// an empty table), read through a format table of its own. An id above
// 99999 is answered as 0. A caller that adds the master row itself reads
// the id, and commits the row with it, while it holds the company's
// settings::FormatIdClaim (as FORMAT:APPENDRECORD does): else another
// station may take the same id meanwhile.
int32_t GEN_FMTID();

// Whether a row of the table, read from its first row to its last in the
// order in force, has the document type and, in the first 40 characters of
// FMTLINE trimmed and in capitals, the file name (trimmed and in capitals).
// The table is left on the row found, or at its end.
bool has_format_file(FORMAT& table, const std::string& doc_type, const std::string& file);

// GEN_FMTID for calls by name (the format table's APPENDRECORD, formats).
void register_format_ids();

}  // namespace formats
