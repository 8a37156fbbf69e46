// The purchase invoice and transfer in of the first edition, and the
// second edition's purchase return and replacement note, block by block,
// with their layout counts.
#include "formats/defaults/tradedocs_testkit.h"

namespace purchasedocs_test {

using namespace tradedocs_test;

// ---- the purchase invoice, variant "P"

std::string detailed(std::string_view call) { return "iif(Detailed, " + std::string(call) + ",NIL)"; }
// The complement of detailed(): one report line can carry both sets of calls, and the Detailed
// flag lets one set through while the other yields NIL. For example,
// summary("RROut(TotmQty,12,_RIGHT)") gives iif(!Detailed, RROut(TotmQty,12,_RIGHT),NIL). The
// single space after the first comma, with none before NIL, belongs to the expected text, so
// changing it here changes each line built with this helper.
std::string summary(std::string_view call) { return "iif(!Detailed, " + std::string(call) + ",NIL)"; }

// A code-block line of calls in one mode: "{||" first, a tab before the
// others, "}" last.
std::string mode_line(bool det, std::initializer_list<std::string_view> calls) {
    // The continuation marks and line breaks are added here because callers pass bare calls, while
    // the pieces given to L carry their own braces and ",;" marks. Three calls a, b and c in
    // detailed mode give "{||iif(Detailed, a,NIL),;", then a tab, a space and "iif(Detailed,
    // b,NIL),;", then the same for c with a closing brace and no ",;". Each of the three ends in
    // CR LF. An empty list gives an empty string, without even the braces.
    std::string s;
    // Counts the calls already written: zero picks the opening of the code block, and after its
    // increment the same counter shows whether the last call has been reached.
    size_t i = 0;
    for (std::string_view c : calls) {
        // Both conditionals need their brackets, since + binds tighter than ?:. The prefix stays
        // outside the iif(), so the code block opens once for the whole line and not once for each
        // call.
        s += (i == 0 ? "{||" : "\t ") + (det ? detailed(c) : summary(c));
        // The increment has to come before the comparison. In the summary heading with its 9
        // calls, the ninth makes i equal to 9, 9 < 9 fails and the brace closes the block; the
        // eight before it get the ",;" that continues the statement. Comparing first would see 8 <
        // 9 at the last call and leave the block open.
        s += ++i < calls.size() ? ",;\r\n" : "}\r\n";
    }
    return s;
}

// Each entry pairs a block name with its lines in order, and a line is one string even when L
// takes several pieces. A "\t" standing alone is an ordinary literal joined to the raw literal
// after it, because a raw literal would keep the backslash; a comma between them would split one
// piece in two. The two detailed headings and the detailed item line each hold 19 calls with
// matching widths, so a column is added, dropped or resized in all three. Callers edit PiHeader
// lines by index, so inserting a line there shifts their targets.
Blocks purchase_invoice() {
    return {
        {"FirstLine",
         {L({"{||Piheader:=15,Dtlline:=2,PiReturn:=0,PiRetDtl:=0,CrLine:=8,PiFooter:=5}"}), L({"**Header"})}},
        {"PiHeader",
         {L({R"~({||ROut(AllTrim(RSTPRMPT)+" No:",8),;)~", "\t RROut(mrstno,11),;",
             "\t RROut(AllTrim(mname),(PageWidth()-37)/2,_CENTER,_EXP),;",
             "\t"
             R"~( RROut("  Ph.:"+"O:"+AllTrim(mphone1)+",R:"+AllTrim(mresphone),18*1.7,_LEFT,_COMPRESS)})~"}),
          L({R"~({||ROut("CST No.:",8),;)~", "\t RROut(mcstno,11),;", "\t RROut(maddress,PageWidth()-37,_CENTER),;",
             "\t"
             R"~( RROut(" DL No.:"+mlicno,18*1.7,_LEFT,_COMPRESS)})~"}),
          L({R"~({||ROut(iif(SR=="P","P U R C H A S E     I N V O I C E","T R A N S F E R    I N"),PageWidth(),_CENTER)})~"}),
          L({"{||ROutUnderLine()}"}),
          // Line 5 exactly as stored.
          L({R"~({||ROut("Supplier : ",11),;)~", "\t RROut(msupplier,PageWidth()-53),;",
             "\t"
             R"~( RROut(" Entry No. : ",13),;)~",
             R"~(   RROut(Tran(FV(HDRTBL,"PIseqno"),"99999"),10),;)~",
             "\t"
             R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIdate")),19)})~"}),
          L({"{||ROut(Space(11),11),;", "\t RROut(mSupStation,PageWidth()-53),;",
             "\t"
             R"~( RROut(" Bill  No. : ",13),;)~",
             "\t"
             R"~( RROut(FV(HDRTBL,"PIinvno"),10),;)~",
             "\t"
             R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIinvdate")),19)})~"}),
          L({R"~({||ROut("Bill Amt.: ",11),;)~",
             "\t"
             R"~( RROut(Tran(FV(HDRTBL,"PInetamt"),"9999999.99"),PageWidth()-53),;)~",
             "\t"
             R"~( RROut(" Order No. : ",13),;)~",
             "\t"
             R"~( RROut(FV(HDRTBL,"PIordno"),10),;)~",
             "\t"
             R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIorddt")),19)})~"}),
          L({R"~({||ROut("",11),;)~",
             "\t"
             R"~( RROut("",PageWidth()-53),;)~",
             "\t"
             R"~( RROut(" GR No: ",13),;)~",
             "\t"
             R"~( RROut(FV(HDRTBL,"PIgrno"),10),;)~",
             "\t"
             R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIgrdate")),19)})~"}),
          L({R"~({||ROut("Freight  : ",11),;)~",
             "\t"
             R"~( RROut(Tran(FV(HDRTBL,"PIfreight"),"9999999.99"),PageWidth()-53),;)~",
             "\t"
             R"~( RROut(" ChallanNo : ",13),;)~",
             "\t"
             R"~( RROut(FV(HDRTBL,"PIpackno"),10),;)~",
             "\t"
             R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIpackdate")),19)})~"}),
          L({R"~({||ROut("Oth.Adj. : ",11),;)~",
             "\t"
             R"~( RROut(Tran(FV(HDRTBL,"PIothadj"),"9999999.99"),PageWidth()-53),;)~",
             "\t"
             R"~( RROut(" METHOD    : ",13),;)~",
             "\t"
             R"~( RROut(FV(HDRTBL,"PIpmname"),10),;)~",
             "\t"
             R"~( RROut(" Due Dt: "+DToC(FV(HDRTBL,"PIduedate")),19)})~"}),
          L({"{||ROutUnderLine()}"}),
          mode_line(
              true,
              {R"~(ROut("Product ",8,_LEFT,_COMPRESS))~", R"~(RROut("Product Name ",21,_LEFT,_COMPRESS))~",
               R"~(RROut("Packing ",8,_LEFT,_COMPRESS))~", "RROut(BTNAME,10,_LEFT,_COMPRESS)",
               R"~(RROut(" Bill",5,_RIGHT,_COMPRESS))~", R"~(RROut(" Free",5,_RIGHT,_COMPRESS))~",
               R"~(RROut("   Purch",8,_RIGHT,_COMPRESS))~", R"~(RROut(" Disc.",6,_RIGHT,_COMPRESS))~",
               R"~(iif(mEXFlag=="N" .and. mTDFlag=="R",NIL,RROut(iif(mTDFlag=="A"," Net Amt. ","     Unit "),,_RIGHT,_COMPRESS)))~",
               R"~(RROut("   Amount",9,_RIGHT,_COMPRESS))~", R"~(RROut("Repl ",5,_RIGHT,_COMPRESS))~",
               R"~(iif(USEEXPIRY,RROut(" Exp. ",,_LEFT,_COMPRESS),NIL))~", R"~(RROut(" Tax  ",6,_LEFT,_COMPRESS))~",
               R"~(iif(mTPFlag,RROut("  TPR",,_RIGHT,_COMPRESS),NIL))~", R"~(RROut("   Trade",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("   Sales",8,_RIGHT,_COMPRESS))~", R"~(RROut("  M.R.P.",8,_RIGHT,_COMPRESS))~",
               "RROut(AllTrim(OTHPRICE),8,_RIGHT,_COMPRESS)", R"~(RROut("     Net",8,_RIGHT,_COMPRESS))~"}),
          mode_line(
              true,
              {R"~(ROut("Code    ",8,_LEFT,_COMPRESS))~", R"~(RROut("",21,_LEFT,_COMPRESS))~",
               R"~(RROut("",8,_LEFT,_COMPRESS))~", R"~(RROut("",10,_LEFT,_COMPRESS))~",
               R"~(RROut("  Qty",5,_RIGHT,_COMPRESS))~", R"~(RROut("  Qty",5,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("    % ",6,_RIGHT,_COMPRESS))~",
               R"~(iif(mEXFlag=="N" .and. mTDFlag=="R",NIL,RROut(iif(mTDFlag=="A"," FOR T.D. ","   Excise "),,_RIGHT,_COMPRESS)))~",
               R"~(RROut("",9,_RIGHT,_COMPRESS))~", R"~(RROut(" Qty.",5,_RIGHT,_COMPRESS))~",
               R"~(iif(USEEXPIRY,RROut("  Dt. ",,_LEFT,_COMPRESS),NIL))~", R"~(RROut("",6,_LEFT,_COMPRESS))~",
               R"~(iif(mTPFlag,RROut("     ",,_RIGHT,_COMPRESS),NIL))~", R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~"}),
          mode_line(false, {R"~(ROut("PARTICULARS",21))~", R"~(RROut("PACKING ",8))~", "RROut(BTNAME,10)",
                            R"~(RROut(" QTY.+F/R ",9,_CENTER))~", R"~(iif(USEEXPIRY,RROut(" EXP. ",,_RIGHT),NIL))~",
                            R"~(RROut("RATE",8,_RIGHT))~", R"~(RROut(" DISC%",6,_RIGHT))~",
                            R"~(RROut("S.RATE",PageWidth()-78,_RIGHT))~", R"~(RROut("AMOUNT",10,_RIGHT))~"}),
          L({"{||ROutUnderLine()}"})}},
        {"DtlLine",
         {L({"**Detail  (Use mNetDisc to print Net Discount as per sales rate)"}),
          mode_line(
              true,
              {R"~(ROut(PadR(FV(STOCKTBL,"STpdcode"),7)+" ",8,_LEFT,_COMPRESS))~",
               R"~(RROut(PadR(FV(PRODTBL,"PDname"),20)+" ",21,_LEFT,_COMPRESS))~",
               R"~(RROut(PadR(mpack,7)+" ",8,_LEFT,_COMPRESS))~",
               R"~(RROut(FV(STOCKTBL,"STbhno"),10,_LEFT,_COMPRESS))~", "RROut(mQty1,5,_RIGHT,_COMPRESS)",
               "RROut(mQty2,5,_RIGHT,_COMPRESS)",
               R"~(RROut(Tran(FV(STOCKTBL,"STrate")/Max(FV(STOCKTBL,"STboxsize"),1),"99999.99"),8,_RIGHT,_COMPRESS))~",
               R"~(RROut(" "+iif(Empty(FV(STOCKTBL,"STdiscount")),Space(5),Tran(FV(STOCKTBL,"STdiscount"),"99.99")),6,_RIGHT,_COMPRESS))~",
               R"~(iif(mEXFlag=="N" .and. mTDFlag=="R",NIL,RROut(" "+Tran(FV(STOCKTBL,"STextdon")/Max(FV(STOCKTBL,"STboxsize"),1),"99999.99"),,_RIGHT,_COMPRESS)))~",
               R"~(RROut(Tran(mamt,"999999.99"),9,_RIGHT,_COMPRESS))~",
               R"~(RROut(" "+iif(Empty(FV(STOCKTBL,"STreplqty")),Space(4),Tran(FV(STOCKTBL,"STreplqty"),"9999")),5,_RIGHT,_COMPRESS))~",
               R"~(iif(USEEXPIRY,RROut(" "+mDt,,_LEFT,_COMPRESS),NIL))~",
               R"~(RROut(" "+FV(STOCKTBL,"STtxseqno"),6,_LEFT,_COMPRESS))~",
               R"~(iif(mTPFlag,RROut(" "+Tran(FV(STOCKTBL,"STdisctpr")/Max(FV(STOCKTBL,"STboxsize"),1),"9.99"),,_RIGHT,_COMPRESS),NIL))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHtprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHsprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHmrp"),"99999.99"),8,_RIGHT,_COMPRESS))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHiprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHnprice"),"99999.99"),8,_RIGHT,_COMPRESS))~"}),
          mode_line(
              false,
              {R"~(ROut(PadR(FV(PRODTBL,"PDname"),20)+" ",21))~", R"~(RROut(PadR(mPack,7)+" ",8))~",
               R"~(RROut(FV(STOCKTBL,"STBhNo"),10))~", "RROut(mQTY,iif(mqtyfont==_NORMAL,9,9*1.7),_CENTER,mqtyfont)",
               R"~(iif(USEEXPIRY,RROut(" "+mDT,,_RIGHT),NIL))~",
               R"~(RROut(Tran(FV(STOCKTBL,"STrate")/Max(FV(STOCKTBL,"STboxsize"),1),"99999.99"),8,_RIGHT))~",
               R"~(RROut(Tran(FV(STOCKTBL,"STDiscount"),"99.99"),5,_RIGHT))~",
               R"~(RROut(Tran(FV(BATCHTBL,"BHSPrice")/Max(FV(BATCHTBL,"BHboxsize"),1),"99999.99"),8,_RIGHT))~",
               R"~(RROut(Tran(mamt,"9999999.99"),10,_RIGHT))~"})}},
        {"PIReturn",
         {L({R"~(* PIReturn 5 * 2 Lines for Header, Line for Detail depend on PIRETDTL (Default 2 It Must be 2 to print CDTYPE = "C" or "D" ), 1 Line FOR Total)~"}),
          L({R"~(*{||ROut("B:Breakage E:Expiry P:Price Diff. R:Returns T:Replacement",PageWidth(),_CENTER)})~"}),
          L({R"~(*{||ROut("Particulars",30),RROut("Quantity",10,_RIGHT),RROut(" "+BTNAME,11),RROut("MRP/Rate",10,_RIGHT),RROut("Recd.Amt",12,_RIGHT)})~"})}},
        {"PIRetDtl",
         {L({R"~(*{||iif(FV(CDTBL,"CDTYPE")$"CD",ROut(FV(CDTBL,"CDTYPE")+":"+FV(CDTBL,"cdremarks"),PageWidth()-12),NIL),iif(FV(CDTBL,"CDTYPE")$"CD",RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),12,_RIGHT),NIL)})~"}),
          L({R"~(*{||iif(FV(CDTBL,"CDTYPE")$"CD",NIL,ROut(FV(CDTBL,"CDTYPE")+":"+FV(PRODTBL,"pdname"),22)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+mpack,8)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(FV(CDTBL,"cdqty"),"99999.99"),10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+FV(CDTBL,"cdbhno"),11)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(mrate,"99999.99"),10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(mscheme,10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),12,_RIGHT))})~"}),
          L({R"~(*{||ROut(iif(mCrDrAmt<0,"Less : ","Add  : ")+"Cr/Dr Note",PageWidth()-12,_RIGHT),RROut(Tran(Abs(mCrDrAmt),"9999999.99"),12,_RIGHT)})~"}),
          L({R"~(*{||ROut(iif(mReplAmt<0,"Less : ","Add  : ")+"Replacement",PageWidth()-12,_RIGHT),RROut(Tran(Abs(mReplAmt),"9999999.99"),12,_RIGHT)})~"})}},
        {"crHLine",
         {L({"* Purchase Invoice : Print Debit/Credit Notes (crline) (Use VoucherNo:mvno,Ref.V.No.:mrefvno)"}),
          L({R"~(ROut("Debit Note/Replacement/Advances",32,_LEFT,_EMPH_DS_UL) )~"}),
          L({R"~(ROut("Date",9),;)~", R"~(RROut("Description",40),;)~", R"~(RROut("Amount",12,_RIGHT))~"}),
          L({R"~(ROut(Replicate("-",8)+" ",9),;)~", R"~(RROut(Replicate("-",40)+" ",41),;)~",
             R"~(RROut(Replicate("-",12),12,_RIGHT))~"})}},
        {"crDLine",
         {L({R"~(ROut(mdate+" ",9),;)~", R"~(RROut(mremark+" ",41),;)~",
             R"~(RROut(Tran(Abs(mamt),"999999999.99"),12,_RIGHT))~"})}},
        {"crFLine",
         {L({R"~(ROut("",PageWidth()-38+25),;)~", R"~(RROut("------------",12,_RIGHT))~"}),
          L({R"~(ROut("",Pagewidth()-38),;)~", R"~(RROut(iif(crdramt<0,"Less : ","Add  : ")+"Rs.",25),;)~",
             R"~(RROut(Tran(Abs(crdramt),"999999999.99"),12,_RIGHT))~"}),
          L({"{||.t.}"}), L({"**Footer"})}},
        {"PiFooter",
         {L({"{||ROutUnderLine()}"}),
          L({"{||" + detailed(R"~(ROut(" T O T A L ",40,_LEFT,_COMPRESS))~") + ",;",
             "\t " + detailed("RROut(totmQty,14,_RIGHT,_COMPRESS)") + ",;",
             "\t " + detailed(R"~(RROut("",13,_LEFT,_COMPRESS))~") + ",;",
             "\t " +
                 detailed(R"~(RROut(iif(Empty(totamt),Space(10),Tran(totamt,"9999999.99")),11,_RIGHT,_COMPRESS))~") +
                 ",;",
             "\t " + detailed(R"~(RROut(" Net Amt.:",10,_RIGHT,_COMPRESS))~") + ",;",
             "\t " + detailed(R"~(RROut(Tran(mnetamt,"9999999.99"),11,_RIGHT,_COMPRESS))~") + ",;",
             "\t " + summary(R"~(ROut(" T O T A L",PageWidth()-52))~") + ",;",
             "\t " + summary("RROut(TotmQty,12,_RIGHT)") + ",;",
             "\t " + summary(R"~(RROut("       Net Amt : ",18))~") + ",;",
             "\t " + summary(R"~(RROut(Tran(mNetAmt,"99999999.99"),11,_RIGHT))~") + ",;",
             "\t " + summary(R"~(RROut(Tran(TotAmt,"99999999.99"),11,_RIGHT))~") + "}"}),
          L({"{||ROutUnderLine()}"}), L({R"~({||Rout("")})~"}), L({R"~({||Rout("")})~"}), L({"***End Of File"})}},
    };
}

// CrLine covers the three debit-note blocks; it is the room the note
// section takes, not the entries of one block.
const std::set<std::string> kNoteSection = {"CrLine"};

using PurchaseInvoice = DefaultFormats;

// PurchaseInvoice and PurchaseReturn are two aliases of the same fixture class, so the suites
// differ in name but share whatever DefaultFormats sets up. This test compares against
// purchase_invoice() unedited, which makes variant "P" the base from which the transfer in is
// described.
TEST_F(PurchaseInvoice, PurchaseVariantPrintsFreightAndAdjustment) {
    const Blocks got = write("PI", 0, "CREATEPRFMT", Value("P"));
    expect_blocks(got, purchase_invoice());
    // The numbers assigned in FirstLine have to agree with the blocks. Piheader:=15 matches the
    // fifteen lines of PiHeader, with the headings of both modes included although a printout uses
    // one mode. Dtlline:=2 matches the detailed and the summary item line, without the "**"
    // comment above them, and PiFooter:=5 leaves out the closing "***" line. A line added to one
    // of these blocks therefore needs its number raised too. CrLine is passed separately because
    // no block bears that name: the notes are spread over crHLine, crDLine and crFLine.
    expect_counts(got, {}, kNoteSection);
    expect_compiles(got);
    // The blocks of the returns hold their comments only.
    EXPECT_EQ(counted_lines(*find_block(got, "PIReturn")), 0);
    // The four lines of PIRetDtl all begin with "*", in keeping with PiRetDtl:=0 in FirstLine.
    // Checking the raw size shows that the lines are still written as comments and have not simply
    // been dropped, which a count of zero alone could not tell apart.
    EXPECT_EQ(find_block(got, "PIRetDtl")->lines.size(), 4u);
}

// The transfer in is described as the purchase invoice with two header lines replaced, so a change
// to purchase_invoice() reaches both tests. Whatever is not replaced below is expected to be the
// same in both variants, the bill amount and the GR line among it.
TEST_F(PurchaseInvoice, TransferInLeavesFreightAndAdjustmentBlankAtTheirWidths) {
    // A fresh set of blocks is built for this test, so the edits below cannot leak into the
    // expectation of the purchase variant.
    Blocks want = purchase_invoice();
    // This has to be a reference: the assignments below must land in want itself, and a copy of
    // the vector would be edited and then thrown away, leaving the purchase text as the
    // expectation.
    std::vector<std::string>& head = lines_of(want, "PiHeader");
    // Index 8, counted from zero, is the freight line. Its first two fields lose their text but
    // keep the widths 11 and PageWidth()-53, so the challan number and date stay in their columns.
    // The five widths add up to the page: 11 + (PageWidth()-53) + 13 + 10 + 19 = PageWidth(),
    // which on a page of 80 is 11 + 27 + 13 + 10 + 19 = 80.
    head[8] = L({R"~({||ROut("",11),;)~",
                 "\t"
                 R"~( RROut("",PageWidth()-53),;)~",
                 "\t"
                 R"~( RROut(" ChallanNo : ",13),;)~",
                 "\t"
                 R"~( RROut(FV(HDRTBL,"PIpackno"),10),;)~",
                 "\t"
                 R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIpackdate")),19)})~"});
    // Index 9 is the adjustment line, blanked in the same way, while the payment method and due
    // date on its right half remain. Lines are assigned over and not erased, so the header still
    // has fifteen lines and Piheader:=15 in FirstLine needs no edit.
    head[9] = L({R"~({||ROut("",11),;)~",
                 "\t"
                 R"~( RROut("",PageWidth()-53),;)~",
                 "\t"
                 R"~( RROut(" METHOD    : ",13),;)~",
                 "\t"
                 R"~( RROut(FV(HDRTBL,"PIpmname"),10),;)~",
                 "\t"
                 R"~( RROut(" Due Dt: "+DToC(FV(HDRTBL,"PIduedate")),19)})~"});
    // The title still follows the series when the invoice prints.
    const Blocks got = write("PI", 1, "CREATEPRFMT", Value("I"));
    expect_blocks(got, want);
    expect_counts(got, {}, kNoteSection);
    expect_compiles(got);
}

// ---- the second edition's purchase return ("T") and replacement note ("M")

std::string bar = "BarOut(_BAR,1)";

// The raw literals need the ~ delimiter: the phone row contains "(O)", and its bracket followed by
// a quote would end a plain R"( literal early. The frame is drawn from a left cell of 56 and a
// right cell of PageWidth()-59, plus three bar characters, which together make PageWidth().
// HeadLines:=12 stands for the thirteen entries of its block less the leading "**" comment. The
// shared string bar is only read here, and without_the_note() relies on the order of the lines in
// HeadLines, BFLines and FootLines.
Blocks debit_note() {
    return {
        {"FirstLine",
         {L({"{|| HeadLines:=12, CfLines:=2,BfLines:=3,ReplHeadLines:=1,ReplFootLines:=1,ItemLines:=1, "
             "FootLines:=11}"})}},
        {"HeadLines",
         {L({"**Header"}), L({"ROut(AllTrim(mName)           ,PageWidth()/2 ,_CENTER,_EXP)"}),
          L({R"~(ROut(AllTrim(RSTPRMPT)+" No:",07,_LEFT,_NORMAL),;)~", "RROut(mRstNo,11,_LEFT,_NORMAL),;",
             R"~(RROut("",1,_LEFT,_NORMAL),;)~", "RROut(AllTrim(mAddress),PageWidth()-39,_CENTER,_NORMAL),;",
             R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("Phone:"+"(O)",09,_LEFT,_COMPRESS),;)~",
             "RROut(AllTrim(mPhone1),10,_RIGHT,_COMPRESS),;", R"~(RROut(",(R)",4,_LEFT,_COMPRESS),;)~",
             "RROut(AllTrim(mResPhone),6,_RIGHT,_COMPRESS)"}),
          L({R"~(ROut("CST No: ",08,_LEFT,_NORMAL),;)~", "RROut(mCstNo,10,_LEFT,_NORMAL),;",
             R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("DEBIT NOTE",PageWidth()-37,_CENTER,_NORMAL),;)~",
             R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("DL No.: ",08,_LEFT,_COMPRESS),;)~",
             "RROut(AllTrim(mLicNo),19,_RIGHT,_COMPRESS)"}),
          L({R"~(ROut("",19,_LEFT,_NORMAL),;)~", R"~(RROut("===========",PageWidth()-37,_CENTER,_NORMAL))~"}),
          L({R"~(ROut(""),;)~", "BarOut(_TLCBAR,1),;", "BarOut(_HZBAR,56),;", "BarOut(_TBAR,1),;",
             "BarOut(_HZBAR,PageWidth()-59),;", "BarOut(_TRCBAR,1)"}),
          L({R"~(ROut(""),;)~", bar + ",;", R"~(RROut("M/s ",4,_LEFT,_NORMAL),;)~",
             "RROut(AllTrim(mPartyName),31,_LEFT,_NORMAL),;", R"~(RROut("",21,_LEFT,_NORMAL),;)~", bar + ",;",
             R"~(RROut("Debit Note No:",14,_LEFT,_NORMAL),;)~", "RROut(mRetSeqNo,07,_LEFT,_NORMAL),;",
             R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", bar}),
          L({R"~(ROut(""),;)~", bar + ",;", R"~(RROut(AllTrim(mSupAdd1)+", ",31,_LEFT,_NORMAL),;)~",
             "RROut(AllTrim(mSupAdd2),25,_LEFT,_NORMAL),;", bar + ",;", R"~(RROut("Date  : ",8,_LEFT,_NORMAL),;)~",
             "RROut(DtWords(mRetDate),11,_LEFT,_NORMAL),;", R"~(RROut("",1,_LEFT,_NORMAL),;)~",
             R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", bar}),
          L({R"~(ROut(""),;)~", bar + ",;", "RROut(mPartyStation,56,_LEFT,_NORMAL),;", bar + ",;",
             R"~(RROut("",8,_LEFT,_NORMAL),;)~", R"~(RROut("",11,_LEFT,_NORMAL),;)~",
             R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", bar}),
          L({R"~(ROut(""),;)~", bar + ",;",
             R"~(RROut(iif(!Empty(mRefNo),Space(4)+"Ref. No. : "+mRefNo,""),56,_LEFT,_NORMAL),;)~", bar + ",;",
             R"~(RROut(iif(!Empty(mRefNo),"RefDt.: ",""),8,_LEFT,_NORMAL),;)~",
             R"~(RROut(iif(!Empty(mRefNo),DtWords(mRefDate),""),11,_LEFT,_NORMAL),;)~",
             R"~(RROut("",PageWidth()-78,_LEFT,_NORMAL),;)~", bar}),
          L({R"~(ROut(""),;)~", "BarOut(_BLCBAR,1),;", "BarOut(_HZBAR,56),;", "BarOut(_INVTBAR,1),;",
             "BarOut(_HZBAR,PageWidth()-59),;", "BarOut(_BRCBAR,1)"}),
          L({R"~(ROut("Particulars",PartWidth,_LEFT,_NORMAL),;)~", R"~(RROut("Packing",7,_LEFT,_NORMAL),;)~",
             R"~(RROut("Qty",8,_RIGHT,_NORMAL),;)~", "RROut(BHPRMPT,10,_LEFT,_NORMAL),;",
             R"~(iif(USEEXPIRY,RROut("Expiry",6,_LEFT,_NORMAL),.t.),;)~", R"~(RROut("Scheme",11,_RIGHT,_NORMAL),;)~",
             R"~(RROut("Disc",5,_RIGHT,_NORMAL),;)~", R"~(RROut("Rate",STRATEWIDTH,_RIGHT,_NORMAL),;)~",
             R"~(RROut("Amount",STRATEWIDTH,_RIGHT,_NORMAL))~"}),
          L({"ROutUnderLine()"})}},
        {"CFLines",
         {L({"** Carry Forward Lines : CfLines "}), L({"ROutUnderLine()"}),
          L({R"~(ROut("Continued on "+Str(PageCount()+1,3),PageWidth()-1,_RIGHT,_NORMAL))~"})}},
        {"BFLines",
         {L({"** Borrow Forward Lines : BFLines "}), L({R"~(ROut(""))~"}),
          L({R"~(ROut("",18,_LEFT,_NORMAL),;)~",
             R"~(RROut("DEBIT NOTE NO:"+mRetSeqNo,PageWidth()-36,_CENTER,_NORMAL),;)~",
             R"~(RROut("Continued from "+Str(PageCount()-1,3),18,_RIGHT,_NORMAL))~"}),
          L({"ROutUnderLine()"})}},
        {"ReplHeadLines",
         {L({"** Replacement Header : ReplHeadLines "}),
          L({R"~(ROut("Detail Of Goods Issued for Replacement",,_LEFT,_EXP_COMP))~"})}},
        {"ReplFootLines",
         {L({"** Replacement Header : ReplFootLines "}),
          L({R"~(ROut("Detail Of Goods Received as Replacement",,_LEFT,_EXP_COMP))~"})}},
        {"ItemLines",
         {L({"**Item Lines :  mQty1,mQty2"}),
          L({R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_NORMAL),;)~", "RROut(mQty,8,_RIGHT,_NORMAL),;",
             R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_NORMAL),;)~",
             // The expiry column exactly as stored.
             "iif(USEEXPIRY,RROut(mExpDt    ,6 ,_LEFT ,_NORMAL),.t.),;", "RROut(mScheme,11,_RIGHT,_NORMAL),;",
             R"~(RROut(Trans(FV(STOCKTBL,"DISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)~",
             "RROut(mRate,STRATEWIDTH,_RIGHT,_NORMAL),;", "RROut(mAmt,STRATEWIDTH,_RIGHT,_NORMAL)"})}},
        {"FootLines",
         {L({"**Footer Lines :  "}), L({R"~(ROut("----------",PageWidth(),_RIGHT,_NORMAL))~"}), L({" "}),
          L({"ROut(mAdjDtlStr,47,_LEFT,_NORMAL),;", R"~(RROut("Debit Note Total     ",22,_LEFT,_NORMAL),;)~",
             R"~(RROut(Tran(TotCdAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL))~"}),
          L({R"~(iif(FV(RETHDRTBL,"POSTAC"),ROut("",47,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(FV(RETHDRTBL,"POSTAC"),RROut("Tax Amount",22,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(FV(RETHDRTBL,"POSTAC"),RROut(Tran(mTaxAmt+mScAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL),NIL))~"}),
          L({R"~(iif(TotCdAmt<>mNetCdAmt,ROut("",47,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(TotCdAmt<>mNetCdAmt,RROut("",22,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(TotCdAmt<>mNetCdAmt,RROut("----------",PageWidth()-69,_RIGHT,_NORMAL),NIL))~"}),
          L({R"~(iif(TotCdAmt<>mNetCdAmt,ROut(mCalcStr,47,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(TotCdAmt<>mNetCdAmt,RROut("Debit Amount",22,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(TotCdAmt<>mNetCdAmt,RROut(Tran(mNetCdAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL),NIL))~"}),
          L({"ROutUnderLine()"}),
          L({R"~(ROut(" "+"B:Breakage"+iif(USEEXPIRY," E:Expiry","")+" R:Purchase Return"+" P:Price Difference",PageWidth()-2,_CENTER,_NORMAL))~"}),
          L({R"~(ROut("For "+AllTrim(mName),PageWidth()-2,_RIGHT,_NORMAL))~"}), L({R"~(ROut(""))~"}),
          L({R"~(ROut(""))~"}), L({"ROut(AllTrim(mSignAuth),PageWidth()-2,_RIGHT,_NORMAL)"})}},
        {"RecdFooterLines",
         {L({"* Recd. Footer 3 (CnTotItems:Total Received Items)"}),
          L({R"~({||   ROut("----------",PageWidth(),_RIGHT) })~"}),
          L({R"~({||ROut("Total Issued Items "+Trans(CnTotItems,"999"),25),;)~",
             R"~(   RROut("Total Value of Goods Issued",PageWidth()-36),;)~",
             R"~(   RROut(Tran(mRetAmt,"9999999.99"),10,_RIGHT) })~"}),
          L({"{||ROut(mAdjDtlStr,PageWidth()-10),;", R"~(   RROut("----------",10,_RIGHT) })~"})}},
        {"RPFooterLines",
         {L({"* RPFooter 3 (CnTotItems:Total Replaced Items)"}),
          L({R"~({||   ROut("----------",PageWidth(),_RIGHT) })~"}),
          L({R"~({||ROut("Total Replaced Items "+Trans(CnTotItems,"999"),25),;)~",
             R"~(   RROut("Total Value of Goods Replaced ",PageWidth()-36),;)~",
             R"~(   RROut(Tran(mReplAmt,"9999999.99"),10,_RIGHT) })~"}),
          L({"{||ROut(mAdjDtlStr,PageWidth()-10),;", R"~(   RROut("----------",10,_RIGHT) })~"})}},
    };
}

// The replacement note's footer: the amounts issued, received back and the
// difference, each when there is one.
std::vector<std::string> replacement_totals(const char* issued, const char* received) {
    // Builds one amount row as three calls: an empty field of 47, a caption of 22 and the amount
    // in PageWidth()-69. Since 47 + 22 = 69, the row fills the page and its amount lines up under
    // the footer's other right-aligned figures.
    auto row = [](const char* cond, const std::string& caption, const char* amount) {
        // All three calls of a row get the same condition, so the row prints whole or not at all;
        // a condition on the amount alone would leave its caption standing without a figure.
        const std::string c = std::string("iif(") + cond + ",";
        // With the condition mRetAmt<>0, the first piece becomes
        // iif(mRetAmt<>0,ROut("",47,_LEFT,_NORMAL),NIL),; and the next two repeat that prefix
        // around RROut. The caption is put between quotes as it stands, so it must not contain a
        // double quote itself.
        return L({c + R"~(ROut("",47,_LEFT,_NORMAL),NIL),;)~", c + "RROut(\"" + caption + "\",22,_LEFT,_NORMAL),NIL),;",
                  c + "RROut(" + amount + ",PageWidth()-69,_RIGHT,_NORMAL),NIL)"});
    };
    // The order here is the printed order, and the caller inserts the rows unchanged. The received
    // amount is tested and printed through Abs(), so it shows no minus sign, while the difference
    // is formatted directly and keeps its sign.
    return {row("mRetAmt<>0", issued, R"~(Tran(mRetAmt,"9999999.99"))~"),
            row("Abs(mReplAmt)<>0", received, R"~(Tran(Abs(mReplAmt),"9999999.99"))~"),
            row("mNetCdAmt<>0", "Difference Amount", R"~(Tran(mNetCdAmt,"9999999.99"))~")};
}

// The lines that tell the note from the replacement note and from a
// letter that is neither.
Blocks without_the_note(Blocks b, const char* title, const char* number, const char* continued,
                        const char* legend_end) {
    // The parameter b is a copy, so the caller's blocks stay as they were. The new line differs
    // from the debit note's in one number, FootLines:=10 in place of 11, and that number must
    // match what the footer edits at the end of this function leave behind.
    lines_of(b, "FirstLine")[0] =
        L({"{|| HeadLines:=12, CfLines:=2,BfLines:=3,ReplHeadLines:=1,ReplFootLines:=1,ItemLines:=1, FootLines:=10}"});
    // The "**Header" comment is entry 0, which makes 3 the CST row with the title, 6 the M/s row
    // with the number caption and 9 the reference row. Row 9 splits the single field of 56 into 25
    // + 9 + 22 = 56, so the bar between the two cells does not move. Each edit replaces one entry
    // with one entry, and HeadLines:=12 stays right.
    std::vector<std::string>& head = lines_of(b, "HeadLines");
    // The title is centred in a field of PageWidth()-37 whatever its length, so the licence number
    // after it keeps its place. The std::string conversion is needed because two C string pointers
    // cannot be joined with +; title, number and legend_end must therefore not be null.
    head[3] =
        L({R"~(ROut("CST No: ",08,_LEFT,_NORMAL),;)~", "RROut(mCstNo,10,_LEFT,_NORMAL),;",
           R"~(RROut("",1,_LEFT,_NORMAL),;)~", "RROut(\"" + std::string(title) + "\",PageWidth()-37,_CENTER,_NORMAL),;",
           R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("DL No.: ",08,_LEFT,_COMPRESS),;)~",
           "RROut(AllTrim(mLicNo),19,_RIGHT,_COMPRESS)"});
    head[6] = L({R"~(ROut(""),;)~", bar + ",;", R"~(RROut("M/s ",4,_LEFT,_NORMAL),;)~",
                 "RROut(AllTrim(mPartyName),31,_LEFT,_NORMAL),;", R"~(RROut("",21,_LEFT,_NORMAL),;)~", bar + ",;",
                 "RROut(\"" + std::string(number) + "\",14,_LEFT,_NORMAL),;", "RROut(mRetSeqNo,07,_LEFT,_NORMAL),;",
                 R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", bar});
    // The reference beside the replacement date.
    head[9] = L({R"~(ROut(""),;)~", bar + ",;",
                 R"~(RROut(iif(!Empty(mRefNo),Space(4)+"Ref. No. : "+mRefNo,""),25,_LEFT,_NORMAL),;)~",
                 R"~(RROut(iif(!Empty(mRefNo)," RefDt.: ",""),09,_LEFT,_NORMAL),;)~",
                 R"~(RROut(iif(!Empty(mRefNo),DtWords(mRefDate),""),22,_LEFT,_NORMAL),;)~", bar + ",;",
                 R"~(RROut("ReplDt: ",8,_LEFT,_NORMAL),;)~", "RROut(DtWords(mReplDate),,_LEFT,_NORMAL),;",
                 R"~(RROut("",PageWidth()-78,_LEFT,_NORMAL),;)~", bar});
    // Entry 2 is the row that repeats the document number on a following page; the "**" comment
    // and an empty row come before it.
    std::vector<std::string>& bf = lines_of(b, "BFLines");
    // The parameter continued is the one that may be null, and the test has to come before the
    // std::string conversion, which must not be given a null pointer. Without it the centred call
    // is left out altogether, not printed with an empty caption. With it the widths are 18 +
    // (PageWidth()-36) + 18, the whole page. Either way the row remains one line, so BFLines:=3
    // holds.
    if (continued)
        bf[2] = L({R"~(ROut("",18,_LEFT,_NORMAL),;)~",
                   "RROut(\"" + std::string(continued) + "\"+mRetSeqNo,PageWidth()-36,_CENTER,_NORMAL),;",
                   R"~(RROut("Continued from "+Str(PageCount()-1,3),18,_RIGHT,_NORMAL))~"});
    else
        bf[2] = L({R"~(ROut("",18,_LEFT,_NORMAL),;)~",
                   R"~(RROut("Continued from "+Str(PageCount()-1,3),18,_RIGHT,_NORMAL))~"});
    // The footer edits depend on their order: the erase and insert use positions of the debit
    // note's footer, while the legend further down is addressed by its position after both. The
    // reference stays valid throughout, because it names the vector and not an element of it.
    std::vector<std::string>& foot = lines_of(b, "FootLines");
    const std::vector<std::string> totals = replacement_totals("Total Issued Amount", "Total Repl.Recd Amount");
    // Removes entries 2 to 6, the end of the range being exclusive: the blank line, the debit note
    // total, the tax amount, the dashes and the debit amount. The comment, the first row of dashes
    // and everything from the underline onwards stay, which takes the footer from 13 entries to 8.
    foot.erase(foot.begin() + 2, foot.begin() + 7);
    // begin() is asked for again because the erase invalidated iterators from that position on.
    // The three rows go between the dashes and the underline and bring the footer to 11 entries;
    // less the "**" comment that is 10, the FootLines value set above. The rows count even though
    // each may print nothing when its amount is zero.
    foot.insert(foot.begin() + 2, totals.begin(), totals.end());
    // After the insertion the underline is entry 5 and the legend entry 6. The text in legend_end
    // is spliced in as code, right behind a closing quote, so it has to bring its own plus sign
    // and quotes: +" M:Repl.Received" extends the string expression, and the page width then
    // follows as the next argument.
    foot[6] = L({std::string(R"~(ROut(" "+"B:Breakage"+iif(USEEXPIRY," E:Expiry","")+" R:Purchase Return")~") +
                 legend_end + ",PageWidth()-2,_CENTER,_NORMAL)"});
    // The names, number and order of the blocks are those of the debit note; only lines inside
    // four of them were changed. RecdFooterLines and RPFooterLines pass through untouched.
    return b;
}

using PurchaseReturn = DefaultFormats;

// The letter "T" is held against debit_note() unedited, which is also the base for the other
// letters, so a failure here usually means the shared layout has changed and the next test will
// fail with it.
TEST_F(PurchaseReturn, DebitNoteOfTheReturnToTheSupplier) {
    const Blocks got = write("PR", 0, "CCREATEPRFMT", Value("T"));
    // In this footer FootLines:=11 stands for 13 entries: the leading "**" comment and the entry
    // holding a single space are left out of the number.
    expect_blocks(got, debit_note());
    // The blank line of the footer is no row of its own.
    expect_counts(got);
    expect_compiles(got);
}

// A table drives the same three checks for each letter. The rows "X" and "" hold identical
// expectations, which pins down that an unrecognised letter is treated like an empty one and does
// not fall back to the debit note.
TEST_F(PurchaseReturn, ReplacementNoteAndALetterOfNeither) {
    struct Case {
        const char* letter;
        const char* title;
        const char* number;
        // Null means that the continuation row has no centred number at all; without_the_note()
        // tests for it before using the text.
        const char* continued;
        // A fragment of report code and not plain text: it is pasted behind a string expression,
        // so when present it must begin with a plus sign.
        const char* legend_end;
    };
    const Case cases[] = {
        {"M", "REPLACEMENT NOTE", "Repl. Note No:", "REPLACEMENT NOTE NO:", R"~(+" M:Repl.Received")~"},
        {"X", "", "Entry No:", nullptr, ""},
        {"", "", "Entry No:", nullptr, ""},
    };
    for (const Case& c : cases) {
        // Adds the letter to the message of any failure inside this pass, since the checks below
        // are the same source lines for all three cases.
        SCOPED_TRACE(c.letter);
        const Blocks got = write("PL", 0, "CCREATEPRFMT", Value(c.letter));
        // debit_note() is called anew in each pass and handed over by value, so one case's
        // replacements never pile up on another's. That matters for the footer, where erasing and
        // inserting twice would hit different lines the second time.
        expect_blocks(got, without_the_note(debit_note(), c.title, c.number, c.continued, c.legend_end));
        // The shortened footer is checked against its own FootLines:=10 here, which catches a row
        // added to replacement_totals() without a matching change to that number.
        expect_counts(got);
        expect_compiles(got);
    }
}

}  // namespace purchasedocs_test
