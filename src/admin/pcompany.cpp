/*
 * Declares the fields and index orders of the PCOMPANY table as constant data and builds the
 * runtime class from them on first use. The class adds no behaviour to DBFSERVER here.
 */
#include "admin/pcompany.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace PCOMPANY_decl {

constexpr core::FieldDecl kFields[] = {
    {"PCNAME", &fsc::CHARACTER30, "Name"},      {"PCCODE", &fsc::CHARACTER1, "Code"},
    {"PCADDR1", &fsc::CHARACTER30, "Address"}, {"PCADDR2", &fsc::CHARACTER30, "Address"},
    {"PCDIR", &fsc::CHARACTER10, "Directory"},   {"PCREMARKS", &fsc::CHARACTER80, "Remark"},
    {"PCALIAS", &fsc::CHARACTER5, "Alias"},    {"PCDCFLAG", &fsc::CHARACTER1, "Flag"},
};
// PC_NM holds names in upper case, so a name sought in it must be upper-cased first; PC_CD holds
// the codes as stored.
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
