#include "tables/common/group.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "tables/common/group.names.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace GROUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"GPCODE", &fsc::CHARACTER7, "Group Code"},
    {"GPNAME", &fsc::CHARACTER30, "Group Name"},
    {"GPPMNAME", &fsc::CHARACTER10, "Purchase Method"},
    {"GPADDVAL", &fsc::LOGICALFS, "Add Sales Value"},
    {"GPMGPCODE", &fsc::CHARACTER7, "Master Group"},
    {"GPLILESSBY", &fsc::NUMERIC8_2, "Expiry Deduction % LT Incl"},
    {"GPLELESSBY", &fsc::NUMERIC8_2, "Expiry Deduction % LT Excl"},
    {"GPLIBLESS", &fsc::NUMERIC8_2, "Breakage Deduction % LT Incl"},
    {"GPLEBLESS", &fsc::NUMERIC8_2, "Breakage Deduction % LT Excl"},
    {"GPLIRLESS", &fsc::NUMERIC8_2, "Repl. Deduction % LT Incl"},
    {"GPLERLESS", &fsc::NUMERIC8_2, "Repl. Deduction % LT Excl"},
    {"SHORTNAME", &fsc::CHARACTER10, "Short Name"},
    {"ADRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADRESS2", &fsc::CHARACTER30, "Address2"},
    {"STATE", &fsc::CHARACTER10, "State"},
    {"TXSCD", &fsc::CHARACTER7, "Sale Tax Type"},
    {"TXPCD", &fsc::CHARACTER7, "Purchase Tax Type"},
    {"LT", &fsc::CHARACTER1, "Local Tax"},
    {"LTRT", &fsc::NUMERIC5_2, "Local Tax Rate"},
    {"SUPCD", &fsc::CHARACTER7, "Supplier Code"},
    {"LTILESSBY", &fsc::NUMERIC8_2, "Local Tax-I Less By"},
    {"LTELESSBY", &fsc::NUMERIC8_2, "Local Tax-E Less By"},
    {"MARGIN", &fsc::NUMERIC8_2, "Margin"},
    {"STMTSTDT", &fsc::CHARACTER2, "Statement Start Date"},
};
constexpr core::TagDecl kTags[] = {
    {"GP_CD", "GPCODE"},
    {"GP_GP", "GPMGPCODE", "", core::kKeyBlock},
    {"GP_NM", "UPPER(GPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GROUP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GROUP_decl

Value GROUP::PARTYCD() { return get(names::GROUP::Fld::SUPCD()); }
Value GROUP::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(names::GROUP::Fld::SUPCD()), v); }

const rt::Class& GROUP::static_class() {
    static const rt::Class& c = core::table_class<GROUP>("GROUP", PDBFSERVER::static_class(), GROUP_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &GROUP::SET_PARTYCD)
                                    .build();
    return c;
}
