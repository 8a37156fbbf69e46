// Default formats: the lines each writer of the counter documents and the
// stock entries writes, block by block and entry by entry, the layout line
// against the blocks it counts, every entry compiling; CREATEFMT's choice of
// writer by edition and document type, its variant boxes on the robot, and
// what it hands the format store (and what it leaves alone).
#include "formats/defaults/createfmt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "formats/defaults/writers.h"
#include "formats/register.h"
#include "platform/gui/listbox.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/register.h"

using rt::Value;

namespace createfmt_test {

using namespace tablestest;

// ---- The format array as plain strings

struct Entry {
    // Position of the entry in its block, counted from 1.
    int number;
    std::string text;
    // Equality over both members is what lets EXPECT_EQ compare whole formats, numbers included.
    bool operator==(const Entry&) const = default;
};
struct Block {
    std::string name;
    std::vector<Entry> entries;
    bool operator==(const Block&) const = default;
};
using Blocks = std::vector<Block>;

// GoogleTest finds these printers through the argument's namespace. Without them a mismatch would
// show the raw bytes of the structure instead of number and text.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.number << ": " << testing::PrintToString(e.text); }
void PrintTo(const Block& b, std::ostream* os) { *os << b.name << " " << testing::PrintToString(b.entries); }

// Turns the nested runtime arrays into plain structures: an array of {block name, array of
// {number, text}}, with positions counted from 1. The order of blocks and entries is kept, so a
// comparison also checks the order of writing.
Blocks shape(const Value& arr) {
    Blocks out;
    for (const Value& b : arr.array_value()) {
        const rt::Array e = b.array_value();
        Block& block = out.emplace_back(Block{rt::string_or_empty(e.get(1)), {}});
        for (const Value& l : e.get(2).array_value())
            block.entries.push_back(
                {static_cast<int>(l.array_value().get(1).number_value()), rt::string_or_empty(l.array_value().get(2))});
    }
    return out;
}

// A block as the lines written into it (each without its CR LF): a line
// ending in ";" goes on in the next, every other one ends an entry.
struct Written {
    // A block name may stand once in a list of these, as entries_of makes a new block of each
    // element.
    const char* block;
    std::vector<std::string> lines;
};

// Predicts the grouping the format array should have. The lines "a;", "b" and "c" give entry 1 as
// "a;", CR LF, "b", CR LF and entry 2 as "c", CR LF: the ";" and the line break inside an entry
// are kept.
Blocks entries_of(const std::vector<Written>& written) {
    Blocks out;
    for (const Written& w : written) {
        Block b{w.block, {}};
        // Starts closed for each block, so a ";" on the last line of one block cannot draw in the
        // first line of the next.
        bool open = false;
        for (const std::string& l : w.lines) {
            if (open)
                b.entries.back().text += l + "\r\n";
            else
                b.entries.push_back({static_cast<int>(b.entries.size() + 1), l + "\r\n"});
            // The very last character decides. A line ending in a blank, as the samples'
            // "RROut(mdt,12,_RIGHT) " does, closes its entry. The test for an empty line must come
            // first because back() needs a character.
            open = !l.empty() && l.back() == ';';
        }
        out.push_back(std::move(b));
    }
    return out;
}

// Counts CR LF pairs, so an entry made of two source lines counts twice. The search resumes two
// characters on, past the pair just found.
size_t lines_written(const Blocks& blocks) {
    size_t n = 0;
    for (const Block& b : blocks)
        for (const Entry& e : b.entries)
            for (size_t p = e.text.find("\r\n"); p != std::string::npos; p = e.text.find("\r\n", p + 2)) ++n;
    return n;
}

// One leading asterisk is enough, which covers "* Header Part", "** Detail Line" and "***End Of
// File".
bool is_comment(const Entry& e) { return !e.text.empty() && e.text[0] == '*'; }

size_t non_comment_entries(const Block& b) {
    size_t n = 0;
    for (const Entry& e : b.entries) n += is_comment(e) ? 0 : 1;
    return n;
}

// Compares names without regard to case. The pointer leads into the caller's `blocks`, so that
// object must be a named one that outlives its use; null means no such block.
const Block* find_block(const Blocks& blocks, const std::string& name) {
    for (const Block& b : blocks)
        if (rt::upper(b.name) == rt::upper(name)) return &b;
    return nullptr;
}

// The counts the layout line of FirstLine gives the blocks it names.
std::vector<std::pair<std::string, int>> layout_counts(const Blocks& blocks) {
    // Stays empty when there is no FirstLine block, so callers check the size or compare the whole
    // list.
    std::vector<std::pair<std::string, int>> out;
    const Block* first = find_block(blocks, "FirstLine");
    if (!first) return out;
    for (const Entry& e : first->entries) {
        if (is_comment(e)) continue;
        // Takes a name, ":=" and digits. "HeadLines:=6" matches, while "SortedItems:=.f." has no
        // digit and does not. "PageWidth:=79" matches too, but is dropped on the next lines
        // because no block bears that name.
        static const std::regex assign(R"(([A-Za-z]+)\s*:=\s*([0-9]+))");
        for (std::sregex_iterator m(e.text.begin(), e.text.end(), assign), end; m != end; ++m)
            if (find_block(blocks, (*m)[1])) out.emplace_back((*m)[1], std::stoi((*m)[2]));
    }
    return out;
}

// An entry as the loader makes it one expression: its pieces joined.
std::string joined(std::string text) {
    // Removes the ";" together with its CR LF, three characters, until none is left, then the
    // single CR LF at the end. The pieces "A,;" and "B" become "A,B".
    for (size_t p; (p = text.find(";\r\n")) != std::string::npos;) text.erase(p, 3);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
    return text;
}

// The text without the blanks and line breaks at its end.
std::string trim_end(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// ---- The expected lines

const std::vector<Written>& counter_purchase() {
    // Written out in full instead of being put together from shared parts as the writer does it,
    // so a wrong join in the writer shows here. The raw strings use the delimiter "~" because
    // texts such as the one with "Ph.(R)" contain a bracket followed by a quote, which would end a
    // plain raw string. The line with tabs is an ordinary string, since escapes do not work in raw
    // ones.
    static const std::vector<Written> w = {
        {"FirstLine", {"{|| HeadLines:=6, ItemLines:=1, FootLines:=4, SortedItems:=.f.,Printed:=.t.}"}},
        {"HeadLines",
         {"**Header Lines",
          R"~(ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;)~",
          R"~(RROut(" "+AllTrim(RSTPRMPT)   ,10 ,_LEFT,_DS),;)~",
          R"~(RROut(" : "+AllTrim(mRstNo)   ,PageWidth()-46,_LEFT,_NORMAL))~",
          R"~(ROut(AllTrim(mAddress)+", Ph.(R)"+AllTrim(mPhone1),54,_LEFT,_NORMAL),;)~",
          "RROut(\" C.P.No\"\t\t,7 ,_LEFT,_DS),;",
          R"~(RROut(iif(mCPNO!=0,Tran(mCPNO,"9999")," ALL")+" Dt:"+DToC(mCPDT),PageWidth()-47,_LEFT,_NORMAL))~",
          "ROutUnderLine()",
          R"~(ROut("Code"            ,PageWidth()-79,_LEFT,_NORMAL),;)~",
          R"~(RROut("Product Name"   ,26,_LEFT,_NORMAL),;)~",
          R"~(RROut("Packing"        ,8 ,_LEFT,_NORMAL),;)~",
          R"~(RROut(BHPRMPT          ,10,_LEFT,_NORMAL),;)~",
          R"~(RROut("Qty."           ,10,_CENTER,_NORMAL),;)~",
          R"~(RROut("Rate"           ,9 ,_RIGHT,_NORMAL),;)~",
          R"~(RROut("Disc."          ,5 ,_RIGHT,_NORMAL),;)~",
          R"~(RROut("Amount"         ,9 ,_RIGHT,_NORMAL))~",
          "ROutUnderLine()",
          R"~(iif(!lStart,ROut("Continued From... "+Tran(oTBR:PageCount-1,"9"),19,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut(""              ,23,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut("Total b/f"     ,12,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~"}},
        {"ItemLines",
         {"** Detail Line :mQty1,mQty2", R"~(ROut(FV(PD1MSTTBL,"PDCD")      ,PageWidth()-79,_LEFT,_NORMAL),;)~",
          R"~(RROut(FV(PD1MSTTBL,"PDNAME")  ,26,_LEFT,_NORMAL),;)~",
          R"~(RROut(FV(PD1MSTTBL,"PACKING") ,8 ,_LEFT,_NORMAL),;)~",
          R"~(RROut(FV(STOCKTBL,"BHNO")     ,10,_LEFT,_NORMAL),;)~",
          R"~(RROut(mQty                    ,10,_CENTER,_NORMAL),;)~",
          R"~(RROut(Tran(mRate,"99999.99")  ,9 ,_RIGHT,_NORMAL),;)~",
          R"~(RROut(Tran(FV(STOCKTBL,"NETDISCRT"),"99.99"),5,_RIGHT,_NORMAL),;)~",
          R"~(RROut(Tran(mAmt,"99999.99")   ,9 ,_RIGHT,_NORMAL))~"}},
        // As the document gives it stored.
        {"FootLines",
         {"** Footer Line :mDiscAmt,mTaxAmt,mScAmt", R"~(ROut("-----------"            ,PageWidth(),_RIGHT,_NORMAL))~",
          R"~(ROut(iif(Finished," Items : "+Tran(TotItems,"999")+" Total : "+Trans(mTotAmt,"99999.99"),;)~",
          R"~(         "Continued on "+Str(oTBR:PageCount+1,3)),50,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(Finished," Net Amt : ","Total C/f :") ,PageWidth()-61,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(Finished,Tran(mNetAmt,"9999999.99"),Tran(mTotAmt,"9999999.99")),10,_RIGHT,_NORMAL))~",
          "ROutUnderLine()", R"~(Rout(""))~"}},
    };
    return w;
}

const std::vector<Written>& counter_sale() {
    // Differs from the purchase in the captions and cells of the columns, in the piece count of
    // the footer and in the page number, which is PageCount() here and oTBR:PageCount there.
    static const std::vector<Written> w = {
        {"FirstLine", {"{|| HeadLines:=6, ItemLines:=1, FootLines:=4, SortedItems:=.f.,Printed:=.t.}"}},
        {"HeadLines",
         {"**Header Lines", R"~(ROut(AllTrim(mName)            ,27 ,_LEFT,_EXP),;)~",
          R"~(RROut(" "+AllTrim(RSTPRMPT)   ,10 ,_LEFT,_DS),;)~",
          R"~(RROut(" : "+AllTrim(mRstNo)   ,PageWidth()-46,_LEFT,_NORMAL))~",
          R"~(ROut(AllTrim(mAddress)+", Ph.(R)"+AllTrim(mPhone1),54,_LEFT,_NORMAL),;)~",
          "RROut(\" C.S.No\"\t\t,7 ,_LEFT,_DS),;",
          R"~(RROut(iif(mCsNo!=0,Tran(mCsNo,"9999")," ALL")+" Dt:"+DToC(mCsDt),PageWidth()-47,_LEFT,_NORMAL))~",
          "ROutUnderLine()", R"~(ROut("Code"            ,10,_LEFT,_NORMAL),;)~",
          R"~(RROut("Qty."           ,9 ,_CENTER,_NORMAL),;)~",
          R"~(RROut("Product Name"   ,PageWidth()-51,_LEFT,_NORMAL),;)~",
          R"~(RROut(BHPRMPT          ,12,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(USEEXPIRY," Expiry","       "),7,_LEFT,_NORMAL),;)~",
          R"~(RROut("Amount"         ,12,_RIGHT,_NORMAL))~", "ROutUnderLine()",
          R"~(iif(!lStart,ROut("Continued From... "+Tran(PageCount()-1,"9"),19,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut(""              ,23,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut("Total b/f"     ,12,_LEFT,_NORMAL),NIL),;)~",
          R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~"}},
        // As the document gives it stored.
        {"ItemLines",
         {"** Detail Line", R"~(ROut(FV(PD1MSTTBL,"PDCD")      ,10,_LEFT,_NORMAL),;)~",
          R"~(RROut(Tran(mTabQty,"9999")    ,9 ,_CENTER,_NORMAL),;)~",
          R"~(RROut(FV(PD1MSTTBL,"PDNAME")   ,PageWidth()-51,_LEFT,_NORMAL),;)~",
          R"~(RROut(FV(STOCKTBL,"BHNO")     ,12,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(USEEXPIRY,Right(DToC(FV(STOCKTBL,"EXPIRY")),7),"       "),7,_LEFT,_NORMAL),;)~",
          R"~(RROut(Tran(mAmt," 9999999.99"),12,_RIGHT,_NORMAL))~"}},
        {"FootLines",
         {"** Footer Line", R"~(ROut("-----------"            ,PageWidth(),_RIGHT,_NORMAL))~",
          R"~(ROut(iif(Finished," Items : "+Tran(TotItems,"999")+" Pcs : "+Tran(mTotPcs,"9999")+" Total : "+Trans(mTotAmt,"99999.99"),;)~",
          R"~(         "Continued on "+Str(PageCount()+1,3)),50,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(Finished," Net Amt.: ","Total C/f : ") ,PageWidth()-61,_LEFT,_NORMAL),;)~",
          R"~(RROut(iif(Finished,Tran(mNetAmt,"9999999.99"),Tran(mTotAmt,"9999999.99")),10,_RIGHT,_NORMAL))~",
          "ROutUnderLine()", R"~(Rout(""))~"}},
    };
    return w;
}

// The header of the stock entries: the lines that both formats share
// around the party rows (`party`) and the caption row (`captions`).
std::vector<std::string> stock_header(const std::vector<std::string>& party, const std::vector<std::string>& captions) {
    // The common part holds the top bar, six rows of company details and the rule above the party
    // rows; after those come the matching rule, the captions and the bottom bar.
    std::vector<std::string> h = {
        R"~(ROut(""),BarOut(_TLCBAR),BarOut(_HZBAR,PageWidth()-2),BarOut(_TRCBAR))~",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        R"~(RROut("C.S.T.  : "+mcstno,Pagewidth()-50,_LEFT),;)~",
        R"~(RROut(iif(STKSR=="L","Sample Distribution",iif(STKSR=="U","Surplus",iif(STKSR=="H","Shortage",iif(STKSR=="B","Brk/Exp.Details","Hold-Release")))),19,_CENTER,_UL),;)~",
        R"~(RROut("",6),;)~",
        R"~(RROut("PHONE:",6),;)~",
        R"~(RROut("(O) "+mphone1,17),;)~",
        "BarOut(_BAR)",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        R"~(RROut(PadR(Alltrim(RSTPRMPT)+" No:",8)+mrstno,Pagewidth()-50),;)~",
        R"~(RROut("",25),;)~",
        R"~(RROut("",6),;)~",
        R"~(RROut("(R) "+mresphone,17),;)~",
        "BarOut(_BAR)",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        R"~(RROut(IIF(Empty(MLICNO),"",PadR(AllTrim(DRUGLICNO),8)+": "+mlicno),Pagewidth()-50),;)~",
        R"~(RROut("",25),;)~",
        R"~(RROut(IIF(Empty(MFAX),"","FAX NO."),7),;)~",
        "RROut(MFAX,16),;",
        "BarOut(_BAR)",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        "RROut(AllTrim(mname),(Pagewidth()-3)/2,_CENTER,_EXP),;",
        R"~(RROut("",1),;)~",
        "BarOut(_BAR)",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        "RROut(AllTrim(maddress1)+AllTrim(MADDRESS2),Pagewidth()-2,_CENTER),;",
        "BarOut(_BAR)",
        R"~(ROut(""),;)~",
        "BarOut(_BAR),;",
        R"~(RROut(AllTrim(MSTATION)+"-"+AllTrim(MPIN),Pagewidth()-2,_CENTER),;)~",
        "BarOut(_BAR)",
        R"~(Rout(""),BarOut(_LMCONNECT),Barout(_HZBAR,Pagewidth()-38),BarOut(_TBAR),BarOut(_HZBAR,35),BarOut(_RMCONNECT))~",
    };
    // The party rows must stand between the two rules, whose T-pieces open and close the middle
    // bar. Left of that bar both have PageWidth()-38: a rule in one piece, a party row as 4 plus
    // PageWidth()-42. Right of it both have 35, as 12+23 in the first two rows and 9+10+5+11 in
    // the third.
    h.insert(h.end(), party.begin(), party.end());
    h.push_back(
        R"~(Rout(""),BarOut(_LMCONNECT),Barout(_HZBAR,Pagewidth()-38),BarOut(_INVTBAR),BarOut(_HZBAR,35),BarOut(_RMCONNECT))~");
    h.insert(h.end(), captions.begin(), captions.end());
    h.push_back(R"~(ROut(""),BarOut(_BLCBAR),BarOut(_HZBAR,Pagewidth()-2),BarOut(_BRCBAR))~");
    return h;
}

// Shared by both stock formats, the comment line included. It is built at start-up, before the
// function-local lists that copy it are made on their first use.
const std::vector<std::string> kStockFirstLine = {
    "* Header Part : Stock Location Transfer",
    "{||PageHeader:=12,DetailLine:=1,PageFooter:=4,PageWidth:=79,PageLength:=36}"};

const std::vector<Written>& sample_distribution() {
    // Two lines lack the ";" that a reader might expect: the one with the number in the first
    // party row, and the one with `mdt` in the detail. The closing bar and the quantity that
    // follow therefore become entries of their own. The expectation keeps both as they are
    // written.
    static const std::vector<Written> w = {
        {"FirstLine", kStockFirstLine},
        {"PageHeader", stock_header(
                           {
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("M/s ",4,_LEFT,_EMPH_DS),;)~",
                               "RROut(AllTrim(maname),Pagewidth()-42,_LEFT,_EMPH_DS),;",
                               "BarOut(_BAR),;",
                               R"~(RROut("No. ",12,_LEFT,_EMPH_DS),;)~",
                               "RROut(MSSERIES+padr(mseqno,6),23)",
                               "BarOut(_BAR)",
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("",4),;)~",
                               "RROut(maadd1,Pagewidth()-42,_LEFT,_EMPH),;",
                               "BarOut(_BAR),;",
                               R"~(RROut("Date",12,_LEFT,_EMPH_DS),;)~",
                               "RROut(DToC(mDATE),23),;",
                               "BarOut(_BAR)",
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("",4),;)~",
                               R"~(RROut(AllTrim(maadd2)+" "+AllTrim(mastation),Pagewidth()-42,_LEFT,_EMPH),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("Doc No.",9,_LEFT,_EMPH_DS),;)~",
                               "RROut(mDocNo,10),;",
                               R"~(RROut(" Dt. ",5,_LEFT,_EMPH_DS),;)~",
                               "RROut(DToC(mDocdate),11),;",
                               "BarOut(_BAR)",
                           },
                           {
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("Sno",4),;)~",
                               R"~(RROut("PRODUCT.",30),;)~",
                               R"~(RROut("Packing",8),;)~",
                               "RROut(BTNAME,10),;",
                               R"~(RROut("M.R.P.",9,_RIGHT),;)~",
                               R"~(RROut("Expiry",12,_RIGHT),;)~",
                               R"~(RROut("Qty.+F/R",10,_CENTER),;)~",
                               "BarOut(_BAR)",
                           })},
        // As the document gives it stored.
        {"DetailLine",
         {R"~(ROut("",1),;)~", "RROut(padr(sno,3),4),;", R"~(RROut(FV(PRODTBL,"pdname"),30),;)~", "RROut(mpack,8),;",
          R"~(RROut(FV(STOCKTBL,"STbhno"),10),;)~", R"~(RROut(Tran(mrp,"999999.99"),9,_RIGHT),;)~",
          "RROut(mdt,12,_RIGHT) ", "RROut(mqty,10,_CENTER)"}},
        {"PageFooter",
         {R"~(ROut(""))~",
          R"~(ROut(IIF(madtaxamt!=0,iif(madtaxamt>0," Add Tax Amount","Less Tax Amount")+tran(abs(madtaxamt),"99999999999.99"),""),30,_CENTER))~",
          R"~(ROut("Total Items:"+Trans(totitems,"999"),16,_LEFT),;)~",
          R"~(RROut("Total Qty:"+Trans(mtotqty,"999999.99"),20),;)~", R"~(RROut("",30))~", R"~(ROut(""))~"}},
    };
    return w;
}

const std::vector<Written>& stock_adjustment() {
    // The party cells are empty but keep the widths of the sample format, so the bars stay in
    // line. Quantity and amount take the place of expiry and quantity, and here the detail lines
    // all run on with ";", which makes the detail a single entry.
    static const std::vector<Written> w = {
        {"FirstLine", kStockFirstLine},
        {"PageHeader", stock_header(
                           {
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut(" ",4,_LEFT,_EMPH_DS),;)~",
                               R"~(RROut("",Pagewidth()-42,_LEFT,_EMPH_DS),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("No. ",12,_LEFT,_EMPH_DS),;)~",
                               "RROut(MSSERIES+padr(mseqno,6),23)",
                               "BarOut(_BAR)",
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("",4),;)~",
                               R"~(RROut("",Pagewidth()-42,_LEFT,_EMPH),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("Date",12,_LEFT,_EMPH_DS),;)~",
                               "RROut(DToC(mDATE),23),;",
                               "BarOut(_BAR)",
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("",4),;)~",
                               R"~(RROut("",Pagewidth()-42,_LEFT,_EMPH),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("",9,_LEFT,_EMPH_DS),;)~",
                               R"~(RROut("",10),;)~",
                               R"~(RROut("",5,_LEFT,_EMPH_DS),;)~",
                               R"~(RROut("",11),;)~",
                               "BarOut(_BAR)",
                           },
                           {
                               R"~(ROut(""),;)~",
                               "BarOut(_BAR),;",
                               R"~(RROut("Sno",4),;)~",
                               R"~(RROut("PRODUCT.",30),;)~",
                               R"~(RROut("Packing",8),;)~",
                               "RROut(BTNAME,10),;",
                               R"~(RROut("M.R.P.",9,_RIGHT),;)~",
                               R"~(RROut("Qty.+F/R",10,_CENTER),;)~",
                               R"~(RROut(" A M O U N T",12,_RIGHT),;)~",
                               "BarOut(_BAR)",
                           })},
        {"DetailLine",
         {R"~(ROut("",1),;)~", "RROut(padr(sno,3),4),;", R"~(RROut(FV(PRODTBL,"pdname"),30),;)~", "RROut(mpack,8),;",
          R"~(RROut(FV(STOCKTBL,"STbhno"),10),;)~", R"~(RROut(Tran(mrp,"999999.99"),9,_RIGHT),;)~",
          "RROut(mqty,10,_CENTER),;", R"~(RROut(Tran(value,"999999999.99"),12,_RIGHT))~"}},
        {"PageFooter",
         {R"~(ROut(""))~",
          R"~(ROut(IIF(madtaxamt!=0,iif(madtaxamt>0," Add Tax Amount","Less Tax Amount")+tran(abs(madtaxamt),"99999999999.99"),""),30,_CENTER))~",
          R"~(ROut("Total Items:"+Trans(totitems,"999"),16,_LEFT),;)~",
          R"~(RROut("Total Qty:"+Trans(mtotqty,"999999.99"),20),;)~",
          R"~(RROut(iif(mtotamt>0,"Total Amount :"+Trans(mtotamt,"999999999.99"),""),30))~", R"~(ROut(""))~"}},
    };
    return w;
}

// ---- The format store's writer

// What UPDATEFORMAT was handed, when the test stands in for it.
struct Save {
    // The arguments in the order they were passed: code, format number and format array.
    std::vector<Value> args;
};
// One list for the whole test program, held in a function so that it exists at first use. It
// carries over from test to test and must be cleared before something is counted.
std::vector<Save>& saves() {
    static std::vector<Save> s;
    return s;
}
Value STANDIN_UPDATEFORMAT(rt::Args a) {
    // Copies the arguments out, as the list passed in belongs to the call.
    saves().push_back({std::vector<Value>(a.begin(), a.end())});
    return Value(true);
}

// The program's UPDATEFORMAT, or this test's stand-in when the program
// has none yet; true for the stand-in.
bool stand_in_for_the_store() {
    static const bool stand_in = [] {
        if (rt::is_function("UPDATEFORMAT"_sym)) return false;
        rt::register_function("UPDATEFORMAT", &STANDIN_UPDATEFORMAT, 3, 4);
        return true;
    }();
    return stand_in;
}

// Gives each test an open format table and a known store. Tests either send a writer directly
// through written_by, or go through format_of and create, then look at what was saved with
// expect_saved or expect_kept.
class DefaultFormats : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        stand_in = stand_in_for_the_store();
        saves().clear();
        table = rt::ref_cast<FORMAT>(make_server("FORMAT", Value(2)));
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // is why TearDown tests `table` for null.
        ASSERT_TRUE(table && table->used());
    }
    void TearDown() override {
        // The table is closed before the base fixture takes down what it was opened on.
        if (table) table->CLOSE();
        TablesFixture::TearDown();
    }

    // The lines a writer writes into a fresh format array.
    Blocks written_by(const char* method, rt::Args args = {}) {
        // Plays the part of create_default_format: it declares FMTARRAY, sends the writer and
        // reads the variable while the frame still stands. Nothing reaches the store, so a writer
        // can be tested apart from choice and saving.
        rt::dyn::PrivateFrame frame;
        frame.declare("FMTARRAY"_sym, Value(rt::Array()));
        EXPECT_TRUE(rt::is_true(rt::send(*table, rt::Symbol(method), args))) << method;
        return shape(rt::dyn::get("FMTARRAY"_sym));
    }

    // A format of the document type with two lines of its own, the table
    // left on its master row; its number.
    int32_t format_of(const char* code, const char* edition) {
        // Any edition text other than "QX" counts as the first edition; the tests use "KN" for it.
        set_sys("PACKAGE"_sym, Value(edition));
        const int32_t id = table->APPENDRECORD(Value(code), Value("MAIN COUNTER"), Value(""), Value(0));
        table->COMMITANDUNLOCK();
        // The master row's record is remembered because adding the two lines moves the table.
        // CREATEFMT reads code and number from the current row, so the table has to be taken back
        // there before returning.
        const long master = table->recno();
        for (int line = 1; line <= 2; ++line) {
            add(*table, {{"FMTID", Value(id)},
                         {"FMTSR", Value(code)},
                         {"FMTBLOCK", Value("HeadLines")},
                         {"FMTLINENO", Value(line)},
                         {"FMTLINEINO", Value(1)},
                         {"FMTLINE", Value("ROut(\"OLD " + std::to_string(line) + "\")")}});
        }
        table->go_to(master);
        return id;
    }

    // The lines stored for the format as "block|line number|text" in the
    // order of the line index, pieces joined, without the blanks and line
    // break at the end.
    std::vector<std::string> stored_lines(int32_t id) {
        // Reads through a second server in the order of FMT_CD, so the position of `table` on its
        // master row is not disturbed.
        auto t = make_server("FORMAT", Value(true), Value("FMT_CD"));
        std::vector<std::string> out;
        std::string key;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            if (t->get("FMTID"_sym).as_int() != id) continue;
            // The key joins block and line number, for example "HeadLines|2". Pieces of one long
            // line share the key, and the index order brings them together, so comparing with the
            // previous key is enough to join them.
            const std::string k = rt::alltrim(text(*t, "FMTBLOCK")) + "|" + shown(t->get("FMTLINENO"_sym));
            // Every piece but the last fills the field.
            const std::string piece = text(*t, "FMTLINE");
            if (k == key && !out.empty())
                out.back() += piece;
            else
                out.push_back(k + "|" + piece);
            key = k;
        }
        t->CLOSE();
        // Trimming waits until the pieces are joined. Done piece by piece, it would lose blanks
        // that belong in the middle of a line.
        for (std::string& line : out) line = trim_end(line);
        return out;
    }

    // CREATEFMT on the format; TRUE is its answer every time.
    void create(const Value& variant = {}) {
        // Sends the message with no argument at all when there is no variant, so both forms of the
        // call are covered.
        EXPECT_TRUE(rt::is_true(variant.is_nil() ? rt::send(*table, "CREATEFMT"_sym)
                                                 : rt::send(*table, "CREATEFMT"_sym, {variant})));
    }

    // The format was saved with exactly these blocks, with no question.
    void expect_saved(const char* code, int32_t id, const Blocks& blocks) {
        if (stand_in) {
            // The size is asserted first, since the next line takes element 0.
            ASSERT_EQ(saves().size(), 1u);
            const std::vector<Value>& a = saves()[0].args;
            ASSERT_EQ(a.size(), 3u) << "no ask flag";
            EXPECT_EQ(rt::string_or_empty(a[0]), code);
            EXPECT_EQ(a[1].as_int(), id);
            EXPECT_EQ(shape(a[2]), blocks);
            return;
        }
        std::vector<std::string> want;
        for (const Block& b : blocks)
            for (const Entry& e : b.entries)
                want.push_back(b.name + "|" + std::to_string(e.number) + "|" + trim_end(e.text));
        std::vector<std::string> got = stored_lines(id);
        // Both sides are sorted because the index order need not be the order of writing, and as
        // text "HeadLines|10" comes before "HeadLines|2" anyway. The keys still tie every text to
        // its block and number.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, want);
    }

    // Nothing was saved: the format keeps its own two lines.
    void expect_kept(int32_t id) {
        if (stand_in) {
            EXPECT_TRUE(saves().empty());
        }
        // Checked with either store: the two old lines must be the whole of the format, so an
        // emptied format fails just as an overwritten one does.
        EXPECT_EQ(stored_lines(id),
                  (std::vector<std::string>{R"~(HeadLines|1|ROut("OLD 1"))~", R"~(HeadLines|2|ROut("OLD 2"))~"}));
    }

    // True when UPDATEFORMAT is this test's own, which records the call and stores nothing.
    bool stand_in = false;
    rt::Ref<FORMAT> table;
};

}  // namespace createfmt_test

namespace createfmt_test {

// ---- The writers

TEST_F(DefaultFormats, EachWriterWritesItsBlocksLineByLine) {
    struct Case {
        const char* method;
        const std::vector<Written>& expected;
        // Source lines over all blocks. For the sale that is 1 + 19 + 7 + 8 = 35, for the samples
        // 2 + 75 + 8 + 6 = 91. It is a check apart from the grouping into entries.
        size_t lines;
    };
    const Case cases[] = {
        {"CREATECSFMT", counter_sale(), 35},      {"CREATEQXFMT", counter_sale(), 35},
        {"CREATECPFMT", counter_purchase(), 39},  {"CREATESAMPLEFMT", sample_distribution(), 91},
        {"CREATEADJFMT", stock_adjustment(), 91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const Blocks got = written_by(c.method);
        const Blocks want = entries_of(c.expected);
        // Fatal, because the loop below indexes `got` by the size of `want`.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(want[i].name);
            EXPECT_EQ(got[i].name, want[i].name);
            EXPECT_EQ(got[i].entries, want[i].entries);
        }
        EXPECT_EQ(lines_written(got), c.lines);
    }
    // Neither the stationery nor an argument changes the lines.
    table->APPENDRECORD(Value("CS"), Value("PRE-PRINTED"), Value(""), Value(1));
    // The new row has stationery 1 and is now the current one, so the sends below would show it if
    // a writer looked at the row.
    table->COMMITANDUNLOCK();
    EXPECT_EQ(written_by("CREATECSFMT", {Value("x")}), entries_of(counter_sale()));
    EXPECT_EQ(written_by("CREATEADJFMT"), entries_of(stock_adjustment()));
}

TEST_F(DefaultFormats, TheLayoutLineCountsTheRowsOfTheCounterDocuments) {
    for (const char* method : {"CREATECSFMT", "CREATECPFMT"}) {
        SCOPED_TRACE(method);
        const Blocks got = written_by(method);
        const auto counts = layout_counts(got);
        // HeadLines, ItemLines and FootLines. The other two assignments of the layout line have
        // logical values and are not counted.
        ASSERT_EQ(counts.size(), 3u);
        // The dereference needs no null test: layout_counts lists a name just when find_block has
        // found its block.
        for (const auto& [block, count] : counts)
            EXPECT_EQ(non_comment_entries(*find_block(got, block)), static_cast<size_t>(count)) << block;
    }
    // The stock entries keep the layout line they have always had: its
    // header count is not that of the header's 15 entries (14 rows, the
    // number row's closing bar an entry of its own), nor, for samples, the
    // detail count that of the detail's two entries.
    for (const auto& [method, details] : {std::pair{"CREATESAMPLEFMT", 2u}, std::pair{"CREATEADJFMT", 1u}}) {
        SCOPED_TRACE(method);
        const Blocks got = written_by(method);
        // PageWidth and PageLength are numbers in the same layout line but name no block, so they
        // are not in the list.
        EXPECT_EQ(layout_counts(got),
                  (std::vector<std::pair<std::string, int>>{{"PageHeader", 12}, {"DetailLine", 1}, {"PageFooter", 4}}));
        EXPECT_EQ(non_comment_entries(*find_block(got, "PageHeader")), 15u);
        EXPECT_EQ(non_comment_entries(*find_block(got, "DetailLine")), details);
        EXPECT_EQ(non_comment_entries(*find_block(got, "PageFooter")), 4u);
    }
}

TEST_F(DefaultFormats, EveryEntryCompilesAsOneExpression) {
    // CREATEQXFMT is left out because it is entered with the same function as CREATECSFMT.
    for (const char* method : {"CREATECSFMT", "CREATECPFMT", "CREATESAMPLEFMT", "CREATEADJFMT"}) {
        for (const Block& b : written_by(method)) {
            for (const Entry& e : b.entries) {
                if (is_comment(e)) continue;
                // The text is compiled but not evaluated, so the variables and tables it names
                // need not exist. Joining first matters, as a piece that ends in a comma is no
                // expression by itself.
                EXPECT_NO_THROW(rt::compile(joined(e.text))) << method << " " << b.name << " " << e.number;
            }
        }
    }
}

TEST_F(DefaultFormats, TheStockEntryTitleFollowsTheSeriesLetter) {
    // The title cell of the header's second row, evaluated by itself.
    const Blocks written = written_by("CREATESAMPLEFMT");
    // `written` is a named object because `header` and `row` point into it until the end of the
    // test.
    const Block* header = find_block(written, "PageHeader");
    ASSERT_NE(header, nullptr);
    // Index 1 is the second entry, which follows the top bar.
    const std::string& row = header->entries.at(1).text;
    const size_t from = row.find("RROut(iif(STKSR"), to = row.find(",19,_CENTER,_UL)");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // Cuts out the first argument of the RROut. The 6 is the length of "RROut(", and the cut ends
    // before the comma that opens the width 19, leaving just the nested iif as an expression that
    // can be evaluated.
    rt::Ref<rt::Block> title = rt::compile(row.substr(from + 6, to - from - 6));
    // The four known letters are upper case. Everything else falls to the last branch: an empty or
    // blank series, an unlisted letter, and the lower case "l".
    const std::pair<const char*, const char*> cases[] = {
        {"L", "Sample Distribution"}, {"U", "Surplus"},      {"H", "Shortage"},     {"B", "Brk/Exp.Details"},
        {"", "Hold-Release"},         {"D", "Hold-Release"}, {"l", "Hold-Release"}, {" ", "Hold-Release"},
    };
    for (const auto& [letter, shown_title] : cases) {
        // A new frame for each letter; the block is compiled once and looks STKSR up when it is
        // evaluated.
        rt::dyn::PrivateFrame frame;
        frame.declare("STKSR"_sym, Value(letter));
        EXPECT_EQ(rt::string_or_empty(title->eval({})), shown_title) << "'" << letter << "'";
    }
}

TEST_F(DefaultFormats, TheStationeryTypesArePlainAndPrePrinted) {
    Value types = rt::send(*table, "GETFMTTYPE"_sym);
    // Turns the list into plain pairs so that a whole comparison covers order, captions and
    // numbers.
    auto pairs = [](const Value& v) {
        std::vector<std::pair<std::string, int>> out;
        for (const Value& p : v.array_value())
            out.emplace_back(rt::string_or_empty(p.array_value().get(1)),
                             static_cast<int>(p.array_value().get(2).as_int()));
        return out;
    };
    const std::vector<std::pair<std::string, int>> want = {{"Plain", 0}, {"Pre-Printed", 1}};
    EXPECT_EQ(pairs(types), want);
    // A new list each time: changing one leaves the next as it was.
    types.array_value().get(1).array_value().at(1) = Value("Changed");
    // Would read "Changed" in the first pair if the method handed out one shared list.
    EXPECT_EQ(pairs(rt::send(*table, "GETFMTTYPE"_sym)), want);
    // Any stationery but 0 is described as pre-printed.
    table->APPENDRECORD(Value("SL"), Value("SAMPLES"), Value(""), Value(2));
    // Stationery 2 is not in the list of types, which makes it the value that tests the "any but
    // 0" rule.
    table->COMMITANDUNLOCK();
    EXPECT_EQ(rt::string_or_empty(access(*table, "FMTTYPEDESC")), "Pre-Printed");
}

// ---- CREATEFMT

TEST_F(DefaultFormats, CreatingAFormatSavesWhatItsWriterWrote) {
    struct Case {
        const char* code;
        const char* edition;
        const std::vector<Written>& expected;
    };
    // Between them the cases take one code for each writer this group registers through the
    // tables, and all four codes that lead to the adjustment format.
    const Case cases[] = {
        {"CS", "QX", counter_sale()},     {"CP", "QX", counter_purchase()}, {"SL", "KN", sample_distribution()},
        {"HR", "KN", stock_adjustment()}, {"SU", "KN", stock_adjustment()}, {"EB", "KN", stock_adjustment()},
        {"HD", "KN", stock_adjustment()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The records of the previous round must go, because expect_saved wants exactly one call
        // and the status log is compared whole.
        saves().clear();
        status_log().clear();
        const int32_t id = format_of(c.code, c.edition);
        create();
        expect_saved(c.code, id, entries_of(c.expected));
        // Two entries: the text set when the creation starts and the empty one that clears the bar
        // at its end.
        EXPECT_EQ(status_log(), (std::vector<std::string>{"0:Creating Format", "0:"}));
        // The format array lived only while the format was made.
        EXPECT_FALSE(rt::dyn::exists("FMTARRAY"_sym));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DefaultFormats, ATypeWithoutAWriterKeepsItsLines) {
    // Types the running edition does not know, in either case (codes are
    // compared as they stand), and types whose writer the program lacks.
    std::vector<std::pair<const char*, const char*>> cases = {
        {"ZZ", "QX"}, {"ZZ", "KN"}, {"cs", "QX"}, {"SL", "QX"}, {"HD", "QX"}, {"CS", "KN"}, {"C", "QX"}, {"", "KN"},
    };
    // These two lists repeat the codes of the tables in createfmt.cpp. "SI", "PI" and "SR" are
    // left out of the first edition's list because choosing for them would open a box.
    const char* second[] = {"CS", "CP", "PK", "PO", "SR", "RC", "SI", "NA", "PF", "PR",
                            "PL", "PI", "VS", "CH", "WR", "WL", "WS", "WK", "SO"};
    const char* first[] = {"PK", "OF", "OG", "SH", "PR", "RC", "VS", "RL", "CH", "LC", "SL", "HR", "SU", "EB", "HD"};
    // Adds a code to the cases when the class has no method of the chosen name. A code drops out
    // by itself once its writer is registered, so the lists need no change then.
    for (const char* code : second)
        if (!rt::is_method(*table, rt::Symbol(formats::choose_default_writer(code, true, Value()).method)))
            cases.emplace_back(code, "QX");
    for (const char* code : first)
        if (!rt::is_method(*table, rt::Symbol(formats::choose_default_writer(code, false, Value()).method)))
            cases.emplace_back(code, "KN");
    for (const auto& [code, edition] : cases) {
        SCOPED_TRACE(std::string(code) + " " + edition);
        saves().clear();
        status_log().clear();
        const int32_t id = format_of(code, edition);
        // A variant is passed along to show that an argument does not cause a save where there is
        // no writer.
        create(Value("V"));
        expect_kept(id);
        // The status text is set before the writer is looked for, so it appears and is cleared
        // even though nothing is written.
        EXPECT_EQ(status_log(), (std::vector<std::string>{"0:Creating Format", "0:"}));
        EXPECT_FALSE(rt::dyn::exists("FMTARRAY"_sym));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(DefaultFormats, EachEditionSendsTheWriterOfItsTable) {
    struct Case {
        const char* code;
        bool second;
        const char* method;
        // Nil where the writer is to be sent without an argument.
        Value argument;
    };
    // Given to every case, while just the two "VS" rows expect it back. The nil arguments of the
    // others show that it is not passed on to them.
    const Value variant("2");
    const Case cases[] = {
        {"CS", true, "CREATEQXFMT", {}},
        {"CP", true, "CREATECPFMT", {}},
        {"PK", true, "CCREATEPKFMT", {}},
        {"PO", true, "CREATEPOFMT", {}},
        {"SR", true, "CREATESRFMT", {}},
        {"RC", true, "CCREATERCFMT", {}},
        {"SI", true, "CCREATESIFMT", {}},
        {"PF", true, "CCREATESIFMT", {}},
        {"NA", true, "CREATENAFMT", {}},
        {"PR", true, "CCREATEPRFMT", Value("T")},
        {"PL", true, "CCREATEPRFMT", Value("M")},
        {"PI", true, "CREATEPIFMT", {}},
        {"VS", true, "CCREATEVSFMT", variant},
        {"CH", true, "CCREATECHQUEFMT", {}},
        {"WR", true, "CREATECNFMT", Value("o")},
        {"WL", true, "CREATECNFMT", Value("m")},
        {"WS", true, "CREATECMFMT", {}},
        {"WK", true, "CREATEPKFMT", {}},
        {"SO", true, "CREATEFMTSORD", {}},
        {"PK", false, "CREATEPKFMT", {}},
        {"OF", false, "CREATEFMTORD", {}},
        {"OG", false, "CREATEFMTSORD", {}},
        {"SH", false, "CREATEFMTSCH", {}},
        {"PR", false, "CREATECNFMT", Value("t")},
        {"RC", false, "CREATERCFMT", {}},
        {"VS", false, "CREATEVSFMT", variant},
        {"RL", false, "CREATEREMLETFMT", {}},
        {"CH", false, "CREATECHQUEFMT", {}},
        {"LC", false, "CREATESTKLOCFMT", {}},
        {"SL", false, "CREATESAMPLEFMT", {}},
        {"HR", false, "CREATEADJFMT", {}},
        {"SU", false, "CREATEADJFMT", {}},
        {"EB", false, "CREATEADJFMT", {}},
        {"HD", false, "CREATEADJFMT", {}},
        {"SL", true, "", {}},
        {"OF", true, "", {}},
        {"WS", false, "", {}},
        {"sl", false, "", {}},
    };
    for (const Case& c : cases) {
        const formats::DefaultChoice got = formats::choose_default_writer(c.code, c.second, variant);
        EXPECT_EQ(got.method, c.method) << c.code << (c.second ? " QX" : " KN");
        // Nil is dealt with apart from the comparison: both must be nil, or neither and then
        // exactly equal, so a letter in the wrong case fails.
        const bool same = got.argument.is_nil() ? c.argument.is_nil()
                                                : !c.argument.is_nil() && rt::exact_equal(got.argument, c.argument);
        EXPECT_TRUE(same) << c.code << (c.second ? " QX" : " KN");
    }
}

// ---- The variant boxes of the first edition

}  // namespace createfmt_test

namespace createfmt_test {

// Runs the choice with the first edition's boxes answered by a robot. It inherits the table
// fixture and adds the window classes the box is made of.
class VariantBoxes : public DefaultFormats {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        DefaultFormats::SetUp();
        ui::register_classes();
        // The box is opened over the main window variable; it is set to nil here so that no window
        // left by another test is used.
        GOMAINWINDOW = Value();
    }

    // The box that asks for the variant: its caption, label, sizes and
    // choices; then the script answers it.
    formats::DefaultChoice ask(const char* code, const std::string& label, int label_width,
                               const std::vector<std::string>& choices,
                               std::function<void(gui::test::Dialog&)> answer) {
        // The handler must be in place before the choice is made, since the box is modal and the
        // call does not return until it is answered. It captures by reference, which holds because
        // it runs while this function is still active.
        robot.on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [&](gui::test::Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Default Format");
            EXPECT_EQ(d.control("CTEXT").caption(), label);
            EXPECT_EQ(d.control("CTEXT").size(), (gui::Size{label_width, 18}));
            EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{200, 22}));
            // The hidden second button is the "&Ok" alone rule of the box.
            EXPECT_FALSE(d.control("PBEXIT").visible());
            EXPECT_TRUE(d.control("PBOK").visible());
            std::vector<std::string> shown_items;
            for (const auto& item : dynamic_cast<gui::LISTBOX&>(d.control("CONTROL")).items())
                shown_items.push_back(item.text);
            EXPECT_EQ(shown_items, choices);
            // In all three boxes the default code belongs to the first choice, so the text shown
            // at the start must be the first item.
            EXPECT_EQ(d.text("CONTROL"), choices.front());
            answer(d);
        });
        formats::DefaultChoice got = formats::choose_default_writer(code, false, Value());
        // Fails when no box appeared, in which case the checks in the handler would have been
        // skipped without a word.
        EXPECT_TRUE(robot.all_expectations_met());
        return got;
    }
};

auto pick(const char* item) {
    // Captures the pointer by value, so the returned function can outlive this call; the texts
    // passed in are literals.
    return [item](gui::test::Dialog& d) {
        d.select("CONTROL", item);
        d.click("PBOK");
    };
}
void close_box(gui::test::Dialog& d) { d.close(); }

// Folds method and argument into one text, such as "CREATESIFMT(O)". A nil argument leaves the
// brackets empty, as in "CREATECMFMT()".
std::string writer_text(const formats::DefaultChoice& c) {
    return c.method + "(" + (c.argument.is_string() ? rt::string_or_empty(c.argument) : "") + ")";
}



TEST_F(VariantBoxes, TheInvoiceTypeChoosesTheSalesInvoiceWriter) {
    set_sys("WSALEPRMPT"_sym, Value("Wholesale Bill"));
    set_sys("DISTPRMPT"_sym, Value("Stockist"));
    // The first two captions come from the settings, the third is fixed. The robot selects by
    // caption, while the writer receives the code that belongs to it.
    const std::vector<std::string> kinds = {"Wholesale Bill", "Stockist", "Transfer Out"};
    EXPECT_EQ(writer_text(ask("SI", "Invoice Type", 80, kinds, pick("Transfer Out"))), "CREATESIFMT(O)");
    EXPECT_EQ(writer_text(ask("SI", "Invoice Type", 80, kinds, pick("Stockist"))), "CREATESIFMT(S)");
    EXPECT_EQ(writer_text(ask("SI", "Invoice Type", 80, kinds, pick("Wholesale Bill"))), "CREATECMFMT()");
    // Closed without "&Ok": the wholesale invoice all the same.
    EXPECT_EQ(writer_text(ask("SI", "Invoice Type", 80, kinds,
                              [](gui::test::Dialog& d) {
                                  // Another item is selected before closing, to show that a
                                  // selection without "&Ok" does not count.
                                  d.select("CONTROL", "Transfer Out");
                                  d.close();
                              })),
              "CREATECMFMT()");
    // Captions not set: the settings' own defaults.
    set_sys("WSALEPRMPT"_sym, Value("   "));
    // One setting is blank and the other empty; both must lead to the built-in captions.
    set_sys("DISTPRMPT"_sym, Value(""));
    EXPECT_EQ(writer_text(ask("SI", "Invoice Type", 80, {"Wholesale", "Distribution", "Transfer Out"}, close_box)),
              "CREATECMFMT()");
}

TEST_F(VariantBoxes, ThePurchaseAndNoteTypesChooseTheArgument) {
    const std::vector<std::string> purchase = {"Purchase", "Transfer In"};
    // Here both answers send the same writer and differ in its argument, unlike the sales invoice,
    // where the first kind changes the writer.
    EXPECT_EQ(writer_text(ask("PI", "Invoice Type", 80, purchase, pick("Transfer In"))), "CREATEPRFMT(I)");
    EXPECT_EQ(writer_text(ask("PI", "Invoice Type", 80, purchase, pick("Purchase"))), "CREATEPRFMT(P)");
    EXPECT_EQ(writer_text(ask("PI", "Invoice Type", 80, purchase, close_box)), "CREATEPRFMT(P)");
    const std::vector<std::string> notes = {"Cr/Dr Note", "Replacement Note"};
    EXPECT_EQ(writer_text(ask("SR", "Cr/Dr Note Type", 100, notes, pick("Replacement Note"))), "CREATECNFMT(m)");
    EXPECT_EQ(writer_text(ask("SR", "Cr/Dr Note Type", 100, notes, pick("Cr/Dr Note"))), "CREATECNFMT(o)");
    // Closing gives the same result as choosing the first item, because that item's code is the
    // default.
    EXPECT_EQ(writer_text(ask("SR", "Cr/Dr Note Type", 100, notes, close_box)), "CREATECNFMT(o)");
}

TEST_F(VariantBoxes, TheSecondEditionAsksNothing) {
    // No box is expected: one would fail the test as unanswered.
    EXPECT_EQ(writer_text(formats::choose_default_writer("SI", true, Value())), "CCREATESIFMT()");
    // The same three codes that open a box in the first edition come straight from the table here,
    // with no argument.
    EXPECT_EQ(writer_text(formats::choose_default_writer("SR", true, Value())), "CREATESRFMT()");
    EXPECT_EQ(writer_text(formats::choose_default_writer("PI", true, Value())), "CREATEPIFMT()");
}

}  // namespace createfmt_test
