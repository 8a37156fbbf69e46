/*
 * Declares the fields and index keys of five report definition tables and turns their stored codes
 * into usable values: font names, field specs, alignment numbers and code block texts. Long texts
 * are kept as notes, cut into pieces over several records that share one key. REPDTL and REPFILES
 * read them through the table held in NOTETBL, which has to be set first; without it they answer
 * an empty string. Looking up a note moves that table's record position, so a caller walking it
 * cannot count on its place.
 */
#include "designer/report/tables.h"

#include <cmath>
#include <cstdio>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "designer/report/tables.names.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.value.h"
#include "tables/kit/values.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace REPMAST_decl {
// Each row pairs a field's name in capitals with its mixed-case form and the constant for its
// field spec.
constexpr core::FieldDecl kFields[] = {
    {"REPCODE", "RepCode", &fsc::CHARACTER6},      {"REPNAME", "RepName", &fsc::CHARACTER80},
    {"REPCLCODE", "RepClCode", &fsc::CHARACTER6},  {"MODIFYDATE", "ModifyDate", &dbfsc::DATEFS},
    {"REMARK", "Remark", &fsc::CHARACTER255},      {"FONTNAME", "FontName", &fsc::CHARACTER2},
    {"CREATEMENU", "CreateMenu", &fsc::LOGICALFS},
};
// The client code leads the key, so one client's reports stand together, ordered by report code.
constexpr core::TagDecl kTags[] = {{"REP_CD", "REPCLCODE+REPCODE", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"RepMast.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace REPMAST_decl

namespace REPDTL_decl {
constexpr core::FieldDecl kFields[] = {
    {"REPCODE", "RepCode", &fsc::CHARACTER6},       {"REPCLCODE", "RepClCode", &fsc::CHARACTER6},
    {"COLUMNNO", "ColumnNo", &fsc::NUMERIC3},       {"TYPE", "Type", &fsc::CHARACTER1},
    {"FIELDNAME", "FieldName", &fsc::CHARACTER25},  {"CAPTION", "Caption", &fsc::CHARACTER30},
    {"FIELDTYPE", "FieldType", &fsc::CHARACTER1},   {"WIDTH", "Width", &fsc::NUMERIC3},
    {"DECIMALS", "Decimals", &fsc::NUMERIC2},       {"EXTRASPACE", "ExtraSpace", &fsc::NUMERIC2},
    {"ALIGNMENT", "Alignment", &fsc::CHARACTER1},   {"CDBLOCK", "CDBlock", &fsc::CHARACTER255},
    {"PRINT", "Print", &fsc::CHARACTER255},         {"PRINTTOTAL", "PrintTotal", &fsc::LOGICALFS},
    {"DRAWBAR", "DrawBar", &fsc::LOGICALFS},        {"SYMTBCOL", "SymTbCol", &fsc::CHARACTER40},
    {"PICTBLOCK", "PictBlock", &fsc::CHARACTER255}, {"VALBLOCK", "ValBlock", &fsc::CHARACTER255},
    {"SHOWINGR", "ShowInGr", &fsc::CHARACTER5},
};
// The column number ends the key, so a report's columns follow in number order. Str pads on the
// left with blanks, which puts 9 before 10.
constexpr core::TagDecl kTags[] = {{"REP_CD", "REPCLCODE+REPCODE+Str(COLUMNNO)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"RepDtl.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace REPDTL_decl

namespace REPFILES_decl {
constexpr core::FieldDecl kFields[] = {
    {"REPCODE", "RepCode", &fsc::CHARACTER6},   {"REPCLCODE", "RepClCode", &fsc::CHARACTER6},
    {"FILENAME", "FileName", &fsc::CHARACTER8}, {"INDEXORDER", "IndexOrder", &fsc::CHARACTER10},
    {"ISLOOP", "IsLoop", &fsc::LOGICALFS},      {"LOOPLEVEL", "LoopLevel", &fsc::NUMERIC3},
};
// Zero padding keeps text order equal to number order: level 2 becomes "002" and sorts before
// "010".
constexpr core::TagDecl kTags[] = {{"REP_CD", "REPCLCODE+REPCODE+PadL(LoopLevel,3,\"0\")", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"RepFileDtl.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace REPFILES_decl

namespace REPPARAM_decl {
constexpr core::FieldDecl kFields[] = {
    {"REPCODE", "RepCode", &fsc::CHARACTER6},  {"REPCLCODE", "RepClCode", &fsc::CHARACTER6},
    {"ROW", "Row", &fsc::NUMERIC5_2},          {"COLUMN", "Column", &fsc::NUMERIC5_2},
    {"CAPTION", "Caption", &fsc::CHARACTER30}, {"CAPWIDTH", "CapWidth", &fsc::NUMERIC3},
    {"VARNAME", "VarName", &fsc::CHARACTER30}, {"VARTYPE", "VarType", &fsc::CHARACTER20},
    {"WIDTH", "Width", &fsc::NUMERIC3},        {"FIELDSPC", "FieldSpc", &fsc::CHARACTER40},
    {"UEXTRA", "uExtra", &fsc::CHARACTER255},  {"ACTCLASS", "ActClass", &fsc::CHARACTER40},
    {"LRETVAL", "lRetVal", &fsc::LOGICALFS},
};
// Nothing in this key tells one parameter from another, so all parameters of a report share it.
constexpr core::TagDecl kTags[] = {{"REP_CD", "REPCLCODE+REPCODE", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"RepParam.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace REPPARAM_decl

namespace REPNOTE_decl {
constexpr core::FieldDecl kFields[] = {
    {"REPCODE", "RepCode", &fsc::CHARACTER6},   {"REPCLCODE", "RepClCode", &fsc::CHARACTER6},
    {"REPBLOCK", "RepBlock", &fsc::CHARACTER1}, {"LEVEL", "Level", &fsc::NUMERIC3},
    {"NOTE", "Note", &fsc::CHARACTER255},
};
// REPNOTE::seek_key builds this same key by hand. A change of order or width here has to be made
// there too, or seeks miss their notes.
constexpr core::TagDecl kTags[] = {{"Rep_No", "RepClCode+RepCode+RepBlock+PadL(Level,3,\"0\")", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"RepNote.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace REPNOTE_decl

namespace designer {
// Puts a note on one line: "a", a line break and "b" become "a;b". It works on the joined text, so
// a line break cut in two by a piece boundary is still found whole.
std::string flattened(std::string_view note) { return rt::strtran(note, "\r\n", ";"); }
}  // namespace designer

namespace {

// Rounds to the nearest whole number, so a stored 2.6 gives 3. A value that is not a number counts
// as 0.
int number_of(DBFSERVER& t, rt::Symbol f) {
    Value v = t.get(f);
    return v.is_number() ? static_cast<int>(std::lround(v.number_value())) : 0;
}
// The same rounding for a caller's argument. The 0 for a missing number matters to store, which
// reads an old level of 0 as "not moved".
int level_arg(const Value& v) { return v.is_number() ? static_cast<int>(std::lround(v.number_value())) : 0; }

// Gives null for anything but a REPNOTE, and callers answer that with an empty string. The pointer
// is borrowed from the value and must not outlive it.
REPNOTE* note_table(const Value& v) { return v.is_object() ? dynamic_cast<REPNOTE*>(v.object_value()) : nullptr; }

}  // namespace

// ---- REPMAST -------------------------------------------------------------------

rt::Symbol REPMAST::font_symbol(std::string_view code) {
    namespace fv = names::reports::value;
    // Codes are compared exactly, capitals included. A "UL" name is reached by adding U to the
    // size letter, as in "N" and "NU".
    static const std::pair<const char*, rt::NameConstant> fonts[] = {
        {"N", &fv::FONTNORMAL},    {"M", &fv::FONTMEDIUM},       {"L", &fv::FONTLARGE},
        {"S", &fv::FONTSMALL},     {"V", &fv::FONTVERYLARGE},    {"A", &fv::FONTVERYSMALL},
        {"NU", &fv::FONTNORMALUL}, {"MU", &fv::FONTMEDIUMUL},    {"LU", &fv::FONTLARGEUL},
        {"SU", &fv::FONTSMALLUL},  {"VU", &fv::FONTVERYLARGEUL}, {"AU", &fv::FONTVERYSMALLUL},
    };
    for (const auto& [c, sym] : fonts)
        if (code == c) return sym();
    // A blank or unknown code prints in the normal font instead of failing.
    return names::reports::value::FONTNORMAL();
}

// The field is two characters wide, so a one-letter code may come with a blank; trimming turns "N
// " into "N" for the exact comparison.
rt::Symbol REPMAST::SYMFONTNAME() {
    return font_symbol(rt::alltrim(tables::field_text(*this, names::REPMAST::Fld::FONTNAME())));
}

const rt::Class& REPMAST::static_class() {
    // The static is set on the first call and reused after that, so later calls return the same
    // class object.
    static const rt::Class& c = core::table_class<REPMAST>("REPMAST", DBFSERVER::static_class(), REPMAST_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- REPDTL --------------------------------------------------------------------

std::string REPDTL::COLUMN() {
    if (tables::field_text(*this, ::names::REPDTL::Fld::TYPE()) == "C") return "Code Block";
    return tables::field_text(*this, ::names::REPDTL::Fld::FIELDNAME());
}

// Builds the spec from the current record. A numeric column of width 10 with 2 decimals gives
// NUMERICFS with 10 and 2; dates and logicals ignore both numbers. Text gets a width of at least
// 1, so a blank or zero width still makes a usable spec.
Value REPDTL::DATAFS() {
    std::string type = tables::field_text(*this, ::names::REPDTL::Fld::FIELDTYPE());
    int width = number_of(*this, ::names::REPDTL::Fld::WIDTH());
    int decimals = number_of(*this, ::names::REPDTL::Fld::DECIMALS());
    if (type == "N")
        return spec(names::core::cls::NUMERICFS(),
                    {Value(static_cast<int64_t>(width)), Value(static_cast<int64_t>(decimals))});
    if (type == "D") return spec(names::core::cls::DATEFSYY());
    if (type == "L") return spec(names::core::cls::LOGICALFS());
    // "C", and any other letter, as text of the column's width.
    return spec(names::core::cls::CHARACTERFS(), {Value(static_cast<int64_t>(width > 0 ? width : 1))});
}

// "R" gives 2 and "C" gives 3; all else, blank included, gives 1.
int32_t REPDTL::DWALIGNMENT() {
    std::string a = tables::field_text(*this, ::names::REPDTL::Fld::ALIGNMENT());
    if (a == "R") return 2;
    if (a == "C") return 3;
    return 1;
}

// A column of type "C" keeps its block as a note, filed under block letter "C" with the column
// number as level; other types hold it in CDBLOCK. Renumbering such a column therefore means
// moving its note as well. If the note is not found, the answer is a run of blanks, not an empty
// string.
std::string REPDTL::BLOCK() {
    if (tables::field_text(*this, ::names::REPDTL::Fld::TYPE()) != "C")
        return tables::field_text(*this, ::names::REPDTL::Fld::CDBLOCK());
    REPNOTE* notes = note_table(NOTETBL);
    if (!notes) return std::string();
    return designer::flattened(notes->note(tables::field_text(*this, ::names::REPDTL::Fld::REPCODE()),
                                           tables::field_text(*this, ::names::REPDTL::Fld::REPCLCODE()), "C",
                                           number_of(*this, ::names::REPDTL::Fld::COLUMNNO())));
}

const rt::Class& REPDTL::static_class() {
    using T = REPDTL;
    static const rt::Class& c = core::table_class<T>("REPDTL", DBFSERVER::static_class(), REPDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- REPFILES ------------------------------------------------------------------

std::string REPFILES::loop_note(const char* block) {
    // A file that is not a loop has no conditions, even if notes for its level exist.
    Value loop = get(::names::REPFILES::Fld::ISLOOP());
    if (!loop.is_logical() || !loop.logical_value()) return std::string();
    REPNOTE* notes = note_table(NOTETBL);
    if (!notes) return std::string();
    return designer::flattened(notes->note(tables::field_text(*this, ::names::REPFILES::Fld::REPCODE()),
                                           tables::field_text(*this, ::names::REPFILES::Fld::REPCLCODE()), block,
                                           number_of(*this, ::names::REPFILES::Fld::LOOPLEVEL())));
}

// The letters R, S and L are part of the stored note keys, so changing one cuts existing
// definitions off from their texts.
std::string REPFILES::PERRECCOND() { return loop_note("R"); }
std::string REPFILES::LOOPSKIPCOND() { return loop_note("S"); }
std::string REPFILES::LOOPCOND() { return loop_note("L"); }

const rt::Class& REPFILES::static_class() {
    using T = REPFILES;
    static const rt::Class& c = core::table_class<T>("REPFILES", DBFSERVER::static_class(), REPFILES_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- REPPARAM ------------------------------------------------------------------

const rt::Class& REPPARAM::static_class() {
    static const rt::Class& c =
        core::table_class<REPPARAM>("REPPARAM", DBFSERVER::static_class(), REPPARAM_decl::kTable).build();
    return c;
}

// ---- REPNOTE -------------------------------------------------------------------

std::string REPNOTE::seek_key(std::string_view rep, std::string_view client, std::string_view block, int level) {
    // Three digits match the zero-padded level in the index key.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    // Client comes before report, the reverse of the parameter order. Report "LOOP" of client
    // "XY", block "C", level 7 gives "XY    LOOP  C007".
    return rt::padr(client, 6) + rt::padr(rep, 6) + std::string(block) + digits;
}

// Testing the record itself lets store ignore the result of its seeks: after a miss, or at the end
// of the file, this is false and the loop stops. Trailing blanks do not count.
bool REPNOTE::same_block(std::string_view rep, std::string_view client, std::string_view block, int level) {
    return !eof() && rt::rtrim(tables::field_text(*this, ::names::REPNOTE::Fld::REPCODE())) == rt::rtrim(rep) &&
           rt::rtrim(tables::field_text(*this, ::names::REPNOTE::Fld::REPCLCODE())) == rt::rtrim(client) &&
           rt::rtrim(tables::field_text(*this, ::names::REPNOTE::Fld::REPBLOCK())) == rt::rtrim(block) &&
           number_of(*this, ::names::REPNOTE::Fld::LEVEL()) == level;
}

// Joins all pieces of a note in the order the index walks them, as they carry no number of their
// own. The table is left on the record after the last piece.
std::string REPNOTE::note(std::string_view rep, std::string_view client, std::string_view block, int level) {
    // A note that is not there reads as one blank piece, so callers must trim before testing for
    // empty.
    if (!seek(Value(seek_key(rep, client, block, level)), false)) return std::string(kPiece, ' ');
    std::string text;
    std::string r = rt::alltrim(rep), c = rt::alltrim(client);
    while (!eof() && rt::alltrim(tables::field_text(*this, ::names::REPNOTE::Fld::REPCODE())) == r &&
           rt::alltrim(tables::field_text(*this, ::names::REPNOTE::Fld::REPCLCODE())) == c &&
           tables::field_text(*this, ::names::REPNOTE::Fld::REPBLOCK()) == block &&
           number_of(*this, ::names::REPNOTE::Fld::LEVEL()) == level) {
        // Padding restores blanks that stood at the end of a piece; without it, words on both
        // sides of a cut could run together.
        text += rt::padr(tables::field_text(*this, ::names::REPNOTE::Fld::NOTE()), kPiece);
        skip(1);
    }
    return text;
}

// Rewrites the note's existing records first, deletes those left over and appends what is still
// missing. A text of two and a half pieces over a note of two rewrites both and appends one; a
// text of one piece over a note of three rewrites the first and deletes the others.
void REPNOTE::store(std::string_view rep, std::string_view client, std::string_view block, int level,
                    std::string_view text, int old_level) {
    // Trailing blanks are not stored, so a text of blanks alone deletes the note.
    std::string rest = rt::rtrim(text);
    if (old_level == 0) old_level = level;
    const std::string old_key = seek_key(rep, client, block, old_level);
    seek(Value(old_key), false);
    while (same_block(rep, client, block, old_level)) {
        bool left_key = old_level != level;
        if (RECLOCK(Value())) {
            if (rest.empty()) {
                delete_record();
            } else {
                // The level is part of the index key, so this write moves the record out of the
                // run being walked.
                if (old_level != level) put(::names::REPNOTE::Fld::LEVEL(), Value(level));
                put(::names::REPNOTE::Fld::NOTE(), Value(rest.substr(0, std::min(kPiece, rest.size()))));
                // What is left in rest is the text not yet stored; the append loop carries on from
                // there.
                rest.erase(0, std::min(kPiece, rest.size()));
            }
            COMMITANDUNLOCK();
        } else {
            // A piece held by another station cannot be rewritten: leave it and go on.
            skip(1);
            continue;
        }
        // A record moved to the new level has left the old key: seeking it
        // again finds the next piece.
        if (left_key)
            seek(Value(old_key), false);
        else
            skip(1);
    }
    // Reached with text left when the note is new or has grown. New pieces go straight to the new
    // level, and if no record can be appended the loop ends.
    while (!rest.empty()) {
        if (!APPEND(Value())) break;
        put(::names::REPNOTE::Fld::REPCODE(), Value(rep));
        put(::names::REPNOTE::Fld::REPCLCODE(), Value(client));
        put(::names::REPNOTE::Fld::REPBLOCK(), Value(block));
        put(::names::REPNOTE::Fld::LEVEL(), Value(level));
        put(::names::REPNOTE::Fld::NOTE(), Value(rest.substr(0, std::min(kPiece, rest.size()))));
        rest.erase(0, std::min(kPiece, rest.size()));
        COMMITANDUNLOCK();
    }
}

Value REPNOTE::GETNOTE(const Value& rep, const Value& client, const Value& block, const Value& level) {
    return Value(
        note(rt::string_or_empty(rep), rt::string_or_empty(client), rt::string_or_empty(block), level_arg(level)));
}

// Arguments in order: report, client, block, level, text, old level. An old level that is not a
// number becomes 0 and leaves the note at its level.
Value REPNOTE::UPDATENOTE(rt::Args a) {
    store(rt::string_or_empty(a[0]), rt::string_or_empty(a[1]), rt::string_or_empty(a[2]), level_arg(a[3]),
          rt::string_or_empty(a[4]), level_arg(a[5]));
    return Value();
}

const rt::Class& REPNOTE::static_class() {
    using T = REPNOTE;
    static const rt::Class& c = core::table_class<T>("REPNOTE", DBFSERVER::static_class(), REPNOTE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
