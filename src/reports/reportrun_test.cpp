// The report's run cycle and output targets on a company folder, with a
// small report that writes its rows straight into the spool file as the
// line writers do: spool names per workstation, the saved options, the page
// width from the columns, the grid target without rows, the quit from the
// wait window, DOS printing of the spool file's bytes on the port, the File
// target's file (complete or not there at all), the paper of the printing
// device and the redirection report's file.
#include "reports/redirection.h"

#include <sys/mount.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/files.h"
#include "reports/register.h"
#include "tables/testkit.h"
#include "util/params.h"

using namespace tablestest;

namespace {

// The name is stem, a time stamp of fourteen digits, then ".PRN".
bool stamped_prn_name(const std::string& name, const std::string& stem) {
    const std::string tail = ".PRN";
    if (name.size() != stem.size() + 14 + tail.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<long>(stem.size()), name.end() - static_cast<long>(tail.size()),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A report whose START writes ROWS lines of text, quitting through the
// wait window before line QUITAT when it is set; it records what the page
// structure is asked for.
class RUNTESTREPORT : public TBWINREPORT {
    RT_CLASS(RUNTESTREPORT)
public:
    int rows = 3;
    int quit_at = -1;
    int fail_at = -1;  // a runtime error before that line
    std::string line = "Line";
    std::string name = "Ledger";  // REPONAME in the run
    std::string file;  // the File target's name
    int32_t columns_width = 0;
    int column_count = 0;
    bool dos_based_in_run = false;
    int page_skips = 0;
    int foot_lines = 0;

    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], Value(file)}); }
    Value DEFINECOLUMNS(rt::Args) override {
        rt::Array list;
        for (int i = 0; i < column_count; ++i) list.add(Value(i));
        COLUMNLIST = Value(list);
        return Value(true);
    }
    int32_t COLSPRNWIDTH() override { return columns_width; }
    Value START(rt::Args) override {
        dos_based_in_run = DOSBASED;
        REPONAME = name;
        for (int i = 0; i < rows && CONTINUED; ++i) {
            if (i == quit_at) rt::send(*this, "WAITQUIT"_sym);
            if (i == fail_at) throw rt::Error::arg("START", {}, "Argument error");
            if (!PTRHANDLE.is_nil()) rt::file_write(PTRHANDLE.as_long(), "\r\n" + line + " " + std::to_string(i + 1));
            ++LINECOUNT;
        }
        return rt::send(*this, "PRINTOFF"_sym);
    }
    bool SKIPPAGE() override {
        ++page_skips;
        return true;
    }
    bool PRINTFOOTLINE_(const Value&) override {
        ++foot_lines;
        return true;
    }
};

// The rows of a grid or preview as the redirection report asks for them.
class RUNTESTSOURCE : public rt::Object {
    RT_CLASS(RUNTESTSOURCE)
public:
    std::string text;
    bool fail = false;  // a runtime error after the text
    Value ROWSDEFINECOLUMNS(rt::Args) { return Value(true); }
    Value ROWSSTART(rt::Args a) {
        TBWINREPORT& r = static_cast<TBWINREPORT&>(*a[0].object_value());
        if (!r.PTRHANDLE.is_nil()) rt::file_write(r.PTRHANDLE.as_long(), text);
        if (fail) throw rt::Error::arg("ROWSSTART", {}, "Argument error");
        return Value(true);
    }
};

}  // namespace

const rt::Class& RUNTESTREPORT::static_class() {
    using T = RUNTESTREPORT;
    static const rt::Class& c = rt::ClassDef<T>("RUNTESTREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("PRINTON", &T::PRINTON)
                                    .method("DEFINECOLUMNS", &T::DEFINECOLUMNS)
                                    .method("COLSPRNWIDTH", &T::COLSPRNWIDTH)
                                    .method("START", &T::START)
                                    .method("SKIPPAGE", &T::SKIPPAGE)
                                    .method("__PRINTFOOTLINE", &T::PRINTFOOTLINE_)
                                    .build();
    return c;
}

const rt::Class& RUNTESTSOURCE::static_class() {
    static const rt::Class& c = rt::ClassDef<RUNTESTSOURCE>("RUNTESTSOURCE")
                                    .creatable()
                                    .method("ROWSDEFINECOLUMNS", &RUNTESTSOURCE::ROWSDEFINECOLUMNS)
                                    .method("ROWSSTART", &RUNTESTSOURCE::ROWSSTART)
                                    .build();
    return c;
}

namespace {

class ReportRun : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        gui::Model::reset(gui::make_headless_backend());
        gui::clear_raw_ports();
        gui::register_classes();
        reports::register_classes();
        RUNTESTREPORT::static_class();
        RUNTESTSOURCE::static_class();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("F2PRINTERPORT"_sym, Value(""));
        set_global("PRINTERPORT"_sym, Value(""));
    }
    void TearDown() override {
        gui::clear_raw_ports();
        TablesFixture::TearDown();
    }
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }
    void add_printer(const std::string& port = "LPT1:") {
        headless().printer_list.push_back({"Epson LX-300", port});
    }
    static rt::Ref<RUNTESTREPORT> make() { return rt::ref_cast<RUNTESTREPORT>(rt::create("RUNTESTREPORT"_sym)); }
    std::string read(const std::string& name) {
        std::ifstream in(os::resolve(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> folder() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const auto& s : ui.shown) out.push_back(s.caption + "/" + s.text);
        return out;
    }
};

}  // namespace

TEST_F(ReportRun, SpoolFilesAreNamedAfterTheWorkstation) {
    struct Case {
        const char* machine;
        int target;
        const char* name;
    } cases[] = {
        {"", 1, "REPTMP.PRN"},        {"WS0012", 1, "RWS001.PRN"}, {"  PC-07  ", 1, "RPC-07.PRN"},
        {"PC-07", 2, "PPC-07.PRN"}, {"", 2, "PRNTMP.PRN"},
    };
    add_printer();
    for (const Case& c : cases) {
        set_global("MACHINEID"_sym, Value(c.machine));
        auto r = make();
        r->DOSBASED = true;
        ASSERT_TRUE(rt::is_true(rt::send(*r, "PRINTON"_sym, {Value(c.target)}))) << c.machine;
        EXPECT_EQ(std::filesystem::path(os::resolve(r->OUTPUTFILE)).filename(), c.name) << c.machine;
        rt::send(*r, "OUTPUTFILECLOSE"_sym);
    }
    // A name that cannot be created gives way to the next numbered one.
    set_global("MACHINEID"_sym, Value(""));
    std::filesystem::remove(dir.file("REPTMP.PRN"));
    std::filesystem::create_directory(dir.file("REPTMP.PRN"));
    auto r = make();
    EXPECT_EQ(std::filesystem::path(os::resolve(rt::string_or_empty(r->GETPRNFILENAME({Value("REPTMP")})))).filename(),
              "REPTMP01.PRN");
}

TEST_F(ReportRun, TheSavedOptionsOverrideTheSettingsButANewReportHasNoNameOrMargin) {
    set_global("PRINTMODE"_sym, Value("D"));
    set_global("PGMARGIN"_sym, Value(3));
    set_global("LUSEDOTMATRIX"_sym, Value(false));
    set_global("HEADERFILE"_sym, Value("HEAD.TXT"));
    auto plain = make();
    EXPECT_EQ(plain->PRINTMODE, "D");
    EXPECT_EQ(plain->PGMARGIN, 3);
    EXPECT_FALSE(plain->DOSBASED);
    EXPECT_EQ(plain->HEADERFILE, "HEAD.TXT");
    EXPECT_EQ(plain->FONTFACE.to_text(), "Times New Roman");

    SAVEPARAMSREP(Value("F2RUNTESTREPORT"),
                  {Value("C"), Value(false), Value(false), Value(true), Value("H"), Value(5), Value("TOP.TXT"),
                   Value("END.TXT"), Value(true), Value("LPT2"), Value("Ledger of Parties"), Value(6), Value(0),
                   Value("Courier New"), Value(), Value(10)});
    auto saved = make();
    EXPECT_EQ(saved->PRINTMODE, "C");
    EXPECT_FALSE(saved->PRINTCOMP);
    EXPECT_TRUE(saved->PRINTPAGE);
    EXPECT_EQ(saved->PRINTERTYPE, "H");
    EXPECT_EQ(saved->PGMARGIN, 5);
    EXPECT_EQ(saved->HEADERFILE, "TOP.TXT");
    EXPECT_EQ(saved->FOOTERFILE, "END.TXT");
    EXPECT_TRUE(saved->DOSBASED);
    EXPECT_EQ(saved->F2PRINTERPORT, "LPT2");
    EXPECT_EQ(saved->VALROUNDEDBY, 0);
    EXPECT_EQ(saved->FONTFACE.to_text(), "Courier New");
    EXPECT_EQ(saved->FONTSIZE, 10);
    // The name and the margin are typed anew for each report.
    EXPECT_EQ(saved->OPTREPONAME, std::string(132, ' '));
    EXPECT_EQ(saved->LEFTMARGIN, 0);
    EXPECT_EQ(saved->PRINTOPT, 1);
    EXPECT_EQ(saved->PAGEWIDTH, 79);
    EXPECT_EQ(saved->PAGELENGTH, 72);
}

TEST_F(ReportRun, ThePageWidthFollowsTheColumns) {
    struct Case {
        int columns;
        int32_t width;
        bool change;
        int32_t page_width;
    } cases[] = {{3, 60, true, 79}, {3, 120, true, 120}, {1, 120, true, 79}, {3, 120, false, 79}};
    for (const Case& c : cases) {
        auto r = make();
        r->PRINTOPT = 1;
        r->DOSBASED = true;
        r->column_count = c.columns;
        r->columns_width = c.width;
        r->CHANGEPAGEWIDTH = c.change;
        rt::send(*r, "DIRECTRUN"_sym);
        EXPECT_EQ(r->PAGEWIDTH, c.page_width) << c.columns << " " << c.width << " " << c.change;
    }
}

TEST_F(ReportRun, GridRunsAreNeverDosBasedAndWithoutRowsSayNoData) {
    for (int target : {4, 5}) {
        ui.shown.clear();
        auto r = make();
        r->DOSBASED = true;
        r->PRINTOPT = target;
        EXPECT_TRUE(rt::is_true(rt::send(*r, "DIRECTRUN"_sym)));
        EXPECT_FALSE(r->dos_based_in_run);
        EXPECT_TRUE(r->DOSBASED);
        EXPECT_EQ(boxes(), std::vector<std::string>{"Information/No data exist."});
        EXPECT_TRUE(r->GRIDWINDOW.is_nil());
    }
}

TEST_F(ReportRun, QuitDeliversWhatWasMadeWithTheFooterAndNoPageSkip) {
    auto whole = make();
    whole->PRINTOPT = 3;
    whole->file = "WHOLE.TXT";
    rt::send(*whole, "DIRECTRUN"_sym);
    EXPECT_EQ(read(dir.file("WHOLE.TXT")), "\r\nLine 1\r\nLine 2\r\nLine 3");
    EXPECT_EQ(whole->page_skips, 1);
    EXPECT_EQ(whole->foot_lines, 1);

    auto r = make();
    r->PRINTOPT = 3;
    r->file = "PART.TXT";
    r->rows = 10;
    r->quit_at = 2;
    EXPECT_TRUE(rt::is_true(rt::send(*r, "DIRECTRUN"_sym)));
    EXPECT_EQ(read(dir.file("PART.TXT")), "\r\nLine 1\r\nLine 2");
    EXPECT_EQ(r->page_skips, 0);
    EXPECT_EQ(r->foot_lines, 1);
    EXPECT_TRUE(r->PTRHANDLE.is_nil());
    // Outside a run the Quit only stops the loops.
    EXPECT_TRUE(rt::is_true(rt::send(*r, "WAITQUIT"_sym)));
}

TEST_F(ReportRun, APrinterThatIsNotInstalledSendsTheRunToTheScreen) {
    headless().printer_list.clear();
    auto r = make();
    r->PRINTOPT = 2;
    r->DOSBASED = true;
    rt::send(*r, "DIRECTRUN"_sym);
    EXPECT_EQ(boxes(), std::vector<std::string>{"Warning/Printer not installed"});
    EXPECT_EQ(r->PRINTOPT, 1);
    EXPECT_EQ(std::filesystem::path(os::resolve(r->OUTPUTFILE)).filename(), "REPTMP.PRN");
    EXPECT_EQ(read(r->OUTPUTFILE), "\r\nLine 1\r\nLine 2\r\nLine 3\r\n");
    EXPECT_TRUE(headless().raw_printed.empty());
}

TEST_F(ReportRun, DosPrintingSendsTheSpoolBytesUnchangedOncePerCopy) {
    add_printer();
    gui::set_raw_port("LPT2", "dotmatrix");
    set_global("F2PRINTERPORT"_sym, Value("LPT2"));
    auto r = make();
    r->PRINTOPT = 2;
    r->DOSBASED = true;
    r->NCOPIES = 2;
    // Box characters of code page 437 and a printer code stand in the text.
    r->line = "\xDA\xC4\xC4\xBF \xB3\x1B" "E Bold";
    r->rows = 2;
    rt::send(*r, "DIRECTRUN"_sym);
    const std::string spool = read(r->OUTPUTFILE);
    EXPECT_EQ(spool, "\r\n\xDA\xC4\xC4\xBF \xB3\x1B" "E Bold 1\r\n\xDA\xC4\xC4\xBF \xB3\x1B" "E Bold 2");
    ASSERT_EQ(headless().raw_printed.size(), 2u);
    for (const gui::RawPrintJob& job : headless().raw_printed) {
        EXPECT_EQ(job.bytes, spool);
        EXPECT_EQ(job.to.name, "dotmatrix");
        EXPECT_EQ(job.name, "Ledger");
    }
    EXPECT_TRUE(ui.shown.empty());

    // A printer that refuses the job: the warning, with the reason.
    headless().raw_printed.clear();
    headless().raw_failure = "The printer is switched off.";
    auto off = make();
    off->PRINTOPT = 2;
    off->DOSBASED = true;
    rt::send(*off, "DIRECTRUN"_sym);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Warning");
    EXPECT_EQ(ui.shown[0].text,
              "Please Check Printer For Dos Based Printing\r\nUse NET USE Command on Windows XP\r\n"
              "The printer is switched off.");
    // Nothing was printed: the run answers so, and its spool file stays.
    EXPECT_EQ(off->PRINTOPT, 0);
    EXPECT_FALSE(read(off->OUTPUTFILE).empty());
}

// A print of no copies, or pages of no lines, make nothing: the run is
// refused with the reason before any output is begun, whatever the target.
TEST_F(ReportRun, NoCopiesOrPagesWithoutLinesAreRefusedBeforeAnyOutput) {
    add_printer();
    gui::set_raw_port("LPT2", "dotmatrix");
    set_global("F2PRINTERPORT"_sym, Value("LPT2"));
    struct Case {
        int target;
        bool dos;
        int copies, length;
        const char* box;
    } cases[] = {
        {2, true, 0, 72, "No of Copies Should Be Greater Than 0"},
        {2, false, 0, 72, "No of Copies Should Be Greater Than 0"},
        {2, true, -1, 72, "No of Copies Should Be Greater Than 0"},
        {2, true, 1, 0, "Page Length Should Be Greater Than 0"},
        {1, true, 1, 0, "Page Length Should Be Greater Than 0"},
        {3, true, 1, 0, "Page Length Should Be Greater Than 0"},
        {6, false, 1, 0, "Page Length Should Be Greater Than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + (c.dos ? " DOS" : " Windows") + " copies " + std::to_string(c.copies) +
                     " length " + std::to_string(c.length));
        ui.shown.clear();
        headless().raw_printed.clear();
        headless().printed.clear();
        auto r = make();
        r->PRINTOPT = c.target;
        r->DOSBASED = c.dos;
        r->NCOPIES = c.copies;
        r->PAGELENGTH = c.length;
        r->file = "REFUSED.PDF";
        rt::send(*r, "DIRECTRUN"_sym);
        EXPECT_EQ(boxes(), std::vector<std::string>{std::string("Error/") + c.box});
        EXPECT_EQ(r->PRINTOPT, 0);
        EXPECT_TRUE(headless().raw_printed.empty());
        EXPECT_TRUE(headless().printed.empty());
        EXPECT_EQ(folder(), std::vector<std::string>{}) << "no spool or output file";
    }
    // Grid rows make no pages: the page length plays no part there.
    ui.shown.clear();
    auto grid = make();
    grid->PRINTOPT = 4;
    grid->PAGELENGTH = 0;
    rt::send(*grid, "DIRECTRUN"_sym);
    for (const std::string& b : boxes()) EXPECT_EQ(b.find("Page Length"), std::string::npos) << b;
}

TEST_F(ReportRun, ANamelessDosPrintIsTitledWithTheEditionCode) {
    add_printer();
    gui::set_raw_port("LPT2", "dotmatrix");
    set_global("F2PRINTERPORT"_sym, Value("LPT2"));
    set_sys("PACKAGE"_sym, Value("QX"));
    auto r = make();
    r->PRINTOPT = 2;
    r->DOSBASED = true;
    r->name = "";
    rt::send(*r, "DIRECTRUN"_sym);
    ASSERT_EQ(headless().raw_printed.size(), 1u);
    EXPECT_EQ(headless().raw_printed[0].name, "QX Doc");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ReportRun, ThePortComesFromTheSettingsTheReportOrTheDevice) {
    struct Case {
        const char* f2;
        const char* own;
        const char* device;
        const char* port;
    } cases[] = {
        {"LPT3", "COM1", "LPT2", "LPT3"}, {"", " COM1 ", "LPT2", "COM1"}, {"", "", "lpt2", "lpt2"},
        {"", "", "LPT1", "PRN"},          {"", "", "COM4:", "PRN"},       {"", "", "", "PRN"},
    };
    add_printer();
    for (const Case& c : cases) {
        set_global("F2PRINTERPORT"_sym, Value(c.f2));
        auto r = make();
        r->PRINTERPORT = c.own;
        static_cast<gui::PRINTINGDEVICE*>(r->OPRINTINGDEVICE.object_value())->settings.port = c.device;
        EXPECT_EQ(r->PORTNAME(), c.port) << c.f2 << "|" << c.own << "|" << c.device;
    }
}

TEST_F(ReportRun, TheFileTargetLeavesACompleteFileOrNone) {
    auto r = make();
    r->PRINTOPT = 3;
    r->file = "LEDGER.TXT";
    rt::send(*r, "DIRECTRUN"_sym);
    EXPECT_EQ(read(dir.file("LEDGER.TXT")), "\r\nLine 1\r\nLine 2\r\nLine 3");
    EXPECT_EQ(folder(), std::vector<std::string>{"LEDGER.TXT"});

    // A folder that is not there: the creation error, no target.
    auto lost = make();
    lost->PRINTOPT = 3;
    lost->file = dir.win() + "NOFOLDER\\LEDGER.TXT";
    rt::send(*lost, "DIRECTRUN"_sym);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Output file creation error");
    EXPECT_EQ(ui.shown[0].text.rfind("Failed to create file: ", 0), 0u);
    EXPECT_EQ(lost->PRINTOPT, 0);
    EXPECT_EQ(folder(), std::vector<std::string>{"LEDGER.TXT"});
}

TEST_F(ReportRun, ARunThatBreaksLeavesNoHalfFile) {
    // The File target's file, the screen's spool: neither is left half
    // written, and the run has no output.
    for (int target : {3, 1}) {
        SCOPED_TRACE(target);
        errors.clear();
        auto r = make();
        r->PRINTOPT = target;
        r->file = "LEDGER.TXT";
        r->rows = 10;
        r->fail_at = 4;
        r->DOSBASED = target == 1;
        // The error goes to the program's handler; the run ends there.
        EXPECT_TRUE(rt::is_true(rt::send(*r, "DIRECTRUN"_sym)));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].description, "Argument error");
        EXPECT_TRUE(folder().empty()) << folder().front();
        EXPECT_TRUE(r->PTRHANDLE.is_nil());
        EXPECT_TRUE(r->OUTPUTFILE.empty());
        EXPECT_EQ(r->PRINTOPT, 0);
        EXPECT_EQ(r->DOSBASED, target == 1);
        EXPECT_TRUE(ui.shown.empty());
    }

    // A grid's rows redirected into a file for mailing: a source that
    // breaks leaves no file to mail.
    auto source = rt::ref_cast<RUNTESTSOURCE>(rt::create("RUNTESTSOURCE"_sym));
    source->text = "\r\nAB Traders     1,200.00";
    source->fail = true;
    errors.clear();
    auto red = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*red, "EXPOSE"_sym,
             {Value("Sales Book"), Value(source), Value("Rows"), Value(3), Value(true), Value(false), Value("GRID.TXT")});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(rt::access(*red, "OUTPUTFILE"_sym)), "");
    EXPECT_TRUE(folder().empty()) << folder().front();
}

TEST_F(ReportRun, AFullDiskLeavesNoHalfFile) {
    const std::string small = dir.file("small");
    std::filesystem::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    struct Unmount {
        std::string at;
        // Detached at once even while a file is still open in it.
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{small};
    auto r = make();
    r->PRINTOPT = 3;
    r->file = os::to_windows(small) + "\\LEDGER.TXT";
    r->rows = 2000;  // far more than 8 kilobytes
    rt::send(*r, "DIRECTRUN"_sym);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("Failed to write file: ", 0), 0u) << ui.shown[0].text;
    EXPECT_TRUE(std::filesystem::is_empty(small));
    EXPECT_TRUE(r->OUTPUTFILE.empty());
}

// The PDF code asked for without a file name (as no menu choice gives it)
// opens nothing and ends the run as if it had been cancelled.
TEST_F(ReportRun, ThePdfCodeWithoutAFileEndsTheRunAsCancelled) {
    add_printer();
    auto r = make();
    r->PRINTOPT = 6;
    EXPECT_TRUE(rt::is_true(rt::send(*r, "DIRECTRUN"_sym)));
    EXPECT_EQ(r->PRINTOPT, 0);
    EXPECT_TRUE(r->PTRHANDLE.is_nil());
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(folder().empty());
    EXPECT_TRUE(headless().printed.empty());
}

TEST_F(ReportRun, TheDosOnlyFlagMakesTheReportDosBasedWithoutGrid) {
    auto r = make();
    r->DOSBASED = false;
    r->LADDGRID = true;
    rt::assign(*r, "DOSBASEDONLY"_sym, Value(false));
    EXPECT_FALSE(rt::is_true(rt::access(*r, "DOSBASEDONLY"_sym)));
    EXPECT_FALSE(r->DOSBASED);
    EXPECT_TRUE(r->LADDGRID);
    rt::assign(*r, "DOSBASEDONLY"_sym, Value(true));
    EXPECT_TRUE(rt::is_true(rt::access(*r, "DOSBASEDONLY"_sym)));
    EXPECT_TRUE(r->DOSBASED);
    EXPECT_FALSE(r->LADDGRID);
    // Clearing the flag leaves the output DOS-based.
    rt::assign(*r, "DOSBASEDONLY"_sym, Value(false));
    EXPECT_FALSE(rt::is_true(rt::access(*r, "DOSBASEDONLY"_sym)));
    EXPECT_TRUE(r->DOSBASED);
}

// A heading or footer file prints in lines of the page width, each padded
// to it, with "&" names replaced by the variables' values.
TEST_F(ReportRun, AHeadingFileIsWrappedToThePageWidthWithItsNamesExpanded) {
    {
        std::ofstream out(dir.file("HEAD.TXT"), std::ios::binary);
        out << "&MNAME, &MSTATION\r\nD.L. No. 20B/1234 and 21B/1234 &NOSUCH";
    }
    rt::dyn::set("MNAME"_sym, Value("MEHTA PHARMA"));
    rt::dyn::set("MSTATION"_sym, Value("PUNE"));
    auto r = make();
    r->file = "HEAD.PRN";
    r->PAGEWIDTH = 24;
    ASSERT_TRUE(rt::is_true(rt::send(*r, "PRINTON"_sym, {Value(3)})));
    for (const char* name : {"HEAD.TXT", "", "NOFILE.TXT"}) rt::send(*r, "PRINTTEXTFILE"_sym, {Value(name)});
    rt::send(*r, "OUTPUTFILECLOSE"_sym);
    EXPECT_EQ(read(dir.file("HEAD.PRN")), "\r\nMEHTA PHARMA, PUNE       "
                                          "\r\nD.L. No. 20B/1234 and   "
                                          "\r\n21B/1234 &NOSUCH        ");
    EXPECT_TRUE(ui.shown.empty());
}

// The callbacks of the text preview: Print without a parameter data window
// runs the report once more to the printer and says where it went, a chart
// needs a chart object, and closing the preview closes the spool file that
// is still open.
TEST_F(ReportRun, ThePreviewsCallbacksWithoutDataWindowOrChart) {
    add_printer();
    auto r = make();
    r->DOSBASED = true;
    r->PRINTOPT = 1;
    EXPECT_TRUE(rt::is_true(rt::send(*r, "PREVIEWPRINT"_sym)));
    ASSERT_EQ(headless().raw_printed.size(), 1u);
    EXPECT_EQ(headless().raw_printed[0].bytes, "\r\nLine 1\r\nLine 2\r\nLine 3");
    EXPECT_EQ(r->PRINTOPT, 1);
    EXPECT_TRUE(rt::send(*r, "PREVIEWGRAPH"_sym).is_nil());
    EXPECT_TRUE(rt::is_true(rt::send(*r, "GRAPHQOUT"_sym, {Value("APR"), Value(rt::Array{Value(12.5)})})));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information/The report was sent to the default printer (PRN).",
                                                 "Error/Create Instance of Graph."}));
    EXPECT_EQ(rt::send(*r, "GETGRAPHDATA"_sym, {Value(2), Value("  1250.50 Dr")}).as_number(), 1250.5);

    r->DOSBASED = true;
    ASSERT_TRUE(rt::is_true(rt::send(*r, "PRINTON"_sym, {Value(1)})));
    const int h = r->PTRHANDLE.as_long();
    rt::send(*r, "PREVIEWDESTROY"_sym);
    EXPECT_TRUE(r->PTRHANDLE.is_nil());
    EXPECT_LT(rt::file_seek(h, 0, 1), 0);
}

TEST_F(ReportRun, ThePaperOfThePrintingDevice) {
    add_printer();
    auto r = make();
    rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(80)});
    EXPECT_EQ(rt::access(r->OPRINTINGDEVICE, "PAPERWIDTH"_sym).as_long(), 2032);
    EXPECT_EQ(rt::access(r->OPRINTINGDEVICE, "PAPERHEIGHT"_sym).as_long(), 3048);
    r->PAGELENGTH = 66;
    rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(), Value(), Value(2)});
    // The widest paper the printer reports (A3), 66 lines at six a inch.
    EXPECT_EQ(rt::access(r->OPRINTINGDEVICE, "PAPERWIDTH"_sym).as_long(), 2970);
    EXPECT_EQ(rt::access(r->OPRINTINGDEVICE, "PAPERHEIGHT"_sym).as_long(), 2794);
    EXPECT_EQ(rt::access(r->OPRINTINGDEVICE, "ORIENTATION"_sym).as_long(), 2);
}

TEST_F(ReportRun, TheRedirectionReportWritesTheSourcesRowsIntoItsFile) {
    auto source = rt::ref_cast<RUNTESTSOURCE>(rt::create("RUNTESTSOURCE"_sym));
    source->text = "\r\nAB Traders     1,200.00\r\nC D Medicals      75.50";
    auto named = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*named, "EXPOSE"_sym,
             {Value("Sales Book"), Value(source), Value("Rows"), Value(3), Value(true), Value(false), Value()});
    const std::string file = rt::string_or_empty(rt::access(*named, "OUTPUTFILE"_sym));
    const std::string base = std::filesystem::path(os::resolve(file)).filename();
    EXPECT_TRUE(stamped_prn_name(base, "SalesBook")) << base;
    EXPECT_EQ(read(file), source->text);

    // A designed report's name that reads as a path still names a file of
    // the default folder.
    auto pathlike = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*pathlike, "EXPOSE"_sym,
             {Value("..\\A/B*C?"), Value(source), Value("Rows"), Value(3), Value(true), Value(false), Value()});
    const std::string made = os::resolve(rt::string_or_empty(rt::access(*pathlike, "OUTPUTFILE"_sym)));
    EXPECT_EQ(std::filesystem::path(made).parent_path(), std::filesystem::path(dir.str())) << made;
    EXPECT_TRUE(stamped_prn_name(std::filesystem::path(made).filename().string(), "..ABC")) << made;
    EXPECT_EQ(read(made), source->text);

    auto chosen = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*chosen, "EXPOSE"_sym,
             {Value("Sales Book"), Value(source), Value("Rows"), Value(3), Value(true), Value(false),
              Value("GRID.TXT")});
    EXPECT_EQ(read(dir.file("GRID.TXT")), source->text);
    // No page breaks of its own unless asked for.
    EXPECT_TRUE(rt::is_true(rt::send(*chosen, "CHECKPAGE"_sym)));

    // On the screen the spool file gives way to the redirection file.
    auto screen = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*screen, "EXPOSE"_sym,
             {Value("Sales Book"), Value(source), Value("Rows"), Value(1), Value(true), Value(false),
              Value("SCREEN.PRN")});
    EXPECT_EQ(std::filesystem::path(os::resolve(rt::string_or_empty(rt::access(*screen, "OUTPUTFILE"_sym)))).filename(),
              "SCREEN.PRN");
    EXPECT_EQ(read(dir.file("SCREEN.PRN")), source->text + "\r\n");
    EXPECT_TRUE(ui.shown.empty());

    // A redirection file that cannot be made is told, and nothing runs.
    auto lost = rt::create("TBREPORTREDIRECTION"_sym, {GOMAINWINDOW, Value(true), Value(true), Value(false)});
    rt::send(*lost, "EXPOSE"_sym,
             {Value("Sales Book"), Value(source), Value("Rows"), Value(1), Value(true), Value(false),
              Value(dir.win() + "NOFOLDER\\SCREEN.PRN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Output file creation error");
    EXPECT_EQ(ui.shown[0].text.rfind("Failed to create file: ", 0), 0u);
    EXPECT_TRUE(rt::string_or_empty(rt::access(*lost, "OUTPUTFILE"_sym)).empty());
    EXPECT_EQ(rt::access(*lost, "PRINTOPT"_sym).as_long(), 0);
}
