// XMLBASE: one DBF table and one XML data-set file, converted either way
// through libxml2.
//
// The file: the root element NewDataSet; optionally (the reader needs it)
// the table description, a Table element with the table's Name and one
// Field element per field (Name, type, len, dec, minOccurs); one element
// per record, named by the data set (the DBF file name in upper case
// without ".DBF"), holding one element per field named by the field and
// holding its value. The writer puts the whole document on one line with
// four blanks of indentation per level and no line end, every element in
// start and end tag form; the data set's peers read it in that form.
//
// Text goes out as XML: the table's code page 437 bytes converted to UTF-8
// and the file declared so; "&", "<", ">" and a carriage return written
// as references, apostrophes and quotes as they are, so that any parser
// reads back the text that was in the table. The reader takes the
// encoding the file declares (UTF-8 when it declares none; a file without
// a declaration that is not UTF-8 is read as code page 437, the way
// earlier versions wrote it), decodes references and stores the text in
// the table's code page.
//
// Writing: construct (DBF folder, XML folder, DBF file, XML file),
// OPENDBF(structure), CREATEPAGE, CLOSE. The file is written beside its
// final name and put in its place when it is whole: a write that fails
// leaves the earlier file as it was.
// Reading: construct (table folder, XML folder, -, XML file), READPAGE,
// CLOSE. The table (the folder, the first four characters of the table's
// name and "xx.DBF") is made beside its final name too and replaces an
// earlier one only when the whole file was read.
//
// Either way outcome() tells how the run ended: a file that stops early,
// is not well-formed, asks for a document type or entities, holds no
// table description, a value XML cannot carry, or a value its field cannot
// hold (a text longer than the field, a text that is no number or too wide
// a number, a date not written yyyymmdd) ends the run with the problem and
// its place (line and column of the file, or the record and field of the
// table). The table and its memo take their places together, under the
// core's swap marker.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/xml/xmlbase.names.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

class DBSERVER;

namespace xmlset {

class FILEOBJECT;

// Folder text trimmed and ending in exactly one backslash ("" gives "\").
std::string ADDBACKSLASH(const std::string& folder);
// Lets the windows handle the events already waiting; TRUE.
bool YIELD();

class XMLBASE : public rt::Object {
    RT_CLASS(XMLBASE)
    RT_IVAR(CXMLPATH, OSERVER, LCANCELLED, AFIELDLIST, CDATASETNAME, LMEMO, CCONVTYPE)
    RT_METHOD(INIT, OPENDBF, CREATEPAGE, READPAGE, CLOSE, WRITESCHEMA, LOADSCHEMA)
    RT_ACCESS(FULLPATH, SOURCEFILE, FILENAME, DBFFILENAME)
    RT_ASSIGN(FILEPATH, XMLPATH, SOURCEPATH, FILENAME)
public:
    // How a conversion ended.
    struct Outcome {
        bool done = false;    // the run went to its end and the file or table is in place
        std::string problem;  // what stopped it ("" when done or not run)
        long line = 0;        // where in the XML file (reading; 0 when not known)
        long column = 0;
        uint64_t records = 0;  // records written or read
        std::string file;      // the XML file written, or the table made
    };

    XMLBASE();
    ~XMLBASE() override;

    std::string CXMLPATH;
    rt::Value OSERVER;
    bool LCANCELLED = false;
    rt::Array AFIELDLIST;
    std::string CDATASETNAME;
    bool LMEMO = false;
    std::string CCONVTYPE;

    // INIT(DBF folder, XML folder, DBF file, XML file).
    rt::Value INIT(rt::Args a);
    // OPENDBF(structure): the source table, shared and read-only.
    rt::Value OPENDBF(rt::Args a);
    rt::Value CREATEPAGE(rt::Args a);
    rt::Value READPAGE(rt::Args a);
    rt::Value CLOSE(rt::Args a);
    // The table description at the current level; no run writes it.
    rt::Value WRITESCHEMA(rt::Args a);
    rt::Value LOADSCHEMA(rt::Args a);

    std::string FULLPATH();
    std::string SOURCEFILE();
    std::string FILENAME() { return CXMLFILE; }
    std::string DBFFILENAME();
    rt::Value FILEPATH(const rt::Value& v);
    rt::Value XMLPATH(const rt::Value& v);
    rt::Value SOURCEPATH(const rt::Value& v);
    rt::Value FILENAME(const rt::Value& v);

    const Outcome& outcome() const { return outcome_; }
    // The table descriptions read: {name, {field rows}} each.
    const rt::Array& tables() const { return ATABLES; }
    // The type text of a field row ({name, type, len, dec}).
    static std::string XMLFIELDTYPE(const rt::Array& row);

private:
    struct Writer;
    struct Reader;
    friend struct Writer;
    friend struct Reader;
    void fail(const std::string& problem, long line = 0, long column = 0);
    void close_all();
    void read_with(Reader& rd, const char* encoding, bool& declared);

    std::string CDBFPATH, CSRCPATH, CXMLFILE, CDBFFILE;
    rt::Value OXMLFILE;
    uint32_t NLEVEL = 0;
    rt::Array ATABLES;
    bool LERROR = false;
    std::unique_ptr<Writer> writer_;  // while WRITESCHEMA may be called inside a run
    Outcome outcome_;
};

}  // namespace xmlset
