#include "tables/exchange/online.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

namespace INV_DTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRANSR", &fsc::CHARACTER4, "Transaction Series"},
    {"TRANNO", &fsc::CHARACTER10, "Transcation No."},
    {"TRANDT", &dbfsc::DATEFS, "Transcation Date"},
    {"CHNO", &fsc::CHARACTER10, "Challan No."},
    {"CHDT", &dbfsc::DATEFS, "Challan Date"},
    {"SUPCODE", &fsc::CHARACTER20, "Supplier Code"},
    {"SUPPDCODE", &fsc::CHARACTER20, "Supplier Product Code"},
    {"SUPPDNAME", &fsc::CHARACTER40, "Supplier Product Name"},
    {"SUPPDPACK", &fsc::CHARACTER10, "Supplier Product Packing"},
    {"BUYCODE", &fsc::CHARACTER20, "Buyer Code"},
    {"BUYPDCODE", &fsc::CHARACTER20, "Buyer Product Code"},
    {"UPC", &fsc::CHARACTER20, "Universal Product Code"},
    {"REASON", &fsc::CHARACTER1, "Reason"},
    {"BATCH", &fsc::CHARACTER20, "Batch"},
    {"QTY", &fsc::NUMERIC10_2, "Quantity"},
    {"FREEQTY", &fsc::NUMERIC10_2, "Free Qty"},
    {"MRP", &fsc::NUMERIC12_2, "MRP"},
    {"RATE", &fsc::NUMERIC12_2, "RATE"},
    {"EXPDT", &dbfsc::DATEFS, "Expiry Date"},
    {"PACKCONV", &fsc::NUMERIC6, "Packing Conversion"},
    {"AMOUNT", &fsc::NUMERIC15_2, "Amount"},
    {"TDISCOUNT", &fsc::NUMERIC5_2, "Trade Discount"},
    {"TDISCAMT", &fsc::NUMERIC15_2, "Trade Discount Amount"},
    {"ADDSCH", &fsc::NUMERIC8_4, "Add.Sch"},
    {"ADDSCHAMT", &fsc::NUMERIC15_2, "Add.Sch Amt"},
    {"ADDDISC", &fsc::NUMERIC5_2, "Add.Discount"},
    {"ADDDISCAMT", &fsc::NUMERIC15_2, "Add.Discount Amount"},
    {"VATAPP", &fsc::CHARACTER10, "Vat App."},
    {"VAT", &fsc::NUMERIC8_2, "Vat"},
    {"ADDTAX", &fsc::NUMERIC8_2, "Add. Tax"},
    {"DBDISC", &fsc::NUMERIC15_2, "Deduct Disc"},
    {"MRPINCL", &dbfsc::LOGICFS, "Mrp Incl"},
    {"CST", &fsc::NUMERIC10_2, "CST"},
    {"SGST", &fsc::NUMERIC10_2, "SGST"},
    {"CGST", &fsc::NUMERIC10_2, "CGST"},
    {"IGST", &fsc::NUMERIC10_2, "IGST"},
    {"BASEQTY", &fsc::NUMERIC10_2, "Base Quantity"},
    {"BASEFRQTY", &fsc::NUMERIC10_2, "Base Free Qty"},
    {"DUEDT", &dbfsc::DATEFS, "Due Date"},
    {"REMARKS", &fsc::CHARACTER255, "Remarks"},
    {"VERIFY", &dbfsc::LOGICFS, "Verify"},
    {"BATCHID", &fsc::CHARACTER20, "Batch ID"},
    {"SUPNAME", &fsc::CHARACTER40, "Supplier Name"},
    {"BUYERID", &fsc::CHARACTER30, "Buyer ID"},
    {"SKU", &fsc::CHARACTER20, "SKU"},
    {"CHECKED", &dbfsc::LOGICFS, "CHECKED"},
    {"COMPNAME", &fsc::CHARACTER30, "Company Name"},
    {"NETAMT", &fsc::NUMERIC15_2, "Net Invoice Amount"},
};
constexpr core::TagDecl kTags[] = {
    {"IN_NO", "TRANSR+TRANNO", "", core::kKeyBlock},
    {"IN_DT", "DTOS(TRANDT)+TRANSR+TRANNO", "", core::kKeyBlock},
    {"IN_SP", "SUPCODE+DTOS(TRANDT)+TRANSR+TRANNO", "", core::kKeyBlock},
    {"IN_BH", "BATCHID+SUPCODE+TRANSR+TRANNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"INV_DTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace INV_DTL_decl

namespace PAYINFO_decl {

constexpr core::FieldDecl kFields[] = {
    {"BATCHID", &fsc::CHARACTER20, "Batch ID"},
    {"BUYERID", &fsc::CHARACTER20, "Buyer Id"},
    {"BUYERNAME", &fsc::CHARACTER40, "Buyer Name"},
    {"BILLNO", &fsc::CHARACTER10, "Bill No."},
    {"BILLDATE", &dbfsc::DATEFS, "Bill Date"},
    {"BILLAMT", &fsc::NUMERIC15_2, "Bill Amount"},
    {"RECDAMT", &fsc::NUMERIC15_2, "Rcd Amt"},
    {"RECDDT", &dbfsc::DATEFS, "Rcd Date"},
    {"CONFORMNO", &fsc::CHARACTER20, "Conf No"},
    {"PAYMENTID", &fsc::CHARACTER6, "Payment Id"},
    {"SUPCODE", &fsc::CHARACTER7, "Sup Code"},
};
constexpr core::TagDecl kTags[] = {
    {"PY_SU", "SUPCODE+BILLNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PAYINFO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PAYINFO_decl

namespace OMUPDDT_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRANSR", &fsc::CHARACTER3, "TranSr"},
    {"LASTDT", &dbfsc::DATEFS, "Date"},
    {"LASTTM", &fsc::CHARACTER8, "Time"},
};
constexpr core::TagDecl kTags[] = {
    {"OM_SR", "TRANSR", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"OMUPDDT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace OMUPDDT_decl

namespace EREQUEST_decl {

constexpr core::FieldDecl kFields[] = {
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"SUPCODE", &fsc::CHARACTER7, "Sup Code"},
    {"SUPPDCODE", &fsc::CHARACTER20, "PdCode"},
    {"SUPPDNAME", &fsc::CHARACTER40, "Name"},
    {"SUPPDPACK", &fsc::CHARACTER10, "Pack"},
    {"RATE", &fsc::NUMERIC12_2, "Rate"},
    {"SCHBASEQTY", &fsc::NUMERIC10_2, "Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC10_2, "Free Qty"},
    {"SCHMINQTY", &fsc::NUMERIC10_2, "Min Qty"},
    {"SCHPERCENT", &fsc::NUMERIC6_2, "%"},
    {"SCHSTARTDT", &dbfsc::DATEFS, "Date"},
    {"SCHENDDT", &dbfsc::DATEFS, "Date"},
    {"SCHREMARK", &fsc::CHARACTER50, "Remark"},
    {"STOCKIN", &fsc::CHARACTER1, "Stock"},
    {"STOCKUPDDT", &dbfsc::DATEFS, "Date"},
    {"MRP", &fsc::NUMERIC12_2, "Mrp"},
    {"STOCKQTY", &fsc::NUMERIC10_2, "St Qty"},
    {"REFID", &fsc::CHARACTER50, "Ref.Id"},
    {"ISNEXTF", &fsc::NUMERIC10, "ISNEXTF"},
    {"GETRESPONS", &dbfsc::LOGICFS, "Response"},
    {"ESUP", &fsc::CHARACTER20, "Supid"},
};
constexpr core::TagDecl kTags[] = {
    {"OM_RF", "REFID+UPC", "", core::kKeyBlock},
    {"OM_UPC", "UPC", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EREQUEST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EREQUEST_decl

namespace OMREF_decl {

constexpr core::FieldDecl kFields[] = {
    {"REFDATE", &dbfsc::DATEFS, "Ref.Date"},
    {"REFID", &fsc::CHARACTER50, "RefID"},
    {"UPC", &fsc::CHARACTER20, "UPC"},
};
constexpr core::TagDecl kTags[] = {
    {"OM_DT", "Dtos(REFDATE)+REFID", "", core::kKeyBlock},
    {"OM_RF", "REFID+UPC", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"OMREF.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace OMREF_decl

namespace EORDER_decl {

constexpr core::FieldDecl kFields[] = {
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"ESUP", &fsc::CHARACTER20, "Supid"},
    {"SUPCODE", &fsc::CHARACTER7, "Sup Code"},
    {"SUPPDCODE", &fsc::CHARACTER20, "PdCode"},
    {"SUPPDNAME", &fsc::CHARACTER40, "Name"},
    {"SUPPDPACK", &fsc::CHARACTER10, "Pack"},
    {"RATE", &fsc::NUMERIC12_2, "Rate"},
    {"SCHBASEQTY", &fsc::NUMERIC10_2, "Base Qty"},
    {"SCHFREEQTY", &fsc::NUMERIC10_2, "Free Qty"},
    {"SCHMINQTY", &fsc::NUMERIC10_2, "Min Qty"},
    {"SCHPERCENT", &fsc::NUMERIC6_2, "%"},
    {"SCHSTARTDT", &dbfsc::DATEFS, "Date"},
    {"SCHENDDT", &dbfsc::DATEFS, "Date"},
    {"SCHREMARK", &fsc::CHARACTER50, "Remark"},
    {"STOCKIN", &fsc::CHARACTER2, "Stock"},
    {"STOCKUPDDT", &dbfsc::DATEFS, "Date"},
    {"MRP", &fsc::NUMERIC12_2, "Mrp"},
    {"STOCKQTY", &fsc::NUMERIC10_2, "St Qty"},
    {"UPDDTTM", &fsc::CHARACTER30, "Date Time"},
    {"SUPNAME", &fsc::CHARACTER40, "Sup Name"},
    {"COSTRATE", &fsc::NUMERIC12_2, "Cost RAte"},
    {"STOCKSTAT", &fsc::CHARACTER5, "Stock State"},
    {"CRDAYS", &fsc::NUMERIC3, "Cr.Days"},
    {"ORDQTY", &fsc::NUMERIC12, "Ord Qty"},
};
constexpr core::TagDecl kTags[] = {
    {"OD_UPC", "UPC+ESUP", "", core::kKeyBlock},
    {"OD_SUP", "ESUP", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EORDER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EORDER_decl

namespace EPOHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ORDSSR", &fsc::CHARACTER1, "OrdSr"},        {"ORDSEQNO", &fsc::NUMERIC6, "OrdSeqno"},
    {"ORDDATE", &dbfsc::DATEFS, "Date"},         {"ORDSPCODE", &fsc::CHARACTER5, "SPCode"},
    {"ORDCUCODE", &fsc::CHARACTER7, "CuCode"}, {"ORDSTATUS", &dbfsc::LOGICFS, "Status"},
    {"ORDURCODE", &fsc::CHARACTER5, "UrCode"}, {"ORDTIME", &fsc::CHARACTER5, "Time"},
};
constexpr core::TagDecl kTags[] = {
    {"EH_NO", "ORDSSR+Padl(ORDSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EPOHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EPOHDR_decl

namespace EPODTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"POORDSSR", &fsc::CHARACTER1, "OrdSr"},   {"POSEQNO", &fsc::NUMERIC6, "OrdSeqno"},
    {"POISEQNO", &fsc::NUMERIC6, "ISeqno"},    {"POPDCODE", &fsc::CHARACTER12, "PdCode"},
    {"POORDQTY", &fsc::NUMERIC7, "Qty"},       {"PORATE", &fsc::NUMERIC10_2, "Rate"},
    {"POREMARK", &fsc::CHARACTER80, "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"ED_NO", "POORDSSR+Padl(POSEQNO,6,'0')+Padl(POISEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EPODTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EPODTL_decl

namespace MACADDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"URCODE", &fsc::CHARACTER5, "User"},
    {"MACADDRESS", &fsc::CHARACTER30, "Address"},
    {"MACSTATUS", &fsc::CHARACTER1, "MacStatus"},
    {"APPID", &fsc::CHARACTER50, "Appid"},
    {"STATUS", &fsc::CHARACTER1, "Status"},
};
constexpr core::TagDecl kTags[] = {
    {"MAC_AD", "MACADDRESS", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"MACADDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MACADDR_decl

namespace EUPC_decl {

constexpr core::FieldDecl kFields[] = {
    {"ITEMCODE", &fsc::CHARACTER10, "Item code"},
    {"UPC", &fsc::CHARACTER20, "UPC"},
    {"SKU", &fsc::CHARACTER50, "EProduct Name"},
    {"PDNAME", &fsc::CHARACTER40, "Product Name"},
};
constexpr core::TagDecl kTags[] = {
    {"EU_CD", "UPC", "", core::kKeyBlock},
    {"EU_NM", "UPPER(PDNAME)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EUPC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EUPC_decl

const rt::Class& INV_DTL::static_class() {
    static const rt::Class& c = core::table_class<INV_DTL>("INV_DTL", DBFSERVER::static_class(), INV_DTL_decl::kTable).build();
    return c;
}

const rt::Class& PAYINFO::static_class() {
    static const rt::Class& c = core::table_class<PAYINFO>("PAYINFO", DBFSERVER::static_class(), PAYINFO_decl::kTable).build();
    return c;
}

const rt::Class& OMUPDDT::static_class() {
    static const rt::Class& c = core::table_class<OMUPDDT>("OMUPDDT", DBFSERVER::static_class(), OMUPDDT_decl::kTable).build();
    return c;
}

const rt::Class& EREQUEST::static_class() {
    static const rt::Class& c = core::table_class<EREQUEST>("EREQUEST", DBFSERVER::static_class(), EREQUEST_decl::kTable).build();
    return c;
}

const rt::Class& OMREF::static_class() {
    static const rt::Class& c = core::table_class<OMREF>("OMREF", DBFSERVER::static_class(), OMREF_decl::kTable).build();
    return c;
}

const rt::Class& EORDER::static_class() {
    static const rt::Class& c = core::table_class<EORDER>("EORDER", DBFSERVER::static_class(), EORDER_decl::kTable).build();
    return c;
}

const rt::Class& EPOHDR::static_class() {
    static const rt::Class& c = core::table_class<EPOHDR>("EPOHDR", DBFSERVER::static_class(), EPOHDR_decl::kTable).build();
    return c;
}

const rt::Class& EPODTL::static_class() {
    static const rt::Class& c = core::table_class<EPODTL>("EPODTL", DBFSERVER::static_class(), EPODTL_decl::kTable).build();
    return c;
}

const rt::Class& MACADDR::static_class() {
    static const rt::Class& c = core::table_class<MACADDR>("MACADDR", DBFSERVER::static_class(), MACADDR_decl::kTable).build();
    return c;
}

const rt::Class& EUPC::static_class() {
    static const rt::Class& c = core::table_class<EUPC>("EUPC", DBFSERVER::static_class(), EUPC_decl::kTable).build();
    return c;
}
