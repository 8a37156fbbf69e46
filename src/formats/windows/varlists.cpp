/*
 * Turns a short list code into the ready-to-show rows of one help list, with the whole content
 * held as constant tables compiled into the program. Rows are grouped into sections, sections into
 * lists, and a single table of lists ties them to their codes. The lookup walks that table in
 * order, flattens the first list that matches into name and detail pairs, and puts in rules,
 * headings and blank rows on the way. The font help takes a separate path, because it has no
 * sections. Nothing here reads or changes shared state, so a call depends on its code alone and
 * gives the caller a fresh vector.
 */
#include "formats/windows/varlists.h"

#include <span>

namespace formats_windows {

namespace varlists_cpp {

// One line of a list, kept as plain pointers to string literals so that the tables can be
// constexpr. The literals last for the whole run, and variable_list copies them into strings for
// the caller.
struct Row {
    // Must not be null, since a std::string is built from it; a line without a name uses ""
    // instead. The text goes out exactly as written, with its upper and lower case and trailing
    // blanks, so "mname " keeps its blank.
    const char* name;
    // Must not be null either. An empty text is valid and gives a row whose second column is
    // blank.
    const char* detail;
};

// A titled group of rows. It does not own the rows but refers to one of the constant arrays above,
// which live as long as the program.
struct Section {
    // Goes into the first column, on a row of its own between two rules.
    const char* heading;
    // Takes its length from the array it is set from, so a row added to a table shows up without a
    // count to adjust here.
    std::span<const Row> rows;
    // Blank rows between this section and the next one. variable_list does not read it for the
    // last section of a list, where blanks_at_end of the list applies instead, so a number put
    // there has no effect.
    int blanks_after;
};

// ---- Purchase invoice ----------------------------------------------------------------------

constexpr Row kPiCompany[] = {
    {"mstation ", "Company Station"}, {"mname ", "Company Name"},         {"maddress ", "Company Address"},
    {"maddress1 ", "Company Address1"}, {"maddress2 ", "Company Address2"}, {"mphone1 ", "Phone1"},
    {"mphone2 ", "Phone2"},           {"mtelex ", "Telex"},               {"mfax ", "Fax"},
    {"msignauth ", "Authourity"},     {"mrstno ", "Rst No."},             {"mcstno ", "Cst No."},
    {"mlicno ", "License No."},       {"mresphone ", "Phone res"},        {"mpin", "Pin No"},
};
// Two names may share a detail text: CDTBL and DTBL both show CR2DTL, and CHTBL and HTBL both show
// CR2HDR. The names are not keys, and nothing here looks a row up by name or merges equal ones.
constexpr Row kPiTables[] = {
    {"HDRTBL", "Purchase/Transfer In"}, {"BATCHTBL", "Batch"}, {"PRODTBL", "Product"}, {"NTTBL", "Note"},
    {"TAXTBL", "TaxType"},              {"PMTBL", "PURMAS"},   {"STOCKTBL", "Stock"},  {"CDTBL", "CR2DTL"},
    {"CHTBL", "CR2HDR"},                {"HTBL", "CR2HDR"},    {"DTBL", "CR2DTL"},
};
// The letters and true/false values in the details tell the reader what a variable can hold; they
// are display text and this code does not act on them. The order of the rows is the order on
// screen, as no step sorts them.
constexpr Row kPiHeader[] = {
    {"Sr", "Msr Purchase/Transfer In"},
    {"Detailed", "Format Summary/Detail"},
    {"mSupplier", "Supplier Name"},
    {"mSupStation", "Supplier Station"},
    {"mSuPanNo", "Supplier PAN No."},
    {"mEXFlag", "Purchase Method Purchase Rate (Inc.Excise(I)/Exclude Excise(E)/Not Applicable(N))"},
    {"mTDFlag", "Purchase Method Trade Discount (Purchase Rate(R)/Purchase Rate Inc. Excise(I)/Given Amount(A))"},
    {"mTPFlag", "Purchase Method Tax Paid Recovery True/False"},
    {"mTXFLAG", "Purchase Method Calculate Actual Purchase Tax True/False"},
    {"Copies", "Print No. Of copies"},
    {"oTaxSys", "Purchase Tax System"},
    {"tQty", "Page Length"},
    {"totAmt", "Total Amount"},
    {"totpromoamt", "Total Promotion Amount"},
    {"totpurchamt", "Total Purchase Amount"},
    {"totexamt", "Total Excise Amount"},
    {"totabtamt", "Total Abatement Amount"},
    {"totddiscamt", "Total Trade Discount"},
    {"totsdiscamt", "Total Special Discount"},
    {"tottpramt", "Total Tax Paid Recovery"},
    {"totscamt", "Total Surcharge"},
    {"totadscamt", "Total Additional Surcharge"},
    {"totlotdisc", "Total Lot Discount"},
    {"tottaxableamt", "Total Taxable Amount"},
    {"totcdamt", "Total CrDr Note Amount"},
    {"TaxString", "Tax String"},
    {"VTaxString", "VAT Tax String"},
    {"RTaxString", "Retail Tax String"},
    {"CTaxString", "CST Tax String"},
    {"ETaxstring", "Excise Tax String"},
    {"fTaxString", "Free Goods Tax String"},
    {"TaxWithStr", "Print Tax with String (true/false)"},
    {"printrecd", "Print Received Qty (true/false)"},
    {"printrepl", "Print Replacement Qty (true/false)"},
    {"FCdType", "Cdtype of CrdrNote"},
    {"mCdPrice", "CrDr Note Price"},
    {"mSCHEME", "Scheme"},
    {"cCRDRNO", "CrDr Note No."},
    {"cREPLNO", "Replacement No."},
    {"mCdDisc", "CrDr Note Discount"},
    {"mCdAbtAmt", "CrDr Note Abatement"},
    {"mfCdAmount", "CrDr Note Amount (Formated)"},
    {"mfCdDisc", "CrDr Note Discount (Formated)"},
    {"mSCdDiscamt", "CrDr Note Special Discount"},
    {"mfscddiscamt", "CrDr Note Special Discount (Formated)"},
    {"mCdLotDisc", "CrDr Note Lot Discount"},
};
// The detail of mamt is a formula given as text, not computed here. Read as it stands, a purchase
// amount of 1000, mexamt of 80, trade discount of 50, special discount of 20 and abatement of 10
// give 1000 + 80 - 50 - 20 + 10 = 1020.
constexpr Row kPiDetail[] = {
    {"TotQtyIn", "Charge Quantity"},
    {"totfreeqty", "Total Free Qty"},
    {"totreplqty", "Total Replacement Qty"},
    {"mNetDisc", "Margin"},
    {"mNote", "Note"},
    {"mPack", "Pack"},
    {"mQty", "Quantity"},
    {"mQty1", "Quantity Part 1"},
    {"mQty2", "Quantity Part 2"},
    {"mqtyfont", "Font"},
    {"mDt", "Expiry Date"},
    {"TotmQty", "Total Formated Quantity"},
    {"mpromoamt", "Promotion Amount"},
    {"mpurchamt", "Purchase Amount"},
    {"mexamt", ""},
    {"mabtamt", "Abatement Amount"},
    {"mddiscamt", "Trade Discount"},
    {"msdiscamt", "Special Discount"},
    {"mtpramt", "Tax Paid Recovery"},
    {"mTax", "Tax"},
    {"mscamt", "Surcharge"},
    {"madscamt", "Additional Surcharge"},
    {"mlotdisc", "Lot Discount"},
    {"mtaxableamt", "Taxable Amount"},
    {"mamt", "mpurchamt+mexamt-mddiscamt-msdiscamt+mabtamt"},
    {"mrecdamt", "Received Amount"},
    {"mreplamt", "Replacement Amount"},
    {"crarray", "Adjustment array"},
    {"CrDrAmt", "CrDr Note Amount"},
    {"mdate", "Adjustment Date"},
    {"mvno", "Adjustment Voucher No."},
    {"mremark", "Adjustment Remark"},
    {"mrefvno", "Ref. Voucher No."},
};

// ---- Sales invoice -------------------------------------------------------------------------

constexpr Row kSiTables[] = {
    {"PDDTL", "ProdDtl"},      {"GROUPTBL", "Group"},          {"STOCKTBL", "Stock"},     {"CHTBL", "CrDrHdr"},
    {"CDTBL", "CrDrDtl"},      {"CUSTTBL", "Customer"},        {"NTTBL", "Noet"},         {"PRODTBL", "Proucdt"},
    {"BATCHTBL", "Batch"},     {"TAXTBL", "TaxType"},          {"ACCOUNTTBL", "Account"}, {"CURATESTBL", "CURATES"},
    {"PORDERTBL", "PORDER"},   {"HDRTBL", "Sales Tables(CMHDR,SIHDR,TOHDR,SI2HDR"}, {"VIHTBL", "VINVHDR"},
    {"SHORTTBL", "SHORTSTK"},
};
// The same name can carry another text in another list, as the lists share no rows: TAXTBL aside,
// HDRTBL stands for the purchase table under PI and for a group of sales tables under SI. A change
// to a text here therefore does not reach the other lists.
constexpr Row kSiHeader[] = {
    {"SR", "Series Wholesale(C),Distribution(S),Transferout(O),ThirdType(I)"},
    {"Copies", "No .of Copies to Print"},
    {"PrintDuplicate", "Duplicate message print"},
    {"PrnPromoLine", "Print Promotion Line (true/false)"},
    {"PRINTEXDUTY", "Print Excise Duty (true/false)"},
    {"PromoLineExist", "Promotion Line Exist (true/false)"},
    {"TotTaxableAmt", "Total Taxable Amount"},
    {"tPromoAmt", "Total Promotion Amount"},
    {"tmrptaxable", "Total Mrp Taxable"},
    {"tfmrptaxable", "Total Free Mrp Taxable"},
    {"tftaxable", "Total Free Taxable"},
    {"tftax", "Total Free Tax"},
    {"totcdamt", ""},
    {"txtax", "Total Tax"},
    {"txmscamt", "Total Surcharge"},
    {"txmadscamt", ""},
    {"txabtamt", ""},
    {"txtotcdamt", ""},
    {"txmdiscount", ""},
    {"txmsdiscount", ""},
    {"txmtotlotdisc", ""},
    {"txmnetamt", ""},
    {"txmrnddiff", ""},
    {"mFREIGHT", "Freight"},
    {"mOCTROI", "Octroi"},
    {"mCDISCSTR", "Cash Discount String"},
    {"mCDISCAMT", "Cash Discount Amount"},
    {"mCDISCRT", "Cash Discount Rate"},
    {"mCDISCON", "Cash Discount On"},
    {"mCUSTNO", "Customer Order No."},
    {"mCUSTDT", "Customer Order Date"},
    {"mCuPanNo", "Customer PAN No."},
    {"totcdrtax", "Total CrDr Note Tax"},
    {"mChallanNo", "Challan No."},
    {"CdTxSuffer", "CrDr Note Tax Suffered"},
    {"CUSPrice", "Sale Price from curates"},
    {"CUTPrice", "Trade Price From Curates"},
    {"PrintOutStanding", "Print OutStanding (true/false)"},
    {"OutStandingString", "OutStanding String"},
    {"DBLINVNO", ""},
    {"lDBLINVPRN", "True false for dblinvoice printing"},
    {"mVATTxList", "Vat Tax list "},
    {"VATInvoice", "Vat Invoice (true/false)"},
    {"MRPInvoice", "Mrp Invoice (true/false)"},
    {"VatNetamt", "Vat Net Amount"},
    {"MrpAmount", "Mrp Amount"},
    {"VATInvExist", "Vat Items Exist (true/false)"},
    {"MRPInvExist", "Mrp Items Exist (true/false)"},
    {"lPostingFlag", "Posting Flag"},
    {"ACString", "Account String"},
    {"PRNNETAMT", "Amount Vat/Mrp"},
    {"PRNINVNO", "Invoice No. to Print"},
    {"INVCUCODE", "Invoice Customer Code"},
    {"INVDATE", "Invoice Date"},
    {"INVNETAMT", "Invoice Net Amount"},
    {"INVCASHAMT", "Invoice Cash Amount"},
    {"INVOTHADJ", "Invoice Other Adjustment"},
    {"INVFREIGHT", "Invoice Freight"},
    {"INVOCTROI", "Invoice Octroi"},
    {"INVDISC", "Invoice Discount"},
    {"INVDISC1", "Invoice Discount 1"},
    {"INVDISC2", "Invoice Discount 2"},
    {"INVHEADING", "Invoice Heading"},
    {"INVTAXPRMPT", "Invoice Tax Prompt"},
    {"TDISCRATE", "Trade Discount Rate"},
    {"PrintAllPendingOrder", "Print All Pending Order (true/false)"},
    {"mITCTaxable", "ITC Taxable Amount"},
    {"mITCAmt", "ITC Amount"},
    {"mITCTaxPay", "ITC Tax Payable"},
    {"mSICASES", ""},
    {"mtotcase", ""},
    {"mcucat", "Customer Category"},
    {"mcurate", "Customer Rate"},
    {"TxRateWise", "Print Taxline rate wise True/False"},
    {"parray", "Order Array"},
    {"mSpComm", "Special Comment"},
    {"ShortPdQty", "Short Product Qty"},
    {"mFootSpace", "Footer Space "},
};
// A row may hold two names in its first column, such as "mValue,value" or "mRate,vRate"; it stays
// a single row and the comma is shown as written. Some rows are to be read in pairs: mtx marks a
// tax rate above 0 and mtxf a rate of 0, and mDblRate is described as working together with
// chkdblmrp. By the text for mValue, a charge quantity of 30 at a rate of 50 with a box size of 10
// comes to 30 * 50 / 10 = 150.
constexpr Row kSiDetail[] = {
    {"mdsaleamt", "Sale Amount"},
    {"mddiscount", "Discount"},
    {"mdgrossamt", "Gross Amount"},
    {"mdtaxamt", "Tax Amount"},
    {"mtaxrate", "Tax Rate"},
    {"ctaxrate", "Tax Rate as Text"},
    {"mdscamt", "Surcharge Amount"},
    {"mdadscamt", "Additional Surcharge Amount"},
    {"mdsdiscount", "Special Discount"},
    {"mAmt", "Amount"},
    {"MPACK", "Pack"},
    {"mQty", "Quantity"},
    {"mQty1", "Quantity Part 1"},
    {"mQty2", "Quantity Part 2"},
    {"mqtyfont", "Quantity Font"},
    {"mtx", "Print * if Taxrate >0"},
    {"mtxf", "Print * if TaxRate=0"},
    {"mdt", "Expiry Date in 5 char"},
    {"mExpDt", "Expiry date with 4 digit year"},
    {"mrp", "Mrp"},
    {"mValue,value", "ChargeQty*Rate/Boxsize"},
    {"mRate,vRate", "Stock Rate"},
    {"abtrate", "Abatement Rate"},
    {"mabtamt", "Abatement Amount"},
    {"TOTQTY", "ChargeQty"},
    {"TOTFQTY", "Free Qty+Repl Qty"},
    {"totitems", "Total Items"},
    {"mrecdamt", "Received Amount"},
    {"mreplamt", "Replacement Amount"},
    {"printrecd", "Print Received Qty (true/false)"},
    {"printrepl", "Print Replacement Qty (true/false)"},
    {"SortedItems", "Print items in order"},
    {"SortedBy", "Print Sorted by(G for groupwise,T Tax wise etc)"},
    {"mcddisc", "CrDr Note Discount"},
    {"mcdabtamt", "CrDr Note Abatement"},
    {"mfcdamount", "CrDr Note Amount (Formated)"},
    {"mfcddisc", "CrDr Note Discount (Formated)"},
    {"mscddiscamt", "CrDr Note Special Discount"},
    {"mfscddiscamt", "CrDr Note Special Discount (Formated)"},
    {"mCdLotDisc", "CrDr Note Lot Discount"},
    {"mdisctpr", "Discount on Trade Rate"},
    {"mStrate", "Sale Rate"},
    {"mmrptaxble", "Mrp Taxable"},
    {"mfmrptaxable", "Free Mrp Taxable"},
    {"mTaxableAmt", "Taxable Amount"},
    {"mpromoamt", "Promotion Amount"},
    {"mPromoRate", "Promotion Rate"},
    {"crarray", "Adjustment array"},
    {"CrDrAmt", "CrDr Note Amount"},
    {"mdate", "Adjustment Date"},
    {"mvno", "Adjustment Voucher No."},
    {"mremark", "Adjustment Remark"},
    {"mrefvno", "Ref. Voucher No."},
    {"tax", ""},
    {"mscamt", ""},
    {"madscamt", ""},
    {"abtamt", ""},
    {"mdiscount", ""},
    {"msdiscount", ""},
    {"mtotlotdisc", ""},
    {"mrnddiff", ""},
    {"mDTaxable", "Taxable Amount of the Item"},
    {"mDFTaxable", "Free Taxable Amount of the Item"},
    {"fCDTYPE", "CrDr Note Type"},
    {"mCdPrice", "CrDr Note Price"},
    {"mCdMRP", "CrDr Note Mrp"},
    {"mSCHEME", "Scheme"},
    {"cCRDRNO", "CrDr Note No."},
    {"cREPLNO", "Replacement No."},
    {"mShelfId", "Shelf Id"},
    {"mITCDTaxable", "ITC Taxable Amount of the Item"},
    {"mITCDTaxAmt", "ITC Tax Amount of the Item"},
    {"mcase", ""},
    {"mloose", ""},
    {"chkdblmrp", "To Check Batch have a Duplicate mrp"},
    {"mDblRate",
     "Print # if Batch have a Duplicate mrp(This variable will use with chkdblmrp Variable"},
    {"mmfgcode", "Group Code"},
    {"mmfgdt", "Manufacturing Date"},
};

// ---- Packing slip --------------------------------------------------------------------------

constexpr Row kPkTables[] = {
    {"PHTBL", "PKHDR"},    {"CDTBL", "CrDrDtl"},    {"BATCHTBL", "Batch"},     {"PRODTBL", "Product"},
    {"PACKTBL", "Packing"}, {"CUSTTBL", "Customer"}, {"ACCOUNTTBL", "Accuont"}, {"PDDTL", "ProdDtl"},
    {"GROUPTBL", "Group"}, {"CHTBL", "CrDrHDR"},    {"NTTBL", "Noet"},         {"TAXTBL", "TaxType"},
};
// Holds running totals and the amounts of the slip side by side, so names that differ by a prefix
// are separate variables: txmdiscount is the total discount and mdiscount the discount. Keep the
// prefix when a row is copied from one to the other.
constexpr Row kPkHeader[] = {
    {"Copies", "No .of Copies to Print"},
    {"PrintBlank", "Print Blank ines"},
    {"mRemark", "Remark"},
    {"TotItems", "Total Items"},
    {"totfqty", "Total Free Qty"},
    {"totqty", "Total Qty"},
    {"totamt", "Total Amount"},
    {"mValue", "Value"},
    {"mCrDrNoArray", "CreditNote array"},
    {"PrintDuplicate", "Duplicate message print"},
    {"TAXSYS", "Si Taxsystem"},
    {"tradeamt", "Amount on Trade Rate"},
    {"mChallanNo", "Challan No."},
    {"totcdamt", "Total CrDr Note Amount"},
    {"mnetamt", "Net Amount"},
    {"abtamt", "Abatement Amount"},
    {"abticamt", ""},
    {"txabticamt", ""},
    {"txmtotlotdisc", "Total Lot Discount"},
    {"txmdiscount", "Total Discount"},
    {"txmsdiscount", "Total Special Discount"},
    {"txtax", "Total Tax"},
    {"txmscamt", "Total Surcharge"},
    {"txmadscamt", "Total Additional Surcharge"},
    {"txtotamt", "Total Amount"},
    {"txtotcdamt", "Total CrDrNote Amount(Sale A/c=Tax A/c)"},
    {"txmnetamt", ""},
    {"txabtamt", ""},
    {"txmrnddiff", ""},
    {"taxstring", "Tax String"},
    {"mamtwords", "Amount in Words"},
    {"mcddisc", "CrDr Note Discount"},
    {"mcdabtamt", "CrDr Note Abatement"},
    {"mfcdamount", "CrDr Note Amount (Formated)"},
    {"mfcddisc", "CrDr Note Discount (Formated)"},
    {"mscddiscamt", ""},
    {"mfscddiscamt", "CrDr Note Special Discount (Formated)"},
    {"mcdlotdisc", "CrDr Note Lot Discount"},
    {"mgrossamt", "Gross Amount"},
    {"mdiscount", "Discount"},
    {"mscamt", "Surcharge"},
    {"madscamt", "Additional Surcharge"},
    {"mtotlotdisc", "Lot Discount"},
    {"msdiscount", "Special Discount"},
    {"mrnddiff", "Round Off"},
    {"tMrptaxable", ""},
    {"tfmrptaxable", ""},
    {"tpromoamt", ""},
    {"tftaxable", ""},
    {"tftax", ""},
    {"mPendChallan", "Pending Challans"},
    {"mCurBal", "Customer Current Balance"},
    {"mCuPanNo", "Customer PAN No."},
};
// Several names also occur in the sales detail table but are described for this document, such as
// vRate, which is the packing rate here and the stock rate there. Sharing one table between the
// two would change what the reader sees.
constexpr Row kPkDetail[] = {
    {"mPack", "Pack"},
    {"mQty", "Quantity"},
    {"mQty1", "Quantity Part 1"},
    {"mQty2", "Quantity Part 2"},
    {"mqtyfont", "Quantity Font"},
    {"mrp", "Mrp"},
    {"mRate", "Rate"},
    {"SortedItems", "True/ False"},
    {"SortedBy", "Sorted by G for Group wise sorting"},
    {"mDT", "Expiry Date"},
    {"mexpdt", "Expiry date with 4 digit year"},
    {"vRate", "Packing Rate"},
    {"abtrate", "Abatement Rate"},
    {"mtx", ""},
    {"mtxf", ""},
    {"mddiscount", "Discount"},
    {"mdsaleamt", "Sale Amount"},
    {"mdgrossamt", "Gross Amount"},
    {"mdtaxamt", "Tax Amount"},
    {"mdscamt", "Surcharge Amount"},
    {"mdadscamt", "Additional Surcharge Amount"},
    {"mabtamt", "Abatement Amount"},
    {"mdsdiscount", "Special Discount"},
    {"mMrpTaxable", ""},
    {"mfMrpTaxable", ""},
    {"mpromoamt", "Promotion Amount"},
    {"mpromorate", "Promotion Rate"},
};

// ---- Order form and scheme circular ----------------------------------------------------

constexpr Row kOfTables[] = {
    {"FHTBL", "FRFMHDR"},  {"FDTBL", "FRFMDTL"}, {"ACCOUNTTBL", "Account"}, {"GROUPTBL", "Group"},
    {"PRODTBL", "Product"}, {"NTTBL", "Note"},    {"BATCHTBL", "Batch"},     {"TAXTBL", "TaxType"},
};
// Used for both OF and SH, because one list entry carries the two codes. A row added here appears
// under both.
constexpr Row kOfHeader[] = {
    {"PrintCompCode", "True/False"}, {"Copies", "No .of Copies to Print"}, {"tamt", "Total Amount"},
    {"mwAmt", "Amount in words"},    {"mRemark", "Remark"},                {"mTotalTax", "Total Tax"},
    {"mAddress1", "AddRess1"},       {"mAddress2", "AddRess2"},
};
// The names with FdQty come in four families, mTFdQty, m1FdQty, m2FdQty and m3FdQty. Each has a
// plain name, the endings 1, 2 and 3, and Font, which makes 4 * 5 = 20 rows. mFdBoxSize stands
// between the first two families and belongs to neither pattern.
constexpr Row kOfDetail[] = {
    {"ppdcode", "Product Code"},    {"mpack", "Pack"},
    {"mamt1", "Amount 1"},          {"mamt2", "Amount 2"},
    {"mamt", "Amount"},             {"sno", "Serial No."},
    {"mOrdQty1", "Order Qty 1"},    {"mOrdQty2", "Order Qty 2"},
    {"mOrdQty3", "Order Qty 3"},    {"mTotQty", "Total Order Qty"},
    {"mOrdAmt1", "Order Amount 1 "}, {"mOrdAmt2", "Order Amount 2"},
    {"mOrdAmt3", "Order Amount 3"}, {"mTFdQty", ""},
    {"mTFdQty1", ""},               {"mTFdQty2", ""},
    {"mTFdQty3", ""},               {"mTFdQtyFont", ""},
    {"mFdBoxSize", "Box Size"},     {"m1FdQty", ""},
    {"m1FdQty1", ""},               {"m1FdQty2", ""},
    {"m1FdQty3", ""},               {"m1FdQtyFont", ""},
    {"m2FdQty", ""},                {"m2FdQty1", ""},
    {"m2FdQty2", ""},               {"m2FdQty3", ""},
    {"m2FdQtyFont", ""},            {"m3FdQty", ""},
    {"m3FdQty1", ""},               {"m3FdQty2", ""},
    {"m3FdQty3", ""},               {"m3FdQtyFont", ""},
    {"mabtamt", "Abatement Amount"}, {"mtaxamt", "Tax Amount"},
    {"mscamt", "Surcharge Amount"}, {"madscamt", "Additional Surcharge Amount"},
};

// ---- Return to supplier and credit/debit note --------------------------------------------

constexpr Row kPrTables[] = {
    {"HTBL", "Credit Note Header"}, {"DTBL", "Credit Note Detail"}, {"CUSTTBL", "Customer"}, {"BATCHTBL", "Batch"},
    {"PRODTBL", "Product"},         {"TAXTBL", "TAxType"},          {"ACCOUNTTBL", "Account"}, {"NTTBL", "Note"},
    {"SUPTBL", "Supplier"},         {"PMTBL", "PURMAS"},
};
// Shown for PR and for SR alike, which is why it has both a customer PAN row and a supplier PAN
// row. Many details are empty, and those names appear with a blank second column.
constexpr Row kPrHeader[] = {
    {"Copies", "No .of Copies to Print"},
    {"mPartystation", "Party Station"},
    {"mPostAc", "Party Posting Account"},
    {"mPartyName", ""},
    {"mPartyDlNo", ""},
    {"mPartySTNO", ""},
    {"mPartySTDT", ""},
    {"mPartyAddr1", ""},
    {"mPartyAddr2", ""},
    {"mPartyAddr3", ""},
    {"aCrDrArray", "Adjustment  Array"},
    {"CrDrAmt", "CrDr Note Amount"},
    {"totcdamt", ""},
    {"totrecdamt", ""},
    {"totreplamt", ""},
    {"totrecdadj", ""},
    {"totrepladj", ""},
    {"tottaxamt", ""},
    {"tvamt", ""},
    {"tbaseamt", ""},
    {"tabtamt", ""},
    {"tdiscamt", ""},
    {"tsdiscamt", ""},
    {"tlessamt", ""},
    {"tfrqtyamt", ""},
    {"totexamt", ""},
    {"tottpramt", ""},
    {"totscamt", ""},
    {"totadscamt", ""},
    {"tQty", ""},
    {"CnTotItems", ""},
    {"tottaxableamt", ""},
    {"totftaxableamt", ""},
    {"tmrptaxable", ""},
    {"tfmrptaxable", ""},
    {"tpromoamt", ""},
    {"mremark", "Adujstment Remark"},
    {"mRefVno", "Ref. Voucher No."},
    {"mCHSEQNO", ""},
    {"mCHNETAMT", ""},
    {"mCHDATE", ""},
    {"mCHREFNO", ""},
    {"mCHREFDATE", ""},
    {"mCHREPLDATE", ""},
    {"PrintTax", ""},
    {"PrintOthAdj", ""},
    {"mTaxString", ""},
    {"mOthAdjDesc", ""},
    {"TotCdRTax", ""},
    {"aTxArray", ""},
    {"aMrpValues", ""},
    {"aFMrpValues", ""},
    {"mOthAdj", ""},
    {"TaxWithStr", "Print Tax with String (true/false)"},
    {"Tax4", ""},
    {"Tax12_5", ""},
    {"Taxable4", ""},
    {"Taxable12_5", ""},
    {"SortedItems", ""},
    {"SortedBy", ""},
    {"mGrNo", ""},
    {"mGrDate", ""},
    {"mTransport", ""},
    {"mPOPhone", "Party Office Phone"},
    {"mPRPhone", "Party Residence Phone"},
    {"mPMobile", "Party Mobile"},
    {"mtotlotdisc", "Total Lot Discount"},
    {"mCuPanNo", "Customer PAN No."},
    {"mSuPanNo", "Supplier PAN No."},
};
// Names with an f after the m often stand beside one without it, as mftaxableamt (Free Taxable
// Amount) does beside mtaxableamt (Taxable Amount). They are distinct variables, so neither can
// replace the other in a format line.
constexpr Row kPrDetail[] = {
    {"mPack", ""},
    {"mCDTYPE", "Cd Type"},
    {"mtaxableamt", "Taxable Amount"},
    {"mftaxableamt", "Free Taxable Amount"},
    {"mmrptaxable", "Mrp Taxable"},
    {"mfmrptaxable", "Free Mrp Taxable"},
    {"mpromoamt", "Promotion Amount"},
    {"mamt", ""},
    {"vamt", ""},
    {"mrp", "Mrp"},
    {"mprice", "Price"},
    {"mexpiry", "Expiry Date"},
    {"mbaseamt", ""},
    {"mdiscamt", "Discount Amount"},
    {"msdiscamt", "Special Discount Amount"},
    {"mcdlotdisc", "Lot Discount"},
    {"mlessamt", ""},
    {"mfrqtyamt", ""},
    {"mqty", "Quantity"},
    {"mQtyFont", ""},
    {"mabtamt", "Abatement Amount"},
    {"mNetrt", "Net Rate"},
    {"mExAmt", "Excise Amount"},
    {"mTprAmt", "Tax Paid Recovery"},
    {"mtax", "Tax"},
    {"mscamt", "Surcharge"},
    {"madscamt", "Additional Surcharge"},
    {"mVno", ""},
    {"mflessamt", ""},
    {"mfdiscamt", ""},
    {"mfsdiscamt", ""},
    {"mfabtamt", ""},
    {"mAdjDesc", ""},
    {"mTaxRate", "Tax Rate"},
    {"mMrpValue", ""},
    {"mFMrpValue", ""},
    {"mDTaxable", ""},
    {"mDMrpTax", ""},
    {"mDFMrpTax", ""},
    {"mExDuty", ""},
};

// ---- Receipt, VAT summary, reminder letter, cheque, stock location -----------------------

constexpr Row kRcTables[] = {
    {"CUSTTBL", "Customer"}, {"RD1TBL", "Receipt Dtl1"}, {"RD2TBL", "Receipt Dtl2"}, {"RHTBL", "Receipt Header"}};
// Short enough for one source line, yet still a section of its own, so two rows of content take
// five rows on screen once the two rules and the heading are added.
constexpr Row kRcHeader[] = {{"mAmtWords", "Amount In Words"}, {"mDate", "Receipt Date"}};
constexpr Row kRcDetail[] = {{"BANK", ""}, {"mRebate", "Rebate Amount"}, {"mIntr", "Interest Amount"}};

// Mostly a grid of names: the ten endings postamt, abtamt, taxamt, scamt, adscamt, taxableamt,
// ftaxableamt, ftaxamt, mrpvalue and fmrpvalue are repeated for the prefixes t, SI, PI, SR and PR.
// That accounts for 50 of the 62 rows. When an ending is added, go through the five groups so that
// they stay alike. These prefixes are parts of names and have no link to the list codes that
// variable_list compares.
constexpr Row kVsVariables[] = {
    {"oGRLEDGER", "GrLedger"}, {"tpostamt", ""},      {"tabtamt", ""},       {"ttaxamt", ""},
    {"tscamt", ""},            {"tadscamt", ""},      {"ttaxableamt", ""},   {"tftaxableamt", ""},
    {"tftaxamt", ""},          {"tmrpvalue", ""},     {"tfmrpvalue", ""},    {"iVATCF", ""},
    {"iVATToDep", ""},         {"iVatBF", ""},        {"iVatOS", ""},        {"IVatCG", ""},
    {"iVat", ""},              {"OVat", ""},          {"tIVAT", ""},         {"SIpostamt", ""},
    {"SIabtamt", ""},          {"SItaxamt", ""},      {"SIscamt", ""},       {"SIadscamt", ""},
    {"SItaxableamt", ""},      {"SIftaxableamt", ""}, {"SIftaxamt", ""},     {"SImrpvalue", ""},
    {"SIfmrpvalue", ""},       {"PIpostamt", ""},     {"PIabtamt", ""},      {"PItaxamt", ""},
    {"PIscamt", ""},           {"PIadscamt", ""},     {"PItaxableamt", ""},  {"PIftaxableamt", ""},
    {"PIftaxamt", ""},         {"PImrpvalue", ""},    {"PIfmrpvalue", ""},   {"SRpostamt", ""},
    {"SRabtamt", ""},          {"SRtaxamt", ""},      {"SRscamt", ""},       {"SRadscamt", ""},
    {"SRtaxableamt", ""},      {"SRftaxableamt", ""}, {"SRftaxamt", ""},     {"SRmrpvalue", ""},
    {"SRfmrpvalue", ""},       {"PRpostamt", ""},     {"PRabtamt", ""},      {"PRtaxamt", ""},
    {"PRscamt", ""},           {"PRadscamt", ""},     {"PRtaxableamt", ""},  {"PRftaxableamt", ""},
    {"PRftaxamt", ""},         {"PRmrpvalue", ""},    {"PRfmrpvalue", ""},   {"idate", ""},
    {"ldate", ""},             {"mBKNAME", ""},
};

constexpr Row kRlTables[] = {{"LINKTBL", "Link"},
                             {"SCHEDULETBL", "Schedule"},
                             {"ACCOUNTTBL", "Account"},
                             {"GRLEDGERTBL", "GrLedger"},
                             {"CUSTTBL", "Customer"}};
// The mCol names run from 1 to 5 in three sets, Caption, Value and Total, so they make 15 rows. A
// further column needs a row in each of the three sets.
constexpr Row kRlVariables[] = {
    {"Daystring", ""},    {"DaysArray", ""},    {"mVdate", "Date"},    {"mVno", ""},         {"mduedate", ""},
    {"mduedays", ""},     {"macname", ""},      {"macstation", ""},    {"mremdate", ""},     {"mremamt", ""},
    {"mamount", ""},      {"mdueamt", ""},      {"mtotamount", ""},    {"mtotdueamt", ""},   {"TotalCol", ""},
    {"CurCol", ""},       {"mCol1Caption", ""}, {"mCol2Caption", ""},  {"mCol3Caption", ""}, {"mCol4Caption", ""},
    {"mCol5Caption", ""}, {"mCol1Value", ""},   {"mCol2Value", ""},    {"mCol3Value", ""},   {"mCol4Value", ""},
    {"mCol5Value", ""},   {"mCol1Total", ""},   {"mCol2Total", ""},    {"mCol3Total", ""},   {"mCol4Total", ""},
    {"mCol5Total", ""},   {"msno", ""},         {"mdate", ""},         {"mRemDays", ""},     {"mAisno", ""},
    {"mPeriod", ""},      {"SelectedAc", ""},   {"mMinRemAmt", ""},    {"lPrintInterest", ""}, {"InterestVal", ""},
    {"InterestTotal", ""},
};

constexpr Row kChTables[] = {{"CHQTBL", "CHQISSUE"}};
// Follows the tables under the heading "Other ", as this list is not split into header and detail.
// Headings are free text, and no code depends on their wording.
constexpr Row kChOther[] = {
    {"mChqno", ""},       {"mChqAmount", ""}, {"mPayee", ""}, {"mBankName", ""}, {"mChqDate", ""}, {"mRemark", ""},
    {"mAmtInWords", ""}, {"mRecdDate", ""},  {"mPdc", ""},   {"mVhSr", ""},     {"mVhNo", ""},
};

constexpr Row kLcTables[] = {
    {"STKTFHDR", "STTFHDR"}, {"STKTFDTL", "STTFDTL"}, {"PRODTBL", "Product"}, {"LOCATIONTBL", "Location"}};
// Rows with an empty detail are kept because the name itself is what the reader looks up for a
// format line.
constexpr Row kLcHeader[] = {{"Copies", ""}, {"mToLocName", ""}, {"totamt", ""}};
constexpr Row kLcDetail[] = {{"mFrmLocName", ""}, {"mAmt", ""}, {"mPack", ""}, {"mmrp", ""}, {"mbhno", ""}};

// ---- The font help ------------------------------------------------------------------------

constexpr Row kFontHelp[] = {
    {"", "You Can Use Fonts In RRout() or Rout() Functions."},
    {"As you already know",
     "_NORMAL, _COMP_UL ...... etc are already available for changing size of font or underline the same."},
    {"You can use other fonts like", "Courier, Arial also."},
    {"", "e.g. Rout('String',,,_NORMAL)"},
    {"", "Rout('string',,,{'Courier',_COMP_UL})"},
    {"", "Some  Available font sizes are"},
    {"", "_COMP_UL"},
    {"", "_COMPRESS"},
    {"", "_DS"},
    {"", "_ELITE"},
    {"", "_ELITE_COMP"},
    {"", "_ELITE_COMP_UL"},
    {"", "_ELITE_UL"},
    {"", "_EMPH"},
    {"", "_EMPH_DS"},
    {"", "_EMPH_DS_UL"},
    {"", "_EMPH_UL"},
    {"", "_EXP"},
    {"", "_EXP_COMP"},
    {"", "_EXP_COMP_UL"},
    {"", "_EXP_UL"},
    {"", "_EXPLARGE"},
    {"", "_EXPLARGE_UL"},
    {"", "_FONTCONTINUE"},
    {"", "_NORMAL"},
    {"", "_NORMAL_UL"},
    {"", "_UL"},
};

// ---- The lists by code ----------------------------------------------------------------------

struct List {
    // One or two codes that show the same content. A single code goes first and the second place
    // is nullptr, which the lookup tests before it compares; the first place is compared without a
    // test and must be set. A code should stand in one entry, as the lookup stops at the first
    // match and a later entry with the same code would not be reached.
    const char* codes[2];
    // Refers to one of the section arrays below, whose order is the order on screen. The arrays
    // have to be defined before the table of lists that points to them.
    std::span<const Section> sections;
    // Blank rows after the last section, added whatever that section's own blanks_after says.
    int blanks_at_end;
};

// The four sections follow one another without a gap, and the space comes at the end, where the
// list asks for 4 blank rows. With 15, 11, 46 and 33 rows, three more per section for rules and
// heading, and those 4 blanks, PI gives 105 + 12 + 4 = 121 rows.
constexpr Section kPi[] = {{"Company ", kPiCompany, 0}, {"Tables ", kPiTables, 0}, {"Header ", kPiHeader, 0},
                           {"Detail ", kPiDetail, 0}};
constexpr Section kSi[] = {{"Tables ", kSiTables, 1}, {"Header ", kSiHeader, 1}, {"Detail ", kSiDetail, 0}};
constexpr Section kPk[] = {{"Tables ", kPkTables, 1}, {"Header ", kPkHeader, 1}, {"Detail ", kPkDetail, 0}};
constexpr Section kOf[] = {{"Tables ", kOfTables, 1}, {"Header ", kOfHeader, 1}, {"Detail ", kOfDetail, 0}};
// The one list with 2 blank rows after a section, here between header and detail.
constexpr Section kPr[] = {{"Tables ", kPrTables, 1}, {"Header ", kPrHeader, 2}, {"Detail ", kPrDetail, 0}};
constexpr Section kRc[] = {{"Tables ", kRcTables, 1}, {"Header ", kRcHeader, 1}, {"Detail ", kRcDetail, 0}};
// A single section, so its blanks_after is not used and the list ends with the one blank row of
// its entry.
constexpr Section kVs[] = {{"Variable List ", kVsVariables, 0}};
constexpr Section kRl[] = {{"Tables ", kRlTables, 1}, {"Variables ", kRlVariables, 0}};
constexpr Section kCh[] = {{"Tables ", kChTables, 1}, {"Other ", kChOther, 0}};
constexpr Section kLc[] = {{"Tables ", kLcTables, 1}, {"Header ", kLcHeader, 1}, {"Detail ", kLcDetail, 0}};

// In the order the codes are compared.
constexpr List kLists[] = {
    {{"PI", nullptr}, kPi, 4}, {{"SI", nullptr}, kSi, 2}, {{"PK", nullptr}, kPk, 1}, {{"OF", "SH"}, kOf, 1},
    {{"PR", "SR"}, kPr, 1},    {{"RC", nullptr}, kRc, 1}, {{"VS", nullptr}, kVs, 1}, {{"RL", nullptr}, kRl, 1},
    {{"CH", nullptr}, kCh, 1}, {{"LC", nullptr}, kLc, 1},
};

// Appends the dashed line that stands above and below a heading. It is an ordinary row with text
// in both columns, so a reader of the result cannot tell it from a variable except by its dashes.
void add_rule(std::vector<VarRow>& out) {
    // The reference stays valid for the two assignments because nothing else is appended in
    // between; a further append could move the rows and leave it dangling.
    VarRow& rule = out.emplace_back();
    // Thirty dashes equal the width of the VARNAME field that the variables window declares, so
    // the rule fills the first column. A longer rule would go past that field.
    rule.first.assign(30, '-');
    // Stops at 50 dashes, well inside the 150 characters that the window declares for VARDTL.
    rule.second.assign(50, '-');
}

// A count of 0 or less appends nothing, which is how sections without a gap pass through the same
// call.
void add_blanks(std::vector<VarRow>& out, int n) {
    for (int i = 0; i < n; ++i) out.emplace_back("", "");
}

}  // namespace varlists_cpp

// Builds the rows in three steps: the font help first, then the table of lists, and an empty
// vector if neither has the code. The comparison is exact, so "pi" or "PI " finds nothing. For RC
// the sections hold 4, 2 and 3 rows; with three heading rows each that makes 9 + 9 = 18, and with
// one blank after each of the first two sections and one at the end, 21 rows.
std::vector<VarRow> variable_list(const std::string& code) {
    using namespace varlists_cpp;
    std::vector<VarRow> out;
    // Handled before the loop because the font help is a bare array of rows without heading or
    // rule, which a list entry could not express. FONT is therefore not among the codes of the
    // table.
    if (code == "FONT") {
        for (const Row& r : kFontHelp) out.emplace_back(r.name, r.detail);
        // The 27 help rows and these 3 blanks make 30 rows in all.
        add_blanks(out, 3);
        return out;
    }
    for (const List& l : kLists) {
        // The null test has to come before the second comparison, because comparing a std::string
        // with a null pointer is undefined. For "SH" the OF entry fails on its first code and
        // matches on its second; for "SI" the PI entry has no second code and is passed over.
        if (!(code == l.codes[0] || (l.codes[1] && code == l.codes[1]))) continue;
        // Taken by reference on purpose: the test for the last section below compares addresses,
        // and a copy would never have the address of the element in the array.
        for (const Section& s : l.sections) {
            add_rule(out);
            // The heading needs the empty second text, as a row is a pair and both columns are
            // filled in.
            out.emplace_back(s.heading, "");
            add_rule(out);
            for (const Row& r : s.rows) out.emplace_back(r.name, r.detail);
            // Compares positions, not contents, so two sections with equal headings would still be
            // told apart. The call to back() is fine here because the loop body runs only when the
            // list has at least one section.
            if (&s != &l.sections.back()) add_blanks(out, s.blanks_after);
        }
        add_blanks(out, l.blanks_at_end);
        // Leaves at the first match, so one call never joins two lists.
        return out;
    }
    // Reached for an unknown code, including an empty one. The caller gets no rows and no error,
    // and has to treat that as a normal result.
    return out;
}

}  // namespace formats_windows
