/*
 * Invoice remarks of any length are stored as a run of 80-character rows sharing one key of
 * series, invoice series and number. GETNOTE joins the run and UPDATENOTE rewrites it; both seek
 * in the table's current order, so the caller must have selected NT_NO first. PRECHANGE and
 * POSTCHANGE save and restore entry numbers from the same description, kNumbers.
 */
#include "tables/qx-masters/note.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/note.names.h"
#include "tables/second-edition-stock/entrynumbers.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace C_NOTE_decl {

constexpr core::FieldDecl kFields[] = {
    {"NTSR", &fsc::CHARACTER1, "Series"},
    {"NTSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"NTNO", &fsc::NUMERIC6, "Invoice No."},
    {"NOTE", &fsc::CHARACTER80, "Note"},
};
// The number is padded with zeros to six digits, so series S, A and number 42 give the key
// "SA000042".
constexpr core::TagDecl kTags[] = {{"NT_NO", "NTSR+NTSSR+PadL(NTNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_NOTE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQNOT.DBF",
                                    {::names::C_NOTE::Fld::NTNO()},
                                    "Appending C_NOTE Invoice No Please Wait ",
                                    "Updating C_NOTE Invoice No Please Wait.... "};

}  // namespace C_NOTE_decl

namespace qx_note {

// An invoice number as keys write it: six digits (a number or its digits).
std::string six(const Value& number) {
    // Numbers and digit strings take different conversions but must give the same six digits, or
    // 42 and "42" would reach different notes.
    return number.is_number() ? tables::six_digits_of_number(number) : tables::six_digits(number);
}

}  // namespace qx_note

std::string C_NOTE::GETNOTE(const Value& series, const Value& inv_series, const Value& number) {
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(inv_series);
    if (!seek(Value(sr + ssr + qx_note::six(number)), false)) return std::string(80, ' ');
    // The digits go back to a number so that they compare with the numeric field.
    const double no = tables::num(rt::val(qx_note::six(number)));
    std::string text;
    for (; !eof() && rt::string_or_empty(get(names::C_NOTE::Fld::NTSR())) == sr &&
           rt::string_or_empty(get(names::C_NOTE::Fld::NTSSR())) == ssr &&
           tables::num(get(names::C_NOTE::Fld::NTNO())) == no;
         skip(1))
        text += rt::string_or_empty(get(names::C_NOTE::Fld::NOTE()));
    return text;
}

// Existing rows are overwritten with successive pieces of the text, rows left over are deleted,
// and any remaining text is appended.
Value C_NOTE::UPDATENOTE(const Value& series, const Value& inv_series, const Value& number, const Value& text) {
    const std::string sr = rt::string_or_empty(series), ssr = rt::string_or_empty(inv_series);
    const std::string no = qx_note::six(number);
    std::string rest = rt::rtrim(rt::string_or_empty(text));
    seek(Value(sr + ssr + no), false);
    for (; !eof() && rt::string_or_empty(get(names::C_NOTE::Fld::NTSR())) == sr &&
           rt::string_or_empty(get(names::C_NOTE::Fld::NTSSR())) == ssr &&
           qx_note::six(get(names::C_NOTE::Fld::NTNO())) == no;
         skip(1)) {
        // In a for loop continue still runs skip(1), so a row that cannot be locked does not hold
        // up the walk.
        if (!RECLOCK(Value())) continue;
        if (rest.empty()) {
            delete_record();
        } else {
            put(names::C_NOTE::Fld::NOTE(), Value(rest.substr(0, 80)));
            rest.erase(0, std::min<size_t>(80, rest.size()));
        }
        COMMITANDUNLOCK();
    }
    // 170 characters over one existing row leave 90 here, which become rows of 80 and 10.
    while (!rest.empty()) {
        if (!APPEND(Value())) break;
        put(names::C_NOTE::Fld::NTSR(), series);
        put(names::C_NOTE::Fld::NTSSR(), inv_series);
        put(names::C_NOTE::Fld::NTNO(), rt::val(no));
        put(names::C_NOTE::Fld::NOTE(), Value(rest.substr(0, 80)));
        rest.erase(0, std::min<size_t>(80, rest.size()));
        COMMITANDUNLOCK();
    }
    return Value();
}

Value C_NOTE::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_qx_masters::cls::C_NOTE(), C_NOTE_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_NOTE::POSTCHANGE(rt::Args a) {
    tables::restore_entry_numbers(*this, C_NOTE_decl::kNumbers, a[0]);
    return Value(true);
}

const rt::Class& C_NOTE::static_class() {
    static const rt::Class& c = core::table_class<C_NOTE>("C_NOTE", DBFSERVER::static_class(), C_NOTE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
