// The CX400 (SBPL) "CXP", the ACE "ACE" and the InterMac (EPL2) "INM"
// printers of the label device: one job per label record, every label of a
// row written item by item with its command head built from the named
// variables that its detail line set.
#include <string>

#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/names.var.h"
#include "trade/names.var.h"
#include "util/files.h"

using rt::Value;

namespace labelcxp_cpp {

// The parameter list of a detail block, in the order side_by_side passes the values: short product
// list, product table, batches, supplier code, date. The first edition passes one product table
// less, and first_edition_line finds this exact opening text to change it, so a different spelling
// here would leave those files with the wrong parameters.
const char* const kCxpDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";

// Format lines talk to the row writers through variables looked up by name; a value that is not a
// text is turned into one.
std::string cxp_text(const rt::Symbol& name) { return rt::string_or_text(rt::dyn::get(name)); }
// A variable that holds no number counts as 0, and a fraction is cut off.
int64_t cxp_number(const rt::Symbol& name) {
    const Value v = rt::dyn::get(name);
    return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0;
}
// Filled with zeros on the left: 24 with a width of 4 becomes 0024.
std::string cxp_digits(const rt::Symbol& name, size_t width) { return labels::digits(cxp_number(name), width); }

// SBPL: the bar code (the first detail line) takes its bar width and
// height after the bar-code command; a text takes its expansion before its
// font command.
void cxp_row(CBARLABELDEVICE& d, int64_t line, int64_t first, const Value& e) {
    // With the default file's first detail line this gives ESC %0, ESC H0280, ESC V0024. X has
    // already been moved by side_by_side for the second and later labels of the row.
    std::string head = cxp_text(names::trade_labels::var::MORIENTATION()) + cxp_text(names::trade::var::MFONT0()) +
                       cxp_digits(names::trade_labels::var::X(), 4) + cxp_text(names::trade_labels::var::MFONT1()) +
                       cxp_digits(names::trade_labels::var::Y(), 4);
    // The bar code is known only by its place: first is the number of the first detail line.
    // Moving the bar code to another line of the format file would send it with a text head. The
    // default values 3 and 60 are written as 03060 after ESC B3, with three digits for the height;
    // a text line writes two digits for each, as in ESC L0202 ESC XU.
    if (line == first)
        head += cxp_text(names::trade_labels::var::MFONT3()) + cxp_digits(names::trade_labels::var::MFONTWIDTH(), 2) +
                cxp_digits(names::trade_labels::var::MFONTHEIGHT(), 3);
    else
        head += cxp_text(names::trade_labels::var::MFONT2()) + cxp_digits(names::trade_labels::var::MFONTWIDTH(), 2) +
                cxp_digits(names::trade_labels::var::MFONTHEIGHT(), 2) + cxp_text(names::trade_labels::var::MFONT3());
    labels::emit_row(d.OTBWINFMTREPORT, head + rt::string_or_text(e));
}

// The ACE field command: the rotation is written twice.
void ace_row(CBARLABELDEVICE& d, int64_t, int64_t, const Value& e) {
    // One digit when the value is 0 to 9; the width is a minimum, so a larger value would be
    // written whole.
    const std::string turn = labels::digits(cxp_number(names::trade_labels::var::MORIENTATION()), 1);
    // The default file's first text line gives AA,0148,0003,001,1,0,0, followed by the product
    // name. MFONT2 may hold a comma of its own: the bar-code line sets it to 5,40, which fills two
    // places and gives BQ,0148,0045,002,5,40,0,0, and the number. The line number is not looked
    // at, so the bar code may stand anywhere among the detail lines.
    labels::emit_row(
        d.OTBWINFMTREPORT,
        cxp_text(names::trade::var::MFONT0()) + cxp_text(names::trade_labels::var::MFONT1()) + "," +
            cxp_digits(names::trade_labels::var::X(), 4) + "," + cxp_digits(names::trade_labels::var::Y(), 4) + "," +
            cxp_digits(names::trade_labels::var::MFONTHEIGHT(), 3) + "," +
            cxp_text(names::trade_labels::var::MFONT2()) + "," + turn + "," + turn + "," + rt::string_or_text(e));
}

// EPL2: positions as plain digits; the data comes quoted from the line.
void inm_row(CBARLABELDEVICE& d, int64_t, int64_t, const Value& e) {
    // The default bar-code line gives B6,27,0,1,2,4,32,N, and then the quoted number. MFONTHEIGHT
    // is read as text here, because the format sets it to values such as 32,N; read as a number it
    // would become 0.
    labels::emit_row(d.OTBWINFMTREPORT,
                     cxp_text(names::trade::var::MFONT0()) + std::to_string(cxp_number(names::trade_labels::var::X())) +
                         "," + std::to_string(cxp_number(names::trade_labels::var::Y())) + "," +
                         labels::digits(cxp_number(names::trade_labels::var::MORIENTATION()), 1) + "," +
                         cxp_text(names::trade_labels::var::MFONT1()) + "," +
                         cxp_text(names::trade_labels::var::MFONT2()) + "," +
                         cxp_text(names::trade_labels::var::MFONT3()) + "," +
                         cxp_text(names::trade_labels::var::MFONTHEIGHT()) + "," + rt::string_or_text(e));
}

}  // namespace labelcxp_cpp

using namespace labelcxp_cpp;

// The three printers share the walk through the format lines and the placing of labels side by
// side; only the row writer differs.
bool CBARLABELDEVICE::ADDLABELTOCXP(rt::Args a) { return side_by_side(a, cxp_row); }
bool CBARLABELDEVICE::ADDLABELTOACE(rt::Args a) { return side_by_side(a, ace_row); }
bool CBARLABELDEVICE::ADDLABELTOINM(rt::Args a) { return side_by_side(a, inm_row); }

// Writes the default CX400 format. The counts in its first block leave out the starred lines: 1
// dimension line, 5 set-up lines, 2 head, 9 detail and 2 footer lines make 19. INITFROMFMT works
// out the line numbers from these counts, so adding or removing a line means changing them too.
bool CBARLABELDEVICE::CREATECXFMT(const Value& file) {
    const std::string d = std::string(kCxpDetailArgs) + " mOrientation:=";
    // Shared by the eight text lines; it follows the orientation, which is why it begins with a
    // comma.
    const std::string text = ",mFont0:=mFont10, mFont1:=mFont20, mFont2:=mFont30, mFont3:=mFont40, mFontHeight:=02,  ";
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use first line of Label Line block to print barcode",
         "*Use Other lines of Label Line block to print other data on label.",
         "{|| Lines:=19,HeadLines:=2,Footer:=2,Detail:=9}",
         "*Use mFont0,mFont1,mFont2,mFont3,...mFont9 for fonts to be used on the printer",
         "* Font XU=5Width  x 9Height(In Dots), 8Dots=1mm",
         "* Font XS=17Width x 17Height(In Dots),8Dots=1mm",
         "* X,Y Positions are in Dots",
         "* mFontWidth=Expansion of Font in Width(1-12) , mFontHeight=Expansion of Font in Height(1-12)",
         "{|| mFont10:=CHR(27)+\"H\",mFont20:=CHR(27)+\"V\"}",
         "{|| mFont30:=CHR(27)+\"L\"}",
         "{|| mFont40:=CHR(27)+\"XU\"}",
         "{|| mPortrait:=CHR(27)+\"%0\",mLandScape:=CHR(27)+\"%1\"}",
         "{|| mFont31:=CHR(27)+\"B3\"}",
         "*Header Lines for Printer Setup : Start of Job",
         "oTbr:QOut(CHR(27)+\"A\")",
         "*Set Label Size H=Width of one Label x No. of Labels in a Row,V=Height of one Labels",
         "oTbr:QOut(CHR(27)+\"A1H0288V0120\")",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
         d + "mPortrait, mFont0:=mFont10, mFont1:=mFont20, mFont2:=mFont30, mFont3:=mFont31, mFontHeight:=060, "
             "mFontWidth:=03 ,x:=0280, y:=0024, PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")}",
         d + "mPortrait" + text + "mFontWidth:=02 ,x:=0280, y:=0006, BATCHTBL:FIELDGET(\"PDCD\")}",
         d + "mPortrait" + text + "mFontWidth:=02 ,x:=0216, y:=0006, BATCHTBL:FIELDGET(\"BHNO\")}",
         d + "mPortrait" + text + "mFontWidth:=02 ,x:=0116, y:=0006, \"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)}",
         d + "mPortrait" + text + "mFontWidth:=03 ,x:=0280, y:=0084, PDMST_TBL:FIELDGET(\"PDNAME\")}",
         d + "mPortrait" + text + "mFontWidth:=02 ,x:=0280, y:=0102, AllTrim(COMPNAME)}",
         d + "mPortrait" + text + "mFontWidth:=02 ,x:=0192, y:=0102, DToC(mPurchDate)}",
         d + "mLandScape" + text + "mFontWidth:=02 ,x:=0024, y:=0016, DToC(BATCHTBL:FIELDGET(\"EXPIRY\"))}",
         d + "mLandScape" + text + "mFontWidth:=02 ,x:=0044, y:=0032, mSupCd}",
         "*Footer Lines for Printer Setup : End of Job",
         "oTbr:QOut(CHR(27)+\"Q\"+AllTrim(Str(mNoOfQty,6)))",
         "oTbr:QOut(CHR(27)+\"Z\")"});
}

// Writes the default ACE format: 1 dimension line, 2 font lines, 14 head, 7 detail and 1 footer
// line make the 25 in its first block. The detail lines are therefore numbers 18 to 24.
bool CBARLABELDEVICE::CREATEBARACE(const Value& file) {
    const std::string d = kCxpDetailArgs;
    // Builds a text line with a height of 1 and no rotation. The bar-code line differs in font,
    // height and parameters, so it is written out in full below.
    auto text = [&](const char* f1, const char* xy, const char* data) {
        return d + " mFont0:=mFont10, mFont1:=" + f1 + ", mFont2:=mFont30, " + xy +
               ", mFontHeight:=1 , mOrientation:=0, " + data + "}";
    };
    auto qout = [](const std::string& s) { return "oTbr:QOut(\"" + s + "\")"; };
    // Turns a capital letter into its control character: Q is 81, and 81 - 64 gives 17. That
    // single byte stands inside the quoted text of the file, so an editor that drops control
    // characters would spoil the command.
    auto ctl = [&](char letter, const char* param) {
        return qout(std::string(1, static_cast<char>(letter - 64)) + param);
    };
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=25,HeadLines:=14,Footer:=1,Detail:=7}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{||mFont10:=\"A\",mFont11:=\"B\",mFont20:=\"C\",mFont21:=\"Q\"}",
         "{||mFont30:=\"1\",mFont31:=\"5,40\"}",
         "*Header Lines for Printer SetUp",
         ctl('Q', "13,3"),
         ctl('W', "62"),
         ctl('E', "0"),
         ctl('H', "3"),
         ctl('P', "1"),
         ctl('S', "2"),
         ctl('C', "8"),
         ctl('R', "6"),
         ctl('O', "0"),
         ctl('D', "0"),
         qout("~R200"),
         ctl('L', ""),
         qout("Dy2-me-dd"),
         qout("Th:m:s"),
         "*Detail Lines for Printing BarCode,Data on Label",
         text("mFont10", "x:=148 , y:=3 ", "PDMST_TBL:FIELDGET(\"PDNAME\")"),
         text("mFont10", "x:=148 , y:=23 ", "BATCHTBL:FIELDGET(\"BHNO\")"),
         text("mFont10", "x:=352 , y:=23 ", "\"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)"),
         d + " mFont0:=mFont11, mFont1:=mFont21, mFont2:=mFont31, x:=148 , y:=45 , mFontHeight:=2 , mOrientation:=0, "
             "PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")}",
         text("mFont10", "x:=305 , y:=89 ", "Right(DToC2(BATCHTBL:FIELDGET(\"EXPIRY\")),5)"),
         text("mFont20", "x:=148 , y:=104", "PD1MSTTBL:FIELDGET(\"GPCD\")"),
         text("mFont11", "x:=148 , y:=104", "mSUPCD"),
         "*Footer Lines for printer Setup",
         qout("E")});
}

// Writes the default InterMac format: 1 dimension line, 2 font lines, 10 head, 5 detail and 1
// footer line make the 19 in its first block.
bool CBARLABELDEVICE::CREATEBARINM(const Value& file) {
    const std::string d = std::string(kCxpDetailArgs) + " mFont0:=";
    // Follows the opening text, which ends in mFont0:=, so a text line gets mFont10, the A
    // command, where the bar-code line has mFont30, the B command. The data of each detail line
    // brings its own double quotes, since inm_row adds none.
    const std::string text = "mFont10, mFont1:=";
    const std::string rest = ", mFont2:=mFont20, mFont3:=mFont20, mFontHeight:=\"N\"   , mOrientation:=0, ";
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=19,HeadLines:=10,Footer:=1,Detail:=5}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{||mFont10:=\"A\",mFont11:=\"1\",mFont20:=\"1\",mFont21:=\"4\",mFont31:=\"2\"}",
         "{||mFont30:=\"B\"}",
         "*Header Lines for Printer SetUp",
         "oTbr:QOut(\"I8,1,001\")",
         "oTbr:QOut(\"q264\")",
         "oTbr:QOut(\"S3\")",
         "oTbr:QOut(\"ON\")",
         "oTbr:QOut(\"JF\")",
         "oTbr:QOut(\"WN\")",
         "oTbr:QOut(\"D10\")",
         "oTbr:QOut(\"ZB\")",
         "oTbr:QOut(\"Q120,25\")",
         "oTbr:QOut(\"N\")",
         "*Detail Lines for Printing BarCode,Data on Label",
         d + "mFont30, mFont1:=mFont11, mFont2:=mFont31, mFont3:=mFont21, mFontHeight:=\"32,N\", mOrientation:=0, "
             "x:=6 , y:=27, '\"'+PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")+'\"'}",
         d + text + "mFont11" + rest + "x:=6 , y:=64, '\"'+PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")+'\"'}",
         d + text + "mFont31" + rest + "x:=54, y:=9 , '\"'+COMPNAME+'\"'}",
         d + text + "mFont11" + rest + "x:=5 , y:=80, '\"'+\"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)+'\"'}",
         d + text + "mFont11" + rest + "x:=3 , y:=97, '\"'+PDMST_TBL:FIELDGET(\"PDNAME\")+'\"'}",
         "*Footer Lines for printer Setup",
         "oTbr:QOut(\"P1\")"});
}
