// Documents another installation exported, read into rows: the first
// edition writes DOCEXPO.DBF, the retail product LPEXPO.DBF, one row per
// document value (series, number, item number 0 for the header and 1 up
// for the lines, row kind, column id, value). The table named by the user
// is checked (a file that is no table, lacks the export columns or is cut
// short is refused with what is wrong), copied into the company folder,
// every row given its target field there (FIELDID, "USELESS" for a column
// without one), and the rows grouped into one header row per document and
// one line row per document line over the structures of the field map
// (exchange/docimport/fieldmap.h), values converted to their fields' types.
#pragma once

#include <string>

#include "exchange/docimport/fieldmap.h"
#include "platform/runtime/value.h"

namespace docimport {

enum class Source { FirstEdition, Retail };

// "DOCEXPO.DBF" / "LPEXPO.DBF", and the name the path is kept under for
// the user ("IMPPATH.REP" / "IMPPATHLP.REP").
const char* table_name(Source s);
const char* saved_path_name(Source s);

struct ReadRequest {
    Source source = Source::FirstEdition;
    char kind = 'O';        // 'O' proforma, 'R' sales return, 'P' purchase
    std::string path;       // the export table
    std::string series;     // the series the documents get
    rt::Value date;         // the date they get
    std::string party;      // the party code they get
};

enum class ReadStatus {
    Read,       // read to its end
    NoPath,     // nothing to do, nothing to say
    WrongName,  // the path does not name the mode's table
    NoSeries,
    NoDate,
    NoParty,
    NoFile,      // no file at the path
    OwnFolder,   // the path is the company folder's own copy
    BadTable,    // no export table, or damaged: `problem` says what
    NotCopied,   // the copy into the company folder failed: `problem`
    NotOpened,   // the company folder's copy is in use elsewhere
};

struct ExportRead {
    ReadStatus status = ReadStatus::NoPath;
    std::string problem;
    FieldMap map;
    rt::Array head_rows;  // one per document (item number 0)
    rt::Array line_rows;  // one per document line
    long rows = 0;        // export rows read
    long unmapped = 0;    // rows whose column has no target field
};

// The checks before anything is read, in the window's order: path, table
// name (compared upper-cased), series, date, party.
ReadStatus check_request(const ReadRequest& r);

// PBSHOWDETAILSKN / PBSHOWDETAILSLP without the window: checks, copies,
// maps and reads. Any status but Read leaves the company folder's copy as
// it was when the check failed before the copy.
ExportRead read_exported(const ReadRequest& r);

// What is wrong with a file as an export table ("" when nothing): not a
// table, a column missing or of another type, records cut off.
std::string export_table_problem(const std::string& bytes, const char* name);

}  // namespace docimport
