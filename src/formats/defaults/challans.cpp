// The packing slip of the first edition, which the second edition's sales
// challan also gets (FORMAT:CREATEPKFMT), and the second edition's boxed
// purchase challan (FORMAT:CCREATEPKFMT), whose layout the sales challan
// and the sales order of the wholesale layouts share.
#include <span>
#include <string>
#include <vector>

#include "formats/defaults/names.msg.h"
#include "formats/defaults/rowparts.h"
#include "formats/defaults/tradedocs.h"
#include "formats/defaults/writers.h"
#include "settings/format.h"

namespace formats {

namespace challans_cpp {

using rowparts::entry;
using rowparts::line;
using rt::Value;

// ---- the packing slip

void packing_slip_header(bool plain) {
    // The plain header's first text names the block "Lines"; the block is
    // one block whatever the case of the later names.
    const char* b = "lines";
    // Both branches must write ten rows, because CREATEPKFMT announces lines:=10 whatever the
    // stationery. Plain paper gets four rows here, the three customer rows, then box bottom,
    // captions and underline: 4 + 3 + 3. Pre-printed paper gets 4 blanks, the same three customer
    // rows and 3 blanks.
    if (!plain) {
        // One blank row stands in for each of the two firm rows, the title row and the top of the
        // box, so the customer's rows still start at row 5 on the form.
        for (int i = 0; i < 4; ++i) line(b, R"~(Rout("") )~");
    } else {
        // Each text in the braces is one call of a single print row. The rowparts helper puts ",;"
        // after every text but the last, so a text carries no separator of its own, and the last
        // one closes the code block with "}". The tab stands in an ordinary literal beside the raw
        // one because a raw string would keep the backslash and the t as two characters.
        entry(
            "Lines",
            {"{||PrintDuplicate:=.t.",
             "\t"
             R"~( ROut(AllTrim(RSTPRMPT)+" No:",8))~",
             "\t RROut(mrstno,11)", "\t RROut(AllTrim(mname),(PageWidth()-37)/2,_CENTER,_EXP)",
             "\t"
             R"~( RROut(" "+"Ph.:"+"(O)"+PadL(AllTrim(mphone1),9)+",(R)"+PadL(AllTrim(mresphone),8),17*1.7,_LEFT,_COMPRESS)})~"});
        entry(b, {R"~({||ROut("CST No:",8))~", "\t RROut(mcstno,11)", "\t RROut(maddress,Pagewidth()-37)",
                  "\t"
                  R"~( RROut("  "+PadR(AllTrim(DRUGLICNO)+":",7)+PadL(AllTrim(mlicno),10),17*1.7,_LEFT,_COMPRESS)})~"});
        // The title is centred by hand: a blank of half the remaining width, then the 12
        // characters of the title. On an 80-column page that is (80 - 12) / 2 = 34 blanks first.
        entry(b, {R"~({||ROut("",(Pagewidth()-12)/2))~",
                  "\t"
                  R"~( RROut("PACKING SLIP",12,_CENTER,_UL)})~"});
        // The top edge carries the continuation notice inside the rule. When NewStart is false, 16
        // columns of the bar give way to the text, so page 2 shows "Continued From 1": 15
        // characters and one digit, which keeps the corner in place.
        entry(b, {R"~({||ROut(""))~", "\t BarOut(_TLCBAR,1)", "\t BarOut(_HZBAR,Pagewidth()-20)", "\t BarOut(_TBAR,1)",
                  "\t"
                  R"~( iif(NewStart,BarOut(_HZBAR,16),RROut("Continued From "+LTrim(Str(PageCount()-1)),16)))~",
                  "\t BarOut(_HZBAR,1)", "\t BarOut(_TRCBAR,1)}"});
    }
    // Rows 5 to 7: on pre-printed stationery every bar and caption is a
    // blank of its width.
    const std::string bar = plain ? "BarOut(_BAR,1)" : R"~(RROut(" "))~";
    // The first call is an empty ROut and the rest are RROut, so the bar is the first thing with a
    // width. Only bars and captions depend on the stationery; the field calls and their widths are
    // shared, which keeps the customer's data in the same columns on both kinds of paper.
    entry(b, {R"~({||ROut(""))~", "   " + bar,
              plain ? "\t"
                      R"~( RROut("M/s ",4))~"
                    : "\t"
                      R"~( RROut("    ",4))~",
              "\t"
              R"~( RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-48))~",
              plain ? "\t"
                      R"~( RROut(AllTrim(DRUGLICNO)+":",7))~"
                    : "\t"
                      R"~( RROut(" ",7))~",
              "\t"
              R"~( RROut(" "+FV(CUSTTBL,"CUDLNO"),17))~",
              "\t " + bar,
              plain ? "\t"
                      R"~( RROut(" No.:",5))~"
                    : "\t"
                      R"~( RROut("     ",5))~",
              "\t"
              R"~( RROut(LTrim(Tran(FV(PHTBL,"phseqno"),"999999")),6,_LEFT,_EXP))~",
              "\t " + bar + "}"});
    // The widths add up to the page: at 80 columns 1 + 4 + 32 + 7 + 17 + 1 + 17 + 1 = 80. The date
    // cell is 17 wide in both variants because the eight blanks replace the eight characters of "
    // Date : " in front of the date. A changed column has to be balanced by the PageWidth()-48
    // part.
    entry(b, {R"~({||ROut(""))~", "   " + bar,
              "\t"
              R"~( RROut("",4))~",
              "\t"
              R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1")),Pagewidth()-48))~",
              plain ? "\t"
                      R"~( RROut(AllTrim(RSTPRMPT)+":",7))~"
                    : "\t"
                      R"~( RROut(" ",7))~",
              "\t"
              R"~( RROut(" "+FV(CUSTTBL,"CUSTNO"),17))~",
              "\t " + bar,
              plain ? "\t"
                      R"~( RROut(" Date : "+Dtoc2(FV(PACKTBL,"pkdate"))+" ",17))~"
                    : "\t"
                      R"~( RROut("        "+Dtoc2(FV(PACKTBL,"pkdate"))+" ",17))~",
              "\t " + bar + "}"});
    // The second address line and the station have no caption beside them, so they take the room
    // of the licence cell too: 1 + 4 + (PageWidth()-24) + 1 + 17 + 1 is again the page width.
    entry(b, {R"~({||ROut(""))~", "   " + bar,
              "\t"
              R"~( RROut("",4))~",
              "\t"
              R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),Pagewidth()-24))~",
              "\t " + bar,
              "\t"
              R"~( RROut("",17))~",
              "\t " + bar + "}"});
    // Pre-printed paper stops here, with blanks for the box bottom, the captions and the
    // underline. Without the return the plain versions of those rows would follow and the header
    // would have 13 rows instead of 10.
    if (!plain) {
        for (int i = 0; i < 3; ++i) line(b, R"~(Rout("") )~");
        return;
    }
    entry(b, {R"~({||ROut(""))~", "\t BarOut(_BLCBAR,1)", "\t BarOut(_HZBAR,PageWidth()-20)", "\t BarOut(_INVTBAR,1)",
              "\t BarOut(_HZBAR,17)", "\t BarOut(_BRCBAR,1)}"});
    // These captions head the columns that PKDetail fills, yet the two rows are written
    // separately, so a column moved in one has to be moved in the other. The batch caption is the
    // expression BTNAME, put in upper case when the slip is printed, and not a fixed word.
    entry(b, {R"~({||ROut("QTY.+F/R " ,10))~",
              "\t"
              R"~( RROut("PACKING",11))~",
              "\t"
              R"~( RROut("CODE"     ,8))~",
              "\t"
              R"~( RROut("PARTICULARS",PageWidth()-49))~",
              "\t RROut(Upper(BTNAME),11)",
              "\t"
              R"~( RROut("MRP",8,_RIGHT)})~"});
    line(b, "{||ROutUnderLine()}");
}

// Footer, detail and return blocks follow the header. Only the footer looks at the stationery; the
// detail and return rows are the same on all paper.
void packing_slip_rest(bool plain) {
    const char* f = "PKFooter";
    // Lines starting with "*" are stored as part of their block but are not print rows, so they
    // don't count towards PKFooter:=5.
    line(f, "* PKFooter 5 (Totitems:Total Items,Gross Amt:TotAmt)");
    if (plain) {
        line(f, "{||ROutUnderLine()}");
        line(f, R"~({||ROut("For "+alltrim(mname)+" ",Pagewidth(),_RIGHT)})~");
        // The row is printed on each page, but its text is empty once Finished is true, so the
        // footer keeps its five rows on the last page. On page 1 of a longer slip it reads
        // "Continued on   2 ", the number padded to three places.
        line(f, R"~({||ROut(iif(!Finished,"Continued on "+padl(PageCount()+1,3)+" ",""),PageWidth(),_LEFT)})~");
        line(f, R"~({||Rout("")})~");
        line(f, "{||ROut(alltrim(msignauth),pagewidth(),_RIGHT) }");
    } else {
        // Five blanks for the five plain footer rows; any other number would disagree with the
        // PKFooter:=5 of FirstLine.
        for (int i = 0; i < 5; ++i) line(f, R"~(Rout("") )~");
    }

    const char* d = "PKDetail";
    line(d, "* PKDetail 1 (mValue : Gross Value)");
    // A quantity in another font than _NORMAL gets 9*1.7 = 15.3 characters instead of 9. The same
    // factor of 1.7 turns 17 columns into compressed characters in the header, so the cell keeps
    // its printed width while holding more text.
    entry(d, {"{||ROut(mqty,iif(mqtyfont==_NORMAL,9,9*1.7),_LEFT,mqtyfont)", "\t RROut(mpack,11)",
              "\t"
              R"~( RROut(FV(PRODTBL,"pdcode"),7))~",
              "\t"
              R"~( RROut(" "))~",
              "\t"
              R"~( RROut(FV(PRODTBL,"PDname"),Pagewidth()-50))~",
              "\t"
              R"~( RROut(" "))~",
              "\t"
              R"~( RROut(FV(PACKTBL,"PKBHno"),10))~",
              "\t RROut(mrp,9,_RIGHT)}"});

    const char* h = "PKRtnHeader";
    // The title row and the caption row here and the one row of PKRtnDetail together make up
    // PkRtn:=3.
    line(h, "* PkRtn 2 (First two Lines for header and rest lines are detail)");
    line(h, R"~({||ROut("Sales Return Slip Detail",25,_LEFT,_UL)})~");
    entry(h, {R"~({||ROut("Name",25,_LEFT,_ELITE_UL))~",
              "\t"
              R"~( RROut(" Pack.",8,_LEFT,_ELITE_UL))~",
              "\t"
              R"~( RROut("Qty.",8,_RIGHT,_ELITE_UL))~",
              "\t"
              R"~( RROut(" "+BTNAME,11,_LEFT,_ELITE_UL))~",
              "\t"
              R"~( RROut("Rate",8,_RIGHT,_ELITE_UL))~",
              "\t"
              R"~( RROut(" Remark",14,_LEFT,_ELITE_UL))~",
              "\t"
              R"~( RROut("Amount",10,_RIGHT,_ELITE_UL) })~"});

    // A money-only credit or debit entry ("C", "D") prints its account and
    // remarks over the product columns.
    const char* r = "PKRtnDetail";
    // In this language "$" asks whether the left string is contained in the right one, so a type
    // of "C" or "D" satisfies the test.
    const std::string money = R"~(FV(CDTBL,"CDTYPE")$"CD")~";
    // Wraps a product column so that it yields NIL for a money entry and the given call otherwise.
    auto goods = [&](const char* call) { return "\t " + rowparts::when(money, "NIL", call); };
    // The money text takes 74 characters, exactly the columns it covers: 25 + 8 + 8 + 11 + 8 + 14
    // = 74. The amount therefore lands in the same last 10 columns for both kinds of entry, and
    // the last call needs no condition.
    entry(
        r,
        {R"~({|| iif(FV(CDTBL,"CDTYPE")$"CD",ROut(PadR(FV(CDTBL,"CDTYPE")+":"+AllTrim(AccountName(FV(CDTBL,"cdpostac")))+":"+FV(CDTBL,"cdremarks"),74),74,_LEFT,_ELITE),ROut(FV(PRODTBL,"pdname"),25,_LEFT,_ELITE)))~",
         goods(R"~(RROut(" "+mpack,8,_LEFT,_ELITE))~"),
         goods(R"~(RROut(Tran(FV(CDTBL,"cdqty"),"99999.99"),8,_RIGHT,_ELITE))~"),
         goods(R"~(RROut(" "+FV(CDTBL,"cdbhno"),11,_LEFT,_ELITE))~"),
         goods(R"~(RROut(Tran(mrate,"99999.99"),8,_RIGHT,_ELITE))~"), goods(R"~(RROut(" "+mremark,14,_LEFT,_ELITE))~"),
         "\t"
         R"~( RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),10,_RIGHT,_ELITE)})~"});
    line(r, "* End of File");
}

// Stationery 0 means plain paper and every other value pre-printed. The counts in FirstLine are
// one fixed text for both, so a row added to or taken from a block must be matched there and in
// the other variant.
Value CREATEPKFMT(FORMAT& table, rt::Args) {
    const bool plain = rowparts::stationery(table) == 0;
    line("FirstLine", "*  Header Part , Define PrintDuplicate=.t. to print duplictae massage");
    line(
        "FirstLine",
        R"~(* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting and SortedBy="T" for Tax Wise Sorting,SortedBy="PDSH" for ShelfWise Sorting)~");
    line("FirstLine", "{||lines:=10,PKFooter:=5,PkDetail:=1,PkRtn:=3,Printed:=.t.}");
    packing_slip_header(plain);
    packing_slip_rest(plain);
    return Value(true);
}

// The table is not consulted, so the stationery setting makes no difference to this challan.
Value CCREATEPKFMT(FORMAT&, rt::Args) {
    write_boxed_challan("PURCHASE CHALLAN");
    return Value(true);
}

const DefaultWriter kWriters[] = {{&::names::formats_defaults::msg::CREATEPKFMT, &CREATEPKFMT},
                                  {&::names::formats_defaults::msg::CCREATEPKFMT, &CCREATEPKFMT}};

}  // namespace challans_cpp

using rowparts::entry;
using rowparts::line;

// Writes the top edge and three firm rows into the caller's block, four rows that the caller has
// to include in its count. The box is left open at the bottom; the caller goes on with a
// connecting row or closes it.
void write_firm_box(std::string_view b) {
    entry(b, {R"~(ROut(""))~", "BarOut(_TLCBAR,1)", "BarOut(_HZBAR,PageWidth()-2)", "BarOut(_TRCBAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", "RROut(mName,Integer((PageWidth()-3)/2),_LEFT,_EXP)",
              R"~(RROut(" ",1,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    // The right-hand cells are compressed: 10 + 11 + 13 = 34 characters, which at 1.7 to a column
    // take 20 normal columns. With the address at PageWidth()-22 and two bars the row fills the
    // page. The phone row does the same with 10 + 24.
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", "RROut(mAddress,PageWidth()-22,_LEFT,_NORMAL)",
              R"~(RROut(AllTrim(RSTPRMPT)+" :",10,_LEFT,_COMPRESS))~", "RROut(mRstNo,11,_LEFT,_COMPRESS)",
              R"~(RROut("",13,_LEFT,_COMPRESS))~", "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)",
              R"~(RROut("PHONE : (O) "+AllTrim(mPhone1)+" (R) "+AllTrim(mResPhone),PageWidth()-22,_LEFT,_NORMAL))~",
              R"~(RROut(" D.L.No. :",10,_LEFT,_COMPRESS))~", "RROut(mLicNo,24,_LEFT,_COMPRESS)", "BarOut(_BAR,1)"});
}

void write_boxed_challan(std::string_view title) {
    // The names set here are the names of the three blocks below. HeadLines:=13 is the title, four
    // firm rows, five rows of the party box, captions, underline and the continuation row; the "*"
    // lines are left out.
    line("FirstLine", "{|| HeadLines:=13, ItemLines:=1, FootLines:=3}");

    const char* b = "HeadLines";
    line(b, "* Header");
    // The title is placed between double quotes in the generated text, so it must not contain one
    // itself. The view is copied into a string because the pieces are joined with +.
    line(b, "ROut(\"" + std::string(title) + "\" ,PageWidth()/2 ,_CENTER ,_EXP)");
    write_firm_box(b);
    entry(b, {R"~(ROut(""))~", "BarOut(_LMCONNECT,1)", "BarOut(_HZBAR,PageWidth()-46)", "BarOut(_TBAR,1)",
              "BarOut(_HZBAR,43)", "BarOut(_RMCONNECT,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("Entry No : ",11,_LEFT,_NORMAL))~",
              "RROut(mChlnSeqNo,7,_LEFT,_NORMAL)", R"~(RROut(" Date : ",8,_LEFT,_NORMAL))~",
              "RROut(Dtoc2(mChlnDate),8,_LEFT,_NORMAL)", R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)", R"~(RROut(" Challan No. : ",15,_LEFT,_NORMAL))~",
              R"~(RROut(FV(CHLNHDRTBL,"CHALANNO"),28,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("Party : ",11,_LEFT,_NORMAL))~",
              "RROut(mPartyName,PageWidth()-57,_LEFT,_NORMAL)", "BarOut(_BAR,1)",
              R"~(RROut(" Date        : ",15,_LEFT,_NORMAL))~",
              R"~(RROut(Dtoc2(FV(CHLNHDRTBL,"CHALANDT")),28,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("",11,_LEFT,_NORMAL))~",
              "RROut(mPartyStation,PageWidth()-57,_LEFT,_NORMAL)", "BarOut(_BAR,1)", R"~(RROut("",43,_LEFT,_NORMAL))~",
              "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BLCBAR,1)", "BarOut(_HZBAR,PageWidth()-46)", "BarOut(_INVTBAR,1)",
              "BarOut(_HZBAR,43)", "BarOut(_BRCBAR,1)"});
    // The fixed columns come to 25 + 8 + 10 + 13 + 9 + 5 + 9 = 79 and the code column takes
    // PageWidth()-79, the rest. The row of ItemLines repeats these widths one for one.
    entry(b, {R"~(ROut("Code",PageWidth()-79,_LEFT,_NORMAL))~", R"~(RROut("Product Name",25,_LEFT,_NORMAL))~",
              R"~(RROut("Packing",8,_LEFT,_NORMAL))~", "RROut(BHPRMPT,10,_LEFT,_NORMAL)",
              R"~(RROut("Qty.",13,_RIGHT,_NORMAL))~", R"~(RROut("Rate",9,_RIGHT,_NORMAL))~",
              R"~(RROut("Disc.",5,_RIGHT,_NORMAL))~", R"~(RROut("Amount",9,_RIGHT,_NORMAL))~"});
    line(b, "ROutUnderLine()");
    line(b, R"~(iif(!lStart,ROut("Continued From... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_COMPRESS),NIL))~");

    const char* d = "ItemLines";
    line(d, "** Detail Line : mQty1,mQty2");
    entry(d, {R"~(ROut(FV(CHLNDTLTBL,"PDCD")      ,PageWidth()-79 ,_LEFT,_NORMAL))~",
              R"~(RROut(FV(PD1MSTTBL,"PDNAME")   ,25 ,_LEFT,_NORMAL))~",
              R"~(RROut(FV(PD1MSTTBL,"PACKING")  ,8  ,_LEFT,_NORMAL))~",
              R"~(RROut(FV(CHLNDTLTBL,"BHNO")      ,10 ,_LEFT,_NORMAL))~",
              R"~(RROut(mQty                       ,13 ,_RIGHT,_NORMAL))~",
              R"~(RROut(Tran(mRate,"99999.99")     ,9  ,_RIGHT,_NORMAL))~",
              R"~(RROut(Tran(FV(CHLNDTLTBL,"NETDISCRT"),"99.99"),5 ,_RIGHT,_NORMAL))~",
              R"~(RROut(Tran(mAmt,"99999.99")      ,9  ,_RIGHT,_NORMAL))~"});

    // The totals box on the last page when there is a total; two rules on
    // the other pages.
    const char* f = "FootLines";
    // On the last page with an empty tAmt neither this condition nor the "!Finished" one holds, so
    // every call of the footer gives NIL.
    const char* box = "Finished .and. !Empty(tAmt)";
    using rowparts::when;
    line(f, "** Footer Line");
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_TLCBAR,1)"), when(box, "BarOut(_HZBAR,PageWidth()-2)"),
              when(box, "BarOut(_TRCBAR,1)"), when("!Finished      ", "ROutUnderLine()")});
    // The middle row has no "!Finished" call, which is why other pages get two rules and not
    // three. Its widths are 1 + 16 + (PageWidth()-34) + 16 + 1, and 16 holds "Total Items:" with
    // four digits as well as "TOTAL" with the 11-character amount.
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_BAR,1)"),
              when(box, R"~(RROut("Total Items:"+Tran(TotItems,"9999") ,16,_LEFT))~"),
              when(box, R"~(RROut("",PageWidth()-34))~"),
              when(box, R"~(RROut("TOTAL"+Tran(tAmt,"99999999.99"),16,_RIGHT))~"), when(box, "BarOut(_BAR,1)")});
    entry(f, {when(box, R"~(ROut(""))~"), when(box, "BarOut(_BLCBAR,1)"), when(box, "BarOut(_HZBAR,PageWidth()-2)"),
              when(box, "BarOut(_BRCBAR,1)"), when("!Finished      ", "ROutUnderLine()")});
}

// The span points into a namespace-level array, so it stays valid for as long as the program runs.
std::span<const DefaultWriter> challan_writers() { return challans_cpp::kWriters; }

}  // namespace formats
