// The second edition's wholesale layouts: the wholesale invoice with the
// footer rows its sales tax types call for, the sales challan, the sales
// order and the wholesale credit and replacement notes.
#include "formats/defaults/tradedocs_testkit.h"

namespace wholesale_test {

using namespace tradedocs_test;

// This cell border is one call without a line ending. Rows add ",;" to it when another call
// follows and use it bare when it closes the row, so the constant itself must stay free of both.
const std::string kBar = "BarOut(_BAR,1)";

// Joins the three parts without blanks, because the result is compared with the written text
// character by character. when("Finished","ROutUnderLine()","NIL") gives
// "iif(Finished,ROutUnderLine(),NIL)". The caller adds the ",;" that carries the statement on to
// the next line.
std::string when(std::string_view cond, std::string_view call, std::string_view otherwise) {
    return "iif(" + std::string(cond) + "," + std::string(call) + "," + std::string(otherwise) + ")";
}

// ---- WS

// The footer's total rows: the empty left part, then caption and amount on
// the last page.
std::string total_row(const char* caption, const char* amount) {
    // Both arguments go into the text as source code. A caption that is a literal therefore has to
    // bring its own double quotes, while the amount is a bare variable name. The left part leaves
    // 26 columns free, 17 for the caption and 9 for the amount, which is also the length of the
    // picture "999999.99". Before the last page the two iif calls yield .T. and print nothing.
    return L({R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL),;)~",
              "iif(Finished,RROut(" + std::string(caption) + ",17,_LEFT,_NORMAL),.T.),;",
              "iif(Finished,RROut(Tran(" + std::string(amount) + R"~(,"999999.99"),9,_RIGHT,_NORMAL),.T.))~"});
}

// Spells out the whole layout the WS writer should give. The flags add footer rows, but foot is
// copied as it stands into FootLines:= and is not worked out from them, so the caller has to keep
// the two in step: "10" with neither flag, one more for each flag that is set.
Blocks wholesale_invoice(const char* foot, bool abatement, bool surcharge) {
    // The first entry is a comment line and does not count as a row. Without the optional rows ten
    // remain: note, rule, amount in words, discount, tax, other adjustments, "Continued on", net
    // amount, rule and jurisdiction. A text too long for its column is printed compressed in 1.7
    // times the width: on a page of 80 the column is 54, so 55 characters go compressed into a
    // width of 91.8.
    std::vector<std::string> footer = {
        L({"* Footer Lines :(Variables:TotMrpTaxable,TxmAmt,TxmDisc,TxTotAmt,TxmAbtAmt,TxmDiscAmt,TxmCrDrAmt,TxmTaxAmt,"
           "TxmScAmt,TxmNetAmt)"}),
        L({R"~(ROut(iif(Finished,PadR(mNote,PageWidth()),"")))~"}), L({"ROutUnderLine()"}),
        L({R"~(iif(Finished,ROut(mAmtWords,(PageWidth()-26)*iif(Len(mAmtWords)>PageWidth()-26,1.7,1),_LEFT,iif(Len(mAmtWords)>PageWidth()-26,_COMPRESS,_NORMAL)),ROut("",PageWidth()-26,_LEFT,_NORMAL)),;)~",
           R"~(RROut(iif(Finished,"","Total c/f "),17,_LEFT,_NORMAL),;)~",
           R"~(RROut(Tran(TotAmt,"999999.99"),9,_RIGHT,_NORMAL))~"})};
    // The place in the vector is the place on the paper: the overheads stand between the running
    // total and the discount.
    if (abatement) footer.push_back(total_row(R"~("ADD  OVERHEADS")~", "mAbtAmt"));
    // The discount row does not depend on the tax types and is there in each variant.
    footer.push_back(total_row(R"~("LESS DISCOUNT")~", "mDiscAmt"));
    // The tax row: one code block over three lines, closed.
    footer.push_back(L(
        {R"~({|| iif(Finished,ROut(TaxString,(PageWidth()-26)*iif(Len(TaxString)>PageWidth()-26,1.7,1),_LEFT,iif(Len(TaxString)>PageWidth()-26,_COMPRESS,_NORMAL)),ROut("",PageWidth()-26,_LEFT,_NORMAL)),;)~",
         R"~(iif(Finished,RROut("ADD   "+RSTPRMPT,17,_LEFT,_NORMAL),.T.),;)~",
         R"~(iif(Finished,RROut(Tran(mTaxAmt,"999999.99"),9,_RIGHT,_NORMAL),.T.)})~"}));
    // The surcharge follows the tax row, so with both flags set the two optional rows are not next
    // to each other.
    if (surcharge) footer.push_back(total_row(R"~("ADD  SURCHARGE ")~", "mScAmt"));
    // The five closing rows are the same in each variant. The adjustment row prints the amount
    // without its sign and puts the sign in the caption: mOthAdj 5 and mcrdramt 8 make -3, printed
    // as "LESS OTHER ADJ." with 3.00. A difference of zero also reads "LESS". The "Continued on"
    // row works the other way round from the totals and prints on pages before the last.
    for (const std::string& l :
         {L({R"~(iif(Finished,ROut("For "+AllTrim(mName),PageWidth()-26,_LEFT,_NORMAL),.T.),;)~",
             R"~(iif(Finished,RROut(iif((mOthAdj-mcrdramt)<=0,"LESS ","ADD  ")+"OTHER ADJ.",17,_LEFT,_NORMAL),.T.),;)~",
             R"~(iif(Finished,RROut(Tran(Abs(mOthAdj-mcrdramt),"99999.99"),9,_RIGHT,_NORMAL),.T.))~"}),
          L({R"~(iif(!Finished,ROut("Continued on "+Str(PageCount()+1,2),PageWidth()/2,_RIGHT,_EXP),.T.))~"}),
          L({R"~(ROut("",PageWidth()-26,_LEFT,_NORMAL),;)~", R"~(iif(Finished,RROut("NET AMT.",8,,_DS),.T.),;)~",
             R"~(iif(Finished,RROut(Tran(mNetAmt,"999999.99"),9,_RIGHT,_EXP),.T.))~"}),
          L({"ROutUnderLine()"}),
          L({R"~(ROut("All Subject to "+AllTrim(mStation)+" Jurisdiction Only.",PageWidth()-13,_LEFT,_NORMAL),;)~",
             R"~(RROut(" E. & O. E.",13,_RIGHT,_NORMAL))~"})})
        footer.push_back(l);
    // Condition text for the third address row, where it picks between the due date and blanks. It
    // is used twice, once for the label of 8 columns and once for the date of 10, so the cell
    // stays 18 wide in either case, like the bars above and below it.
    const char* credit = R"~(FV(INVHDRTBL,"PYMTMODE")=="R")~";
    // HeadLines:=12 counts the rows after the "**Header" comment entry. Rows that may have nothing
    // to print are still part of the layout, which keeps the count fixed. The two address rows
    // show this: up to 135 characters, both addresses go into the first row and the second is
    // printed empty; beyond that each address gets its own row. The brought-forward row prints
    // when lStart is false.
    return {
        {"FirstLine",
         {L({std::string("{|| HeadLines:=12, ItemLines:=1, RetHLines:=2, RetDlines:=1,RetFootLines:=1,PrnShdCode:=.f.,"
                         "FootLines:=") +
             foot + "}"})}},
        {"HeadLines",
         {L({"**Header"}),
          L({R"~(ROut(AllTrim(RSTPRMPT)+" No.: ",8,_LEFT,_NORMAL),;)~", "RROut(mRstNo,11,_LEFT,_NORMAL),;",
             "RROut(AllTrim(mName),(PageWidth()-37)/2,_CENTER,_EXP),;",
             R"~(RROut(Space(2)+"Ph.:"+"O:"+PadL(AllTrim(mPhone1),10)+",R:"+PadL(AllTrim(mResPhone),8),18*1.7,_LEFT,_COMPRESS))~"}),
          L({R"~(ROut("CST No.: ",9,_LEFT,_NORMAL),;)~", "RROut(mCstNo,10,_LEFT,_NORMAL),;",
             "RROut(mAddress,PageWidth()-37,_CENTER,_NORMAL),;", R"~(RROut("DL No. "+":",8,_LEFT,_NORMAL),;)~",
             "RROut(AllTrim(mLicNo),10,_LEFT,_NORMAL)"}),
          L({"iif(Len(mAddress1+mAddress2)<=135,ROut(mAddress1+mAddress2,PageWidth()*1.7,_CENTER,_COMPRESS),"
             "ROut(mAddress1,PageWidth()*1.7,_CENTER,_COMPRESS))"}),
          L({R"~(iif(Len(mAddress1+mAddress2)<=135,ROut(""),ROut(mAddress2,PageWidth()*1.7,_CENTER,_COMPRESS)))~"}),
          // Row 5: the page continued from in place of the last bar.
          L({R"~(ROut(""),;)~", "BarOut(_TLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-33),;", "BarOut(_TBAR,1),;",
             "BarOut(_HZBAR,12),;", "BarOut(_TBAR,1),;",
             R"~(iif(lStart,BarOut(_HZBAR,18),RROut("Continued From "+Str(PageCount()-1,2),18,_LEFT,_NORMAL)),;)~",
             "BarOut(_TRCBAR,1)"}),
          L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut("M/s ",4,_LEFT,_NORMAL),;)~",
             R"~(RROut(AllTrim(FV(CUMSTTBL,"CUNAME")),PageWidth()-54,_LEFT,_NORMAL),;)~",
             R"~(RROut("DL No."+":",7,_LEFT,_NORMAL),;)~",
             R"~(iif(Len(AllTrim(FV(CUMSTTBL,"DLNO")))>10,RROut(FV(CUMSTTBL,"DLNO"),17,_LEFT,_COMPRESS),RROut(FV(CUMSTTBL,"DLNO"),10,_LEFT,_NORMAL)),;)~",
             kBar + ",;",
             "iif(Len(AllTrim(mPymtMode))<=6,RROut(mPymtMode,6,_CENTER,_EXP),RROut(mPymtMode,12,_CENTER,_NORMAL)),;",
             kBar + ",;", R"~(RROut("Bill No.",,_LEFT,_NORMAL),;)~", "RROut(mInvSeqNo,10,_LEFT,_NORMAL),;", kBar}),
          L({R"~(ROut(""),;)~", kBar + ",;", "RROut(Space(4),,_LEFT,_NORMAL),;",
             R"~(RROut(AllTrim(FV(CUMSTTBL,"ADDRESS1"))+" "+AllTrim(FV(CUMSTTBL,"ADDRESS2")),PageWidth()-37,_LEFT,_NORMAL),;)~",
             kBar + ",;", R"~(RROut("("+AllTrim(FV(INVHDRTBL,"CUCD"))+")",12,_CENTER,_NORMAL),;)~", kBar + ",;",
             R"~(RROut("Date :  ",,_LEFT,_NORMAL),;)~", "RROut(DToC(mInvDate),,_LEFT,_NORMAL),;", kBar}),
          L({R"~(ROut(""),;)~", kBar + ",;", "RROut(Space(4),,_LEFT,_NORMAL),;",
             R"~(RROut(AllTrim(FV(CUMSTTBL,"ADDRESS3"))+" "+AllTrim(FV(CUMSTTBL,"STATION")),PageWidth()-37,_LEFT,_NORMAL),;)~",
             kBar + ",;", R"~(RROut("",12,_CENTER,_NORMAL),;)~", kBar + ",;",
             when(credit, R"~(RROut("Due Date",,_LEFT,_NORMAL))~", R"~(RROut("",8,_LEFT,_NORMAL))~") + ",;",
             when(credit, R"~(RROut(DTOC(FV(INVHDRTBL ,"DUEDT")),,_LEFT,_NORMAL))~",
                  R"~(RROut("",10,_LEFT,_NORMAL))~") +
                 ",;",
             kBar}),
          L({R"~(ROut(""),;)~", "BarOut(_BLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-33),;", "BarOut(_INVTBAR,1),;",
             "BarOut(_HZBAR,12),;", "BarOut(_INVTBAR,1),;", "BarOut(_HZBAR,18),;", "BarOut(_BRCBAR,1)"}),
          L({R"~(ROut("QTY.",16,_CENTER,_NORMAL),;)~", R"~(RROut("CODE",PageWidth()-79,_LEFT,_NORMAL),;)~",
             R"~(RROut("PARTICULARS",PartWidth,_LEFT,_NORMAL),;)~", R"~(RROut("PACKING",7,_LEFT,_NORMAL),;)~",
             "RROut(Upper(BHPRMPT),10,_LEFT,_NORMAL),;", R"~(RROut("MRP",STRATEWIDTH,_RIGHT,_NORMAL),;)~",
             R"~(RROut("RATE",STRATEWIDTH,_RIGHT,_NORMAL),;)~",
             R"~(RROut("DISC"+iif(EDITDISCTYPE," ","%"),5,_RIGHT,_NORMAL),;)~",
             R"~(RROut("AMOUNT",STRATEWIDTH,_RIGHT,_NORMAL))~"}),
          L({"ROutUnderLine()"}),
          L({R"~(iif(!lStart,ROut("",PageWidth()-26,_LEFT,_NORMAL),.T.),;)~",
             R"~(iif(!lStart,RROut("Total b/f",17,_LEFT,_NORMAL),.T.),;)~",
             R"~(iif(!lStart,RROut(Tran(TotAmt,"999999.99"),9,_RIGHT,_NORMAL),.T.))~"})}},
        {"ItemLines",
         {L({"**Item Lines :  mQty1,mQty2,mExpDt,mMrpTaxable"}),
          L({"ROut(mQty,16,_CENTER,_NORMAL),;", R"~(RROut(FV(STOCKTBL,"PDCD"),PageWidth()-79,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_NORMAL),;)~", "RROut(mMrp,STRATEWIDTH,_RIGHT,_NORMAL),;",
             "RROut(mRate,STRATEWIDTH,_RIGHT,_NORMAL),;",
             R"~(RROut(Trans(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)~",
             "RROut(mAmt,STRATEWIDTH,_RIGHT,_NORMAL)"}),
          L({R"~(RROut(iif(!empty(mShdCode) .and. PageWidth()>80,"("+mShdCode+")","")) )~"})}},
        {"RetHLines",
         {L({"** Return Header : RetHLines "}),
          L({R"~(ROut(""),;)~", "RROut(AllTrim(mRetHdrStr),Len(mRetHdrStr),_LEFT,_NORMAL_UL)"}),
          L({R"~(ROut("Particulars",PartWidth,_LEFT,_COMP_UL),;)~", R"~(RROut("Packing",7,_LEFT,_COMP_UL),;)~",
             R"~(RROut("Qty",8,_CENTER,_COMP_UL),;)~", "RROut(BHPRMPT,10,_LEFT,_COMP_UL),;",
             R"~(iif(USEEXPIRY,RROut("Expiry",6,_LEFT,_COMP_UL),.t.),;)~", R"~(RROut("Scheme",11,_RIGHT,_COMP_UL),;)~",
             R"~(RROut("Disc",5,_RIGHT,_COMP_UL),;)~", R"~(RROut("Rate",STRATEWIDTH,_RIGHT,_COMP_UL),;)~",
             R"~(RROut("Amount",STRATEWIDTH,_RIGHT,_COMP_UL))~"})}},
        {"RetDLines",
         {L({"**Return Detail :  mQty1,mQty2"}),
          L({R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_COMPRESS),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_COMPRESS),;)~", "RROut(mQty,8,_CENTER,_COMPRESS),;",
             R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_COMPRESS),;)~",
             "iif(USEEXPIRY,RROut(mExpDt,6,_LEFT,_COMPRESS),.t.),;", "RROut(mScheme,11,_RIGHT,_COMPRESS),;",
             R"~(RROut(Trans(FV(STOCKTBL,"DiscRt"),"99.99"),5,_RIGHT,_COMPRESS),;)~",
             "RROut(mRate,STRATEWIDTH,_RIGHT,_COMPRESS),;", "RROut(mAmt,STRATEWIDTH,_RIGHT,_COMPRESS)"})}},
        {"RetFootLines", {L({"**Return Footer Lines :  "}), L({"ROut(mRetDtlStr,PageWidth(),_LEFT,_COMPRESS)"})}},
        {"FootLines", footer},
    };
}

using WholesaleInvoice = DefaultFormats;

// Each case fills a new tax type table, has the layout written and compares it with the text built
// from the expected flags. The flags and the row count are given by hand in the cases, so the
// expectation does not repeat the writer's own decision.
TEST_F(WholesaleInvoice, FooterRowsFollowTheSalesTaxTypes) {
    struct Case {
        const char* what;
        // The parts are the code, the flag for sales "S" or purchase "P", the abatement rate and
        // the surcharge rate, in the order in which the loop below unpacks them.
        std::vector<std::tuple<const char*, const char*, double, double>> types;
        // Must agree with the two flags: 10 plus one for abatement plus one for surcharge.
        const char* foot;
        bool abatement, surcharge;
    };
    // Rates of purchase tax types do not count.
    const Case cases[] = {
        {"no rates", {{"V4", "S", 0, 0}, {"P 12", "P", 2.5, 1}}, "10", false, false},
        {"abatement", {{"V4", "S", 0, 0}, {"MRP 12", "S", 35, 0}}, "11", true, false},
        {"surcharge", {{"V 12", "S", 0, 5}}, "11", false, true},
        {"both", {{"MRP 4", "S", 40, 0}, {"V 12", "S", 0, 10}, {"P 4", "P", 0, 0}}, "12", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Table and index are removed together so that the rates of one case do not carry over
        // into the next. In the first case there is nothing to remove, and the failed calls are
        // ignored.
        std::remove(dir.file("TAXTYPE.DBF").c_str());
        std::remove(dir.file("TAXTYPE.CDX").c_str());
        auto t = open("TAXTYPE", Value(2));
        for (auto [code, flag, abatement, surcharge] : c.types)
            tablestest::add(*t, {{"TXSEQNO", Value(code)},
                                 {"TXFLAG", Value(flag)},
                                 {"TXABATERT", Value(abatement)},
                                 {"TXSCHRG", Value(surcharge)}});
        // The table has to be filled and closed before write runs, since the rates are not passed
        // to it and reach the writer through the table alone.
        t->CLOSE();
        const Blocks got = write("WS", 0, "CREATEWSFMT");
        expect_blocks(got, wholesale_invoice(c.foot, c.abatement, c.surcharge));
        // The item count 1 covers the row and the shade code that goes on
        // at its end.
        expect_counts(got, {}, {}, {"ItemLines"});
        expect_compiles(got);
        // The announced count is 1 although the block has three entries: the comment, the item row
        // and the shade code.
        EXPECT_EQ(layout_counts(got).at("ItemLines"), 1);
        const std::vector<std::string>& items = find_block(got, "ItemLines")->lines;
        // Stops the test if the block is shorter or longer, because items[2] is read next.
        ASSERT_EQ(items.size(), 3u);
        // Searching backwards from position 0 can match at the start only, so this is a test for a
        // prefix. RROut goes on in the current row, whereas ROut would begin a second one and make
        // the count of 1 wrong.
        EXPECT_EQ(items[2].rfind("RROut(", 0), 0u);
    }
    // The tax types are closed again.
    auto t = open("TAXTYPE", Value(true));
    EXPECT_TRUE(t->used());
    t->CLOSE();
}

// A company whose tax types are missing still gets the layout, with the
// ten rows.
TEST_F(WholesaleInvoice, CompanyWithoutTaxTypesGetsTheTenFooterRows) {
    // The case depends on the table being absent. If the fixture ever sets one up, the test stops
    // here instead of passing for another reason.
    ASSERT_FALSE(dir.exists("TAXTYPE.DBF"));
    const Blocks got = write("WS", 0, "CREATEWSFMT");
    // A missing table has the same outcome as a table without sales rates: ten rows and neither of
    // the optional ones.
    expect_blocks(got, wholesale_invoice("10", false, false));
    // The missing table goes to the program's error handler.
    ASSERT_EQ(errors.size(), 1u);
    // Checks that the one reported error is about this table. The full message is shown on
    // failure.
    EXPECT_NE(errors[0].text().find("TAXTYPE"), std::string::npos) << errors[0].text();
    // The expected error is taken off the shared list once it has been checked, so none is left
    // over when the test ends.
    errors.clear();
}

// ---- WK

TEST_F(WholesaleInvoice, SalesChallanIsThePurchaseChallanUnderItsOwnTitle) {
    // The purchase challan is written first and its output serves as the expected text. A change
    // to the purchase layout therefore has to reach the sales challan too, or this test fails.
    Blocks want = write("PK", 0, "CCREATEPKFMT");
    // Entry 1 of the header, the title, is the one place where the two challans may differ. The
    // blanks before the commas belong to the expected text.
    lines_of(want, "HeadLines")[1] = L({R"~(ROut("SALES CHALLAN" ,PageWidth()/2 ,_CENTER ,_EXP))~"});
    const Blocks got = write("WK", 0, "CREATEWKFMT");
    expect_blocks(got, want);
    expect_counts(got);
    expect_compiles(got);
}

// ---- SO

Blocks sales_order() {
    // Builds a row in which each call carries the condition itself, with NIL as the other branch.
    // The calls are joined by ",;" and a line break, and the last one ends in the line break
    // alone. For the condition "Finished" and the calls A() and B() the text is
    // "iif(Finished,A(),NIL),;", a line break, "iif(Finished,B(),NIL)" and a line break.
    auto box = [](const std::string& cond, std::initializer_list<std::string_view> calls) {
        std::vector<std::string> pieces;
        for (std::string_view c : calls) pieces.push_back(when(cond, c, "NIL"));
        std::string s;
        for (size_t i = 0; i < pieces.size(); ++i) s += pieces[i] + (i + 1 < pieces.size() ? ",;\r\n" : "\r\n");
        return s;
    };
    // The total box needs both the last page and an amount. With tAmt at zero it is left out even
    // on the last page.
    const std::string last = "Finished .and. !Empty(tAmt)";
    // The cells fill the page exactly: two bars of 1, the words in PageWidth()-18 and the total in
    // 16, which is "TOTAL" with 5 characters and a picture of 11.
    std::string row2 = box(last, {R"~(ROut(""))~", "BarOut(_BAR,1)",
                                  "RROut(mwAmt,(PageWidth()-18)*iif(Len(mwAmt)>PageWidth()-18,1.7,1),_LEFT,"
                                  "iif(Len(mwAmt)>PageWidth()-18,_COMPRESS,_NORMAL))",
                                  R"~(RROut("TOTAL"+Tran(mAmt,"99999999.99"),16,_RIGHT))~", "BarOut(_BAR,1)"});
    // Swaps the closing line break for ",;" and a line break, so that one more call can be added
    // to the same statement. This relies on the box text ending in the two characters of a line
    // break, which holds as long as the list of calls is not empty.
    row2.replace(row2.size() - 2, 2, ",;\r\n");
    // The added call has the opposite page condition, so a page gets either the total or the
    // "Continued on..." text. On a last page without an amount neither is printed.
    row2 += R"~(iif(!Finished,ROut("Continued on..."+Str(oTBR:PageCount,3),PageWidth()),NIL))~"
            "\r\n";
    // The top edge of the total box on the last page, a plain rule on the pages before it. On a
    // last page with an empty tAmt this row prints nothing.
    std::string row1 =
        box(last, {R"~(ROut(""))~", "BarOut(_TLCBAR,1)", "BarOut(_HZBAR,PageWidth()-2)", "BarOut(_TRCBAR,1)"});
    row1.replace(row1.size() - 2, 2, ",;\r\n");
    // The run of blanks after !Finished is part of the text to match and must not be tidied away.
    row1 += "iif(!Finished      ,ROutUnderLine(),NIL)\r\n";
    std::string row6 =
        box(last, {R"~(ROut(""))~", "BarOut(_BLCBAR,1)", "BarOut(_HZBAR,PageWidth()-2)", "BarOut(_BRCBAR,1)"});
    row6.replace(row6.size() - 2, 2, ",;\r\n");
    // Unlike the top edge, the bottom row also draws the rule when tAmt is empty. A last page with
    // no amount thus still ends in one rule, although no box was opened.
    row6 += "iif(!Finished .or. Empty(tAmt),ROutUnderLine(),NIL)\r\n";
    // The counts can be checked against the entries. The header has 15: a comment, 13 rows and the
    // blank one. The footer has its comment, nine rows and, after them, three more comment
    // entries, which gives FootLines:=09. The net amount row has its own condition, the sum of
    // tAmt, mAmt1 and mAmt2, in place of the one shared by the other box rows.
    return {
        {"FirstLine", {L({"{|| HeadLines:=13, ItemLines:=1, FootLines:=09, PrintBlank:=.T., FixedLength:=.T.}"})}},
        {"Headlines",
         {L({"* Header"}), L({R"~(ROut(Alltrim(FV(ORDHTBL,"DOCNAME")),PageWidth(),_CENTER,_NORMAL_UL))~"}),
          // Rows 2 to 5 as the sales challan has them.
          L({R"~(ROut(""),;)~", "BarOut(_TLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-2),;", "BarOut(_TRCBAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", "RROut(mName,Integer((PageWidth()-3)/2),_LEFT,_EXP),;",
             R"~(RROut(" ",1,_LEFT,_NORMAL),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;", "RROut(mAddress,PageWidth()-22,_LEFT,_NORMAL),;",
             R"~(RROut(AllTrim(RSTPRMPT)+" :",10,_LEFT,_COMPRESS),;)~", "RROut(mRstNo,11,_LEFT,_COMPRESS),;",
             R"~(RROut("",13,_LEFT,_COMPRESS),;)~", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_BAR,1),;",
             R"~(RROut("PHONE : (O) "+AllTrim(mPhone1)+" (R) "+AllTrim(mResPhone),PageWidth()-22,_LEFT,_NORMAL),;)~",
             R"~(RROut(" D.L.No. :",10,_LEFT,_COMPRESS),;)~", "RROut(mLicNo,24,_LEFT,_COMPRESS),;", "BarOut(_BAR,1)"}),
          L({R"~(ROut(""),;)~", "BarOut(_LMCONNECT,1),;", "BarOut(_HZBAR,PageWidth()-45),;", "BarOut(_TBAR,1),;",
             "BarOut(_HZBAR,42),;", "BarOut(_RMCONNECT,1)"}),
          L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut("M/s ",4,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(ACCOUNTTBL,"ACNAME"),PageWidth()-49,_LEFT,_NORMAL),;)~", kBar + ",;",
             R"~(RROut("NO.    : ",9,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(ORDHTBL,"ORDSSR")+PadL(FV(ORDHTBL,"ORDSEQNO"),6,"0"),7,_LEFT,_EXP),;)~",
             R"~(RROut(" ",3,_LEFT,_NORMAL),;)~", R"~(RROut("DATE:",5,_LEFT,_NORMAL),;)~",
             R"~(RROut(DToC(FV(ORDHTBL,"ORDDATE")),10,_LEFT,_NORMAL),;)~", R"~(RROut(" ",3,_LEFT,_NORMAL),;)~", kBar}),
          L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut(FV(ORDHTBL,"ADDR1"),PageWidth()-45,_LEFT,_NORMAL),;)~",
             kBar + ",;", R"~(RROut(" ",42,_LEFT,_NORMAL),;)~", kBar}),
          L({" "}),
          L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut(FV(ORDHTBL,"ADDR2"),PageWidth()-45,_LEFT,_NORMAL),;)~",
             kBar + ",;", R"~(RROut("REF.NO.: ",9,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(ORDHTBL,"REFNO"),15,_LEFT,_NORMAL),;)~", R"~(RROut("DATE:",5,_LEFT,_NORMAL),;)~",
             R"~(RROut(DToC(FV(ORDHTBL,"REFDATE")),10,_LEFT,_NORMAL),;)~", R"~(RROut(" ",3,_LEFT,_NORMAL),;)~", kBar}),
          L({R"~(ROut(""),;)~", "BarOut(_LMCONNECT,1),;", "BarOut(_HZBAR,PageWidth()-45),;", "BarOut(_INVTBAR,1),;",
             "BarOut(_HZBAR,42),;", "BarOut(_RMCONNECT,1)"}),
          L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut("SNO",4,_RIGHT,_NORMAL),;)~",
             R"~(RROut("PARTICULARS",PageWidth()-58,_LEFT,_NORMAL),;)~", R"~(RROut("PACKING",8,_LEFT,_NORMAL),;)~",
             R"~(RROut("COMPANY",10,_LEFT,_NORMAL),;)~", R"~(RROut("       QTY+FREE",16,_LEFT,_NORMAL),;)~",
             R"~(RROut("RATE",8,_RIGHT,_NORMAL),;)~", R"~(RROut("AMOUNT",10,_RIGHT,_NORMAL),;)~", kBar}),
          L({R"~(ROut(""),;)~", "BarOut(_BLCBAR,1),;", "BarOut(_HZBAR,PageWidth()-2),;", "BarOut(_BRCBAR,1)"}),
          L({R"~(iif(!lStart,ROut("Continued From... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_COMPRESS),NIL))~"})}},
        {"ItemLines",
         {L({"* Detail "}),
          L({R"~(ROut(Tran(SNo,"999")+"  ",5,_RIGHT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PDNAME"),PageWidth()-53,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(PD1MSTTBL,"PACKING"),8,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(GROUPTBL,"GPNAME"),17,_LEFT,_COMPRESS),;)~", "RROut(mQty,11,_LEFT,_NORMAL),;",
             R"~(RROut(Tran(FV(ORDDTBL,"RATE"),"99999.99"),8,_RIGHT,_NORMAL),;)~",
             R"~(RROut(Tran(mAmt,"9999999.99"),10,_RIGHT,_NORMAL))~"})}},
        {"FootLines",
         {L({"* Footer "}), row1, row2,
          box(last + " .and. !Empty(mAmt1)",
              {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("",PageWidth()-38))~", "RROut(mLine1,25)",
               R"~(RROut(Tran(mAmt1,"99999999.99"),11,_RIGHT))~", "BarOut(_BAR,1)"}),
          box(last + " .and. !Empty(mAmt2)",
              {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("",PageWidth()-38))~", "RROut(mLine2,25)",
               R"~(RROut(Tran(mAmt2,"99999999.99"),11,_RIGHT))~", "BarOut(_BAR,1)"}),
          box("Finished .and. !Empty(tAmt+mAmt1+mAmt2)",
              {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut(" ",PageWidth()-38))~", R"~(RROut("NET AMOUNT",25))~",
               R"~(RROut(Tran(tAmt,"99999999.99"),11,_RIGHT))~", "BarOut(_BAR,1)"}),
          row6, L({R"~(ROut("For "+Alltrim(mName),PageWidth(),_RIGHT))~"}), L({R"~(Rout(""))~"}), L({R"~(Rout(""))~"}),
          L({"* End of File"}),
          L({R"~(* mLine1 := iif(FV(ORDHTBL,"AL1Type")=="A","Add ","Less ")+AllTrim(FV(ORDHTBL,"AL1Desc"))+iif(FV(ORDHTBL,"AL1RsPer")=="%"," @ "+AllTrim(Tran(FV(ORDHTBL,"AL1Amt"),"99999.99%")),""))~"}),
          L({R"~(* mLine2 := iif(FV(ORDHTBL,"AL2Type")=="A","Add ","Less ")+AllTrim(FV(ORDHTBL,"AL2Desc"))+iif(FV(ORDHTBL,"AL2RsPer")=="%"," @ "+AllTrim(Tran(FV(ORDHTBL,"AL2Amt"),"99999.99%")),""))~"})}},
    };
}

// The block is spelled "Headlines" in the expected layout, while the count in its first line says
// HeadLines.
TEST_F(WholesaleInvoice, SalesOrderKeepsItsHeaderBlockNameAndTheBlankEntry) {
    const Blocks got = write("SO", 0, "CREATESOFMT");
    expect_blocks(got, sales_order());
    // The blank entry of the header is no row: 13 rows in 15 entries.
    expect_counts(got);
    expect_compiles(got);
    // Finding the block under "HeadLines" also shows that the lookup does not depend on the case
    // of the name.
    EXPECT_EQ(find_block(got, "HeadLines")->lines.size(), 15u);
}

// ---- WR

using WholesaleReturn = DefaultFormats;

// The letter passed to the writer picks the kind of note. Most of the layout is the same for the
// three kinds, so the test compares in full the rows that carry the differences and looks for
// fragments in a few others.
TEST_F(WholesaleReturn, CreditNoteReplacementNoteAndNeither) {
    struct Case {
        const char* letter;
        const char* title;
        // The cell is 14 wide, and "Credit Note No" fills it without a colon, just as "Repl. Note
        // No:" does with one.
        const char* number;
        const char* continued;  // nullptr: no note-number line on a continued page
        // Rows in the footer: a line of dashes, the totals and six closing rows. Four totals make
        // 11 for the credit note, three make 10 for the other kinds.
        const char* foot;
        // Source text added to the legend expression, which is why it starts with a plus sign and
        // has its own quotes. Empty means that the legend ends with the sales return.
        const char* legend_end;
    };
    const Case cases[] = {
        {"o", "CREDIT NOTE", "Credit Note No", "CREDIT NOTE NO:", "11", R"~(+" P:Price Difference")~"},
        {"m", "REPLACEMENT NOTE", "Repl. Note No:", "REPLACEMENT NOTE NO:", "10", R"~(+" M:Repl.Issued")~"},
        {"M", "REPLACEMENT NOTE", "Repl. Note No:", "REPLACEMENT NOTE NO:", "10", R"~(+" M:Repl.Issued")~"},
        {"t", "", "Entry No:", nullptr, "10", ""},
    };
    // "m" and "M" have the same expectations, so the case of that letter must not matter. "t"
    // stands for a letter that is neither kind: it gets an empty title and a plain entry number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        const Blocks got = write("WR", 0, "CREATEWRFMT", Value(c.letter));
        // The kind is told from the row count, so another case with "11" would be checked as a
        // credit note. The conversion to std::string makes this a comparison of text and not of
        // pointers.
        const bool credit = std::string(c.foot) == "11";
        EXPECT_EQ(find_block(got, "FirstLine")->lines[0],
                  L({std::string("{|| HeadLines:=11, CfLines:=2,BfLines:=3,ReplHeadLines:=1,ReplFootLines:=1,"
                                 "ItemLines:=1, FootLines:=") +
                     c.foot + "}"}));
        const std::vector<std::string>& head = find_block(got, "HeadLines")->lines;
        // The comment entry and the 11 announced rows. The test has to stop on another size, since
        // entries up to 8 are read by index below.
        ASSERT_EQ(head.size(), 12u);
        // The title cell is written even when the title is empty, so the cells after it keep their
        // place.
        EXPECT_EQ(head[3], L({R"~(ROut("CST No: ",08,_LEFT,_NORMAL),;)~", "RROut(mCstNo,10,_LEFT,_NORMAL),;",
                              R"~(RROut("",1,_LEFT,_NORMAL),;)~",
                              "RROut(\"" + std::string(c.title) + "\",PageWidth()-37,_CENTER,_NORMAL),;",
                              R"~(RROut("",1,_LEFT,_NORMAL),;)~", R"~(RROut("DL No.: ",08,_LEFT,_COMPRESS),;)~",
                              "RROut(AllTrim(mLicNo),19,_RIGHT,_COMPRESS)"}));
        EXPECT_EQ(head[6],
                  L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut("M/s ",4,_LEFT,_NORMAL),;)~",
                     "RROut(AllTrim(mPartyName),31,_LEFT,_NORMAL),;", R"~(RROut("",21,_LEFT,_NORMAL),;)~", kBar + ",;",
                     "RROut(\"" + std::string(c.number) + "\",14,_LEFT,_NORMAL),;",
                     "RROut(mRetSeqNo,07,_LEFT,_NORMAL),;", R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", kBar}));
        // The customer's station beside the date, where the supplier's
        // address goes on the purchase return.
        EXPECT_EQ(head[7],
                  L({R"~(ROut(""),;)~", kBar + ",;", R"~(RROut("",4,_LEFT,_NORMAL),;)~",
                     "RROut(mPartyStation,52,_LEFT,_NORMAL),;", kBar + ",;", R"~(RROut("Date  : ",8,_LEFT,_NORMAL),;)~",
                     "RROut(DtWords(mRetDate),11,_LEFT,_NORMAL),;", R"~(RROut("",1,_LEFT,_NORMAL),;)~",
                     R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL),;)~", kBar}));
        // The text cell of this row is 56 wide on a credit note and 25 on the other kinds, which
        // need the room for the replacement date.
        EXPECT_NE(head[8].find(credit ? ",56,_LEFT,_NORMAL)" : ",25,_LEFT,_NORMAL)"), std::string::npos);
        // Compares two truth values: "ReplDt: " has to be missing on a credit note and present for
        // each of the other letters.
        EXPECT_EQ(head[8].find("ReplDt: ") == std::string::npos, credit);

        const std::vector<std::string>& bf = find_block(got, "BFLines")->lines;
        // Without a title there must be no note number line of either kind, so the search is for
        // the part that both headings share.
        EXPECT_EQ(bf[2].find("NOTE NO:") != std::string::npos, c.continued != nullptr);
        // The guard is needed because adding a null pointer to a std::string is undefined.
        if (c.continued) {
            EXPECT_NE(bf[2].find(std::string("\"") + c.continued + "\"+mRetSeqNo"), std::string::npos);
        }
        // The captions for received and issued goods do not depend on the letter, so they are
        // expected on a credit note as well.
        EXPECT_EQ(find_block(got, "ReplHeadLines")->lines[1],
                  L({R"~(ROut("Detail Of Goods Received for Replacement",,_LEFT,_EXP_COMP))~"}));
        EXPECT_EQ(find_block(got, "ReplFootLines")->lines[1],
                  L({R"~(ROut("Detail Of Goods Issued as Replacement",,_LEFT,_EXP_COMP))~"}));

        const std::vector<std::string>& foot = find_block(got, "FootLines")->lines;
        std::vector<std::string> totals;
        if (credit) {
            // The columns add up to the page: 47 + 22 + PageWidth()-69. The first total is printed
            // in any case, the tax row when POSTAC is set, and the dashes with the credit amount
            // when the net differs from the total. A row that prints nothing still counts, so the
            // footer keeps its 11 rows.
            totals = {
                L({"ROut(mAdjDtlStr,47,_LEFT,_NORMAL),;", R"~(RROut("Credit Note Total    ",22,_LEFT,_NORMAL),;)~",
                   R"~(RROut(Tran(TotCdAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL))~"}),
                L({R"~(iif(FV(RETHDRTBL,"POSTAC"),ROut("",47,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(FV(RETHDRTBL,"POSTAC"),RROut("Tax Amount",22,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(FV(RETHDRTBL,"POSTAC"),RROut(Tran(mTaxAmt+mScAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL),NIL))~"}),
                L({R"~(iif(TotCdAmt<>mNetCdAmt,ROut("",47,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(TotCdAmt<>mNetCdAmt,RROut("",22,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(TotCdAmt<>mNetCdAmt,RROut("----------",PageWidth()-69,_RIGHT,_NORMAL),NIL))~"}),
                L({R"~(iif(TotCdAmt<>mNetCdAmt,ROut(mCalcStr,47,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(TotCdAmt<>mNetCdAmt,RROut("Credit Amount",22,_LEFT,_NORMAL),NIL),;)~",
                   R"~(iif(TotCdAmt<>mNetCdAmt,RROut(Tran(mNetCdAmt,"9999999.99"),PageWidth()-69,_RIGHT,_NORMAL),NIL))~"})};
        } else {
            // Three rows, each with its own condition, so a zero amount leaves its row out. The
            // first element names std::tuple and fixes the type, and the other two braced lists
            // are converted to it. The issued amount is printed without its sign.
            for (auto [cond, caption, amount] :
                 {std::tuple{"mRetAmt<>0", "Total Received Amount", R"~(Tran(mRetAmt,"9999999.99"))~"},
                  {"Abs(mReplAmt)<>0", "Total Repl.Issue Amount", R"~(Tran(Abs(mReplAmt),"9999999.99"))~"},
                  {"mNetCdAmt<>0", "Difference Amount", R"~(Tran(mNetCdAmt,"9999999.99"))~"}}) {
                // The opening part of the iif, for example "iif(mRetAmt<>0,". It is repeated
                // before each of the three calls because the condition covers one call at a time
                // and not the whole row.
                const std::string i = std::string("iif(") + cond + ",";
                totals.push_back(L({i + R"~(ROut("",47,_LEFT,_NORMAL),NIL),;)~",
                                    i + "RROut(\"" + caption + "\",22,_LEFT,_NORMAL),NIL),;",
                                    i + "RROut(" + amount + ",PageWidth()-69,_RIGHT,_NORMAL),NIL)"}));
            }
        }
        std::vector<std::string> want = {L({"**Footer Lines :  "}),
                                         L({R"~(ROut("----------",PageWidth(),_RIGHT,_NORMAL))~"})};
        // The totals go between the line of dashes and the closing rule, the one stretch of the
        // footer whose length depends on the letter.
        want.insert(want.end(), totals.begin(), totals.end());
        for (const std::string& l :
             {L({"ROutUnderLine()"}),
              L({std::string(R"~(ROut(" "+"B:Breakage"+iif(USEEXPIRY," E:Expiry","")+" R:Sales Return")~") +
                 c.legend_end + ",PageWidth()-2,_CENTER,_NORMAL)"}),
              L({R"~(ROut("For "+AllTrim(mName),PageWidth()-2,_RIGHT,_NORMAL))~"}), L({R"~(ROut(""))~"}),
              L({R"~(ROut(""))~"}), L({"ROut(AllTrim(mSignAuth),PageWidth()-2,_RIGHT,_NORMAL)"})})
            want.push_back(l);
        // Compares the whole footer, so an additional, missing or moved row fails here even if the
        // announced count is right.
        EXPECT_EQ(foot, want);
        // Checks the order and the spelling of the block names, which are the same for each
        // letter. The first line announces CfLines and BfLines while the blocks are written
        // CFLines and BFLines.
        EXPECT_EQ(
            tradedocs_test::names(got),
            (std::vector<std::string>{"FirstLine", "HeadLines", "CFLines", "BFLines", "ReplHeadLines", "ReplFootLines",
                                      "ItemLines", "FootLines", "RecdFooterLines", "RPFooterLines"}));
        // The received and replaced footers carry no count of their own.
        expect_counts(got);
        expect_compiles(got);
    }
}

}  // namespace wholesale_test
