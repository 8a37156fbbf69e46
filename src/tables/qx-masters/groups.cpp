#include "tables/qx-masters/groups.h"

#include "core/tabledecl.h"

namespace C_GROUP_decl {

constexpr core::FieldDecl kFields[] = {
    {"GPCD", "GPCODE", "CHARACTER7", "Group Code"},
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
};
constexpr core::TagDecl kTags[] = {
    {"GP_CD", "GPCODE"},
    {"GP_GP", "GPMGPCODE", "", core::kKeyBlock},
    {"GP_NM", "UPPER(GPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_GROUP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_GROUP_decl

namespace C_GENMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"GENCD", "GENCD", "CHARACTER5", "Generic Code"},
    {"GENNAME", "GENNAME", "CHARACTER50", "Generic Name"},
};
constexpr core::TagDecl kTags[] = {
    {"GEN_CD", "GENCD", "", core::kKeyBlock},
    {"GEN_NM", "UPPER(GENNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_GENMST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_GENMST_decl

namespace C_LOC_decl {

// The rows carry no captions.
constexpr core::FieldDecl kFields[] = {
    {"LOCATION", "LOCATION", "CHARACTER20", ""},  {"SEQNO", "SEQNO", "CHARACTER2", ""},
    {"PREFIX", "PREFIX", "CHARACTER3", ""},       {"ABBRV", "ABBRV", "CHARACTER3", ""},
    {"SALESCODE", "SALESCODE", "CHARACTER7", ""}, {"BANKCODE", "BANKCODE", "CHARACTER7", ""},
    {"SECD", "SECD", "CHARACTER5", ""},           {"ZNCD", "ZNCD", "CHARACTER2", ""},
    {"BANKNAME", "BANKNAME", "CHARACTER30", ""},  {"DATADIR", "DATADIR", "CHARACTER80", ""},
};
constexpr core::TagDecl kTags[] = {{"LOC_PF", "PREFIX", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_LOC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_LOC_decl

namespace C_SPMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPCD", "SPCD", "CHARACTER5", "Code"},
    {"SPNAME", "SPNAME", "CHARACTER30", "Name"},
    {"ADDRESS1", "ADDRESS1", "CHARACTER30", "Address1"},
    {"ADDRESS2", "ADDRESS2", "CHARACTER30", "Address2"},
    {"ADDRESS3", "ADDRESS3", "CHARACTER30", "Address3"},
    {"MOBILENO", "MOBILENO", "CHARACTER50", "Mobile No."},
    {"EMAIL", "EMAIL", "CHARACTER100", "Patient EMail"},
    {"SPSTATION", "SPSTATION", "CHARACTER15", "Station"},
};
constexpr core::TagDecl kTags[] = {
    {"SP_CD", "SPCD", "", core::kKeyBlock},
    {"SP_NM", "Upper(SPNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SPMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_SPMAS_decl

namespace FILEMAP_decl {

constexpr core::FieldDecl kFields[] = {
    {"PACKID", "PACKID", "CHARACTER10", "Package Id"},       {"IMPFILE", "IMPFILE", "CHARACTER8", "Import File"},
    {"IMPFIELD", "IMPFIELD", "CHARACTER10", "Import Field"}, {"EXPFILE", "EXPFILE", "CHARACTER8", "Export File"},
    {"EXPFIELD", "EXPFIELD", "CHARACTER10", "Export Field"}, {"EXPBLOCK", "EXPBLOCK", "CHARACTER255", "Export Block"},
};
constexpr core::TagDecl kTags[] = {{"MAP_NO", "UPPER(PACKID+IMPFILE+IMPFIELD)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FILEMAP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FILEMAP_decl

const rt::Class& C_GROUP::static_class() {
    static const rt::Class& c =
        core::table_class<C_GROUP>("C_GROUP", DBFSERVER::static_class(), C_GROUP_decl::kTable).build();
    return c;
}

const rt::Class& C_GENMST::static_class() {
    static const rt::Class& c =
        core::table_class<C_GENMST>("C_GENMST", DBFSERVER::static_class(), C_GENMST_decl::kTable).build();
    return c;
}

const rt::Class& C_LOC::static_class() {
    static const rt::Class& c =
        core::table_class<C_LOC>("C_LOC", DBFSERVER::static_class(), C_LOC_decl::kTable).build();
    return c;
}

const rt::Class& C_SPMAS::static_class() {
    static const rt::Class& c =
        core::table_class<C_SPMAS>("C_SPMAS", DBFSERVER::static_class(), C_SPMAS_decl::kTable).build();
    return c;
}

const rt::Class& FILEMAP::static_class() {
    static const rt::Class& c =
        core::table_class<FILEMAP>("FILEMAP", DBFSERVER::static_class(), FILEMAP_decl::kTable).build();
    return c;
}
