#include "tables/kn-masters/itemrt.h"

#include "core/tabledecl.h"
#include "tables/tablekit.h"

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

// The upgrade that adds the sub-series gives every rate that came from a
// document the default sub-series.
Value ITEMRT::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], "IRSICMSERI") || !tables::open_self_natural(*this)) return Value(true);
    const std::string sub_series = tables::sys_text("DEFAULTSSR"_sym, "A");
    tables::replace_all(
        *this, "IRSICMSERI"_sym, [&] { return Value(sub_series); },
        [this] { return !get("IRSICMNO"_sym).is_empty() && !get("IRSICMSR"_sym).is_empty(); });
    tables::close_self(*this);
    return Value(true);
}

const rt::Class& ITEMRT::static_class() {
    static const rt::Class& c = core::table_class<ITEMRT>("ITEMRT", PDBFSERVER::static_class(), ITEMRT_decl::kTable)
                                    .method("POSTCHANGE", &ITEMRT::POSTCHANGE)
                                    .build();
    return c;
}
