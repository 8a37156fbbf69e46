// The order-like documents' default formats: the order form as written,
// the sales order as the same text over the customer-order tables, and the
// scheme circular; their layout counts and the compiler's view of them.
#include "formats/defaults/tradeformats_testkit.h"

namespace orderformats_test {

using namespace tradeformats_testkit;

// The caption rows of the order's SubHeader and PageHeader.
constexpr const char* kOrderCaptions = R"f(
{||ROut(""),;
BarOut(_BAR),;
RROut("SNO. "     ,6,_LEFT  ,_COMPRESS),;
iif(PrintCompCode,RROut("CODE"      ,10,_LEFT  ,_COMPRESS),NIL),;
RROut("PARTICULARS",PageWidth()*1.7-51-iif(PrintCompCode,10,0)-iif(mTotQty,12,0)-iif(mOrdQty1,12,0)-iif(mOrdQty2,12,0)-iif(mOrdQty3,12,0),_LEFT  ,_COMPRESS),;
RROut("PACKING"   ,11,_LEFT  ,_COMPRESS),;
iif(mTotQty,RROut("QTY+FREE"  ,12,_CENTER,_COMPRESS),NIL),;
iif(mOrdQty1,RROut("Order1"    ,12,_RIGHT ,_COMPRESS),NIL),;
iif(mOrdQty2,RROut("Order2"    ,12,_RIGHT ,_COMPRESS),NIL),;
iif(mOrdQty3,RROut("Order3"    ,12,_RIGHT ,_COMPRESS),NIL),;
RROut("CASES"     ,7,_RIGHT ,_COMPRESS),;
RROut("RATE"      ,11,_RIGHT ,_COMPRESS),;
RROut("AMOUNT"    ,13,_RIGHT ,_COMPRESS),;
BarOut(_BAR)})f";

// Expected text of document_name over the FHTBL field. The order form and the scheme circular both
// use it, each in ffHeader and again in PageHeader. Like the other fragments it begins with a
// newline and ends without one, so fragments can be joined directly.
constexpr const char* kDocumentName = R"f(
{|x| x:=Len(AllTrim(FV(FHTBL,"FHdocname")))+2,;
ROut("",(PageWidth()-x)/2),;
RROut(AllTrim(FV(FHTBL,"FHdocname")),x,_CENTER,_UL),;
RROut("",(PageWidth()-x)/2)})f";

// The unconditional top rule. The order's SubHeader and ffFooter spell their rules out instead,
// because there every cell carries a condition.
constexpr const char* kBoxTop = R"f(
{||ROut(""),;
BarOut(_TLCBAR),;
BarOut(_HZBAR,PageWidth()-2),;
BarOut(_TRCBAR)})f";

// Closes the caption box in SubHeader and PageHeader of both the order and the scheme circular.
// The order's ffFooter has its own conditional bottom rule.
constexpr const char* kBoxBottom = R"f(
{||ROut(""),;
BarOut(_BLCBAR),;
BarOut(_HZBAR,PageWidth()-2),;
BarOut(_BRCBAR)})f";

// The same for all three formats, as they share one writer for this block.
constexpr const char* kFooterLine = R"f(
* Footer Instructions will be printed here by the program
{||ROut(nMemoLine(finstr,PageWidth()-24,CurLine),PageWidth()-24,_LEFT,_DS),;
iif(CurLine==4,RROut(AllTrim(msignauth),24,_RIGHT),NIL)}
* End of File)f";

// Puts nothing between the parts: the newline that opens each fragment is the separator. A
// fragment without it would run into the last line of the one before.
std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
}

// The expected text is spelled out by hand and not built with the writer's helpers, so a slip in a
// helper shows up as a difference. The padding inside the captions counts as well. The blocks
// stand in the order they are written, and the sales order test relies on DetailLine being at
// index 6.
const std::vector<std::pair<std::string, std::string>> kOrderForm = {
    {"FirstLine", R"f(
* Header Part : Order Form
* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting ,SortedBy="PDSH" for ShelfWise Sorting
{||ffHeader:=11,HeaderLine:=1,SubHeader:=3,PageFooter:=2,PageHeader:=7,ffFooter:=8,FooterLine:=1,DetailLine:=1,SortedItems:=.f.})f"},
    {"ffHeader", join({kDocumentName, kBoxTop, R"f(
{||ROut(""),;
BarOut(_BAR),;
RROut(mname,(PageWidth()-3)/2,_LEFT,_EXP),;
RROut(" "),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut(maddress,PageWidth()-22),;
RROut(" "+PadR(RSTPRMPT,9)+":"+mrstno,34,_LEFT,_COMPRESS),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut("PHONE : (O) "+AllTrim(mphone1)+" (R) "+AllTrim(mresphone),PageWidth()-22),;
RROut(" "+PadR("C.S.T.",9)+":"+mcstno,34,_LEFT,_COMPRESS),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut("",PageWidth()-22),;
RROut(" "+PadR(AllTrim(DRUGLICNO),9)+":"+mlicno,34,_LEFT,_COMPRESS),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_LMCONNECT),;
BarOut(_HZBAR,PageWidth()-45),;
BarOut(_TBAR),;
BarOut(_HZBAR,42),;
BarOut(_RMCONNECT)}
{||ROut(""),;
BarOut(_BAR),;
RROut("M/s ",4),;
RROut(FV(ACCOUNTTBL,"acname"),PageWidth()-49),;
BarOut(_BAR),;
RROut("NO. :",6),;
RROut(PadR(FV(FHTBL,"FHseqno"),5),5,_LEFT,_EXP),;
RROut("",11),;
RROut("DATE:"+DToC(FV(FHTBL,"FHdate")),15),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut("",4),;
RROut(FV(FHTBL,"FHaddr1"),PageWidth()-49),;
BarOut(_BAR),;
RROut("",42),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_BAR),;
RROut("",4),;
RROut(FV(FHTBL,"FHaddr2"),PageWidth()-49),;
BarOut(_BAR),;
RROut("REF.  NO. : "+FV(FHTBL,"FHrefno"),27),;
RROut("DATE:"+DToC(FV(FHTBL,"FHrefdate")),15),;
BarOut(_BAR)}
{||ROut(""),;
BarOut(_LMCONNECT),;
BarOut(_HZBAR,PageWidth()-45),;
BarOut(_INVTBAR),;
BarOut(_HZBAR,42),;
BarOut(_RMCONNECT)})f"})},
    {"HeaderLine", R"f(
* Header Instructions will be printed here by the program
{||ROut(""),;
BarOut(_BAR),;
RROut(nMemoLine(hinstr,PageWidth()-2,curline),,,_DS),;
BarOut(_BAR)})f"},
    {"SubHeader", join({R"f(
* Sub Header Block
{||iif(hlines>0,ROut(""),NIL),;
iif(hlines>0,BarOut(_LMCONNECT),NIL),;
iif(hlines>0,BarOut(_HZBAR,PageWidth()-2),NIL),;
iif(hlines>0,BarOut(_RMCONNECT),NIL)})f",
                        kOrderCaptions, kBoxBottom})},
    {"PageHeader", join({R"f(
* Page Header in case of Continuation)f",
                         kDocumentName, R"f(
{||ROut("")}
{||ROut("NO. : ",7,,_DS),;
RROut(Tran(FV(FHTBL,"FHseqno"),"99999"),5),;
RROut("",PageWidth()-30),;
RROut("DATE:",5,,_DS),;
RROut(DToC(FV(FHTBL,"FHdate")),10)}
{||ROut("")})f",
                         kBoxTop, kOrderCaptions, kBoxBottom})},
    {"PageFooter", R"f(
* Page Footer in case of Continuation
{||ROutUnderLine()}
{||ROut("Continued ...",PageWidth(),_RIGHT)})f"},
    {"DetailLine", R"f(
* Detail Line
{|x,y,z,L| x:=FV(FDTBL,"FDPDCODE"),y:=FV(PRODTBL,"pdktscode"),z:=FV(PRODTBL,"pdname"),L:=PageWidth()*1.7-51-iif(PrintCompCode,10,0)-iif(mTotQty,12,0)-iif(mOrdQty1,12,0)-iif(mOrdQty2,12,0)-iif(mOrdQty3,12,0),;
ROut(Tran(Sno," 999. "),7,,_COMPRESS),;
iif(PrintCompCode,RROut(y,9,_LEFT,_COMPRESS),NIL),;
iif(PrintCompCode,RROut(" ",1,,_COMPRESS),NIL),;
RROut(z,L,_LEFT,_COMPRESS),;
RROut(" ",1,,_COMPRESS),;
RROut(mpack,10,,_COMPRESS),;
iif(mTotQty,RROut(mTFdqty1,6,_RIGHT,_COMPRESS),NIL),;
iif(mTotQty,RROut(iif(Empty(mTFdqty2)," ","+"),2,,_COMPRESS),NIL),;
iif(mTotQty,RROut(iif(Empty(mTFdqty2),"",AllTrim(mTFdqty2)),5,_LEFT,_COMPRESS),NIL),;
iif(mOrdQty1,RROut(m1Fdqty,12,_RIGHT,_COMPRESS),NIL),;
iif(mOrdQty2,RROut(m2Fdqty,12,_RIGHT,_COMPRESS),NIL),;
iif(mOrdQty3,RROut(m3Fdqty,12,_RIGHT,_COMPRESS),NIL),;
RROut(TransFormZ(FV(FDTBL,"FDcases"),"99999"),7,_RIGHT,_COMPRESS),;
RROut(Tran(FV(FDTBL,"FDrate"),"99999.99"),11,_RIGHT,_COMPRESS),;
RROut(Tran(mamt,"99999999.99"),13,_RIGHT,_COMPRESS)})f"},
    {"ffFooter", R"f(
* Footer Part
{||iif(!Empty(tamt),ROut(""),NIL),;
iif(!Empty(tamt),BarOut(_TLCBAR),NIL),;
iif(!Empty(tamt),BarOut(_HZBAR,PageWidth()-2),NIL),;
iif(!Empty(tamt),BarOut(_TRCBAR),NIL)}
{||iif(!Empty(tamt),ROut(""),NIL),;
iif(!Empty(tamt),BarOut(_BAR),NIL),;
iif(!Empty(tamt),RROut(mwamt,iif(Len(mwamt)>PageWidth()-18,(PageWidth()-18)*1.7,PageWidth()-18),,iif(Len(mwamt)>PageWidth()-18,_COMPRESS,_NORMAL)),NIL),;
iif(!Empty(tamt),RROut("TOTAL"),NIL),;
iif(!Empty(tamt),RROut(Tran(mamt,"99999999.99"),11,_RIGHT),NIL),;
iif(!Empty(tamt),BarOut(_BAR),NIL)}
{||iif(!Empty(tamt) .and. !Empty(mamt1),ROut(""),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt1),BarOut(_BAR),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt1),RROut("",PageWidth()-40),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt1),RROut(mline1,27),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt1),RROut(Tran(mamt1,"99999999.99"),11,_RIGHT),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt1),BarOut(_BAR),NIL)}
{||iif(!Empty(tamt) .and. !Empty(mamt2),ROut(""),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt2),BarOut(_BAR),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt2),RROut("",PageWidth()-40),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt2),RROut(mline2,27),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt2),RROut(Tran(mamt2,"99999999.99"),11,_RIGHT),NIL),;
iif(!Empty(tamt) .and. !Empty(mamt2),BarOut(_BAR),NIL)}
{||iif(!Empty(tamt+mamt1+mamt2),ROut(""),NIL),;
iif(!Empty(tamt+mamt1+mamt2),BarOut(_BAR),NIL),;
iif(!Empty(tamt+mamt1+mamt2),RROut("",PageWidth()-23),NIL),;
iif(!Empty(tamt+mamt1+mamt2),RROut("NET AMOUNT",10),NIL),;
iif(!Empty(tamt+mamt1+mamt2),RROut(Tran(tamt,"99999999.99"),11,_RIGHT),NIL),;
iif(!Empty(tamt+mamt1+mamt2),BarOut(_BAR),NIL)}
{||iif(!Empty(tamt),ROut(""),NIL),;
iif(!Empty(tamt),BarOut(_BLCBAR),NIL),;
iif(!Empty(tamt),BarOut(_HZBAR,PageWidth()-2),NIL),;
iif(!Empty(tamt),BarOut(_BRCBAR),NIL),;
iif(Empty(tamt),ROutUnderLine(),NIL)}
{||ROut("For "+Alltrim(mname),PageWidth(),_RIGHT)})f"},
    {"FooterLine", kFooterLine},
};

// The sales order's header and line fields in place of the order form's.
const std::vector<std::pair<std::string, std::string>> kSalesOrderFields = {
    {R"f(FV(FHTBL,"FHdocname"))f", R"f(FV(POHTBL,"docname"))f"},
    {R"f(FV(FHTBL,"FHseqno"))f", R"f(FV(POHTBL,"ORDseqno"))f"},
    {R"f(FV(FHTBL,"FHdate"))f", R"f(FV(POHTBL,"ORDdate"))f"},
    {R"f(FV(FHTBL,"FHaddr1"))f", R"f(FV(POHTBL,"addr1"))f"},
    {R"f(FV(FHTBL,"FHaddr2"))f", R"f(FV(POHTBL,"addr2"))f"},
    {R"f(FV(FHTBL,"FHrefno"))f", R"f(FV(POHTBL,"refno"))f"},
    {R"f(FV(FHTBL,"FHrefdate"))f", R"f(FV(POHTBL,"refdate"))f"},
    {R"f(FV(FDTBL,"FDPDCODE"))f", R"f(FV(PORDERTBL,"POPDCODE"))f"},
    {R"f(FV(FDTBL,"FDcases"))f", R"f(FV(PORDERTBL,"POcases"))f"},
    {R"f(FV(FDTBL,"FDrate"))f", R"f(FV(PORDERTBL,"POrate"))f"},
};

// Replaces every occurrence, pair after pair. The search resumes behind the inserted text, so a
// replacement is never searched again for the same field. FV(FHTBL,"FHseqno") has 19 characters
// and its replacement 21, so the next search starts 21 past the match. An empty first member would
// match everywhere and the loop would not end; the fields in use are all non-empty.
std::string replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& pairs) {
    // The order of the pairs does not matter: the fields are matched with their closing quote, so
    // none is part of another, and no replacement contains an FHTBL or FDTBL field that a later
    // pair could match.
    for (const auto& [from, to] : pairs)
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

// The pieces of a written format in order: each line cut after every
// continuation.
std::vector<std::string> pieces(const Format& f) {
    // Each piece carries its block's name, so equal text in two different blocks does not compare
    // as equal.
    std::vector<std::string> out;
    for (const Written& b : f)
        for (const std::string& l : b.lines)
            for (size_t start = 0; start < l.size();) {
                // The separator is a semicolon, a carriage return and a line feed, and at+3 keeps
                // all three with the piece they end. A line of a, separator, b gives two pieces,
                // the first with its separator and then b. An empty line gives none, and a line
                // that ends in a separator leaves no empty piece behind it.
                size_t at = l.find(";\r\n", start);
                size_t end = at == std::string::npos ? l.size() : at + 3;
                out.push_back(b.name + ": " + l.substr(start, end - start));
                start = end;
            }
    return out;
}

// Adds nothing to the fixture; it gives the tests below their suite name.
class OrderFormats : public DefaultFormatFixture {};

// Compares the text block by block first, then counts the pieces, compiles the format and checks
// the announced rows.
TEST_F(OrderFormats, TheOrderFormWritesItsNineBlocksAsTheyStand) {
    master("OF", 0);
    const Format f = write("CREATEFMTORD");
    expect_blocks(f, kOrderForm, "order form");
    // By block, in the order of the list: 3+65+5+23+34+3+17+35+4=189. A cell added to the captions
    // raises it by two, since SubHeader and PageHeader both hold them.
    EXPECT_EQ(pieces_of(f), 189);
    EXPECT_EQ(compile_faults(f), "");
    // ffFooter counts one row more than the block prints.
    EXPECT_EQ(layout_mismatches(f, {}, {"ffFooter"}), "");
    // The seven are the top rule, the total, the two further amounts, the net amount, the closing
    // rule and the firm's name. Rows under a condition are counted too.
    EXPECT_EQ(rows_of(*block(f, "ffFooter")), 7);
}

// The expected text is derived from the order form's, so the layout is spelled out once and only
// the ten fields are given anew.
TEST_F(OrderFormats, TheSalesOrderIsTheOrderFormOverTheCustomerOrderTablesInBothEditions) {
    master("OG", 0);
    const Format first_edition = write("CREATEFMTSORD");
    std::vector<std::pair<std::string, std::string>> want;
    // Block names stay as they are; only the text goes through the replacement.
    for (const auto& [name, text] : kOrderForm) want.emplace_back(name, replaced(text, kSalesOrderFields));
    expect_blocks(first_edition, want, "sales order");
    EXPECT_NE(lines_of(want[6].second)[1].find(R"f({|x,y,z,L| x:=FV(PORDERTBL,"POPDCODE"),y:=)f"), std::string::npos);
    EXPECT_EQ(compile_faults(first_edition), "");

    // Piece for piece the order form's, but for the fifteen that hold the
    // header and line fields.
    const std::vector<std::string> order = pieces(write("CREATEFMTORD")), sales = pieces(first_edition);
    // These two stop the test on failure, because the loop below indexes both lists with one
    // counter and needs them equally long.
    ASSERT_EQ(sales.size(), 189u);
    ASSERT_EQ(order.size(), sales.size());
    int differing = 0;
    // The comparison counts as 1 or 0. Block names take part, so a piece that moved to another
    // block would count as well.
    for (size_t i = 0; i < order.size(); ++i) differing += order[i] != sales[i];
    // ffHeader gives 8: the name twice, in its length and its text, then number, date, two address
    // lines, reference number and reference date. PageHeader gives 4, the name twice with number
    // and date, and DetailLine gives 3. Together 8+4+3=15.
    EXPECT_EQ(differing, 15);

    // Changes the PACKAGE setting and calls master with 1 in place of 0, then expects exactly the
    // same pieces, which shows that neither affects this format.
    set_sys("PACKAGE"_sym, Value("QX"));
    master("SO", 1);
    EXPECT_EQ(pieces(write("CREATEFMTSORD")), sales);
}

// The spelling Pagewidth, with a small w, is part of the expected text and has to match what the
// writer puts out.
constexpr const char* kSchemeCaptions = R"f(
{||ROut(""),;
BarOut(_BAR),;
RROut("SNO.",4),;
RROut("CODE",6),;
RROut("PRODUCT NAME",20),;
RROut("PACKING",8),;
RROut("COMPANY",Pagewidth()-72),;
RROut("SCHEME",7,_RIGHT),;
RROut("DISC.",8,_RIGHT),;
RROut("DATES",17,_CENTER),;
BarOut(_BAR)})f";

// Shares the name, rule and footer fragments with the order form, but the rule above the first
// captions is a plain box top here, since the header instructions are not boxed.
const std::vector<std::pair<std::string, std::string>> kSchemeCircular = {
    {"FirstLine", R"f(
* Header Part : Scheme Circular
{||ffHeader:=4,HeaderLine:=1,SubHeader:=3,PageHeader:=5,PageFooter:=2,DetailLine:=1,ffFooter:=2,FooterLine:=1})f"},
    {"ffHeader", join({R"f(
{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}
{||ROut(maddress,PageWidth(),_CENTER)}
{||ROut("")})f",
                       kDocumentName})},
    {"HeaderLine", R"f(
* Header Instructions will be printed here by the program
{||ROut(nMemoLine(hinstr,PageWidth(),curline),,,_DS)})f"},
    {"SubHeader", join({"\n* Sub Header Block", kBoxTop, kSchemeCaptions, kBoxBottom})},
    {"PageHeader", join({"\n* Page Header in case of Continuation", kDocumentName, "\n{||ROut(\"\")}", kBoxTop,
                         kSchemeCaptions, kBoxBottom})},
    {"PageFooter", R"f(
* Page Footer in case of Continuation
{||ROutUnderLine()}
{||ROut("Continued ...",PageWidth(),_RIGHT)})f"},
    {"DetailLine", R"f(
* Detail Line
{|x,y,z| x:=FV(FDTBL,"FDPDCODE"),y:=FV(PRODTBL,"pdktscode"),z:=FV(PRODTBL,"pdname"),;
iif(PPDCODE <> x,ROut(Tran(sno," 999. "),4),NIL),;
iif(PPDCODE <> x,iif(PrintCompCode,RROut(y,5*iif(Len(y)>5,1.7,1),_LEFT,iif(Len(y)>5,_COMPRESS,_NORMAL)),RROut(x,5)),NIL),;
iif(PPDCODE <> x,RROut(" "),NIL),;
iif(PPDCODE <> x,RROut(z,20*iif(Len(z)>20,1.7,1),_LEFT,iif(Len(z)>20,_COMPRESS,_NORMAL)),NIL),;
iif(PPDCODE <> x,RROut(" "),NIL),;
iif(PPDCODE <> x,RROut(mpack,10),NIL),;
iif(PPDCODE <> x,RROut(FV(GROUPTBL,"gpname"),PageWidth()-72),NIL),;
iif(PPDCODE <> x,RROut(" "),NIL),;
iif(PPDCODE == x,ROut("",PageWidth()-28),NIL),;
RROut(Tran(FV(FDTBL,"FDqty"),"9999"),5,_RIGHT),;
RROut("+",1),;
RROut(AllTrim(Tran(FV(FDTBL,"FDfreeqty"),"9999")),3,_LEFT),;
RROut(Tran(FV(FDTBL,"FDDisc"),"999.99"),7),;
RROut(Dtoc2(FV(FDTBL,"FDschdt1")),8),;
RROut("-",1),;
RROut(Dtoc2(FV(FDTBL,"FDschdt2")),8)})f"},
    {"ffFooter", R"f(
* Footer Part
{||ROutUnderLine()}
{||ROut("For "+Alltrim(mname),PageWidth(),_RIGHT)})f"},
    {"FooterLine", kFooterLine},
};

TEST_F(OrderFormats, TheSchemeCircularWritesTheOrderBlocksWithItsOwnColumns) {
    master("SH", 1);
    const Format f = write("CREATEFMTSCH");
    expect_blocks(f, kSchemeCircular, "scheme circular");
    // By block: 2+7+2+20+25+3+18+3+4=84. The 11 pieces of the captions are in it twice, in
    // SubHeader and in PageHeader.
    EXPECT_EQ(pieces_of(f), 84);
    // No block is excepted here, so each announced count has to match its rows: ffHeader 4,
    // SubHeader 3, PageHeader 5, PageFooter 2, ffFooter 2 and one for each of the others.
    EXPECT_EQ(layout_mismatches(f, {}), "");
    EXPECT_EQ(compile_faults(f), "");
}

}  // namespace orderformats_test
