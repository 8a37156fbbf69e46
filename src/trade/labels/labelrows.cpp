// The label types printed as report rows: the inkjet sheet "INK", the
// receipt printer "TML" and the dot-matrix "DMP". Labels that stand side by
// side are gathered in the device's line buffer until their row is full,
// then printed one report row per text line. The inkjet's bar code is text
// in an EAN-13 bar-code font.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/names.var.h"
#include "trade/names.fn.h"
#include "trade/names.msg.h"
#include "trade/names.var.h"
#include "util/files.h"

using rt::Value;

namespace labelrows_cpp {

// Opening of a detail line's code block. The parameters stand in the order in which the add
// routines hand over their leading arguments, so reordering them here would bind the tables and
// codes wrongly. Each line built on it has to supply its own closing brace.
const char* const kRowsDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";

// Anything that is not a number counts as 0, and a fraction is cut off toward zero. Settings read
// through rows_var therefore fall back to 0.
int64_t rows_number(const Value& v) { return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0; }
int64_t rows_var(const rt::Symbol& name) { return rows_number(rt::dyn::get(name)); }

// The print primitives of the running format report.
void rows_rout(const Value& text) { rt::call_function(names::trade::fn::ROUT(), {text}); }
void rows_rrout(const Value& text, const Value& width = {}, const Value& align = {}, const Value& attr = {}) {
    rt::call_function(names::trade::fn::RROUT(), {text, width, align, attr});
}

// What one detail line gives one label.
struct Item {
    Value value, attribute, alignment;
    int64_t column = 0, line = 0;
};

// An entry of the line buffer: value, attribute, alignment, column mark,
// gap-before flag, bar-code flag.
enum Entry { kValue = 1, kAttribute, kAlignment, kColumn, kGap, kBarcode };

}  // namespace labelrows_cpp

using namespace labelrows_cpp;

namespace labels {

// Keeps the first 12 digits, skips other characters and appends the check digit. Shorter input is
// not padded: the marks after the sixth and twelfth characters appear only if the data gets that
// far, and empty input gives "!A". The default label file pads the lot number to 12 digits
// beforehand. Example: "000000001234" has check digit 8 and becomes "!AAAAAA|012348]".
std::string EAN13(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c >= '0' && c <= '9' && kept.size() < 12) kept += c;
    // Weights alternate 3, 1, 3 from the rightmost digit. For "000000001234" that is 4*3 + 3 + 2*3
    // + 1 = 22, so the check digit is 10 - 2 = 8.
    int sum = 0;
    for (size_t i = 0; i < kept.size(); ++i) sum += (kept[kept.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    // A sum ending in 0 needs its own case, because 10 - 0 would give the character after '9'.
    const char check = static_cast<char>('0' + (sum % 10 == 0 ? 0 : 10 - sum % 10));
    static const char* const kParity[] = {"AAAAAACCCCCC", "AABABBCCCCCC", "AABBABCCCCCC", "AABBBACCCCCC",
                                          "ABAABBCCCCCC", "ABBAABCCCCCC", "ABBBAACCCCCC", "ABABABCCCCCC",
                                          "ABABBACCCCCC", "ABBABACCCCCC"};
    // The first digit is not among the data characters. It picks the parity row and is shown by
    // the leading character, 33 + digit. That leaves at most 11 digits plus the check digit, which
    // fits the 12 letters of a row.
    const int first = kept.empty() ? 0 : kept[0] - '0';
    const std::string data = (kept.size() > 1 ? kept.substr(1) : std::string()) + check;
    std::string out;
    for (size_t j = 1; j <= data.size(); ++j) {
        const char digit = data[j - 1];
        switch (kParity[first][j - 1]) {
            case 'A':
                out += static_cast<char>(digit + 17);
                break;
            case 'B':
                out += static_cast<char>(digit + 33);
                break;
            default:
                out += digit;
        }
        if (j == 1) out.insert(out.begin(), static_cast<char>(33 + first));
        if (j == 6) out += '|';
        if (j == 12) out += ']';
    }
    return out;
}

}  // namespace labels

// Prints the buffer but leaves it and TOTALLBL alone; place_items sets the count back to 0
// afterwards. The buffer must hold arrays of entries as place_items builds them, not the plain
// strings of the dot-matrix routine.
bool CBARLABELDEVICE::print_label_row(bool ink) {
    const int64_t hspacing = rows_var(names::trade::var::HSPACING());
    const int64_t barcode_gap = rows_var(names::trade::var::BARCODEGAP());
    for (size_t r = 1; r <= LBLDATAARRAY.size(); ++r) {
        const bool first =
            OTBWINFMTREPORT.is_object() && rt::is_true(rt::access(OTBWINFMTREPORT, names::trade::msg::FIRSTTIME()));
        // FIRSTTIME is cleared at once, so a single row of the report takes this branch. Without a
        // report object every row starts with ROUT.
        if (first) {
            if (ink) rows_rout(Value(""));
            rows_rrout(Value(""));
            rt::assign(OTBWINFMTREPORT, names::trade::msg::FIRSTTIME(), Value(false));
        } else {
            rows_rout(Value(""));
        }
        const Value line = LBLDATAARRAY.get(r);
        // The row has already been started by now, so a buffer line that is not an array still
        // prints as an empty row.
        if (!line.is_array()) continue;
        const rt::Array entries = line.array_value();
        for (size_t i = 1; i <= entries.size(); ++i) {
            const rt::Array e = entries.get(i).array_value();
            const bool is_barcode = rt::is_true(e.get(kBarcode));
            // The gap is an empty text printed at the gap's width, ahead of the entry itself.
            if (rt::is_true(e.get(kGap))) rows_rrout(Value(""), Value(is_barcode ? barcode_gap : hspacing));
            rows_rrout(e.get(kValue), Value(), e.get(kAlignment), e.get(kAttribute));
        }
    }
    for (int64_t v = rows_var(names::trade::var::VSPACING()); v > 0; --v) rows_rout(Value(""));
    return true;
}

// The detail lines are evaluated once per call and the results repeated for `count` labels.
// TOTALLBL and LBLDATAARRAY outlive the call, so a row begun for one record can be filled up by
// the next.
bool CBARLABELDEVICE::place_items(rt::Args a, bool ink) {
    if (FMTARR.size() == 0) return true;
    // INK: (short list, products, batches, supplier code, date, count, first
    // call); TML the same without the flag. The first five go on to the
    // detail lines.
    // The values for the detail lines (one fewer in the first edition, which
    // has no short product list), then the count and the routine's own.
    const size_t n = first_edition() ? 4 : 5;
    const std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), n));
    const int64_t count = std::max<int64_t>(rows_number(a.size() > n ? a[n] : Value()), 0);
    const bool first_call = ink && a.size() > n + 1 && rt::is_true(a[n + 1]);
    const int64_t m = INITFROMFMT();
    const int64_t detail = rows_var(names::trade::var::DETAIL());
    std::vector<Item> items;
    int64_t lines = 1;
    for (int64_t i = m; i < m + detail; ++i) {
        Item item;
        // Evaluating a detail line also sets its font, position and alignment as variables, as the
        // default label files show. They must be read before the next line overwrites them. A line
        // that fails ends the loop, and the items gathered so far are still used.
        if (!eval_line(i, rt::Args(args), &item.value)) break;
        item.attribute = rt::dyn::get(names::trade::var::MFONT0());
        item.column = rows_var(names::trade_labels::var::X());
        item.line = rows_var(names::trade_labels::var::Y());
        item.alignment = rt::dyn::get(names::trade::var::MALIGNMENT());
        lines = std::max(lines, item.line);
        items.push_back(item);
    }
    // TOPLINE counts from 1: a value of 3 gives two empty rows, 0 or 1 gives none.
    if (first_call)
        for (int64_t t = rows_var(names::trade::var::TOPLINE()) - 1; t > 0; --t) rows_rout(Value(""));
    // This is the number of a detail line counted from 1, not a text line. In the default files 3
    // means the third detail line, which prints at y = 2.
    const int64_t barcode = rows_var(names::trade::var::BARCODELINENO());
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    for (int64_t n = 0; n < count; ++n) {
        // Only the first label of a row creates the buffer, with as many lines as the current
        // record needs. A later record joining that row gets no extra lines.
        if (TOTALLBL == 0) {
            LBLDATAARRAY = rt::Array{};
            for (int64_t r = 0; r < lines; ++r) LBLDATAARRAY.add(Value(rt::Array{}));
        }
        ++TOTALLBL;
        for (size_t k = 1; k <= items.size(); ++k) {
            const Item& item = items[k - 1];
            // An item whose line the buffer of this row does not have is left out.
            if (item.line < 1 || static_cast<size_t>(item.line) > LBLDATAARRAY.size()) continue;
            const bool is_barcode = static_cast<int64_t>(k) == barcode;
            Value value = item.value;
            if (is_barcode && ink) value = Value(labels::EAN13(rt::string_or_text(item.value)));
            // The bar code is set off from the second label on, whatever its column. Other items
            // get a gap only at column 1, where a new label begins, so the default item at column
            // 8 follows its neighbour directly.
            const bool gap = is_barcode ? TOTALLBL > 1 : TOTALLBL >= 2 && item.column == 1;
            // The six elements must keep the order of Entry, since print_label_row picks them by
            // those indexes.
            LBLDATAARRAY.get(static_cast<size_t>(item.line))
                .array_value()
                .add(Value(rt::Array{value, item.attribute, item.alignment, Value(item.column), Value(gap),
                                     Value(is_barcode)}));
        }
        if (TOTALLBL >= per_line) {
            print_label_row(ink);
            TOTALLBL = 0;
        }
    }
    // A count of 0 or less flushes a partly filled row. The inkjet also flushes if this call asked
    // for more labels than are left over: at two a row, 3 labels leave 1 and it is printed, while
    // a single label stays waiting for the next call.
    if (TOTALLBL > 0 && (count == 0 || (ink && count - TOTALLBL > 0))) {
        print_label_row(ink);
        TOTALLBL = 0;
    }
    return true;
}

bool CBARLABELDEVICE::ADDLABELTOINK(rt::Args a) { return place_items(a, true); }
bool CBARLABELDEVICE::ADDLABELTOTML90(rt::Args a) { return place_items(a, false); }

// Here the buffer holds one growing string per detail line instead of entries. A row that is not
// full stays in the buffer when the call ends, and a count of 0 does not print it.
bool CBARLABELDEVICE::ADDLABELTODMP(rt::Args a) {
    if (FMTARR.size() == 0) return true;
    // (short list, products, batches, supplier code, date, count, first
    // detail line); the first five go on to the detail lines.
    // The values for the detail lines (one fewer in the first edition, which
    // has no short product list), then the count and the routine's own.
    const size_t n = first_edition() ? 4 : 5;
    const std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), n));
    const int64_t count = std::max<int64_t>(rows_number(a.size() > n ? a[n] : Value()), 0);
    const int64_t f = rows_number(a.size() > n + 1 ? a[n + 1] : Value());
    // Kept from going negative because it is later cast to an unsigned array size.
    const int64_t detail = std::max<int64_t>(rows_var(names::trade::var::DETAIL()), 0);
    std::vector<std::string> texts;
    for (int64_t l = 1; l <= detail; ++l) {
        Value t;
        // The result is not tested, so `texts` keeps one element per detail line and its indexes
        // match the buffer's lines.
        eval_line(f + l - 1, rt::Args(args), &t);
        texts.push_back(rt::string_or_text(t));
    }
    const std::string spacing(static_cast<size_t>(std::max<int64_t>(rows_var(names::trade::var::HSPACING()), 0)), ' ');
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    for (int64_t n = 0; n < count; ++n) {
        if (TOTALLBL == 0) LBLDATAARRAY = rt::Array(static_cast<size_t>(detail));
        ++TOTALLBL;
        // The second bound matters when an earlier call began the row with fewer detail lines. The
        // spacing follows every label, including the last in the row.
        for (size_t l = 1; l <= texts.size() && l <= LBLDATAARRAY.size(); ++l)
            LBLDATAARRAY.at(l) = Value(rt::string_or_text(LBLDATAARRAY.get(l)) + texts[l - 1] + spacing);
        if (TOTALLBL >= per_line) {
            print_text_rows();
            TOTALLBL = 0;
        }
    }
    return true;
}

// Like print_label_row it does not reset TOTALLBL, so the caller must. With the default file a row
// of labels gives three text rows and one empty one.
bool CBARLABELDEVICE::print_text_rows() {
    for (size_t l = 1; l <= LBLDATAARRAY.size(); ++l)
        labels::emit_row(OTBWINFMTREPORT, rt::string_or_text(LBLDATAARRAY.get(l)));
    for (int64_t v = rows_var(names::trade::var::VSPACING()); v > 0; --v) labels::emit_row(OTBWINFMTREPORT, "");
    return true;
}

// Detail must equal the number of code-block lines after the comments, and BarCodeLineNo must
// point at the one using mFont20. place_items only compares x with 1, so the padded widths do the
// placing: 7 + 18 fills the same 25 columns as the name.
bool CBARLABELDEVICE::CREATEINKBARPRINT(const Value& file) {
    const std::string d = kRowsDetailArgs;
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"{|| Lines:=8,HeadLines:=0,Footer:=0,Detail:=6,HSpacing:=4,VSpacing:=1,BarCodeLineNo:=3,BarCodeGap:=4,"
         "TopLine:=0}",
         "* X is Horizontal,Y is Vertical", "* mAlignment can be _LEFT,_RIGHT,_CENTER",
         "{|| mFont10:=_COMPRESS,mFont20:=_ZIPBARFONT}",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use ROut()",
         d + "mFont0:=mFont10 ,x:=1, y:=1,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PDCD\"),7)}",
         d + "mFont0:=mFont10 ,x:=8, y:=1,mAlignment:=_RIGHT, PadR(FV(BATCHTBL,\"BHNO\"),18)}",
         d + "mFont0:=mFont20 ,x:=1, y:=2,mAlignment:=_LEFT , PadL(FV(BATCHTBL,\"LOTNO\"),12,\"0\")}",
         d + "mFont0:=mFont10 ,x:=1, y:=3,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PDNAME\"),25)}",
         d + "mFont0:=mFont10 ,x:=1, y:=4,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PACKING\"),7)}",
         // The first edition's price field is three characters shorter.
         d + "mFont0:=mFont10 ,x:=8, y:=4,mAlignment:=_RIGHT, PadR(\"Rs.\"+Str(FV(BATCHTBL,\"MRP\"),8,2)," +
             (first_edition() ? "15" : "18") + ")}",
         "*END OF File"});
}

// The bar code goes out as printer commands inside the value, as place_items converts to EAN-13
// only for the inkjet. CHR(14) is the data length, "{A" plus 12 digits, and must change with the
// padding. TopLine is absent because only the inkjet's first call reads it.
bool CBARLABELDEVICE::CREATEBARTML90(const Value& file) {
    const std::string d = kRowsDetailArgs;
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"*Use First Line of Label Line block to print BarCodes",
         "*Use Other Lines of Label Line block to print other data on label",
         "{|| Lines:=8,HeadLines:=0,Footer:=0,Detail:=6,HSpacing:=4,VSpacing:=1,BarCodeLineNo:=3,BarCodeGap:=4}",
         "*Use mFont0,mFont1,mFont2.......mFont9 for fonts to be used on printer",
         "{|| mFont10:=_COMPRESS,mFont20:=_ZIPBARFONT}",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use ROut()",
         d + "mFont0:=mFont10 ,x:=1, y:=1,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PDCD\"),7)}",
         d + "mFont0:=mFont10 ,x:=8, y:=1,mAlignment:=_RIGHT, PadR(FV(BATCHTBL,\"BHNO\"),18)}",
         d + "mFont0:=mFont20 ,x:=1, y:=2,mAlignment:=_LEFT , "
             "CHR(27)+\"@\"+CHR(29)+\"H\"+CHR(1)+CHR(29)+\"f\"+CHR(0)+CHR(29)+\"h\"+CHR(50)+CHR(29)+\"w\"+CHR(1)+"
             "CHR(29)+\"H\"+CHR(2)+CHR(29)+\"k\"+CHR(73)+CHR(14)+\"{A\"+PadL(FV(BATCHTBL,\"LOTNO\"),12,\"0\")+CHR(0)}",
         d + "mFont0:=mFont10 ,x:=1, y:=3,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PDNAME\"),25)}",
         d + "mFont0:=mFont10 ,x:=1, y:=4,mAlignment:=_LEFT , PadL(FV(PDMST_TBL,\"PACKING\"),7)}",
         d + "mFont0:=mFont10 ,x:=8, y:=4,mAlignment:=_RIGHT, PadR(\"Rs.\"+Str(FV(BATCHTBL,\"MRP\"),8,2),18)}",
         "*END OF File"});
}

bool CBARLABELDEVICE::CREATEDMPBARPRINT(const Value& file) {
    // The prefix ends inside an open PadR, so each line must close it with its width. The
    // condensed-print codes stay outside the padding and take none of the 30 columns, which keeps
    // labels side by side aligned.
    const std::string d = std::string(kRowsDetailArgs) + "oFont:COMPRESS+PadR(";
    return labels::write_label_file(
        DEFAULTDIR(file, Value(), Value("PRN")),
        {"{|| Lines:=4,HeadLines:=0,Footer:=0,Detail:=3,HSpacing:=1,VSpacing:=1}",
         "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
         d + "PDMST_TBL:FIELDGET(\"PDCD\")+\" \"+BATCHTBL:FIELDGET(\"BHNO\"),30)+oFont:COMP_OFF}",
         d + "PDMST_TBL:FIELDGET(\"PDNAME\"),30)+oFont:COMP_OFF}",
         d + "PDMST_TBL:FIELDGET(\"PACKING\")+\" \"+\"Rs.\"+Str(BATCHTBL:FIELDGET(\"MRP\"),8,2),30)+oFont:COMP_OFF}",
         "*End of File"});
}
