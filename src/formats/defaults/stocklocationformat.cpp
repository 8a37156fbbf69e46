// The default format of the first edition's stock location transfer: the
// batches moved to one receiving location, with quantity and value at MRP,
// on a page of its own size (79 columns by 36 rows).
#include "formats/defaults/tradeformats.h"
#include "settings/format.h"

using rt::Value;

namespace formats::tradeformats {

// Each call adds one piece of text. Pieces ending in ",;" run on into the next, so one row reaches
// from its "{||" to the closing "}". Both arguments go unused, which keeps the text the same for
// every caller.
Value CREATESTKLOCFMT(FORMAT&, rt::Args) {
    const Block first("FirstLine"), header("PageHeader"), detail("DetailLine"), footer("PageFooter");
    first("* Header Part : Stock Location Transfer");
    // These counts must follow any row added or removed below. They count rows, not pieces: the
    // header's 24 pieces make five text rows and three rules, hence 8.
    first("{||PageHeader:=8,DetailLine:=1,PageFooter:=6,PageWidth:=79,PageLength:=36}");

    header(R"f({||ROut(alltrim(RSTPRMPT)+" No:",8),;)f");
    header("RROut(mrstno,11),;");
    // The 37 is the other cells' 8+11+18 columns. Expanded characters take two columns each, so
    // (79-37)/2 = 21 of them fill the remaining 42.
    header("RROut(mname,(PageWidth()-37)/2,_CENTER,_EXP),;");
    header(R"f(RROut("  Ph.:"+"O:"+AllTrim(mphone1)+",R:"+AllTrim(mresphone),18*1.7,_LEFT,_COMPRESS)})f");
    header(R"f({||ROut("CST No.:",8),;)f");
    header("RROut(mcstno,11),;");
    header("RROut(maddress,PageWidth()-37,_CENTER),;");
    header(R"f(RROut(" DL No.:"+mlicno,18*1.7,_LEFT,_COMPRESS)})f");
    header(R"f({||ROut("Stock Location Transfer",PageWidth(),_CENTER)})f");
    header("{||ROutUnderLine()}");
    header(R"f({||ROut("To Location :",11),;)f");
    // The other cells take 11+13+10+19 = 53 columns, which leaves 26 of 79 for the location's
    // name.
    header("RROut(mToLocName,PageWidth()-53),;");
    header(R"f(RROut("Transfer No.:",13),;)f");
    header(R"f(RROut(Tran(FV(STKTFHDR,"ToSeqno"),"99999"),10),;)f");
    header(R"f(RROut(" DATE  : "+DToC(FV(STKTFHDR,"ToDate")),19)})f");
    header("{||ROutUnderLine()}");
    header(R"f({||ROut("Fr.Location",16),;)f");
    header(R"f(RROut("Product Name ",19),;)f");
    header(R"f(RROut("Packing",10),;)f");
    header(R"f(RROut("Batch",8),;)f");
    header(R"f(RROut("MRP",8),;)f");
    header(R"f(RROut("QTY",5),;)f");
    header(R"f(RROut("AMOUNT",8)})f");
    header("{||ROutUnderLine()}");

    // The leading "*" makes this a comment, so its formula computes nothing; mAmt must hold the
    // row's value before the row is printed.
    detail("* Detail Line **mamt:=mrp*tfrqty");
    detail(R"f({||ROut(""),;)f");
    detail("RROut(padr(mfrmLocName,16)),;");
    detail(R"f(RROut(AllTrim(FV(PRODTBL,"PDNAME")),19),;)f");
    detail("RROut(padr(mPack,10)),;");
    detail(R"f(RROut(AllTrim(FV(STKTFDTL,"STKBHNO")),8),;)f");
    detail(R"f(RROut(Tran(FV(STKTFDTL,"STKBHMRP"),"99999.99"),8),;)f");
    detail(R"f(RROut(Tran(FV(STKTFDTL,"STKTRNQTY"),"99999"),7),;)f");
    detail(R"f(RROut(Tran(mAmt,"99999.99"),8)})f");

    footer("* Footer Part");
    footer(R"f({||ROut(""),;)f");
    footer(R"f(RROut(padr(FV(STKTFHDR,"TORemark"),pagewidth()))})f");
    footer("{||ROutUnderLine()}");
    footer(R"f({||ROut(""),;)f");
    footer(R"f(RROut("Total Amount",20),;)f");
    footer(R"f(RROut(Tran(TotAmt,"99999.99"))})f");
    footer("{||ROutUnderLine()}");
    // The two blank rows count too: remark, rule, total, rule and these make the 6 of PageFooter.
    footer(R"f({||Rout("")})f");
    footer(R"f({||Rout("")})f");
    footer("***End Of File");
    return Value(true);
}

}  // namespace formats::tradeformats
