/*
 * Declares the fields, index tags and index files of three tables as constants and turns each set
 * into a runtime class. A declaration block reaches its class only through the kTable that
 * static_class() passes on. The tag expressions name fields as plain text, so renaming a field
 * means changing the expressions with it.
 */
#include "tables/common/cashreg.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "tables/common/cashreg.names.h"
#include "tables/kit/batchkey.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace CASHREG_decl {

constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC4, "Entry No"},
    {"USERCD", &fsc::CHARACTER5, "User Code"},
    {"UDATE", &fsc::DATEFSYY, "Date"},
    {"UTIME", &fsc::CHARACTER15, "Time "},
    {"ACISNO", &fsc::CHARACTER40, "Account Name"},
    {"NARRATION", &fsc::CHARACTER255, "Narration"},
    {"AMTRCD", &fsc::NUMERIC14_2, "Amount Received"},
    {"AMTPAID", &fsc::NUMERIC14_2, "Amount Paid"},
    {"OPBAL", &fsc::NUMERIC14_2, "Opening Balance"},
    {"CLBAL", &fsc::NUMERIC14_2, "Closing Balance"},
    {"SESSION", &fsc::NUMERIC4, "Session ID"},
};
// DTOS gives year, month, day, so text order is date order. Padding keeps numbers in order too:
// entry 9 sorts before 10. The tags pad the session differently, session 7 being blank-filled in
// CA_CD but "0007" in CA_SE, and a seek must build its key the same way.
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
    {"DOCSR", &fsc::CHARACTER1},        {"DOCSEQNO", &fsc::CHARACTER10},
    {"DOCISEQNO", &fsc::NUMERIC5},  {"TRNTYPE", &fsc::CHARACTER20},
    {"COLUMNID", &fsc::CHARACTER20}, {"VALUE", &fsc::CHARACTER50},
    {"FIELDID", &fsc::CHARACTER10},   {"DOCSERIES", &fsc::CHARACTER1},
};
// The line number is zero-filled to five places, so 12 is keyed as "00012".
constexpr core::TagDecl kTags[] = {
    {"DOC_NO", "DOCSR+DOCSEQNO+PadL(DOCISEQNO,5,'0')"},
    {"DOC_FIELD", "FIELDID"},
};
constexpr core::IndexDecl kIndexes[] = {{"DOCEXPO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DOCEXPO_decl

namespace EXPMSG_decl {

// A function and not a constant text, because the batch part of the expression is obtained at run
// time.
std::string key(DBFSERVER&) { return "EPDCODE+" + tables::batch_key_part(names::EXPMSG::Fld::EBHNO()); }

constexpr core::FieldDecl kFields[] = {
    {"EPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"EPDNAME", &fsc::CHARACTER40, "Prouuct Name"},
    {"EPDPACKING", &fsc::CHARACTER10, "Product Packing"},
    {"EBHNO", &fsc::BNOWIDTHFS, "Batch"},
    {"EBHBOXSIZE", &fsc::BOXSIZEFS, "BoxSize"},
    {"EBHCURQTY", {&fsc::QTYWIDTHFS, "3"}, "CurQty"},
    {"EBHMRP", &fsc::RATEFS, "Mrp"},
    {"EBHEXPIRY", &dbfsc::DATEFS, "Expiry"},
};
constexpr core::TagDecl kTags[] = {{"EX_PD", key}};
constexpr core::IndexDecl kIndexes[] = {{"EXPMSG.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EXPMSG_decl

const rt::Class& CASHREG::static_class() {
    // Built on the first call and kept, so later calls return the same class.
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
