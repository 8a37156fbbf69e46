// A format's page on the Qt backend: on the paper the program sets for a
// format (ten columns and six lines to the inch), a row that fills the
// page width, a compressed cell that fills its columns and the last line
// of a full page all reach the PDF whole, as poppler's pdftotext reads it;
// the page preview at the program's screen sizes keeps every cell's text.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.h"
#include "reports/register.h"
#include "reports/windows/register.h"
#include "reports/windows/tbscreen.h"
#include "util/testkit.h"

namespace formatpage_qt_test {

using rt::Value;

// Returns what pdftotext writes to its output. If the pipe can't be opened or the tool prints
// nothing, the result is an empty string, which fails the text searches in the calling test
// instead of stopping here.
std::string pdf_text(const std::string& file) {
    std::string out;
    // The closing "-" sends the text to standard output, where the pipe reads it; -layout keeps
    // the cells of a row on one line of text.
    FILE* p = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// A page size as a format states it: width in normal columns, length in lines.
struct Layout {
    int width;
    int length;
};

class FormatPageQt : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        // The skip comes before the backend changes. GoogleTest still runs TearDown after a skip,
        // so TearDown must not rely on the rest of SetUp.
        if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
        gui::Model::reset(qtgui::make_qt_backend());
        gui::register_classes();
        reports::register_classes();
    }
    void TearDown() override {
        // The preview test stores an object in this global; clearing it keeps that object from
        // reaching the next test.
        GOGLOBALCONST = Value();
        gui::Model::reset(gui::make_headless_backend());
    }

    rt::SettingsScope settings;
    testkit::TempDir dir;
};

// The page's rows drawn as the format output lays them out: the page
// width in normal columns, the compressed text at 1.7 characters a column.
TEST_P(FormatPageQt, AFullPageOfAFormatPrintsWholeOnThePaperOfItsPageSize) {
    const Layout l = GetParam();
    auto report = rt::ref_cast<TBWINFMTREPORT>(rt::create("TBWINFMTREPORT"_sym));
    report->FONTFACE = Value("Times New Roman");
    report->FONTSIZE = 12;
    report->DOSBASED = false;
    report->PRINTOPT = 2;
    report->PAGEWIDTH = l.width;
    report->PAGELENGTH = l.length;
    const std::string pdf = dir.file("format.pdf");
    Value device(rt::create("PRINTINGDEVICE"_sym, {Value("")}));
    // A reference, so the two assignments below change the device's own settings. The cast throws
    // std::bad_cast if the object is of another class.
    auto& settings_of = dynamic_cast<gui::PRINTINGDEVICE&>(*device.object_value()).settings;
    settings_of.device = "PDF";
    settings_of.port = pdf;
    report->OPRINTINGDEVICE = device;
    rt::send(*report, "SETPRINTINGDEVICE"_sym, {Value(l.width), Value(l.length), Value(1)});
    const Value printer(rt::create("TBPRINTER"_sym, {Value(report.get())}));
    report->OPRINTER = printer;
    rt::send(*report, "ADDDEFAULTFONTS"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(printer, "START"_sym)));
    rt::send(*report, "SETPLOTTER"_sym, {printer, printer});
    const double chr = rt::access(printer, "RCHRWIDTH"_sym).number_value();
    const double page_width = rt::access(printer, "RPAGEWIDTH"_sym).number_value();
    const double page_height = rt::access(printer, "RPAGEHEIGHT"_sym).number_value();
    // 600 dots to the inch on paper of the page's size.
    EXPECT_NEAR(page_width, l.width * 60, 60);
    // At six lines to the inch a line is 100 dots, so 72 lines make 7200 dots, or 12 inches. The
    // tolerance is one line here and one column (60 dots) for the width.
    EXPECT_NEAR(page_height, l.length * 100, 100);
    EXPECT_LE(l.width * chr, page_width);

    auto block = [&](const std::string& text, double width, int align, const char* font) {
        return Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value(text), Value(width), Value(align),
                                                          Value(rt::Symbol(font))}));
    };
    auto row = [&](const std::vector<Value>& blocks) {
        Value line(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
        for (const Value& b : blocks) rt::send(line, "ADDBLOCK"_sym, {b});
        return line;
    };
    const std::string product = "VIT B  COMPLEX CAP";
    const std::string last = "Subject to Nashik Jurisdiction.";
    std::vector<Value> lines;
    // The two widths add up to the page width: 86 + 10 columns on a page of 96.
    lines.push_back(row({block("Net Amount :", l.width - 10, 1, "FONTNORMAL"), block("709.00", 10, 2, "FONTNORMAL")}));
    // Compressed: as many characters as the cell holds, 1.7 to a column.
    lines.push_back(
        row({block("2", 4, 2, "FONTNORMAL"), block(product, static_cast<double>(product.size()) / 1.7, 1, "FONTSMALL"),
             block("30.50", l.width - 4 - product.size() / 1.7, 2, "FONTNORMAL")}));
    while (lines.size() + 1 < static_cast<size_t>(l.length))
        lines.push_back(row({block("Line " + std::to_string(lines.size() + 1), 10, 1, "FONTNORMAL")}));
    lines.push_back(row({block(last, l.width, 2, "FONTNORMAL")}));
    // y counts up from the foot of the paper, so drawing starts at the top and y falls with the
    // rows.
    double y = page_height - 1;
    for (const Value& e : lines) {
        std::vector<Value> slots{printer, Value(report.get()), Value(y)};
        // Slot 2, the y position, is passed by reference: DRAW leaves the next row's position
        // there, and it is read back for the next pass.
        rt::ByRefCall call(slots, {2});
        rt::send(e, "DRAW"_sym, call.args());
        y = slots[2].number_value();
    }
    EXPECT_GE(y, 0) << "the page's last line ends below the paper";
    rt::send(printer, "ENDDOC"_sym);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("709.00"), std::string::npos) << text;
    // The product's double space stays out of the search, since pdftotext rebuilds spacing from
    // positions.
    EXPECT_NE(text.find("COMPLEX CAP"), std::string::npos) << text;
    EXPECT_NE(text.find("Jurisdiction."), std::string::npos) << text;
    EXPECT_NE(text.find("Line " + std::to_string(l.length - 1)), std::string::npos) << text;
    // pdftotext ends each page with a form feed, so a second page would make the first and last
    // positions differ. Text without any form feed would pass too; the searches above rule out
    // empty text.
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "one page";
}

// The preview measures its own fonts: at both screen sizes its cells hold
// their texts whole, and the page width lies within its surface.
TEST_P(FormatPageQt, ThePreviewKeepsEveryCellsTextAtBothScreenSizes) {
    const Layout l = GetParam();
    reports_windows::register_classes();
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    for (int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        // The screen size is set before this pass creates its report and screen, so anything they
        // read from the global is already the new size.
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(true));
        rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(width));
        rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(width == 1024 ? 768 : 1024));
        auto report = rt::ref_cast<TBWINFMTREPORT>(rt::create("TBWINFMTREPORT"_sym));
        report->FONTFACE = Value("Times New Roman");
        report->FONTSIZE = 12;
        report->DOSBASED = false;
        report->PRINTOPT = 1;
        report->PAGEWIDTH = l.width;
        report->PAGELENGTH = l.length;
        report->REPONAME = "Sales Invoice";
        Value device(rt::create("PRINTINGDEVICE"_sym, {Value("")}));
        auto& settings_of = dynamic_cast<gui::PRINTINGDEVICE&>(*device.object_value()).settings;
        settings_of.device = "PDF";
        settings_of.port = dir.file("preview.pdf");
        report->OPRINTINGDEVICE = device;
        rt::send(*report, "SETPRINTINGDEVICE"_sym, {Value(l.width), Value(l.length), Value(1)});
        const Value printer(rt::create("TBPRINTER"_sym, {Value(report.get())}));
        report->OPRINTER = printer;
        rt::Ref<TBSCREEN> screen = rt::ref_cast<TBSCREEN>(rt::create("TBSCREEN"_sym, {Value(report.get())}));
        report->OSCREEN = Value(screen);
        rt::send(*report, "ADDDEFAULTFONTS"_sym);
        // Here the plotter is the screen, with the printer beside it; the printing test passes the
        // printer for both.
        rt::send(*report, "SETPLOTTER"_sym, {Value(printer), Value(screen)});
        const double chr = rt::access(Value(screen), "RCHRWIDTH"_sym).number_value();
        // A character width of zero would let the next check pass without proving anything.
        ASSERT_GT(chr, 1);
        EXPECT_LE(l.width * chr, screen->surface()->size().width);

        const std::string product = "VIT B  COMPLEX CAP";
        // Each text with its cell's width in columns and its font. The large font gets two columns
        // a character (12 characters, 24 columns); the last text has exactly one for each of its
        // 31.
        const std::vector<std::pair<std::string, std::pair<double, const char*>>> cells = {
            {"Net Amount :", {l.width - 10, "FONTNORMAL"}},
            {"709.00", {10, "FONTNORMAL"}},
            {product, {product.size() / 1.7, "FONTSMALL"}},
            {"SHREE GANESH", {12 * 2, "FONTLARGE"}},
            {"Subject to Nashik Jurisdiction.", {31, "FONTNORMAL"}}};
        for (const auto& [text, cell] : cells) {
            Value block(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value(text), Value(cell.first),
                                                             Value(1), Value(rt::Symbol(cell.second))}));
            Value line(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
            rt::send(line, "ADDBLOCK"_sym, {block});
            // Every cell starts again from the full page height, so the new y is not read back.
            std::vector<Value> slots{Value(screen), Value(report.get()),
                                     Value(rt::access(Value(screen), "RPAGEHEIGHT"_sym))};
            rt::ByRefCall call(slots, {2});
            rt::send(line, "DRAW"_sym, call.args());
            // Compared after DRAW, so that a text shortened while drawing is caught.
            EXPECT_EQ(rt::string_or_empty(rt::access(block, "TEXTVALUE"_sym)), text) << cell.second;
        }
        rt::send(*screen, "DESTROY"_sym);
    }
}

// In inches: 9.6 by 12, 8 by 4, 4 by 6 and 13.6 by 12. A further size needs at least four lines,
// or no filler row matches the "Line" search, and more than 14.59 columns, or the compressed row's
// last cell has no width.
INSTANTIATE_TEST_SUITE_P(PageSizes, FormatPageQt,
                         ::testing::Values(Layout{96, 72}, Layout{80, 24}, Layout{40, 36}, Layout{136, 72}));

}  // namespace formatpage_qt_test
