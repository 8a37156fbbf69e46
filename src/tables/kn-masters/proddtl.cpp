#include "tables/kn-masters/proddtl.h"

#include "core/tabledecl.h"

namespace PRODDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"PLCD", "PLCD", "CHARACTER2", "Seq. No."},
    {"PLPDCODE", "PLPDCODE", "CHARACTER12", "Product Code"},
    {"PLPDDESC", "PLPDDESC", "CHARACTER40", "Description"},
};
constexpr core::TagDecl kTags[] = {{"Pl_cd", "PLPDCODE+PLCD"}};
constexpr core::IndexDecl kIndexes[] = {{"PRODDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PRODDTL_decl

const rt::Class& PRODDTL::static_class() {
    static const rt::Class& c =
        core::table_class<PRODDTL>("PRODDTL", PDBFSERVER::static_class(), PRODDTL_decl::kTable).build();
    return c;
}
