// Moving a format between companies: the line rows of one format are
// written into the exchange table EXFORMAT.DBF of a chosen folder (or, given
// a file name, into an old-layout text file), and read back from such a
// table (or from an old text format file) into a format the user picks by
// its description, whose lines they replace.
//
// The export is written whole under a working name and takes its name only
// when complete, so a folder never holds part of an export under the name
// an import looks for. The import reads a copy of the table in a working
// folder of its own (the source, a floppy or another company's folder, is
// only read), refuses a table cut short or without the format table's
// fields, loads the whole format before it writes, and writes through the
// guard of formatguard.h.
//
// Windows: the export window is a parameter data window of the format list
// (FORMATDESCBROWSER: EXPORTFORMAT, its OK EXPORTUPDATEPARAM, EXPORTSTART,
// and the text form's GETBLOCKID and GETONEBLOCK), entered into the list's
// class by add_list_exchange_methods; the import window is the class
// IMPORTFORMAT, the event target of a parameter data window it opens.
#pragma once

#include <string>

#include "formats/lookups.h"
#include "platform/runtime/object.h"

class DBFSERVER;

namespace formats::exchange {

// EXPORTSTART of a format (its type and number) into the folder: the
// exchange table when `text_file` is empty, else that text file (".PRN"
// when it has no extension). Folder errors were shown; FALSE then.
bool export_format(const std::string& doc_type, int id, const std::string& folder, const std::string& text_file);

// EXPORTSTART of the accounts format list: as export_format, the text file
// holding the blocks of `blocks` ({caption, block name} rows, the first
// line's block first), each stored under its own name.
bool export_listed_format(const std::string& doc_type, int id, const std::string& folder, const std::string& text_file,
                          const rt::Array& blocks);

// How an import ended.
enum class ImportEnd {
    Stored,   // the format's lines were replaced
    Stopped,  // a check failed or the user said No; told in a box
};

// The import of a dBase exchange table into format `id` of type `doc_type`.
ImportEnd import_exchange_table(const std::string& file, const std::string& doc_type, int id);

// Adds EXPORTFORMAT, EXPORTUPDATEPARAM, EXPORTSTART, GETBLOCKID, GETONEBLOCK
// and IMPORTFORMAT to the format list's class. The list keeps the folder
// and file name in its MPATH and MFILENAME and the window in OPARAMWINDOW;
// the format is its server's current row.
void add_list_exchange_methods(rt::Class& list_class);

}  // namespace formats::exchange

// The import window's target: the import of a format from an exchange table
// or an old text format file, on a parameter data window "Import Format".
class IMPORTFORMAT : public rt::Object {
    RT_CLASS(IMPORTFORMAT)
    RT_IVAR(OWNER, OPARAMWINDOW, MFILENAME, MFMTDESC, MFORMATTYPE, MFMTSR, MFMTID, BLOCKSARRAY)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, TBSLEVALID_MFMTDESC)
public:
    rt::Value OWNER;
    rt::Value OPARAMWINDOW;
    std::string MFILENAME;
    std::string MFMTDESC;
    std::string MFORMATTYPE;
    std::string MFMTSR;
    int32_t MFMTID = 0;
    rt::Array BLOCKSARRAY;
    // The lookup edit of the "Import As" row and the format list it opens
    // (null: a plain edit).
    const char* description_lookup = formats::format_lookup(formats::FormatBook::Print).edit;
    const char* description_list = formats::format_lookup(formats::FormatBook::Print).list;
    // A text file goes in as an accounts format (IMPORTTEXTFORMATAC).
    bool accounts_text = false;

    // INIT(owner).
    rt::Value INIT(rt::Args a);
    // Draws the rows and shows the window (which returns at once).
    rt::Value SHOW(rt::Args a);
    // The window's OK: FALSE keeps it open.
    bool PUSHOKBUTTON(const rt::Value& window);
    // The chosen format's master row gives the target.
    rt::Value TBSLEVALID_MFMTDESC(rt::Args a);
};
