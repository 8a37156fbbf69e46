#include "tables/kn-masters/series.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace SERIES_decl {

constexpr core::FieldDecl kFields[] = {
    {"SRSERIES", &fsc::CHARACTER1, "Series"},
    {"SRLOCCODE", &fsc::CHARACTER2, "SRLOCCODE"},
    {"SRDESC", &fsc::CHARACTER80, "Description"},
};
constexpr core::TagDecl kTags[] = {{"SR_SR", "SRSERIES+SRLOCCODE", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"SERIES.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace SERIES_decl

const rt::Class& SERIES::static_class() {
    static const rt::Class& c =
        core::table_class<SERIES>("SERIES", DBFSERVER::static_class(), SERIES_decl::kTable).build();
    return c;
}
