// Page elements drawn on the report's printer (the headless backend keeps
// what is drawn): text cut and padded to its block's width, text past its
// block kept condensed to it, alignment and
// bars, rules with bar points of every kind, gaps, grid rows placed on the
// lines drawn, bitmaps and images on rows and columns; the report's fonts
// selected by name and face on the device, the device measured; and the
// elements as plain text through the report's DOS text writers.
#include "reports/pages/pageblocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gui/canvas.h"
#include "platform/gui/drawing.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/pages/pagefile.h"
#include "reports/plotter.h"
#include "reports/register.h"
#include "reports/reportfonts.h"
#include "reports/tbwinreport.h"
#include "util/testkit.h"

using rt::Value;

namespace {

template <class T>
T& elem(const Value& v) {
    T* p = dynamic_cast<T*>(v.object_value());
    if (!p) throw std::runtime_error("unexpected object");
    return *p;
}

// A line from a to b, as a drawing lists it.
std::string line_item(gui::Point a, gui::Point b) {
    gui::DisplayItem i;
    i.kind = gui::DisplayItem::Kind::Line;
    i.a = a;
    i.b = b;
    return i.describe();
}

class PageDrawing : public testkit::UtilTest {
protected:
    rt::Ref<TBWINREPORT> report;
    Value device;

    void SetUp() override {
        UtilTest::SetUp();
        gui::Model::reset(gui::make_headless_backend());
        gui::register_classes();
        reports::register_classes();
        gui::PrinterSettings laser;
        laser.device = "LASER";
        laser.port = "LASER";
        headless().printer_list = {laser};
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->REPONAME = "STOCK STATEMENT";
        report->OPRINTINGDEVICE = Value(rt::create("PRINTINGDEVICE"_sym, {Value("LASER")}));
        report->FONTFACE = Value("Times New Roman");
        report->FONTSIZE = 12;
        report->FONTFAMILY = Value();
        report->DOSBASED = false;
        report->PRINTOPT = 2;
        report->LEFTMARGIN = 4;
        device = Value(rt::create("TBPRINTER"_sym, {Value(report.get())}));
        report->OPRINTER = device;
        report->ADDDEFAULTFONTS({});
        report->__ADDFONTSTOPLOTTER({device});
        ASSERT_TRUE(rt::is_true(rt::send(device, "START"_sym)));
        report->SETCURRENTFONT({device, Value("FONTNORMAL"_sym)});
        // One character of the 12-point font is 56.25 units wide on this
        // printer (600 dots per inch).
        measures(56.25, 125, 1000, 100);
    }
    void TearDown() override {
        if (device.is_object()) rt::send(device, "ABORT"_sym);
        UtilTest::TearDown();
    }
    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }
    void measures(double chr, double line, double page, double foot) {
        rt::assign(device, "RCHRWIDTH"_sym, Value(chr));
        rt::assign(device, "RLINEHEIGHT"_sym, Value(line));
        rt::assign(device, "RPAGEHEIGHT"_sym, Value(page));
        rt::assign(device, "RFOOTERMARGIN"_sym, Value(foot));
    }
    // What was drawn on the printer's page so far.
    std::vector<gui::DisplayItem> drawn() {
        auto* canvas = dynamic_cast<gui::RecordingCanvas*>(elem<gui::PRINTER>(device).page());
        if (!canvas) throw std::runtime_error("no page");
        return canvas->items();
    }
    std::vector<std::string> described() {
        std::vector<std::string> out;
        for (const gui::DisplayItem& i : drawn()) out.push_back(i.describe());
        return out;
    }
    Value block(const Value& text, double width, int align, const char* font, const Value& bar = Value()) {
        return Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), text, Value(width), Value(align),
                                                          font ? Value(rt::Symbol(font)) : Value(), Value(), Value(), bar}));
    }
    Value line(std::initializer_list<Value> blocks) {
        Value l(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
        for (const Value& b : blocks) rt::send(l, "ADDBLOCK"_sym, {b});
        return l;
    }
    // DRAW(device, report, @y): the position after.
    double draw(const Value& element, double y, const Value& extra = Value()) {
        std::vector<Value> slots{device, Value(report.get()), Value(y)};
        if (!extra.is_nil()) slots.push_back(extra);
        rt::ByRefCall call(slots, {2});
        rt::send(element, "DRAW"_sym, call.args());
        return slots[2].number_value();
    }
    std::string fit(const char* how, const std::string& text, double chars, int align) {
        const Value l = line({});
        return rt::string_or_empty(rt::send(l, rt::Symbol(how), {Value(text), Value(static_cast<int32_t>(std::lround(chars * 56.25))), device, Value(align)}));
    }
};

// A block takes the parts it is given, and for each part left out (or a
// width or alignment of 0) the report's own: its face, a width from the
// text's length, left alignment, the font in effect, the text as value, no
// bar; a font given as a name's text is the font of that name.
TEST_F(PageDrawing, ABlockTakesItsPartsOrTheirDefaults) {
    struct Case {
        std::vector<Value> parts;  // text, width, alignment, font, face, value, bar
        const char* text;
        double width;
        int32_t alignment;
        const char* font;
        const char* face;
        Value value;
        const char* bar;
    } cases[] = {
        {{Value("Tablets"), Value(8), Value(2), Value("FONTBOLD"_sym), Value("Arial"), Value(12), Value("|")},
         "Tablets",
         8,
         2,
         "FONTBOLD",
         "Arial",
         Value(12),
         "|"},
        {{Value("Tablets"), Value(8.5), Value(3), Value("FONTBOLD"_sym)},
         "Tablets",
         8.5,
         3,
         "FONTBOLD",
         "Times New Roman",
         Value("Tablets"),
         ""},
        {{Value("Tablets"), Value(8), Value(0), Value(" fontbold ")},
         "Tablets",
         8,
         1,
         "FONTBOLD",
         "Times New Roman",
         Value("Tablets"),
         ""},
        {{Value("Syrup"), Value(), Value(), Value()},
         "Syrup",
         -1,
         1,
         "FONTCONTINUE",
         "Times New Roman",
         Value("Syrup"),
         ""},
        {{Value(), Value(9), Value(2), Value("FONTBOLD"_sym)},
         " ",
         0,
         2,
         "FONTBOLD",
         "Times New Roman",
         Value(" "),
         ""},
    };
    for (const Case& k : cases) {
        const std::vector<Value>& p = k.parts;
        auto part = [&](size_t i) { return i < p.size() ? p[i] : Value(); };
        const Value b(rt::create("TBREPORTTEXTBLOCK"_sym,
                                 {Value(report.get()), part(0), part(1), part(2), part(3), part(4), part(5), part(6)}));
        const TBREPORTTEXTBLOCK& got = elem<TBREPORTTEXTBLOCK>(b);
        EXPECT_EQ(got.TEXTVALUE, k.text) << k.text;
        if (k.width >= 0)
            EXPECT_DOUBLE_EQ(got.CHRS, k.width) << k.text;
        else
            EXPECT_DOUBLE_EQ(got.CHRS, rt::send(Value(report.get()), "GETPRNWIDTH"_sym,
                                                {Value(5), rt::access(Value(report.get()), "COLCOMPRESS"_sym),
                                                 rt::access(Value(report.get()), "COLELITE"_sym)})
                                           .as_number())
                << k.text;
        EXPECT_EQ(got.ALIGNMENT, k.alignment) << k.text;
        ASSERT_TRUE(got.FONTNAME.is_symbol()) << k.text;
        EXPECT_EQ(got.FONTNAME.symbol_value(), rt::Symbol(k.font)) << k.text;
        EXPECT_EQ(got.FONTFACE, k.face) << k.text;
        EXPECT_TRUE(rt::exact_equal(got.VALUE, k.value)) << k.text;
        EXPECT_EQ(got.BARCHR, k.bar) << k.text;
    }
}

TEST_F(PageDrawing, TextIsCutOrPaddedToItsBlockWidth) {
    const struct {
        const char* how;
        const char* text;
        double chars;
        int align;
        const char* result;
    } cases[] = {
        {"CUTTEXTTOFITINLEN", "ABCDEFGH", 5, 1, "ABCDE"},
        {"CUTTEXTTOFITINLEN", "ABCDEFGH", 5, 2, "ABCDE"},
        {"CUTTEXTTOFITINLEN", " ABCDEFGH", 5, 1, " ABCD"},
        // Centred text gives up its leading blank before it is cut.
        {"CUTTEXTTOFITINLEN", " ABCDEFGH", 5, 3, "ABCDE"},
        {"CUTTEXTTOFITINLEN", "ABCDEFGH", 0.5, 1, "A"},
        {"CUTTEXTTOFITINLEN", "A", 0.5, 1, ""},
        {"ADDTEXTTOFITINLEN", "AB", 5, 1, "AB  "},
        {"ADDTEXTTOFITINLEN", "AB", 5, 2, "  AB"},
        {"ADDTEXTTOFITINLEN", "AB", 5, 3, " AB "},
        {"ADDTEXTTOFITINLEN", "AB", 6, 3, "  AB  "},
        {"ADDTEXTTOFITINLEN", "ABCD", 5, 1, "ABCD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fit(c.how, c.text, c.chars, c.align), c.result) << c.how << " '" << c.text << "' " << c.align;
}

TEST_F(PageDrawing, ARowDrawsItsBlocksSideBySideWithTheirBars) {
    const std::string solid(1, static_cast<char>(196));
    const Value row = line({block(Value("Cough Syrup"), 12, 1, "FONTNORMAL"),
                            block(Value("42.00"), 8, 2, "FONTCONTINUE", Value(solid)),
                            block(Value("Total"), 8, 3, nullptr, Value("|")),
                            block(Value("ABCDEFGHIJKL"), 4, 1, nullptr),
                            block(Value("  "), 4, 1, nullptr, Value("|")),
                            block(Value("AB"), 8, 4, "FONTNORMALUL"),
                            block(Value("AB"), 8, 1, "FONTNORMALUL"),
                            block(Value(), 0, 0, nullptr)});
    EXPECT_EQ(draw(row, 999), 874);
    const std::vector<gui::DisplayItem> items = drawn();
    std::vector<std::string> texts;
    for (const auto& i : items)
        if (i.kind == gui::DisplayItem::Kind::Text) texts.push_back(i.text);
    // A text longer than its block keeps the characters the block holds,
    // as on DOS text.
    EXPECT_EQ(texts, (std::vector<std::string>{"Cough Syrup", "42.00", "Total", "ABCD", "AB     ", "AB"}));
    // Left margin 4 characters: x 225; the row's band is 125 units high.
    auto text_at = [&](const std::string& t) {
        for (const auto& i : items)
            if (i.kind == gui::DisplayItem::Kind::Text && i.text == t) return i.a;
        return gui::Point{-1, -1};
    };
    EXPECT_EQ(text_at("Cough Syrup"), (gui::Point{225, 874}));
    EXPECT_EQ(text_at("42.00"), (gui::Point{900 + 450 - 281, 874}));  // right-aligned in 8 characters
    EXPECT_EQ(text_at("Total"), (gui::Point{1350 + (450 - 281) / 2, 874}));
    EXPECT_EQ(text_at("ABCD"), (gui::Point{1800, 874}));
    // Every text in the face's own width: the characters fit their columns.
    for (const auto& i : items) {
        if (i.kind == gui::DisplayItem::Kind::Text) {
            EXPECT_EQ(i.font.stretch, 100) << i.text;
        }
    }
    EXPECT_EQ(text_at("AB     "), (gui::Point{2250, 874}));
    EXPECT_EQ(text_at("AB"), (gui::Point{2700, 874}));
    for (const auto& i : items) {
        if (i.kind == gui::DisplayItem::Kind::Text) {
            EXPECT_EQ(i.font.underline, i.text == "AB" || i.text == "AB     ") << i.text;
        }
    }
    // Bars 2 units inside each block's right edge over the band: solid for
    // the box character, dotted for any other; a blank block keeps its bar.
    std::vector<std::string> bars;
    for (const auto& i : items)
        if (i.kind == gui::DisplayItem::Kind::Line)
            bars.push_back(std::to_string(i.a.x) + "," + std::to_string(i.a.y) + "-" + std::to_string(i.b.x) + "," +
                           std::to_string(i.b.y) + " style " + std::to_string(i.pen_style));
    EXPECT_EQ(bars, (std::vector<std::string>{"1348,999-1348,874 style 0", "1798,999-1798,874 style 2",
                                              "2248,999-2248,874 style 2"}));
    // The cut stays with the block: the page drawn again shows it as cut.
    EXPECT_EQ(elem<TBREPORTTEXTBLOCK>(elem<TBREPORTTEXTLINE>(row).blocks().get(4)).TEXTVALUE, "ABCD");
    // A row without blocks measures one standard line.
    EXPECT_EQ(rt::send(line({}), "MAXHEIGHT"_sym, {device, Value(true), Value(999)}).number_value(), 125);
}

// A row's same-line items become plain cells of the working line: the line
// measures, draws and writes as the same row of blocks does (a text cut to
// its cell, a right-aligned amount, bars); asked for by name, the cells are
// blocks with their parts, and what is added to that list is the line's.
TEST_F(PageDrawing, ARowsCellsKeptAsDataDrawAndWriteAsItsBlocksAndAreBlocksByName) {
    const std::string solid(1, static_cast<char>(196));
    const std::vector<std::vector<Value>> items{
        {Value("Cough Syrup 100 ML"), Value(12), Value(1), Value("FONTNORMAL"_sym), Value(), Value("|")},
        {Value("  1,250.00"), Value(10), Value(2), Value("FONTCONTINUE"_sym), Value(1250.0), Value(solid)},
        {Value("AB"), Value(8), Value(4), Value("FONTNORMALUL"_sym), Value(), Value("")},
        {Value("Total"), Value(8), Value(3), Value("FONTNORMAL"_sym), Value(), Value(), Value("Courier New")},
        // A text without a width, an alignment or a font (a printed row's
        // empty opening, a caption) takes what INIT gives a block.
        {Value(""), Value(0), Value(), Value(), Value(), Value()},
        {Value("Qty"), Value(), Value(0), Value(), Value(), Value()}};
    const Value cells(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
    report->OLINE = cells;
    for (const auto& i : items) rt::send(*report, "__WINQQOUT"_sym, rt::Args(i));
    auto& own = elem<TBREPORTTEXTLINE>(cells);
    ASSERT_EQ(own.cells().size(), 6u);
    ASSERT_EQ(own.TOTALBLOCKS, 6);
    const Value blocks = line({});
    for (const auto& i : items)
        rt::send(blocks, "ADDBLOCK"_sym,
                 {Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), i[0], i[1], i[2], i[3],
                                                             i.size() > 6 ? i[6] : Value(), i[4], i[5]}))});
    const auto written = [&](const Value& l) {
        reports::PageFileWriter w(Value(report.get()));
        elem<TBREPORTTEXTLINE>(l).write(w);
        return w.line();
    };
    EXPECT_EQ(written(cells), written(blocks));
    EXPECT_EQ(rt::send(cells, "MAXHEIGHT"_sym, {device, Value(true), Value(999)}).number_value(),
              rt::send(blocks, "MAXHEIGHT"_sym, {device, Value(true), Value(999)}).number_value());
    EXPECT_EQ(draw(blocks, 999), 874);
    const std::vector<std::string> by_blocks = described();
    EXPECT_EQ(draw(cells, 999), 874);
    std::vector<std::string> both = described();
    ASSERT_EQ(both.size(), 2 * by_blocks.size());
    EXPECT_EQ(std::vector<std::string>(both.begin() + static_cast<long>(by_blocks.size()), both.end()), by_blocks);
    // The cut and the padding drawn stay with the cells, as with blocks.
    EXPECT_EQ(written(cells), written(blocks));

    const Value named = rt::access(cells, "ABLOCKS"_sym);
    ASSERT_TRUE(named.is_array());
    ASSERT_EQ(named.array_value().size(), 6u);
    EXPECT_TRUE(own.cells().empty());
    const auto& amount = elem<TBREPORTTEXTBLOCK>(named.array_value().get(2));
    EXPECT_EQ(amount.TEXTVALUE, "  1,250.00");
    EXPECT_EQ(amount.VALUE.number_value(), 1250.0);
    EXPECT_EQ(amount.BARCHR, solid);
    EXPECT_EQ(elem<TBREPORTTEXTBLOCK>(named.array_value().get(4)).FONTFACE, "Courier New");
    EXPECT_EQ(elem<TBREPORTTEXTBLOCK>(named.array_value().get(1)).VALUE.string_value(), "Cough Syrup 100 ML");
    EXPECT_EQ(written(cells), written(blocks));
    named.array_value().add(block(Value("Stamp"), 6, 1, nullptr));
    EXPECT_NE(written(cells).find("5,C,Stamp,6.00,1,0,,"), std::string::npos) << written(cells);
    // A line read back from the page file keeps cells, and its values are
    // made from their texts when asked for.
    const std::string stored = written(blocks);
    reports::PageFileFields f(std::string_view(stored).substr(stored.find(',') + 1));
    const rt::Ref<TBREPORTTEXTLINE> back = TBREPORTTEXTLINE::read(Value(report.get()), 6, f);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->cells().size(), 6u);
    reports::PageFileWriter again(Value(report.get()));
    back->write(again);
    EXPECT_EQ(again.line(), stored);
    const Value read_amount = back->blocks().get(2);
    EXPECT_EQ(elem<TBREPORTTEXTBLOCK>(read_amount).VALUE.number_value(), 1250.0);
    const auto& caption = elem<TBREPORTTEXTBLOCK>(back->blocks().get(6));
    EXPECT_EQ(caption.CHRS, 3);
    EXPECT_EQ(caption.ALIGNMENT, 1);
    EXPECT_EQ(caption.FONTNAME.symbol_value(), "FONTCONTINUE"_sym);
}

TEST_F(PageDrawing, ATextPastItsCellKeepsItsCharactersCondensedToTheCell) {
    // Columns of 50 units for characters of 56.25: a cell's characters
    // measure past its width.
    measures(50, 125, 1000, 100);
    const Value row = line({block(Value("TOTAL"), 5, 1, "FONTNORMAL"), block(Value("   42.00   "), 5, 2, nullptr),
                            block(Value("Paracetamol strip of ten"), 10, 1, nullptr),
                            block(Value("COMPRESSED TEXT OF A ROW"), 10, 1, "FONTSMALL"), block(Value("AB"), 5, 1, "FONTNORMAL")});
    draw(row, 999);
    std::vector<std::string> texts;
    std::vector<int> stretches;
    int total_x = -1;
    for (const auto& i : drawn())
        if (i.kind == gui::DisplayItem::Kind::Text) {
            texts.push_back(i.text);
            stretches.push_back(i.font.stretch);
            if (i.text == "TOTAL") total_x = i.a.x;
        }
    // Every word whole that its cell holds on DOS text (five characters of
    // 50 units, ten, seventeen of compressed print), the blanks of a
    // right-aligned text given up; narrowed to the cell, the last text in
    // its own width.
    EXPECT_EQ(texts, (std::vector<std::string>{"TOTAL", "42.00", "Paracetamo", "COMPRESSED TEXT O", "AB"}));
    ASSERT_EQ(stretches.size(), 5u);
    EXPECT_NEAR(stretches[0], 88, 2);
    EXPECT_NEAR(stretches[1], 88, 2);
    EXPECT_NEAR(stretches[2], 88, 2);
    EXPECT_NEAR(stretches[3], 67, 2);
    EXPECT_EQ(stretches[4], 100);
    EXPECT_EQ(total_x, 200);
    // Measured in the narrowed font, each text fits its cell.
    const int widths[] = {250, 250, 500, 500};
    for (size_t k = 0; k < 4; ++k) {
        gui::FontSpec f = gui::to_fontspec(rt::access(device, "FONT"_sym));
        f.point_size = k == 3 ? 9 : 12;
        f.stretch = stretches[k];
        rt::assign(device, "FONT"_sym, gui::make_font(f));
        EXPECT_LE(gui::to_size(rt::send(device, "SIZETEXT"_sym, {Value(texts[k])})).width, widths[k]) << texts[k];
    }
}

namespace {

// A backend whose text heights grow with the text (as a face with tall
// characters might): it does not promise one height for a font.
class TallTextBackend : public gui::HeadlessBackend {
public:
    gui::Size text_extent(const gui::FontSpec& font, std::string_view text) const override {
        gui::Size s = HeadlessBackend::text_extent(font, text);
        s.height += static_cast<int>(text.size());
        return s;
    }
    bool height_by_font(const gui::FontSpec&) const override { return false; }
};

}  // namespace

// A row's height is its tallest cell: where the backend gives one height
// for every text of a font, a run of cells in one font counts once; where
// it does not, every cell is measured.
TEST_F(PageDrawing, ARowIsAsHighAsItsTallestCell) {
    auto row = [&] {
        return line({block(Value("Cough Syrup"), 12, 1, "FONTNORMAL"), block(Value("42.00"), 8, 2, "FONTCONTINUE"),
                     block(Value("A much longer narration"), 24, 1, nullptr)});
    };
    const double one = rt::send(row(), "MAXHEIGHT"_sym, {device, Value(true), Value(999)}).number_value();
    const double single =
        rt::send(line({block(Value("L"), 1, 1, "FONTNORMAL")}), "MAXHEIGHT"_sym, {device, Value(true), Value(999)})
            .number_value();
    EXPECT_GT(one, 0);
    EXPECT_EQ(one, single);
    if (device.is_object()) rt::send(device, "ABORT"_sym);
    device = Value();
    auto tall_backend = std::make_unique<TallTextBackend>();
    tall_backend->printer_list = headless().printer_list;
    gui::Model::reset(std::move(tall_backend));
    const Value tall_device(rt::create("TBPRINTER"_sym, {Value(report.get())}));
    report->OPRINTER = tall_device;
    report->__ADDFONTSTOPLOTTER({tall_device});
    ASSERT_TRUE(rt::is_true(rt::send(tall_device, "START"_sym)));
    report->SETCURRENTFONT({tall_device, Value("FONTNORMAL"_sym)});
    const double tall = rt::send(row(), "MAXHEIGHT"_sym, {tall_device, Value(true), Value(999)}).number_value();
    const double shortest =
        rt::send(line({block(Value("L"), 1, 1, "FONTNORMAL")}), "MAXHEIGHT"_sym, {tall_device, Value(true), Value(999)})
            .number_value();
    // The longest text is the tallest.
    EXPECT_GT(tall, shortest);
    EXPECT_EQ(tall, elem<gui::PRINTER>(tall_device).text_height("A much longer narration"));
    rt::send(tall_device, "ABORT"_sym);
}

// A label's bar code: the EAN-13 text of a lot number in the format
// report's bar-code font, which the report registered in a face of its
// own, asked for (as the print primitives ask) in the report's face. It is
// drawn whole in the bar-code font's bars (113 modules of 30 points, a
// module 1/27.5 of an em, measured at 96 to the inch: wider than the 15
// characters of its cell), and
// the block after it moves along instead of being drawn over it.
TEST_F(PageDrawing, ABarCodeIsDrawnWholeInTheBarCodeFont) {
    report->ADDTBFONT({Value("ZIPBARFONT"_sym), Value(), Value(30), Value("EAN-13")});
    report->__ADDFONTSTOPLOTTER({device});
    const Value row = line({block(Value("!AAAAAA|012348]"), 15, 1, "ZIPBARFONT"),
                            block(Value("Rs. 45.00"), 9, 1, "FONTNORMAL")});
    const double height = rt::send(row, "MAXHEIGHT"_sym, {device, Value(true), Value(999)}).number_value();
    // Measured as the printer measures text, at 96 to the inch scaled to
    // its 600: one em of bars.
    EXPECT_EQ(height, std::lround(30 * 96 / 72.0) * 600 / 96);
    draw(row, 999);
    const std::vector<gui::DisplayItem> items = drawn();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "!AAAAAA|012348]");
    EXPECT_TRUE(items[0].font.ean13_bars);
    EXPECT_EQ(items[0].font.face, "EAN-13");
    EXPECT_EQ(items[0].font.point_size, 30);
    EXPECT_EQ(items[0].a.x, 225);
    const int symbol = static_cast<int>(std::lround(113 * 30 * 96 / 72.0 / 27.5)) * 600 / 96;
    ASSERT_GT(symbol, std::lround(15 * 56.25));
    EXPECT_EQ(items[1].a.x, 225 + symbol);
    EXPECT_EQ(items[1].text, "Rs. 45.00");
    EXPECT_FALSE(items[1].font.ean13_bars);
    // The font is found in the report's face too, as the page file looks
    // for a block's font; a standard font is not taken from another face.
    EXPECT_EQ(reports::font_entry(report->AFONTARR, "ZIPBARFONT"_sym, "Times New Roman"), 13u);
    EXPECT_EQ(reports::font_entry(report->AFONTARR, "FONTNORMAL"_sym, "EAN-13"), 0u);
}

namespace {

// A printer class with a DRAW of its own and a report class with a font
// selection of its own, as a program's subclasses may have: each passes
// the call on to the standard one and keeps a note of it.
class PAGEDRAWPRINTER : public TBPRINTER {
    RT_CLASS(PAGEDRAWPRINTER)
public:
    static inline std::vector<std::string> texts;  // each text object's text
    static inline int others = 0;                  // other objects drawn
    Value noted_draw(rt::Args a) {
        if (auto* t = a[0].is_object() ? dynamic_cast<gui::TEXTOBJECT*>(a[0].object_value()) : nullptr)
            texts.push_back(t->text);
        else
            ++others;
        return TBPRINTER::DRAW(a);
    }
};

class PAGEFONTREPORT : public TBWINREPORT {
    RT_CLASS(PAGEFONTREPORT)
public:
    static inline int selections = 0;
    Value noted_font(rt::Args a) {
        ++selections;
        return TBWINREPORT::SETCURRENTFONT(a);
    }
};

const rt::Class& PAGEDRAWPRINTER::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEDRAWPRINTER>("PAGEDRAWPRINTER", TBPRINTER::static_class())
                                    .creatable()
                                    .method("DRAW", &PAGEDRAWPRINTER::noted_draw)
                                    .build();
    return c;
}

const rt::Class& PAGEFONTREPORT::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEFONTREPORT>("PAGEFONTREPORT", TBWINREPORT::static_class())
                                    .creatable()
                                    .method("SETCURRENTFONT", &PAGEFONTREPORT::noted_font)
                                    .build();
    return c;
}

// A font as the page shows it.
std::string pagedraw_font(const gui::FontSpec& f) {
    return f.face + " " + std::to_string(f.point_size) + (f.bold ? " bold" : "") + (f.underline ? " ul" : "") +
           " stretch " + std::to_string(f.stretch) + (f.ean13_bars ? " bars" : "");
}

}  // namespace

// The report's own printer draws each cell's text itself and takes again
// the fonts the row's height selected. A printer class with a DRAW of its
// own is still sent a text object for each cell, and a report class with
// a font selection of its own is still asked for each font of a row twice
// (for the height and for the drawing); every pair of classes draws the
// same page and leaves the printer and the report on the same font.
TEST_F(PageDrawing, ADrawOrAFontSelectionOfAClasssOwnIsStillAskedForTheSamePage) {
    PAGEDRAWPRINTER::static_class();
    PAGEFONTREPORT::static_class();
    if (device.is_object()) rt::send(device, "ABORT"_sym);
    device = Value();
    report->ADDTBFONT({Value("ZIPBARFONT"_sym), Value(), Value(30), Value("EAN-13")});
    struct Cell {
        const char* text;
        double width;
        int align;
        const char* font;
        const char* bar;
    };
    // Rows a clerk's pages hold: several fonts and a continued one, cells
    // cut, padded and condensed, a first cell that continues the font of
    // the row before, a blank row, a bar code, bars between cells.
    const std::vector<std::vector<Cell>> rows = {
        {{"Cough Syrup", 12, 1, "FONTNORMAL", nullptr},
         {"42.00", 8, 2, "FONTCONTINUE", "\xc4"},  // the box character: a solid bar
         {"Total", 8, 3, "FONTLARGE", "|"},
         {"ABCDEFGHIJKL", 4, 1, nullptr, nullptr},
         {"  ", 4, 1, nullptr, "|"},
         {"AB", 8, 4, "FONTNORMALUL", nullptr}},
        {{"Paracetamol", 12, 1, nullptr, nullptr},
         {"COMPRESSED TEXT OF A ROW", 3, 1, "FONTSMALL", nullptr},
         {"   42.00   ", 5, 2, nullptr, nullptr}},
        {{"    ", 6, 1, "FONTBOLD", nullptr}, {"", 6, 1, nullptr, nullptr}},
        {{"!AAAAAA|012348]", 15, 1, "ZIPBARFONT", nullptr}, {"Rs. 45.00", 9, 1, "FONTNORMAL", nullptr}},
        {{"Cash", 6, 1, nullptr, nullptr},
         {"Sales A/c", 11, 1, "FONTMEDIUM", nullptr},
         {"1,250.00", 10, 2, nullptr, "|"}},
        // A day book's row: its date and number each name the small font.
        {{"Apr  1", 5, 1, "FONTSMALL", nullptr},
         {"PY -000001", 9, 1, "FONTSMALL", nullptr},
         {"To Account BANK", 20, 1, nullptr, nullptr}},
    };
    struct Page {
        std::vector<std::string> items;
        double y = 0;
        std::string font;
        int32_t current = 0;
        int selections = 0;
        std::vector<std::string> texts;
        int others = 0;
    };
    auto page_of = [&](const char* report_class, const char* printer_class) {
        auto r = rt::ref_cast<TBWINREPORT>(rt::create(rt::Symbol(report_class)));
        r->REPONAME = "STOCK STATEMENT";
        r->OPRINTINGDEVICE = report->OPRINTINGDEVICE;
        r->FONTFACE = Value("Times New Roman");
        r->FONTSIZE = 12;
        r->FONTFAMILY = Value();
        r->DOSBASED = false;
        r->PRINTOPT = 2;
        r->LEFTMARGIN = 4;
        const Value d(rt::create(rt::Symbol(printer_class), {Value(r.get())}));
        r->OPRINTER = d;
        r->ADDDEFAULTFONTS({});
        r->ADDTBFONT({Value("ZIPBARFONT"_sym), Value(), Value(30), Value("EAN-13")});
        r->__ADDFONTSTOPLOTTER({d});
        EXPECT_TRUE(rt::is_true(rt::send(d, "START"_sym)));
        r->SETCURRENTFONT({d, Value("FONTNORMAL"_sym)});
        rt::assign(d, "RCHRWIDTH"_sym, Value(56.25));
        rt::assign(d, "RLINEHEIGHT"_sym, Value(125));
        PAGEDRAWPRINTER::texts.clear();
        PAGEDRAWPRINTER::others = 0;
        PAGEFONTREPORT::selections = 0;
        Page p;
        p.y = 4000;
        for (const std::vector<Cell>& cells : rows) {
            const Value l(rt::create("TBREPORTTEXTLINE"_sym, {Value(r.get())}));
            for (const Cell& c : cells) {
                rt::send(l, "ADDBLOCK"_sym,
                         {Value(rt::create("TBREPORTTEXTBLOCK"_sym,
                                           {Value(r.get()), Value(c.text), Value(c.width), Value(c.align),
                                            c.font ? Value(rt::Symbol(c.font)) : Value(), Value(), Value(),
                                            c.bar ? Value(std::string(c.bar)) : Value()}))});
            }
            std::vector<Value> slots{d, Value(r.get()), Value(p.y)};
            rt::ByRefCall call(slots, {2});
            rt::send(l, "DRAW"_sym, call.args());
            p.y = slots[2].number_value();
        }
        auto* canvas = dynamic_cast<gui::RecordingCanvas*>(elem<gui::PRINTER>(d).page());
        EXPECT_NE(canvas, nullptr);
        if (canvas)
            for (const gui::DisplayItem& i : canvas->items())
                p.items.push_back(i.describe() + " in " + pagedraw_font(i.font) + " colour " +
                                  std::to_string(i.text_color) + " pen " + std::to_string(i.pen_style));
        p.font = pagedraw_font(gui::to_fontspec(rt::access(d, "FONT"_sym)));
        p.current = r->NCURRENTFONT;
        p.selections = PAGEFONTREPORT::selections;
        p.texts = PAGEDRAWPRINTER::texts;
        p.others = PAGEDRAWPRINTER::others;
        rt::send(d, "ABORT"_sym);
        return p;
    };
    const Page standard = page_of("TBWINREPORT", "TBPRINTER");
    std::vector<std::string> texts;
    for (const std::string& i : standard.items)
        if (i.rfind("TEXT ", 0) == 0) texts.push_back(i.substr(i.find('\'') + 1, i.rfind('\'') - i.find('\'') - 1));
    // The page is what a clerk reads: texts cut to the characters their
    // cells hold at their fonts' pitch (two of the large font, five of the
    // small), the underlined text padded, the bar code whole, blanks drawn
    // as nothing, the bars.
    EXPECT_EQ(texts, (std::vector<std::string>{"Cough Syrup", "42.00", "Total", "AB", "AB     ", "Paracetamol", "COMPR",
                                               "42.00", "!AAAAAA|012348]", "Rs. 45.00", "Cash", "Sales A/c", "1,250.00",
                                               "Apr  1", "PY -000001", "To Account BANK"}));
    EXPECT_EQ(std::count_if(standard.items.begin(), standard.items.end(),
                            [](const std::string& i) { return i.rfind("LINE ", 0) == 0; }),
              4);
    EXPECT_EQ(standard.current,
              static_cast<int32_t>(reports::font_entry(report->AFONTARR, "FONTSMALL"_sym, "Times New Roman")));
    EXPECT_LT(standard.y, 4000 - 6 * 125);
    const struct {
        const char* report_class;
        const char* printer_class;
    } others[] = {
        {"PAGEFONTREPORT", "TBPRINTER"}, {"TBWINREPORT", "PAGEDRAWPRINTER"}, {"PAGEFONTREPORT", "PAGEDRAWPRINTER"}};
    for (const auto& o : others) {
        SCOPED_TRACE(std::string(o.report_class) + " on " + o.printer_class);
        const Page p = page_of(o.report_class, o.printer_class);
        EXPECT_EQ(p.items, standard.items);
        EXPECT_EQ(p.y, standard.y);
        EXPECT_EQ(p.font, standard.font);
        EXPECT_EQ(p.current, standard.current);
        // Fonts named by the rows: 3, 1, 1, 2, 1 and 2 (the same one twice:
        // a class's own selection is asked for it each time).
        if (std::string(o.report_class) == "PAGEFONTREPORT") {
            EXPECT_EQ(p.selections, 2 * 10);
        }
        if (std::string(o.printer_class) == "PAGEDRAWPRINTER") {
            EXPECT_EQ(p.texts, texts);
            EXPECT_EQ(p.others, 4);
        }
    }
}

TEST_F(PageDrawing, RulesDrawTheirBarPointsByKind) {
    measures(10, 40, 1000, 100);
    auto points = [](std::initializer_list<std::pair<double, const char*>> p) {
        rt::Array a;
        for (const auto& [w, kind] : p) a.add(Value(rt::Array{Value(0), Value(w), Value(rt::Symbol(kind))}));
        return a;
    };
    const Value rule(rt::create("TBREPORTHZLINE"_sym,
                                {Value(20), Value(false), Value(1), Value(2),
                                 Value(points({{1, "BAR"}, {9, "TBAR"}, {5, "INVTBAR"}, {5, "PLUSBAR"}, {0, "NOBAR"}})),
                                 Value("BAR"_sym), Value(true), Value(true)}));
    EXPECT_EQ(draw(rule, 999), 959);
    // The rule through the band's middle from its start character; bars
    // from the left margin: position 1 on the margin, the last position 1
    // unit inside, the others 2 units inside.
    EXPECT_EQ(described(), (std::vector<std::string>{
                               line_item({60, 979}, {260, 979}),
                               line_item({40, 999}, {40, 959}),
                               line_item({138, 979}, {138, 959}),
                               line_item({188, 999}, {188, 979}),
                               line_item({239, 999}, {239, 959}),
                           }));
    const size_t before = drawn().size();
    // Over the element before it (50 high): horizontal pieces and bars only,
    // and the position does not move.
    rt::assign(device, "LASTLINEHEIGHT"_sym, Value(50));
    const Value over(rt::create("TBREPORTHZLINE"_sym,
                                {Value(20), Value(true), Value(2), Value(0),
                                 Value(points({{5, "HZBAR"}, {5, "BAR"}, {5, "HZBAR"}})), Value(), Value(false), Value(true)}));
    EXPECT_EQ(draw(over, 800), 800);
    std::vector<gui::DisplayItem> items = drawn();
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].a, (gui::Point{40, 825}));
    EXPECT_EQ(items[0].b, (gui::Point{98, 825}));
    EXPECT_EQ(items[1].a, (gui::Point{88, 850}));
    EXPECT_EQ(items[1].b, (gui::Point{88, 800}));
    EXPECT_EQ(items[2].a, (gui::Point{88, 825}));
    EXPECT_EQ(items[2].b, (gui::Point{148, 825}));
    for (const auto& i : items) {
        EXPECT_EQ(i.pen_style, 2);
        EXPECT_EQ(i.pen_width, 2);
    }
    EXPECT_EQ(rt::send(over, "MAXHEIGHT"_sym, {device, Value(false), Value(800)}).number_value(), 0);
    // Points of the column list (count and width) take the rule's kind.
    const Value columns(rt::create("TBREPORTHZLINE"_sym,
                                   {Value(20), Value(), Value(), Value(),
                                    Value(rt::Array{Value(rt::Array{Value(1), Value(10)})}), Value("TBAR"_sym)}));
    EXPECT_EQ(elem<TBREPORTHZLINE>(columns).BARPOINTARR.get(1).array_value().get(3).symbol_value(), "TBAR"_sym);
    EXPECT_EQ(elem<TBREPORTHZLINE>(columns).PEN, 1);
    EXPECT_TRUE(elem<TBREPORTHZLINE>(columns).LINEFEEDFLAG);
}

TEST_F(PageDrawing, GapsGridRowsAndPicturesArePlacedOnThePage) {
    measures(10, 40, 1000, 100);
    const Value gap(rt::create("TBREPORTVSPACE"_sym, {Value(2), Value(3)}));
    EXPECT_EQ(draw(gap, 900), 220);  // 3 lines and the foot margin above the bottom
    EXPECT_EQ(draw(gap, 150), 220);  // already below: the position moves up

    const Value grid(rt::create("TBREPORTGRIDLINE"_sym, {Value(true), Value(0), Value(rt::Array{Value(rt::Array{
                                                             Value(0), Value(10), Value(1), Value(2.5)})})}));
    const rt::Array drawn_lines{Value(rt::Array{Value(999), Value(959)}), Value(rt::Array{Value(959), Value(919)}),
                                Value(rt::Array{Value(919), Value(859)})};
    const struct {
        double row;
        double y;
    } rows[] = {{2, 889}, {2.5, 859}, {1, 939}, {3, 429.5}, {5, 999 - 200 - 20}, {0, 979}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(rt::send(grid, "GETYPOINT"_sym, {device, Value(r.row), Value(drawn_lines)}).number_value(), r.y)
            << r.row;
    const size_t before = drawn().size();
    draw(grid, 500, Value(drawn_lines));
    const Value bitmap(rt::create("TBREPORTBITMAP"_sym, {Value(0), Value(0), Value(2), Value(10), Value(), Value("BmpTbADD")}));
    EXPECT_EQ(draw(bitmap, 500), 500);
    const Value image(rt::create("TBREPORTIMAGE"_sym, {Value(0), Value(0), Value(2), Value(10), Value("logo.bmp")}));
    draw(image, 500);
    std::vector<gui::DisplayItem> items = drawn();
    items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].a, (gui::Point{40, 939}));
    EXPECT_EQ(items[0].b, (gui::Point{140, 859}));
    EXPECT_EQ(items[0].pen_style, 2);
    EXPECT_EQ(items[0].pen_width, 1);
    // Rows 0 to 2 and columns 0 to 10: the top two lines, ten characters
    // from the margin.
    EXPECT_EQ(items[1].kind, gui::DisplayItem::Kind::Bitmap);
    EXPECT_EQ(items[1].a, (gui::Point{40, 919}));
    EXPECT_EQ(items[1].size, (gui::Size{100, 80}));
    EXPECT_EQ(items[1].bitmap.text(), "BmpTbADD");
    EXPECT_EQ(items[2].kind, gui::DisplayItem::Kind::Image);
    EXPECT_EQ(items[2].a, (gui::Point{40, 919}));
    EXPECT_EQ(items[2].text, "logo.bmp");
}

TEST_F(PageDrawing, FontsSelectedByNameAndFaceOnTheDevice) {
    auto device_fonts = [&] { return rt::access(device, "AFONTARR"_sym).array_value().size(); };
    ASSERT_EQ(device_fonts(), 12u);
    Value f = report->SETCURRENTFONT({device, Value("FONTLARGE"_sym)});
    EXPECT_EQ(report->NCURRENTFONT, 2);
    EXPECT_EQ(gui::to_fontspec(f).point_size, 16);
    EXPECT_TRUE(gui::to_fontspec(rt::access(device, "FONT"_sym)).bold);
    // A face not registered yet: its twelve fonts are appended on the
    // report and on the device.
    f = report->SETCURRENTFONT({device, Value("FONTNORMAL"_sym), Value("Arial")});
    EXPECT_EQ(report->AFONTARR.size(), 24u);
    EXPECT_EQ(device_fonts(), 24u);
    EXPECT_EQ(report->NCURRENTFONT, 16);
    EXPECT_EQ(gui::to_fontspec(f).face, "Arial");
    EXPECT_EQ(gui::to_fontspec(f).point_size, 12);
    // The device's fonts are its own, not the report's.
    EXPECT_NE(report->AFONTARR.get(16).array_value().get(1).object_value(), f.object_value());
    report->SETCURRENTFONT({device, Value("FONTVERYSMALLUL"_sym), Value("Arial")});
    EXPECT_EQ(report->NCURRENTFONT, 24);
    // A name no font has changes nothing, in a known face or a new one.
    f = report->SETCURRENTFONT({device, Value("FONTHUGE"_sym), Value("Arial")});
    EXPECT_EQ(report->NCURRENTFONT, 24);
    EXPECT_EQ(gui::to_fontspec(f).point_size, 8);
    EXPECT_EQ(report->AFONTARR.size(), 24u);
    report->SETCURRENTFONT({device, Value("FONTHUGE"_sym), Value("Courier New")});
    EXPECT_EQ(report->AFONTARR.size(), 36u);
    report->SETCURRENTFONT({device, Value("FONTHUGE"_sym), Value("Courier New")});
    EXPECT_EQ(report->AFONTARR.size(), 36u);
    EXPECT_EQ(report->NCURRENTFONT, 24);
    // A block in Arial draws in the device's Arial font.
    const Value row = line({Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value("Tablets"), Value(8),
                                                                       Value(1), Value("FONTLARGE"_sym), Value("Arial")}))});
    draw(row, 999);
    EXPECT_EQ(drawn().back().font.face, "Arial");
    EXPECT_EQ(drawn().back().font.point_size, 16);
}

TEST_F(PageDrawing, ThePrinterIsMeasuredWithTheNormalFont) {
    report->PAGELENGTH = 60;
    report->PAGEWIDTH = 80;
    ASSERT_TRUE(report->SETPLOTTER({device, device}));
    // The 36-character test text is 2025 units wide and 125 high.
    EXPECT_NEAR(report->RCHRWIDTH, 2025.0 / 36 - 0.21, 1e-9);
    EXPECT_DOUBLE_EQ(report->RLINEHEIGHT, 126);
    EXPECT_EQ(report->NCURRENTFONT, 4);
    const double inches = rt::access(device, "PRINTAREAVERTINCH"_sym).number_value();
    const double dpi = rt::access(device, "DOTSPERINCHY"_sym).number_value();
    auto field = [&](const char* f) { return rt::access(device, rt::Symbol(f)).number_value(); };
    EXPECT_NEAR(field("RFOOTERMARGIN"), (inches - 10) * dpi, 1e-6);
    EXPECT_DOUBLE_EQ(field("RCHRWIDTH"), report->RCHRWIDTH);
    EXPECT_DOUBLE_EQ(field("RLINEHEIGHT"), 126);
    // The printable area of the page.
    EXPECT_DOUBLE_EQ(field("RPAGEHEIGHT"), rt::access(device, "PRINTAREAVERTDPI"_sym).number_value());
    EXPECT_DOUBLE_EQ(field("RPAGEWIDTH"), rt::access(device, "PRINTAREAHORZDPI"_sym).number_value());
    EXPECT_GT(field("RPAGEHEIGHT"), 0);
    report->PAGELENGTH = 72;
    report->SETPLOTTER({device, device});
    EXPECT_EQ(field("RFOOTERMARGIN"), inches > 12 ? (inches - 12) * dpi : 0.0);
}

// A block of a class derived from the text block's is measured and drawn
// in its place on its row like the row's other blocks.
class STAMPBLOCK : public TBREPORTTEXTBLOCK {};

TEST_F(PageDrawing, ABlockOfADerivedClassIsDrawnInItsPlaceOnTheRow) {
    rt::Ref<STAMPBLOCK> stamp(new STAMPBLOCK);
    stamp->INIT({Value(report.get()), Value("PAID"), Value(6), Value(3), Value(), Value(), Value(), Value()});
    const Value row =
        line({block(Value("Cough Syrup"), 12, 1, "FONTNORMAL"), Value(stamp), block(Value("42.00"), 8, 2, nullptr)});
    EXPECT_EQ(draw(row, 999), 874);
    std::vector<std::string> texts;
    std::vector<int> xs;
    for (const auto& i : drawn())
        if (i.kind == gui::DisplayItem::Kind::Text) {
            texts.push_back(i.text);
            xs.push_back(i.a.x);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"Cough Syrup", "PAID", "42.00"}));
    // Left margin 225; the stamp centred in its 6 characters after the 12 of
    // the first block; the amount right-aligned in 8 after that.
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_EQ(xs[0], 225);
    EXPECT_GT(xs[1], 900);
    EXPECT_LT(xs[1], 900 + 338);
    EXPECT_EQ(xs[2], 900 + 338 + 450 - 281);
}

TEST_F(PageDrawing, ElementsAsPlainTextThroughTheReportsTextWriters) {
    testkit::TempDir dir;
    report->DOSBASED = true;
    report->PRINTOPT = 3;
    report->LEFTMARGIN = 0;
    report->LSETPRINTON = true;
    report->NCHECKPAGESKIP = 1;
    report->HZBAR = "=";
    const std::string path = dir.file("REPTMP.PRN");
    report->PTRHANDLE = Value(rt::file_create(path));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    rt::assign(GOGLOBALCONST, "MAILATTACHMENT"_sym, Value("C"));
    const Value row = line({block(Value("Cough Syrup"), 12, 1, "FONTNORMAL"), block(Value("10"), 4, 2, nullptr),
                            block(Value("42.00"), 8, 2, nullptr)});
    rt::send(row, "DRAWDOSDATA"_sym, {Value(report.get())});
    report->MAILFLAG = true;
    rt::send(row, "DRAWDOSDATA"_sym, {Value(report.get())});
    rt::send(line({}), "DRAWDOSDATA"_sym, {Value(report.get())});
    rt::send(Value(rt::create("TBREPORTHZLINE"_sym, {Value(6), Value(true)})), "DRAWDOSDATA"_sym, {Value(report.get())});
    rt::send(Value(rt::create("TBREPORTHZLINE"_sym, {Value(4), Value(false), Value(), Value(3), Value(), Value(),
                                                     Value(false)})),
             "DRAWDOSDATA"_sym, {Value(report.get())});
    rt::send(Value(rt::create("TBREPORTVSPACE"_sym, {Value(2), Value(1)})), "DRAWDOSDATA"_sym, {Value(report.get())});
    rt::file_close(static_cast<int>(report->PTRHANDLE.number_value()));
    EXPECT_EQ(testkit::read_file(path), "\r\nCough Syrup1042.00\r\nCough Syrup,1042.00\r\n------\r\n====\r\n\r\n");
}

}  // namespace

namespace {

TEST_F(PageDrawing, ABlockOfWrongKindsIsToldAndStopsTheRunABitmapWithoutNameIsTold) {
    testkit::BoxLog boxes;
    bool went_on = false;
    rt::recover([&] {
        rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), Value("Tablets"), Value("8"), Value(1),
                                             Value("FONTNORMAL"_sym)});
        went_on = true;
        return Value();
    });
    EXPECT_FALSE(went_on);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text.rfind("Invalid argument type.\r\n1.Tablets\r\n2.8\r\n3.1\r\n4.FONTNORMAL\r\n", 0), 0u)
        << boxes.boxes[0].text;
    // SHOWERROR by name with the break flag off goes on.
    EXPECT_TRUE(rt::is_true(rt::call_function("SHOWERROR"_sym, {Value("Check the batch"), Value(false)})));
    EXPECT_EQ(boxes.boxes.back().text, "Check the batch\r\n");
    {
        // The routines that are running, from the caller outward, seven at
        // most; a routine without a line number ends the list.
        const char* names[] = {"MAINSCREEN", "EXPOSE", "DIRECTRUN", "START", "QOUTROW", "PRINTROW", "ADDBLOCK",
                               "STOCKROW", "BATCHTEXT"};
        std::vector<std::unique_ptr<rt::CallFrame>> frames;
        frames.push_back(std::make_unique<rt::CallFrame>("APP"));
        for (int i = 0; i < 9; ++i) frames.push_back(std::make_unique<rt::CallFrame>(names[i], 10 + i));
        rt::call_function("SHOWERROR"_sym, {Value("Check the batch"), Value(false)});
        EXPECT_EQ(boxes.boxes.back().text,
                  "Check the batch\r\nCallStack: \r\nBATCHTEXT (Line: 18)\r\nSTOCKROW (Line: 17)\r\n"
                  "ADDBLOCK (Line: 16)\r\nPRINTROW (Line: 15)\r\nQOUTROW (Line: 14)\r\nSTART (Line: 13)\r\n"
                  "DIRECTRUN (Line: 12)\r\n");
        auto leave_to = [&](size_t n) {  // the innermost routines return first
            while (frames.size() > n) frames.pop_back();
        };
        leave_to(3);  // APP, MAINSCREEN, EXPOSE
        rt::call_function("SHOWERROR"_sym, {Value("Check the batch"), Value(false)});
        EXPECT_EQ(boxes.boxes.back().text,
                  "Check the batch\r\nCallStack: \r\nEXPOSE (Line: 11)\r\nMAINSCREEN (Line: 10)\r\n");
        leave_to(1);  // the caller has no line number: no list
        rt::call_function("SHOWERROR"_sym, {Value("Check the batch"), Value(false)});
        EXPECT_EQ(boxes.boxes.back().text, "Check the batch\r\n");
    }

    const Value bitmap(rt::create("TBREPORTBITMAP"_sym, {Value(0), Value(0), Value(2), Value(10), Value(), Value("")}));
    EXPECT_EQ(boxes.boxes.back().text, "Please Check QoutBitMap");
    EXPECT_TRUE(elem<TBREPORTBITMAP>(bitmap).OBITMAP.is_nil());
}

}  // namespace

namespace {

// Printing a range: each page as many times in a row as there are copies
// (not collated), a page that holds only an image takes no sheet, and a
// range past the last page prints no page twice.
TEST_F(PageDrawing, ARangePrintsEachPageItsCopiesInARowAndSkipsAPageOfOnlyAnImage) {
    const Value pages = report->OPAGE;
    rt::send(pages, "REINIT"_sym);
    for (int page = 1; page <= 4; ++page) {
        if (page > 1) rt::send(pages, "ADDPAGE"_sym);
        if (page == 2)
            rt::send(pages, "ADDIMAGE"_sym,
                     {Value(rt::create("TBREPORTIMAGE"_sym, {Value(1), Value(1), Value(5), Value(20), Value("LOGO.BMP")}))});
        else
            rt::send(pages, "ADDLINE"_sym, {line({block(Value("Page " + std::to_string(page)), 20, 1, "FONTNORMAL")})});
    }
    rt::send(*report, "__PRINTALLPAGES"_sym, {device});
    rt::send(*report, "__PRINTALLPAGES"_sym, {device, Value(2), Value(4), Value(2)});
    // A range beyond the last page prints the pages that are there.
    rt::send(*report, "__PRINTALLPAGES"_sym, {device, Value(4), Value(9), Value(1)});
    rt::send(*report, "__PRINTALLPAGES"_sym, {device, Value(0), Value(1), Value(1)});
    const Value printer = device;
    device = Value();
    rt::send(printer, "DESTROY"_sym);
    ASSERT_FALSE(headless().printed.empty());
    std::vector<std::string> sheets;
    for (const gui::Page& p : headless().printed.back().pages)
        for (const std::string& t : p.texts()) sheets.push_back(rt::alltrim(t));
    EXPECT_EQ(sheets, (std::vector<std::string>{"Page 1", "Page 3", "Page 4", "Page 3", "Page 3", "Page 4", "Page 4",
                                                "Page 4", "Page 1"}));
    EXPECT_EQ(headless().printed.back().pages.size(), 9u);
}

// A text line class with a DRAW of its own, as a program's subclass may
// have: it passes the call on and keeps a count.
class PAGEOWNLINE : public TBREPORTTEXTLINE {
    RT_CLASS(PAGEOWNLINE)
public:
    static inline int draws = 0;
    Value noted_draw(rt::Args a) {
        ++draws;
        return TBREPORTTEXTLINE::DRAW(a);
    }
};

const rt::Class& PAGEOWNLINE::static_class() {
    static const rt::Class& c = rt::ClassDef<PAGEOWNLINE>("PAGEOWNLINE", TBREPORTTEXTLINE::static_class())
                                    .creatable()
                                    .method("DRAW", &PAGEOWNLINE::noted_draw)
                                    .build();
    return c;
}

// A page's text lines are drawn by the line itself, and a line class with a
// DRAW of its own is still asked to draw: the sheet is the same whichever
// of its lines is of that class.
TEST_F(PageDrawing, APagesLinesAreDrawnAlikeAndALineClasssOwnDrawIsStillAsked) {
    PAGEOWNLINE::static_class();
    auto sheet = [&](bool own_middle) {
        const Value pages = report->OPAGE;
        rt::send(pages, "REINIT"_sym);
        const char* rows[] = {"Cough Syrup", "Paracetamol", "Tablets"};
        for (int i = 0; i < 3; ++i) {
            const Value l(
                rt::create(own_middle && i == 1 ? "PAGEOWNLINE"_sym : "TBREPORTTEXTLINE"_sym, {Value(report.get())}));
            rt::send(l, "ADDBLOCK"_sym, {block(Value(rows[i]), 20, 1, i == 2 ? "FONTLARGE" : "FONTNORMAL")});
            rt::send(l, "ADDBLOCK"_sym, {block(Value("42.00"), 8, 2, nullptr, Value("|"))});
            rt::send(pages, "ADDLINE"_sym, {l});
        }
        PAGEOWNLINE::draws = 0;
        rt::send(*report, "__PRINTPAGE"_sym, {device, Value(1)});
        std::vector<std::string> out;
        for (const gui::DisplayItem& i : drawn()) out.push_back(i.describe());
        out.push_back("last line height " + rt::access(device, "LASTLINEHEIGHT"_sym).to_text());
        return out;
    };
    const std::vector<std::string> standard = sheet(false);
    EXPECT_EQ(PAGEOWNLINE::draws, 0);
    ASSERT_GE(standard.size(), 7u);  // three texts of each column, a bar each, the last height
    const std::vector<std::string> own = sheet(true);
    EXPECT_EQ(PAGEOWNLINE::draws, 1);
    // Each sheet on a page of its own.
    EXPECT_EQ(own, standard);
}

// A run to a PDF file: its pages go to the page file while the report runs
// and are printed from it, page by page, when it ends.
TEST_F(PageDrawing, APdfRunKeepsItsPagesInThePageFileAndPrintsThemFromIt) {
    testkit::TempDir dir;
    rt::settings().default_dir = dir.win();
    rt::send(device, "ABORT"_sym);
    report->OPRINTER = Value();
    report->PRINTOPT = 6;
    report->MACHINEID = "";
    ASSERT_TRUE(rt::is_true(rt::send(*report, "OUTPUTFILEOPEN"_sym, {Value(dir.win() + "STOCK.PDF")})));
    const Value pages = report->OPAGE;
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) rt::send(pages, "ADDPAGE"_sym);
        for (int r = 1; r <= 20; ++r)
            rt::send(pages, "ADDLINE"_sym, {line({block(Value("Page " + std::to_string(page) + " row " + std::to_string(r)),
                                                        30, 1, "FONTNORMAL")})});
    }
    // Each page is in the file by its end; the last one by the time the
    // pages are read back to be printed.
    ASSERT_TRUE(dir.exists("REPTMP.PRN"));
    const std::string spool = testkit::read_file(dir.file("REPTMP.PRN"));
    EXPECT_NE(spool.find("ZZPageNoZZ00003"), std::string::npos);
    EXPECT_NE(spool.find("Page 2 row 20"), std::string::npos);
    rt::send(*report, "__PRINTALLPAGES"_sym, {report->OPRINTER});
    EXPECT_NE(testkit::read_file(dir.file("REPTMP.PRN")).find("Page 3 row 20"), std::string::npos);
    rt::send(report->OPRINTER, "DESTROY"_sym);
    ASSERT_FALSE(headless().printed.empty());
    const auto& job = headless().printed.back();  // the fixture's own job was dropped before it
    EXPECT_TRUE(job.completed);
    ASSERT_EQ(job.pages.size(), 3u);
    for (int page = 1; page <= 3; ++page) {
        const std::vector<std::string> texts = job.pages[page - 1].texts();
        ASSERT_EQ(texts.size(), 20u) << page;
        EXPECT_EQ(texts.front(), "Page " + std::to_string(page) + " row 1");
        EXPECT_EQ(texts.back(), "Page " + std::to_string(page) + " row 20");
    }
}

}  // namespace
