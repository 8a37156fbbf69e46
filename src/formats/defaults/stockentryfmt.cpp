// The default formats of the first edition's stock entries: sample
// distribution (SL) and the adjustments shortage, surplus, expiry/breakage
// and hold (HR, SU, EB, HD, one format for all four). A box of box-drawing
// characters with the company heading, a title by the entry's series
// letter, the entry's number and date, one row per item and a footer with
// the tax added or taken off, the item count and the total quantity. The
// sample format names the party and the reference document and prints the
// expiry; the adjustments leave those blank and print each item's value and
// the total value. The same lines for plain and pre-printed stationery.
#include <initializer_list>
#include <string>

#include "formats/defaults/createfmt.h"
#include "formats/defaults/names.msg.h"
#include "formats/defaults/writers.h"
#include "settings/format.h"

using rt::Value;

namespace formats {

namespace stockentryfmt_cpp {

void lines(const char* block, std::initializer_list<const char*> texts) {
    for (const char* t : texts) fwrite(block, std::string(t) + "\r\n");
}

// A row boxed by vertical bars: ROut(""), BarOut(_BAR), the items, BarOut(_BAR).
void box_row(std::initializer_list<const char*> items) {
    lines("PageHeader", {
                            R"(ROut(""),;)",
                            "BarOut(_BAR),;",
                        });
    for (const char* item : items) fwrite("PageHeader", std::string(item) + ",;\r\n");
    lines("PageHeader", {
                            "BarOut(_BAR)",
                        });
}

void write_stock_entry(bool sample) {
    lines("FirstLine", {
                           "* Header Part : Stock Location Transfer",
                           "{||PageHeader:=12,DetailLine:=1,PageFooter:=4,PageWidth:=79,PageLength:=36}",
                       });

    lines("PageHeader", {
                            R"(ROut(""),BarOut(_TLCBAR),BarOut(_HZBAR,PageWidth()-2),BarOut(_TRCBAR))",
                        });
    box_row({
        R"(RROut("C.S.T.  : "+mcstno,Pagewidth()-50,_LEFT))",
        R"(RROut(iif(STKSR=="L","Sample Distribution",iif(STKSR=="U","Surplus",iif(STKSR=="H","Shortage",iif(STKSR=="B","Brk/Exp.Details","Hold-Release")))),19,_CENTER,_UL))",
        R"(RROut("",6))",
        R"(RROut("PHONE:",6))",
        R"(RROut("(O) "+mphone1,17))",
    });
    box_row({
        R"(RROut(PadR(Alltrim(RSTPRMPT)+" No:",8)+mrstno,Pagewidth()-50))",
        R"(RROut("",25))",
        R"(RROut("",6))",
        R"(RROut("(R) "+mresphone,17))",
    });
    box_row({
        R"(RROut(IIF(Empty(MLICNO),"",PadR(AllTrim(DRUGLICNO),8)+": "+mlicno),Pagewidth()-50))",
        R"(RROut("",25))",
        R"(RROut(IIF(Empty(MFAX),"","FAX NO."),7))",
        R"(RROut(MFAX,16))",
    });
    box_row({
        R"(RROut(AllTrim(mname),(Pagewidth()-3)/2,_CENTER,_EXP))",
        R"(RROut("",1))",
    });
    box_row({
        R"(RROut(AllTrim(maddress1)+AllTrim(MADDRESS2),Pagewidth()-2,_CENTER))",
    });
    box_row({
        R"(RROut(AllTrim(MSTATION)+"-"+AllTrim(MPIN),Pagewidth()-2,_CENTER))",
    });
    lines(
        "PageHeader",
        {
            R"(Rout(""),BarOut(_LMCONNECT),Barout(_HZBAR,Pagewidth()-38),BarOut(_TBAR),BarOut(_HZBAR,35),BarOut(_RMCONNECT))",
        });

    // The party, the entry's number and date, the reference document: the
    // sample's own; blank cells of the same widths for the adjustments. The
    // number row's closing bar is an entry of its own.
    lines("PageHeader", {
                            R"(ROut(""),;)",
                            "BarOut(_BAR),;",
                        });
    if (sample)
        lines("PageHeader", {
                                R"(RROut("M/s ",4,_LEFT,_EMPH_DS),;)",
                                R"(RROut(AllTrim(maname),Pagewidth()-42,_LEFT,_EMPH_DS),;)",
                            });
    else
        lines("PageHeader", {
                                R"(RROut(" ",4,_LEFT,_EMPH_DS),;)",
                                R"(RROut("",Pagewidth()-42,_LEFT,_EMPH_DS),;)",
                            });
    lines("PageHeader", {
                            "BarOut(_BAR),;",
                            R"(RROut("No. ",12,_LEFT,_EMPH_DS),;)",
                            "RROut(MSSERIES+padr(mseqno,6),23)",
                            "BarOut(_BAR)",
                        });
    box_row({
        R"(RROut("",4))",
        sample ? "RROut(maadd1,Pagewidth()-42,_LEFT,_EMPH)" : R"(RROut("",Pagewidth()-42,_LEFT,_EMPH))",
        "BarOut(_BAR)",
        R"(RROut("Date",12,_LEFT,_EMPH_DS))",
        "RROut(DToC(mDATE),23)",
    });
    if (sample)
        box_row({
            R"(RROut("",4))",
            R"(RROut(AllTrim(maadd2)+" "+AllTrim(mastation),Pagewidth()-42,_LEFT,_EMPH))",
            "BarOut(_BAR)",
            R"(RROut("Doc No.",9,_LEFT,_EMPH_DS))",
            "RROut(mDocNo,10)",
            R"(RROut(" Dt. ",5,_LEFT,_EMPH_DS))",
            "RROut(DToC(mDocdate),11)",
        });
    else
        box_row({
            R"(RROut("",4))",
            R"(RROut("",Pagewidth()-42,_LEFT,_EMPH))",
            "BarOut(_BAR)",
            R"(RROut("",9,_LEFT,_EMPH_DS))",
            R"(RROut("",10))",
            R"(RROut("",5,_LEFT,_EMPH_DS))",
            R"(RROut("",11))",
        });
    lines(
        "PageHeader",
        {
            R"(Rout(""),BarOut(_LMCONNECT),Barout(_HZBAR,Pagewidth()-38),BarOut(_INVTBAR),BarOut(_HZBAR,35),BarOut(_RMCONNECT))",
        });
    if (sample)
        box_row({
            R"(RROut("Sno",4))",
            R"(RROut("PRODUCT.",30))",
            R"(RROut("Packing",8))",
            "RROut(BTNAME,10)",
            R"(RROut("M.R.P.",9,_RIGHT))",
            R"(RROut("Expiry",12,_RIGHT))",
            R"(RROut("Qty.+F/R",10,_CENTER))",
        });
    else
        box_row({
            R"(RROut("Sno",4))",
            R"(RROut("PRODUCT.",30))",
            R"(RROut("Packing",8))",
            "RROut(BTNAME,10)",
            R"(RROut("M.R.P.",9,_RIGHT))",
            R"(RROut("Qty.+F/R",10,_CENTER))",
            R"(RROut(" A M O U N T",12,_RIGHT))",
        });
    lines("PageHeader", {
                            R"(ROut(""),BarOut(_BLCBAR),BarOut(_HZBAR,Pagewidth()-2),BarOut(_BRCBAR))",
                        });

    lines("DetailLine", {
                            R"(ROut("",1),;)",
                            "RROut(padr(sno,3),4),;",
                            R"(RROut(FV(PRODTBL,"pdname"),30),;)",
                            "RROut(mpack,8),;",
                            R"(RROut(FV(STOCKTBL,"STbhno"),10),;)",
                            R"(RROut(Tran(mrp,"999999.99"),9,_RIGHT),;)",
                        });
    if (sample)
        // The expiry's line ends without ";": the quantity is an entry of
        // its own that goes on in the same row.
        lines("DetailLine", {
                                "RROut(mdt,12,_RIGHT) ",
                                "RROut(mqty,10,_CENTER)",
                            });
    else
        lines("DetailLine", {
                                "RROut(mqty,10,_CENTER),;",
                                R"(RROut(Tran(value,"999999999.99"),12,_RIGHT))",
                            });

    lines(
        "PageFooter",
        {
            R"(ROut(""))",
            R"(ROut(IIF(madtaxamt!=0,iif(madtaxamt>0," Add Tax Amount","Less Tax Amount")+tran(abs(madtaxamt),"99999999999.99"),""),30,_CENTER))",
            R"(ROut("Total Items:"+Trans(totitems,"999"),16,_LEFT),;)",
            R"(RROut("Total Qty:"+Trans(mtotqty,"999999.99"),20),;)",
            sample ? R"(RROut("",30))"
                   : R"(RROut(iif(mtotamt>0,"Total Amount :"+Trans(mtotamt,"999999999.99"),""),30))",
            R"(ROut(""))",
        });
}

Value write_sample(FORMAT&, rt::Args) {
    write_stock_entry(true);
    return Value(true);
}

Value write_adjustment(FORMAT&, rt::Args) {
    write_stock_entry(false);
    return Value(true);
}

constexpr DefaultWriter kWriters[] = {
    {&::names::formats_defaults::msg::CREATESAMPLEFMT, &write_sample},
    {&::names::formats_defaults::msg::CREATEADJFMT, &write_adjustment},
};

}  // namespace stockentryfmt_cpp

std::span<const DefaultWriter> stock_entry_format_writers() { return stockentryfmt_cpp::kWriters; }

}  // namespace formats
