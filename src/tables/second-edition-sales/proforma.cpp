#include "tables/second-edition-sales/proforma.h"

#include "core/tabledecl.h"
#include "tables/kit/selftable.h"
#include "tables/kit/times.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-stock/entrynumbers.h"

using rt::Value;

namespace C_PERHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"SHSSR", "SHSSR", "CHARACTER1", "Invoice Series"},
    {"SHINVNO", "SHINVNO", "NUMERIC6", "Invoice No."},
    {"SHDATE", "SHDATE", "DATEFS", "Invoice Date"},
    {"SHTIME", "SHTIME", "CHARACTER5", "Invoice Time"},
    {"PATIENT", "PATIENT", "CHARACTER40", "Patient Code/Name"},
    {"DTCD", "DTCD", "CHARACTER7", "Doctor Code"},
    {"DTNAME", "DTNAME", "CHARACTER25", "Doctor Name"},
    {"NETAMT", "NETAMT", "NUMERIC10_2", "Net Amount"},
    {"CASHRECD", "CASHRECD", "NUMERIC10_2", "Cash Received"},
    {"PYMTRECD", "PYMTRECD", "NUMERIC10_2", "Payment Mode"},
    {"OTHADJ", "OTHADJ", "NUMERIC9_2", "Other Adjustment"},
    {"DUEDT", "DUEDT", "DATEFS", "Due Date"},
    {"SRSR", "SRSR", "CHARACTER1", "Sales Return Type"},
    {"SRSSR", "SRSSR", "CHARACTER1", "Sales Retutn Series"},
    {"SRNO", "SRNO", "NUMERIC6", "Sales Return No."},
    {"DISCPR", "DISCPR", "NUMERIC5_2", "Discount Percentage"},
    {"DISCOUNT", "DISCOUNT", "NUMERIC10_2", "Discount"},
    {"RNDDIFF", "RNDDIFF", "NUMERIC5_2", "Round Off"},
    {"RATEFLAG", "RATEFLAG", "CHARACTER1", "Value On"},
    {"ADDPER", "ADDPER", "NUMERIC5_2", "Add Percentage"},
    {"URCD", "URCD", "CHARACTER5", "User Code"},
    {"SPCD", "SPCD", "CHARACTER5", "Sales Person Code"},
    {"PRINTED", "PRINTED", "LOGICALFS", "Invoice Printed"},
    {"DISCAC", "DISCAC", "CHARACTER7", "Posting A/c of Disc. Amount"},
    {"POSTAC", "POSTAC", "CHARACTER7", "Posting A/c of Cash Recd."},
    {"REGNO", "REGNO", "CHARACTER20", "Registration No."},
    {"SHMODIFYDT", "SHMODIFYDT", "DATEFS", "Modified Date"},
    {"SHMODIFYTM", "SHMODIFYTM", "CHARACTER8", "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"SH_NO", "SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_DT", "DTOS(SHDATE)+SHSSR+PadL(SHINVNO,6,'0')", "", core::kKeyBlock},
    {"SH_DD", "DTCD+DTOS(SHDATE)", "", core::kKeyBlock},
    {"SH_PD", "PATIENT+DTOS(SHDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_PERHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQPDH.DBF",
                                    {::C_PERHDR::Fld::SHINVNO()},
                                    "Appending C_PERHDR Invoice No Please Wait ",
                                    "Updating C_PERHDR Invoice No Please Wait.... "};

}  // namespace C_PERHDR_decl

namespace PERDTL_decl {

// The stock ledger's columns; ten of them with other field specs.
constexpr core::FieldDecl kFields[] = {
    {"STSR", "STSR", "CHARACTER1", "Series"},
    {"STSEQSR", "STSEQSR", "CHARACTER1", "Series"},
    {"STSEQNO", "STSEQNO", "NUMERIC6", "Seq.No."},
    {"STDATE", "STDATE", "DATEFS", "Date"},
    {"STOSEQNO", "STOSEQNO", "CHARACTER8", "P.O.No./Challan No."},
    {"PDCD", "PDCD", "CHARACTER12", "Product Code"},
    {"BHNO", "BHNO", "BNOWIDTHFS", "Batch No."},
    {"RATE", "RATE", "RATEFS", "Rate"},
    {"STEXTDON", "STEXTDON", "NUMERIC11_4", "Challan No./NetAmt for TD"},
    {"STQTYOUT", "STQTYOUT", "NUMERIC7", "Order Qty."},
    {"TOTQTY1", "TOTQTY1", "NUMERIC7", "Charged Qty. "},
    {"STFREEQTY", "STFREEQTY", "NUMERIC8_2", "Free Qty."},
    {"SCHBASEQTY", "SCHBASEQTY", "NUMERIC4", "Scheme Base Qty"},
    {"SCHFREEQTY", "SCHFREEQTY", "NUMERIC3", "Scheme Free Qty"},
    {"STREPLQTY", "STREPLQTY", "NUMERIC5", "Repl. Qty."},
    {"TXCD", "TXCD", "CHARACTER7", "Tax Type"},
    {"STBOXSIZE", "STBOXSIZE", "NUMERIC10", "Box Size"},
    {"DISCRT", "DISCRT", "NUMERIC10_2", "Net Discount"},
    {"NETDISCRT", "NETDISCRT", "NUMERIC6_2", "Discount"},
    {"DISCTYPE", "DISCTYPE", "CHARACTER1", "Discount Type"},
    {"SDISCTYPE", "SDISCTYPE", "CHARACTER1", "Scheme Disc Type"},
    {"SDISCRT", "SDISCRT", "NUMERIC7_2", "Scheme Discount"},
    {"LOTDISC", "LOTDISC", "NUMERIC8_2", "Lot Discount"},
    {"PART", "PART", "CHARACTER50", "Part"},
    {"STCARGO", "STCARGO", "CHARACTER50", "Cargo"},
    {"STSTOCKIST", "STSTOCKIST", "CHARACTER7", "Stockist Code"},
    {"STMRP", "STMRP", "RATEFS", "M.R.P."},
    {"STLOCCODE", "STLOCCODE", "CHARACTER2", "Location"},
    {"TOTQTY2", "TOTQTY2", "NUMERIC7", "Qty2"},
    {"CONVFACTOR", "CONVFACTOR", "NUMERIC8_3", "Conversion Factor"},
    {"STISEQNO", "STISEQNO", "CHARACTER2", "Sequence No."},
    {"STISEQSR", "STISEQSR", "CHARACTER1", "Sequence Series"},
    {"EXPIRY", "EXPIRY", "DATEFS", "Expiry"},
    {"TPR", "TPR", "NUMERIC7_2", "TPR"},
    {"NETRT", "NETRT", "RATEFS9", "Net Rate"},
    {"NETRTINCTX", "NETRTINCTX", "LOGICALFS", "Rate Includes Tax"},
    {"LT", "LT", "CHARACTER1", "Local Tax"},
    {"LTRT", "LTRT", "NUMERIC5_2", "Local Tax Rate"},
    {"CDISCBASIS", "CDISCBASIS", "CHARACTER1", "Discount Basis"},
    {"NDISCBASIS", "NDISCBASIS", "NUMERIC7_2", "Discount Basis Value"},
    {"LOTNO", "LOTNO", "NUMERIC15", "BarCode"},
};
constexpr core::TagDecl kTags[] = {
    {"St_no", "STSR+STSEQSR+PadL(STSEQNO,6,'0')+STISEQNO", "", core::kKeyBlock},
    {"St_pb", "PDCD+BHNO+STSR+DToS(STDATE)"},
    {"St_dt", "PDCD+DToS(STDATE)"},
    {"St_Lc", "STLOCCODE+PDCD+BHNO"},
    {"St_St", "STSTOCKIST+PDCD+DToS(STDATE)"},
    {"ST_IS", "STISEQSR", "", core::kKeyBlock},
    {"ST_TX", "TXCD"},
};
constexpr core::IndexDecl kIndexes[] = {{"PERDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace PERDTL_decl

Value C_PERHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_PERHDR(), C_PERHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_PERHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    tables::restore_entry_numbers(*this, C_PERHDR_decl::kNumbers, old);
    tables::fill_new_field(*this, old, ::C_PERHDR::Fld::SHMODIFYDT(), "Updating Performa modify date Please Wait....",
                           [this] { put(::C_PERHDR::Fld::SHMODIFYDT(), get(::C_PERHDR::Fld::SHDATE())); });
    const Value now(tables::time_hhmmss());
    tables::fill_new_field(*this, old, ::C_PERHDR::Fld::SHMODIFYTM(), "Updating  Performa time Please Wait....",
                           [&] { put(::C_PERHDR::Fld::SHMODIFYTM(), now); });
    return Value(true);
}

Value PERFORMAHDR_PATIENT::PREINIT(rt::Args a) {
    CNAME = Value("C_PERHDR.DBF");
    return C_PERHDR::PREINIT(a);
}

Value PERDETAILBROWSER_STOCK::PREINIT(rt::Args a) {
    CNAME = Value("PERDTL.DBF");
    return PERDTL::PREINIT(a);
}

const rt::Class& C_PERHDR::static_class() {
    using T = C_PERHDR;
    static const rt::Class& c = core::table_class<T>("C_PERHDR", C_SIHDR::static_class(), C_PERHDR_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& PERFORMAHDR_PATIENT::static_class() {
    using T = PERFORMAHDR_PATIENT;
    static const rt::Class& c = rt::ClassDef<T>("PERFORMAHDR_PATIENT", C_PERHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .access("PATIENTNAME", &T::VIEW_PATIENTNAME)
                                    .build();
    return c;
}

const rt::Class& PERDTL::static_class() {
    // The ledger's upgrade hooks act on the ledger's own file only: the
    // proforma lines are upgraded without conversions.
    static const rt::Class& c =
        core::table_class<PERDTL>("PERDTL", C_STOCK::static_class(), PERDTL_decl::kTable).build();
    return c;
}

const rt::Class& PERDETAILBROWSER_STOCK::static_class() {
    using T = PERDETAILBROWSER_STOCK;
    static const rt::Class& c = rt::ClassDef<T>("PERDETAILBROWSER_STOCK", PERDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
