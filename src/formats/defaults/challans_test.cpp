// The packing slip (plain and pre-printed, and the second edition's sales
// challan that gets its lines) and the boxed purchase challan, block by
// block, with their layout counts.
#include "formats/defaults/tradedocs_testkit.h"

namespace challans_test {

using namespace tradedocs_test;

// ---- the packing slip on plain stationery

Blocks packing_slip_plain() {
    // The expected texts are spelled out with their ",;" endings instead of being built with the
    // writer's own helpers, so a change in how calls are joined shows up as a difference. Each L
    // is one stored entry, made of the texts of one print row. The blocks are returned by value,
    // which lets the pre-printed test alter its own copy.
    return {
        {"FirstLine",
         {L({"*  Header Part , Define PrintDuplicate=.t. to print duplictae massage"}),
          L({R"~(* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting and SortedBy="T" for Tax Wise Sorting,SortedBy="PDSH" for ShelfWise Sorting)~"}),
          L({"{||lines:=10,PKFooter:=5,PkDetail:=1,PkRtn:=3,Printed:=.t.}"})}},
        {"Lines",
         {L({"{||PrintDuplicate:=.t.,;",
             "\t"
             R"~( ROut(AllTrim(RSTPRMPT)+" No:",8),;)~",
             "\t RROut(mrstno,11),;", "\t RROut(AllTrim(mname),(PageWidth()-37)/2,_CENTER,_EXP),;",
             "\t"
             R"~( RROut(" "+"Ph.:"+"(O)"+PadL(AllTrim(mphone1),9)+",(R)"+PadL(AllTrim(mresphone),8),17*1.7,_LEFT,_COMPRESS)})~"}),
          L({R"~({||ROut("CST No:",8),;)~", "\t RROut(mcstno,11),;", "\t RROut(maddress,Pagewidth()-37),;",
             "\t"
             R"~( RROut("  "+PadR(AllTrim(DRUGLICNO)+":",7)+PadL(AllTrim(mlicno),10),17*1.7,_LEFT,_COMPRESS)})~"}),
          L({R"~({||ROut("",(Pagewidth()-12)/2),;)~",
             "\t"
             R"~( RROut("PACKING SLIP",12,_CENTER,_UL)})~"}),
          L({R"~({||ROut(""),;)~", "\t BarOut(_TLCBAR,1),;", "\t BarOut(_HZBAR,Pagewidth()-20),;",
             "\t BarOut(_TBAR,1),;",
             "\t"
             R"~( iif(NewStart,BarOut(_HZBAR,16),RROut("Continued From "+LTrim(Str(PageCount()-1)),16)),;)~",
             "\t BarOut(_HZBAR,1),;", "\t BarOut(_TRCBAR,1)}"}),
          L({R"~({||ROut(""),;)~", "   BarOut(_BAR,1),;",
             "\t"
             R"~( RROut("M/s ",4),;)~",
             "\t"
             R"~( RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-48),;)~",
             "\t"
             R"~( RROut(AllTrim(DRUGLICNO)+":",7),;)~",
             "\t"
             R"~( RROut(" "+FV(CUSTTBL,"CUDLNO"),17),;)~",
             "\t BarOut(_BAR,1),;",
             "\t"
             R"~( RROut(" No.:",5),;)~",
             "\t"
             R"~( RROut(LTrim(Tran(FV(PHTBL,"phseqno"),"999999")),6,_LEFT,_EXP),;)~",
             "\t BarOut(_BAR,1)}"}),
          L({R"~({||ROut(""),;)~", "   BarOut(_BAR,1),;",
             "\t"
             R"~( RROut("",4),;)~",
             "\t"
             R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1")),Pagewidth()-48),;)~",
             "\t"
             R"~( RROut(AllTrim(RSTPRMPT)+":",7),;)~",
             "\t"
             R"~( RROut(" "+FV(CUSTTBL,"CUSTNO"),17),;)~",
             "\t BarOut(_BAR,1),;",
             "\t"
             R"~( RROut(" Date : "+Dtoc2(FV(PACKTBL,"pkdate"))+" ",17),;)~",
             "\t BarOut(_BAR,1)}"}),
          L({R"~({||ROut(""),;)~", "   BarOut(_BAR,1),;",
             "\t"
             R"~( RROut("",4),;)~",
             "\t"
             R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),Pagewidth()-24),;)~",
             "\t BarOut(_BAR,1),;",
             "\t"
             R"~( RROut("",17),;)~",
             "\t BarOut(_BAR,1)}"}),
          L({R"~({||ROut(""),;)~", "\t BarOut(_BLCBAR,1),;", "\t BarOut(_HZBAR,PageWidth()-20),;",
             "\t BarOut(_INVTBAR,1),;", "\t BarOut(_HZBAR,17),;", "\t BarOut(_BRCBAR,1)}"}),
          // The caption row exactly as stored.
          L({R"~({||ROut("QTY.+F/R " ,10),;)~",
             "\t"
             R"~( RROut("PACKING",11),;)~",
             "\t"
             R"~( RROut("CODE"     ,8),;)~",
             "\t"
             R"~( RROut("PARTICULARS",PageWidth()-49),;)~",
             "\t RROut(Upper(BTNAME),11),;",
             "\t"
             R"~( RROut("MRP",8,_RIGHT)})~"}),
          L({"{||ROutUnderLine()}"})}},
        {"PKFooter",
         {L({"* PKFooter 5 (Totitems:Total Items,Gross Amt:TotAmt)"}), L({"{||ROutUnderLine()}"}),
          L({R"~({||ROut("For "+alltrim(mname)+" ",Pagewidth(),_RIGHT)})~"}),
          L({R"~({||ROut(iif(!Finished,"Continued on "+padl(PageCount()+1,3)+" ",""),PageWidth(),_LEFT)})~"}),
          L({R"~({||Rout("")})~"}), L({"{||ROut(alltrim(msignauth),pagewidth(),_RIGHT) }"})}},
        {"PKDetail",
         {L({"* PKDetail 1 (mValue : Gross Value)"}),
          L({"{||ROut(mqty,iif(mqtyfont==_NORMAL,9,9*1.7),_LEFT,mqtyfont),;", "\t RROut(mpack,11),;",
             "\t"
             R"~( RROut(FV(PRODTBL,"pdcode"),7),;)~",
             "\t"
             R"~( RROut(" "),;)~",
             "\t"
             R"~( RROut(FV(PRODTBL,"PDname"),Pagewidth()-50),;)~",
             "\t"
             R"~( RROut(" "),;)~",
             "\t"
             R"~( RROut(FV(PACKTBL,"PKBHno"),10),;)~",
             "\t RROut(mrp,9,_RIGHT)}"})}},
        {"PKRtnHeader",
         {L({"* PkRtn 2 (First two Lines for header and rest lines are detail)"}),
          L({R"~({||ROut("Sales Return Slip Detail",25,_LEFT,_UL)})~"}),
          L({R"~({||ROut("Name",25,_LEFT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut(" Pack.",8,_LEFT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut("Qty.",8,_RIGHT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut(" "+BTNAME,11,_LEFT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut("Rate",8,_RIGHT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut(" Remark",14,_LEFT,_ELITE_UL),;)~",
             "\t"
             R"~( RROut("Amount",10,_RIGHT,_ELITE_UL) })~"})}},
        {"PKRtnDetail",
         {L({R"~({|| iif(FV(CDTBL,"CDTYPE")$"CD",ROut(PadR(FV(CDTBL,"CDTYPE")+":"+AllTrim(AccountName(FV(CDTBL,"cdpostac")))+":"+FV(CDTBL,"cdremarks"),74),74,_LEFT,_ELITE),ROut(FV(PRODTBL,"pdname"),25,_LEFT,_ELITE)),;)~",
             "\t"
             R"~( iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+mpack,8,_LEFT,_ELITE)),;)~",
             "\t"
             R"~( iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(FV(CDTBL,"cdqty"),"99999.99"),8,_RIGHT,_ELITE)),;)~",
             "\t"
             R"~( iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+FV(CDTBL,"cdbhno"),11,_LEFT,_ELITE)),;)~",
             "\t"
             R"~( iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(mrate,"99999.99"),8,_RIGHT,_ELITE)),;)~",
             "\t"
             R"~( iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+mremark,14,_LEFT,_ELITE)),;)~",
             "\t"
             R"~( RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),10,_RIGHT,_ELITE)})~"}),
          L({"* End of File"})}},
    };
}

// FirstLine sets PkRtn:=3, but no block has that name. The count covers two blocks: title and
// caption row in PKRtnHeader plus one row in PKRtnDetail, 2 + 1 = 3, with the "*" lines left out.
// The other counts, lines, PKFooter and PkDetail, each match a block by name apart from the case,
// so they need no entry here.
const std::map<std::string, std::vector<std::string>> kPackingSpans = {{"PkRtn", {"PKRtnHeader", "PKRtnDetail"}}};

using PackingSlip = DefaultFormats;

// Stationery 0 selects the plain variant, whose header block has ten rows for lines:=10 and whose
// footer has five rows after its "*" line for PKFooter:=5.
TEST_F(PackingSlip, PlainStationeryGetsTheBoxedHeaderAndFooter) {
    const Blocks got = write("PK", 0, "CREATEPKFMT");
    expect_blocks(got, packing_slip_plain());
    // The span map has to be passed, since PkRtn could not be matched to its two blocks by name.
    expect_counts(got, kPackingSpans);
    expect_compiles(got);
}

// The expectation starts from the plain slip and changes only what the stationery changes.
// Whatever is not touched below, that is FirstLine with its counts, the detail block and both
// return blocks, is thereby required to be identical on both kinds of paper.
TEST_F(PackingSlip, PrePrintedStationeryLeavesBlankRowsForThePrintedParts) {
    Blocks want = packing_slip_plain();
    // The block is named by its first text, "lines" on pre-printed paper.
    want[1].name = "lines";
    // This is a reference into want, so the assignments below change the expected blocks
    // themselves. Entries are replaced and never added or removed, which keeps the ten rows that
    // lines:=10 calls for.
    std::vector<std::string>& head = want[1].lines;
    // The blank row is a bare call with a space after it and without the "{||" and "}" of the
    // other rows, just as the writer passes it.
    const std::string blank = L({R"~(Rout("") )~"});
    // Indices count from 0: 0 to 3 are the two firm rows, the title and the top of the box, and 7
    // to 9 are the bottom of the box, the captions and the underline. That makes seven blanks,
    // four written before the customer's rows and three after them. Rows 4 to 6 hold data and are
    // replaced one by one.
    for (int i : {0, 1, 2, 3, 7, 8, 9}) head[i] = blank;
    // The customer's rows at the same widths, their bars and captions blanks.
    head[4] = L({R"~({||ROut(""),;)~",
                 "   "
                 R"~(RROut(" "),;)~",
                 "\t"
                 R"~( RROut("    ",4),;)~",
                 "\t"
                 R"~( RROut(AllTrim(FV(CUSTTBL,"CUNAME")),PageWidth()-48),;)~",
                 "\t"
                 R"~( RROut(" ",7),;)~",
                 "\t"
                 R"~( RROut(" "+FV(CUSTTBL,"CUDLNO"),17),;)~",
                 "\t"
                 R"~( RROut(" "),;)~",
                 "\t"
                 R"~( RROut("     ",5),;)~",
                 "\t"
                 R"~( RROut(LTrim(Tran(FV(PHTBL,"phseqno"),"999999")),6,_LEFT,_EXP),;)~",
                 "\t"
                 R"~( RROut(" ")})~"});
    // Row 6 exactly as stored.
    head[5] = L({R"~({||ROut(""),;)~", R"~(   RROut(" "),;)~",
                 "\t"
                 R"~( RROut("",4),;)~",
                 "\t"
                 R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS1")),Pagewidth()-48),;)~",
                 "\t"
                 R"~( RROut(" ",7),;)~",
                 "\t"
                 R"~( RROut(" "+FV(CUSTTBL,"CUSTNO"),17),;)~",
                 "\t"
                 R"~( RROut(" "),;)~",
                 "\t"
                 R"~( RROut("        "+Dtoc2(FV(PACKTBL,"pkdate"))+" ",17),;)~",
                 "\t"
                 R"~( RROut(" ")})~"});
    // This row has no captions on plain paper either, so only its three bars turn into single
    // blanks. The address width of PageWidth()-24 and the empty cell of 17 stay as they were.
    head[6] = L({R"~({||ROut(""),;)~", R"~(   RROut(" "),;)~",
                 "\t"
                 R"~( RROut("",4),;)~",
                 "\t"
                 R"~( RROut(AllTrim(FV(CUSTTBL,"CUADDRESS2"))+" "+AllTrim(FV(CUSTTBL,"CUSTATION")),Pagewidth()-24),;)~",
                 "\t"
                 R"~( RROut(" "),;)~",
                 "\t"
                 R"~( RROut("",17),;)~",
                 "\t"
                 R"~( RROut(" ")})~"});
    // It has to be a reference here as well; with a copy the blanks would never reach want, and
    // the comparison would still expect the plain footer.
    std::vector<std::string>& foot = lines_of(want, "PKFooter");
    // The loop starts at 1 because entry 0 is the "* PKFooter 5" line, which is written on every
    // stationery. The five entries after it are the print rows, and each becomes a blank, so the
    // footer keeps its height.
    for (size_t i = 1; i < foot.size(); ++i) foot[i] = blank;

    // The writer only asks whether the stationery is 0, so 1 and 2 must give the same blocks. One
    // expectation therefore serves both passes.
    for (int stationery : {1, 2}) {
        // Adds the stationery value to any failure message, as the checks are the same in both
        // passes and could not be told apart otherwise.
        SCOPED_TRACE(stationery);
        const Blocks got = write("PK", stationery, "CREATEPKFMT");
        expect_blocks(got, want);
        expect_counts(got, kPackingSpans);
        expect_compiles(got);
    }
}

// ---- the boxed purchase challan

Blocks purchase_challan() {
    // The opening of the condition around the totals box, up to and including the comma before the
    // call. The lambda below adds the call and the closing ",NIL)".
    const char* box = "iif(Finished .and. !Empty(tAmt),";
    // Builds one conditional call of the footer. For example boxed("BarOut(_BAR,1)", false) gives
    // "iif(Finished .and. !Empty(tAmt),BarOut(_BAR,1),NIL)", while leaving out the second argument
    // adds ",;" because another call follows. Only the middle footer row ends with a boxed call;
    // the outer two end with the "!Finished" call, so all their boxed calls keep the separator.
    auto boxed = [&](std::string_view call, bool more = true) {
        return std::string(box) + std::string(call) + ",NIL)" + (more ? ",;" : "");
    };
    // The blocks hold one "*" line each besides their print rows, apart from FirstLine. After that
    // line HeadLines has 13 entries, ItemLines 1 and FootLines 3, the numbers set in FirstLine.
    // The four entries from the _TLCBAR row to the phone row come from the shared firm box, so a
    // change there shows up here too.
    return {
        {"FirstLine", {L({"{|| HeadLines:=13, ItemLines:=1, FootLines:=3}"})}},
        {"HeadLines",
         {L({"* Header"}), L({R"~(ROut("PURCHASE CHALLAN" ,PageWidth()/2 ,_CENTER ,_EXP))~"}),
          L({R"~(ROut(""),;)~", "BarOut(_TLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-2),;", "BarOut(_TRCBAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", "RROut(mName,Integer((PageWidth()-3)/2),_LEFT,_EXP),;",
             R"~(RROut(" ",1,_LEFT,_NORMAL),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", "RROut(mAddress,PageWidth()-22,_LEFT,_NORMAL),;",
             R"~(RROut(AllTrim(RSTPRMPT)+" :",10,_LEFT,_COMPRESS),;)~", "RROut(mRstNo,11,_LEFT,_COMPRESS),;",
             R"~(RROut("",13,_LEFT,_COMPRESS),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;",
             R"~(RROut("PHONE : (O) "+AllTrim(mPhone1)+" (R) "+AllTrim(mResPhone),PageWidth()-22,_LEFT,_NORMAL),;)~",
             R"~(RROut(" D.L.No. :",10,_LEFT,_COMPRESS),;)~", "RROut(mLicNo,24,_LEFT,_COMPRESS),;", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_LMCONNECT,1),;", "BarOut(_HZBAR,PageWidth()-46),;", "BarOut(_TBAR,1),;",
             "BarOut(_HZBAR,43),;", "BarOut(_RMCONNECT,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", R"~(RROut("Entry No : ",11,_LEFT,_NORMAL),;)~",
             "RROut(mChlnSeqNo,7,_LEFT,_NORMAL),;", R"~(RROut(" Date : ",8,_LEFT,_NORMAL),;)~",
             "RROut(Dtoc2(mChlnDate),8,_LEFT,_NORMAL),;", R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~",
             "BarOut(_BAR,1),;", R"~(RROut(" Challan No. : ",15,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(CHLNHDRTBL,"CHALANNO"),28,_LEFT,_NORMAL),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", R"~(RROut("Party : ",11,_LEFT,_NORMAL),;)~",
             "RROut(mPartyName,PageWidth()-57,_LEFT,_NORMAL),;", "BarOut(_BAR,1),;",
             R"~(RROut(" Date        : ",15,_LEFT,_NORMAL),;)~",
             R"~(RROut(Dtoc2(FV(CHLNHDRTBL,"CHALANDT")),28,_LEFT,_NORMAL),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", R"~(RROut("",11,_LEFT,_NORMAL),;)~",
             "RROut(mPartyStation,PageWidth()-57,_LEFT,_NORMAL),;", "BarOut(_BAR,1),;",
             R"~(RROut("",43,_LEFT,_NORMAL),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-46),;", "BarOut(_INVTBAR,1),;",
             "BarOut(_HZBAR,43),;", "BarOut(_BRCBAR,1)"}),
          L({R"~(ROut("Code",PageWidth()-79,_LEFT,_NORMAL),;)~", R"~(RROut("Product Name",25,_LEFT,_NORMAL),;)~",
             R"~(RROut("Packing",8,_LEFT,_NORMAL),;)~", "RROut(BHPRMPT,10,_LEFT,_NORMAL),;",
             R"~(RROut("Qty.",13,_RIGHT,_NORMAL),;)~", R"~(RROut("Rate",9,_RIGHT,_NORMAL),;)~",
             R"~(RROut("Disc.",5,_RIGHT,_NORMAL),;)~", R"~(RROut("Amount",9,_RIGHT,_NORMAL))~"}),
          L({"ROutUnderLine()"}),
          L({R"~(iif(!lStart,ROut("Continued From... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_COMPRESS),NIL))~"})}},
        {"ItemLines",
         {L({"** Detail Line : mQty1,mQty2"}),
          L({R"~(ROut(FV(CHLNDTLTBL,"PDCD")      ,PageWidth()-79 ,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PDNAME")   ,25 ,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PACKING")  ,8  ,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(CHLNDTLTBL,"BHNO")      ,10 ,_LEFT,_NORMAL),;)~",
             R"~(RROut(mQty                       ,13 ,_RIGHT,_NORMAL),;)~",
             R"~(RROut(Tran(mRate,"99999.99")     ,9  ,_RIGHT,_NORMAL),;)~",
             R"~(RROut(Tran(FV(CHLNDTLTBL,"NETDISCRT"),"99.99"),5 ,_RIGHT,_NORMAL),;)~",
             R"~(RROut(Tran(mAmt,"99999.99")      ,9  ,_RIGHT,_NORMAL))~"})}},
        // The footer as the wholesale challan stores it.
        {"FootLines",
         {L({"** Footer Line"}),
          L({boxed(R"~(ROut(""))~"), boxed("BarOut(_TLCBAR,1)"), boxed("BarOut(_HZBAR,PageWidth()-2)"),
             boxed("BarOut(_TRCBAR,1)"), "iif(!Finished      ,ROutUnderLine(),NIL)"}),
          L({boxed(R"~(ROut(""))~"), boxed("BarOut(_BAR,1)"),
             boxed(R"~(RROut("Total Items:"+Tran(TotItems,"9999") ,16,_LEFT))~"),
             boxed(R"~(RROut("",PageWidth()-34))~"), boxed(R"~(RROut("TOTAL"+Tran(tAmt,"99999999.99"),16,_RIGHT))~"),
             boxed("BarOut(_BAR,1)", false)}),
          L({boxed(R"~(ROut(""))~"), boxed("BarOut(_BLCBAR,1)"), boxed("BarOut(_HZBAR,PageWidth()-2)"),
             boxed("BarOut(_BRCBAR,1)"), "iif(!Finished      ,ROutUnderLine(),NIL)"})}},
    };
}

// The purchase challan uses the same fixture and the same "PK" document type as the packing slip;
// the message name alone selects the other writer.
TEST_F(PackingSlip, PurchaseChallanIsOneBoxedLayout) {
    // One plain and one pre-printed value are enough to show that the setting is ignored: both
    // passes expect the same blocks, whereas the packing slip would differ between 0 and 1.
    for (int stationery : {0, 1}) {
        SCOPED_TRACE(stationery);
        const Blocks got = write("PK", stationery, "CCREATEPKFMT");
        expect_blocks(got, purchase_challan());
        // No span map is needed, because HeadLines, ItemLines and FootLines are each the name of
        // exactly one block.
        expect_counts(got);
        expect_compiles(got);
    }
}

// The sales challan of the second edition (document type "WK") is sent the
// packing slip's writer: the same lines, "PACKING SLIP" title and all.
TEST_F(PackingSlip, SalesChallanOfTheSecondEditionGetsThePackingSlip) {
    // Stationery 0 is used so that the plain expectation applies. On pre-printed paper the third
    // row would be a blank and there would be no title to look for.
    const Blocks got = write("WK", 0, "CREATEPKFMT");
    expect_blocks(got, packing_slip_plain());
    // The plain block is stored as "Lines" and looked up as "lines", so this also relies on names
    // matching whatever their case. Index 2 is the third header row, after the two firm rows, and
    // the quotes in the search text make sure the whole title literal is found.
    EXPECT_NE(find_block(got, "lines")->lines[2].find("\"PACKING SLIP\""), std::string::npos);
}

}  // namespace challans_test
