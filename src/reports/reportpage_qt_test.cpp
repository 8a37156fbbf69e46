// A page of a stock statement printed through Qt: the report measures the
// printer with the toolkit's own font metrics, its elements draw on the
// printer's page (QPainter on a QPdfWriter) and the text read back from the
// PDF by poppler's pdftotext shows every row in place, with a text too wide
// for its column cut to the column.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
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

}  // namespace

}  // namespace reportpage_qt_test
