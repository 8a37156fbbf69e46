/*
 * Stores a remark of any length as a run of 80-character rows and joins them again on reading.
 * Both directions search by the same composed key and then walk while `row_of_document` holds.
 * Neither sets an order, so the key order Nt_no must be the active one. `POSTCHANGE` fills the
 * sub-series, a part of that key, when an older structure is upgraded.
 */
#include "tables/kn-masters/note.h"

#include <algorithm>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/events.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/note.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace NOTE_decl {

constexpr core::FieldDecl kFields[] = {
    {"NTSR", &fsc::CHARACTER1, "Series"},
    {"NTSERIES", &fsc::CHARACTER1, "Sseries"},
    {"NTNO", &fsc::NUMERIC6, "Seq. No."},
    {"NTNOTE", &fsc::CHARACTER80, "Remark"},
};
// Every row of one remark has the same key, so the key finds the first row and the walk finds the
// others.
constexpr core::TagDecl kTags[] = {{"Nt_no", "NTSR+NTSERIES+PADL(NTNO,6,\"0\")"}};
constexpr core::IndexDecl kIndexes[] = {{"NOTE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace NOTE_decl

namespace note_cpp {

// The key of a document's rows: series, sub-series, number in six digits.
std::string key(const Value& series, const Value& number, const Value& sub_series) {
    // Must match the expression of Nt_no part by part: series "S", sub-series "A" and number 42
    // give "SA000042". Note that the sub-series comes second in the key but last in the
    // parameters.
    return rt::string_or_empty(series) + rt::string_or_empty(sub_series) + tables::six_digits_of_number(number);
}

}  // namespace note_cpp

std::string NOTE::GETNOTE(const Value& series, const Value& number, const Value& sub_series) {
    if (!seek(Value(note_cpp::key(series, number, sub_series)), false)) return std::string(80, ' ');
    std::string out;
    for (; !eof() && row_of_document(series, number, sub_series); skip(1))
        out += tables::field_text(*this, names::NOTE::Fld::NTNOTE());
    return out;
}

// Compares the fields themselves, since a search settles just the first row; this is what ends a
// walk at the next document.
bool NOTE::row_of_document(const Value& series, const Value& number, const Value& sub_series) {
    return tables::field_text(*this, names::NOTE::Fld::NTSR()) == rt::string_or_empty(series) &&
           tables::num(get(names::NOTE::Fld::NTNO())) == tables::num(number) &&
           tables::field_text(*this, names::NOTE::Fld::NTSERIES()) == rt::string_or_empty(sub_series);
}

void NOTE::UPDATENOTE(const Value& series, const Value& number, const Value& text, const Value& sub_series) {
    // Trailing blanks go first, so the 80 blanks that `GETNOTE` returns for a document without a
    // remark are stored as no rows at all.
    std::string rest = rt::rtrim(rt::string_or_empty(text));
    auto take = [&rest] {
        std::string part = rest.substr(0, 80);
        rest.erase(0, std::min<size_t>(80, rest.size()));
        return part;
    };
    // The result is not tested, because the loop's own condition decides whether there is a row to
    // rewrite.
    seek(Value(note_cpp::key(series, number, sub_series)), false);
    // A text of 200 characters splits into 80, 80 and 40. With two rows present, both are
    // rewritten and the loop below appends the third; with four present, the fourth is deleted.
    for (; !eof() && row_of_document(series, number, sub_series); skip(1), tables::let_window_events_run()) {
        if (rest.empty())
            delete_record();
        else
            put(names::NOTE::Fld::NTNOTE(), Value(take()));
    }
    // Appending waits until the walk is over, as it moves the table to the new row.
    while (!rest.empty()) {
        // A row the table refuses ends the remark there.
        if (!APPEND(Value())) return;
        put(names::NOTE::Fld::NTNO(), number);
        put(names::NOTE::Fld::NTSERIES(), sub_series);
        put(names::NOTE::Fld::NTSR(), series);
        put(names::NOTE::Fld::NTNOTE(), Value(take()));
        COMMITANDUNLOCK();
    }
}

// The upgrade that adds the sub-series gives the remarks of invoices and
// purchases their own series letter, the others the default sub-series.
Value NOTE::POSTCHANGE(rt::Args a) {
    // A table that already had the sub-series keeps its values; running the fill again would
    // overwrite them.
    if (tables::had_field(a[0], names::NOTE::Fld::NTSERIES()) || !tables::open_self_natural(*this)) return Value(true);
    tables::send_status("Updating Note Please Wait....", 4);
    const std::string letters = tables::kn_flag(names::KNCONSTCLASS::Msg::YOMFLAG()) ? "PI" : "CSAOPI";
    auto in_set = [&] {
        const std::string sr = tables::field_text(*this, names::NOTE::Fld::NTSR());
        // The length test matters: `find` reports an empty text as found at position 0, and "SA"
        // would match inside "CSAOPI".
        return sr.size() == 1 && letters.find(sr) != std::string::npos;
    };
    tables::replace_all(
        *this, names::NOTE::Fld::NTSERIES(), [this] { return get(names::NOTE::Fld::NTSR()); }, in_set);
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    // The two passes divide the rows by NTSR, which neither of them changes, so each row falls
    // into exactly one.
    tables::replace_all(
        *this, names::NOTE::Fld::NTSERIES(), [&] { return Value(sub_series); }, [&] { return !in_set(); });
    tables::close_self(*this);
    tables::send_status("", 4);
    return Value(true);
}

const rt::Class& NOTE::static_class() {
    static const rt::Class& c = core::table_class<NOTE>("NOTE", PDBFSERVER::static_class(), NOTE_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
