// The default formats of the second edition's counter documents: counter
// sales (CS) and counter purchase (CP). One frame for both: the company
// heading with its registration number, the document's number (" ALL" for
// 0) and date, one row per item and a footer with the counts and totals;
// "Total b/f" heads every page but the first and "Total C/f" ends every
// page but the last. The same lines for plain and pre-printed stationery.
#include <initializer_list>
#include <string>

#include "formats/defaults/createfmt.h"
#include "formats/defaults/names.msg.h"
#include "formats/defaults/writers.h"
#include "settings/format.h"

using rt::Value;

namespace formats {

namespace counterfmt_cpp {

// Each text a line of its own, ending in CR LF; one ending in ";" goes on
// in the next.
void lines(const char* block, std::initializer_list<const char*> texts) {
    // The CR LF is added here, so the texts below must not carry one. Repeated calls with the same
    // block name add to that block in call order, which lets write_counter build a block from
    // shared and document-specific parts.
    for (const char* t : texts) fwrite(block, std::string(t) + "\r\n");
}

// Writes the four blocks in the order FirstLine, HeadLines, ItemLines, FootLines. `sale` picks the
// texts that differ; the calls outside the branches are common to both documents. Since an entry
// may begin in a branch and end in a common call, the calls of one block cannot be reordered.
void write_counter(bool sale) {
    // The counts are entries, not source lines, and leave out the "**" comments. The heading's 6
    // are the name row, the address and number row, a rule, the captions, a rule and the
    // carried-forward row. Adding or removing an entry in a block below means changing its count
    // here.
    lines("FirstLine", {
                           "{|| HeadLines:=6, ItemLines:=1, FootLines:=4, SortedItems:=.f.,Printed:=.t.}",
                       });

    lines("HeadLines", {
                           "**Header Lines",
                           R"(ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;)",
                           R"(RROut(" "+AllTrim(RSTPRMPT)   ,10 ,_LEFT,_DS),;)",
                           R"(RROut(" : "+AllTrim(mRstNo)   ,PageWidth()-46,_LEFT,_NORMAL))",
                           R"~(ROut(AllTrim(mAddress)+", Ph.(R)"+AllTrim(mPhone1),54,_LEFT,_NORMAL),;)~",
                       });
    // In both branches the first text continues the address row, which the common call left open
    // with ";". The last text also ends in ";", so the "Continued From... " cell is completed by
    // the common call that follows.
    if (sale)
        lines("HeadLines",
              {
                  "RROut(\" C.S.No\"\t\t,7 ,_LEFT,_DS),;",
                  R"(RROut(iif(mCsNo!=0,Tran(mCsNo,"9999")," ALL")+" Dt:"+DToC(mCsDt),PageWidth()-47,_LEFT,_NORMAL))",
                  "ROutUnderLine()",
                  R"(ROut("Code"            ,10,_LEFT,_NORMAL),;)",
                  R"(RROut("Qty."           ,9 ,_CENTER,_NORMAL),;)",
                  R"(RROut("Product Name"   ,PageWidth()-51,_LEFT,_NORMAL),;)",
                  R"(RROut(BHPRMPT          ,12,_LEFT,_NORMAL),;)",
                  R"(RROut(iif(USEEXPIRY," Expiry","       "),7,_LEFT,_NORMAL),;)",
                  R"(RROut("Amount"         ,12,_RIGHT,_NORMAL))",
                  "ROutUnderLine()",
                  R"(iif(!lStart,ROut("Continued From... "+Tran(PageCount()-1,"9"),19,_LEFT,_NORMAL),NIL),;)",
              });
    else
        lines("HeadLines",
              {
                  "RROut(\" C.P.No\"\t\t,7 ,_LEFT,_DS),;",
                  R"(RROut(iif(mCPNO!=0,Tran(mCPNO,"9999")," ALL")+" Dt:"+DToC(mCPDT),PageWidth()-47,_LEFT,_NORMAL))",
                  "ROutUnderLine()",
                  R"(ROut("Code"            ,PageWidth()-79,_LEFT,_NORMAL),;)",
                  R"(RROut("Product Name"   ,26,_LEFT,_NORMAL),;)",
                  R"(RROut("Packing"        ,8 ,_LEFT,_NORMAL),;)",
                  R"(RROut(BHPRMPT          ,10,_LEFT,_NORMAL),;)",
                  R"(RROut("Qty."           ,10,_CENTER,_NORMAL),;)",
                  R"(RROut("Rate"           ,9 ,_RIGHT,_NORMAL),;)",
                  R"(RROut("Disc."          ,5 ,_RIGHT,_NORMAL),;)",
                  R"(RROut("Amount"         ,9 ,_RIGHT,_NORMAL))",
                  "ROutUnderLine()",
                  R"(iif(!lStart,ROut("Continued From... "+Tran(oTBR:PageCount-1,"9"),19,_LEFT,_NORMAL),NIL),;)",
              });
    // The rest of the carried-forward row: a 23-wide gap, the caption and the running total. Every
    // cell tests lStart for itself and yields NIL when it is set, so the row is still an entry on
    // the first page and the heading count of 6 holds.
    lines("HeadLines", {
                           R"(iif(!lStart,RROut(""              ,23,_LEFT,_NORMAL),NIL),;)",
                           R"(iif(!lStart,RROut("Total b/f"     ,12,_LEFT,_NORMAL),NIL),;)",
                           R"(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))",
                       });

    // The cells repeat the widths of the caption row, so a width changed in one must be changed in
    // the other. For sales they are 10, 9, PageWidth()-51, 12, 7 and 12: on a page of 80 the name
    // gets 29 and the row ends at 79. Without USEEXPIRY seven blanks keep the amount in its
    // column. The last text has no ";", which closes the block's single entry.
    if (sale)
        lines("ItemLines",
              {
                  "** Detail Line",
                  R"(ROut(FV(PD1MSTTBL,"PDCD")      ,10,_LEFT,_NORMAL),;)",
                  R"(RROut(Tran(mTabQty,"9999")    ,9 ,_CENTER,_NORMAL),;)",
                  R"(RROut(FV(PD1MSTTBL,"PDNAME")   ,PageWidth()-51,_LEFT,_NORMAL),;)",
                  R"(RROut(FV(STOCKTBL,"BHNO")     ,12,_LEFT,_NORMAL),;)",
                  R"(RROut(iif(USEEXPIRY,Right(DToC(FV(STOCKTBL,"EXPIRY")),7),"       "),7,_LEFT,_NORMAL),;)",
                  R"(RROut(Tran(mAmt," 9999999.99"),12,_RIGHT,_NORMAL))",
              });
    else
        lines("ItemLines", {
                               "** Detail Line :mQty1,mQty2",
                               R"(ROut(FV(PD1MSTTBL,"PDCD")      ,PageWidth()-79,_LEFT,_NORMAL),;)",
                               R"(RROut(FV(PD1MSTTBL,"PDNAME")  ,26,_LEFT,_NORMAL),;)",
                               R"(RROut(FV(PD1MSTTBL,"PACKING") ,8 ,_LEFT,_NORMAL),;)",
                               R"(RROut(FV(STOCKTBL,"BHNO")     ,10,_LEFT,_NORMAL),;)",
                               R"(RROut(mQty                    ,10,_CENTER,_NORMAL),;)",
                               R"(RROut(Tran(mRate,"99999.99")  ,9 ,_RIGHT,_NORMAL),;)",
                               R"(RROut(Tran(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)",
                               R"(RROut(Tran(mAmt,"99999.99")   ,9 ,_RIGHT,_NORMAL))",
                           });

    // The second ROut breaks inside its iif: the text for Finished stands on one line and
    // "Continued on " with the next page number on the following one. They must stay adjacent, or
    // the entry is no longer one expression. The closing ";" leaves the row open for the amount
    // cell of the common call.
    if (sale)
        lines(
            "FootLines",
            {
                "** Footer Line",
                R"(ROut("-----------"            ,PageWidth(),_RIGHT,_NORMAL))",
                R"(ROut(iif(Finished," Items : "+Tran(TotItems,"999")+" Pcs : "+Tran(mTotPcs,"9999")+" Total : "+Trans(mTotAmt,"99999.99"),;)",
                R"(         "Continued on "+Str(PageCount()+1,3)),50,_LEFT,_NORMAL),;)",
                R"(RROut(iif(Finished," Net Amt.: ","Total C/f : ") ,PageWidth()-61,_LEFT,_NORMAL),;)",
            });
    else
        lines("FootLines",
              {
                  "** Footer Line :mDiscAmt,mTaxAmt,mScAmt",
                  R"(ROut("-----------"            ,PageWidth(),_RIGHT,_NORMAL))",
                  R"(ROut(iif(Finished," Items : "+Tran(TotItems,"999")+" Total : "+Trans(mTotAmt,"99999.99"),;)",
                  R"(         "Continued on "+Str(oTBR:PageCount+1,3)),50,_LEFT,_NORMAL),;)",
                  R"(RROut(iif(Finished," Net Amt : ","Total C/f :") ,PageWidth()-61,_LEFT,_NORMAL),;)",
              });
    // Completes the open row with the net amount when Finished, else the running total. The row's
    // cells are 50, PageWidth()-61 and 10 wide, so on a page of 80 the amount ends at 79. The rule
    // and the blank row bring the footer to its 4 entries.
    lines("FootLines",
          {
              R"(RROut(iif(Finished,Tran(mNetAmt,"9999999.99"),Tran(mTotAmt,"9999999.99")),10,_RIGHT,_NORMAL))",
              "ROutUnderLine()",
              R"(Rout(""))",
          });
}

// The table and the arguments go unused, so neither the current row nor an argument affects the
// lines. The signature is the one DefaultWriter entries take.
Value write_cs(FORMAT&, rt::Args) {
    write_counter(true);
    return Value(true);
}

Value write_cp(FORMAT&, rt::Args) {
    write_counter(false);
    return Value(true);
}

// Counter sales answers to both names its callers send.
constexpr DefaultWriter kWriters[] = {
    {&::names::formats_defaults::msg::CREATECSFMT, &write_cs},
    {&::names::formats_defaults::msg::CREATEQXFMT, &write_cs},
    {&::names::formats_defaults::msg::CREATECPFMT, &write_cp},
};

}  // namespace counterfmt_cpp

// The span points at a constant array of static lifetime, so it stays valid for as long as the
// program runs.
std::span<const DefaultWriter> counter_format_writers() { return counterfmt_cpp::kWriters; }

}  // namespace formats
