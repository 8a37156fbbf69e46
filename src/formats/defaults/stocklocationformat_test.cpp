// The stock location transfer's default format: its blocks as written, on
// either stationery and whatever the settings, with its own page size.
#include "formats/defaults/tradeformats_testkit.h"

namespace stocklocationformat_test {

using namespace tradeformats_testkit;

// Expected text by block, one line for each piece the writer sends, in the same order and with the
// same spacing and letter case. A change to the writer's text has to be repeated here.
const std::vector<std::pair<std::string, std::string>> kStockLocation = {
    {"FirstLine", R"f(
* Header Part : Stock Location Transfer
{||PageHeader:=8,DetailLine:=1,PageFooter:=6,PageWidth:=79,PageLength:=36})f"},
    {"PageHeader", R"f(
{||ROut(alltrim(RSTPRMPT)+" No:",8),;
RROut(mrstno,11),;
RROut(mname,(PageWidth()-37)/2,_CENTER,_EXP),;
RROut("  Ph.:"+"O:"+AllTrim(mphone1)+",R:"+AllTrim(mresphone),18*1.7,_LEFT,_COMPRESS)}
{||ROut("CST No.:",8),;
RROut(mcstno,11),;
RROut(maddress,PageWidth()-37,_CENTER),;
RROut(" DL No.:"+mlicno,18*1.7,_LEFT,_COMPRESS)}
{||ROut("Stock Location Transfer",PageWidth(),_CENTER)}
{||ROutUnderLine()}
{||ROut("To Location :",11),;
RROut(mToLocName,PageWidth()-53),;
RROut("Transfer No.:",13),;
RROut(Tran(FV(STKTFHDR,"ToSeqno"),"99999"),10),;
RROut(" DATE  : "+DToC(FV(STKTFHDR,"ToDate")),19)}
{||ROutUnderLine()}
{||ROut("Fr.Location",16),;
RROut("Product Name ",19),;
RROut("Packing",10),;
RROut("Batch",8),;
RROut("MRP",8),;
RROut("QTY",5),;
RROut("AMOUNT",8)}
{||ROutUnderLine()})f"},
    {"DetailLine", R"f(
* Detail Line **mamt:=mrp*tfrqty
{||ROut(""),;
RROut(padr(mfrmLocName,16)),;
RROut(AllTrim(FV(PRODTBL,"PDNAME")),19),;
RROut(padr(mPack,10)),;
RROut(AllTrim(FV(STKTFDTL,"STKBHNO")),8),;
RROut(Tran(FV(STKTFDTL,"STKBHMRP"),"99999.99"),8),;
RROut(Tran(FV(STKTFDTL,"STKTRNQTY"),"99999"),7),;
RROut(Tran(mAmt,"99999.99"),8)})f"},
    {"PageFooter", R"f(
* Footer Part
{||ROut(""),;
RROut(padr(FV(STKTFHDR,"TORemark"),pagewidth()))}
{||ROutUnderLine()}
{||ROut(""),;
RROut("Total Amount",20),;
RROut(Tran(TotAmt,"99999.99"))}
{||ROutUnderLine()}
{||Rout("")}
{||Rout("")}
***End Of File)f"},
};

// Adds nothing to the shared fixture; it only gives these tests their suite name.
class StockLocationFormat : public DefaultFormatFixture {};

// Checks the plain format three ways: its text against the table above, its row counts against the
// layout line, and its rows by compiling them. An empty string from either of the last two checks
// means nothing was found.
TEST_F(StockLocationFormat, WritesItsFourBlocksWithTheirRowsCountedAndCompiling) {
    master("LC", 0);
    const Format f = write("CREATESTKLOCFMT");
    expect_blocks(f, kStockLocation, "plain");
    // The sum of the writer's calls: 2 for FirstLine, 24 for PageHeader, 9 for DetailLine and 11
    // for PageFooter.
    EXPECT_EQ(pieces_of(f), 46);
    // PageWidth and PageLength are the page, not rows of a block.
    EXPECT_EQ(layout_mismatches(f, {}, {"PageWidth", "PageLength"}), "");
    EXPECT_EQ(compile_faults(f), "");
}

// Writes the format once as plain, then changes both settings and the stationery together before
// writing it again. A difference therefore shows that one of the three matters, but not which.
TEST_F(StockLocationFormat, DependsOnNeitherStationeryNorSettings) {
    master("LC", 0);
    const Format plain = write("CREATESTKLOCFMT");
    set_sys("MULTIPCOMP"_sym, Value(true));
    set_sys("MEDICAL"_sym, Value(true));
    master("LC", 1);
    const Format pre_printed = write("CREATESTKLOCFMT");
    // This must stop the test on failure, because the loop below uses the plain format's indexes
    // on the other one and would run past the end of a shorter list.
    ASSERT_EQ(tradeformats_testkit::names(pre_printed), tradeformats_testkit::names(plain));
    for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(pre_printed[i].lines, plain[i].lines) << plain[i].name;
}

}  // namespace stocklocationformat_test
