#include "tables/common/csvformat.h"

#include "core/tabledecl.h"

namespace IMCSVHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"FNAME", "FNAME", "CHARACTER50", "File Name"},
    {"SEPARATOR", "SEPARATOR", "CHARACTER1", "Separator"},
    {"FPATH", "FPATH", "CHARACTER100", "File Path"},
    {"HDRDATA", "HDRDATA", "LOGICALFS", "Header Data Exist"},
    {"COLHEADING", "COLHEADING", "LOGICALFS", "Col.Header Exist"},
    {"FOOTDATA", "FOOTDATA", "LOGICALFS", "Footer Data Exist"},
};
constexpr core::TagDecl kTags[] = {{"ICH_FS", "Upper(FNAME)"}};
constexpr core::IndexDecl kIndexes[] = {{"IMCSVHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IMCSVHDR_decl

namespace IMCSVDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"FNAME", "FNAME", "CHARACTER50", "File Name"},      {"SEPARATOR", "SEPARATOR", "CHARACTER1", "Separator"},
    {"LINEID", "LINEID", "CHARACTER1", "Line Id"},       {"MRWLFLD", "MRWLFLD", "CHARACTER50", "Mrwl Filed"},
    {"MAPFLD", "MAPFLD", "CHARACTER50", "Map Filed"},    {"MAPVAL", "MAPVAL", "NUMERIC3", "Map Filed Value"},
    {"FORMATID", "FORMATID", "CHARACTER1", "Format id"}, {"COLWIDTH", "COLWIDTH", "NUMERIC3", "Column Width"},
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
