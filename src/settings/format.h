// FORMAT: the print-format table "FORMAT.DBF" (index file "FORMATS.CDX") of
// the company folder. A format is one master row (line number -1: document
// type, number, description, file name, layout kind) and its lines, stored
// in pieces of 255 characters under the same number by the print-format
// engine.
#pragma once

#include <string>

#include "core/dbfserver.h"

class FORMAT : public DBFSERVER {
    RT_CLASS(FORMAT)
public:
    // The index file is "FORMATS.CDX", not named after the table.
    std::string INDEXFILENAME() const override { return "FORMATS.CDX"; }

    // Adds the master row of a new format (document type code, description,
    // file name, layout kind: 0 plain stationery, else pre-printed) and
    // answers its number, the highest master number plus 1. The order and
    // filter in force stay; the new row is current. Answers 0, adding
    // nothing, when the row could not be added or the next number would not
    // fit the three digits of FMTID (above 999); committing is the caller's.
    int32_t APPENDRECORD(const rt::Value& doc_type, const rt::Value& description, const rt::Value& file,
                         const rt::Value& layout);
    // Whether the format has at least one line row; order, filter and
    // record stay as they were.
    bool ISFORMATEXIST(const rt::Value& number);

    // On a master row: the description, the file name (first 40
    // characters), and "Plain" or "Pre-Printed".
    std::string FMTDESC();
    std::string FMTFILE();
    std::string FMTTYPEDESC();
};

// EXFORMAT: the exchange table "EXFORMAT.DBF" through which one format's
// line rows go from one company to another: the fields of FORMAT, and one
// tag FMT_CD (format number, block, line number) over every row, in
// "ExFormat.CDX", made by the import on the table it reads. Opened on a
// file of another folder by giving the whole name.
class EXFORMAT : public FORMAT {
    RT_CLASS(EXFORMAT)
public:
    // Named after the table, as tables are by default.
    std::string INDEXFILENAME() const override { return DBFSERVER::INDEXFILENAME(); }
};

namespace settings {

// The next format number: the highest number among the master rows plus 1
// (1 when there is none), read through an instance of its own.
int32_t next_format_id();

}  // namespace settings
