// The first edition's sales-invoice format: its blocks for the
// distribution and transfer-out series, the invoice kinds, both stationery
// kinds and the settings that add header rows; its layout counts; and the
// invoice-kind box it asks.
#include "formats/defaults/tradeformats_testkit.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"

namespace salesinvoiceformat_test {

using namespace tradeformats_testkit;

// Rows of a block by key, so that a variant replaces or adds rows.
using Rows = std::vector<std::pair<std::string, std::string>>;

// Walks the base rows in order and joins their texts; keys steer the edits and do not reach the
// output. A replacement keeps the place of its row and an addition lands right behind the row
// named. A key that the base lacks is passed over silently, so a mistyped key in a variant shows
// up as a failed text comparison, not as an error here.
std::string assemble(const Rows& rows, const Rows& replaced = {}, const Rows& added_after = {}) {
    std::string out;
    for (const auto& [key, text] : rows) {
        std::string row = text;
        // The scan does not stop at the first match, so if a key is listed twice in the
        // replacements the later text wins.
        for (const auto& [k, t] : replaced)
            if (k == key) row = t;
        out += row;
        // Additions follow the row even when its text was replaced. For example {"7", kRemarksRow}
        // puts the remarks between the station row and the ruled row 8 of the plain header.
        for (const auto& [k, t] : added_after)
            if (k == key) out += t;
    }
    return out;
}

// Builds the layout counts as one code block. Just the header and bottom counts vary; the other
// numbers are fixed and have to equal the rows of the block constants below, which holds() checks.
// The two counts are spliced in as text, so whoever adds a row to a header or bottom variant must
// raise the number passed here as well.
std::string first_line(const char* top, const char* bottom) {
    return std::string(R"f(
* Sales Invoice Header , Define PrintDuplicate=.t. to print duplictae massage
* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting ,SortedBy="PDSH" for ShelfWise Sorting
* PrintAllPendingOrder:=.t. will be used for Showing all pending order of a customer
* PrnShdCode:=.t. will be used for Print Schedule Flag and mShdcode and mShdDesc for code and schedule print.
* MrpValue,FMrpValue,SI_AdScAmt,SI_CrNoteAmt,SI_FMrpValue,SI_FTaxableAmt,SI_FTaxAmt,SI_InvDiscAmt,SI_MrpValue,SI_NetAmt,SI_ProdDiscAmt,SI_SaleAmt,SI_ScAmt,SI_TaxableAmt,SI_TaxAmt
{||topline:=)f") +
           top +
           R"f(,itemline:=1,CFline:=2,BFLine:=1,sireturn:=0,SiRetDtl:=0,SiRepl:=0,CnLine:=7,DiscLine:=7,taxline:=5,frtline:=6,;
 replline:=3,crline:=8,netline:=6,GridLine:=1,bottomline:=)f" +
           bottom + ",msgline:=2,SortedItems:=.f.,PrintAllPendingOrder:=.f.,POrderLine:=6,PrnShdCode:=.f.}";
}

// The plain header of an invoice of series "S", kind "I", without the
// remarks row and the representative.
const Rows kPlainTop = {
    {"comment", "\n* Print Header "},
    {"1", R"f(
ROut(""), BarOut(_TLCBAR), BarOut(_HZBAR,PageWidth()-2), BarOut(_TRCBAR) )f"},
    {"2", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("C.S.T.  : "+mcstno,Pagewidth()-55,_LEFT),;
RROut("",3),;
RROut("SUBJECT TO "+Upper(AllTrim(MSTATION))+" JURISDICTION",41,_CENTER,_COMP_UL),;
RROut("",3),;
RROut("PHONE:",6),;
RROut("(O) "+mphone1,17),;
BarOut(_BAR))f"},
    {"3", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(PadR(Alltrim(RSTPRMPT)+" No:",8)+mrstno,Pagewidth()-55),;
RROut("",30),;
RROut("",6),;
RROut("(R) "+mresphone,17),;
BarOut(_BAR))f"},
    {"4", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(IIF(Empty(MLICNO),"",PadR(AllTrim(DRUGLICNO),8)+": "+mlicno),Pagewidth()-55),;
RROut("",30),;
RROut(IIF(Empty(MFAX),"","FAX NO."),7),;
RROut(MFAX,16),;
BarOut(_BAR))f"},
    {"5", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(AllTrim(mname),(Pagewidth()-3)/2,_CENTER,_EXP),;
RROut("",1),;
BarOut(_BAR))f"},
    {"6", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(AllTrim(maddress1)+AllTrim(MADDRESS2),Pagewidth()-2,_CENTER),;
BarOut(_BAR))f"},
    {"7", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(AllTrim(MSTATION)+"-"+AllTrim(MPIN),Pagewidth()-2,_CENTER),;
BarOut(_BAR))f"},
    {"8", R"f(
ROut(""), BarOut(_LMCONNECT), Barout(_HZBAR,Pagewidth()-38), BarOut(_TBAR), BarOut(_HZBAR,35), BarOut(_RMCONNECT) )f"},
    {"9", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("M/s ",4,_LEFT,_EMPH_DS),;
RROut(AllTrim(FV(CUSTTBL,"CUname"))+"("+INVCUCODE+")",Pagewidth()-42,_LEFT,_EMPH_DS),;
BarOut(_BAR),;
RROut("Invoice No. ",12,_LEFT,_EMPH_DS),;
RROut(IIF(Empty(PadR(pcoalias,3)),"","-")+AllTrim(Str(PRNINVNO,6)),23)
BarOut(_BAR))f"},
    {"10", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("",4),;
RROut(FV(CUSTTBL,"CUaddress1"),Pagewidth()-42,_LEFT,_EMPH),;
BarOut(_BAR),;
RROut("Date",12,_LEFT,_EMPH_DS),;
RROut(DToC(INVDATE),23),;
BarOut(_BAR))f"},
    {"11", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("",4),;
RROut(AllTrim(FV(CUSTTBL,"CUaddress2"))+" "+AllTrim(FV(CUSTTBL,"CUstation")),Pagewidth()-42,_LEFT,_EMPH),;
BarOut(_BAR),;
RROut("Order No.",9,_LEFT,_EMPH_DS),;
RROut(FV(HDRTBL,"SIorderno"),10),;
RROut(" Dt. ",5,_LEFT,_EMPH_DS),;
RROut(DToC(FV(HDRTBL,"SIordate")),11),;
BarOut(_BAR))f"},
    {"12", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(IIF(Empty(FV(CUSTTBL,"CUDLNO")),"",AllTrim(DRUGLICNO)),9,_LEFT,_EMPH_DS),;
RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-68),;
RROut(IIF(Empty(mCUSTNO),"","S.T.No "),8,_LEFT,_EMPH_DS),;
RROut(mCUSTNO,13),;
BarOut(_BAR),;
RROut("",35),;
BarOut(_BAR))f"},
    {"13", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("Transport ",10,_LEFT,_EMPH_DS),;
RROut(FV(HDRTBL,"SItrans"),Pagewidth()-48),;
BarOut(_BAR),;
RROut("",35),;
BarOut(_BAR))f"},
    {"14", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("Bank",10,_LEFT,_EMPH_DS),;
RROut(FV(HDRTBL,"SIbank"),Pagewidth()-48),;
BarOut(_BAR),;
RROut("LR/RR No.",9,_LEFT,_EMPH_DS),;
RROut(FV(HDRTBL,"SImtrno"),10),;
RROut(" Dt. ",5,_LEFT,_EMPH_DS),;
RROut(DToC(FV(HDRTBL,"SImtrdate")),11),;
BarOut(_BAR))f"},
    {"15", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("",10),;
RROut(FV(CUSTTBL,"CUbaddress"),Pagewidth()-48),;
BarOut(_BAR),;
RROut("No. OF Cases ",13,_LEFT,_EMPH_DS),;
RROut(mSICASES,22),;
BarOut(_BAR))f"},
    {"16", R"f(
ROut(""), BarOut(_LMCONNECT), Barout(_HZBAR,Pagewidth()-38), BarOut(_INVTBAR), BarOut(_HZBAR,35), BarOut(_RMCONNECT) )f"},
    {"17", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("DESCRIPTION",19),;
RROut(BTNAME,10),;
RROut("Packing  "),;
RROut("Qty.+F/R",10,_CENTER),;
RROut("M.R.P.",9,_RIGHT),;
RROut("S.Rate",8,_RIGHT),;
RROut(" Disc  ",Pagewidth()-79,_RIGHT),;
RROut(" A M O U N T",12,_RIGHT),;
BarOut(_BAR))f"},
    {"18", R"f(
ROut(""), BarOut(_BLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_BRCBAR) )f"},
};

// Rows of the plain header as the VAT and MRP kinds have them.
const Rows kPlainTopVat = {
    {"2", R"f(
PrintDuplicate:=.t.,ROut(""),;
BarOut(_BAR),;
RROut(INVHEADING,Pagewidth()*55*wf,_LEFT),;
RROut("",3),;
RROut("SUBJECT TO "+Upper(AllTrim(MSTATION))+" JURISDICTION",41,_CENTER,_COMP_UL),;
RROut("",3),;
RROut("PHONE:",6),;
RROut("(O) "+mphone1,17),;
BarOut(_BAR))f"},
    {"3", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("TIN No: "+mrstno,Pagewidth()-55),;
RROut("",30),;
RROut("",6),;
RROut("(R) "+mresphone,17),;
BarOut(_BAR))f"},
    {"9", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("M/s ",4,_LEFT,_EMPH_DS),;
RROut(AllTrim(FV(CUSTTBL,"CUname"))+"("+INVCUCODE+")",Pagewidth()-42,_LEFT,_EMPH_DS),;
BarOut(_BAR),;
RROut("No. ",12,_LEFT,_EMPH_DS),;
RROut(IIF(Empty(PadR(pcoalias,3)),"","-")+AllTrim(Str(PRNINVNO,6)),23)
BarOut(_BAR))f"},
    {"12", R"f(
ROut(""),;
BarOut(_BAR),;
RROut(IIF(Empty(FV(CUSTTBL,"CUDLNO")),"",AllTrim(DRUGLICNO)),9,_LEFT,_EMPH_DS),;
RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-68),;
RROut(IIF(Empty(mCUSTNO),"","TIN No "),8,_LEFT,_EMPH_DS),;
RROut(mCUSTNO,13),;
BarOut(_BAR),;
RROut("M.R.Name ",9,_LEFT,_EMPH_DS),;
RROut(MRName(INVCUCODE),26),;
BarOut(_BAR))f"},
};

// One printed row, since the lines ending in ";" continue it. Adding it takes the plain header
// from 18 rows to 19. The text gets Pagewidth()-2 because a bar stands on either side.
constexpr const char* kRemarksRow = R"f(
ROut(""),;
BarOut(_BAR),;
RROut(AllTrim(premarks),Pagewidth()-2,_CENTER),;
BarOut(_BAR))f";

// The heading row and the number caption of series "O", kind "I".
const Rows kPlainTopTransfer = {
    {"2", R"f(
ROut(""),;
BarOut(_BAR),;
RROut("C.S.T.  : "+mcstno,Pagewidth()-55,_LEFT),;
RROut("",6),;
RROut("TRANSFER INVOICE",18,_CENTER,_UL),;
RROut("",6),;
RROut("PHONE:",6),;
RROut("(O) "+mphone1,17),;
BarOut(_BAR))f"},
    {"9", kPlainTopVat[2].second},
};

// The header for pre-printed stationery, without bars or captions for most fields. Its rows add up
// to the same 18 as the plain header: 7 empty, 1 gap, 7 with data and 3 at the end. The gap has a
// key of its own so that the remarks can be put between it and the empty rows. The "f" delimiter
// of the raw strings is needed because the customer row contains a bracket followed by a quote,
// which would end a plain raw string.
const Rows kPrePrintedTop = {
    {"comment", "\n* Print Header "},
    {"empty", "\nROut(\"\") \nRout(\"\") \nRout(\"\") \nRout(\"\") \nRout(\"\") \nRout(\"\") \nRout(\"\") "},
    {"gap", "\nRout(\"\") "},
    {"1", R"f(
ROut(" M/s ",5,_LEFT,_EMPH_DS),;
RROut(AllTrim(FV(CUSTTBL,"CUname"))+"("+INVCUCODE+")",Pagewidth()-42,_LEFT,_EMPH),;
RROut(" ",13),;
RROut(IIF(Empty(PadR(pcoalias,3)),"","-")+AllTrim(Str(PRNINVNO,6)),23))f"},
    {"2", R"f(
ROut("",5),;
RROut(FV(CUSTTBL,"CUaddress1"),Pagewidth()-42,_LEFT,_EMPH),;
RROut("",13),;
RROut(DToC(INVDATE),23))f"},
    {"3", R"f(
ROut("",5),;
RROut(AllTrim(FV(CUSTTBL,"CUaddress2"))+" "+AllTrim(FV(CUSTTBL,"CUstation")),Pagewidth()-42,_LEFT,_EMPH),;
RROut("",10),;
RROut(FV(HDRTBL,"SIorderno"),10),;
RROut(" Dt. ",5,_LEFT,_EMPH_DS),;
RROut(DToC(FV(HDRTBL,"SIordate")),11))f"},
    {"4", R"f(
ROut("",10),;
RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-66),;
RROut("",7),;
RROut(mCUSTNO,13),;
RROut("",36))f"},
    {"5", R"f(
ROut("",11),;
RROut(FV(HDRTBL,"SItrans"),Pagewidth()-48),;
RROut("",36))f"},
    {"6", R"f(
ROut("",11),;
RROut(FV(HDRTBL,"SIbank"),Pagewidth()-48),;
RROut("",10),;
RROut(FV(HDRTBL,"SImtrno"),10),;
RROut("",5),;
RROut(DToC(FV(HDRTBL,"SImtrdate")),11))f"},
    {"7", R"f(
ROut("",11),;
RROut(FV(CUSTTBL,"CUbaddress"),Pagewidth()-48),;
RROut("",14),;
RROut(mSICASES,22))f"},
    {"end", "\nRout(\"\") \nRout(\"\") \nRout(\"\") "},
};

// Splits the 36 blank columns at the end of row 4 into 10 blank and 26 for the representative, so
// the row keeps its width and the header its row count.
const Rows kPrePrintedTopMedical = {{"4", R"f(
ROut("",10),;
RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-66),;
RROut("",7),;
RROut(mCUSTNO,13),;
RROut("",10),;
RROut(MRName(INVCUCODE),26))f"}};

// The remarks row without bars: one blank column takes the place of the left bar. It counts as one
// row, so the pre-printed header also goes from 18 to 19 with it.
constexpr const char* kPrePrintedRemarks = R"f(
ROut(" ",1),;
RROut(AllTrim(premarks),Pagewidth()-2))f";

// Twelve calls joined by ";" into a single row, which is why itemline is 1 and the load test
// expects one compiled item. Dropping one of the ";" would split the row and break both. The
// quantity gets 10 columns in the normal font and 17 in another, the same 1.7 ratio that the
// compressed texts further down use.
constexpr const char* kItemLine = R"f(
* Sales Invoice : Print Detail *Use mdt for exp.dt. mrate for discounted rate
ROut("",1),;
RROut(FV(PRODTBL,"pdname"),18),;
RROut(iif(!Empty(FV(STOCKTBL,"STextdon")),"$"," "),1),;
RROut(FV(STOCKTBL,"STbhno"),10),;
RROut(mpack,8),;
RROut("",1),;
RROut(mqty,iif(mqtyfont==_NORMAL,10,17),_CENTER,mqtyfont),;
RROut(mrp,9,_RIGHT),;
RROut(vrate,8,_RIGHT),;
RROut(Tran(mdisctpr,"99.99"+iif(GetDiscType(STOCKTBL) $ "RW"," ","%")),Pagewidth()-79,_RIGHT),;
RROut(Tran(mvalue,"999999999.99"),12,_RIGHT),;
RROut(iif(!empty(mShdCode) .and. PageWidth()>80,'('+mShdCode+')','')) )f";

// Two rows, matching CFline:=2. The page text is 15 characters in expanded type, which take the
// room of 30, so 30 + Pagewidth()-43 + 12 ends at Pagewidth()-1, the same column as the dashes
// above (Pagewidth()-13 + 12).
constexpr const char* kCarried = R"f(
* Sals Invoice : Print C/f Amount and Continued on next page.
ROut("",Pagewidth()-13),  RROut(Repl("-",12),12,_RIGHT)
ROut("Continued On "+PadR(Pagecount()+1,2),15,_LEFT,_EXP),  RROut("",Pagewidth()-43),  RROut(Tran(iif(!Finished,mtotvalue,total),"999999999.99"),12,_RIGHT))f";

// One row, matching BFLine:=1. It prints the amount with the same expression as the
// carried-forward row, and Pagecount()-1 names the page before: page 3 reads "Continued from 2".
constexpr const char* kBrought = R"f(
* Sals Invoice : Print b/f Amount on next page.
ROut("Continued from "+PadR(Pagecount()-1,2),Pagewidth()-38),  RROut("Total b/f",25),  RROut(Tran(iif(!finished,mtotvalue,total),"999999999.99"),12,_RIGHT))f";

// Handed to return_example, which supplies the goods-return blocks; it is not a block by itself.
// Unlike the block texts around it, it has no leading line break.
constexpr const char* kReturnNote =
    R"f(* SIReturn 5* 2 Lines for Header, Line for Detail depend on SIRETDTL (Default 2 it must be 2 to print CDTYPE = "C" or "D"), 1 Line FOR Total)f";

// Seven rows, matching CnLine:=7; a row whose condition fails yields NIL but still counts in the
// layout. With mtotvalue 1000, mtotamt 950 and abtamt 20 it prints 1000.00, overheads 20.00, "Less
// Discount" 50.00, a rule and 970.00. A positive mcrdramt is a credit to deduct, and its amount is
// printed without sign because the caption tells the direction.
constexpr const char* kTotal = R"f(
* Sales Invoice : Print Total Amount 
ROut("",Pagewidth()-13),;
RROut(Repl("-",12),12,_RIGHT) 
ROut("",Pagewidth()-13),;
RROut(tran(mtotvalue,"999999999.99"),12,_RIGHT) 
iif(abtamt>=0.01,ROut("",PageWidth()-38),NIL),;
iif(abtamt>=0.01,RROut("Add Overheads",25),NIL),;
iif(abtamt>=0.01,RROut(Tran(abtamt     ,"999999999.99"),12,_RIGHT),NIL) 
iif((mtotvalue-mtotamt)<>0,ROut("",PageWidth()-38),NIL),;
iif((mtotvalue-mtotamt)<>0,RROut(iif(mtotvalue-mtotamt<0,"Add S/c","Less Discount"),25),NIL),;
iif((mtotvalue-mtotamt)<>0,RROut(Tran(mtotvalue-mtotamt,"999999999.99"),12,_RIGHT),NIL) 
iif((mtotvalue-mtotamt)<>0,ROut("",PageWidth()-38+25),NIL),;
iif((mtotvalue-mtotamt)<>0,RROut(Repl("-",12),12,_RIGHT),NIL) 
iif((mtotvalue-mtotamt)<>0,ROut("",PageWidth()-38),NIL),;
iif((mtotvalue-mtotamt)<>0,RROut("",25),NIL),;
iif((mtotvalue-mtotamt)<>0,RROut(Tran(mtotamt+abtamt,"999999999.99"),12,_RIGHT),NIL) 
iif((mcrdramt)<>0,ROut("",PageWidth()-38),NIL),;
iif((mcrdramt)<>0,RROut(iif(mcrdramt>0,"Less Credit Note","Add Debit Note"),25),NIL),;
iif((mcrdramt)<>0,RROut(Tran(Abs(mcrdramt),"999999999.99"),12,_RIGHT),NIL) )f";

// Seven rows, matching DiscLine:=7. The first two exclude each other: INVDISC of 5 prints "Less
// Discount", while -2 prints "Add S/c" at 2.00%, with Abs removing the sign from rate and amount.
// The closing rule and total share one condition, so they appear or stay away together.
constexpr const char* kDiscount = R"f(
* Sales Invoice : Print Discount in Header 
iif(INVDISC>0,ROut("",PageWidth()-38),NIL),;
iif(INVDISC>0,RROut("Less Discount @ "+Tran(INVDISC,"99.99%"),25),NIL),;
iif(INVDISC>0,RROut(Tran(mdisc      ,"999999999.99"),12,_RIGHT),NIL) 
iif(INVDISC<0,ROut("",PageWidth()-38),NIL),;
iif(INVDISC<0,RROut("Add S/c @ "+Tran(Abs(INVDISC),"99.99%"),25),NIL),;
iif(INVDISC<0,RROut(Tran(Abs(mdisc) ,"999999999.99"),12,_RIGHT),NIL) 
iif(INVDISC1>0,ROut("",PageWidth()-38),NIL),;
iif(INVDISC1>0,RROut("Less Discount @ "+Tran(INVDISC1,"99.99%"),25),NIL),;
iif(INVDISC1>0,RROut(Tran(mdisc1     ,"999999999.99"),12,_RIGHT),NIL) 
iif(INVDISC2>0,ROut("",PageWidth()-38),NIL),;
iif(INVDISC2>0,RROut("Less Discount @ "+Tran(INVDISC2,"99.99%"),25),NIL),;
iif(INVDISC2>0,RROut(Tran(mdisc2     ,"999999999.99"),12,_RIGHT),NIL) 
iif(mTotLotDisc>0,ROut("",PageWidth()-38),NIL),;
iif(mTotLotDisc>0,RROut("Less Lot Discount",25),NIL),;
iif(mTotLotDisc>0,RROut(Tran(mTotLotDisc,"999999999.99"),12,_RIGHT),NIL) 
iif((INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0,ROut("",PageWidth()-38+25),NIL),;
iif((INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0,RROut(Repl("-",12),12,_RIGHT),NIL) 
iif((INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0,ROut("",PageWidth()-38),NIL),;
iif((INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0,RROut("",25),NIL),;
iif((INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0,RROut(Tran(total      ,"999999999.99"),12,_RIGHT),NIL) )f";

constexpr const char* kTax = R"f(
* Sales Invoice : Print Tax (Use mftxamt for Free Taxable Amount)
ROut("",PageWidth()-45),;
RROut(AllTrim(mtxprmpt)+" @"+AllTrim(Tran(mtxrate,iif(mtxrate%1>=0.01,"99.99","99999")))+"% On Rs. "+AllTrim(Tran(mtxamt,"9999999.99")),32),;
RROut(Tran(Round(mtxamt*mtxrate/100,2),"@Z 999999.99"),12,_RIGHT)
iif(Abs(mscamt)>0,ROut("",PageWidth()-38),NIL),;
iif(Abs(mscamt)>0,RROut("Add Surcharge on Tax",25),NIL),;
iif(Abs(mscamt)>0,RROut(Tran(mscamt     ,"999999999.99"),12,_RIGHT),NIL) 
iif(Abs(madscamt)>0,ROut("",PageWidth()-38),NIL),;
iif(Abs(madscamt)>0,RROut("Add Additional SC On Tax ",25),NIL),;
iif(Abs(madscamt)>0,RROut(Tran(madscamt   ,"999999999.99"),12,_RIGHT),NIL) )f";

// The other two rows of taxline:=5, a rule and the running total. They are a block apart from the
// tax rows and depend on the tax sum, so an invoice without tax gets neither.
constexpr const char* kAfterTax = R"f(
iif(Abs(tax)>0,ROut("",PageWidth()-38+25),NIL),;
iif(Abs(tax)>0,RROut(Repl("-",12),12,_RIGHT),NIL) 
iif(Abs(tax)>0,ROut("",PageWidth()-38),NIL),;
iif(Abs(tax)>0,RROut("",25),NIL),;
iif(Abs(tax)>0,RROut(Tran(total      ,"999999999.99"),12,_RIGHT),NIL) )f";

// Six rows, matching frtline:=6. The sign of the freight picks the caption: above zero it is
// deducted, below zero added. The shared condition uses Abs(INVfreight) so that a freight of -50
// and an octroi of 50 do not cancel to 0 and suppress the total.
constexpr const char* kFreight = R"f(
* Sales Invoice : Freight/  Octroi/ Cash Discount
iif(INVfreight<>0,ROut("",PageWidth()-38),NIL),;
iif(INVfreight<>0,RROut(iif(INVFREIGHT>0,"Less Freight","Add Freight"),25),NIL),;
iif(INVfreight<>0,RROut(Tran(Abs(INVfreight),"999999999.99"),12,_RIGHT),NIL) 
iif(INVoctroi >0,ROut("",PageWidth()-38),NIL),;
iif(INVoctroi >0,RROut("Less Octroi",25),NIL),;
iif(INVoctroi >0,RROut(Tran(INVoctroi  ,"999999999.99"),12,_RIGHT),NIL) 
iif(mCDISCAMT >0,ROut(CDSTRING,PageWidth()-38),NIL),;
iif(mCDISCAMT >0,RROut("Less Cash Discount",25),NIL),;
iif(mCDISCAMT >0,RROut(Tran(mCDISCAMT  ,"999999999.99"),12,_RIGHT),NIL) 
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,ROut("",PageWidth()-38+25),NIL),;
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,RROut(Repl("-",12),12,_RIGHT),NIL) 
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,ROut("",PageWidth()-38),NIL),;
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,RROut("Total ",25),NIL),;
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,RROut(Tran(total      ,"999999999.99"),12,_RIGHT),NIL) 
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,ROut("",PageWidth()-38+25),NIL),;
iif((Abs(INVfreight)+INVoctroi+mCDISCAMT)>0,RROut(Repl("-",12),12,_RIGHT),NIL) )f";

// Two rows: the title and a code block that just returns true. The code block counts as a row, so
// with the detail row below this makes replline:=3.
constexpr const char* kReplacementHead = R"f(
* Sales Invoice : Goods replacement 
ROut("Goods Replacement Details",25,_LEFT,_EMPH_DS_UL) 
{||.t.})f";

// A single row despite its four lines, since each but the last ends in ";". The indentation is
// part of the expected text.
constexpr const char* kReplacementRows = R"f(
ROut(FV(PRODTBL,"PDname"),20),;
   RROut(" "+rbhno),;
   RROut(" "+mpack,12),;
   RROut(Tran(rqty,"99999"),5,_RIGHT))f";

// Four rows: a blank one, the title, the captions and the dashes. With one detail row and three
// foot rows they make crline:=8. The dashes set the columns at 9, 41 and 12, each but the last
// closing with a blank.
constexpr const char* kAdjustmentHead = R"f(
* Sales Invoice : Print Debit/Credit Notes (crline) (Use VoucherNo:mvno,Ref.V.No.:mrefvno)
Rout("")
ROut("Debit Note/Replacement/Advances",32,_LEFT,_EMPH_DS_UL)
ROut("Date",9),;
RROut("Description",40),;
RROut("Amount",12,_RIGHT)
ROut(Repl("-",8)+" ",9),;
RROut(Repl("-",40)+" ",41),;
RROut(Repl("-",12)))f";

// Uses the same widths as the dashes of the heading, 9, 41 and 12. Changing a width here means
// changing it there too, or the columns drift apart.
constexpr const char* kAdjustmentRows = R"f(
ROut(Dtoc2(mdate)+" ",9),;
RROut(Padr(mremark,40)+" ",41),;
RROut(Tran(mamt,"999999999.99"),12,_RIGHT))f";

// Three rows, the last being a code block that returns true and still counts. Mind the sign: here
// a negative crdramt reads "Less", while in the total block a positive mcrdramt does.
constexpr const char* kAdjustmentFoot = R"f(
ROut("",PageWidth()-38+25),;
RROut(Repl("-",12),12,_RIGHT) 
ROut("",Pagewidth()-38),;
RROut(iif(crdramt<0,"Less : ","Add  : ")+"Rs.",25),;
RROut(Tran(crdramt    ,"999999999.99"),12,_RIGHT) 
{||.t.})f";

// Six rows for either stationery, matching netline:=6; only the last differs, an underline on
// plain paper and a blank row on pre-printed. The amount in words is a code block because it needs
// x to hold the text while measuring it. On a page 80 wide, 95 characters exceed the width and are
// printed compressed in 80*1.7 = 136 columns, while 70 stay in normal type.
std::string net_line(bool plain) {
    // The raw string ends with a line break, so the row appended to it starts on its own line and
    // needs no "\n" of its own.
    return std::string(R"f(
* Sales Invoice : Print Net Amount (netline) 
iif(mrnddiff<>0,ROut("",PageWidth()-38),NIL),;
iif(mrnddiff<>0,RROut("Rounding Diff.",25),NIL),;
iif(mrnddiff<>0,RROut(Tran(mrnddiff   ,"999999999.99"),12,_RIGHT),NIL) 
ROut("",PageWidth()-38+25),;
RROut(Repl("-",12),12,_RIGHT) 
ROut(ACString,Pagewidth()-32),;
RROut("Net Payable Amount ",19),;
RROut(Tran(total,"999999999.99"),12,_RIGHT,_DS)
ROut("",PageWidth()-38+25),;
RROut(Repl("-",12),12,_RIGHT) 
{|x| x:="[RUPEES "+Upper(amtw(Tran(total,"999999999.99")))+" ONLY]",;
     ROut(x,PageWidth()*iif(Len(x)>PageWidth(),1.7,1),_LEFT,iif(Len(x)>PageWidth(),_COMPRESS,_NORMAL)) } 
)f") + (plain ? "ROutUnderLine() " : "Rout(\"\") ");
}

// Kept apart from the rows because the bank box, the transfer signature and the empty rows all
// follow this same comment.
constexpr const char* kBankComment =
    "\n* Sales Invoice : Print Bank Instructions (bottomline) (Use mChallanNo to print Challan Nos) ";

// Fourteen rows, matching a bottom count of 14. The frame is left open at the foot: its lower edge
// is the second row of kFramedNote, so the two belong together. In the terms rows the compressed
// text fills Pagewidth()-16 columns, and 14 for the next field plus two bars complete the width.
// chr(39) supplies the apostrophe, and the return date is the due date plus 10 days.
constexpr const char* kBankBox = R"f(
ROut(""), BarOut(_TLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_TRCBAR ) 
ROut(""), BarOut(_BAR), RROut("",PageWidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("",1), RROut("Instructions to Party"+chr(39)+"s Bankers",32,,_EMPH_DS_UL), RROut("",Pagewidth()-35), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("",1), RROut("Re:Documents for Collections",32,,_DS), RROut("",Pagewidth()-35), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("",1), RROut("Dear Sirs,",32,,_DS), RROut("",PageWidth()-35), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut(" 1. Handover documents on payment of Rs."+alltrim(tran(total,"@Z 999999999.99")),Pagewidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut(" 2. Collect interest @ "+tran(INTRATE,"99%")+" p. a. from "+dtoc(FV(HDRTBL,"SIduedate")),Pagewidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut(" 3. Return documents to us on "+dtoc(FV(HDRTBL,"SIduedate")+10),Pagewidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut(" 4. Collect all your charges from the drawee.",Pagewidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_LMCONNECT), BarOut(_HZBAR,Pagewidth()-2), BarOut(_RMCONNECT) 
ROut(""), BarOut(_BAR), RROut("1. Goods once sold are not returnable.",(PageWidth()-16)*1.7,,_COMPRESS), RROut("E. & O. E.",14,,_EMPH_DS), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("2. Do not make any payment without  our printed receipt.",(PageWidth()-16)*1.7,,_COMPRESS), RROut("",14), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("For "+alltrim(mname)+"  ",Pagewidth()-2,_RIGHT,_EMPH_DS), BarOut(_BAR) 
ROut(""), BarOut(_BAR), RROut("",Pagewidth()-2), BarOut(_BAR) )f";

// Two rows, the bottom count of the transfer-out series. No frame is opened here, so it goes with
// kNote and not with kFramedNote.
constexpr const char* kTransferSignature = R"f(
ROutUnderLine() 
ROut("For "+alltrim(mname)+"  ",Pagewidth(),_RIGHT,_EMPH_DS) )f";

// Stands in for the bottom rows on pre-printed stationery. The argument must equal the bottom
// count given to invoice(), 14 or 2; zero gives an empty text.
std::string empty_rows(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\nRout(\"\") ";
    return out;
}

// Two rows, matching msgline:=2: the note between bars and the lower edge that closes the frame
// opened by kBankBox. The "*" lines do not count.
constexpr const char* kFramedNote = R"f(
* Sales Invoice : Note/message (msgline) 
ROut(""), BarOut(_BAR) , RROut(" "+FV(NTTBL,"NTnote"),Pagewidth()-2), BarOut(_BAR) 
ROut(""), BarOut(_BLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_BRCBAR) 
*End of File)f";

// The unframed form, again two rows: a blank row replaces the lower edge, so msgline stays 2 in
// all variants.
constexpr const char* kNote = R"f(
* Sales Invoice : Note/message (msgline) 
ROut("  "+FV(NTTBL,"NTnote"),Pagewidth()-3) 
Rout("")
*End of File)f";

// Every line here starts with "*", so the blocks hold examples and no printing rows. Their 4, 1
// and 1 lines make the 6 of POrderLine, which holds() adds up separately.
const Rows kPendingOrders = {
    {"POrderHLine", R"f(
* Rout("Pending Order Detail")
* Rout(""),BarOut(_HZBAR,Pagewidth())
* Rout("Item Name",40),RRout("Packing",15),RRout("Qty",13,_RIGHT)
* Rout(""),BarOut(_HZBAR,Pagewidth()))f"},
    {"POrderDLine", R"f(
* Rout(FV(PRODTBL,"PDNAME"),40),RRout(mPack,15),RROut(Trans(pQty,"9999999999.99"),13))f"},
    {"POrderFLine", R"f(
* Rout(""),BarOut(_HZBAR,Pagewidth()))f"},
};

// The whole format of a variant: the top of the header, the bottom line
// and the message line as given, the rest the same for all.
Rows invoice(const std::string& top_count, const std::string& bottom_count, const std::string& top, bool plain,
             const std::string& bottom_line, const std::string& note) {
    // The order of this list is the order in which the blocks are expected. The counts reach the
    // first line alone and are not derived from the texts, so callers have to pass numbers that
    // fit the header and bottom line they give.
    Rows out = {{"FirstLine", first_line(top_count.c_str(), bottom_count.c_str())},
                {"TopLine", top},
                {"ItemLine", kItemLine},
                {"CFLine", kCarried},
                {"BFLine", kBrought}};
    // The goods-return blocks sit between the brought-forward row and the total block.
    for (const auto& b : return_example(kReturnNote)) out.push_back(b);
    // The blocks from the total to the message. Of these, plain affects just the end of the net
    // block; the bottom and message lines come from the caller.
    const Rows rest = {{"CNLINE", kTotal},
                       {"discline", kDiscount},
                       {"taxDline", kTax},
                       {"taxFline", kAfterTax},
                       {"frtline", kFreight},
                       {"replHline", kReplacementHead},
                       {"replDline", kReplacementRows},
                       {"crHline", kAdjustmentHead},
                       {"crDline", kAdjustmentRows},
                       {"crFline", kAdjustmentFoot},
                       {"netline", net_line(plain)},
                       {"bottomline", bottom_line},
                       {"msgline", note}};
    out.insert(out.end(), rest.begin(), rest.end());
    out.insert(out.end(), kPendingOrders.begin(), kPendingOrders.end());
    // The grid block's last comment has no line end.
    out.emplace_back("GridLine", "\n* Grid Lines\nAAdd(BarPoints,{60,70,46,52}  )\n* end of file\\c");
    return out;
}

// Ties a layout count to the blocks whose rows it adds up, for counts that span several blocks or
// are spelled differently. The tax count is 3 + 2 = 5, the replacement count 2 + 1 = 3 and the
// adjustment count 4 + 1 + 3 = 8. SiRepl has no block, in keeping with its count of 0.
const std::map<std::string, std::vector<std::string>> kCovers = {
    {"topline", {"TopLine"}},
    {"itemline", {"ItemLine"}},
    {"sireturn", {"SiRetHLine", "SiRetFLine"}},
    {"SiRepl", {}},
    {"taxline", {"taxDline", "taxFline"}},
    {"replline", {"replHline", "replDline"}},
    {"crline", {"crHline", "crDline", "crFline"}},
};

// The tests share two helpers: one answers the kind box and writes a format, the other checks what
// must be true of a format whatever its variant. A new variant needs a call to both plus its own
// expected texts.
class SalesInvoiceFormat : public DefaultFormatFixture {
protected:
    // Writes the format for a series, with the invoice kind given as the answer to the box. A null
    // kind closes the box without a choice.
    Format invoice_format(const char* kind, const Value& series) {
        // The answer has to be in place before the write, because the box is asked while the
        // format is being written.
        answer_kind(kind, 20);
        return write("CREATESIFMT", {series});
    }
    // Every check but the texts: the layout counts (the pending-order count
    // is the lines of its commented example), the grid block's last line
    // and every line compiling.
    static void holds(const Format& f, const std::string& variant) {
        // POrderLine is left out of the general comparison, as its blocks hold comment lines and
        // no rows; the sum below covers it.
        EXPECT_EQ(layout_mismatches(f, kCovers, {"POrderLine"}), "") << variant;
        // Counts stored lines, comments included, which differs from counting rows: here the
        // comments are the very thing to be counted.
        int examples = 0;
        for (const char* b : {"POrderHLine", "POrderDLine", "POrderFLine"}) examples += block(f, b)->lines.size();
        EXPECT_EQ(examples, 6) << variant;
        EXPECT_EQ(compile_faults(f), "") << variant;
        // The commented examples are compiled on their own, since the check of the live lines does
        // not vouch for text behind a "*".
        EXPECT_EQ(
            example_faults(f, {"SiRetHLine", "SiRetDtl", "SiRetFLine", "POrderHLine", "POrderDLine", "POrderFLine"}),
            "")
            << variant;
    }
};

TEST_F(SalesInvoiceFormat, PlainDistributionInvoiceWritesEveryBlockInOrder) {
    master("SI", 0);
    const Format f = invoice_format("INVOICE", Value("S"));
    // The counts 18 and 14 go with the unchanged plain header and the bank box. The framed note is
    // required here to close that box.
    expect_blocks(f, invoice("18", "14", assemble(kPlainTop), true, std::string(kBankComment) + kBankBox, kFramedNote),
                  "plain S I");
    holds(f, "plain S I");
    // The total block keeps the name first written.
    EXPECT_TRUE(block(f, "CNLINE"));
    // Rows and lines differ on purpose: 18 rows are counted, while 20 lines are stored, made up of
    // 1 comment, 18 rows and 1 extra line.
    EXPECT_EQ(rows_of(*block(f, "TopLine")), 18);
    EXPECT_EQ(block(f, "TopLine")->lines.size(), 20u);  // the comment and row 9's closing bar
}

// Both settings are switched on before the format is written. kPlainTopVat covers the kind and the
// representative at once: its row 12 fills the 35 blank columns with a caption of 9 and a name of
// 26. To test the kind without the settings, that row would need its plain text back.
TEST_F(SalesInvoiceFormat, VatKindWithRemarksAndRepresentativeOnPlainStationery) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_sys("MEDICAL"_sym, Value(true));
    master("SI", 0);
    for (const char* kind : {"VAT INVOICE", "MRP INVOICE"}) {
        const Format f = invoice_format(kind, Value("S"));
        // The remarks row raises the header count from 18 to 19; the replaced rows leave it alone.
        expect_blocks(f,
                      invoice("19", "14", assemble(kPlainTop, kPlainTopVat, {{"7", kRemarksRow}}), true,
                              std::string(kBankComment) + kBankBox, kFramedNote),
                      kind);
        holds(f, kind);
    }
}

TEST_F(SalesInvoiceFormat, TransferOutInvoiceSignsWithoutBankInstructions) {
    master("SI", 0);
    // Closing the box writes the "INVOICE" kind.
    const Format f = invoice_format(nullptr, Value("O"));
    // The transfer header takes its number caption from kPlainTopVat by position, index 2 being
    // row "9". Inserting a row ahead of it there would change this expectation, and kPlainTopVat
    // must stay defined first because both are filled at start-up in order of definition.
    expect_blocks(f,
                  invoice("18", "2", assemble(kPlainTop, kPlainTopTransfer), true,
                          std::string(kBankComment) + kTransferSignature, kNote),
                  "plain O I");
    holds(f, "plain O I");
}

// On pre-printed stationery the expected rows depend on the settings and the series, but not on
// the kind: both kinds in the loop are held to one text.
TEST_F(SalesInvoiceFormat, PrePrintedStationeryKeepsTheRowsWhateverTheKind) {
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_sys("MEDICAL"_sym, Value(true));
    master("SI", 1);
    // The remarks are added after "empty", so they become row 8, ahead of the gap row, and the
    // header count is 19.
    const std::string top = assemble(kPrePrintedTop, kPrePrintedTopMedical, {{"empty", kPrePrintedRemarks}});
    for (const char* kind : {"INVOICE", "VAT INVOICE"}) {
        const Format f = invoice_format(kind, Value("S"));
        expect_blocks(f, invoice("19", "14", top, false, std::string(kBankComment) + empty_rows(14), kNote), kind);
        holds(f, kind);
    }
    // The settings would otherwise carry over from the loop, and the transfer format is expected
    // without remarks and representative, hence with a header count of 18.
    set_sys("MULTIPCOMP"_sym, Value(false));
    set_sys("MEDICAL"_sym, Value(false));
    const Format transfer = invoice_format("MRP INVOICE", Value("O"));
    expect_blocks(transfer,
                  invoice("18", "2", assemble(kPrePrintedTop), false, std::string(kBankComment) + empty_rows(2), kNote),
                  "pre-printed O");
    holds(transfer, "pre-printed O");
}

TEST_F(SalesInvoiceFormat, AnySeriesButTransferOutWritesTheDistributionInvoice) {
    master("SI", 0);
    const Format distribution = invoice_format("INVOICE", Value("S"));
    // Covers no value, a lower-case "o", another letter, an empty text and a number. The match
    // with "O" is therefore exact in case, and a value that is not text does not fail but falls to
    // the distribution invoice.
    for (const Value& series : {Value(), Value("o"), Value("X"), Value(""), Value(1)}) {
        const Format f = invoice_format("INVOICE", series);
        // Stops the test when the block names differ, because the loop below indexes both formats
        // by the same position and would run past the end of a shorter one.
        ASSERT_EQ(tradeformats_testkit::names(f), tradeformats_testkit::names(distribution));
        for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i].lines, distribution[i].lines) << f[i].name;
    }
}

TEST_F(SalesInvoiceFormat, TheStoredFormatLoadsForPrintingWithEveryRowCompiled) {
    // The format saved as CREATEFMT saves it and loaded back with the
    // syntax check, as a print run loads it: every row, most of them
    // expression lists rather than code blocks, comes back compiled.
    master("SI", 0);
    // The id of the format record, read up front because both the save and the load need it to
    // address the same format.
    const int32_t id = static_cast<int32_t>(formats->get("FMTID"_sym).as_long());
    answer_kind("INVOICE", 20);
    // Expected number of printing rows for each block, keyed by the trimmed, upper-case name so
    // that spelling differences between writing and loading do not matter.
    std::map<std::string, size_t> rows;
    {
        // CREATESIFMT leaves its result in the private variable FMTARRAY, so the variable has to
        // be declared first and its frame must last until the format has been saved.
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        ASSERT_TRUE(rt::is_true(rt::send(*formats, "CREATESIFMT"_sym, {Value("S")})));
        for (const Value& b : rt::dyn::get("FMTARRAY"_sym).array_value()) {
            const rt::Array entry = b.array_value();
            // Indexing the map creates the entry with 0, so a block made up of comments is
            // recorded too. It then has to come back from the load as a block without items for
            // the maps to be equal. An entry holds the block name in element 1 and its lines in
            // element 2.
            size_t& n = rows[rt::upper(rt::alltrim(rt::string_or_empty(entry.get(1))))];
            // Counts the lines whose first character after leading blanks is not "*"; the text of
            // a line is its element 2.
            for (const Value& l : entry.get(2).array_value())
                if (rt::ltrim(rt::string_or_empty(l.array_value().get(2))).rfind('*', 0) != 0) ++n;
        }
        ASSERT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(id), rt::dyn::get("FMTARRAY"_sym)));
    }
    const rt::Array loaded = formats::LOADONEFORMAT(Value("SI"), Value(id));
    // A syntax error met while loading would show up as a message. The text after << is evaluated
    // just on failure, so front() is not called on an empty list.
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    std::map<std::string, size_t> got;
    for (const Value& b : loaded) {
        const rt::Array entry = b.array_value();
        // Creates the entry even when the block has no items, mirroring the count above.
        size_t& n = got[rt::upper(rt::alltrim(rt::string_or_empty(entry.get(1))))];
        for (const Value& item : entry.get(2).array_value()) {
            // An item that is still text would mean its row was stored but not compiled.
            EXPECT_TRUE(item.is_block());
            ++n;
        }
    }
    // Compares names and counts together, so a lost block, an extra one or a dropped row fails
    // here. It comes before the lookups below, since indexing with a missing name would add an
    // entry to the map.
    EXPECT_EQ(got, rows);
    EXPECT_EQ(got["TOPLINE"], 19u);  // 18 rows, row 9 stored as two lines
    // The twelve continued lines of the item row come back as one compiled item.
    EXPECT_EQ(got["ITEMLINE"], 1u);
}

}  // namespace salesinvoiceformat_test
