// The default format of the first edition's sales invoice of the
// distribution series "S" and the transfer-out series "O", on plain or
// pre-printed stationery, as invoice, VAT invoice or MRP invoice.
#include <string>

#include "formats/defaults/tradeformats.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"

using rt::Value;

namespace formats::tradeformats {

namespace salesinvoiceformat_cpp {

// What chooses the lines of one format.
struct Variant {
    bool plain = true;
    bool vat = false;       // the VAT or MRP invoice
    bool transfer = false;  // series "O"
    // more_companies adds the remarks row to the header; medical puts the representative's name in
    // a cell that is otherwise blank, so the row count stays.
    bool more_companies = false, medical = false;
};

// Gives + a std::string to work on, since two char pointers cannot be added.
std::string s(const char* text) { return text; }

// Writes the starred notes, then the settings. The row counts must agree with what the functions
// below write: topline with the header, bottomline with bottom_line, msgline with message_line.
void first_line(const Variant& v) {
    const Block b("FirstLine");
    b("* Sales Invoice Header , Define PrintDuplicate=.t. to print duplictae massage");
    b(R"f(* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting ,SortedBy="PDSH" for ShelfWise Sorting)f");
    b("* PrintAllPendingOrder:=.t. will be used for Showing all pending order of a customer");
    b("* PrnShdCode:=.t. will be used for Print Schedule Flag and mShdcode and mShdDesc for code and schedule print.");
    b("* MrpValue,FMrpValue,SI_AdScAmt,SI_CrNoteAmt,SI_FMrpValue,SI_FTaxableAmt,SI_FTaxAmt,SI_InvDiscAmt,SI_MrpValue,"
      "SI_NetAmt,SI_ProdDiscAmt,SI_SaleAmt,SI_ScAmt,SI_TaxableAmt,SI_TaxAmt");
    // CnLine 7, DiscLine 7, taxline 5, frtline 6 and netline 6 equal the entries that totals
    // writes for those parts, conditional ones included, so a row added there needs its count
    // raised here.
    b("{||topline:=" + s(v.more_companies ? "19" : "18") +
      ",itemline:=1,CFline:=2,BFLine:=1,sireturn:=0,SiRetDtl:=0,SiRepl:=0,CnLine:=7,DiscLine:=7,taxline:=5,"
      "frtline:=6,;");
    b(" replline:=3,crline:=8,netline:=6,GridLine:=1,bottomline:=" + s(v.transfer ? "2" : "14") +
      ",msgline:=2,SortedItems:=.f.,PrintAllPendingOrder:=.f.,POrderLine:=6,PrnShdCode:=.f.}");
}

// A boxed row of the plain header: ROut("") and the left bar, one cell a
// piece, the right bar.
void boxed(const Block& b, std::initializer_list<std::string> cells, const char* start = R"f(ROut(""),;)f") {
    // ROut starts a printed row and RROut and BarOut go on with it, so one call of boxed is one
    // row. The cells must add up to Pagewidth()-2 to bring the closing bar into the last column.
    b(start);
    b("BarOut(_BAR),;");
    for (const std::string& c : cells) b(c + ",;");
    b("BarOut(_BAR)");
}

// The customer's name and code, and the invoice number, of plain row 9
// and pre-printed row 1.
constexpr const char* kCustomer = R"f(AllTrim(FV(CUSTTBL,"CUname"))+"("+INVCUCODE+")")f";
// The hyphen appears when the first three characters of pcoalias are not blank.
constexpr const char* kInvoiceNo = R"f(RROut(IIF(Empty(PadR(pcoalias,3)),"","-")+AllTrim(Str(PRNINVNO,6)),23))f";
// Holds no ",;" of its own, so a caller that goes on with the row adds it, as boxed and
// pre_printed_top do.
constexpr const char* kAddress2 =
    R"f(RROut(AllTrim(FV(CUSTTBL,"CUaddress2"))+" "+AllTrim(FV(CUSTTBL,"CUstation")),Pagewidth()-42,_LEFT,_EMPH))f";

// Writes 18 rows, 19 with the remarks, which is the topline count in first_line; a row added or
// dropped here must change that count and pre_printed_top as well.
void plain_top(const Variant& v) {
    const Block b("TopLine");
    b("* Print Header ");
    b(R"f(ROut(""), BarOut(_TLCBAR), BarOut(_HZBAR,PageWidth()-2), BarOut(_TRCBAR) )f");

    b(v.vat ? R"f(PrintDuplicate:=.t.,ROut(""),;)f" : R"f(ROut(""),;)f");
    b("BarOut(_BAR),;");
    b(v.vat ? "RROut(INVHEADING,Pagewidth()*55*wf,_LEFT),;" : R"f(RROut("C.S.T.  : "+mcstno,Pagewidth()-55,_LEFT),;)f");
    // Both branches fill 30 columns: 6+18+6 for a transfer, else 3+24+3, since the 41 compressed
    // characters take 24 columns.
    if (v.transfer) {
        b(R"f(RROut("",6),;)f");
        b(R"f(RROut("TRANSFER INVOICE",18,_CENTER,_UL),;)f");
        b(R"f(RROut("",6),;)f");
    } else {
        b(R"f(RROut("",3),;)f");
        b(R"f(RROut("SUBJECT TO "+Upper(AllTrim(MSTATION))+" JURISDICTION",41,_CENTER,_COMP_UL),;)f");
        b(R"f(RROut("",3),;)f");
    }
    b(R"f(RROut("PHONE:",6),;)f");
    b(R"f(RROut("(O) "+mphone1,17),;)f");
    b("BarOut(_BAR)");

    // "TIN No: " is 8 characters long and PadR brings the configured caption to 8, so the number
    // starts in the same column either way.
    boxed(b, {v.vat ? R"f(RROut("TIN No: "+mrstno,Pagewidth()-55))f"
                    : R"f(RROut(PadR(Alltrim(RSTPRMPT)+" No:",8)+mrstno,Pagewidth()-55))f",
              R"f(RROut("",30))f", R"f(RROut("",6))f", R"f(RROut("(R) "+mresphone,17))f"});
    // An empty licence or fax number drops its caption too, while the cells keep their widths so
    // that the right bar does not move.
    boxed(b, {R"f(RROut(IIF(Empty(MLICNO),"",PadR(AllTrim(DRUGLICNO),8)+": "+mlicno),Pagewidth()-55))f",
              R"f(RROut("",30))f", R"f(RROut(IIF(Empty(MFAX),"","FAX NO."),7))f", "RROut(MFAX,16)"});
    // Expanded characters are two columns wide, hence half the width: at 96 columns, 46 characters
    // take 92.
    boxed(b, {"RROut(AllTrim(mname),(Pagewidth()-3)/2,_CENTER,_EXP)", R"f(RROut("",1))f"});
    boxed(b, {"RROut(AllTrim(maddress1)+AllTrim(MADDRESS2),Pagewidth()-2,_CENTER)"});
    boxed(b, {R"f(RROut(AllTrim(MSTATION)+"-"+AllTrim(MPIN),Pagewidth()-2,_CENTER))f"});
    if (v.more_companies) boxed(b, {"RROut(AllTrim(premarks),Pagewidth()-2,_CENTER)"});
    // The tee splits the box into Pagewidth()-38 columns on the left and 35 on the right, and the
    // rows down to the inverted tee keep to it: the order row has 4+(Pagewidth()-42) and
    // 9+10+5+11. A cell that grows must take its columns from a neighbour in the same half.
    b(R"f(ROut(""), BarOut(_LMCONNECT), Barout(_HZBAR,Pagewidth()-38), BarOut(_TBAR), BarOut(_HZBAR,35), BarOut(_RMCONNECT) )f");

    // Row 9: its closing bar is a line of its own that continues the row.
    b(R"f(ROut(""),;)f");
    b("BarOut(_BAR),;");
    b(R"f(RROut("M/s ",4,_LEFT,_EMPH_DS),;)f");
    b("RROut(" + s(kCustomer) + ",Pagewidth()-42,_LEFT,_EMPH_DS),;");
    b("BarOut(_BAR),;");
    b(v.vat || v.transfer ? R"f(RROut("No. ",12,_LEFT,_EMPH_DS),;)f"
                          : R"f(RROut("Invoice No. ",12,_LEFT,_EMPH_DS),;)f");
    b(kInvoiceNo);
    b("BarOut(_BAR)");

    boxed(b, {R"f(RROut("",4))f", R"f(RROut(FV(CUSTTBL,"CUaddress1"),Pagewidth()-42,_LEFT,_EMPH))f", "BarOut(_BAR)",
              R"f(RROut("Date",12,_LEFT,_EMPH_DS))f", "RROut(DToC(INVDATE),23)"});
    boxed(b, {R"f(RROut("",4))f", kAddress2, "BarOut(_BAR)", R"f(RROut("Order No.",9,_LEFT,_EMPH_DS))f",
              R"f(RROut(FV(HDRTBL,"SIorderno"),10))f", R"f(RROut(" Dt. ",5,_LEFT,_EMPH_DS))f",
              R"f(RROut(DToC(FV(HDRTBL,"SIordate")),11))f"});
    {
        // A customer without a number gets eight blanks, not a caption with nothing after it; the
        // licence caption below follows the same rule.
        const std::string tin = v.vat ? R"f(RROut(IIF(Empty(mCUSTNO),"","TIN No "),8,_LEFT,_EMPH_DS))f"
                                      : R"f(RROut(IIF(Empty(mCUSTNO),"","S.T.No "),8,_LEFT,_EMPH_DS))f";
        const char* cuslic = R"f(RROut(IIF(Empty(FV(CUSTTBL,"CUDLNO")),"",AllTrim(DRUGLICNO)),9,_LEFT,_EMPH_DS))f";
        const char* dlno = R"f(RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-68))f";
        // 9+26 columns for the representative equal the single blank of 35.
        if (v.medical)
            boxed(b, {cuslic, dlno, tin, "RROut(mCUSTNO,13)", "BarOut(_BAR)",
                      R"f(RROut("M.R.Name ",9,_LEFT,_EMPH_DS))f", "RROut(MRName(INVCUCODE),26)"});
        else
            boxed(b, {cuslic, dlno, tin, "RROut(mCUSTNO,13)", "BarOut(_BAR)", R"f(RROut("",35))f"});
    }
    boxed(b, {R"f(RROut("Transport ",10,_LEFT,_EMPH_DS))f", R"f(RROut(FV(HDRTBL,"SItrans"),Pagewidth()-48))f",
              "BarOut(_BAR)", R"f(RROut("",35))f"});
    boxed(b, {R"f(RROut("Bank",10,_LEFT,_EMPH_DS))f", R"f(RROut(FV(HDRTBL,"SIbank"),Pagewidth()-48))f", "BarOut(_BAR)",
              R"f(RROut("LR/RR No.",9,_LEFT,_EMPH_DS))f", R"f(RROut(FV(HDRTBL,"SImtrno"),10))f",
              R"f(RROut(" Dt. ",5,_LEFT,_EMPH_DS))f", R"f(RROut(DToC(FV(HDRTBL,"SImtrdate")),11))f"});
    boxed(b, {R"f(RROut("",10))f", R"f(RROut(FV(CUSTTBL,"CUbaddress"),Pagewidth()-48))f", "BarOut(_BAR)",
              R"f(RROut("No. OF Cases ",13,_LEFT,_EMPH_DS))f", "RROut(mSICASES,22)"});
    b(R"f(ROut(""), BarOut(_LMCONNECT), Barout(_HZBAR,Pagewidth()-38), BarOut(_INVTBAR), BarOut(_HZBAR,35), BarOut(_RMCONNECT) )f");
    // These captions stand over the cells of item_line: 77 fixed columns and Pagewidth()-79 for
    // the discount, which is 17 at 96 columns. A width changed here must be changed there too.
    boxed(b, {R"f(RROut("DESCRIPTION",19))f", "RROut(BTNAME,10)", R"f(RROut("Packing  "))f",
              R"f(RROut("Qty.+F/R",10,_CENTER))f", R"f(RROut("M.R.P.",9,_RIGHT))f", R"f(RROut("S.Rate",8,_RIGHT))f",
              R"f(RROut(" Disc  ",Pagewidth()-79,_RIGHT))f", R"f(RROut(" A M O U N T",12,_RIGHT))f"});
    b(R"f(ROut(""), BarOut(_BLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_BRCBAR) )f");
}

// Keeps the row count of plain_top and starts the invoice number, date and order number in the
// same columns. At 96 columns the invoice number follows 5+54+13 = 72 columns here and 1+4+54+1+12
// = 72 there.
void pre_printed_top(const Variant& v) {
    const Block b("TopLine");
    b("* Print Header ");
    b(R"f(ROut("") )f");
    // The row above, these six and the one after the optional remarks stand for the plain header's
    // first eight, so the customer falls on row 9, or 10 with remarks.
    for (int i = 0; i < 6; ++i) b(R"f(Rout("") )f");
    if (v.more_companies) {
        b(R"f(ROut(" ",1),;)f");
        b("RROut(AllTrim(premarks),Pagewidth()-2)");
    }
    b(R"f(Rout("") )f");

    b(R"f(ROut(" M/s ",5,_LEFT,_EMPH_DS),;)f");
    b("RROut(" + s(kCustomer) + ",Pagewidth()-42,_LEFT,_EMPH),;");
    b(R"f(RROut(" ",13),;)f");
    b(kInvoiceNo);

    b(R"f(ROut("",5),;)f");
    b(R"f(RROut(FV(CUSTTBL,"CUaddress1"),Pagewidth()-42,_LEFT,_EMPH),;)f");
    b(R"f(RROut("",13),;)f");
    b("RROut(DToC(INVDATE),23)");

    b(R"f(ROut("",5),;)f");
    b(s(kAddress2) + ",;");
    b(R"f(RROut("",10),;)f");
    b(R"f(RROut(FV(HDRTBL,"SIorderno"),10),;)f");
    b(R"f(RROut(" Dt. ",5,_LEFT,_EMPH_DS),;)f");
    b(R"f(RROut(DToC(FV(HDRTBL,"SIordate")),11))f");

    b(R"f(ROut("",10),;)f");
    b(R"f(RROut(FV(CUSTTBL,"CUdlno"),Pagewidth()-66),;)f");
    b(R"f(RROut("",7),;)f");
    // 10+26 columns in this branch and 36 in the other keep the row equally long.
    if (v.medical) {
        b("RROut(mCUSTNO,13),;");
        b(R"f(RROut("",10),;)f");
        b("RROut(MRName(INVCUCODE),26)");
    } else {
        b("RROut(mCUSTNO,13),;");
        b(R"f(RROut("",36))f");
    }

    b(R"f(ROut("",11),;)f");
    b(R"f(RROut(FV(HDRTBL,"SItrans"),Pagewidth()-48),;)f");
    b(R"f(RROut("",36))f");

    b(R"f(ROut("",11),;)f");
    b(R"f(RROut(FV(HDRTBL,"SIbank"),Pagewidth()-48),;)f");
    b(R"f(RROut("",10),;)f");
    b(R"f(RROut(FV(HDRTBL,"SImtrno"),10),;)f");
    b(R"f(RROut("",5),;)f");
    b(R"f(RROut(DToC(FV(HDRTBL,"SImtrdate")),11))f");

    b(R"f(ROut("",11),;)f");
    b(R"f(RROut(FV(CUSTTBL,"CUbaddress"),Pagewidth()-48),;)f");
    b(R"f(RROut("",14),;)f");
    b("RROut(mSICASES,22)");

    // In place of the plain header's inverted-tee rule, caption row and closing rule; they bring
    // the count to 18.
    for (int i = 0; i < 3; ++i) b(R"f(Rout("") )f");
}

// The first blank lies under the header's left bar, which lines the cells up with the captions of
// plain_top. The value ends in column Pagewidth()-1, where the amounts of the totals end as well.
void item_line() {
    const Block b("ItemLine");
    b("* Sales Invoice : Print Detail *Use mdt for exp.dt. mrate for discounted rate");
    b(R"f(ROut("",1),;)f");
    b(R"f(RROut(FV(PRODTBL,"pdname"),18),;)f");
    // The dollar sign marks a stock record whose STextdon is filled; otherwise a blank holds the
    // column.
    b(R"f(RROut(iif(!Empty(FV(STOCKTBL,"STextdon")),"$"," "),1),;)f");
    b(R"f(RROut(FV(STOCKTBL,"STbhno"),10),;)f");
    b("RROut(mpack,8),;");
    b(R"f(RROut("",1),;)f");
    // In a font other than _NORMAL the cell takes 17 characters; at 1.7 to a column, the ratio the
    // foot uses with _COMPRESS, they cover the same 10 columns.
    b("RROut(mqty,iif(mqtyfont==_NORMAL,10,17),_CENTER,mqtyfont),;");
    b("RROut(mrp,9,_RIGHT),;");
    b("RROut(vrate,8,_RIGHT),;");
    // Discount types R and W get a blank in place of the percent sign, which keeps the digits in
    // line with the other rows.
    b(R"f(RROut(Tran(mdisctpr,"99.99"+iif(GetDiscType(STOCKTBL) $ "RW"," ","%")),Pagewidth()-79,_RIGHT),;)f");
    b(R"f(RROut(Tran(mvalue,"999999999.99"),12,_RIGHT),;)f");
    // RROut goes on with the item row, so a filled schedule code follows the value in brackets, on
    // pages wider than 80 columns.
    b("RROut(iif(!empty(mShdCode) .and. PageWidth()>80,'('+mShdCode+')','')) ");
}

// The rows of the totals: an empty lead-in, a caption of 25 and the amount
// in 12; under a condition every cell is its own conditional, so that
// nothing prints when it fails.
class Totals {
public:
    explicit Totals(const char* block) : b_(block) {}
    // For rows that amount and dashes cannot express, such as notes and the tax row; they go into
    // the same block.
    const Block& block() const { return b_; }

    // One entry of three cells: 58+25+12 = 95 at 96 columns. caption and amount are expressions of
    // the format language, so a fixed caption must bring its own double quotes.
    void amount(const std::string& caption, const std::string& amount, const char* condition = nullptr,
                const std::string& lead_in = R"f(ROut("",PageWidth()-38))f") const {
        std::string value = amount;
        // Fills a short expression with blanks in the written format text, abtamt to 11 characters
        // for example; the test keeps resize from cutting a longer one such as mtotvalue-mtotamt.
        if (value.size() < 11) value.resize(11, ' ');
        cell(condition, lead_in, ",;");
        cell(condition, "RROut(" + caption + ",25)", ",;");
        cell(condition, "RROut(Tran(" + value + R"f(,"999999999.99"),12,_RIGHT))f", " ");
    }
    // The default lead-in is 83 at 96 columns, so the 12 dashes lie exactly over the amount cell.
    void dashes(const char* condition = nullptr, const char* lead_in = R"f(ROut("",PageWidth()-38+25))f") const {
        cell(condition, lead_in, ",;");
        cell(condition, R"f(RROut(Repl("-",12),12,_RIGHT))f", " ");
    }

private:
    void cell(const char* condition, const std::string& c, const char* tail) const {
        // The tail stays outside the iif, so the pieces are joined whether or not the condition
        // holds. The condition becomes iif's first argument and must not contain a comma outside
        // brackets or quotes.
        b_(condition ? "iif(" + s(condition) + "," + c + ",NIL)" + tail : c + tail);
    }
    Block b_;
};

// Writes the blocks from the item total to the net amount. Item values of 319.25 less 9.10 give
// 310.15; tax at 5% adds 15.51 for 325.66, and rounding of 0.34 brings the net to 326.00.
void totals(const Variant& v) {
    const Totals cn("CNLine");
    Block("CNLINE")("* Sales Invoice : Print Total Amount ");
    cn.dashes(nullptr, R"f(ROut("",Pagewidth()-13))f");
    cn.block()(R"f(ROut("",Pagewidth()-13),;)f");
    cn.block()(R"f(RROut(tran(mtotvalue,"999999999.99"),12,_RIGHT) )f");
    cn.amount(R"f("Add Overheads")f", "abtamt", "abtamt>=0.01");
    // One condition guards the difference, the dashes and the subtotal, so that without a
    // difference the item total is not followed by a needless subtotal.
    const char* diff = "(mtotvalue-mtotamt)<>0";
    cn.amount(R"f(iif(mtotvalue-mtotamt<0,"Add S/c","Less Discount"))f", "mtotvalue-mtotamt", diff);
    cn.dashes(diff);
    cn.amount(R"f("")f", "mtotamt+abtamt", diff);
    // The sign of mcrdramt picks the caption, and Abs then prints the figure without a minus.
    cn.amount(R"f(iif(mcrdramt>0,"Less Credit Note","Add Debit Note"))f", "Abs(mcrdramt)", "(mcrdramt)<>0");

    const Totals disc("discline");
    disc.block()("* Sales Invoice : Print Discount in Header ");
    disc.amount(R"f("Less Discount @ "+Tran(INVDISC,"99.99%"))f", "mdisc", "INVDISC>0");
    // A negative INVDISC is a surcharge: -2 prints as "Add S/c @" with 2.00%, while the row above
    // stays out because it needs a value over zero.
    disc.amount(R"f("Add S/c @ "+Tran(Abs(INVDISC),"99.99%"))f", "Abs(mdisc)", "INVDISC<0");
    disc.amount(R"f("Less Discount @ "+Tran(INVDISC1,"99.99%"))f", "mdisc1", "INVDISC1>0");
    disc.amount(R"f("Less Discount @ "+Tran(INVDISC2,"99.99%"))f", "mdisc2", "INVDISC2>0");
    disc.amount(R"f("Less Lot Discount")f", "mTotLotDisc", "mTotLotDisc>0");
    // mcrdramt is tested as well because its row ends CNLine with no subtotal after it; the next
    // total row is the one below.
    const char* any = "(INVDISC+INVDISC1+INVDISC2)>0 .or. mTotLotDisc>0 .or. mcrdramt!=0";
    disc.dashes(any);
    disc.amount(R"f("")f", "total", any);

    const Totals tax("taxDline");
    tax.block()("* Sales Invoice : Print Tax (Use mftxamt for Free Taxable Amount)");
    tax.block()(R"f(ROut("",PageWidth()-45),;)f");
    // A whole rate prints without decimals and a broken one with two: 5 gives "@5%" and 12.5 gives
    // "@12.50%".
    tax.block()(
        R"f(RROut(AllTrim(mtxprmpt)+" @"+AllTrim(Tran(mtxrate,iif(mtxrate%1>=0.01,"99.99","99999")))+"% On Rs. "+AllTrim(Tran(mtxamt,"9999999.99")),32),;)f");
    // 310.15 at 5% is 15.5075, rounded to 15.51; @Z leaves the cell blank for a zero tax.
    tax.block()(R"f(RROut(Tran(Round(mtxamt*mtxrate/100,2),"@Z 999999.99"),12,_RIGHT))f");
    tax.amount(R"f("Add Surcharge on Tax")f", "mscamt", "Abs(mscamt)>0");
    tax.amount(R"f("Add Additional SC On Tax ")f", "madscamt", "Abs(madscamt)>0");
    const Totals after_tax("taxFline");
    after_tax.dashes("Abs(tax)>0");
    after_tax.amount(R"f("")f", "total", "Abs(tax)>0");

    const Totals freight("frtline");
    freight.block()("* Sales Invoice : Freight/  Octroi/ Cash Discount");
    freight.amount(R"f(iif(INVFREIGHT>0,"Less Freight","Add Freight"))f", "Abs(INVfreight)", "INVfreight<>0");
    freight.amount(R"f("Less Octroi")f", "INVoctroi", "INVoctroi >0");
    // CDSTRING takes the place of the empty lead-in at the same width, so the amount stays in its
    // column.
    freight.amount(R"f("Less Cash Discount")f", "mCDISCAMT", "mCDISCAMT >0", "ROut(CDSTRING,PageWidth()-38)");
    // Abs keeps a negative freight from cancelling the others in the sum: -50 with a cash discount
    // of 50 still gives 100 and prints the total.
    const char* charged = "(Abs(INVfreight)+INVoctroi+mCDISCAMT)>0";
    freight.dashes(charged);
    freight.amount(R"f("Total ")f", "total", charged);
    freight.dashes(charged);

    const Block repl_head("replHline"), repl_detail("replDline");
    repl_head("* Sales Invoice : Goods replacement ");
    repl_head(R"f(ROut("Goods Replacement Details",25,_LEFT,_EMPH_DS_UL) )f");
    repl_head("{||.t.}");
    repl_detail(R"f(ROut(FV(PRODTBL,"PDname"),20),;)f");
    repl_detail(R"f(   RROut(" "+rbhno),;)f");
    repl_detail(R"f(   RROut(" "+mpack,12),;)f");
    repl_detail(R"f(   RROut(Tran(rqty,"99999"),5,_RIGHT))f");

    const Block cr_head("crHline"), cr_detail("crDline");
    cr_head("* Sales Invoice : Print Debit/Credit Notes (crline) (Use VoucherNo:mvno,Ref.V.No.:mrefvno)");
    cr_head(R"f(Rout(""))f");
    cr_head(R"f(ROut("Debit Note/Replacement/Advances",32,_LEFT,_EMPH_DS_UL))f");
    cr_head(R"f(ROut("Date",9),;)f");
    cr_head(R"f(RROut("Description",40),;)f");
    cr_head(R"f(RROut("Amount",12,_RIGHT))f");
    cr_head(R"f(ROut(Repl("-",8)+" ",9),;)f");
    cr_head(R"f(RROut(Repl("-",40)+" ",41),;)f");
    cr_head(R"f(RROut(Repl("-",12)))f");
    // 8 characters and a blank for the date, 40 and a blank for the remark, then 12 for the
    // amount, as the dashes of the heading are cut.
    cr_detail(R"f(ROut(Dtoc2(mdate)+" ",9),;)f");
    cr_detail(R"f(RROut(Padr(mremark,40)+" ",41),;)f");
    cr_detail(R"f(RROut(Tran(mamt,"999999999.99"),12,_RIGHT))f");
    const Totals cr_foot("crFline");
    cr_foot.dashes();
    cr_foot.amount(R"f(iif(crdramt<0,"Less : ","Add  : ")+"Rs.")f", "crdramt", nullptr, R"f(ROut("",Pagewidth()-38))f");
    cr_foot.block()("{||.t.}");

    const Totals net("netline");
    net.block()("* Sales Invoice : Print Net Amount (netline) ");
    net.amount(R"f("Rounding Diff.")f", "mrnddiff", "mrnddiff<>0");
    net.dashes();
    // Here the lead-in carries ACString and is wider, but Pagewidth()-32+19+12 still ends in the
    // column of the other amounts.
    net.block()("ROut(ACString,Pagewidth()-32),;");
    net.block()(R"f(RROut("Net Payable Amount ",19),;)f");
    net.block()(R"f(RROut(Tran(total,"999999999.99"),12,_RIGHT,_DS))f");
    net.dashes();
    // The parameter x serves as a local variable: it receives the text first, then the next piece
    // measures and prints it. The two pieces form one entry and must stay together in this order.
    net.block()(R"f({|x| x:="[RUPEES "+Upper(amtw(Tran(total,"999999999.99")))+" ONLY]",;)f");
    // Words longer than the page go over to compressed type with 1.7 times the characters: about
    // 163 at 96 columns.
    net.block()(
        "     ROut(x,PageWidth()*iif(Len(x)>PageWidth(),1.7,1),_LEFT,iif(Len(x)>PageWidth(),_COMPRESS,_NORMAL)) } ");
    // One row on either stationery, so netline stays at 6.
    net.block()(v.plain ? "ROutUnderLine() " : R"f(Rout("") )f");
}

void bottom_line(const Variant& v) {
    const Block b("bottomline");
    b("* Sales Invoice : Print Bank Instructions (bottomline) (Use mChallanNo to print Challan Nos) ");
    if (!v.plain) {
        // As many blank rows as the plain foot prints, in keeping with the bottomline count.
        for (int i = 0, n = v.transfer ? 2 : 14; i < n; ++i) b(R"f(Rout("") )f");
        return;
    }
    // A transfer has no bank box: a rule and the signature are its two rows, and message_line
    // leaves out the box for it too.
    if (v.transfer) {
        b("ROutUnderLine() ");
        b(R"f(ROut("For "+alltrim(mname)+"  ",Pagewidth(),_RIGHT,_EMPH_DS) )f");
        return;
    }
    // Frames one row of the bank box; the cells passed in must add up to Pagewidth()-2, as
    // 1+32+(Pagewidth()-35) does.
    auto row = [&](const std::string& cells) { b(R"f(ROut(""), BarOut(_BAR), )f" + cells + ", BarOut(_BAR) "); };
    b(R"f(ROut(""), BarOut(_TLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_TRCBAR ) )f");
    row(R"f(RROut("",PageWidth()-2))f");
    // chr(39) supplies the apostrophe without writing one inside the quoted text.
    row(R"f(RROut("",1), RROut("Instructions to Party"+chr(39)+"s Bankers",32,,_EMPH_DS_UL), RROut("",Pagewidth()-35))f");
    row(R"f(RROut("",1), RROut("Re:Documents for Collections",32,,_DS), RROut("",Pagewidth()-35))f");
    row(R"f(RROut("",1), RROut("Dear Sirs,",32,,_DS), RROut("",PageWidth()-35))f");
    row(R"f(RROut(" 1. Handover documents on payment of Rs."+alltrim(tran(total,"@Z 999999999.99")),Pagewidth()-2))f");
    row(R"f(RROut(" 2. Collect interest @ "+tran(INTRATE,"99%")+" p. a. from "+dtoc(FV(HDRTBL,"SIduedate")),Pagewidth()-2))f");
    // Adding 10 to a date moves it on ten days: a due date of 07/05/2026 gives 17/05/2026.
    row(R"f(RROut(" 3. Return documents to us on "+dtoc(FV(HDRTBL,"SIduedate")+10),Pagewidth()-2))f");
    row(R"f(RROut(" 4. Collect all your charges from the drawee.",Pagewidth()-2))f");
    b(R"f(ROut(""), BarOut(_LMCONNECT), BarOut(_HZBAR,Pagewidth()-2), BarOut(_RMCONNECT) )f");
    // At 96 columns (96-16)*1.7 = 136 compressed characters fill 80 columns, and the 14 of the
    // next cell complete the 94 between the bars.
    row(R"f(RROut("1. Goods once sold are not returnable.",(PageWidth()-16)*1.7,,_COMPRESS), RROut("E. & O. E.",14,,_EMPH_DS))f");
    row(R"f(RROut("2. Do not make any payment without  our printed receipt.",(PageWidth()-16)*1.7,,_COMPRESS), RROut("",14))f");
    row(R"f(RROut("For "+alltrim(mname)+"  ",Pagewidth()-2,_RIGHT,_EMPH_DS))f");
    // The fourteenth row leaves the box open; message_line adds the note and the bottom rule.
    row(R"f(RROut("",Pagewidth()-2))f");
}

void message_line(const Variant& v) {
    const Block b("msgline");
    b("* Sales Invoice : Note/message (msgline) ");
    // Must be the same case in which bottom_line opens its box, or the sides and the closing rule
    // would not match. Both branches print two rows, the msgline count.
    if (v.plain && !v.transfer) {
        b(R"f(ROut(""), BarOut(_BAR) , RROut(" "+FV(NTTBL,"NTnote"),Pagewidth()-2), BarOut(_BAR) )f");
        b(R"f(ROut(""), BarOut(_BLCBAR), BarOut(_HZBAR,Pagewidth()-2), BarOut(_BRCBAR) )f");
    } else {
        b(R"f(ROut("  "+FV(NTTBL,"NTnote"),Pagewidth()-3) )f");
        b(R"f(Rout(""))f");
    }
}

// The lines start with an asterisk like the notes of the other blocks, so they stand as sample
// text and not as live rows; first_line also sets PrintAllPendingOrder to .f.
void pending_orders() {
    const Block head("POrderHLine"), detail("POrderDLine"), foot("POrderFLine");
    head(R"f(* Rout("Pending Order Detail"))f");
    head(R"f(* Rout(""),BarOut(_HZBAR,Pagewidth()))f");
    head(R"f(* Rout("Item Name",40),RRout("Packing",15),RRout("Qty",13,_RIGHT))f");
    head(R"f(* Rout(""),BarOut(_HZBAR,Pagewidth()))f");
    detail(R"f(* Rout(FV(PRODTBL,"PDNAME"),40),RRout(mPack,15),RROut(Trans(pQty,"9999999999.99"),13))f");
    foot(R"f(* Rout(""),BarOut(_HZBAR,Pagewidth()))f");
}

}  // namespace salesinvoiceformat_cpp

// Settles the whole variant first, from the table's current row, the series in a[0], two system
// flags and the kind asked for, and then writes the blocks.
Value CREATESIFMT(FORMAT& table, rt::Args a) {
    using namespace salesinvoiceformat_cpp;
    Variant v;
    v.plain = !pre_printed(table);
    // An argument that is not a string counts as no transfer.
    v.transfer = a[0].is_string() && a[0].string_value() == "O";
    v.more_companies = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP());
    v.medical = tables::sys_flag(names::SYSCONSTCLASS::Msg::MEDICAL());
    const std::string kind = ask_invoice_kind(20);
    // A substring search: "V" and "M" are found and "I" is not, while an empty kind matches at
    // position 0 and so sets vat too.
    v.vat = std::string("VM").find(kind) != std::string::npos;

    first_line(v);
    if (v.plain)
        plain_top(v);
    else
        pre_printed_top(v);
    item_line();
    const Block carried("CFLine"), brought("BFLine");
    carried("* Sals Invoice : Print C/f Amount and Continued on next page.");
    carried(R"f(ROut("",Pagewidth()-13),  RROut(Repl("-",12),12,_RIGHT))f");
    // 15 expanded characters take 30 columns, and 30+53+12 = 95 at 96 columns puts the amount
    // under its dashes. Until Finished is set the item total so far is carried, afterwards the
    // running total; the brought-forward row chooses in the same way.
    carried(
        R"f(ROut("Continued On "+PadR(Pagecount()+1,2),15,_LEFT,_EXP),  RROut("",Pagewidth()-43),  RROut(Tran(iif(!Finished,mtotvalue,total),"999999999.99"),12,_RIGHT))f");
    brought("* Sals Invoice : Print b/f Amount on next page.");
    brought(
        R"f(ROut("Continued from "+PadR(Pagecount()-1,2),Pagewidth()-38),  RROut("Total b/f",25),  RROut(Tran(iif(!finished,mtotvalue,total),"999999999.99"),12,_RIGHT))f");
    write_return_example(
        R"f(* SIReturn 5* 2 Lines for Header, Line for Detail depend on SIRETDTL (Default 2 it must be 2 to print CDTYPE = "C" or "D"), 1 Line FOR Total)f");
    totals(v);
    bottom_line(v);
    message_line(v);
    pending_orders();
    const Block grid("GridLine");
    grid("* Grid Lines");
    grid("AAdd(BarPoints,{60,70,46,52}  )");
    grid.raw("* end of file");
    Block("msgline")("*End of File");
    return Value(true);
}

}  // namespace formats::tradeformats
