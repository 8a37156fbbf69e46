// The "Bar Code Label SetUp" dialog drawn whole on the toolkit (at two
// screen sizes offscreen and on an X server), refusing a first position
// beyond the labels per line and, accepted, writing the printer type's
// default label file and the settings file. Bar-code labels reaching a real label printer queue: the second edition's
// format report with its label device set to the "TSC TTP-244 Plus" type
// prints a product's two batches (a short product code, a blank batch
// number, inner blanks in the names) in plain-text mode to the port of a
// raw queue of a print server started for the test; the queue receives the
// spool file byte for byte, and the spool holds the TSPL rows worked out
// from the default label file, with nothing between the rows of a job. The
// DPL and ACE printers' labels travel the same road, and one print server
// takes the runs of every raw type with the streams of the per-type tests
// (trade/labels/labelstreams_testkit.h). Inkjet labels drawn on a page
// printer (a PDF) in both editions: every bar code on the rendered page is
// read back by zbarimg as its batch's lot number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "formats/print/fmtreportkn.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/os/paths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/library.h"
#include "platform/runtime/settings.h"
#include "formats/print/fmtreportqx.h"
#include "tables/testkit.h"
#include "trade/labels/labeldevice.h"
#include "trade/labels/labelstreams_testkit.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace labelprint_qt_test {

using rt::Value;

// The labels a report's run prints, and what its label device made of them.
struct LabelJob {
    Value products, batches;
    rt::Array records;
    bool added = false;
    int64_t placed = 0;
};

// What the label windows' START does inside the format report's print run
// (STARTPRINTING, with the run's variables declared): the device's report
// settings, the labels, the end of the run.
void print_labels(rt::Object& report, const Value& obld, LabelJob& job) {
    if (auto* device = dynamic_cast<CBARLABELDEVICE*>(obld.is_object() ? obld.object_value() : nullptr)) {
        device->SETREPORTPARAM();
        job.added = device->ADDLABEL(job.products, job.batches, Value(job.records));
        job.placed = device->labels_placed();
    }
    rt::send(report, "PRINTOFF"_sym, {Value(false), Value(), Value(false)});
}

class LABELPRINTREPORT : public TBWINFMTREPORTQX {
    RT_CLASS(LABELPRINTREPORT)
public:
    LabelJob job;
    Value START(rt::Args) override {
        print_labels(*this, OBLD, job);
        return Value(true);
    }
};

const rt::Class& LABELPRINTREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<LABELPRINTREPORT>("LABELPRINTREPORT", TBWINFMTREPORTQX::static_class())
                                    .creatable()
                                    .method("START", &LABELPRINTREPORT::START)
                                    .build();
    return c;
}

class FIRSTLABELREPORT : public TBWINFMTREPORTKN {
    RT_CLASS(FIRSTLABELREPORT)
public:
    LabelJob job;
    Value START(rt::Args) override {
        print_labels(*this, OBLD, job);
        return Value(true);
    }
};

const rt::Class& FIRSTLABELREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<FIRSTLABELREPORT>("FIRSTLABELREPORT", TBWINFMTREPORTKN::static_class())
                                    .creatable()
                                    .method("START", &FIRSTLABELREPORT::START)
                                    .build();
    return c;
}

// The report prints the job's labels through its print run, as the label
// windows do; whether the device took them. The run leaves no variable of
// its own behind for the session.
template <class Report>
bool print_through_run(Report& report, LabelJob job) {
    const size_t publics = rt::dyn::public_count();
    report.job = std::move(job);
    const bool run = rt::is_true(rt::send(report, "STARTPRINTING"_sym));
    EXPECT_EQ(rt::dyn::public_count(), publics) << "the label run left public variables behind";
    return run && report.job.added;
}

class BoxesUi : public util::Ui {
public:
    std::vector<std::string> boxes;
    void error_box(const Value&, const std::string& text) override { boxes.push_back(text); }
    void info_box(const Value&, const std::string&, const std::string& text) override { boxes.push_back(text); }
    void sleep_ms(unsigned) override {}
};

// A second-edition company of its own on the toolkit: its folder the
// default folder, its boxes kept, the labels' settings of the machine.
class LabelPrintOnQt : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    BoxesUi boxes;
    std::optional<util::UiScope> ui_scope;

    void SetUp() override {
        rt::register_library();
        qtcompany::register_classes();
        LABELPRINTREPORT::static_class();
        FIRSTLABELREPORT::static_class();
        gui::Model::reset(qtgui::make_qt_backend());
        ui_scope.emplace(boxes);
        rt::settings().default_dir = folder.win();
        rt::settings().date_format = "DD/MM/YYYY";
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(10));
        rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value("LABEL1"));
    }
    void TearDown() override {
        for (Value* g : {&GOGLOBALCONST, &GOSYSCONST, &GOQXCONST, &GOKNCONST}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
        ui_scope.reset();
    }

    // The labels go to the printer port `queue`, with no set-up string.
    static void on_port(const std::string& queue) {
        rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value(queue));
        rt::assign(GOGLOBALCONST, "PRNSETUPSTR"_sym, Value(""));
    }

    // P7's two batches: B1 with its expiry, M.R.P. and lot number, and one
    // with a blank batch number.
    static rt::Ref<DBFSERVER> two_batches() {
        auto batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
        tablestest::add(*batches, {{"PDCD", Value("P7")},
                                   {"BHNO", Value("B1")},
                                   {"EXPIRY", tablestest::date(2027, 3, 31)},
                                   {"MRP", Value(45)},
                                   {"LOTNO", Value(1234)}});
        tablestest::add(*batches, {{"PDCD", Value("P7")}, {"BHNO", Value("")}, {"MRP", Value(30)}});
        return batches;
    }

    // The label records of the two batches, `count` labels each.
    static rt::Array two_records(int count) {
        rt::Array records;
        for (const char* batch : {" B1 ", ""})
            records.add(Value(rt::Array{Value("P7          "), Value(batch), Value("S1"),
                                        tablestest::date(2026, 12, 1), Value(count)}));
        return records;
    }

    struct RawPrint {
        const char* type;                                // the printer type and its label file
        std::string company = "SHREE GANESH MEDICALS";  // the label's company name
        int per_line = 0;                                // labels a line (0: the device's own)
        int gap = -1;                                    // the gap (-1: the device's own)
        Value font{};                                    // the report's font, when given
    };

    // The second edition's format report with its label device set to the
    // printer type prints the records in plain-text mode to the port; the
    // spool file it wrote (empty, with the failure reported, when the run
    // could not start). No box comes up.
    std::string print_raw(const RawPrint& p, DBFSERVER& products, DBFSERVER& batches, const rt::Array& records) {
        auto report = rt::ref_cast<LABELPRINTREPORT>(rt::create("LABELPRINTREPORT"_sym));
        report->PAGELENGTH = 10000;
        report->PAGEWIDTH = 132;
        if (!p.font.is_nil()) report->FONT = p.font;
        auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
        device->INIT({Value(report)});
        report->OBLD = Value(device);
        device->MCOMPNAME = p.company;
        device->MPRINTERNAME = p.type;
        device->LBLFILENAME = p.type;
        if (p.per_line) device->MNOOFLABELS = p.per_line;
        if (p.gap >= 0) device->MGAP = p.gap;
        auto fail = [&](const char* what) {
            ADD_FAILURE() << p.type << ": " << what;
            return std::string();
        };
        if (!device->CREATEFMTARR()) return fail("CREATEFMTARR");
        if (!device->SETPRINTINGDEVICE()) return fail("SETPRINTINGDEVICE");
        if (!report->DOSBASED) return fail("not in plain-text mode");
        if (!rt::is_true(report->PRINTON({Value(2)}))) return fail("PRINTON");
        if (!print_through_run(*report, {.products = Value(&products), .batches = Value(&batches), .records = records}))
            return fail("ADDLABEL");
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front();
        return cupstest::read_file(os::resolve(report->OUTPUTFILE));
    }
};

TEST_F(LabelPrintOnQt, TscLabelsReachARawQueueByteForByte) {
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("LABELS")) << cups.error();
    on_port("LABELS");
    auto products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
    tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
    auto suppliers = tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"));
    tablestest::add(*suppliers, {{"SUCODE", Value("S1")}, {"SUNAME", Value("ANAND  AGENCIES")}});
    suppliers->CLOSE();
    tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"))->CLOSE();
    auto batches = two_batches();
    const std::string spool = print_raw({.type = "TSC"}, *products, *batches, two_records(1));
    // One job per batch: header, the label rows, the footer.
    const std::string b1 =
        "\r\n<xpml><page quantity='0' pitch='15.0 mm'></xpml>SIZE 34.10 mm,15 mm\r\nDIRECTION 0,0\r\n"
        "REFERENCE 0,0\r\nOFFSET 0 mm\r\nSET PEEL OFF\r\nSET CUTTER OFF\r\n"
        "<xpml></page></xpml><xpml><page quantity='1' pitch='15.0 mm'></xpml>SET TEAR ON\r\nCLS\r\n"
        "BARCODE 0249,0103,\"128M\",38,0,180,2,4,\"000000001234\"\r\nCODEPAGE 850\r\n"
        "TEXT 0216,0117,\"ROMAN.TTF\",180,1,5,\"SHREE GANESH MEDICALS\"\r\n"
        "TEXT 0249,0063,\"ROMAN.TTF\",180,1,5,\"000000001234\"\r\n"
        "TEXT 0145,0063,\"0\",180,11,5,\"B1        \"\r\n"
        "TEXT 0248,0045,\"ROMAN.TTF\",180,1,5,\"EXP 03/2027\"\r\n"
        "TEXT 0146,0045,\"ROMAN.TTF\",180,1,5,\" \"\r\n"
        "TEXT 0250,0028,\"0\",180,4,5,\"ANAND  AGENCIES\"\r\n"
        "TEXT 0107,0045,\"ROMAN.TTF\",180,1,6,\"45.00\"\r\n"
        "TEXT 0135,0044,\"ROMAN.TTF\",180,1,5,\"Rs.\"\r\n"
        "PRINT 1,1\r\n<xpml></page></xpml><xpml><end/></xpml>";
    EXPECT_NE(spool.find(b1), std::string::npos) << spool;
    EXPECT_NE(spool.find("TEXT 0145,0063,\"0\",180,11,5,\"          \"\r\n"), std::string::npos) << spool;
    EXPECT_EQ(cups.wait_output("LABELS"), spool) << cups.log();
    products->CLOSE();
    batches->CLOSE();
}

// Every printer type whose labels travel as raw bytes, through one print
// server: each type's print run of the per-type tests sent by the format
// report in plain-text mode to a raw queue of its own; the spool and the
// queue's bytes are the type's stream as worked out by hand.
TEST_F(LabelPrintOnQt, EveryRawPrinterTypeReachesARawQueueByteForByte) {
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    const std::vector<labelstreams::LabelRun> runs = labelstreams::raw_runs();
    // The runs cover the set-up list but for the inkjet type, drawn on a
    // page printer with the bar-code font.
    std::set<std::string> covered, offered;
    for (const labelstreams::LabelRun& run : runs) covered.insert(run.type);
    for (const labels::PrinterType& t : labels::printer_types(true))
        if (std::string(t.code) != "INK") offered.insert(t.code);
    EXPECT_EQ(covered, offered);
    for (const labelstreams::LabelRun& run : runs)
        ASSERT_TRUE(cups.add_queue(std::string("LBL") + run.type)) << cups.error();
    rt::assign(GOGLOBALCONST, "PRNSETUPSTR"_sym, Value(""));
    const labelstreams::LabelTables tables = labelstreams::make_label_tables();
    for (const labelstreams::LabelRun& run : runs) {
        SCOPED_TRACE(run.type);
        const std::string queue = std::string("LBL") + run.type;
        rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value(queue));
        const std::string spool = print_raw({.type = run.type,
                                             .company = labelstreams::kCompany,
                                             .per_line = run.per_line,
                                             .gap = run.gap,
                                             .font = Value(labelstreams::label_font())},
                                            *tables.products, *tables.batches, labelstreams::records(run.counts));
        EXPECT_EQ(spool, run.expected);
        EXPECT_EQ(cups.wait_output(queue), run.expected) << cups.log();
    }
    tables.products->CLOSE();
    tables.batches->CLOSE();
}

// The DPL stream of the "Data Max" type, with its STX system commands,
// reaches the raw queue unchanged.
TEST_F(LabelPrintOnQt, DataMaxLabelsReachARawQueueByteForByte) {
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("DPL")) << cups.error();
    on_port("DPL");
    auto products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
    tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
    auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
    tablestest::add(*short_list, {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
    short_list->CLOSE();
    tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
    auto batches = two_batches();
    const std::string spool = print_raw({.type = "DMX", .per_line = 1}, *products, *batches, two_records(1));
    const std::string head =
        "\r\n\x02O0210\r\n\x02"
        "f300\r\n\x02L\r\nD11\r\nH10\r\nR0005\r\nC0001";
    const std::string name = "PARA  500 TAB" + std::string(27, ' ');
    const std::string b1 = head + "\r\n191100100470005SHREE GANESH MEDICALS\r\n191100100470050" + "01/12/2026" +
                           "\r\n191100100380003" + name + "\r\n1f2202500140005000000001234" +
                           "\r\n111100100040005P7          \r\n111200000010033B1        " +
                           "\r\n191100100010072Rs.   45.00\r\n491100100160127S1" +
                           "\r\n49110010005013431/03/2027\r\nQ0001\r\nE";
    ASSERT_NE(spool.find(head), std::string::npos) << spool;
    EXPECT_EQ(spool.substr(spool.find(head), b1.size()), b1);
    EXPECT_NE(spool.find("\r\n111200000010033          \r\n"), std::string::npos) << spool;
    EXPECT_EQ(cups.wait_output("DPL"), spool) << cups.log();
    products->CLOSE();
    batches->CLOSE();
}

// The ACE printer's set-up commands lead with control bytes; the queue gets
// them as they stand.
TEST_F(LabelPrintOnQt, AceLabelsWithControlBytesReachARawQueueByteForByte) {
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("ACE")) << cups.error();
    on_port("ACE");
    auto products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
    tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"GPCD", Value("G1")}});
    auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
    tablestest::add(*short_list, {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
    short_list->CLOSE();
    tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
    auto batches = two_batches();
    const std::string spool = print_raw({.type = "ACE", .per_line = 1}, *products, *batches, two_records(2));
    const std::string head =
        "\r\n\x11"
        "13,3\r\n\x17"
        "62\r\n\x05"
        "0\r\n\x08"
        "3\r\n\x10"
        "1\r\n\x13"
        "2\r\n\x03"
        "8\r\n\x12"
        "6\r\n\x0f"
        "0\r\n\x04"
        "0\r\n~R200\r\n\x0c\r\nDy2-me-dd\r\nTh:m:s";
    const std::string name = "PARA  500 TAB" + std::string(27, ' ');
    const std::string b1 = head + "\r\nAA,0148,0003,001,1,0,0," + name + "\r\nAA,0148,0023,001,1,0,0,B1        " +
                           "\r\nAA,0352,0023,001,1,0,0,Rs.   45.00\r\nBQ,0148,0045,002,5,40,0,0,000000001234" +
                           "\r\nAA,0305,0089,001,1,0,0,03/27\r\nAC,0148,0104,001,1,0,0,G1     " +
                           "\r\nAB,0148,0104,001,1,0,0,S1\r\nE";
    ASSERT_NE(spool.find(head), std::string::npos) << spool;
    EXPECT_EQ(spool.substr(spool.find(head), b1.size()), b1);
    EXPECT_NE(spool.find("\r\nAA,0148,0023,001,1,0,0,          \r\n"), std::string::npos) << spool;
    EXPECT_EQ(cups.wait_output("ACE"), spool) << cups.log();
    products->CLOSE();
    batches->CLOSE();
}

// The bar codes a print run drew, as a scanner reads them: the PDF's pages
// rendered at 300 dots to the inch, each picture read by zbarimg; one
// "symbology:number" line per bar code found, sorted.
std::vector<std::string> scanned(const std::string& pdf, const std::string& folder) {
    std::vector<std::string> codes;
    cupstest::output_of("pdftoppm -r 300 -gray -png '" + pdf + "' '" + folder + "/page'");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("page", 0) != 0 || entry.path().extension() != ".png") continue;
        std::istringstream lines(cupstest::output_of("zbarimg -q '" + entry.path().string() + "' 2>/dev/null"));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) codes.push_back(line);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The inkjet sheet drawn on a page printer (a PDF of the Windows pages) in
// each layout of one, two and three labels a line: every label's bar code,
// the EAN-13 font text of its lot number in the set-up's bar-code font,
// scans as the lot number padded to twelve digits with its check digit. The
// lots are a short one, none at all (all zeros), the longest the label's
// field holds and one that already carries its check digit. The set-up was
// never given a text font, so its family is an empty text: the report
// keeps its own.
TEST_F(LabelPrintOnQt, InkjetLabelsOnAPagePrinterScanAsTheirLotNumbers) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1 && command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm or zbarimg is not installed (scripts/setup installs them)";
    {
        auto products = tablestest::make_server("C_PD1MST", Value(2), Value("PD_CD"));
        tablestest::add(*products, {{"PDCODE", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}});
        auto short_list = tablestest::make_server("C_PDMST", Value(2), Value("PD_CD"));
        tablestest::add(*short_list,
                        {{"PDCD", Value("P7")}, {"PDNAME", Value("PARA  500 TAB")}, {"PACKING", Value("10'S")}});
        short_list->CLOSE();
        tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
        auto batches = tablestest::make_server("C_BATCH", Value(2), Value("BH_PB"));
        struct Lot {
            const char* batch;
            int64_t lot;
            int count;
            const char* scans;
        };
        // One label of each, so that the scanner reads every label on its
        // own (it reads a number once in a picture, however often shown).
        const Lot lots[] = {{"B1", 1234, 1, "EAN-13:0000000012348"},
                            {"", 0, 1, "EAN-13:0000000000000"},
                            {"B 12", 890123456789LL, 1, "EAN-13:8901234567890"},
                            {"A7", 4006381333931LL, 1, "EAN-13:4006381333931"},
                            {"10", 77, 1, "EAN-13:0000000000772"},
                            {"9", 5901234123457LL, 1, "EAN-13:5901234123457"},
                            {"X 1", 100000000001LL, 1, "EAN-13:1000000000016"}};
        std::vector<std::string> want;
        rt::Array records;
        for (const Lot& l : lots) {
            tablestest::add(*batches, {{"PDCD", Value("P7")},
                                       {"BHNO", Value(l.batch)},
                                       {"MRP", Value(45)},
                                       {"LOTNO", Value::number(static_cast<double>(l.lot), 0)}});
            records.add(Value(rt::Array{Value("P7          "), Value(l.batch), Value("S1"),
                                        tablestest::date(2026, 12, 1), Value(l.count)}));
            for (int n = 0; n < l.count; ++n) want.push_back(l.scans);
        }
        std::sort(want.begin(), want.end());
        for (int per_line : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(per_line) + " a line");
            auto report = rt::ref_cast<LABELPRINTREPORT>(rt::create("LABELPRINTREPORT"_sym));
            report->PAGELENGTH = 60;
            report->PAGEWIDTH = 80;
            if (!report->OPRINTINGDEVICE.is_object())
                report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("")}));
            auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
            device->INIT({Value(report)});
            report->OBLD = Value(device);
            device->MCOMPNAME = "SHREE GANESH MEDICALS";
            device->MPRINTERNAME = "INK";
            device->LBLFILENAME = "INK";
            device->MNOOFLABELS = per_line;
            device->DOSBASED = false;
            device->TXTFONTFACE = Value("DejaVu Sans Mono");
            device->TXTFONTSIZE = 10;
            device->BARFONTNAME = "EAN-13";
            device->BARFONTSIZE = 22;
            ASSERT_TRUE(device->CREATEFMTARR());
            ASSERT_TRUE(device->SETPRINTINGDEVICE());
            ASSERT_FALSE(report->DOSBASED);
            const std::string pdf_name = "INK" + std::to_string(per_line) + ".PDF";
            ASSERT_TRUE(rt::is_true(report->PRINTON({Value(6), Value(pdf_name)}))) << boxes.boxes.size();
            ASSERT_TRUE(print_through_run(
                *report, {.products = Value(products), .batches = Value(batches), .records = records}));
            EXPECT_EQ(report->job.placed, 7);
            EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front();
            const std::string pdf = os::resolve(report->OUTPUTFILE);
            ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
            // The label's text lines print beside the bar codes.
            const std::string text = cupstest::output_of("pdftotext -layout '" + pdf + "' -");
            size_t names = 0;
            for (size_t p = text.find("500 TAB"); p != std::string::npos; p = text.find("500 TAB", p + 1)) ++names;
            EXPECT_EQ(names, 7u) << text;
            const std::string pictures = folder.file("scan" + std::to_string(per_line));
            std::filesystem::create_directories(pictures);
            EXPECT_EQ(scanned(pdf, pictures), want);
        }
        products->CLOSE();
        batches->CLOSE();
    }
}

// The first edition's inkjet sheet, over PRODUCT and BATCH through its own
// format report and device: two labels a line, each scanning as its lot.
TEST_F(LabelPrintOnQt, FirstEditionInkjetLabelsScanAsTheirLotNumbers) {
    if (std::system("command -v pdftoppm >/dev/null 2>&1 && command -v zbarimg >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm or zbarimg is not installed (scripts/setup installs them)";
    // The first edition's settings.
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    {
        auto products = tablestest::make_server("PRODUCT", Value(2), Value("PD_CD"));
        tablestest::add(*products,
                        {{"PDCODE", Value("P1")}, {"PDNAME", Value("DOLO  650")}, {"PDPACKING", Value("15'S")}});
        tablestest::make_server("SUPPLIER", Value(2), Value("SU_CD"))->CLOSE();
        auto batches = tablestest::make_server("BATCH", Value(2), Value("BH_PB"));
        const std::pair<const char*, int64_t> lots[] = {{"B 7", 42}, {"", 0}, {"K12", 890123456789LL}};
        rt::Array records;
        for (auto [batch, lot] : lots) {
            tablestest::add(*batches, {{"BHPDCODE", Value("P1")},
                                       {"BHNO", Value(batch)},
                                       {"BHMRP", Value(30.5)},
                                       {"LOTNO", Value::number(static_cast<double>(lot), 0)}});
            records.add(Value(rt::Array{Value("P1          "), Value(batch), Value(""), tablestest::date(2026, 12, 1),
                                        Value(1)}));
        }
        auto report = rt::ref_cast<FIRSTLABELREPORT>(rt::create("FIRSTLABELREPORT"_sym));
        report->PAGELENGTH = 60;
        report->PAGEWIDTH = 80;
        if (!report->OPRINTINGDEVICE.is_object())
            report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("")}));
        auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("BARLABELDEVICE"_sym));
        device->INIT({Value(report)});
        report->OBLD = Value(device);
        device->MCOMPNAME = "OM  PHARMA";
        device->MPRINTERNAME = "INK";
        device->LBLFILENAME = "INK";
        device->MNOOFLABELS = 2;
        device->DOSBASED = false;
        device->TXTFONTFACE = Value("DejaVu Sans Mono");
        device->TXTFONTSIZE = 10;
        device->BARFONTNAME = "EAN-13";
        device->BARFONTSIZE = 22;
        ASSERT_TRUE(device->CREATEFMTARR());
        ASSERT_TRUE(device->SETPRINTINGDEVICE());
        ASSERT_TRUE(rt::is_true(report->PRINTON({Value(6), Value("INKKN.PDF")}))) << boxes.boxes.size();
        ASSERT_TRUE(
            print_through_run(*report, {.products = Value(products), .batches = Value(batches), .records = records}));
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front();
        const std::string pdf = os::resolve(report->OUTPUTFILE);
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        // The first edition's price field: "Rs." and the M.R.P. (the blanks
        // between as pdftotext reckons them from the glyphs' width).
        const std::string text = cupstest::output_of("pdftotext -layout '" + pdf + "' -");
        EXPECT_TRUE(std::regex_search(text, std::regex("Rs\\. +30\\.50"))) << text;
        const std::string pictures = folder.file("scan");
        std::filesystem::create_directories(pictures);
        EXPECT_EQ(scanned(pdf, pictures), (std::vector<std::string>{"EAN-13:0000000000000", "EAN-13:0000000000420",
                                                                    "EAN-13:8901234567890"}));
        products->CLOSE();
        batches->CLOSE();
    }
}

const char* const kScreenEnv = "VRQ_LABELSETUP_SCREEN";

VRQ_AT_TWO_SCREEN_SIZES(LabelSetUpOnQt, kScreenEnv, "LabelSetUpOnQt.DrawnAndAccepted")

TEST(LabelSetUpOnQt, DrawnAndAccepted) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    LABELPRINTREPORT::static_class();
    rt::assign(GOSYSCONST, "ITEMBYLOTNO"_sym, Value(true));
    auto report = rt::ref_cast<TBWINFMTREPORTQX>(rt::create("LABELPRINTREPORT"_sym));
    auto device = rt::ref_cast<CBARLABELDEVICE>(rt::create("CBARLABELDEVICE"_sym));
    device->INIT({Value(report)});
    bool looked = false;
    qtgui::after(0, [&] {
        looked = true;
        const Value w = device->OPARAMWIN;
        ASSERT_TRUE(w.is_object());
        qtcompany::pump();
        auto* win = dynamic_cast<gui::WINDOW*>(w.object_value());
        ASSERT_NE(win, nullptr);
        const qtgui::DrawnWindow d = qtgui::drawn_window(*win);
        screenkit::expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Bar Code Label SetUp");
        auto set = [&](const char* name, const Value& v) {
            const Value c = rt::send(w, "GETCONTROL"_sym, {Value(rt::Symbol(name))});
            ASSERT_TRUE(c.is_object()) << name;
            rt::assign(c, "VALUE"_sym, v);
        };
        set("MCOMPNAME", Value("SHREE GANESH MEDICALS"));
        set("MPRINTERNAME", Value("TSC"));
        set("LBLFILENAME", Value("TSC1"));
        set("MNOOFLABELS", Value(3));
        set("NSTARTPOS", Value(4));
        rt::send(w, "PUSHOKBUTTON"_sym);
        ASSERT_EQ(company.quiet.boxes.size(), 1u);
        EXPECT_EQ(company.quiet.boxes[0], "InValid Start Position");
        set("NSTARTPOS", Value(3));
        rt::send(w, "PUSHOKBUTTON"_sym);
        if (win->alive()) rt::send(w, "DESTROY"_sym);
    });
    const Value shown = device->SETUP();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(rt::is_true(shown));
    EXPECT_EQ(device->MPRINTERNAME, "TSC");
    EXPECT_EQ(device->MNOOFLABELS, 3);
    EXPECT_EQ(device->NSTARTPOS, 3);
    EXPECT_EQ(device->FMTARR.size(), 21u);
    EXPECT_TRUE(company.folder.exists("TSC1.PRN"));
    EXPECT_TRUE(company.folder.exists("WPHLabel.DBF"));
}

}  // namespace labelprint_qt_test
