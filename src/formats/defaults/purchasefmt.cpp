// The default formats of the second edition's purchase order (PO) and
// purchase invoice (PI). The order is drawn in a box of box-drawing
// characters: its title, the company heading, the supplier beside the
// order's number and date and the reference, one row per item, and on the
// last page the amount in words, the total, up to two add-or-less
// adjustments, the net amount and "For " the company. The invoice prints
// as entered: the company heading under "PURCHASE INVOICE", a box with the
// entry, the supplier's bill and the payment (with the cheque for mode
// "H"), one row per item, the goods returned with the invoice, and a
// footer with the note, the item count, the calculation and the net
// amount. Neither asks anything; both write the same lines for plain and
// pre-printed stationery.
#include <initializer_list>
#include <string>

#include "formats/defaults/names.msg.h"
#include "formats/defaults/returnpurchasefmt.h"
#include "formats/defaults/writers.h"
#include "settings/format.h"

using rt::Value;

namespace formats {

namespace purchasefmt_cpp {

// Each text becomes one line of the stored format and ends in CR LF, which is added here, so
// callers pass the text bare. Nothing is added to join lines: a statement that runs over several
// texts must carry its own ",;" on all but its last text. The order of the texts, and of the calls
// for one block, is the order in which they are written.
void lines(const char* block, std::initializer_list<const char*> texts) {
    for (const char* t : texts) fwrite(block, std::string(t) + "\r\n");
}

// A row inside the box: ROut(""), a bar, the items, a bar.
void box_row(const char* block, std::initializer_list<const char*> items) {
    // Both opening pieces end in ",;" because the row is a single statement: in this xBase syntax
    // the comma separates the calls and the semicolon carries the statement on to the next line.
    lines(block, {R"~(ROut(""),;)~", "BarOut(_BAR,1),;"});
    // Items come without ",;", which is added here to each of them, the last included, since the
    // closing bar still follows. An item that brought its own would double the comma. A BarOut
    // passed as an item draws a divider inside the row.
    for (const char* item : items) fwrite(block, std::string(item) + ",;\r\n");
    // The closing bar has no ",;" and so ends the statement. The next text written to the block
    // starts a new one.
    lines(block, {"BarOut(_BAR,1)"});
}

// ---- Purchase order

void write_po() {
    // The counts match the statements in the blocks below, not the lines of text: a box row is
    // many lines but one statement. The 13 of the heading run from the title to the "Continued
    // From" line, and the 9 of the footer from the top of the amounts box to the two empty lines
    // after "For ". Lines starting with "*" and the line holding one space are not in the counts.
    // Whoever adds or removes a statement must change the count with it.
    lines("FirstLine",
          {"{|| HeadLines:=13, ItemLines:=1, FootLines:=09, PrintBlank:=.T., FixedLength:=.T.,SortedItems:=.F.}"});

    // The title stands above the box, so its width is the full PageWidth(). The top edge is built
    // as 1 + (PageWidth()-2) + 1. The rows below must fill the same PageWidth()-2 between their
    // bars, or the right side of the box goes ragged.
    lines("Headlines", {
                           "* Header",
                           R"~(ROut(Alltrim(FV(FHTBL,"DOCNAME")),PageWidth(),_CENTER,_NORMAL_UL))~",
                           R"~(ROut(""),;)~",
                           "BarOut(_TLCBAR,1),;",
                           "BarOut(_HZBAR,PageWidth()-2),;",
                           "BarOut(_TRCBAR,1)",
                       });
    // The name is printed expanded, at two columns a character, so its width is about half of the
    // room between the bars. With a page width of 81 that is 39 characters in 78 columns, and the
    // single space fills the 79th.
    box_row("Headlines", {
                             "RROut(mName                   ,Integer((PageWidth()-3)/2),_LEFT,_EXP)",
                             R"~(RROut(" "))~",
                         });
    // The three compressed pieces add up to 10 + 11 + 13 = 34 characters. At 1.7 compressed
    // characters to a normal column, the ratio the footer also uses, they take 20 columns, which
    // with PageWidth()-22 fills the PageWidth()-2 inside the bars. The empty 13 is there only to
    // make up that sum.
    box_row("Headlines", {
                             "RROut(mAddress                ,PageWidth()-22 ,_LEFT  ,_NORMAL)",
                             R"~(RROut(AllTrim(RSTPRMPT)+" :"  ,10             ,_LEFT  ,_COMPRESS))~",
                             "RROut(mRstNo                  ,11             ,_LEFT  ,_COMPRESS)",
                             R"~(RROut(""                      ,13             ,_LEFT  ,_COMPRESS))~",
                         });
    // The right part again holds 34 compressed characters, here 10 + 24, so its left edge stays
    // under the one in the address row. A change to one of these two rows needs the same sum in
    // the other.
    box_row("Headlines",
            {
                R"~(RROut("PHONE : (O) "+AllTrim(mPhone1)+" (R) "+AllTrim(mResPhone),PageWidth()-22,_LEFT,_NORMAL))~",
                R"~(RROut(" D.L.No. :"            ,10             ,_LEFT  ,_COMPRESS))~",
                "RROut(mLicNo                  ,24             ,_LEFT  ,_COMPRESS)",
            });
    // This rule splits the box into a left cell of PageWidth()-45 and a right cell of 42 columns:
    // with the two connectors and the T-piece, PageWidth()-45 + 42 + 3 is the page width. The next
    // three rows put their inner bar at the same place, under the T-piece.
    lines("Headlines", {
                           R"~(ROut(""),;)~",
                           "BarOut(_LMCONNECT,1),;",
                           "BarOut(_HZBAR,PageWidth()-45),;",
                           "BarOut(_TBAR,1),;",
                           "BarOut(_HZBAR,42),;",
                           "BarOut(_RMCONNECT,1)",
                       });
    // The "M/s " of 4 and the name of PageWidth()-49 make up the left cell of PageWidth()-45. The
    // order number is the series followed by the sequence number, padded with zeros to six digits:
    // series "A" and number 123 give "A000123", which just fills the width of 7.
    box_row("Headlines", {
                             R"~(RROut("M/s "                  ,4))~",
                             R"~(RROut(FV(ACCOUNTTBL,"ACNAME") ,PageWidth()-49 ,_LEFT  ,_NORMAL))~",
                             "BarOut(_BAR,1)",
                             R"~(RROut("NO.    : "             ,9              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(FV(FHTBL,"FHSSR")+PadL(FV(FHTBL,"FHSEQNO"),6,"0"),7,_LEFT,_EXP))~",
                             R"~(RROut(" "                     ,3              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("DATE:"                 ,5              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(DToC(FV(FHTBL,"FHDATE")),10             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(" "                     ,3              ,_LEFT  ,_NORMAL))~",
                         });
    // The right cell has nothing to show beside the first address line, but its 42 columns are
    // still written out, as otherwise the closing bar would move left to the inner one.
    box_row("Headlines", {
                             R"~(RROut(FV(FHTBL,"ADDR1")       ,PageWidth()-45 ,_LEFT  ,_NORMAL))~",
                             "BarOut(_BAR,1)",
                             R"~(RROut(" "                     ,42             ,_LEFT  ,_NORMAL))~",
                         });
    lines("Headlines", {" "});
    // The reference pieces come to 9 + 15 + 5 + 10 + 3 = 42, the width of the right cell. The last
    // piece of 3 is blank and exists only to reach that sum.
    box_row("Headlines", {
                             R"~(RROut(FV(FHTBL,"ADDR2")       ,PageWidth()-45 ,_LEFT  ,_NORMAL))~",
                             "BarOut(_BAR,1)",
                             R"~(RROut("REF.NO.: "             ,9              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(FV(FHTBL,"REFNO")       ,15             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("DATE:"                 ,5              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(DToC(FV(FHTBL,"REFDATE")),10            ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(" "                     ,3              ,_LEFT  ,_NORMAL))~",
                         });
    // The same widths as in the rule that opened the two cells, but with the inverted T, because
    // the inner bar ends here and the column titles below run across the whole box.
    lines("Headlines", {
                           R"~(ROut(""),;)~",
                           "BarOut(_LMCONNECT,1),;",
                           "BarOut(_HZBAR,PageWidth()-45),;",
                           "BarOut(_INVTBAR,1),;",
                           "BarOut(_HZBAR,42),;",
                           "BarOut(_RMCONNECT,1)",
                       });
    // The fixed columns take 4 + 8 + 10 + 16 + 8 + 10 = 56, so PageWidth()-58 for the particulars
    // leaves exactly the two bars. A change to one width has to be taken from or given to the
    // particulars here, and then matched in the item row.
    box_row("Headlines", {
                             R"~(RROut("SNO"                   ,4              ,_RIGHT ,_NORMAL))~",
                             R"~(RROut("PARTICULARS"           ,PageWidth()-58 ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("PACKING"               ,8              ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("COMPANY"               ,10             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("       QTY+FREE"       ,16             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut("RATE"                  ,8              ,_RIGHT ,_NORMAL))~",
                             R"~(RROut("AMOUNT"                ,10             ,_RIGHT ,_NORMAL))~",
                         });
    // The last statement is one of the 13 even on the first page, where lStart makes it NIL. On
    // later pages it names the page before: with PageCount() at 2 it prints "Continued From...
    // 1", as Str pads the number to three places.
    lines("Headlines",
          {
              R"~(ROut(""),;)~",
              "BarOut(_BLCBAR,1),;",
              "BarOut(_HZBAR,PageWidth()-2),;",
              "BarOut(_BRCBAR,1)",
              R"~(iif(!lStart,ROut("Continued From... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_COMPRESS),NIL))~",
          });

    // The item row has no bars, so its first column is 5 wide where the title row has a bar and 4.
    // The name gets 5 columns more than its title and the quantity 5 fewer (11 against 16), which
    // evens out before the rate. The group name's 17 compressed characters take the 10 columns of
    // the "COMPANY" title. Both rows therefore reach PageWidth()-1, with rate and amount
    // right-aligned under their titles.
    lines("ItemLines", {
                           "* Detail ",
                           R"~(ROut(Tran(SNo,"999")+"  "     ,5      ,_RIGHT  ,_NORMAL),;)~",
                           R"~(RROut(FV(PD1MSTTBL,"PDNAME")  ,PageWidth()-53     ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(PD1MSTTBL,"PACKING") ,8      ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(GROUPTBL,"GPNAME")   ,17     ,_LEFT  ,_COMPRESS),;)~",
                           R"~(RROut(mQty                    ,11     ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(Tran(FV(FDTBL,"RATE"),"99999.99") ,8 ,_RIGHT ,_NORMAL),;)~",
                           R"~(RROut(Tran(mAmt,"9999999.99") ,10     ,_RIGHT ,_NORMAL))~",
                       });

    // The box of the amounts closes the last page of an order with an
    // amount; every other page ends with a rule.
    lines(
        "FootLines",
        {
            "* Footer ",
            R"~(iif(Finished .and. !Empty(tAmt),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt),BarOut(_TLCBAR,1),NIL),;",
            "iif(Finished .and. !Empty(tAmt),BarOut(_HZBAR,PageWidth()-2),NIL),;",
            "iif(Finished .and. !Empty(tAmt),BarOut(_TRCBAR,1),NIL),;",
            "iif(!Finished      ,ROutUnderLine(),NIL)",
            R"~(iif(Finished .and. !Empty(tAmt),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt),BarOut(_BAR,1),NIL),;",
            "iif(Finished .and. !Empty(tAmt),RROut(mwAmt,(PageWidth()-18)*iif(Len(mwAmt)>PageWidth()-18,1.7,1),_LEFT,"
            "iif(Len(mwAmt)>PageWidth()-18,_COMPRESS,_NORMAL)),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt),RROut("TOTAL"+Tran(mAmt,"99999999.99"),16,_RIGHT),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt),BarOut(_BAR,1),NIL),;",
            R"~(iif(!Finished,ROut("Continued on..."+Str(oTBR:PageCount,3),PageWidth()),NIL))~",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),BarOut(_BAR,1),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),RROut("",PageWidth()-38,_LEFT,_NORMAL),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),RROut(mLine1,25,_LEFT,_NORMAL),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),RROut(Tran(mAmt1,"99999999.99"),11,_RIGHT,_NORMAL),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt1),BarOut(_BAR,1),NIL)",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),BarOut(_BAR,1),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),RROut("",PageWidth()-38,_LEFT,_NORMAL),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),RROut(mLine2,25,_LEFT,_NORMAL),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),RROut(Tran(mAmt2,"99999999.99"),11,_RIGHT,_NORMAL),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt) .and. !Empty(mAmt2),BarOut(_BAR,1),NIL)",
            R"~(iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),BarOut(_BAR,1),NIL),;",
            R"~(iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),RROut(" ",PageWidth()-38,_LEFT,_NORMAL),NIL),;)~",
            R"~(iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),RROut("NET AMOUNT",25,_LEFT,_NORMAL),NIL),;)~",
            R"~(iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),RROut(Tran(tAmt,"99999999.99"),11,_RIGHT,_NORMAL),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt+mAmt1+mAmt2),BarOut(_BAR,1),NIL)",
            R"~(iif(Finished .and. !Empty(tAmt),ROut(""),NIL),;)~",
            "iif(Finished .and. !Empty(tAmt),BarOut(_BLCBAR,1),NIL),;",
            "iif(Finished .and. !Empty(tAmt),BarOut(_HZBAR,PageWidth()-2),NIL),;",
            "iif(Finished .and. !Empty(tAmt),BarOut(_BRCBAR,1),NIL),;",
            "iif(Finished .and. !Empty(tAmt),NIL,ROutUnderLine())",
            R"~(ROut("For "+Alltrim(mName)      ,PageWidth()    ,_RIGHT ,_NORMAL))~",
            R"~(Rout(""))~",
            R"~(Rout(""))~",
            "* End of File",
            R"~(* mLine1:=iif(FV(FHTBL,"AL1Type")=="A","Add ","Less ")+Alltrim(FV(FHTBL,"AL1Desc"))+iif(FV(FHTBL,"AL1RsPer")=="%"," @ "+AllTrim(Tran(FV(FHTBL,"AL1Amt"),"99999.99%")),""))~",
            R"~(* mLine2:=iif(FV(FHTBL,"AL2Type")=="A","Add ","Less ")+Alltrim(FV(FHTBL,"AL2Desc"))+iif(FV(FHTBL,"AL2RsPer")=="%"," @ "+AllTrim(Tran(FV(FHTBL,"AL2Amt"),"99999.99%")),""))~",
        });
}

// ---- Purchase invoice

void write_pi() {
    // As in the order, the counts are of statements, and they agree with the blocks below: 11 in
    // the heading, with the cheque row counted whether or not it prints, 2 for the titles of the
    // returns, 1 each for an item, a returned item and the line after the returns, and 6 in the
    // footer. The two lines in the footer that hold one space are not counted.
    lines("FirstLine", {"{|| HeadLines:=11, ItemLines:=1, RetHLines:=2, RetDlines:=1,RetFootLines:=1,FootLines:=6}"});

    // The raw strings need their "~" delimiter in this block: the quoted texts (O) and ,(R) each
    // hold a closing parenthesis directly before a quote, which would end a plain raw string in
    // the middle of the line. In the rows with the address and with "PURCHASE INVOICE" the
    // compressed pieces on the right, 29 and 27 characters, take about 17 and 16 columns, so both
    // rows come out at about PageWidth()-1.
    lines("HeadLines", {
                           "**Header",
                           "ROut(AllTrim(mName)            ,PageWidth()/2  ,_CENTER,_EXP)",
                           R"~(ROut(AllTrim(RSTPRMPT)+" No:"  ,08 ,_LEFT  ,_NORMAL),;)~",
                           "RROut(mRstNo                   ,11 ,_LEFT  ,_NORMAL),;",
                           R"~(RROut(""                       ,1),;)~",
                           "RROut(AllTrim(mAddress)        ,PageWidth()-39,_CENTER,_NORMAL),;",
                           R"~(RROut(""                       ,1),;)~",
                           R"~(RROut("Phone:"+"(O)"           ,9  ,_LEFT  ,_COMPRESS),;)~",
                           "RROut(AllTrim(mPhone1)         ,10 ,_RIGHT ,_COMPRESS),;",
                           R"~(RROut(",(R)"                   ,4  ,_LEFT  ,_COMPRESS),;)~",
                           "RROut(AllTrim(mResPhone)       ,6  ,_RIGHT ,_COMPRESS)",
                           R"~(ROut("CST No: "                ,08 ,_LEFT  ,_NORMAL),;)~",
                           "RROut(mCstNo                   ,10 ,_LEFT  ,_NORMAL),;",
                           R"~(RROut(""                       ,1),;)~",
                           R"~(RROut("PURCHASE INVOICE"       ,PageWidth()-37,_CENTER,_NORMAL),;)~",
                           R"~(RROut(""                       ,1),;)~",
                           R"~(RROut("DL No.: "               ,08 ,_LEFT  ,_COMPRESS),;)~",
                           "RROut(AllTrim(mLicNo)          ,19 ,_RIGHT ,_COMPRESS)",
                           R"~(ROut(""),;)~",
                           "BarOut(_TLCBAR,1),;",
                           "BarOut(_HZBAR,PageWidth()-46),;",
                           "BarOut(_TBAR,1),;",
                           "BarOut(_HZBAR,43),;",
                           "BarOut(_TRCBAR,1)",
                       });
    // The right cell is 12 + 10 + 12 + 9 = 43 columns, the length of the rule to the right of the
    // T-piece above it. The leading blanks in " Bill No. : " and "     Date : " are part of those
    // widths. The empty piece of PageWidth()-79 takes up what a wider page adds; at 80 columns it
    // is a single column, and at 79 nothing is left of it.
    box_row("HeadLines", {
                             R"~(RROut("Entry No : "           ,11             ,_LEFT  ,_NORMAL))~",
                             "RROut(mInvSeqNo               ,7              ,_LEFT  ,_NORMAL)",
                             R"~(RROut(" Date : "              ,8              ,_LEFT  ,_NORMAL))~",
                             "RROut(Dtoc2(mInvDate)         ,8              ,_LEFT  ,_NORMAL)",
                             R"~(RROut(""                      ,PageWidth()-79))~",
                             "BarOut(_BAR,1)",
                             R"~(RROut(" Bill No. : "          ,12             ,_LEFT  ,_NORMAL))~",
                             "RROut(mBillNo                 ,10             ,_LEFT  ,_NORMAL)",
                             R"~(RROut("     Date : "          ,12             ,_LEFT  ,_NORMAL))~",
                             "RROut(Dtoc2(mBillDt)          ,9              ,_LEFT  ,_NORMAL)",
                         });
    // Left of the inner bar stand 11 + (PageWidth()-57) = PageWidth()-46 columns and right of it
    // 43, the same as in the rule on top. The bill's captions and values have the widths of the
    // row above, so the bill amount and the due date fall under the bill number and its date.
    box_row("HeadLines", {
                             R"~(RROut("Party :    "           ,11             ,_LEFT  ,_NORMAL))~",
                             "RROut(mPartyName              ,PageWidth()-57 ,_LEFT  ,_NORMAL)",
                             "BarOut(_BAR,1)",
                             R"~(RROut(" Bill Amt.: "          ,12             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(Trans(mBillAmt,"9999999.99"),10        ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(" Due Date : "          ,12             ,_LEFT  ,_NORMAL))~",
                             R"~(RROut(Dtoc2(FV(INVHDRTBL,"DUEDT")),9         ,_LEFT  ,_NORMAL))~",
                         });
    // This first row leaves 11 columns empty so that the station stands under the party's name.
    // Its right cell shows the payment mode on the first page and the previous page number on
    // later ones, both in 43 columns. In the cheque row each piece carries its own test, because
    // the row is a comma list and not one expression: a piece without the test would print for
    // other modes too. The column titles after the box set the widths that the item row repeats.
    lines(
        "HeadLines",
        {
            R"~(ROut(""),;)~",
            "BarOut(_BAR,1),;",
            R"~(RROut(""                      ,11             ,_LEFT  ,_NORMAL),;)~",
            "RROut(mPartyStation           ,PageWidth()-57 ,_LEFT  ,_NORMAL),;",
            "BarOut(_BAR,1),;",
            R"~(RROut(iif(lStart,"Payment Mode : "+mPymtMode,"Continued From "+Str(PageCount()-1,3)),43,_LEFT,_NORMAL),;)~",
            "BarOut(_Bar,1)",
            // The cheque row, for payment mode "H" only.
            R"~(iif(mPymtMode=="H",ROut(""),NIL),;)~",
            R"~(iif(mPymtMode=="H",BarOut(_BAR,1),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut("Cheque No.: "          ,12 ,_LEFT ,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(FV(INVHDRTBL,"CHEQUENO"),6  ,_LEFT ,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut("Date : "               ,7  ,_LEFT ,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(Dtoc2(FV(INVHDRTBL,"CHEQUEDT")),8,_LEFT,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(""                      ,PageWidth()-79),NIL),;)~",
            R"~(iif(mPymtMode=="H",BarOut(_BAR,1),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(" Bank : "              ,8  ,_LEFT ,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(FV(INVHDRTBL,"BANKNM")  ,30 ,_LEFT ,_NORMAL),NIL),;)~",
            R"~(iif(mPymtMode=="H",RROut(""                      ,5),NIL),;)~",
            R"~(iif(mPymtMode=="H",BarOut(_BAR,1),NIL))~",
            R"~(ROut(""),;)~",
            "BarOut(_BLCBAR,1),;",
            "BarOut(_HZBAR,PageWidth()-46),;",
            "BarOut(_INVTBAR,1),;",
            "BarOut(_HZBAR,43),;",
            "BarOut(_BRCBAR,1)",
            R"~(ROut("Code"                   ,PageWidth()-79 ,_LEFT  ,_NORMAL),;)~",
            R"~(RROut("Product Name"          ,PartWidth      ,_LEFT  ,_NORMAL),;)~",
            R"~(RROut("Packing"               ,7              ,_LEFT  ,_NORMAL),;)~",
            "RROut(BHPRMPT                 ,10             ,_LEFT  ,_NORMAL),;",
            R"~(RROut("Qty"                   ,8              ,_CENTER,_NORMAL),;)~",
            R"~(iif(USEEXPIRY,RROut("Expiry"  ,6              ,_LEFT  ,_NORMAL),.t.),;)~",
            R"~(RROut("MRP"                   ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;)~",
            R"~(RROut("Disc"                  ,5              ,_RIGHT ,_NORMAL),;)~",
            R"~(RROut("P.Rate"                ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;)~",
            R"~(RROut("Amount"                ,STRATEWIDTH    ,_RIGHT ,_NORMAL))~",
            "ROutUnderLine()",
        });

    // Each piece has the same width and the same USEEXPIRY test as its title in the heading, in
    // the same order, so a column must be changed in both places. Without expiry dates both rows
    // drop the 6 columns by yielding .t. in their place, and the columns after them move left
    // together. The amounts arrive as ready texts in mMrp, mRate and mAmt; only the discount is
    // formatted here, from NETDISCRT.
    lines("ItemLines", {
                           "**Item Lines :  mQty1,mQty2",
                           R"~(ROut(FV(STOCKTBL,"PDCD")  ,PageWidth()-79 ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PartWidth     ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(PD1MSTTBL,"PACKING"),7            ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(STOCKTBL,"BHNO") ,10             ,_LEFT  ,_NORMAL),;)~",
                           "RROut(mQty                ,8              ,_CENTER,_NORMAL),;",
                           "iif(USEEXPIRY,RROut(mExpDt,6              ,_LEFT  ,_NORMAL),.t.),;",
                           "RROut(mMrp                ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;",
                           R"~(RROut(Trans(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)~",
                           "RROut(mRate               ,STRATEWIDTH    ,_RIGHT ,_NORMAL),;",
                           "RROut(mAmt                ,STRATEWIDTH    ,_RIGHT ,_NORMAL)",
                       });

    // The returned goods have their own set of columns: no product code, the quantity before the
    // batch, and a scheme column of 11 where the invoice has the MRP. The titles are compressed
    // and underlined in one style, _COMP_UL, which takes the place of a rule beneath them. The
    // opening ROut with an empty text and mRetHdrStr form one statement, the first of the two in
    // RetHLines.
    lines("RetHLines", {
                           "** Return Header : RetHeadLines ",
                           R"~(ROut(""),;)~",
                           "RROut(mRetHdrStr              ,PageWidth()    ,_LEFT  ,_NORMAL_UL)",
                           R"~(ROut("Particulars"           ,PartWidth      ,_LEFT  ,_COMP_UL),;)~",
                           R"~(RROut("Packing"              ,7              ,_LEFT  ,_COMP_UL),;)~",
                           R"~(RROut("Qty"                  ,8              ,_CENTER,_COMP_UL),;)~",
                           "RROut(BHPRMPT                 ,10             ,_LEFT  ,_COMP_UL),;",
                           R"~(iif(USEEXPIRY,RROut("Expiry" ,6              ,_LEFT  ,_COMP_UL),.t.),;)~",
                           R"~(RROut("Scheme"               ,11             ,_RIGHT ,_COMP_UL),;)~",
                           R"~(RROut("Disc"                 ,5              ,_RIGHT ,_COMP_UL),;)~",
                           R"~(RROut("Rate"                 ,STRATEWIDTH    ,_RIGHT ,_COMP_UL),;)~",
                           R"~(RROut("Amount"               ,STRATEWIDTH    ,_RIGHT ,_COMP_UL))~",
                       });

    // The widths follow the titles of the returns one by one, and both are compressed, so the
    // columns agree although they do not line up with the invoice's items. The first column joins
    // the series and the name with a colon, both within PartWidth, so a long series leaves less
    // room for the name. The discount is read from DiscRt here and not from NETDISCRT as for the
    // invoice's items.
    lines("RetDLines", {
                           "**Return Detail :  mQty1,mQty2",
                           R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_COMPRESS),;)~",
                           R"~(RROut(FV(PD1MSTTBL,"PACKING") ,7 ,_LEFT  ,_COMPRESS),;)~",
                           "RROut(AllTrim(mQty)           ,8 ,_CENTER,_COMPRESS),;",
                           R"~(RROut(FV(STOCKTBL,"BHNO")     ,10,_LEFT  ,_COMPRESS),;)~",
                           "iif(USEEXPIRY,RROut(mExpDt    ,6 ,_LEFT  ,_COMPRESS),.t.),;",
                           "RROut(mScheme                 ,11,_RIGHT ,_COMPRESS),;",
                           R"~(RROut(Trans(FV(STOCKTBL,"DiscRt"),"99.99"),5,_RIGHT,_COMPRESS),;)~",
                           "RROut(mRate                   ,STRATEWIDTH,_RIGHT,_COMPRESS),;",
                           "RROut(mAmt                    ,STRATEWIDTH,_RIGHT,_COMPRESS)",
                       });

    lines("RetFootLines", {
                              "**Return Footer Lines :  ",
                              "ROut(mRetDtlStr               ,PageWidth()    ,_LEFT  ,_COMPRESS)",
                          });

    // Finished decides both variable lines. The last page gets the item count and the net amount;
    // an earlier page gets the number of the next page, PageCount()+1, and the running TotAmt as
    // "Total C/f ". Both captions are 10 characters long and the amount picture 11, so either text
    // is 21 long and fits the 22 columns on the right, with the calculation in the PageWidth()-22
    // before it.
    lines(
        "FootLines",
        {
            "**Footer Lines :  ",
            "ROut(mNote                    ,               ,_LEFT  ,_NORMAL)",
            " ",
            R"~(iif(Finished,ROut("Total Items "+ Trans(TotItems,"9999"),,_LEFT,_NORMAL),ROut("Continued On "+str(PageCount()+1,3),,_RIGHT,_NORMAL)))~",
            " ",
            "ROutUnderLine()",
            "ROut(mCalcStr                 ,PageWidth()-22 ,_LEFT  ,_COMPRESS),;",
            R"~(RROut(iif(Finished," Net Amt. "+Trans(mNetAmt,"99999999.99"),"Total C/f "+Trans(TotAmt,"99999999.99")),22,_RIGHT,_NORMAL))~",
            "ROutUnderLine()",
            R"~(ROut(""))~",
        });
}

// Gives write_po the signature that the table of writers needs. Neither the format object nor the
// arguments are used, and the result is true once all lines have been handed on.
Value write_po_format(FORMAT&, rt::Args) {
    write_po();
    return Value(true);
}

// The counterpart for the invoice: it differs from the order's adapter only in the function it
// calls.
Value write_pi_format(FORMAT&, rt::Args) {
    write_pi();
    return Value(true);
}

// Each entry ties the message that asks for a default format to the function that writes it. The
// entries hold addresses only, so nothing is written until a caller runs one of them.
constexpr DefaultWriter kWriters[] = {
    {&::names::formats_defaults::msg::CREATEPOFMT, &write_po_format},
    {&::names::formats_defaults::msg::CREATEPIFMT, &write_pi_format},
};

}  // namespace purchasefmt_cpp

// The span refers to the table itself and copies nothing. The table has static storage, so the
// span stays valid for the whole run, and it takes its length from the array: a new entry is
// included without a change here.
std::span<const DefaultWriter> purchase_format_writers() { return purchasefmt_cpp::kWriters; }

}  // namespace formats
