#include "admin/pcompany.h"

#include "core/tabledecl.h"

namespace PCOMPANY_decl {

constexpr core::FieldDecl kFields[] = {
    {"PCNAME", "PCNAME", "CHARACTER30", "Name"},      {"PCCODE", "PCCODE", "CHARACTER1", "Code"},
    {"PCADDR1", "PCADDR1", "CHARACTER30", "Address"}, {"PCADDR2", "PCADDR2", "CHARACTER30", "Address"},
    {"PCDIR", "PCDIR", "CHARACTER10", "Directory"},   {"PCREMARKS", "PCREMARKS", "CHARACTER80", "Remark"},
    {"PCALIAS", "PCALIAS", "CHARACTER5", "Alias"},    {"PCDCFLAG", "PCDCFLAG", "CHARACTER1", "Flag"},
};
constexpr core::TagDecl kTags[] = {
    {"PC_NM", "UPPER(PCNAME)", "", core::kKeyBlock},
    {"PC_CD", "PCCODE", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PCOMPANY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PCOMPANY_decl

const rt::Class& PCOMPANY::static_class() {
    static const rt::Class& c =
        core::table_class<PCOMPANY>("PCOMPANY", DBFSERVER::static_class(), PCOMPANY_decl::kTable).build();
    return c;
}
