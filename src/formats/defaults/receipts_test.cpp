// The default receipt formats of both editions: the whole formats, their
// layout lines' counts, and a receipt by cash and by cheque, long amount
// words, narrow pages and a cash refund as they print.
#include "formats/defaults/moneyformats_test.h"

using rt::Value;

namespace receipts_test_cpp {

using namespace moneyformats_test;

// The whole expected text of the first edition, compared with the writer's output as it stands, so
// even a blank or a change of case inside the raw string counts. A piece ending in ";" goes on in
// the next line, which is how the many text lines come down to the 28 entries that "Lines := 28"
// promises; the closing "***" line is a comment and is not counted.
const Blocks kFirstEdition{
    {"FirstLine", lines("{||Lines := 28,PageLength:=36}")},
    {"Lines", lines(R"~({||ROut(mname,PageWidth()/2,_CENTER,_EXP)}
{||ROut(alltrim(maddress)+", Ph."+alltrim(mphone1),PageWidth(),_CENTER)}
{||ROut(" Receipt "     ,PageWidth(),_CENTER,_DS)}
{||ROut("=============="     ,PageWidth(),_CENTER,_DS)}
{||Rout("")}
{||ROut("No. : ",6),;
   RROut(FV(RD1TBL,"rd1sr")+"-"+PadL(FV(RD1TBL,"rd1rcptno"),5,"0"),7,_LEFT,_EXP),;
   RROut("",PageWidth()-38),;
   RROut("Dated : ",8),;
   RROut(DToC(mdate),10)}
{||Rout("")}
{||ROut("",14),;
   RROut("Received with thanks from ",26),;
   RROut("M/s "+FV(CUSTTBL,"cuname"),39,_LEFT,_UL)}
{||Rout("")}
{||ROut(AllTrim(FV(CUSTTBL,"cuaddress1"))+iif(!Empty(FV(CUSTTBL,"cuaddress2")),","+AllTrim(FV(CUSTTBL,"cuaddress2")),"")+iif(!Empty(FV(CUSTTBL,"custation")),","+AllTrim(FV(CUSTTBL,"custation")),""),PageWidth(),_LEFT,_UL)}
{||Rout("")}
{||ROut("the sum of Rupees ",18),;
   RROut(mamtwords+" Only",iif(Len(mamtwords)<=60,60,60*1.7),_LEFT,iif(Len(mamtwords)<=60,_NORMAL,_COMPRESS))}
{||Rout("")}
{||ROut("by ",3),;
   RROut(iif(bank,"Cheque ","Cash "),,_LEFT,_UL),;
   RROut(iif(!Empty(mbillnos)," against Bill No. ","")),;
   RROut(iif(!Empty(mbillnos),mbillnos,""),PageWidth()-30,_LEFT,_UL)}
{||Rout("")}
{||ROut(iif(bank,"Cheque Detail :",""),20,_LEFT,_DS)}
{||Rout("")}
{||ROut(iif(bank,"Cheque No. ","")),;
   RROut(iif(bank,FV(RD1TBL,"RD1CHQNO"),""),,_LEFT,_UL),;
   RROut(iif(bank," Dated : ","")),;
   RROut(iif(bank,Dtoc2(FV(RD1TBL,"rd1chqdt")),""),,_LEFT,_UL),;
   RROut(iif(bank.and.!Empty(FV(RD1TBL,"rd1bank"))," Bank : ","")),;
   RROut(iif(bank.and.!Empty(FV(RD1TBL,"rd1bank")),FV(RD1TBL,"rd1bank"),""),,_LEFT,_UL)}
{||Rout("")}
{||ROut(""),;
   RROut(iif(!Empty(FV(RD1TBL,"RD1REBATE"))," Rebate  "+Tran(FV(RD1TBL,"RD1REBATE"),"99999999.99"),""),20),;
   BarOut("",38,_RIGHT),;
   RROut(iif(!Empty(FV(RD1TBL,"RD1INTR"))," Interest "+Tran(FV(RD1TBL,"RD1INTR"),"99999999.99"),""),PageWidth()-58,_RIGHT)}
{||ROut(""),;
   iif(!Empty(FV(RD1TBL,"RD1REBATE")),BarOut(_hzbar,20),RROut("",20)),;
   BarOut("",38,_RIGHT),;
   iif(!Empty(FV(RD1TBL,"RD1INTR")),BarOut(_hzbar,PageWidth()-58),RROut("",PageWidth()-58))}
{||ROut(""),;
   RROut(" Rs. "+Tran(FV(RD1TBL,"rd1amtrecd"),"999999999.99 "),25),;
   RROut("For "+alltrim(mname),PageWidth()-25,_RIGHT)}
{||ROut(""),;
   BarOut(_hzbar,20)}
{||Rout("")}
{||ROutUnderline()}
{||Rout("")}
{||Rout("")}
{||Rout("")}
***End Of File)~")}};

// The three numbers of the layout line must match the entries below it: 9 in the header, 1 in the
// detail and 12 in the footer, 22 together. Lines ending in ",;" belong to the entry they
// continue, and lines opening with "*" are left out. An entry added or taken away needs its number
// changed with it.
const Blocks kSecondEdition{
    {"FirstLine", lines("{|| HeadLines:=9, ItemLines:=1, FootLines:=12}")},
    {"HeadLines", lines(R"~(* Header
ROut(AllTrim(mName),34,_LEFT,_EXP_COMP),;
RROut("Receipt No.:"+PadL(FV(RCHTBL,"RCNO"),8),PageWidth()-40,_RIGHT,_NORMAL)
ROut(PadR(mAddress,39),39,_LEFT,_DS),;
RROut("Receipt Dt:"+DToC2(FV(RCHTBL,"RCDATE")),PageWidth()-40,_RIGHT,_NORMAL)
Rout("")
ROut("Cash/D.D. received from "+AllTrim(AccountName(FV(RCHTBL,"ACISNO")))+" ("+AllTrim(FV(RCHTBL,"ACISNO"))+") against following.",iif(PageWidth()<80,PageWidth()*1.7,PageWidth()),_LEFT,iif(PageWidth()<80,_COMPRESS,_NORMAL))
ROut(iif(!Empty(FV(RCHTBL,"CHEQUENO")),"Cheque No. :"+PadL(FV(RCHTBL,"CHEQUENO"),6)+"  Cheque Dt: "+DToC(FV(RCHTBL,"CHEQUEDT"))+"  Bank :"+PadL(FV(RCHTBL,"BANKNM"),PageWidth()-50),NIL))
ROutUnderLine()
ROut("Entry",8,_LEFT,_NORMAL),;
RROut("No.",8,_LEFT,_NORMAL),;
RROut("Date",12,_LEFT,_NORMAL),;
RROut("Particulars",PageWidth()-40,_LEFT,_NORMAL),;
RROut("Amount",12,_RIGHT,_NORMAL)
ROutUnderLine()
iif(!lStart,ROut("Continued From ... "+Str(PageCount()-1,3),PageWidth(),_RIGHT,_NORMAL),NIL))~")},
    {"ItemLines", lines(R"~(* Detail 
ROut(mInvType                                ,8 ,_LEFT,_NORMAL),;
RROut(mInvNo                                  ,8 ,_LEFT,_NORMAL),;
RROut(mInvDate                                ,12 ,_LEFT,_NORMAL),;
RROut(mPatient                                ,PageWidth()-40 ,_LEFT,_NORMAL),;
RROut(Tran(mAmt,"99999999.99")                ,12 ,_RIGHT,_NORMAL))~")},
    {"FootLines", lines(R"~(* Footer 
ROut(iif(!Empty(mNote),mNote,NIL))
ROutUnderLine()
ROut("",PageWidth()-26),;
RROut("T o t a l",15),;
RROut(Tran(mTotAmt,"99999999.99"),11,_RIGHT)
ROut("",PageWidth()-26),;
RROut("Rebate",15),;
RROut(Tran(mRebate,"99999999.99"),11,_RIGHT)
ROut("",PageWidth()-26),;
RROut("Interest",15),;
RROut(Tran(mInterest,"99999999.99"),11,_RIGHT)
ROut("For "+AllTrim(mName),iif(PageWidth()<80,(PageWidth()-26)*1.7,PageWidth()-26),_LEFT,iif(PageWidth()<80,_COMPRESS,_NORMAL)),;
RROut(iif(mNETAMT<0,"Cash Refund","Net Amount"),15),;
RROut(Tran(mNETAMT,"99999999.99"),11,_RIGHT)
ROutUnderLine()
Rout("")
ROut("Prepared By",PageWidth()/3,_LEFT),;
RROut("Checked By",PageWidth()/3,_CENTER),;
RROut("Received By",PageWidth()/3,_RIGHT)
Rout("")
Rout("")
Rout("")
* End of File)~")}};

class ReceiptFormat : public MoneyFormatsTest {};

TEST_F(ReceiptFormat, BothEditionsAreWrittenWholeWhateverTheStationery) {
    for (int stationery : {0, 1}) {
        SCOPED_TRACE(stationery);
        // Runs ahead of both writers in each pass. Both passes compare with the same constants, so
        // a format that began to depend on the stationery would fail in one of them.
        master("RC", stationery);
        Value result;
        const Blocks first = write("CREATERCFMT", {}, &result);
        EXPECT_TRUE(result.logical_value());
        EXPECT_EQ(first, kFirstEdition);
        // PageLength is the one assignment of this layout line that names no block, so it is what
        // comes back here. The second edition's three assignments all name blocks, hence the empty
        // map expected below.
        EXPECT_EQ(check_layout(first), (std::map<std::string, std::string>{{"PAGELENGTH", "36"}}));
        check_compiles(first);

        const Blocks second = write("CCREATERCFMT", {}, &result);
        EXPECT_TRUE(result.logical_value());
        EXPECT_EQ(second, kSecondEdition);
        EXPECT_TRUE(check_layout(second).empty());
        check_compiles(second);
    }
}

// A first-edition receipt of the fixture: series "R", receipt 37 of a
// customer with a blank second address line.
struct Receipt {
    // Becomes the format's logical variable "bank" and also decides whether the cheque number and
    // date are filled.
    bool cheque;
    // Goes to the field RD1BANK, not to the variable "bank". When it is empty the format drops the
    // " Bank : " caption as well.
    std::string bank;
    // The amount in words without the closing " Only", which the format adds itself.
    std::string words;
};

// The result is indexed by entry, then by row within the entry, then by piece within the row:
// [11][0][1] is the second piece of the first row that entry 12 printed.
std::vector<std::vector<Row>> print_first(const Receipt& r, int width = 80) {
    auto rec = rt::make<Recorder>();
    rec->page_width = width;
    // Keys are upper case, whatever case the format text uses: "rd1sr" and "RD1CHQNO" are both
    // found. The rebate is zero and the interest is not, so one receipt shows both the left-out
    // and the printed form of such an amount.
    rec->fields = {{"RD1TBL.RD1SR", Value("R")},
                   {"RD1TBL.RD1RCPTNO", Value("37")},
                   {"RD1TBL.RD1CHQNO", Value(r.cheque ? "004512" : "")},
                   {"RD1TBL.RD1CHQDT", Value::date(r.cheque ? rt::ymd_to_day(2024, 5, 2) : 0)},
                   {"RD1TBL.RD1BANK", Value(r.bank)},
                   {"RD1TBL.RD1REBATE", Value(0)},
                   {"RD1TBL.RD1INTR", Value(12.5)},
                   {"RD1TBL.RD1AMTRECD", Value(4500)},
                   {"CUSTTBL.CUNAME", Value("JAIN MEDICOS")},
                   {"CUSTTBL.CUADDRESS1", Value("22, Model Town   ")},
                   {"CUSTTBL.CUADDRESS2", Value("")},
                   {"CUSTTBL.CUSTATION", Value("Karnal")}};
    // Index 1 is the "Lines" block; index 0 holds the layout line, which prints nothing. The table
    // variables carry their own names as text, which gives FV the alias part of the field keys
    // above.
    return MoneyFormatsTest::print(rec, kFirstEdition[1].lines,
                                   {{"mname", Value("SHREE BALAJI PHARMA")},
                                    {"maddress", Value("12, Station Road, Karnal ")},
                                    {"mphone1", Value("2250011")},
                                    {"RD1TBL", Value("RD1TBL")},
                                    {"CUSTTBL", Value("CUSTTBL")},
                                    {"_hzbar", Value("-")},
                                    {"mdate", Value::date(rt::ymd_to_day(2024, 5, 6))},
                                    {"mamtwords", Value(r.words)},
                                    {"bank", Value(r.cheque)},
                                    {"mbillnos", Value("S-000118,S-000121")}});
}

// Takes the entry's number counted from 1, as the layout line counts, and not an index. Row 0
// would wrap round to a huge index.
std::string line_text(const std::vector<std::vector<Row>>& printed, size_t row) {
    std::string out;
    // Trailing blanks go from each row, so expected texts need not repeat the padding; blanks
    // between pieces stay.
    for (const Row& r : printed[row - 1]) out += rt::rtrim(text_of(r));
    return out;
}

TEST_F(ReceiptFormat, AFirstEditionReceiptByCashOrByCheque) {
    const std::string words = "Four Thousand Five Hundred Rupees";
    const auto cash = print_first({false, "", words});
    // One element for each entry, blank lines included. The fixed numbers used below rest on this
    // count.
    ASSERT_EQ(cash.size(), 28u);
    // PadL turns "37" into "00037", and the series goes in front with a dash. The 13 characters
    // compared are the 6 of the caption and the 7 of the number.
    EXPECT_EQ(line_text(cash, 6).substr(0, 13), "No. : R-00037");
    // The blank second address line drops out together with its comma, while the station brings
    // its own.
    EXPECT_EQ(line_text(cash, 10), "22, Model Town,Karnal");
    EXPECT_EQ(line_text(cash, 14), "by Cash  against Bill No. S-000118,S-000121");
    // By cash the cheque entries still print a row with empty texts, so the entries after them
    // keep their places on the form.
    EXPECT_EQ(line_text(cash, 16), "");
    EXPECT_EQ(line_text(cash, 18), "");
    // No rebate: neither its amount nor its rule; the interest has both.
    EXPECT_EQ(rt::alltrim(line_text(cash, 20)), "Interest       12.50");
    // These are plain indexes, so [20] is entry 21. Piece 0 is the empty start of the row, piece 1
    // the rebate's place, piece 2 the 38 wide gap and piece 3 the interest's place.
    EXPECT_EQ(cash[20][0][1].bar, false);
    EXPECT_EQ(cash[20][0][3].bar, true);
    // The picture gives 4500 twelve places, five of them blank, which with the 5 characters of "
    // Rs. " makes the 17 compared.
    EXPECT_EQ(line_text(cash, 22).substr(0, 17), " Rs.      4500.00");

    // A cheque without a bank name: entry 18 must end after the date, without a dangling caption.
    const auto cheque = print_first({true, "", words});
    EXPECT_EQ(line_text(cheque, 14), "by Cheque  against Bill No. S-000118,S-000121");
    EXPECT_EQ(line_text(cheque, 16), "Cheque Detail :");
    EXPECT_EQ(line_text(cheque, 18), "Cheque No. 004512 Dated : 02/05/24");
    const auto banked = print_first({true, "PUNJAB NATIONAL BANK", words});
    EXPECT_EQ(line_text(banked, 18), "Cheque No. 004512 Dated : 02/05/24 Bank : PUNJAB NATIONAL BANK");
}

TEST_F(ReceiptFormat, AmountWordsOverSixtyCharactersPrintCompressed) {
    // The format measures the words before it adds " Only". Sixty characters stay at width 60 in
    // normal type; sixty-one get 60 * 1.7 = 102 in compressed type.
    struct Case {
        std::string words;
        double width;
        const char* font;
    };
    const std::string sixty(60, 'x');
    for (const Case& c : {Case{sixty, 60, "FONTNORMAL"}, Case{sixty + "y", 60 * 1.7, "FONTSMALL"}}) {
        const auto printed = print_first({false, "", c.words});
        const Piece& words = printed[11][0][1];
        EXPECT_EQ(words.text, c.words + " Only");
        EXPECT_DOUBLE_EQ(words.width, c.width);
        EXPECT_EQ(words.font, c.font);
    }
}

TEST_F(ReceiptFormat, ASecondEditionReceiptOnNarrowAndWidePages) {
    auto accounts = open("ACCOUNT", Value(2));
    // The payer's name is looked up by the account number, so it has to come from this row; none
    // of the variables given to the lines holds it.
    tablestest::add(*accounts, {{"ACISNO", Value("C104")}, {"ACNAME", Value("Arora Chemists")}});
    accounts->CLOSE();
    open("ACADDRES", Value(2))->CLOSE();

    std::vector<std::string> source;
    for (const Block& b : kSecondEdition)
        for (const std::string& l : b.lines)
            if (!is_comment(l) && b.name != "FirstLine") source.push_back(l);
    ASSERT_EQ(source.size(), 22u);
    struct Case {
        int width;
        double net;
        bool first_page;
        double payer_width;
        const char* caption;
    };
    // The narrow case joins three changes: 64 is under 80, so the payer line widens to 64 * 1.7 =
    // 108.8; the net is negative, so the caption turns to a refund; and it is a later page.
    for (const Case& c : {Case{80, 950, true, 80, "Net Amount"}, Case{64, -40, false, 64 * 1.7, "Cash Refund"}}) {
        SCOPED_TRACE(c.width);
        auto rec = rt::make<Recorder>();
        rec->page_width = c.width;
        // The continuation line prints the page before, so 3 here gives "  2".
        rec->page_count = 3;
        rec->fields = {{"RCHTBL.RCNO", Value("2231")},
                       {"RCHTBL.RCDATE", Value::date(rt::ymd_to_day(2024, 5, 6))},
                       {"RCHTBL.ACISNO", Value("C104   ")},
                       {"RCHTBL.CHEQUENO", Value("")},
                       {"RCHTBL.CHEQUEDT", Value::date(0)},
                       {"RCHTBL.BANKNM", Value("")}};
        const auto printed = print(rec, source,
                                   {{"mName", Value("SHREE BALAJI PHARMA")},
                                    {"mAddress", Value("12, Station Road, Karnal")},
                                    {"RCHTBL", Value("RCHTBL")},
                                    {"lStart", Value(c.first_page)},
                                    {"mInvType", Value("Bill")},
                                    {"mInvNo", Value("S118")},
                                    {"mInvDate", Value("02/05/24")},
                                    {"mPatient", Value("")},
                                    {"mAmt", Value(990)},
                                    {"mNote", Value("")},
                                    {"mTotAmt", Value(990)},
                                    {"mRebate", Value(40)},
                                    {"mInterest", Value(0)},
                                    {"mNETAMT", Value(c.net)}});
        const Piece& payer = printed[3][0][0];
        EXPECT_EQ(payer.text, "Cash/D.D. received from Arora Chemists (C104) against following.");
        EXPECT_DOUBLE_EQ(payer.width, c.payer_width);
        EXPECT_EQ(printed[4].size(), 1u);  // no cheque: an empty row
        EXPECT_EQ(printed[4][0][0].text, "");
        // The fixed columns take 8 + 8 + 12 + 12 = 40, and the particulars get the page width less
        // 40, so the sum is the page width at 80 and at 64 alike.
        EXPECT_EQ(columns(printed[6][0]), c.width);  // the captions span the page
        EXPECT_EQ(columns(printed[9][0]), c.width);  // and so does the detail line
        // On the first page the iif yields NIL without calling ROut, so the entry prints no row.
        // The cheque entry differs: there NIL is passed to ROut, which prints an empty one.
        if (c.first_page)
            EXPECT_TRUE(printed[8].empty());
        else
            EXPECT_EQ(rt::alltrim(text_of(printed[8][0])), "Continued From ...   2");
        ASSERT_EQ(printed[10].size(), 1u);  // no note: an empty row
        EXPECT_EQ(printed[10][0][0].text, "");
        const Row& net = printed[15][0];
        // At width 80 the company's name gets 54. At 64 it gets 38 * 1.7 = 64.6, because it is
        // then printed compressed.
        EXPECT_DOUBLE_EQ(net[0].width, c.width < 80 ? (c.width - 26) * 1.7 : c.width - 26);
        EXPECT_EQ(net[1].text, c.caption);
    }
}

}  // namespace receipts_test_cpp
