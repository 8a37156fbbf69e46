// The second edition's sales invoice (and proforma invoice) default format,
// FORMAT:CCREATESIFMT. Three layouts: one copy at normal width, one copy 40
// columns wide in compressed print, and two such copies side by side;
// plain or pre-printed stationery; a VAT invoice or not.
#include <span>
#include <string>
#include <vector>

#include "formats/defaults/names.msg.h"
#include "formats/defaults/rowparts.h"
#include "formats/defaults/tradedocs.h"
#include "formats/defaults/writers.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

namespace formats {

namespace salesinvoiceqx_cpp {

using rowparts::entry;
using rowparts::line;
using rt::Value;

// Asks the user for a layout and a VAT answer, reads the stationery from the format's row, and
// writes the invoice format as named blocks of print-call text. CCREATESIFMT fills a Writer with
// the three answers; write() then puts out the layout line, the head, the item blocks and the
// foot. The two narrow layouts share one set of functions: row() adds the second copy to a row,
// except the total row, which narrow_foot continues itself. A row's number of entries matters,
// because first_line announces how many each block has.
enum class Layout { Single, Col40, Double };

// The layout asked of the user: "C" the 40-column copy, "D" the double
// copy, anything else (the dialog left without OK among them) one copy.
Layout ask_layout() {
    // With no combo box to ask with, this code stands and the single copy is written without a
    // question.
    std::string code = "S";
    if (util::has_combo_box()) {
        rt::Array choices;
        // Text shown first, code handed back second. The first element names std::pair because the
        // type of the braced list cannot be deduced from nested braces alone; the others convert
        // to it.
        for (auto [text, c] : {std::pair{"Single Copy", "S"}, {"Double Copy", "D"}, {"Single 40 Col.", "C"}})
            choices.add(Value(rt::Array{Value(text), Value(c)}));
        const Value answer = util::ask_combo(GOMAINWINDOW, {.caption = "Sales Invoice Format",
                                                            .preset = Value("S"),
                                                            .choices = choices,
                                                            .width = 150,
                                                            .label = "Invoice Type"});
        // Trimmed because the comparisons below are exact: "D" followed by a blank would otherwise
        // fall through to the single copy.
        code = rt::alltrim(rt::string_or_empty(answer));
    }
    if (code == "C") return Layout::Col40;
    if (code == "D") return Layout::Double;
    return Layout::Single;
}

// ---- the 40-column rows and their second copy

// One cell of a 40-column row: its piece, and the second copy's piece when
// that is not the same call started with RROut. A row start (the ROut("")
// of a rule) is not repeated.
struct Cell {
    std::string text;
    // Left empty when second_copy() can derive the text. It is filled where the copies really
    // differ: a width of 64 against 65, or other blanks between the arguments.
    std::string second = {};
    // Set for a cell that only opens the printed row. The second copy continues the same row, so
    // repeating this cell would start a new one.
    bool row_start = false;
};

// Seven columns between the copies. The rows' cells mostly add up to 64, so the second copy starts
// after 64 + 7 = 71 compressed columns, and a rule row comes to 64 + 7 + 65 = 136.
const char* const kGap = R"~(RROut(" "              ,7 ,_LEFT,_COMPRESS))~";

// The second copy's piece of a cell: the first copy's, the row's ROut
// turned into an RROut.
std::string second_copy(const Cell& c) {
    if (!c.second.empty()) return c.second;
    std::string s = c.text;
    // Looks for the first ROut( only, wherever it stands. A leading ROut( becomes RROut(, and
    // iif(!lStart,ROut(... becomes iif(!lStart,RROut(....
    const size_t at = s.find("ROut(");
    // In RROut( the match is found at its second letter, and the R before it stops a third from
    // being added. BarOut( does not match at all, as its r is small, so it passes through
    // unchanged.
    if (at != std::string::npos && (at == 0 || s[at - 1] != 'R')) s.insert(at, "R");
    return s;
}

// The three answers are the whole state, and none has a default: all must be set before write().
// The member functions are const, so the order of calls decides nothing but the order of the
// entries.
struct Writer {
    Layout layout;
    bool plain;
    bool vat;

    // True for one or two 40-column copies. Head, items and foot are then the same functions, and
    // the difference between the two layouts lies in row() and in the total row.
    bool narrow() const { return layout != Layout::Single; }

    // A row of the 40-column layout; in the double copy it goes on with the
    // gap and the second copy's cells.
    void row(const char* block, const std::vector<Cell>& cells, const char* gap = kGap) const {
        // The pieces of one printed row are gathered first and handed over in one call. The double
        // copy therefore has longer entries but no more of them, and both narrow layouts can
        // announce the same counts.
        std::vector<std::string> p;
        for (const Cell& c : cells) p.push_back(c.text);
        if (layout == Layout::Double) {
            p.emplace_back(gap);
            // The second copy is derived cell by cell in the same order. A row of three cells
            // becomes 3 + 1 + 3 = 7 pieces; a rule becomes 2 + 1 + 1 = 4, as its row start is left
            // out.
            for (const Cell& c : cells)
                if (!c.row_start) p.push_back(second_copy(c));
        }
        entry(block, p);
    }

    void rule(const char* block) const {
        // The opening ROut("") gives the bar a row to stand in, since BarOut has no row-starting
        // form here. The second bar is spelled out because it is one column wider, which
        // second_copy() would not produce.
        row(block, {{R"~(ROut(""))~", "", true}, {"BarOut(_HZBAR,64,,_COMPRESS)", "BarOut(_HZBAR,65,,_COMPRESS)"}});
    }

    void first_line() const {
        // These three entries start with an asterisk and are remarks for whoever edits the format.
        // The layout block must stay the fourth entry, where the tests look for it.
        line("FirstLine", "*You can use MPDTXRATE,MPDSCRATE,MPDTXAMT,MPDSCAMT");
        line("FirstLine",
             "*You can use TaxString,Tax4,Taxable4,Tax12_5,Taxable12_5,mTx,TaxWithStr,mTaxableAmt,mMRPValue");
        line("FirstLine",
             R"~(* SortedItems:=.t. for sorted printing,SortedBy=>"GP" for Group +Product Name wise Sorting , )~"
             R"~(SortedBy="T" for Tax +Product+batch wise ,SortedBy="PDSH" for Shelf+ProductName wise, )~"
             R"~(SortedBy="PDCD" for Product code wise, SortedBy="PDNM" for Product Wise,, )~"
             R"~(SortedBy="GENCD" for Genric+Product Name Wise Sorting)~");
        std::string text = "{|| HeadLines:=";
        if (!narrow()) {
            // The plain VAT head has eight rows: firm, address, invoice number, date, line,
            // captions, line and the brought-forward row. Without VAT, number and date share one
            // row, which makes seven; the pre-printed head has 2 + 1 + 3 + 1 = 7 for either
            // answer.
            const bool duplicate = vat && plain;
            text += duplicate ? " 8" : " 7";
            // These counts must follow the entries written below, leaving out the asterisk
            // remarks. The foot has six: items, total, two rows of line and terms or two blanks,
            // the note, and a closing blank row.
            text +=
                ", ItemLines:=1, RetHLines:=2, RetDlines:=1, NacHLines:=2, NacDLines:=1, FootLines:=6,"
                "SortedItems:=.f.";
            if (duplicate) text += ",PrintDuplicate:=.t.";
        } else {
            // Nine on both stationeries: the plain head has five text rows, rule, captions, rule
            // and the brought-forward row, and the pre-printed one has 2 + 3 + 3 + 1.
            text += " 9";
            // Item blocks count two entries here, because narrow_item() writes an entry that fills
            // Cargo1 before the entry that prints the row.
            text +=
                ", ItemLines:=2, RetHLines:=2, RetDlines:=2, NacHLines:=2, NacDLines:=2,FootLines:=5,"
                "SortedItems:=.f.";
            // Here the VAT answer alone sets the duplicate mark, whereas the single copy asks for
            // plain stationery as well.
            if (vat) text += ",PrintDuplicate:=.t.";
        }
        text += "}";
        line("FirstLine", text);
    }

    // ---- one copy at normal width

    void single_head() const {
        const char* b = "HeadLines";
        line(b, "*Header Part (Define PrintDuplicate=.t. to Print duplicate message)");
        if (plain) {
            // The name's 25 expanded characters take 50 columns, hence the filler of
            // PageWidth()-50-24. On 80 columns that is 6, and the row comes to 50 + 6 + 10 + 11 =
            // 77.
            entry(b, {R"~(ROut(AllTrim(mName),25,_LEFT,_EXP))~", R"~(RROut("",PageWidth()-50-24,_LEFT,_NORMAL))~",
                      vat ? R"~(RROut("  "+"TIN  :  ",10,_LEFT,_DS))~"
                          : R"~(RROut(" "+AllTrim(RSTPRMPT)+" ",10,_LEFT,_DS))~",
                      R"~(RROut(mRstNo,11,_LEFT,_NORMAL))~"});
            entry(
                b,
                {R"~(ROut(AllTrim(mAddress)+", Ph.(O)"+AllTrim(mPhone1)+IIF(!Empty(mResPhone),"(R)"+mResPhone,""),51,_LEFT,_NORMAL))~",
                 R"~(RROut("",PageWidth()-51-23))~", R"~(RROut("DL No. ",10,_LEFT,_DS))~",
                 R"~(RROut(mLicNo,15,_LEFT,_NORMAL))~"});
            if (vat) {
                // The number is the series followed by the invoice number filled with zeros to six
                // places: series A and number 41 give A000041, with a closing blank in a cell of
                // 8.
                entry(b, {R"~(ROut("VAT INVOICE No. ",16,_LEFT,_NORMAL))~",
                          R"~(RROut(FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0")+" ",8,_LEFT,_NORMAL))~",
                          R"~(RROut(" ",6,_LEFT,_NORMAL))~", R"~(RROut(AllTrim(mInvType),6,_CENTER,_EXP))~",
                          R"~(RROut(" "+AllTrim(PTPRMPT)+" : "+AllTrim(mPatient),36,_LEFT,_NORMAL))~"});
                entry(b, {R"~(ROut(" Date: ",7,_LEFT,_NORMAL))~", R"~(RROut(DToC(mInvDate),12,_LEFT,_NORMAL))~",
                          R"~(RROut(" Time: ",6,_LEFT,_NORMAL))~", R"~(RROut(mInvTime,5,_LEFT,_NORMAL))~",
                          R"~(RROut(" ",14,_LEFT,_NORMAL))~",
                          R"~(RROut(AllTrim(DTPRMPT)+" : "+AllTrim(mDtName),35,_LEFT,_NORMAL))~"});
            } else {
                // One row has to hold what the VAT form spreads over two, so doctor and patient
                // are in compressed print. The normal cells take 51 columns and the other 48
                // characters are compressed; longer names are cut at 13 and 14.
                entry(b, {R"~(ROut(AllTrim(mInvType),6,_LEFT,_NORMAL))~",
                          R"~(RROut(" "+mBillPrompt+": "+FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0"),18,_LEFT,_NORMAL))~",
                          R"~(RROut(" Date:",6,_LEFT,_NORMAL))~", R"~(RROut(DToC(mInvDate),10,_LEFT,_NORMAL))~",
                          R"~(RROut(" Time ",6,_LEFT,_NORMAL))~", R"~(RROut(mInvTime,5,_LEFT,_NORMAL))~",
                          R"~(RROut(AllTrim(DTPRMPT)+": ",10,_LEFT,_COMPRESS))~",
                          R"~(RROut(AllTrim(mDtName),13,_LEFT,_COMPRESS))~",
                          R"~(RROut(" "+AllTrim(PTPRMPT)+": ",11,_LEFT,_COMPRESS))~",
                          R"~(RROut(AllTrim(mPatient),14,_LEFT,_COMPRESS))~"});
            }
            line(b, "ROutUnderLine()");
            // The caption widths 5, 8, 22, 11, 12, 8 and 13 are those of single_item(), 79 columns
            // in all. A width changed in one place must be changed in the other.
            entry(b, {R"~(ROut("S.No.",5,_RIGHT,_NORMAL))~", R"~(RROut(" Qty.   ",8,_RIGHT,_NORMAL))~",
                      R"~(RROut("Product Name",22,_LEFT,_NORMAL))~", R"~(RROut("Packing",11,_LEFT,_NORMAL))~",
                      R"~(RROut(BHPRMPT,12,_LEFT,_NORMAL))~",
                      R"~(RROut(iif(USEEXPIRY,"  Expiry","      "),8,_LEFT,_NORMAL))~",
                      R"~(RROut("AMOUNT",13,_RIGHT,_NORMAL))~"});
            line(b, "ROutUnderLine()");
        } else {
            // Blank rows stand in for what the paper already carries. Their number sets where the
            // next row lands on the form, so it is part of the layout and not mere spacing.
            line(b, R"~(Rout(""))~");
            line(b, R"~(Rout(""))~");
            // The same values without captions, with blank cells where the form has its own words.
            // Both VAT answers use this row, so on pre-printed paper the answer shows only in the
            // total row's caption.
            entry(b, {R"~(ROut(AllTrim(mInvType),7,_LEFT,_NORMAL))~", R"~(RROut(" ",11,_LEFT,_NORMAL))~",
                      R"~(RROut(FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0"),7,_LEFT,_NORMAL))~",
                      R"~(RROut(" ",6,_LEFT,_NORMAL))~", R"~(RROut(DToC(mInvDate),10,_LEFT,_NORMAL))~",
                      R"~(RROut(" ",6,_LEFT,_NORMAL))~", R"~(RROut(mInvTime))~", R"~(RROut(" ",10,_LEFT,_COMPRESS))~",
                      R"~(RROut(AllTrim(mDtName),13,_LEFT,_COMPRESS))~", R"~(RROut(" ",11,_LEFT,_COMPRESS))~",
                      R"~(RROut(AllTrim(mPatient),14,_LEFT,_COMPRESS))~"});
            for (int i = 0; i < 3; ++i) line(b, R"~(Rout(""))~");
        }
        // Each cell carries the test itself, so on the first page the entry gives NIL throughout
        // and prints no row. Later pages show the previous page's number and the total brought
        // forward.
        entry(b, {R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_NORMAL),NIL))~",
                  R"~(iif(!lStart,RROut("",38,_LEFT,_NORMAL),NIL))~",
                  R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_NORMAL),NIL))~",
                  R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~"});
    }

    // Sales and returns pass STOCKTBL and the NAC lines NACDTLTBL, as batch and expiry come from
    // that table. The other cells read the same variables in all three blocks.
    static void single_item(const char* block, const char* stock) {
        const std::string s(stock);
        // The expiry keeps the last seven places of the date: 31/08/2027 prints as 08/2027, and a
        // blank date leaves a lone slash. With USEEXPIRY off the cell is filled with blanks, so
        // the amount keeps its column.
        entry(block, {R"~(ROut(PadR(mItems,3),5,_RIGHT,_NORMAL))~",
                      R"~(RROut(Tran(mTabQty,"99999"),8,_CENTER,_NORMAL))~", R"~(RROut(mPdName,22,_LEFT,_NORMAL))~",
                      R"~(RROut(mPacking,11,_LEFT,_NORMAL))~", "RROut(FV(" + s + R"~(,"BHNO"),12,_LEFT,_NORMAL))~",
                      R"~(RROut(iif(USEEXPIRY,Right(DToC(FV()~" + s + R"~(,"EXPIRY")),7),"       "),8,_LEFT,_NORMAL))~",
                      R"~(RROut(Tran(mAmt,"   9999999.99"),13,_RIGHT,_NORMAL))~"});
    }

    void single_items() const {
        line("ItemLines", "* Detail Line");
        single_item("ItemLines", "STOCKTBL");
        line("RetHLines", "* Sale Return Head Line ");
        line("RetHLines", R"~(Rout(""))~");
        line("RetHLines", R"~(ROut("Sale Return"))~");
        line("RetDLines", "*Sale Return Detail Line");
        single_item("RetDLines", "STOCKTBL");
        line("NACHLines", "* NAC Head Line ");
        line("NACHLines", R"~(Rout(""))~");
        line("NACHLines", R"~(ROut("NAC"))~");
        line("NACDLines", "*NAC Detail Line");
        single_item("NACDLines", "NACDTLTBL");
    }

    void single_foot() const {
        const char* b = "FootLines";
        line(b, "* Footer Part");
        // The tax text gets 80 - 21 = 59 columns between the item count and the dashes. A longer
        // text switches to compressed print, and its width grows by 1.7 to about 100 characters so
        // that it fills the same space.
        entry(
            b,
            {R"~(ROut("Items:"+Tran(mItems,"999 "),10,_LEFT,_NORMAL))~",
             R"~(RROut(TaxString,(PageWidth()-21)*iif(Len(taxstring)>PageWidth()-21,1.7,1),_LEFT,iif(Len(taxstring)>PageWidth()-21,_COMPRESS,_NORMAL)))~",
             R"~(RROut("-----------",11,_RIGHT,_NORMAL))~"});
        // Written raw because this one call is broken in the middle of an expression, where lines
        // end in a plus sign; entry() separates whole calls. Each string therefore brings its own
        // semicolon and line end.
        fwrite(b, "ROut(iif(Finished,iif(mTotAmt<>mNetAmt ,\"Total \"+ Tran(mTotAmt,\"99999.99\")+\" \",\"\")+;\r\n");
        fwrite(b, "                  iif(mDiscAmt<>0      ,\"Disc.\" +Tran(mDiscAmt,\"9999.99\"),\"\")+;\r\n");
        fwrite(
            b,
            vat ? "                  iif(mTaxAmt+mScAmt<>0,\"VAT \"  +Tran(mTaxAmt+mScAmt,\"99999.99\"),\"\")+;\r\n"
                : "                  iif(mTaxAmt+mScAmt<>0,\" Tax \" +Tran(mTaxAmt+mScAmt,\"99999.99\"),\"\")+;\r\n");
        // The parts that are zero vanish and the rest close up to the left. At full length they
        // take 15 + 12 + 12 + 15 = 54 columns with the VAT caption, within the cell's 59.
        fwrite(b, "                  iif(mOthAdj<>0       ,\"OthAdj\"+Tran(mOthAdj,\"99999.99\")+\" \",\"\"),;\r\n");
        fwrite(b, "         \"Continued On...\"+Tran(InvPg,\"9\")),PageWidth()-21,_LEFT,_NORMAL),;\r\n");
        // Both texts are 12 characters and a 9-place amount, exactly 21. On a page that is not the
        // last, the running total is carried forward where the net amount would stand.
        fwrite(b,
               "RROut(iif(Finished,\" Net Amount \"+Tran(mNetAmt,\"999999.99\"),\"Total c/f   \"+Tran(mTotAmt,"
               "\"999999.99\")),21,_RIGHT,_NORMAL)\r\n");
        if (plain) {
            line(b, "ROutUnderLine()");
            entry(b, {R"~(ROut("E. & O. E.",10,_LEFT,_NORMAL))~",
                      R"~(RROut("Goods once sold will not be taken back.",39,_CENTER,_NORMAL))~",
                      R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",PageWidth()-10-39,_RIGHT,_NORMAL))~"});
        } else {
            line(b, R"~(Rout(""))~");
            line(b, R"~(Rout(""))~");
        }
        // The note appears on the last page only, but the other branch still prints a blank row,
        // so the foot keeps its height on every page.
        line(b, R"~(iif(Finished,ROut(FV(NOTETBL,"Note"),PageWidth(),_LEFT,_NORMAL),Rout("")))~");
        line(b, R"~(Rout(""))~");
    }

    // ---- 40 columns, one copy or two

    void narrow_head() const {
        const char* b = "HeadLines";
        line(b, "*Header Part (Define PrintDuplicate=.t. to Print duplicate message)");
        // In the VAT firm row both copies are given in full, because their blanks differ and the
        // text is kept to the letter. The other rows let second_copy() derive the second one.
        if (plain) {
            if (vat)
                row(b,
                    {{R"~(ROut(AllTrim(mName) ,23,_LEFT,_EXP_COMP))~", R"~(RROut(AllTrim(mName),23,_LEFT,_EXP_COMP))~"},
                     {R"~(RROut("TIN :"       ,6 ,_LEFT,_COMPRESS) )~",
                      R"~(RROut("TIN :"       ,6,_LEFT,_COMPRESS) )~"},
                     {R"~(RROut(mRstNo        ,11,_LEFT,_COMPRESS) )~",
                      R"~(RROut(mRstNo        ,11,_LEFT,_COMPRESS))~"}},
                    R"~(RROut(" "           ,7 ,_LEFT,_COMPRESS))~");
            else
                row(b, {{R"~(ROut(AllTrim(mName),21,_LEFT,_EXP_COMP))~"},
                        {R"~(RROut(AllTrim(RSTPRMPT)+" :",8,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(mRstNo,11,_LEFT,_COMPRESS))~"}});
            // The cells of 49, 5 and 10 make 64, the width that puts the second copy at the same
            // column from row to row. A cell made wider needs another made narrower, or a smaller
            // gap.
            row(b, {{R"~(ROut(AllTrim(mAddress)+",Ph."+AllTrim(mPhone1),49,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(" Reg:",5,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(mLicNo,10,_LEFT,_COMPRESS))~"}});
            if (vat)
                row(b, {{R"~(ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS))~"},
                        {R"~(RROut("VAT INVOICE No : ",17,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),9,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(" Date : ",8,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(DToC(mInvDate),10,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(" Time : ",8,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(mInvTime,5,_LEFT,_COMPRESS))~"}});
            else
                row(b, {{R"~(ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(mBillPrompt+": ",10,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),10,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(" Date : ",8,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(DToC(mInvDate),12,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(" Time : ",10,_LEFT,_COMPRESS))~"},
                        {R"~(RROut(mInvTime,7,_LEFT,_COMPRESS))~"}});
            row(b, {{R"~(ROut(PadR(PTPRMPT,10)+":",11,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(AllTrim(mPatient),53,_LEFT,_COMPRESS))~"}});
            row(b, {{R"~(ROut(PadR(DTPRMPT,10)+":",11,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(AllTrim(mDtName),53,_LEFT,_COMPRESS))~"}});
            // Rules and captions go through row() as well, so the double copy prints them twice. A
            // plain line() would leave the right-hand copy without them.
            rule(b);
            row(b, {{R"~(ROut(" Qty.  ",7,_RIGHT,_COMPRESS))~"},
                    {R"~(RROut("Product Name",20,_LEFT,_COMPRESS))~"},
                    {R"~(RROut("Packing",8,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(BHPRMPT,12,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(iif(USEEXPIRY,"Expiry","      "),6,_LEFT,_COMPRESS))~"},
                    {R"~(RROut("     Amount",11,_RIGHT,_COMPRESS))~"}});
            rule(b);
        } else {
            // Blank rows use line() and not row(): one empty row already spans both copies.
            line(b, R"~(Rout(""))~");
            line(b, R"~(Rout(""))~");
            row(b, {{R"~(ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(" ",10,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),10,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(" ",9,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(DToC(mInvDate),10,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(" ",13,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(mInvTime,5,_LEFT,_COMPRESS))~"}});
            row(b, {{R"~(ROut(" ",9,_LEFT,_COMPRESS))~"}, {R"~(RROut(AllTrim(mPatient),55,_LEFT,_COMPRESS))~"}});
            row(b, {{R"~(ROut(" ",9,_LEFT,_COMPRESS))~"}, {R"~(RROut(AllTrim(mDtName),55,_LEFT,_COMPRESS))~"}});
            // These three take the place of rule, captions and rule, which keeps the head at nine
            // rows on either paper.
            for (int i = 0; i < 3; ++i) line(b, R"~(Rout(""))~");
        }
        // The gap carries the same test as the cells. With the usual gap the first page would
        // still print something in a row that is otherwise NIL.
        row(b,
            {{R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL))~"},
             {R"~(iif(!lStart,RROut("",23,_LEFT,_COMPRESS),NIL))~"},
             {R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_COMPRESS),NIL))~"},
             {R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~"}},
            R"~(iif(!lStart,RROut("",7,_LEFT,_COMPRESS),NIL))~");
    }

    void narrow_item(const char* block, const char* stock) const {
        const std::string s(stock);
        // Works out the expiry once and leaves it in Cargo1, which the row reads, in the double
        // copy twice. It must come before the row. The last five places turn 31/08/27 into 08/27.
        line(block, R"~({||Cargo1:=iif(USEEXPIRY,Right(Dtoc2(FV()~" + s + R"~(,"EXPIRY")),5),"     ")})~");
        // The widths 7, 20, 8, 12, 6 and 11 match the captions in narrow_head() and add up to 64.
        row(block, {{R"~(ROut(" "+Tran(mTabQty,"99999")+" ",7,_RIGHT,_COMPRESS))~"},
                    {R"~(RROut(mPdName,20,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(mPacking,8,_LEFT,_COMPRESS))~"},
                    {"RROut(FV(" + s + R"~(,"BHNO"),12,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(Cargo1,6,_LEFT,_COMPRESS))~"},
                    {R"~(RROut(Tran(mAmt," 9999999.99"),11,_RIGHT,_COMPRESS))~"}});
    }

    void narrow_items() const {
        line("ItemLines", "* Detail Line");
        narrow_item("ItemLines", "STOCKTBL");
        line("RetHLines", "* Sale Return Head Line ");
        line("RetHLines", R"~(Rout(""))~");
        // Both texts are given because the second copy's cell is 65 wide, like the second rule.
        row("RetHLines",
            {{R"~(ROut("Sale Return" ,64,_LEFT,_COMPRESS))~", R"~(RROut("Sale Return" ,65,_LEFT,_COMPRESS))~"}});
        line("RetDLines", "*Sale Return Detail Line");
        narrow_item("RetDLines", "STOCKTBL");
        line("NACHLines", "* NAC Head Line ");
        line("NACHLines", R"~(Rout(""))~");
        row("NACHLines", {{R"~(ROut("NAC" ,64,_LEFT,_COMPRESS))~", R"~(RROut("NAC" ,65,_LEFT,_COMPRESS))~"}});
        line("NACDLines", "*NAC Detail Line");
        narrow_item("NACDLines", "NACDTLTBL");
    }

    void narrow_foot() const {
        const char* b = "FootLines";
        line(b, "* Footer Part");
        row(b, {{R"~(ROut("Items:"+Tran(mItems,"999 "),10,_LEFT,_COMPRESS))~"},
                {R"~(RROut(" ",43,_LEFT,_COMPRESS))~"},
                {R"~(RROut("-----------",11,_RIGHT,_COMPRESS))~"}});
        // The total row: one code block that puts the summary in Cargo1 and
        // the net amount in Cargo2 and prints them.
        fwrite(
            b,
            "{|| Cargo1:=iif(Finished,iif(mTotAmt<>mNetAmt ,\"Total \"+ Tran(mTotAmt,\"99999.99\")+\" \",\"\")+;\r\n");
        // The amounts have shorter pictures than in the single copy, as the whole summary has to
        // go into a cell of 46. For the sample invoice it takes 15 + 12 + 11 = 38.
        fwrite(b,
               "                         iif(mDiscAmt<>0      ,\"Disc.\" +Tran(mDiscAmt,\"999.99\")+\" \",\"\")+;\r\n");
        fwrite(b, vat ? "                         iif(mTaxAmt+mScAmt<>0,\"VAT \"  +Tran(mTaxAmt+mScAmt,\"999.99\")+\" "
                        "\",\"\")+;\r\n"
                      : "                         iif(mTaxAmt+mScAmt<>0,\"Tax \"  +Tran(mTaxAmt+mScAmt,\"999.99\")+\" "
                        "\",\"\")+;\r\n");
        fwrite(b,
               "                         iif(mOthAdj<>0       ,\"OAdj.\" +Tran(mOthAdj,\"9999.99\")+\" \",\"\"),;\r\n");
        fwrite(b, "                \"Continued On...\"+Tran(InvPg,\"9\")),;\r\n");
        fwrite(b,
               "    Cargo2:=iif(Finished,\" NetAmt. \"+Tran(mNetAmt,\"999999.99\"),\"Total c/f\"+Tran(mTotAmt,"
               "\"99999.99\")),;\r\n");
        fwrite(b, "            ROut(Cargo1 ,46,_LEFT,_COMPRESS),;\r\n");
        // Only these three lines belong to the double copy: they finish the first one, leave 7
        // columns and start the second. The shared line after them then prints whichever net
        // amount comes last and closes the code block.
        if (layout == Layout::Double) {
            fwrite(b, "            RROut(Cargo2,18,_RIGHT,_COMPRESS),;\r\n");
            fwrite(b, "            RROut(\"\",7,,_COMPRESS),;\r\n");
            fwrite(b, "            RROut(Cargo1 ,46,_LEFT,_COMPRESS),;\r\n");
        }
        fwrite(b, "            RROut(Cargo2,18,_RIGHT,_COMPRESS)}\r\n");
        if (plain) {
            rule(b);
            // These cells add up to 66 and not 64, so the gap is 4: the second copy starts after
            // 70 columns, close to the 71 of the other rows.
            row(b,
                {{R"~(ROut(" E.& O. E.",14,_LEFT,_COMPRESS))~"},
                 {R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS))~"}},
                R"~(RROut(" "              ,4 ,_LEFT,_COMPRESS))~");
        } else {
            line(b, R"~(Rout(""))~");
            line(b, R"~(Rout(""))~");
        }
        // No test on Finished here, so unlike the single copy the note is printed on each page,
        // and no blank row follows it.
        row(b, {{R"~(ROut(FV(NOTETBL,"Note"),64,_LEFT,_COMPRESS))~"}});
    }

    void write() const {
        first_line();
        if (narrow()) {
            narrow_head();
            narrow_items();
            narrow_foot();
        } else {
            single_head();
            single_items();
            single_foot();
        }
    }
};

Value CCREATESIFMT(FORMAT& table, rt::Args) {
    Writer w;
    w.layout = ask_layout();
    // Any stationery value but 1 counts as plain, so 0 and 2 give the same format.
    w.plain = rowparts::stationery(table) != 1;
    // Asked after the layout, and asked even when the layout box was left without OK: the format
    // is written in either case.
    w.vat = util::ui().yes_no_box(GOMAINWINDOW, "Vat Format", "Invoice for Vat System");
    w.write();
    return Value(true);
}

// Ties the format's name to its function. The array has static storage, so the span handed out
// below stays valid for the whole run.
const DefaultWriter kWriters[] = {{&::names::formats_defaults::msg::CCREATESIFMT, &CCREATESIFMT}};

}  // namespace salesinvoiceqx_cpp

std::span<const DefaultWriter> sales_invoice_qx_writers() { return salesinvoiceqx_cpp::kWriters; }

}  // namespace formats
