// The report's fonts and printer codes: the twelve standard fonts of a face
// and further faces appended, the escape strings filled only for DOS text
// to a printer (per printer type and print mode) and the column pitch codes
// with them, the measures that line output reads as 1, the footer margin
// and preview height factor the device measurement derives, the
// measuring of a printer that is not there, and a format's fonts fitted
// to the paper of its page size.
#include "reports/reportfonts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/printcodes.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "reports/fmtreport.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "util/testkit.h"

using rt::Value;

namespace {

class ReportFonts : public testkit::UtilTest {
protected:
    rt::Ref<TBWINREPORT> report;
    void SetUp() override {
        UtilTest::SetUp();
        gui::register_classes();
        reports::register_classes();
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->FONTFACE = Value("Times New Roman");
        report->FONTSIZE = 12;
        report->FONTFAMILY = Value();
        report->FONT = Value(rt::create("FONTCONSTCLASS"_sym));
        report->PRINTMODE = "S";
        report->PRINTERTYPE = "D";
    }
    gui::FontSpec spec(size_t i) { return gui::to_fontspec(report->AFONTARR.get(i).array_value().get(1)); }
    rt::Symbol name(size_t i) { return report->AFONTARR.get(i).array_value().get(2).symbol_value(); }
    std::string code(rt::Symbol s) { return rt::string_or_empty(rt::access(report->FONT, s)); }
    // UPDATECOLFONT's two codes, handed back by reference.
    std::pair<std::string, std::string> column_codes(bool compressed, bool elite) {
        std::vector<Value> v{Value(), Value(), Value(compressed), Value(elite)};
        rt::ByRefCall call(v, {0, 1});
        rt::send(*report, "UPDATECOLFONT"_sym, call.args());
        return {rt::string_or_empty(v[0]), rt::string_or_empty(v[1])};
    }
};

TEST_F(ReportFonts, TwelveStandardFontsPerFaceAndASecondFaceAppended) {
    ASSERT_TRUE(rt::is_true(rt::send(*report, "ADDDEFAULTFONTS"_sym)));
    ASSERT_EQ(report->AFONTARR.size(), 12u);
    const struct {
        const char* name;
        int size;
        bool bold;
    } plain[] = {{"FONTVERYLARGE", 18, true}, {"FONTLARGE", 16, true}, {"FONTMEDIUM", 14, false},
                 {"FONTNORMAL", 12, false},   {"FONTSMALL", 9, false}, {"FONTVERYSMALL", 8, false}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(plain[i].name);
        for (size_t at : {i + 1, i + 7}) {
            const bool ul = at > 6;
            EXPECT_EQ(name(at), rt::Symbol(std::string(plain[i].name) + (ul ? "UL" : "")));
            EXPECT_EQ(spec(at).point_size, plain[i].size);
            EXPECT_EQ(spec(at).bold, plain[i].bold);
            EXPECT_EQ(spec(at).underline, ul);
            EXPECT_FALSE(spec(at).fixed_pitch);
            EXPECT_EQ(spec(at).face, "Times New Roman");
            EXPECT_EQ(rt::string_or_empty(report->AFONTARR.get(at).array_value().get(5)), "Times New Roman");
        }
    }
    rt::send(*report, "ADDDEFAULTFONTS"_sym, {Value("Arial")});
    ASSERT_EQ(report->AFONTARR.size(), 24u);
    EXPECT_EQ(name(16), "FONTNORMAL"_sym);
    EXPECT_EQ(spec(16).face, "Arial");
    // A format's own font is appended after them; a run starts again from
    // the twelve of FONTFACE.
    rt::send(*report, "ADDTBFONT"_sym, {Value("FONTBARCODE"_sym), Value(), Value(20), Value("Code 39"), Value(),
                                        Value(false), Value(false), Value(true)});
    EXPECT_EQ(name(25), "FONTBARCODE"_sym);
    EXPECT_TRUE(spec(25).fixed_pitch);
    rt::send(*report, "ADDDEFAULTFONTS"_sym, {Value("")});
    EXPECT_EQ(report->AFONTARR.size(), 12u);
    // A base size too small for the smallest fonts keeps them at a point.
    report->FONTSIZE = 3;
    rt::send(*report, "ADDDEFAULTFONTS"_sym);
    EXPECT_EQ(spec(5).point_size, 1);
    EXPECT_EQ(spec(6).point_size, 1);
    EXPECT_EQ(spec(1).point_size, 9);
}

TEST_F(ReportFonts, EscapeStringsFilledForDosTextToAPrinterPerPrinterTypeAndMode) {
    report->DOSBASED = true;
    report->PRINTOPT = 2;
    const struct {
        const char* mode;
        const char* type;
    } printers[] = {{"S", "D"}, {"D", "D"}, {"S", "H"}, {"S", "B"}, {"D", "H"}};
    for (const auto& p : printers) {
        SCOPED_TRACE(std::string(p.mode) + p.type);
        report->PRINTMODE = p.mode;
        report->PRINTERTYPE = p.type;
        report->MSP_IBM = true;
        report->ISMASTER = true;
        rt::send(*report, "SETPRINTCODES"_sym, {Value(true)});
        core::FONTCONSTCLASS expected;
        expected.set_fonts(p.mode, p.type, true, true);
        EXPECT_EQ(code("COMPRESS"_sym), expected.COMPRESS);
        EXPECT_EQ(code("NLQ_ON"_sym), expected.NLQ_ON);
        EXPECT_EQ(code("ELITE"_sym), expected.ELITE);
        EXPECT_FALSE(code("COMPRESS"_sym).empty());
        EXPECT_EQ(report->PAGESKIP, std::string(p.type) == "H");
        // The column pitch codes are the printer's compressed and elite codes.
        EXPECT_EQ(column_codes(true, true), std::make_pair(expected.COMPRESS + expected.ELITE,
                                                           expected.COMP_OFF + expected.ELITE_OFF));
    }

    // The screen, the grid, a Windows report and the printer flag off: empty.
    report->PRINTERTYPE = "D";
    const struct {
        bool dos;
        int target;
        bool printer;
    } empty[] = {{true, 1, false}, {true, 4, true}, {true, 5, true}, {false, 2, true}, {true, 3, false}};
    for (const auto& e : empty) {
        SCOPED_TRACE(std::to_string(e.target));
        report->DOSBASED = true;
        report->PRINTOPT = 2;
        rt::send(*report, "SETPRINTCODES"_sym, {Value(true)});
        report->DOSBASED = e.dos;
        report->PRINTOPT = e.target;
        report->CTEXT = "";
        rt::send(*report, "SETPRINTCODES"_sym, {Value(e.printer)});
        EXPECT_EQ(code("COMPRESS"_sym), "");
        EXPECT_EQ(code("NORMAL"_sym), "");
    }
    // Forced: filled whatever the target.
    report->DOSBASED = false;
    report->PRINTOPT = 1;
    rt::send(*report, "SETPRINTCODES"_sym, {Value(false), Value(true)});
    EXPECT_FALSE(code("COMPRESS"_sym).empty());
    // Column codes are empty on the screen even with the codes filled.
    report->DOSBASED = true;
    EXPECT_EQ(column_codes(true, false), std::make_pair(std::string(), std::string()));
    report->PRINTOPT = 2;
    EXPECT_EQ(column_codes(true, false).first, code("COMPRESS"_sym));
    EXPECT_EQ(column_codes(false, false), std::make_pair(std::string(), std::string()));
}

TEST_F(ReportFonts, LineOutputMeasuresInCharactersAndLines) {
    report->RCHRWIDTH = 27.5;
    report->RLINEHEIGHT = 41;
    const struct {
        bool dos;
        int target;
        double width, height;
    } cases[] = {{false, 1, 27.5, 41}, {false, 2, 27.5, 41}, {false, 3, 27.5, 41},
                 {true, 1, 1, 1},      {true, 2, 1, 1},      {false, 4, 1, 1},
                 {false, 5, 1, 1}};
    for (const auto& c : cases) {
        report->DOSBASED = c.dos;
        report->PRINTOPT = c.target;
        EXPECT_DOUBLE_EQ(rt::access(*report, "CHRWIDTH"_sym).number_value(), c.width) << c.dos << c.target;
        EXPECT_DOUBLE_EQ(rt::access(*report, "LINEHEIGHT"_sym).number_value(), c.height) << c.dos << c.target;
    }
}

TEST(ReportMeasures, FooterMarginAndPreviewHeightFactor) {
    EXPECT_DOUBLE_EQ(reports::footer_margin(11, 60, 300), 300);
    EXPECT_DOUBLE_EQ(reports::footer_margin(11, 72, 300), 0);
    EXPECT_DOUBLE_EQ(reports::footer_margin(11, 66, 300), 0);
    EXPECT_DOUBLE_EQ(reports::screen_height_factor(1, 700), 2.65);
    EXPECT_NEAR(reports::screen_height_factor(1, 480), 3.657, 1e-9);
    EXPECT_NEAR(reports::screen_height_factor(2, 1024), 0.8508, 1e-4);
    EXPECT_DOUBLE_EQ(reports::screen_height_factor(2, 600), 1.65);
    EXPECT_NEAR(reports::screen_height_factor(1, 768), 2.65 * 600 / 768 * 0.88, 1e-12);
}

// The report's printer on the headless backend: an A4 laser, or a device
// whose page is all margin (8.5 mm of paper: no printable height).
class ReportPlotter : public testkit::UtilTest {
protected:
    rt::Ref<TBWINREPORT> report;
    Value printer;

    void SetUp() override {
        UtilTest::SetUp();
        gui::Model::reset(gui::make_headless_backend());
        gui::register_classes();
        reports::register_classes();
    }
    void TearDown() override {
        if (printer.is_object()) rt::send(printer, "ABORT"_sym);
        UtilTest::TearDown();
    }
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }
    void make(bool usable, int target) {
        gui::PrinterSettings laser;
        laser.device = laser.port = "LASER";
        if (!usable) laser.paper_height = 85;
        headless().printer_list = {laser};
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        report->DOSBASED = false;
        report->PRINTOPT = target;
        report->PAGELENGTH = 60;
        report->PAGEWIDTH = 80;
        printer = Value(rt::create("TBPRINTER"_sym, {Value(report.get())}));
        report->OPRINTER = printer;
    }
    double field(const char* name) { return rt::access(printer, rt::Symbol(name)).number_value(); }
    size_t device_fonts() { return rt::access(printer, "AFONTARR"_sym).array_value().size(); }
};

TEST_F(ReportPlotter, WithoutAUsablePrinterThePreviewLaysPagesOutOnFixedMeasures) {
    make(false, 1);
    ASSERT_EQ(rt::access(printer, "PRINTAREAVERTDPI"_sym).number_value(), 0);
    ASSERT_TRUE(report->SETPLOTTER({printer, printer}));
    EXPECT_DOUBLE_EQ(report->RCHRWIDTH, 12.02);
    EXPECT_DOUBLE_EQ(report->RLINEHEIGHT, 27);
    EXPECT_DOUBLE_EQ(field("RCHRWIDTH"), 12.02);
    EXPECT_DOUBLE_EQ(field("RLINEHEIGHT"), 27);
    EXPECT_DOUBLE_EQ(field("RPAGEHEIGHT"), 24.0 * 60);
    EXPECT_DOUBLE_EQ(field("RPAGEWIDTH"), 12.75 * 80);
    EXPECT_DOUBLE_EQ(field("RFOOTERMARGIN"), 0);
    // The printer was given the report's fonts and holds the normal one.
    EXPECT_EQ(device_fonts(), 12u);
    EXPECT_EQ(report->NCURRENTFONT, 4);
    // The working line begins with an empty block in the normal font.
    const Value line = report->OLINE;
    ASSERT_TRUE(line.is_object());
    ASSERT_EQ(rt::access(line, "TOTALBLOCKS"_sym).as_long(), 1);
    const Value block = rt::access(line, "ABLOCKS"_sym).array_value().get(1);
    EXPECT_EQ(rt::access(block, "FONTNAME"_sym).symbol_value(), "FONTNORMAL"_sym);
    EXPECT_EQ(rt::string_or_empty(rt::access(block, "TEXTVALUE"_sym)), "");

    // The printer target keeps what that printer gives: no page.
    make(false, 2);
    report->SETPLOTTER({printer, printer});
    EXPECT_DOUBLE_EQ(field("RPAGEHEIGHT"), 0);
    EXPECT_NE(report->RCHRWIDTH, 12.02);

    // A usable printer is measured, whatever the target.
    make(true, 1);
    report->SETPLOTTER({printer, printer});
    EXPECT_DOUBLE_EQ(field("RPAGEHEIGHT"), rt::access(printer, "PRINTAREAVERTDPI"_sym).number_value());
    EXPECT_GT(field("RPAGEHEIGHT"), 0);
    EXPECT_NE(report->RLINEHEIGHT, 27);
}

TEST_F(ReportPlotter, AFaceHoldingOnlyAFormatsOwnFontStillGetsTheStandardFonts) {
    make(true, 2);
    report->SETPLOTTER({printer, printer});
    // A format's bar-code font in a face of its own.
    report->ADDTBFONT({Value("FONTBARCODE"_sym), Value(), Value(20), Value("Code 39"), Value(), Value(false),
                       Value(false), Value(true)});
    report->__ADDFONTSTOPLOTTER({printer});
    ASSERT_EQ(report->AFONTARR.size(), 13u);
    Value f = report->SETCURRENTFONT({printer, Value("FONTBARCODE"_sym), Value("Code 39")});
    EXPECT_EQ(report->NCURRENTFONT, 13);
    EXPECT_TRUE(gui::to_fontspec(f).fixed_pitch);
    // The normal font in that face: its twelve standard fonts follow.
    f = report->SETCURRENTFONT({printer, Value("FONTNORMAL"_sym), Value("Code 39")});
    EXPECT_EQ(report->AFONTARR.size(), 25u);
    EXPECT_EQ(device_fonts(), 25u);
    EXPECT_EQ(report->NCURRENTFONT, 17);
    EXPECT_EQ(gui::to_fontspec(f).face, "Code 39");
    EXPECT_EQ(gui::to_fontspec(f).point_size, 12);
    EXPECT_FALSE(gui::to_fontspec(f).fixed_pitch);
    // Asked again, they are not registered twice; an unknown name in that
    // face changes nothing either.
    report->SETCURRENTFONT({printer, Value("FONTSMALL"_sym), Value("Code 39")});
    EXPECT_EQ(report->NCURRENTFONT, 18);
    report->SETCURRENTFONT({printer, Value("FONTHUGE"_sym), Value("Code 39")});
    EXPECT_EQ(report->AFONTARR.size(), 25u);
    EXPECT_EQ(report->NCURRENTFONT, 18);
}

// A format on Windows pages: the standard fonts made smaller where the page
// would not hold them. The headless printer measures a character (3 x
// points + 2) / 4 dots of 96 to the inch wide, a dot more in bold, and
// (13 x points + 4) / 8 high, scaled to its 600 dots to the inch; its paper
// keeps 100 dots of margin each side.
TEST_F(ReportPlotter, AFormatsFontsFitItsPageAndEachItsPitch) {
    make(true, 2);
    auto format = [&](int font_size, int width, int length, int paper_width, bool dos = false) {
        auto r = rt::ref_cast<TBWINFMTREPORT>(rt::create("TBWINFMTREPORT"_sym));
        r->OPRINTINGDEVICE = report->OPRINTINGDEVICE;
        r->DOSBASED = dos;
        r->PRINTOPT = 2;
        r->FONTSIZE = font_size;
        r->PAGEWIDTH = width;
        r->PAGELENGTH = length;
        rt::send(*r, "SETPRINTINGDEVICE"_sym, {Value(paper_width), Value(length), Value(1)});
        if (printer.is_object()) rt::send(printer, "ABORT"_sym);
        printer = Value(rt::create("TBPRINTER"_sym, {Value(r.get())}));
        r->OPRINTER = printer;
        rt::send(*r, "ADDDEFAULTFONTS"_sym);
        rt::send(*r, "SETPLOTTER"_sym, {printer, printer});
        return r;
    };
    auto size_of = [](TBWINFMTREPORT& r, const char* name, const char* face = "Times New Roman") {
        for (const Value& v : r.AFONTARR) {
            const rt::Array e = v.array_value();
            if (e.get(2).symbol_value() == rt::Symbol(name) && rt::string_or_empty(e.get(5)) == face)
                return e.get(4).as_long();
        }
        return 0;
    };
    // The width of a font's glyphs in percent of the face's own.
    auto stretch_of = [](TBWINFMTREPORT& r, const char* name) {
        for (const Value& v : r.AFONTARR) {
            const rt::Array e = v.array_value();
            if (e.get(2).symbol_value() == rt::Symbol(name))
                return e.size() >= 10 && e.get(10).is_number() ? static_cast<int64_t>(e.get(10).as_long()) : int64_t{100};
        }
        return int64_t{0};
    };
    auto average = [&](TBWINFMTREPORT& r, const char* name) {
        rt::send(r, "SETCURRENTFONT"_sym, {printer, Value(rt::Symbol(name))});
        return gui::to_size(rt::send(printer, "SIZETEXT"_sym, {Value("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")})).width /
               36.0;
    };
    struct Case {
        int width, length;
        int normal, small, very_small, medium, large;
    } cases[] = {
        // 61 lines (the first page's empty line among them) of 126 dots
        // overrun the 5800 of 60 lines: 9 points (94 dots). Compressed text
        // (1.7 characters to a column of 43.54 dots) and elite compressed
        // (2.04) would take 5 and 4 points: they keep the least size, 7,
        // condensed; the medium expanded font (0.85) 11 and the expanded
        // one (0.5) 13, 4 points above the normal as before.
        {80, 60, 9, 7, 7, 11, 13},
        // 136 columns on 4600 dots: 33.8 a column, 7 points.
        {136, 60, 7, 7, 7, 7, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.length));
        auto r = format(12, c.width, c.length, 80);
        EXPECT_EQ(size_of(*r, "FONTNORMAL"), c.normal);
        EXPECT_EQ(size_of(*r, "FONTNORMALUL"), c.normal);
        EXPECT_EQ(size_of(*r, "FONTSMALL"), c.small);
        EXPECT_EQ(size_of(*r, "FONTSMALLUL"), c.small);
        EXPECT_EQ(size_of(*r, "FONTVERYSMALL"), c.very_small);
        EXPECT_EQ(size_of(*r, "FONTMEDIUM"), c.medium);
        EXPECT_EQ(size_of(*r, "FONTLARGE"), c.large);
        EXPECT_LE((c.width) * r->RCHRWIDTH, field("RPAGEWIDTH"));
        EXPECT_LE((c.length + 1) * r->RLINEHEIGHT, field("RPAGEHEIGHT"));
        // The printer measures and holds the normal font in its fitted size.
        EXPECT_EQ(rt::access(rt::access(printer, "FONT"_sym), "SIZE"_sym).as_long(), c.normal);
        // The small fonts condensed within their characters' share of a
        // column, the very small narrower than the small; the others in
        // their face's own width.
        EXPECT_LT(stretch_of(*r, "FONTSMALL"), 100);
        EXPECT_EQ(stretch_of(*r, "FONTSMALLUL"), stretch_of(*r, "FONTSMALL"));
        EXPECT_LT(stretch_of(*r, "FONTVERYSMALL"), stretch_of(*r, "FONTSMALL"));
        EXPECT_LE(average(*r, "FONTSMALL"), r->RCHRWIDTH / 1.7);
        EXPECT_GT(average(*r, "FONTSMALL"), r->RCHRWIDTH / 1.7 * 0.9);
        EXPECT_LE(average(*r, "FONTVERYSMALL"), r->RCHRWIDTH / 2.04);
        for (const char* name : {"FONTNORMAL", "FONTMEDIUM", "FONTLARGE"}) EXPECT_EQ(stretch_of(*r, name), 100) << name;
        // A new face comes in the fitted sizes and widths too.
        rt::send(*r, "SETCURRENTFONT"_sym, {printer, Value("FONTSMALL"_sym), Value("Arial")});
        EXPECT_EQ(size_of(*r, "FONTSMALL", "Arial"), c.small);
        EXPECT_EQ(gui::to_fontspec(rt::access(printer, "FONT"_sym)).stretch, stretch_of(*r, "FONTSMALL"));
        EXPECT_EQ(size_of(*r, "FONTNORMAL", "Arial"), c.normal);
    }
    // Measured again for a narrower page, the sizes start again from
    // FONTSIZE's, not from the last fitting.
    auto r = format(12, 136, 60, 80);
    ASSERT_EQ(size_of(*r, "FONTNORMAL"), 7);
    r->PAGEWIDTH = 80;
    rt::send(*r, "SETPLOTTER"_sym, {printer, printer});
    EXPECT_EQ(size_of(*r, "FONTNORMAL"), 9);
    EXPECT_EQ(size_of(*r, "FONTSMALL"), 7);
    EXPECT_EQ(size_of(*r, "FONTLARGE"), 13);
    // DOS text keeps the sizes.
    auto dos = format(12, 136, 60, 80, true);
    EXPECT_EQ(size_of(*dos, "FONTNORMAL"), 12);
    EXPECT_EQ(size_of(*dos, "FONTSMALL"), 9);
    // A base size that puts the small fonts under the least size: they
    // take it, and the page's columns still fit.
    auto small = format(8, 80, 30, 80);
    EXPECT_EQ(size_of(*small, "FONTVERYSMALL"), 7);
    EXPECT_EQ(size_of(*small, "FONTSMALL"), 7);
    EXPECT_LE(average(*small, "FONTVERYSMALL"), small->RCHRWIDTH / 2.04);
}

}  // namespace
