#include "tables/kn-masters/discmas.h"

#include "core/tabledecl.h"
#include "platform/runtime/convert.h"
#include "tables/tablekit.h"

using rt::Value;

namespace DISCMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"MDGPCODE", "MDGPCODE", "CHARACTER7", "Group Code"},
    {"MDPDCODE", "MDPDCODE", "CHARACTER12", "Product Code"},
    {"MDCUCODE", "MDCUCODE", "CHARACTER7", "Customer Code"},
    {"MDMINAMT", "MDMINAMT", "NUMERIC9_2", "Min Inv.Amt. Required  "},
    {"MDCASH", "MDCASH", "NUMERIC5_2", "Cash Disc."},
    {"MDCREDIT", "MDCREDIT", "NUMERIC5_2", "Credit Disc."},
    {"MDSCHDISC", "MDSCHDISC", "NUMERIC5_2", "Scheme Disc."},
    {"MDLESS", "MDLESS", "MDLESSFS", "Less By"},
    {"MDSPCOMRT", "MDSPCOMRT", "NUMERIC5_2", "Sales Person Commission"},
    {"MDCATCODE", "MDCATCODE", "CHARACTER3", "Category Code"},
};
constexpr core::TagDecl kTags[] = {{"MD_CD", "MDCUCODE+MDCATCODE+MDGPCODE+MDPDCODE+Str(MDMINAMT,9,2)"}};
constexpr core::IndexDecl kIndexes[] = {{"DISCMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DISCMAS_decl

namespace DISCSUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"MDGPCODE", "MDGPCODE", "CHARACTER7", "Group Code"},
    {"MDPDCODE", "MDPDCODE", "CHARACTER12", "Product Code"},
    {"MDCUCODE", "MDCUCODE", "CHARACTER7", "Supplier Code"},
    {"MDMINAMT", "MDMINAMT", "NUMERIC9_2", "Min Inv.Amt. Required  "},
    {"MDCREDIT", "MDCREDIT", "NUMERIC5_2", "Credit Disc."},
    {"MDLESS", "MDLESS", "MDLESSFS", "Less By"},
    {"MDCATCODE", "MDCATCODE", "CHARACTER3", "Category Code"},
};
constexpr core::IndexDecl kIndexes[] = {{"DISCSUP.CDX", DISCMAS_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DISCSUP_decl

// The upgrade that adds the category code gives the first edition's
// invoice headers their location (where empty) and series letters.
Value DISCMAS::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], "MDCATCODE")) return Value(true);
    const bool agent = tables::kn_flag("YOMFLAG"_sym);
    const std::string sub_series = tables::sys_text("DEFAULTSSR"_sym, "A");
    const std::string location = tables::sys_text("DEFLOCATION"_sym, "01");
    struct Header {
        rt::Symbol cls;
        const char* text;
        rt::Symbol location_field, series_field;
        const char* series;
        bool agent_series;
    };
    const Header headers[] = {
        {"CMHDR"_sym, "Updating WholeSale Please Wait... ", "SILOCCODE"_sym, "SISERIES"_sym, "C", true},
        {"SIHDR"_sym, "Updating Distribution Please Wait... ", "SILOCCODE"_sym, "SISERIES"_sym, "S", true},
        {"SI2HDR"_sym, "Updating Third Type Please Wait... ", "SILOCCODE"_sym, "SISERIES"_sym, "A", true},
        {"TOHDR"_sym, "Updating Transfer out Please Wait... ", "SILOCCODE"_sym, "SISERIES"_sym, "O", true},
        {"PIHDR"_sym, "Updating Purchase Please Wait... ", "PILOCCODE"_sym, "PISERIES"_sym, "P", false},
        {"TIHDR"_sym, "Updating Transfer in Please Wait... ", "PILOCCODE"_sym, "PISERIES"_sym, "I", false},
    };
    for (const Header& h : headers) {
        rt::Ref<DBFSERVER> t = tables::open_table(h.cls, {Value(), Value(false)});
        if (!t) continue;
        t->lib_setorder(Value(0));
        tables::send_status(h.text, 4);
        tables::replace_all(
            *t, h.location_field, [&] { return Value(location); },
            [&] { return tables::trimmed(*t, h.location_field).empty(); });
        const std::string series = h.agent_series && agent ? sub_series : h.series;
        tables::replace_all(*t, h.series_field, [&] { return Value(series); });
        tables::close_self(*t);
    }
    tables::send_status("", 4);
    return Value(true);
}

Value CUDISCMAS::PREINIT(rt::Args a) {
    CNAME = Value("DISCMAS.DBF");
    return DISCMAS::PREINIT(a);
}

Value SUDISCMAS::PREINIT(rt::Args a) {
    CNAME = Value("DISCSUP.DBF");
    return DISCSUP::PREINIT(a);
}

const rt::Class& DISCMAS::static_class() {
    static const rt::Class& c = core::table_class<DISCMAS>("DISCMAS", PDBFSERVER::static_class(), DISCMAS_decl::kTable)
                                    .method("POSTCHANGE", &DISCMAS::POSTCHANGE)
                                    .build();
    return c;
}

const rt::Class& DISCSUP::static_class() {
    static const rt::Class& c =
        core::table_class<DISCSUP>("DISCSUP", PDBFSERVER::static_class(), DISCSUP_decl::kTable).build();
    return c;
}

const rt::Class& CUDISCMAS::static_class() {
    using T = CUDISCMAS;
    static const rt::Class& c = rt::ClassDef<T>("CUDISCMAS", DISCMAS::static_class())
                                    .creatable()
                                    .ivar("CUSTTBL", &T::CUSTTBL)
                                    .ivar("PRODTBL", &T::PRODTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& SUDISCMAS::static_class() {
    using T = SUDISCMAS;
    static const rt::Class& c = rt::ClassDef<T>("SUDISCMAS", DISCSUP::static_class())
                                    .creatable()
                                    .ivar("SUPTBL", &T::SUPTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}
