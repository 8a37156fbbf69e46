#include "tables/kn-masters/curates.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kn-masters/curates.names.h"

namespace fsc = names::core::cls;

namespace CURATES_decl {

constexpr core::FieldDecl kFields[] = {
    {"CUCODE", &fsc::CHARACTER7, "Customer Code"},
    {"PDCODE", &fsc::CHARACTER12, "Product Code"},
    {"MRP", &fsc::RATEFS, "MRP"},
    {"SPRICE", &fsc::RATEFS, "Sales Price"},
    {"TPRICE", &fsc::RATEFS, "Trade Price"},
};
constexpr core::TagDecl kTags[] = {{"CU_RT", "CUCODE+PDCODE+PadL(MRP,10)"}};
constexpr core::IndexDecl kIndexes[] = {{"CURATES.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CURATES_decl

rt::Value CURATES::CUNAME() {
    return tables::attached_field(CUSTTBL, get(::names::CURATES::Fld::CUCODE()), names::CUSTOMER::Fld::CUNAME());
}
rt::Value CURATES::PDNAME() {
    return tables::attached_field(PRODTBL, get(::names::CURATES::Fld::PDCODE()), names::C_PDMST::Fld::PDNAME());
}

const rt::Class& CURATES::static_class() {
    using T = CURATES;
    static const rt::Class& c = core::table_class<T>("CURATES", PDBFSERVER::static_class(), CURATES_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
