#include "tables/common/cashreg.h"

#include "core/tabledecl.h"
#include "tables/common/cashreg.names.h"
#include "tables/kit/batchkey.h"

namespace CASHREG_decl {

constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", "ENTRYNO", "NUMERIC4", "Entry No"},
    {"USERCD", "USERCD", "CHARACTER5", "User Code"},
    {"UDATE", "UDATE", "DATEFSYY", "Date"},
    {"UTIME", "UTIME", "CHARACTER15", "Time "},
    {"ACISNO", "ACISNO", "CHARACTER40", "Account Name"},
    {"NARRATION", "NARRATION", "CHARACTER255", "Narration"},
    {"AMTRCD", "AMTRCD", "NUMERIC14_2", "Amount Received"},
    {"AMTPAID", "AMTPAID", "NUMERIC14_2", "Amount Paid"},
    {"OPBAL", "OPBAL", "NUMERIC14_2", "Opening Balance"},
    {"CLBAL", "CLBAL", "NUMERIC14_2", "Closing Balance"},
    {"SESSION", "SESSION", "NUMERIC4", "Session ID"},
};
constexpr core::TagDecl kTags[] = {
    {"CA_CD", "DTOS(UDATE)+USERCD+PADL(SESSION,4)+PadL(ENTRYNO,4)"},
    {"CA_SE", "DTOS(UDATE)+PADL(SESSION,4,'0')"},
};
constexpr core::IndexDecl kIndexes[] = {{"CASHREG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace CASHREG_decl

namespace DOCEXPO_decl {

// The rows carry no caption.
constexpr core::FieldDecl kFields[] = {
    {"DOCSR", "DOCSR", "CHARACTER1"},        {"DOCSEQNO", "DOCSEQNO", "CHARACTER10"},
    {"DOCISEQNO", "DOCISEQNO", "NUMERIC5"},  {"TRNTYPE", "TRNTYPE", "CHARACTER20"},
    {"COLUMNID", "COLUMNID", "CHARACTER20"}, {"VALUE", "VALUE", "CHARACTER50"},
    {"FIELDID", "FIELDID", "CHARACTER10"},   {"DOCSERIES", "DOCSERIES", "CHARACTER1"},
};
constexpr core::TagDecl kTags[] = {
    {"DOC_NO", "DOCSR+DOCSEQNO+PadL(DOCISEQNO,5,'0')"},
    {"DOC_FIELD", "FIELDID"},
};
constexpr core::IndexDecl kIndexes[] = {{"DOCEXPO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DOCEXPO_decl

namespace EXPMSG_decl {

std::string key(DBFSERVER&) { return "EPDCODE+" + tables::batch_key_part(EXPMSG::Fld::EBHNO()); }

constexpr core::FieldDecl kFields[] = {
    {"EPDCODE", "EPDCODE", "CHARACTER12", "Product Code"},
    {"EPDNAME", "EPDNAME", "CHARACTER40", "Prouuct Name"},
    {"EPDPACKING", "EPDPACKING", "CHARACTER10", "Product Packing"},
    {"EBHNO", "EBHNO", "BNOWIDTHFS", "Batch"},
    {"EBHBOXSIZE", "EBHBOXSIZE", "BOXSIZEFS", "BoxSize"},
    {"EBHCURQTY", "EBHCURQTY", "QTYWIDTHFS(3)", "CurQty"},
    {"EBHMRP", "EBHMRP", "RATEFS", "Mrp"},
    {"EBHEXPIRY", "EBHEXPIRY", "DATEFS", "Expiry"},
};
constexpr core::TagDecl kTags[] = {{"EX_PD", key}};
constexpr core::IndexDecl kIndexes[] = {{"EXPMSG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EXPMSG_decl

const rt::Class& CASHREG::static_class() {
    static const rt::Class& c =
        core::table_class<CASHREG>("CASHREG", DBFSERVER::static_class(), CASHREG_decl::kTable).build();
    return c;
}

const rt::Class& DOCEXPO::static_class() {
    static const rt::Class& c =
        core::table_class<DOCEXPO>("DOCEXPO", DBFSERVER::static_class(), DOCEXPO_decl::kTable).build();
    return c;
}

const rt::Class& EXPMSG::static_class() {
    static const rt::Class& c =
        core::table_class<EXPMSG>("EXPMSG", DBFSERVER::static_class(), EXPMSG_decl::kTable).build();
    return c;
}
