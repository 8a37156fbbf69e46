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
// The windows are in formats/windows (formatexchange.h): the export window
// of the format lists and the import window IMPORTFORMAT gather what the
// user typed into a FormatExport or a FormatImport, which run_export and
// run_import carry out here.
#pragma once

#include <string>

#include "platform/runtime/value.h"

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

// What the export window of a format list asks for: the format (its type
// and number) as the list stands on it, the folder and the text file's name
// as typed (blank: the exchange table).
struct FormatExport {
    std::string doc_type;
    int id = 0;
    std::string folder;
    std::string text_file;
};

// How the export window's OK ended.
enum class ExportEnd {
    Refused,     // no folder: told, nothing written, the window stays
    Written,     // the table or the text file is in the folder
    NotWritten,  // the folder or the file could not be made: told
};

// The export window's OK: a blank folder is refused ("Please Specify
// Path"), else the format is exported by export_format.
ExportEnd run_export(const FormatExport& r);

// What the import window asks for: the file and the description as typed,
// the text file's kind ("D" DOS, "W" Windows) and the format the
// description picked from the format list (its type and number; 0: none).
struct FormatImport {
    std::string file;
    std::string description;
    std::string kind;
    std::string doc_type;
    int id = 0;
    // A text file goes in as an accounts format (IMPORTTEXTFORMATAC).
    bool accounts_text = false;
};

// The import window's OK: the file and the format are checked ("Please
// Specify Import Path", "Please Specify Format Description", "File not
// Exist"), then an exchange table goes in by import_exchange_table and any
// other file as an old text format; "Completed" is told once the lines are
// stored. FALSE (the window stays) when a check or the import stopped.
bool run_import(const FormatImport& r);

}  // namespace formats::exchange
