// Report runs on the Qt backend with a print server of their own (a cupsd
// in a scratch folder): a DOS-based report printed on a port that the port
// table sends to a dot-matrix queue reaches the queue byte for byte, box
// characters of code page 437 and printer codes included, once per copy;
// a report asked for as a PDF file leaves a complete PDF under its name
// (read back with poppler's pdftotext) or, when it cannot be written, no
// file at all. The declared ledger report of the report kit runs whole:
// its PDF pages, its page preview at the program's screen sizes, and a
// chosen page range with copies on the queue, as Windows pages and as the
// DOS spool file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/context.h"
#include "core/names.cls.h"
#include "core/testkit.h"
#include "platform/gui/canvas.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/rawport.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"
#include "reports/windows/declared_report_testkit.h"
#include "reports/windows/tbscreen.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace fsc = names::core::cls;

namespace reportrun_qt_test {

using rt::Value;

namespace {

// The print libraries read CUPS_SERVER once per process and thread: the
// server starts before the binary's first test.
cupstest::CupsServer* g_cups = nullptr;
[[maybe_unused]] ::testing::Environment* const g_print_server = ::testing::AddGlobalTestEnvironment(
    new cupstest::ServerForSuites(g_cups, {"QtReportRun", "QtDeclaredReport"}, {"DOTMATRIX"}, "DOTMATRIX"));

// A report that writes a ruled box and its rows: straight into the spool
// file for DOS text, through the line output for Windows pages.
class QTRUNREPORT : public TBWINREPORT {
    RT_CLASS(QTRUNREPORT)
public:
    std::string file;
    Value PRINTON(rt::Args a) override { return TBWINREPORT::PRINTON({a[0], file.empty() ? a[1] : Value(file)}); }
    Value START(rt::Args) override {
        REPONAME = "Party Ledger";
        const char* rows[] = {"SHAH MEDICALS        1,250.00", "PATEL AGENCIES         310.75"};
        if (DOSBASED) {
            const int h = PTRHANDLE.as_long();
            rt::file_write(h, "\r\n" + TLCBAR + rt::replicate(HZBAR, 28) + TRCBAR);
            for (const char* row : rows) rt::file_write(h, "\r\n" + BAR + row + BAR + "\x1B" "F");
            rt::file_write(h, "\r\n" + BLCBAR + rt::replicate(HZBAR, 28) + BRCBAR);
            LINECOUNT += 4;
        } else if (rt::is_method(*this, "LINEHEIGHT"_sym)) {
            for (const char* row : rows)
                rt::send(*this, "__QOUT"_sym, {Value(row), Value(30), Value(1), Value(rt::Symbol("FONTNORMAL"))});
        }
        return rt::send(*this, "PRINTOFF"_sym);
    }
};

// The columns' names, as a report's constants give them.
struct Col {
    static const rt::Symbol& CLOSING() { return "CLOSING"_sym; }
    static const rt::Symbol& CODE() { return "CODE"_sym; }
    static const rt::Symbol& NAME() { return "NAME"_sym; }
    static const rt::Symbol& OPENING() { return "OPENING"_sym; }
    static const rt::Symbol& PACK() { return "PACK"_sym; }
    static const rt::Symbol& RECEIPTS() { return "RECEIPTS"_sym; }
};

// A declared report of about 96 characters: wider than a portrait A4 page
// takes in the report's font.
const reports::ReportDecl kWideStock{
    .title = "Stock Statement",
    .columns = {{.name = &Col::CODE, .caption = "Code", .spec = &fsc::CHARACTER10},
                {.name = &Col::NAME, .caption = "Product Name", .spec = &fsc::CHARACTER30},
                {.name = &Col::PACK, .caption = "Pack", .spec = &fsc::CHARACTER8},
                {.name = &Col::OPENING, .caption = "Opening", .spec = {&fsc::NUMERICFS, "14,2"}},
                {.name = &Col::RECEIPTS, .caption = "Receipts", .spec = {&fsc::NUMERICFS, "14,2"}},
                {.name = &Col::CLOSING, .caption = "Closing Value", .spec = {&fsc::NUMERICFS, "14,2"}, .total = true}},
};

class QTWIDEREPORT : public TBWINREPORT {
    RT_CLASS(QTWIDEREPORT)
public:
    const reports::ReportDecl* declared_report() const override { return &kWideStock; }
    void produce(reports::Rows& rows) override {
        rows.add({Value("P1"), Value("PARACETAMOL 500 MG TABLETS"), Value("10X10"), Value(100.0), Value(50.0),
                  Value(1200.5)});
        rows.add({Value("CGH 12"), Value("COUGH SYRUP"), Value("100ML"), Value(0.0), Value(20.0), Value(880.25)});
    }
};

}  // namespace

const rt::Class& QTWIDEREPORT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QTWIDEREPORT>("QTWIDEREPORT", TBWINREPORT::static_class()).creatable().build();
    return c;
}

const rt::Class& QTRUNREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<QTRUNREPORT>("QTRUNREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("PRINTON", &QTRUNREPORT::PRINTON)
                                    .method("START", &QTRUNREPORT::START)
                                    .build();
    return c;
}

namespace {

struct QtReportRun : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    testkit::RecordingUi ui;
    std::unique_ptr<core::UiScope> ui_scope;

    void SetUp() override {
        if (!g_cups || !g_cups->error().empty())
            GTEST_SKIP() << "no print server for the test: " << (g_cups ? g_cups->error() : "");
        rt::register_library();
        qtcompany::register_classes();
        QTRUNREPORT::static_class();
        QTWIDEREPORT::static_class();
        gui::Model::reset(qtgui::make_qt_backend());
        gui::clear_raw_ports();
        ui_scope = std::make_unique<core::UiScope>(ui);
        rt::settings().default_dir = company.win();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"}) rt::assign(GOGLOBALCONST, rt::Symbol(s), Value(""));
        rt::assign(GOGLOBALCONST, "UNDERCHAR"_sym, Value("\xC4"));
    }
    void TearDown() override {
        gui::clear_raw_ports();
        ui_scope.reset();
        for (Value* g : {&GOSYSCONST, &GOQXCONST, &GOGLOBALCONST}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
    }
    static rt::Ref<QTRUNREPORT> make() { return rt::ref_cast<QTRUNREPORT>(rt::create("QTRUNREPORT"_sym)); }
    static std::string read(const std::string& name) { return cupstest::read_file(os::resolve(name)); }
};

}  // namespace

TEST_F(QtReportRun, ADosReportReachesTheDotMatrixQueueOncePerCopy) {
    gui::set_raw_port("LPT2", "DOTMATRIX");
    rt::assign(GOGLOBALCONST, "F2PRINTERPORT"_sym, Value("LPT2"));
    g_cups->clear_output("DOTMATRIX");
    const int before = g_cups->jobs_taken();
    auto r = make();
    r->PRINTOPT = 2;
    r->DOSBASED = true;
    r->NCOPIES = 2;
    rt::send(*r, "DIRECTRUN"_sym);
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;

    const std::string spool = read(r->OUTPUTFILE);
    // The rules are the box characters of code page 437.
    EXPECT_NE(spool.find("\xDA\xC4\xC4\xC4"), std::string::npos);
    EXPECT_NE(spool.find("\xB3SHAH MEDICALS        1,250.00\xB3\x1B" "F"), std::string::npos);
    EXPECT_EQ(g_cups->wait_output("DOTMATRIX"), spool) << g_cups->log();
    for (int i = 0; i < 100 && g_cups->jobs_taken() < before + 2; ++i) usleep(50000);
    EXPECT_EQ(g_cups->jobs_taken(), before + 2);
}

// The printer set-up's "Print to File (PDF)": the run to the printer
// writes the report into the PDF chosen there and says where, and so does
// the text preview's Print (a report whose window is a dialog runs once
// more); a file run the user asked for names its file; a print from the
// preview on a real queue names the queue. Each read back: the PDF with
// poppler's pdftotext, the queue's output from the print server.
TEST_F(QtReportRun, APdfChosenForThePrinterIsWrittenWhereChosenAndEachRunSaysWhereItWent) {
    auto r = make();
    if (!rt::is_class("TBREPORTPAGESET"_sym) || !rt::is_method(*r, "LINEHEIGHT"_sym))
        GTEST_SKIP() << "needs the page set (TBREPORTPAGESET) and the report fonts (LINEHEIGHT)";
    auto to_pdf = [&](TBWINREPORT& report, const std::string& name) {
        auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(report.OPRINTINGDEVICE.object_value());
        EXPECT_NE(d, nullptr);
        if (!d) return;
        d->settings.device = gui::kPdfFileDevice;
        d->settings.port = company.file(name);
    };
    auto said = [&] {
        std::vector<std::string> out;
        for (const auto& b : ui.shown) out.push_back(b.caption + "/" + b.text);
        ui.shown.clear();
        return out;
    };
    auto text_of = [&](const std::string& name) {
        return cupstest::output_of("pdftotext -layout '" + company.file(name) + "' - 2>&1");
    };
    to_pdf(*r, "Chosen Folder.pdf");
    r->PRINTOPT = 2;
    r->DOSBASED = true;
    r->tell_output_place = true;
    rt::send(*r, "DIRECTRUN"_sym);
    EXPECT_EQ(said(), (std::vector<std::string>{"Information/The report was written to " + company.win() +
                                                "Chosen Folder.pdf."}));
    EXPECT_NE(text_of("Chosen Folder.pdf").find("SHAH MEDICALS"), std::string::npos) << text_of("Chosen Folder.pdf");
    // The menu shows the printer again, the device keeps the file.
    EXPECT_EQ(r->PRINTOPT, 2);
    EXPECT_TRUE(r->DOSBASED);
    EXPECT_EQ(rt::string_or_empty(rt::access(r->OPRINTINGDEVICE, "PORT"_sym)), company.file("Chosen Folder.pdf"));

    // The preview's Print of a report whose window was a dialog.
    auto shown = make();
    to_pdf(*shown, "FROMPREVIEW.pdf");
    shown->PRINTOPT = 1;
    shown->DOSBASED = true;
    EXPECT_TRUE(rt::is_true(rt::send(*shown, "PREVIEWPRINT"_sym)));
    EXPECT_EQ(said(), (std::vector<std::string>{"Information/The report was written to " + company.win() +
                                                "FROMPREVIEW.pdf."}));
    EXPECT_NE(text_of("FROMPREVIEW.pdf").find("PATEL AGENCIES"), std::string::npos);
    EXPECT_EQ(shown->PRINTOPT, 1);

    // The page preview's Print of a screen run: the pages into the PDF.
    auto paged = make();
    to_pdf(*paged, "PAGES.pdf");
    paged->DOSBASED = false;
    ASSERT_TRUE(rt::is_true(rt::send(*paged, "PRINTON"_sym, {Value(1)})));
    for (const char* row : {"SHAH MEDICALS        1,250.00", "PATEL AGENCIES         310.75"})
        rt::send(*paged, "__QOUT"_sym, {Value(row), Value(30), Value(1), Value(rt::Symbol("FONTNORMAL"))});
    rt::send(*paged, "STOPREPORT"_sym, {Value(false)});
    rt::send(*paged, "__PRINTTOPRINTER"_sym, {Value(), Value(1), Value(1), Value(1)});
    EXPECT_EQ(said(), (std::vector<std::string>{"Information/The report was written to " + company.win() + "PAGES.pdf."}));
    EXPECT_NE(text_of("PAGES.pdf").find("SHAH MEDICALS"), std::string::npos) << text_of("PAGES.pdf");
    EXPECT_EQ(rt::string_or_empty(rt::access(paged->OPRINTINGDEVICE, "PORT"_sym)), company.file("PAGES.pdf"));
    for (const auto& e : std::filesystem::directory_iterator(company.str()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();

    // The same on the dot-matrix queue.
    gui::set_raw_port("LPT2", "DOTMATRIX");
    rt::assign(GOGLOBALCONST, "F2PRINTERPORT"_sym, Value("LPT2"));
    g_cups->clear_output("DOTMATRIX");
    auto queued = make();
    queued->DOSBASED = true;
    EXPECT_TRUE(rt::is_true(rt::send(*queued, "PREVIEWPRINT"_sym)));
    EXPECT_EQ(said(), (std::vector<std::string>{"Information/The report was sent to DOTMATRIX (LPT2)."}));
    EXPECT_NE(g_cups->wait_output("DOTMATRIX").find("SHAH MEDICALS"), std::string::npos) << g_cups->log();

    // A file the user asked for.
    auto filed = make();
    filed->file = "LEDGER.TXT";
    filed->PRINTOPT = 3;
    filed->tell_output_place = true;
    rt::send(*filed, "DIRECTRUN"_sym);
    EXPECT_EQ(said(), (std::vector<std::string>{"Information/The report was written to " + company.win() +
                                                "LEDGER.TXT."}));
    EXPECT_NE(read(company.win() + "LEDGER.TXT").find("SHAH MEDICALS"), std::string::npos);
    // A run the program asked for itself says nothing.
    rt::send(*filed, "DIRECTRUN"_sym);
    EXPECT_TRUE(said().empty());
}

TEST_F(QtReportRun, APdfIsGivenItsNameOnlyWhenItIsComplete) {
    auto r = make();
    r->file = "LEDGER.PDF";
    rt::send(*r, "PRINTON"_sym, {Value(6)});
    ASSERT_TRUE(r->ONPDF()) << (ui.shown.empty() ? "" : ui.shown[0].text);
    const std::string pdf = company.file("LEDGER.PDF");
    // While the pages are made the file has only its working name.
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_NE(rt::lower(rt::string_or_empty(rt::access(r->OPRINTINGDEVICE, "PORT"_sym))).find(".part.pdf"),
              std::string::npos);
    rt::send(*r, "STOPREPORT"_sym, {Value(false)});
    rt::send(*r, "PRINTSTART"_sym);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(cupstest::read_file(pdf).substr(0, 5), "%PDF-");
    for (const auto& e : std::filesystem::directory_iterator(company.str()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
    // The printing device is the user's printer again.
    EXPECT_EQ(rt::string_or_empty(rt::access(r->OPRINTINGDEVICE, "PORT"_sym)).find(".pdf"), std::string::npos);
    EXPECT_TRUE(ui.shown.empty());

    // A folder that is not there: a message, no file and no target.
    auto lost = make();
    lost->file = company.win() + "NOFOLDER\\LEDGER.PDF";
    rt::send(*lost, "PRINTON"_sym, {Value(6)});
    EXPECT_EQ(lost->PRINTOPT, 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text.rfind("Failed to create file: ", 0), 0u) << ui.shown[0].text;
    EXPECT_FALSE(std::filesystem::exists(company.file("NOFOLDER")));
}

namespace {

// A small file system of its own, mounted for the test (as root).
class SmallDisk {
public:
    explicit SmallDisk(int kib) {
        path_ = std::filesystem::temp_directory_path() / ("vrq_small_disk_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        const std::string size = "size=" + std::to_string(kib) + "k";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    bool mounted() const { return mounted_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string win(const std::string& name) const { return os::to_windows(file(name)); }
    // Fills the disk so that `bytes` (in whole pages) stay free.
    void leave_free(size_t bytes) {
        std::filesystem::remove(file("FILLER"));
        struct statvfs fs {};
        ASSERT_EQ(::statvfs(path_.c_str(), &fs), 0);
        const size_t avail = static_cast<size_t>(fs.f_bavail) * fs.f_frsize;
        if (avail <= bytes) return;
        const int fd = ::open(file("FILLER").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::posix_fallocate(fd, 0, static_cast<off_t>(avail - bytes)), 0);
        ::close(fd);
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

}  // namespace

// The whole run needs the page set and the report fonts of the
// neighbouring parts of the engine.
TEST_F(QtReportRun, APdfRunHoldsTheReportsText) {
    auto r = make();
    if (!rt::is_class("TBREPORTPAGESET"_sym) || !rt::is_method(*r, "LINEHEIGHT"_sym))
        GTEST_SKIP() << "needs the page set (TBREPORTPAGESET) and the report fonts (LINEHEIGHT)";
    r->file = "LEDGER.PDF";
    r->PRINTOPT = 6;
    rt::send(*r, "DIRECTRUN"_sym);
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    const std::string text = cupstest::output_of("pdftotext -layout '" + company.file("LEDGER.PDF") + "' -");
    EXPECT_NE(text.find("SHAH MEDICALS"), std::string::npos) << text;
    EXPECT_NE(text.find("PATEL AGENCIES"), std::string::npos) << text;
}

// A declared report run to PDF without its window takes the printer's
// widest paper (a paper of the user's own size, not the device's A4), so
// its right-hand columns and their total reach the page.
TEST_F(QtReportRun, AWideDeclaredReportKeepsItsLastColumnOnThePdf) {
    rt::Ref<TBWINREPORT> r = rt::ref_cast<TBWINREPORT>(rt::create("QTWIDEREPORT"_sym));
    ASSERT_TRUE(reports::run_to(*r, 6, "WIDE.PDF"));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    const std::string text = cupstest::output_of("pdftotext -layout '" + company.file("WIDE.PDF") + "' -");
    for (const char* want : {"Stock Statement", "PARACETAMOL 500 MG TABLETS", "Closing Value", "1200.50", "2080.75"})
        EXPECT_NE(text.find(want), std::string::npos) << want << " in\n" << text;
}

// The report's shared rows and print menu laid out on Qt at the program's
// two screen sizes: every caption shows whole inside the window, and the
// output choices and the four buttons do not run into each other.
TEST_F(QtReportRun, TheParameterWindowShowsItsRowsAndPrintMenuWhole) {
    for (int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(true));
        rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(width));
        rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(width == 1024 ? 768 : 1024));
        auto r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym, {Value(), Value(false), Value(true)}));
        r->LGETDATERANGE = true;
        r->LPINCLCHLNQTY = true;
        r->LPLESSRETURN = true;
        r->LPNILTRANPROD = true;
        r->PAGEWIDTH = 132;
        rt::send(*r, "DRAWWINDOW"_sym);
        const Value window = r->PARAMWINDOW();
        rt::send(window, "DRAWPARAM"_sym, {Value("Sales Book Printing"), gui::make_point({0, 0}), Value(r), Value(false)});
        auto* w = dynamic_cast<gui::WINDOW*>(window.object_value());
        ASSERT_NE(w, nullptr);
        const gui::Size client = qtgui::widget_size(*w);
        std::vector<std::pair<std::string, gui::Rect>> menu;
        for (gui::Element* c : w->control_container()->children()) {
            if (!c->visible()) continue;
            const std::string name = c->name_symbol().is_null() ? "" : c->name_symbol().name();
            const gui::Rect rect = qtgui::widget_rect(*c);
            EXPECT_GE(rect.x, 0) << name;
            EXPECT_GE(rect.y, 0) << name;
            EXPECT_LE(rect.x + rect.width, client.width) << name;
            EXPECT_LE(rect.y + rect.height, client.height) << name;
            if (dynamic_cast<gui::EDIT*>(c)) continue;
            const gui::Size need = qtgui::widget_text_size(*c);
            EXPECT_LE(need.width, rect.width) << name << " \"" << c->caption() << "\"";
            if (name.rfind("ZZON", 0) == 0 || name.rfind("PUSHREP", 0) == 0 || name == "F2OPTIONS" ||
                name == "PRINTINGDEVICESETUP")
                menu.push_back({name + " " + c->caption(), rect});
        }
        EXPECT_EQ(menu.size(), 9u);
        for (size_t i = 0; i < menu.size(); ++i)
            for (size_t j = i + 1; j < menu.size(); ++j) {
                const gui::Rect& a = menu[i].second;
                const gui::Rect& b = menu[j].second;
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                                   b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << menu[i].first << " / " << menu[j].first;
            }
        rt::send(window, "DESTROY"_sym);
    }
}

// The declared ledger report of the report kit on the real toolkit, with
// the company's tables in a scratch folder.
namespace {

class QtDeclaredReport : public tablestest::TablesFixture {
protected:
    void SetUp() override {
        if (!g_cups || !g_cups->error().empty())
            GTEST_SKIP() << "no print server for the test: " << (g_cups ? g_cups->error() : "");
        TablesFixture::SetUp();
        rt::register_library();
        qtcompany::register_classes();
        LEDGERDECL::static_class();
        gui::Model::reset(qtgui::make_qt_backend());
        gui::clear_raw_ports();
        for (const char* s : {"MACHINEID", "F2PRINTERPORT", "PRINTERPORT"}) set_global(rt::Symbol(s), Value(""));
        set_global("UNDERCHAR"_sym, Value("\xC4"));
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("PGMARGIN"_sym, Value(2));
        set_global("CURRENTDATE"_sym, tablestest::date(2014, 5, 31));
        set_global("PRINTPAGE"_sym, Value(true));
        set_global("PRINTDATE"_sym, Value(true));
        set_global("LUSEDOTMATRIX"_sym, Value(false));
        declared_test::seed_ledger();
    }
    void TearDown() override {
        gui::clear_raw_ports();
        gui::Model::reset(gui::make_headless_backend());
        TablesFixture::TearDown();
    }
    static rt::Ref<LEDGERDECL> make() {
        auto r = rt::ref_cast<LEDGERDECL>(rt::create("LEDGERDECL"_sym, {GOMAINWINDOW}));
        r->PAGELENGTH = 20;
        return r;
    }
};

}  // namespace

namespace {

// Runs of blanks read as one: poppler's layout text keeps words apart,
// not their exact spacing.
std::string squeezed(const std::string& line) {
    std::string t;
    for (char c : rt::alltrim(line))
        if (c != ' ' || t.empty() || t.back() != ' ') t += c;
    return t;
}

// The non-empty lines of each page of a PDF's layout text.
std::vector<std::vector<std::string>> pdf_pages(const std::string& pdf) {
    const std::string text = cupstest::output_of("pdftotext -layout '" + pdf + "' -");
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else if (c == '\n') {
            if (!squeezed(line).empty()) pages.back().push_back(squeezed(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

// The report's Windows pages as the hand works them out from the rows:
// each page opens with the name line, page number and date and the
// captions (the rules are drawn, not text), lists its rows in order and
// ends with the continuation to the next page; the last ends with the
// totals. `first` gives the rows of each page.
std::vector<std::vector<std::string>> windows_pages_by_hand(const std::vector<size_t>& rows_on_page) {
    const auto all = declared_test::movements();
    const char* names[] = {"Paracet 500 Tab", "Cough Syrup", "Vit B Complex"};
    std::vector<std::vector<std::string>> pages;
    size_t i = 0;
    for (size_t p = 0; p < rows_on_page.size(); ++p) {
        std::vector<std::string> page{"Page No." + std::to_string(p + 1) + " Stock Movements May 31,2014",
                                      "Product Custom Name Date Amount"};
        for (size_t k = 0; k < rows_on_page[p] && i < all.size(); ++k, ++i) {
            char amount[16];
            std::snprintf(amount, sizeof amount, "%.2f", all[i].amount);
            char date[12];
            std::snprintf(date, sizeof date, "%02d/05/2014", all[i].day);
            // Poppler's layout text joins the two glyphs of "P 2", one narrow
            // blank apart (its word boxes keep them apart, checked below).
            std::string code = all[i].product;
            code.erase(std::remove(code.begin(), code.end(), ' '), code.end());
            page.push_back(squeezed(code + " " + all[i].customer + " " + names[i % 3] + " " +
                                    date + " " + amount));
        }
        if (p + 1 < rows_on_page.size()) page.push_back("...Continued Page " + std::to_string(p + 2));
        else page.push_back("Total 35109.25");
        pages.push_back(page);
    }
    return pages;
}

// The share of dark pixels in page 1 of a PDF drawn by poppler.
double dark_share(const std::string& pdf, const std::string& dir) {
    const std::string base = dir + "/page";
    cupstest::output_of("pdftoppm -r 40 -gray -f 1 -l 1 '" + pdf + "' '" + base + "'");
    std::string pgm;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("page", 0) == 0 && e.path().extension() == ".pgm") pgm = e.path();
    if (pgm.empty()) return -1;
    const std::string img = cupstest::read_file(pgm);
    std::remove(pgm.c_str());
    // P5 header: magic, width, height, maximum, then the bytes.
    std::istringstream in(img);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    if (magic != "P5" || w <= 0 || h <= 0) return -1;
    const std::string px = img.substr(img.size() - static_cast<size_t>(w) * h);
    size_t dark = 0;
    for (unsigned char c : px) dark += c < 128;
    return double(dark) / px.size();
}

}  // namespace

// The report to PDF on a disk left with 0, 1, 2, ... memory pages free, up
// to more than the PDF needs, for reports of several page lengths: each run
// either gives the name a whole PDF without a word, or tells the user that
// the disk is full and leaves the PDF that had the name before; no working
// file stays behind.
TEST_F(QtDeclaredReport, APdfThatTheDiskCannotHoldWholeIsNotGivenItsName) {
    SmallDisk disk(512);
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root: " << std::strerror(errno);
    const std::string pdf = disk.file("LEDGER.PDF");
    auto whole = [&] { return std::system(("pdfinfo '" + pdf + "' >/dev/null 2>&1").c_str()) == 0; };
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    int trials = 0, refused = 0, written = 0;
    for (int length : {20, 16, 14, 12, 10, 8, 7, 6}) {
        auto run = [&] {
            auto r = make();
            r->PAGELENGTH = length;
            return reports::run_to(*r, 6, disk.win("LEDGER.PDF"));
        };
        // The PDF of the report with room to spare.
        std::filesystem::remove(pdf);
        ASSERT_TRUE(run());
        ASSERT_TRUE(ui.shown.empty()) << ui.shown[0].text;
        ASSERT_TRUE(whole());
        const std::string before = cupstest::read_file(pdf);
        for (size_t room = 0; room <= before.size() + 2 * page; room += page) {
            SCOPED_TRACE("page length " + std::to_string(length) + ", room " + std::to_string(room));
            ++trials;
            disk.leave_free(room);
            const bool done = run();
            std::filesystem::remove(disk.file("FILLER"));
            if (ui.shown.empty()) {
                EXPECT_TRUE(done);
                EXPECT_TRUE(whole());
                EXPECT_EQ(cupstest::read_file(pdf).size(), before.size());
                ++written;
            } else {
                ASSERT_EQ(ui.shown.size(), 1u);
                EXPECT_EQ(ui.shown[0].text, "Failed to write file: " + disk.win("LEDGER.PDF") + "\r\nThe disk is full.");
                EXPECT_EQ(cupstest::read_file(pdf), before);
                EXPECT_FALSE(done);
                ++refused;
            }
            ui.shown.clear();
            for (const auto& e : std::filesystem::directory_iterator(disk.file("")))
                EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_EQ(refused + written, trials);
    EXPECT_GE(refused, 8);
    EXPECT_GE(written, 4);
}

TEST_F(QtDeclaredReport, PdfPagesHoldTheReportAsWorkedOutByHand) {
    auto r = make();
    ASSERT_TRUE(reports::run_to(*r, 6, "LEDGER.PDF"));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    const std::string pdf = dir.file("LEDGER.PDF");
    const auto pages = pdf_pages(pdf);
    // The paper of PAGELENGTH lines, less the printer's border above and
    // below (a sixth of an inch each: two lines) and the margin, holds 8
    // rows under its heading; the first page gives four lines to the
    // company block.
    EXPECT_EQ(pages, windows_pages_by_hand({4, 8, 8, 6}));
    const std::string info = cupstest::output_of("pdfinfo '" + pdf + "'");
    const size_t at = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + at + 6), 4) << info;
    const std::string boxes = cupstest::output_of("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    EXPECT_NE(boxes.find(">P</word>"), std::string::npos);
    EXPECT_EQ(boxes.find(">P2</word>"), std::string::npos);
    const double dark = dark_share(pdf, dir.str());
    EXPECT_GT(dark, 0.002) << "page 1 drawn blank";
    EXPECT_LT(dark, 0.5);

    // Stopped from the wait window after ten rows: the PDF holds what was
    // made, page 2 closed by its foot and the stop mark.
    auto stopped = make();
    stopped->quit_after = 10;
    ASSERT_TRUE(reports::run_to(*stopped, 6, "STOPPED.PDF"));
    auto part = windows_pages_by_hand({4, 8});
    part[1].resize(2 + 6);
    part[1].push_back("*****");
    EXPECT_EQ(pdf_pages(dir.file("STOPPED.PDF")), part);

    // A run that fails half way leaves no PDF, not even a part of one; the
    // error goes to the program's handler.
    auto failed = make();
    failed->fail_after = 10;
    reports::run_to(*failed, 6, "FAILED.PDF");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "Argument error");
    EXPECT_FALSE(std::filesystem::exists(dir.file("FAILED.PDF")));

    // A folder that cannot take the file: a message, no file, no half file.
    auto lost = make();
    EXPECT_FALSE(reports::run_to(*lost, 6, dir.win() + "NOFOLDER\\LEDGER.PDF"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("NOFOLDER")));
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}

TEST_F(QtDeclaredReport, PreviewShowsPageOneAndTurnsToTheNext) {
    for (int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        set_global("LSETRESOLUTION"_sym, Value(true));
        set_global("SCREENWIDTH"_sym, Value(width));
        set_global("SCREENHEIGHT"_sym, Value(width == 1024 ? 768 : 1024));
        auto r = make();
        ASSERT_TRUE(reports::run_to(*r, 1));
        for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
        auto* s = dynamic_cast<TBSCREEN*>(r->OSCREEN.object_value());
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*s));
        // The preview lays out the printer's pages: four, as in the PDF.
        EXPECT_EQ(s->total_pages(), 4);
        EXPECT_EQ(s->current_page(), 1);
        auto texts = [&] {
            std::vector<std::string> out;
            for (const gui::DisplayItem& i : s->paint())
                if (i.kind == gui::DisplayItem::Kind::Text && !rt::alltrim(i.text).empty()) out.push_back(squeezed(i.text));
            return out;
        };
        std::vector<std::string> shown = texts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Page No.1");
        EXPECT_NE(std::find(shown.begin(), shown.end(), "01/05/2014"), shown.end());
        EXPECT_TRUE(rt::is_true(rt::send(*s, "NEXTPAGE"_sym)));
        EXPECT_EQ(s->current_page(), 2);
        shown = texts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Page No.2");
        EXPECT_NE(std::find(shown.begin(), shown.end(), "05/05/2014"), shown.end());
        rt::send(*s, "DESTROY"_sym);
    }
}

TEST_F(QtDeclaredReport, PrinterQueueReceivesTheChosenPagesAndCopies) {
    // Windows pages through Qt: pages 2 and 3, two copies, as PDF.
    // No paper feed before and after the pages: the queue gets the pages'
    // job alone.
    set_global("USEZEROTEAR"_sym, Value(true));
    set_global("FWDLFNOS"_sym, Value(0));
    set_global("REVLFNOS"_sym, Value(0));
    g_cups->clear_output("DOTMATRIX");
    int before = g_cups->jobs_taken();
    auto r = make();
    r->STARTPAGE = 2;
    r->ENDPAGE = 3;
    r->NCOPIES = 2;
    ASSERT_TRUE(reports::run_to(*r, 2));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    const std::string got = g_cups->wait_output("DOTMATRIX");
    ASSERT_EQ(got.substr(0, 5), "%PDF-") << g_cups->log();
    const std::string pdf = dir.file("QUEUE.PDF");
    { std::ofstream(pdf, std::ios::binary) << got; }
    const auto all = windows_pages_by_hand({4, 8, 8, 6});
    EXPECT_EQ(pdf_pages(pdf), (std::vector<std::vector<std::string>>{all[1], all[1], all[2], all[2]}));
    for (int i = 0; i < 100 && g_cups->jobs_taken() < before + 1; ++i) usleep(50000);
    EXPECT_EQ(g_cups->jobs_taken(), before + 1);

    // DOS-based: the spool file's bytes reach the queue unchanged, once
    // per copy, holding pages 2 and 3 only.
    gui::set_raw_port("LPT2", "DOTMATRIX");
    set_global("F2PRINTERPORT"_sym, Value("LPT2"));
    set_global("LUSEDOTMATRIX"_sym, Value(true));
    g_cups->clear_output("DOTMATRIX");
    before = g_cups->jobs_taken();
    auto d = make();
    d->STARTPAGE = 2;
    d->ENDPAGE = 3;
    d->NCOPIES = 2;
    ASSERT_TRUE(reports::run_to(*d, 2));
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    const std::string spool = cupstest::read_file(os::resolve(d->OUTPUTFILE));
    EXPECT_EQ(g_cups->wait_output("DOTMATRIX"), spool) << g_cups->log();
    for (int i = 0; i < 100 && g_cups->jobs_taken() < before + 2; ++i) usleep(50000);
    EXPECT_EQ(g_cups->jobs_taken(), before + 2);
    // Pages 2 and 3 as worked out by hand, the name line underlined by the
    // dot-matrix codes of the draft mode; no feed after the last page with
    // the zero tear-off and no feed lines set above.
    const auto hand = declared_test::pages_by_hand(true);
    std::string expected;
    for (size_t p : {1u, 2u})
        for (std::string l : hand[p]) {
            const size_t name = l.find("Stock Movements");
            if (l.rfind("Page No.", 0) == 0 && name != std::string::npos)
                l = l.substr(0, name) + "\x1B-1Stock Movements\x1B-0" + l.substr(name + 15);
            expected += "\r\n" + l;
        }
    EXPECT_EQ(spool, expected);
}

// A text report printed to a PDF chosen in the printer set-up reads down
// its sheets as its spool does, read back by poppler: a page of the report
// a sheet, each line in its order from the top of the sheet, and none of
// the printer's codes left as text (the draft mode's underlining of the
// name line, ESC - 1 and ESC - 0, and the page printer's), from the
// window's Printer and from the text preview's Print.
TEST_F(QtDeclaredReport, ATextReportInAPdfReadsDownItsSheetsAsItsSpoolDoes) {
    // The spool's pages as poppler gives the PDF's text: lines that are
    // not blank, the rules in the box characters of Unicode.
    std::vector<std::vector<std::string>> spool;
    for (const auto& page : declared_test::pages_by_hand(true)) {
        spool.emplace_back();
        for (const std::string& l : page) {
            std::string u;
            for (char c : l) u += c == '\xC4' ? std::string("\u2500") : std::string(1, c);
            if (!squeezed(u).empty()) spool.back().push_back(squeezed(u));
        }
    }
    ASSERT_EQ(spool.size(), 3u);
    // The height of each sheet and the top of its first line.
    auto first_lines = [](const std::string& pdf) {
        std::vector<std::pair<double, double>> out;
        const std::string boxes = cupstest::output_of("pdftotext -bbox '" + pdf + "' -");
        for (size_t at = 0; (at = boxes.find("<page ", at)) != std::string::npos; ++at) {
            const size_t h = boxes.find("height=\"", at);
            const size_t w = boxes.find("yMin=\"", at);
            if (h == std::string::npos || w == std::string::npos) break;
            out.emplace_back(std::atof(boxes.c_str() + h + 8), std::atof(boxes.c_str() + w + 6));
        }
        return out;
    };
    set_global("LUSEDOTMATRIX"_sym, Value(true));
    for (const char* kind : {"D", "H"}) {
        SCOPED_TRACE(kind);
        set_global("PRINTERTYPE"_sym, Value(kind));
        for (bool from_preview : {false, true}) {
            SCOPED_TRACE(from_preview ? "from the preview" : "from the printer");
            const std::string name = std::string(kind) + (from_preview ? "PREVIEW.pdf" : "PRINTER.pdf");
            auto r = make();
            auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(r->OPRINTINGDEVICE.object_value());
            ASSERT_NE(d, nullptr);
            d->settings.device = gui::kPdfFileDevice;
            d->settings.port = dir.file(name);
            if (from_preview) {
                // The preview's Print runs the report once more, to the
                // printer.
                r->PRINTOPT = 1;
                rt::send(*r, "PREVIEWPRINT"_sym);
                ASSERT_TRUE(r->DOSBASED);
            } else {
                ASSERT_TRUE(reports::run_to(*r, 2));
                ASSERT_TRUE(r->DOSBASED);
            }
            for (const auto& s : ui.shown)
                if (s.text.find("The report was written to") == std::string::npos)
                    ADD_FAILURE() << s.caption << ": " << s.text;
            ui.shown.clear();
            const std::string spooled = cupstest::read_file(os::resolve(r->OUTPUTFILE));
            EXPECT_NE(spooled.find(std::string(kind) == "H" ? "\x1B&d" : "\x1B-1"), std::string::npos)
                << "the spool holds no underlining code to leave out";
            EXPECT_EQ(pdf_pages(dir.file(name)), spool);
            const auto tops = first_lines(dir.file(name));
            ASSERT_EQ(tops.size(), spool.size());
            // The page's first line in the top tenth of its sheet.
            for (const auto& [height, top] : tops) EXPECT_LT(top, height / 10) << height;
        }
    }
}

// A text report printed to a PDF keeps an office printer's unprintable
// border free on every side of its sheets, the left margin of its print
// options inside it: its lines start a sixth of an inch (12 points) and the
// margin's columns from the paper's edge, and a page of 66 lines of 132
// columns stays within the border, its face sized to the room left.
TEST_F(QtDeclaredReport, ATextReportInAPdfKeepsThePrintersBorderAndItsLeftMargin) {
    set_global("LUSEDOTMATRIX"_sym, Value(true));
    struct Case {
        int margin, width, length;
    };
    for (const Case c : {Case{0, 80, 20}, Case{6, 80, 20}, Case{4, 132, 66}}) {
        SCOPED_TRACE("left margin " + std::to_string(c.margin) + ", " + std::to_string(c.width) + " x " +
                     std::to_string(c.length));
        const std::string name = "MARGIN" + std::to_string(c.margin) + "W" + std::to_string(c.width) + ".pdf";
        auto r = make();
        r->LEFTMARGIN = c.margin;
        r->PAGEWIDTH = c.width;
        r->PAGELENGTH = c.length;
        auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(r->OPRINTINGDEVICE.object_value());
        ASSERT_NE(d, nullptr);
        d->settings.device = gui::kPdfFileDevice;
        d->settings.port = dir.file(name);
        ASSERT_TRUE(reports::run_to(*r, 2));
        ASSERT_TRUE(r->DOSBASED);
        for (const auto& s : ui.shown)
            if (s.text.find("The report was written to") == std::string::npos) ADD_FAILURE() << s.caption << ": " << s.text;
        ui.shown.clear();
        const std::string boxes = cupstest::output_of("pdftotext -bbox '" + dir.file(name) + "' -");
        const size_t at = boxes.find("<page width=\"");
        ASSERT_NE(at, std::string::npos) << boxes;
        double sheet_width = 0, sheet_height = 0;
        ASSERT_EQ(std::sscanf(boxes.c_str() + at, "<page width=\"%lf\" height=\"%lf\"", &sheet_width, &sheet_height), 2);
        const auto pages = cupstest::pdf_words(dir.file(name));
        ASSERT_FALSE(pages.empty());
        double left = 1e9;
        size_t words = 0;
        for (const auto& page : pages)
            for (const cupstest::PdfWord& w : page) {
                ++words;
                left = std::min(left, w.left);
                EXPECT_GE(w.left, 12 - 0.01) << w.text;
                EXPECT_GE(w.top, 12 - 0.01) << w.text;
                EXPECT_LE(w.right, sheet_width - 12 + 0.01) << w.text;
                EXPECT_LE(w.bottom, sheet_height - 12 + 0.01) << w.text;
            }
        ASSERT_GT(words, 10u);
        // A column's width from a word of the fixed-pitch face.
        double column = 0;
        for (const cupstest::PdfWord& w : pages.front())
            if (w.text == "Stock") column = (w.right - w.left) / 5;
        ASSERT_GT(column, 0);
        EXPECT_NEAR(left, 12 + c.margin * column, column / 4);
        // The report whole on its sheets, to its total.
        const auto last = pdf_pages(dir.file(name)).back();
        EXPECT_NE(std::find(last.begin(), last.end(), "Total 35109.25"), last.end());
    }
}

}  // namespace reportrun_qt_test
