// The DPL printers "DMX" and "ARG" of the label device: their print
// routines and default label files. A DPL record is one row: rotation, font
// or bar-code type, two multipliers or bar widths, size or bar height, then
// row and column in four digits each, then the data.
#include <string>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "trade/labels/labeldevice.h"
#include "util/files.h"

using rt::Value;

namespace labeldpl_cpp {

// Prints labels on the two DPL printer types and writes their default label files. The files hold
// runtime code: header and footer lines send commands through oTbr:QOut, and each detail line is a
// block that sets font, size, orientation and position, then gives the data as its last value. For
// printing, side_by_side receives a row routine, which reads those variables back, builds the
// fixed 15-character record head and emits it with the data behind it. The variable names in the
// files and in the row routines must therefore change together.
const char* const kDplDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";
// The system commands of the header lines start with STX.
const std::string kDplStx = "\x02";

// Makes a format line that sends a fixed text: D11 becomes oTbr:QOut("D11"). The text goes between
// the quotes unescaped, so it must hold no double quote. Footer lines that compute the quantity
// are written out in full, since their argument is an expression.
std::string dpl_qout(const std::string& text) { return "oTbr:QOut(\"" + text + "\")"; }

// The detail block must have been evaluated first, as its assignments supply all that the head
// reads; e is the data it gave. The two unnamed numbers only complete the signature, since the
// position comes from y and x.
void dmx_row(CBARLABELDEVICE& d, int64_t, int64_t, const Value& e) {
    // Compiled on the first row and then reused, which works because the variables are looked up
    // at each evaluation. Orientation 1, font 9, height 11, size 001, y 47 and x 5 give
    // 191100100470005. The height fills two places, so a value under 10 would put a blank into the
    // record.
    static const rt::Ref<rt::Block> head =
        rt::compile("Str(mOrientation,1)+mFont0+Str(mFontHeight,2)+mFont1+PadL(y,4,\"0\")+PadL(x,4,\"0\")");
    labels::emit_row(d.OTBWINFMTREPORT, rt::string_or_text(head->eval({})) + rt::string_or_text(e));
}

// Differs from dmx_row only in the head: the multipliers come from mFont1 and mFont2, and
// mFontHeight fills the three-digit size field instead of the two multiplier places.
void arg_row(CBARLABELDEVICE& d, int64_t, int64_t, const Value& e) {
    // Font 9, multipliers 1 and 1, height 1, y 40 and x 44 at orientation 1 give 191100100400044.
    // The bar-code line, with e, 4, 2 and height 17 at y 22 and x 25, gives 1e4201700220025.
    static const rt::Ref<rt::Block> head = rt::compile(
        "Str(mOrientation,1)+mFont0+mFont1+mFont2+PadL(mFontHeight,3,\"0\")+PadL(y,4,\"0\")+PadL(x,4,\"0\")");
    labels::emit_row(d.OTBWINFMTREPORT, rt::string_or_text(head->eval({})) + rt::string_or_text(e));
}

}  // namespace labeldpl_cpp

using namespace labeldpl_cpp;

// The arguments pass through untouched; the row routine is all that sets this printer apart from
// ARG.
bool CBARLABELDEVICE::ADDLABELTODMX(rt::Args a) { return side_by_side(a, dmx_row); }

bool CBARLABELDEVICE::ADDLABELTOARG(rt::Args a) { return side_by_side(a, arg_row); }

// The counts in the first block must match the lines below it, leaving out those that start with
// an asterisk: 1 count line, 2 font lines, 7 header, 9 detail and 2 footer lines make 21. A line
// added to a block needs both its own count and Lines raised.
bool CBARLABELDEVICE::CREATEBARDMAX(const Value& file) {
    // Each detail line starts with the block's parameter list and the assignment to mFont0, so the
    // text appended to d must begin with the font's value.
    const std::string d = std::string(kDplDetailArgs) + " mFont0:=";
    // A name without an extension gets PRN, and an existing file is left as the user edited it.
    // The STX byte is joined on at run time because in one literal the f of f300 would be read as
    // part of the hex escape.
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=21,HeadLines:=7,Footer:=2,Detail:=9}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{||mFont10:=\"9\",mFont11:=\"1\",mFont20:=\"001\",mFont21:=\"000\"}",
         "{||mFont30:=\"f\",mFont31:=\"025\"}",
         "*Header Lines for Printer SetUp",
         dpl_qout(kDplStx + "O0210"),
         dpl_qout(kDplStx + "f300"),
         dpl_qout(kDplStx + "L"),
         dpl_qout("D11"),
         dpl_qout("H10"),
         dpl_qout("R0005"),
         dpl_qout("C0001"),
         "*Detail Lines for Printing BarCode,Data on Label",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=1, x:=5  , y:=47, COMPNAME}",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=1, x:=50 , y:=47, DToC(mPurchDATE)}",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=1, x:=3  , y:=38, "
             "PDMST_TBL:FIELDGET(\"PDNAME\")}",
         d + "mFont30, mFont1:=mFont31, mFontHeight:=22, mOrientation:=1, x:=5  , y:=14, "
             "Padl(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")}",
         d + "mFont11, mFont1:=mFont20, mFontHeight:=11, mOrientation:=1, x:=5  , y:=4 , "
             "BATCHTBL:FIELDGET(\"PDCD\")}",
         d + "mFont11, mFont1:=mFont21, mFontHeight:=12, mOrientation:=1, x:=33 , y:=1 , "
             "BATCHTBL:FIELDGET(\"BHNO\")}",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=1, x:=72 , y:=1 , "
             "\"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)}",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=4, x:=127, y:=16, mSupcd}",
         d + "mFont10, mFont1:=mFont20, mFontHeight:=11, mOrientation:=4, x:=134, y:=5 , "
             "Dtoc(BATCHTBL:FIELDGET(\"EXPIRY\"))}",
         "*Footer Lines for printer Setup",
         "oTbr:QOut(\"Q\"+Padl(mNoOfqty,4,\"0\"))",
         dpl_qout("E")});
}

// Here 1 count line, 2 font lines, 12 header, 6 detail and 3 footer lines make the 24. The font
// lines must precede the detail lines, which copy mFont10 to mFont31 into mFont0, mFont1 and
// mFont2.
bool CBARLABELDEVICE::CREATEBARARG(const Value& file) {
    const std::string d = std::string(kDplDetailArgs) + " mFont0:=";
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=24,HeadLines:=12,Footer:=3,Detail:=6}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{||mFont10:=\"9\",mFont11:=\"1\",mFont20:=\"1\",mFont21:=\"4\",mFont31:=\"2\"}",
         "{||mFont30:=\"e\"}",
         "*Header Lines for Printer SetUp",
         dpl_qout(kDplStx + "c0000"),
         dpl_qout(kDplStx + "KI503"),
         dpl_qout(kDplStx + "O0220"),
         dpl_qout(kDplStx + "f295"),
         dpl_qout(kDplStx + "KW0150"),
         dpl_qout(kDplStx + "KI70"),
         dpl_qout(kDplStx + "V0"),
         dpl_qout(kDplStx + "L"),
         dpl_qout("H11"),
         dpl_qout("PC"),
         dpl_qout("A2"),
         dpl_qout("D11"),
         "*Detail Lines for Printing BarCode,Data on Label",
         d + "mFont10, mFont1:=mFont11, mFont2:=mFont20, mFontHeight:=1 , mOrientation:=1, x:=44 , y:=40, "
             "COMPNAME}",
         d + "mFont10, mFont1:=mFont11, mFont2:=mFont20, mFontHeight:=0 , mOrientation:=1, x:=25 , y:=13, "
             "BATCHTBL:FIELDGET(\"BHNO\")}",
         d + "mFont30, mFont1:=mFont21, mFont2:=mFont31, mFontHeight:=17, mOrientation:=1, x:=25 , y:=22, "
             "PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")}",
         d + "mFont10, mFont1:=mFont11, mFont2:=mFont20, mFontHeight:=0 , mOrientation:=1, x:=25 , y:=3 , "
             "PDMST_TBL:FIELDGET(\"PDNAME\")}",
         d + "mFont10, mFont1:=mFont11, mFont2:=mFont20, mFontHeight:=1 , mOrientation:=1, x:=85 , y:=10, "
             "\"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)}",
         d + "mFont10, mFont1:=mFont11, mFont2:=mFont20, mFontHeight:=0 , mOrientation:=4, x:=20 , y:=9 , "
             "DToC(BATCHTBL:FIELDGET(\"EXPIRY\"))}",
         "*Footer Lines for printer Setup",
         dpl_qout("^01"),
         "oTbr:QOut(\"Q\"+PadL(mNoOfqty,4,\"0\"))",
         dpl_qout("E")});
}
