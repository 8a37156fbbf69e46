#include "tables/accounts/places.h"

#include "core/tabledecl.h"

namespace AREA_decl {

constexpr core::FieldDecl kFields[] = {{"ARNAME", "ARNAME", "CHARACTER15", "Name"}};
constexpr core::TagDecl kTags[] = {{"AR_nm", "UPPER(ARNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"AREA.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace AREA_decl

namespace REGION_decl {

constexpr core::FieldDecl kFields[] = {{"RGNAME", "RGNAME", "CHARACTER15", "Name"}};
constexpr core::TagDecl kTags[] = {{"Rg_nm", "UPPER(RGNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"REGION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace REGION_decl

namespace STATION_decl {

constexpr core::FieldDecl kFields[] = {
    {"SNNAME", "SNNAME", "CHARACTER15", "Name"},         {"SNSTDCODE", "SNSTDCODE", "CHARACTER7", "STD Code"},
    {"SNARNAME", "SNARNAME", "CHARACTER15", "Area"},     {"SNRGNAME", "SNRGNAME", "CHARACTER15", "Region"},
    {"SNOCTRT", "SNOCTRT", "NUMERIC5_2", "Octroi Rate"}, {"SNOCTTYPE", "SNOCTTYPE", "CHARACTER1", "Octroi Type"},
    {"SNSTATE", "SNSTATE", "CHARACTER20", "Station"},
};
constexpr core::TagDecl kTags[] = {{"Sn_nm", "UPPER(SNNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"STATION.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace STATION_decl

namespace LOCALITY_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOCNAME", "LOCNAME", "CHARACTER20", "Name"},
    {"LOCREMARK", "LOCREMARK", "CHARACTER255", "Remark"},
};
constexpr core::TagDecl kTags[] = {{"LOC_NM", "UPPER(LOCNAME)", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"LOCALITY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCALITY_decl

namespace ACADDRES_decl {

constexpr core::FieldDecl kFields[] = {
    {"ACISNO", "ACISNO", "CHARACTER7", "Acisno"},
    {"ACPERSON", "ACPERSON", "CHARACTER40", "Person Name"},
    {"ACADDRESS1", "ACADDRESS1", "CHARACTER30", "Address1"},
    {"ACADDRESS2", "ACADDRESS2", "CHARACTER30", "Address2"},
    {"ACADDRESS3", "ACADDRESS3", "CHARACTER30", "Address3"},
    {"ACSTATION", "ACSTATION", "CHARACTER15", "Station"},
    {"ACPINCODE", "ACPINCODE", "CHARACTER7", "Pincode"},
    {"ACLOCNAME", "ACLOCNAME", "CHARACTER20", "Location"},
    {"ACPHONE1", "ACPHONE1", "CHARACTER20", "Phone1"},
    {"ACPHONE2", "ACPHONE2", "CHARACTER20", "Phone2"},
    {"ACMOBILE", "ACMOBILE", "CHARACTER20", "Mobile"},
    {"ACFAX", "ACFAX", "CHARACTER20", "Fax"},
    {"ACPAGER", "ACPAGER", "CHARACTER20", "Pager"},
    {"ACEMAIL", "ACEMAIL", "CHARACTER30", "Email"},
    {"ACWEB", "ACWEB", "CHARACTER30", "Website"},
    {"ACREMARK", "ACREMARK", "CHARACTER40", "Remarks"},
    {"ACTIN", "ACTIN", "CHARACTER20", "Tin No."},
    {"ACTINDT", "ACTINDT", "DATEFS", "Tin Date"},
    {"ACCSTNO", "ACCSTNO", "CHARACTER20", "CST No."},
    {"ACPAN", "ACPAN", "CHARACTER10", "PAN No."},
    {"ACCRLIMIT", "ACCRLIMIT", "NUMERIC12_2", "CrLimit."},
    {"ACDESC", "ACDESC", "CHARACTER80", "Description"},
};
constexpr core::TagDecl kTags[] = {
    {"ACADD_SR", "ACISNO", "", core::kKeyBlock},
    {"ACADD_NM", "UPPER(ACPERSON)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"ACADDRES.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ACADDRES_decl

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
