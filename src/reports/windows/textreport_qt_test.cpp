// A text-mode report on the Qt backend: its parameter window with the date
// range above the report's own row and the print menu below, drawn whole
// (every caption in its room, no control over another, the window on the
// screen) at 1024 x 768 and at 1280 x 1024; OK with the screen chosen runs
// the report into the preview, which shows the spool file with "-" rules.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on an offscreen screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbreport.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace textreport_qt_test {

using rt::Value;

// A report as the program's text-mode reports are written: its own row,
// and on OK the base opens the output, then its rows and the end.
class TESTSTOCKREPORT : public TBREPORT {
    RT_CLASS(TESTSTOCKREPORT)
public:
    Value UPDATEPARAM(rt::Args a) {
        if (!rt::is_true(TBREPORT::UPDATEPARAM(a))) return Value(false);
        godown = rt::string_or_empty(GETPARAMVALUE({Value("MGODOWN"_sym)}));
        rt::send(*this, "PRINTHEADING"_sym);
        for (const char* row : {"A01  Crocin 500", "A02  Dolo 650", "B 7  Zincovit"})
            rt::send(*this, "QOUT"_sym, {Value(row)});
        rt::send(*this, "PRINTOFF"_sym);
        return Value(true);
    }
    std::string godown;
};

const rt::Class& TESTSTOCKREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTSTOCKREPORT>("TESTSTOCKREPORT", TBREPORT::static_class())
                                    .creatable()
                                    .method("UPDATEPARAM", &TESTSTOCKREPORT::UPDATEPARAM)
                                    .build();
    return c;
}

namespace {

const char* const kScreenEnv = "VRQ_TEXTREPORT_SCREEN";

class QuietUi : public util::Ui {
public:
    std::vector<std::string> boxes;
    void error_box(const Value&, const std::string& text) override { boxes.push_back(text); }
    void info_box(const Value&, const std::string&, const std::string& text) override { boxes.push_back(text); }
    void sleep_ms(unsigned) override {}
};

std::string self_exe() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

bool overlap(const gui::Rect& a, const gui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Runs one test of this file in a process of its own on an offscreen
// screen of the size; its output, and whether it passed or skipped.
struct ChildRun {
    std::string output;
    bool passed = false;
    bool skipped = false;
};
ChildRun run_child(const std::string& test, int width, int height, const std::string& x_display = {}) {
    testkit::TempDir tmp;
    const std::string config = tmp.file("screen.json"), log = tmp.file("log.txt");
    std::ofstream(config) << "{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": " << width
                          << ", \"height\": " << height
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    const std::string platform = x_display.empty() ? "-u DISPLAY QT_QPA_PLATFORM=offscreen:configfile=" + config
                                                   : "DISPLAY=" + x_display + " QT_QPA_PLATFORM=xcb";
    // Without this process's CUPS_SERVER: a child's print server is its
    // own, else it would share this process's server and take its queues
    // (of the same names) away when it stops.
    const std::string cmd = "env -u WAYLAND_DISPLAY -u GTEST_OUTPUT -u CUPS_SERVER " + platform + " " + kScreenEnv +
                            "=1 '" + self_exe() + "' --gtest_filter=TextReportOnQt." + test + " >'" + log + "' 2>&1";
    ChildRun r;
    const int rc = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    r.output = out.str();
    r.skipped = r.output.find("[  SKIPPED ] 1 test") != std::string::npos;
    r.passed = rc == 0 && (r.skipped || r.output.find("[  PASSED  ] 1 test") != std::string::npos);
    return r;
}

TEST(TextReportOnQt, PrintMenuAtTwoScreenSizes) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ChildRun r = run_child("ParameterWindowAndPreview", width, height);
        EXPECT_TRUE(r.passed && !r.skipped) << r.output;
    }
}

// The same on a real X server of the test's own (Xvfb, 1024 x 768).
TEST(TextReportOnQt, PrintMenuOnAnXServer) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    const ChildRun r = run_child("ParameterWindowAndPreview", 1024, 768, x.display());
    EXPECT_TRUE(r.passed && !r.skipped) << r.output;
}

TEST(TextReportOnQt, PrintedToARealQueue) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    const ChildRun r = run_child("RawQueueChild", 1024, 768);
    EXPECT_TRUE(r.passed) << r.output;
    if (r.skipped) GTEST_SKIP() << r.output;
}

TEST(TextReportOnQt, ParameterWindowAndPreview) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by PrintMenuAtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    const std::string home = std::filesystem::current_path().string();
    ASSERT_TRUE(os::change_dir(folder.str()).ok());
    rt::register_library();
    qtcompany::register_classes();
    TESTSTOCKREPORT::static_class();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));

    auto report = rt::ref_cast<TESTSTOCKREPORT>(rt::create("TESTSTOCKREPORT"_sym, {Value()}));
    report->REPONAME = "STOCK LIST";
    report->PAGEWIDTH = 40;
    report->LGETDATERANGE = true;
    std::vector<Value> own{Value(1), Value(2), Value("Godown"), Value(10), Value("MGODOWN"_sym), Value(10),
                           Value("MAIN")};
    own.resize(14);
    rt::send(*report, "ADDPARAM"_sym, rt::Args(own.data(), own.size()));
    auto* window = dynamic_cast<gui::WINDOW*>(report->PARAMWINDOW().object_value());
    ASSERT_NE(window, nullptr);
    rt::Ref<gui::WINDOW> keep(window);

    bool looked = false;
    auto late = std::make_shared<bool>(false);
    qtgui::after(0, [&, keep] {
        looked = true;
        const qtgui::DrawnWindow d = qtgui::drawn_window(*keep);
        ASSERT_TRUE(d.ok);
        EXPECT_LE(d.frame.x + d.frame.width, d.screen.width);
        EXPECT_LE(d.frame.y + d.frame.height, d.screen.height)
            << d.frame.x << "," << d.frame.y << " " << d.frame.width << "x" << d.frame.height;
        for (size_t i = 0; i < d.controls.size(); ++i) {
            const qtgui::DrawnControl& c = d.controls[i];
            if (!c.visible) continue;
            EXPECT_LE(c.need_width, c.room_width) << c.key << " '" << c.text << "'";
            EXPECT_LE(c.need_height, c.room_height) << c.key << " '" << c.text << "'";
            if (c.kind == qtgui::DrawnControl::Group) continue;
            for (size_t j = i + 1; j < d.controls.size(); ++j) {
                const qtgui::DrawnControl& o = d.controls[j];
                if (o.visible && o.kind != qtgui::DrawnControl::Group) {
                    EXPECT_FALSE(overlap(c.rect, o.rect)) << c.key << " and " << o.key;
                }
            }
        }
        auto at = [&](const char* name) {
            gui::CONTROL* c = keep->control(rt::Symbol(name));
            EXPECT_NE(c, nullptr) << name;
            return c ? qtgui::widget_rect(*c) : gui::Rect{};
        };
        // The date range above the report's own row, the print menu below it.
        EXPECT_LT(at("ZZDATEFROM").y, at("MGODOWN").y);
        EXPECT_LT(at("MGODOWN").y, at("ZZONSCREEN").y);
        EXPECT_EQ(rt::rtrim(qtgui::widget_text(*keep->control("ZZONPRINTER"_sym))), "Printer (80 Cols)");
        EXPECT_EQ(rt::rtrim(qtgui::widget_text(*keep->control("ZZONFILE"_sym))), "Print to File");
        // Options, Setup, OK and Exit from left to right on one line.
        const gui::Rect o = at("F2OPTIONS"), s = at("PRINTINGDEVICESETUP"), k = at("PUSHREPOKBUTTON"),
                        x = at("PUSHREPEXITBUTTON");
        EXPECT_LT(o.x, s.x);
        EXPECT_LT(s.x, k.x);
        EXPECT_LT(k.x, x.x);
        EXPECT_EQ(o.y, x.y);
        EXPECT_EQ(rt::string_or_empty(report->GETPARAMVALUE({Value("ZZPRINTOPT"_sym)})), "D");
        if (gui::CONTROL* ok = keep->control("PUSHREPOKBUTTON"_sym)) qtgui::click(*ok);
    });
    qtgui::after(10000, [keep, late] {
        if (keep->alive()) {
            *late = true;
            rt::send(*keep, "DESTROY"_sym);
        }
    });
    const Value ran = report->READPARAM({Value("Stock Statement")});
    EXPECT_TRUE(looked);
    EXPECT_FALSE(*late) << "OK did not close the parameter window";
    EXPECT_TRUE(rt::is_true(ran));
    EXPECT_EQ(report->godown, "MAIN");
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();

    // The preview holds the spool file, screen style.
    gui::WINDOW* preview = nullptr;
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && w->class_name() == "PREVIEWWINDOW"_sym) preview = w;
    ASSERT_NE(preview, nullptr);
    gui::CONTROL* text = preview->control(100);
    ASSERT_NE(text, nullptr);
    const std::string shown = qtgui::widget_text(*text);
    EXPECT_NE(shown.find("STOCK LIST"), std::string::npos) << shown;
    EXPECT_NE(shown.find("A02  Dolo 650"), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string(40, '-')), std::string::npos) << shown;
    std::stringstream spool;
    spool << std::ifstream(folder.file("REPTMP.PRN"), std::ios::binary).rdbuf();
    EXPECT_EQ(spool.str().substr(0, 2), "\r\n");
    EXPECT_EQ(spool.str().find('\x1b'), std::string::npos);
    rt::send(*preview, "DESTROY"_sym);

    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
    (void)os::change_dir(home);
}

// A text-mode report printed to a raw queue of a real print server: the
// queue receives the spool file byte for byte, escape codes and code page
// 437 rules included. A queue that is gone is reported, and the spool file
// stays for another try.
TEST(TextReportOnQt, RawQueueChild) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by PrintedToARealQueue";
    cupstest::CupsServer cups;
    if (!cups.start()) GTEST_SKIP() << "no print server for the test: " << cups.error();
    ASSERT_TRUE(cups.add_queue("DOTMATRIX")) << cups.error();
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value("BILLING2"));
    rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value("DOTMATRIX"));
    rt::assign(GOGLOBALCONST, "PRNSETUPSTR"_sym, Value("\x1b@"));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));

    auto print = [&] {
        auto report = rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {Value()}));
        report->REPONAME = "STOCK LIST";
        report->PAGEWIDTH = 40;
        report->PAGELENGTH = 14;
        EXPECT_TRUE(report->PRINTON({Value(2)}));
        rt::send(*report, "PRINTHEADING"_sym);
        for (const char* row : {"A01  Crocin 500", "A02  Dolo 650", "B 7  Zincovit", "C10  ORS Sachet"})
            rt::send(*report, "QOUT"_sym, {Value(row)});
        rt::send(*report, "PRINTOFF"_sym);
        return report->OUTPUTFILE;
    };
    EXPECT_EQ(print(), folder.win() + "PBILLI.PRN");
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    const std::string spool = cupstest::read_file(folder.file("PBILLI.PRN"));
    ASSERT_EQ(spool.substr(0, 4), "\x1b@\r\n");
    ASSERT_NE(spool.find(std::string(40, '\xC4')), std::string::npos);
    EXPECT_EQ(cups.wait_output("DOTMATRIX"), spool) << cups.log();

    cups.clear_output("DOTMATRIX");
    ASSERT_TRUE(cups.remove_queue("DOTMATRIX"));
    print();
    ASSERT_EQ(quiet.boxes.size(), 1u);
    EXPECT_NE(quiet.boxes[0].find("The report was not printed; it is kept in " + folder.win() + "PBILLI.PRN."),
              std::string::npos)
        << quiet.boxes[0];
    EXPECT_EQ(cupstest::read_file(folder.file("PBILLI.PRN")), spool);

    for (Value* g : {&GOGLOBALCONST, &GOCURCOMPANY}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

// A printer set up as "Print to File (PDF)": the text-mode report's pages
// are drawn into the PDF chosen, its printer codes left out and its rules
// drawn, and the user is told where it went; nothing is left under a
// working name, and the spool file stays.
TEST(TextReportOnQt, PrintedToAPdfChosenInTheSetUp) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    {
        QuietUi quiet;
        util::UiScope ui_scope(quiet);
        rt::settings().default_dir = folder.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
        rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value(""));
        rt::assign(GOGLOBALCONST, "PRNSETUPSTR"_sym, Value("\x1b@"));
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
        auto report = rt::ref_cast<TBREPORT>(rt::create("TBREPORT"_sym, {Value()}));
        report->REPONAME = "STOCK LIST";
        report->PAGEWIDTH = 40;
        report->PAGELENGTH = 14;
        rt::Ref<rt::Object> device = rt::create("PRINTINGDEVICE"_sym);
        auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(device.get());
        ASSERT_NE(d, nullptr);
        d->settings.device = gui::kPdfFileDevice;
        d->settings.port = folder.file("Stock List.pdf");
        report->OPRINTINGDEVICE = Value(device);
        ASSERT_TRUE(report->PRINTON({Value(2)}));
        rt::send(*report, "PRINTHEADING"_sym);
        for (const char* row : {"A01  Crocin 500", "A02  Dolo 650", "B 7  Zincovit", "C10  ORS Sachet"})
            rt::send(*report, "QOUT"_sym, {Value(row)});
        // A row of 58 characters printed compressed (SI, DC2 after it):
        // on the paper as on the sheet, within the 40 columns of the rule.
        rt::send(*report, "QOUT"_sym,
                 {Value("\x0f"
                        "D44  Becosules Capsules strip of twenty, seventeen an inch"
                        "\x12")});
        rt::send(*report, "PRINTOFF"_sym);
        ASSERT_EQ(quiet.boxes.size(), 1u);
        EXPECT_EQ(quiet.boxes[0], "The report was written to " + folder.win() + "Stock List.pdf.");
        {
            const auto pages = cupstest::pdf_words(folder.file("Stock List.pdf"));
            ASSERT_FALSE(pages.empty());
            auto word = [&](const std::string& text) {
                for (const auto& page : pages)
                    for (const cupstest::PdfWord& w : page)
                        if (w.text == text) return w;
                return cupstest::PdfWord{};
            };
            double rule_right = 0;
            for (const auto& page : pages)
                for (const cupstest::PdfWord& w : page)
                    if (w.text.rfind("\u2500", 0) == 0) rule_right = std::max(rule_right, w.right);
            const cupstest::PdfWord inch = word("inch");
            ASSERT_GT(inch.right, 0);
            EXPECT_LE(inch.right, rule_right);
            // An office printer's unprintable border (12 points) stays free
            // at each side of the sheet, the lines starting at it.
            const std::string boxes =
                cupstest::output_of("pdftotext -bbox '" + folder.file("Stock List.pdf") + "' - 2>&1");
            double sheet_width = 0;
            const size_t sheet = boxes.find("<page width=\"");
            ASSERT_NE(sheet, std::string::npos) << boxes;
            ASSERT_EQ(std::sscanf(boxes.c_str() + sheet, "<page width=\"%lf\"", &sheet_width), 1);
            for (const auto& page : pages)
                for (const cupstest::PdfWord& w : page) {
                    EXPECT_GE(w.left, 12 - 0.01) << w.text;
                    EXPECT_LE(w.right, sheet_width - 12 + 0.01) << w.text;
                }
            EXPECT_NEAR(word("A01").left, 12, 0.5);
            // Each of its characters takes 1/1.7 of the room of a plain one:
            // its 58 that of 34 of the 15 of "C10  ORS Sachet".
            const double plain = (word("Sachet").right - word("C10").left) / 15;
            EXPECT_NEAR((inch.right - word("D44").left) / plain, 58 / 1.7, 0.5);
        }
        const std::string text =
            cupstest::output_of("pdftotext -layout '" + folder.file("Stock List.pdf") + "' - 2>&1");
        for (const char* row : {"Crocin 500", "ORS Sachet", "Om Pharma", "...Continued Page 2", "\u2500\u2500\u2500"})
            EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
        EXPECT_EQ(text.find('@'), std::string::npos) << text;
        // A sheet a page of the report: its pages of fourteen lines.
        const std::string pages = cupstest::output_of("pdfinfo '" + folder.file("Stock List.pdf") + "' 2>&1");
        const size_t spool_pages =
            std::count(text.begin(), text.end(), '\f');  // pdftotext ends each page with a form feed
        EXPECT_NE(pages.find("Pages:           " + std::to_string(spool_pages)), std::string::npos) << pages;
        size_t page_numbers = 0;
        for (size_t at = 0; (at = text.find("Page No.", at)) != std::string::npos; ++at) ++page_numbers;
        EXPECT_EQ(page_numbers, spool_pages) << text;
        for (const auto& e : std::filesystem::directory_iterator(folder.str()))
            EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
        EXPECT_TRUE(std::filesystem::exists(os::resolve(report->OUTPUTFILE)));

        // The screen's preview of the same report, printed from the
        // preview: what it shows goes into the PDF.
        quiet.boxes.clear();
        d->settings.port = folder.file("From Preview.pdf");
        ASSERT_TRUE(report->PRINTON({Value(1)}));
        for (const char* row : {"A01  Crocin 500", "B 7  Zincovit"}) rt::send(*report, "QOUT"_sym, {Value(row)});
        rt::send(*report, "STOPREPORT"_sym);
        rt::send(*report, "PREVIEWPRINT"_sym);
        ASSERT_EQ(quiet.boxes.size(), 1u);
        EXPECT_EQ(quiet.boxes[0], "The report was written to " + folder.win() + "From Preview.pdf.");
        EXPECT_NE(cupstest::output_of("pdftotext '" + folder.file("From Preview.pdf") + "' - 2>&1").find("Zincovit"),
                  std::string::npos);
        for (Value* g : {&GOGLOBALCONST, &GOCURCOMPANY}) *g = Value();
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace

}  // namespace textreport_qt_test
