// The default formats of the second edition's sales return (SR) and NAC
// issue (NA), in the layout the user picks: one copy at normal width, one
// compressed copy, or two compressed copies side by side (each row of the
// second copy goes on in the entry of the first, after a gap). The NAC
// also follows the stationery of its format row: on pre-printed paper the
// company heading and the closing remarks give way to empty rows.
#include <initializer_list>
#include <string>
#include <vector>

#include "formats/defaults/names.field.h"
#include "formats/defaults/names.msg.h"
#include "formats/defaults/returnpurchasefmt.h"
#include "formats/defaults/writers.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/windowhooks.h"

using rt::Value;

namespace formats {

namespace returnsfmt_cpp {

using Lines = std::vector<std::string>;

// Each text a line of its own, ending in CR LF; one ending in ";" goes on
// in the next.
void lines(const char* block, const Lines& texts) {
    // The line end is added here, so the texts must not carry one. Lines go out in list order, and
    // the writers below call this several times for one block, so the order of those calls is the
    // order of the rows on paper. An empty list writes nothing.
    for (const std::string& t : texts) fwrite(block, t + "\r\n");
}

// The gap between the two copies of a row.
constexpr const char* kGap = R"~(RROut(" "                         ,7  ,_LEFT  ,_COMPRESS),;)~";

// The second copy of a row: the gap, then the first copy's items once more
// on the same row.
Lines again(const Lines& first, const std::string& gap = kGap) {
    // The gap comes first because it follows directly on the ",;" that row() puts after the first
    // copy. It has to end in ",;" itself, or the entry would end before the second copy's items.
    Lines out = {gap};
    // Taken by value, since the line is changed and then moved into the result while the caller's
    // list stays as it was; row() still needs that list for the first copy.
    for (std::string l : first) {
        // rfind from position 0 tests the start of the line alone. "ROut(x" becomes "RROut(x",
        // which goes on in the same row, while "RROut(", "Rout(", "iif(" and "BarOut(" lines pass
        // unchanged. A row that hides its ROut inside an iif therefore can't use this function and
        // needs its second copy written out by hand.
        if (l.rfind("ROut(", 0) == 0) l.insert(0, "R");
        out.push_back(std::move(l));
    }
    // The last line keeps its ending without ",;", and that is what closes the entry when there
    // are two copies.
    return out;
}

// A row of a compressed layout: its first copy (every line but the last
// ending in ",;"); with two copies the line closing the first copy goes on
// with ",;" into the second copy's lines.
void row(const char* block, bool two, const Lines& first, const Lines& second) {
    // Comparing i + 1 with the size, rather than i with size() - 1, keeps an empty list from
    // wrapping round to a huge count. The lines are written as they stand, so the caller must
    // already have ended them in ",;".
    for (size_t i = 0; i + 1 < first.size(); ++i) fwrite(block, first[i] + "\r\n");
    // Guards the calls of back() below, which need at least one line; an empty first copy writes
    // nothing, even if a second one was passed.
    if (first.empty()) return;
    // An empty second copy is treated like the one-copy layout. Otherwise the ",;" added below
    // would leave the entry open and draw the next row of the block into it.
    if (!two || second.empty()) {
        fwrite(block, first.back() + "\r\n");
        return;
    }
    // For a first copy of three lines this gives two lines as passed, the third with ",;" added,
    // then the second copy, whose last line closes the entry. The last line passed in must
    // therefore not end in ",;".
    fwrite(block, first.back() + ",;\r\n");
    lines(block, second);
}

// For rows whose second copy is a plain repeat. The repeat is built even for one copy and then
// ignored, so callers need not tell the two cases apart.
void row(const char* block, bool two, const Lines& first) { row(block, two, first, again(first)); }

// ---- Sales return

void write_sr_single() {
    // The counts agree with the entries written below, where lines joined by ";" make one entry
    // and the "*" lines are left out: 8 in the head, 1 per item, 6 in the foot. Adding or removing
    // a row means changing the count here too.
    lines("FirstLine", {"{|| HeadLines:=8, ItemLines:=1, FootLines:=6}"});

    // The filler item in the first two rows pushes the right-hand items over: with a PageWidth()
    // of 80 it is 80-50-24 = 6 and 80-51-23 = 6 wide. The first takes off 50 for mName, twice its
    // stated 25, as that item is printed with _EXP. The raw strings need the ~ delimiter because
    // texts such as "Ph.(O)" contain a bracket followed by a quote, which would end a plain raw
    // string. The closing entry prints the amount brought forward and yields NIL throughout while
    // SRStart is true.
    lines("HeadLines",
          {
              "*Header Part",
              R"~(ROut(AllTrim(mName)                 ,25                ,_LEFT,_EXP),;)~",
              R"~(RROut(""                            ,PageWidth()-50-24 ,_LEFT,_NORMAL),;)~",
              R"~(RROut(" "+AllTrim(RSTPRMPT)+" "     ,10                ,_LEFT,_DS),;)~",
              R"~(RROut(mRstNo                        ,11                ,_LEFT,_NORMAL))~",
              R"~(ROut(AllTrim(mAddress)              ,51                ,_LEFT,_NORMAL),;)~",
              R"~(RROut(""                            ,PageWidth()-51-23 ,_LEFT,_NORMAL),;)~",
              R"~(RROut("D.L.No. "                    ,10                ,_LEFT,_DS),;)~",
              R"~(RROut(mLicNo                        ,15                ,_LEFT,_NORMAL))~",
              R"~(ROut("Ph.(O)"+AllTrim(mPhone1)+IIF(!Empty(mResPhone),"(R)"+mResPhone,""),37,_LEFT,_NORMAL),;)~",
              R"~(RROut("Sale Rtn No: "               ,13                ,_LEFT,_NORMAL_UL),;)~",
              R"~(RROut(FV(SRTBL,"SRSSR")+PadL(mSrNo,6,"0"),10          ,_LEFT,_NORMAL_UL),;)~",
              R"~(RROut("  Date : "),;)~",
              R"~(RROut(DToC(mSRDate)))~",
              R"~(ROut(PTPRMPT+":"+AllTrim(mPatient)  ,37                ,_LEFT,_NORMAL),;)~",
              R"~(RROut("Ref No     : "               ,13                ,_LEFT,_NORMAL),;)~",
              R"~(RROut(FV(SRTBL,"REFNO")             ,10                ,_LEFT,_NORMAL),;)~",
              R"~(RROut("  Date : "),;)~",
              R"~(RROut(DToC(FV(SRTBL,"REFDATE"))))~",
              "ROutUnderLine()",
              R"~(ROut("S.No."                        ,5  ,_RIGHT ,_NORMAL),;)~",
              R"~(RROut(" Qty.   "                    ,8  ,_RIGHT ,_NORMAL),;)~",
              R"~(RROut("Product Name"                ,21 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut("Packing"                     ,10 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut(BHPRMPT                       ,12 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut(iif(USEEXPIRY,"    Expiry","          "),10,_RIGHT,_NORMAL),;)~",
              R"~(RROut("Amount"                      ,13 ,_RIGHT ,_NORMAL))~",
              "ROutUnderLine()",
              R"~(iif(!SRStart,ROut("Continued From... "+Tran(SRPg-1,"9"),19,_LEFT,_NORMAL),NIL),;)~",
              R"~(iif(!SRStart,RROut(""              ,38,_LEFT,_NORMAL),NIL),;)~",
              R"~(iif(!SRStart,RROut("Total b/f"     ,12,_LEFT,_NORMAL),NIL),;)~",
              R"~(iif(!SRStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~",
          });

    // The widths repeat those of the column headings above, 5+8+21+10+12+10+13 = 79, so a change
    // to one list has to be made in the other. With USEEXPIRY off the expiry column prints blanks
    // instead of being dropped, which keeps the amount in its place.
    lines("ItemLines",
          {
              "* Detail Line",
              R"~(ROut(PadR(mItems,3)                 ,5  ,_RIGHT ,_NORMAL),;)~",
              R"~(RROut(Tran(mTabQty,"99999")         ,8  ,_CENTER,_NORMAL),;)~",
              R"~(RROut(FV(PD1MSTTBL,"PDNAME")        ,21 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut(FV(PD1MSTTBL,"PACKING")       ,10 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut(FV(STOCKTBL,"BHNO")           ,12 ,_LEFT  ,_NORMAL),;)~",
              R"~(RROut(iif(USEEXPIRY,Right(DToC(FV(STOCKTBL,"EXPIRY")),7),"       "),10,_RIGHT,_NORMAL),;)~",
              R"~(RROut(Tran(mAmt,"   9999999.99")    ,13 ,_RIGHT ,_NORMAL))~",
          });

    // The summary is one expression over four lines: the iif(Finished opened on the first closes
    // on the fourth, so a part can't be cut without minding the "+;" joins. On the last page it
    // lists the total if it differs from the net amount, then discount, tax and other adjustment
    // where they are not zero. Earlier pages print "Continued On..." and the total carried forward
    // instead. The two items take PageWidth()-21 and 21 columns and so fill the page width.
    lines(
        "FootLines",
        {
            "* Footer Part",
            R"~(ROut("Items:"+Tran(mItems,"999 ")   ,10             ,_LEFT ,_NORMAL),;)~",
            R"~(RROut(AllTrim(mSrType)              ,PageWidth()-22 ,_LEFT ,_NORMAL),;)~",
            R"~(RROut("-----------"                 ,12             ,_RIGHT,_NORMAL))~",
            R"~(ROut(iif(Finished,iif(mTotAmt<>mNetAmt,"Total "+Tran(mTotAmt,"99999.99")+" ","")+;)~",
            R"~(     iif(mDiscAmt<>0,"Disc."+Tran(mDiscAmt,"9999.99"),"")+;)~",
            R"~(     iif(mTaxAmt+mScAmt<>0," Tax "+Tran(mTaxAmt+mScAmt,"99999.99"),"")+;)~",
            R"~(     iif(mOthAdj<>0," Othadj "+Tran(mOthAdj,"99999.99")+" ",""),"Continued On..."+Tran(SrPg,"9")),PageWidth()-21,_LEFT,_NORMAL),;)~",
            R"~(RROut(iif(Finished," Net Amount "+Tran(mNetAmt,"999999.99"),"Total c/f   "+Tran(mTotAmt,"999999.99")),21,_RIGHT,_NORMAL))~",
            "ROutUnderLine()",
            R"~(ROut("E. & O. E."                   ,10             ,_LEFT  ,_NORMAL),;)~",
            R"~(RROut("Goods once sold will not be taken back.",39   ,_CENTER,_NORMAL),;)~",
            R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",PageWidth()-10-39,_RIGHT,_NORMAL))~",
            R"~(Rout(""))~",
            R"~(Rout(""))~",
        });
}

// A horizontal bar over a compressed copy.
const Lines kBarRow = {R"~(ROut(""),;)~", "BarOut(_HZBAR,64,,_COMPRESS)"};

// Nearly every row is laid out for a copy 64 columns wide; with the gap of 7 the second copy then
// starts after column 71. A row of another width would shift its second copy against the rows
// around it.
void write_sr_compressed(bool two) {
    // The counts cover entries, not printed rows: the code block that sets Cargo1 is the first of
    // the 2 item entries, and the one that prints the totals is among the 5 of the foot. They are
    // the same for one copy and two, because the second copy goes on in the entry of the first.
    lines("FirstLine", {"{|| HeadLines:=8, ItemLines:=2,FootLines:=5}"});

    lines("HeadLines", {"*Header Part"});
    row("HeadLines", two,
        {
            R"~(ROut(AllTrim(mName)              ,21 ,_LEFT ,_EXP_COMP),;)~",
            R"~(RROut(AllTrim(RSTPRMPT)+" :"     ,8  ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(mRstNo                     ,11 ,_LEFT ,_COMPRESS))~",
        });
    row("HeadLines", two,
        {
            R"~(ROut(AllTrim(mAddress)+",Ph."+AllTrim(mPhone1),49,_LEFT,_COMPRESS),;)~",
            R"~(RROut(" Reg:"                    ,5  ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(mLicNo                     ,10 ,_LEFT ,_COMPRESS))~",
        });
    // The widths add up to 11+18+12+8+4+11 = 64. PadL fills the number with zeros to six digits,
    // so 42 prints as 000042, and the item's 8 columns leave two for the SRSSR value in front of
    // it.
    row("HeadLines", two,
        {
            R"~(ROut(PadR(PTPRMPT,10)+":"        ,11 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(AllTrim(mPatient)          ,18 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut("Sale Rtn No:"             ,12 ,_LEFT ,_COMP_UL),;)~",
            R"~(RROut(FV(SRTBL,"SRSSR")+PadL(mSrNo,6,"0"),8,_LEFT,_COMP_UL),;)~",
            R"~(RROut(" Dt:"                     ,4  ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(DtoC(mSRDate)              ,11 ,_LEFT ,_COMPRESS))~",
        });
    // The leading blank is 29 wide, the 11+18 of the patient items above, so the reference number
    // starts right below the return number. Both pairs then take 20 columns, 12+8 above and 10+10
    // here, which brings the two dates into line.
    row("HeadLines", two,
        {
            R"~(ROut(" "                         ,29 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut("Ref. No : "               ,10 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(FV(SRTBL,"REFNO")          ,10 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(" Dt:"                     ,4  ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(DtoC(FV(SRTBL,"REFDATE"))  ,11 ,_LEFT ,_COMPRESS))~",
        });
    // The second copy is passed by hand, as it needs just the gap and the bar. The empty ROut that
    // opens the row in kBarRow has no part in it.
    row("HeadLines", two, kBarRow, {kGap, "BarOut(_HZBAR,64,,_COMPRESS)"});
    // These widths, 7+20+8+11+6+12 = 64, must stay equal to those of the item row below.
    row("HeadLines", two,
        {
            R"~(ROut(" Qty.  "                   ,7  ,_RIGHT,_COMPRESS),;)~",
            R"~(RROut("Product Name"             ,20 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut("Packing"                  ,08 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(BHPRMPT                    ,11 ,_LEFT ,_COMPRESS),;)~",
            R"~(RROut(iif(USEEXPIRY,"Expiry","      "),6,_LEFT,_COMPRESS),;)~",
            R"~(RROut("      Amount"             ,12 ,_RIGHT,_COMPRESS))~",
        });
    row("HeadLines", two, kBarRow, {kGap, "BarOut(_HZBAR,64,,_COMPRESS)"});
    // The second copy is written out because the ROut sits inside an iif, where again() would not
    // find it. Left as ROut it would begin a new row instead of going on beside the first copy.
    // The test of SRStart stands on each item, the gap included, so that nothing of this entry is
    // printed while SRStart is true.
    row("HeadLines", two,
        {
            R"~(iif(!SRStart,ROut("Continued From... "+Tran(SrPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut(""            ,23,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut("Total b/f"   ,12,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~",
        },
        {
            R"~(iif(!SRStart,RROut(""            ,7 ,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut("Continued From... "+Tran(SrPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut(""            ,24,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut("Total b/f"   ,12,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!SRStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~",
        });

    // The expiry text is worked out in an entry of its own before the row, so that both copies can
    // print Cargo1 without repeating the expression. This entry has to stay ahead of the row that
    // uses it.
    lines("ItemLines", {
                           "* Detail Line",
                           R"~({||Cargo1:=iif(SCONST:USEEXPIRY,Right(Dtoc2(FV(STOCKTBL,"EXPIRY")),5),"     ")})~",
                       });
    // Apart from the spacing inside the quantity line, the second copy is what again() would make
    // of the first. A change to a column has to be made in both lists, and in the headings.
    row("ItemLines", two,
        {
            R"~(ROut(" "+Tran(mTabQty,"99999")+" ",7  ,_RIGHT ,_COMPRESS),;)~",
            R"~(RROut(FV(PD1MSTTBL,"PDNAME")       ,20 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(FV(PD1MSTTBL,"PACKING")      ,08 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(FV(STOCKTBL,"BHNO")         ,11 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Cargo1                      ,6  ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Tran(mAmt,"  9999999.99")   ,12 ,_RIGHT ,_COMPRESS))~",
        },
        {
            R"~(RROut(" "                         ,7  ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(" "+Tran(mTabQty,"99999")+" ",7 ,_RIGHT ,_COMPRESS),;)~",
            R"~(RROut(FV(PD1MSTTBL,"PDNAME")       ,20 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(FV(PD1MSTTBL,"PACKING")      ,08 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(FV(STOCKTBL,"BHNO")         ,11 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Cargo1                      ,6  ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Tran(mAmt,"  9999999.99")   ,12 ,_RIGHT ,_COMPRESS))~",
        });

    // The comment line is written once through lines(), outside row(), since it belongs to the
    // block and not to a copy.
    lines("FootLines", {"* Footer Part"});
    row("FootLines", two,
        {
            R"~(ROut("Items:"+Tran(mItems,"999 "),10 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(AllTrim(mSrType)           ,42 ,_CENTER,_COMPRESS),;)~",
            R"~(RROut("-----------"              ,12 ,_RIGHT ,_COMPRESS))~",
        });
    // One code block: the summary and the closing amount into the work
    // variables, then printed. Closed with "}" in either layout, so that
    // the one-copy entry compiles as well.
    lines(
        "FootLines",
        {
            R"~({||Cargo1:=iif(Finished,iif(mTotAmt<>mNetAmt,"Total "+Tran(mTotAmt,"99999.99")+" ","")+;)~",
            R"~(               iif(mDiscAmt<>0,"Disc."+Tran(mDiscAmt,"999.99")+" ","")+;)~",
            R"~(               iif(mTaxAmt+mScAmt<>0,"Tax "+Tran(mTaxAmt+mScAmt,"999.99")+" ","")+;)~",
            R"~(               iif(mOthAdj<>0,"OAdj."+Tran(mOthAdj ,"9999.99")+" ",""),"Continued On..."+Tran(SrPg,"9")),;)~",
            R"~(   Cargo2:=iif(Finished," NetAmt. "+Tran(mNetAmt,"999999.99"),"Total c/f"+Tran(mTotAmt,"99999.99")),;)~",
        });
    // These lines go on inside the code block opened above, whose last line ends in ",;". They are
    // kept apart because the line that closes the block differs between the layouts. The widths 46
    // and 18 make up the 64 columns of a copy.
    const Lines printed = {R"(ROut(Cargo1   ,46,_LEFT ,_COMPRESS),;)", R"(RROut(Cargo2  ,18,_RIGHT,_COMPRESS))"};
    // With two copies the first pair ends in ",;" and the "}" moves to the end of the second pair.
    // The values are worked out once and printed twice. row() can't be used here, because its
    // one-copy form would leave out the closing "}".
    if (two)
        lines("FootLines", {printed[0], printed[1] + ",;", "RROut(\"\"  ,7,\t,_COMPRESS),;",
                            R"(RROut(Cargo1  ,46,_LEFT ,_COMPRESS),;)", R"(RROut(Cargo2  ,18,_RIGHT,_COMPRESS)})"});
    else
        lines("FootLines", {printed[0], printed[1] + "}"});
    row("FootLines", two, kBarRow, {kGap, "BarOut(_HZBAR,64,,_COMPRESS)"});
    const Lines remarks = {
        R"~(ROut(" E.& O. E."                ,14 ,_LEFT  ,_COMPRESS),;)~",
        R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS))~",
    };
    // The remarks are 14+52 = 66 columns wide, two more than the other rows. The shorter gap of 4
    // starts the second copy after column 70, close to the 71 of the rows above; the usual 7 would
    // put it after 73.
    row("FootLines", two, remarks, again(remarks, R"~(RROut(" "                         ,4  ,_LEFT  ,_COMPRESS),;)~"));
    // An empty row needs no second copy, so it goes through lines() in either layout. It is the
    // fifth entry of the foot.
    lines("FootLines", {R"~(Rout(""))~"});
}

// ---- NAC

void write_na_single(bool preprinted) {
    // The counts hold for both kinds of paper: each branch below writes 8 head entries before the
    // shared "Continued From" entry, and 2 foot entries between the shared ones. Whoever adds a
    // row to one branch has to add one to the other.
    lines("FirstLine", {"{|| HeadLines:=9, ItemLines:=1, FootLines:=6,SortedItems:=.f.}"});

    lines("HeadLines", {"*Header Part (Define PrintDuplicate=.t. to Print duplicate message)"});
    // On pre-printed paper two empty rows stand for the heading and three for the column titles
    // with their rules, so the items begin on the same row as on plain paper. In the document row,
    // blank items take the place of the labels, for example 6 columns for " Date:" and 11 for the
    // patient prompt, and the values stay roughly where plain paper has them.
    if (preprinted)
        lines("HeadLines", {
                               R"~(Rout(""))~",
                               R"~(Rout(""))~",
                               R"~(ROut("N.A.C."                     ,7  ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(" "                         ,11 ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(FV(SHTBL,"SHSSR")+Padl(FV(SHTBL,"SHINVNO"),6,"0"),7,_LEFT,_NORMAL),;)~",
                               R"~(RROut(" "                         ,6  ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(DToC(mInvDate)              ,10 ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(" "                         ,6  ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(mInvTime                    ,   ,_LEFT,_NORMAL),;)~",
                               R"~(RROut(" "                         ,10 ,_LEFT,_COMPRESS),;)~",
                               R"~(RROut(AllTrim(mDtName)            ,13 ,_LEFT,_COMPRESS),;)~",
                               R"~(RROut(" "                         ,11 ,_LEFT,_COMPRESS),;)~",
                               R"~(RROut(AllTrim(mPatient)           ,14 ,_LEFT,_COMPRESS))~",
                               R"~(ROut(mEmpName                     ,40 ,_LEFT,_NORMAL))~",
                               R"~(ROut(mEmpDept                     ,40 ,_LEFT,_NORMAL))~",
                               R"~(Rout(""))~",
                               R"~(Rout(""))~",
                               R"~(Rout(""))~",
                           });
    else
        lines(
            "HeadLines",
            {
                R"~(ROut(AllTrim(mName)               ,25                ,_LEFT,_EXP),;)~",
                R"~(RROut(""                          ,PageWidth()-50-24 ,_LEFT,_NORMAL),;)~",
                R"~(RROut(" "+AllTrim(RSTPRMPT)+" "   ,10                ,_LEFT,_DS),;)~",
                R"~(RROut(mRstNo                      ,11                ,_LEFT,_NORMAL))~",
                R"~(ROut(AllTrim(mAddress)+", Ph.(O)"+AllTrim(mPhone1)+IIF(!Empty(mResPhone),"(R)"+mResPhone,""),51,_LEFT,_NORMAL),;)~",
                R"~(RROut(""                          ,PageWidth()-51-23 ,_LEFT,_NORMAL),;)~",
                R"~(RROut("DL No. "                   ,10                ,_LEFT,_DS),;)~",
                R"~(RROut(mLicNo                      ,15                ,_LEFT,_NORMAL))~",
                R"~(ROut("N.A.C."                     ,6  ,_LEFT,_NORMAL),;)~",
                R"~(RROut(" NAC No.: "+FV(SHTBL,"SHSSR")+Padl(FV(SHTBL,"SHINVNO"),6,"0"),18,_LEFT,_NORMAL),;)~",
                R"~(RROut(" Date:"                    ,6  ,_LEFT,_NORMAL),;)~",
                R"~(RROut(DToC(mInvDate)              ,10 ,_LEFT,_NORMAL),;)~",
                R"~(RROut(" Time "                    ,6  ,_LEFT,_NORMAL),;)~",
                R"~(RROut(mInvTime                    ,5  ,_LEFT,_NORMAL),;)~",
                R"~(RROut(AllTrim(DTPRMPT)+": "       ,10 ,_LEFT,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mDtName)            ,13 ,_LEFT,_COMPRESS),;)~",
                R"~(RROut(" "+AllTrim(PTPRMPT)+": "   ,11 ,_LEFT,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mPatient)           ,14 ,_LEFT,_COMPRESS))~",
                R"~(ROut("Emp.Name"+": "+AllTrim(mEmpName),40,_LEFT,_NORMAL))~",
                R"~(ROut("Emp.Dept"+": "+AllTrim(mEmpDept),40,_LEFT,_NORMAL))~",
                "ROutUnderLine()",
                R"~(ROut("S.No."                      ,5  ,_RIGHT ,_NORMAL),;)~",
                R"~(RROut(" Qty.   "                  ,8  ,_RIGHT ,_NORMAL),;)~",
                R"~(RROut("Product Name"              ,22 ,_LEFT  ,_NORMAL),;)~",
                R"~(RROut("Packing"                   ,11 ,_LEFT  ,_NORMAL),;)~",
                R"~(RROut(BHPRMPT                     ,12 ,_LEFT  ,_NORMAL),;)~",
                R"~(RROut(iif(USEEXPIRY,"  Expiry","      "),8,_LEFT,_NORMAL))~",
                "ROutUnderLine()",
            });
    // Shared by both kinds of paper, as the amount brought forward depends on the run of pages and
    // not on the stationery. While lStart is true all four items yield NIL and print nothing.
    lines("HeadLines", {
                           R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_NORMAL),NIL),;)~",
                           R"~(iif(!lStart,RROut(""              ,38,_LEFT,_NORMAL),NIL),;)~",
                           R"~(iif(!lStart,RROut("Total b/f"     ,12,_LEFT,_NORMAL),NIL),;)~",
                           R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~",
                       });

    // The columns follow the plain-paper headings, 5+8+22+11+12+8 = 66. There is no amount column;
    // amounts appear in the page totals alone.
    lines("ItemLines", {
                           "* Detail Line",
                           R"~(ROut(PadR(mItems,3)                 ,5  ,_RIGHT ,_NORMAL),;)~",
                           R"~(RROut(Tran(mTabQty,"99999")         ,8  ,_CENTER,_NORMAL),;)~",
                           R"~(RROut(mPdName                       ,22 ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(mPacking                      ,11 ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(FV(STOCKTBL,"BHNO")           ,12 ,_LEFT  ,_NORMAL),;)~",
                           R"~(RROut(iif(USEEXPIRY,Right(DToC(FV(STOCKTBL,"EXPIRY")),7),"       "),8,_LEFT,_NORMAL))~",
                       });

    // Finished picks the pair of texts: total and net amount on the last page, "Continued On..."
    // and the total carried forward on the others. Unlike the sales return, the total is printed
    // even when it equals the net amount, and there is no breakdown of discount or tax.
    lines(
        "FootLines",
        {
            "* Footer Part",
            R"~(ROut("Items:"+Tran(mItems,"999 ")   ,10             ,_LEFT ,_NORMAL),;)~",
            R"~(RROut("-----------"                 ,PageWidth()-10 ,_RIGHT,_NORMAL))~",
            R"~(ROut(iif(Finished,"Total "+Tran(mTotAmt,"99999.99")+" ",;)~",
            R"~(                  "Continued On..."+Tran(InvPg,"9")),PageWidth()-21,_LEFT,_NORMAL),;)~",
            R"~(RROut(iif(Finished," Net Amount "+Tran(mNetAmt,"999999.99"),"Total c/f   "+Tran(mTotAmt,"999999.99")),21,_RIGHT,_NORMAL))~",
        });
    // Two empty rows replace the rule and the remarks, which are two entries as well, so the note
    // below falls on the same row on either paper.
    if (preprinted)
        lines("FootLines", {R"(Rout(""))", R"(Rout(""))"});
    else
        lines("FootLines",
              {
                  "ROutUnderLine()",
                  R"~(ROut("E. & O. E."                   ,10             ,_LEFT  ,_NORMAL),;)~",
                  R"~(RROut("Goods once sold will not be taken back.",39   ,_CENTER,_NORMAL),;)~",
                  R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",PageWidth()-10-39,_RIGHT,_NORMAL))~",
              });
    // The note is printed on the last page. On the others an empty row takes its place, so the
    // foot keeps its six rows throughout.
    lines("FootLines", {
                           R"~(iif(Finished,ROut(FV(NOTETBL,"Note"),PageWidth(),_LEFT,_NORMAL),Rout("")))~",
                           R"~(Rout(""))~",
                       });
}

// The bar of the NAC's second copy is one wider.
const Lines kNacSecondBar = {kGap, "BarOut(_HZBAR,65,,_COMPRESS)"};

// The two flags are independent, which gives four forms of the entry: row() deals with the number
// of copies, and the branches on preprinted choose between headings and empty rows.
void write_na_compressed(bool two, bool preprinted) {
    // The 11 head entries are reached on either paper: 10 rows of heading on plain paper, or 2
    // empty, 1 document, 4 name and 3 empty rows on pre-printed paper, and then the shared
    // "Continued From" entry. The line holding a single space is not among them.
    lines("FirstLine", {"{|| HeadLines:=11, ItemLines:=2, FootLines:=5,SortedItems:=.f.}"});

    lines("HeadLines", {"*Header Part (Define PrintDuplicate=.t. to Print duplicate message)"});
    const Lines blank_row = {R"~(Rout(""))~"};
    if (preprinted) {
        lines("HeadLines", {blank_row[0], blank_row[0], " "});
        // The blanks of 10, 9 and 13 columns stand where the printed labels go on plain paper. The
        // row still adds up to 7+10+10+9+10+13+5 = 64, which the second copy relies on to start in
        // line with the others.
        row("HeadLines", two,
            {
                R"~(ROut(Alltrim(mInvType)           ,7  ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(" "                        ,10 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(FV(SHTBL,"SHSSR")+Padl(FV(SHTBL,"SHINVNO"),6,"0"),10,_LEFT,_COMPRESS),;)~",
                R"~(RROut(" "                        ,9  ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(DToC(mInvDate)             ,10 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(" "                        ,13 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(mInvTime                   ,5  ,_LEFT ,_COMPRESS))~",
            });
        // The names come in the order of the labelled rows of the plain-paper branch, and 9+55
        // keeps the width at 64. The spaces merely line up the commas of the generated text:
        // "mDtName" has 7 letters and gets 10, "mPatient" has 8 and gets 9. A name added here must
        // not exceed 17 letters, as the subtraction is unsigned and would wrap to a huge count.
        for (const char* name : {"mPatient", "mDtName", "mEmpName", "mEmpDept"})
            row("HeadLines", two,
                {
                    R"~(ROut(" "                         ,9  ,_LEFT ,_COMPRESS),;)~",
                    std::string("RROut(AllTrim(") + name + ")" + std::string(17 - std::string(name).size(), ' ') +
                        ",55 ,_LEFT ,_COMPRESS)",
                });
        // Three empty rows for the bar, the column titles and the second bar of the plain-paper
        // branch. Being empty, they are the same for one copy and two.
        lines("HeadLines", {blank_row[0], blank_row[0], blank_row[0]});
    } else {
        row("HeadLines", two,
            {
                R"~(ROut(AllTrim(mName)              ,21 ,_LEFT ,_EXP_COMP),;)~",
                R"~(RROut(AllTrim(RSTPRMPT)+" :"     ,8  ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(mRstNo                     ,11 ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two,
            {
                R"~(ROut(AllTrim(mAddress)+",Ph."+AllTrim(mPhone1),49,_LEFT,_COMPRESS),;)~",
                R"~(RROut(" Reg:"                    ,5  ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(mLicNo                     ,10 ,_LEFT ,_COMPRESS))~",
            });
        // The value widths differ a little from the pre-printed row, but the sum is again 64:
        // 7+10+10+8+12+10+7.
        row("HeadLines", two,
            {
                R"~(ROut(Alltrim(mInvType)           ,7  ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(mBillPrompt+": "           ,10 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(FV(SHTBL,"SHSSR")+Padl(FV(SHTBL,"SHINVNO"),6,"0"),10,_LEFT,_COMPRESS),;)~",
                R"~(RROut(" Date : "                 ,08 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(DToC(mInvDate)             ,12 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(" Time : "                 ,10 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(mInvTime                   ,7  ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two,
            {
                R"~(ROut(PadR(PTPRMPT,10)+":"        ,11 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mPatient)          ,53 ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two,
            {
                R"~(ROut(PadR(DTPRMPT,10)+":"        ,11 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mDtName)           ,53 ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two,
            {
                R"~(ROut("Emp. Name"+":"             ,11 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mEmpName)          ,53 ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two,
            {
                R"~(ROut("Emp.Dept."+":"             ,11 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(AllTrim(mEmpDept)          ,53 ,_LEFT ,_COMPRESS))~",
            });
        row("HeadLines", two, kBarRow, kNacSecondBar);
        // The NAC shows no amount, so the last column is 11 blanks. They must stay, since they
        // fill the row up to 7+20+8+12+6+11 = 64 and so hold the second copy in its place.
        row("HeadLines", two,
            {
                R"~(ROut(" Qty.  "                   ,7  ,_RIGHT,_COMPRESS),;)~",
                R"~(RROut("Product Name"             ,20 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut("Packing"                  ,08 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(BHPRMPT                    ,12 ,_LEFT ,_COMPRESS),;)~",
                R"~(RROut(iif(USEEXPIRY,"Expiry","      "),6,_LEFT,_COMPRESS),;)~",
                R"~(RROut(Space(11)                  ,11 ,_RIGHT,_COMPRESS))~",
            });
        row("HeadLines", two, kBarRow, kNacSecondBar);
    }
    // Written out twice for the same reason as in the sales return: again() does not look inside
    // an iif. The gap is tested too, so the entry prints nothing while lStart is true.
    row("HeadLines", two,
        {
            R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut(""            ,23,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut("Total b/f"   ,12,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~",
        },
        {
            R"~(iif(!lStart,RROut(""            ,7 ,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut(""            ,23,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut("Total b/f"   ,12,_LEFT ,_COMPRESS),NIL),;)~",
            R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~",
        });

    // Must come before the row below, which prints Cargo1 in both copies. With USEEXPIRY off it
    // holds blanks, so the column keeps its width.
    lines("ItemLines", {
                           "* Detail Line",
                           R"~({||Cargo1:=iif(USEEXPIRY,Right(Dtoc2(FV(STOCKTBL,"EXPIRY")),5),"     ")})~",
                       });
    // Here again() supplies the second copy, as the first item starts with a plain ROut. The 11
    // blanks at the end match the empty last column of the headings.
    row("ItemLines", two,
        {
            R"~(ROut(" "+Tran(mTabQty,"99999")+" ",7  ,_RIGHT ,_COMPRESS),;)~",
            R"~(RROut(mPdName                     ,20 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(mPacking                    ,08 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(FV(STOCKTBL,"BHNO")         ,12 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Cargo1                      ,6  ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut(Space(11)                   ,11 ,_RIGHT ,_COMPRESS))~",
        });

    lines("FootLines", {"* Footer Part"});
    row("FootLines", two,
        {
            R"~(ROut("Items:"+Tran(mItems,"999 "),10 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut("-----------"              ,54 ,_RIGHT ,_COMPRESS))~",
        });
    // The block is left open after its second value; the lines written next print both values and
    // add the closing "}". Nothing else may be written to the foot in between.
    lines(
        "FootLines",
        {
            R"~({||Cargo1:=iif(Finished,"Total "+Tran(mTotAmt ,"99999.99")+" ","Continued On..."+Tran(InvPg,"9")),;)~",
            R"~(   Cargo2:=iif(Finished," NetAmt. "+Tran(mNetAmt,"999999.99"),"Total c/f"+Tran(mTotAmt,"99999.99")),;)~",
        });
    const Lines printed = {R"(ROut(Cargo1   ,46,_LEFT ,_COMPRESS),;)", R"(RROut(Cargo2  ,18,_RIGHT,_COMPRESS))"};
    // The "}" goes after the last item printed, which is in the second copy if there are two and
    // in the first otherwise.
    if (two)
        lines("FootLines", {printed[0], printed[1] + ",;", "RROut(\"\"  ,7,\t,_COMPRESS),;",
                            R"(RROut(Cargo1  ,46,_LEFT ,_COMPRESS),;)", R"(RROut(Cargo2  ,18,_RIGHT,_COMPRESS)})"});
    else
        lines("FootLines", {printed[0], printed[1] + "}"});
    if (preprinted) {
        // Two empty rows for the bar and the remarks of plain paper, which keeps the foot at 5
        // entries and the note on its row.
        lines("FootLines", {blank_row[0], blank_row[0]});
    } else {
        row("FootLines", two, kBarRow, kNacSecondBar);
        const Lines remarks = {
            R"~(ROut(" E.& O. E."                ,14 ,_LEFT  ,_COMPRESS),;)~",
            R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS))~",
        };
        row("FootLines", two, remarks,
            again(remarks, R"~(RROut(" "                         ,4  ,_LEFT  ,_COMPRESS),;)~"));
    }
    // A first copy of one line: row() writes it as the closing line, or adds ",;" and the repeat
    // for two copies. Unlike the normal-width layout this does not test Finished, so the note's
    // row is not limited to the last page.
    row("FootLines", two, {R"~(ROut(FV(NOTETBL,"Note")          ,64 ,_LEFT  ,_COMPRESS))~"});
}

// The format row is not used, as the sales return has no variant for pre-printed paper. The layout
// is asked for before the first line is written.
Value write_sr(FORMAT&, rt::Args) {
    const CopyLayout layout = ask_copy_layout();
    if (layout == CopyLayout::Single)
        write_sr_single();
    else
        write_sr_compressed(layout == CopyLayout::TwoCompressed);
    // The result is true whatever the answer was, because an answer without a known code falls
    // back to the single layout and a format is written in any case.
    return Value(true);
}

Value write_na(FORMAT& table, rt::Args) {
    const CopyLayout layout = ask_copy_layout();
    // The stationery is read from the format row passed in, so the caller must have that row
    // current.
    const Value stationery = table.get(names::FORMAT::Fld::FMTLINEINO());
    // The type test comes first, so number_value() is called on numbers alone. An empty or
    // non-numeric field, or a number other than 1, means plain paper.
    const bool preprinted = stationery.is_number() && stationery.number_value() == 1;
    if (layout == CopyLayout::Single)
        write_na_single(preprinted);
    else
        write_na_compressed(layout == CopyLayout::TwoCompressed, preprinted);
    return Value(true);
}

// Pairs the message that asks for a default format with the function that writes it. The table has
// static storage, which lets return_format_writers() hand out a span over it with no copy and no
// owner to keep alive. A new format needs its row here to be found.
constexpr DefaultWriter kWriters[] = {
    {&::names::formats_defaults::msg::CREATESRFMT, &write_sr},
    {&::names::formats_defaults::msg::CREATENAFMT, &write_na},
};

}  // namespace returnsfmt_cpp

CopyLayout ask_copy_layout() {
    // Without a combo box there is no way to ask, so the single layout is taken silently.
    if (!util::has_combo_box()) return CopyLayout::Single;
    rt::Array items;
    // The first element has to name std::pair, since the type of the list can't be deduced from
    // bare inner braces; the others then follow it. The second text of a pair is the code tested
    // below, so the two places must change together.
    for (const auto& [text, code] : {std::pair{"Single Copy", "S"}, {"Double Copy", "D"}, {"Single 40 Col.", "C"}})
        items.add(Value(rt::Array{Value(text), Value(code)}));
    const Value answer = util::ask_combo(GOMAINWINDOW, {.caption = "Sales Invoice Format",
                                                        .field = names::formats_defaults::field::INVTYPE,
                                                        .preset = Value("S"),
                                                        .choices = items,
                                                        .width = 150,
                                                        .label = "Invoice Type"});
    // An answer that is not a string becomes an empty code and so ends in the single layout, like
    // any unknown one. Trimming lets a padded "D " count as "D"; the comparison does distinguish
    // upper and lower case.
    const std::string code = answer.is_string() ? rt::alltrim(answer.string_value()) : std::string();
    if (code == "C") return CopyLayout::OneCompressed;
    if (code == "D") return CopyLayout::TwoCompressed;
    return CopyLayout::Single;
}

// Lets code outside the inner namespace reach the table without naming the writers themselves.
std::span<const DefaultWriter> return_format_writers() { return returnsfmt_cpp::kWriters; }

// Adds the return and NAC writers first and the purchase writers after them; until it has run,
// neither group has been added through this function.
void register_return_and_purchase_formats() {
    add_default_writers(return_format_writers());
    add_default_writers(purchase_format_writers());
}

}  // namespace formats
