#include "admin/logtables.h"

#include "core/tabledecl.h"

namespace LOGDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOGID", "LOGID", "NUMERIC6"},
    {"USERID", "USERID", "CHARACTER5"},
    {"LOGINDATE", "LOGINDATE", "DATEFS"},
    {"LOGINTIME", "LOGINTIME", "CHARACTER8"},
    {"LOGOFFDATE", "LOGOFFDATE", "DATEFS"},
    {"LOGOFFTIME", "LOGOFFTIME", "CHARACTER8"},
    {"LOGMACHID", "LOGMACHID", "CHARACTER100"},
    {"LOGSTATUS", "LOGSTATUS", "CHARACTER1"},
    {"LASTUPDDT", "LASTUPDDT", "DATEFS"},
    {"LASTUPDTM", "LASTUPDTM", "CHARACTER8"},
};
constexpr core::TagDecl kTags[] = {
    {"LG_ID", "PadL(LTrim(Str(LOGID)),6,'0')", "", core::kKeyBlock},
    {"LG_UR", "USERID+LOGSTATUS+LOGMACHID", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOGDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOGDTL_decl

namespace LOGHIS_decl {

constexpr core::FieldDecl kFields[] = {
    {"LOGID", "LOGID", "NUMERIC6"},
    {"USERID", "USERID", "CHARACTER5"},
    {"LOGINDATE", "LOGINDATE", "DATEFS"},
    {"LOGINTIME", "LOGINTIME", "CHARACTER8"},
    {"LOGOFFDATE", "LOGOFFDATE", "DATEFS"},
    {"LOGOFFTIME", "LOGOFFTIME", "CHARACTER8"},
    {"LOGMACHID", "LOGMACHID", "CHARACTER100"},
};
constexpr core::TagDecl kTags[] = {
    {"LH_ID", "PadL(LTrim(Str(LOGID)),6,'0')", "", core::kKeyBlock},
    {"LH_UR", "USERID+LOGMACHID", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"LOGHIS.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOGHIS_decl

const rt::Class& LOGDTL::static_class() {
    static const rt::Class& c =
        core::table_class<LOGDTL>("LOGDTL", DBFSERVER::static_class(), LOGDTL_decl::kTable).build();
    return c;
}

const rt::Class& LOGHIS::static_class() {
    static const rt::Class& c =
        core::table_class<LOGHIS>("LOGHIS", DBFSERVER::static_class(), LOGHIS_decl::kTable).build();
    return c;
}
