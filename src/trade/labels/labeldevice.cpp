/*
 * Turns label records into printer output by evaluating a format file whose lines are code blocks.
 * INIT restores the saved set-up, and CREATEFMTARR loads the format into FMTARR, writing a default
 * file first if there is none. ADDLABEL then walks the records, positions the tables, and passes
 * each record to the routine of the chosen printer code. The format lines and these routines share
 * values through variables declared for the run: the first line sets the counts, and a detail line
 * sets its position and fonts and returns the data. SETREPORTPARAM clears what an earlier run
 * gathered, and SETPRINTINGDEVICE and RESETPRINTINGDEVICE form a pair around the printing.
 */
#include "trade/labels/labeldevice.h"

#include <algorithm>
#include <vector>

#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/qx-masters/batch.names.h"
#include "tables/qx-masters/product.names.h"
#include "trade/labels/labeldevice.names.h"
#include "trade/labels/names.var.h"
#include "trade/names.fn.h"
#include "trade/names.msg.h"
#include "trade/names.var.h"
#include "util/context.h"
#include "util/files.h"
#include "util/fmtload.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

namespace labeldevice_cpp {

// INIT reads this file and SAVEPARAM writes it, as twelve values known only by their position.
const char* const kSettingsFile = "WPHLabel.DBF";

// A value that is no number counts as 0; a fraction is cut off.
int64_t whole(const Value& v) { return v.is_number() ? static_cast<int64_t>(v.number_value()) : 0; }

// A count the label format sets (its lines, widths, the top margin): one
// past what any label holds is refused before anything loops over it.
constexpr double kMostCount = 999;
// A variable the format never set counts as 0. Negative values pass, so callers that size or index
// something by the result must deal with them.
int64_t format_count(rt::Symbol name) {
    const Value v = rt::dyn::get(name);
    if (!v.is_number()) return 0;
    // Written as "not at most" so that a value that is not a number at all (NaN) is refused as
    // well, before it is turned into an integer.
    if (!(v.number_value() <= kMostCount)) {
        rt::Error e = rt::Error::make(rt::EG_ARG, name.name(),
                                      name.name() + " of the label format is " + rt::alltrim(rt::str(v)) +
                                          ": a label format counts at most 999");
        e.args = rt::Array{v};
        throw e;
    }
    return whole(v);
}

// The variables of one print run with their start values; the report's
// UPDATEFORFORMAT fills the print attributes, OTBR, SCONST and _ZIPBARFONT.
void declare_run_variables(rt::dyn::PrivateFrame& frame, const CBARLABELDEVICE& d) {
    frame.declare(names::trade::var::COMPNAME(), Value(d.MCOMPNAME));
    // Declared without a value: a format line that sets one of these changes the run's own
    // variable, and it is gone when the frame ends.
    for (const rt::Symbol& name : {names::trade_labels::var::X(),
                                   names::trade_labels::var::Y(),
                                   names::trade::var::BARRATE(),
                                   names::trade_labels::var::PRINTSTRING(),
                                   names::trade::var::LINES(),
                                   names::trade::var::HEADLINES(),
                                   names::trade::var::FOOTER(),
                                   names::trade::var::DETAIL(),
                                   names::trade_labels::var::MFONT(),
                                   names::trade_labels::var::MORIENTATION(),
                                   names::trade_labels::var::MPORTRAIT(),
                                   names::trade_labels::var::MLANDSCAPE(),
                                   names::trade_labels::var::MFONTHEIGHT(),
                                   names::trade_labels::var::MFONTWIDTH(),
                                   names::trade::var::MNOOFQTY(),
                                   names::trade::var::MALIGNMENT(),
                                   names::trade::var::TOPLINE(),
                                   names::trade_labels::var::OTBR(),
                                   names::trade_labels::var::SCONST(),
                                   names::trade_labels::var::_ZIPBARFONT()})
        frame.declare(name);
    // Declares MFONT0 to MFONT9, the names the detail lines assign and the row writers read.
    for (int i = 0; i <= 9; ++i) frame.declare(rt::Symbol("MFONT" + std::to_string(i)));
    for (const rt::Symbol& name :
         {names::trade_labels::var::MFONT10(), names::trade_labels::var::MFONT11(), names::trade_labels::var::MFONT20(),
          names::trade_labels::var::MFONT21(), names::trade_labels::var::MFONT30(), names::trade_labels::var::MFONT31(),
          names::trade_labels::var::MFONT40()})
        frame.declare(name);
    for (int i = 1; i <= 10; ++i) frame.declare(rt::Symbol("CARGO" + std::to_string(i)));
    // Start values for formats that do not mention these names: a label 30 characters wide with no
    // spacing between labels.
    frame.declare(names::trade::var::LBLWIDTH(), Value(30));
    frame.declare(names::trade::var::HSPACING(), Value(0));
    frame.declare(names::trade::var::VSPACING(), Value(0));
    frame.declare(names::trade::var::BARCODELINENO(), Value(0));
    frame.declare(names::trade::var::BARCODEGAP(), Value(0));
    frame.declare(names::trade::var::CODEPAGENO(), Value(11));
}

// A coordinate as four characters filled on the left; a longer one is
// written whole, a negative one keeps its sign in front of the fill.
std::string coordinate(int64_t v, char fill) {
    // With zeros as the fill, 24 gives 0024, -24 gives -024 and 12345 stays as it is. The sign
    // takes one of the four places, hence the width of 3 for a negative number.
    std::string digits = std::to_string(v < 0 ? -v : v);
    const size_t width = v < 0 ? 3 : 4;
    if (digits.size() < width) digits.insert(0, width - digits.size(), fill);
    if (v < 0) digits = (fill == '0' ? "-" + digits : rt::padl("-" + digits, 4, fill));
    return digits;
}

// Nil when the table cannot be made. The two helpers below accept nil, so a print goes on with
// empty fields where a table is absent.
rt::Value open_table(const rt::Symbol& cls, const core::Order& order) {
    rt::Ref<rt::Object> t = core::make_table(cls, {.order = order.value()});
    return t ? Value(t) : Value();
}

void seek(const Value& table, const std::string& key) {
    if (table.is_object()) rt::send(table, dbf::msg::SEEK(), {Value(key)});
}

// Nil for a table that is not there; the callers turn that into 0 where they need a number.
Value field(const Value& table, rt::Symbol name) {
    if (!table.is_object()) return Value();
    return rt::send(table, dbf::msg::FIELDGET(), {Value(name)});
}

// Unchecked, like the default files always were: a file that cannot be
// made is found missing by the loading that follows.
bool write_lines(const std::string& file, const std::vector<std::string>& lines) {
    const int h = rt::file_create(file);
    if (h < 0) return false;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // Success means that the full length was written; a short write gives false. The handle is
    // closed in both cases.
    const bool ok = rt::file_write(h, text) == static_cast<int64_t>(text.size());
    rt::file_close(h);
    return ok;
}

void replace_all(std::string& s, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop. The searched text must not be empty.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The default file just written, line by line in the first edition's form.
void rewrite_first_edition(const std::string& file) {
    const int h = rt::file_open(file);
    if (h < 0) return;
    std::string text;
    // An empty chunk marks the end of the file. All of it is read and the handle closed before
    // write_lines makes the same file anew.
    for (std::string chunk; !(chunk = rt::file_read_str(h, 65536)).empty();) text += chunk;
    rt::file_close(h);
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find("\r\n", from);
        // A last line without a line end is taken to the end of the text; from then passes the
        // size and the loop stops.
        if (end == std::string::npos) end = text.size();
        lines.push_back(labels::first_edition_line(text.substr(from, end - from)));
        from = end + 2;
    }
    write_lines(file, lines);
}

// The TSC routine is the one that also gets the supplier table, so its detail blocks have SUPTBL
// before the supplier code. This order must match the arguments ADDLABEL builds for TSC.
const char* const kTscDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,SUPTBL,mSUPCD,mPurchDate|";
const char* const kTvseDetailArgs = "{|PDMST_TBL,PD1MSTTBL,BATCHTBL,mSUPCD,mPurchDate|";

}  // namespace labeldevice_cpp

using namespace labeldevice_cpp;

namespace labels {

namespace {
// One pointer for the whole program; SETUP answers FALSE as long as it is null.
setup_dialog installed_setup = nullptr;
}

// The previous dialog is returned so that a caller can put it back later.
setup_dialog set_setup_dialog(setup_dialog d) {
    const setup_dialog prev = installed_setup;
    installed_setup = d;
    return prev;
}

// Pairs of caption and code for the set-up dialog. Without lot numbers only the two general
// printers are offered. The code TML is accepted by is_printer_type but is in neither list.
std::vector<PrinterType> printer_types(bool by_lot_number) {
    if (!by_lot_number) return {{"InkJet Printer", "INK"}, {"Dot Matrix", "DMP"}};
    return {{"Zebra Z4000", "ZEB"},      {"Data Max", "DMX"},
            {"InkJet Printer", "INK"},   {"CX400", "CXP"},
            {"Argox Printer", "ARG"},    {"Argox Printer-A", "AGX"},
            {"InterMac Printer", "INM"}, {"Dot Matrix", "DMP"},
            {"ACE Printer", "ACE"},      {"TCS_TTP244+", "TCS"},
            {"ZEBRA 2844", "ZE1"},       {"TVSE TT024-60PLUS", "TVS"},
            {"TSC TTP-244 Plus", "TSC"}};
}

// Rewrites one line of a default format for the first edition, whose one product table takes the
// place of two. The replacements are literal and mind upper and lower case, so a new default line
// must use one of the spellings searched for here.
std::string first_edition_line(std::string line) {
    // Two block parameters become one, which matches the shorter argument list that ADDLABEL
    // builds for the first edition.
    replace_all(line, "{|PDMST_TBL,PD1MSTTBL,", "{|PRODTBL,");
    replace_all(line, ",CodePageNo:=11}", "}");
    // The default formats use both spellings of the batch table, and the search tells them apart.
    for (const char* batch : {"BATCHTBL", "BatchTbl"}) {
        const std::string b = batch;
        replace_all(line, b + ":FIELDGET(\"PDCD\")", b + ":FIELDGET(\"BHPDCODE\")");
        replace_all(line, b + ":FIELDGET(\"MRP\")", b + ":FIELDGET(\"BHMRP\")");
        replace_all(line, b + ":FIELDGET(\"EXPIRY\")", b + ":FIELDGET(\"BHEXPIRY\")");
    }
    // Replacements that also change the field name must come before the general ones further down.
    // PDMST_TBL:FIELDGET("PACKING") has to become PRODTBL:FIELDGET("PDPACKING"); if the table name
    // were changed first, this text would no longer be found and the old field name would stay.
    replace_all(line, "PDMST_TBL:FIELDGET(\"PDCD\")", "PRODTBL:FIELDGET(\"PDCODE\")");
    replace_all(line, "PDMST_TBL:FIELDGET(\"PACKING\")", "PRODTBL:FIELDGET(\"PDPACKING\")");
    replace_all(line, "FV(BATCHTBL,\"MRP\")", "FV(BATCHTBL,\"BHMRP\")");
    replace_all(line, "FV(PDMST_TBL,\"PDCD\")", "FV(PRODTBL,\"PDCODE\")");
    replace_all(line, "FV(PDMST_TBL,\"PACKING\")", "FV(PRODTBL,\"PDPACKING\")");
    replace_all(line, "PD1MSTTBL:FIELDGET(\"GPCD\")", "PRODTBL:FIELDGET(\"GPCODE\")");
    replace_all(line, "PDMST_TBL:", "PRODTBL:");
    replace_all(line, "PD1MSTTBL:", "PRODTBL:");
    replace_all(line, "FV(PDMST_TBL,", "FV(PRODTBL,");
    return line;
}

// Compares the code exactly as given, so callers trim it first. ADDLABEL uses the answer to decide
// whether labels count as placed.
bool is_printer_type(std::string_view code) {
    for (const char* c : {"ZEB", "DMX", "CXP", "DMP", "INK", "ARG", "AGX", "INM", "ACE", "TML", "TCS", "TSC", "ZE1", "TVS"})
        if (code == c) return true;
    return false;
}

// Returns the text of the first rule broken, or an empty text when the values can be used.
std::string check_setup(const SetupValues& v) {
    if (rt::alltrim(v.company).empty()) return "Empty Company Name";
    if (rt::alltrim(v.printer).empty()) return "Empty Printer Name";
    if (rt::alltrim(v.file).empty()) return "Empty Label File Name";
    if (v.per_line <= 0) return "InValid No. Of Labels";
    if (v.gap < 0) return "InValid Gap Between Labels";
    // The start position is counted within one line of labels: with 4 per line, 1 to 4 are
    // accepted.
    if (v.start > v.per_line || v.start < 1) return "InValid Start Position";
    // 0 means no division into pages. Otherwise a page must hold at least one full line, so 3 per
    // page with 4 per line is refused.
    if (v.per_page < 0 || (v.per_page > 0 && v.per_page < v.per_line)) return "InValid No. Of Labels per Page";
    if (v.per_page > 0 && v.start > v.per_page) return "InValid Start Position";
    return {};
}

// Meant to be called after ADDLABEL, which counts the labels placed. When there were none, it does
// not return: the break leaves the caller's sequence, so nothing behind the call runs.
void end_if_no_labels(const CBARLABELDEVICE& device) {
    if (device.labels_placed() > 0) return;
    util::ui().info_box(GOMAINWINDOW, "Bar Code Labels", "There are no labels to print.");
    rt::break_with(Value());
}

bool write_label_file(const std::string& file, const std::vector<std::string>& lines) {
    return write_lines(file, lines);
}

// Without a report object the row is dropped silently.
void emit_row(const Value& report, const std::string& text) {
    if (report.is_object()) rt::send(report, names::trade::msg::QOUTROW(), {Value(text)});
}

std::string whole_text(const Value& v) { return std::to_string(whole(v)); }

// The width includes the minus sign: with a width of 4, 24 gives 0024 and -24 gives -024. A longer
// number is never cut.
std::string digits(int64_t n, size_t width) {
    std::string d = std::to_string(n < 0 ? -n : n);
    const size_t w = n < 0 && width > 0 ? width - 1 : width;
    if (d.size() < w) d.insert(0, w - d.size(), '0');
    return n < 0 ? "-" + d : d;
}

}  // namespace labels

Value CBARLABELDEVICE::INIT(rt::Args a) {
    // The report must be passed as the first argument; it is read without a check on the number of
    // arguments.
    OTBWINFMTREPORT = a[0];
    const Value& r = OTBWINFMTREPORT;
    if (r.is_object()) {
        // The report's own font is noted in the fields beginning with P, which RESETPRINTINGDEVICE
        // writes back. The TXT fields set here are replaced by the saved set-up further down.
        TXTFONTFAMILY = PFONTFAMILY = rt::access(r, names::trade::msg::FONTFAMILY());
        TXTFONTFACE = PFONTFACE = rt::access(r, names::trade::msg::FONTFACE());
        TXTFONTSIZE = PFONTSIZE = static_cast<int32_t>(whole(rt::access(r, names::trade::msg::FONTSIZE())));
        DOSBASED = PDOSBASED = rt::is_true(rt::access(r, ::names::CBARLABELDEVICE::Msg::DOSBASED()));
    }
    // The values for a station without saved settings, in the order SAVEPARAM writes them: among
    // others 1 label per line, a gap of 447, text size 11, bar-code size 22 and no page division.
    // A new setting has to be added in the same place in both lists.
    Value v[12] = {Value(""), Value(""), Value(""), Value(1),  Value(447),  Value(""),
                   Value(""), Value(11), Value(""), Value(22), Value(true), Value(0)};
    std::vector<Value*> vars;
    // The restoring call gets pointers into the array above, so it fills the values in place.
    for (Value& x : v) vars.push_back(&x);
    RESTPARAMSREP(Value(kSettingsFile), vars);
    MCOMPNAME = rt::string_or_empty(v[0]);
    MPRINTERNAME = rt::string_or_empty(v[1]);
    LBLFILENAME = rt::string_or_empty(v[2]);
    MNOOFLABELS = static_cast<int32_t>(whole(v[3]));
    MGAP = static_cast<int32_t>(whole(v[4]));
    TXTFONTFAMILY = v[5];
    TXTFONTFACE = v[6];
    TXTFONTSIZE = static_cast<int32_t>(whole(v[7]));
    BARFONTNAME = rt::string_or_empty(v[8]);
    BARFONTSIZE = static_cast<int32_t>(whole(v[9]));
    DOSBASED = rt::is_true(v[10]);
    MNOOFLABELSPERPAGE = static_cast<int32_t>(whole(v[11]));
    // The start position is not saved; each new device begins at the first label.
    NSTARTPOS = 1;
    LBLDATAARRAY = rt::Array{};
    TOTALLBL = 0;
    // Emptied here because CREATEFMTARR returns before it touches the list when no printer has
    // been chosen yet.
    FMTARR = rt::Array{};
    CREATEFMTARR();
    return Value(this);
}

Value CBARLABELDEVICE::SETUP() {
    rt::Array printers;
    for (const labels::PrinterType& t : labels::printer_types(offers_every_type()))
        printers.add(Value(rt::Array{Value(t.caption), Value(t.code)}));
    const std::string face = rt::alltrim(rt::string_or_empty(TXTFONTFACE));
    // The font as one text, face and size with a comma between them; a size of 11 is filled to
    // three places and then trimmed to 11 again.
    TXTFONT = face + "," + rt::alltrim(rt::padl(std::to_string(TXTFONTSIZE), 3));
    NSTARTPOS = 1;
    // The dialog gets this device by reference. Without an installed dialog the answer is FALSE
    // and the set-up stays as it is.
    return labels::installed_setup ? labels::installed_setup({.device = *this, .printers = printers}) : Value(false);
}

std::string CBARLABELDEVICE::take_setup(const labels::SetupValues& v, const labels::SetupFonts& f) {
    std::string refused = labels::check_setup(v);
    // Checked before the first assignment, so refused values leave the device and the saved
    // settings unchanged. The caller gets the text to show.
    if (!refused.empty()) return refused;
    MCOMPNAME = v.company;
    MPRINTERNAME = v.printer;
    LBLFILENAME = v.file;
    MNOOFLABELS = static_cast<int32_t>(v.per_line);
    MNOOFLABELSPERPAGE = static_cast<int32_t>(v.per_page);
    MGAP = static_cast<int32_t>(v.gap);
    NSTARTPOS = static_cast<int32_t>(v.start);
    BARFONTNAME = f.bar_face;
    BARFONTSIZE = static_cast<int32_t>(f.bar_size);
    TXTFONTFAMILY = f.text_family;
    TXTFONTFACE = f.text_face;
    TXTFONTSIZE = static_cast<int32_t>(f.text_size);
    DOSBASED = f.dos_based;
    // The printer or the file may have changed, so the format lines are loaded again, with a
    // default file made if needed.
    CREATEFMTARR();
    SAVEPARAM();
    return {};
}

bool CBARLABELDEVICE::SAVEPARAM() {
    // The order must stay the same as in INIT, which reads the values back by position alone.
    SAVEPARAMSREP(Value(kSettingsFile),
                  {Value(MCOMPNAME), Value(MPRINTERNAME), Value(LBLFILENAME), Value(MNOOFLABELS), Value(MGAP),
                   TXTFONTFAMILY, TXTFONTFACE, Value(TXTFONTSIZE), Value(BARFONTNAME), Value(BARFONTSIZE),
                   Value(DOSBASED), Value(MNOOFLABELSPERPAGE)});
    return true;
}

bool CBARLABELDEVICE::SETPRINTINGDEVICE() {
    const Value& r = OTBWINFMTREPORT;
    if (!r.is_object()) return false;
    const Value device = rt::access(r, names::trade::msg::OPRINTINGDEVICE());
    if (device.is_object()) rt::assign(device, names::gui::PRINTINGDEVICE::Msg::PAPERSIZE(), Value(256));
    SAVEPARAM();
    // The report's font is read before the label font is assigned below. The other way round,
    // RESETPRINTINGDEVICE would give the report the label font back as its own.
    PFONTFAMILY = rt::access(r, names::trade::msg::FONTFAMILY());
    PFONTFACE = rt::access(r, names::trade::msg::FONTFACE());
    PFONTSIZE = static_cast<int32_t>(whole(rt::access(r, names::trade::msg::FONTSIZE())));
    PDOSBASED = rt::is_true(rt::access(r, ::names::CBARLABELDEVICE::Msg::DOSBASED()));
    // A set-up never given a text font keeps its family as an empty text,
    // which no page printer can make a font of: the report keeps its own.
    rt::assign(r, names::trade::msg::FONTFAMILY(), TXTFONTFAMILY.is_number() ? TXTFONTFAMILY : PFONTFAMILY);
    rt::assign(r, names::trade::msg::FONTFACE(), TXTFONTFACE);
    rt::assign(r, names::trade::msg::FONTSIZE(), Value(TXTFONTSIZE));
    rt::assign(r, ::names::CBARLABELDEVICE::Msg::DOSBASED(), Value(DOSBASED));
    return true;
}

// Puts back the font last noted by SETPRINTINGDEVICE, or by INIT if that has not been called. It
// should follow the print, otherwise later output of the same report keeps the label font.
bool CBARLABELDEVICE::RESETPRINTINGDEVICE() {
    const Value& r = OTBWINFMTREPORT;
    if (!r.is_object()) return false;
    rt::assign(r, names::trade::msg::FONTFAMILY(), PFONTFAMILY);
    rt::assign(r, names::trade::msg::FONTFACE(), PFONTFACE);
    rt::assign(r, names::trade::msg::FONTSIZE(), Value(PFONTSIZE));
    rt::assign(r, ::names::CBARLABELDEVICE::Msg::DOSBASED(), Value(PDOSBASED));
    return true;
}

bool CBARLABELDEVICE::SETREPORTPARAM() {
    const Value& r = OTBWINFMTREPORT;
    if (r.is_object()) {
        rt::assign(r, names::trade::msg::LPRINTCOMP(), Value(false));
        rt::assign(r, names::trade::msg::LPRINTLINE(), Value(false));
        rt::assign(r, names::trade::msg::PGMARGIN(), Value(0));
        rt::assign(r, names::trade::msg::PAGEPGMARGIN(), Value(0));
    }
    // Drops a row of labels that an earlier run left unfinished. ADDLABEL clears this itself only
    // for DMP, so for the other types that gather rows this call has to come before it.
    LBLDATAARRAY = rt::Array{};
    TOTALLBL = 0;
    placed_ = 0;
    return true;
}

std::string CBARLABELDEVICE::label_file() const {
    return DEFAULTDIR(Value(rt::alltrim(LBLFILENAME)), Value(), Value("PRN"));
}

bool CBARLABELDEVICE::eval_line(int64_t n, rt::Args args, Value* result) {
    // Line numbers start at 1. A number outside the format gives false with the result untouched,
    // so loops that run past a short file do nothing there.
    if (n < 1 || static_cast<size_t>(n) > FMTARR.size()) return false;
    Value r = rt::eval(FMTARR.get(static_cast<size_t>(n)), args);
    if (result) *result = r;
    return true;
}

bool CBARLABELDEVICE::CREATEFMTARR() {
    const std::string code = rt::alltrim(MPRINTERNAME);
    // With no printer chosen there is nothing to load, which counts as success and leaves the
    // lines as they are.
    if (code.empty()) return true;
    FMTARR = rt::Array{};
    const std::string file = label_file();
    // A default is written only if the file is not there, so a format the user has edited is not
    // overwritten.
    const bool missing = rt::find_file(file).empty();
    if (missing) {
        if (code == "TSC") CREATEBARTSC(Value(file));
        if (code == "TVS") CREATEBARTVSE(Value(file));
        if (code == "ZEB") CREATEBARPRINT(Value(file));
        if (code == "ZE1") CREATEBARZEB2844(Value(file));
        if (code == "AGX") CREATEBARAGX(Value(file));
        if (code == "DMX") CREATEBARDMAX(Value(file));
        if (code == "ARG") CREATEBARARG(Value(file));
        if (code == "TCS") CREATEBARTCS(Value(file));
        if (code == "INK") CREATEINKBARPRINT(Value(file));
        if (code == "TML") CREATEBARTML90(Value(file));
        if (code == "DMP") CREATEDMPBARPRINT(Value(file));
        if (code == "CXP") CREATECXFMT(Value(file));
        if (code == "ACE") CREATEBARACE(Value(file));
        if (code == "INM") CREATEBARINM(Value(file));
        // Still inside the branch for a missing file: a file that already existed is taken as it
        // stands, also in the first edition.
        if (first_edition()) rewrite_first_edition(file);
    }
    // Reached when no default was written, for instance for an unknown code or when the file could
    // not be made. The list is empty then, and ADDLABEL prints nothing.
    if (rt::find_file(file).empty()) return true;
    // The loader fills the list it is handed; the same list is tested for its size right after.
    LOADFMT(Value(file), Value(FMTARR), GOMAINWINDOW);
    if (FMTARR.size() == 0) {
        util::ui().error_box(GOMAINWINDOW, "The label format " + file + " has no lines.");
        return false;
    }
    // The dimension line outside a run: its values are set again by each run.
    rt::dyn::PrivateFrame frame;
    declare_run_variables(frame, *this);
    rt::StoredRunScope run;
    eval_line(1, {});
    return true;
}

int32_t CBARLABELDEVICE::INITFROMFMT() {
    // The dimension line's counts are read within its run (a part of the
    // label print's run when it makes one).
    rt::StoredRunScope run;
    eval_line(1, {});
    const int64_t lines = format_count(names::trade::var::LINES());
    const int64_t head = format_count(names::trade::var::HEADLINES());
    const int64_t foot = format_count(names::trade::var::FOOTER());
    const int64_t detail = format_count(names::trade::var::DETAIL());
    const int64_t m = lines - head - foot - detail + 1;
    for (int64_t i = 2; i < m; ++i) eval_line(i, {});
    for (int64_t i = m; i < m + head; ++i) eval_line(i, {});
    return static_cast<int32_t>(m + head);
}

// Prints one record for the two printers that take TSPL commands. The blocks are found from the
// top here: the dimension line, then head, detail and footer without a gap. The Lines value is not
// used, and there is no room for separate set-up lines.
bool CBARLABELDEVICE::render_tspl(rt::Args a, bool tvse) {
    // Every argument but the label count goes on to the detail lines.
    const std::vector<Value> args(a.begin(), a.size() > 0 ? a.end() - 1 : a.end());
    const int64_t count = a.size() > 0 ? whole(a[a.size() - 1]) : 0;
    // The counts below are set by this line, so it must be evaluated before they are read. An
    // empty format ends the call without printing.
    if (!eval_line(1, {})) return true;
    const int64_t head = format_count(names::trade::var::HEADLINES());
    const int64_t detail = format_count(names::trade::var::DETAIL());
    const int64_t foot = format_count(names::trade::var::FOOTER());
    const int64_t barcode = whole(rt::dyn::get(names::trade::var::BARCODELINENO()));
    const Value codepage_v = rt::dyn::get(names::trade::var::CODEPAGENO());
    // For TVSE no line can have the number -1, so its code-page line must be among the head lines.
    const int64_t codepage = tvse ? -1 : (codepage_v.is_number() ? whole(codepage_v) : 11);
    // The 1 is the dimension line: the default TSC format has 8 head, 10 detail and 2 footer
    // lines, so its last line is 21.
    const int64_t last = head + detail + foot + 1;
    if (head < 0 || detail < 0 || foot < 0 || last > static_cast<int64_t>(FMTARR.size())) {
        util::ui().error_box(GOMAINWINDOW,
                             "The label format " + label_file() + " has fewer lines than its first line gives.");
        return true;
    }
    // TVSE prints the bar-code line together with the line after it. If the bar code were the last
    // detail line, its partner would be a footer line, so the format is refused before anything is
    // printed.
    if (tvse && barcode >= head + 2 && barcode == head + detail + 1) {
        util::ui().error_box(GOMAINWINDOW,
                             "The label format " + label_file() + " has no text line after its bar-code line.");
        return true;
    }
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    const char fill = tvse ? ' ' : '0';
    auto row = [&](int64_t line, int64_t k, const char* word) {
        Value r;
        eval_line(line, rt::Args(args), &r);
        // Later labels of a row lie at smaller X values on these printers: with X 707 and a gap of
        // 447, the second label is at 260. The detail line sets X again each time it is evaluated,
        // so the shift does not add up.
        const int64_t x = whole(rt::dyn::get(names::trade_labels::var::X())) - static_cast<int64_t>(MGAP) * (k - 1);
        rt::dyn::set(names::trade_labels::var::X(), Value(x));
        const int64_t y = whole(rt::dyn::get(names::trade_labels::var::Y()));
        // The data of the line opens a quote that is closed here. A returned
        // ,"128M",38,0,180,2,4,"000000001234 at 249,103 becomes BARCODE
        // 0249,0103,"128M",38,0,180,2,4,"000000001234".
        const std::string text =
            std::string(word) + coordinate(x, fill) + "," + coordinate(y, fill) + rt::string_or_text(r) + "\"";
        rt::send(OTBWINFMTREPORT, names::trade::msg::QOUTROW(), {Value(text)});
    };
    // One pass prints a full row of labels with its own head and footer. 5 labels at 2 per row
    // start at 1, 3 and 5, so three rows come out and the last one is full too. A count of 0
    // prints nothing.
    for (int64_t v = 1; v <= count; v += per_line) {
        for (int64_t j = 2; j <= head + 1; ++j) eval_line(j, {});
        for (int64_t j = head + 2; j <= head + detail + 1; ++j) {
            // This line writes its command itself and is neither given a position nor treated as
            // text. It takes no arguments and is evaluated once for each label of the row.
            if (!tvse && j == codepage) {
                for (int64_t k = 1; k <= per_line; ++k) eval_line(j, {});
                continue;
            }
            // For each label the bar code is followed by its text before the next label begins.
            if (tvse && j == barcode) {
                for (int64_t k = 1; k <= per_line; ++k) {
                    row(j, k, "BARCODE ");
                    row(j + 1, k, "TEXT ");
                }
                // The text line has been printed with the bar code, so the loop must step over it,
                // or it would come out twice.
                ++j;
                continue;
            }
            for (int64_t k = 1; k <= per_line; ++k) row(j, k, j == barcode ? "BARCODE " : "TEXT ");
        }
        for (int64_t j = head + detail + 2; j <= last; ++j) eval_line(j, {});
    }
    return true;
}

bool CBARLABELDEVICE::ADDLABELTOTSC(rt::Args a) { return render_tspl(a, false); }
bool CBARLABELDEVICE::ADDLABELTOTVSE(rt::Args a) { return render_tspl(a, true); }

bool CBARLABELDEVICE::side_by_side(rt::Args a, DetailWriter row) {
    if (FMTARR.size() == 0) return true;
    // Every argument but the label count goes on to the detail lines.
    const std::vector<Value> args(a.begin(), a.size() > 0 ? a.end() - 1 : a.end());
    // Evaluates the dimension, set-up and head lines and gives the first detail line. The counts
    // below are read after it, since it is what sets them.
    const int64_t m = INITFROMFMT();
    const int64_t detail = format_count(names::trade::var::DETAIL());
    const int64_t lines = format_count(names::trade::var::LINES());
    const int64_t per_line = std::max<int64_t>(MNOOFLABELS, 1);
    // Writes one row of labels whatever the count is. The number of rows is left to the footer,
    // which can send MNOOFQTY to the printer, as the default CX400 format does.
    for (int64_t i = 1; i <= per_line; ++i) {
        for (int64_t j = m; j < m + detail; ++j) {
            Value e;
            if (!eval_line(j, rt::Args(args), &e)) continue;
            // The gap is added here, where the TSPL printers subtract it: X 280 with a gap of 447
            // puts the second label at 727.
            const int64_t x = whole(rt::dyn::get(names::trade_labels::var::X())) + static_cast<int64_t>(MGAP) * (i - 1);
            rt::dyn::set(names::trade_labels::var::X(), Value(x));
            row(*this, j, m, e);
        }
    }
    // Footer lines run up to the Lines value, so a format that gives too small a number would lose
    // its last commands.
    for (int64_t j = m + detail; j <= lines; ++j) eval_line(j, {});
    return true;
}

// Prints the records given as rows of product, batch number, supplier code, date and number of
// labels. The product and batch tables belong to the caller; the supplier table and the short
// product list are opened and closed here.
bool CBARLABELDEVICE::ADDLABEL(const Value& products, const Value& batches, const Value& records) {
    placed_ = 0;
    rt::dyn::PrivateFrame frame;
    declare_run_variables(frame, *this);
    // The label file's lines, evaluated for every record, are one run: what
    // its dimension line sets the detail lines read, and all of it ends
    // with the print.
    rt::StoredRunScope run;
    const Value suppliers = open_table(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    const bool first_ed = first_edition();
    // The first edition has no such list; nil makes the later seeks in it do nothing.
    const Value short_list =
        first_ed ? Value() : open_table(names::tables_common::cls::C_PDMST(), names::C_PDMST::Tag::PD_CD());
    rt::dyn::set(names::trade::var::COMPNAME(), Value(MCOMPNAME));
    if (OTBWINFMTREPORT.is_object()) rt::try_send(OTBWINFMTREPORT, names::trade::msg::UPDATEFORFORMAT(), {Value()});
    const std::string code = rt::alltrim(MPRINTERNAME);
    const int64_t per_line = std::max<int32_t>(MNOOFLABELS, 1);
    // A page smaller than a line of labels (an edited settings file) would
    // carry a record from page to page without end: it holds one line.
    const int64_t per_page = MNOOFLABELSPERPAGE > 0 ? std::max<int64_t>(MNOOFLABELSPERPAGE, per_line) : 0;
    // The width of the batch number inside the index key.
    const int64_t width = whole(util::setting_of(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH(), Value(0)));
    // A first position of 0 (an edited settings file) is the first.
    NSTARTPOS = std::max<int32_t>(NSTARTPOS, 1);
    int64_t first_detail = 0;
    // DMP sets up and prints its head once for the whole run, where the other routines do it on
    // their own call.
    if (code == "DMP" && FMTARR.size() > 0) {
        first_detail = INITFROMFMT();
        fill_start_positions();
    }
    // The inkjet sheet's page division: positions used on the page, the
    // labels of the record that its page had no room for, the next record
    // to start a new page.
    int64_t used = per_page > 0 ? std::min<int64_t>(NSTARTPOS - 1, per_page) : NSTARTPOS - 1, left = 0;
    bool again = false;
    bool page_ends = false, first = true;
    std::vector<Value> last;
    if (records.is_array() && FMTARR.size() > 0) {
        const rt::Array list = records.array_value();
        for (size_t i = 1; i <= list.size(); ++i) {
            const Value rec = list.get(i);
            if (!rec.is_array()) continue;
            const rt::Array r = rec.array_value();
            const std::string product = rt::string_or_empty(r.get(1));
            // Negative stock prints no labels.
            int64_t count = std::max<int64_t>(whole(r.get(5)), 0);
            // 5 labels at 2 per line need 3 rows, which leaves 1 empty position. Dividing first
            // avoids adding to the count, which could overflow for a huge one.
            const int64_t rows = count / per_line + (count % per_line > 0);
            const int64_t blanks = rows * per_line - count;
            seek(products, product);
            seek(short_list, product);
            // The batch number stands right-aligned in the key: with a width of 4, A1 is looked up
            // as two blanks and A1 behind the product code. The product code is used untrimmed,
            // because its blanks are part of the key.
            seek(batches, product + rt::padl(rt::alltrim(rt::string_or_empty(r.get(2))), width));
            const Value mrp_v = field(batches, first_ed ? names::BATCH::Fld::BHMRP() : names::C_BATCH::Fld::MRP());
            const double mrp = mrp_v.is_number() ? mrp_v.number_value() : 0;
            const Value lt = field(products, first_ed ? names::PRODUCT::Fld::LTRT() : names::C_PD1MST::Fld::LTRT());
            // The batch price raised by the product's percentage: 200 with 5 per cent gives 210. A
            // missing price or rate counts as 0.
            rt::dyn::set(names::trade::var::BARRATE(),
                         Value(mrp + mrp * (lt.is_number() ? lt.number_value() : 0) / 100));
            // TRUE when this pass prints the rest of the record before, which is then read and
            // looked up once more.
            const bool repeat = again;
            again = false;
            // Set only on the first pass of a record; on a repeat it still holds what the last
            // page could not take.
            if (!repeat) left = count;
            if (code == "INK") {
                // The page is changed when the next record arrives, not when a page is full, so no
                // empty page follows the last record.
                if (repeat || page_ends) {
                    if (OTBWINFMTREPORT.is_object()) rt::try_send(OTBWINFMTREPORT, names::trade::msg::SKIPPAGE());
                    // Blank lines down to the top margin, which the format sets.
                    for (int64_t t = format_count(names::trade::var::TOPLINE()); t > 0; --t)
                        rt::call_function(names::trade::fn::ROUT(), {Value("")});
                    used = 0;
                    if (repeat) count = left;
                    page_ends = false;
                }
                // A record's last row with its empty positions must fit the
                // page: what does not comes again on the next page, only the
                // labels asked for, never its empty positions made labels.
                if (per_page > 0 && used + count + blanks > per_page) {
                    // With 24 per page, 4 per line, 20 used and 6 wanted, the record needs 8
                    // positions. It prints 4 now, and the other 2 come on the next page. If only
                    // the empty positions do not fit, all labels are printed and just the page is
                    // ended.
                    count = std::max<int64_t>(std::min(per_page - used, count), 0);
                    again = left - count > 0;
                    page_ends = !again;
                }
                used += count + blanks;
                left -= count;
            }
            // A whole number, so that format lines padding it give digits only.
            rt::dyn::set(names::trade::var::MNOOFQTY(),
                         Value(static_cast<int64_t>(count / per_line + (count % per_line > 0))));
            const Value supplier_code = r.get(3);
            seek(suppliers, rt::string_or_empty(supplier_code));
            // The first edition's routines take the product table first, the
            // second edition's the short product list before it.
            std::vector<Value> lead{products, batches};
            if (!first_ed) lead.insert(lead.begin(), short_list);
            auto with = [&](std::initializer_list<Value> more) {
                std::vector<Value> v = lead;
                v.insert(v.end(), more);
                return v;
            };
            // Kept without the count, so that finish_rows can call the routine again for a row
            // that was not filled.
            last = with({supplier_code, r.get(4)});
            const std::vector<Value> common = with({supplier_code, r.get(4), Value(count)});
            const rt::Args args(common);
            // The types that make a job of each record: a record with no
            // labels sends nothing, where the command sets would ask the
            // printer for a quantity of 0 or print one set all the same.
            // The types that gather rows are still called: their call with
            // no labels is what prints a row left over (and DMP prints
            // nothing of its own for it).
            const bool rows_type = code == "INK" || code == "TML" || code == "DMP";
            // Counted only for a known printer code; with an unknown one no routine is called, and
            // end_if_no_labels can then say that nothing was printed.
            if (count > 0 && labels::is_printer_type(code)) placed_ += count;
            if (count == 0 && !rows_type) {
                first = false;
                if (again) --i;
                continue;
            }
            if (code == "TSC") {
                // The supplier table is added before the supplier code, as the TSC detail blocks
                // expect.
                const auto v = with({suppliers, supplier_code, r.get(4), Value(count)});
                ADDLABELTOTSC(rt::Args(v));
            } else if (code == "TVS")
                ADDLABELTOTVSE(args);
            else if (code == "ZEB")
                ADDLABELTOZEB(args);
            else if (code == "ZE1")
                ADDLABELTOZEB2844(args);
            else if (code == "AGX")
                ADDLABELTOAGX(args);
            else if (code == "DMX")
                ADDLABELTODMX(args);
            else if (code == "ARG")
                ADDLABELTOARG(args);
            else if (code == "TCS")
                ADDLABELTOTCS(args);
            else if (code == "CXP")
                ADDLABELTOCXP(args);
            else if (code == "ACE")
                ADDLABELTOACE(args);
            else if (code == "INM")
                ADDLABELTOINM(args);
            else if (code == "TML")
                ADDLABELTOTML90(args);
            else if (code == "INK") {
                // The inkjet routine is also told whether this is the first record of the run.
                const auto v = with({supplier_code, r.get(4), Value(count), Value(first)});
                ADDLABELTOINK(rt::Args(v));
            } else if (code == "DMP") {
                // The text printer is given the first detail line, found once before the loop.
                const auto v = with({supplier_code, r.get(4), Value(count), Value(first_detail)});
                ADDLABELTODMP(rt::Args(v));
            }
            first = false;
            // The rest of a record that did not fit its inkjet page.
            if (again) --i;
        }
    }
    // A row that the last record did not fill is still waiting here and would be lost without this
    // call.
    if (FMTARR.size() > 0) finish_rows(last, first_detail, first);
    for (const Value& t : {suppliers, short_list})
        if (t.is_object()) rt::try_send(t, dbf::msg::CLOSE());
    return true;
}

// Fills the positions before the start position of a DMP row with blanks. With a start of 3 and a
// label 30 wide without spacing, each detail row begins with 60 blanks and TOTALLBL is 2, so the
// first real label goes in third place.
void CBARLABELDEVICE::fill_start_positions() {
    // The start must lie within one row; a larger one from an edited set-up is moved to the last
    // position.
    NSTARTPOS = std::min<int32_t>(NSTARTPOS, std::max<int32_t>(MNOOFLABELS, 1));
    TOTALLBL = 0;
    const int64_t detail = std::max<int64_t>(format_count(names::trade::var::DETAIL()), 0);
    const std::string blank(
        static_cast<size_t>(std::max<int64_t>(format_count(names::trade::var::LBLWIDTH()), 0)) +
            static_cast<size_t>(std::max<int64_t>(format_count(names::trade::var::HSPACING()), 0)),
        ' ');
    for (int32_t p = 1; p < NSTARTPOS; ++p) {
        // One text for each detail line, made when the first blank label is added.
        if (TOTALLBL == 0) LBLDATAARRAY = rt::Array(static_cast<size_t>(detail));
        ++TOTALLBL;
        for (size_t k = 1; k <= LBLDATAARRAY.size(); ++k)
            LBLDATAARRAY.at(k) = Value(rt::string_or_text(LBLDATAARRAY.get(k)) + blank);
    }
}

void CBARLABELDEVICE::finish_rows(const std::vector<Value>& last, int64_t first_detail, bool first_call) {
    // Nothing is waiting, so there is no row to finish.
    if (TOTALLBL <= 0) return;
    const std::string code = rt::alltrim(MPRINTERNAME);
    std::vector<Value> args = last;
    // Table and record values come to five, or four in the first edition. Without a usable record
    // the list is empty and is filled with nil, so the count of 0 added next still lands in its
    // right place.
    args.resize(first_edition() ? 4 : 5);
    args.push_back(Value(0));
    if (code == "DMP") {
        // The waiting row is printed before the format's footer lines, and the counter is cleared
        // so that it is not printed again.
        print_text_rows();
        TOTALLBL = 0;
        const int64_t detail = format_count(names::trade::var::DETAIL());
        for (int64_t j = first_detail + detail; j <= format_count(names::trade::var::LINES()); ++j)
            eval_line(j, {});
    } else if (code == "INK") {
        // The inkjet routine takes one argument more than TML; a count of 0 asks both to print the
        // row left over.
        args.push_back(Value(first_call));
        ADDLABELTOINK(rt::Args(args));
    } else if (code == "TML") {
        ADDLABELTOTML90(rt::Args(args));
    }
}

bool CBARLABELDEVICE::CREATEBARTSC(const Value& file) {
    const std::string name = DEFAULTDIR(file, Value(), Value("PRN"));
    const std::string d = kTscDetailArgs;
    return write_lines(
        name, {"*Use first line of Label Line block to print barcode",
               "*Use other lines of Label Line block to print other data on label.",
               "{|| Lines:=22,HeadLines:=8,Footer:=2,Detail:=10,BarCodeLineNo:=10,CodePageNo:=11}",
               "*Head Lines for Printing Barcode,Data on Label. ",
               "oTbr:QOut(\"<xpml><page quantity='0' pitch='15.0 mm'></xpml>SIZE 34.10 mm,15 mm\")",
               "oTbr:QOut(\"DIRECTION 0,0\")",
               "oTbr:QOut(\"REFERENCE 0,0\")",
               "oTbr:QOut(\"OFFSET 0 mm\")",
               "oTbr:QOut(\"SET PEEL OFF\")",
               "oTbr:QOut(\"SET CUTTER OFF\")",
               "oTbr:QOut(\"<xpml></page></xpml><xpml><page quantity='1' pitch='15.0 mm'></xpml>SET TEAR ON\")",
               "oTbr:QOut(\"CLS\")",
               "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
               d + "x:= 249,y:= 103,',\"128M\",38,0,180,2,4,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
               "oTbr:QOut(\"CODEPAGE 850\")",
               d + "x:= 216,y:= 117,',\"ROMAN.TTF\",180,1,5,\"'+AllTrim(COMPNAME)}",
               d + "x:= 249,y:= 63 ,',\"ROMAN.TTF\",180,1,5,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
               d + "x:= 145,y:= 63 ,',\"0\",180,11,5,\"'+BatchTbl:FIELDGET(\"BHNO\")}",
               d + "x:= 248,y:= 45 ,',\"ROMAN.TTF\",180,1,5,\"EXP '+SUBSTR(DTOC(BatchTbl:FIELDGET(\"BHEXPIRY\")),4)}",
               d + "x:= 146,y:= 45,',\"ROMAN.TTF\",180,1,5,\" '}",
               d + "x:= 250,y:= 28 ,',\"0\",180,4,5,\"'+Alltrim(SUPTBL:FIELDGET(\"SUNAME\"))}",
               d + "x:= 107,y:= 45 ,',\"ROMAN.TTF\",180,1,6,\"'+Alltrim(Str(BatchTbl:FIELDGET(\"BHMRP\")))}",
               d + "x:= 135,y:= 44,',\"ROMAN.TTF\",180,1,5,\"Rs.'}",
               "*Footer Lines for Printing Barcode,Data on Label. ",
               "oTbr:QOut(\"PRINT 1,1\")",
               "oTbr:QOut(\"<xpml></page></xpml><xpml><end/></xpml>\")"});
}

bool CBARLABELDEVICE::CREATEBARTVSE(const Value& file) {
    const std::string name = DEFAULTDIR(file, Value(), Value("PRN"));
    const std::string d = kTvseDetailArgs;
    return write_lines(
        name, {"*Use first line of Label Line block to print barcode",
               "*Use other lines of Label Line block to print other data on label.",
               "{|| Lines:=22,HeadLines:=13,Footer:=1,Detail:=8,BarCodeLineNo:=21}",
               "*Head Lines for Printing Barcode,Data on Label. ",
               "oTbr:QOut(\"SIZE 90.2 mm, 19.1 mm\")",
               "oTbr:QOut(\"GAP 3 mm, 0 mm\")",
               "oTbr:QOut(\"SPEED 4\")",
               "oTbr:QOut(\"DENSITY 7\")",
               "oTbr:QOut(\"DIRECTION 0,0\")",
               "oTbr:QOut(\"REFERENCE 0,0\")",
               "oTbr:QOut(\"OFFSET 0 mm\")",
               "oTbr:QOut(\"SHIFT 0\")",
               "oTbr:QOut(\"SET PEEL OFF\")",
               "oTbr:QOut(\"SET CUTTER OFF\")",
               "oTbr:QOut(\"SET TEAR ON\")",
               "oTbr:QOut(\"CLS\")",
               "oTbr:QOut(\"CODEPAGE 850\")",
               "*Detail Lines for Printing Barcode,Data on Label. Please do not use QOut()",
               d + "x:= 707,y:= 138,',\"0\",180,7,5,\"'+AllTrim(COMPNAME)}",
               d + "x:= 707,y:= 125,',\"0\",180,8,4,\"'+AllTrim(PD1MSTTBL:Fieldget(#PDNAME))}",
               d + "x:= 707,y:= 113,',\"ROMAN.TTF\",180,1,5,\"'+\"MRP: \"}",
               d + "x:= 669,y:= 113,',\"ROMAN.TTF\",180,1,5,\"'+Alltrim(Str(BatchTbl:FIELDGET(\"MRP\")))}",
               d + "x:= 606,y:= 113,',\"0\",180,5,5,\"'+\"EXP: \"}",
               d + "x:= 568,y:= 113,',\"ROMAN.TTF\",180,1,5,\"'+Right(DToC2(BATCHTBL:FIELDGET(\"EXPIRY\")),5)}",
               d + "x:= 669,y:= 88,',\"128M\",38,0,180,1,2,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
               d + "x:= 715,y:= 42,',\"3\",180,1,1,\"'+PadL(BatchTbl:FIELDGET(\"LOTNO\"),12,\"0\")}",
               "*Footer Lines for Printing Barcode,Data on Label. ",
               "oTbr:QOut(\"PRINT 1,1\")"});
}

// Without the setting the answer is FALSE, and the set-up dialog offers the two general printers
// only.
bool CBARLABELDEVICE::offers_every_type() const {
    return rt::is_true(util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ITEMBYLOTNO(), Value(false)));
}

// Built on the first call and kept. The parent's class is asked for while this one is built, so it
// exists by then whichever of the two is used first.
const rt::Class& BARLABELDEVICE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BARLABELDEVICE>("BARLABELDEVICE", CBARLABELDEVICE::static_class()).creatable().build();
    return c;
}

const rt::Class& CBARLABELDEVICE::static_class() {
    using T = CBARLABELDEVICE;
    static const rt::Class& c = rt::ClassDef<T>("CBARLABELDEVICE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
