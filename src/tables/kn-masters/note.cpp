#include "tables/kn-masters/note.h"

#include "core/tabledecl.h"
#include "tables/tablekit.h"

using rt::Value;

namespace NOTE_decl {

constexpr core::FieldDecl kFields[] = {
    {"NTSR", "NTSR", "CHARACTER1", "Series"},
    {"NTSERIES", "NTSERIES", "CHARACTER1", "Sseries"},
    {"NTNO", "NTNO", "NUMERIC6", "Seq. No."},
    {"NTNOTE", "NTNOTE", "CHARACTER80", "Remark"},
};
constexpr core::TagDecl kTags[] = {{"Nt_no", "NTSR+NTSERIES+PADL(NTNO,6,\"0\")"}};
constexpr core::IndexDecl kIndexes[] = {{"NOTE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace NOTE_decl

// The upgrade that adds the sub-series gives the remarks of invoices and
// purchases their own series letter, the others the default sub-series.
Value NOTE::POSTCHANGE(rt::Args a) {
    if (tables::had_field(a[0], "NTSERIES") || !tables::open_self_natural(*this)) return Value(true);
    tables::send_status("Updating Note Please Wait....", 4);
    const std::string letters = tables::kn_flag("YOMFLAG"_sym) ? "PI" : "CSAOPI";
    auto in_set = [&] {
        const std::string sr = tables::text_of(*this, "NTSR"_sym);
        return sr.size() == 1 && letters.find(sr) != std::string::npos;
    };
    tables::replace_all(
        *this, "NTSERIES"_sym, [this] { return get("NTSR"_sym); }, in_set);
    const std::string sub_series = tables::sys_text("DEFAULTSSR"_sym, "A");
    tables::replace_all(
        *this, "NTSERIES"_sym, [&] { return Value(sub_series); }, [&] { return !in_set(); });
    tables::close_self(*this);
    tables::send_status("", 4);
    return Value(true);
}

const rt::Class& NOTE::static_class() {
    static const rt::Class& c = core::table_class<NOTE>("NOTE", PDBFSERVER::static_class(), NOTE_decl::kTable)
                                    .method("POSTCHANGE", &NOTE::POSTCHANGE)
                                    .build();
    return c;
}
