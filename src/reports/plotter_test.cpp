// The report's printer device on the headless backend: the job takes the
// report's name and printing device, pages follow NEWPAGE, the plotter
// fields and fonts are kept, the metrics come from the device and the
// paper information reads them back.
#include "reports/plotter.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"

using rt::Value;

namespace {

// Each test gets a fresh headless backend, two printers and a report bound to one of them, so the
// jobs counted in a test are its own.
struct PrinterDevice : ::testing::Test {
    rt::Ref<TBWINREPORT> report;
    void SetUp() override {
        // The backend must be in place before anything asks the model for it, as the printer list
        // below does.
        gui::Model::reset(gui::make_headless_backend());
        gui::register_classes();
        reports::register_classes();
        gui::PrinterSettings laser;
        laser.device = "LASER";
        laser.port = "LASER";
        gui::PrinterSettings dot;
        dot.device = "DOT MATRIX";
        dot.port = "DOT MATRIX";
        // The report's printer is the second in the list, so a job that fell back to the first one
        // would show up as "LASER".
        headless().printer_list = {laser, dot};
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->REPONAME = "STOCK STATEMENT";
        report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("DOT MATRIX")}));
    }
    // The static_cast holds only because SetUp installed a headless backend; a test that put in
    // another kind would break it.
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }
    // The fixture's own reference keeps the report alive while the printer made here uses it.
    rt::Ref<rt::Object> printer() { return rt::create("TBPRINTER"_sym, {Value(report.get())}); }
};

TEST_F(PrinterDevice, AJobOnTheReportsDeviceWithAPagePerNewPage) {
    rt::Ref<rt::Object> p = printer();
    EXPECT_EQ(rt::access(*p, "OREPORT"_sym).object_value(), report.get());
    // IDLE must not begin a job, so nothing has been printed yet.
    rt::send(*p, "IDLE"_sym);
    EXPECT_TRUE(headless().printed.empty());
    // Set to true beforehand, so that the check after START proves START clears it rather than
    // finding the field's starting value.
    rt::assign(*p, "PRINTNEWPAGE"_sym, Value(true));
    ASSERT_TRUE(rt::is_true(rt::send(*p, "START"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(*p, "PRINTNEWPAGE"_sym)));
    for (int page = 1; page <= 3; ++page) {
        // START has already opened page 1, so three pages need two NEWPAGE calls; a third would
        // leave an extra page in the job.
        if (page > 1) rt::send(*p, "NEWPAGE"_sym);
        rt::send(*p, "TEXTPRINT"_sym, {Value("Page " + std::to_string(page)), gui::make_point({100, 6000})});
    }
    // The draws above have marked the job as one with output, so DESTROY takes the ENDDOC path and
    // the job ends completed rather than aborted.
    rt::send(*p, "DESTROY"_sym);
    ASSERT_EQ(headless().printed.size(), 1u);
    const gui::PrintJob& job = headless().printed[0];
    EXPECT_EQ(job.name, "STOCK STATEMENT");
    EXPECT_EQ(job.printer.device, "DOT MATRIX");
    EXPECT_TRUE(job.completed);
    ASSERT_EQ(job.pages.size(), 3u);
    // Page numbers run from 1 but the vector of pages from 0, hence page - 1. Each page must hold
    // its own text and no other.
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(job.pages[page - 1].texts(), std::vector<std::string>{"Page " + std::to_string(page)});
}

TEST_F(PrinterDevice, AJobWithNothingDrawnIsDroppedNotPrintedBlank) {
    rt::Ref<rt::Object> p = printer();
    ASSERT_TRUE(rt::is_true(rt::send(*p, "START"_sym)));
    // No draw came before, and the port is no .pdf name, so DESTROY goes to ABORT. The backend
    // still lists the job, marked aborted, which is why one entry is expected.
    rt::send(*p, "DESTROY"_sym);
    ASSERT_EQ(headless().printed.size(), 1u);
    EXPECT_TRUE(headless().printed[0].aborted);
    EXPECT_FALSE(headless().printed[0].completed);
}

TEST_F(PrinterDevice, FieldsAndFontsKeptAsTheReportSetsThem) {
    rt::Ref<rt::Object> p = printer();
    for (const char* f : {"RPAGEHEIGHT", "RPAGEWIDTH", "RCHRWIDTH", "RLINEHEIGHT", "RFOOTERMARGIN", "LASTLINEHEIGHT"}) {
        // 12.5 has a fraction, so a field kept as an integer would fail, and it is exact in
        // binary, so plain equality is enough.
        rt::assign(*p, rt::Symbol(f), Value(12.5));
        EXPECT_EQ(rt::access(*p, rt::Symbol(f)).number_value(), 12.5) << f;
    }
    const Value big = gui::make_font(gui::FontSpec{"Arial", 14});
    rt::send(*p, "ADDTBFONT"_sym, {big, Value("FONTLARGE"_sym)});
    // A pair whose font is NIL is kept as well: ADDTBFONT appends what it is given without looking
    // at it.
    rt::send(*p, "ADDTBFONT"_sym, {Value(), Value("FONTNORMAL"_sym)});
    const rt::Array fonts = rt::access(*p, "AFONTARR"_sym).array_value();
    ASSERT_EQ(fonts.size(), 2u);
    // Array elements count from 1: the first get picks the pair, the second its font (1) or its
    // name (2). Comparing object pointers shows that the very same font is held, not a copy.
    EXPECT_EQ(fonts.get(1).array_value().get(1).object_value(), big.object_value());
    EXPECT_EQ(fonts.get(1).array_value().get(2).symbol_value(), "FONTLARGE"_sym);
    EXPECT_EQ(fonts.get(2).array_value().get(2).symbol_value(), "FONTNORMAL"_sym);
}

TEST_F(PrinterDevice, MetricsFromTheDevice) {
    rt::Ref<rt::Object> p = printer();
    auto n = [&](const char* a) { return rt::access(*p, rt::Symbol(a)).number_value(); };
    // The raw device answers serve as the expected values, so the properties are checked against
    // the indexes they should read, not against fixed paper sizes.
    auto caps = [&](int i) { return rt::send(*p, "GETDEVICECAPS"_sym, {Value(i)}).number_value(); };
    EXPECT_EQ(n("DOTSPERINCHX"), 600);
    EXPECT_EQ(n("DOTSPERINCHY"), 600);
    EXPECT_EQ(n("MARGINLEFTDPI"), caps(gui::PHYSICALOFFSETX));
    EXPECT_EQ(n("PRINTAREAVERTDPI"), caps(gui::VERTRES));
    // The page test draws its text at a height of 6000, which has to lie inside the printable
    // area.
    EXPECT_GT(caps(gui::VERTRES), 6000);
    EXPECT_EQ(n("MARGINRIGHTDPI"), caps(gui::PHYSICALWIDTH) - caps(gui::HORZRES) - caps(gui::PHYSICALOFFSETX));
    EXPECT_EQ(n("MARGINBOTTOMDPI"), caps(gui::PHYSICALHEIGHT) - caps(gui::VERTRES) - caps(gui::PHYSICALOFFSETY));
    EXPECT_DOUBLE_EQ(n("PRINTAREAVERTINCH"), caps(gui::VERTRES) / 600.0);
    EXPECT_DOUBLE_EQ(n("PRINTAREAHORZINCH"), caps(gui::HORZRES) / 600.0);
}

TEST(PaperInfo, TenLinesAndNoDivisionByZero) {
    // The values follow the order of PaperInfo's fields: resolutions, left and top margins, sheet
    // size, printable area. The two resolutions differ on purpose, so that a line divided by the
    // wrong one gives another figure.
    reports::PaperInfo p{600, 300, 100, 60, 4960, 3508, 4760, 3388};
    const std::string text = reports::paper_info_text(p);
    // The right and bottom lines are derived, not given: 4960 - 4760 - 100 = 100 dots, and 3508 -
    // 3388 - 60 = 60 dots, which at 300 per inch is 0.2.
    EXPECT_EQ(text,
              "Pixels X                    : 600 DotsPerInch\r\n"
              "Pixels Y                    : 300 DotsPerInch\r\n"
              "Unprintable space on left   : 100 pixels = 0.1667 inches\r\n"
              "Unprintable space on top    : 60 pixels = 0.2 inches\r\n"
              "Printable space (Horizontal): 4760 pixels = 7.9333 inches\r\n"
              "Printable space (Vertical)  : 3388 pixels = 11.2933 inches\r\n"
              "Total space (Horizontal)    : 4960 pixels = 8.2667 inches\r\n"
              "Total space (Vertical)      : 3508 pixels = 11.6933 inches\r\n"
              "Unprintable space on right  : 100 pixels = 0.1667 inches\r\n"
              "Unprintable space on bottom : 60 pixels = 0.2 inches");
    // A device that answers no resolution shows 0 inches.
    const std::string none = reports::paper_info_text(reports::PaperInfo{0, 0, 10, 10, 100, 100, 80, 80});
    // The dots are still told as 10; only the inches fall to 0, written without decimals as a
    // whole number.
    EXPECT_NE(none.find("Unprintable space on left   : 10 pixels = 0 inches"), std::string::npos);
}

}  // namespace
