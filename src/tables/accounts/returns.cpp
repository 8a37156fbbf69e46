/*
 * Declares the tables for interest, TDS, fringe benefits, VAT, depreciation and daily expenses as
 * constant data and builds a runtime class from each declaration. In a _decl namespace kTags goes
 * into kIndexes, and kTable joins that with kFields; the static_class of the matching class then
 * hands kTable to the class builder on its first call. The methods read the current row through
 * get, so the row has to be in place before they are called. Account names come from an account
 * table that the owner stores in OACCOUNT or ACCOUNT_. Related tables meet through equal key text,
 * so matching tags must keep the same padding.
 */
#include "tables/accounts/returns.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/returns.names.h"
#include "tables/accounts/series.h"
#include "tables/accounts/walks.h"
#include "tables/kit/declare.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/values.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace IHEADER_decl {

// A row gives the name used with get and put, the type descriptor and the caption. The array is
// constexpr because kTable refers to it for as long as the program runs.
constexpr core::FieldDecl kFields[] = {
    {"IHNO", &fsc::NUMERIC5, "No"},
    {"IHDATE", &dbfsc::DATEFS, "Date"},
    {"IHBASIS", &fsc::CHARACTER1, "Basis"},
    {"IHSCISNO", &fsc::NUMERIC3, "ScIsNo"},
    {"IHACISNO", &fsc::CHARACTER7, "AcIsNo"},
    {"IHDATEFROM", &dbfsc::DATEFS, "Date From"},
    {"IHDATEUPTO", &dbfsc::DATEFS, "Date Upto"},
    {"IHRATE", &fsc::NUMERIC7_2, "Rate"},
    {"IHPRODUCT", &fsc::NUMERIC14, "Product"},
    {"IHINTEREST", &fsc::NUMERIC14_2, "Interest"},
    {"IHETYPE", &fsc::CHARACTER1, "EType"},
};
// The key is the bare number, so a search in this order takes a numeric value. The lines in
// IDETAIL hold the same number as five-digit text in their keys, so the search value has to be
// converted between the two tables.
constexpr core::TagDecl kTags[] = {{"IH_SR", "IHNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"IHEADER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IHEADER_decl

namespace IDETAIL_decl {

// The captions Date and Amount each occur twice, so code has to tell these columns apart by field
// name. IDREFVNO is wider than IDGLVHNO, which is why VOUCHERNOTOPRINT cuts it to six characters.
constexpr core::FieldDecl kFields[] = {
    {"IDIHNO", &fsc::NUMERIC5, "No"},
    {"IDGLSERIES", &fsc::CHARACTER3, "Series"},
    {"IDGLVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"IDGLISNO", &fsc::CHARACTER2, "IsNo"},
    {"IDGLDATE", &dbfsc::DATEFS, "Date"},
    {"IDGLAMOUNT", &fsc::NUMERIC15_2, "Amount"},
    {"IDDATE", &dbfsc::DATEFS, "Date"},
    {"IDPART", &fsc::CHARACTER80, "Part"},
    {"IDAMOUNT", &fsc::NUMERIC15_2, "Amount"},
    {"IDBALANCE", &fsc::NUMERIC15_2, "Balance Amount"},
    {"IDDAYS", &fsc::NUMERIC7, "Days"},
    {"IDRATE", &fsc::NUMERIC7_2, "Rate"},
    {"IDREFVNO", &fsc::CHARACTER10, "Ref. Voucher No"},
};
// The padding makes the statement number a prefix of fixed length, and DTOS writes year, month and
// day, so text order is date order within a statement. Statement 42 with 5 April 2024 gives
// "0004220240405". Without the zeros the keys of statements 9 and 10 would not sort by number.
constexpr core::TagDecl kTags[] = {
    {"ID_DT", "PADL(IDIHNO,5,\"0\")+DTOS(IDGLDATE)", "", core::kKeyBlock},
    {"ID_SR", "PADL(IDIHNO,5,\"0\")+DTOS(IDDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"IDETAIL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IDETAIL_decl

namespace INTCRDR_decl {

// The dates use the DATEFSYY type from core, while IHEADER and IDETAIL use DATEFS from the dbf
// library.
constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"RCPTNO", &fsc::CHARACTER9, "Receipt No"},
    {"RCPTDT", &fsc::DATEFSYY, "Receipt Date"},
    {"ACISNO", &fsc::CHARACTER7, "Customer Code"},
    {"INVNO", &fsc::CHARACTER9, "Invoice No"},
    {"INVDT", &fsc::DATEFSYY, "Invoice Date"},
    {"DUEDT", &fsc::DATEFSYY, "Due Date"},
    {"NETAMT", &fsc::NUMERIC13_2, "Invoice Amount"},
    {"RECDAMT", &fsc::NUMERIC13_2, "Received Amount"},
    {"CHQNO", &fsc::CHARACTER20, "Cash/Chq. No"},
    {"CHQDT", &fsc::DATEFSYY, "Chq. Date"},
    {"LTPDAYS", &fsc::NUMERIC4, "Late Payment Days"},
    {"INTRATE", &fsc::NUMERIC5_2, "Interest Rate"},
    {"INTAMT", &fsc::NUMERIC13_2, "Interest Amount"},
    {"CREATE", &fsc::LOGICALFS, "Cr/Dr. Create"},
    {"CRDRNO", &fsc::CHARACTER9, "Cr/Dr. No."},
    {"DUEAMT", &fsc::NUMERIC13_2, "Due Amount"},
};
// Character fields enter the keys at full width, trailing blanks included, so a search value must
// be padded the same way before the next part is added. The tag INVNO starts with ACISNO, not with
// the invoice number; to search by invoice alone, use INVRCPT.
constexpr core::TagDecl kTags[] = {
    {"ENTRYNO", "ENTRYNO", "", core::kKeyBlock},
    {"RCPTNO", "RCPTNO+INVNO+DToS(INVDT)", "", core::kKeyBlock},
    {"INVNO", "ACISNO+INVNO+DToS(INVDT)", "", core::kKeyBlock},
    {"INVRCPT", "INVNO+DToS(RCPTDT)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"INTCRDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace INTCRDR_decl

namespace TDSDTL_decl {

// TFRMSEQNO ties an entry to the TFRMHDR row with the same number. TDSVHVTSR and TDSVHNO hold a
// voucher's series and number, and TDS_SR finds the entry again from them.
constexpr core::FieldDecl kFields[] = {
    {"TDSSEQNO", &fsc::NUMERIC6, "Entry No"},
    {"TDSDATE", &fsc::DATEFSYY, "Date"},
    {"ACISNO", &fsc::CHARACTER7, "Account Code"},
    {"TAXACISNO", &fsc::CHARACTER7, "Tax Code"},
    {"TDSAMT", &fsc::NUMERIC12_2, "Tds Amount"},
    {"TDSSCCODE", &fsc::CHARACTER7, "Surcharge Code"},
    {"TDSSCAMT", &fsc::NUMERIC12_2, "Surcharge Amount"},
    {"TDSEDUCODE", &fsc::CHARACTER7, "Education Code"},
    {"TDSEDUCESS", &fsc::NUMERIC12_2, "Education Cess"},
    {"WDACISNO", &fsc::CHARACTER7, "Payment Account"},
    {"WDAMOUNT", &fsc::NUMERIC12_2, "Payment Amount"},
    {"CHEQUENO", &fsc::CHARACTER20, "Cheque No"},
    {"BSRCODE", &fsc::CHARACTER20, "Bank BSR code"},
    {"DEPOSITDT", &fsc::DATEFSYY, "Deposit Date"},
    {"TRNCHLNNO", &fsc::CHARACTER20, "Challan No"},
    {"REMARK", &fsc::CHARACTER80, "Remarks"},
    {"TDSVHVTSR", &fsc::CHARACTER3, "Sr"},
    {"TDSVHNO", &fsc::CHARACTER6, "Voucher No"},
    {"TFRMSEQNO", &fsc::NUMERIC6, "Trn Entry No"},
};
// TDS_NO and TDS_FR are both six-digit text but come from different numbers: the entry's own and
// that of its TFRMHDR row. Entry 12 under header 57 has the keys "000012" and "000057".
constexpr core::TagDecl kTags[] = {
    {"TDS_NO", "PadL(TDSSEQNO,6,'0')", "", core::kKeyBlock},
    {"TDS_AC", "ACISNO+DToS(TDSDATE)", "", core::kKeyBlock},
    {"TDS_FR", "PadL(TFRMSEQNO,6,'0')", "", core::kKeyBlock},
    {"TDS_SR", "TDSVHVTSR+TDSVHNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"TDSDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TDSDTL_decl

namespace TFRMHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"TFRMSEQNO", &fsc::NUMERIC6, "Entry No"},
    {"TFRMACISNO", &fsc::CHARACTER7, "Acisno"},
    {"FRTACKOW", &fsc::CHARACTER20, "First Ack."},
    {"SECACKOW", &fsc::CHARACTER20, "Second Ack."},
    {"TRDACKOW", &fsc::CHARACTER20, "Third Ack."},
    {"FTHACKOW", &fsc::CHARACTER20, "Fourth Ack."},
    {"NATURE", &fsc::CHARACTER20, "Nature"},
    {"TFRISDATE", &fsc::DATEFSYY, "Issue Date"},
    {"TFRPLACE", &fsc::CHARACTER30, "Place"},
    {"TFRNAME", &fsc::CHARACTER50, "Name"},
    {"TFRDESIG", &fsc::CHARACTER30, "Designation"},
};
// TFR_NO builds the same text as TDS_FR in TDSDTL, so the key of a header row also finds its
// entries. Changing the padding in one of them would break that match.
constexpr core::TagDecl kTags[] = {
    {"TFR_NO", "PadL(TFRMSEQNO,6,'0')", "", core::kKeyBlock},
    {"TFR_AC", "TFRMACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"TFRMHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace TFRMHDR_decl

namespace FBTMAST_decl {

// The rate is reached as FBTRATE and stored as FBTATE; the rows carry no captions.
constexpr core::FieldDecl kFields[] = {
    {"FBTCODE", &fsc::NUMERIC3},
    {"FBTDESC", &fsc::CHARACTER40},
    {"FBTRATE", "FBTATE", &fsc::NUMERIC7_2},
};
// Code 7 becomes "007", which is also how the keys of FBTAC begin.
constexpr core::TagDecl kTags[] = {{"FBT_CD", "PadL(FBTCODE,3,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FBTMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FBTMAST_decl

namespace FBTAC_decl {

constexpr core::FieldDecl kFields[] = {
    {"FBTCODE", &fsc::NUMERIC3},
    {"FBTACISNO", &fsc::CHARACTER7},
};
// The tag has the same name as the one in FBTMAST but a longer key. Code 12 gives "012" followed
// by the account, so the first three characters select all the accounts of one head, sorted by
// account.
constexpr core::TagDecl kTags[] = {{"FBT_CD", "PadL(FBTCODE,3,'0')+FBTACISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FBTAC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FBTAC_decl

namespace VATPAY_decl {

constexpr core::FieldDecl kFields[] = {
    {"VPSEQNO", &fsc::NUMERIC6, "Entry No"},
    {"VPFRDATE", &dbfsc::DATEFS, "Tax Period From Date"},
    {"VPTODATE", &dbfsc::DATEFS, "Tax Period To Date"},
    {"VPDUEDATE", &dbfsc::DATEFS, "Due Date"},
    {"VPTAXDUE", &fsc::NUMERIC12_2, "Tax Due"},
    {"VPDPAMT", &fsc::NUMERIC12_2, "Deposit Amount"},
    {"VPDPDATE", &dbfsc::DATEFS, "Deposit Date"},
    {"VPDELAY", &fsc::NUMERIC4, "Delay"},
    {"VPINTPAY", &fsc::NUMERIC12_2, "Interest Payable"},
    {"VPINTDATE", &dbfsc::DATEFS, "Date of deposit of Interest"},
    {"VPREMARK", &fsc::CHARACTER255, "Remark"},
    {"VPCHLNNO", &fsc::CHARACTER10, "Challan No"},
    {"VPBACISNO", &fsc::CHARACTER7, "Bank ISNO"},
    {"VPBRANCH", &fsc::CHARACTER30, "Bank Branch"},
    {"VPTNAME", &fsc::CHARACTER30, "Treasury Name"},
    {"VPLTFEE", &fsc::NUMERIC12_2, "Late Fee"},
    {"VPVHVTSR", &fsc::CHARACTER3, "Sr"},
    {"VPVHNO", &fsc::CHARACTER6, "VhNo"},
};
// VP_SR is a bare numeric key, unlike the zero-padded entry numbers in TDSDTL. VP_DT puts the
// start of the period before its end: April 2024 becomes "2024040120240430", so periods sort by
// start and then by end.
constexpr core::TagDecl kTags[] = {
    {"VP_SR", "VPSEQNO", "", core::kKeyBlock},
    {"VP_DT", "DTOS(VPFRDATE)+DTOS(VPTODATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATPAY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATPAY_decl

namespace VATSUM_decl {

// VSTYPE pairs the general CHARACTERFS type with the text "2", where the other rows name a type
// descriptor alone.
constexpr core::FieldDecl kFields[] = {
    {"VSTYPE", {&fsc::CHARACTERFS, "2"}, "Entry Type"},
    {"VSDATE", &dbfsc::DATEFS, "Entry Date"},
    {"VSDESC", &fsc::CHARACTER255, "Desctription"},
    {"VSTOTALAMT", &fsc::NUMERIC13_2, "Total Amt"},
    {"VSMONTHS", &fsc::NUMERIC3, "Total Months"},
    {"VSMONTHAMT", &fsc::NUMERIC13_2, "Monthly Adjustable Amt"},
    {"VSDATEFROM", &dbfsc::DATEFS, "Adjustable Date From"},
    {"VSDATEUPTO", &dbfsc::DATEFS, "Adjustable Date Upto"},
};
// VS_DT is keyed on the date itself and is searched with a date. VS_FRDT is text, because DTOS
// lets the date follow the entry type; the type must therefore be known to search by starting
// date.
constexpr core::TagDecl kTags[] = {
    {"VS_DT", "VSDATE", "", core::kKeyBlock},
    {"VS_FRDT", "VSTYPE+DTOS(VSDATEFROM)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATSUM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATSUM_decl

namespace ITCDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"ITCBILLSR", &fsc::CHARACTER3, "Sr"},
    {"ITCBILLNO", &fsc::NUMERIC6, "Bill No"},
    {"ITCBILLDT", &dbfsc::DATEFS, "Bill Date"},
    {"ITCACISNO", &fsc::CHARACTER7, "Acisno"},
    {"ITCNETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"ITCTAXABLE", &fsc::NUMERIC12_2, "Taxable Amount"},
    {"ITCVATAMT", &fsc::NUMERIC12_2, "Tax Amount"},
    {"ITCAMT", &fsc::NUMERIC12_2, "Itc Amount"},
    {"ITCTAXPAY", &fsc::NUMERIC12_2, "Tax Payable"},
    {"ITCFORMNO", &fsc::CHARACTER20, "Form No"},
};
// The series is the first part of ITC_SR, so POSTCHANGE changes this key when it widens the
// series. Series "AB" with bill 42 goes from "AB 000042" to "ABA000042".
constexpr core::TagDecl kTags[] = {
    {"ITC_SR", "ITCBILLSR+PadL(ITCBILLNO,6,'0')", "", core::kKeyBlock},
    {"ITC_DT", "DToS(ITCBILLDT)+ITCACISNO", "", core::kKeyBlock},
};
// The index file the table declares; with the compound-index driver the
// tags live in the file named after the table (ITCDTL.CDX).
constexpr core::IndexDecl kIndexes[] = {{"ITC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace ITCDTL_decl

namespace DEPHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"DPHSR", &fsc::CHARACTER2, "Sr."},           {"DPHNO", &fsc::NUMERIC6, "No."},
    {"DPHDATE", &fsc::DATEFSYY, " Date"},       {"DPHFRDATE", &fsc::DATEFSYY, "From Date"},
    {"DPHTODATE", &fsc::DATEFSYY, "To Date"},
};
// Both keys start with the series, so charts of different series stay apart even when their
// numbers or periods are equal. Series "A1" with number 12 gives "A1000012" in DPH_NO.
constexpr core::TagDecl kTags[] = {
    {"DPH_NO", "DPHSR+PadL(DPHNO,6,'0')", "", core::kKeyBlock},
    {"DPH_DT", "DPHSR+DTOS(DPHFRDATE)+DTOS(DPHTODATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"DEPHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DEPHDR_decl

namespace DEPDTL_decl {

// A line carries two account codes, DPDACISNO and DEPACISNO. DEPDTLSERVER turns them into names
// with DPACNAME and DEPACNAME.
constexpr core::FieldDecl kFields[] = {
    {"DPDSR", &fsc::CHARACTER2, "Seq No."},
    {"DPDNO", &fsc::NUMERIC6, "Dp no"},
    {"DPDACISNO", &fsc::CHARACTER7, "Acisno"},
    {"DEPACISNO", &fsc::CHARACTER7, "EAcisno"},
    {"DPDOPBAL", &fsc::NUMERIC15_2, "OpBal"},
    {"DPDDR", &fsc::NUMERIC13_2, "Dr"},
    {"DPDCR", &fsc::NUMERIC13_2, "Cr"},
    {"DPDBALAMT", &fsc::NUMERIC15_2, "Bal Amt"},
    {"DPDDPOPBAL", &fsc::NUMERIC15_2, "dOpBal"},
    {"DPDDPPROV", &fsc::NUMERIC13_2, "DApprov"},
    {"DPDDEDADJ", &fsc::NUMERIC13_2, "Adj."},
    {"DPDTDPAMT", &fsc::NUMERIC15_2, "DpAmt"},
    {"DPDCURBAL", &fsc::NUMERIC15_2, "CCur Bal"},
    {"DPDLCURBAL", &fsc::NUMERIC15_2, "DCurBal"},
    {"DPDDPRATE", &fsc::NUMERIC6_2, "Rate"},
    {"DPDVHSR", &fsc::CHARACTER3, "Sr"},
    {"DPDVHNO", &fsc::CHARACTER6, "Vh no"},
};
// The expression mirrors DPH_NO in DEPHDR, series and then six digits, so a chart's key finds all
// its lines. The lines of one chart share a single key and are not sorted further by it.
constexpr core::TagDecl kTags[] = {{"DPD_NO", "DPDSR+PadL(DPDNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"DEPDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DEPDTL_decl

namespace DLYEXHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"DLYENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"DLYENTRYDT", &dbfsc::DATEFS, "Entry Date"},
    {"DLYACISNO", &fsc::CHARACTER7, "Acisno"},
    {"DLYTOTAMT", &fsc::NUMERIC12_2, "Total Amount"},
    {"DLYREMARK", &fsc::CHARACTER255, "Remark"},
    {"DLYCRDR", &fsc::CHARACTER1, "CRDR Flag"},
};
// DLY_NO gives the same six digits as DEX_NO in DLYEXDTL, though the number fields are called
// DLYENTRYNO and EXENTRYNO. Template 5 is "000005" in both.
constexpr core::TagDecl kTags[] = {
    {"DLY_NO", "PadL(DLYENTRYNO,6,'0')", "", core::kKeyBlock},
    {"DLY_DT", "DTOS(DLYENTRYDT)+DLYACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"DLYEXHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DLYEXHDR_decl

namespace DLYEXDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"EXENTRYNO", &fsc::NUMERIC6, "Entry No"},
    {"EXACISNO", &fsc::CHARACTER7, "Acisno"},
    {"EXAMOUNT", &fsc::NUMERIC12_2, "Expenses Amount"},
    {"EXREMARK", &fsc::CHARACTER80, "Remark"},
};
constexpr core::TagDecl kTags[] = {{"DEX_NO", "PadL(EXENTRYNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"DLYEXDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DLYEXDTL_decl

// ---- Interest ------------------------------------------------------------------------------

const rt::Class& IHEADER::static_class() {
    // The function-local static is built on the first call and reused afterwards, and C++
    // guarantees that this happens once even with several threads. Classes that add no members of
    // their own use dbf_table_class; those with members call core::table_class and name DBFSERVER
    // as parent.
    static const rt::Class& c = tables::dbf_table_class<IHEADER>("IHEADER", IHEADER_decl::kTable).build();
    return c;
}

// A balance of 1000 that stood for 45 days gives 45000. Nothing is stored, so a change to either
// field shows at the next call.
double IDETAIL::PRODUCT() {
    return tables::num(get(::names::IDETAIL::Fld::IDBALANCE())) * tables::num(get(::names::IDETAIL::Fld::IDDAYS()));
}

// The rate is a percentage for the period the basis chooses, per year for "A" and per month
// otherwise. A balance of 36500 for 10 days at 12 gives 365000 / 365 * 12 / 100 = 120 with "A"; a
// balance of 30000 for 10 days at 2 gives 300000 / 30 * 2 / 100 = 200 without it. PRODUCT is a
// double, so the division keeps its fraction, and the result is not rounded.
double IDETAIL::INTEREST(const Value& basis) {
    // The comparison is exact: "a", "A " and values that are not strings all select the 30-day
    // month.
    const bool annual = basis.is_string() && basis.string_value() == "A";
    return PRODUCT() / (annual ? 365 : 30) * tables::num(get(::names::IDETAIL::Fld::IDRATE())) / 100;
}

// A number passed in takes precedence over the row; anything else falls back to IDGLAMOUNT. So
// -250 gives "To", while 250 and zero give "By".
std::string IDETAIL::GLPREFIX(const Value& amount) {
    double n = amount.is_number() ? amount.number_value() : tables::num(get(::names::IDETAIL::Fld::IDGLAMOUNT()));
    return n < 0 ? "To" : "By";
}

// Series "SAL" and number "000123" print as "SAL-000123".
std::string IDETAIL::VOUCHERNOTOPRINT() {
    const std::string series = rt::string_or_empty(get(::names::IDETAIL::Fld::IDGLSERIES()));
    // The global flag PRINTVNO chooses the row's own voucher number. When it is off, the first six
    // characters of the reference number take its place.
    const std::string no = core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::PRINTVNO())
                               ? rt::string_or_empty(get(::names::IDETAIL::Fld::IDGLVHNO()))
                               : rt::left(rt::string_or_empty(get(::names::IDETAIL::Fld::IDREFVNO())), 6);
    // Trimming serves only this test; the parts are joined as they were read, blanks included. If
    // either part is blank, a space replaces the dash, so no dash stands beside an empty part.
    const bool blank = rt::alltrim(series).empty() || rt::alltrim(no).empty();
    return series + (blank ? " " : "-") + no;
}

// The first argument describes the structure before the change. Series are widened only if the
// field was exactly two characters long there, so a later structure change, which finds three,
// leaves them alone.
Value IDETAIL::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], ::names::IDETAIL::Fld::IDGLSERIES()) == 2)
        tables::widen_document_series(*this, ::names::IDETAIL::Fld::IDGLSERIES());
    return Value(true);
}

const rt::Class& IDETAIL::static_class() {
    using I = IDETAIL;
    // The class has accesses and methods of its own, so it is built with its parent named and
    // marked as declared.
    static const rt::Class& c = core::table_class<I>("IDETAIL", DBFSERVER::static_class(), IDETAIL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& INTCRDR::static_class() {
    static const rt::Class& c = tables::dbf_table_class<INTCRDR>("INTCRDR", INTCRDR_decl::kTable).build();
    return c;
}

// ---- TDS and fringe benefits ---------------------------------------------------------------

const rt::Class& TDSDTL::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TDSDTL>("TDSDTL", TDSDTL_decl::kTable).build();
    return c;
}

const rt::Class& TFRMHDR::static_class() {
    static const rt::Class& c = tables::dbf_table_class<TFRMHDR>("TFRMHDR", TFRMHDR_decl::kTable).build();
    return c;
}

const rt::Class& FBTMAST::static_class() {
    static const rt::Class& c = tables::dbf_table_class<FBTMAST>("FBTMAST", FBTMAST_decl::kTable).build();
    return c;
}

// The current row's code is passed along for the lookup in OACCOUNT, so the owner only has to
// supply the account table and need not position it for each row. The pointer refers to a local
// value and is good only during the call.
Value FBTAC::FBTACNAME() {
    const Value code = get(names::FBTAC::Fld::FBTACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, names::ACCOUNT::Fld::ACNAME());
}

// Works like FBTACNAME, with the same code and the same held table, but asks for the current
// balance.
Value FBTAC::FBTACCURBAL() {
    const Value code = get(names::FBTAC::Fld::FBTACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, names::ACCOUNT::Fld::ACCURBAL());
}

const rt::Class& FBTAC::static_class() {
    static const rt::Class& c = core::table_class<FBTAC>("FBTAC", DBFSERVER::static_class(), FBTAC_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- VAT payments, adjustments and input-tax credit ----------------------------------------

const rt::Class& VATPAY::static_class() {
    static const rt::Class& c = tables::dbf_table_class<VATPAY>("VATPAY", VATPAY_decl::kTable).build();
    return c;
}

std::string VATSUM::VSDATERNG() {
    // A field without a date goes to dtoc as day number 0, so the accessor still returns text with
    // its "-" when a bound is missing.
    auto shown = [this](rt::Symbol field) {
        Value d = get(field);
        return rt::dtoc(d.is_date() ? d.date_value() : 0);
    };
    return shown(names::VATSUM::Fld::VSDATEFROM()) + "-" + shown(names::VATSUM::Fld::VSDATEUPTO());
}

// Works in two passes: first the target loses its rows dated up to the cut, then this table's rows
// are appended. With a cut of 31 March 2024, an adjustment entered on 1 January and running to 30
// June is removed from the target and copied again, so it comes out with this table's present
// values. Both tables are left at their end.
bool VATSUM::TRANSFERDATATONEWTBL(const Value& target_given, const Value& date) {
    auto target = rt::Conv<rt::Ref<VATSUM>>::from(target_given);
    // A value that is not a date makes the cut 0, which no real date reaches, so dated rows in the
    // target then stay.
    const int32_t cut = date.is_date() ? date.date_value() : 0;
    // Takes the base class so that one helper reads both tables. A missing date counts as 0 and
    // therefore as on or before any cut.
    auto day = [](DBFSERVER& t, rt::Symbol f) {
        const Value d = t.get(f);
        return d.is_date() ? d.date_value() : 0;
    };
    // The date is tested before the lock is asked for, so rows that stay are never locked. The
    // lock has to be held before the row is deleted, and it is released before the walk moves on.
    for (target->go_top(); !target->eof(); target->skip(1))
        if (day(*target, names::VATSUM::Fld::VSDATE()) <= cut && target->RECLOCK(Value())) {
            target->delete_record();
            target->COMMITANDUNLOCK();
        }
    // One buffer, shaped by this table's fields, serves the whole walk and is overwritten for each
    // row carried over.
    Value buffer(FIELDCOPYARRAY());
    for (go_top(); !eof(); skip(1)) {
        // A row is passed over only if it both ended and was entered by the cut. One entered after
        // the cut is carried even if its period ended earlier.
        if (day(*this, names::VATSUM::Fld::VSDATEUPTO()) <= cut && day(*this, names::VATSUM::Fld::VSDATE()) <= cut)
            continue;
        COPYTOFIELDARRAY(buffer);
        if (!target->APPEND(Value())) continue;
        target->COPYFROMFIELDARRAY(buffer);
        target->COMMITANDUNLOCK();
    }
    return true;
}

const rt::Class& VATSUM::static_class() {
    static const rt::Class& c = core::table_class<VATSUM>("VATSUM", DBFSERVER::static_class(), VATSUM_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// Bill series of two characters get "A" (an empty series becomes "A").
Value ITCDTL::POSTCHANGE(rt::Args a) {
    // The base class's OPEN is called by name, and the method closes the table itself at the end,
    // so the table need not be open beforehand.
    DBFSERVER::OPEN({});
    // Order 0 walks the rows in record order. The loop rewrites ITCBILLSR, the start of the ITC_SR
    // key; with that order active each row would move in the index as it changed, and skip could
    // miss rows or meet them twice.
    SETORDER(Value(0), Value());
    if (tables::old_length(a[0], names::ITCDTL::Fld::ITCBILLSR()) == 2) {
        go_top();
        while (!eof()) {
            // The field is already three characters wide here, so an old "AB" reads as "AB ".
            // Trimming first makes it "ABA"; without that the letter would land in a fourth place
            // and be lost. A one-character "B" becomes "BA".
            put(names::ITCDTL::Fld::ITCBILLSR(),
                Value(rt::alltrim(rt::string_or_empty(get(names::ITCDTL::Fld::ITCBILLSR()))) + "A"));
            skip(1);
        }
    }
    // The changes are written before the table closes. This also runs when no series had to be
    // widened.
    commit();
    CLOSE();
    return Value(true);
}

const rt::Class& ITCDTL::static_class() {
    static const rt::Class& c = core::table_class<ITCDTL>("ITCDTL", DBFSERVER::static_class(), ITCDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}

// ---- Depreciation charts and daily expenses ------------------------------------------------

const rt::Class& DEPHDR::static_class() {
    static const rt::Class& c = tables::dbf_table_class<DEPHDR>("DEPHDR", DEPHDR_decl::kTable).build();
    return c;
}

const rt::Class& DEPDTL::static_class() {
    static const rt::Class& c = tables::dbf_table_class<DEPDTL>("DEPDTL", DEPDTL_decl::kTable).build();
    return c;
}

// CNAME has to be set before the parent's PREINIT runs, so that the view is set up on the file of
// DEPDTL; it has no table file of its own.
Value DEPDTLSERVER::PREINIT(rt::Args a) {
    CNAME = Value("DEPDTL.DBF");
    return DEPDTL::PREINIT(a);
}

Value DEPDTLSERVER::DPACNAME() {
    const Value code = get(names::DEPDTL::Fld::DPDACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, names::ACCOUNT::Fld::ACNAME());
}

// Differs from DPACNAME only in the code it looks up, DEPACISNO in place of DPDACISNO. Both use
// the one table in OACCOUNT.
Value DEPDTLSERVER::DEPACNAME() {
    const Value code = get(names::DEPDTL::Fld::DEPACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, names::ACCOUNT::Fld::ACNAME());
}

const rt::Class& DEPDTLSERVER::static_class() {
    // Built from ClassDef without a table declaration, because the fields come from DEPDTL. Asking
    // for the parent's static_class here also ensures that the parent is built first.
    static const rt::Class& c = rt::ClassDef<DEPDTLSERVER>("DEPDTLSERVER", DEPDTL::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& DLYEXHDR::static_class() {
    static const rt::Class& c = tables::dbf_table_class<DLYEXHDR>("DLYEXHDR", DLYEXHDR_decl::kTable).build();
    return c;
}

// No code is passed, so the name comes from the row on which ACCOUNT_ stands. The owner must keep
// that table on the account in EXACISNO; this method does not read the field.
Value DLYEXDTL::EXACNAME() {
    return tables::accounts::held_account_field(ACCOUNT_, nullptr, names::ACCOUNT::Fld::ACNAME());
}

const rt::Class& DLYEXDTL::static_class() {
    static const rt::Class& c =
        core::table_class<DLYEXDTL>("DLYEXDTL", DBFSERVER::static_class(), DLYEXDTL_decl::kTable)
            .declared()
            .build();
    return c;
}

// Points the view at the file of DLYEXHDR before the parent's setup, as DEPDTLSERVER does for its
// own parent.
Value DLYHDRDETAIL::PREINIT(rt::Args a) {
    CNAME = Value("DLYEXHDR.DBF");
    return DLYEXHDR::PREINIT(a);
}

// Depends on the owner's relation on DLYACISNO to move ACCOUNT_ along with the template; there is
// no lookup by code here.
Value DLYHDRDETAIL::DLYACNAME() {
    return tables::accounts::held_account_field(ACCOUNT_, nullptr, names::ACCOUNT::Fld::ACNAME());
}

const rt::Class& DLYHDRDETAIL::static_class() {
    static const rt::Class& c = rt::ClassDef<DLYHDRDETAIL>("DLYHDRDETAIL", DLYEXHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
