// The conversion of a DOS-version print format into the Windows format
// language: the DOS file's text has old texts replaced by new ones, pair
// after pair, then is loaded as a text format. DOS formats name table fields
// through aliases ("&HDRTBL->PISEQNO"), which become calls of FV with the
// table's variable and the quoted field name ("FV(HDRTBL,"PISEQNO")"), and
// use a few names the Windows language spells otherwise.
//
// A conversion keeps the pairs ({old text, new text}, the window's
// MREPLSTRARR) and the text (its MDATA). A pair replaces every occurrence of
// its old text, found in any letter case, by its new text in capitals, the
// search going on after the text put in; later pairs see what earlier ones
// left.
//
// A pair matches whole names only: an old text that begins (ends) with a
// letter, digit or "_" is not found where the text goes on with one before
// (after) it, and "#" is not found inside a run of "#", so "_EXP" leaves
// "_EXP_OFF" to its own pair, "Int(" leaves "Print(" alone and the "##" of
// a picture stays. The program's own pairs match code only, never inside a
// quoted text or a comment line; the pairs a user writes into FMTCONV.TXT
// match inside quoted texts too, since printed words are what they rename.
// A field's pair of a ten-character name takes the rest of a longer name
// written after it: the old language read only the first ten characters.
//
// The conversion is plain data work: the import of old text formats runs it
// directly, and the conversion window "Format File Conversion"
// (formats/windows) runs it over what the user typed.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace formats::exchange {

class DosConversion {
public:
    // The conversion keeps its pairs and its text in the caller's variables
    // (a window's fields, or the caller's own).
    DosConversion(rt::Array& pairs, std::string& data) : pairs_(pairs), data_(data) {}

    // The converted lines of a DOS file, the name completed with the default
    // folder and ".DBF" (GETWINFMTARRAY): the text is written beside it under
    // its name up to the point with ".Win" and loaded as a text format into
    // `lines`. False after the error box for an empty name. A DOS file that
    // cannot be read gives no lines and leaves an earlier ".Win" as it was;
    // a ".Win" that cannot be written is said and gives no lines.
    bool win_lines(const rt::Value& file, rt::Array& lines);

    // The conversion into a format file of its own (CONVERTFILE): each name
    // completed with the default folder and ".DBF". False after the error
    // box of a name that is empty, the same as the other, a DOS file missing
    // or a new file already there, a DOS file that cannot be read or a new
    // file that cannot be written whole (none is then left); true once the
    // new file is written and test-loaded ("Completed..." or "Not
    // Converted..."). `owner` owns the loader's error box.
    bool into_new_file(const std::string& dos_file, const std::string& new_file, const rt::Value& owner);

    // The pairs of the table fields of the running edition (GETFIELDSARRAY).
    bool field_pairs();
    // The pairs of the names the edition renames, some chosen by the text
    // as read (GETEXTRAARRAY).
    bool extra_pairs();
    // The pair {old prefix + field, new prefix + field + '")'} of each field
    // of the table's class (GETFIELDSARRAYOFSERVER).
    void field_pairs_of(const rt::Value& table, const rt::Value& old_prefix, const rt::Value& new_prefix);
    // The pairs of the print attributes, box characters and commands
    // (GETFONTARRAY, GETBARARRAY, GETCOMMANARRAY).
    bool font_pairs();
    bool bar_pairs();
    bool command_pairs();
    // The user's pairs (GETOTHERARRAY): each line of FMTCONV.TXT in the
    // default folder sets CSEARCH and CREPLACE (compiled as a stored text); a
    // line that leaves either empty adds none. A file with a line that does
    // not compile adds none at all, after the loader's error box, whose
    // owner is `owner`.
    bool user_pairs(const rt::Value& owner);

    // Appends one pair. Its kind: none for a pair of code names, "Q" for a
    // user's pair (quoted texts too), "F" for a table field's (a name of ten
    // characters takes the name characters written after it).
    void pair(const std::string& old_text, const std::string& new_text, const char* kind = nullptr);

    // The file read whole into the text, the pairs built anew and applied,
    // then the seeks. False when the file cannot be read (the text is then
    // empty and nothing is converted).
    bool convert(const std::string& path, const rt::Value& owner);

private:
    // Writes the text whole under the name; false (after the error box,
    // with no part of the file left) when it cannot.
    bool write_text(const std::string& path) const;

    rt::Array& pairs_;
    std::string& data_;
};

// Every whole-name occurrence of the old text in code, in any case, by the
// new text in capitals (STRTRAN); with `in_quotes` also those inside quoted
// texts.
std::string replace_names(const std::string& text, const std::string& old_text, const std::string& new_text,
                          bool in_quotes = false);

// Every seek through an alias, ALIAS->(DBSEEK(key), into a call
// (_DBSEEK(ALIAS,key) ("&" of a macro alias dropped) (SEEKTRAN).
std::string convert_seeks(const std::string& text);

}  // namespace formats::exchange
