#include "tables/exchange/online.h"

#include "core/tabledecl.h"

namespace INV_DTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRANSR", "TRANSR", "CHARACTER4", "Transaction Series"},
    {"TRANNO", "TRANNO", "CHARACTER10", "Transcation No."},
    {"TRANDT", "TRANDT", "DATEFS", "Transcation Date"},
    {"CHNO", "CHNO", "CHARACTER10", "Challan No."},
    {"CHDT", "CHDT", "DATEFS", "Challan Date"},
    {"SUPCODE", "SUPCODE", "CHARACTER20", "Supplier Code"},
    {"SUPPDCODE", "SUPPDCODE", "CHARACTER20", "Supplier Product Code"},
    {"SUPPDNAME", "SUPPDNAME", "CHARACTER40", "Supplier Product Name"},
    {"SUPPDPACK", "SUPPDPACK", "CHARACTER10", "Supplier Product Packing"},
    {"BUYCODE", "BUYCODE", "CHARACTER20", "Buyer Code"},
    {"BUYPDCODE", "BUYPDCODE", "CHARACTER20", "Buyer Product Code"},
    {"UPC", "UPC", "CHARACTER20", "Universal Product Code"},
    {"REASON", "REASON", "CHARACTER1", "Reason"},
    {"BATCH", "BATCH", "CHARACTER20", "Batch"},
    {"QTY", "QTY", "NUMERIC10_2", "Quantity"},
    {"FREEQTY", "FREEQTY", "NUMERIC10_2", "Free Qty"},
    {"MRP", "MRP", "NUMERIC12_2", "MRP"},
    {"RATE", "RATE", "NUMERIC12_2", "RATE"},
    {"EXPDT", "EXPDT", "DATEFS", "Expiry Date"},
    {"PACKCONV", "PACKCONV", "NUMERIC6", "Packing Conversion"},
    {"AMOUNT", "AMOUNT", "NUMERIC15_2", "Amount"},
    {"TDISCOUNT", "TDISCOUNT", "NUMERIC5_2", "Trade Discount"},
    {"TDISCAMT", "TDISCAMT", "NUMERIC15_2", "Trade Discount Amount"},
    {"ADDSCH", "ADDSCH", "NUMERIC8_4", "Add.Sch"},
    {"ADDSCHAMT", "ADDSCHAMT", "NUMERIC15_2", "Add.Sch Amt"},
    {"ADDDISC", "ADDDISC", "NUMERIC5_2", "Add.Discount"},
    {"ADDDISCAMT", "ADDDISCAMT", "NUMERIC15_2", "Add.Discount Amount"},
    {"VATAPP", "VATAPP", "CHARACTER10", "Vat App."},
    {"VAT", "VAT", "NUMERIC8_2", "Vat"},
    {"ADDTAX", "ADDTAX", "NUMERIC8_2", "Add. Tax"},
    {"DBDISC", "DBDISC", "NUMERIC15_2", "Deduct Disc"},
    {"MRPINCL", "MRPINCL", "LOGICFS", "Mrp Incl"},
    {"CST", "CST", "NUMERIC10_2", "CST"},
    {"SGST", "SGST", "NUMERIC10_2", "SGST"},
    {"CGST", "CGST", "NUMERIC10_2", "CGST"},
    {"IGST", "IGST", "NUMERIC10_2", "IGST"},
    {"BASEQTY", "BASEQTY", "NUMERIC10_2", "Base Quantity"},
    {"BASEFRQTY", "BASEFRQTY", "NUMERIC10_2", "Base Free Qty"},
    {"DUEDT", "DUEDT", "DATEFS", "Due Date"},
    {"REMARKS", "REMARKS", "CHARACTER255", "Remarks"},
    {"VERIFY", "VERIFY", "LOGICFS", "Verify"},
    {"BATCHID", "BATCHID", "CHARACTER20", "Batch ID"},
    {"SUPNAME", "SUPNAME", "CHARACTER40", "Supplier Name"},
    {"BUYERID", "BUYERID", "CHARACTER30", "Buyer ID"},
    {"SKU", "SKU", "CHARACTER20", "SKU"},
    {"CHECKED", "CHECKED", "LOGICFS", "CHECKED"},
    {"COMPNAME", "COMPNAME", "CHARACTER30", "Company Name"},
    {"NETAMT", "NETAMT", "NUMERIC15_2", "Net Invoice Amount"},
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
    {"BATCHID", "BATCHID", "CHARACTER20", "Batch ID"},
    {"BUYERID", "BUYERID", "CHARACTER20", "Buyer Id"},
    {"BUYERNAME", "BUYERNAME", "CHARACTER40", "Buyer Name"},
    {"BILLNO", "BILLNO", "CHARACTER10", "Bill No."},
    {"BILLDATE", "BILLDATE", "DATEFS", "Bill Date"},
    {"BILLAMT", "BILLAMT", "NUMERIC15_2", "Bill Amount"},
    {"RECDAMT", "RECDAMT", "NUMERIC15_2", "Rcd Amt"},
    {"RECDDT", "RECDDT", "DATEFS", "Rcd Date"},
    {"CONFORMNO", "CONFORMNO", "CHARACTER20", "Conf No"},
    {"PAYMENTID", "PAYMENTID", "CHARACTER6", "Payment Id"},
    {"SUPCODE", "SUPCODE", "CHARACTER7", "Sup Code"},
};
constexpr core::TagDecl kTags[] = {
    {"PY_SU", "SUPCODE+BILLNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"PAYINFO.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PAYINFO_decl

namespace OMUPDDT_decl {

constexpr core::FieldDecl kFields[] = {
    {"TRANSR", "TRANSR", "CHARACTER3", "TranSr"},
    {"LASTDT", "LASTDT", "DATEFS", "Date"},
    {"LASTTM", "LASTTM", "CHARACTER8", "Time"},
};
constexpr core::TagDecl kTags[] = {
    {"OM_SR", "TRANSR", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"OMUPDDT.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace OMUPDDT_decl

namespace EREQUEST_decl {

constexpr core::FieldDecl kFields[] = {
    {"UPC", "UPC", "CHARACTER20", "UPC"},
    {"SUPCODE", "SUPCODE", "CHARACTER7", "Sup Code"},
    {"SUPPDCODE", "SUPPDCODE", "CHARACTER20", "PdCode"},
    {"SUPPDNAME", "SUPPDNAME", "CHARACTER40", "Name"},
    {"SUPPDPACK", "SUPPDPACK", "CHARACTER10", "Pack"},
    {"RATE", "RATE", "NUMERIC12_2", "Rate"},
    {"SCHBASEQTY", "SCHBASEQTY", "NUMERIC10_2", "Base Qty"},
    {"SCHFREEQTY", "SCHFREEQTY", "NUMERIC10_2", "Free Qty"},
    {"SCHMINQTY", "SCHMINQTY", "NUMERIC10_2", "Min Qty"},
    {"SCHPERCENT", "SCHPERCENT", "NUMERIC6_2", "%"},
    {"SCHSTARTDT", "SCHSTARTDT", "DATEFS", "Date"},
    {"SCHENDDT", "SCHENDDT", "DATEFS", "Date"},
    {"SCHREMARK", "SCHREMARK", "CHARACTER50", "Remark"},
    {"STOCKIN", "STOCKIN", "CHARACTER1", "Stock"},
    {"STOCKUPDDT", "STOCKUPDDT", "DATEFS", "Date"},
    {"MRP", "MRP", "NUMERIC12_2", "Mrp"},
    {"STOCKQTY", "STOCKQTY", "NUMERIC10_2", "St Qty"},
    {"REFID", "REFID", "CHARACTER50", "Ref.Id"},
    {"ISNEXTF", "ISNEXTF", "NUMERIC10", "ISNEXTF"},
    {"GETRESPONS", "GETRESPONS", "LOGICFS", "Response"},
    {"ESUP", "ESUP", "CHARACTER20", "Supid"},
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
    {"REFDATE", "REFDATE", "DATEFS", "Ref.Date"},
    {"REFID", "REFID", "CHARACTER50", "RefID"},
    {"UPC", "UPC", "CHARACTER20", "UPC"},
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
    {"UPC", "UPC", "CHARACTER20", "UPC"},
    {"ESUP", "ESUP", "CHARACTER20", "Supid"},
    {"SUPCODE", "SUPCODE", "CHARACTER7", "Sup Code"},
    {"SUPPDCODE", "SUPPDCODE", "CHARACTER20", "PdCode"},
    {"SUPPDNAME", "SUPPDNAME", "CHARACTER40", "Name"},
    {"SUPPDPACK", "SUPPDPACK", "CHARACTER10", "Pack"},
    {"RATE", "RATE", "NUMERIC12_2", "Rate"},
    {"SCHBASEQTY", "SCHBASEQTY", "NUMERIC10_2", "Base Qty"},
    {"SCHFREEQTY", "SCHFREEQTY", "NUMERIC10_2", "Free Qty"},
    {"SCHMINQTY", "SCHMINQTY", "NUMERIC10_2", "Min Qty"},
    {"SCHPERCENT", "SCHPERCENT", "NUMERIC6_2", "%"},
    {"SCHSTARTDT", "SCHSTARTDT", "DATEFS", "Date"},
    {"SCHENDDT", "SCHENDDT", "DATEFS", "Date"},
    {"SCHREMARK", "SCHREMARK", "CHARACTER50", "Remark"},
    {"STOCKIN", "STOCKIN", "CHARACTER2", "Stock"},
    {"STOCKUPDDT", "STOCKUPDDT", "DATEFS", "Date"},
    {"MRP", "MRP", "NUMERIC12_2", "Mrp"},
    {"STOCKQTY", "STOCKQTY", "NUMERIC10_2", "St Qty"},
    {"UPDDTTM", "UPDDTTM", "CHARACTER30", "Date Time"},
    {"SUPNAME", "SUPNAME", "CHARACTER40", "Sup Name"},
    {"COSTRATE", "COSTRATE", "NUMERIC12_2", "Cost RAte"},
    {"STOCKSTAT", "STOCKSTAT", "CHARACTER5", "Stock State"},
    {"CRDAYS", "CRDAYS", "NUMERIC3", "Cr.Days"},
    {"ORDQTY", "ORDQTY", "NUMERIC12", "Ord Qty"},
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
    {"ORDSSR", "ORDSSR", "CHARACTER1", "OrdSr"},
    {"ORDSEQNO", "ORDSEQNO", "NUMERIC6", "OrdSeqno"},
    {"ORDDATE", "ORDDATE", "DATEFS", "Date"},
    {"ORDSPCODE", "ORDSPCODE", "CHARACTER5", "SPCode"},
    {"ORDCUCODE", "ORDCUCODE", "CHARACTER7", "CuCode"},
    {"ORDSTATUS", "ORDSTATUS", "LOGICFS", "Status"},
    {"ORDURCODE", "ORDURCODE", "CHARACTER5", "UrCode"},
    {"ORDTIME", "ORDTIME", "CHARACTER5", "Time"},
};
constexpr core::TagDecl kTags[] = {
    {"EH_NO", "ORDSSR+Padl(ORDSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EPOHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EPOHDR_decl

namespace EPODTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"POORDSSR", "POORDSSR", "CHARACTER1", "OrdSr"},
    {"POSEQNO", "POSEQNO", "NUMERIC6", "OrdSeqno"},
    {"POISEQNO", "POISEQNO", "NUMERIC6", "ISeqno"},
    {"POPDCODE", "POPDCODE", "CHARACTER12", "PdCode"},
    {"POORDQTY", "POORDQTY", "NUMERIC7", "Qty"},
    {"PORATE", "PORATE", "NUMERIC10_2", "Rate"},
    {"POREMARK", "POREMARK", "CHARACTER80", "Remark"},
};
constexpr core::TagDecl kTags[] = {
    {"ED_NO", "POORDSSR+Padl(POSEQNO,6,'0')+Padl(POISEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"EPODTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace EPODTL_decl

namespace MACADDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"URCODE", "URCODE", "CHARACTER5", "User"},
    {"MACADDRESS", "MACADDRESS", "CHARACTER30", "Address"},
    {"MACSTATUS", "MACSTATUS", "CHARACTER1", "MacStatus"},
    {"APPID", "APPID", "CHARACTER50", "Appid"},
    {"STATUS", "STATUS", "CHARACTER1", "Status"},
};
constexpr core::TagDecl kTags[] = {
    {"MAC_AD", "MACADDRESS", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"MACADDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace MACADDR_decl

namespace EUPC_decl {

constexpr core::FieldDecl kFields[] = {
    {"ITEMCODE", "ITEMCODE", "CHARACTER10", "Item code"},
    {"UPC", "UPC", "CHARACTER20", "UPC"},
    {"SKU", "SKU", "CHARACTER50", "EProduct Name"},
    {"PDNAME", "PDNAME", "CHARACTER40", "Product Name"},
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
