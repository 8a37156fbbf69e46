// The first edition's sales invoice printed through its default format to a
// PDF on the Qt backend: read back with poppler's pdftotext, each page holds
// the same text as the DOS page of the same invoice, in the same order, and
// rendered by poppler's pdftoppm it draws the DOS page's box characters as
// lines; a format that raises on the second page leaves no PDF. Printed
// to a laser printer (a queue of a print server started for the test), the
// pages the queue receives draw the same boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formats/defaults/docprint_testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/cups_test_server.h"
#include "platform/gui/qt/qtbackend.h"

namespace salesinvoicepdf_qt_test {

namespace {

using namespace docprint_kit;

cupstest::CupsServer* g_cups = nullptr;
[[maybe_unused]] auto* const g_cups_env = ::testing::AddGlobalTestEnvironment(
    new cupstest::ServerForSuites(g_cups, {"SalesInvoiceLaser"}, {"SILASER"}));

// The characters of a page in order, blanks and the box-drawing
// characters left out (a PDF draws the boxes as lines, and its text
// reader closes up letter-spaced captions).
std::string ink(const std::vector<std::string>& page) {
    std::string out;
    for (std::string line : page) {
        for (const char* box : {"┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "│", "─"})
            for (size_t at = line.find(box); at != std::string::npos; at = line.find(box, at)) line.erase(at, 3);
        for (char c : line)
            if (c != ' ' && c != '\t') out += c;
        out += '\n';
    }
    // Lines without ink (rules, blank rows) say nothing.
    std::string squeezed;
    for (char c : out)
        if (c != '\n' || (!squeezed.empty() && squeezed.back() != '\n')) squeezed += c;
    return squeezed;
}

class SalesInvoicePdf : public DocPrintFixture {
protected:
    int32_t id = 0;
    void SetUp() override {
        DocPrintFixture::SetUp();
        // The format is written with the boxes answered on the robot; the
        // print runs on Qt.
        id = create_format("SI", kPlain, {"Stockist", "INVOICE"});
        robot.reset();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        DocPrintFixture::TearDown();
    }
    static Document invoice(int items) {
        Document d;
        d.no = 41;
        d.date = tablestest::date(2026, 4, 7);
        d.customer = "SHAH";
        d.order_no = "OR/12";
        d.transport = "VRL Logistics";
        d.due_date = tablestest::date(2026, 5, 7);
        d.cases = 2;
        d.note = 1;
        const char* codes[] = {"P1", "CGH 12", "VITB", "A"};
        for (int i = 0; i < items; ++i)
            d.lines.push_back({.product = codes[i % 4],
                               .batch = "B" + std::to_string(10 + i),
                               .pack = "10X10",
                               .qty = 2,
                               .free = i == 0 ? 1.0 : 0.0,
                               .mrp = 15,
                               .rate = 12.5,
                               .disc = i == 0 ? 5.0 : 0,
                               .extdon = false,
                               .schedule = {}});
        d.taxes = {{.prompt = "VAT", .rate = 5, .taxable = 25.0 * items, .surcharge = 0}};
        return d;
    }
};

// The ink of a whole output as its headers (each page's, up to the column
// captions) and its body, the carried and brought-forward rows taken out
// of the body into `carries`: a Windows page is measured by its height,
// so its page breaks fall elsewhere than on DOS text.
struct Body {
    std::vector<std::string> headers;
    std::string body;
    std::vector<std::string> carries;
};
Body body_of(const Pages& pages) {
    Body b;
    for (const auto& page : pages) {
        std::vector<std::string> lines;
        std::string line;
        for (char c : ink(page)) {
            if (c != '\n') {
                line += c;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        size_t i = 0;
        std::string header;
        while (i < lines.size()) {
            header += lines[i] + "\n";
            if (lines[i++].rfind("DESCRIPTION", 0) == 0) break;
        }
        b.headers.push_back(header);
        for (; i < lines.size(); ++i) {
            const bool carried = lines[i].rfind("ContinuedOn", 0) == 0 || lines[i].rfind("Continuedfrom", 0) == 0;
            const bool rule_before =
                lines[i] == "------------" && i + 1 < lines.size() && lines[i + 1].rfind("ContinuedOn", 0) == 0;
            if (carried) b.carries.push_back(lines[i]);
            if (!carried && !rule_before) b.body += lines[i] + "\n";
        }
    }
    return b;
}

TEST_F(SalesInvoicePdf, ThePdfHoldsTheTextOfTheDosPages) {
    // One page: the same text line by line.
    const Pages dos = print_dos(id, "SI", {invoice(2)}, 96, 72);
    const Pages pdf = print_pdf(id, "SI", {invoice(2)}, 96, 72);
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    ASSERT_EQ(dos.size(), 1u);
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(ink(pdf[0]), ink(dos[0]));
    // The boxes and rules of the DOS page drawn, the invoice's foot box
    // closed at the bottom.
    expect_drawn(pdf, dos);
    // Rows that reach the page's last columns among them.
    size_t full_width = 0;
    for (const std::string& l : dos[0]) {
        // Columns, a box character's bytes counted once, trailing blanks not.
        size_t columns = 0, used = 0;
        for (unsigned char c : l) {
            if ((c & 0xC0) != 0x80) ++columns;
            if (c != ' ') used = columns;
        }
        if (used > 92 && !ink({l}).empty()) ++full_width;
    }
    EXPECT_GE(full_width, 1u);
    EXPECT_NE(ink(pdf[0]).find("[RUPEESFIFTYONEONLY]"), std::string::npos);

    // Sixty items over two pages: the same header on each page, the same
    // items and foot in order; the PDF carries the total of the items its
    // first page holds and brings it forward on the second.
    const Pages long_dos = print_dos(id, "SI", {invoice(60)}, 96, 72);
    const Pages long_pdf = print_pdf(id, "SI", {invoice(60)}, 96, 72);
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    ASSERT_EQ(long_dos.size(), 2u);
    ASSERT_EQ(long_pdf.size(), 2u);
    // The heading's boxes on each page, the foot's closed on the last.
    expect_drawn_around(long_pdf, long_dos, [](const std::string& l) { return l.find("10X10") != std::string::npos; });
    const Body on_pdf = body_of(long_pdf), on_dos = body_of(long_dos);
    EXPECT_EQ(on_pdf.headers, on_dos.headers);
    EXPECT_EQ(on_pdf.headers[0], on_pdf.headers[1]);
    EXPECT_EQ(on_pdf.body, on_dos.body);
    size_t first_page_items = 0;
    for (const std::string& l : long_pdf[0])
        if (l.find("10X10") != std::string::npos) ++first_page_items;
    ASSERT_GT(first_page_items, 30u);
    char total[32];
    std::snprintf(total, sizeof total, "%.2f", 25.0 * static_cast<double>(first_page_items));
    EXPECT_EQ(on_pdf.carries, (std::vector<std::string>{std::string("ContinuedOn2") + total,
                                                        std::string("Continuedfrom1Totalb/f") + total}));
}

// Printed as DOS text to a printer set up as "Print to File (PDF)", the
// invoice's pages read down their sheets as the DOS pages do: a page of the
// format a sheet, each line in its order from the top of the sheet, no
// printer code left as text.
TEST_F(SalesInvoicePdf, OnAPrinterSetUpAsAPdfFileThePagesReadAsTheDosPages) {
    const Pages dos = print_dos(id, "SI", {invoice(60)}, 96, 72);
    auto r = make_print(id, "SI", {invoice(60)}, 96, 72);
    auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(r->OPRINTINGDEVICE.object_value());
    ASSERT_NE(d, nullptr);
    // As the set-up leaves it: a PDF file is a device a job can write.
    d->settings.device = gui::kPdfFileDevice;
    d->settings.port = dir.file("PRINTER.PDF");
    d->valid = true;
    ASSERT_TRUE(run_print(*r, 2, ""));
    for (const auto& s : ui.shown)
        if (s.text.find("The report was written to") == std::string::npos) ADD_FAILURE() << s.caption << ": " << s.text;
    const Pages pdf = pdf_pages(dir.file("PRINTER.PDF"));
    ASSERT_EQ(dos.size(), 2u);
    ASSERT_EQ(pdf.size(), dos.size());
    for (size_t p = 0; p < dos.size(); ++p) EXPECT_EQ(ink(pdf[p]), ink(dos[p])) << "page " << p + 1;
    const std::string boxes = run_command("pdftotext -bbox '" + dir.file("PRINTER.PDF") + "' -");
    const double height = std::atof(boxes.c_str() + boxes.find("height=\"") + 8);
    const double first = std::atof(boxes.c_str() + boxes.find("yMin=\"") + 6);
    EXPECT_LT(first, height / 8) << "the first line is not at the top of its sheet";
    EXPECT_EQ(boxes.find("\x1b"), std::string::npos);
}

// How far the ink of each sheet of a PDF stays from the sheet's edges, in
// points, and the sheet's size, as poppler's pdftoppm renders it at 72
// dots an inch (a dot a point) in grey without smoothing.
struct Clearance {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;
};
std::vector<Clearance> ink_clearance(const std::string& pdf) {
    std::vector<Clearance> out;
    pdf_grey_sheets(pdf, 72, pdf + ".ink", [&](int width, int height, const unsigned char* px) {
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (px[y * width + x] < 128) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        out.push_back({x0, y0, width - 1 - x1, height - 1 - y1, width, height});
    });
    return out;
}

// On a PDF, which has no border of its own, the invoice's page keeps a
// laser printer's unprintable border (a sixth of an inch, 12 points) free
// around the stationery's page: the sheet is that much larger, nothing is
// drawn in the border, and the page holds what it holds on the stationery.
// A left margin of the print options moves the page's lines further in.
TEST_F(SalesInvoicePdf, ThePdfKeepsAPrintersBorderAroundTheStationerysPage) {
    const Pages dos = print_dos(id, "SI", {invoice(2)}, 96, 72);
    const Pages pdf = print_pdf(id, "SI", {invoice(2)}, 96, 72, run_sales_invoice, "BORDER.PDF");
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_EQ(ink(pdf[0]), ink(dos[0]));
    const std::vector<Clearance> sheets = ink_clearance(dir.file("BORDER.PDF"));
    ASSERT_EQ(sheets.size(), 1u);
    const Clearance& c = sheets[0];
    // 96 columns of a tenth of an inch and 72 lines of a sixth, and the
    // border on each side.
    EXPECT_NEAR(c.width, 96 * 7.2 + 24, 1.5);
    EXPECT_NEAR(c.height, 72 * 12 + 24, 1.5);
    // Nothing drawn in the border (a dot of rounding allowed); the page's
    // boxes reach the stationery's left edge.
    EXPECT_GE(c.left, 11) << "the ink starts " << c.left << " pt from the sheet's left edge";
    EXPECT_LE(c.left, 16);
    EXPECT_GE(c.top, 11) << c.top;
    EXPECT_GE(c.right, 11) << c.right;
    EXPECT_GE(c.bottom, 11) << c.bottom;

    auto r = make_print(id, "SI", {invoice(2)}, 96, 72);
    r->LEFTMARGIN = 6;
    ASSERT_TRUE(run_print(*r, 6, "MARGIN.PDF"));
    const std::vector<Clearance> margined = ink_clearance(dir.file("MARGIN.PDF"));
    ASSERT_EQ(margined.size(), 1u);
    EXPECT_GE(margined[0].left, c.left + 20) << "a left margin of 6 characters";
    EXPECT_GE(margined[0].right, 11);

    // The same pages printed on a printer set up as "Print to File (PDF)".
    auto on_device = make_print(id, "SI", {invoice(2)}, 96, 72);
    auto* d = dynamic_cast<gui::PRINTINGDEVICE*>(on_device->OPRINTINGDEVICE.object_value());
    ASSERT_NE(d, nullptr);
    d->settings.device = gui::kPdfFileDevice;
    d->settings.port = dir.file("DEVICE.PDF");
    d->valid = true;
    on_device->DOSBASED = false;
    rt::send(*on_device, "SETPRINTINGDEVICE"_sym,
             {Value(on_device->PAGEWIDTH), Value(on_device->PAGELENGTH), Value(on_device->NORIENTATION)});
    on_device->PRINTOPT = 2;
    rt::send(*on_device, "DIRECTRUN"_sym);
    const std::vector<Clearance> printed = ink_clearance(dir.file("DEVICE.PDF"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].left, c.left);
    EXPECT_EQ(printed[0].top, c.top);
    EXPECT_NEAR(printed[0].width, c.width, 1);
    for (const auto& s : ui.shown)
        if (s.text.find("The report was written to") == std::string::npos) ADD_FAILURE() << s.caption << ": " << s.text;
}

TEST_F(SalesInvoicePdf, AFormatThatRaisesOnTheSecondPageLeavesNoPdf) {
    auto f = open("FORMAT", Value(true));
    tablestest::add(*f, {{"FMTSR", Value("SI")},
                         {"FMTID", Value(id)},
                         {"FMTBLOCK", Value("ItemLine")},
                         {"FMTLINENO", Value(99)},
                         {"FMTLINEINO", Value(1)},
                         {"FMTLINE", Value(R"(iif(AllTrim(FV(STOCKTBL,"STbhno"))=="B65",1/0,NIL))")}});
    f->CLOSE();
    EXPECT_TRUE(print_pdf(id, "SI", {invoice(60)}, 96, 72, run_sales_invoice, "BROKEN.PDF").empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, "Zero divisor");
    // Neither the PDF nor its working file, nor the spool file that held
    // the pages made so far.
    for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
        const std::string name = rt::upper(e.path().filename().string());
        EXPECT_EQ(name.find("BROKEN"), std::string::npos) << name;
        EXPECT_NE(name.substr(name.size() - 4), ".PRN") << name;
    }
}

class SalesInvoiceLaser : public SalesInvoicePdf {
protected:
    void SetUp() override {
        if (!g_cups || !g_cups->error().empty())
            GTEST_SKIP() << "no print server for the test: " << (g_cups ? g_cups->error() : "");
        SalesInvoicePdf::SetUp();
    }
    // The invoice as Windows pages on the queue: the job the queue took,
    // read back as a PDF; empty when the print delivered nothing.
    Pages print_laser(const std::vector<Document>& docs) {
        auto r = make_print(id, "SI", docs, 96, 72);
        r->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("SILASER")}));
        r->DOSBASED = false;
        rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(r->PAGEWIDTH), Value(r->PAGELENGTH), Value(r->NORIENTATION)});
        r->PRINTOPT = 2;
        rt::send(*r, "DIRECTRUN"_sym);
        if (r->PRINTOPT != 2) return {};
        const std::string job = g_cups->wait_output("SILASER");
        g_cups->clear_output("SILASER");
        EXPECT_EQ(job.substr(0, 5), "%PDF-") << g_cups->log();
        const std::string file = dir.file("LASER.PDF");
        std::ofstream(file, std::ios::binary) << job;
        return pdf_pages(file);
    }
};

TEST_F(SalesInvoiceLaser, TheLaserPagesDrawTheBoxesOfTheDosPages) {
    const Pages dos = print_dos(id, "SI", {invoice(2)}, 96, 72);
    const Pages laser = print_laser({invoice(2)});
    for (const auto& s : ui.shown) ADD_FAILURE() << s.caption << ": " << s.text;
    ASSERT_EQ(dos.size(), 1u);
    ASSERT_EQ(laser.size(), 1u);
    EXPECT_EQ(ink(laser[0]), ink(dos[0]));
    // The foot box closed at the bottom, as on the DOS page.
    expect_drawn(laser, dos);
}

}  // namespace

}  // namespace salesinvoicepdf_qt_test
