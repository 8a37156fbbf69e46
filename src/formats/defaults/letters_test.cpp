// The default reminder letter: the whole format in its block order, the
// layout counts, the bill columns with and without interest, and the
// sentence about the overdue sum.
#include "formats/defaults/moneyformats_test.h"

using rt::Value;

namespace letters_test_cpp {

using namespace moneyformats_test;

// The expected text, one piece a line; lines() joins a piece ending in a semicolon to the next, so
// a whole bill row is a single entry. The blanks after "Header Part", "FootLines" and "Detail
// Lines" are part of the text, and an editor that strips them breaks the comparison. The first
// part of Lines is in ordinary literals because the subject row holds a real tab. The raw strings
// use a ~ delimiter since the format itself contains a parenthesis followed by a quote.
const Blocks kLetter{
    {"FirstLine", lines(R"~(* Header Part 
{||Lines:=24,RemFooter:=18})~")},
    {"Lines", lines("{||ROut(mname,PageWidth()/2,_CENTER,_EXP)}\n"
                    "{||ROut(maddress,PageWidth(),_CENTER)}\n"
                    "{||Rout(\"\")}\n"
                    "{||RoutUnderLine()}\n"
                    "{||ROut(\"M/s \",4,_LEFT,_DS),;\n"
                    "   RROut(AllTrim(mAcName),,_LEFT,_DS)}\n"
                    "{||ROut(\"\",4,_LEFT,_DS),;\n"
                    "   RROut(AllTrim(FV(CUSTTBL,\"CUADDRESS1\")),,_LEFT,_DS)}\n"
                    "{||ROut(\"\",4,_LEFT,_DS),;\n"
                    "   RROut(AllTrim(FV(CUSTTBL,\"CUADDRESS2\")),,_LEFT,_DS)}\n"
                    "{||ROut(\"\",4,_LEFT,_DS),;\n"
                    "   RROut(AllTrim(mAcStation)+iif(!Empty(FV(CUSTTBL,\"cupincode\")),\"-\"+AllTrim(FV(CUSTTBL,\"cupincode\")),\"\"),,_LEFT,_DS)}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"Sub: Outstanding bills as on \"+dtoc(MREMDATE\t))}\n"
                    "{||Rout(Repl(\"-\",40))}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"Dear sir,\")}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"\")}\n"
                    "{||Rout(\"The following bills are outstanding as on the above date as per our records.\")}\n"
                    "{||Rout(\"You are kindly requested to arrange for the payments at the earliest.\")}\n"
                    "{||RoutUnderLine()}\n"
                    R"~({||ROut(Dtoc2(mremdate),8,_CENTER,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut("BILL",38,_CENTER,_COMP_UL),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut("AGEING PERIOD",63,_CENTER,_COMP_UL),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut("Net",13,_RIGHT,_COMPRESS)}
{||ROut("DATE",8,_CENTER,_COMPRESS),;
   RROut(" No.",12,_LEFT,_COMPRESS),;
   RROut("Due Date ",9,_LEFT,_COMPRESS),;
   RROut("Days",4,_RIGHT,_COMPRESS),;
   RROut("Amount",13,_RIGHT,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut(mCol1Caption,13,_RIGHT,_COMPRESS),;
   RROut(mCol2Caption,13,_RIGHT,_COMPRESS),;
   RROut(mCol3Caption,13,_RIGHT,_COMPRESS),;
   RROut(mCol4Caption,13,_RIGHT,_COMPRESS),;
   RROut(mCol5Caption,13,_RIGHT,_COMPRESS),;
   RROut("OutStandings",13,_RIGHT,_COMPRESS),;
   iif(lPrintInterest,RROut("Interest",9,_RIGHT,_COMPRESS),NIL)}
{||RoutUnderLine()})~")},
    {"RemFooter", lines(R"~(* FootLines 
{||RoutUnderLine()}
{||ROut("",34,_LEFT,_COMPRESS),;
   RROut(cACTTRAN(mtotamount,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mCol1total,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mCol2total,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mCol3total,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mCol4total,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mCol5total,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   RROut(cACTTRAN(mtotDueAmt,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   iif(lPrintInterest,RROut(TRANS(InterestTotal,"999999.99"),9,_RIGHT,_COMPRESS),NIL)}
{||RoutUnderLine()}
{||Rout("A/C BALANCE "+cACTTRAN(FV(ACCOUNTTBL,"accurbal"),"9999999999999.99"),PageWidth(),_RIGHT)}
{||RoutUnderLine()}
{||Rout(iif(!Empty(mRemAmt),"Please note that a sum of Rs. "+AllTrim(trans(mRemAmt,"99999999.99"))+" is outstanding"+iif(!Empty(mremdays)," for more than "+AllTrim(trans(mremdays,"999"))+" days.","."),""))}
{||Rout("Please arrange for remittance of this amount immediately.")}
{||Rout("")}
{||Rout("")}
{||Rout("Thanking you,")}
{||Rout("")}
{||Rout("")}
{||Rout("Yours Truly")}
{||Rout("For "+alltrim(mNAME))}
{||Rout("")}
{||Rout("")}
{||Rout("")}
{||Rout("Authorised Signatory")})~")},
    {"ItemLines", lines(R"~(* Detail Lines 
{||ROut(Dtoc2(mvdate),8,_CENTER,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut(mvno,12,_LEFT,_COMPRESS),;
   RROut(Dtoc2(mDueDate),8,_CENTER,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut(Trans(mduedays,"9999"),4,_RIGHT,_COMPRESS),;
   RROut(" ",1,_LEFT,_COMPRESS),;
   RROut(Trans(mAmount,"999999999.99"),12,_RIGHT,_COMPRESS),;
   RROut(mCol1Value,13,_RIGHT,_COMPRESS),;
   RROut(mCol2Value,13,_RIGHT,_COMPRESS),;
   RROut(mCol3Value,13,_RIGHT,_COMPRESS),;
   RROut(mCol4Value,13,_RIGHT,_COMPRESS),;
   RROut(mCol5Value,13,_RIGHT,_COMPRESS),;
   RROut(Trans(mDueAmt,"9999999999.99"),13,_RIGHT,_COMPRESS),;
   iif(lPrintInterest,RROut(Trans(InterestVal,"999999.99"),9,_RIGHT,_COMPRESS),NIL)})~")}};

// Adds nothing to the kit; it gives the letter's tests a suite name of their own.
class LetterFormat : public MoneyFormatsTest {};

// Compares the text first, then the format's inner agreement. An empty answer from check_layout
// means that each count in the layout line names a block that exists; a count that differs from
// its block's rows fails inside the call. Last, each line that is not a comment must compile,
// which the text comparison alone would not show.
TEST_F(LetterFormat, TheLetterIsWrittenWholeInItsBlockOrder) {
    master("RL", 0);
    Value result;
    const Blocks letter = write("CREATEREMLETFMT", {}, &result);
    EXPECT_TRUE(result.logical_value());
    EXPECT_EQ(letter, kLetter);
    EXPECT_TRUE(check_layout(letter).empty());
    check_compiles(letter);
}

// The bill columns of a letter of the fixture, with and without interest.
TEST_F(LetterFormat, BillColumnsWithAndWithoutInterest) {
    master("RL", 0);
    const Blocks letter = write("CREATEREMLETFMT");
    // The due date of 1 April lies 90 days before the letter's date of 30 June, in agreement with
    // mduedays and with the 61-90 caption, the third column.
    std::map<std::string, Value> v = {
        {"mremdate", Value::date(rt::ymd_to_day(2024, 6, 30))},
        {"mCol1Caption", Value("0-30")},
        {"mCol2Caption", Value("31-60")},
        {"mCol3Caption", Value("61-90")},
        {"mCol4Caption", Value("91-120")},
        {"mCol5Caption", Value(">120")},
        {"mvdate", Value::date(rt::ymd_to_day(2024, 3, 2))},
        {"mvno", Value("S-118")},
        {"mDueDate", Value::date(rt::ymd_to_day(2024, 4, 1))},
        {"mduedays", Value(90)},
        {"mAmount", Value(12500.0)},
        {"mDueAmt", Value(7500.0)},
        {"InterestVal", Value(185.0)},
        {"mtotamount", Value(-12500.0)},
        {"mtotDueAmt", Value(-7500.0)},
        {"InterestTotal", Value(185.0)},
    };
    for (int i = 1; i <= 5; ++i) {
        // The bill row prints this value without formatting it, so it is given as text, empty for
        // the other four columns.
        v["mCol" + std::to_string(i) + "Value"] = Value(i == 3 ? "7500.00" : "");
        // The footer formats the totals itself through cACTTRAN, so these are numbers, and
        // negative to bring out the Dr mark.
        v["mCol" + std::to_string(i) + "total"] = Value(i == 3 ? -7500.0 : 0.0);
    }
    // Indexes count from zero and include comment lines: 22 is the caption row of Lines, 2 is the
    // totals row after the comment and the rule, and 1 is the bill row after its comment. Adding a
    // row above any of them shifts the index. The printed entries keep this order: captions,
    // totals, bill.
    const std::vector<std::string> source = {find_block(letter, "Lines")->lines[22],
                                             find_block(letter, "RemFooter")->lines[2],
                                             find_block(letter, "ItemLines")->lines[1]};
    // Both passes use the same values and a new Recorder; only lPrintInterest changes.
    for (bool interest : {false, true}) {
        SCOPED_TRACE(interest);
        v["lPrintInterest"] = Value(interest);
        const auto printed = print(rt::make<Recorder>(), source, v);
        for (const auto& line : printed) {
            // ROut starts a row and RROut continues it, so a line of many pieces must still give
            // one row. The assertion stops the test before line[0] is read from an empty list.
            ASSERT_EQ(line.size(), 1u);
            // All three rows must be equally wide or the columns would not line up: 125, and 134
            // with the 9 columns of interest.
            EXPECT_EQ(columns(line[0]), interest ? 134 : 125);
            // Widths can be added up only when the pieces share one font.
            for (const Piece& p : line[0]) EXPECT_EQ(p.font, "FONTSMALL");
        }
        const std::string bill = text_of(printed[2][0]);
        // The first 47 columns: date 8, blank 1, number 12, due date 8, blank 1, days 4, blank 1,
        // amount 12.
        EXPECT_EQ(bill.substr(0, 47), "02/03/24 S-118       01/04/24   90     12500.00");
        // The total amount of the footer ends where the bill's amount does.
        EXPECT_EQ(columns({printed[1][0].begin(), printed[1][0].begin() + 2}), 47);
        // The total went in as -12500; the sign comes out as the Dr ending.
        EXPECT_EQ(rt::alltrim(printed[1][0][1].text), "12500.00Dr");
        // The third ageing column starts at 47 + 2*13 = 73.
        EXPECT_EQ(rt::alltrim(bill.substr(73, 13)), "7500.00");
        if (interest) {
            // Interest takes what follows column 125, so this holds only in the pass that prints
            // it.
            EXPECT_EQ(rt::alltrim(bill.substr(125)), "185.00");
        }
    }
}

TEST_F(LetterFormat, TheOverdueSentenceNamesTheDaysWhenThereAreAny) {
    master("RL", 0);
    // find_block answers a pointer into the blocks that write returned, and those are gone after
    // this statement, so the line is kept as a copy. Index 6 counts the comment at the head of the
    // block.
    const std::string line = find_block(write("CREATEREMLETFMT"), "RemFooter")->lines[6];
    struct Case {
        Value amount, days;
        const char* sentence;
    };
    // Covers the nested choices: amount and days, amount alone, and days without an amount, where
    // the 45 must not bring out any sentence.
    for (const Case& c :
         {Case{Value(7500.0), Value(45), "Please note that a sum of Rs. 7500.00 is outstanding for more than 45 days."},
          Case{Value(7500.0), Value(0), "Please note that a sum of Rs. 7500.00 is outstanding."},
          Case{Value(0.0), Value(45), ""}}) {
        const auto printed = print(rt::make<Recorder>(), {line}, {{"mRemAmt", c.amount}, {"mremdays", c.days}});
        // Holds for the empty sentence too: it prints one row with one empty piece.
        ASSERT_EQ(printed[0].size(), 1u);
        EXPECT_EQ(printed[0][0][0].text, c.sentence);
    }
}

}  // namespace letters_test_cpp
