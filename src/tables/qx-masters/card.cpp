/*
 * Three tables are declared as constant data, and each declaration becomes a runtime class when
 * its static_class is first called. The prescription line view adds lookups instead of columns: it
 * fixes its file name before the inherited PREINIT, then finds product name and packing through a
 * product table that its user has to assign. Prescription headers and lines are tied together by
 * equal CTCD values.
 */
#include "tables/qx-masters/card.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/qx-masters/card.names.h"
#include "tables/qx-masters/product.names.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace CARDMAS_decl {

// Each table's declarations sit in a namespace of their own, so kFields, kTags, kIndexes and
// kTable can repeat in one source file.
constexpr core::FieldDecl kFields[] = {
    {"CARDNO", {&fsc::CHARACTERFS, "16"}, "CARDNO"},
    {"HOLDERNM", {&fsc::CHARACTERFS, "40"}, "Name"},
    {"MOBILE", {&fsc::CHARACTERFS, "10"}, "MOBILE"},
    {"EMAIL", {&fsc::CHARACTERFS, "100"}, "EMAIL"},
    {"ADDRESS1", {&fsc::CHARACTERFS, "30"}, "ADDRESS1"},
    {"ADDRESS2", {&fsc::CHARACTERFS, "30"}, "ADDRESS2"},
    {"ADDRESS3", {&fsc::CHARACTERFS, "30"}, "ADDRESS3"},
    {"STATION", {&fsc::CHARACTERFS, "15"}, "STATION"},
    {"LOCALITY", {&fsc::CHARACTERFS, "20"}, "LOCALITY"},
    {"PINCODE", {&fsc::CHARACTERFS, "10"}, "Pin"},
    {"AGE", {&fsc::NUMERICFS, "3,0"}, "AGE"},
    {"SEX", {&fsc::CHARACTERFS, "1"}, "SEX"},
    {"DOB", &dbfsc::DATEFS, "date of birth"},
    {"DOA", &dbfsc::DATEFS, "date of Marrige"},
    {"OPBAL", {&fsc::NUMERICFS, "9,0"}, "Opening Points"},
    {"CURBAL", {&fsc::NUMERICFS, "9,0"}, "Current Points"},
    {"MEMBERS", {&fsc::CHARACTERFS, "255"}, "Member Name"},
    {"CDPRINTED", &dbfsc::LOGICFS, "Printed"},
};
// The card-number key is written with a blank before the field name.
constexpr core::TagDecl kTags[] = {
    {"LCD_NO", " CARDNO", "", core::kKeyBlock},
    {"LCD_MO", "MOBILE", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"CARDMAS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CARDMAS_decl

namespace C_CATHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"CTCD", &fsc::CHARACTER5, "Prescription Code"},
    {"CTNAME", &fsc::CHARACTER20, "Prescription Name"},
    {"DAYS", &fsc::NUMERIC1, "No. of Days"},
};
// The name key is upper-cased: a CTNAME of "Fever" is keyed as "FEVER", so a search in this order
// needs upper-case text.
constexpr core::TagDecl kTags[] = {
    {"CTH_CD", "CTCD", "", core::kKeyBlock},
    {"CTH_NM", "UPPER(CTNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_CATHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_CATHDR_decl

namespace C_CATDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"CTCD", &fsc::CHARACTER5, "Prescription Code"},
    {"PDCD", &fsc::CHARACTER12, "Product Code"},
    {"QTY1", &fsc::NUMERIC5, "Qty1"},
    {"QTY2", &fsc::NUMERIC6_2, "Qty2"},
    {"MULTIPLY", &fsc::LOGICALFS, "Muliply by No. of Days"},
};
// The key is CTCD alone, so the lines of one prescription share a key value and stand together in
// this order, without being ranked by product.
constexpr core::TagDecl kTags[] = {{"CTD_CD", "CTCD", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"C_CATDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace C_CATDTL_decl

// CNAME is set first so that it is in place when the inherited PREINIT runs; the arguments pass on
// unchanged.
Value PRESCRIPTIONDETAIL_CATDTL::PREINIT(rt::Args a) {
    CNAME = Value("C_CATDTL.DBF");
    return C_CATDTL::PREINIT(a);
}

// The line stores just the product code, so the packing is looked up by PDCD in PD1MSTTBL at each
// call.
rt::Value PRESCRIPTIONDETAIL_CATDTL::PACKING() {
    return tables::attached_field(PD1MSTTBL, get(names::C_CATDTL::Fld::PDCD()), names::PRODUCT::Fld::PDPACKING());
}

rt::Value PRESCRIPTIONDETAIL_CATDTL::PDNAME() {
    return tables::attached_field(PD1MSTTBL, get(names::C_CATDTL::Fld::PDCD()), names::C_PD1MST::Fld::PDNAME());
}

// The local static makes the class once, on the first call; asking for the base's static_class
// inside that initializer gets the base class built first.
const rt::Class& CARDMAS::static_class() {
    static const rt::Class& c =
        core::table_class<CARDMAS>("CARDMAS", DBFSERVER::static_class(), CARDMAS_decl::kTable).build();
    return c;
}

const rt::Class& C_CATHDR::static_class() {
    static const rt::Class& c =
        core::table_class<C_CATHDR>("C_CATHDR", DBFSERVER::static_class(), C_CATHDR_decl::kTable).build();
    return c;
}

const rt::Class& C_CATDTL::static_class() {
    static const rt::Class& c =
        core::table_class<C_CATDTL>("C_CATDTL", DBFSERVER::static_class(), C_CATDTL_decl::kTable).build();
    return c;
}

const rt::Class& PRESCRIPTIONDETAIL_CATDTL::static_class() {
    using T = PRESCRIPTIONDETAIL_CATDTL;
    // ClassDef takes no table declaration here: the fields and the CTD_CD order come with the
    // C_CATDTL base.
    static const rt::Class& c = rt::ClassDef<T>("PRESCRIPTIONDETAIL_CATDTL", C_CATDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
