// The default formats of the order-like documents: the order form sent to
// a supplier, the customer's sales order (the same format over the
// customer-order tables) and the scheme circular.
#include <string>

#include "formats/defaults/tradeformats.h"
#include "settings/format.h"

using rt::Value;

namespace formats::tradeformats {

namespace orderformats_cpp {

// Where a format of the order kind reads its header and its lines.
struct OrderSource {
    // The ten members are expressions of the format language, pasted as they stand into the
    // written text; no C++ code here evaluates them. All have the type const char*, so the
    // positional initializers below must keep this order: two swapped entries would still compile
    // and would print the wrong field. An entry left out would be null, which s() cannot take.
    const char *docname, *seqno, *date, *addr1, *addr2, *refno, *refdate;  // header fields
    const char *product, *cases, *rate;                                    // line fields
};

// The scheme circular takes its docname from this source as well, because its lines are read from
// the same FDTBL table.
constexpr OrderSource kOrderForm{
    R"f(FV(FHTBL,"FHdocname"))f", R"f(FV(FHTBL,"FHseqno"))f", R"f(FV(FHTBL,"FHdate"))f",    R"f(FV(FHTBL,"FHaddr1"))f",
    R"f(FV(FHTBL,"FHaddr2"))f",   R"f(FV(FHTBL,"FHrefno"))f", R"f(FV(FHTBL,"FHrefdate"))f", R"f(FV(FDTBL,"FDPDCODE"))f",
    R"f(FV(FDTBL,"FDcases"))f",   R"f(FV(FDTBL,"FDrate"))f",
};

// The names follow no single pattern: the number and the date carry ORD, the other header fields
// carry no prefix and the line fields begin with PO. None of them can be had from kOrderForm by
// changing the table alone.
constexpr OrderSource kSalesOrder{
    R"f(FV(POHTBL,"docname"))f",   R"f(FV(POHTBL,"ORDseqno"))f",    R"f(FV(POHTBL,"ORDdate"))f",
    R"f(FV(POHTBL,"addr1"))f",     R"f(FV(POHTBL,"addr2"))f",       R"f(FV(POHTBL,"refno"))f",
    R"f(FV(POHTBL,"refdate"))f",   R"f(FV(PORDERTBL,"POPDCODE"))f", R"f(FV(PORDERTBL,"POcases"))f",
    R"f(FV(PORDERTBL,"POrate"))f",
};

// Makes the first operand of a + a std::string, since two bare literals cannot be added. The text
// must not be null, so box_rule calls it on its condition only after testing the pointer.
std::string s(const char* text) { return text; }

// The document's name centred and underlined.
void document_name(const Block& b, const char* docname) {
    // x is the width of the name plus one column on each side, and the rest of the page is split
    // evenly around it. A name of 10 characters on a page of 80 gives x=12 and two blanks of 34,
    // and 34+12+34=80.
    b("{|x| x:=Len(AllTrim(" + s(docname) + "))+2,;");
    b(R"f(ROut("",(PageWidth()-x)/2),;)f");
    b("RROut(AllTrim(" + s(docname) + "),x,_CENTER,_UL),;");
    b(R"f(RROut("",(PageWidth()-x)/2)})f");
}

// A box rule over the page: the corner, the rule, the corner.
void box_rule(const Block& b, const char* left, const char* right, const char* condition = nullptr) {
    // Wraps one cell in the condition, if there is one, and adds the tail outside the iif, so that
    // the separator or the closing brace is written in both cases.
    auto cell = [&](const std::string& c, const char* tail) {
        b(condition ? "iif(" + s(condition) + "," + c + ",NIL)" + tail : c + tail);
    };
    // The opening of the code block has to stay outside the iif, which is why the first cell does
    // not go through the lambda.
    b(condition ? "{||iif(" + s(condition) + R"f(,ROut(""),NIL),;)f" : R"f({||ROut(""),;)f");
    cell("BarOut(" + s(left) + ")", ",;");
    // The two corners take one column each, which leaves PageWidth()-2 for the rule.
    cell("BarOut(_HZBAR,PageWidth()-2)", ",;");
    cell("BarOut(" + s(right) + ")", "}");
}

// Columns left for the product name, counted in compressed characters at 1.7 to a normal one. The
// captions that always print take 6+11+7+11+13=48 of the 51, and each optional column takes its
// own width when its flag is set. On a page of 80 that is 136-51=85, or 73 with mTotQty. A change
// to a column width has to be carried into this expression.
constexpr const char* kParticularsWidth =
    "PageWidth()*1.7-51-iif(PrintCompCode,10,0)-iif(mTotQty,12,0)-iif(mOrdQty1,12,0)-iif(mOrdQty2,12,0)-iif(mOrdQty3,"
    "12,0)";

// A compressed column caption, its text and alignment padded so that the
// captions line up.
std::string caption(const char* text, const char* width, const char* align) {
    std::string quoted = "\"" + s(text) + "\"";
    std::string al = align;
    // Padding only ever lengthens. "CODE" is 6 characters with its quotes and grows to 12, while
    // "PARTICULARS" is 13 and stays whole; without the test, resize would cut off its closing
    // quote. The blanks fall outside the quotes, so they space the format text and not the printed
    // caption.
    if (quoted.size() < 12) quoted.resize(12, ' ');
    if (al.size() < 7) al.resize(7, ' ');
    return "RROut(" + quoted + "," + width + "," + al + ",_COMPRESS)";
}

// Shared by SubHeader and PageHeader, so that a continued page repeats the same columns. The iif
// flags must be the ones DetailLine tests, or a caption would stand over a column that is not
// printed.
void order_captions(const Block& b) {
    b(R"f({||ROut(""),;)f");
    b("BarOut(_BAR),;");
    b(caption("SNO. ", "6", "_LEFT") + ",;");
    b("iif(PrintCompCode," + caption("CODE", "10", "_LEFT") + ",NIL),;");
    b(caption("PARTICULARS", kParticularsWidth, "_LEFT") + ",;");
    b(caption("PACKING", "11", "_LEFT") + ",;");
    b("iif(mTotQty," + caption("QTY+FREE", "12", "_CENTER") + ",NIL),;");
    b("iif(mOrdQty1," + caption("Order1", "12", "_RIGHT") + ",NIL),;");
    b("iif(mOrdQty2," + caption("Order2", "12", "_RIGHT") + ",NIL),;");
    b("iif(mOrdQty3," + caption("Order3", "12", "_RIGHT") + ",NIL),;");
    b(caption("CASES", "7", "_RIGHT") + ",;");
    b(caption("RATE", "11", "_RIGHT") + ",;");
    b(caption("AMOUNT", "13", "_RIGHT") + ",;");
    b("BarOut(_BAR)}");
}

// A boxed row: ROut("") and the left bar, the cells, the right bar.
void boxed(const Block& b, std::initializer_list<std::string> cells) {
    b(R"f({||ROut(""),;)f");
    b("BarOut(_BAR),;");
    // Cells come without separators: each gets its comma and continuation here, and the right bar
    // that follows closes the block. Where the callers give widths, these are meant to fill
    // PageWidth()-2, the space between the bars.
    for (const std::string& c : cells) b(c + ",;");
    b("BarOut(_BAR)}");
}

// The rule across the header box that divides the firm from the party
// (`middle` joins the rule between the two).
void divider(const Block& b, const char* middle) {
    // The three joints take one column each and the right part 42, so the left rule is
    // PageWidth()-45 and the row fills the page. The party rows put their middle bar in the same
    // column: 4+PageWidth()-49 is also PageWidth()-45.
    b(R"f({||ROut(""),;)f");
    b("BarOut(_LMCONNECT),;");
    b("BarOut(_HZBAR,PageWidth()-45),;");
    b("BarOut(" + s(middle) + "),;");
    b("BarOut(_HZBAR,42),;");
    b("BarOut(_RMCONNECT)}");
}

void footer_instructions(const Block& b) {
    b("* Footer Instructions will be printed here by the program");
    // Each instruction line prints in the width it was wrapped to, so that
    // no part of it is cut off.
    b("{||ROut(nMemoLine(finstr,PageWidth()-24,CurLine),PageWidth()-24,_LEFT,_DS),;");
    // The signature goes beside the fourth instruction line only, in the 24 columns that the text
    // leaves free.
    b("iif(CurLine==4,RROut(AllTrim(msignauth),24,_RIGHT),NIL)}");
    b("* End of File");
}

// Writes both order formats. Only the expressions in src differ between them, so a change to the
// layout here reaches the order form and the sales order alike.
void write_order(const OrderSource& src) {
    const Block first("FirstLine"), header("ffHeader"), instructions("HeaderLine"), sub("SubHeader"),
        page_header("PageHeader"), page_footer("PageFooter"), detail("DetailLine"), footer("ffFooter"),
        footer_lines("FooterLine");
    first("* Header Part : Order Form");
    first(
        R"f(* SortedItems:=.t. for sorted printing,SortedBy=>"G" for Group Wise Sorting , SortedBy="T" for Tax Wise Sorting ,SortedBy="PDSH" for ShelfWise Sorting)f");
    // Each number announces the rows of a block, so adding or removing a row below means changing
    // it here too. ffHeader is 11: the name, the top rule, four firm rows, a divider, three party
    // rows and the closing divider. PageHeader is 7: the name, a blank, the number and date, a
    // blank, and the three rows of the captions.
    first(
        "{||ffHeader:=11,HeaderLine:=1,SubHeader:=3,PageFooter:=2,PageHeader:=7,ffFooter:=8,FooterLine:=1,"
        "DetailLine:=1,SortedItems:=.f.}");

    document_name(header, src.docname);
    box_rule(header, "_TLCBAR", "_TRCBAR");
    // The firm's name prints expanded, two columns to a character, so half of PageWidth()-3 fills
    // PageWidth()-3. With the blank after it and the two bars the row is full.
    boxed(header, {"RROut(mname,(PageWidth()-3)/2,_LEFT,_EXP)", R"f(RROut(" "))f"});
    // 34 compressed characters at 1.7 to a column take 20 columns, which with PageWidth()-22 and
    // the two bars makes the whole page. The next two rows are divided in the same way.
    boxed(header, {"RROut(maddress,PageWidth()-22)", R"f(RROut(" "+PadR(RSTPRMPT,9)+":"+mrstno,34,_LEFT,_COMPRESS))f"});
    boxed(header, {R"f(RROut("PHONE : (O) "+AllTrim(mphone1)+" (R) "+AllTrim(mresphone),PageWidth()-22))f",
                   R"f(RROut(" "+PadR("C.S.T.",9)+":"+mcstno,34,_LEFT,_COMPRESS))f"});
    boxed(header, {R"f(RROut("",PageWidth()-22))f",
                   R"f(RROut(" "+PadR(AllTrim(DRUGLICNO),9)+":"+mlicno,34,_LEFT,_COMPRESS))f"});
    divider(header, "_TBAR");
    // The cells right of the middle bar fill 42 columns: 6 for the label, 10 for the five expanded
    // characters of the number, 11 blank and 15 for the date. The two rows below reach the same 42
    // with one blank cell and with 27+15.
    boxed(header, {R"f(RROut("M/s ",4))f", R"f(RROut(FV(ACCOUNTTBL,"acname"),PageWidth()-49))f", "BarOut(_BAR)",
                   R"f(RROut("NO. :",6))f", "RROut(PadR(" + s(src.seqno) + ",5),5,_LEFT,_EXP)", R"f(RROut("",11))f",
                   "RROut(\"DATE:\"+DToC(" + s(src.date) + "),15)"});
    boxed(header,
          {R"f(RROut("",4))f", "RROut(" + s(src.addr1) + ",PageWidth()-49)", "BarOut(_BAR)", R"f(RROut("",42))f"});
    boxed(header,
          {R"f(RROut("",4))f", "RROut(" + s(src.addr2) + ",PageWidth()-49)", "BarOut(_BAR)",
           "RROut(\"REF.  NO. : \"+" + s(src.refno) + ",27)", "RROut(\"DATE:\"+DToC(" + s(src.refdate) + "),15)"});
    divider(header, "_INVTBAR");

    instructions("* Header Instructions will be printed here by the program");
    boxed(instructions, {"RROut(nMemoLine(hinstr,PageWidth()-2,curline),,,_DS)"});

    sub("* Sub Header Block");
    // The rule parts the header instructions from the captions. With hlines at zero there is
    // nothing to part, and the divider that ended ffHeader already stands above the captions.
    box_rule(sub, "_LMCONNECT", "_RMCONNECT", "hlines>0");
    order_captions(sub);
    box_rule(sub, "_BLCBAR", "_BRCBAR");

    page_header("* Page Header in case of Continuation");
    // A continued page repeats the document's name, number and date, but not the firm and party
    // box.
    document_name(page_header, src.docname);
    page_header(R"f({||ROut("")})f");
    page_header(R"f({||ROut("NO. : ",7,,_DS),;)f");
    page_header("RROut(Tran(" + s(src.seqno) + ",\"99999\"),5),;");
    page_header(R"f(RROut("",PageWidth()-30),;)f");
    page_header(R"f(RROut("DATE:",5,,_DS),;)f");
    page_header("RROut(DToC(" + s(src.date) + "),10)}");
    page_header(R"f({||ROut("")})f");
    box_rule(page_header, "_TLCBAR", "_TRCBAR");
    order_captions(page_header);
    box_rule(page_header, "_BLCBAR", "_BRCBAR");

    page_footer("* Page Footer in case of Continuation");
    page_footer("{||ROutUnderLine()}");
    page_footer(R"f({||ROut("Continued ...",PageWidth(),_RIGHT)})f");

    detail("* Detail Line");
    // Sets the block's variables before the cells that use them. L repeats the width of the
    // PARTICULARS caption, so the name and the columns after it stay under their captions as
    // optional columns come and go.
    detail("{|x,y,z,L| x:=" + s(src.product) + R"f(,y:=FV(PRODTBL,"pdktscode"),z:=FV(PRODTBL,"pdname"),L:=)f" +
           kParticularsWidth + ",;");
    // The row has no bars: 7 here covers the left bar and the 6 of the SNO. caption. In the same
    // way the code takes 9+1 for a caption of 10, and the blank with the packing 1+10 for a
    // caption of 11.
    detail(R"f(ROut(Tran(Sno," 999. "),7,,_COMPRESS),;)f");
    detail("iif(PrintCompCode,RROut(y,9,_LEFT,_COMPRESS),NIL),;");
    detail(R"f(iif(PrintCompCode,RROut(" ",1,,_COMPRESS),NIL),;)f");
    detail("RROut(z,L,_LEFT,_COMPRESS),;");
    detail(R"f(RROut(" ",1,,_COMPRESS),;)f");
    detail("RROut(mpack,10,,_COMPRESS),;");
    detail("iif(mTotQty,RROut(mTFdqty1,6,_RIGHT,_COMPRESS),NIL),;");
    detail(R"f(iif(mTotQty,RROut(iif(Empty(mTFdqty2)," ","+"),2,,_COMPRESS),NIL),;)f");
    detail(R"f(iif(mTotQty,RROut(iif(Empty(mTFdqty2),"",AllTrim(mTFdqty2)),5,_LEFT,_COMPRESS),NIL),;)f");
    detail("iif(mOrdQty1,RROut(m1Fdqty,12,_RIGHT,_COMPRESS),NIL),;");
    detail("iif(mOrdQty2,RROut(m2Fdqty,12,_RIGHT,_COMPRESS),NIL),;");
    detail("iif(mOrdQty3,RROut(m3Fdqty,12,_RIGHT,_COMPRESS),NIL),;");
    detail("RROut(TransFormZ(" + s(src.cases) + ",\"99999\"),7,_RIGHT,_COMPRESS),;");
    detail("RROut(Tran(" + s(src.rate) + ",\"99999.99\"),11,_RIGHT,_COMPRESS),;");
    detail(R"f(RROut(Tran(mamt,"99999999.99"),13,_RIGHT,_COMPRESS)})f");

    // The close of the order: each cell of a conditional row is its own
    // conditional, so that a row whose condition fails prints nothing.
    auto row = [&](const char* condition, std::initializer_list<std::string> cells) {
        // The condition is repeated in front of every cell and both bars, while the braces and
        // separators stay outside it.
        const std::string when = "iif(" + s(condition) + ",";
        footer("{||" + when + R"f(ROut(""),NIL),;)f");
        footer(when + "BarOut(_BAR),NIL),;");
        for (const std::string& c : cells) footer(when + c + ",NIL),;");
        footer(when + "BarOut(_BAR),NIL)}");
    };
    footer("* Footer Part");
    box_rule(footer, "_TLCBAR", "_TRCBAR", "!Empty(tamt)");
    // The words get PageWidth()-18, which with the 5 of TOTAL, the 11 of the amount and two bars
    // fills the row. On a page of 80 that is 62: longer words switch to compressed print, and the
    // width becomes 62*1.7=105.4 of the smaller characters.
    row("!Empty(tamt)", {"RROut(mwamt,iif(Len(mwamt)>PageWidth()-18,(PageWidth()-18)*1.7,PageWidth()-18),,"
                         "iif(Len(mwamt)>PageWidth()-18,_COMPRESS,_NORMAL))",
                         R"f(RROut("TOTAL"))f", R"f(RROut(Tran(mamt,"99999999.99"),11,_RIGHT))f"});
    row("!Empty(tamt) .and. !Empty(mamt1)",
        {R"f(RROut("",PageWidth()-40))f", "RROut(mline1,27)", R"f(RROut(Tran(mamt1,"99999999.99"),11,_RIGHT))f"});
    row("!Empty(tamt) .and. !Empty(mamt2)",
        {R"f(RROut("",PageWidth()-40))f", "RROut(mline2,27)", R"f(RROut(Tran(mamt2,"99999999.99"),11,_RIGHT))f"});
    // Tests the sum of the three amounts, unlike the rows above. Its widths again fill the page:
    // PageWidth()-23, 10, 11 and two bars.
    row("!Empty(tamt+mamt1+mamt2)", {R"f(RROut("",PageWidth()-23))f", R"f(RROut("NET AMOUNT",10))f",
                                     R"f(RROut(Tran(tamt,"99999999.99"),11,_RIGHT))f"});
    footer(R"f({||iif(!Empty(tamt),ROut(""),NIL),;)f");
    footer("iif(!Empty(tamt),BarOut(_BLCBAR),NIL),;");
    footer("iif(!Empty(tamt),BarOut(_HZBAR,PageWidth()-2),NIL),;");
    footer("iif(!Empty(tamt),BarOut(_BRCBAR),NIL),;");
    // The opposite test to the four cells before it, so this row is either the bottom of the box
    // or, with no total, a plain underline.
    footer("iif(Empty(tamt),ROutUnderLine(),NIL)}");
    footer(R"f({||ROut("For "+Alltrim(mname),PageWidth(),_RIGHT)})f");

    footer_instructions(footer_lines);
}

// A cell of the scheme circular's product columns, printed only on the
// first row of a product.
std::string product_cell(const std::string& cell) { return "iif(PPDCODE <> x," + cell + ",NIL),;"; }

// The widths fill the page: 4+6+20+8 and 7+8+17 make 70, the bars 2, and COMPANY takes the
// remaining PageWidth()-72. Used for the first page and for continued ones.
void scheme_captions(const Block& b) {
    b(R"f({||ROut(""),;)f");
    b("BarOut(_BAR),;");
    b(R"f(RROut("SNO.",4),;)f");
    b(R"f(RROut("CODE",6),;)f");
    b(R"f(RROut("PRODUCT NAME",20),;)f");
    b(R"f(RROut("PACKING",8),;)f");
    b(R"f(RROut("COMPANY",Pagewidth()-72),;)f");
    b(R"f(RROut("SCHEME",7,_RIGHT),;)f");
    b(R"f(RROut("DISC.",8,_RIGHT),;)f");
    b(R"f(RROut("DATES",17,_CENTER),;)f");
    b("BarOut(_BAR)}");
}

void write_scheme() {
    const Block first("FirstLine"), header("ffHeader"), instructions("HeaderLine"), sub("SubHeader"),
        page_header("PageHeader"), page_footer("PageFooter"), detail("DetailLine"), footer("ffFooter"),
        footer_lines("FooterLine");
    first("* Header Part : Scheme Circular");
    // Row counts of the blocks below, to be kept in step with them. ffHeader is 4: the firm's
    // name, its address, a blank and the document's name.
    first(
        "{||ffHeader:=4,HeaderLine:=1,SubHeader:=3,PageHeader:=5,PageFooter:=2,DetailLine:=1,ffFooter:=2,"
        "FooterLine:=1}");

    header("{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}");
    header("{||ROut(maddress,PageWidth(),_CENTER)}");
    header(R"f({||ROut("")})f");
    document_name(header, kOrderForm.docname);

    instructions("* Header Instructions will be printed here by the program");
    instructions("{||ROut(nMemoLine(hinstr,PageWidth(),curline),,,_DS)}");

    sub("* Sub Header Block");
    box_rule(sub, "_TLCBAR", "_TRCBAR");
    scheme_captions(sub);
    box_rule(sub, "_BLCBAR", "_BRCBAR");

    page_header("* Page Header in case of Continuation");
    document_name(page_header, kOrderForm.docname);
    page_header(R"f({||ROut("")})f");
    box_rule(page_header, "_TLCBAR", "_TRCBAR");
    scheme_captions(page_header);
    box_rule(page_header, "_BLCBAR", "_BRCBAR");

    page_footer("* Page Footer in case of Continuation");
    page_footer("{||ROutUnderLine()}");
    page_footer(R"f({||ROut("Continued ...",PageWidth(),_RIGHT)})f");

    detail("* Detail Line");
    // x has to be set first, because each product_cell below compares it with PPDCODE.
    detail(R"f({|x,y,z| x:=FV(FDTBL,"FDPDCODE"),y:=FV(PRODTBL,"pdktscode"),z:=FV(PRODTBL,"pdname"),;)f");
    detail(product_cell(R"f(ROut(Tran(sno," 999. "),4))f"));
    detail(
        product_cell("iif(PrintCompCode,RROut(y,5*iif(Len(y)>5,1.7,1),_LEFT,iif(Len(y)>5,_COMPRESS,_NORMAL)),"
                     "RROut(x,5))"));
    detail(product_cell(R"f(RROut(" "))f"));
    // A name of more than 20 characters prints compressed in a width of 20*1.7=34, which takes the
    // same 20 columns. The code above is treated alike from its sixth character on.
    detail(product_cell("RROut(z,20*iif(Len(z)>20,1.7,1),_LEFT,iif(Len(z)>20,_COMPRESS,_NORMAL))"));
    detail(product_cell(R"f(RROut(" "))f"));
    detail(product_cell("RROut(mpack,10)"));
    detail(product_cell(R"f(RROut(FV(GROUPTBL,"gpname"),PageWidth()-72))f"));
    detail(product_cell(R"f(RROut(" "))f"));
    // Starts the row with a blank when the product is the same as before. Either this cell or the
    // serial number's ROut runs, never both, and the scheme cells after it print in both cases.
    detail(R"f(iif(PPDCODE == x,ROut("",PageWidth()-28),NIL),;)f");
    detail(R"f(RROut(Tran(FV(FDTBL,"FDqty"),"9999"),5,_RIGHT),;)f");
    detail(R"f(RROut("+",1),;)f");
    detail(R"f(RROut(AllTrim(Tran(FV(FDTBL,"FDfreeqty"),"9999")),3,_LEFT),;)f");
    detail(R"f(RROut(Tran(FV(FDTBL,"FDDisc"),"999.99"),7),;)f");
    detail(R"f(RROut(Dtoc2(FV(FDTBL,"FDschdt1")),8),;)f");
    detail(R"f(RROut("-",1),;)f");
    detail(R"f(RROut(Dtoc2(FV(FDTBL,"FDschdt2")),8)})f");

    footer("* Footer Part");
    footer("{||ROutUnderLine()}");
    footer(R"f({||ROut("For "+Alltrim(mname),PageWidth(),_RIGHT)})f");

    footer_instructions(footer_lines);
}

}  // namespace orderformats_cpp

// Both parameters are left unused, here and in the two functions below: what is written depends
// only on the chosen source, and the result is true whenever the writer returns.
Value CREATEFMTORD(FORMAT&, rt::Args) {
    orderformats_cpp::write_order(orderformats_cpp::kOrderForm);
    return Value(true);
}

// Shares write_order with the order form, so the two formats have the same blocks, rows and
// widths.
Value CREATEFMTSORD(FORMAT&, rt::Args) {
    orderformats_cpp::write_order(orderformats_cpp::kSalesOrder);
    return Value(true);
}

// Takes no OrderSource: the scheme circular has one fixed set of fields.
Value CREATEFMTSCH(FORMAT&, rt::Args) {
    orderformats_cpp::write_scheme();
    return Value(true);
}

}  // namespace formats::tradeformats
