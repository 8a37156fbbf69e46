// The default formats of the money receipt. The first edition prints an
// acknowledgement in prose in one block of 28 lines (CREATERCFMT); the
// second a header, one line per settled bill and a footer of totals
// (CCREATERCFMT). Neither reads a setting: both write the same lines every
// time.
#include <string>

#include "formats/defaults/moneyformats.h"
#include "formats/defaults/names.msg.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

namespace formats::money_formats {

namespace receipts_cpp {

// A complete code block that prints an empty line. It counts as one of the 28 lines wherever it is
// put.
constexpr const char* kBlank = R"({||Rout("")})";

Value CREATERCFMT(FORMAT&, rt::Args) {
    // The 28 is the number of code blocks that follow, not of put calls: a block opens with "{||",
    // may run over several calls joined by ",;", and closes with "}". The blank lines count, the
    // closing "***" line does not.
    put("FirstLine", "{||Lines := 28,PageLength:=36}");
    const char* b = "Lines";
    put(b, "{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}");
    put(b, R"({||ROut(alltrim(maddress)+", Ph."+alltrim(mphone1),PageWidth(),_CENTER)})");
    put(b, R"({||ROut(" Receipt "     ,PageWidth(),_CENTER,_DS)})");
    put(b, R"({||ROut("=============="     ,PageWidth(),_CENTER,_DS)})");
    put(b, kBlank);
    // One printed line in five pieces. The number is expanded, so its 7 characters take 14
    // columns, and 6 + 14 + 8 + 10 = 38 is what the filler of PageWidth()-38 leaves for them.
    // Series "R" and receipt 42 give "R-00042", exactly 7 characters.
    put(b, R"({||ROut("No. : ",6),;)");
    put(b, R"(   RROut(FV(RD1TBL,"rd1sr")+"-"+PadL(FV(RD1TBL,"rd1rcptno"),5,"0"),7,_LEFT,_EXP),;)");
    put(b, R"(   RROut("",PageWidth()-38),;)");
    put(b, R"(   RROut("Dated : ",8),;)");
    put(b, "   RROut(DToC(mdate),10)}");
    put(b, kBlank);
    put(b, R"({||ROut("",14),;)");
    put(b, R"(   RROut("Received with thanks from ",26),;)");
    put(b, R"(   RROut("M/s "+FV(CUSTTBL,"cuname"),39,_LEFT,_UL)})");
    put(b, kBlank);
    // The comma belongs to the part after it, so an empty second address or station leaves no
    // stray comma: "12 Main Road", nothing and "Pune" give "12 Main Road,Pune".
    put(b,
        R"({||ROut(AllTrim(FV(CUSTTBL,"cuaddress1"))+iif(!Empty(FV(CUSTTBL,"cuaddress2")),","+AllTrim(FV(CUSTTBL,"cuaddress2")),"")+iif(!Empty(FV(CUSTTBL,"custation")),","+AllTrim(FV(CUSTTBL,"custation")),""),PageWidth(),_LEFT,_UL)})");
    put(b, kBlank);
    put(b, R"({||ROut("the sum of Rupees ",18),;)");
    // Words of more than 60 characters are compressed, and the width grows to 60*1.7 = 102
    // characters, which still take 60 columns on paper.
    put(b, R"(   RROut(mamtwords+" Only",iif(Len(mamtwords)<=60,60,60*1.7),_LEFT,iif(Len(mamtwords)<=60,_NORMAL,_COMPRESS))})");
    put(b, kBlank);
    put(b, R"({||ROut("by ",3),;)");
    put(b, R"(   RROut(iif(bank,"Cheque ","Cash "),,_LEFT,_UL),;)");
    put(b, R"(   RROut(iif(!Empty(mbillnos)," against Bill No. ","")),;)");
    put(b, R"(   RROut(iif(!Empty(mbillnos),mbillnos,""),PageWidth()-30,_LEFT,_UL)})");
    put(b, kBlank);
    // For cash this and the next detail line print empty texts instead of being left out, so the
    // receipt keeps its 28 lines either way.
    put(b, R"({||ROut(iif(bank,"Cheque Detail :",""),20,_LEFT,_DS)})");
    put(b, kBlank);
    put(b, R"({||ROut(iif(bank,"Cheque No. ","")),;)");
    put(b, R"(   RROut(iif(bank,FV(RD1TBL,"RD1CHQNO"),""),,_LEFT,_UL),;)");
    put(b, R"(   RROut(iif(bank," Dated : ","")),;)");
    put(b, R"(   RROut(iif(bank,Dtoc2(FV(RD1TBL,"rd1chqdt")),""),,_LEFT,_UL),;)");
    put(b, R"(   RROut(iif(bank.and.!Empty(FV(RD1TBL,"rd1bank"))," Bank : ","")),;)");
    put(b, R"(   RROut(iif(bank.and.!Empty(FV(RD1TBL,"rd1bank")),FV(RD1TBL,"rd1bank"),""),,_LEFT,_UL)})");
    put(b, kBlank);
    // Rebate and interest stand at the two edges: 20 + 38 + (PageWidth()-58) fills the page. A
    // zero amount gives an empty text of the same width.
    put(b, R"({||ROut(""),;)");
    put(b, R"(   RROut(iif(!Empty(FV(RD1TBL,"RD1REBATE"))," Rebate  "+Tran(FV(RD1TBL,"RD1REBATE"),"99999999.99"),""),20),;)");
    put(b, R"(   BarOut("",38,_RIGHT),;)");
    put(b,
        R"(   RROut(iif(!Empty(FV(RD1TBL,"RD1INTR"))," Interest "+Tran(FV(RD1TBL,"RD1INTR"),"99999999.99"),""),PageWidth()-58,_RIGHT)})");
    put(b, R"({||ROut(""),;)");
    // The rule is drawn only under an amount that was printed. Otherwise blanks of equal width
    // take its place, which keeps the rule for the interest in its position.
    put(b, R"(   iif(!Empty(FV(RD1TBL,"RD1REBATE")),BarOut(_hzbar,20),RROut("",20)),;)");
    put(b, R"(   BarOut("",38,_RIGHT),;)");
    put(b, R"(   iif(!Empty(FV(RD1TBL,"RD1INTR")),BarOut(_hzbar,PageWidth()-58),RROut("",PageWidth()-58))})");
    put(b, R"({||ROut(""),;)");
    put(b, R"(   RROut(" Rs. "+Tran(FV(RD1TBL,"rd1amtrecd"),"999999999.99 "),25),;)");
    put(b, R"(   RROut("For "+alltrim(mname),PageWidth()-25,_RIGHT)})");
    put(b, R"({||ROut(""),;)");
    put(b, "   BarOut(_hzbar,20)}");
    put(b, kBlank);
    put(b, "{||ROutUnderline()}");
    // These three complete the 28 blocks.
    for (int i = 0; i < 3; ++i) put(b, kBlank);
    put(b, "***End Of File");
    return Value(true);
}

// A piece of the second edition's detail line: the value in a column of
// 40, so that the widths line up.
std::string item_piece(const char* call, const char* value, const char* width, const char* align) {
    // The padding spaces go into the format's own text, not onto the receipt. No ",;" is added, so
    // the caller appends it to every piece but the last.
    return std::string(call) + "(" + rt::padr(value, 40) + "," + width + " ," + align + ",_NORMAL)";
}

Value CCREATERCFMT(FORMAT&, rt::Args) {
    // The counts are again of statements: 9 from the name to the "Continued From" line, and 12 in
    // the footer, where each call of total adds one.
    put("FirstLine", "{|| HeadLines:=9, ItemLines:=1, FootLines:=12}");
    const char* h = "HeadLines";
    put(h, "* Header");
    // Expanded and compressed together, 34 characters take 34*2/1.7 = 40 columns, which leaves
    // PageWidth()-40 for the receipt number.
    put(h, "ROut(AllTrim(mName),34,_LEFT,_EXP_COMP),;");
    put(h, R"(RROut("Receipt No.:"+PadL(FV(RCHTBL,"RCNO"),8),PageWidth()-40,_RIGHT,_NORMAL))");
    put(h, "ROut(PadR(mAddress,39),39,_LEFT,_DS),;");
    put(h, R"(RROut("Receipt Dt:"+DToC2(FV(RCHTBL,"RCDATE")),PageWidth()-40,_RIGHT,_NORMAL))");
    put(h, R"(Rout(""))");
    // On a page narrower than 80 columns the sentence is compressed and its width scaled to match:
    // 60 columns hold 102 characters.
    put(h,
        R"(ROut("Cash/D.D. received from "+AllTrim(AccountName(FV(RCHTBL,"ACISNO")))+" ("+AllTrim(FV(RCHTBL,"ACISNO"))+") against following.",iif(PageWidth()<80,PageWidth()*1.7,PageWidth()),_LEFT,iif(PageWidth()<80,_COMPRESS,_NORMAL)))");
    put(h,
        R"(ROut(iif(!Empty(FV(RCHTBL,"CHEQUENO")),"Cheque No. :"+PadL(FV(RCHTBL,"CHEQUENO"),6)+"  Cheque Dt: "+DToC(FV(RCHTBL,"CHEQUEDT"))+"  Bank :"+PadL(FV(RCHTBL,"BANKNM"),PageWidth()-50),NIL)))");
    put(h, "ROutUnderLine()");
    // The widths 8, 8, 12, PageWidth()-40 and 12 fill the page and are repeated in the item line,
    // so a change must be made in both.
    put(h, R"(ROut("Entry",8,_LEFT,_NORMAL),;)");
    put(h, R"(RROut("No.",8,_LEFT,_NORMAL),;)");
    put(h, R"(RROut("Date",12,_LEFT,_NORMAL),;)");
    put(h, R"(RROut("Particulars",PageWidth()-40,_LEFT,_NORMAL),;)");
    put(h, R"(RROut("Amount",12,_RIGHT,_NORMAL))");
    put(h, "ROutUnderLine()");
    put(h, R"(iif(!lStart,ROut("Continued From ... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_NORMAL),NIL))");

    const char* d = "ItemLines";
    put(d, "* Detail ");
    put(d, item_piece("ROut", "mInvType", "8", "_LEFT") + ",;");
    put(d, item_piece("RROut", "mInvNo", "8", "_LEFT") + ",;");
    put(d, item_piece("RROut", "mInvDate", "12", "_LEFT") + ",;");
    put(d, item_piece("RROut", "mPatient", "PageWidth()-40", "_LEFT") + ",;");
    put(d, item_piece("RROut", R"(Tran(mAmt,"99999999.99"))", "12", "_RIGHT"));

    const char* f = "FootLines";
    put(f, "* Footer ");
    put(f, "ROut(iif(!Empty(mNote),mNote,NIL))");
    put(f, "ROutUnderLine()");
    // Writes one statement of three pieces, PageWidth()-26 blank, 15 for the caption and 11 for
    // the amount, so the totals form a column at the right edge. total("Rebate", "mRebate") puts
    // RROut("Rebate",15),; as its middle line.
    const auto total = [f](const char* caption, const char* amount) {
        put(f, R"(ROut("",PageWidth()-26),;)");
        put(f, std::string(R"(RROut(")") + caption + R"(",15),;)");
        put(f, std::string("RROut(Tran(") + amount + R"(,"99999999.99"),11,_RIGHT))");
    };
    total("T o t a l", "mTotAmt");
    total("Rebate", "mRebate");
    total("Interest", "mInterest");
    // The company's name uses the PageWidth()-26 columns that the totals leave blank, so the net
    // amount still falls under them. Only a net below zero is called "Cash Refund"; zero remains
    // "Net Amount".
    put(f,
        R"(ROut("For "+AllTrim(mName),iif(PageWidth()<80,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(PageWidth()<80,_COMPRESS,_NORMAL)),;)");
    put(f, R"(RROut(iif(mNETAMT<0,"Cash Refund","Net Amount"),15),;)");
    put(f, R"(RROut(Tran(mNETAMT,"99999999.99"),11,_RIGHT))");
    put(f, "ROutUnderLine()");
    put(f, R"(Rout(""))");
    put(f, R"(ROut("Prepared By",PageWidth()/3,_LEFT),;)");
    put(f, R"(RROut("Checked By",PageWidth()/3,_CENTER),;)");
    put(f, R"(RROut("Received By",PageWidth()/3,_RIGHT))");
    for (int i = 0; i < 3; ++i) put(f, R"(Rout(""))");
    put(f, "* End of File");
    return Value(true);
}

// Pairs each edition's message with its writer. The functions are stored, not called, so both
// formats stay unwritten until one is asked for.
const DefaultWriter kReceiptWriters[] = {{&::names::formats_defaults::msg::CREATERCFMT, &CREATERCFMT},
                                         {&::names::formats_defaults::msg::CCREATERCFMT, &CCREATERCFMT}};

}  // namespace receipts_cpp

// A view of the static table, valid for the whole run; the caller owns nothing.
std::span<const DefaultWriter> receipt_writers() { return receipts_cpp::kReceiptWriters; }

}  // namespace formats::money_formats
