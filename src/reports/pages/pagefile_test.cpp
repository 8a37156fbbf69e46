// The report page file: the file a stock statement's pages are written to
// line by line, its pages read back by number in any order (by the page set
// that wrote it and by a new one that finds the pages by scanning), every
// element kind and value type coming back, the printer's pages kept in
// memory, and a damaged, cut or unwritable file refused rather than drawn.
#include "reports/pages/pagefile.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/gui/values.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "reports/pages/pageblocks.h"
#include "reports/pages/pageset.h"
#include "reports/register.h"
#include "reports/tbwinreport.h"
#include "util/testkit.h"

using rt::Value;

namespace {

template <class T>
T& obj(const Value& v) {
    T* p = dynamic_cast<T*>(v.object_value());
    if (!p) throw std::runtime_error("unexpected object");
    return *p;
}

class PageFile : public testkit::UtilTest {
protected:
    testkit::TempDir dir;
    testkit::BoxLog boxes;
    rt::Ref<TBWINREPORT> report;
    rt::Ref<TBREPORTPAGESET> pages;
    std::string path;

    void SetUp() override {
        UtilTest::SetUp();
        gui::register_classes();
        reports::register_classes();
        report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        report->FONTFACE = Value("Times New Roman");
        report->FONTSIZE = 12;
        report->FONTFAMILY = Value();
        report->PRINTOPT = 1;
        report->DOSBASED = false;
        report->LEFTMARGIN = 0;
        open(dir.file("REPTMP.PRN"));
    }
    // The report's output opened on a file, the fonts registered and a new
    // page set begun on it, as the screen target does.
    void open(const std::string& file) {
        path = file;
        report->OUTPUTFILE = path;
        report->PTRHANDLE = Value(rt::file_create(path));
        report->ADDDEFAULTFONTS({});
        pages = rt::ref_cast<TBREPORTPAGESET>(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
        pages->ASSIGNFONTS({});
    }
    void close() { rt::file_close(static_cast<int>(report->PTRHANDLE.number_value())); }

    Value block(const Value& text, double width, int align, const char* font, const Value& value = Value(),
                const Value& bar = Value()) {
        return Value(rt::create("TBREPORTTEXTBLOCK"_sym, {Value(report.get()), text, Value(width), Value(align),
                                                          font ? Value(rt::Symbol(font)) : Value(), Value(), value, bar}));
    }
    static Value nil_value(Value b) {
        obj<TBREPORTTEXTBLOCK>(b).VALUE = Value();
        return b;
    }
    Value line(std::initializer_list<Value> blocks) {
        Value l(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
        for (const Value& b : blocks) rt::send(l, "ADDBLOCK"_sym, {b});
        return l;
    }
    static Value rule(double len, bool dotted, int pen, double from, rt::Array points, const char* symbar, bool feed,
                      bool draw) {
        return Value(rt::create("TBREPORTHZLINE"_sym, {Value(len), Value(dotted), Value(pen), Value(from), Value(points),
                                                       Value(rt::Symbol(symbar)), Value(feed), Value(draw)}));
    }
    // The stock statement of the file format's example: two pages.
    void stock_statement() {
        pages->ADDLINE({line({block(Value("Stock Statement"), 40, 3, "FONTLARGE")})});
        pages->ADDLINE({rule(80, false, 1, 0,
                             rt::Array{Value(rt::Array{Value(0), Value(0), Value("TLCBAR"_sym)}),
                                       Value(rt::Array{Value(79), Value(0), Value("TRCBAR"_sym)})},
                             "HZBAR", true, true)});
        pages->ADDLINE({line({block(Value("Cough Syrup"), 30, 1, "FONTNORMAL"),
                              block(Value("1,250.00"), 10, 2, "FONTNORMAL", Value::number(1250, 2))})});
        pages->ADDLINE({Value(rt::create("TBREPORTVSPACE"_sym, {Value(1), Value(0)}))});
        pages->ADDGRIDLINE({Value(rt::create(
            "TBREPORTGRIDLINE"_sym,
            {Value(false), Value(1), Value(rt::Array{Value(rt::Array{Value(0), Value(2), Value(80), Value(2)})})}))});
        pages->ADDPAGE({});
        pages->ADDLINE({line({block(Value("Tablets"), 30, 1, "FONTNORMAL"),
                              block(Value("42.00"), 10, 2, "FONTNORMAL", Value::number(42, 2))})});
    }
    Value page(int n) {
        pages->set_CURRENTPAGENO(Value(n));
        return pages->OCURRENTPAGE;
    }
    // The blocks' texts of a text line.
    static std::vector<std::string> texts(const Value& l) {
        std::vector<std::string> out;
        for (const Value& b : obj<TBREPORTTEXTLINE>(l).blocks()) out.push_back(obj<TBREPORTTEXTBLOCK>(b).TEXTVALUE);
        return out;
    }
    std::string contents() { return testkit::read_file(path); }
    void rewrite(const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    size_t refusals() const {
        size_t n = 0;
        for (const auto& b : boxes.boxes) n += b.text.find("cannot be shown") != std::string::npos;
        return n;
    }
};

TEST_F(PageFile, AStockStatementIsWrittenLineByLineAndItsPagesReadBackInAnyOrder) {
    stock_statement();
    close();
    EXPECT_EQ(contents(),
              "\r\nZZPageNoZZ00001"
              "\r\nFONTLIST FONTVERYLARGE,FONTLARGE,FONTMEDIUM,FONTNORMAL,FONTSMALL,FONTVERYSMALL,FONTVERYLARGEUL,"
              "FONTLARGEUL,FONTMEDIUMUL,FONTNORMALUL,FONTSMALLUL,FONTVERYSMALLUL,"
              "\r\nTL1,15,C,Stock Statement,40.00,3,2,,"
              "\r\nHL9,80.00,F,1,0.00,HZBAR,T,T,2,3,0.00,0.00,TLCBAR,79.00,0.00,TRCBAR,"
              "\r\nTL2,11,C,Cough Syrup,30.00,1,4,,8,N,1,250.00,10.00,2,4,,"
              "\r\nVS2,1,0.00,"
              "\r\nGL4,F,1,1,4,0.00,2.00,80.00,2.00,"
              "\r\nZZPageNoZZ00002"
              "\r\nTL2,7,C,Tablets,30.00,1,4,,5,N,42.00,10.00,2,4,,");
    EXPECT_EQ(pages->TOTALPAGE, 2);

    // The closed file is opened again for reading; page 2 before page 1.
    const Value p2 = page(2);
    ASSERT_EQ(obj<TBREPORTONEPAGE>(p2).ALINES.size(), 1u);
    EXPECT_EQ(texts(obj<TBREPORTONEPAGE>(p2).ALINES.get(1)), (std::vector<std::string>{"Tablets", "42.00"}));
    EXPECT_EQ(obj<TBREPORTONEPAGE>(p2).PAGENO, 2);

    const TBREPORTONEPAGE& p1 = obj<TBREPORTONEPAGE>(page(1));
    ASSERT_EQ(p1.ALINES.size(), 4u);
    EXPECT_EQ(p1.ALINES.get(1).object_value()->class_name(), "TBREPORTTEXTLINE"_sym);
    EXPECT_EQ(p1.ALINES.get(2).object_value()->class_name(), "TBREPORTHZLINE"_sym);
    EXPECT_EQ(p1.ALINES.get(4).object_value()->class_name(), "TBREPORTVSPACE"_sym);
    EXPECT_EQ(p1.AGRIDLINES.size(), 1u);
    EXPECT_TRUE(p1.ABITMAPS.empty());
    const auto& title = obj<TBREPORTTEXTBLOCK>(obj<TBREPORTTEXTLINE>(p1.ALINES.get(1)).blocks().get(1));
    EXPECT_EQ(title.FONTNAME.symbol_value(), "FONTLARGE"_sym);
    EXPECT_EQ(title.FONTFACE, "Times New Roman");
    EXPECT_EQ(title.ALIGNMENT, 3);
    EXPECT_DOUBLE_EQ(title.CHRS, 40);
    // A number's text with a comma keeps the fields behind it in place.
    const auto& amount = obj<TBREPORTTEXTBLOCK>(obj<TBREPORTTEXTLINE>(p1.ALINES.get(3)).blocks().get(2));
    EXPECT_EQ(amount.TEXTVALUE, "1,250.00");
    ASSERT_TRUE(amount.VALUE.is_number());
    EXPECT_DOUBLE_EQ(amount.VALUE.number_value(), 1250);
    EXPECT_EQ(amount.ALIGNMENT, 2);
    const auto& hz = obj<TBREPORTHZLINE>(p1.ALINES.get(2));
    ASSERT_EQ(hz.BARPOINTARR.size(), 2u);
    EXPECT_EQ(hz.BARPOINTARR.get(2).array_value().get(3).symbol_value(), "TRCBAR"_sym);
    EXPECT_DOUBLE_EQ(hz.BARPOINTARR.get(2).array_value().get(1).number_value(), 79);
    EXPECT_EQ(hz.SYMBAR.symbol_value(), "HZBAR"_sym);
    // Out of range selects page 1.
    for (int n : {0, 3}) {
        pages->set_CURRENTPAGENO(Value(n));
        EXPECT_EQ(pages->CURRENTPAGENO(), 1) << n;
        EXPECT_EQ(obj<TBREPORTONEPAGE>(pages->OCURRENTPAGE).ALINES.size(), 4u) << n;
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PageFile, EveryElementKindAndValueTypeComesBackThroughAPageSetThatFindsThePagesByScanning) {
    const int32_t day = rt::ctod("15/04/2024");
    pages->ADDLINE({line({block(Value("15/04/2024"), 10, 1, "FONTSMALL", Value::date(day)),
                          block(Value("Y"), 2, 1, "FONTCONTINUE", Value(true)),
                          block(Value("BATCH"), 6, 3, "FONTNORMAL", Value("BATCH"_sym)),
                          nil_value(block(Value(" "), 3, 1, "FONTNORMAL")),
                          block(Value(""), 5, 4, "FONTNORMALUL", Value(""), Value(std::string(1, char(196)))),
                          block(Value("A-1"), 4, 1, "FONTHUGE", Value(rt::Array{Value(1)}), Value(",")),
                          block(Value("two\r\nlines"), 12, 1, "FONTNORMAL")})});
    // Bar points as the column list gives them: count and width, the kind
    // is the rule's own.
    pages->ADDLINE({rule(60, true, 2, 4, rt::Array{Value(rt::Array{Value(1), Value(20)}), Value(rt::Array{Value(2), Value(40)})},
                         "PLUSBAR", false, false)});
    pages->ADDLINE({rule(60, false, 1, 0, rt::Array(), "BAR", true, true)});
    pages->ADDBITMAP({Value(rt::create("TBREPORTBITMAP"_sym, {Value(0), Value(0), Value(2), Value(10), Value(),
                                                               Value("BmpTbADD")}))});
    pages->ADDIMAGE({Value(rt::create("TBREPORTIMAGE"_sym, {Value(0), Value(60), Value(4), Value(78),
                                                             Value("C:\\KN\\Logo, Main\\logo.bmp")}))});
    pages->ADDPAGE({});
    pages->ADDPAGE({});  // an empty page: its tag is followed by the next tag
    pages->ADDPAGE({});
    pages->ADDLINE({Value(rt::create("TBREPORTVSPACE"_sym, {Value(3), Value(2.5)}))});
    close();
    EXPECT_NE(contents().find("\r\nHL9,60.00,F,1,0.00,BAR,T,T,0,3,\r\n"), std::string::npos);
    EXPECT_NE(contents().find("\r\nBM6,0.00,0.00,2.00,10.00,,BmpTbADD,"), std::string::npos);

    // A new page set for the finished file, as a later step would make.
    auto reader = rt::ref_cast<TBREPORTPAGESET>(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
    reader->TOTALPAGE = 4;
    reader->set_CURRENTPAGENO(Value(4));
    const auto& p4 = obj<TBREPORTONEPAGE>(reader->OCURRENTPAGE);
    ASSERT_EQ(p4.ALINES.size(), 1u);
    EXPECT_EQ(obj<TBREPORTVSPACE>(p4.ALINES.get(1)).NLINES, 3);
    EXPECT_DOUBLE_EQ(obj<TBREPORTVSPACE>(p4.ALINES.get(1)).BALANCELINES, 2.5);
    reader->set_CURRENTPAGENO(Value(3));
    EXPECT_TRUE(obj<TBREPORTONEPAGE>(reader->OCURRENTPAGE).ALINES.empty());
    EXPECT_EQ(reader->AFONTNAMELIST.size(), 12u);
    EXPECT_EQ(reader->AFONTNAMELIST.get(12).symbol_value(), "FONTVERYSMALLUL"_sym);

    reader->set_CURRENTPAGENO(Value(1));
    const auto& p1 = obj<TBREPORTONEPAGE>(reader->OCURRENTPAGE);
    ASSERT_EQ(p1.ALINES.size(), 3u);
    const rt::Array blocks = obj<TBREPORTTEXTLINE>(p1.ALINES.get(1)).blocks();
    ASSERT_EQ(blocks.size(), 7u);
    auto b = [&](size_t i) -> const TBREPORTTEXTBLOCK& { return obj<TBREPORTTEXTBLOCK>(blocks.get(i)); };
    ASSERT_TRUE(b(1).VALUE.is_date());
    EXPECT_EQ(b(1).VALUE.date_value(), day);
    EXPECT_EQ(b(1).FONTNAME.symbol_value(), "FONTSMALL"_sym);
    EXPECT_TRUE(rt::is_true(b(2).VALUE));
    EXPECT_EQ(b(2).FONTNAME.symbol_value(), "FONTCONTINUE"_sym);
    EXPECT_EQ(b(3).VALUE.symbol_value(), "BATCH"_sym);
    EXPECT_TRUE(b(4).VALUE.is_nil());
    EXPECT_EQ(b(4).TEXTVALUE, " ");
    EXPECT_EQ(b(5).TEXTVALUE, "");
    EXPECT_EQ(b(5).ALIGNMENT, 4);
    EXPECT_EQ(b(5).FONTNAME.symbol_value(), "FONTNORMALUL"_sym);
    EXPECT_EQ(b(5).BARCHR, std::string(1, char(196)));
    // A font the table does not hold reads back as the font before; a
    // comma bar stays a (dotted) bar; an array value comes back as its text.
    EXPECT_EQ(b(6).FONTNAME.symbol_value(), "FONTCONTINUE"_sym);
    EXPECT_EQ(b(6).FONTFACE, "Times New Roman");
    EXPECT_EQ(b(6).BARCHR, "|");
    EXPECT_EQ(b(6).VALUE.string_value(), "A-1");
    EXPECT_EQ(b(7).TEXTVALUE, "two  lines");
    const auto& bars = obj<TBREPORTHZLINE>(p1.ALINES.get(2));
    EXPECT_TRUE(bars.DOTTED);
    EXPECT_EQ(bars.PEN, 2);
    EXPECT_DOUBLE_EQ(bars.CHRFROM, 4);
    EXPECT_FALSE(bars.LINEFEEDFLAG);
    EXPECT_FALSE(bars.DRAWLINE);
    ASSERT_EQ(bars.BARPOINTARR.size(), 2u);
    EXPECT_EQ(bars.BARPOINTARR.get(1).array_value().get(3).symbol_value(), "PLUSBAR"_sym);
    EXPECT_DOUBLE_EQ(bars.BARPOINTARR.get(2).array_value().get(2).number_value(), 40);
    EXPECT_TRUE(obj<TBREPORTHZLINE>(p1.ALINES.get(3)).BARPOINTARR.empty());
    ASSERT_EQ(p1.ABITMAPS.size(), 1u);
    EXPECT_EQ(obj<TBREPORTBITMAP>(p1.ABITMAPS.get(1)).CRESID, "BmpTbADD");
    EXPECT_TRUE(obj<TBREPORTBITMAP>(p1.ABITMAPS.get(1)).OBITMAP.is_object());
    ASSERT_EQ(p1.AIMAGES.size(), 1u);
    EXPECT_EQ(obj<TBREPORTIMAGE>(p1.AIMAGES.get(1)).IFILE, "C:\\KN\\Logo, Main\\logo.bmp");
    EXPECT_DOUBLE_EQ(obj<TBREPORTIMAGE>(p1.AIMAGES.get(1)).C2, 78);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(PageFile, ThePrintersPagesStayInMemoryAndNoFileIsWritten) {
    close();
    rewrite("");
    report->PRINTOPT = 2;
    pages->REINIT({});
    const Value first = pages->OCURRENTPAGE;
    const Value row = line({block(Value("Cough Syrup"), 30, 1, "FONTNORMAL")});
    pages->ADDLINE({row});
    pages->ADDPAGE({});
    pages->ADDLINE({line({block(Value("Tablets"), 30, 1, "FONTNORMAL")})});
    EXPECT_EQ(contents(), "");
    pages->set_CURRENTPAGENO(Value(1));
    EXPECT_EQ(pages->OCURRENTPAGE.object_value(), first.object_value());
    EXPECT_EQ(obj<TBREPORTONEPAGE>(first).ALINES.get(1).object_value(), row.object_value());
}

// A stock statement whose file is changed after it was written; the page
// set that wrote it (its page index taken while writing) or a new one.
struct Damage {
    const char* what;
    std::string (*change)(std::string);
    bool new_reader;
    int refused_page;  // the page refused
    bool other_whole;  // the other page still reads whole
};

std::string replace(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture text not found: " + from);
    return s.replace(at, from.size(), to);
}

TEST_F(PageFile, ADamagedOrCutFileIsRefusedPageByPageNotDrawnWithGarbage) {
    const Damage cases[] = {
        {"cut inside the last line", [](std::string s) { return s.substr(0, s.size() - 12); }, false, 2, true},
        {"cut behind a line's code", [](std::string s) { return s.substr(0, s.rfind("TL2,") + 2); }, false, 2, true},
        {"cut before the last tag", [](std::string s) { return s.substr(0, s.find("\r\nZZPageNoZZ00002")); }, false, 2, true},
        {"cut inside page 1", [](std::string s) { return s.substr(0, s.find("\r\nVS2")); }, false, 1, false},
        {"block count not a number", [](std::string s) { return replace(s, "TL2,11", "TLx,11"); }, true, 1, true},
        {"text longer than its line", [](std::string s) { return replace(s, "TL1,15,C", "TL1,95,C"); }, true, 1, true},
        {"fewer blocks than counted", [](std::string s) { return replace(s, "TL2,7,C", "TL3,7,C"); }, true, 2, true},
        {"number field not a number", [](std::string s) { return replace(s, "VS2,1,0.00", "VS2,1,0.0x"); }, true, 1, true},
        {"bytes lost inside page 1",
         [](std::string s) { return replace(s, "Stock Statement,40.00,3,2,,\r\n", "Stock"); }, true, 1, true},
        // The index the writer kept no longer meets the tags: refused too.
        {"bytes lost, the writer's index", [](std::string s) { return replace(s, "Cough Syrup", "Cough"); }, false, 2, false},
        {"a tag lost (index rebuilt)", [](std::string s) { return replace(s, "ZZPageNoZZ00001", "ZZPageNoZZ0000"); }, true, 1, true},
    };
    const std::string good = [&] {
        stock_statement();
        close();
        return contents();
    }();
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        rewrite(d.change(good));
        boxes.boxes.clear();
        auto reader = pages;
        if (d.new_reader) {
            reader = rt::ref_cast<TBREPORTPAGESET>(rt::create("TBREPORTPAGESET"_sym, {Value(report.get())}));
            reader->TOTALPAGE = 2;
        }
        reader->set_CURRENTPAGENO(Value(d.refused_page));
        EXPECT_EQ(refusals(), 1u);
        const auto& p = obj<TBREPORTONEPAGE>(reader->OCURRENTPAGE);
        EXPECT_TRUE(p.ALINES.empty() && p.AGRIDLINES.empty());
        reader->set_CURRENTPAGENO(Value(3 - d.refused_page));
        EXPECT_EQ(refusals(), d.other_whole ? 1u : 2u);
        EXPECT_EQ(obj<TBREPORTONEPAGE>(reader->OCURRENTPAGE).ALINES.empty(), !d.other_whole);
    }
    // Text of another kind between the pages (a closing text) is not an
    // element and does not spoil the page.
    rewrite(good + "\r\nEnd of report\r\n");
    boxes.boxes.clear();
    pages->set_CURRENTPAGENO(Value(2));
    EXPECT_EQ(refusals(), 0u);
    EXPECT_EQ(obj<TBREPORTONEPAGE>(pages->OCURRENTPAGE).ALINES.size(), 1u);
    // A closed file that is gone is told, not read.
    close();
    std::filesystem::remove(path);
    pages->set_CURRENTPAGENO(Value(1));
    EXPECT_EQ(refusals(), 1u);
}

TEST_F(PageFile, AFullDiskIsToldOnceAndLeavesNoPageFileBehind) {
    const std::string small = dir.file("small");
    std::filesystem::create_directories(small);
    if (geteuid() != 0 || mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a full disk is made with a 64 KB tmpfs, which needs root";
    struct Unmount {
        std::string at;
        // Detached at once even while a file is still open in it (a failed
        // assertion leaves the page file open until the fixture closes it).
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{small};
    // Each line written as it comes, and the lines gathered into larger
    // pieces (as a PDF run's page file writes them), where the piece that
    // finds the disk full is written at a page's end.
    for (const bool gathered : {false, true}) {
        SCOPED_TRACE(gathered ? "gathered" : "line by line");
        boxes.boxes.clear();
        close();
        open(small + "/REPTMP.PRN");
        if (gathered) {
            ASSERT_TRUE(rt::file_gather_writes(static_cast<int>(report->PTRHANDLE.number_value())));
        }
        for (int row = 0; row < 2000; ++row) {
            if (row % 60 == 0) pages->ADDPAGE({});
            pages->ADDLINE({line({block(Value("Paracetamol 500 mg strip of ten"), 40, 1, "FONTNORMAL"),
                                  block(Value("1,250.00"), 12, 2, "FONTNORMAL", Value::number(1250, 2))})});
        }
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_NE(boxes.boxes[0].text.find("REPTMP.PRN"), std::string::npos);
        EXPECT_NE(boxes.boxes[0].text.find("not complete"), std::string::npos);
        EXPECT_TRUE(pages->PAGEFILEFAILED());
        EXPECT_FALSE(std::filesystem::exists(small + "/REPTMP.PRN"));
        close();
        pages->set_CURRENTPAGENO(Value(1));
        EXPECT_EQ(refusals(), 1u);
        EXPECT_TRUE(obj<TBREPORTONEPAGE>(pages->OCURRENTPAGE).ALINES.empty());
    }
}

// A line's blocks each write their font's place in the report's list: the
// same as each block written alone, whatever font and face came before.
TEST_F(PageFile, EachBlockOfALineWritesItsOwnFontsPlace) {
    const Value courier = block(Value("B0042"), 8, 1, "FONTSMALL");
    obj<TBREPORTTEXTBLOCK>(courier).FONTFACE = "Courier New";
    const std::vector<Value> blocks = {
        block(Value("05/04"), 6, 1, "FONTSMALL"),        block(Value("S  000001"), 10, 1, "FONTSMALL"),
        block(Value("ORS SACHET"), 30, 1, "FONTNORMAL"), courier,
        block(Value("12"), 6, 2, "FONTCONTINUE"),        block(Value("Bill 77"), 20, 1, "FONTSMALL"),
        block(Value("TOTAL"), 20, 1, "FONTLARGE")};
    Value l(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
    std::string alone = "TL" + std::to_string(blocks.size()) + ",";
    std::vector<std::string> places;  // the sixth field of each block
    for (const Value& b : blocks) {
        rt::send(l, "ADDBLOCK"_sym, {b});
        reports::PageFileWriter w{Value(report.get())};
        obj<TBREPORTTEXTBLOCK>(b).write(w);
        alone += w.line();
        std::string_view rest = w.line();
        for (int i = 0; i < 5; ++i) rest.remove_prefix(rest.find(',') + 1);
        places.emplace_back(rest.substr(0, rest.find(',')));
    }
    reports::PageFileWriter together{Value(report.get())};
    obj<TBREPORTTEXTLINE>(l).write(together);
    EXPECT_EQ(together.line(), alone);
    // The places differ by font and by face: the small font in another face
    // is not in the list.
    EXPECT_EQ(places[0], places[1]);
    EXPECT_NE(places[0], places[2]);
    EXPECT_NE(places[0], places[3]);
    EXPECT_EQ(places[3], "0");
    EXPECT_EQ(places[4], "0");
    EXPECT_EQ(places[5], places[0]);
    EXPECT_NE(places[6], places[2]);
}

}  // namespace

// Widths and positions are written with two decimals as the C library's
// "%.2f" writes them (halves and near-halves of a cent included), a
// negative zero as "0.00".
TEST(PageFileNumbers, TwoDecimalsAreWrittenAsPrintfWritesThem) {
    auto printed = [](double d) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.2f", d);
        return std::string(buf) == "-0.00" ? std::string("0.00") : std::string(buf);
    };
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.005,
                                  0.015,
                                  0.025,
                                  1.005,
                                  2.675,
                                  -2.675,
                                  0.125,
                                  -0.125,
                                  0.004999,
                                  -0.004,
                                  99.995,
                                  1e15 + 0.5,
                                  123456789.125,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity()};
    for (int i = -20000; i <= 20000; ++i) values.push_back(i / 1000.0);
    for (int i = -3000; i <= 3000; ++i) values.push_back(i / 64.0 + i / 7.0);
    // Print widths in compressed and elite type, and values beside the
    // size up to which hundredths are rounded without the general writer.
    for (int i = 0; i <= 3000; ++i) {
        values.push_back(i / 1.7);
        values.push_back(i / 1.7 / 1.2);
    }
    for (double d : {999999999999.995, 999999999999.985, 1e12 - 0.005, 1e12, 1e12 + 0.125, -999999999999.995})
        values.push_back(d);
    std::mt19937_64 random(59);
    std::uniform_real_distribution<double> any(-1e7, 1e7);
    for (int i = 0; i < 20000; ++i) values.push_back(any(random));
    for (double d : values) ASSERT_EQ(reports::real_text(d), printed(d)) << d;
    // A line's field of two decimals is the same text and its comma.
    reports::PageFileWriter w{Value()};
    for (double d : values) {
        w.line().clear();
        w.real(d);
        ASSERT_EQ(w.line(), printed(d) + ",") << d;
    }
    for (int64_t n : {int64_t{0}, int64_t{-1}, int64_t{7}, int64_t{1234567}, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max()}) {
        w.line().clear();
        w.whole(n);
        EXPECT_EQ(w.line(), std::to_string(n) + ",");
    }
}

// Number fields read back as the C library reads them (blanks around them
// allowed, a sign, a bare point, an exponent, a number past the range),
// and what it does not read marks the line damaged; every width the
// writer writes reads back to the value written.
TEST(PageFileNumbers, FieldsAreReadAsTheCLibraryReadsThem) {
    struct Whole {
        const char* field;
        int64_t n;
        bool damaged;
    };
    const Whole wholes[] = {{"12,", 12, false},
                            {"  12 ,", 12, false},
                            {"-7,", -7, false},
                            {"+5,", 5, false},
                            {"007,", 7, false},
                            {"-0,", 0, false},
                            {"99999999999999999999,", std::numeric_limits<long long>::max(), false},
                            {"123456789012345678,", 123456789012345678, false},
                            {"-123456789012345678,", -123456789012345678, false},
                            {",", 0, true},
                            {"-,", 0, true},
                            {"1 2,", 0, true},
                            {"12a,", 0, true},
                            {"1.5,", 0, true},
                            {"12", 0, true}};
    for (const Whole& c : wholes) {
        reports::PageFileFields f(c.field);
        EXPECT_EQ(f.whole(), c.n) << c.field;
        EXPECT_EQ(f.damaged(), c.damaged) << c.field;
    }
    struct Real {
        const char* field;
        double d;
        bool damaged;
    };
    const Real reals[] = {{"12.50,", 12.5, false},
                          {" 0.10 ,", 0.1, false},
                          {"-3.25,", -3.25, false},
                          {"40,", 40, false},
                          {".5,", 0.5, false},
                          {"-.5,", -0.5, false},
                          {"2.,", 2, false},
                          {"+2.25,", 2.25, false},
                          {"1e3,", 1000, false},
                          {"0x10,", 16, false},
                          {"inf,", 0, true},
                          {"nan,", 0, true},
                          {"1.2.3,", 0, true},
                          {"-,", 0, true},
                          {".,", 0, true},
                          {"1e999,", 0, true},
                          {",", 0, true},
                          // Fifteen digits and sixteen: the nearest double either way.
                          {"123456789012.345,", 123456789012.345, false},
                          {"-1234567890123.456,", -1234567890123.456, false},
                          {"0.000000000000001,", 0.000000000000001, false},
                          {"9007199254740993,", 9007199254740993.0, false}};
    for (const Real& c : reals) {
        reports::PageFileFields f(c.field);
        EXPECT_EQ(f.real(), c.d) << c.field;
        EXPECT_EQ(f.damaged(), c.damaged) << c.field;
    }
    reports::PageFileFields zero("-0.00,");
    EXPECT_TRUE(std::signbit(zero.real()));
    std::mt19937_64 random(59);
    std::uniform_real_distribution<double> any(-1e9, 1e9);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = reports::real_text(i < 10000 ? i / 100.0 : any(random));
        const std::string line = text + ",";
        reports::PageFileFields f(line);
        ASSERT_EQ(f.real(), std::strtod(text.c_str(), nullptr)) << text;
        ASSERT_FALSE(f.damaged());
    }
}

// An amount's cell reads back to the value the C library reads from its
// digits without the blanks and thousands separators, with the places
// after its point as its decimals: amounts as the reports print them, and
// texts that are not plain numbers.
TEST_F(PageFile, AnAmountsCellReadsBackAsTheCLibraryReadsItsDigits) {
    std::vector<std::string> texts = {"               43.50 ",
                                      "1,250.00",
                                      "  -1,250.00",
                                      "-0.00",
                                      "  -7",
                                      "12",
                                      "5.",
                                      "-.5",
                                      ".",
                                      "-",
                                      "",
                                      "   ",
                                      "43.50Dr",
                                      "1e3",
                                      "0x10",
                                      "12-",
                                      "123456789012345.5",
                                      "1234567890123456.5",
                                      "2147483647",
                                      "-2147483648",
                                      "99999999999999",
                                      "0.1",
                                      "  0.30000000000000004  "};
    std::mt19937_64 random(61);
    std::uniform_int_distribution<int64_t> cents(-100000000000, 100000000000);
    for (int i = 0; i < 5000; ++i) {
        char t[40];
        std::snprintf(t, sizeof t, "%20.2f ", static_cast<double>(cents(random)) / 100.0);
        texts.push_back(t);
    }
    for (const std::string& text : texts) {
        const std::string line = std::to_string(text.size()) + ",N," + text + ",10.00,2,0,,";
        reports::PageFileFields f(line);
        const rt::Ref<TBREPORTTEXTBLOCK> b = TBREPORTTEXTBLOCK::read(Value(report.get()), f);
        ASSERT_TRUE(b) << text;
        std::string digits;
        for (char c : text)
            if (c != ',' && c != ' ') digits += c;
        const size_t dot = digits.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(digits.size() - dot - 1);
        const double d = std::strtod(digits.c_str(), nullptr);
        const Value& v = b->VALUE;
        if (decimals == 0 && std::fabs(d) < 2147483647.0) {
            ASSERT_TRUE(v.is_long()) << text;
            EXPECT_EQ(v.number_value(), static_cast<int32_t>(d)) << text;
        } else {
            ASSERT_TRUE(v.is_float()) << text;
            EXPECT_EQ(v.number_value(), d) << text;
            EXPECT_EQ(std::signbit(v.number_value()), std::signbit(d)) << text;
            EXPECT_EQ(v.decimals(), decimals) << text;
        }
        EXPECT_EQ(b->TEXTVALUE, text);
    }
}

// A text block's fields read back as the page file's field readers read
// them one by one: the writer's own forms, which are read in one pass, and
// forms it does not write (blanks around numbers, long numbers, widths
// without a point or with nothing after it, a blank or a longer bar,
// signs), which are read field by field; a damaged block is refused.
TEST_F(PageFile, ABlocksFieldsReadBackAsEachFieldReadsAlone) {
    const std::vector<std::string> blocks = {"12,C,Page No.1   ,12.00,1,4,,",
                                             "41,C,Party                                    ,41.00,1,0,,",
                                             "11,N,   1,234.50,11.00,2,0,\xB3,",
                                             "3,C,abc,0.59,3,12,|,",
                                             "0,C,,8.00,1,0,,",
                                             "5,D,01/04,7,1,0,,",
                                             "2,C,ab,7.,1,0,,",
                                             "2,C,ab, 7.25 ,1,0,,",
                                             "2,C,ab,123456789012.345,1,0,,",
                                             "2,C,ab,1234567890123456.5,1,0,,",
                                             "2,C,ab,0.000000000000001,1,0,,",
                                             "2,C,ab,7.25,007,0003,,",
                                             "2,C,ab,7.25, 2,1,,",
                                             "2,C,ab,7.25,1,-1,,",
                                             "2,C,ab,7.25,1,123456789012345678,,",
                                             "2,C,ab,7.25,1,1234567890123456789,,",
                                             "2,C,ab,7.25,1,0, ,",
                                             "2,C,ab,7.25,1,0,\t,",
                                             "2,C,ab,7.25,1,0, | ,",
                                             "2,C,ab,7.25,1,0,||,",
                                             "2,C,ab,-7.25,1,0,,",
                                             "2,C,ab,+7.25,1,0,,",
                                             " 2,C,ab,7.25,1,0,,",
                                             "+2,C,ab,7.25,1,0,,",
                                             "2,C,a,b,7.25,1,0,,",
                                             "2,C,a,7.25,1,0,,",
                                             "2,,ab,7.25,1,0,,",
                                             "2,CC,ab,7.25,1,0,,",
                                             "-2,C,ab,7.25,1,0,,",
                                             "2,C,ab,x,1,0,,",
                                             "2,C,ab,7.25,1,0,",
                                             "2,C,ab,7.25,1,0",
                                             "123456789012345678901,C,ab,7.25,1,0,,"};
    for (const std::string& block : blocks)
        for (const std::string& after : {std::string(), std::string("1,C,x,1.00,1,0,,")}) {
            const std::string line = block + after;
            SCOPED_TRACE(line);
            reports::PageFileFields each(line);
            const int64_t length = each.whole();
            const std::string_view letter = each.field();
            if (letter.size() != 1 || length < 0) each.damage();
            std::string text;
            double width = 0;
            int64_t align = 0;
            std::string bar;
            if (!each.damaged()) {
                text = std::string(each.counted(static_cast<size_t>(length)));
                width = each.real();
                align = each.whole();
                each.whole();
                bar = each.trimmed();
            }
            reports::PageFileFields f(line);
            const rt::Ref<TBREPORTTEXTBLOCK> b = TBREPORTTEXTBLOCK::read(Value(report.get()), f);
            ASSERT_EQ(static_cast<bool>(b), !each.damaged());
            if (!b) continue;
            EXPECT_EQ(f.rest(), each.rest());
            EXPECT_FALSE(f.damaged());
            EXPECT_EQ(b->TEXTVALUE, text);
            EXPECT_EQ(b->CHRS, width);
            EXPECT_EQ(b->ALIGNMENT, align == 0 ? 1 : align);
            EXPECT_EQ(b->BARCHR, bar);
        }
}

// The report's working line, once it has gone to the page file, serves as
// the next working line only when nothing else holds it: a line the
// report's code keeps keeps its cells, and the file gets every row once, in
// order, each on a line of its own.
TEST_F(PageFile, AWrittenWorkingLineServesAgainOnlyWhenNothingElseHoldsIt) {
    report->OPAGE = Value(pages);
    report->OLINE = Value(rt::create("TBREPORTTEXTLINE"_sym, {Value(report.get())}));
    report->LSETPRINTON = true;
    report->NCHECKPAGESKIP = 1;  // the page-end test is not this test's
    // The printer the lines are measured on, with the report's fonts.
    report->OPRINTER = Value(rt::create("TBPRINTER"_sym, {Value(report.get())}));
    rt::send(*report, "__ADDFONTSTOPLOTTER"_sym, {report->OPRINTER});
    auto row = [&](const char* text) { rt::send(*report, "QOUTROW"_sym, {Value(text), Value(20)}); };
    row("ALPHA");
    row("BETA");
    const Value held = report->OLINE;  // the line of BETA, kept by the report's code
    for (const char* t : {"GAMMA", "DELTA", "EPSILON", "ZETA"}) row(t);
    rt::send(*report, "__ADDTEXTLINE"_sym);
    close();

    EXPECT_EQ(obj<TBREPORTTEXTLINE>(held).TOTALBLOCKS, 1);
    EXPECT_EQ(texts(held), std::vector<std::string>{"BETA"});
    EXPECT_NE(report->OLINE.object_value(), held.object_value());
    EXPECT_EQ(obj<TBREPORTTEXTLINE>(report->OLINE).TOTALBLOCKS, 0) << "the working line begins empty";
    EXPECT_EQ(report->LINECOUNT, 6);

    const Value p = page(1);
    std::vector<std::vector<std::string>> rows;
    for (const Value& l : obj<TBREPORTONEPAGE>(p).ALINES) rows.push_back(texts(l));
    const std::vector<std::vector<std::string>> want = {{"ALPHA"}, {"BETA"},    {"GAMMA"},
                                                        {"DELTA"}, {"EPSILON"}, {"ZETA"}};
    EXPECT_EQ(rows, want);
    EXPECT_EQ(refusals(), 0u);
}
