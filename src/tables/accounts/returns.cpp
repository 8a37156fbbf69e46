#include "tables/accounts/returns.h"

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/tabledecl.h"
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

using rt::Value;

namespace IHEADER_decl {

constexpr core::FieldDecl kFields[] = {
    {"IHNO", "IHNO", "NUMERIC5", "No"},
    {"IHDATE", "IHDATE", "DATEFS", "Date"},
    {"IHBASIS", "IHBASIS", "CHARACTER1", "Basis"},
    {"IHSCISNO", "IHSCISNO", "NUMERIC3", "ScIsNo"},
    {"IHACISNO", "IHACISNO", "CHARACTER7", "AcIsNo"},
    {"IHDATEFROM", "IHDATEFROM", "DATEFS", "Date From"},
    {"IHDATEUPTO", "IHDATEUPTO", "DATEFS", "Date Upto"},
    {"IHRATE", "IHRATE", "NUMERIC7_2", "Rate"},
    {"IHPRODUCT", "IHPRODUCT", "NUMERIC14", "Product"},
    {"IHINTEREST", "IHINTEREST", "NUMERIC14_2", "Interest"},
    {"IHETYPE", "IHETYPE", "CHARACTER1", "EType"},
};
constexpr core::TagDecl kTags[] = {{"IH_SR", "IHNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"IHEADER.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IHEADER_decl

namespace IDETAIL_decl {

constexpr core::FieldDecl kFields[] = {
    {"IDIHNO", "IDIHNO", "NUMERIC5", "No"},
    {"IDGLSERIES", "IDGLSERIES", "CHARACTER3", "Series"},
    {"IDGLVHNO", "IDGLVHNO", "CHARACTER6", "Voucher No"},
    {"IDGLISNO", "IDGLISNO", "CHARACTER2", "IsNo"},
    {"IDGLDATE", "IDGLDATE", "DATEFS", "Date"},
    {"IDGLAMOUNT", "IDGLAMOUNT", "NUMERIC15_2", "Amount"},
    {"IDDATE", "IDDATE", "DATEFS", "Date"},
    {"IDPART", "IDPART", "CHARACTER80", "Part"},
    {"IDAMOUNT", "IDAMOUNT", "NUMERIC15_2", "Amount"},
    {"IDBALANCE", "IDBALANCE", "NUMERIC15_2", "Balance Amount"},
    {"IDDAYS", "IDDAYS", "NUMERIC7", "Days"},
    {"IDRATE", "IDRATE", "NUMERIC7_2", "Rate"},
    {"IDREFVNO", "IDREFVNO", "CHARACTER10", "Ref. Voucher No"},
};
constexpr core::TagDecl kTags[] = {
    {"ID_DT", "PADL(IDIHNO,5,\"0\")+DTOS(IDGLDATE)", "", core::kKeyBlock},
    {"ID_SR", "PADL(IDIHNO,5,\"0\")+DTOS(IDDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"IDETAIL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace IDETAIL_decl

namespace INTCRDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"ENTRYNO", "ENTRYNO", "NUMERIC6", "Entry No"},
    {"RCPTNO", "RCPTNO", "CHARACTER9", "Receipt No"},
    {"RCPTDT", "RCPTDT", "DATEFSYY", "Receipt Date"},
    {"ACISNO", "ACISNO", "CHARACTER7", "Customer Code"},
    {"INVNO", "INVNO", "CHARACTER9", "Invoice No"},
    {"INVDT", "INVDT", "DATEFSYY", "Invoice Date"},
    {"DUEDT", "DUEDT", "DATEFSYY", "Due Date"},
    {"NETAMT", "NETAMT", "NUMERIC13_2", "Invoice Amount"},
    {"RECDAMT", "RECDAMT", "NUMERIC13_2", "Received Amount"},
    {"CHQNO", "CHQNO", "CHARACTER20", "Cash/Chq. No"},
    {"CHQDT", "CHQDT", "DATEFSYY", "Chq. Date"},
    {"LTPDAYS", "LTPDAYS", "NUMERIC4", "Late Payment Days"},
    {"INTRATE", "INTRATE", "NUMERIC5_2", "Interest Rate"},
    {"INTAMT", "INTAMT", "NUMERIC13_2", "Interest Amount"},
    {"CREATE", "CREATE", "LOGICALFS", "Cr/Dr. Create"},
    {"CRDRNO", "CRDRNO", "CHARACTER9", "Cr/Dr. No."},
    {"DUEAMT", "DUEAMT", "NUMERIC13_2", "Due Amount"},
};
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

constexpr core::FieldDecl kFields[] = {
    {"TDSSEQNO", "TDSSEQNO", "NUMERIC6", "Entry No"},
    {"TDSDATE", "TDSDATE", "DATEFSYY", "Date"},
    {"ACISNO", "ACISNO", "CHARACTER7", "Account Code"},
    {"TAXACISNO", "TAXACISNO", "CHARACTER7", "Tax Code"},
    {"TDSAMT", "TDSAMT", "NUMERIC12_2", "Tds Amount"},
    {"TDSSCCODE", "TDSSCCODE", "CHARACTER7", "Surcharge Code"},
    {"TDSSCAMT", "TDSSCAMT", "NUMERIC12_2", "Surcharge Amount"},
    {"TDSEDUCODE", "TDSEDUCODE", "CHARACTER7", "Education Code"},
    {"TDSEDUCESS", "TDSEDUCESS", "NUMERIC12_2", "Education Cess"},
    {"WDACISNO", "WDACISNO", "CHARACTER7", "Payment Account"},
    {"WDAMOUNT", "WDAMOUNT", "NUMERIC12_2", "Payment Amount"},
    {"CHEQUENO", "CHEQUENO", "CHARACTER20", "Cheque No"},
    {"BSRCODE", "BSRCODE", "CHARACTER20", "Bank BSR code"},
    {"DEPOSITDT", "DEPOSITDT", "DATEFSYY", "Deposit Date"},
    {"TRNCHLNNO", "TRNCHLNNO", "CHARACTER20", "Challan No"},
    {"REMARK", "REMARK", "CHARACTER80", "Remarks"},
    {"TDSVHVTSR", "TDSVHVTSR", "CHARACTER3", "Sr"},
    {"TDSVHNO", "TDSVHNO", "CHARACTER6", "Voucher No"},
    {"TFRMSEQNO", "TFRMSEQNO", "NUMERIC6", "Trn Entry No"},
};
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
    {"TFRMSEQNO", "TFRMSEQNO", "NUMERIC6", "Entry No"},     {"TFRMACISNO", "TFRMACISNO", "CHARACTER7", "Acisno"},
    {"FRTACKOW", "FRTACKOW", "CHARACTER20", "First Ack."},  {"SECACKOW", "SECACKOW", "CHARACTER20", "Second Ack."},
    {"TRDACKOW", "TRDACKOW", "CHARACTER20", "Third Ack."},  {"FTHACKOW", "FTHACKOW", "CHARACTER20", "Fourth Ack."},
    {"NATURE", "NATURE", "CHARACTER20", "Nature"},          {"TFRISDATE", "TFRISDATE", "DATEFSYY", "Issue Date"},
    {"TFRPLACE", "TFRPLACE", "CHARACTER30", "Place"},       {"TFRNAME", "TFRNAME", "CHARACTER50", "Name"},
    {"TFRDESIG", "TFRDESIG", "CHARACTER30", "Designation"},
};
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
    {"FBTCODE", "FBTCODE", "NUMERIC3"},
    {"FBTDESC", "FBTDESC", "CHARACTER40"},
    {"FBTRATE", "FBTATE", "NUMERIC7_2"},
};
constexpr core::TagDecl kTags[] = {{"FBT_CD", "PadL(FBTCODE,3,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FBTMAST.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FBTMAST_decl

namespace FBTAC_decl {

constexpr core::FieldDecl kFields[] = {
    {"FBTCODE", "FBTCODE", "NUMERIC3"},
    {"FBTACISNO", "FBTACISNO", "CHARACTER7"},
};
constexpr core::TagDecl kTags[] = {{"FBT_CD", "PadL(FBTCODE,3,'0')+FBTACISNO", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"FBTAC.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace FBTAC_decl

namespace VATPAY_decl {

constexpr core::FieldDecl kFields[] = {
    {"VPSEQNO", "VPSEQNO", "NUMERIC6", "Entry No"},
    {"VPFRDATE", "VPFRDATE", "DATEFS", "Tax Period From Date"},
    {"VPTODATE", "VPTODATE", "DATEFS", "Tax Period To Date"},
    {"VPDUEDATE", "VPDUEDATE", "DATEFS", "Due Date"},
    {"VPTAXDUE", "VPTAXDUE", "NUMERIC12_2", "Tax Due"},
    {"VPDPAMT", "VPDPAMT", "NUMERIC12_2", "Deposit Amount"},
    {"VPDPDATE", "VPDPDATE", "DATEFS", "Deposit Date"},
    {"VPDELAY", "VPDELAY", "NUMERIC4", "Delay"},
    {"VPINTPAY", "VPINTPAY", "NUMERIC12_2", "Interest Payable"},
    {"VPINTDATE", "VPINTDATE", "DATEFS", "Date of deposit of Interest"},
    {"VPREMARK", "VPREMARK", "CHARACTER255", "Remark"},
    {"VPCHLNNO", "VPCHLNNO", "CHARACTER10", "Challan No"},
    {"VPBACISNO", "VPBACISNO", "CHARACTER7", "Bank ISNO"},
    {"VPBRANCH", "VPBRANCH", "CHARACTER30", "Bank Branch"},
    {"VPTNAME", "VPTNAME", "CHARACTER30", "Treasury Name"},
    {"VPLTFEE", "VPLTFEE", "NUMERIC12_2", "Late Fee"},
    {"VPVHVTSR", "VPVHVTSR", "CHARACTER3", "Sr"},
    {"VPVHNO", "VPVHNO", "CHARACTER6", "VhNo"},
};
constexpr core::TagDecl kTags[] = {
    {"VP_SR", "VPSEQNO", "", core::kKeyBlock},
    {"VP_DT", "DTOS(VPFRDATE)+DTOS(VPTODATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATPAY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATPAY_decl

namespace VATSUM_decl {

constexpr core::FieldDecl kFields[] = {
    {"VSTYPE", "VSTYPE", "CHARACTERFS(2)", "Entry Type"},
    {"VSDATE", "VSDATE", "DATEFS", "Entry Date"},
    {"VSDESC", "VSDESC", "CHARACTER255", "Desctription"},
    {"VSTOTALAMT", "VSTOTALAMT", "NUMERIC13_2", "Total Amt"},
    {"VSMONTHS", "VSMONTHS", "NUMERIC3", "Total Months"},
    {"VSMONTHAMT", "VSMONTHAMT", "NUMERIC13_2", "Monthly Adjustable Amt"},
    {"VSDATEFROM", "VSDATEFROM", "DATEFS", "Adjustable Date From"},
    {"VSDATEUPTO", "VSDATEUPTO", "DATEFS", "Adjustable Date Upto"},
};
constexpr core::TagDecl kTags[] = {
    {"VS_DT", "VSDATE", "", core::kKeyBlock},
    {"VS_FRDT", "VSTYPE+DTOS(VSDATEFROM)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"VATSUM.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace VATSUM_decl

namespace ITCDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"ITCBILLSR", "ITCBILLSR", "CHARACTER3", "Sr"},
    {"ITCBILLNO", "ITCBILLNO", "NUMERIC6", "Bill No"},
    {"ITCBILLDT", "ITCBILLDT", "DATEFS", "Bill Date"},
    {"ITCACISNO", "ITCACISNO", "CHARACTER7", "Acisno"},
    {"ITCNETAMT", "ITCNETAMT", "NUMERIC12_2", "Net Amount"},
    {"ITCTAXABLE", "ITCTAXABLE", "NUMERIC12_2", "Taxable Amount"},
    {"ITCVATAMT", "ITCVATAMT", "NUMERIC12_2", "Tax Amount"},
    {"ITCAMT", "ITCAMT", "NUMERIC12_2", "Itc Amount"},
    {"ITCTAXPAY", "ITCTAXPAY", "NUMERIC12_2", "Tax Payable"},
    {"ITCFORMNO", "ITCFORMNO", "CHARACTER20", "Form No"},
};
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
    {"DPHSR", "DPHSR", "CHARACTER2", "Sr."},           {"DPHNO", "DPHNO", "NUMERIC6", "No."},
    {"DPHDATE", "DPHDATE", "DATEFSYY", " Date"},       {"DPHFRDATE", "DPHFRDATE", "DATEFSYY", "From Date"},
    {"DPHTODATE", "DPHTODATE", "DATEFSYY", "To Date"},
};
constexpr core::TagDecl kTags[] = {
    {"DPH_NO", "DPHSR+PadL(DPHNO,6,'0')", "", core::kKeyBlock},
    {"DPH_DT", "DPHSR+DTOS(DPHFRDATE)+DTOS(DPHTODATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"DEPHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DEPHDR_decl

namespace DEPDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"DPDSR", "DPDSR", "CHARACTER2", "Seq No."},
    {"DPDNO", "DPDNO", "NUMERIC6", "Dp no"},
    {"DPDACISNO", "DPDACISNO", "CHARACTER7", "Acisno"},
    {"DEPACISNO", "DEPACISNO", "CHARACTER7", "EAcisno"},
    {"DPDOPBAL", "DPDOPBAL", "NUMERIC15_2", "OpBal"},
    {"DPDDR", "DPDDR", "NUMERIC13_2", "Dr"},
    {"DPDCR", "DPDCR", "NUMERIC13_2", "Cr"},
    {"DPDBALAMT", "DPDBALAMT", "NUMERIC15_2", "Bal Amt"},
    {"DPDDPOPBAL", "DPDDPOPBAL", "NUMERIC15_2", "dOpBal"},
    {"DPDDPPROV", "DPDDPPROV", "NUMERIC13_2", "DApprov"},
    {"DPDDEDADJ", "DPDDEDADJ", "NUMERIC13_2", "Adj."},
    {"DPDTDPAMT", "DPDTDPAMT", "NUMERIC15_2", "DpAmt"},
    {"DPDCURBAL", "DPDCURBAL", "NUMERIC15_2", "CCur Bal"},
    {"DPDLCURBAL", "DPDLCURBAL", "NUMERIC15_2", "DCurBal"},
    {"DPDDPRATE", "DPDDPRATE", "NUMERIC6_2", "Rate"},
    {"DPDVHSR", "DPDVHSR", "CHARACTER3", "Sr"},
    {"DPDVHNO", "DPDVHNO", "CHARACTER6", "Vh no"},
};
constexpr core::TagDecl kTags[] = {{"DPD_NO", "DPDSR+PadL(DPDNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"DEPDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DEPDTL_decl

namespace DLYEXHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"DLYENTRYNO", "DLYENTRYNO", "NUMERIC6", "Entry No"}, {"DLYENTRYDT", "DLYENTRYDT", "DATEFS", "Entry Date"},
    {"DLYACISNO", "DLYACISNO", "CHARACTER7", "Acisno"},   {"DLYTOTAMT", "DLYTOTAMT", "NUMERIC12_2", "Total Amount"},
    {"DLYREMARK", "DLYREMARK", "CHARACTER255", "Remark"}, {"DLYCRDR", "DLYCRDR", "CHARACTER1", "CRDR Flag"},
};
constexpr core::TagDecl kTags[] = {
    {"DLY_NO", "PadL(DLYENTRYNO,6,'0')", "", core::kKeyBlock},
    {"DLY_DT", "DTOS(DLYENTRYDT)+DLYACISNO", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"DLYEXHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DLYEXHDR_decl

namespace DLYEXDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"EXENTRYNO", "EXENTRYNO", "NUMERIC6", "Entry No"},
    {"EXACISNO", "EXACISNO", "CHARACTER7", "Acisno"},
    {"EXAMOUNT", "EXAMOUNT", "NUMERIC12_2", "Expenses Amount"},
    {"EXREMARK", "EXREMARK", "CHARACTER80", "Remark"},
};
constexpr core::TagDecl kTags[] = {{"DEX_NO", "PadL(EXENTRYNO,6,'0')", "", core::kKeyBlock}};
constexpr core::IndexDecl kIndexes[] = {{"DLYEXDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace DLYEXDTL_decl

// ---- Interest ------------------------------------------------------------------------------

const rt::Class& IHEADER::static_class() {
    static const rt::Class& c = tables::dbf_table_class<IHEADER>("IHEADER", IHEADER_decl::kTable).build();
    return c;
}

double IDETAIL::PRODUCT() {
    return tables::num(get(::IDETAIL::Fld::IDBALANCE())) * tables::num(get(::IDETAIL::Fld::IDDAYS()));
}

double IDETAIL::INTEREST(const Value& basis) {
    const bool annual = basis.is_string() && basis.string_value() == "A";
    return PRODUCT() / (annual ? 365 : 30) * tables::num(get(::IDETAIL::Fld::IDRATE())) / 100;
}

std::string IDETAIL::GLPREFIX(const Value& amount) {
    double n = amount.is_number() ? amount.number_value() : tables::num(get(::IDETAIL::Fld::IDGLAMOUNT()));
    return n < 0 ? "To" : "By";
}

std::string IDETAIL::VOUCHERNOTOPRINT() {
    const std::string series = rt::string_or_empty(get(::IDETAIL::Fld::IDGLSERIES()));
    const std::string no = core::flag(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::PRINTVNO())
                               ? rt::string_or_empty(get(::IDETAIL::Fld::IDGLVHNO()))
                               : rt::left(rt::string_or_empty(get(::IDETAIL::Fld::IDREFVNO())), 6);
    const bool blank = rt::alltrim(series).empty() || rt::alltrim(no).empty();
    return series + (blank ? " " : "-") + no;
}

Value IDETAIL::POSTCHANGE(rt::Args a) {
    if (tables::old_length(a[0], ::IDETAIL::Fld::IDGLSERIES()) == 2)
        tables::widen_document_series(*this, ::IDETAIL::Fld::IDGLSERIES());
    return Value(true);
}

const rt::Class& IDETAIL::static_class() {
    using I = IDETAIL;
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

Value FBTAC::FBTACNAME() {
    const Value code = get(FBTAC::Fld::FBTACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, ACCOUNT::Fld::ACNAME());
}

Value FBTAC::FBTACCURBAL() {
    const Value code = get(FBTAC::Fld::FBTACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, ACCOUNT::Fld::ACCURBAL());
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
    auto shown = [this](rt::Symbol field) {
        Value d = get(field);
        return rt::dtoc(d.is_date() ? d.date_value() : 0);
    };
    return shown(VATSUM::Fld::VSDATEFROM()) + "-" + shown(VATSUM::Fld::VSDATEUPTO());
}

bool VATSUM::TRANSFERDATATONEWTBL(const Value& target_given, const Value& date) {
    auto target = rt::Conv<rt::Ref<VATSUM>>::from(target_given);
    const int32_t cut = date.is_date() ? date.date_value() : 0;
    auto day = [](DBFSERVER& t, rt::Symbol f) {
        const Value d = t.get(f);
        return d.is_date() ? d.date_value() : 0;
    };
    for (target->go_top(); !target->eof(); target->skip(1))
        if (day(*target, VATSUM::Fld::VSDATE()) <= cut && target->RECLOCK(Value())) {
            target->delete_record();
            target->COMMITANDUNLOCK();
        }
    Value buffer(FIELDCOPYARRAY());
    for (go_top(); !eof(); skip(1)) {
        if (day(*this, VATSUM::Fld::VSDATEUPTO()) <= cut && day(*this, VATSUM::Fld::VSDATE()) <= cut) continue;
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
    OPEN({});
    SETORDER(Value(0), Value());
    if (tables::old_length(a[0], ITCDTL::Fld::ITCBILLSR()) == 2) {
        go_top();
        while (!eof()) {
            put(ITCDTL::Fld::ITCBILLSR(), Value(rt::alltrim(rt::string_or_empty(get(ITCDTL::Fld::ITCBILLSR()))) + "A"));
            skip(1);
        }
    }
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

Value DEPDTLSERVER::PREINIT(rt::Args a) {
    CNAME = Value("DEPDTL.DBF");
    return DEPDTL::PREINIT(a);
}

Value DEPDTLSERVER::DPACNAME() {
    const Value code = get(DEPDTL::Fld::DPDACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, ACCOUNT::Fld::ACNAME());
}

Value DEPDTLSERVER::DEPACNAME() {
    const Value code = get(DEPDTL::Fld::DEPACISNO());
    return tables::accounts::held_account_field(OACCOUNT, &code, ACCOUNT::Fld::ACNAME());
}

const rt::Class& DEPDTLSERVER::static_class() {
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

Value DLYEXDTL::EXACNAME() { return tables::accounts::held_account_field(ACCOUNT_, nullptr, ACCOUNT::Fld::ACNAME()); }

const rt::Class& DLYEXDTL::static_class() {
    static const rt::Class& c =
        core::table_class<DLYEXDTL>("DLYEXDTL", DBFSERVER::static_class(), DLYEXDTL_decl::kTable)
            .declared()
            .build();
    return c;
}

Value DLYHDRDETAIL::PREINIT(rt::Args a) {
    CNAME = Value("DLYEXHDR.DBF");
    return DLYEXHDR::PREINIT(a);
}

Value DLYHDRDETAIL::DLYACNAME() {
    return tables::accounts::held_account_field(ACCOUNT_, nullptr, ACCOUNT::Fld::ACNAME());
}

const rt::Class& DLYHDRDETAIL::static_class() {
    static const rt::Class& c = rt::ClassDef<DLYHDRDETAIL>("DLYHDRDETAIL", DLYEXHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
