// The default format of the goods-and-money notes: the first edition's
// credit/debit and replacement notes and returns to the supplier, the
// second edition's wholesale returns and replacement notes. CREATECNFMT
// sends each block writer to the table in turn with the note kind: "o" a
// credit/debit note, "m" a replacement note, "t" a return to the supplier.
// The stationery of the master row (FMTLINEINO: 0 plain, else pre-printed)
// chooses between the framed header with captions and the bare values.
#include <string>

#include "formats/defaults/moneyformats.h"
#include "formats/defaults/names.msg.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"

using rt::Value;

namespace formats::money_formats {

namespace notes_cpp {

// The kinds are compared as exact lower-case text. Whatever is neither "t" nor "m", an empty
// string included, falls through to the credit/debit wording in the writers below.
std::string kind_of(rt::Args a) { return rt::string_or_empty(a[0]); }

// Reads the field from the table's current row, so the master row has to be in place before the
// header or footer writer runs. Both 1 and 2 count as pre-printed; a value that is not a number
// counts as plain, because number_value() is asked only after is_number().
bool pre_printed(FORMAT& table) {
    const Value v = table.get(names::FORMAT::Fld::FMTLINEINO());
    return v.is_number() && v.number_value() != 0;
}

// The six pieces that draw one frame rule of the plain header.
void frame_rule(const char* left, const char* middle, const char* right) {
    // The empty ROut opens the print row and the BarOut pieces extend it. The ",;" endings join
    // the six source lines into one code block, which only the last piece closes with "}". The
    // widths add up to the page: 1+57+1+(PageWidth()-60)+1, at 80 columns 1+57+1+20+1.
    put("lines", R"({||ROut(""),;)");
    put("lines", std::string("   BarOut(") + left + "),;");
    put("lines", "   BarOut(_HZBAR,57),;");
    put("lines", std::string("   BarOut(") + middle + "),;");
    put("lines", "   BarOut(_HZBAR,PageWidth()-60),;");
    put("lines", std::string("   BarOut(") + right + ")}");
}

// Produces 13 print rows after the "*" comment line, the number WRITEFIRSTLINE announces as
// lines:=13. A row added or dropped here needs the same change there and in pre_printed_header,
// because one layout line serves both stationeries.
void plain_header(const std::string& kind) {
    const bool ret = kind == "t";
    put("lines", "* Header Part");
    put("lines", "{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}");
    put("lines", "{||ROut(maddress,PageWidth(),_CENTER)}");
    // The three cells of this row are 34, PageWidth()-40 and 34, the outer two compressed. At the
    // ratio of 1.7 that WRITEDETAIL uses for a compressed quantity, 34 compressed columns take the
    // room of 20 normal ones, so the row fills 20+(PageWidth()-40)+20.
    put("lines", R"({||ROut(PadR(AllTrim(RSTPRMPT)+" No. : ",10)+mrstno,34,_LEFT,_COMPRESS),;)");
    put("lines", std::string(R"(   RROut(")") + (ret ? "Return to Supplier" : "Credit/Debit & Replacement Note") +
                     R"(",PageWidth()-40,_CENTER),;)");
    // The raw string needs the "~" delimiter because the text itself holds a closing bracket
    // followed by a quote, in "Phone:(O)", which would end a plain raw string early.
    put("lines",
        R"~(   RROut("Phone:(O)"+AllTrim(mphone1)+iif(!Empty(mresphone),",(R)"+AllTrim(mresphone),""),34,_LEFT,_COMPRESS)})~");
    put("lines", R"({||ROut(iif(!Empty(mcstno),"CST No. : "+mcstno,""),34,_LEFT,_COMPRESS),;)");
    // The underline is as long as the title above it: 18 characters for "Return to Supplier", 31
    // for "Credit/Debit & Replacement Note". A reworded title needs a new count.
    put("lines", R"(   RROut(")" + std::string(ret ? 18 : 31, '=') + R"(",PageWidth()-40,_CENTER),;)");
    put("lines", R"(   RROut(PadR(AllTrim(DRUGLICNO)+": ",10)+mlicno,34,_LEFT,_COMPRESS)})");
    frame_rule("_TLCBAR", "_TBAR", "_TRCBAR");

    // Row 6: the party and its licence (or sales-tax) number, the note's number.
    put("lines", R"({||ROut(""),;)");
    put("lines", "   BarOut(_BAR),;");
    put("lines", R"(   RROut("M/s "),;)");
    put("lines", "   RROut(mPartyname,31),;");
    // Both branches fill cells of 7 and 15, so with "M/s " and the name the left cell is 4+31+7+15
    // = 57 for either kind, in line with the frame rule above.
    if (ret) {
        put("lines", R"(   RROut(AllTrim(RSTPRMPT)+":",7),;)");
        put("lines", "   RROut(mPartySTNO,15),;");
    } else {
        put("lines", R"(   RROut(AllTrim(DRUGLICNO)+":",7),;)");
        put("lines", "   RROut(mPartyDLNO,15),;");
    }
    put("lines", "   BarOut(_BAR),;");
    // The cell is 15 wide and "Ret.to Supp.No:" fills it exactly; a longer caption would not fit.
    const char* caption = ret ? "Ret.to Supp.No:" : kind == "m" ? "Repl. Note No:" : "Cr/Dr Note No:";
    put("lines", std::string(R"(   RROut(")") + caption + R"(",15),;)");
    // The picture has room for five digits, and AllTrim removes the padding of both parts: alias
    // "CP " and number 45 print as CP45. With the caption the right cell is 15+(PageWidth()-75),
    // the PageWidth()-60 of the frame.
    put("lines", R"(   RROut(AllTrim(pCOALIAS)+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT),;)");
    put("lines", "   BarOut(_BAR)}");

    // Rows 7 to 10: a left cell of 57 and a right cell of PageWidth()-60.
    const auto row = [](const std::string& left, const std::string& caption_piece, const std::string& value) {
        // The arguments are pasted in as expressions of the format language, so a fixed caption
        // has to bring its own quotes. The left cell is 4+53 = 57 and the right one
        // 8+(PageWidth()-68) = PageWidth()-60, which keeps the bars under those of the frame rule.
        put("lines", R"({||ROut(""),;)");
        put("lines", "   BarOut(_BAR),;");
        put("lines", R"(   RROut("",4),;)");
        put("lines", "   RROut(" + left + ",53),;");
        put("lines", "   BarOut(_BAR),;");
        put("lines", "   RROut(" + caption_piece + ",8),;");
        put("lines", "   RROut(" + value + ",PageWidth()-68),;");
        put("lines", "   BarOut(_BAR)}");
    };
    row(R"(AllTrim(mPartyAdd1)+" "+AllTrim(mPartyAdd2)+" "+AllTrim(mPartyStation))", R"("DATE   :")",
        "DtWords(mCHDATE)");
    row(R"("(O) : "+AllTrim(mPOPhone)+",(Res) : "+AllTrim(mPRPhone)+",Mob : "+AllTrim(mPMobile))", R"("GR.No :")",
        "AllTrim(mGrNo)");
    row("AllTrim(mTransPort)", R"("GR.Date:")", "DtWords(mGRDATE)");
    // Without a reference or replacement date the cells print empty, but the row itself stays, so
    // the header keeps its height.
    row(R"(iif(!Empty(mCHREFNO),"Ref.No.: "+mCHREFNO+" RefDate:"+DtWords(mCHREFDATE),""))",
        R"(iif(!Empty(mCHREPLDATE),"Repl.Dt.:",""))", R"(iif(!Empty(mCHREPLDATE),DtWords(mCHREPLDATE),""))");

    frame_rule("_LMCONNECT", "_INVTBAR", "_RMCONNECT");
    // The cells here add up to 25+8+10+9+8+7+10 = 77, the filler takes PageWidth()-79 and the two
    // bars close the page width. The expiry cell keeps its 9 columns when USEEXPIRY is off, so the
    // captions after it do not move.
    put("lines", R"({||ROut(""),;)");
    put("lines", "   BarOut(_BAR),;");
    put("lines", R"(   RROut("Particulars",25),;)");
    put("lines", R"(   RROut("Qty. ",8,_RIGHT),;)");
    put("lines", "   RROut(BTNAME,10),;");
    put("lines", R"(   RROut(iif(USEEXPIRY,"Expiry",""),9),;)");
    put("lines", R"(   RROut("Scheme",8),;)");
    put("lines", R"(   RROut("Rate",7,_RIGHT),;)");
    put("lines", R"(   RROut("Amount",10,_RIGHT),;)");
    put("lines", R"(   RROut("",PageWidth()-79),;)");
    put("lines", "   BarOut(_BAR)}");
    put("lines", R"({||ROut(""),;)");
    put("lines", "   BarOut(_BLCBAR),;");
    put("lines", "   BarOut(_HZBAR,PageWidth()-2),;");
    put("lines", "   BarOut(_BRCBAR)}");
}

void pre_printed_header(const std::string& kind) {
    // Five blank rows, three rows of values and five blank rows again give the same 13 rows as the
    // plain header.
    for (int i = 0; i < 5; ++i) put("lines", R"({||ROut("")})");
    // Blanks of 4 and 7 and an empty cell of 15 hold the places of the captions. With no bars
    // drawn, the note's number starts at column 4+31+7+15+15 = 72.
    put("lines", R"({||ROut("    "),;)");
    put("lines", "   RROut(mPartyname,31),;");
    put("lines", R"(   RROut(" ",7),;)");
    put("lines", kind == "t" ? "   RROut(mPartySTNO,15),;" : "   RROut(mPartyDLNO,15),;");
    put("lines", R"(   RROut("",15),;)");
    // Unlike the plain header, this one puts mCHSSR between alias and number: "CP", "o" and 45
    // print as CPo45.
    put("lines", R"(   RROut(AllTrim(pCOALIAS)+mCHSSR+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT)})");
    put("lines", R"({||ROut(AllTrim(mPartyAdd1)+" "+AllTrim(mPartyAdd2)+" "+AllTrim(mPartyStation),53),;)");
    put("lines", R"(   RROut("        ",8),;)");
    put("lines", "   RROut(DtWords(mCHDATE),PageWidth()-68)}");
    // Each run of nine blanks is as long as the plain header's "Ref.No.: " and " RefDate:", so
    // number and date keep their distance from each other.
    put("lines",
        R"({||ROut(iif(!Empty(mCHREFNO),"         "+mCHREFNO+"         "+DtWords(mCHREFDATE),""),53),;)");
    // The one caption this header still prints, and only when there is a replacement date.
    put("lines", R"(   RROut(iif(!Empty(mCHREPLDATE),"Repl.Dt.:",""),8),;)");
    put("lines", R"(   RROut(iif(!Empty(mCHREPLDATE),DtWords(mCHREPLDATE),""),PageWidth()-68)})");
    for (int i = 0; i < 5; ++i) put("lines", R"({||ROut("")})");
}

// The three lines of a goods footer: adjustments, the item count and value,
// the adjustment's description.
void goods_footer(const char* block, const char* adjustment, const char* count_caption, const char* value_caption,
                  const char* amount) {
    // The adjustment is tested under the name passed in and printed under its lower-case form;
    // names in this language ignore case, so both are one variable. At zero only the text goes:
    // the row and its dashes still print, which keeps the footer at the three rows the layout line
    // announces.
    put(block, std::string("{||ROut(iif(") + adjustment + R"(<>0,"Total Adjustemnts    "+Trans()" + rt::lower(adjustment) +
                   R"(,"9999999.99"),""),PageWidth()-10),;)");
    put(block, R"(   RROut("----------",10,_RIGHT)})");
    // CnTotItems is also printed by the other goods footer and by WRITECNFOOTER, so each block
    // shows the value it holds when that block prints. The longest captions have 21 characters and
    // the count takes 3, within the cell of 25.
    put(block, std::string(R"({||ROut(")") + count_caption + R"("+Trans(CnTotItems,"999"),25),;)");
    put(block, std::string(R"(   RROut(")") + value_caption + R"(",PageWidth()-36),;)");
    put(block, std::string("   RROut(") + amount + R"(,10,_RIGHT)})");
    put(block, "{||ROut(mAdjDesc,PageWidth()-10),;");
    put(block, R"(   RROut("----------",10,_RIGHT)})");
}

// The counts are print rows per block, with "*" comment lines left out, and have to follow the
// writers below: CNFootNote:=6, for example, is the six rows of WRITECNFOOTNOTE. CrLine:=7 is the
// sum of the three blocks of WRITECNLINE, 4+1+2.
Value WRITEFIRSTLINE(FORMAT&, rt::Args) {
    put("FirstLine", "* Lines Detail 1");
    put("FirstLine",
        R"(* SortedItems:=.t. for sorted printing By Group,SortedBy=>"G" for Group Wise Sorting and SortedBy="T" for Tax Wise Sorting,SortedBy="PDSH" for ShelfWise Sorting)");
    put("FirstLine",
        "{||lines:=13,RecdHdr:=1,RecdFooter:=3,ReplHdr:=1,CNFooter:=5,RPfooter:=3,CNFootNote:=6,CrLine:=7,"
        "SortedItems:=.f.,FooterLines:=3}");
    return Value(true);
}

// Only this writer and WRITECNFOOTER look at the stationery; the other blocks are the same on
// both.
Value WRITECNHEADER(FORMAT& table, rt::Args a) {
    if (pre_printed(table))
        pre_printed_header(kind_of(a));
    else
        plain_header(kind_of(a));
    return Value(true);
}

// For a return the first goods block lists what goes out to the supplier, so "t" turns received
// into issued here and in WRITERECDFOOTER.
Value WRITERECDHEADER(FORMAT&, rt::Args a) {
    put("RecdHdr", "* Recd. Header 1");
    put("RecdHdr", kind_of(a) == "t" ? R"({||ROut("DETAILS OF GOODS ISSUED",25,_LEFT,_EXP_UL) })"
                                               : R"({||ROut("DETAILS OF GOODS RECEIVED",25,_LEFT,_EXP_UL) })");
    return Value(true);
}

Value WRITERECDFOOTER(FORMAT&, rt::Args a) {
    const bool ret = kind_of(a) == "t";
    put("RecdFooter", "* Recd. Footer 3 (CnTotItems:Total Received Items)");
    goods_footer("RecdFooter", "TotRecdAdj", ret ? "Total Issued Items " : "Total Received Items ",
                            ret ? "Total Value of Goods Issued" : "Total Value of Goods Recd. ",
                            R"(Tran(totrecdamt,"9999999.99"))");
    return Value(true);
}

Value WRITEREPLHEADER(FORMAT&, rt::Args a) {
    put("ReplHdr", "** Repl. Hdr 1 ");
    // The title of a return has 31 characters and so needs the wider cell of 32; the other title
    // fills its 25 exactly.
    put("ReplHdr", kind_of(a) == "t" ? R"({||ROut("DETAILS OF REPLACEMENT RECEIVED",32,_LEFT,_EXP_UL)})"
                                               : R"({||ROut("DETAILS OF GOODS REPLACED",25,_LEFT,_EXP_UL)})");
    return Value(true);
}

// Both stationeries get the same five rows and cell widths; pre-printed paper only has dashes and
// most captions replaced by blanks, so the amounts stay in their columns.
Value WRITECNFOOTER(FORMAT& table, rt::Args) {
    const bool plain = !pre_printed(table);
    const char* b = "CnFooter";
    put(b, "* CNFooter 5 (CnTotItems : Total Items)");
    put(b, "{||ROut(\"\",PageWidth()-11),;");
    put(b, plain ? R"(   RROut("-----------",11,_RIGHT)})" : R"(   RROut("",11,_RIGHT)})");
    put(b, "{||ROut(mAdjDesc,PageWidth()-25),;");
    put(b, plain ? R"(   RROut("Total ",14),;)" : R"(   RROut(" ",14),;)");
    put(b, R"(   RROut(Tran(Abs(tbaseamt-tfrqtyamt),"9999999.99"),10,_RIGHT)})");
    // Each piece repeats the condition because the pieces are separate expressions of one code
    // block: testing only the first would leave the others appending to the row before. When
    // PrintOthAdj is off the whole row is skipped. The tax row below works the same way.
    put(b, "{||iif(PrintOthAdj,ROut(mOthAdjDesc,PageWidth()-25),NIL),;");
    put(b, plain ? R"(   iif(PrintOthAdj,RROut("Other Adj.",14),NIL),;)" : R"(   iif(PrintOthAdj,RROut(" ",14),NIL),;)");
    put(b,
        R"(   iif(PrintOthAdj,RROut(Trans(tabtamt-tlessamt-tdiscamt+mothadj+totcdrtax,"9999999.99"),10,_RIGHT),NIL)})");
    put(b, "{||iif(PrintTax,ROut(mTaxString,PageWidth()-25),NIL),;");
    put(b, plain ? R"(   iif(PrintTax,RROut("Tax+SC Amount ",14),NIL),;)" : R"(   iif(PrintTax,RROut(" ",14),NIL),;)");
    put(b, R"(   iif(PrintTax,RROut(Trans(tottaxamt+totscamt+totadscamt,"9999999.99"),10,_RIGHT),NIL)})");
    if (plain) {
        put(b, R"({||ROut("Total Items "+Trans(CnTotItems,"999"),47),;)");
        // The caption follows the sign of mCHNETAMT alone, with zero counted as debit, while the
        // amount below also takes in crdramt. With mCHNETAMT 100 and crdramt -30 it prints "Credit
        // Note Total" and 70.00.
        put(b, R"(   RROut(iif(mCHNETAMT>0,"Credit Note","Debit Note")+" Total",PageWidth()-58),;)");
    } else {
        put(b, R"({||ROut(" "+Trans(CnTotItems,"999"),47),;)");
        // The blanks are as long as the words they replace, 11 for "Credit Note" and 10 for "Debit
        // Note", so " Total" stands where it does on plain paper.
        put(b, R"(   RROut(iif(mCHNETAMT>0,"           ","          ")+" Total",PageWidth()-58),;)");
    }
    put(b, R"(   RROut(Trans(Abs(mCHNETAMT+crdramt),"9999999.99"),10,_RIGHT)})");
    return Value(true);
}

Value WRITECNFOOTNOTE(FORMAT&, rt::Args a) {
    const char* b = "CnFootNote";
    put(b, "* CnFootNote 6 ");
    put(b, "{||RoutUnderLine()}");
    // The first piece ends by opening a quoted text, the chosen legend fills it and the last piece
    // closes it, so the legends carry no quotes. The letters are those WRITEDETAIL prints before
    // the product name.
    put(b, std::string(R"({||ROut("B:Breakage"+iif(USEEXPIRY," E:Expiry","")+")") +
               (kind_of(a) == "t" ? " P:PriceDiff. N:PurcRtn T:Repl.Recd. C:Credit D:Debit"
                                             : " P:PriceDiff. R:SaleRtn M:Repl.Issue C:Credit D:Debit") +
               R"(",PageWidth(),_CENTER,_UL)})");
    put(b, R"({||ROut("For "+alltrim(mname)+"  ",PageWidth(),_RIGHT)})");
    put(b, R"({||Rout("")})");
    put(b, R"({||Rout("")})");
    put(b, R"({||ROut(alltrim(msignauth)+"  ",Pagewidth(),_RIGHT)})");
    return Value(true);
}

Value WRITEREPLFOOTER(FORMAT&, rt::Args) {
    put("RPFooter", "* RPFooter 3 (CnTotItems:Total Replaced Items)");
    goods_footer("RPFooter", "TotReplAdj", "Total Replaced Items ", "Total Value of Goods Replaced ",
                            R"(Trans(totreplamt,"9999999.99"))");
    return Value(true);
}

// Fills three blocks: the heading, the row of one adjustment and the total. All share a width of
// 61: 9+41+11 in the first two, 50+11 and 40+10+11 in the last.
Value WRITECNLINE(FORMAT&, rt::Args) {
    put("CrHLine", "* Crline : Print Other Adjustment (Use VoucherNo:mvno,Ref.V.No.:mrefvno)");
    put("CrHLine", R"({||ROut("")})");
    put("CrHLine", R"({||ROut("Adjustments   ",15,_LEFT,_EMPH_DS_UL)})");
    put("CrHLine", R"({||ROut("Date",9),;)");
    put("CrHLine", R"(   RROut("Description",41),;)");
    put("CrHLine", R"(   RROut("Amount",11,_RIGHT)})");
    put("CrHLine", R"({||ROut("--------",9),;)");
    put("CrHLine", R"(   RROut("----------------",41),;)");
    put("CrHLine", R"(   RROut("----------",11,_RIGHT)})");
    put("CrDLine", R"({||ROut(Dtoc2(mdate)+" ",9),;)");
    put("CrDLine", R"(   RROut(mremark+" ",41),;)");
    put("CrDLine", R"(   RROut(Trans(mamt,"99999999.99"),11,_RIGHT)})");
    put("CrFLine", R"({||ROut("",50),;)");
    put("CrFLine", R"(   RROut("-----------",11,_RIGHT)})");
    put("CrFLine", R"({||ROut("",40),;)");
    // The sign goes into the caption and Abs() takes it off the amount: crdramt -30 prints "Less :
    // Rs." and 30.00.
    put("CrFLine", R"(   RROut(iif(crdramt<0,"Less : ","Add  : ")+"Rs.",10),;)");
    put("CrFLine", R"(   RROut(Trans(Abs(crdramt),"999999999.99"),11,_RIGHT)})");
    return Value(true);
}

// Holds three alternative print lines, and mCDTYPE decides which of them print: "C" and "D" the
// money line, other types the goods line, and "P" the price-difference line after its goods line.
// The operator $ asks whether the left text occurs in the right one.
Value WRITEDETAIL(FORMAT&, rt::Args) {
    const char* b = "ItemLines";
    put(b, "* CNMDetail 3");
    // Money lines (credit and debit).
    put(b, R"({||iif(mCDTYPE$"CD",ROut(AllTrim(AccountName(FV(DTBL,"CDPOSTAC")))+":"+FV(DTBL,"CDremarks"),64),NIL),;)");
    put(b,
        R"~(   iif(mCDTYPE$"CD",RROut(" "+Trans(FV(DTBL,"CDamount"),"99999999.99")+iif(mCDTYPE=="C"," (Cr.)"," (Dr.)"),PageWidth()-64,_RIGHT),NIL)})~");
    // Goods lines.
    put(b, R"({||iif(mCDTYPE$"CD",NIL,ROut(mCDTYPE+":"+FV(PRODTBL,"pdname"),17) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(" "+mpack,7) ),;)");
    // The width is counted in columns of the chosen font. In the smaller font 9*1.7 = 15.3 columns
    // cover the paper of 9 normal ones, so the cells after the quantity stay in place.
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(mqty,iif(mQtyFont==_NORMAL,9,9*1.7),_RIGHT,mQtyFont) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(" "+FV(DTBL,"CDbhno"),11) ),;)");
    // The last five characters of the date are month and year, so 30 June 2025 prints as " 06/25".
    // Five blanks replace them when USEEXPIRY is off, to keep the cell at 6.
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(" "+iif(USEEXPIRY,Right(Dtoc2(FV(DTBL,"CDexpiry")),5),"     "),6) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(mrp,10,_RIGHT) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(mprice,8,_RIGHT) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(vamt,10,_RIGHT) ),;)");
    put(b, R"(   iif(mCDTYPE$"CD",NIL,RROut(mexpiry,PageWidth()-79) )})");
    // Price-difference lines: the old and the current rate.
    put(b, R"({||iif(mCDTYPE=="P",ROut("",PageWidth()-54),NIL),;)");
    put(b, R"(   iif(mCDTYPE=="P",RROut("Old Rate :",10),NIL),;)");
    put(b, R"(   iif(mCDTYPE=="P",RROut(Trans(FV(DTBL,"CDprice"),"99999.99"),8,_RIGHT),NIL),;)");
    put(b, R"(   iif(mCDTYPE=="P",RROut("   Current Rate :",17),NIL),;)");
    put(b, R"(   iif(mCDTYPE=="P",RROut(Trans(FV(DTBL,"CDlessby"),"99999.99"),8,_RIGHT),NIL)})");
    put(b, "* End of File");
    return Value(true);
}

// The order of the list is the order in which the blocks are written, starting with the layout
// line. Each writer is reached by a message to the table, not by a direct call, so it has to be
// registered in kNoteWriters. The writers' results are not looked at, and the answer is true.
Value CREATECNFMT(FORMAT& table, rt::Args a) {
    const Value kind = a[0];
    for (const rt::Symbol& writer :
         {names::formats_defaults::msg::WRITEFIRSTLINE(), names::formats_defaults::msg::WRITECNHEADER(),
          names::formats_defaults::msg::WRITERECDHEADER(), names::formats_defaults::msg::WRITERECDFOOTER(),
          names::formats_defaults::msg::WRITEREPLHEADER(), names::formats_defaults::msg::WRITECNFOOTER(),
          names::formats_defaults::msg::WRITECNFOOTNOTE(), names::formats_defaults::msg::WRITEREPLFOOTER(),
          names::formats_defaults::msg::WRITECNLINE(), names::formats_defaults::msg::WRITEDETAIL()})
        rt::send(table, writer, {kind});
    return Value(true);
}

// Pairs each message with the function that answers it. A writer added to the list in CREATECNFMT
// needs a row here too.
const DefaultWriter kNoteWriters[] = {
    {&::names::formats_defaults::msg::CREATECNFMT, &CREATECNFMT},
    {&::names::formats_defaults::msg::WRITEFIRSTLINE, &WRITEFIRSTLINE},
    {&::names::formats_defaults::msg::WRITECNHEADER, &WRITECNHEADER},
    {&::names::formats_defaults::msg::WRITERECDHEADER, &WRITERECDHEADER},
    {&::names::formats_defaults::msg::WRITERECDFOOTER, &WRITERECDFOOTER},
    {&::names::formats_defaults::msg::WRITEREPLHEADER, &WRITEREPLHEADER},
    {&::names::formats_defaults::msg::WRITECNFOOTER, &WRITECNFOOTER},
    {&::names::formats_defaults::msg::WRITECNFOOTNOTE, &WRITECNFOOTNOTE},
    {&::names::formats_defaults::msg::WRITEREPLFOOTER, &WRITEREPLFOOTER},
    {&::names::formats_defaults::msg::WRITECNLINE, &WRITECNLINE},
    {&::names::formats_defaults::msg::WRITEDETAIL, &WRITEDETAIL},
};

}  // namespace notes_cpp

// The span points into a static array, so it stays valid for the whole run and takes its length
// from the table.
std::span<const DefaultWriter> note_writers() { return notes_cpp::kNoteWriters; }

}  // namespace formats::money_formats
