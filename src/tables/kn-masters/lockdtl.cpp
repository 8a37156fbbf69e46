#include "tables/kn-masters/lockdtl.h"

#include "core/tabledecl.h"
#include "tables/tablekit.h"

namespace LOCKDTL_decl {

std::string key(DBFSERVER&) { return "ILCUCODE+ILCATCODE+ILGPCODE+ILPDCODE+" + tables::batch_key_part("ILBHNO"); }

constexpr core::FieldDecl kFields[] = {
    {"ILCUCODE", "ILCUCODE", "CHARACTER7", "Supplier Code"},
    {"ILCATCODE", "ILCATCODE", "CHARACTER3", "Category Code"},
    {"ILMGCODE", "ILMGCODE", "CHARACTER7", "Master Group Code"},
    {"ILGPCODE", "ILGPCODE", "CHARACTER7", "Group Code"},
    {"ILPDCODE", "ILPDCODE", "CHARACTER12", "Product Code"},
    {"ILBHNO", "ILBHNO", "BNOWIDTHFS", "Batch No."},
};
constexpr core::TagDecl kTags[] = {{"IL_CD", key}};
constexpr core::IndexDecl kIndexes[] = {{"LOCKDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCKDTL_decl

const rt::Class& LOCKDTL::static_class() {
    static const rt::Class& c =
        core::table_class<LOCKDTL>("LOCKDTL", PDBFSERVER::static_class(), LOCKDTL_decl::kTable).build();
    return c;
}
