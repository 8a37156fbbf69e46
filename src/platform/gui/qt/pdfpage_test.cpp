// The program's own PDF writer against Qt's: the same pages drawn through
// both must read back to the same words at the same places (poppler's
// pdftotext -bbox) and render to the same pixels (pdftoppm).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <QImage>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/gui/barfont.h"
#include "platform/gui/canvas.h"
#include "platform/gui/model.h"
#include "platform/gui/printer.h"
#include "platform/gui/qt/pdffile.h"
#include "platform/gui/qt/qt_internal.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/runtime/functions.h"

using namespace gui;

namespace {

std::string output_of(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    return out;
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The words and their boxes, without the file's title and dates.
std::string words_of(const std::string& pdf) {
    std::istringstream in(output_of("pdftotext -bbox '" + pdf + "' - 2>&1"));
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("<meta") == std::string::npos && line.find("<title") == std::string::npos) out += line + "\n";
    return out;
}

struct Word {
    std::string text;
    double box[4];
};

std::vector<Word> parse_words(const std::string& bbox) {
    std::vector<Word> out;
    for (size_t at = bbox.find("<word "); at != std::string::npos; at = bbox.find("<word ", at + 1)) {
        Word w{};
        const char* names[] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
        for (int k = 0; k < 4; ++k) w.box[k] = std::atof(bbox.c_str() + bbox.find(names[k], at) + 6);
        const size_t from = bbox.find('>', at) + 1;
        w.text = bbox.substr(from, bbox.find("</word>", from) - from);
        out.push_back(w);
    }
    return out;
}

// Every face poppler's pdffonts lists for the file: embedded, a subset
// (its name after a tag of six capitals and a plus sign, its own in the
// file) and with a ToUnicode map.
void expect_every_face_a_subset(const std::string& pdf) {
    std::istringstream in(output_of("pdffonts '" + pdf + "' 2>&1"));
    std::string line;
    std::vector<std::string> tags;
    int faces = 0;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2 || line.empty()) continue;
        ++faces;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        ASSERT_GE(w.size(), 7u) << line;
        // The name, its kind (one word or more), then emb sub uni and the object.
        EXPECT_EQ(w[w.size() - 5], "yes") << "not embedded: " << line;
        EXPECT_EQ(w[w.size() - 4], "yes") << "not a subset: " << line;
        EXPECT_EQ(w[w.size() - 3], "yes") << "no ToUnicode map: " << line;
        const std::string& name = w[0];
        ASSERT_GT(name.size(), 7u) << line;
        EXPECT_EQ(name[6], '+') << line;
        for (size_t k = 0; k < 6; ++k) EXPECT_TRUE(name[k] >= 'A' && name[k] <= 'Z') << line;
        tags.push_back(name.substr(0, 6));
    }
    EXPECT_GT(faces, 0) << pdf;
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end()) << "two subsets share a tag in " << pdf;
}

// Each page rendered in grey, as bytes.
std::vector<std::string> pictures_of(const std::string& pdf, int pages) {
    const std::string stem = pdf + "-page";
    output_of("pdftoppm -r 120 -gray '" + pdf + "' '" + stem + "' 2>&1");
    std::vector<std::string> out;
    for (int p = 1; p <= pages; ++p) {
        std::string name = stem + "-" + std::to_string(p) + ".pgm";
        out.push_back(file_bytes(name));
        std::remove(name.c_str());
    }
    return out;
}

struct PdfWriterTest : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        Model::reset(qtgui::make_qt_backend());
        dir = ::testing::TempDir() + "vrq-pdfw-" + std::to_string(::getpid()) + "-";
    }
    void TearDown() override { Model::reset(make_headless_backend()); }

    // The same pages through Qt's PDF device and through the own writer.
    void both(const PrinterSettings& base, int pages, const std::function<void(Canvas&, int)>& draw) {
        for (int own = 0; own < 2; ++own) {
            PrinterSettings p = base;
            p.port = dir + (own ? "own.pdf" : "qt.pdf");
            std::unique_ptr<PrintTarget> t = own ? qtgui::open_print_target(p) : qtgui::open_qt_print_target(p);
            ASSERT_TRUE(t->begin_document("Pages"));
            for (int page = 1; page <= pages; ++page) {
                draw(t->begin_page(), page);
                t->end_page();
            }
            EXPECT_TRUE(t->end_document());
        }
    }
    void expect_same(int pages, int max_shade = 0) {
        const std::string qt = dir + "qt.pdf", own = dir + "own.pdf";
        const std::string qt_words = words_of(qt), own_words = words_of(own);
        EXPECT_NE(qt_words.find("<word"), std::string::npos);
        // The same words in the same order, their boxes equal to the last
        // digit but one (Qt cuts a text item's starting place after nine
        // digits; the own writer's items of other scripts may start
        // elsewhere in the line by a millionth of a point).
        const std::vector<Word> qw = parse_words(qt_words), ow = parse_words(own_words);
        ASSERT_EQ(qw.size(), ow.size()) << own_words;
        for (size_t i = 0; i < qw.size(); ++i) {
            EXPECT_EQ(qw[i].text, ow[i].text);
            for (int k = 0; k < 4; ++k) EXPECT_NEAR(qw[i].box[k], ow[i].box[k], 2e-6) << qw[i].text;
        }
        expect_every_face_a_subset(own);
        const std::vector<std::string> a = pictures_of(qt, pages), b = pictures_of(own, pages);
        for (int p = 0; p < pages; ++p) {
            ASSERT_FALSE(a[p].empty());
            ASSERT_EQ(a[p].size(), b[p].size()) << "page " << p + 1;
            // Qt rebuilds each glyph's outline for its subset, the own writer
            // embeds the face's own: the edges of the glyphs shade a little
            // differently, nothing moves.
            int worst = 0;
            size_t off = 0;
            for (size_t i = 0; i < a[p].size(); ++i) {
                const int d = std::abs(static_cast<uint8_t>(a[p][i]) - static_cast<uint8_t>(b[p][i]));
                worst = std::max(worst, d);
                off += d > 8;
            }
            EXPECT_LT(off, a[p].size() / 5000) << "page " << p + 1;
            EXPECT_LE(worst, max_shade) << "page " << p + 1;
        }
        if (!::testing::Test::HasFailure()) {
            std::remove(qt.c_str());
            std::remove(own.c_str());
        }
    }
    // A job of the own writer on a file of the test's folder, begun.
    std::unique_ptr<PrintTarget> own_job(const std::string& file, const std::string& title) {
        PrinterSettings p;
        p.device = "PDF";
        p.port = dir + file;
        std::unique_ptr<PrintTarget> t = qtgui::open_print_target(p);
        EXPECT_TRUE(t->begin_document(title)) << p.port;
        return t;
    }
    std::string dir;
};

std::string code_page_text(int from, int to) {
    std::string s;
    for (int c = from; c < to; ++c) s += static_cast<char>(c);
    return s;
}

TEST_F(PdfWriterTest, ReportTextReadsBackAtTheSamePlaces) {
    PrinterSettings p;
    p.device = "PDF";
    p.border = 18;
    both(p, 2, [](Canvas& cv, int page) {
        const int h = cv.size().height;
        int y = h - 150;
        const std::vector<std::string> faces = {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"};
        const std::vector<std::string> texts = {
            "AVATAR To Yo fi fl ffi 1,234.56 Wally", "  Inner  blanks   and trailing  ",
            "Ledger A/c: 10-2034 (Dr) Rs. 9,99,999.00", code_page_text(32, 128), code_page_text(128, 176),
            code_page_text(176, 224), code_page_text(224, 256)};
        for (size_t f = 0; f < faces.size(); ++f)
            for (int pt : {7, 10, 13}) {
                FontSpec font{faces[f], pt};
                font.bold = (pt == 10) != (page == 2);
                font.italic = pt == 13;
                cv.set_font(font);
                // The second page changes colour from text to text.
                cv.set_text_color(page == 1 || pt == 10 ? 0 : 0x336699);
                const std::string& s = texts[(f * 3 + static_cast<size_t>(pt)) % texts.size()];
                cv.text({100 + static_cast<int>(f) * 7, y}, s);
                y -= cv.text_extent(s).height + 10;
            }
        // A register's cells: an amount after blanks wider than 1000 device
        // units, words between blanks, a cell of blanks alone.
        for (const char* face : {"Arial", "Times New Roman"}) {
            cv.set_font(FontSpec{face, 7});
            int x = 100;
            for (const std::string& s : {std::string(95, ' ') + "12,34,567.89", std::string("  SHREE  GANESH   "),
                                         std::string(12, ' '), std::string("-- ---- --")}) {
                cv.text({x, y}, s);
                x += cv.text_extent(s).width;
            }
            y -= cv.text_extent("X").height + 10;
        }
        // Turned, narrowed, underlined and struck out, and in device units.
        FontSpec turned{"Arial", 12};
        turned.angle = 900;
        cv.set_font(turned);
        cv.text({4000, 600}, "Turned up");
        FontSpec narrow{"Arial", 10};
        narrow.stretch = 80;
        cv.set_font(narrow);
        cv.text({100, 500}, "Narrowed to fit its cell 12,345.00");
        FontSpec lined{"Times New Roman", 11};
        lined.underline = true;
        cv.set_font(lined);
        cv.text({100, 400}, "Underlined heading");
        lined.underline = false;
        lined.strikeout = true;
        cv.set_font(lined);
        cv.text({2000, 400}, "Struck out");
        FontSpec cells{"Courier New", 0};
        cells.height = 100;
        cv.set_font(cells);
        cv.text({100, 250}, "Cell sized font");
        // A cell font narrowed to a character width: Qt stretches the face.
        cells.face = "Arial";
        cells.width = 30;
        cv.set_font(cells);
        cv.text({2000, 250}, "SHARMA MEDICAL AGENCIES");
    });
    expect_same(2, 32);
}

// The canvas's y axis goes up from the foot of the printable area: a text
// placed near its top reads back first, near the top of the sheet, and one
// near its foot last, near the foot (pdftotext's boxes count down from the
// top of the sheet).
TEST_F(PdfWriterTest, ATextPlacedHighStandsAtTheTopOfTheSheet) {
    const std::string file = dir + "axis.pdf";
    std::unique_ptr<PrintTarget> t = own_job("axis.pdf", "Axis");
    Canvas& cv = t->begin_page();
    cv.set_font(FontSpec{"Courier New", 10});
    const int h = cv.size().height, line = cv.text_extent("X").height;
    for (int i = 0; i < 3; ++i) cv.text({0, h - line * (i + 1)}, "Line" + std::to_string(i + 1));
    cv.text({0, 0}, "Foot");
    t->end_page();
    ASSERT_TRUE(t->end_document());
    std::vector<std::string> read;
    std::istringstream layout(output_of("pdftotext -layout '" + file + "' -"));
    for (std::string l; std::getline(layout, l);)
        if (l.find_first_not_of(" \f") != std::string::npos) read.push_back(l.substr(l.find_first_not_of(' ')));
    EXPECT_EQ(read, (std::vector<std::string>{"Line1", "Line2", "Line3", "Foot"}));
    const std::string boxes = words_of(file);
    const double sheet = std::atof(boxes.c_str() + boxes.find("height=\"") + 8);
    const std::vector<Word> w = parse_words(boxes);
    ASSERT_EQ(w.size(), 4u) << boxes;
    EXPECT_LT(w[0].box[1], sheet / 10) << boxes;
    EXPECT_LT(w[0].box[1], w[1].box[1]);
    EXPECT_LT(w[1].box[1], w[2].box[1]);
    EXPECT_GT(w[3].box[3], sheet * 9 / 10) << boxes;
    std::remove(file.c_str());
}

// A heading spaced out and a page number after its letter: the blanks
// between are shown, so each letter reads back as a word of its own (only
// set apart by their advance, a reader takes them for one word).
TEST_F(PdfWriterTest, LettersSpacedOutReadBackAsWordsOfTheirOwn) {
    const std::string file = dir + "spaced.pdf";
    std::unique_ptr<PrintTarget> t = own_job("spaced.pdf", "Spaced");
    Canvas& cv = t->begin_page();
    for (const char* face : {"Times New Roman", "Arial"}) {
        cv.set_font(FontSpec{face, 12});
        const int y = cv.size().height - (face[0] == 'T' ? 300 : 600);
        cv.text({2000, y}, "A M O U N T");
        cv.text({4000, y}, "P 2");
    }
    t->end_page();
    ASSERT_TRUE(t->end_document());
    const std::string words = words_of(file);
    for (const char* w : {">A</word>", ">M</word>", ">T</word>", ">P</word>", ">2</word>"}) {
        size_t n = 0;
        for (size_t at = words.find(w); at != std::string::npos; at = words.find(w, at + 1)) ++n;
        EXPECT_EQ(n, 2u) << w << "\n" << words;
    }
    std::remove(file.c_str());
}

// The page streams of a file, inflated.
std::vector<std::string> page_streams(const std::string& pdf) {
    const std::string bytes = file_bytes(pdf);
    std::vector<std::string> out;
    for (size_t at = bytes.find("stream\n"); at != std::string::npos; at = bytes.find("stream\n", at + 1)) {
        const size_t from = at + 7, to = bytes.find("endstream", from);
        if (to == std::string::npos) break;
        std::string inflated(1 << 22, '\0');
        uLongf size = static_cast<uLongf>(inflated.size());
        if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                       reinterpret_cast<const Bytef*>(bytes.data() + from), static_cast<uLong>(to - from)) == Z_OK) {
            inflated.resize(size);
            if (inflated.find("BT") != std::string::npos) out.push_back(inflated);
        }
        at = to;
    }
    return out;
}

// A fixed-pitch face narrowed to a character width (a text report's cells
// on a sheet): each text is one string, its blanks shown, and every word
// reads back at its column, as far from the first as its characters say.
TEST_F(PdfWriterTest, AFixedPitchFaceQtStretchesShowsATextInOneStringOnItsColumns) {
    const std::string file = dir + "pitch.pdf";
    std::unique_ptr<PrintTarget> t = own_job("pitch.pdf", "Pitch");
    Canvas& cv = t->begin_page();
    FontSpec cells{"Courier New", 0};
    cells.fixed_pitch = true;
    cells.height = 100;
    cells.width = 40;
    cv.set_font(cells);
    const std::string line = "Apr 18   S  -000015      Shree Medical Stores 738, Pune     Dr.      1007.24";
    const int h = cv.size().height;
    cv.text({200, h - 300}, line);
    cv.text({200, h - 420}, "Total");
    t->end_page();
    ASSERT_TRUE(t->end_document());
    const std::vector<std::string> pages = page_streams(file);
    ASSERT_EQ(pages.size(), 1u);
    size_t strings = 0;
    for (size_t at = pages[0].find(")Tj"); at != std::string::npos; at = pages[0].find(")Tj", at + 1)) ++strings;
    EXPECT_EQ(strings, 2u) << pages[0].substr(0, 2000);
    EXPECT_EQ(pages[0].find("Td <"), std::string::npos) << "drawn a glyph at a time:\n" << pages[0].substr(0, 2000);
    EXPECT_EQ(pages[0].find(")]TJ"), std::string::npos) << "moves between the glyphs:\n" << pages[0].substr(0, 2000);
    // The words of the first line at their columns: each as far from the
    // first word as the characters before it, to a thousandth of a point.
    // (the reader's order is its own: the line's words by their places)
    std::vector<Word> words = parse_words(words_of(file));
    ASSERT_FALSE(words.empty());
    const double top = std::min_element(words.begin(), words.end(), [](const Word& a, const Word& b) {
                           return a.box[1] < b.box[1];
                       })->box[1];
    words.erase(std::remove_if(words.begin(), words.end(), [&](const Word& w) { return w.box[1] > top + 1; }),
                words.end());
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.box[0] < b.box[0]; });
    std::vector<size_t> columns;
    for (size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos; at = line.find(' ', at))
        columns.push_back(at);
    ASSERT_EQ(columns.size(), words.size());
    const double pitch = (words.back().box[0] - words.front().box[0]) / static_cast<double>(columns.back());
    EXPECT_GT(pitch, 0);
    for (size_t k = 0; k < words.size(); ++k) {
        EXPECT_EQ(words[k].text, line.substr(columns[k], line.find(' ', columns[k]) - columns[k]));
        EXPECT_NEAR(words[k].box[0] - words.front().box[0], pitch * static_cast<double>(columns[k]), 1e-3)
            << words[k].text;
    }
    std::remove(file.c_str());
}

TEST_F(PdfWriterTest, RulesShapesPicturesAndBarsRenderTheSame) {
    const std::string picture = dir + "logo.png";
    QImage logo(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) logo.setPixel(x, y, qRgb(x * 6, y * 8, 128));
    ASSERT_TRUE(logo.save(QString::fromStdString(picture)));
    PrinterSettings p;
    p.device = "PDF";
    p.orientation = 2;
    both(p, 1, [&](Canvas& cv, int) {
        const int h = cv.size().height;
        // Texts between the rules and shapes, in colours of their own: each
        // shape is drawn in its own colours, never the text's.
        cv.set_font(FontSpec{"Arial", 9});
        for (int style = 0; style <= 5; ++style)
            for (int width : {1, 3, 8}) {
                cv.set_pen(0x0000FF * (style % 2) + 0x202020 * width, style, width);
                const int y = h - 100 - style * 120 - width * 20;
                cv.set_text_color(0x00A000 * (width % 2) + 0x990000 * (style % 2));
                cv.text({3100, y}, "Total   " + std::to_string(style * 10 + width));
                cv.line({100, y}, {3000, y});
            }
        cv.set_pen(0, 0, 2);
        cv.set_brush(0xFFFFFF, true);
        cv.rectangle({100, 600}, {900, 400});
        cv.set_text_color(0xFF0000);
        cv.text({1100, 1050}, "Carried over");
        cv.set_brush(0xCCEEFF, false);
        cv.rectangle({1100, 600}, {900, 400});
        cv.text({2100, 1050}, "Brought forward");
        cv.set_pen(0, 5, 1);
        cv.rectangle({2100, 600}, {900, 400});
        cv.set_pen(0x008000, 2, 3);
        cv.ellipse({3100, 600}, {900, 400});
        cv.set_brush(0x0080FF, false);
        cv.pie({4100, 600}, {800, 800}, {5000, 1000}, {4500, 1400});
        cv.bitmap({100, 1200}, {400, 300}, ResourceId{});
        cv.image({600, 1200}, {800, 600}, picture);
        cv.image({1500, 1200}, {400, 300}, dir + "no-such-picture.png");
        FontSpec bars{"Arial", 12};
        bars.ean13_bars = true;
        cv.set_font(bars);
        cv.set_text_color(0);
        cv.text({2200, 1200}, "8901234567897");
        FontSpec small{"Arial", 8};
        cv.set_font(small);
        cv.text({2200, 1100}, "8901234567897");
    });
    std::remove(picture.c_str());
    expect_same(1, 16);
}

// Widths taken from a face's glyph table are Qt's own: on the screen (the
// backend's measure) and on a page (the PDF canvas against Qt's painter).
TEST_F(PdfWriterTest, WidthsFromTheGlyphTablesAreQtsOwn) {
    std::vector<std::string> texts = {code_page_text(32, 128), code_page_text(128, 256), "AVATAR To Yo fi fl ffi",
                                      "  Inner  blanks  ", "Rs. 9,99,999.00 Dr", "L'ECOLE W.A.V.E. Ltd.", ""};
    unsigned seed = 7;
    for (int n = 0; n < 300; ++n) {
        std::string t;
        for (int k = 0; k < 1 + n % 23; ++k) {
            seed = seed * 1103515245 + 12345;
            t += static_cast<char>(32 + (seed >> 16) % 224);
        }
        texts.push_back(t);
    }
    PrinterSettings p;
    p.device = "PDF";
    p.port = dir + "widths.pdf";
    std::unique_ptr<PrintTarget> own = qtgui::open_print_target(p);
    std::unique_ptr<PrintTarget> qt = qtgui::open_qt_print_target(p);
    ASSERT_TRUE(own->begin_document("Widths"));
    Canvas& mine = own->begin_page();
    ASSERT_TRUE(qt->begin_document("Widths"));
    Canvas& theirs = qt->begin_page();
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif", "MS Shell Dlg", "Tahoma"})
        for (int pt : {8, 10})
            for (bool bold : {false, true}) {
                FontSpec f{face, pt};
                f.bold = bold;
                const QFontMetrics fm(qtgui::make_qfont(f));
                mine.set_font(f);
                theirs.set_font(f);
                // Often enough for the backend to make the font's table.
                for (int round = 0; round < 2; ++round)
                    for (const std::string& t : texts) {
                        EXPECT_EQ(model().backend().text_extent(f, t).width, fm.horizontalAdvance(qtgui::qs(t)))
                            << face << " " << pt << " '" << t << "'";
                        EXPECT_EQ(mine.text_extent(t).width, theirs.text_extent(t).width) << face << " " << pt;
                    }
            }
    own->abort_document();
    qt->abort_document();
}

// A page's cells measured by adding up the face's advances give what the
// printer's own measure gives, for every text, font and stretch, before the
// backend has its table of the font and after, with the font changed
// between texts, and before the job begins.
TEST_F(PdfWriterTest, WidthsAddedUpFromTheAdvancesAreThePrintersOwn) {
    std::vector<std::string> texts = {code_page_text(32, 128),
                                      code_page_text(128, 256),
                                      "AVATAR To Yo fi fl ffi",
                                      "      1,23,456.78",
                                      "  Inner  blanks  ",
                                      "\xCD\xCD\xC4",
                                      "",
                                      "4006381333931"};
    unsigned seed = 11;
    for (int n = 0; n < 150; ++n) {
        std::string t;
        for (int k = 0; k < 1 + n % 17; ++k) {
            seed = seed * 1103515245 + 12345;
            t += static_cast<char>(32 + (seed >> 16) % 224);
        }
        texts.push_back(t);
    }
    std::vector<rt::Value> fonts{rt::Value()};
    for (const char* face : {"Arial", "Courier New", "Times New Roman"})
        for (int stretch : {100, 60, 137}) {
            FontSpec f{face, 9};
            f.stretch = stretch;
            f.bold = stretch == 137;
            fonts.push_back(make_font(f));
        }
    FontSpec bars{"Arial", 10};
    bars.ean13_bars = true;
    fonts.push_back(make_font(bars));
    rt::Ref<PRINTINGDEVICE> device(new PRINTINGDEVICE);
    device->settings.device = "PDF";
    device->settings.port = dir + "cells.pdf";
    device->valid = true;
    rt::Ref<PRINTER> printer(new PRINTER);
    printer->INIT({rt::Value("Cells"), rt::Value(device.get())});
    for (int round = 0; round < 3; ++round) {
        // Round 0 before the job; the backend makes its tables in round 1.
        if (round == 1) {
            ASSERT_TRUE(rt::is_true(printer->BEGINDOC({})));
        }
        PRINTER::Widths widths(*printer);
        // Before the job each text asks the printer for its resolution.
        for (size_t i = 0; i < (round == 0 ? 12 : texts.size()); ++i)
            for (size_t k = 0; k < fonts.size(); ++k) {
                // Fonts taken in turn, and some texts twice in a row in one.
                printer->font = fonts[(k + i / 2) % fonts.size()];
                EXPECT_EQ(widths.width(texts[i]), printer->text_size(texts[i]).width)
                    << "round " << round << " font " << (k + i / 2) % fonts.size() << " '" << texts[i] << "'";
            }
    }
    // The plain faces were added up from their advances in the last round.
    EXPECT_NE(model().backend().face_advances(to_fontspec(fonts[1])), nullptr);
    EXPECT_EQ(model().backend().face_advances(bars), nullptr);
    // A font changed in place is measured anew once its advances are forgotten.
    {
        PRINTER::Widths widths(*printer);
        printer->font = fonts[1];
        const std::string t = "Sales 12,345.60";
        const int before = widths.width(t);
        dynamic_cast<FONT&>(*fonts[1].object_value()).spec.point_size = 20;
        widths.forget();
        EXPECT_EQ(widths.width(t), printer->text_size(t).width);
        EXPECT_GT(widths.width(t), before);
    }
    EXPECT_TRUE(rt::is_true(printer->ABORT({})));
}

// The second job of a process takes the glyph tables the first one made
// for its fonts: its pages are the first job's, byte for byte but for the
// creation date, and read back to the same words.
TEST_F(PdfWriterTest, ALaterJobWithTheSameFontsWritesTheSamePages) {
    std::string files[2];
    for (int job = 0; job < 2; ++job) {
        PrinterSettings p;
        p.device = "PDF";
        p.port = dir + "job" + std::to_string(job) + ".pdf";
        std::unique_ptr<PrintTarget> t = qtgui::open_print_target(p);
        ASSERT_TRUE(t->begin_document("Jobs"));
        for (int page = 0; page < 2; ++page) {
            Canvas& cv = t->begin_page();
            int y = cv.size().height - 200;
            for (const char* face : {"Georgia", "Verdana", "Courier New"})
                for (int stretch : {100, 80}) {
                    FontSpec f{face, 9 + page};
                    f.stretch = stretch;
                    cv.set_font(f);
                    for (const std::string& s : {std::string("SHARMA MEDICAL AGENCIES 1,234.50 Dr"),
                                                 code_page_text(32, 128), code_page_text(160, 256)}) {
                        cv.text({150, y}, s);
                        y -= cv.text_extent(s).height + 20;
                    }
                }
            t->end_page();
        }
        EXPECT_TRUE(t->end_document());
        files[job] = file_bytes(p.port);
        ASSERT_FALSE(files[job].empty());
    }
    for (std::string& f : files) {
        const size_t at = f.find("/CreationDate (");
        ASSERT_NE(at, std::string::npos);
        f.replace(at, f.find(')', at) - at, "/CreationDate (");
    }
    EXPECT_EQ(files[0].size(), files[1].size());
    EXPECT_TRUE(files[0] == files[1]);
    const std::string words = words_of(dir + "job1.pdf");
    EXPECT_NE(words.find(">SHARMA</word>"), std::string::npos);
    EXPECT_EQ(words, words_of(dir + "job0.pdf"));
    std::remove((dir + "job0.pdf").c_str());
    std::remove((dir + "job1.pdf").c_str());
}

TEST_F(PdfWriterTest, NumbersAreWrittenAsTheirNineFirstDigitsWithoutTrailingZeros) {
    struct Case {
        double v;
        const char* written;
    };
    const Case cases[] = {{0, "0 "},
                          {100, "100 "},
                          {-200, "-200 "},
                          {4961, "4961 "},
                          {-70000, "-70000 "},
                          {999999999, "999999999 "},
                          {1000000000, "1000000000 "},
                          {0.12, "0.12 "},
                          {44.6875, "44.6875 "},
                          {832.04, "832.039999 "},
                          {4445.84375, "4445.84375 "},
                          {1234.015625, "1234.01562 "},
                          {12345678.984375, "12345678.9 "},
                          {-0.015625, "-0.015625 "},
                          {3.63636363636, "3.63636363 "},
                          {-481.93359375, "-481.933593 "},
                          {0.000000001, "0.000000001 "},
                          {123456789.5, "123456789 "}};
    for (const Case& c : cases) {
        std::string out;
        qtgui::pdf::put_number(out, c.v);
        EXPECT_EQ(out, c.written) << c.v;
    }
}

// Places in whole 64ths below 1000 either way are written with every
// decimal they have, as the C library prints them; the moves between a
// text's glyphs so at any size.
TEST_F(PdfWriterTest, SmallPlacesInSixtyFourthsAreWrittenExactly) {
    for (int64_t n = -64100; n <= 64100; ++n) {
        char want[32];
        std::snprintf(want, sizeof want, "%.6f", static_cast<double>(n) / 64);
        std::string w = want;
        while (w.back() == '0') w.pop_back();
        if (w.back() == '.') w.pop_back();
        if (std::llabs(n) >= 64000 && w.size() > 10) continue;  // the nine digits cut the rest
        std::string out;
        qtgui::pdf::put_number(out, static_cast<double>(n) / 64);
        ASSERT_EQ(out, w + " ") << n;
    }
    // In full, past 1000 too (the moves over a run of blanks).
    for (const int64_t n : {int64_t{0}, int64_t{-1}, int64_t{63}, int64_t{64000}, int64_t{64001}, int64_t{-78977},
                            int64_t{6400000 + 33}, int64_t{-64} * 123456789 - 7, int64_t{64} * 4000000000 + 1}) {
        char want[40];
        std::snprintf(want, sizeof want, "%.6f", static_cast<double>(n) / 64);
        std::string w = want;
        while (w.back() == '0') w.pop_back();
        if (w.back() == '.') w.pop_back();
        char out[qtgui::pdf::kMost64ths];
        EXPECT_EQ(std::string(out, qtgui::pdf::put_exact_64ths(out, n)), w + " ") << n;
    }
}

// A stream is compressed to the very bytes zlib's own compress2 gives for
// the same level (header, data and check sum), at sizes about the check
// sum's steps and runs, for text like a page's and for any bytes.
TEST_F(PdfWriterTest, StreamsAreCompressedToZlibsOwnBytes) {
    std::string page;
    for (int i = 0; page.size() < 300000; ++i)
        page += "BT /F1 58 Tf 1 0 0 1 " + std::to_string(100 + i % 977) + " 712.5 Tm <00" + std::to_string(i % 89) +
                "> Tj ET\n";
    std::string noise(70000, '\0');
    uint32_t x = 12345;
    for (char& c : noise) c = static_cast<char>((x = x * 1103515245 + 12345) >> 23);
    noise.replace(30000, 6000, 6000, '\xff');  // the largest bytes over several runs
    for (int level : {1, 6, 9, -1, 0}) {
        qtgui::pdf::Deflater d(level);
        for (size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{5551}, size_t{5552},
                         size_t{5553}, size_t{11104}, size_t{70000}, page.size()}) {
            for (const std::string* data : {&page, &noise}) {
                if (n > data->size()) continue;
                std::string want(compressBound(static_cast<uLong>(n)), '\0');
                uLongf size = static_cast<uLongf>(want.size());
                ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(want.data()), &size,
                                    reinterpret_cast<const Bytef*>(data->data()), static_cast<uLong>(n), level),
                          Z_OK);
                want.resize(size);
                ASSERT_EQ(d.pack(std::string_view(*data).substr(0, n)), want)
                    << "level " << level << ", " << n << (data == &page ? " page bytes" : " other bytes");
            }
        }
    }
}

TEST_F(PdfWriterTest, AFileThatCannotBeMadeRefusesTheJobAndADroppedJobLeavesNone) {
    PrinterSettings p;
    p.device = "PDF";
    p.port = dir + "missing-folder/out.pdf";
    std::unique_ptr<PrintTarget> t = qtgui::open_print_target(p);
    EXPECT_FALSE(t->begin_document("Nowhere"));
    EXPECT_NE(t->refusal().find("out.pdf"), std::string::npos);

    p.port = dir + "dropped.pdf";
    t = qtgui::open_print_target(p);
    ASSERT_TRUE(t->begin_document("Dropped"));
    t->begin_page().text({10, 10}, "half");
    t->abort_document();
    t.reset();
    EXPECT_FALSE(std::ifstream(p.port).good());
}

// A file the system stops short (here the process's file size limit, as a
// full disk would) ends the job as failed, not as a finished PDF.
TEST_F(PdfWriterTest, AFileCutShortEndsTheJobAsFailed) {
    PrinterSettings p;
    p.device = "PDF";
    p.port = dir + "cut.pdf";
    std::unique_ptr<PrintTarget> t = qtgui::open_print_target(p);
    ASSERT_TRUE(t->begin_document("Cut short"));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int page = 1; page <= 30; ++page) {
        Canvas& cv = t->begin_page();
        cv.set_font(FontSpec{"Courier New", 10});
        for (int line = 0; line < 40; ++line)
            cv.text({150, cv.size().height - 200 - line * 140},
                    "Page " + std::to_string(page) + " line " + std::to_string(line) + " SHAH MEDICALS 1,234.50 Dr");
        t->end_page();
    }
    const bool whole = t->end_document();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, was);
    EXPECT_FALSE(whole);
    std::remove(p.port.c_str());

    // The same pages with room to write them end as done.
    t = qtgui::open_print_target(p);
    ASSERT_TRUE(t->begin_document("Whole"));
    t->begin_page().text({150, 300}, "SHAH MEDICALS");
    t->end_page();
    EXPECT_TRUE(t->end_document());
    std::remove(p.port.c_str());
}

// Pages are compressed on a thread of their own while the next is drawn:
// every page still reads back as given and in its order, copied or taken
// (a taken page's buffer given back is filled with a later page), with a
// picture added between two of them, and a job dropped while a page is
// being compressed leaves no file behind.
TEST_F(PdfWriterTest, PagesCompressedAlongsideReadBackInTheirOrder) {
    const std::string path = dir + "many.pdf";
    constexpr int kPages = 40;
    {
        qtgui::pdf::Document doc;
        ASSERT_TRUE(doc.open(path, "Many", 200, 200, 1));
        std::string room;
        for (int page = 1; page <= kPages; ++page) {
            // A black bar whose place tells the page, and a long stream of
            // rules drawn white over white so that each page has something to
            // compress.
            std::string content = "1 1 1 RG\n";
            for (int k = 0; k < 400; ++k) content += "0 " + std::to_string(k % 200) + " m 200 0 l S\n";
            content += "0 g " + std::to_string(4 * page) + " 0 4 200 re f\n";
            if (page == 21) content += "q 20 0 0 20 170 170 cm /Im1 Do Q\n";
            if (page % 3 == 0) {
                room.clear();
                room += content;
                doc.add_page_taking(room);
                room.assign(1000, '%');  // while the page is compressed
            } else {
                doc.add_page(content);
            }
            if (page == 20) {
                const std::string rgb(2 * 2 * 3, '\x80');
                EXPECT_EQ(doc.add_image(2, 2, rgb, ""), "Im1");
            }
        }
        ASSERT_TRUE(doc.close());
    }
    const std::string info = output_of("pdfinfo '" + path + "' 2>&1");
    const size_t pages_at = info.find("Pages:");
    ASSERT_NE(pages_at, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + pages_at + 6), kPages) << info;
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
    const std::string images = output_of("pdfimages -list '" + path + "' 2>&1");
    EXPECT_NE(images.find("  21     0 image       2     2  rgb"), std::string::npos) << images;

    output_of("pdftoppm -r 72 -gray '" + path + "' '" + path + "-p' 2>&1");
    for (int page = 1; page <= kPages; ++page) {
        char name[16];
        std::snprintf(name, sizeof name, "-p-%02d.pgm", page);
        const std::string pgm = file_bytes(path + name);
        std::remove((path + name).c_str());
        ASSERT_GT(pgm.size(), 200u * 200u) << "page " << page;
        const std::string_view pixels(pgm.data() + pgm.size() - 200 * 200, 200 * 200);
        // Row 100: dark in the page's bar only.
        for (int x = 0; x < 160; x += 2) {
            const bool in_bar = x >= 4 * page && x < 4 * page + 4;
            EXPECT_EQ(static_cast<uint8_t>(pixels[100 * 200 + x]) < 128, in_bar) << "page " << page << " x " << x;
        }
    }
    std::remove(path.c_str());

    const std::string dropped = dir + "dropped-many.pdf";
    {
        qtgui::pdf::Document doc;
        ASSERT_TRUE(doc.open(dropped, "Dropped", 200, 200, 1));
        for (int page = 0; page < 3; ++page) doc.add_page(std::string(200000, ' ') + "0 g 0 0 10 10 re f\n");
        doc.abandon();
    }
    EXPECT_FALSE(std::ifstream(dropped).good());
}

}  // namespace
