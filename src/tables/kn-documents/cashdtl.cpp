#include "tables/kn-documents/cashdtl.h"

#include "core/tabledecl.h"

namespace CASHDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"INVNO", "INVNO", "CHARACTER10", "Invoice No With series"},
    {"RECFLAG", "RECFLAG", "LOGICALFS", "Flag"},
};
constexpr core::TagDecl kTags[] = {
    {"CI_DT", "INVNO"},
    {"CI_RE", "RECFLAG"},
};
constexpr core::IndexDecl kIndexes[] = {{"CASHDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CASHDTL_decl

const rt::Class& CASHDTL::static_class() {
    static const rt::Class& c = core::table_class<CASHDTL>("CASHDTL", DBFSERVER::static_class(), CASHDTL_decl::kTable)
                                    .ivar("OINVHDR", &CASHDTL::OINVHDR)
                                    .ivar("MSR", &CASHDTL::MSR)
                                    .build();
    return c;
}
