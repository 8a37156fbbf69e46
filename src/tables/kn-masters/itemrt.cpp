#include "tables/kn-masters/itemrt.h"

#include "core/tabledecl.h"
#include "names/tables/setting.h"
#include "names/tables_kn_masters/ITEMRT.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"

using rt::Value;

namespace ITEMRT_decl {

constexpr core::FieldDecl kFields[] = {
    {"IRPDCODE", "IRPDCODE", "CHARACTER12", "Product Code"},
    {"IRCUCODE", "IRCUCODE", "CHARACTER7", "Customer Code"},
    {"IRDATE", "IRDATE", "DATEFS", "Date"},
    {"IRRATE", "IRRATE", "RATEFS", "Rate"},
    {"IRBOXSIZE", "IRBOXSIZE", "BOXSIZEFS", "Boxsize"},
    {"IRSICMSR", "IRSICMSR", "CHARACTER1", "Series"},
    {"IRSICMNO", "IRSICMNO", "NUMERIC6", "Entry No."},
    {"IRSICMSERI", "IRSICMSERI", "CHARACTER1", "Series"},
};
constexpr core::TagDecl kTags[] = {{"Ir_pd", "IRPDCODE+IRCUCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"ITEMRT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ITEMRT_decl

bool ITEMRT::UPDATEITRATE(const Value& product, const Value& customer, const Value& date, const Value& rate,
                          const Value& box_size, const Value& series, const Value& number, const Value& sub_series) {
    auto write_rate = [&] {
        put(names::tables_kn_masters::ITEMRT::field::IRDATE(), date);
        put(names::tables_kn_masters::ITEMRT::field::IRRATE(), rate);
        put(names::tables_kn_masters::ITEMRT::field::IRBOXSIZE(), box_size);
        put(names::tables_kn_masters::ITEMRT::field::IRSICMSR(), series);
        put(names::tables_kn_masters::ITEMRT::field::IRSICMNO(), number);
        put(names::tables_kn_masters::ITEMRT::field::IRSICMSERI(), sub_series);
        COMMITANDUNLOCK();
    };
    const std::string key = rt::padr(rt::string_or_empty(product), 12) + rt::padr(rt::string_or_empty(customer), 7);
    if (!seek(Value(key), false)) {
        if (APPEND(Value())) {
            put(names::tables_kn_masters::ITEMRT::field::IRPDCODE(), product);
            put(names::tables_kn_masters::ITEMRT::field::IRCUCODE(), customer);
            write_rate();
        }
        return true;
    }
    const Value stored = get(names::tables_kn_masters::ITEMRT::field::IRDATE());
    const int32_t stored_day = stored.is_date() ? stored.date_value() : 0;
    const int32_t day = date.is_date() ? date.date_value() : 0;
    const bool same_document =
        tables::field_text(*this, names::tables_kn_masters::ITEMRT::field::IRSICMSR()) == rt::string_or_empty(series) &&
        tables::num(get(names::tables_kn_masters::ITEMRT::field::IRSICMNO())) == tables::num(number) &&
        tables::field_text(*this, names::tables_kn_masters::ITEMRT::field::IRSICMSERI()) ==
            rt::string_or_empty(sub_series);
    if (stored_day <= day || same_document) write_rate();
    return true;
}

// The upgrade that adds the sub-series gives every rate that came from a
// document the default sub-series.
Value ITEMRT::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], "IRSICMSERI") || !tables::open_self_natural(*this)) return Value(true);
    const std::string sub_series = tables::sys_text(names::tables::setting::DEFAULTSSR(), "A");
    tables::replace_all(
        *this, names::tables_kn_masters::ITEMRT::field::IRSICMSERI(), [&] { return Value(sub_series); },
        [this] {
            return !get(names::tables_kn_masters::ITEMRT::field::IRSICMNO()).is_empty() &&
                   !get(names::tables_kn_masters::ITEMRT::field::IRSICMSR()).is_empty();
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
