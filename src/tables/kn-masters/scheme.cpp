#include "tables/kn-masters/scheme.h"

#include "core/tabledecl.h"
#include "tables/tablekit.h"

using rt::Value;

namespace SCHMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SMSR", "SMSR", "CHARACTER1", "Scheme For"},
    {"SMPDCODE", "SMPDCODE", "CHARACTER12", "Product Code"},
    {"SMIDATE", "SMIDATE", "DATEFS", "Start Date"},
    {"SMFDATE", "SMFDATE", "DATEFS", "End Date"},
    {"SMBASEQTY", "SMBASEQTY", "NUMERIC4", "Base Qty."},
    {"SMFREEQTY", "SMFREEQTY", "NUMERIC6_1", "Free Qty."},
    {"SMBHNO", "SMBHNO", "BNOWIDTHFS", "Batch No."},
    {"SMSDISCOUN", "SMSDISCOUN", "NUMERIC7_2", "Scheme Disc"},
    {"SMSDISCTYP", "SMSDISCTYP", "CHARACTER1", "Discount Type"},
    {"SMSTOCKIST", "SMSTOCKIST", "CHARACTER7", "Stockist Code"},
    {"SMCATEGORY", "SMCATEGORY", "CHARACTER3", "Category"},
    {"SMFRPDCODE", "SMFRPDCODE", "CHARACTER12", "Scheme Product"},
    {"SMAUTO", "SMAUTO", "LOGICFS", "Auto Issue Scheme for Sales"},
};
constexpr core::TagDecl kTags[] = {
    {"SM_CD", "SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
    {"SM_SI", "SMSTOCKIST+SMSR+SMPDCODE+SMBHNO+DToS(SMIDATE)+Str(SMBASEQTY,4)"},
};
constexpr core::IndexDecl kIndexes[] = {{"SCHMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SCHMAS_decl

// The general sale schemes carried over by the upgrade that adds the
// categories apply to all three; every scheme carried over by the upgrade
// that adds the automatic-issue flag stays eligible.
Value SCHMAS::POSTCHANGE(rt::Args a) {
    if (!tables::open_self_natural(*this)) return Value(true);
    if (!tables::had_field(a[0], "SMCATEGORY"))
        tables::replace_all(
            *this, "SMCATEGORY"_sym, [] { return Value("ABC"); },
            [this] {
                return tables::text_of(*this, "SMSR"_sym) == "S" && tables::trimmed(*this, "SMSTOCKIST"_sym).empty();
            });
    go_top();
    if (!tables::had_field(a[0], "SMAUTO")) tables::replace_all(*this, "SMAUTO"_sym, [] { return Value(true); });
    tables::close_self(*this);
    return Value(true);
}

Value PDSCHMAS::PREINIT(rt::Args a) {
    CNAME = Value("SCHMAS.DBF");
    return SCHMAS::PREINIT(a);
}

const rt::Class& SCHMAS::static_class() {
    static const rt::Class& c = core::table_class<SCHMAS>("SCHMAS", PDBFSERVER::static_class(), SCHMAS_decl::kTable)
                                    .method("POSTCHANGE", &SCHMAS::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& PDSCHMAS::static_class() {
    using T = PDSCHMAS;
    static const rt::Class& c = rt::ClassDef<T>("PDSCHMAS", SCHMAS::static_class())
                                    .creatable()
                                    .ivar("PRODUCT", &T::PRODUCT)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}
