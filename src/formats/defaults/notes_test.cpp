// The default format of credit/debit notes, replacement notes and returns
// to the supplier: the whole format of a plain and of a pre-printed
// credit/debit note, what the other kinds change, the layout line's counts,
// and the header frame, the party and the note lines as they print.
#include "formats/defaults/moneyformats_test.h"

using rt::Value;

namespace notes_test_cpp {

using namespace moneyformats_test;

// The counts in the last line are checked against the blocks below by check_layout, so this text
// and the expected blocks have to change together.
const Block kFirstLine{"FirstLine", lines(R"~(* Lines Detail 1
* SortedItems:=.t. for sorted printing By Group,SortedBy=>"G" for Group Wise Sorting and SortedBy="T" for Tax Wise Sorting,SortedBy="PDSH" for ShelfWise Sorting
{||lines:=13,RecdHdr:=1,RecdFooter:=3,ReplHdr:=1,CNFooter:=5,RPfooter:=3,CNFootNote:=6,CrLine:=7,SortedItems:=.f.,FooterLines:=3})~")};

// A row and its continuation lines count as one entry, so the comment is entry 0 and the 13 print
// rows are entries 1 to 13. The indexes in WhatTheKindsChange and the offset in the frame test
// rely on this numbering.
const Block kPlainHeader{"lines", lines(R"~(* Header Part
{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}
{||ROut(maddress,PageWidth(),_CENTER)}
{||ROut(PadR(AllTrim(RSTPRMPT)+" No. : ",10)+mrstno,34,_LEFT,_COMPRESS),;
   RROut("Credit/Debit & Replacement Note",PageWidth()-40,_CENTER),;
   RROut("Phone:(O)"+AllTrim(mphone1)+iif(!Empty(mresphone),",(R)"+AllTrim(mresphone),""),34,_LEFT,_COMPRESS)}
{||ROut(iif(!Empty(mcstno),"CST No. : "+mcstno,""),34,_LEFT,_COMPRESS),;
   RROut("===============================",PageWidth()-40,_CENTER),;
   RROut(PadR(AllTrim(DRUGLICNO)+": ",10)+mlicno,34,_LEFT,_COMPRESS)}
{||ROut(""),;
   BarOut(_TLCBAR),;
   BarOut(_HZBAR,57),;
   BarOut(_TBAR),;
   BarOut(_HZBAR,PageWidth()-60),;
   BarOut(_TRCBAR)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("M/s "),;
   RROut(mPartyname,31),;
   RROut(AllTrim(DRUGLICNO)+":",7),;
   RROut(mPartyDLNO,15),;
   BarOut(_BAR),;
   RROut("Cr/Dr Note No:",15),;
   RROut(AllTrim(pCOALIAS)+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("",4),;
   RROut(AllTrim(mPartyAdd1)+" "+AllTrim(mPartyAdd2)+" "+AllTrim(mPartyStation),53),;
   BarOut(_BAR),;
   RROut("DATE   :",8),;
   RROut(DtWords(mCHDATE),PageWidth()-68),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("",4),;
   RROut("(O) : "+AllTrim(mPOPhone)+",(Res) : "+AllTrim(mPRPhone)+",Mob : "+AllTrim(mPMobile),53),;
   BarOut(_BAR),;
   RROut("GR.No :",8),;
   RROut(AllTrim(mGrNo),PageWidth()-68),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("",4),;
   RROut(AllTrim(mTransPort),53),;
   BarOut(_BAR),;
   RROut("GR.Date:",8),;
   RROut(DtWords(mGRDATE),PageWidth()-68),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("",4),;
   RROut(iif(!Empty(mCHREFNO),"Ref.No.: "+mCHREFNO+" RefDate:"+DtWords(mCHREFDATE),""),53),;
   BarOut(_BAR),;
   RROut(iif(!Empty(mCHREPLDATE),"Repl.Dt.:",""),8),;
   RROut(iif(!Empty(mCHREPLDATE),DtWords(mCHREPLDATE),""),PageWidth()-68),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_LMCONNECT),;
   BarOut(_HZBAR,57),;
   BarOut(_INVTBAR),;
   BarOut(_HZBAR,PageWidth()-60),;
   BarOut(_RMCONNECT)}
{||ROut(""),;
   BarOut(_BAR),;
   RROut("Particulars",25),;
   RROut("Qty. ",8,_RIGHT),;
   RROut(BTNAME,10),;
   RROut(iif(USEEXPIRY,"Expiry",""),9),;
   RROut("Scheme",8),;
   RROut("Rate",7,_RIGHT),;
   RROut("Amount",10,_RIGHT),;
   RROut("",PageWidth()-79),;
   BarOut(_BAR)}
{||ROut(""),;
   BarOut(_BLCBAR),;
   BarOut(_HZBAR,PageWidth()-2),;
   BarOut(_BRCBAR)})~")};

// There is no comment line here, so the rows start at entry 0 and the party row is entry 5, where
// the plain header has it at 6. The 13 rows match lines:=13 of the layout line.
const Block kPrePrintedHeader{"lines", lines(R"~({||ROut("")}
{||ROut("")}
{||ROut("")}
{||ROut("")}
{||ROut("")}
{||ROut("    "),;
   RROut(mPartyname,31),;
   RROut(" ",7),;
   RROut(mPartyDLNO,15),;
   RROut("",15),;
   RROut(AllTrim(pCOALIAS)+mCHSSR+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT)}
{||ROut(AllTrim(mPartyAdd1)+" "+AllTrim(mPartyAdd2)+" "+AllTrim(mPartyStation),53),;
   RROut("        ",8),;
   RROut(DtWords(mCHDATE),PageWidth()-68)}
{||ROut(iif(!Empty(mCHREFNO),"         "+mCHREFNO+"         "+DtWords(mCHREFDATE),""),53),;
   RROut(iif(!Empty(mCHREPLDATE),"Repl.Dt.:",""),8),;
   RROut(iif(!Empty(mCHREPLDATE),DtWords(mCHREPLDATE),""),PageWidth()-68)}
{||ROut("")}
{||ROut("")}
{||ROut("")}
{||ROut("")}
{||ROut("")})~")};

// The blank before the closing brace is part of the expected text, as the comparison is character
// by character.
const Block kRecdHdr{"RecdHdr", lines(R"~(* Recd. Header 1
{||ROut("DETAILS OF GOODS RECEIVED",25,_LEFT,_EXP_UL) })~")};

// The adjustment appears in mixed case in the test and in lower case in the picture call, because
// goods_footer lowers only the second use.
const Block kRecdFooter{"RecdFooter", lines(R"~(* Recd. Footer 3 (CnTotItems:Total Received Items)
{||ROut(iif(TotRecdAdj<>0,"Total Adjustemnts    "+Trans(totrecdadj,"9999999.99"),""),PageWidth()-10),;
   RROut("----------",10,_RIGHT)}
{||ROut("Total Received Items "+Trans(CnTotItems,"999"),25),;
   RROut("Total Value of Goods Recd. ",PageWidth()-36),;
   RROut(Tran(totrecdamt,"9999999.99"),10,_RIGHT)}
{||ROut(mAdjDesc,PageWidth()-10),;
   RROut("----------",10,_RIGHT)})~")};

// The first line ends in a blank that the writer also puts out; an editor that strips trailing
// blanks would break the comparison. The same goes for the first line of kFootNote.
const Block kReplHdr{"ReplHdr", lines(R"~(** Repl. Hdr 1 
{||ROut("DETAILS OF GOODS REPLACED",25,_LEFT,_EXP_UL)})~")};

// Five rows after the comment, as CNFooter:=5 says. The two conditional rows are included, since
// the format always holds them and decides only at print time.
const Block kPlainFooter{"CnFooter", lines(R"~(* CNFooter 5 (CnTotItems : Total Items)
{||ROut("",PageWidth()-11),;
   RROut("-----------",11,_RIGHT)}
{||ROut(mAdjDesc,PageWidth()-25),;
   RROut("Total ",14),;
   RROut(Tran(Abs(tbaseamt-tfrqtyamt),"9999999.99"),10,_RIGHT)}
{||iif(PrintOthAdj,ROut(mOthAdjDesc,PageWidth()-25),NIL),;
   iif(PrintOthAdj,RROut("Other Adj.",14),NIL),;
   iif(PrintOthAdj,RROut(Trans(tabtamt-tlessamt-tdiscamt+mothadj+totcdrtax,"9999999.99"),10,_RIGHT),NIL)}
{||iif(PrintTax,ROut(mTaxString,PageWidth()-25),NIL),;
   iif(PrintTax,RROut("Tax+SC Amount ",14),NIL),;
   iif(PrintTax,RROut(Trans(tottaxamt+totscamt+totadscamt,"9999999.99"),10,_RIGHT),NIL)}
{||ROut("Total Items "+Trans(CnTotItems,"999"),47),;
   RROut(iif(mCHNETAMT>0,"Credit Note","Debit Note")+" Total",PageWidth()-58),;
   RROut(Trans(Abs(mCHNETAMT+crdramt),"9999999.99"),10,_RIGHT)})~")};

// Differs from kPlainFooter only in text: dashes and captions turn into blanks, while widths,
// conditions and amounts are the same.
const Block kPrePrintedFooter{"CnFooter", lines(R"~(* CNFooter 5 (CnTotItems : Total Items)
{||ROut("",PageWidth()-11),;
   RROut("",11,_RIGHT)}
{||ROut(mAdjDesc,PageWidth()-25),;
   RROut(" ",14),;
   RROut(Tran(Abs(tbaseamt-tfrqtyamt),"9999999.99"),10,_RIGHT)}
{||iif(PrintOthAdj,ROut(mOthAdjDesc,PageWidth()-25),NIL),;
   iif(PrintOthAdj,RROut(" ",14),NIL),;
   iif(PrintOthAdj,RROut(Trans(tabtamt-tlessamt-tdiscamt+mothadj+totcdrtax,"9999999.99"),10,_RIGHT),NIL)}
{||iif(PrintTax,ROut(mTaxString,PageWidth()-25),NIL),;
   iif(PrintTax,RROut(" ",14),NIL),;
   iif(PrintTax,RROut(Trans(tottaxamt+totscamt+totadscamt,"9999999.99"),10,_RIGHT),NIL)}
{||ROut(" "+Trans(CnTotItems,"999"),47),;
   RROut(iif(mCHNETAMT>0,"           ","          ")+" Total",PageWidth()-58),;
   RROut(Trans(Abs(mCHNETAMT+crdramt),"9999999.99"),10,_RIGHT)})~")};

// The legend is the one for "o" and "m"; a return swaps R and M for N and T, which
// WhatTheKindsChange expects at entry 2 of this block.
const Block kFootNote{"CnFootNote", lines(R"~(* CnFootNote 6 
{||RoutUnderLine()}
{||ROut("B:Breakage"+iif(USEEXPIRY," E:Expiry","")+" P:PriceDiff. R:SaleRtn M:Repl.Issue C:Credit D:Debit",PageWidth(),_CENTER,_UL)}
{||ROut("For "+alltrim(mname)+"  ",PageWidth(),_RIGHT)}
{||Rout("")}
{||Rout("")}
{||ROut(alltrim(msignauth)+"  ",Pagewidth(),_RIGHT)})~")};

// Same shape as kRecdFooter, from the same helper, with its own adjustment, captions and amount.
// It has no variant per kind.
const Block kRPFooter{"RPFooter", lines(R"~(* RPFooter 3 (CnTotItems:Total Replaced Items)
{||ROut(iif(TotReplAdj<>0,"Total Adjustemnts    "+Trans(totrepladj,"9999999.99"),""),PageWidth()-10),;
   RROut("----------",10,_RIGHT)}
{||ROut("Total Replaced Items "+Trans(CnTotItems,"999"),25),;
   RROut("Total Value of Goods Replaced ",PageWidth()-36),;
   RROut(Trans(totreplamt,"9999999.99"),10,_RIGHT)}
{||ROut(mAdjDesc,PageWidth()-10),;
   RROut("----------",10,_RIGHT)})~")};

// The first of three blocks that a single writer fills. It has four print rows after its comment
// and shares the announced count of 7 with the next two.
const Block kCrHLine{"CrHLine", lines(R"~(* Crline : Print Other Adjustment (Use VoucherNo:mvno,Ref.V.No.:mrefvno)
{||ROut("")}
{||ROut("Adjustments   ",15,_LEFT,_EMPH_DS_UL)}
{||ROut("Date",9),;
   RROut("Description",41),;
   RROut("Amount",11,_RIGHT)}
{||ROut("--------",9),;
   RROut("----------------",41),;
   RROut("----------",11,_RIGHT)})~")};

// A single row with no comment line before it, as the writer puts its only comment into CrHLine.
const Block kCrDLine{"CrDLine", lines(R"~({||ROut(Dtoc2(mdate)+" ",9),;
   RROut(mremark+" ",41),;
   RROut(Trans(mamt,"99999999.99"),11,_RIGHT)})~")};

// Two rows, the rule and the total. The cells 40 and 10 of the second add up to the 50 of the
// first, so the amount stands under its dashes.
const Block kCrFLine{"CrFLine", lines(R"~({||ROut("",50),;
   RROut("-----------",11,_RIGHT)}
{||ROut("",40),;
   RROut(iif(crdramt<0,"Less : ","Add  : ")+"Rs.",10),;
   RROut(Trans(Abs(crdramt),"999999999.99"),11,_RIGHT)})~")};

// The first and the last entry are comment lines, which EachNoteLinePrintsForItsOwnLineTypes cuts
// off to be left with the three print lines.
const Block kItemLines{"ItemLines", lines(R"~(* CNMDetail 3
{||iif(mCDTYPE$"CD",ROut(AllTrim(AccountName(FV(DTBL,"CDPOSTAC")))+":"+FV(DTBL,"CDremarks"),64),NIL),;
   iif(mCDTYPE$"CD",RROut(" "+Trans(FV(DTBL,"CDamount"),"99999999.99")+iif(mCDTYPE=="C"," (Cr.)"," (Dr.)"),PageWidth()-64,_RIGHT),NIL)}
{||iif(mCDTYPE$"CD",NIL,ROut(mCDTYPE+":"+FV(PRODTBL,"pdname"),17) ),;
   iif(mCDTYPE$"CD",NIL,RROut(" "+mpack,7) ),;
   iif(mCDTYPE$"CD",NIL,RROut(mqty,iif(mQtyFont==_NORMAL,9,9*1.7),_RIGHT,mQtyFont) ),;
   iif(mCDTYPE$"CD",NIL,RROut(" "+FV(DTBL,"CDbhno"),11) ),;
   iif(mCDTYPE$"CD",NIL,RROut(" "+iif(USEEXPIRY,Right(Dtoc2(FV(DTBL,"CDexpiry")),5),"     "),6) ),;
   iif(mCDTYPE$"CD",NIL,RROut(mrp,10,_RIGHT) ),;
   iif(mCDTYPE$"CD",NIL,RROut(mprice,8,_RIGHT) ),;
   iif(mCDTYPE$"CD",NIL,RROut(vamt,10,_RIGHT) ),;
   iif(mCDTYPE$"CD",NIL,RROut(mexpiry,PageWidth()-79) )}
{||iif(mCDTYPE=="P",ROut("",PageWidth()-54),NIL),;
   iif(mCDTYPE=="P",RROut("Old Rate :",10),NIL),;
   iif(mCDTYPE=="P",RROut(Trans(FV(DTBL,"CDprice"),"99999.99"),8,_RIGHT),NIL),;
   iif(mCDTYPE=="P",RROut("   Current Rate :",17),NIL),;
   iif(mCDTYPE=="P",RROut(Trans(FV(DTBL,"CDlessby"),"99999.99"),8,_RIGHT),NIL)}
* End of File)~")};

// A changed line: {block, index among the block's lines, the whole new line}.
struct Change {
    std::string block;
    // Counts from 0 and includes a block's comment line, so the first print row after a comment is
    // 1.
    size_t index;
    std::string line;
    // Memberwise equality is what lets EXPECT_EQ compare whole lists of changes.
    bool operator==(const Change&) const = default;
};

// Used by the test library when a comparison fails; PrintToString quotes the text, so blanks and
// line breaks inside a long format line stay visible.
std::ostream& operator<<(std::ostream& os, const Change& c) {
    return os << "\n" << c.block << "[" << c.index << "] " << testing::PrintToString(c.line);
}

// Compares position by position and returns the lines of the second format that differ, in block
// order. Nothing is realigned: after an inserted line every later line of that block that no
// longer matches its position would be reported. It therefore suits formats of equal shape, which
// the expectations on names and sizes confirm.
std::vector<Change> changes(const Blocks& from, const Blocks& to) {
    std::vector<Change> out;
    EXPECT_EQ(from.size(), to.size());
    // The size checks do not stop the function, so the loops run only to the shorter length and
    // never index past the end of either side.
    for (size_t b = 0; b < std::min(from.size(), to.size()); ++b) {
        EXPECT_EQ(from[b].name, to[b].name);
        EXPECT_EQ(from[b].lines.size(), to[b].lines.size()) << to[b].name;
        for (size_t i = 0; i < std::min(from[b].lines.size(), to[b].lines.size()); ++i)
            if (from[b].lines[i] != to[b].lines[i]) out.push_back({to[b].name, i, to[b].lines[i]});
    }
    return out;
}

class NoteFormat : public MoneyFormatsTest {
protected:
    // The master row comes first because the header and footer writers read the stationery from it
    // while CREATECNFMT runs. The caller can pass result to see the value the message returns, or
    // leave it null.
    Blocks note(const char* doc_type, int stationery, const char* kind, Value* result = nullptr) {
        master(doc_type, stationery);
        return write("CREATECNFMT", {Value(kind)}, result);
    }
};

TEST_F(NoteFormat, APlainCreditDebitNoteIsWrittenWhole) {
    Value result;
    const Blocks plain = note("SR", 0, "o", &result);
    // The type is tested before the value is read, so an answer of another type fails the
    // expectation without being read as a logical.
    EXPECT_TRUE(result.is_logical() && result.logical_value());
    // Comparing the whole list also fixes the order of the blocks, which is the order of the
    // writers in CREATECNFMT.
    EXPECT_EQ(plain, (Blocks{kFirstLine, kPlainHeader, kRecdHdr, kRecdFooter, kReplHdr, kPlainFooter, kFootNote,
                             kRPFooter, kCrHLine, kCrDLine, kCrFLine, kItemLines}));
    // The counts of the layout line are the blocks' rows; CrLine counts the
    // three adjustment blocks together and FooterLines names no block.
    EXPECT_EQ(check_layout(plain), (std::map<std::string, std::string>{
                                       {"CRLINE", "7"}, {"FOOTERLINES", "3"}, {"SORTEDITEMS", ".f."}}));
    // The parts are 4+1+2: the comment line of kCrHLine is not a code line and does not count.
    EXPECT_EQ(code_lines(kCrHLine) + code_lines(kCrDLine) + code_lines(kCrFLine), 7u);
    EXPECT_EQ(find_block(plain, "FooterLines"), nullptr);
    check_compiles(plain);
}

TEST_F(NoteFormat, PrePrintedStationeryKeepsTheValuesAndDropsFrameAndCaptions) {
    // Any stationery other than 0 is pre-printed.
    for (int stationery : {1, 2}) {
        const Blocks pre = note("WR", stationery, "o");
        // Of the twelve blocks only the header and the footer differ from the plain format; the
        // others are the very same expected texts.
        EXPECT_EQ(pre, (Blocks{kFirstLine, kPrePrintedHeader, kRecdHdr, kRecdFooter, kReplHdr, kPrePrintedFooter,
                               kFootNote, kRPFooter, kCrHLine, kCrDLine, kCrFLine, kItemLines}));
        // The same three layout entries as on plain paper have no block of their own name: CrLine,
        // FooterLines and SortedItems. A fourth would mean that a pre-printed block differs in
        // rows from its count.
        EXPECT_EQ(check_layout(pre).size(), 3u);
        check_compiles(pre);
    }
}

TEST_F(NoteFormat, WhatTheKindsChange) {
    // The document types differ along with the kinds, yet the lists below contain only what the
    // kind explains. So the comparison of "SR" with "WL", for instance, also shows that the type
    // given to the master row leaves the text alone.
    const Blocks plain_o = note("SR", 0, "o");
    const Blocks plain_m = note("WL", 0, "m");
    const Blocks plain_t = note("PR", 0, "t");
    const Blocks pre_o = note("SR", 1, "o");
    const Blocks pre_m = note("SR", 1, "m");
    const Blocks pre_t = note("PR", 1, "t");

    // A replacement note differs in its number caption only, and not at all
    // on pre-printed stationery.
    EXPECT_EQ(changes(plain_o, plain_m),
              (std::vector<Change>{{"lines", 6, lines(R"~({||ROut(""),;
   BarOut(_BAR),;
   RROut("M/s "),;
   RROut(mPartyname,31),;
   RROut(AllTrim(DRUGLICNO)+":",7),;
   RROut(mPartyDLNO,15),;
   BarOut(_BAR),;
   RROut("Repl. Note No:",15),;
   RROut(AllTrim(pCOALIAS)+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT),;
   BarOut(_BAR)})~")[0]}}));
    // The number caption is the only thing "m" changes, and pre-printed paper has an empty cell in
    // its place, so the two formats are equal.
    EXPECT_EQ(pre_o, pre_m);

    // A return to the supplier: title and underline, the party's sales-tax
    // number, the number caption, issued and received wording, the legend.
    const std::vector<Change> legend_and_goods = {
        {"RecdHdr", 1, lines(R"~({||ROut("DETAILS OF GOODS ISSUED",25,_LEFT,_EXP_UL) })~")[0]},
        {"RecdFooter", 2, lines(R"~({||ROut("Total Issued Items "+Trans(CnTotItems,"999"),25),;
   RROut("Total Value of Goods Issued",PageWidth()-36),;
   RROut(Tran(totrecdamt,"9999999.99"),10,_RIGHT)})~")[0]},
        {"ReplHdr", 1, lines(R"~({||ROut("DETAILS OF REPLACEMENT RECEIVED",32,_LEFT,_EXP_UL)})~")[0]},
        {"CnFootNote", 2,
         lines(R"~({||ROut("B:Breakage"+iif(USEEXPIRY," E:Expiry","")+" P:PriceDiff. N:PurcRtn T:Repl.Recd. C:Credit D:Debit",PageWidth(),_CENTER,_UL)})~")[0]}};
    // Entries 3, 4 and 6 of the header are the title row, its underline and the party row. The
    // underline shrinks from 31 to 18 signs with the shorter title.
    std::vector<Change> plain_changes = {
        {"lines", 3, lines(R"~({||ROut(PadR(AllTrim(RSTPRMPT)+" No. : ",10)+mrstno,34,_LEFT,_COMPRESS),;
   RROut("Return to Supplier",PageWidth()-40,_CENTER),;
   RROut("Phone:(O)"+AllTrim(mphone1)+iif(!Empty(mresphone),",(R)"+AllTrim(mresphone),""),34,_LEFT,_COMPRESS)})~")[0]},
        {"lines", 4, lines(R"~({||ROut(iif(!Empty(mcstno),"CST No. : "+mcstno,""),34,_LEFT,_COMPRESS),;
   RROut("==================",PageWidth()-40,_CENTER),;
   RROut(PadR(AllTrim(DRUGLICNO)+": ",10)+mlicno,34,_LEFT,_COMPRESS)})~")[0]},
        {"lines", 6, lines(R"~({||ROut(""),;
   BarOut(_BAR),;
   RROut("M/s "),;
   RROut(mPartyname,31),;
   RROut(AllTrim(RSTPRMPT)+":",7),;
   RROut(mPartySTNO,15),;
   BarOut(_BAR),;
   RROut("Ret.to Supp.No:",15),;
   RROut(AllTrim(pCOALIAS)+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT),;
   BarOut(_BAR)})~")[0]}};
    // The shared changes go to the end because changes() reports in block order and the header
    // comes before the goods blocks; the vectors are compared in order.
    plain_changes.insert(plain_changes.end(), legend_and_goods.begin(), legend_and_goods.end());
    EXPECT_EQ(changes(plain_o, plain_t), plain_changes);

    // Pre-printed paper has no title, underline or number caption, so the header changes only in
    // the party's number, at entry 5.
    std::vector<Change> pre_changes = {{"lines", 5, lines(R"~({||ROut("    "),;
   RROut(mPartyname,31),;
   RROut(" ",7),;
   RROut(mPartySTNO,15),;
   RROut("",15),;
   RROut(AllTrim(pCOALIAS)+mCHSSR+AllTrim(Trans(mCHSEQNO,"99999")),PageWidth()-75,_LEFT)})~")[0]}};
    pre_changes.insert(pre_changes.end(), legend_and_goods.begin(), legend_and_goods.end());
    EXPECT_EQ(changes(pre_o, pre_t), pre_changes);
    check_compiles(plain_t);
}

// A note of a distributor's fixture: a party with a short name, codes
// shorter than their fields, a blank residence phone.
std::map<std::string, Value> note_values() {
    // The blanks around some values are there to be trimmed: "CP " with 45 has to give CP45. The
    // dates of 0 and the empty texts drive the iif(!Empty(...)) branches to their empty side. Only
    // names used by the header are given, as these values are not used for the footers.
    return {{"mname", Value("SHREE BALAJI PHARMA DISTRIBUTORS")},
            {"maddress", Value("12, Station Road, Karnal")},
            {"RSTPRMPT", Value("TIN")},
            {"mrstno", Value("06123456789")},
            {"mphone1", Value("0184-2250011 ")},
            {"mresphone", Value("")},
            {"mcstno", Value("")},
            {"DRUGLICNO", Value("DL No")},
            {"mlicno", Value("20B/KNL/112")},
            {"mPartyname", Value("GUPTA MEDICAL HALL")},
            {"mPartyDLNO", Value("20/KNL/07")},
            {"mPartySTNO", Value("06998877")},
            {"pCOALIAS", Value("CP ")},
            {"mCHSEQNO", Value(45)},
            {"mCHSSR", Value("o")},
            {"mPartyAdd1", Value("Shop 4, Sadar Bazar ")},
            {"mPartyAdd2", Value("")},
            {"mPartyStation", Value("Panipat")},
            {"mCHDATE", Value::date(rt::ymd_to_day(2024, 4, 3))},
            {"mPOPhone", Value("2650")},
            {"mPRPhone", Value("")},
            {"mPMobile", Value("98120 11223")},
            {"mGrNo", Value(" 7781")},
            {"mTransPort", Value("Haryana Roadways")},
            {"mGRDATE", Value::date(0)},
            {"mCHREFNO", Value("")},
            {"mCHREFDATE", Value::date(0)},
            {"mCHREPLDATE", Value::date(0)},
            {"BTNAME", Value("Batch")},
            {"USEEXPIRY", Value(true)}};
}

TEST_F(NoteFormat, TheHeaderFrameSpansThePageAndItsCellsHoldTheNote) {
    const Blocks plain = note("SR", 0, "o");
    // A reference into plain, which therefore has to live as long as the loop uses the header.
    const std::vector<std::string>& header = find_block(plain, "lines")->lines;
    // The frame widths are formulas of PageWidth(), so one width alone could match by chance. At
    // 80, 96 and 136 the left cell stays 57 and the right cell grows to 20, 36 and 76.
    for (int width : {80, 96, 136}) {
        SCOPED_TRACE(width);
        auto rec = rt::make<Recorder>();
        rec->page_width = width;
        // Skips the comment and the four heading rows, which have no frame and mix fonts, so that
        // what is left are the nine framed rows.
        const auto printed = print(rec, {header.begin() + 5, header.end()}, note_values());
        ASSERT_EQ(printed.size(), 9u);  // rows 5 to 13
        for (const auto& line : printed) {
            ASSERT_EQ(line.size(), 1u);
            // This is the check on the cell sums: a cell one column too wide or too narrow in a
            // row would push its right bar out of line with the frame.
            EXPECT_EQ(columns(line[0]), width);
        }
        const std::string party = text_of(printed[1][0]);
        // The first 59 columns are bar, "M/s ", name, caption, number and bar: 1+4+31+7+15+1. The
        // right cell starts at offset 59 for the same reason.
        EXPECT_EQ(party.substr(0, 59), "|M/s GUPTA MEDICAL HALL             DL No: 20/KNL/07      |");
        // The caption has 14 characters in a cell of 15, which gives the one blank before CP45;
        // 15+4 makes the 19 characters compared.
        EXPECT_EQ(party.substr(59, 19), "Cr/Dr Note No: CP45");
        EXPECT_EQ(party.back(), '|');
        // Offset 5 is past the bar and the indent of 4. The two blanks before Panipat are the
        // separators on either side of the empty second address line.
        EXPECT_EQ(rt::rtrim(text_of(printed[2][0]).substr(5, 53)), "Shop 4, Sadar Bazar  Panipat");
        EXPECT_EQ(rt::rtrim(text_of(printed[2][0]).substr(59, 19)), "DATE   :Apr  3,2024");
        EXPECT_EQ(rt::rtrim(text_of(printed[3][0]).substr(5, 53)), "(O) : 2650,(Res) : ,Mob : 98120 11223");
        // No reference and no replacement date: the cells stay empty.
        EXPECT_EQ(rt::rtrim(text_of(printed[5][0])), "|" + std::string(57, ' ') + "|" + std::string(width - 60, ' ') + "|");
        // The first four cells end at 1+25+8+10+9 = 53, and the six letters of "Scheme" bring the
        // text to 59.
        EXPECT_EQ(text_of(printed[7][0]).substr(0, 59),
                  "|" + rt::padr("Particulars", 25) + "   Qty. " + rt::padr("Batch", 10) + rt::padr("Expiry", 9) + "Scheme");
    }

    // On pre-printed stationery the number carries the series letter.
    const Blocks pre = note("SR", 1, "o");
    auto rec = rt::make<Recorder>();
    // Entry 5 is the party row of the pre-printed header, and it is printed on its own because the
    // rows around it are blank.
    const auto printed = print(rec, {find_block(pre, "lines")->lines[5]}, note_values());
    ASSERT_EQ(printed[0].size(), 1u);
    // The cells before the number are 4+31+7+15+15 = 72 wide. The plain header prints CP45 from
    // the same values, without the "o".
    EXPECT_EQ(rt::rtrim(text_of(printed[0][0]).substr(72)), "CPo45");
}

TEST_F(NoteFormat, EachNoteLinePrintsForItsOwnLineTypes) {
    auto accounts = open("ACCOUNT", Value(2));
    // The money line prints the name of the account in CDPOSTAC, so an account RD01 has to exist
    // before the line is evaluated. Its name comes back in the expected text below.
    tablestest::add(*accounts, {{"ACISNO", Value("RD01")}, {"ACNAME", Value("Rate Difference A/c")}});
    accounts->CLOSE();
    open("ACADDRES", Value(2))->CLOSE();

    const Blocks plain = note("SR", 0, "o");
    const std::vector<std::string>& items = find_block(plain, "ItemLines")->lines;
    // Drops the opening comment and "* End of File", so index 0 is the money line, 1 the goods
    // line and 2 the price-difference line.
    const std::vector<std::string> source(items.begin() + 1, items.end() - 1);
    ASSERT_EQ(source.size(), 3u);
    // The format's FV(DTBL,...) and FV(PRODTBL,...) take the table from these variables. Their
    // values match the prefixes of the recorder's fields, such as "DTBL.CDPRICE", and the frame
    // has to stay alive while the lines print.
    rt::dyn::PrivateFrame frame;
    frame.declare("DTBL"_sym, Value("DTBL"));
    frame.declare("PRODTBL"_sym, Value("PRODTBL"));
    struct Case {
        const char* type;
        // Chooses the font of the quantity, which changes the width of its cell as well.
        bool compressed_qty;
        std::vector<size_t> rows;  // rows printed by the money, goods and price-difference lines
    };
    // "C" and "D" give a money line only, "B" and "E" a goods line only, and "P" a goods line with
    // the two rates below it. "E" is the case that runs with the compressed quantity.
    for (const Case& c : {Case{"C", false, {1, 0, 0}}, Case{"D", false, {1, 0, 0}}, Case{"B", false, {0, 1, 0}},
                          Case{"E", true, {0, 1, 0}}, Case{"P", false, {0, 1, 1}}}) {
        SCOPED_TRACE(c.type);
        auto rec = rt::make<Recorder>();
        // All the cases share the same fields, money and goods alike, so only mCDTYPE can decide
        // what prints.
        rec->fields = {{"DTBL.CDPOSTAC", Value("RD01")},       {"DTBL.CDREMARKS", Value("Rate diff. bill 118")},
                       {"DTBL.CDAMOUNT", Value(1250.5)},        {"DTBL.CDBHNO", Value("B2301")},
                       {"DTBL.CDEXPIRY", Value::date(rt::ymd_to_day(2025, 6, 30))},
                       {"DTBL.CDPRICE", Value(42.5)},           {"DTBL.CDLESSBY", Value(39.75)},
                       {"PRODTBL.PDNAME", Value("PARACIP 500 TAB")}};
        // Quantity, rates and amount are given as finished text, because the goods line prints
        // them without a picture of its own.
        std::map<std::string, Value> v = {{"mCDTYPE", Value(c.type)}, {"USEEXPIRY", Value(true)},
                                          {"mpack", Value("10x10")},  {"mqty", Value("5.00")},
                                          {"mrp", Value("18.50")},    {"mprice", Value("14.20")},
                                          {"vamt", Value("71.00")},   {"mexpiry", Value("")}};
        v["mQtyFont"] = attribute(c.compressed_qty ? "_COMPRESS" : "_NORMAL");
        const auto printed = print(rec, source, v);
        std::vector<size_t> rows;
        // A line whose pieces all yield NIL is still evaluated but leaves no row, so its count is
        // 0.
        for (const auto& line : printed) rows.push_back(line.size());
        EXPECT_EQ(rows, c.rows);
        if (c.rows[0]) {
            const std::string t = text_of(printed[0][0]);
            EXPECT_EQ(rt::rtrim(t.substr(0, 64)), "Rate Difference A/c:Rate diff. bill 118");
            // The picture is 11 characters wide and 1250.50 takes 7, so four blanks of padding and
            // the fixed leading one make five. The sign words depend on the type alone, not on the
            // amount.
            EXPECT_EQ(printed[0][0][1].text, std::string("     1250.50") + (c.type[0] == 'C' ? " (Cr.)" : " (Dr.)"));
        }
        if (c.rows[1]) {
            const Row& goods = printed[1][0];
            // Every piece of the goods line leaves a cell, even the last one with its empty text,
            // so the fixed indexes below are dependable.
            ASSERT_EQ(goods.size(), 9u);
            // Type letter, colon and the 15 characters of the name fill the cell of 17 exactly.
            EXPECT_EQ(goods[0].text, std::string(c.type) + ":PARACIP 500 TAB");
            // The compressed cell is 15.3 columns of the smaller font, the room of 9 normal ones.
            EXPECT_DOUBLE_EQ(goods[2].width, c.compressed_qty ? 9 * 1.7 : 9);
            EXPECT_EQ(goods[2].font, c.compressed_qty ? "FONTSMALL" : "FONTNORMAL");
            // Made from 30 June 2025: the day is cut off and a blank put in front.
            EXPECT_EQ(goods[4].text, " 06/25");
            if (!c.compressed_qty) {
                // At a page of 80 the first eight cells take 78 columns and the last one
                // PageWidth()-79 = 1. The compressed case is left out because its 15.3 is counted
                // in narrower columns and would not add up to 79.
                EXPECT_EQ(columns(goods), 79);
            }
        }
        if (c.rows[2]) {
            // The empty first cell is PageWidth()-54, at 80 columns 26. The old rate comes from
            // CDPRICE and the current one from CDLESSBY, each set right in 8 columns, hence the
            // three blanks before 42.50 and 39.75.
            EXPECT_EQ(rt::rtrim(text_of(printed[2][0])).substr(26), "Old Rate :   42.50   Current Rate :   39.75");
        }
    }
}

}  // namespace notes_test_cpp
