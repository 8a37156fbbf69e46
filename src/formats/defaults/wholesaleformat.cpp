// The default format of the wholesale invoice (kind "C"), of both editions.
#include <string>

#include "core/opentable.h"
#include "formats/defaults/tradeformats.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/format.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/values.h"

using rt::Value;

namespace formats::tradeformats {

namespace wholesaleformat_cpp {

// What the company's sale tax types charge besides the tax.
struct Charges {
    // All three start false, so a missing, unused or empty tax type table leaves the bottom block
    // at its basic eleven rows.
    bool incidental = false, surcharge = false, additional = false;
};

// Reads the tax type table once and folds its sale types into three switches. The charges may come
// from different types: one with surcharge 10 and another with incidental rate 1.5 set two
// switches, which gives 11 + 2 = 13 bottom rows on an invoice that is neither VAT nor MRP.
Charges sale_charges() {
    Charges c;
    auto taxes = core::make_table(names::tables_common::cls::TAXTYPE(), {.order = names::TAXTYPE::Tag::TX_NO()});
    if (!taxes || !taxes->used()) return c;
    taxes->lib_setorder(names::TAXTYPE::Tag::TX_NO());
    // Reads from the record the table stands on, so its result follows the loop's skip.
    auto rate = [&](const rt::Symbol& field) { return tables::num(taxes->get(field)); };
    for (taxes->go_top(); !taxes->eof(); taxes->skip(1)) {
        // Other flags, such as "P" for purchase, are passed over whatever their rates are.
        if (rt::string_or_empty(taxes->get(names::TAXTYPE::Fld::TXFLAG())) != "S") continue;
        // The switches are only ever set here, so a later type with rate 0 can't clear what an
        // earlier one set.
        if (rate(names::TAXTYPE::Fld::TXABTRATE()) > 0) c.incidental = true;
        if (rate(names::TAXTYPE::Fld::TXSCHRG()) > 0) c.surcharge = true;
        if (rate(names::TAXTYPE::Fld::TXADSCHRG()) > 0) c.additional = true;
    }
    taxes->CLOSE();
    return c;
}

// The underline of the item cells of a stock line with an extra donation.
constexpr const char* kU = R"f(iif(!Empty(FV(STOCKTBL,"STextdon")),_UL,Nil))f";

// The head must stop just where the attribute argument belongs: "RROut(mpack,9,_LEFT," becomes
// that call with the _UL or Nil choice as its last argument. The default tail closes the call and
// continues the code block on the next line.
std::string u(const std::string& head, const std::string& tail = "),;") { return head + kU + tail; }

void first_line(int bottom_rows) {
    const Block b("FirstLine");
    b("* Header Part (Define PrintOCD=.t. for F6=Credit Notes, Define PrintDuplicate=.t. to print duplictae massage)");
    b(R"f(* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting, SortedBy="PDSH" for ShelfWise Sorting)f");
    b("* PrintICD:=.t. for Incidental Charges & Discount Detail (IcArr)");
    b("* PrintICD:=.t. for I.c. & Disc. Detail (IcArr[i]:Add/Less Rate OnRs. Amt.)");
    b("* PrintAllPendingOrder:=.t. will be used for Showing all pending order of a customer");
    b("* CmReturn Block will be used for CmRepl");
    b("* PrnShdCode:=.t. will be used for Print Schedule Flag and mShdcode and mShdDesc for code and schedule print.");
    b("* You Can Use Following function,you have to pass a Perticular Taxtype");
    b("* SI_SaleAmt(Taxtype);SI_ProdDiscAmt(Taxtype);SI_CrNoteAmt(Taxtype);SI_InvDiscAmt(Taxtype)");
    b("*\tSI_TaxAmt(Taxtype);SI_ScAmt(Taxtype);SI_AdScAmt(Taxtype);SI_NetAmt(Taxtype);SI_TaxableAmt(Taxtype)");
    b("*\tSI_FTaxableAmt(Taxtype),SI_FTaxAmt(Taxtype)");
    b("*\tSI_MrpValue(Taxtype),SI_FMrpValue(Taxtype)");
    b("*\tVTaxString,RTaxString,CTaxString,ETaxString");
    b("* Variables in detail part : mDSaleAmt,mamt,mDGrossAmt,mDTaxAmt,mdScAmt,mdAdScAmt,mabtamt,mDDiscount,"
      "mdSDiscount,mpromoamt,mMrpValue,mFMrpValue,mDBLRate,ChkDblMrp:=.f.");
    // These values count the printed rows of each block, so topline must stay equal to the rows
    // that both TopLine writers give. A row is one whole {|| } block, however many source lines it
    // spans.
    b("{||topline:=11,itemline:=1,CFline:=0,BFLine:=0,Sireturn:=0,SiRetDtl:=0,SiRepl:=0,CnLine:=0,DiscLine:=0,"
      "taxline:=0,frtline:=0,;");
    // Bottomline is the one value here that varies, from 11 to 14. RateLen and QtyLen are widths,
    // not row counts.
    b(" \treplline:=0,crline:=0,netline:=0,Bottomline:=" + rt::str(Value(bottom_rows), 2) +
      ",msgline:=0,SortedItems:=.f.,RateLen:=7,QtyLen:=8,PrnShdCode:=.f.}");
}

// The cell of the customer's drug licence: compressed when it is long.
constexpr const char* kLicenceCell =
    R"f(iif(Len(AllTrim(FV(CUSTTBL,"CUDLNO")))>10,RROut(FV(CUSTTBL,"CUDLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUSTTBL,"CUDLNO"),10,_LEFT,_NORMAL)),;)f";
constexpr const char* kAddressCell =
    R"f(RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1"))+" "+AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),PageWidth()-37),;)f";
// One row split over three lines, so they must be written together and in this order. Its cells,
// PageWidth()-26, 17 and 9, fill the page width and put the amount above the totals of the bottom
// block.
constexpr const char* kBroughtForward[] = {
    R"f({||iif(!NewStart,ROut("",PageWidth()-26),NIL),;)f",
    R"f(iif(!NewStart,RROut("Total b/f",17),NIL),;)f",
    R"f(iif(!NewStart,RROut(Tran(totamt,"999999.99"),9,_RIGHT),NIL)})f",
};

// Writes eleven rows for either value of vat. The flag only swaps cells inside rows 1, 2, 6 and 7,
// which is why the layout's topline can be fixed.
void plain_top(bool vat) {
    const Block b("TopLine");
    const char* name = R"f(RROut(AllTrim(mName),(PageWidth()-40)/2,_CENTER,_EXP),;)f";
    // The text is 29 characters long (8 of lead-in, 9, 3 and 9), which fits the 18*1.7, about 30,
    // compressed characters of this cell.
    const char* phone =
        R"f(RROut(Space(2)+"Ph.:"+"O:"+PadL(AllTrim(mphone1),9)+",R:"+PadL(AllTrim(mResphone),9),18*1.7,_LEFT,_COMPRESS)})f";
    // The VAT variant also sets PrintDuplicate as a side effect of printing its first row.
    if (vat) {
        b(R"f({||PrintDuplicate:=.t.,ROut(INVHEADING,22,_LEFT),;)f");
    } else {
        b(R"f({||ROut(AllTrim(RSTPRMPT)+" No:",9),;)f");
        b(R"f(RROut(mrstno,11),;)f");
    }
    b(name);
    b(phone);

    if (vat) {
        b(R"f({||ROut("TIN No.:"+mrstno,19,_LEFT),;)f");
    } else {
        b(R"f({||ROut("CST No.:",9,_LEFT),;)f");
        b(R"f(RROut(mcstno,11,_LEFT),;)f");
    }
    b(R"f(RROut(maddress,PageWidth()-37,_CENTER),;)f");
    b(R"f(RROut(" "+AllTrim(DRUGLICNO)+":",8,_LEFT),;)f");
    b(R"f(RROut(AllTrim(mlicno),10,_LEFT)})f");

    // Both rows are written whether or not the second has text, so the row count holds. At 80
    // columns a compressed row takes 80*1.7 = 136 characters, so a joined address of up to 135
    // fits on the first.
    b(R"f({||iif(Len(maddress1+maddress2)<=135,ROut(maddress1+maddress2,PageWidth()*1.7,_CENTER,_COMPRESS),ROut(maddress1,PageWidth()*1.7,_CENTER,_COMPRESS))})f");
    b(R"f({||iif(Len(maddress1+maddress2)<=135,ROut(""),ROut(maddress2,PageWidth()*1.7,_CENTER,_COMPRESS))})f");

    // Top edge of the customer box. Its inner widths, PageWidth()-33, 12 and 18, must match the
    // cells of the two rows below: at 80 columns the first is 47, filled by 4 + 26 + 7 + 10 in the
    // "M/s" row.
    b(R"f({||ROut(""),;)f");
    b("BarOut(_TLCBAR),;");
    b("BarOut(_HZBAR,PageWidth()-33),;");
    b("BarOut(_TBAR),;");
    b("BarOut(_HZBAR,12),;");
    b("BarOut(_TBAR),;");
    b(R"f(iif(NewStart,BarOut(_HZBAR,18),RROut("Continued From "+Str(PageCount()-1,2),18)),;)f");
    b("BarOut(_TRCBAR)}");

    b(R"f({||ROut(""),;)f");
    b("BarOut(_BAR),;");
    b(R"f(RROut("M/s ",4),;)f");
    b(R"f(RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-54),;)f");
    b(R"f(RROut(AllTrim(DRUGLICNO)+":",7),;)f");
    b(kLicenceCell);
    b("BarOut(_BAR),;");
    // Up to six characters are printed expanded, which takes the same 12 columns as a longer mode
    // in normal print.
    b(R"f(iif(Len(mpaymode)<=6,RROut(mpaymode,6,_CENTER,_EXP),RROut(mpaymode,12,_CENTER,_NORMAL)),;)f");
    b("BarOut(_BAR),;");
    // Both variants fill the 18 columns of the box: 6 plus 6 expanded characters (12 columns), or
    // 8 plus 10 normal ones.
    if (vat) {
        b(R"f(RROut("No.:  ",6),;)f");
        b(R"f(RROut(Tran(PRNINVNO,"999999"),6,_LEFT,_EXP),;)f");
    } else {
        b(R"f(RROut("Inv.No.:"),;)f");
        b(R"f(RROut(Tran(PRNINVNO,"999999"),10,_LEFT,_NORMAL),;)f");
    }
    b("BarOut(_BAR)}");

    b(R"f({||ROut(""),;)f");
    b("BarOut(_BAR),;");
    b("RROut(Space(4),4),;");
    b(kAddressCell);
    b("BarOut(_BAR),;");
    if (vat)
        b(R"f(RROut("TIN:"+AllTrim(FV(CUSTTBL,"CUSTNO")),12*1.7,_CENTER,_COMPRESS),;)f");
    else
        b(R"f(RROut("("+AllTrim(INVCUCODE)+")",12,_CENTER),;)f");
    b("BarOut(_BAR),;");
    b(R"f(RROut("Date :  "),;)f");
    b("RROut(DToC(INVDATE)),;");
    b("BarOut(_BAR)}");

    b(R"f({||ROut(""),;)f");
    b("BarOut(_BLCBAR),;");
    b("BarOut(_HZBAR,PageWidth()-33),;");
    b("BarOut(_INVTBAR),;");
    b("BarOut(_HZBAR,12),;");
    b("BarOut(_INVTBAR),;");
    b("BarOut(_HZBAR,18),;");
    b("BarOut(_BRCBAR)}");

    // The fixed cells add up to 79 columns and the tax rate cell takes the rest, so a wider page
    // widens that column alone.
    b(R"f({||ROut("QTY.+F/R",8,_CENTER),;)f");
    b(R"f(RROut(" PACKING ",9,_LEFT),;)f");
    b(R"f(RROut(" TaxRt",PageWidth()-79),;)f");
    b(R"f(RROut(" ",1),;)f");
    b(R"f(RROut("PARTICULARS",20),;)f");
    b(R"f(RROut(" ",1),;)f");
    b("RROut(Upper(BTNAME),10),;");
    b(R"f(RROut("MRP",7,_RIGHT),;)f");
    b(R"f(RROut(" "),;)f");
    b(R"f(RROut("RATE",7,_RIGHT),;)f");
    b(R"f(RROut(" "),;)f");
    // The percent sign gives way to a blank when DISCTYPE is found in "RW" or EDTDISCTYPE is set;
    // the heading stays five characters.
    b(R"f(RROut("DISC"+iif(DISCTYPE $ "RW" .or. EDTDISCTYPE," ","%"),5,_RIGHT),;)f");
    b(R"f(RROut("AMOUNT",9,_RIGHT)})f");

    b("{||ROutUnderLine()}");
    for (const char* p : kBroughtForward) b(p);
}

// Takes no kind, since all kinds share these rows. Blank rows stand in for the plain heading's
// frame and captions: 4 blank, 3 printed, 3 blank and the brought-forward row make the same
// eleven.
void pre_printed_top() {
    const Block b("TopLine");
    for (int i = 0; i < 4; ++i) b(R"f({||Rout("")})f");
    b(R"f({||ROut("",PageWidth()-18),;)f");
    b(R"f(iif(!NewStart,RROut("Continued From "+Str(PageCount()-1,2),18,_RIGHT),NIL)})f");

    b(R"f({||ROut("M/s",5),;)f");
    b(R"f(RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-54),;)f");
    // The empty cell keeps the width of the licence caption of plain stationery, so the licence
    // number starts in the same column.
    b(R"f(RROut("",7),;)f");
    b(kLicenceCell);
    b(R"f(RROut(" "),;)f");
    b("RROut(mpaymode,12,_CENTER,_EXP),;");
    b(R"f(RROut(" "),;)f");
    b(R"f(RROut("",8),;)f");
    b(R"f(RROut(Tran(PRNINVNO,"999999"),10,_LEFT,_NORMAL)})f");

    b("{||ROut(Space(5)),;");
    b(kAddressCell);
    b(R"f(RROut(" "),;)f");
    b(R"f(RROut("("+AllTrim(INVCUCODE)+")",12,_CENTER),;)f");
    b(R"f(RROut(" "),;)f");
    b(R"f(RROut("Date : "),;)f");
    b("RROut(DToC(INVDATE))}");

    for (int i = 0; i < 3; ++i) b(R"f({||Rout("")})f");
    for (const char* p : kBroughtForward) b(p);
}

void item_line() {
    const Block b("ItemLine");
    b("* ItemLine 1 * Use mrate to print discounted rates, mdt to print expiry");
    // The width grows by 1.7 when the quantity isn't in the normal font, to keep the cell's room
    // on paper.
    b("{||ROut(mQty,iif(mqtyfont==_NORMAL,9,9*1.7),_CENTER,mqtyfont),;");
    b(u("RROut(mpack,9,_LEFT,"));
    // The empty argument between the commas is the alignment. It must stay, or the underline would
    // land in the alignment's place.
    b(u(R"f(RROut(" "+ctaxrate,PageWidth()-79,,)f"));
    b(R"f(RROut(" "),;)f");
    b(u(R"f(RROut(FV(PRODTBL,"PDname"),20,,)f"));
    b(R"f(RROut(iif(!Empty(FV(STOCKTBL,"STextdon")),"$"," "),1),;)f");
    b(u(R"f(RROut(FV(STOCKTBL,"STBHno"),10,,)f"));
    b(u("RROut(mrp,7,_RIGHT,"));
    b(R"f(RROut(" "),;)f");
    b(u("RROut(vrate,7,_RIGHT,"));
    b(R"f(RROut(" "),;)f");
    b(u(R"f(RROut(Tran(mdisctpr,"99.99")+" ",6,_RIGHT,)f"));
    b(u(R"f(RROut(Tran(mvalue,"@z 99999.99"),8,_RIGHT,)f"));
    // The schedule code needs a page wider than 80 columns; at exactly 80 the cell is empty. The
    // blank after the closing brace is part of the line the test expects.
    b(R"f(RROut(iif(!empty(mShdCode) .and. PageWidth()>80,"("+mShdCode+")",""))} )f");
}

// A foot row whose text cell holds `text` on the last page and is printed
// compressed when longer than its room.
void text_cell(const Block& b, const std::string& text) {
    // Opens a code block and leaves it open: the caller must add the amount cells and the closing
    // brace. The parameter x only serves as a local, so the text expression is written once.
    b("{|x| x:=iif(finished," + text + ",\"\"),;");
    // At 80 columns the room is 54, so a text of 55 characters goes compressed into 54*1.7, about
    // 91.
    b("ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,"
      "iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),;");
}

// An amount-only foot row of pre-printed stationery.
void amount_row(const Block& b, const char* amount) {
    b(R"f({||ROut("",PageWidth()-9),;)f");
    b(std::string("iif(finished,RROut(Tran(") + amount + R"f(,"999999.99"),9,_RIGHT),NIL)})f");
}

// A foot row of plain stationery: an empty lead-in, then on the last page
// a caption and its amount.
void caption_row(const Block& b, const std::string& caption, const char* amount) {
    b(R"f({||ROut("",PageWidth()-26),;)f");
    // The caption is pasted in as an expression, so a literal must bring its own quotes.
    b("iif(finished,RROut(" + caption + ",17,_LEFT),NIL),;");
    b(std::string("iif(finished,RROut(Tran(") + amount + R"f(,"999999.99"),9,_RIGHT),NIL)})f");
}

constexpr const char* kOtherAdjustment = "totcdamt-INVFreight-INVOctroi";

// Must write exactly as many rows as the count passed in: eleven fixed ones plus one for each
// charge that applies. Cells guarded by finished stay empty before the last page, but their rows
// are still printed.
void bottom_line(bool plain, bool vat, const Charges& c, int rows) {
    const Block b("BottomLine");
    b("* BottomLine " + rt::str(Value(rows)) +
      "    (Total Variables:TotItems,TotQty,TotFqty, Expiry Date:mdt, ChallanNo:mChallanNo)");
    b(R"f({||ROut(iif(finished,PadR(FV(NTTBL,"NTNOTE"),PageWidth()),""))})f");
    b(plain ? "{||ROutUnderLine()}" : R"f({||Rout("")})f");

    text_cell(b, "mamtwords");
    b(R"f(RROut(iif(finished,"","Total c/f "),17),;)f");
    b(R"f(RROut(Tran(totamt,"999999.99"),9,_RIGHT)})f");

    if (c.incidental) {
        if (plain)
            caption_row(b, R"f("ADD  OVERHEADS")f", "abtamt");
        else
            amount_row(b, "abtamt");
    }

    text_cell(b, R"f(ACString+" "+CDString)f");
    b(R"f(iif(finished,RROut("LESS DISCOUNT ",17,_LEFT),NIL),;)f");
    b(R"f(iif(finished,RROut(Tran(mDiscount+mCDiscAmt,"999999.99"),9,_RIGHT),NIL)})f");

    text_cell(b, "vtaxstring");
    // Both variants fill 26 columns, as 18 + 8 or 17 + 9, and the shorter picture "99999.99" goes
    // with the narrower amount.
    if (plain) {
        b(R"f(iif(finished,RROut("ADD "+INVTAXPRMPT,18,_LEFT),NIL),;)f");
        b(R"f(iif(finished,RROut(Tran(tax,"99999.99"),8,_RIGHT),NIL)})f");
    } else {
        b(R"f(iif(finished,RROut("",17),NIL),;)f");
        b(R"f(iif(finished,RROut(Tran(tax,"999999.99"),9,_RIGHT),NIL)})f");
    }

    // This condition and the next must agree with the row count worked out in CREATECMFMT.
    if (!vat && c.surcharge) {
        if (plain)
            caption_row(b, R"f("ADD  SURCHARGE "+Tran(SCRATE,"@Z @99%"))f", "mscamt");
        else
            amount_row(b, "mscamt");
    }
    if (!vat && c.additional) {
        if (plain)
            caption_row(b, R"f("ADD  ADDL. S.C.")f", "madscamt");
        else
            amount_row(b, "madscamt");
    }

    // Not made with text_cell, because before the last page this cell names the next page instead
    // of staying empty.
    b("{|x| x:=rtaxstring,;");
    b("iif(finished,ROut(x,iif(Len(x)>PageWidth()-26,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,"
      "iif(Len(x)>PageWidth()-26,_COMPRESS,_NORMAL)),"
      R"f(ROut("Continued on "+Str(PageCount()+1,2),PageWidth()/2,_RIGHT,_EXP)),;)f");
    // The caption carries the sign that Abs removes from the amount: -50 prints as "LESS" with
    // 50.00. Zero also takes "LESS".
    if (plain)
        b(std::string("iif(finished,RROut(iif(") + kOtherAdjustment +
          R"f(<=0,"LESS ","ADD  ")+"OTHER ADJ.",17,_LEFT),NIL),;)f");
    else
        b(R"f(iif(finished,RROut("",17),NIL),;)f");
    b(std::string("iif(finished,RROut(Tran(Abs(") + kOtherAdjustment + R"lit(),"999999.99"),9,_RIGHT),NIL)})lit");

    // The net amount is expanded, so its 9 characters take 18 columns. Plain stationery splits the
    // row as PageWidth()-26, 8 and 18, the pre-printed one as PageWidth()-18 and 18.
    if (plain) {
        b(R"f({||ROut(iif(finished,"For "+AllTrim(mName),""),PageWidth()-26),;)f");
        b(R"f(iif(finished,RROut("NET AMT.",8,,_DS),NIL),;)f");
    } else {
        b(R"f({||ROut("",PageWidth()-18),;)f");
    }
    b(R"f(iif(finished,RROut(Tran(PRNNETAMT+INVOTHADJ,"999999.99"),9,_RIGHT,_EXP),NIL)})f");

    if (plain) {
        b("{||ROutUnderLine()}");
        b(R"f({|| ROut("All Subject to "+AllTrim(mstation)+" Jurisdiction Only.",PageWidth()-13),;)f");
        b(R"f(RROut(" E. & O. E.",13,_RIGHT)})f");
    } else {
        b(R"f({||Rout("")})f");
        b(R"f({||Rout("")})f");
    }
    b(R"f({||Rout("")})f");
    b(R"f({||Rout("")})f");
    b("* End of File");
}

}  // namespace wholesaleformat_cpp

// Settles stationery, kind and charges first, because FirstLine is written before the other blocks
// and already holds the bottom row count. The same count then goes to bottom_line.
Value CREATECMFMT(FORMAT& table, rt::Args) {
    using namespace wholesaleformat_cpp;
    const bool plain = !pre_printed(table);
    const std::string kind = ask_invoice_kind(18);
    const bool vat = kind == "V" || kind == "M";
    const Charges charges = sale_charges();
    int rows = 11;
    // With all three charges set this gives 14 rows, or 12 for kinds "V" and "M", which take no
    // surcharge rows.
    if (!vat && charges.surcharge) ++rows;
    if (!vat && charges.additional) ++rows;
    if (charges.incidental) ++rows;

    first_line(rows);
    if (plain)
        plain_top(vat);
    else
        pre_printed_top();
    item_line();
    write_return_example(
        R"f(* SiReturn 5* 2 Lines for Header, Line for Detail depend on SIRETDTL (Default 2 it must be 2 to print CDTYPE = "C" or "D"), 1 Line FOR Total)f");
    bottom_line(plain, vat, charges, rows);
    return Value(true);
}

}  // namespace formats::tradeformats
