/*
 * Four table layouts are held here as compile-time data, and each becomes a run-time class the
 * first time it is asked for. Within a _decl namespace the tags feed the index and the fields and
 * index feed kTable; the separate namespaces let each table reuse the same constant names. The
 * matching static_class() hands kTable and the DBFSERVER class to core::table_class and keeps the
 * result, so later calls return the same object.
 */
#include "tables/qx-masters/groups.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace C_GENMST_decl {

constexpr core::FieldDecl kFields[] = {
    {"GENCD", &fsc::CHARACTER5, "Generic Code"},
    {"GENNAME", &fsc::CHARACTER50, "Generic Name"},
};
// The code order keys GENCD as stored, but the name order keys it in capitals: "Aspirin" is filed
// as "ASPIRIN", so a name must be capitalised before it is sought.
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
    {"LOCATION", &fsc::CHARACTER20, ""},  {"SEQNO", &fsc::CHARACTER2, ""},
    {"PREFIX", &fsc::CHARACTER3, ""},       {"ABBRV", &fsc::CHARACTER3, ""},
    {"SALESCODE", &fsc::CHARACTER7, ""}, {"BANKCODE", &fsc::CHARACTER7, ""},
    {"SECD", &fsc::CHARACTER5, ""},           {"ZNCD", &fsc::CHARACTER2, ""},
    {"BANKNAME", &fsc::CHARACTER30, ""},  {"DATADIR", &fsc::CHARACTER80, ""},
};
constexpr core::TagDecl kTags[] = {{"LOC_PF", "PREFIX", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_LOC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_LOC_decl

namespace C_SPMAS_decl {

constexpr core::FieldDecl kFields[] = {
    {"SPCD", &fsc::CHARACTER5, "Code"},
    {"SPNAME", &fsc::CHARACTER30, "Name"},
    {"ADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"ADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"MOBILENO", &fsc::CHARACTER50, "Mobile No."},
    {"EMAIL", &fsc::CHARACTER100, "Patient EMail"},
    {"SPSTATION", &fsc::CHARACTER15, "Station"},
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
    {"PACKID", &fsc::CHARACTER10, "Package Id"},
    {"IMPFILE", &fsc::CHARACTER8, "Import File"},
    {"IMPFIELD", &fsc::CHARACTER10, "Import Field"},
    {"EXPFILE", &fsc::CHARACTER8, "Export File"},
    {"EXPFIELD", &fsc::CHARACTER10, "Export Field"},
    {"EXPBLOCK", &fsc::CHARACTER255, "Export Block"},
};
// The key joins three fixed-width fields, 10 + 8 + 10 = 28 characters. A sought key must pad each
// part: package "P1" needs eight blanks after it before the import file begins.
constexpr core::TagDecl kTags[] = {{"MAP_NO", "UPPER(PACKID+IMPFILE+IMPFIELD)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FILEMAP.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FILEMAP_decl

// The local static is initialised on the first call only, and C++ makes that safe between threads.
// DBFSERVER's class is an argument, so it exists before this one is built.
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
