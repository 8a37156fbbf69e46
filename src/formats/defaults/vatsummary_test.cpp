// The default VAT summary formats: the whole format of a summary of ten
// rows, the second edition's page number, the underline before the last
// nine rows, the padding that lines the rows up, a caption holding a
// double quote, and no format without rows.
#include "formats/defaults/moneyformats_test.h"

using rt::Value;

namespace vatsummary_test_cpp {

using namespace moneyformats_test;

// {amount expression, caption} rows as the summary report hands them over.
Value summary_rows(const std::vector<std::pair<std::string, std::string>>& rows) {
    // The expression goes first and the caption second, the order in which rows_of takes them out
    // again with get(1) and get(2).
    rt::Array a;
    for (const auto& [expression, caption] : rows) a.add(Value(rt::Array{Value(expression), Value(caption)}));
    return Value(a);
}

// Ten is the shortest list that gets an underline among its rows: 10 - 8 = 2, so it stands before
// row 2. The third row holds both widest texts, a caption of 20 characters and an expression of
// 12, so the other rows show padding in both columns.
const std::vector<std::pair<std::string, std::string>> kTenRows = {
    {"SIpostamt", "Sales"},
    {"SI4_Taxamt", "VAT on Sales @ 4%"},
    {"SI125_Taxamt", "VAT on Sales @ 12.5%"},
    {"SIscamt", "Surcharge on Sales"},
    {"PIpostamt", "Purchases"},
    {"PItaxamt", "Input VAT"},
    {"SRpostamt", "Sales Returns"},
    {"SRtaxamt", "VAT on Returns"},
    {"PRpostamt", "Purchase Returns"},
    {"cargo1", "Net VAT Payable"},
};

// These eleven source lines make eight entries, because a line ending in a semicolon and the one
// after it count as one. The tests below lean on that: index 4 is the title line, index 7 the last
// underline, index 8 the first row. The blank after the closing brace of the CST line is part of
// the expected text.
const std::vector<std::string> kHeading = lines(R"~({|| ROut(AllTrim(mName)           ,PageWidth()/2 ,_CENTER,_EXP)}
{|| RROut(AllTrim(mAddress)       ,PageWidth(),_CENTER,_NORMAL)}
{|| ROut("Phone : (O)"+AllTrim(mphone1)+iif(!Empty(mresphone),",(R)"+AllTrim(mresphone),""),PageWidth(),_CENTER,_NORMAL)}
{|| ROut(AllTrim(RSTPRMPT)+" No:"+mRstNo ,PageWidth()/2  ,_LEFT  ,_NORMAL),;
    RROut("CST No:"+mcstno,PageWidth()-PageWidth()/2     ,_RIGHT ,_NORMAL)} 
{|| ROut("",10,_LEFT,_NORMAL),;
    RROut(AllTrim(mbkname)+" From "+dtoc(idate)+" upto "+dtoc(ldate),PageWidth()-20,_CENTER,_NORMAL)}
ROutUnderLine()
{||ROut("Particulars",PageWidth()-30,_LEFT,_NORMAL),;
   RROut("Amount",20,_RIGHT,_NORMAL)}
ROutUnderLine())~");

// The captions are filled to 20 characters and the expressions to 12, which puts the commas and
// pictures in the same columns. The underline after the first row sets off the other nine.
const std::vector<std::string> kTenRowLines = lines(R"~({|| Rout("Sales               ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SIpostamt   ,"99999999999.99"),20,_RIGHT,_NORMAL)}
ROutUnderLine()
{|| Rout("VAT on Sales @ 4%   ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SI4_Taxamt  ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("VAT on Sales @ 12.5%",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SI125_Taxamt,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Surcharge on Sales  ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SIscamt     ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Purchases           ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(PIpostamt   ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Input VAT           ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(PItaxamt    ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Sales Returns       ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SRpostamt   ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("VAT on Returns      ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(SRtaxamt    ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Purchase Returns    ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(PRpostamt   ,"99999999999.99"),20,_RIGHT,_NORMAL)}
{|| Rout("Net VAT Payable     ",PageWidth()-30,_LEFT,_NORMAL),RROut(Trans(cargo1      ,"99999999999.99"),20,_RIGHT,_NORMAL)})~");

// Begins with the underline that closes the rows. Some of the comment lines end in a blank, and
// the comparison is exact, so an editor that strips trailing blanks would make the test fail.
const std::vector<std::string> kClosing = lines(R"~(ROutUnderLine()
* EndofFile
**************
* //// => Accounts used to summarized data
**************
* To get any account's transaction's summary amount you can use following code :
* GetGlTransAmt(AccountCode,iDate,lDate)
**************
* You can use following variables also 
* SIpostamt,SIabtamt,SItaxamt,SIscamt,SIadscamt,SItaxableamt,SIftaxableamt,SIftaxamt,SImrpvalue,SIfmrpvalue
* PIpostamt,PIabtamt,PItaxamt,PIscamt,PIadscamt,PItaxableamt,PIftaxableamt,PIftaxamt,PImrpvalue,PIfmrpvalue
* SRpostamt,SRabtamt,SRtaxamt,SRscamt,SRadscamt,SRtaxableamt,SRftaxableamt,SRftaxamt,SRmrpvalue,SRfmrpvalue
* PRpostamt,PRabtamt,PRtaxamt,PRscamt,PRadscamt,PRtaxableamt,PRftaxableamt,PRftaxamt,PRmrpvalue,PRfmrpvalue
**************
* following variables are free,you can use it to add/subtract to variables
* cargo1,cargo2,cargo3,cargo4,cargo5,cargo6,cargo7,cargo8,cargo9,cargo10
* like cargo1:=SITaxamt-SRTaxAmt     ==Net Sales Tax 
* like cargo1:=SI4_Taxamt+SI8_TaxAmt ==Total tax on Sales 
* End of File)~");

// Puts the parts end to end in the order given, so that a whole block is compared as one list and
// a line out of place shows up.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The row lines of a written summary: those after the heading that print a caption.
std::vector<std::string> row_lines(const Blocks& blocks) {
    std::vector<std::string> out;
    // The block is dereferenced without a check, so call this for a written format only.
    const std::vector<std::string>& h = find_block(blocks, "HeadLines")->lines;
    // Starts after the eight heading entries. The prefix test minds case: the row lines say Rout
    // where the heading says ROut, and the underlines and closing comments do not match it either.
    for (size_t i = 8; i < h.size(); ++i)
        if (h[i].starts_with("{|| Rout(")) out.push_back(h[i]);
    return out;
}

// Counts an underline when a row line follows it directly. The one that closes the rows is
// followed by a comment and so does not count.
size_t underlines_among_rows(const Blocks& blocks) {
    const std::vector<std::string>& h = find_block(blocks, "HeadLines")->lines;
    size_t n = 0;
    // Index 8 is the first row, so 9 is the earliest place for an underline among the rows.
    // Starting at 7 would count the heading's own last underline, which also has a row after it.
    for (size_t i = 9; i < h.size(); ++i)
        if (h[i] == "ROutUnderLine()\r\n" && i + 1 < h.size() && h[i + 1].starts_with("{|| Rout(")) ++n;
    return n;
}

class VatSummaryFormat : public MoneyFormatsTest {};

TEST_F(VatSummaryFormat, TenRowsAreWrittenWholeWithTheLastNineSetOff) {
    master("VS", 0);
    Value result;
    const Blocks first = write("CREATEVSFMT", {summary_rows(kTenRows)}, &result);
    EXPECT_TRUE(result.logical_value());
    // Comparing the full list of blocks also catches an extra block or a changed order, which a
    // look at single lines would miss.
    EXPECT_EQ(first, (Blocks{{"FirstLine", lines("{|| lCheckPage:=.t.,HeadLines:=8}")},
                             {"HeadLines", joined({kHeading, kTenRowLines, kClosing})}}));
    check_compiles(first);

    // The second edition adds the page number to the title line, nothing else.
    std::vector<std::string> heading = kHeading;
    // Three source lines joined by semicolons make one entry, hence the [0], and it replaces the
    // title line in place. The rest of the heading stays shared with the first edition.
    heading[4] = lines(R"~({|| ROut("",10,_LEFT,_NORMAL),;
    RROut(AllTrim(mbkname)+" From "+dtoc(idate)+" upto "+dtoc(ldate),PageWidth()-20,_CENTER,_NORMAL),;
    RROut("Page No:"+Trans(PageCount(),"99"),10,_RIGHT,_NORMAL)})~")[0];
    const Blocks second = write("CCREATEVSFMT", {summary_rows(kTenRows)}, &result);
    EXPECT_TRUE(result.logical_value());
    EXPECT_EQ(second, (Blocks{{"FirstLine", lines("{|| lCheckPage:=.t.,HeadLines:=8}")},
                              {"HeadLines", joined({heading, kTenRowLines, kClosing})}}));
    check_compiles(second);
}

TEST_F(VatSummaryFormat, TheUnderlineStandsBeforeTheLastNineRowsOnly) {
    master("VS", 0);
    struct Case {
        size_t rows;
        size_t underlines;
    };
    // The writer puts the underline before row number count - 8, unless that is row 1. Nine rows
    // give 1, which is left out; ten give 2 and fourteen give 6; three and one give -5 and -7,
    // which no row has.
    for (const Case& c : {Case{9, 0}, Case{10, 1}, Case{14, 1}, Case{3, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.rows);
        std::vector<std::pair<std::string, std::string>> rows;
        for (size_t i = 1; i <= c.rows; ++i) rows.push_back({"cargo" + std::to_string(i), "Row " + std::to_string(i)});
        const Blocks blocks = write("CREATEVSFMT", {summary_rows(rows)});
        // An ASSERT, since the fixed indexes used below make sense only if all rows were written.
        ASSERT_EQ(row_lines(blocks).size(), c.rows);
        EXPECT_EQ(underlines_among_rows(blocks), c.underlines);
        if (c.rows >= 10) {
            // Between the row of the count less nine and the next.
            const std::vector<std::string>& h = find_block(blocks, "HeadLines")->lines;
            // Fourteen rows give 8 + 5 = 13: rows 1 to 5 stand at 8 to 12 and the underline
            // follows them.
            const size_t at = 8 + (c.rows - 9);
            EXPECT_EQ(h[at], "ROutUnderLine()\r\n");
            // The search text has no closing quote because a shorter caption is padded before it:
            // among fourteen rows "Row 5" is written with a blank behind it.
            EXPECT_NE(h[at - 1].find("\"Row " + std::to_string(c.rows - 9)), std::string::npos);
        }
        // HeadLines:=8 counts the heading only, the lines before the first
        // row, not the whole block.
        EXPECT_EQ(find_block(blocks, "FirstLine")->lines, lines("{|| lCheckPage:=.t.,HeadLines:=8}"));
        EXPECT_TRUE(find_block(blocks, "HeadLines")->lines[8].starts_with("{|| Rout(\"Row 1"));
    }
}

TEST_F(VatSummaryFormat, RowsLineUpAndACaptionWithAQuoteStaysText) {
    master("VS", 0);
    std::vector<std::pair<std::string, std::string>> rows = kTenRows;
    // Holds double quotes but no single one, so the literal goes between single quotes. With 32
    // characters it is also the new widest caption, and the others are padded to it.
    rows[4].second = "Purchases from \"A\" Class Dealers";
    // Holds a double quote, a single quote and a closing bracket, so none of the three delimiters
    // will do. The literal is built in pieces, with Chr(34) standing for the two double quotes.
    rows[5].second = "Tax \"on\" Sales ['local']";
    const Blocks blocks = write("CREATEVSFMT", {summary_rows(rows)});
    check_compiles(blocks);
    const std::vector<std::string> row = row_lines(blocks);
    ASSERT_EQ(row.size(), 10u);
    // Rows of plain captions are as written, between double quotes; the
    // closing quote and the picture stand at the same columns in every row.
    EXPECT_EQ(row[0],
              "{|| Rout(\"Sales                           \",PageWidth()-30,_LEFT,_NORMAL),"
              "RROut(Trans(SIpostamt   ,\"99999999999.99\"),20,_RIGHT,_NORMAL)}\r\n");
    EXPECT_EQ(row[4],
              "{|| Rout('Purchases from \"A\" Class Dealers',PageWidth()-30,_LEFT,_NORMAL),"
              "RROut(Trans(PIpostamt   ,\"99999999999.99\"),20,_RIGHT,_NORMAL)}\r\n");
    // The first row serves as the ruler for the others.
    const size_t picture = row[0].find("\"99999999999.99\"");
    for (size_t i = 0; i < row.size(); ++i) {
        // In this row each double quote of the caption becomes eleven characters of code, so the
        // source line is 20 characters longer. What it prints is checked with the other rows
        // below.
        if (i == 5) continue;  // quoted in pieces: longer
        EXPECT_EQ(row[i].find(",PageWidth()-30"), row[0].find(",PageWidth()-30")) << row[i];
        EXPECT_EQ(row[i].find("\"99999999999.99\""), picture) << row[i];
    }

    // Each caption prints as it was given, and the amount beside it.
    auto rec = rt::make<Recorder>();
    std::map<std::string, Value> amounts;
    // One amount for all expressions is enough here, as the check is on the text and its place.
    // The picture has two decimals, so 1234.5 prints as 1234.50.
    for (const auto& [expression, caption] : rows) amounts[expression] = Value(1234.5);
    const auto printed = print(rec, row, amounts);
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(printed[i].size(), 1u);
        // The padding of the caption prints too and is trimmed off before comparing.
        EXPECT_EQ(rt::rtrim(printed[i][0][0].text), rows[i].second);
        EXPECT_EQ(rt::alltrim(printed[i][0][1].text), "1234.50");
        // The caption takes PageWidth()-30 and the amount 20, which makes 70 on a page 80 wide.
        // The row whose literal is in pieces must come to the same.
        EXPECT_EQ(columns(printed[i][0]), 70);
    }
}

TEST_F(VatSummaryFormat, WithoutRowsNothingIsWrittenAndTheUserIsTold) {
    master("VS", 0);
    struct Case {
        const char* method;
        Value rows;
        const char* message;
    };
    // An empty array and a value that is no array both end as an empty row list. The two editions
    // word the message with different capitals, so the texts are compared exactly.
    for (const Case& c : {Case{"CREATEVSFMT", Value(rt::Array()),
                               "InSufficient Data To Create Format\r\nUse 'Print VAT SUMMARY' Report"},
                          Case{"CREATEVSFMT", Value(), "InSufficient Data To Create Format\r\nUse 'Print VAT SUMMARY' Report"},
                          Case{"CCREATEVSFMT", Value(rt::Array()),
                               "Insufficient Data to Create Format\r\nUse 'Print Vat Summary' Report"}}) {
        SCOPED_TRACE(c.method);
        // The list of shown messages carries over between cases; without clearing it the count of
        // one below would fail from the second case on.
        ui.shown.clear();
        Value result;
        // The writer returns before its first put, so not even the FirstLine block may appear.
        EXPECT_TRUE(write(c.method, {c.rows}, &result).empty());
        // Checks the type as well, so that an empty value cannot pass for false.
        EXPECT_TRUE(result.is_logical() && !result.logical_value());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_EQ(ui.shown[0].text, c.message);
    }
}

}  // namespace vatsummary_test_cpp
