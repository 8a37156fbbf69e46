// The ZPL printer "ZEB" and the EPL2 printers "ZE1" and "AGX" of the label
// device: their print routines and default label files.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/names.var.h"
#include "trade/names.msg.h"
#include "trade/names.var.h"
#include "util/files.h"

using rt::Value;

namespace labelzpl_cpp {

// Builds ZPL and EPL2 rows from a label format and writes the default formats for these printers.
// Evaluating a detail line sets dynamic variables, such as x, y and the mFont parts, and returns
// the data to print; the row code reads those variables straight afterwards, before another line
// can change them. ADDLABELTOZEB and ADDLABELTOAGX hand a row builder to side_by_side, while
// ADDLABELTOZEB2844 runs its own loop. The default formats must keep the line counts and variable
// names that these routines read.
const char* const kZplDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";

std::string zpl_var_text(const rt::Symbol& name) { return rt::string_or_text(rt::dyn::get(name)); }
std::string zpl_var_whole(const rt::Symbol& name) { return labels::whole_text(rt::dyn::get(name)); }
int64_t zpl_var_number(const rt::Symbol& name) {
    const Value v = rt::dyn::get(name);
    // Anything but a number counts as 0. Line numbers start at 1, so without a BarCodeLineNo no
    // line is taken for the bar code.
    return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0;
}

// ZPL: the bar-code line is the first detail line; its bar-code defaults
// and its field share one row. Every other field is preceded by the row
// that binds its font letter to its font file.
void zpl_row(CBARLABELDEVICE& d, int64_t line, int64_t first, const Value& e) {
    // The data follows mFont1 directly, so mFont1 has to end with ^FD. The second default detail
    // line gives ^FO152,206^AIB,22,0^CI0^FR^FD, then the PDCD text, then ^FS.
    const std::string field = "^FO" + zpl_var_whole(names::trade_labels::var::X()) + "," +
                              zpl_var_whole(names::trade_labels::var::Y()) +
                              zpl_var_text(names::trade_labels::var::MFONT1()) + rt::string_or_text(e) + "^FS";
    if (line == first) {
        labels::emit_row(d.OTBWINFMTREPORT, zpl_var_text(names::trade::var::MFONT0()));
        // The field continues the row begun just above, so the default line starts
        // ^BY2,3.0^FO67,92.
        if (d.OTBWINFMTREPORT.is_object()) rt::send(d.OTBWINFMTREPORT, names::trade::msg::QQOUTROW(), {Value(field)});
        return;
    }
    labels::emit_row(d.OTBWINFMTREPORT, "^CW" + zpl_var_text(names::trade::var::MFONT0()) + "^FS");
    labels::emit_row(d.OTBWINFMTREPORT, field);
}

// EPL2 of the Argox: the command head comes from the named variables, the
// bar-code line's with its height.
void agx_row(CBARLABELDEVICE& d, int64_t line, int64_t, const Value& e) {
    // Both blocks are compiled once, at the first row, and evaluated for every row against the
    // variables as the detail line left them. The default bar-code line gives
    // B10,16,0,E30,2,2,51,B, and its quoted lot number follows.
    static const rt::Ref<rt::Block> barcode = rt::compile(
        "mFont0+Alltrim(Trans(x,\"9999\"))+\",\"+Alltrim(Trans(y,\"9999\"))+\",\"+Str(mOrientation,1)+\",\"+"
        "mFont1+\",\"+mFont3+\",\"+mFont4+\",\"+Str(mFontHeight,2)+\",\"+mFont2+\",\"");
    // The same parts without mFontHeight: the first default detail line gives A20,0,0,2,1,1,N, and
    // then the quoted COMPNAME.
    static const rt::Ref<rt::Block> text = rt::compile(
        "mFont0+Alltrim(Trans(x,\"9999\"))+\",\"+Alltrim(Trans(y,\"9999\"))+\",\"+Str(mOrientation,1)+\",\"+"
        "mFont1+\",\"+mFont3+\",\"+mFont4+\",\"+mFont2+\",\"");
    // The bar code is found by its line number, not by being the first detail line as in zpl_row,
    // so it may stand anywhere in the detail block.
    const bool is_barcode = line == zpl_var_number(names::trade::var::BARCODELINENO());
    const Value head = (is_barcode ? barcode : text)->eval({});
    // The default detail values carry both of their quotes, so none is added here, unlike in
    // ADDLABELTOZEB2844.
    labels::emit_row(d.OTBWINFMTREPORT, rt::string_or_text(head) + rt::string_or_text(e));
}

}  // namespace labelzpl_cpp

using namespace labelzpl_cpp;

// The dimension line written by CREATEBARPRINT sets no BarCodeLineNo; zpl_row tells the bar code
// by its place instead.
bool CBARLABELDEVICE::ADDLABELTOZEB(rt::Args a) { return side_by_side(a, zpl_row); }

bool CBARLABELDEVICE::ADDLABELTOAGX(rt::Args a) { return side_by_side(a, agx_row); }

bool CBARLABELDEVICE::ADDLABELTOZEB2844(rt::Args a) {
    if (FMTARR.size() == 0) return true;
    const std::vector<Value> args(a.begin(), a.size() > 0 ? a.end() - 1 : a.end());
    const Value count_v = a.size() > 0 ? a[a.size() - 1] : Value();
    const int64_t count = count_v.is_number() ? static_cast<int64_t>(count_v.number_value()) : 0;
    // Evaluated before the reads below because this line assigns the counts they fetch.
    eval_line(1, {});
    const int64_t head = zpl_var_number(names::trade::var::HEADLINES());
    const int64_t detail = zpl_var_number(names::trade::var::DETAIL());
    const int64_t foot = zpl_var_number(names::trade::var::FOOTER());
    const int64_t barcode = zpl_var_number(names::trade::var::BARCODELINENO());
    // A count of labels per line below 1 (an edited settings file) is taken
    // as 1, so that the forms still advance.
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    // With a count of 3 and two labels per line, t is 1 and 3. Each pass sends the whole form
    // again, and the default footer prints it once with P1.
    for (int64_t t = 1; t <= count; t += per_line) {
        for (int64_t j = 2; j <= head + 1; ++j) eval_line(j, {});
        for (int64_t j = head + 2; j <= head + 1 + detail; ++j) {
            for (int64_t k = 1; k <= per_line; ++k) {
                Value e;
                // When a line yields no value, this label gets no row from it and the other labels
                // and lines go on.
                if (!eval_line(j, rt::Args(args), &e)) continue;
                // Further labels lie to the left of the first: with x 260 and MGAP 140 the second
                // is at 120. The subtraction starts from the value the line has just assigned.
                const int64_t x = zpl_var_number(names::trade_labels::var::X()) - static_cast<int64_t>(MGAP) * (k - 1);
                rt::dyn::set(names::trade_labels::var::X(), Value(x));
                labels::emit_row(OTBWINFMTREPORT, std::string(j == barcode ? "B" : "A") + std::to_string(x) + "," +
                                                      zpl_var_whole(names::trade_labels::var::Y()) +
                                                      rt::string_or_text(e) + "\"");
            }
        }
        for (int64_t j = head + detail + 2; j <= head + detail + foot + 1; ++j) eval_line(j, {});
    }
    return true;
}

bool CBARLABELDEVICE::CREATEBARPRINT(const Value& file) {
    const std::string d = kZplDetailArgs;
    // Without the * lines there are 1 dimension, 5 mFont set-up, 9 header, 4 detail and 6 footer
    // lines, which makes 25. The bar code has to stay the first detail line. The ^FX text stands
    // in square brackets because it contains both kinds of quote.
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use first line of Label Line block to print barcode",
         "*Use other lines of Label Line block to print other data on label.",
         "{|| Lines:=25,HeadLines:=9,Footer:=6,Detail:=4}",
         "*Use mFont0,mFont1,mFont2,mFont3,...mFont9 for fonts to be used on the printer",
         "{|| mFont10:=\"I,E:T00S8_S2.FNT\",mFont20:=\"J,E:U00S8_S2.FNT\"}",
         "{|| mFont11:=\"^AIB,22,0^CI0^FR^FD\"}",
         "{|| mFont21:=\"^AJB,23,0^CI0^FR^FD\"}",
         "{|| mFont30:=\"^BY2,3.0\"}",
         "{|| mFont31:=\"^BEB,57,N,Y^FR^FD\"}",
         "*Header Lines for Printer Setup : Start of Job",
         "oTbr:QOut([^FX\"',-./0123456789:@AEFHIKNOPRS\\s])",
         "oTbr:QOut(\"^IDE:T00S8_S2.FNT\")",
         "oTbr:QOut(\"^XA\")",
         "oTbr:QOut(\"^PRC \")",
         "oTbr:QOut(\"^LH0,0^FS\")",
         "oTbr:QOut(\"^LL325\")",
         "oTbr:QOut(\"^MD0\")",
         "oTbr:QOut(\"^MNY\")",
         "oTbr:QOut(\"^LH0,0^FS\")",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
         d + "mFont0:=mFont30,mFont1:=mFont31,x:= 67,y:= 92,PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
         d + "mFont0:=mFont10,mFont1:=mFont11,x:=152,y:=206,BATCHTBL:FIELDGET(\"PDCD\")}",
         d + "mFont0:=mFont10,mFont1:=mFont11,x:=150,y:= 16,\"Price\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2)}",
         d + "mFont0:=mFont20,mFont1:=mFont21,x:= 40,y:= 34,Alltrim(COMPNAME)}",
         "*Footer Lines for Printer Setup : end of Job",
         "oTbr:QOut(\"^PQ\"+Str(mNoOfQty,3)+\",0,0,N\")",
         "oTbr:QOut(\"^XZ\")",
         "oTbr:QOut(\"^FX End of job\")",
         "oTbr:QOut(\"^XA\")",
         "oTbr:QOut(\"^IDR:ID*.*\")",
         "oTbr:QOut(\"^XZ\")"});
}

bool CBARLABELDEVICE::CREATEBARZEB2844(const Value& file) {
    const std::string d = kZplDetailArgs;
    // 1 dimension, 10 header, 5 detail and 1 footer line make 17. The detail lines are 12 to 16,
    // so BarCodeLineNo 15 is the fourth of them, and it has to follow when lines are added or
    // moved.
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use first line of Label Line block to print barcode",
         "*Use other lines of Label Line block to print other data on label.",
         "{|| Lines:=17,HeadLines:=10,Footer:=1,Detail:=5,BarCodeLineNo:=15}",
         "*Head Lines for Printing Barcode,Data on Label. ",
         "oTbr:QOut(\"I8,A\")",
         "oTbr:QOut(\"q284\")",
         "oTbr:QOut(\"S1\")",
         "oTbr:QOut(\"O\")",
         "oTbr:QOut(\"JF\")",
         "oTbr:QOut(\"WN\")",
         "oTbr:QOut(\"D15\")",
         "oTbr:QOut(\"ZT\")",
         "oTbr:QOut(\"Q120,25\")",
         "oTbr:QOut(\"N\")",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
         d + "x:= 260,y:= 110,',2,2,2,1,N,\"'+AllTrim(COMPNAME)}",
         d + "x:= 282,y:= 90 ,',2,1,1,1,N,\"'+Alltrim(PD1MSTTBL:FIELDGET(\"PDNAME\"))}",
         d + "x:= 282,y:= 74 ,',2,1,1,1,N,\"'+DtoC(BATCHTBL:FIELDGET(\"EXPIRY\"))}",
         d + "x:= 244,y:= 44 ,',2,1C,2,4,20,N,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
         d + "x:= 203,y:= 18 ,',2,1,1,1,N,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
         "*Footer Lines for Printing Barcode,Data on Label. ",
         "oTbr:QOut(\"P1\")"});
}

bool CBARLABELDEVICE::CREATEBARAGX(const Value& file) {
    const std::string d = kZplDetailArgs;
    // 1 dimension, 2 set-up, 7 header, 4 detail and 2 footer lines make 16, and BarCodeLineNo 12
    // is the second detail line. That line fills its command from parts named for other fonts:
    // mFont1 takes E30 from mFont21 and mFont2 takes B from mFont30. It alone sets mFontHeight,
    // which only the bar-code head in agx_row reads.
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=16,HeadLines:=7,Footer:=2,Detail:=4,BarCodeLineNo:=12}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{||mFont10:=\"A\",mFont11:=\"2\",mFont20:=\"N\",mFont21:=\"E30\",mFont31:=\"1\"}",
         "{||mFont30:=\"B\"}",
         "*Header Lines for Printer SetUp",
         "oTbr:QOut(\"N\")",
         "oTbr:QOut(\"q802\")",
         "oTbr:QOut(\"Q102,24\")",
         "oTbr:QOut(\"JB\")",
         "oTbr:QOut(\"D9\")",
         "oTbr:QOut(\"S2\")",
         "oTbr:QOut(\"O\")",
         "*Detail Lines for Printing BarCode,Data on Label",
         d + " mFont0:=mFont10, mFont1:=mFont11, mFont2:=mFont20, mFont3:=mFont31, mFont4:=mFont31, "
             "mOrientation:=0, x:=20 , y:=0 , '\"'+ COMPNAME+'\"'}",
         d + " mFont0:=mFont30, mFont1:=mFont21, mFont2:=mFont30, mFontHeight:=51, mFont3:=mFont11, "
             "mFont4:=mFont11,mOrientation:=0, x:=10 , y:=16, '\"'+PadL(BATCHTBL:FIELDGET(\"LOTNO\"),12,\"0\")+'\"'}",
         d + " mFont0:=mFont10, mFont1:=mFont11, mFont2:=mFont20, mFont3:=mFont31, mFont4:=mFont31, "
             "mOrientation:=0, x:=13 , y:=82 , '\"'+ PDMST_TBL:FIELDGET(\"PDNAME\")+'\"'}",
         d + " mFont0:=mFont10, mFont1:=mFont31, mFont2:=mFont20, mFont3:=mFont31, mFont4:=mFont31, "
             "mOrientation:=1, x:=230, y:=3  , '\"'+ \"Rs.\"+Alltrim(Str(BATCHTBL:FIELDGET(\"MRP\"),8,2))+'\"'}",
         "*Footer Lines for printer Setup",
         "oTbr:QOut(\"P\"+Alltrim(Trans(mNoOfqty,\"9999\"))+\",1\")",
         "oTbr:QOut(\"\")"});
}
