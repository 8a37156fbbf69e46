// The conversion of a DOS-version print format into the Windows format
// language: the DOS file's text has old texts replaced by new ones, pair
// after pair, then is loaded as a text format. DOS formats name table fields
// through aliases ("&HDRTBL->PISEQNO"), which become calls of FV with the
// table's variable and the quoted field name ("FV(HDRTBL,"PISEQNO")"), and
// use a few names the Windows language spells otherwise.
//
// The converter keeps the pairs in MREPLSTRARR ({old text, new text}) and
// the text in MDATA. A pair replaces every occurrence of its old text,
// found in any letter case, by its new text in capitals, the search going
// on after the text put in; later pairs see what earlier ones left.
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
#pragma once

#include <string>

#include "platform/runtime/object.h"

class FORMATCONVERTWINDOW : public rt::Object {
    RT_CLASS(FORMATCONVERTWINDOW)
    RT_IVAR(MREPLSTRARR, MDATA)
    RT_METHOD(INIT, CONVERTFILE, GETWINFMTARRAY, GETFIELDSARRAY, GETEXTRAARRAY, GETFIELDSARRAYOFSERVER, STRTRAN,
              GETFONTARRAY, GETBARARRAY, GETCOMMANARRAY, GETOTHERARRAY, SEEKTRAN)
public:
    rt::Array MREPLSTRARR;
    std::string MDATA;

    rt::Value INIT(rt::Args a);
    // GETWINFMTARRAY(DOS file, line list by reference): the converted lines
    // of the file (written beside it with the extension ".Win" and loaded
    // as a text format). FALSE after the error box for an empty name.
    rt::Value GETWINFMTARRAY(rt::Args a);
    // CONVERTFILE(DOS file, new file): the conversion into a new format file
    // of its own, test-loaded; each name completed with the default folder
    // and ".DBF". FALSE after the error box of a name that is empty, the
    // same as the other, a DOS file missing or a new file already there;
    // TRUE once converted ("Completed..." or "Not Converted...").
    rt::Value CONVERTFILE(rt::Args a);
    // The pairs of the table fields of the running edition.
    bool GETFIELDSARRAY();
    // The pairs of the names the edition renames (some chosen by MDATA).
    bool GETEXTRAARRAY();
    // GETFIELDSARRAYOFSERVER(table, old prefix, new prefix): the pair
    // {old prefix + field, new prefix + field + '")'} of each field of the
    // table's class.
    rt::Value GETFIELDSARRAYOFSERVER(const rt::Value& table, const rt::Value& old_prefix, const rt::Value& new_prefix);
    // STRTRAN(text, old, new[, in quotes]): every whole-name occurrence of
    // old in code, in any case, by new in capitals; with in quotes TRUE also
    // those inside quoted texts.
    std::string STRTRAN(const rt::Value& text, const rt::Value& old_text, const rt::Value& new_text,
                        const rt::Value& in_quotes = {});
    // The pairs of the print attributes, box characters and commands.
    bool GETFONTARRAY();
    bool GETBARARRAY();
    bool GETCOMMANARRAY();
    // The user's pairs: each line of FMTCONV.TXT in the default folder sets
    // CSEARCH and CREPLACE (compiled as a stored text); a line that leaves
    // either empty adds none. A file with a line that does not compile adds
    // none at all, after the loader's error box.
    bool GETOTHERARRAY();
    // SEEKTRAN(text): every seek through an alias, ALIAS->(DBSEEK(key),
    // into a call (_DBSEEK(ALIAS,key) ("&" of a macro alias dropped).
    std::string SEEKTRAN(const rt::Value& text);

    // The converted lines of the file, appended to `lines`; false when the
    // name is empty.
    bool convert_file(const rt::Value& file, rt::Array& lines);
    // Appends one pair. Its kind: none for a pair of code names, "Q" for a
    // user's pair (quoted texts too), "F" for a table field's (a name of ten
    // characters takes the name characters written after it).
    void pair(const std::string& old_text, const std::string& new_text, const char* kind = nullptr);

private:
    // The file's text converted into MDATA (empty when it cannot be read).
    void convert_text(const std::string& path);
    // Writes MDATA whole to the file; false (after the error box) when it
    // cannot.
    bool write_data(const std::string& path);
};
