#include "tables/kn-masters/curates.h"

#include "core/tabledecl.h"
#include "names/tables_common/CUSTOMER.h"
#include "names/tables_common/C_PDMST.h"
#include "names/tables_kn_masters/CURATES.h"
#include "tables/kit/attached.h"

namespace CURATES_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCODE", "CUCODE", "CHARACTER7", "Customer Code"},
    {"PDCODE", "PDCODE", "CHARACTER12", "Product Code"},
    {"MRP", "MRP", "RATEFS", "MRP"},
    {"SPRICE", "SPRICE", "RATEFS", "Sales Price"},
    {"TPRICE", "TPRICE", "RATEFS", "Trade Price"},
};
constexpr core::TagDecl kTags[] = {{"CU_RT", "CUCODE+PDCODE+PadL(MRP,10)"}};
constexpr core::IndexDecl kIndexes[] = {{"CURATES.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CURATES_decl

rt::Value CURATES::CUNAME() {
    return tables::attached_field(CUSTTBL, get(names::tables_kn_masters::CURATES::field::CUCODE()),
                                  names::tables_common::CUSTOMER::field::CUNAME());
}
rt::Value CURATES::PDNAME() {
    return tables::attached_field(PRODTBL, get(names::tables_kn_masters::CURATES::field::PDCODE()),
                                  names::tables_common::C_PDMST::field::PDNAME());
}

const rt::Class& CURATES::static_class() {
    using T = CURATES;
    static const rt::Class& c = core::table_class<T>("CURATES", PDBFSERVER::static_class(), CURATES_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
