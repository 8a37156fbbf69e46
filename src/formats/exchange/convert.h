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
// on after the text put in; later pairs see what earlier ones left, so a
// later pair can repair what a shorter earlier one did to a longer name.
#pragma once

#include <string>

#include "platform/runtime/object.h"

class FORMATCONVERTWINDOW : public rt::Object {
    RT_CLASS(FORMATCONVERTWINDOW)
    RT_IVAR(MREPLSTRARR, MDATA)
    RT_METHOD(INIT, GETWINFMTARRAY, GETFIELDSARRAY, GETEXTRAARRAY, GETFIELDSARRAYOFSERVER, STRTRAN)
public:
    rt::Array MREPLSTRARR;
    std::string MDATA;

    rt::Value INIT(rt::Args a);
    // GETWINFMTARRAY(DOS file, line list by reference): the converted lines
    // of the file (written beside it with the extension ".Win" and loaded
    // as a text format). FALSE after the error box for an empty name.
    rt::Value GETWINFMTARRAY(rt::Args a);
    // The pairs of the table fields of the running edition.
    bool GETFIELDSARRAY();
    // The pairs of the names the edition renames (some chosen by MDATA).
    bool GETEXTRAARRAY();
    // GETFIELDSARRAYOFSERVER(table, old prefix, new prefix): the pair
    // {old prefix + field, new prefix + field + '")'} of each field of the
    // table's class.
    rt::Value GETFIELDSARRAYOFSERVER(const rt::Value& table, const rt::Value& old_prefix, const rt::Value& new_prefix);
    // STRTRAN(text, old, new): every occurrence of old, in any case, by new
    // in capitals.
    std::string STRTRAN(const rt::Value& text, const rt::Value& old_text, const rt::Value& new_text);

    // The converted lines of the file, appended to `lines`; false when the
    // name is empty.
    bool convert_file(const rt::Value& file, rt::Array& lines);
    // Appends one pair.
    void pair(const std::string& old_text, const std::string& new_text);
};
