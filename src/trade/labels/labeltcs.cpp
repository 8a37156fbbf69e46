// The TSPL printer "TCS" of the label device: each line of labels is a
// program FORM_0.BAS downloaded to the printer, run, printed and deleted.
// The format has no set-up lines: the dimension line, then the header,
// detail and footer lines.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/names.var.h"
#include "trade/names.var.h"
#include "util/files.h"

using rt::Value;

namespace labeltcs_cpp {

const char* const kTcsDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";

int64_t tcs_number(const rt::Symbol& name) {
    const Value v = rt::dyn::get(name);
    // A variable that holds no number counts as 0, so a missing count gives an empty loop. A
    // fraction is cut off: 2.9 becomes 2.
    return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0;
}

}  // namespace labeltcs_cpp

using namespace labeltcs_cpp;

bool CBARLABELDEVICE::ADDLABELTOTCS(rt::Args a) {
    if (FMTARR.size() == 0) return true;
    // Every argument but the label count goes on to the detail lines.
    const std::vector<Value> args(a.begin(), a.size() > 0 ? a.end() - 1 : a.end());
    const Value count_v = a.size() > 0 ? a[a.size() - 1] : Value();
    const int64_t count = count_v.is_number() ? static_cast<int64_t>(count_v.number_value()) : 0;
    eval_line(1, {});
    const int64_t head = tcs_number(names::trade::var::HEADLINES());
    const int64_t detail = tcs_number(names::trade::var::DETAIL());
    const int64_t foot = tcs_number(names::trade::var::FOOTER());
    const int64_t barcode = tcs_number(names::trade::var::BARCODELINENO());
    // Labels per line below 1 (an edited settings file) count as 1, so that
    // the passes still advance.
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    // One pass makes one row of labels. With a count of 5 and two per line, t is 1, 3 and 5, and
    // the third pass fills both places again.
    for (int64_t t = 1; t <= count; t += per_line) {
        for (int64_t j = 2; j <= head + 1; ++j) eval_line(j, {});
        for (int64_t j = head + 2; j <= head + 1 + detail; ++j) {
            for (int64_t k = 1; k <= per_line; ++k) {
                Value e;
                if (!eval_line(j, rt::Args(args), &e)) continue;
                // With x 575 and MGAP 300 the second label starts at 275. The line is evaluated
                // again for each label, so a line that assigns x starts from its own value and the
                // shifts do not add up.
                const int64_t x = tcs_number(names::trade_labels::var::X()) - static_cast<int64_t>(MGAP) * (k - 1);
                rt::dyn::set(names::trade_labels::var::X(), Value(x));
                // The default values begin with a comma and leave their last quote open; the quote
                // added here closes it.
                labels::emit_row(OTBWINFMTREPORT, std::string(j == barcode ? "BARCODE " : "TEXT ") +
                                                      labels::digits(x, 4) + "," +
                                                      labels::digits(tcs_number(names::trade_labels::var::Y()), 4) +
                                                      rt::string_or_text(e) + "\"");
            }
        }
        for (int64_t j = head + detail + 2; j <= head + detail + foot + 1; ++j) eval_line(j, {});
    }
    return true;
}

bool CBARLABELDEVICE::CREATEBARTCS(const Value& file) {
    const std::string d = kTcsDetailArgs;
    // Lines starting with * are not counted: 1 dimension, 12 header, 2 detail and 8 footer lines
    // make 23. BarCodeLineNo 15 is the second detail line, so adding or moving a line means
    // changing these numbers too.
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use first line of Label Line block to print barcode",
         "*Use other lines of Label Line block to print other data on label.",
         "{|| Lines:=23,HeadLines:=12,Footer:=8,Detail:=2,BarCodeLineNo:=15}",
         "*Head Lines for Printing Barcode,Data on Label. ",
         "oTbr:QOut(\"SIZE 80.1 mm, 23 mm\")",
         "oTbr:QOut(\"GAP 3 mm, 0 mm\")",
         "oTbr:QOut(\"SPEED 4\")",
         "oTbr:QOut(\"DENSITY 7\")",
         "oTbr:QOut(\"DIRECTION 0,0\")",
         "oTbr:QOut(\"REFERENCE 0,0\")",
         "oTbr:QOut(\"OFFSET 0 mm\")",
         "oTbr:QOut(\"SHIFT 0\")",
         "oTbr:QOut(\"SET PEEL OFF\")",
         "oTbr:QOut(\"SET CUTTER OFF\")",
         "oTbr:QOut(\"DOWNLOAD \"+'\"FORM_0.BAS\"')",
         "oTbr:QOut(\"CODEPAGE 850\")",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
         d + "x:= 575,y:= 171,',\"ROMAN.TTF\",180,1,9,\"'+AllTrim(COMPNAME)}",
         d + "x:= 575,y:= 135,',\"EAN13\",43,1,180,2,4,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
         "*Footer Lines for Printing Barcode,Data on Label. ",
         "oTbr:QOut(\"EOP\")",
         "oTbr:QOut(\"SIZE 80.1 mm, 23 mm\")",
         "oTbr:QOut(\"GAP 3 mm, 0 mm\")",
         "oTbr:QOut(\"SET TEAR ON\")",
         "oTbr:QOut(\"CLS\")",
         "oTbr:QOut(\"RUN \"+'\"FORM_0.BAS\"')",
         "oTbr:QOut(\"PRINT 1,1\")",
         "oTbr:QOut(\"KILL \"+'\"FORM_0.BAS\"')"});
}
