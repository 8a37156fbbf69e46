// The default format of the reminder letter (first edition): the letter
// head, the customer's address and a short text (Lines), the totals, the
// account balance and the closing (RemFooter, written before the detail
// block), and one line per outstanding bill with its ageing (ItemLines).
// The interest columns print only when the letter asks for them
// (lPrintInterest).
#include <string>

#include "formats/defaults/moneyformats.h"
#include "formats/defaults/names.msg.h"

using rt::Value;

namespace formats::money_formats {

namespace letters_cpp {

// An empty text still makes a row, so each use adds one to the row number that the layout line
// gives for its block.
constexpr const char* kBlank = R"({||Rout("")})";

// A compressed piece that continues the row.
std::string comp(const std::string& value, int width, const char* align = "_RIGHT") {
    // The value goes in as source text, so a literal brings its own quotes: comp("mvno", 12,
    // "_LEFT") gives RROut(mvno,12,_LEFT,_COMPRESS),; after three blanks. The ending ",;" demands
    // another piece, so the last piece of a row is written by hand with its closing brace.
    return "   RROut(" + value + "," + std::to_string(width) + "," + align + ",_COMPRESS),;";
}

// Sends the format as source text through put, one piece a call, and evaluates none of it. Both
// arguments are ignored and the answer is true. The order of the calls is the order the test
// compares.
Value CREATEREMLETFMT(FORMAT&, rt::Args) {
    put("FirstLine", "* Header Part ");
    // These numbers must equal the rows written below. A row spread over several pieces counts
    // once, and a line that starts with an asterisk does not count, so one more row in Lines means
    // 25 here.
    put("FirstLine", "{||Lines:=24,RemFooter:=18}");

    const char* b = "Lines";
    put(b, "{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}");
    put(b, "{||ROut(maddress,PageWidth(),_CENTER)}");
    put(b, kBlank);
    put(b, "{||RoutUnderLine()}");
    put(b, R"({||ROut("M/s ",4,_LEFT,_DS),;)");
    put(b, "   RROut(AllTrim(mAcName),,_LEFT,_DS)}");
    for (const char* field : {"CUADDRESS1", "CUADDRESS2"}) {
        put(b, R"({||ROut("",4,_LEFT,_DS),;)");
        put(b, std::string(R"(   RROut(AllTrim(FV(CUSTTBL,")") + field + R"(")),,_LEFT,_DS)})");
    }
    put(b, R"({||ROut("",4,_LEFT,_DS),;)");
    // The dash belongs to the pin code: station TOWN with code 12345 prints TOWN-12345, and with
    // an empty code just TOWN.
    put(b,
        R"(   RROut(AllTrim(mAcStation)+iif(!Empty(FV(CUSTTBL,"cupincode")),"-"+AllTrim(FV(CUSTTBL,"cupincode")),""),,_LEFT,_DS)})");
    put(b, kBlank);
    put(b, kBlank);
    // An ordinary literal, because \t must become a real tab; a raw string would keep the
    // backslash and the letter.
    put(b, "{||Rout(\"Sub: Outstanding bills as on \"+dtoc(MREMDATE\t))}");
    put(b, R"({||Rout(Repl("-",40))})");
    for (int i = 0; i < 3; ++i) put(b, kBlank);
    put(b, R"({||Rout("Dear sir,")})");
    put(b, kBlank);
    put(b, kBlank);
    put(b, R"({||Rout("The following bills are outstanding as on the above date as per our records.")})");
    put(b, R"({||Rout("You are kindly requested to arrange for the payments at the earliest.")})");
    put(b, "{||RoutUnderLine()}");
    put(b, "{||ROut(Dtoc2(mremdate),8,_CENTER,_COMPRESS),;");
    put(b, comp(R"(" ")", 1, "_LEFT"));
    put(b, R"(   RROut("BILL",38,_CENTER,_COMP_UL),;)");
    put(b, comp(R"(" ")", 1, "_LEFT"));
    put(b, comp(R"(" ")", 1, "_LEFT"));
    put(b, R"(   RROut("AGEING PERIOD",63,_CENTER,_COMP_UL),;)");
    put(b, comp(R"(" ")", 1, "_LEFT"));
    put(b, R"(   RROut("Net",13,_RIGHT,_COMPRESS)})");
    put(b, R"({||ROut("DATE",8,_CENTER,_COMPRESS),;)");
    put(b, comp(R"(" No.")", 12, "_LEFT"));
    put(b, comp(R"("Due Date ")", 9, "_LEFT"));
    put(b, comp(R"("Days")", 4));
    put(b, comp(R"("Amount")", 13));
    put(b, comp(R"(" ")", 1, "_LEFT"));
    for (int i = 1; i <= 5; ++i) put(b, comp("mCol" + std::to_string(i) + "Caption", 13));
    put(b, comp(R"("OutStandings")", 13));
    // Ends the row, so it has no semicolon and closes the brace. The pieces before it take 47 +
    // 5*13 + 13 = 125 columns; interest adds 9, and NIL adds nothing.
    put(b, R"(   iif(lPrintInterest,RROut("Interest",9,_RIGHT,_COMPRESS),NIL)})");
    put(b, "{||RoutUnderLine()}");

    const char* f = "RemFooter";
    put(f, "* FootLines ");
    put(f, "{||RoutUnderLine()}");
    // The blank 34 columns span the bill's date, number, due date and days (8+1+12+8+1+4), so the
    // totals start under the amounts.
    put(f, R"({||ROut("",34,_LEFT,_COMPRESS),;)");
    put(f, comp(R"(cACTTRAN(mtotamount,"9999999999.99"))", 13));
    for (int i = 1; i <= 5; ++i) put(f, comp("cACTTRAN(mCol" + std::to_string(i) + R"(total,"9999999999.99"))", 13));
    put(f, comp(R"(cACTTRAN(mtotDueAmt,"9999999999.99"))", 13));
    put(f, R"(   iif(lPrintInterest,RROut(TRANS(InterestTotal,"999999.99"),9,_RIGHT,_COMPRESS),NIL)})");
    put(f, "{||RoutUnderLine()}");
    put(f, R"({||Rout("A/C BALANCE "+cACTTRAN(FV(ACCOUNTTBL,"accurbal"),"9999999999999.99"),PageWidth(),_RIGHT)})");
    put(f, "{||RoutUnderLine()}");
    // With no amount the text is empty but the row is still printed, which keeps the block at 18
    // rows.
    put(f,
        R"({||Rout(iif(!Empty(mRemAmt),"Please note that a sum of Rs. "+AllTrim(trans(mRemAmt,"99999999.99"))+" is outstanding"+iif(!Empty(mremdays)," for more than "+AllTrim(trans(mremdays,"999"))+" days.","."),""))})");
    put(f, R"({||Rout("Please arrange for remittance of this amount immediately.")})");
    put(f, kBlank);
    put(f, kBlank);
    put(f, R"({||Rout("Thanking you,")})");
    put(f, kBlank);
    put(f, kBlank);
    put(f, R"({||Rout("Yours Truly")})");
    put(f, R"({||Rout("For "+alltrim(mNAME))})");
    for (int i = 0; i < 3; ++i) put(f, kBlank);
    put(f, R"({||Rout("Authorised Signatory")})");

    const char* d = "ItemLines";
    put(d, "* Detail Lines ");
    put(d, "{||ROut(Dtoc2(mvdate),8,_CENTER,_COMPRESS),;");
    put(d, comp(R"(" ")", 1, "_LEFT"));
    put(d, comp("mvno", 12, "_LEFT"));
    put(d, comp("Dtoc2(mDueDate)", 8, "_CENTER"));
    put(d, comp(R"(" ")", 1, "_LEFT"));
    put(d, comp(R"(Trans(mduedays,"9999"))", 4));
    put(d, comp(R"(" ")", 1, "_LEFT"));
    put(d, comp(R"(Trans(mAmount,"999999999.99"))", 12));
    for (int i = 1; i <= 5; ++i) put(d, comp("mCol" + std::to_string(i) + "Value", 13));
    put(d, comp(R"(Trans(mDueAmt,"9999999999.99"))", 13));
    put(d, R"(   iif(lPrintInterest,RROut(Trans(InterestVal,"999999.99"),9,_RIGHT,_COMPRESS),NIL)})");
    return Value(true);
}

// Pairs the message with the function that answers it; the row takes the accessor's address, not
// the symbol itself.
const DefaultWriter kLetterWriters[] = {{&::names::formats_defaults::msg::CREATEREMLETFMT, &CREATEREMLETFMT}};

}  // namespace letters_cpp

// The span views a static array, so it stays valid after the call, and its length follows the
// number of rows.
std::span<const DefaultWriter> letter_writers() { return letters_cpp::kLetterWriters; }

}  // namespace formats::money_formats
