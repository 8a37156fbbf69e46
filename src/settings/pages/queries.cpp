/*
 * Builds the texts of a fixed set of report, format and VAT queries and stores them in two linked
 * tables, QUERYHDR with one row per query and QUERYDTL with one row per text. The small builders
 * return SQL strings, built_in gathers them into Query records for one company prefix, and
 * UPDATEQUERYDATA writes the missing ones. The two tables are tied by QRYCODE, a number given out
 * here by counting on from the highest one in use. Order matters: the detail table is upgraded
 * before the files are checked and opened, and the codes are read through before any row is added.
 */
#include "settings/pages/queries.h"

#include <string>
#include <vector>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/query.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace settings_pages {

namespace queries_detail {

// One text of a query, stored as one QUERYDTL row. The sub value goes to QRYSUB and tells the
// texts of one query apart, such as _HDR and _DTL.
struct Section {
    const char* sub;  // "" for a query of one text
    std::string text;
};
// One header row with its texts. Type and upper-cased name together form the key by which
// UPDATEQUERYDATA looks for an existing row, so changing either here makes the query count as a
// new one.
struct Query {
    const char* type;
    std::string name;
    // Goes to QRYFORMAT. For the R queries it carries the company prefix; for F and V it is a
    // fixed name shared by the companies.
    std::string format;
    int menu;
    // The sections are written in this order, each under the header's code.
    std::vector<Section> texts;
};

// A date column shown as day/month/year.
std::string dmy(const std::string& d) {
    // Works on the yyyymmdd text of dtos: 20240315 gives 15, 03 and 2024, joined as 15/03/2024.
    // The result is text, so sorting or comparing on it goes by day first; the queries here filter
    // and order on the raw date column instead. The argument is pasted in three times.
    return "(Right(dtos(" + d + "),2)+'/'+Substr(dtos(" + d + "),5,2)+'/'+left(dtos(" + d + "),4))";
}

// The sale and purchase listings differ only in the party and the series.
std::string movement(const std::string& p, const char* party, const char* party_table, const char* alias,
                     const char* series) {
    // The party code is used both as a table alias and as the start of column names: CU gives
    // CU.CUCODE and CU.CUNAME. The select list uses the upper-case form and the join declares the
    // alias in lower case, so party and alias must be the same letters.
    const std::string up(party), al(alias);
    // Inner joins drop stock rows without a matching product, group or party, while a missing
    // category, generic or station leaves those columns empty. Stock, product, group and CATMST
    // take the company prefix; the party table, GENMAST and Station do not. The series condition
    // is a chain of "or", so its parentheses are needed to keep the date limits on each series.
    // Amount with rate 120, box size 10 and quantity 3 is 12 * 30 = 360.
    return "Select STSR AS TranSR,STSERIES AS Series,CT.PDCATNAME as Category,STSeqno as EntryNo," + dmy("stdate") +
           " as EntryDate,PD.PDCODE as ProductCode,PD.PDNAME as ProductName,PD.PDPACKING as Packing,"
           "ST.STBHNO As BatchNo,ST.STQtyIn AS Quantity,ST.STFreeQty As FreeQuantity,ST.STReplQty AS ReplQty,"
           "St.STTxSeqno as TaxCode," +
           up + "." + up + "CODE as PartyCode,ST.STMRP As MRP,ST.STRATE as Price," + up + "." + up +
           "NAME as PartyName," + up + "." + up +
           "STATION As Station,ST.STDiscount as TradeDisc,ST.STDISCTPR as NetDisc,ST.STSDISCOUN AS SCHEMEDISC,"
           "ST.STLOTDISC AS LOTDISC,ST.STLOCCODE AS LOCCODE,"
           "Round(((StRate/StBoxSize)*(StQtyin*StBoxSize)),2) As Amount,Gp.GPNAME As GroupName,"
           "SN.SNARNAME as AREA,SN.SNRGNAME as REGION,SN.SNSTATE as STATE from " +
           p + "stock as ST inner join " + p + "product as PD on ST.STPDCODE=PD.PDCODE inner join " + p +
           "group as GP on GP.GPCODE=PD.PDGPCODE inner join " + party_table + " as " + al + " on " + al + "." + al +
           "code=ST.ststockist left join " + p +
           "CATMST as CT on CT.PDCATCD=PD.PDCATCD left join GENMAST as GEN on PD.PDGENCODE=GEN.GENCODE "
           "left join Station as SN on SN.SNName = " +
           al + "." + up + "STATION where (" + series + ") and stdate >= MFROMDATE and stdate <= MUPTODATE";
}

// Gives one row per batch, so a product without batches does not appear. TaxType is joined twice,
// as Txs for the sales tax code and Txp for the purchase one. No column is taken from either, yet
// as inner joins they leave out batches whose code has no match.
std::string product_list(const std::string& p) {
    return "Select PD.PDCODE AS ProdCode,CT.PDCATNAME as Category,PD.PDNAME as ProdName,PD.PDPACKING as Packing,"
           "BH.BHNO As BatchNo,BH.BHMRP AS MRP,BH.BHPPRICE AS PurchaseRate,BH.BHSPRICE AS SaleRate,"
           "BH.BHIPRICE AS InstRate,BH.BHTPRICE AS TradeRate,BH.BHNPRICE AS NetRate,BH.BHEXPIRY AS Expiry,"
           "BH.BHMFGCD AS MFGCODE," +
           dmy("Bh.BhMfg") +
           " AS MFGDate,BH.BHOPQTY AS OpQty,BH.BHOPFRQty as OpFreeQty,BH.BHCURQTY as CurQty,"
           "BH.BHCURFRQTY AS CurFreeQty,BH.BHSTXSEQNO AS SalesTax,BH.BHPTXSEQNO AS PurchTax,BH.LOTNO As Barcode,"
           "GP.GPNAME AS GroupName,MG.MGNAME AS MasterGroup,GEN.GENNAME as GenericName from " +
           p + "PRODUCT as PD inner join " + p + "batch as BH on PD.PDCODE=BH.BHPDCODE inner join " + p +
           "TaxType as Txs on TXS.TXSEQNO=BH.BHSTXSEQNO inner join " + p +
           "TaxType as Txp on TXP.TXSEQNO=BH.BHPTXSEQNO inner join " + p +
           "group as GP on GP.GPCODE=PD.PDGPCODE inner join " + p + "msgroup as MG on MG.MGCODE=GP.GPMGPCODE left join " +
           p + "CATMST as CT on CT.PDCATCD=PD.PDCATCD left join GENMAST as GEN on PD.PDGENCODE=GEN.GENCODE";
}

// Builds the three texts of a printed format. The prefix forms the header's column names, so "cm"
// gives cmstockist, cmseries and cmno and has to fit the header table passed with it. The sr
// letter picks the stock rows of the document, and the note letter picks the credit and debit
// detail rows. The customer table is read without the company prefix.
std::vector<Section> format_texts(const std::string& p, const char* header, const char* prefix, const char* sr,
                                  const char* note) {
    const std::string h(prefix);
    return {{"_HDR", "Select * from " + p + header + " inner join customer on cucode=" + h + "stockist where " + h +
                         "series=SEQSSR and " + h + "no=MSTARTNO and " + h + "no=MENDNO"},
            {"_DTL", "Select * from " + p + "Stock inner join " + p + "product on pdcode=stpdcode inner join " + p +
                         "batch on bhpdcode=stpdcode and bhno=stbhno where stsr='" + sr +
                         "' and stseries=SEQSSR and stseqno=MSTARTNO and stseqno=MENDNO"},
            {"_RTN", "Select * from " + p + "crdrdtl where cdseries='" + note +
                         "' and cdssr=SEQSSR and cdseqno=MSTARTNO and cdseqno=MENDNO"}};
}

// A sum that counts returns against the period's sales and purchases.
std::string signed_sum(const char* column) {
    // Return rows (SR, PR) count as negative when @InclCrDrData is set or the second character of
    // the series is 'o'; otherwise they are added. A sale of 500 and a return of 100 give 400 with
    // the flag on and 600 with it off and an ordinary series. The column is placed directly before
    // the multiplication, so pass a plain column name, not a sum.
    return std::string("Sum(") + column +
           "*iif((@InclCrDrData=.T. or Substr(VD.GLVTSERIES,2,1)='o') and (VH.GLTRNTYPE='SR' or "
           "VH.GLTRNTYPE='PR'),-1,1))";
}
// Shared by the bill and turnover queries, which both name their tables VH and VD as it expects.
// An empty @TaxTypeStr lets each tax type through; otherwise the first three characters of the tax
// code must occur in it. @TinFlag 'R' keeps rows with a TIN, 'U' those without, and another value
// keeps both. It has no leading "and", so the caller supplies one.
const char* const kVatFilter =
    "(empty(@TaxTypeStr) or Occurs(Left(VD.GLTXSEQNO,3),@TaxTypeStr)>0) and VH.GLDATE >= @FromDate and "
    "VH.GLDATE <= @ToDate and iif(@TinFlag='R',!empty(VH.GLTINNO),iif(@TinFlag='U',empty(VH.GLTINNO),.T.))";

// Gives a row per invoice, tax code and tax rate: an invoice with lines at two rates comes out
// twice, each time with the whole GLAMOUNT as BillAmt, so BillAmt must not be summed over the
// rows. Columns given as '' or 0 are constants. Asking for 'SR' also brings in 'SC' lines with a
// negative taxable amount. FreeAmt adds taxable less posted amount, so 100 against 80 adds 20, for
// tax types flagged for free quantity but not for MRP.
std::string bill_details() {
    const std::string address = "AC.ACADDRESS1+' '+AC.ACADDRESS2+' '+AC.ACADDRESS3";
    return "Select VH.GLVHNO as InvNo," + dmy("Vh.Gldate") +
           " as EntryDate,0 as PartyID,VH.GLACNAME+iif(empty(VH.GLACISNO),'','('+VH.GLACISNO+')') as Party,"
           "VH.GLACNAME as PartyWithoutAlias," +
           address +
           " as Address,VH.GLTinNo as Tin,VH.GLSTATION as Station,AC.ACPINCODE as PinCode,VH.GLAMOUNT as BillAmt,"
           "VH.GLVTSERIES as Series,VH.GLPERMITNO as PermitNo,VH.GLVHNO BillNo,VH.GLREFNO as RefNo,"
           "VH.GLTRNTYPE as TranName,'' as RefReturnNo," +
           dmy("Vh.GlRefDt") + " as RefDate,'' as TrnStatus,0 as FKSeriesID,0 as ID," + signed_sum("VD.GLTAXABLE") +
           " as TaxableAmt," + signed_sum("VD.GLTAXAMT") + " as TaxAmt," + signed_sum("VD.GLPOSTAMT") +
           " as VoucherAmt,0.00 as SCAmt,0.00 as AdSCAmt,0.00 as AdSCAmt1,0.00 as AdSCAmt2,0.00 as AdSCAmt3,"
           "TX.TXITEMDESC as CatName,TX.TXITEMDESC as CatgDesc,'' as ScheduleNo,Tx.TxSchSrNo as SerialNo,"
           "Left(VD.GLTXSEQNO,3) as TaxCode,'' as RefInvNo,'' as RefInvDate,0.00 as RefAmt,0.00 as RefTaxAmt,"
           "VD.GLTAXRATE as TaxRate,0.00 as SCRate,0.00 as AdSCRate,'' as ReturnType,"
           "Sum(iif(TX.TXFQTYFLAG=.T. and TX.TXMRPFLAG=.F.,VD.GLTAXABLE-VD.GLPOSTAMT,0)) as FreeAmt,"
           "0.00 as FreeTaxAmt,0.00 as TaxableAmtWithoutFree,0.00 as TaxAmtWithoutFree,'' as District,"
           "'' as State,'' as LRNo,'' as LRDate,'' as Carrier,VH.GLTRNTYPE as TranDesc "
           "from VATHDR as VH inner join VATDtl as VD on VH.GlVtSeries+VH.GlVhNo=VD.GLVTseries+VD.GLVHNo "
           "left join @@pCompTAXTYPE as TX on VD.GLTXSEQNO=TX.TXSEQNO "
           "left join ACADDRES as AC on AC.ACISNO=VH.GLACISNO where (Occurs(VH.GLTRNTYPE,@TrnType)>0 or "
           "(VD.GLTAXABLE<0 and VH.GLTRNTYPE='SC' and @TrnType='SR')) and " +
           std::string(kVatFilter) +
           " group by VH.GLVHNO,VH.GLDATE,VH.GLACNAME,VH.GLACISNO,AC.ACADDRESS1,AC.ACADDRESS2,AC.ACADDRESS3,"
           "VH.GLTinNo,VH.GLSTATION,AC.ACPINCODE,VH.GLAMOUNT,VH.GLVTSERIES,VH.GLPERMITNO,VH.GLINVNO,VH.GLREFNO,"
           "VH.GLTRNTYPE,VH.GLREFDT,VD.GLTXSEQNO,VD.GLTAXRATE,CatName,CatgDesc,Tx.TxSchSrNo "
           "order by VH.GLDATE,VH.GLVTSERIES,VH.GLVHNO,VD.GLTAXRATE";
}

// Sums the same amounts as bill_details under the same filter, but per tax rate and tax code
// instead of per invoice. It matches @TrnType directly, without the extra clause for negative 'SC'
// lines.
std::string turnover() {
    return "Select VD.GLTAXRATE As TaxRate,Left(VD.GLTXSEQNO,3) TaxCode," + signed_sum("VD.GLTAXABLE") +
           " as TaxableAmt," + signed_sum("VD.GLTAXAMT") + " as TaxAmt," + signed_sum("VD.GLPOSTAMT") +
           " as VoucherAmt from VATHDR as VH inner join VATDTL as VD on "
           "VH.GlVtSeries+VH.GlVhNo=VD.GLVTseries+VD.GLVHNo where Occurs(VH.GLTRNTYPE,@TrnType)>0 and " +
           std::string(kVatFilter) + " group by VD.GLTAXRATE,VD.GLTXSEQNO order by VD.GLTAXRATE";
}

// Takes periods that lie wholly between the two dates. Asked for April to July, a July to
// September period is left out because its end is past @ToDate. The inner join also leaves out
// payments whose bank account is not found in Account.
std::string vat_payments() {
    return "Select VPCHLNNO as ChallanNo," + dmy("VPFRDATE") + " as TaxPeriodFromDate," + dmy("VPTODATE") +
           " as TaxPeriodToDate," + dmy("VPDUEDATE") + " as DueDate," + dmy("VPDPDATE") +
           " as DepositDate,VPDELAY as Delay,VPTAXDUE as TaxDue,VPDPAMT as DepositAmt," + dmy("VPINTDATE") +
           " as InterestDate,VPINTPAY as InterestPayable,VPLTFEE as LateFees,ACNAME As Bank,VPBRANCH as Branch,"
           "VPTNAME as Treasury,'' as Remarks,'' as TaxPeriodFromDateAct from VATPAY inner join Account on "
           "VPBAcisno=Acisno where VPFRDATE >= @FromDate and VPTODATE <= @ToDate";
}

// The prefix goes into the query names as well as the table names, so each company prefix gets its
// own set of rows beside the others. The VAT texts do not use the prefix themselves; just their
// names differ. The order of the list decides the order in which new codes are given out.
std::vector<Query> built_in(const std::string& p) {
    auto shown = [&](const char* name) {
        // An empty prefix gives SALES DETAIL, the prefix X gives SALES DETAIL (X).
        return rt::upper(p.empty() ? std::string(name) : std::string(name) + " (" + p + ")");
    };
    // Differs from shown in having no space before the bracket and keeping the case: Vat Forms
    // A(X). The caller upper-cases it for both the search and the stored name, so the two always
    // agree.
    auto vat = [&](const char* name) { return p.empty() ? std::string(name) : std::string(name) + "(" + p + ")"; };
    return {
        {"R", p + "Sales", shown("Sales Detail"), 8001,
         {{"", movement(p, "CU", "customer", "cu",
                        "stsr like 'C' or stsr like 'S' or stsr like 'A' or stsr like 'O' or stsr like 'K'")}}},
        {"R", p + "Purchase", shown("Purchase Detail"), 8002,
         {{"", movement(p, "SU", "Supplier", "su", "stsr like 'P' or stsr like 'I'")}}},
        {"R", p + "PRODUCT", shown("Product Detail"), 8003, {{"", product_list(p)}}},
        {"R", p + "SCH_PDLIST", shown("Schedule wise Products"), 8004,
         {{"", "Select PDNAME as ProductName,PDPACKING As Packing,PDCURQTY as CurQty,GENNAME as GenricName,"
               "GENSHDCD as Schedule from " +
                   p + "PRODUCT as PD inner join GENMAST as GN on PD.PDGENCODE=GN.GENCODE where "
                       "!empty(GN.GENSHDCD) order by PDNAME"}}},
        {"F", "WSalesFormat", shown("WholeSale Format"), 8005, format_texts(p, "cmhdr", "cm", "C", "c")},
        {"F", "DSalesFormat", shown("Distribution Format"), 8006, format_texts(p, "sihdr", "si", "S", "s")},
        {"V", "uspGetBillDetails", vat("Vat Forms A"), 8007, {{"", bill_details()}}},
        {"V", "uspGetTaxTypeWiseTurnover", vat("Vat Forms B"), 8008, {{"", turnover()}}},
        {"V", "uspGetVATPaymentData", vat("Vat Forms C"), 8009, {{"", vat_payments()}}},
        {"V", "uspGetITCAmt", vat("Vat Forms D"), 8010,
         {{"", "Select ITCTaxPay as TaxToPay from ITCDTL where ITCBILLDT >= @FromDate and ITCBILLDT <= @ToDate"}}},
    };
}

bool company_file(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file)); }

// Moves a detail table without memo file aside and creates the new one;
// whether that happened. The old rows stay in QUERYDTL.OLD: when that name
// is taken the old table is left as it is.
bool upgrade_details() {
    const rt::Symbol& cls = names::tables_common::cls::QUERYDTL();
    const core::CompanyFile table = core::CompanyFile::dbf(cls), aside = core::CompanyFiles::QUERYDTL_OLD;
    // A memo file beside the table marks the new layout, so an upgraded table is not moved again.
    // With no table at all there is nothing to move.
    if (!company_file(table) || company_file(core::CompanyFile::fpt(cls))) return false;
    // The rename comes before the index is erased, so when it fails the old table still has its
    // index.
    if (company_file(aside) || !os::rename_file(DEFAULTDIR(table), DEFAULTDIR(aside)).ok()) return false;
    // The old index belongs to the old file; the new table gets its own.
    const core::CompanyFile index = core::CompanyFile::cdx(cls);
    if (company_file(index)) os::erase_file(DEFAULTDIR(index));
    // The table is created under the name just freed by the rename. It is closed again at once
    // because UPDATEQUERYDATA opens it for itself later.
    rt::Ref<rt::Object> created =
        core::make_table(names::tables_common::cls::QUERYDTL(), {.open = core::Opening::Checked});
    if (created) rt::send(*created, dbf::msg::CLOSE());
    return true;
}

// Returns an empty reference both when the object cannot be created and when it holds no open
// table, so callers need a single test.
rt::Ref<DBFSERVER> open_query_table(const rt::Symbol& cls) {
    rt::Ref<DBFSERVER> s = rt::ref_cast<DBFSERVER>(rt::try_create(cls));
    if (s && !s->used()) return {};
    return s;
}

}  // namespace queries_detail

namespace QD = queries_detail;

// Each way out returns true, so the result does not tell whether anything was added. A further run
// leaves queries that are already present as they are.
bool UPDATEQUERYDATA() {
    // Without a constants object the property is read as an empty value, which becomes an empty
    // string before GETPCODE gets it.
    const std::string p = GETPCODE(rt::Value(rt::alltrim(rt::string_or_empty(
        GOKNCONST.is_object() ? rt::access(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()) : rt::Value()))));
    // Must run before the files are checked and opened, since it renames the detail table and
    // creates a new one. The flag later decides whether texts are written for headers that already
    // exist.
    const bool upgraded = QD::upgrade_details();
    const rt::Symbol& hdr = names::tables_common::cls::QUERYHDR();
    const rt::Symbol& dtl = names::tables_common::cls::QUERYDTL();
    // One missing table or index ends the work before anything is opened.
    for (const core::CompanyFile& f : {core::CompanyFile::dbf(hdr), core::CompanyFile::dbf(dtl),
                                       core::CompanyFile::cdx(hdr), core::CompanyFile::cdx(dtl)})
        if (!QD::company_file(f)) return true;
    rt::Ref<DBFSERVER> headers = QD::open_query_table(names::tables_common::cls::QUERYHDR());
    rt::Ref<DBFSERVER> details = QD::open_query_table(names::tables_common::cls::QUERYDTL());
    if (headers && details) {
        // Ends one above the highest code: codes 3, 1 and 7 take it to 4, leave it at 4, then take
        // it to 8. An empty table leaves it at 1. Values that are not numbers are passed over.
        int64_t next = 1;
        core::Walk w(*headers);
        for (; w.on(); w.next()) {
            rt::Value c = headers->get(names::QUERYHDR::Fld::QRYCODE());
            if (c.is_number() && c.number_value() >= static_cast<double>(next))
                next = static_cast<int64_t>(c.number_value()) + 1;
        }
        // Headers read in part do not tell the next free code: a query added
        // with one could take another's. Nothing is added then.
        if (w.failed()) {
            util::ui().error_box(GOMAINWINDOW, "The built-in queries were not added: " +
                                                   core::unfit_index_text(*headers) + ". No query was changed.");
            headers->CLOSE();
            details->CLOSE();
            return true;
        }
        // The search below uses the type followed by the upper-cased name as its key, so this
        // order has to be set first. It is set after the walk is finished.
        headers->SETORDER(names::QUERYHDR::Tag::QH_TN(), rt::Value());
        for (const QD::Query& q : QD::built_in(p)) {
            rt::Value code;
            if (headers->seek(rt::Value(std::string(q.type) + rt::upper(q.name)), false)) {
                // A known query keeps its stored texts. After an upgrade the detail table is new,
                // so the texts are written again under the header's existing code and the header
                // row stays unchanged.
                if (!upgraded) continue;
                code = headers->get(names::QUERYHDR::Fld::QRYCODE());
            } else {
                // Codes run on without a new search: with 7 as the highest, the first added query
                // gets 8 and the next 9.
                code = rt::Value(next++);
                if (headers->APPEND(rt::Value())) {
                    headers->put(names::QUERYHDR::Fld::QRYCODE(), code);
                    headers->put(names::QUERYHDR::Fld::QRYNAME(), rt::Value(rt::upper(q.name)));
                    headers->put(names::QUERYHDR::Fld::QRYFORMAT(), rt::Value(q.format));
                    headers->put(names::QUERYHDR::Fld::QRYTYPE(), rt::Value(q.type));
                    headers->put(names::QUERYHDR::Fld::QRYMENUID(), rt::Value(static_cast<int64_t>(q.menu)));
                    headers->COMMITANDUNLOCK();
                }
            }
            // A format query adds three rows with the same code, told apart by QRYSUB; the others
            // add one with an empty QRYSUB. A failed append skips that one text and goes on with
            // the next.
            for (const QD::Section& s : q.texts) {
                if (!details->APPEND(rt::Value())) continue;
                details->put(names::QUERYDTL::Fld::QRYCODE(), code);
                details->put(names::QUERYDTL::Fld::QRYSUB(), rt::Value(s.sub));
                details->put(names::QUERYDTL::Fld::QRY(), rt::Value(s.text));
                details->COMMITANDUNLOCK();
            }
        }
    }
    // Tested one by one, because one table may have opened while the other did not.
    if (headers) headers->CLOSE();
    if (details) details->CLOSE();
    return true;
}

}  // namespace settings_pages
