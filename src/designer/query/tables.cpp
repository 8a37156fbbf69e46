/*
 * Describes the five tables of a stored query to the runtime and keeps the query's long texts.
 * Constant declarations give a table's columns and index tags, and static_class turns them into a
 * runtime class derived from DBFSERVER. A text too long for one NOTE column is stored as several
 * records under one key: UPDATENOTE cuts it up, GETNOTE finds the first piece and joins those that
 * follow. Both build the key with note_key and need the table set to the order Qry_No.
 */
#include "designer/query/tables.h"

#include <vector>

#include "core/names.cls.h"
#include "core/storedfields.h"
#include "core/tabledecl.h"
#include "designer/query/tables.names.h"
#include "platform/runtime/strfuncs.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace QRYMAST_decl {

constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", "QryCode", &fsc::CHARACTER6},
    {"QRYNAME", "QryName", &fsc::CHARACTER30},
};
constexpr core::TagDecl kTags[] = {{"Qry_CD", "QRYCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"QryMast.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QRYMAST_decl

namespace QRYFILES_decl {

// The level is declared under the name LOOPLEVEL; the designer reads and
// writes it by its stored name FILELEVEL, which the table answers as well.
constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", "QryCode", &fsc::CHARACTER6},        {"FILENAME", "FileName", &fsc::CHARACTER8},
    {"INDEXORDER", "IndexOrder", &fsc::CHARACTER10}, {"LOOPLEVEL", "FileLevel", &fsc::NUMERIC3},
    {"RELATION", "Relation", &fsc::CHARACTER8},      {"CBRELATION", "CBRelation", &fsc::CHARACTER255},
};
constexpr core::StoredField kStoredFields[] = {{"FILELEVEL", "LOOPLEVEL"}};
static_assert(core::stored_as_declared(kFields, kStoredFields));
// The level is filled with zeros to three digits because the key is compared as text: level 2
// gives "002" and sorts before "010", where a plain "2" would come after "10".
constexpr core::TagDecl kTags[] = {{"Qry_CD", "QRYCODE+PadL(FileLevel,3,\"0\")"}};
// The index file does not bear the table's name; INDEXFILENAME of QRYFILES returns the same name
// in capitals, so the two change together.
constexpr core::IndexDecl kIndexes[] = {{"QryFileDtl.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QRYFILES_decl

namespace QRYDTL_decl {

// The print condition is declared under the name PRNIT; its stored name
// PRINT reads and writes it as well.
constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", "QryCode", &fsc::CHARACTER6},   {"COLUMNNO", "ColumnNo", &fsc::NUMERIC3},
    {"TYPE", "Type", &fsc::CHARACTER1},         {"FIELDNAME", "FieldName", &fsc::CHARACTER25},
    {"CAPTION", "Caption", &fsc::CHARACTER30},  {"FIELDTYPE", "FieldType", &fsc::CHARACTER1},
    {"WIDTH", "Width", &fsc::NUMERIC3},         {"DECIMALS", "Decimals", &fsc::NUMERIC2},
    {"CDBLOCK", "CDBlock", &fsc::CHARACTER255}, {"PRNIT", "Print", &fsc::CHARACTER255},
};
// Str sets the number flush right behind blanks, so column 2 sorts before column 10 within a
// query.
constexpr core::TagDecl kTags[] = {{"Qry_CD", "QRYCODE+Str(COLUMNNO)"}};
constexpr core::IndexDecl kIndexes[] = {{"QryDtl.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QRYDTL_decl

namespace QRYPARAM_decl {

constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", "QryCode", &fsc::CHARACTER6},     {"ROW", "Row", &fsc::NUMERIC5_2},
    {"COLUMN", "Column", &fsc::NUMERIC5_2},       {"CAPTION", "Caption", &fsc::CHARACTER30},
    {"CAPWIDTH", "CapWidth", &fsc::NUMERIC3},     {"VARNAME", "VarName", &fsc::CHARACTER30},
    {"VARTYPE", "VarType", &fsc::CHARACTER20},    {"WIDTH", "Width", &fsc::NUMERIC3},
    {"FIELDSPC", "FieldSpc", &fsc::CHARACTER40},  {"UEXTRA", "uExtra", &fsc::CHARACTER255},
    {"ACTCLASS", "ActClass", &fsc::CHARACTER40},  {"LRETVAL", "lRetVal", &fsc::LOGICALFS},
    {"PARAMTYPE", "ParamType", &fsc::CHARACTER1},
};
// The key is the code alone, so the prompts of a query share one key and come in record order.
constexpr core::TagDecl kTags[] = {{"Qry_CD", "QRYCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"QryParam.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QRYPARAM_decl

namespace QRYNOTE_decl {

constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", "QryCode", &fsc::CHARACTER6},
    {"QRYBLOCK", "QryBlock", &fsc::CHARACTER1},
    {"LEVEL", "Level", &fsc::NUMERIC3},
    {"NOTE", "Note", &fsc::CHARACTER255},
};
// note_key builds this same value: code "AB", kind "B" and number 1 give "AB    B001", ten
// characters. A change to the expression must be made there too.
constexpr core::TagDecl kTags[] = {{"Qry_No", "QryCode+QryBlock+PadL(Level,3,\"0\")"}};
constexpr core::IndexDecl kIndexes[] = {{"QryNote.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QRYNOTE_decl

namespace designer {

namespace {
constexpr size_t kPiece = 255;

// A missing or non-numeric number counts as 0, which UPDATENOTE reads in its last argument as no
// old number given.
long level_of(const Value& v) { return v.is_number() ? static_cast<long>(v.as_int()) : 0; }
}  // namespace

std::string note_key(const std::string& code, const std::string& kind, long level) {
    return rt::padr(code, 6) + kind + rt::padl(std::to_string(level), 3, '0');
}

}  // namespace designer

// Seeks the first piece and walks on while code, kind and number still match, since the order puts
// the pieces of a text side by side. The code is trimmed on both sides of the comparison, the kind
// is compared as stored. After a hit the table is left on the record behind the last piece.
std::string QRYNOTE::GETNOTE(const Value& code, const Value& kind, const Value& level) {
    const std::string c = rt::alltrim(rt::string_or_empty(code));
    const std::string k = rt::string_or_empty(kind);
    const long n = designer::level_of(level);
    if (!seek(Value(designer::note_key(c, k, n)), false)) return std::string(designer::kPiece, ' ');
    std::string text;
    while (!eof() && rt::alltrim(rt::string_or_empty(get(names::QRYNOTE::Fld::QRYCODE()))) == c &&
           rt::string_or_empty(get(names::QRYNOTE::Fld::QRYBLOCK())) == k &&
           designer::level_of(get(names::QRYNOTE::Fld::LEVEL())) == n) {
        text = rt::alltrim(text) + rt::alltrim(rt::string_or_empty(get(names::QRYNOTE::Fld::NOTE())));
        skip(1);
    }
    return text;
}

// Works in two passes: the records of the old number are reused in order, then what is left of the
// text is appended. With two pieces stored, 600 characters rewrite both with 255 each and append
// one of 90; with three stored, 300 characters fill two (255 and 45) and the third is deleted.
bool QRYNOTE::UPDATENOTE(rt::Args a) {
    const std::string code = rt::padr(rt::string_or_empty(a[0]), 6);
    const std::string kind = rt::string_or_empty(a[1]);
    const long level = designer::level_of(a[2]);
    // Cutting the trailing blanks turns a text of blanks into an empty one, which is what makes
    // the first loop delete records.
    std::string rest = rt::rtrim(rt::string_or_empty(a[3]));
    long old_level = designer::level_of(a[4]);
    if (old_level == 0) old_level = level;

    // The pieces stored under the old number, in record order, taken before
    // any is rewritten: a piece moved to the new number leaves the old key.
    std::vector<long> pieces;
    if (seek(Value(designer::note_key(code, kind, old_level)), false)) {
        while (!eof() && rt::string_or_empty(get(names::QRYNOTE::Fld::QRYCODE())) == code &&
               rt::string_or_empty(get(names::QRYNOTE::Fld::QRYBLOCK())) == kind &&
               designer::level_of(get(names::QRYNOTE::Fld::LEVEL())) == old_level) {
            pieces.push_back(recno());
            skip(1);
        }
    }
    for (long r : pieces) {
        go_to(r);
        if (!RECLOCK(Value())) return false;
        if (rest.empty()) {
            delete_record();
        } else {
            if (old_level != level) put(names::QRYNOTE::Fld::LEVEL(), Value(static_cast<double>(level)));
            put(names::QRYNOTE::Fld::NOTE(), Value(rest.substr(0, std::min(rest.size(), designer::kPiece))));
            rest = rest.size() > designer::kPiece ? rest.substr(designer::kPiece) : std::string();
        }
        COMMITANDUNLOCK();
    }
    // Appended records come after the reused ones in record order, and equal keys stand in that
    // order, so GETNOTE meets the pieces in the sequence of the text.
    while (!rest.empty()) {
        if (!APPEND(Value())) return false;
        put(names::QRYNOTE::Fld::QRYCODE(), Value(code));
        put(names::QRYNOTE::Fld::QRYBLOCK(), Value(kind));
        put(names::QRYNOTE::Fld::LEVEL(), Value(static_cast<double>(level)));
        put(names::QRYNOTE::Fld::NOTE(), Value(rest.substr(0, std::min(rest.size(), designer::kPiece))));
        rest = rest.size() > designer::kPiece ? rest.substr(designer::kPiece) : std::string();
        COMMITANDUNLOCK();
    }
    return true;
}

const rt::Class& QRYMAST::static_class() {
    static const rt::Class& c =
        core::table_class<QRYMAST>("QRYMAST", DBFSERVER::static_class(), QRYMAST_decl::kTable).build();
    return c;
}

const rt::Class& QRYFILES::static_class() {
    static const rt::Class& c =
        core::table_class<QRYFILES>("QRYFILES", DBFSERVER::static_class(), QRYFILES_decl::kTable).build();
    return c;
}

const rt::Class& QRYDTL::static_class() {
    static const rt::Class& c =
        core::table_class<QRYDTL>("QRYDTL", DBFSERVER::static_class(), QRYDTL_decl::kTable).build();
    return c;
}

const rt::Class& QRYPARAM::static_class() {
    static const rt::Class& c =
        core::table_class<QRYPARAM>("QRYPARAM", DBFSERVER::static_class(), QRYPARAM_decl::kTable).build();
    return c;
}

// The one table class here with runtime methods of its own, and the one built with declared().
const rt::Class& QRYNOTE::static_class() {
    static const rt::Class& c = core::table_class<QRYNOTE>("QRYNOTE", DBFSERVER::static_class(), QRYNOTE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
