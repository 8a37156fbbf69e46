/*
 * Declares the fields and index orders of the two query tables and builds a runtime class for
 * each, derived from DBFSERVER. The declarations are compile-time constants in a namespace per
 * table, so that the repeated names don't clash, and static_class passes the matching kTable on.
 */
#include "tables/common/query.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace QUERYHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", &fsc::NUMERIC6, "Code"},       {"QRYTYPE", &fsc::CHARACTER1, "Type"},
    {"QRYNAME", &fsc::CHARACTER50, "Name"},    {"QRYFORMAT", &fsc::CHARACTER50, "Format"},
    {"QRYMENUID", &fsc::NUMERIC5, "Menuid"},
};
// Two keys hold upper-case text, so a search must upper-case its text too: "Sales" is found as
// "SALES".
constexpr core::TagDecl kTags[] = {
    {"QH_SR", "QRYCODE"},
    {"QH_FM", "UPPER(QRYFORMAT)", "", core::kKeyBlock},
    {"QH_TN", "QRYTYPE+Upper(QRYNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"QUERYHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QUERYHDR_decl

namespace QUERYDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"QRYCODE", &fsc::NUMERIC6, "Code"},
    {"QRYSUB", &fsc::CHARACTER20, "SubReport"},
    {"QRY", &fsc::MEMO10, "Query"},
};
constexpr core::TagDecl kTags[] = {{"QD_SR", "QRYCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"QUERYDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace QUERYDTL_decl

const rt::Class& QUERYHDR::static_class() {
    // Built on the first call; later calls return the same object.
    static const rt::Class& c =
        core::table_class<QUERYHDR>("QUERYHDR", DBFSERVER::static_class(), QUERYHDR_decl::kTable).build();
    return c;
}

const rt::Class& QUERYDTL::static_class() {
    static const rt::Class& c =
        core::table_class<QUERYDTL>("QUERYDTL", DBFSERVER::static_class(), QUERYDTL_decl::kTable).build();
    return c;
}
