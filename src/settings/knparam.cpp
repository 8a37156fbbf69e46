#include "settings/knparam.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace {

namespace KNPARAM_decl {

constexpr core::FieldDecl kFields[] = {
    {"FNAME", &fsc::CHARACTER12, "File Name"},
    {"PPCODE", &fsc::CHARACTER1, "Principle code"},
    {"PNAME", &fsc::CHARACTER50, "Param Name"},
    {"PVALUE", &fsc::CHARACTER255, "Param Value"},
};
constexpr core::TagDecl kTags[] = {{"PP_FP", "PPCODE+PNAME"}, {"PP_FF", "UPPER(FNAME)+PPCODE+PNAME"}};
constexpr core::IndexDecl kIndexes[] = {{"KNPARAM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace KNPARAM_decl

}  // namespace

const rt::Class& KNPARAM::static_class() {
    static const rt::Class& c =
        core::table_class<KNPARAM>("KNPARAM", DBFSERVER::static_class(), KNPARAM_decl::kTable).build();
    return c;
}
