// A page of a stock statement printed through Qt: the report measures the
// printer with the toolkit's own font metrics, its elements draw on the
// printer's page (QPainter on a QPdfWriter) and the text read back from the
// PDF by poppler's pdftotext shows every row in place, with a text too wide
// for its column cut to the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "reports/textpages.h"
#include "util/testkit.h"

namespace reportpage_qt_test {

using rt::Value;

namespace {

std::string pdf_text(const std::string& file) {
    std::string out;
    FILE* p = popen(("pdftotext -layout '" + file + "' - 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

TEST(ReportPageQt, AStockStatementPagePrintsToPdfWithItsRowsInPlace) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    rt::SettingsScope settings;
    testkit::TempDir dir;
    gui::Model::reset(qtgui::make_qt_backend());
    gui::register_classes();
    reports::register_classes();

    auto report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    report->FONTFACE = Value("Times New Roman");
    report->FONTSIZE = 12;
    report->FONTFAMILY = Value();
    report->DOSBASED = false;
    report->PRINTOPT = 2;
    report->PAGELENGTH = 60;
    report->PAGEWIDTH = 80;
    report->LEFTMARGIN = 2;
    report->REPONAME = "Stock Statement";
    const std::string pdf = dir.file("stock.pdf");
    Value device(rt::create("PRINTINGDEVICE"_sym, {Value("")}));
    auto& settings_of = dynamic_cast<gui::PRINTINGDEVICE&>(*device.object_value()).settings;
    settings_of.device = "PDF";
    settings_of.port = pdf;
    report->OPRINTINGDEVICE = device;
    const Value printer(rt::create("TBPRINTER"_sym, {Value(report.get())}));
    report->OPRINTER = printer;
    report->ADDDEFAULTFONTS({});
    ASSERT_TRUE(rt::is_true(rt::send(printer, "START"_sym)));
    ASSERT_TRUE(report->SETPLOTTER({printer, printer}));
    const double chr = rt::access(printer, "RCHRWIDTH"_sym).number_value();
    const double height = rt::access(printer, "RPAGEHEIGHT"_sym).number_value();
    ASSERT_GT(chr, 10);  // 600 dots per inch: a 12-point character is some 50 dots
    ASSERT_GT(height, 5000);

    auto block = [&](const char* text, double width, int align, const char* font, const char* bar = "") {
        return Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value(text), Value(width), Value(align),
                                                          font ? Value(rt::Symbol(font)) : Value(), Value(), Value(),
                                                          Value(bar)}));
    };
    auto row = [&](std::initializer_list<Value> blocks) {
        Value l(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
        for (const Value& b : blocks) rt::send(l, "ADDBLOCK"_sym, {b});
        return l;
    };
    const std::string bar(1, static_cast<char>(196));
    const std::vector<Value> lines = {
        row({block("Stock Statement", 80, 3, "FONTLARGE")}),
        Value(rt::create("TBREPORTHZLINE"_sym, {Value(80), Value(false), Value(1), Value(0)})),
        row({block("Cough Syrup 100 ml", 30, 1, "FONTNORMAL", bar.c_str()), block("1,250.00", 12, 2, nullptr)}),
        row({block("Paracetamol 500 mg strip of ten tablets", 12, 1, "FONTNORMAL"), block("42.00", 30, 2, nullptr)}),
    };
    double y = height - 1;
    for (const Value& e : lines) {
        std::vector<Value> slots{printer, Value(report.get()), Value(y)};
        rt::ByRefCall call(slots, {2});
        rt::send(e, "DRAW"_sym, call.args());
        y = slots[2].number_value();
    }
    rt::send(printer, "ENDDOC"_sym);
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const std::string text = pdf_text(pdf);
    const size_t title = text.find("Stock Statement");
    const size_t cough = text.find("Cough Syrup 100 ml");
    const size_t amount = text.find("1,250.00");
    const size_t tablets = text.find("Paracetamol");
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(cough, std::string::npos) << text;
    ASSERT_NE(tablets, std::string::npos) << text;
    EXPECT_LT(title, cough);
    EXPECT_LT(cough, amount);
    EXPECT_LT(amount, tablets);
    EXPECT_EQ(text.find('\n', cough), text.find('\n', amount)) << "the amount is on the product's row";
    // Twelve characters of the column: the name is cut, not run on.
    EXPECT_EQ(text.find("strip of ten tablets"), std::string::npos) << text;
    EXPECT_NE(text.find("42.00"), std::string::npos);
    gui::Model::reset(gui::make_headless_backend());
}

// A word read back from a PDF: its text, left edge and baseline's top.
struct ReadWord {
    std::string text;
    double left = 0, top = 0;
};

std::vector<ReadWord> pdf_words(const std::string& file) {
    std::vector<ReadWord> out;
    std::string boxes;
    if (FILE* p = popen(("pdftotext -bbox '" + file + "' - 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) boxes.append(buf, n);
        pclose(p);
    }
    for (size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
        ReadWord w;
        w.left = std::atof(boxes.c_str() + boxes.find("xMin=\"", at) + 6);
        w.top = std::atof(boxes.c_str() + boxes.find("yMin=\"", at) + 6);
        const size_t from = boxes.find('>', at) + 1;
        w.text = boxes.substr(from, boxes.find("</word>", from) - from);
        out.push_back(w);
    }
    return out;
}

// A text report printed to a PDF file sets each word where a printer sets
// the words it is given one by one: on the device's dot (600 to the inch)
// nearest the column of its first character, one pitch for the whole sheet
// (a reader that lays a page's text out in columns, pdftotext -layout, reads
// the columns from these places, and a word laid out from the one before it
// in the face's advances stands parts of a dot off them). The sheet is a
// day book's: columns of dates, vouchers, accounts and amounts, a heading
// partly in double width, amounts compressed and lines in elite.
TEST(ReportPageQt, ATextReportInAPdfSetsEachWordOnTheDotOfItsColumn) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    rt::SettingsScope settings;
    testkit::TempDir dir;
    gui::Model::reset(qtgui::make_qt_backend());
    const std::string rule(96, static_cast<char>(196));
    std::string text = "\x1BW1SHREE GANESH\x1BW0 PHARMA DISTRIBUTORS\r\n" + rule +
                       "\r\nDate     V.No.           Particulars                                  Dr. Amount    Cr. Amount\r\n" +
                       rule;
    const char* parties[] = {"Shree Medical Stores 838, Pune", "Account BANK", "To Account SALES", "Account CASH"};
    for (int i = 0; i < 24; ++i) {
        char line[200];
        std::snprintf(line, sizeof line, "Apr %2d   %-2s -%06d      %-44s %9.2f %13.2f", 1 + i / 3,
                      i % 3 == 0 ? "PY" : i % 3 == 1 ? "RC" : "S", 1 + i, parties[i % 4], 17.25 * (i + 1) + 0.5 * i,
                      i % 2 ? 0.0 : 103.75 * i);
        std::string l = line;
        if (i % 4 == 1) l = l.substr(0, 70) + "\x0F" + l.substr(70) + "\x12";  // the amounts compressed
        if (i % 6 == 5) l = "\x1BM" + l + "\x1BP";                          // the line in elite
        text += "\r\n" + l;
    }
    text += "\r\n" + rule + "\r\n                         Total" + std::string(47, ' ') + "4183.50       4980.00\r\n";
    gui::PrinterSettings device;
    device.device = gui::kPdfFileDevice;
    device.port = dir.file("daybook.pdf");
    ASSERT_EQ(reports::print_text_pages(device, text, "Day Book", 66, false), "");

    // Each word's column, in characters of normal pitch, line by line.
    struct Expected {
        std::string text;
        double column;
    };
    const auto pages = reports::text_pages(text, 66, false);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::vector<Expected>> lines;
    for (const reports::PrintedLine& l : pages[0]) {
        lines.emplace_back();
        double at = 0;
        for (const core::PrintedRun& r : l) {
            for (size_t k = r.text.find_first_not_of(" \r\n"); k != std::string::npos;
                 k = r.text.find_first_not_of(" \r\n", k)) {
                const size_t end = std::min(r.text.find_first_of(" \r\n", k), r.text.size());
                std::string word = r.text.substr(k, end - k);
                for (std::string::size_type b = 0; (b = word.find('\xC4', b)) != std::string::npos;)
                    word.replace(b, 1, "\u2500");
                lines.back().push_back({word, at + static_cast<double>(k) / r.density});
                k = end;
            }
            at += static_cast<double>(r.text.size()) / r.density;
        }
        if (lines.back().empty()) lines.pop_back();
    }
    ASSERT_EQ(lines.size(), 30u);

    // The words read back, line by line from the top, each from the left.
    std::map<long, std::vector<ReadWord>> rows;
    for (const ReadWord& w : pdf_words(device.port)) rows[std::lround(w.top * 100)].push_back(w);
    ASSERT_EQ(rows.size(), lines.size());
    // Every pitch that sets each word on the dot nearest its column lies in
    // [low, high] dots a column.
    double low = 0, high = 1e9;
    size_t line = 0, words = 0;
    for (auto& [top, row] : rows) {
        std::sort(row.begin(), row.end(), [](const ReadWord& a, const ReadWord& b) { return a.left < b.left; });
        ASSERT_EQ(row.size(), lines[line].size()) << "line " << line;
        for (size_t k = 0; k < row.size(); ++k) {
            const Expected& e = lines[line][k];
            EXPECT_EQ(row[k].text, e.text) << "line " << line;
            const double dots = (row[k].left - reports::kTextSheetBorder) * 600 / 72;
            EXPECT_NEAR(dots, std::round(dots), 1e-3) << e.text << " on line " << line << " stands off the dots";
            if (e.column > 0) {
                low = std::max(low, (std::round(dots) - 0.5) / e.column);
                high = std::min(high, (std::round(dots) + 0.5) / e.column);
            } else {
                EXPECT_NEAR(dots, 0, 1e-3) << e.text;
            }
            ++words;
        }
        ++line;
    }
    EXPECT_GT(words, 200u);
    EXPECT_GT(low, 10);
    EXPECT_LE(low, high) << "no one pitch sets every word at the dot nearest its column";
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace

}  // namespace reportpage_qt_test
