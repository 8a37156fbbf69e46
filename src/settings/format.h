// FORMAT: the print-format table "FORMAT.DBF" (index file "FORMATS.CDX") of
// the company folder. A format is one master row (line number -1: document
// type, number, description, file name, layout kind) and its lines, stored
// in pieces of 255 characters under the same number by the print-format
// engine.
#pragma once

#include <memory>
#include <string>

#include "core/dbfserver.h"
#include "settings/format.names.h"

namespace dbf {
class FileClaim;
}

class FORMAT : public DBFSERVER {
    RT_CLASS(FORMAT)
    RT_METHOD(APPENDRECORD, ISFORMATEXIST)
    RT_ACCESS(FMTDESC, FMTFILE, FMTTYPEDESC)
public:
    // The index file is "FORMATS.CDX", not named after the table.
    std::string INDEXFILENAME() const override { return "FORMATS.CDX"; }

    // Adds the master row of a new format (document type code, description,
    // file name, layout kind: 0 plain stationery, else pre-printed) and
    // answers its number, the highest master number plus 1. The number is
    // taken and the row added and committed under the company's format id
    // claim (settings::FormatIdClaim), so two stations adding formats at
    // once get two numbers. The order and filter in force stay; the new row
    // is current and keeps the record lock of its append, for the caller to
    // let go (COMMITANDUNLOCK). Answers 0, adding nothing, when the claim
    // or the row could not be had or the next number would not fit the
    // three digits of FMTID (above 999).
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

    // What a table of formats just made gets (POSTCHANGENEWDBF): the format
    // store's own formats once the store gave its function here at start-up,
    // nothing before.
    using Created = bool (*)(FORMAT& table);
    static void set_created(Created fn);
    rt::Value POSTCHANGENEWDBF(rt::Args a) override;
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
// (1 when there is none), read through an instance of its own. The number
// is only this station's while it holds the FormatIdClaim and until the
// master row with it is committed.
int32_t next_format_id();

// The claim on the format numbers of a company. A format's number is the
// highest one in the format table plus 1, which every station reads for
// itself: a station reads it, and adds and commits the master row with it,
// while it holds this claim, and the stations of the company (and the
// threads of one station) that add formats take it in turn. The claim is a
// claim file beside the table (FORMAT.LCK, dbf::FileClaim): the table's
// records, its indexes and the record locks of the stations are left as
// they are, and a claim file left by a station that died keeps nobody out.
// A thread that holds the claim on a table already holds it again (a form
// that holds it may add a format through FORMAT:APPENDRECORD).
class FormatIdClaim {
public:
    // Claims the numbers of the company of the format table, which is open,
    // waiting for another station as for a record lock: the lock tries,
    // then the question whether to keep trying. held() is FALSE when the
    // table is not open, no claim file can be made beside it or the user
    // stopped waiting.
    explicit FormatIdClaim(DBFSERVER& table);
    ~FormatIdClaim();
    FormatIdClaim(const FormatIdClaim&) = delete;
    FormatIdClaim& operator=(const FormatIdClaim&) = delete;

    bool held() const { return claim_ != nullptr; }

private:
    std::string path_;
    std::shared_ptr<dbf::FileClaim> claim_;
};

}  // namespace settings
