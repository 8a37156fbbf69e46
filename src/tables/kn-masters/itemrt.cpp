/*
 * Keeps one row per product and customer with the latest rate charged, and declares the table that
 * holds it. UPDATEITRATE looks the pair up, then adds a row, rewrites the one found or leaves it
 * alone, depending on the dates and the source document. POSTCHANGE fills the sub-series in rows
 * from a table that lacked that field, and UPDATEITRATE later compares that field to recognise a
 * document.
 */
#include "tables/kn-masters/itemrt.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/itemrt.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace ITEMRT_decl {

constexpr core::FieldDecl kFields[] = {
    {"IRPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"IRCUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"IRDATE", &dbfsc::DATEFS, "Date"},
    {"IRRATE", &fsc::RATEFS, "Rate"},
    {"IRBOXSIZE", &fsc::BOXSIZEFS, "Boxsize"},
    {"IRSICMSR", &fsc::CHARACTER1, "Series"},
    {"IRSICMNO", &fsc::NUMERIC6, "Entry No."},
    {"IRSICMSERI", &fsc::CHARACTER1, "Series"},
};
constexpr core::TagDecl kTags[] = {{"Ir_pd", "IRPDCODE+IRCUCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"ITEMRT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ITEMRT_decl

bool ITEMRT::UPDATEITRATE(const Value& product, const Value& customer, const Value& date, const Value& rate,
                          const Value& box_size, const Value& series, const Value& number, const Value& sub_series) {
    // Ends in COMMITANDUNLOCK, so a new row must have its product and customer codes put before
    // this runs.
    auto write_rate = [&] {
        put(names::ITEMRT::Fld::IRDATE(), date);
        put(names::ITEMRT::Fld::IRRATE(), rate);
        put(names::ITEMRT::Fld::IRBOXSIZE(), box_size);
        put(names::ITEMRT::Fld::IRSICMSR(), series);
        put(names::ITEMRT::Fld::IRSICMNO(), number);
        put(names::ITEMRT::Fld::IRSICMSERI(), sub_series);
        COMMITANDUNLOCK();
    };
    // Matches the Ir_pd key, which must be the active order: "P1" and "C000001" give P1, ten
    // blanks, then C000001, 19 characters in all.
    const std::string key = rt::padr(rt::string_or_empty(product), 12) + rt::padr(rt::string_or_empty(customer), 7);
    if (!seek(Value(key), false)) {
        if (APPEND(Value())) {
            put(names::ITEMRT::Fld::IRPDCODE(), product);
            put(names::ITEMRT::Fld::IRCUCODE(), customer);
            write_rate();
        }
        return true;
    }
    const Value stored = get(names::ITEMRT::Fld::IRDATE());
    // A value that is no date counts as day 0, so with two undated values the new rate is written.
    const int32_t stored_day = stored.is_date() ? stored.date_value() : 0;
    const int32_t day = date.is_date() ? date.date_value() : 0;
    const bool same_document =
        tables::field_text(*this, names::ITEMRT::Fld::IRSICMSR()) == rt::string_or_empty(series) &&
        tables::num(get(names::ITEMRT::Fld::IRSICMNO())) == tables::num(number) &&
        tables::field_text(*this, names::ITEMRT::Fld::IRSICMSERI()) == rt::string_or_empty(sub_series);
    // With 10 April stored from S/2/A, a rate of 1 April from S/3/A is dropped, but one of 2 April
    // from S/2/A is written: a document saved again may move its own date back. Equal days also
    // rewrite.
    if (stored_day <= day || same_document) write_rate();
    return true;
}

// The upgrade that adds the sub-series gives every rate that came from a
// document the default sub-series.
Value ITEMRT::POSTCHANGE(rt::Args a) {
    // The field test comes first, so a table that already had the sub-series is not even opened.
    if (tables::had_field(a[0], names::ITEMRT::Fld::IRSICMSERI()) || !tables::open_self_natural(*this))
        return Value(true);
    const std::string sub_series = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    tables::replace_all(
        *this, names::ITEMRT::Fld::IRSICMSERI(), [&] { return Value(sub_series); },
        [this] {
            // Both number and series must be filled; a rate that names no document keeps its
            // sub-series as it is.
            return !get(names::ITEMRT::Fld::IRSICMNO()).is_empty() && !get(names::ITEMRT::Fld::IRSICMSR()).is_empty();
        });
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& ITEMRT::static_class() {
    static const rt::Class& c = core::table_class<ITEMRT>("ITEMRT", PDBFSERVER::static_class(), ITEMRT_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
