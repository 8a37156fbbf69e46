// The second edition's wholesale layouts beside the defaults that format
// creation writes: the boxed wholesale invoice with its sales-return
// section (FORMAT:CREATEWSFMT), the sales challan (CREATEWKFMT), the sales
// order (CREATESOFMT) and the wholesale credit or replacement note
// (CREATEWRFMT).
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "formats/defaults/names.msg.h"
#include "formats/defaults/rowparts.h"
#include "formats/defaults/tradedocs.h"
#include "formats/defaults/writers.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"

namespace formats {

namespace wholesale_cpp {

using rowparts::entry;
using rowparts::line;
using rowparts::when;
using rt::Value;

// ---- WS, the wholesale invoice

struct SalesTaxes {
    // Each flag adds one row to the invoice footer and one to the FootLines count in the format's
    // first line. Both places must read the same SalesTaxes, or the count no longer fits the rows.
    bool abatement = false;
    bool surcharge = false;
};

// Whether any tax type for sale has an abatement rate, and any a surcharge.
SalesTaxes sales_taxes() {
    SalesTaxes t;
    auto types = core::make_table(names::tables_common::cls::TAXTYPE(), {.order = names::TAXTYPE::Tag::TX_NO()});
    // Without a usable table both flags stay false, and the invoice gets the plain footer of ten
    // rows.
    if (!types || !types->used()) return t;
    // A field that holds no number counts as 0 and so sets no flag.
    auto num = [&](rt::Symbol f) {
        const Value v = types->get(f);
        return v.is_number() ? v.number_value() : 0.0;
    };
    // Goes through the whole table, since the two rates may stand in different records.
    for (types->go_top(); !types->eof(); types->skip(1)) {
        // The flag is compared after trimming, and a lower case s does not match.
        if (rt::alltrim(rt::string_or_empty(types->get(names::TAXTYPE::Fld::TXFLAG()))) != "S") continue;
        if (num(names::TAXTYPE::Fld::TXABATERT()) > 0) t.abatement = true;
        if (num(names::TAXTYPE::Fld::TXSCHRG()) > 0) t.surcharge = true;
    }
    types->CLOSE();
    return t;
}

// Writes the twelve printed rows that HeadLines:=12 announces in CREATEWSFMT; the starred line is
// a comment and does not count. A row opens with ROut and goes on with RROut or BarOut. If you add
// or drop a row, change that number too.
void invoice_header() {
    const char* b = "HeadLines";
    line(b, "**Header");
    // The widths fill the page: 8 + 11 + (PageWidth()-37) + 18. The name's share is halved because
    // _EXP letters are twice as wide, and the 18 columns for the phones are multiplied by 1.7
    // because that many more compressed characters fit in them.
    entry(
        b,
        {R"~(ROut(AllTrim(RSTPRMPT)+" No.: ",8,_LEFT,_NORMAL))~", "RROut(mRstNo,11,_LEFT,_NORMAL)",
         "RROut(AllTrim(mName),(PageWidth()-37)/2,_CENTER,_EXP)",
         R"~(RROut(Space(2)+"Ph.:"+"O:"+PadL(AllTrim(mPhone1),10)+",R:"+PadL(AllTrim(mResPhone),8),18*1.7,_LEFT,_COMPRESS))~"});
    // Adds up to the page again: 9 + 10 + 8 + 10 = 37 beside the address.
    entry(b, {R"~(ROut("CST No.: ",9,_LEFT,_NORMAL))~", "RROut(mCstNo,10,_LEFT,_NORMAL)",
              "RROut(mAddress,PageWidth()-37,_CENTER,_NORMAL)", R"~(RROut("DL No. "+":",8,_LEFT,_NORMAL))~",
              "RROut(AllTrim(mLicNo),10,_LEFT,_NORMAL)"});
    // The address lines of the firm: on one row when they fit it.
    line(b,
         "iif(Len(mAddress1+mAddress2)<=135,ROut(mAddress1+mAddress2,PageWidth()*1.7,_CENTER,_COMPRESS),"
         "ROut(mAddress1,PageWidth()*1.7,_CENTER,_COMPRESS))");
    // Counterpart of the row above: when both address lines fitted there, this one prints blank,
    // so the heading keeps its number of rows. The limit of 135 suits a page of 80 columns, where
    // 80 * 1.7 = 136 compressed characters fit.
    line(b, R"~(iif(Len(mAddress1+mAddress2)<=135,ROut(""),ROut(mAddress2,PageWidth()*1.7,_CENTER,_COMPRESS)))~");
    // Top of the customer box, with three compartments of PageWidth()-33, 12 and 18 columns. The
    // rows below must fill the same widths for their bars to stand under these. On later pages the
    // page reference takes the place of the last stretch of border.
    entry(b, {R"~(ROut(""))~", "BarOut(_TLCBAR,1)", "BarOut(_HZBAR,PageWidth()-33)", "BarOut(_TBAR,1)",
              "BarOut(_HZBAR,12)", "BarOut(_TBAR,1)",
              R"~(iif(lStart,BarOut(_HZBAR,18),RROut("Continued From "+Str(PageCount()-1,2),18,_LEFT,_NORMAL)))~",
              "BarOut(_TRCBAR,1)"});
    // The left compartment is 4 + (PageWidth()-54) + 7 + 10 = PageWidth()-33. The variants of a
    // field take equal space: 17 compressed characters need the 10 normal columns, and 6 expanded
    // ones need 12.
    entry(
        b,
        {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("M/s ",4,_LEFT,_NORMAL))~",
         R"~(RROut(AllTrim(FV(CUMSTTBL,"CUNAME")),PageWidth()-54,_LEFT,_NORMAL))~",
         R"~(RROut("DL No."+":",7,_LEFT,_NORMAL))~",
         R"~(iif(Len(AllTrim(FV(CUMSTTBL,"DLNO")))>10,RROut(FV(CUMSTTBL,"DLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUMSTTBL,"DLNO"),10,_LEFT,_NORMAL)))~",
         "BarOut(_BAR,1)",
         "iif(Len(AllTrim(mPymtMode))<=6,RROut(mPymtMode,6,_CENTER,_EXP),RROut(mPymtMode,12,_CENTER,_NORMAL))",
         "BarOut(_BAR,1)", R"~(RROut("Bill No.",,_LEFT,_NORMAL))~", "RROut(mInvSeqNo,10,_LEFT,_NORMAL)",
         "BarOut(_BAR,1)"});
    // Four blanks stand in for the "M/s " of the row above, so that the address starts under the
    // customer's name.
    entry(
        b,
        {R"~(ROut(""))~", "BarOut(_BAR,1)", "RROut(Space(4),,_LEFT,_NORMAL)",
         R"~(RROut(AllTrim(FV(CUMSTTBL,"ADDRESS1"))+" "+AllTrim(FV(CUMSTTBL,"ADDRESS2")),PageWidth()-37,_LEFT,_NORMAL))~",
         "BarOut(_BAR,1)", R"~(RROut("("+AllTrim(FV(INVHDRTBL,"CUCD"))+")",12,_CENTER,_NORMAL))~", "BarOut(_BAR,1)",
         R"~(RROut("Date :  ",,_LEFT,_NORMAL))~", "RROut(DToC(mInvDate),,_LEFT,_NORMAL)", "BarOut(_BAR,1)"});
    // The due date of a credit bill.
    const char* credit = R"~(FV(INVHDRTBL,"PYMTMODE")=="R")~";
    // For other payment modes blanks of 8 and 10 are printed instead of the caption and the date,
    // which keeps the right bar in its column.
    entry(
        b,
        {R"~(ROut(""))~", "BarOut(_BAR,1)", "RROut(Space(4),,_LEFT,_NORMAL)",
         R"~(RROut(AllTrim(FV(CUMSTTBL,"ADDRESS3"))+" "+AllTrim(FV(CUMSTTBL,"STATION")),PageWidth()-37,_LEFT,_NORMAL))~",
         "BarOut(_BAR,1)", R"~(RROut("",12,_CENTER,_NORMAL))~", "BarOut(_BAR,1)",
         when(credit, R"~(RROut("Due Date",,_LEFT,_NORMAL))~", R"~(RROut("",8,_LEFT,_NORMAL))~"),
         when(credit, R"~(RROut(DTOC(FV(INVHDRTBL ,"DUEDT")),,_LEFT,_NORMAL))~", R"~(RROut("",10,_LEFT,_NORMAL))~"),
         "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BLCBAR,1)", "BarOut(_HZBAR,PageWidth()-33)", "BarOut(_INVTBAR,1)",
              "BarOut(_HZBAR,12)", "BarOut(_INVTBAR,1)", "BarOut(_HZBAR,18)", "BarOut(_BRCBAR,1)"});
    // These widths are repeated in the ItemLines entry of invoice_lines. Change them in both
    // places, or the headings no longer stand over their columns.
    entry(b, {R"~(ROut("QTY.",16,_CENTER,_NORMAL))~", R"~(RROut("CODE",PageWidth()-79,_LEFT,_NORMAL))~",
              R"~(RROut("PARTICULARS",PartWidth,_LEFT,_NORMAL))~", R"~(RROut("PACKING",7,_LEFT,_NORMAL))~",
              "RROut(Upper(BHPRMPT),10,_LEFT,_NORMAL)", R"~(RROut("MRP",STRATEWIDTH,_RIGHT,_NORMAL))~",
              R"~(RROut("RATE",STRATEWIDTH,_RIGHT,_NORMAL))~",
              R"~(RROut("DISC"+iif(EDITDISCTYPE," ","%"),5,_RIGHT,_NORMAL))~",
              R"~(RROut("AMOUNT",STRATEWIDTH,_RIGHT,_NORMAL))~"});
    line(b, "ROutUnderLine()");
    // From the second page on, the total so far is brought forward; on the first page the pieces
    // yield .T. and print nothing. The widths PageWidth()-26, 17 and 9 are those of the footer's
    // total rows, so the amounts stand in one column.
    entry(b, {when("!lStart", R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL))~", ".T."),
              when("!lStart", R"~(RROut("Total b/f",17,_LEFT,_NORMAL))~", ".T."),
              when("!lStart", R"~(RROut(Tran(TotAmt,"999999.99"),9,_RIGHT,_NORMAL))~", ".T.")});
}

// Writes the item row and the sales-return section. The printed rows must agree with ItemLines:=1,
// RetHLines:=2, RetDlines:=1 and RetFootLines:=1 in the first line. The starred lines are comments
// that name variables a user may put into the row.
void invoice_lines() {
    const char* i = "ItemLines";
    line(i, "**Item Lines :  mQty1,mQty2,mExpDt,mMrpTaxable");
    // The shade code written after this begins with RROut, so it stays on the same row and the
    // item still counts as one.
    entry(i, {"ROut(mQty,16,_CENTER,_NORMAL)", R"~(RROut(FV(STOCKTBL,"PDCD"),PageWidth()-79,_LEFT,_NORMAL))~",
              R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_NORMAL))~",
              R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_NORMAL))~", R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_NORMAL))~",
              "RROut(mMrp,STRATEWIDTH,_RIGHT,_NORMAL)", "RROut(mRate,STRATEWIDTH,_RIGHT,_NORMAL)",
              R"~(RROut(Trans(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL))~",
              "RROut(mAmt,STRATEWIDTH,_RIGHT,_NORMAL)"});
    // The shade code goes on at the end of the item's row on wide pages.
    line(i, R"~(RROut(iif(!empty(mShdCode) .and. PageWidth()>80,"("+mShdCode+")","")) )~");

    const char* h = "RetHLines";
    line(h, "** Return Header : RetHLines ");
    entry(h, {R"~(ROut(""))~", "RROut(AllTrim(mRetHdrStr),Len(mRetHdrStr),_LEFT,_NORMAL_UL)"});
    // The headings of the returned goods follow the widths of the RetDLines entry below, and both
    // leave out the expiry column under the same USEEXPIRY test. A column changed in one must be
    // changed in the other.
    entry(h, {R"~(ROut("Particulars",PartWidth,_LEFT,_COMP_UL))~", R"~(RROut("Packing",7,_LEFT,_COMP_UL))~",
              R"~(RROut("Qty",8,_CENTER,_COMP_UL))~", "RROut(BHPRMPT,10,_LEFT,_COMP_UL)",
              R"~(iif(USEEXPIRY,RROut("Expiry",6,_LEFT,_COMP_UL),.t.))~", R"~(RROut("Scheme",11,_RIGHT,_COMP_UL))~",
              R"~(RROut("Disc",5,_RIGHT,_COMP_UL))~", R"~(RROut("Rate",STRATEWIDTH,_RIGHT,_COMP_UL))~",
              R"~(RROut("Amount",STRATEWIDTH,_RIGHT,_COMP_UL))~"});
    const char* d = "RetDLines";
    line(d, "**Return Detail :  mQty1,mQty2");
    // The product name is preceded by its STISEQSR and a colon, and the two share PartWidth.
    entry(d,
          {R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_COMPRESS))~",
           R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_COMPRESS))~", "RROut(mQty,8,_CENTER,_COMPRESS)",
           R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_COMPRESS))~", "iif(USEEXPIRY,RROut(mExpDt,6,_LEFT,_COMPRESS),.t.)",
           "RROut(mScheme,11,_RIGHT,_COMPRESS)", R"~(RROut(Trans(FV(STOCKTBL,"DiscRt"),"99.99"),5,_RIGHT,_COMPRESS))~",
           "RROut(mRate,STRATEWIDTH,_RIGHT,_COMPRESS)", "RROut(mAmt,STRATEWIDTH,_RIGHT,_COMPRESS)"});
    line("RetFootLines", "**Return Footer Lines :  ");
    line("RetFootLines", "ROut(mRetDtlStr,PageWidth(),_LEFT,_COMPRESS)");
}

// A total row of the footer: the empty left part, then the caption and
// the amount on the last page only.
void total_row(const char* block, std::string_view caption, std::string_view amount) {
    // Caption and amount are pasted in as code, so a fixed caption has to bring its own quotes, as
    // in "LESS DISCOUNT", while the amount is the name of a variable. The blank left part prints
    // on all pages, so the row takes its place in the footer even where the amounts are held back.
    entry(block,
          {R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL))~",
           when("Finished", "RROut(" + std::string(caption) + ",17,_LEFT,_NORMAL)", ".T."),
           when("Finished", "RROut(Tran(" + std::string(amount) + R"~(,"999999.99"),9,_RIGHT,_NORMAL))~", ".T.")});
}

// A text that takes the left part of the row, compressed when it is
// longer than that.
std::string left_text(const char* name) {
    // Builds code that measures the text at print time. On a page of 80 columns the left part is
    // 54 wide: a text of 50 characters prints normally, one of 60 prints compressed in a field of
    // 54 * 1.7 = 91.8 characters.
    const std::string n(name);
    return "ROut(" + n + ",(PageWidth()-26)*iif(Len(" + n + ")>PageWidth()-26,1.7,1),_LEFT,iif(Len(" + n +
           ")>PageWidth()-26,_COMPRESS,_NORMAL))";
}

// Writes ten rows whatever the taxes, plus one for each flag. Finished is tested when the page
// prints and separates the last page from those before it, so a single layout serves both.
void invoice_footer(const SalesTaxes& taxes) {
    const char* f = "FootLines";
    line(f,
         "* Footer Lines :(Variables:TotMrpTaxable,TxmAmt,TxmDisc,TxTotAmt,TxmAbtAmt,TxmDiscAmt,TxmCrDrAmt,TxmTaxAmt,"
         "TxmScAmt,TxmNetAmt)");
    line(f, R"~(ROut(iif(Finished,PadR(mNote,PageWidth()),"")))~");
    line(f, "ROutUnderLine()");
    // On the last page this row holds the amount in words beside TotAmt. On earlier pages the left
    // part is blank and the caption reads "Total c/f ", matching the "Total b/f" that the heading
    // prints on the next page.
    entry(f, {when("Finished", left_text("mAmtWords"), R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL))~"),
              R"~(RROut(iif(Finished,"","Total c/f "),17,_LEFT,_NORMAL))~",
              R"~(RROut(Tran(TotAmt,"999999.99"),9,_RIGHT,_NORMAL))~"});
    // This row and the surcharge row are decided when the format is written, not when it prints. A
    // rate entered in the tax table later shows up only after the format is created again.
    if (taxes.abatement) total_row(f, R"~("ADD  OVERHEADS")~", "mAbtAmt");
    total_row(f, R"~("LESS DISCOUNT")~", "mDiscAmt");
    // The tax row: one code block over three pieces.
    entry(f, {"{|| " + when("Finished", left_text("TaxString"), R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL))~"),
              when("Finished", R"~(RROut("ADD   "+RSTPRMPT,17,_LEFT,_NORMAL))~", ".T."),
              when("Finished", R"~(RROut(Tran(mTaxAmt,"999999.99"),9,_RIGHT,_NORMAL))~", ".T.") + "}"});
    if (taxes.surcharge) total_row(f, R"~("ADD  SURCHARGE ")~", "mScAmt");
    // The caption carries the sign and the amount prints without it: 5 less 20 gives -15, printed
    // as LESS with 15.00. A difference of zero also reads LESS.
    entry(f, {when("Finished", R"~(ROut("For "+AllTrim(mName),PageWidth()-26,_LEFT,_NORMAL))~", ".T."),
              when("Finished", R"~(RROut(iif((mOthAdj-mcrdramt)<=0,"LESS ","ADD  ")+"OTHER ADJ.",17,_LEFT,_NORMAL))~",
                   ".T."),
              when("Finished", R"~(RROut(Tran(Abs(mOthAdj-mcrdramt),"99999.99"),9,_RIGHT,_NORMAL))~", ".T.")});
    // The opposite condition to the row above: a page prints either the adjustment or the
    // reference to the next page.
    line(f, when("!Finished", R"~(ROut("Continued on "+Str(PageCount()+1,2),PageWidth()/2,_RIGHT,_EXP))~", ".T."));
    // The net amount is expanded, so its 9 characters take 18 columns, and with the 8 of the
    // caption they fill the 26 on the right.
    entry(f, {R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL))~", when("Finished", R"~(RROut("NET AMT.",8,,_DS))~", ".T."),
              when("Finished", R"~(RROut(Tran(mNetAmt,"999999.99"),9,_RIGHT,_EXP))~", ".T.")});
    line(f, "ROutUnderLine()");
    entry(f, {R"~(ROut("All Subject to "+AllTrim(mStation)+" Jurisdiction Only.",PageWidth()-13,_LEFT,_NORMAL))~",
              R"~(RROut(" E. & O. E.",13,_RIGHT,_NORMAL))~"});
}

// The tax table is read once and the result used for both the row count and the footer, so the two
// cannot disagree.
Value CREATEWSFMT(FORMAT&, rt::Args) {
    const SalesTaxes taxes = sales_taxes();
    // Ten fixed footer rows, plus one for each optional row: 10, 11 or 12. A row added to
    // invoice_footer has to be added here as well.
    const int foot = 10 + (taxes.abatement ? 1 : 0) + (taxes.surcharge ? 1 : 0);
    line("FirstLine",
         "{|| HeadLines:=12, ItemLines:=1, RetHLines:=2, RetDlines:=1,RetFootLines:=1,PrnShdCode:=.f.,FootLines:=" +
             rt::padl(std::to_string(foot), 2) + "}");
    invoice_header();
    invoice_lines();
    invoice_footer(taxes);
    return Value(true);
}

// ---- WK, the sales challan

Value CREATEWKFMT(FORMAT&, rt::Args) {
    // The layout itself comes from write_boxed_challan; this method supplies just the title.
    write_boxed_challan("SALES CHALLAN");
    return Value(true);
}

// ---- SO, the sales order

void order_header() {
    // Writes the heading of the order as one box that goes on from the firm's box. The 13 rows
    // given in CREATESOFMT include those that write_firm_box writes, so a change there affects the
    // count here.
    const char* b = "Headlines";
    line(b, "* Header");
    line(b, R"~(ROut(Alltrim(FV(ORDHTBL,"DOCNAME")),PageWidth(),_CENTER,_NORMAL_UL))~");
    write_firm_box(b);
    // Uses connectors rather than corners at both ends, since the box is already open above. It
    // divides the width into PageWidth()-45 and 42, which with three bars make the full page.
    entry(b, {R"~(ROut(""))~", "BarOut(_LMCONNECT,1)", "BarOut(_HZBAR,PageWidth()-45)", "BarOut(_TBAR,1)",
              "BarOut(_HZBAR,42)", "BarOut(_RMCONNECT,1)"});
    // The order number is filled with zeros to six digits after its series, so number 42 prints as
    // the series and 000042.
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("M/s ",4,_LEFT,_NORMAL))~",
              R"~(RROut(FV(ACCOUNTTBL,"ACNAME"),PageWidth()-49,_LEFT,_NORMAL))~", "BarOut(_BAR,1)",
              R"~(RROut("NO.    : ",9,_LEFT,_NORMAL))~",
              R"~(RROut(FV(ORDHTBL,"ORDSSR")+PadL(FV(ORDHTBL,"ORDSEQNO"),6,"0"),7,_LEFT,_EXP))~",
              R"~(RROut(" ",3,_LEFT,_NORMAL))~", R"~(RROut("DATE:",5,_LEFT,_NORMAL))~",
              R"~(RROut(DToC(FV(ORDHTBL,"ORDDATE")),10,_LEFT,_NORMAL))~", R"~(RROut(" ",3,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut(FV(ORDHTBL,"ADDR1"),PageWidth()-45,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)", R"~(RROut(" ",42,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    line(b, " ");
    // The right side adds up to the 42 columns of its compartment: 9 + 15 + 5 + 10 + 3.
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut(FV(ORDHTBL,"ADDR2"),PageWidth()-45,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)", R"~(RROut("REF.NO.: ",9,_LEFT,_NORMAL))~",
              R"~(RROut(FV(ORDHTBL,"REFNO"),15,_LEFT,_NORMAL))~", R"~(RROut("DATE:",5,_LEFT,_NORMAL))~",
              R"~(RROut(DToC(FV(ORDHTBL,"REFDATE")),10,_LEFT,_NORMAL))~", R"~(RROut(" ",3,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)"});
    // Ends the division into two compartments; the column headings below run across the full
    // width.
    entry(b, {R"~(ROut(""))~", "BarOut(_LMCONNECT,1)", "BarOut(_HZBAR,PageWidth()-45)", "BarOut(_INVTBAR,1)",
              "BarOut(_HZBAR,42)", "BarOut(_RMCONNECT,1)"});
    // The columns come to 4 + (PageWidth()-58) + 8 + 10 + 16 + 8 + 10 = PageWidth()-2, which
    // leaves room for the two bars.
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("SNO",4,_RIGHT,_NORMAL))~",
              R"~(RROut("PARTICULARS",PageWidth()-58,_LEFT,_NORMAL))~", R"~(RROut("PACKING",8,_LEFT,_NORMAL))~",
              R"~(RROut("COMPANY",10,_LEFT,_NORMAL))~", R"~(RROut("       QTY+FREE",16,_LEFT,_NORMAL))~",
              R"~(RROut("RATE",8,_RIGHT,_NORMAL))~", R"~(RROut("AMOUNT",10,_RIGHT,_NORMAL))~", "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BLCBAR,1)", "BarOut(_HZBAR,PageWidth()-2)", "BarOut(_BRCBAR,1)"});
    // Names the page before this one, and yields NIL on the first page, where there is none.
    line(b, R"~(iif(!lStart,ROut("Continued From... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_COMPRESS),NIL))~");
}

void order_rest() {
    line("ItemLines", "* Detail ");
    // The group name gets 17 compressed characters, which take the 10 normal columns given to
    // COMPANY in the heading.
    entry("ItemLines", {R"~(ROut(Tran(SNo,"999")+"  ",5,_RIGHT,_NORMAL))~",
                        R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PageWidth()-53,_LEFT,_NORMAL))~",
                        R"~(RROut(FV(PD1MSTTBL,"PACKING"),8,_LEFT,_NORMAL))~",
                        R"~(RROut(FV(GROUPTBL,"GPNAME"),17,_LEFT,_COMPRESS))~", "RROut(mQty,11,_LEFT,_NORMAL)",
                        R"~(RROut(Tran(FV(ORDDTBL,"RATE"),"99999.99"),8,_RIGHT,_NORMAL))~",
                        R"~(RROut(Tran(mAmt,"9999999.99"),10,_RIGHT,_NORMAL))~"});

    // The totals box on the last page when there is a total.
    const char* f = "FootLines";
    // The condition is repeated on the single pieces of a row, bars included, because each piece
    // is evaluated by itself. Empty() is true for zero, so an order without a total gets no box
    // even on its last page.
    const std::string box = "Finished .and. !Empty(tAmt)";
    line(f, "* Footer ");
    // On pages before the last the box is replaced by an underline, and the next row by the
    // reference to the following page.
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_TLCBAR,1)"), when(box, "BarOut(_HZBAR,PageWidth()-2)"),
              when(box, "BarOut(_TRCBAR,1)"), when("!Finished      ", "ROutUnderLine()")});
    // The total takes 16 columns, 5 for the word and 11 for the picture. The amount in words gets
    // the rest between the bars, PageWidth()-18, and is compressed when it is longer, as in
    // left_text.
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_BAR,1)"),
              when(box,
                   "RROut(mwAmt,(PageWidth()-18)*iif(Len(mwAmt)>PageWidth()-18,1.7,1),_LEFT,"
                   "iif(Len(mwAmt)>PageWidth()-18,_COMPRESS,_NORMAL))"),
              when(box, R"~(RROut("TOTAL"+Tran(mAmt,"99999999.99"),16,_RIGHT))~"), when(box, "BarOut(_BAR,1)"),
              when("!Finished", R"~(ROut("Continued on..."+Str(oTBR:PageCount,3),PageWidth()))~")});
    // One row for each of the two adjustments, printed when its amount is not zero. Between the
    // bars stand (PageWidth()-38) + 25 + 11 = PageWidth()-2 columns. The first element names
    // std::tuple, which gives the second its type.
    for (auto [n, text, amount] : {std::tuple{"1", "mLine1", "mAmt1"}, {"2", "mLine2", "mAmt2"}}) {
        const std::string c = box + " .and. !Empty(mAmt" + n + ")";
        entry(f, {when(c, R"~(ROut(""))~"), when(c, "BarOut(_BAR,1)"), when(c, R"~(RROut("",PageWidth()-38))~"),
                  when(c, "RROut(" + std::string(text) + ",25)"),
                  when(c, "RROut(Tran(" + std::string(amount) + R"~(,"99999999.99"),11,_RIGHT))~"),
                  when(c, "BarOut(_BAR,1)")});
    }
    // Does not ask for tAmt alone but for the sum with both adjustments. The row prints tAmt,
    // while the TOTAL row above prints mAmt.
    const std::string net = "Finished .and. !Empty(tAmt+mAmt1+mAmt2)";
    entry(f, {when(net, R"~(ROut(""))~"), when(net, "BarOut(_BAR,1)"), when(net, R"~(RROut(" ",PageWidth()-38))~"),
              when(net, R"~(RROut("NET AMOUNT",25))~"), when(net, R"~(RROut(Tran(tAmt,"99999999.99"),11,_RIGHT))~"),
              when(net, "BarOut(_BAR,1)")});
    // The last piece has exactly the opposite condition of the box, so the footer closes either
    // with the bottom border or with an underline.
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_BLCBAR,1)"), when(box, "BarOut(_HZBAR,PageWidth()-2)"),
              when(box, "BarOut(_BRCBAR,1)"), when("!Finished .or. Empty(tAmt)", "ROutUnderLine()")});
    // This row and the two blank ones carry no condition and print on all pages. With the six box
    // rows above they make the nine of FootLines:=09.
    line(f, R"~(ROut("For "+Alltrim(mName),PageWidth(),_RIGHT))~");
    line(f, R"~(Rout(""))~");
    line(f, R"~(Rout(""))~");
    line(f, "* End of File");
    // Written as comments, to show a user how mLine1 and mLine2 are made up; k puts the number
    // into the variable and into the field names. For type A, description Freight and a rate of 5
    // percent the expression gives "Add Freight @ 5.00%".
    for (const char* n : {"1", "2"}) {
        const std::string k(n);
        line(f, "* mLine" + k + R"~( := iif(FV(ORDHTBL,"AL)~" + k +
                    R"~(Type")=="A","Add ","Less ")+AllTrim(FV(ORDHTBL,"AL)~" + k + R"~(Desc"))+iif(FV(ORDHTBL,"AL)~" +
                    k + R"~(RsPer")=="%"," @ "+AllTrim(Tran(FV(ORDHTBL,"AL)~" + k + R"~(Amt"),"99999.99%")),""))~");
    }
}

Value CREATESOFMT(FORMAT&, rt::Args) {
    // The counts must follow the rows written by order_header and order_rest; the nine footer rows
    // can be counted in order_rest.
    line("FirstLine", "{|| HeadLines:=13, ItemLines:=1, FootLines:=09, PrintBlank:=.T., FixedLength:=.T.}");
    order_header();
    order_rest();
    return Value(true);
}

// ---- WR, the wholesale return

// "o" the credit note, "m" the replacement note (either case); any other
// letter writes the layout without the parts of either.
Value CREATEWRFMT(FORMAT&, rt::Args a) {
    // Trimmed and put in upper case first, so " o " selects the credit note. An empty text matches
    // neither letter and gives NoteKind::Neither.
    const std::string v = rt::upper(rt::alltrim(rt::string_or_empty(a[0])));
    write_return_note(NoteParty::Customer, v == "O"   ? NoteKind::Note
                                           : v == "M" ? NoteKind::Replacement
                                                      : NoteKind::Neither);
    return Value(true);
}

// Ties each message name to the function that writes its layout. A new writer is reached through
// wholesale_writers only once it has an entry here.
const DefaultWriter kWriters[] = {{&::names::formats_defaults::msg::CREATEWSFMT, &CREATEWSFMT},
                                  {&::names::formats_defaults::msg::CREATEWKFMT, &CREATEWKFMT},
                                  {&::names::formats_defaults::msg::CREATESOFMT, &CREATESOFMT},
                                  {&::names::formats_defaults::msg::CREATEWRFMT, &CREATEWRFMT}};

}  // namespace wholesale_cpp

// The span points into the table and copies nothing; it stays valid because the table lives as
// long as the program.
std::span<const DefaultWriter> wholesale_writers() { return wholesale_cpp::kWriters; }

}  // namespace formats
