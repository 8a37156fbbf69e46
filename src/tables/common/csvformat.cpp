#include "tables/common/csvformat.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"

namespace fsc = names::core::cls;

namespace IMCSVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"FNAME", &fsc::CHARACTER50, "File Name"},
    {"SEPARATOR", &fsc::CHARACTER1, "Separator"},
    {"FPATH", &fsc::CHARACTER100, "File Path"},
    {"HDRDATA", &fsc::LOGICALFS, "Header Data Exist"},
    {"COLHEADING", &fsc::LOGICALFS, "Col.Header Exist"},
    {"FOOTDATA", &fsc::LOGICALFS, "Footer Data Exist"},
};
constexpr core::TagDecl kTags[] = {{"ICH_FS", "Upper(FNAME)"}};
constexpr core::IndexDecl kIndexes[] = {{"IMCSVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IMCSVHDR_decl

namespace IMCSVDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"FNAME", &fsc::CHARACTER50, "File Name"},      {"SEPARATOR", &fsc::CHARACTER1, "Separator"},
    {"LINEID", &fsc::CHARACTER1, "Line Id"},       {"MRWLFLD", &fsc::CHARACTER50, "Mrwl Filed"},
    {"MAPFLD", &fsc::CHARACTER50, "Map Filed"},    {"MAPVAL", &fsc::NUMERIC3, "Map Filed Value"},
    {"FORMATID", &fsc::CHARACTER1, "Format id"}, {"COLWIDTH", &fsc::NUMERIC3, "Column Width"},
};
constexpr core::TagDecl kTags[] = {{"ICD_FS", "Upper(FNAME)"}, {"ICD_FL", "Upper(FNAME)+Upper(MRWLFLD)"}};
constexpr core::IndexDecl kIndexes[] = {{"IMCSVDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IMCSVDTL_decl

const rt::Class& IMCSVHDR::static_class() {
    static const rt::Class& c =
        core::table_class<IMCSVHDR>("IMCSVHDR", DBFSERVER::static_class(), IMCSVHDR_decl::kTable).build();
    return c;
}

const rt::Class& IMCSVDTL::static_class() {
    static const rt::Class& c =
        core::table_class<IMCSVDTL>("IMCSVDTL", DBFSERVER::static_class(), IMCSVDTL_decl::kTable).build();
    return c;
}
