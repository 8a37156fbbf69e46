#include "tables/common/group.h"

#include "core/tabledecl.h"
#include "tables/common/group.names.h"

using rt::Value;

namespace GROUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"GPCODE", "GPCODE", "CHARACTER7", "Group Code"},
    {"GPNAME", "GPNAME", "CHARACTER30", "Group Name"},
    {"GPPMNAME", "GPPMNAME", "CHARACTER10", "Purchase Method"},
    {"GPADDVAL", "GPADDVAL", "LOGICALFS", "Add Sales Value"},
    {"GPMGPCODE", "GPMGPCODE", "CHARACTER7", "Master Group"},
    {"GPLILESSBY", "GPLILESSBY", "NUMERIC8_2", "Expiry Deduction % LT Incl"},
    {"GPLELESSBY", "GPLELESSBY", "NUMERIC8_2", "Expiry Deduction % LT Excl"},
    {"GPLIBLESS", "GPLIBLESS", "NUMERIC8_2", "Breakage Deduction % LT Incl"},
    {"GPLEBLESS", "GPLEBLESS", "NUMERIC8_2", "Breakage Deduction % LT Excl"},
    {"GPLIRLESS", "GPLIRLESS", "NUMERIC8_2", "Repl. Deduction % LT Incl"},
    {"GPLERLESS", "GPLERLESS", "NUMERIC8_2", "Repl. Deduction % LT Excl"},
    {"SHORTNAME", "SHORTNAME", "CHARACTER10", "Short Name"},
    {"ADRESS1", "ADRESS1", "CHARACTER30", "Address1"},
    {"ADRESS2", "ADRESS2", "CHARACTER30", "Address2"},
    {"STATE", "STATE", "CHARACTER10", "State"},
    {"TXSCD", "TXSCD", "CHARACTER7", "Sale Tax Type"},
    {"TXPCD", "TXPCD", "CHARACTER7", "Purchase Tax Type"},
    {"LT", "LT", "CHARACTER1", "Local Tax"},
    {"LTRT", "LTRT", "NUMERIC5_2", "Local Tax Rate"},
    {"SUPCD", "SUPCD", "CHARACTER7", "Supplier Code"},
    {"LTILESSBY", "LTILESSBY", "NUMERIC8_2", "Local Tax-I Less By"},
    {"LTELESSBY", "LTELESSBY", "NUMERIC8_2", "Local Tax-E Less By"},
    {"MARGIN", "MARGIN", "NUMERIC8_2", "Margin"},
    {"STMTSTDT", "STMTSTDT", "CHARACTER2", "Statement Start Date"},
};
constexpr core::TagDecl kTags[] = {
    {"GP_CD", "GPCODE"},
    {"GP_GP", "GPMGPCODE", "", core::kKeyBlock},
    {"GP_NM", "UPPER(GPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"GROUP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace GROUP_decl

Value GROUP::PARTYCD() { return get(GROUP::Fld::SUPCD()); }
Value GROUP::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(GROUP::Fld::SUPCD()), v); }

const rt::Class& GROUP::static_class() {
    static const rt::Class& c = core::table_class<GROUP>("GROUP", PDBFSERVER::static_class(), GROUP_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &GROUP::SET_PARTYCD)
                                    .build();
    return c;
}
