#include "tables/common/group.h"

#include <string_view>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "tables/common/group.names.h"
#include "tables/qx-masters/groups.h"
#include "tables/qx-masters/groups.names.h"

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

// The second edition's older groups (C_GROUP): the groups' columns but the
// statement date, the code read as GPCD, and their tags.
namespace C_GROUP_decl {

constexpr core::FieldDecl kChanged[] = {
    {"GPCD", "GPCODE", &fsc::CHARACTER7, "Group Code"},
};
constexpr auto kFields = core::fields_changed<23>(GROUP_decl::kFields, kChanged);
static_assert(std::string_view(kFields.back().symbol) == "MARGIN");
constexpr core::IndexDecl kIndexes[] = {{"C_GROUP.CDX", GROUP_decl::kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_GROUP_decl

Value GROUP::PARTYCD() { return get(names::GROUP::Fld::SUPCD()); }
Value GROUP::SET_PARTYCD(const Value& v) { return FIELDPUT(Value(names::GROUP::Fld::SUPCD()), v); }

const rt::Class& GROUP::static_class() {
    static const rt::Class& c = core::table_class<GROUP>("GROUP", PDBFSERVER::static_class(), GROUP_decl::kTable)
                                    .declared()
                                    .assign("PARTYCD", &GROUP::SET_PARTYCD)
                                    .build();
    return c;
}

const rt::Class& C_GROUP::static_class() {
    static const rt::Class& c =
        core::table_class<C_GROUP>("C_GROUP", DBFSERVER::static_class(), C_GROUP_decl::kTable).build();
    return c;
}
