// CBARLABELDEVICE: the second edition's label device, one per label window
// (kept in the window's OBLD). It keeps the label printer set-up in
// "WPHLabel.DBF" of the company folder, switches its owning format report
// to the label fonts and output mode and back, loads the label format of
// its printer type (writing the type's default file when it is missing) and
// turns label records into the printer's command rows, written as rows of
// the owning report.
//
// The owner is reached by name only (QOUTROW, FONTFACE, UPDATEFORFORMAT
// ...), and the set-up dialog is the one the trade windows install
// (labels::set_setup_dialog): it reads its own controls and hands the
// device plain values (take_setup), so that this data library needs
// nothing of the libraries above it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"
#include "trade/labels/labeldevice.names.h"

namespace labels {
struct SetupValues;
struct SetupFonts;
}  // namespace labels

class CBARLABELDEVICE : public rt::Object {
    RT_CLASS(CBARLABELDEVICE)
    RT_IVAR(MCOMPNAME, MPRINTERNAME, LBLFILENAME, MNOOFLABELS, MNOOFLABELSPERPAGE, MGAP, BARFONTNAME, BARFONTSIZE)
    RT_IVAR(TFONTNAME, TFONTSIZE, NSTARTPOS, OPARAMWIN, OTBWINFMTREPORT, TXTFONT, TXTFONTFAMILY, TXTFONTFACE)
    RT_IVAR(TXTFONTSIZE, DOSBASED, LBLDATAARRAY, TOTALLBL, PFONTFAMILY, PFONTFACE, PFONTSIZE, PDOSBASED, FMTARR)
    RT_METHOD(INIT, SETUP, SAVEPARAM, SETPRINTINGDEVICE, RESETPRINTINGDEVICE)
    RT_METHOD(SETREPORTPARAM, CREATEFMTARR, INITFROMFMT, ADDLABEL, ADDLABELTOTSC, ADDLABELTOTVSE, CREATEBARTSC)
    RT_METHOD(CREATEBARTVSE, ADDLABELTOZEB, ADDLABELTOZEB2844, ADDLABELTOAGX, ADDLABELTODMX, ADDLABELTOARG)
    RT_METHOD(CREATEBARPRINT, CREATEBARZEB2844, CREATEBARAGX, CREATEBARDMAX, CREATEBARARG, ADDLABELTOTCS, CREATEBARTCS)
    RT_METHOD(ADDLABELTOINK, ADDLABELTOTML90, ADDLABELTODMP, CREATEINKBARPRINT, CREATEBARTML90, CREATEDMPBARPRINT)
    RT_METHOD(ADDLABELTOCXP, ADDLABELTOACE, ADDLABELTOINM, CREATECXFMT, CREATEBARACE, CREATEBARINM)
public:
    std::string MCOMPNAME{};
    std::string MPRINTERNAME{};
    std::string LBLFILENAME{};
    int32_t MNOOFLABELS{1};
    int32_t MNOOFLABELSPERPAGE{0};
    int32_t MGAP{447};
    std::string BARFONTNAME{};
    int32_t BARFONTSIZE{22};
    std::string TFONTNAME{};
    int32_t TFONTSIZE{0};
    int32_t NSTARTPOS{1};
    rt::Value OPARAMWIN{};
    rt::Value OTBWINFMTREPORT{};
    std::string TXTFONT{};
    rt::Value TXTFONTFAMILY{};
    rt::Value TXTFONTFACE{};
    int32_t TXTFONTSIZE{11};
    bool DOSBASED{true};
    rt::Array LBLDATAARRAY{};
    int32_t TOTALLBL{0};
    rt::Value PFONTFAMILY{};
    rt::Value PFONTFACE{};
    int32_t PFONTSIZE{0};
    bool PDOSBASED{false};
    rt::Array FMTARR{};

    // (owning report): restores the saved set-up and loads the label format.
    rt::Value INIT(rt::Args a);
    // The "Bar Code Label SetUp" dialog over the device, through the dialog
    // the trade windows install (labels::LabelSetup); answers its SHOW,
    // FALSE when none is installed.
    rt::Value SETUP();
    bool SAVEPARAM();
    bool SETPRINTINGDEVICE();
    bool RESETPRINTINGDEVICE();
    bool SETREPORTPARAM();

    // The label format of the current printer type and file.
    bool CREATEFMTARR();
    // Evaluates the dimension, set-up and header lines; the first detail line.
    int32_t INITFROMFMT();
    // (product table C_PD1MST, batch table C_BATCH, records {code, batch
    // number, supplier code, purchase date, count}): prints the labels.
    bool ADDLABEL(const rt::Value& products, const rt::Value& batches, const rt::Value& records);
    // (short product list, product table, batch table, supplier table,
    // supplier code, purchase date, count) and the same without the
    // supplier table for the TVSE type.
    bool ADDLABELTOTSC(rt::Args a);
    bool ADDLABELTOTVSE(rt::Args a);
    // The default label files of the two TSPL printer types.
    bool CREATEBARTSC(const rt::Value& file);
    bool CREATEBARTVSE(const rt::Value& file);
    // The ZPL and EPL2 printers "ZEB", "ZE1" and "AGX" and the DPL printers
    // "DMX" and "ARG": (short product list, product table, batch table,
    // supplier code, purchase date, count); the first five go on to the
    // detail lines. Their default label files.
    bool ADDLABELTOZEB(rt::Args a);
    bool ADDLABELTOZEB2844(rt::Args a);
    bool ADDLABELTOAGX(rt::Args a);
    bool ADDLABELTODMX(rt::Args a);
    bool ADDLABELTOARG(rt::Args a);
    bool CREATEBARPRINT(const rt::Value& file);
    bool CREATEBARZEB2844(const rt::Value& file);
    bool CREATEBARAGX(const rt::Value& file);
    bool CREATEBARDMAX(const rt::Value& file);
    bool CREATEBARARG(const rt::Value& file);
    // The TSPL printer "TCS" that downloads each line of labels as a small
    // program: (short product list, product table, batch table, supplier
    // code, purchase date, count). Its default label file.
    bool ADDLABELTOTCS(rt::Args a);
    bool CREATEBARTCS(const rt::Value& file);
    // The types printed as report rows, labels side by side gathered in
    // LBLDATAARRAY: the inkjet "INK" (the common six arguments and the
    // first-call flag), the receipt printer "TML" (the common six) and the
    // dot-matrix "DMP" (the common six and the first detail line). A count
    // of 0 prints what the buffer holds ("INK", "TML").
    bool ADDLABELTOINK(rt::Args a);
    bool ADDLABELTOTML90(rt::Args a);
    bool ADDLABELTODMP(rt::Args a);
    bool CREATEINKBARPRINT(const rt::Value& file);
    bool CREATEBARTML90(const rt::Value& file);
    bool CREATEDMPBARPRINT(const rt::Value& file);
    // The SBPL printer "CXP", the ACE printer "ACE" and the EPL2 InterMac
    // "INM": the common six arguments, one job per record. Their default
    // label files.
    bool ADDLABELTOCXP(rt::Args a);
    bool ADDLABELTOACE(rt::Args a);
    bool ADDLABELTOINM(rt::Args a);
    bool CREATECXFMT(const rt::Value& file);
    bool CREATEBARACE(const rt::Value& file);
    bool CREATEBARINM(const rt::Value& file);

    // The label file's full name: LBLFILENAME in the company folder, ".PRN"
    // when it has no extension.
    std::string label_file() const;
    // The set-up dialog's OK: the first refusal of the values
    // (labels::check_setup), leaving the device as it was; or, accepted,
    // the values kept, the label format of the printer type and file loaded
    // (its default file written when missing) and the settings file saved,
    // and an empty answer.
    std::string take_setup(const labels::SetupValues& v, const labels::SetupFonts& f);
    // The labels the last ADDLABEL handed to its printer type: 0 when every
    // record asked for none (or the type prints nothing), so that the
    // window can say so instead of sending an empty job.
    int64_t labels_placed() const { return placed_; }

protected:
    // The set-up offers all thirteen printer types: in the second edition
    // only while items are identified by lot number.
    virtual bool offers_every_type() const;
    // The first edition's run: no short product list before the product
    // table, and default formats over PRODUCT and BATCH field names.
    virtual bool first_edition() const { return false; }

private:
    int64_t placed_ = 0;
    // Evaluates format line n (1-based); false when the format has no such line.
    bool eval_line(int64_t n, rt::Args args, rt::Value* result = nullptr);
    bool render_tspl(rt::Args a, bool tvse);
    // One job of the types that set the labels of a line side by side: the
    // header lines, then each label's detail lines in turn with X moved on
    // MGAP per label, `row` writing a detail line's commands from its
    // result, then the footer lines.
    using DetailWriter = void (*)(CBARLABELDEVICE& d, int64_t line, int64_t first, const rt::Value& result);
    bool side_by_side(rt::Args a, DetailWriter row);
    // The item-by-item types "INK" and "TML": placing the labels of a
    // record, and printing the buffered row one report row per text line.
    bool place_items(rt::Args a, bool ink);
    bool print_label_row(bool ink);
    // "DMP": the buffered text lines as report rows, then VSPACING empty rows.
    bool print_text_rows();
    // The start of a run of the row types and the end: the dot-matrix blank
    // labels before the first position, the buffer's last row.
    void fill_start_positions();
    void finish_rows(const std::vector<rt::Value>& last, int64_t first_detail, bool first_call);
};

// BARLABELDEVICE: the first edition's label device, kept by the first
// edition's label windows over their format report. It is the same device,
// with the same set-up file, dialog and printing-device switch; its set-up
// offers every printer type whatever the lot-number setting.
class BARLABELDEVICE : public CBARLABELDEVICE {
    RT_CLASS(BARLABELDEVICE)
protected:
    bool offers_every_type() const override { return true; }
    bool first_edition() const override { return true; }
};

namespace labels {

// A line of a default label format as the first edition writes it: its
// detail blocks take the product table, the batch table and the rest (no
// short product list), and read PRODUCT and BATCH under their own field
// names (PDCODE, PDPACKING, GPCODE; BHPDCODE, BHMRP, BHEXPIRY).
std::string first_edition_line(std::string line);

// The printer types offered by the set-up, {caption, code}, in list order:
// all thirteen when items are identified by lot number, else the inkjet
// and dot-matrix types only.
struct PrinterType {
    const char* caption;
    const char* code;
};
std::vector<PrinterType> printer_types(bool by_lot_number);
// One of the fourteen printer types whose labels the device prints (the
// thirteen of the set-up and the receipt printer "TML").
bool is_printer_type(std::string_view code);

// The set-up dialog's request: the device (its values shown, TFONTNAME and
// TFONTSIZE the bar font chosen while the dialog is open, OPARAMWIN the
// dialog while it is shown, take_setup given the values on OK) and the
// printer types offered, {caption, code} rows.
struct LabelSetup {
    CBARLABELDEVICE& device;
    rt::Array printers{};
};
using setup_dialog = rt::Value (*)(const LabelSetup&);
// Installs the set-up dialog (null: none); the one installed before.
setup_dialog set_setup_dialog(setup_dialog d);

// The values the set-up dialog gives back.
struct SetupValues {
    std::string company;
    std::string printer;
    std::string file;
    int64_t per_line = 1;
    int64_t per_page = 0;
    int64_t gap = 447;
    int64_t start = 1;
};
// The fonts and output mode the set-up dialog gives back with them: the bar
// font's face and size, the text font's family, face and size, DOS text.
struct SetupFonts {
    std::string bar_face;
    int64_t bar_size = 22;
    rt::Value text_family{};
    rt::Value text_face{};
    int64_t text_size = 11;
    bool dos_based = true;
};
// The first refusal of the values, as the message for the user; empty when
// they are accepted. A first position below 1 is refused like one beyond
// the labels per line; so is a page size that cannot take one line of
// labels, which would carry one record from page to page without end.
std::string check_setup(const SetupValues& v);

// After a print run: when it placed no label (no records, or every one
// asking for none), says so and breaks the report's run off, so that no
// empty job goes to the printer as if labels had been printed.
void end_if_no_labels(const CBARLABELDEVICE& device);

// Writes a label file of the given lines, each ended by CR LF.
bool write_label_file(const std::string& file, const std::vector<std::string>& lines);
// QOUTROW of the text on the report: a new row.
void emit_row(const rt::Value& report, const std::string& text);
// A whole number as digits with no blanks.
std::string whole_text(const rt::Value& v);
// A whole number as digits filled on the left with "0" to the width; a
// longer one is written whole, a negative one with its sign in front.
std::string digits(int64_t n, size_t width);
// The text that an EAN-13 bar-code font draws as the symbol of the digits
// of the text (the first twelve; the check digit is worked out afresh):
// the first digit with the start guard, the left half in the parity sets
// the first digit gives, the centre guard "|", the right half with the
// check digit and the end guard "]". Fewer digits give a shorter text.
std::string EAN13(std::string_view text);

}  // namespace labels
