#include "tables/common/postdue.h"

#include "core/tabledecl.h"

namespace POSTDUE_decl {

constexpr core::FieldDecl kFields[] = {
    {"PPSR", "PPSR", "CHARACTER1", "Series"},
    {"PPDATE", "PPDATE", "DATEFS", "Date"},
};
constexpr core::TagDecl kTags[] = {{"Pp_sr", "PPSR+dtos(PPDATE)"}};
constexpr core::IndexDecl kIndexes[] = {{"POSTDUE.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace POSTDUE_decl

const rt::Class& POSTDUE::static_class() {
    static const rt::Class& c =
        core::table_class<POSTDUE>("POSTDUE", PDBFSERVER::static_class(), POSTDUE_decl::kTable).build();
    return c;
}
