// The CSV import format definitions as data: the program fields of each
// record kind of the interchange document, the value formats a field may be
// written in, the column choices a definition line offers (the headings of
// a sample file, or spreadsheet column letters), and the exchange of
// definitions as files, one file per definition.
//
// Exchange file: the definition's name trimmed + ".CSV". Every record ends
// with CR LF; fields are separated by the character 26. Record 1 is the
// header (name, separator, path, header data, column headings, footer
// data: "T" / "F"), every further record one line (name, separator, record
// type, program field, column caption, column number, value format, width).
// Character fields are written padded to their width, readers trim.
//
// Definitions are linked to their lines by name, so an import of a name the
// company already has would put a second header beside the first and mix
// the file's lines into those there: the import refuses such a definition
// or replaces it, as the caller chooses. A definition is imported whole or
// not at all (the undo log of the application core).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace csvformats {

// GETMRWLINFO(record type): the program fields of "H", "T" or "F" as pairs
// {caption, caption}; no argument: the three lists joined; anything else: empty.
rt::Array GETMRWLINFO(rt::Args a);
// GETFORMATID(caption): the value formats of a program field, {text, code}
// pairs; never empty (" ", "Z" for a field without formats).
rt::Array GETFORMATID(const rt::Value& caption);
// READHEADER(path, separator): the headings of the file's first line (the
// text before the first CR LF, its punctuation dropped but "." and ","),
// {heading, column number} pairs; an empty cell keeps its number.
rt::Array READHEADER(const rt::Value& path, const rt::Value& separator);
// READFROMEXCEL(): "Column (A )" to "Column (CZ)", numbered 1 to 104.
rt::Array READFROMEXCEL();

// The punctuation a heading loses (codes 33 to 47 but "." and ",", 58 to 64,
// 91 to 96, 123 to 126, and 26).
std::string without_punctuation(const std::string& text);

struct ExportedDefinitions {
    std::vector<std::string> written;  // paths
    std::vector<std::string> failed;   // "name: reason"
    std::vector<std::string> kept;     // files there already, not replaced
};
// Asked with the path of each file that is there already: true replaces it.
// Without it nothing that is there is replaced.
using MayReplace = std::function<bool(const std::string&)>;
// Writes each named definition (names as stored; compared trimmed and
// upper-cased) into its file in the folder, the name trimmed and ".CSV".
// A name that could not name a file in the folder (os::file_name_problem:
// a separator, a drive, "..") is refused, named in `failed`.
ExportedDefinitions export_definitions(const std::string& folder, const std::vector<std::string>& names,
                                       const MayReplace& may_replace = {});
// The writing of one such file of a definition or query named `name`.
void write_named_file(ExportedDefinitions& out, const std::string& folder, const std::string& name,
                      const std::string& text, const MayReplace& may_replace);

// The definition name a file carries: the file name trimmed, less its last
// four characters.
std::string definition_name(const std::string& file_name);
// The names among the files' definitions that the company has already.
std::vector<std::string> definitions_present(const std::vector<std::string>& file_names);

enum class Duplicate { Refuse, Replace };

struct ImportedDefinitions {
    std::vector<std::string> imported;    // names added
    std::vector<std::string> replaced;    // names whose definition was replaced
    std::vector<std::string> refused;     // names the company had, left as they were
    std::vector<std::string> unreadable;  // "file: reason"
};
// Reads the files of the folder back into the definition tables.
ImportedDefinitions import_definitions(const std::string& folder, const std::vector<std::string>& file_names,
                                       Duplicate duplicate);

// The header rows whose name, trimmed and upper-cased, is that of the name
// given, the row numbered but aside.
std::vector<long> headers_named(const std::string& name, long but = 0);
// Removes the definition of that name: its header rows (the row numbered
// keep aside) and every line of that name, all or none. "" when done, else
// why nothing was removed.
std::string remove_definition(const std::string& name, long keep = 0);

// Registers GETMRWLINFO, GETFORMATID, READHEADER, READFROMEXCEL and
// GENMENUID (queries.h) by name.
void register_functions();

}  // namespace csvformats
