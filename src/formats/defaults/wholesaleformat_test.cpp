// The wholesale invoice's default format: its blocks for the invoice kinds
// and both stationery kinds, the bottom rows that the company's sale tax
// types add, and the invoice-kind box it asks.
#include <filesystem>

#include "formats/defaults/tradeformats_testkit.h"

namespace wholesaleformat_test {

using namespace tradeformats_testkit;

// Builds the expected FirstLine around the one part that varies, the bottom row count. The text
// opens with a line break, as the other expected blocks do, so that blocks and rows can be joined
// by plain appending.
std::string first_line(const char* bottom) {
    return std::string(R"f(
* Header Part (Define PrintOCD=.t. for F6=Credit Notes, Define PrintDuplicate=.t. to print duplictae massage)
* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting, SortedBy="PDSH" for ShelfWise Sorting
* PrintICD:=.t. for Incidental Charges & Discount Detail (IcArr)
* PrintICD:=.t. for I.c. & Disc. Detail (IcArr[i]:Add/Less Rate OnRs. Amt.)
* PrintAllPendingOrder:=.t. will be used for Showing all pending order of a customer
* CmReturn Block will be used for CmRepl
* PrnShdCode:=.t. will be used for Print Schedule Flag and mShdcode and mShdDesc for code and schedule print.
* You Can Use Following function,you have to pass a Perticular Taxtype
* SI_SaleAmt(Taxtype);SI_ProdDiscAmt(Taxtype);SI_CrNoteAmt(Taxtype);SI_InvDiscAmt(Taxtype)
*\tSI_TaxAmt(Taxtype);SI_ScAmt(Taxtype);SI_AdScAmt(Taxtype);SI_NetAmt(Taxtype);SI_TaxableAmt(Taxtype)
*\tSI_FTaxableAmt(Taxtype),SI_FTaxAmt(Taxtype)
*\tSI_MrpValue(Taxtype),SI_FMrpValue(Taxtype)
*\tVTaxString,RTaxString,CTaxString,ETaxString
* Variables in detail part : mDSaleAmt,mamt,mDGrossAmt,mDTaxAmt,mdScAmt,mdAdScAmt,mabtamt,mDDiscount,mdSDiscount,mpromoamt,mMrpValue,mFMrpValue,mDBLRate,ChkDblMrp:=.f.
{||topline:=11,itemline:=1,CFline:=0,BFLine:=0,Sireturn:=0,SiRetDtl:=0,SiRepl:=0,CnLine:=0,DiscLine:=0,taxline:=0,frtline:=0,;
 \treplline:=0,crline:=0,netline:=0,Bottomline:=)f") +
           bottom + ",msgline:=0,SortedItems:=.f.,RateLen:=7,QtyLen:=8,PrnShdCode:=.f.}";
}

// TopLine of plain stationery for kind "I"; rows 1, 2, 6 and 7 of the VAT
// and MRP kinds follow.
constexpr const char* kPlainTop = R"f(
{||ROut(AllTrim(RSTPRMPT)+" No:",9),;
RROut(mrstno,11),;
RROut(AllTrim(mName),(PageWidth()-40)/2,_CENTER,_EXP),;
RROut(Space(2)+"Ph.:"+"O:"+PadL(AllTrim(mphone1),9)+",R:"+PadL(AllTrim(mResphone),9),18*1.7,_LEFT,_COMPRESS)}
{||ROut("CST No.:",9,_LEFT),;
RROut(mcstno,11,_LEFT),;
RROut(maddress,PageWidth()-37,_CENTER),;
RROut(" "+AllTrim(DRUGLICNO)+":",8,_LEFT),;
RROut(AllTrim(mlicno),10,_LEFT)}
{||iif(Len(maddress1+maddress2)<=135,ROut(maddress1+maddress2,PageWidth()*1.7,_CENTER,_COMPRESS),ROut(maddress1,PageWidth()*1.7,_CENTER,_COMPRESS))}
{||iif(Len(maddress1+maddress2)<=135,ROut(""),ROut(maddress2,PageWidth()*1.7,_CENTER,_COMPRESS))}
{||ROut(""),;
BarOut(_TLCBAR),;
BarOut(_HZBAR,PageWidth()-33),;
BarOut(_TBAR),;
BarOut(_HZBAR,12),;
BarOut(_TBAR),;
iif(NewStart,BarOut(_HZBAR,18),RROut("Continued From "+Str(PageCount()-1,2),18)),;
BarOut(_TRCBAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut("M/s ",4),;
RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-54),;
RROut(AllTrim(DRUGLICNO)+":",7),;
iif(Len(AllTrim(FV(CUSTTBL,"CUDLNO")))>10,RROut(FV(CUSTTBL,"CUDLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUSTTBL,"CUDLNO"),10,_LEFT,_NORMAL)),;
BarOut(_BAR),;
iif(Len(mpaymode)<=6,RROut(mpaymode,6,_CENTER,_EXP),RROut(mpaymode,12,_CENTER,_NORMAL)),;
BarOut(_BAR),;
RROut("Inv.No.:"),;
RROut(Tran(PRNINVNO,"999999"),10,_LEFT,_NORMAL),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut(Space(4),4),;
RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1"))+" "+AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),PageWidth()-37),;
BarOut(_BAR),;
RROut("("+AllTrim(INVCUCODE)+")",12,_CENTER),;
BarOut(_BAR),;
RROut("Date :  "),;
RROut(DToC(INVDATE)),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BLCBAR),;
BarOut(_HZBAR,PageWidth()-33),;
BarOut(_INVTBAR),;
BarOut(_HZBAR,12),;
BarOut(_INVTBAR),;
BarOut(_HZBAR,18),;
BarOut(_BRCBAR)}
{||ROut("QTY.+F/R",8,_CENTER),;
RROut(" PACKING ",9,_LEFT),;
RROut(" TaxRt",PageWidth()-79),;
RROut(" ",1),;
RROut("PARTICULARS",20),;
RROut(" ",1),;
RROut(Upper(BTNAME),10),;
RROut("MRP",7,_RIGHT),;
RROut(" "),;
RROut("RATE",7,_RIGHT),;
RROut(" "),;
RROut("DISC"+iif(DISCTYPE $ "RW" .or. EDTDISCTYPE," ","%"),5,_RIGHT),;
RROut("AMOUNT",9,_RIGHT)}
{||ROutUnderLine()}
{||iif(!NewStart,ROut("",PageWidth()-26),NIL),;
iif(!NewStart,RROut("Total b/f",17),NIL),;
iif(!NewStart,RROut(Tran(totamt,"999999.99"),9,_RIGHT),NIL)})f";

// Rows 1, 2, 6 and 7 of the plain TopLine for the VAT and MRP kinds.
const std::vector<std::pair<int, std::string>> kPlainTopVat = {
    {1, R"f(
{||PrintDuplicate:=.t.,ROut(INVHEADING,22,_LEFT),;
RROut(AllTrim(mName),(PageWidth()-40)/2,_CENTER,_EXP),;
RROut(Space(2)+"Ph.:"+"O:"+PadL(AllTrim(mphone1),9)+",R:"+PadL(AllTrim(mResphone),9),18*1.7,_LEFT,_COMPRESS)})f"},
    {2, R"f(
{||ROut("TIN No.:"+mrstno,19,_LEFT),;
RROut(maddress,PageWidth()-37,_CENTER),;
RROut(" "+AllTrim(DRUGLICNO)+":",8,_LEFT),;
RROut(AllTrim(mlicno),10,_LEFT)})f"},
    {6, R"f(
{||ROut(""),;
BarOut(_BAR),;
RROut("M/s ",4),;
RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-54),;
RROut(AllTrim(DRUGLICNO)+":",7),;
iif(Len(AllTrim(FV(CUSTTBL,"CUDLNO")))>10,RROut(FV(CUSTTBL,"CUDLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUSTTBL,"CUDLNO"),10,_LEFT,_NORMAL)),;
BarOut(_BAR),;
iif(Len(mpaymode)<=6,RROut(mpaymode,6,_CENTER,_EXP),RROut(mpaymode,12,_CENTER,_NORMAL)),;
BarOut(_BAR),;
RROut("No.:  ",6),;
RROut(Tran(PRNINVNO,"999999"),6,_LEFT,_EXP),;
BarOut(_BAR)})f"},
    {7, R"f(
{||ROut(""),;
BarOut(_BAR),;
RROut(Space(4),4),;
RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1"))+" "+AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),PageWidth()-37),;
BarOut(_BAR),;
RROut("TIN:"+AllTrim(FV(CUSTTBL,"CUSTNO")),12*1.7,_CENTER,_COMPRESS),;
BarOut(_BAR),;
RROut("Date :  "),;
RROut(DToC(INVDATE)),;
BarOut(_BAR)})f"},
};

// Eleven rows, the same number as plain stationery, since the layout line holds topline:=11 for
// both. The empty cells and single blanks are part of the expectation: they hold the columns where
// plain stationery has captions and bars.
constexpr const char* kPrePrintedTop = R"f(
{||Rout("")}
{||Rout("")}
{||Rout("")}
{||Rout("")}
{||ROut("",PageWidth()-18),;
iif(!NewStart,RROut("Continued From "+Str(PageCount()-1,2),18,_RIGHT),NIL)}
{||ROut("M/s",5),;
RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-54),;
RROut("",7),;
iif(Len(AllTrim(FV(CUSTTBL,"CUDLNO")))>10,RROut(FV(CUSTTBL,"CUDLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUSTTBL,"CUDLNO"),10,_LEFT,_NORMAL)),;
RROut(" "),;
RROut(mpaymode,12,_CENTER,_EXP),;
RROut(" "),;
RROut("",8),;
RROut(Tran(PRNINVNO,"999999"),10,_LEFT,_NORMAL)}
{||ROut(Space(5)),;
RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1"))+" "+AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),PageWidth()-37),;
RROut(" "),;
RROut("("+AllTrim(INVCUCODE)+")",12,_CENTER),;
RROut(" "),;
RROut("Date : "),;
RROut(DToC(INVDATE))}
{||Rout("")}
{||Rout("")}
{||Rout("")}
{||iif(!NewStart,ROut("",PageWidth()-26),NIL),;
iif(!NewStart,RROut("Total b/f",17),NIL),;
iif(!NewStart,RROut(Tran(totamt,"999999.99"),9,_RIGHT),NIL)})f";

// One note line and one printed row, used for all kinds and both stationery kinds. The underline
// choice is spelled out in full in each cell that has it, so a change to the helper that inserts
// it in the format shows up here.
constexpr const char* kItemLine = R"f(
* ItemLine 1 * Use mrate to print discounted rates, mdt to print expiry
{||ROut(mQty,iif(mqtyfont==_NORMAL,9,9*1.7),_CENTER,mqtyfont),;
RROut(mpack,9,_LEFT,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(" "+ctaxrate,PageWidth()-79,,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(" "),;
RROut(FV(PRODTBL,"PDname"),20,,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(iif(!Empty(FV(STOCKTBL,"STextdon")),"$"," "),1),;
RROut(FV(STOCKTBL,"STBHno"),10,,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(mrp,7,_RIGHT,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(" "),;
RROut(vrate,7,_RIGHT,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(" "),;
RROut(Tran(mdisctpr,"99.99")+" ",6,_RIGHT,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(Tran(mvalue,"@z 99999.99"),8,_RIGHT,iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil)),;
RROut(iif(!empty(mShdCode) .and. PageWidth()>80,"("+mShdCode+")",""))} )f";

// The rows of the plain BottomLine for kind "I" with all three charges
// (14 rows), by the row numbers of the format.
const std::vector<std::pair<const char*, std::string>> kPlainBottom = {
    {"1", R"f(
{||ROut(iif(finished,PadR(FV(NTTBL,"NTNOTE"),PageWidth()),""))})f"},
    {"2", "\n{||ROutUnderLine()}"},
    {"3", R"f(
{|x| x:=iif(finished,mamtwords,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
RROut(iif(finished,"","Total c/f "),17),;
RROut(Tran(totamt,"999999.99"),9,_RIGHT)})f"},
    {"4", R"f(
{||ROut("",PageWidth()-26),;
iif(finished,RROut("ADD  OVERHEADS",17,_LEFT),NIL),;
iif(finished,RROut(Tran(abtamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"5", R"f(
{|x| x:=iif(finished,ACString+" "+CDString,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
iif(finished,RROut("LESS DISCOUNT ",17,_LEFT),NIL),;
iif(finished,RROut(Tran(mDiscount+mCDiscAmt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"6", R"f(
{|x| x:=iif(finished,vtaxstring,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
iif(finished,RROut("ADD "+INVTAXPRMPT,18,_LEFT),NIL),;
iif(finished,RROut(Tran(tax,"99999.99"),8,_RIGHT),NIL)})f"},
    {"7", R"f(
{||ROut("",PageWidth()-26),;
iif(finished,RROut("ADD  SURCHARGE "+Tran(SCRATE,"@Z @99%"),17,_LEFT),NIL),;
iif(finished,RROut(Tran(mscamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"8", R"f(
{||ROut("",PageWidth()-26),;
iif(finished,RROut("ADD  ADDL. S.C.",17,_LEFT),NIL),;
iif(finished,RROut(Tran(madscamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"9", R"f(
{|x| x:=rtaxstring,;
iif(finished,ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),ROut("Continued on "+Str(PageCount()+1,2),PageWidth()/2,_RIGHT,_EXP)),;
iif(finished,RROut(iif(totcdamt-INVFreight-INVOctroi<=0,"LESS ","ADD  ")+"OTHER ADJ.",17,_LEFT),NIL),;
iif(finished,RROut(Tran(Abs(totcdamt-INVFreight-INVOctroi),"999999.99"),9,_RIGHT),NIL)})f"},
    {"10", R"f(
{||ROut(iif(finished,"For "+AllTrim(mName),""),PageWidth()-26),;
iif(finished,RROut("NET AMT.",8,,_DS),NIL),;
iif(finished,RROut(Tran(PRNNETAMT+INVOTHADJ,"999999.99"),9,_RIGHT,_EXP),NIL)})f"},
    {"11", "\n{||ROutUnderLine()}"},
    {"12", R"f(
{|| ROut("All Subject to "+AllTrim(mstation)+" Jurisdiction Only.",PageWidth()-13),;
RROut(" E. & O. E.",13,_RIGHT)})f"},
    {"13", "\n{||Rout(\"\")}"},
    {"14", "\n{||Rout(\"\")}"},
};

// The same for pre-printed stationery.
const std::vector<std::pair<const char*, std::string>> kPrePrintedBottom = {
    {"1", R"f(
{||ROut(iif(finished,PadR(FV(NTTBL,"NTNOTE"),PageWidth()),""))})f"},
    {"2", "\n{||Rout(\"\")}"},
    {"3", R"f(
{|x| x:=iif(finished,mamtwords,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
RROut(iif(finished,"","Total c/f "),17),;
RROut(Tran(totamt,"999999.99"),9,_RIGHT)})f"},
    {"4", R"f(
{||ROut("",PageWidth()-9),;
iif(finished,RROut(Tran(abtamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"5", R"f(
{|x| x:=iif(finished,ACString+" "+CDString,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
iif(finished,RROut("LESS DISCOUNT ",17,_LEFT),NIL),;
iif(finished,RROut(Tran(mDiscount+mCDiscAmt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"6", R"f(
{|x| x:=iif(finished,vtaxstring,""),;
ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;
iif(finished,RROut("",17),NIL),;
iif(finished,RROut(Tran(tax,"999999.99"),9,_RIGHT),NIL)})f"},
    {"7", R"f(
{||ROut("",PageWidth()-9),;
iif(finished,RROut(Tran(mscamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"8", R"f(
{||ROut("",PageWidth()-9),;
iif(finished,RROut(Tran(madscamt,"999999.99"),9,_RIGHT),NIL)})f"},
    {"9", R"f(
{|x| x:=rtaxstring,;
iif(finished,ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),ROut("Continued on "+Str(PageCount()+1,2),PageWidth()/2,_RIGHT,_EXP)),;
iif(finished,RROut("",17),NIL),;
iif(finished,RROut(Tran(Abs(totcdamt-INVFreight-INVOctroi),"999999.99"),9,_RIGHT),NIL)})f"},
    {"10", R"f(
{||ROut("",PageWidth()-18),;
iif(finished,RROut(Tran(PRNNETAMT+INVOTHADJ,"999999.99"),9,_RIGHT,_EXP),NIL)})f"},
    {"11", "\n{||Rout(\"\")}"},
    {"12", "\n{||Rout(\"\")}"},
    {"13", "\n{||Rout(\"\")}"},
    {"14", "\n{||Rout(\"\")}"},
};

// The BottomLine block of the rows given (row numbers of the full block).
std::string bottom(const std::vector<std::pair<const char*, std::string>>& rows, const std::string& count,
                   const std::vector<const char*>& left_out) {
    // The format writes this count without a width, which pads it on the left to ten characters:
    // "11" gets eight blanks before it. A count longer than ten characters would make the unsigned
    // subtraction wrap, so pass only short ones.
    std::string out = "\n* BottomLine " + std::string(10 - count.size(), ' ') + count +
                      "    (Total Variables:TotItems,TotQty,TotFqty, Expiry Date:mdt, ChallanNo:mChallanNo)";
    // Rows come out in the order of the vector. Their numbers are names from the full fourteen-row
    // block and aren't renumbered when some are left out, so "9" means the other-adjustments row
    // in every case.
    for (const auto& [row, text] : rows) {
        bool out_row = false;
        // Turning the name into a std::string makes this compare the text; two const char pointers
        // would be compared by address. A name that matches no row is ignored without a message,
        // so a typing error in left_out shows only as an unexpected row.
        for (const char* l : left_out) out_row |= std::string(l) == row;
        if (!out_row) out += text;
    }
    // The closing note belongs to the block's lines but is not a printed row, so it isn't part of
    // the count.
    return out + "\n* End of File";
}

// Ties each layout value to the blocks whose rows it counts, with the names spelled as in the
// layout line. The return's header and footer go together under one value, while its detail block
// has its own. A block with a new layout value needs an entry here.
const std::map<std::string, std::vector<std::string>> kCovers = {{"topline", {"TopLine"}},
                                                                 {"itemline", {"ItemLine"}},
                                                                 {"Sireturn", {"SiRetHLine", "SiRetFLine"}},
                                                                 {"SiRetDtl", {"SiRetDtl"}},
                                                                 {"Bottomline", {"BottomLine"}}};

// Layout values that are widths, not rows.
const std::vector<std::string> kWidths = {"RateLen", "QtyLen"};

// The same text that CREATECMFMT passes to write_return_example; the two must be changed together.
constexpr const char* kReturnNote =
    R"f(* SiReturn 5* 2 Lines for Header, Line for Detail depend on SIRETDTL (Default 2 it must be 2 to print CDTYPE = "C" or "D"), 1 Line FOR Total)f";

// Puts together the whole expected format. The count appears twice in the result, in the layout
// line and in the head of BottomLine, but only the first is filled in here: the caller must build
// bottom_line with the same count.
std::vector<std::pair<std::string, std::string>> blocks(const std::string& count, const std::string& top,
                                                        const std::string& bottom_line) {
    // A vector of pairs keeps the blocks in the order in which the format writes them, which a map
    // sorted by name would lose.
    std::vector<std::pair<std::string, std::string>> out = {
        {"FirstLine", first_line(count.c_str())}, {"TopLine", top}, {"ItemLine", kItemLine}};
    // The return example gives several blocks, and they belong between ItemLine and BottomLine.
    for (const auto& b : return_example(kReturnNote)) out.push_back(b);
    out.emplace_back("BottomLine", bottom_line);
    return out;
}

// Gives each test a tax type table to fill before the format is written. A test adds its tax
// types, sets up the master with its stationery, and then calls wholesale, which answers the kind
// box and runs the command. Tax types added after that call can't affect the format it returned.
class WholesaleFormat : public DefaultFormatFixture {
protected:
    void SetUp() override {
        DefaultFormatFixture::SetUp();
        // Comes after the base set-up. The table starts without records, so a test that adds none
        // covers the case of a company with no tax types.
        check("TAXTYPE");
    }
    // A tax type: code, sale "S" or purchase "P", and its incidental-charge,
    // surcharge and additional-surcharge rates.
    void tax_type(const char* code, const char* flag, double ic, double sc, double adsc) {
        // Opened and closed within each call, so the table isn't held open here when the command
        // opens it for its own scan.
        auto t = open("TAXTYPE");
        // Adds a record on each call and replaces none, so several types can stand side by side.
        // The description and the 12.5 tax rate are the same for all, as the format looks only at
        // the flag and the three charge rates.
        tablestest::add(*t, {{"TXSEQNO", Value(code)},
                             {"TXDESC", Value("VAT")},
                             {"TXFLAG", Value(flag)},
                             {"TXRSTRATE", Value(12.5)},
                             {"TXABTRATE", Value(ic)},
                             {"TXSCHRG", Value(sc)},
                             {"TXADSCHRG", Value(adsc)}});
        t->CLOSE();
    }
    Format wholesale(const char* kind) {
        // The answer must be prepared before the command runs, because the command asks for the
        // kind while it is writing. A null kind stands for closing the box without a choice.
        answer_kind(kind, 18);
        return write("CREATECMFMT");
    }
};

// With no sale tax type all three switches stay false, so rows 4, 7 and 8 drop out of the fourteen
// and eleven are left. This is also the test that checks the blocks of the return example for
// faults.
TEST_F(WholesaleFormat, PlainInvoiceWithoutChargesHasElevenBottomRows) {
    // The second argument selects the stationery: 0 gives the plain kind here, 1 the pre-printed
    // kind further down.
    master("SI", 0);
    const Format f = wholesale("INVOICE");
    expect_blocks(f, blocks("11", kPlainTop, bottom(kPlainBottom, "11", {"4", "7", "8"})), "plain I");
    // Checks the layout's row counts against the blocks themselves, so a row added to a block
    // without raising its count fails even if the expected text was changed along with it.
    EXPECT_EQ(layout_mismatches(f, kCovers, kWidths), "");
    EXPECT_EQ(compile_faults(f), "");
    EXPECT_EQ(example_faults(f, {"SiRetHLine", "SiRetDtl", "SiRetFLine"}), "");
}

// The tax type has all three charges above zero, yet only the incidental one may add a row: 11 + 1
// = 12, with rows 7 and 8 left out and row 4 kept. Both kinds must give the same text.
TEST_F(WholesaleFormat, PlainVatAndMrpKindsChangeFourHeaderRowsAndNeverGetSurcharges) {
    tax_type("VAT 4", "S", 1.5, 10, 5);
    master("WS", 0);
    for (const char* kind : {"VAT INVOICE", "MRP INVOICE"}) {
        // Each element is a whole printed row with its continuation lines, not a single source
        // line. That is what lets a row number serve as an index.
        std::vector<std::string> top = lines_of(kPlainTop);
        // Row numbers start at 1 and the vector at 0, so row 6 replaces top[5]. Each replacement
        // text holds exactly one row, hence the first element.
        for (const auto& [row, text] : kPlainTopVat) top[row - 1] = lines_of(text)[0];
        std::string joined;
        for (const std::string& l : top) {
            std::string piece = l;
            // The split rows carry CR LF line ends, while the expected texts use a bare LF, so
            // they are turned back before joining. Each pass shortens the piece by one character,
            // so the loop ends.
            for (size_t at; (at = piece.find("\r\n")) != std::string::npos;) piece.replace(at, 2, "\n");
            // Drops the line end after the row and puts one before it instead, the form in which
            // the other expected texts are written: "A,;\nB}\n" becomes "\nA,;\nB}".
            joined += "\n" + piece.substr(0, piece.size() - 1);
        }
        const Format f = wholesale(kind);
        expect_blocks(f, blocks("12", joined, bottom(kPlainBottom, "12", {"7", "8"})), kind);
        EXPECT_EQ(layout_mismatches(f, kCovers, kWidths), "") << kind;
        EXPECT_EQ(compile_faults(f), "") << kind;
    }
}

// All three charges apply, so the first format has the full fourteen rows. Pre-printed stationery
// must reach the same counts as the plain kind although it draws no frame, captions or underlines,
// because blank rows take their places.
TEST_F(WholesaleFormat, PrePrintedStationeryKeepsTheRowCountsWithBlankRows) {
    tax_type("VAT 4", "S", 1.5, 10, 5);
    master("SI", 1);
    // Closing the box writes the "INVOICE" kind.
    const Format f = wholesale(nullptr);
    expect_blocks(f, blocks("14", kPrePrintedTop, bottom(kPrePrintedBottom, "14", {})), "pre-printed I");
    EXPECT_EQ(layout_mismatches(f, kCovers, kWidths), "");
    EXPECT_EQ(compile_faults(f), "");
    // The kind changes no line of pre-printed stationery but the count.
    const Format vat = wholesale("VAT INVOICE");
    // Written again with the same tax type and master, so only the kind differs. The surcharge
    // rows 7 and 8 go, which leaves 12; the heading is compared with the very same text as before.
    expect_blocks(vat, blocks("12", kPrePrintedTop, bottom(kPrePrintedBottom, "12", {"7", "8"})), "pre-printed V");
}

// The bottom rows that the tax types give each kind: sale types only, a
// switch once set stays set.
TEST_F(WholesaleFormat, SaleTaxTypesSetTheBottomRows) {
    struct TaxRow {
        const char *code, *flag;
        // In the order of tax_type's last three parameters: incidental charge, surcharge,
        // additional surcharge. All three are doubles, so a swap would compile without complaint.
        double ic, sc, adsc;
    };
    struct Case {
        const char* what;
        std::vector<TaxRow> taxes;
        const char* kind;
        // Must be 14 less the number of rows in left_out; both are written out by hand in each
        // case.
        std::string count;
        std::vector<const char*> left_out;
    };
    // In the case with three types, "V4" sets the surcharge and "V12" the incidental charge, and
    // the zero rates of "V13" must not clear either: 11 + 2 = 13, with only row 8 missing. The
    // last two cases give the VAT and MRP kinds surcharge rates to show that these add no rows
    // there.
    const Case cases[] = {
        {"no tax types", {}, "INVOICE", "11", {"4", "7", "8"}},
        {"rates all 0", {{"V4", "S", 0, 0, 0}, {"", "S", 0, 0, 0}}, "INVOICE", "11", {"4", "7", "8"}},
        {"a purchase type's charges", {{"P 12.5", "P", 2, 10, 5}}, "INVOICE", "11", {"4", "7", "8"}},
        {"surcharge of one type, charges of another",
         {{"V4", "S", 0, 10, 0}, {"V12", "S", 1.5, 0, 0}, {"V13", "S", 0, 0, 0}},
         "INVOICE",
         "13",
         {"8"}},
        {"additional surcharge only", {{"C2", "S", 0, 0, 2.5}}, "INVOICE", "12", {"4", "7"}},
        {"surcharges on a VAT invoice", {{"V4", "S", 0, 10, 2.5}}, "VAT INVOICE", "11", {"4", "7", "8"}},
        {"charges on an MRP invoice", {{"V4", "S", 1.5, 10, 2.5}}, "MRP INVOICE", "12", {"7", "8"}},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, which the loop would otherwise leave unclear.
        SCOPED_TRACE(c.what);
        // A fresh tax-type table for each case.
        for (const char* file : {"TAXTYPE.DBF", "TAXTYPE.CDX"}) std::filesystem::remove(dir.file(file));
        // The removed table must be set up again before tax_type can open it. Without the fresh
        // start, switches set by one case's types would carry over into the next.
        check("TAXTYPE");
        for (const TaxRow& r : c.taxes) tax_type(r.code, r.flag, r.ic, r.sc, r.adsc);
        master("SI", 0);
        const Format f = wholesale(c.kind);
        const Written* b = block(f, "BottomLine");
        // Stops the whole test if the block is missing, so the later cases don't run; going on
        // would read through a null pointer.
        ASSERT_TRUE(b);
        EXPECT_EQ(b->lines, lines_of(bottom(kPlainBottom, c.count, c.left_out)));
        // The comparison above covers BottomLine alone; this one also catches a layout line whose
        // count doesn't follow the rows.
        EXPECT_EQ(layout_mismatches(f, kCovers, kWidths), "");
    }
}

}  // namespace wholesaleformat_test
