/*
 * Describes five tables (areas, regions, stations, localities, account addresses) as constant data
 * and turns each description into a run-time class derived from DBFSERVER. For each table, fields
 * and index tags go into arrays, the tags into an index file entry, and both into kTable, which
 * static_class() hands to core::table_class. The strings here must agree with the symbols and tag
 * names in places.names.h, because other code reaches fields and orders through those.
 */
#include "tables/accounts/places.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace AREA_decl {

// Each table has a namespace of its own because the same four constant names are used for all five
// in one source file.
constexpr core::FieldDecl kFields[] = {{"ARNAME", &fsc::CHARACTER15, "Name"}};
// The key is the upper-cased name, so a row named Delhi is filed under DELHI, and a value sought
// in this order has to be in upper case.
constexpr core::TagDecl kTags[] = {{"AR_nm", "UPPER(ARNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"AREA.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace AREA_decl

namespace REGION_decl {

constexpr core::FieldDecl kFields[] = {{"RGNAME", &fsc::CHARACTER15, "Name"}};
constexpr core::TagDecl kTags[] = {{"Rg_nm", "UPPER(RGNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"REGION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REGION_decl

namespace STATION_decl {

// SNARNAME and SNRGNAME hold the names of an area and a region, not codes. They use the same field
// class as ARNAME and RGNAME; widening one side alone would let names differ by truncation.
constexpr core::FieldDecl kFields[] = {
    {"SNNAME", &fsc::CHARACTER15, "Name"},
    {"SNSTDCODE", &fsc::CHARACTER7, "STD Code"},
    {"SNARNAME", &fsc::CHARACTER15, "Area"},
    {"SNRGNAME", &fsc::CHARACTER15, "Region"},
    {"SNOCTRT", &fsc::NUMERIC5_2, "Octroi Rate"},
    {"SNOCTTYPE", &fsc::CHARACTER1, "Octroi Type"},
    {"SNSTATE", &fsc::CHARACTER20, "Station"},
};
constexpr core::TagDecl kTags[] = {{"Sn_nm", "UPPER(SNNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"STATION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STATION_decl

namespace LOCALITY_decl {

// LOCNAME shares its field class with ACLOCNAME in the address table, so the two should change
// together.
constexpr core::FieldDecl kFields[] = {
    {"LOCNAME", &fsc::CHARACTER20, "Name"},
    {"LOCREMARK", &fsc::CHARACTER255, "Remark"},
};
constexpr core::TagDecl kTags[] = {{"LOC_NM", "UPPER(LOCNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"LOCALITY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCALITY_decl

namespace ACADDRES_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACISNO", &fsc::CHARACTER7, "Acisno"},
    {"ACPERSON", &fsc::CHARACTER40, "Person Name"},
    {"ACADDRESS1", &fsc::CHARACTER30, "Address1"},
    {"ACADDRESS2", &fsc::CHARACTER30, "Address2"},
    {"ACADDRESS3", &fsc::CHARACTER30, "Address3"},
    {"ACSTATION", &fsc::CHARACTER15, "Station"},
    {"ACPINCODE", &fsc::CHARACTER7, "Pincode"},
    {"ACLOCNAME", &fsc::CHARACTER20, "Location"},
    {"ACPHONE1", &fsc::CHARACTER20, "Phone1"},
    {"ACPHONE2", &fsc::CHARACTER20, "Phone2"},
    {"ACMOBILE", &fsc::CHARACTER20, "Mobile"},
    {"ACFAX", &fsc::CHARACTER20, "Fax"},
    {"ACPAGER", &fsc::CHARACTER20, "Pager"},
    {"ACEMAIL", &fsc::CHARACTER30, "Email"},
    {"ACWEB", &fsc::CHARACTER30, "Website"},
    {"ACREMARK", &fsc::CHARACTER40, "Remarks"},
    {"ACTIN", &fsc::CHARACTER20, "Tin No."},
    {"ACTINDT", &dbfsc::DATEFS, "Tin Date"},
    {"ACCSTNO", &fsc::CHARACTER20, "CST No."},
    {"ACPAN", &fsc::CHARACTER10, "PAN No."},
    {"ACCRLIMIT", &fsc::NUMERIC12_2, "CrLimit."},
    {"ACDESC", &fsc::CHARACTER80, "Description"},
};
// Two orders live in one index file. ACADD_SR takes the account code exactly as stored, without
// UPPER, while ACADD_NM ignores the case of the person's name.
constexpr core::TagDecl kTags[] = {
    {"ACADD_SR", "ACISNO", "", core::kKeyBlock},
    {"ACADD_NM", "UPPER(ACPERSON)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACADDRES.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ACADDRES_decl

// The static local is set on the first call only; later calls return the same class object. The
// DBFSERVER class is obtained first, as the parent.
const rt::Class& AREA::static_class() {
    static const rt::Class& c = core::table_class<AREA>("AREA", DBFSERVER::static_class(), AREA_decl::kTable).build();
    return c;
}

const rt::Class& REGION::static_class() {
    static const rt::Class& c =
        core::table_class<REGION>("REGION", DBFSERVER::static_class(), REGION_decl::kTable).build();
    return c;
}

const rt::Class& STATION::static_class() {
    static const rt::Class& c =
        core::table_class<STATION>("STATION", DBFSERVER::static_class(), STATION_decl::kTable).build();
    return c;
}

const rt::Class& LOCALITY::static_class() {
    static const rt::Class& c =
        core::table_class<LOCALITY>("LOCALITY", DBFSERVER::static_class(), LOCALITY_decl::kTable).build();
    return c;
}

const rt::Class& ACADDRES::static_class() {
    static const rt::Class& c =
        core::table_class<ACADDRES>("ACADDRES", DBFSERVER::static_class(), ACADDRES_decl::kTable)
            .declared()
            .build();
    return c;
}
