// The purchase invoice and transfer in of the first edition
// (FORMAT:CREATEPRFMT, variant "P" or "I") and the second edition's
// purchase return and replacement note (FORMAT:CCREATEPRFMT, "T" or "M"),
// whose layout the wholesale return of the second edition shares.
#include <span>
#include <string>
#include <vector>

#include "formats/defaults/names.msg.h"
#include "formats/defaults/rowparts.h"
#include "formats/defaults/tradedocs.h"
#include "formats/defaults/writers.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"

namespace formats {

namespace purchasedocs_cpp {

using rowparts::entry;
using rowparts::line;
using rt::Value;

// Trims the blanks around the first argument but keeps its case, so " I " selects the transfer in
// and "i" does not. The callers compare the result with single capital letters and give any other
// text their fallback variant.
std::string letter(rt::Args a) { return rt::alltrim(rt::string_or_empty(a[0])); }

// ---- the first edition's purchase invoice

// A piece of a caption or item row that prints in one mode only: the call
// between "iif(Detailed, " (or "iif(!Detailed, ") and ",NIL)".
std::string in_mode(bool detailed, std::string_view call) {
    // Detailed is tested in the written text, not here: both versions of a row go into the layout
    // and the flag picks one when the document prints. Since iif evaluates only the branch it
    // picks, the calls of the other mode print nothing.
    return std::string(detailed ? "iif(Detailed, " : "iif(!Detailed, ") + std::string(call) + ",NIL)";
}

// The pieces of one code-block line: "{||" before the first, a tab before
// the others, "}" after the last.
std::vector<std::string> code_block(std::vector<std::string> calls) {
    // The list is taken by value, so the prefixes never reach the caller's copy. {"A","B"} becomes
    // "{||A" and a tab, a blank and "B}"; no separator is added here, and the pieces reach entry
    // without one.
    for (size_t i = 0; i < calls.size(); ++i) calls[i] = (i == 0 ? "{||" : "\t ") + calls[i];
    // Needs at least one piece, because back() on an empty vector is undefined. A list of one gets
    // both marks: "{||A}".
    calls.back() += "}";
    return calls;
}

// Wraps each call by itself before code_block adds its marks, so "{||" and "}" stay outside the
// conditions. With detailed set, {"A","B"} becomes "{||iif(Detailed, A,NIL)" and "iif(Detailed,
// B,NIL)}". Wrapping after code_block would bury the opening mark inside an iif and break the
// block.
void mode_line(const char* block, bool detailed, const std::vector<std::string>& calls) {
    std::vector<std::string> wrapped;
    for (const std::string& c : calls) wrapped.push_back(in_mode(detailed, c));
    entry(block, code_block(wrapped));
}

// The unit column of the detailed rows: the net amount or the excise per
// unit, left out when there is no excise and the trade discount is on the
// rate.
std::string unit_column(std::string_view call) {
    // mode_line puts its own iif around this one, so the column needs both conditions to hold.
    // Both heading lines and the item row go through this function, which makes caption and value
    // vanish together; a condition changed in one place only would shift the columns to the right
    // of it.
    return R"~(iif(mEXFlag=="N" .and. mTDFlag=="R",NIL,)~" + std::string(call) + ")";
}

// Writes fifteen rows to PiHeader, the number CREATEPRFMT declares as Piheader:=15. The three
// heading rows at the end count in both modes: two belong to the detailed layout and one to the
// short one, and those of the mode not in use yield only NIL.
void invoice_header(bool purchase) {
    const char* b = "PiHeader";
    // Widths are in characters of the font in use. The expanded name takes twice its
    // (PageWidth()-37)/2 and the compressed telephone text takes 18 columns for its 18*1.7
    // characters, so the row is 8+11+59+18 = 96 on a page of 96.
    entry(b,
          code_block({R"~(ROut(AllTrim(RSTPRMPT)+" No:",8))~", "RROut(mrstno,11)",
                      "RROut(AllTrim(mname),(PageWidth()-37)/2,_CENTER,_EXP)",
                      R"~(RROut("  Ph.:"+"O:"+AllTrim(mphone1)+",R:"+AllTrim(mresphone),18*1.7,_LEFT,_COMPRESS))~"}));
    // The same split as the row above, with the address in normal type and therefore the full
    // PageWidth()-37 instead of half of it.
    entry(b, code_block({R"~(ROut("CST No.:",8))~", "RROut(mcstno,11)", "RROut(maddress,PageWidth()-37,_CENTER)",
                         R"~(RROut(" DL No.:"+mlicno,18*1.7,_LEFT,_COMPRESS))~"}));
    line(
        b,
        R"~({||ROut(iif(SR=="P","P U R C H A S E     I N V O I C E","T R A N S F E R    I N"),PageWidth(),_CENTER)})~");
    line(b, "{||ROutUnderLine()}");
    // From here to the rule, the rows share one grid: 11 for the left caption, PageWidth()-53 for
    // its value, then 13, 10 and 19 for the right-hand caption, number and date. The 53 is the sum
    // of the four fixed widths, so a page of 96 leaves 43 for the value. This row spells out its
    // block marks by hand where the others use code_block.
    entry(b, {R"~({||ROut("Supplier : ",11))~", "\t RROut(msupplier,PageWidth()-53)",
              "\t"
              R"~( RROut(" Entry No. : ",13))~",
              R"~(   RROut(Tran(FV(HDRTBL,"PIseqno"),"99999"),10))~",
              "\t"
              R"~( RROut(" DATE  : "+DToC(FV(HDRTBL,"PIdate")),19)})~"});
    // The blank 11 columns stand under the "Supplier : " caption, so the station starts below the
    // supplier's name.
    entry(b, code_block({"ROut(Space(11),11)", "RROut(mSupStation,PageWidth()-53)", R"~(RROut(" Bill  No. : ",13))~",
                         R"~(RROut(FV(HDRTBL,"PIinvno"),10))~",
                         R"~(RROut(" DATE  : "+DToC(FV(HDRTBL,"PIinvdate")),19))~"}));
    entry(b, code_block({R"~(ROut("Bill Amt.: ",11))~",
                         R"~(RROut(Tran(FV(HDRTBL,"PInetamt"),"9999999.99"),PageWidth()-53))~",
                         R"~(RROut(" Order No. : ",13))~", R"~(RROut(FV(HDRTBL,"PIordno"),10))~",
                         R"~(RROut(" DATE  : "+DToC(FV(HDRTBL,"PIorddt")),19))~"}));
    // The left half has nothing to show but is still written with its two widths; without them the
    // GR number and date would slide to the left edge.
    entry(b,
          code_block({R"~(ROut("",11))~", R"~(RROut("",PageWidth()-53))~", R"~(RROut(" GR No: ",13))~",
                      R"~(RROut(FV(HDRTBL,"PIgrno"),10))~", R"~(RROut(" DATE  : "+DToC(FV(HDRTBL,"PIgrdate")),19))~"}));
    // A transfer in has no freight and no other adjustment: blanks of the
    // same widths.
    entry(b, code_block({purchase ? R"~(ROut("Freight  : ",11))~" : R"~(ROut("",11))~",
                         purchase ? R"~(RROut(Tran(FV(HDRTBL,"PIfreight"),"9999999.99"),PageWidth()-53))~"
                                  : R"~(RROut("",PageWidth()-53))~",
                         R"~(RROut(" ChallanNo : ",13))~", R"~(RROut(FV(HDRTBL,"PIpackno"),10))~",
                         R"~(RROut(" DATE  : "+DToC(FV(HDRTBL,"PIpackdate")),19))~"}));
    entry(b, code_block({purchase ? R"~(ROut("Oth.Adj. : ",11))~" : R"~(ROut("",11))~",
                         purchase ? R"~(RROut(Tran(FV(HDRTBL,"PIothadj"),"9999999.99"),PageWidth()-53))~"
                                  : R"~(RROut("",PageWidth()-53))~",
                         R"~(RROut(" METHOD    : ",13))~", R"~(RROut(FV(HDRTBL,"PIpmname"),10))~",
                         R"~(RROut(" Due Dt: "+DToC(FV(HDRTBL,"PIduedate")),19))~"}));
    line(b, "{||ROutUnderLine()}");
    // First of two heading lines for the detailed mode. Its nineteen pieces match those of the
    // second line and of the detailed item row one for one, in order and width, so a column has to
    // be changed in all three lists. The fixed widths come to 131 compressed characters, to which
    // the unit, expiry and TPR columns add theirs when their flags are on.
    mode_line(b, true,
              {R"~(ROut("Product ",8,_LEFT,_COMPRESS))~", R"~(RROut("Product Name ",21,_LEFT,_COMPRESS))~",
               R"~(RROut("Packing ",8,_LEFT,_COMPRESS))~", "RROut(BTNAME,10,_LEFT,_COMPRESS)",
               R"~(RROut(" Bill",5,_RIGHT,_COMPRESS))~", R"~(RROut(" Free",5,_RIGHT,_COMPRESS))~",
               R"~(RROut("   Purch",8,_RIGHT,_COMPRESS))~", R"~(RROut(" Disc.",6,_RIGHT,_COMPRESS))~",
               unit_column(R"~(RROut(iif(mTDFlag=="A"," Net Amt. ","     Unit "),,_RIGHT,_COMPRESS))~"),
               R"~(RROut("   Amount",9,_RIGHT,_COMPRESS))~", R"~(RROut("Repl ",5,_RIGHT,_COMPRESS))~",
               R"~(iif(USEEXPIRY,RROut(" Exp. ",,_LEFT,_COMPRESS),NIL))~", R"~(RROut(" Tax  ",6,_LEFT,_COMPRESS))~",
               R"~(iif(mTPFlag,RROut("  TPR",,_RIGHT,_COMPRESS),NIL))~", R"~(RROut("   Trade",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("   Sales",8,_RIGHT,_COMPRESS))~", R"~(RROut("  M.R.P.",8,_RIGHT,_COMPRESS))~",
               "RROut(AllTrim(OTHPRICE),8,_RIGHT,_COMPRESS)", R"~(RROut("     Net",8,_RIGHT,_COMPRESS))~"});
    // Each piece completes the caption above it, as "   Purch" over "    Rate"; an empty text
    // holds the width where one line was enough. The unit column reads "Net Amt." over "FOR T.D."
    // when mTDFlag is "A" and "Unit" over "Excise" otherwise.
    mode_line(b, true,
              {R"~(ROut("Code    ",8,_LEFT,_COMPRESS))~", R"~(RROut("",21,_LEFT,_COMPRESS))~",
               R"~(RROut("",8,_LEFT,_COMPRESS))~", R"~(RROut("",10,_LEFT,_COMPRESS))~",
               R"~(RROut("  Qty",5,_RIGHT,_COMPRESS))~", R"~(RROut("  Qty",5,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("    % ",6,_RIGHT,_COMPRESS))~",
               unit_column(R"~(RROut(iif(mTDFlag=="A"," FOR T.D. ","   Excise "),,_RIGHT,_COMPRESS))~"),
               R"~(RROut("",9,_RIGHT,_COMPRESS))~", R"~(RROut(" Qty.",5,_RIGHT,_COMPRESS))~",
               R"~(iif(USEEXPIRY,RROut("  Dt. ",,_LEFT,_COMPRESS),NIL))~", R"~(RROut("",6,_LEFT,_COMPRESS))~",
               R"~(iif(mTPFlag,RROut("     ",,_RIGHT,_COMPRESS),NIL))~", R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("",8,_RIGHT,_COMPRESS))~",
               R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~", R"~(RROut("    Rate",8,_RIGHT,_COMPRESS))~"});
    // The fixed captions take 72 columns and " EXP. " another 6, which is the 78 taken off for
    // S.RATE. On a page of 96 that caption gets 18 columns and the row fills the page when
    // USEEXPIRY is on.
    mode_line(b, false,
              {R"~(ROut("PARTICULARS",21))~", R"~(RROut("PACKING ",8))~", "RROut(BTNAME,10)",
               R"~(RROut(" QTY.+F/R ",9,_CENTER))~", R"~(iif(USEEXPIRY,RROut(" EXP. ",,_RIGHT),NIL))~",
               R"~(RROut("RATE",8,_RIGHT))~", R"~(RROut(" DISC%",6,_RIGHT))~",
               R"~(RROut("S.RATE",PageWidth()-78,_RIGHT))~", R"~(RROut("AMOUNT",10,_RIGHT))~"});
    line(b, "{||ROutUnderLine()}");
}

// A value of the stock line or of the batch per unit of its box.
std::string per_box(const char* table, const char* field, const char* box_table, const char* box) {
    // Max(...,1) keeps a box size of zero from dividing by zero: a value of 142.00 prints as 14.20
    // for a box of 10 and stays 142.00 for a box of 0. The table of the box size is passed
    // separately from that of the value, and the result is layout text to be evaluated per item,
    // not a number.
    return std::string("FV(") + table + ",\"" + field + "\")/Max(FV(" + box_table + ",\"" + box + "\"),1)";
}

// Writes one row for each mode to DtlLine, which is what Dtlline:=2 in FirstLine counts; the "**"
// line is a remark and is not counted. For an item, all pieces of one of the two rows come out as
// NIL.
void invoice_details() {
    const char* b = "DtlLine";
    line(b, "**Detail  (Use mNetDisc to print Net Discount as per sales rate)");
    // Built once and used by both rows, so the purchase rate is shown per unit in either mode.
    const std::string rate = per_box("STOCKTBL", "STrate", "STOCKTBL", "STboxsize");
    // PadR to one less than the column plus a blank cuts a long code, name or packing and still
    // leaves a gap before the next column. A zero discount or replacement quantity prints as
    // blanks of the same length as its picture: 1+5 for the 6 of the discount, 1+4 for the 5 of
    // the quantity.
    mode_line(
        b, true,
        {R"~(ROut(PadR(FV(STOCKTBL,"STpdcode"),7)+" ",8,_LEFT,_COMPRESS))~",
         R"~(RROut(PadR(FV(PRODTBL,"PDname"),20)+" ",21,_LEFT,_COMPRESS))~",
         R"~(RROut(PadR(mpack,7)+" ",8,_LEFT,_COMPRESS))~", R"~(RROut(FV(STOCKTBL,"STbhno"),10,_LEFT,_COMPRESS))~",
         "RROut(mQty1,5,_RIGHT,_COMPRESS)", "RROut(mQty2,5,_RIGHT,_COMPRESS)",
         "RROut(Tran(" + rate + R"~(,"99999.99"),8,_RIGHT,_COMPRESS))~",
         R"~(RROut(" "+iif(Empty(FV(STOCKTBL,"STdiscount")),Space(5),Tran(FV(STOCKTBL,"STdiscount"),"99.99")),6,_RIGHT,_COMPRESS))~",
         unit_column("RROut(\" \"+Tran(" + per_box("STOCKTBL", "STextdon", "STOCKTBL", "STboxsize") +
                     R"~(,"99999.99"),,_RIGHT,_COMPRESS))~"),
         R"~(RROut(Tran(mamt,"999999.99"),9,_RIGHT,_COMPRESS))~",
         R"~(RROut(" "+iif(Empty(FV(STOCKTBL,"STreplqty")),Space(4),Tran(FV(STOCKTBL,"STreplqty"),"9999")),5,_RIGHT,_COMPRESS))~",
         R"~(iif(USEEXPIRY,RROut(" "+mDt,,_LEFT,_COMPRESS),NIL))~",
         R"~(RROut(" "+FV(STOCKTBL,"STtxseqno"),6,_LEFT,_COMPRESS))~",
         "iif(mTPFlag,RROut(\" \"+Tran(" + per_box("STOCKTBL", "STdisctpr", "STOCKTBL", "STboxsize") +
             R"~(,"9.99"),,_RIGHT,_COMPRESS),NIL))~",
         R"~(RROut(Tran(FV(BATCHTBL,"BHtprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
         R"~(RROut(Tran(FV(BATCHTBL,"BHsprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
         R"~(RROut(Tran(FV(BATCHTBL,"BHmrp"),"99999.99"),8,_RIGHT,_COMPRESS))~",
         R"~(RROut(Tran(FV(BATCHTBL,"BHiprice"),"99999.99"),8,_RIGHT,_COMPRESS))~",
         R"~(RROut(Tran(FV(BATCHTBL,"BHnprice"),"99999.99"),8,_RIGHT,_COMPRESS))~"});
    // The quantity may come in another font, given by mqtyfont. Its width then grows from 9 to
    // 9*1.7 characters, so that compressed type fills the same space on paper and the columns
    // after it stay in place. The sales rate here is divided by the batch's own box size, not by
    // that of the stock line.
    mode_line(b, false,
              {R"~(ROut(PadR(FV(PRODTBL,"PDname"),20)+" ",21))~", R"~(RROut(PadR(mPack,7)+" ",8))~",
               R"~(RROut(FV(STOCKTBL,"STBhNo"),10))~", "RROut(mQTY,iif(mqtyfont==_NORMAL,9,9*1.7),_CENTER,mqtyfont)",
               R"~(iif(USEEXPIRY,RROut(" "+mDT,,_RIGHT),NIL))~", "RROut(Tran(" + rate + R"~(,"99999.99"),8,_RIGHT))~",
               R"~(RROut(Tran(FV(STOCKTBL,"STDiscount"),"99.99"),5,_RIGHT))~",
               "RROut(Tran(" + per_box("BATCHTBL", "BHSPrice", "BATCHTBL", "BHboxsize") + R"~(,"99999.99"),8,_RIGHT))~",
               R"~(RROut(Tran(mamt,"9999999.99"),10,_RIGHT))~"});
}

// Writes the optional return blocks, then the three blocks for notes set against the invoice:
// crHLine for the heading, crDLine for a note and crFLine for the sum. Each PIReturn and PIRetDtl
// line starts with an asterisk, in agreement with the counts of 0 that FirstLine gives these two
// blocks.
void invoice_returns_and_notes() {
    // The return blocks hold only the lines a user may take up.
    const char* r = "PIReturn";
    line(
        r,
        R"~(* PIReturn 5 * 2 Lines for Header, Line for Detail depend on PIRETDTL (Default 2 It Must be 2 to print CDTYPE = "C" or "D" ), 1 Line FOR Total)~");
    line(r, R"~(*{||ROut("B:Breakage E:Expiry P:Price Diff. R:Returns T:Replacement",PageWidth(),_CENTER)})~");
    line(
        r,
        R"~(*{||ROut("Particulars",30),RROut("Quantity",10,_RIGHT),RROut(" "+BTNAME,11),RROut("MRP/Rate",10,_RIGHT),RROut("Recd.Amt",12,_RIGHT)})~");
    const char* d = "PIRetDtl";
    // This line and the next complement each other through CDTYPE$"CD", a substring test. A type
    // "C" or "D" prints its remarks and amount here and NIL in the next line; a type such as "B"
    // prints nothing here and its product, quantity, batch and rate there.
    line(
        d,
        R"~(*{||iif(FV(CDTBL,"CDTYPE")$"CD",ROut(FV(CDTBL,"CDTYPE")+":"+FV(CDTBL,"cdremarks"),PageWidth()-12),NIL),iif(FV(CDTBL,"CDTYPE")$"CD",RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),12,_RIGHT),NIL)})~");
    line(
        d,
        R"~(*{||iif(FV(CDTBL,"CDTYPE")$"CD",NIL,ROut(FV(CDTBL,"CDTYPE")+":"+FV(PRODTBL,"pdname"),22)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+mpack,8)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(FV(CDTBL,"cdqty"),"99999.99"),10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(" "+FV(CDTBL,"cdbhno"),11)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(mrate,"99999.99"),10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(mscheme,10,_RIGHT)),iif(FV(CDTBL,"CDTYPE")$"CD",NIL,RROut(Tran(FV(CDTBL,"CDAMOUNT"),"9999999.99"),12,_RIGHT))})~");
    // The sign goes into the caption and the amount is printed without it: -25 gives "Less : Cr/Dr
    // Note" and 25.00, while zero or more gives "Add  : ". The replacement line below works the
    // same way.
    line(
        d,
        R"~(*{||ROut(iif(mCrDrAmt<0,"Less : ","Add  : ")+"Cr/Dr Note",PageWidth()-12,_RIGHT),RROut(Tran(Abs(mCrDrAmt),"9999999.99"),12,_RIGHT)})~");
    line(
        d,
        R"~(*{||ROut(iif(mReplAmt<0,"Less : ","Add  : ")+"Replacement",PageWidth()-12,_RIGHT),RROut(Tran(Abs(mReplAmt),"9999999.99"),12,_RIGHT)})~");

    // The debit notes, replacements and advances set against the invoice.
    const char* h = "crHLine";
    line(h, "* Purchase Invoice : Print Debit/Credit Notes (crline) (Use VoucherNo:mvno,Ref.V.No.:mrefvno)");
    line(h, R"~(ROut("Debit Note/Replacement/Advances",32,_LEFT,_EMPH_DS_UL) )~");
    entry(h, {R"~(ROut("Date",9))~", R"~(RROut("Description",40))~", R"~(RROut("Amount",12,_RIGHT))~"});
    // Each rule but the last is followed by a blank that parts the columns: 8+1, 40+1 and 12 give
    // the 9, 41 and 12 that crDLine uses for its date, remark and amount.
    entry(h, {R"~(ROut(Replicate("-",8)+" ",9))~", R"~(RROut(Replicate("-",40)+" ",41))~",
              R"~(RROut(Replicate("-",12),12,_RIGHT))~"});
    entry("crDLine", {R"~(ROut(mdate+" ",9))~", R"~(RROut(mremark+" ",41))~",
                      R"~(RROut(Tran(Abs(mamt),"999999999.99"),12,_RIGHT))~"});
    const char* f = "crFLine";
    // PageWidth()-38+25 equals the two widths that precede the amount in the next row, so the
    // dashes stand right above it. Both rows end one column short of the page: on 80 columns,
    // 42+25+12 = 79.
    entry(f, {R"~(ROut("",PageWidth()-38+25))~", R"~(RROut("------------",12,_RIGHT))~"});
    entry(f, {R"~(ROut("",Pagewidth()-38))~", R"~(RROut(iif(crdramt<0,"Less : ","Add  : ")+"Rs.",25))~",
              R"~(RROut(Tran(Abs(crdramt),"999999999.99"),12,_RIGHT))~"});
    // A block that only returns true and calls no output routine.
    line(f, "{||.t.}");
    // This remark announces the invoice footer but is written under crFLine, as its last line,
    // because the footer's own block starts right after it. It depends on invoice_footer being
    // called next.
    line(f, "**Footer");
}

// Writes a rule, the total row, a second rule and two blank rows, the five that PiFooter:=5
// declares; the closing remark is not among them.
void invoice_footer() {
    const char* b = "PiFooter";
    line(b, "{||ROutUnderLine()}");
    std::vector<std::string> total;
    // Unlike the headings, the two modes share a single code block here, so the total takes one
    // line whichever prints. Each group begins with its own ROut, and RROut carries the row on
    // from there. A zero totamt leaves ten blanks instead of 0.00.
    for (const char* c :
         {R"~(ROut(" T O T A L ",40,_LEFT,_COMPRESS))~", "RROut(totmQty,14,_RIGHT,_COMPRESS)",
          R"~(RROut("",13,_LEFT,_COMPRESS))~",
          R"~(RROut(iif(Empty(totamt),Space(10),Tran(totamt,"9999999.99")),11,_RIGHT,_COMPRESS))~",
          R"~(RROut(" Net Amt.:",10,_RIGHT,_COMPRESS))~", R"~(RROut(Tran(mnetamt,"9999999.99"),11,_RIGHT,_COMPRESS))~"})
        total.push_back(in_mode(true, c));
    // The short mode's widths after the caption are 12+18+11+11 = 52, the number taken off the
    // page width, so the total amount ends at the right edge. On a page of 96 the caption gets 44
    // columns.
    for (const char* c :
         {R"~(ROut(" T O T A L",PageWidth()-52))~", "RROut(TotmQty,12,_RIGHT)", R"~(RROut("       Net Amt : ",18))~",
          R"~(RROut(Tran(mNetAmt,"99999999.99"),11,_RIGHT))~", R"~(RROut(Tran(TotAmt,"99999999.99"),11,_RIGHT))~"})
        total.push_back(in_mode(false, c));
    // code_block runs once, after both groups are collected: the opening mark falls on the first
    // detailed piece and the closing one on the last piece of the short mode. Running it per group
    // would yield two blocks on one line.
    entry(b, code_block(total));
    line(b, "{||ROutUnderLine()}");
    line(b, R"~({||Rout("")})~");
    line(b, R"~({||Rout("")})~");
    line(b, "***End Of File");
}

// "P" the purchase invoice, "I" the transfer in: only the freight and the
// other adjustment of the header differ; the title follows the invoice's
// series when it prints.
Value CREATEPRFMT(FORMAT&, rt::Args a) {
    // Declares how many lines each block holds. Piheader, Dtlline and PiFooter equal the rows
    // their functions write, with lines starting with an asterisk left out, so a row added to or
    // removed from one of these blocks needs its number changed here as well.
    line("FirstLine", "{||Piheader:=15,Dtlline:=2,PiReturn:=0,PiRetDtl:=0,CrLine:=8,PiFooter:=5}");
    line("FirstLine", "**Header");
    // Only "I" gives the transfer in; an empty or unknown letter writes the purchase invoice. The
    // order of the four calls is the order of the blocks in the layout, and the remarks "**Header"
    // and "**Footer" rely on it, since each is written at the end of the block before.
    invoice_header(letter(a) != "I");
    invoice_details();
    invoice_returns_and_notes();
    invoice_footer();
    return Value(true);
}

// "T" the purchase return (debit note), "M" the replacement note.
Value CCREATEPRFMT(FORMAT&, rt::Args a) {
    // A letter other than "T" or "M" is not refused: it becomes NoteKind::Neither, which writes a
    // complete layout with an empty title and the caption "Entry No:".
    const std::string v = letter(a);
    write_return_note(NoteParty::Supplier, v == "T"   ? NoteKind::Note
                                           : v == "M" ? NoteKind::Replacement
                                                      : NoteKind::Neither);
    return Value(true);
}

// Pairs the address of each message name with the function that writes its layout. Taking
// addresses means the names are not read while this table is set up.
const DefaultWriter kWriters[] = {{&::names::formats_defaults::msg::CREATEPRFMT, &CREATEPRFMT},
                                  {&::names::formats_defaults::msg::CCREATEPRFMT, &CCREATEPRFMT}};

// ---- the return notes of the second edition

struct NoteTexts {
    const char* title;      // the heading under the firm
    const char* number;     // the caption of the note number
    // Null when the kind has no such caption, and write_return_note then leaves the piece out. The
    // other three texts are never null, though they may be empty.
    const char* continued;  // the note number's caption on a continuation page
    const char* legend;     // the last part of the legend
};

// Chooses the wording by kind first and by party second. The members point at string literals, so
// the returned structure can be copied freely and owns nothing.
NoteTexts note_texts(NoteParty party, NoteKind kind) {
    const bool supplier = party == NoteParty::Supplier;
    switch (kind) {
        case NoteKind::Note:
            // note_header gives the number caption 14 columns, and "Debit Note No:", "Credit Note
            // No" and "Repl. Note No:" each have exactly 14 characters. A colon after "Credit Note
            // No" would make it 15.
            return supplier ? NoteTexts{"DEBIT NOTE", "Debit Note No:", "DEBIT NOTE NO:", " P:Price Difference"}
                            : NoteTexts{"CREDIT NOTE", "Credit Note No", "CREDIT NOTE NO:", " P:Price Difference"};
        // Title and number are the same for both parties; only the direction of the replacement in
        // the legend differs. A supplier's replacement is received, a customer's is issued.
        case NoteKind::Replacement:
            return {"REPLACEMENT NOTE",
                    "Repl. Note No:", "REPLACEMENT NOTE NO:", supplier ? " M:Repl.Received" : " M:Repl.Issued"};
        case NoteKind::Neither:
            break;
    }
    // Reached only for Neither. The empty title and legend print nothing, but the row of equals
    // signs under the title is still written.
    return {"", "Entry No:", nullptr, ""};
}

// Turns a text into a string literal of the layout language. Nothing is escaped, so the text must
// not contain a double quote, and it must not be null, which is why the continuation caption is
// tested before it is passed in.
std::string quoted(const char* text) { return std::string("\"") + text + "\""; }

// Writes twelve rows for a supplier and eleven for a customer, as HeadLines in write_return_note
// declares. The extra one comes from the supplier's address, which takes the row where a
// customer's station stands and pushes the station down to a row of its own.
void note_header(NoteParty party, NoteKind kind, const NoteTexts& t) {
    const bool supplier = party == NoteParty::Supplier;
    const char* b = "HeadLines";
    line(b, "**Header");
    line(b, "ROut(AllTrim(mName)           ,PageWidth()/2 ,_CENTER,_EXP)");
    entry(b, {R"~(ROut(AllTrim(RSTPRMPT)+" No:",07,_LEFT,_NORMAL))~", "RROut(mRstNo,11,_LEFT,_NORMAL)",
              R"~(RROut("",1,_LEFT,_NORMAL))~", "RROut(AllTrim(mAddress),PageWidth()-39,_CENTER,_NORMAL)",
              R"~(RROut("",1,_LEFT,_NORMAL))~", R"~(RROut("Phone:"+"(O)",09,_LEFT,_COMPRESS))~",
              "RROut(AllTrim(mPhone1),10,_RIGHT,_COMPRESS)", R"~(RROut(",(R)",4,_LEFT,_COMPRESS))~",
              "RROut(AllTrim(mResPhone),6,_RIGHT,_COMPRESS)"});
    entry(b,
          {R"~(ROut("CST No: ",08,_LEFT,_NORMAL))~", "RROut(mCstNo,10,_LEFT,_NORMAL)", R"~(RROut("",1,_LEFT,_NORMAL))~",
           "RROut(" + quoted(t.title) + ",PageWidth()-37,_CENTER,_NORMAL)", R"~(RROut("",1,_LEFT,_NORMAL))~",
           R"~(RROut("DL No.: ",08,_LEFT,_COMPRESS))~", "RROut(AllTrim(mLicNo),19,_RIGHT,_COMPRESS)"});
    // The 19 blank columns are the 8+10+1 that precede the title in the row above, and the centred
    // width is the same, so the rule falls under the title.
    entry(b, {R"~(ROut("",19,_LEFT,_NORMAL))~", R"~(RROut("===========",PageWidth()-37,_CENTER,_NORMAL))~"});
    // The box has a left part 56 wide and a right part of PageWidth()-59, the 59 being 56 plus the
    // three vertical bars. On a page of 96 the right part is 37. The rows below have to fill these
    // two widths for their bars to meet the corners.
    entry(b, {R"~(ROut(""))~", "BarOut(_TLCBAR,1)", "BarOut(_HZBAR,56)", "BarOut(_TBAR,1)",
              "BarOut(_HZBAR,PageWidth()-59)", "BarOut(_TRCBAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", R"~(RROut("M/s ",4,_LEFT,_NORMAL))~",
              "RROut(AllTrim(mPartyName),31,_LEFT,_NORMAL)", R"~(RROut("",21,_LEFT,_NORMAL))~", "BarOut(_BAR,1)",
              "RROut(" + quoted(t.number) + ",14,_LEFT,_NORMAL)", "RROut(mRetSeqNo,07,_LEFT,_NORMAL)",
              R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    // The right part of the date row, the same for both parties: 8+11+1 and a filler of
    // PageWidth()-79 add up to PageWidth()-59. On a page of 96 that is 20+17 = 37.
    const std::vector<std::string> dated = {
        R"~(RROut("Date  : ",8,_LEFT,_NORMAL))~", "RROut(DtWords(mRetDate),11,_LEFT,_NORMAL)",
        R"~(RROut("",1,_LEFT,_NORMAL))~", R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"};
    std::vector<std::string> p = {R"~(ROut(""))~", "BarOut(_BAR,1)"};
    // Both branches fill the left part of 56: 31+25 for the supplier's two address texts, 4+52 for
    // a customer's station. The 4 blanks match the width of "M/s ", so the station starts under
    // the party's name.
    if (supplier) {
        p.insert(p.end(),
                 {R"~(RROut(AllTrim(mSupAdd1)+", ",31,_LEFT,_NORMAL))~", "RROut(AllTrim(mSupAdd2),25,_LEFT,_NORMAL)"});
    } else {
        p.insert(p.end(), {R"~(RROut("",4,_LEFT,_NORMAL))~", "RROut(mPartyStation,52,_LEFT,_NORMAL)"});
    }
    p.push_back("BarOut(_BAR,1)");
    p.insert(p.end(), dated.begin(), dated.end());
    entry(b, p);
    if (supplier)
        entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", "RROut(mPartyStation,56,_LEFT,_NORMAL)", "BarOut(_BAR,1)",
                  R"~(RROut("",8,_LEFT,_NORMAL))~", R"~(RROut("",11,_LEFT,_NORMAL))~", R"~(RROut("",1,_LEFT,_NORMAL))~",
                  R"~(RROut("",PageWidth()-79,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    // The reference: of a debit or credit note on one line; of the others
    // beside the replacement date.
    const char* ref = R"~(iif(!Empty(mRefNo),Space(4)+"Ref. No. : "+mRefNo,""))~";
    // Either form fills the left part: 56 in one piece, or 25+9+22 with the reference date moved
    // over to make room for the replacement date on the right. An empty mRefNo blanks the number,
    // the caption and the date together, while the bars are still drawn.
    if (kind == NoteKind::Note)
        entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", std::string("RROut(") + ref + ",56,_LEFT,_NORMAL)",
                  "BarOut(_BAR,1)", R"~(RROut(iif(!Empty(mRefNo),"RefDt.: ",""),8,_LEFT,_NORMAL))~",
                  R"~(RROut(iif(!Empty(mRefNo),DtWords(mRefDate),""),11,_LEFT,_NORMAL))~",
                  R"~(RROut("",PageWidth()-78,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    else
        entry(b, {R"~(ROut(""))~", "BarOut(_BAR,1)", std::string("RROut(") + ref + ",25,_LEFT,_NORMAL)",
                  R"~(RROut(iif(!Empty(mRefNo)," RefDt.: ",""),09,_LEFT,_NORMAL))~",
                  R"~(RROut(iif(!Empty(mRefNo),DtWords(mRefDate),""),22,_LEFT,_NORMAL))~", "BarOut(_BAR,1)",
                  R"~(RROut("ReplDt: ",8,_LEFT,_NORMAL))~", "RROut(DtWords(mReplDate),,_LEFT,_NORMAL)",
                  R"~(RROut("",PageWidth()-78,_LEFT,_NORMAL))~", "BarOut(_BAR,1)"});
    entry(b, {R"~(ROut(""))~", "BarOut(_BLCBAR,1)", "BarOut(_HZBAR,56)", "BarOut(_INVTBAR,1)",
              "BarOut(_HZBAR,PageWidth()-59)", "BarOut(_BRCBAR,1)"});
    // The widths are repeated piece by piece in the ItemLines row, so the two lists have to change
    // together. Besides PartWidth they take 47 columns with the expiry, plus twice STRATEWIDTH: 63
    // when that is 8. Without USEEXPIRY the piece is just .t. and the row is 6 shorter.
    entry(b, {R"~(ROut("Particulars",PartWidth,_LEFT,_NORMAL))~", R"~(RROut("Packing",7,_LEFT,_NORMAL))~",
              R"~(RROut("Qty",8,_RIGHT,_NORMAL))~", "RROut(BHPRMPT,10,_LEFT,_NORMAL)",
              R"~(iif(USEEXPIRY,RROut("Expiry",6,_LEFT,_NORMAL),.t.))~", R"~(RROut("Scheme",11,_RIGHT,_NORMAL))~",
              R"~(RROut("Disc",5,_RIGHT,_NORMAL))~", R"~(RROut("Rate",STRATEWIDTH,_RIGHT,_NORMAL))~",
              R"~(RROut("Amount",STRATEWIDTH,_RIGHT,_NORMAL))~"});
    line(b, "ROutUnderLine()");
}

// An amount row of the note's footer: a text 47 wide, a caption 22 wide and
// the amount at the right, all under the condition when there is one.
void amount_row(const char* block, std::string_view cond, std::string_view text, std::string_view caption,
                std::string_view amount) {
    // Text, caption and amount are expressions of the layout language, not plain texts. A blank is
    // therefore passed as a pair of quotes; an empty C++ string would leave the argument out. The
    // widths 47+22 are the 69 taken off for the amount, which gets 27 columns on a page of 96.
    std::vector<std::string> p = {"ROut(" + std::string(text) + ",47,_LEFT,_NORMAL)",
                                  "RROut(" + std::string(caption) + ",22,_LEFT,_NORMAL)",
                                  "RROut(" + std::string(amount) + ",PageWidth()-69,_RIGHT,_NORMAL)"};
    // The condition goes around each of the three pieces separately, since entry receives them as
    // separate pieces. An empty condition leaves the row to print at all times.
    if (!cond.empty())
        for (std::string& s : p) s = rowparts::when(cond, s);
    entry(block, p);
}

// Apart from the supplier's blank separator line, a debit or credit note gets eleven rows: a rule,
// four amount rows and six closing lines. Other kinds have three amount rows and so ten, the two
// numbers FootLines is given in write_return_note.
void note_footer(NoteParty party, NoteKind kind, const NoteTexts& t) {
    const bool supplier = party == NoteParty::Supplier;
    const char* f = "FootLines";
    line(f, "**Footer Lines :  ");
    line(f, R"~(ROut("----------",PageWidth(),_RIGHT,_NORMAL))~");
    if (kind == NoteKind::Note) {
        if (supplier) line(f, " ");
        amount_row(f, "", "mAdjDtlStr", supplier ? R"~("Debit Note Total     ")~" : R"~("Credit Note Total    ")~",
                   R"~(Tran(TotCdAmt,"9999999.99"))~");
        // Prints only when the note's header field POSTAC is true; tax and mScAmt are shown as one
        // sum.
        amount_row(f, R"~(FV(RETHDRTBL,"POSTAC"))~", R"~("")~", R"~("Tax Amount")~",
                   R"~(Tran(mTaxAmt+mScAmt,"9999999.99"))~");
        // The dashes and the net amount below them share a condition, so they come and go
        // together. A total of 500.00 with a net of 562.50 prints both rows; with a net of 500.00
        // neither prints, as the total already says it.
        amount_row(f, "TotCdAmt<>mNetCdAmt", R"~("")~", R"~("")~", R"~("----------")~");
        amount_row(f, "TotCdAmt<>mNetCdAmt", "mCalcStr", supplier ? R"~("Debit Amount")~" : R"~("Credit Amount")~",
                   R"~(Tran(mNetCdAmt,"9999999.99"))~");
    } else {
        // The three rows are tested one by one, so a zero amount drops its own row only. The
        // replaced value is printed without its sign, whereas the difference keeps it.
        amount_row(f, "mRetAmt<>0", R"~("")~", supplier ? R"~("Total Issued Amount")~" : R"~("Total Received Amount")~",
                   R"~(Tran(mRetAmt,"9999999.99"))~");
        amount_row(f, "Abs(mReplAmt)<>0", R"~("")~",
                   supplier ? R"~("Total Repl.Recd Amount")~" : R"~("Total Repl.Issue Amount")~",
                   R"~(Tran(Abs(mReplAmt),"9999999.99"))~");
        amount_row(f, "mNetCdAmt<>0", R"~("")~", R"~("Difference Amount")~", R"~(Tran(mNetCdAmt,"9999999.99"))~");
    }
    line(f, "ROutUnderLine()");
    // Assembles one ROut call whose text is itself a sum of strings, because the expiry part
    // depends on USEEXPIRY when printing. A supplier's debit note with expiry prints " B:Breakage
    // E:Expiry R:Purchase Return P:Price Difference".
    std::string legend = R"~(ROut(" "+"B:Breakage"+iif(USEEXPIRY," E:Expiry","")+)~";
    legend += supplier ? R"~(" R:Purchase Return")~" : R"~(" R:Sales Return")~";
    // An empty legend adds no term at all. The others begin with a blank of their own, which parts
    // them from the text before.
    if (*t.legend) legend += "+" + quoted(t.legend);
    legend += ",PageWidth()-2,_CENTER,_NORMAL)";
    line(f, legend);
    line(f, R"~(ROut("For "+AllTrim(mName),PageWidth()-2,_RIGHT,_NORMAL))~");
    // Two blank rows leave room for the signature between the firm's name and the signatory.
    line(f, R"~(ROut(""))~");
    line(f, R"~(ROut(""))~");
    line(f, "ROut(AllTrim(mSignAuth),PageWidth()-2,_RIGHT,_NORMAL)");
}

// The totals of the goods received (or issued) and of the goods replaced,
// each a block of its own.
void goods_footer(const char* block, const char* comment, const char* items, const char* value, const char* amount) {
    // Writes three rows besides the remark: a rule, the count with the value, and the adjustment
    // text beside a closing rule. The block marks are part of the strings here, so the pieces go
    // to entry without code_block.
    line(block, comment);
    line(block, R"~({||   ROut("----------",PageWidth(),_RIGHT) })~");
    // The count is formatted to three digits, so the longer caption, "Total Replaced Items " with
    // 21 characters, makes 24 and still fits its 25 columns.
    entry(block, {"{||ROut(" + quoted(items) + R"~(+Trans(CnTotItems,"999"),25))~",
                  "   RROut(" + quoted(value) + ",PageWidth()-36)",
                  "   RROut(Tran(" + std::string(amount) + R"~(,"9999999.99"),10,_RIGHT) })~"});
    entry(block, {"{||ROut(mAdjDtlStr,PageWidth()-10)", R"~(   RROut("----------",10,_RIGHT) })~"});
}

}  // namespace purchasedocs_cpp

// Writes the whole layout of a return note, block by block, for either party. The texts are chosen
// once and handed to header and footer, so number caption, title and legend always belong to the
// same kind.
void write_return_note(NoteParty party, NoteKind kind) {
    using namespace purchasedocs_cpp;
    const bool supplier = party == NoteParty::Supplier;
    const NoteTexts t = note_texts(party, kind);
    // The counts follow the branches of the functions below: the supplier's station row makes 12
    // header lines instead of 11, and the fourth amount row of a debit or credit note makes 11
    // footer lines instead of 10. Remarks starting with asterisks are not counted.
    line("FirstLine", std::string("{|| HeadLines:=") + (supplier ? "12" : "11") +
                          ", CfLines:=2,BfLines:=3,ReplHeadLines:=1,ReplFootLines:=1,ItemLines:=1, FootLines:=" +
                          (kind == NoteKind::Note ? "11" : "10") + "}");
    note_header(party, kind, t);

    line("CFLines", "** Carry Forward Lines : CfLines ");
    line("CFLines", "ROutUnderLine()");
    // Str pads the number to three places, so page 1 ends with "Continued on   2".
    line("CFLines", R"~(ROut("Continued on "+Str(PageCount()+1,3),PageWidth()-1,_RIGHT,_NORMAL))~");

    line("BFLines", "** Borrow Forward Lines : BFLines ");
    line("BFLines", R"~(ROut(""))~");
    // The blank 18 columns balance the 18 of "Continued from", which centres the note's number
    // between them: 18+(PageWidth()-36)+18 fills the page. Without a caption the middle piece is
    // missing and the two outer ones stand side by side.
    std::vector<std::string> bf = {R"~(ROut("",18,_LEFT,_NORMAL))~"};
    if (t.continued) bf.push_back("RROut(" + quoted(t.continued) + "+mRetSeqNo,PageWidth()-36,_CENTER,_NORMAL)");
    bf.push_back(R"~(RROut("Continued from "+Str(PageCount()-1,3),18,_RIGHT,_NORMAL))~");
    entry("BFLines", bf);
    line("BFLines", "ROutUnderLine()");

    // The goods that went out for replacement and those that came back.
    line("ReplHeadLines", "** Replacement Header : ReplHeadLines ");
    // The direction depends on the party: goods to be replaced go out to a supplier and come in
    // from a customer. The heading for the replacements, written next, has it the other way round.
    line("ReplHeadLines", supplier ? R"~(ROut("Detail Of Goods Issued for Replacement",,_LEFT,_EXP_COMP))~"
                                   : R"~(ROut("Detail Of Goods Received for Replacement",,_LEFT,_EXP_COMP))~");
    line("ReplFootLines", "** Replacement Header : ReplFootLines ");
    line("ReplFootLines", supplier ? R"~(ROut("Detail Of Goods Received as Replacement",,_LEFT,_EXP_COMP))~"
                                   : R"~(ROut("Detail Of Goods Issued as Replacement",,_LEFT,_EXP_COMP))~");

    line("ItemLines", "**Item Lines :  mQty1,mQty2");
    // Each piece stands under the caption at the same place in the last heading row of
    // note_header. The product name is preceded by the stock line's STISEQSR and a colon, which
    // also use up part of PartWidth.
    entry("ItemLines",
          {R"~(ROut(FV(STOCKTBL,"STISEQSR")+":"+FV(PD1MSTTBL,"PDNAME"),PartWidth,_LEFT,_NORMAL))~",
           R"~(RROut(FV(PD1MSTTBL,"PACKING"),7,_LEFT,_NORMAL))~", "RROut(mQty,8,_RIGHT,_NORMAL)",
           R"~(RROut(FV(STOCKTBL,"BHNO"),10,_LEFT,_NORMAL))~", "iif(USEEXPIRY,RROut(mExpDt    ,6 ,_LEFT ,_NORMAL),.t.)",
           "RROut(mScheme,11,_RIGHT,_NORMAL)", R"~(RROut(Trans(FV(STOCKTBL,"DISCRT"),"99.99"),5,_RIGHT,_NORMAL))~",
           "RROut(mRate,STRATEWIDTH,_RIGHT,_NORMAL)", "RROut(mAmt,STRATEWIDTH,_RIGHT,_NORMAL)"});

    note_footer(party, kind, t);

    // The two blocks differ only in their captions and in the amount they print. For kinds other
    // than a debit or credit note, note_footer shows mRetAmt and mReplAmt once more at the end.
    goods_footer("RecdFooterLines", "* Recd. Footer 3 (CnTotItems:Total Received Items)", "Total Issued Items ",
                 "Total Value of Goods Issued", "mRetAmt");
    goods_footer("RPFooterLines", "* RPFooter 3 (CnTotItems:Total Replaced Items)", "Total Replaced Items ",
                 "Total Value of Goods Replaced ", "mReplAmt");
}

// The span refers to the constant table of this namespace, which lasts as long as the program, so
// a caller may keep it and has nothing to free.
std::span<const DefaultWriter> purchase_document_writers() { return purchasedocs_cpp::kWriters; }

}  // namespace formats
