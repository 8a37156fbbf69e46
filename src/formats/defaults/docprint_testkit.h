// The document-print test kit: a small distributor's company (its firm
// details and settings, customers, products and notes in the real tables),
// a default format written through FORMAT:CREATEFMT with its boxes
// answered on the robot, and a first-edition document print (KNDOCPRINT)
// that runs the stored format's blocks for a list of documents to a DOS
// text file (code page 437) or a PDF, and hands the pages back.
//
//   class MyTest : public docprint_kit::DocPrintFixture {};
//   const int32_t id = create_format("SI", kPlain, {"Stockist", "INVOICE"});
//   docprint_kit::Document d = one_invoice();
//   Pages pages = print_dos(id, "SI", {d}, 96, 72);   // lines of each page
//   Pages pdf = print_pdf(id, "SI", {d}, 96, 72);     // Qt backend only
//
// The print is the program's document print (formats::DocumentPrint,
// formats/print/docprint.h): the format loaded once a run, its blocks
// evaluated by name. How a document's values are published and which
// blocks print in which order is the document's run (KNDOCPRINT::run, a
// function of the print and the document); the kit gives the first
// edition's sales invoice (run_sales_invoice), and other documents bring a
// run of their own built on the print's helpers (block, size_of, room_for,
// eject).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formats/print/docprint.h"
#include "formats/print/fmtreportkn.h"
#include "formats/register.h"
#include "formats/store/loader.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/format.h"
#include "tables/testkit.h"
#include "ui/register.h"

namespace docprint_kit {

using rt::Value;

// ---- The documents ----------------------------------------------------------

// One item row of a document.
struct Line {
    std::string product;  // product code (looked up in PRODUCT)
    std::string batch;    // may be blank
    std::string pack;
    double qty = 0;   // charged quantity
    double free = 0;  // free quantity
    double mrp = 0;
    double rate = 0;
    double disc = 0;       // item discount %
    bool extdon = false;   // excise duty on the line: marked "$"
    std::string schedule{};  // schedule code
};

// One tax item of a document: its prompt, rate and taxable amount.
struct Tax {
    std::string prompt;
    double rate = 0;
    double taxable = 0;
    double surcharge = 0;
};

struct Document {
    int no = 1;
    Value date;
    std::string customer{};  // customer code (looked up in CUSTOMER)
    std::string heading = "TAX INVOICE";
    std::vector<Line> lines{};
    std::vector<Tax> taxes{};
    double disc = 0;  // INVDISC: header discount %, negative a surcharge
    double freight = 0;
    double octroi = 0;
    double cash_disc = 0;
    std::string cash_text{};  // CDSTRING
    int cases = 0;          // number of cases, printed as text (none: blank)
    std::string order_no{}, transport{}, bank{}, lr_no{};
    Value order_date{}, lr_date{}, due_date{};
    int note = 0;  // note number (NTNO of NOTE); 0 none
    std::string customer_tin{};
    // Any further variable the format reads, published before the blocks.
    std::map<std::string, Value> values{};
};

// A horizontal rule drawn on a page, as a PDF shows it rendered: its top
// row of pixels, its ends, and whether a vertical bar leaves each end
// upward or downward.
struct Rule {
    int y = 0, x0 = 0, x1 = 0;
    bool up_left = false, down_left = false, up_right = false, down_right = false;
};

// The pages of an output: each page its lines, as printed; of a PDF also
// each page's rules as drawn (pdf_rules).
struct Pages : std::vector<std::vector<std::string>> {
    using std::vector<std::vector<std::string>>::vector;
    std::vector<std::vector<Rule>> rules;
    // Of a PDF: the words it prints under the least size (small_text).
    std::vector<std::string> small;
};

// ---- Helpers ---------------------------------------------------------------

inline std::string run_command(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

inline std::string read_file(const std::string& path) {
    std::string out;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

inline bool file_exists(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// A DOS text file's pages: the file read as code page 437 by iconv, its
// lines (each begins with CR LF) cut into pages of `length` lines.
inline Pages dos_pages(const std::string& path, int length) {
    const std::string text = run_command("iconv -f CP437 -t UTF-8 '" + path + "'");
    std::vector<std::string> lines;
    size_t at = 0;
    // Every line starts with CR LF; what stands before the first is dropped
    // when empty.
    while (at <= text.size()) {
        const size_t next = text.find("\r\n", at);
        const std::string line = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        lines.push_back(line);
        if (next == std::string::npos) break;
        at = next + 2;
    }
    if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
    Pages pages;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i % static_cast<size_t>(length) == 0) pages.emplace_back();
        pages.back().push_back(lines[i]);
    }
    return pages;
}

// The printer codes of a DOS line left out: escape sequences of the
// character printer (ESC and the code letter with its argument, SI, SO, DC2,
// DC4), so that the text that stands on the paper remains.
inline std::string without_codes(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == 0x1b) {
            // ESC W n, ESC E, ESC F, ESC G, ESC H, ESC - n, ESC M, ESC P ...
            if (i + 1 < line.size()) {
                const char k = line[i + 1];
                i += (k == 'W' || k == '-' || k == 'x' || k == '!') ? 2 : 1;
            }
            continue;
        }
        if (c == 0x0e || c == 0x0f || c == 0x12 || c == 0x14) continue;
        out += line[i];
    }
    return out;
}

// ---- Box lines ---------------------------------------------------------------

// The rules of each page of a PDF, rendered by poppler's pdftoppm at 144
// dots an inch in grey without smoothing: runs of dark pixels of at least
// 40 (a fifth of an inch) across, the rows of one rule's thickness taken
// together; at each end, whether a dark column of at least 6 pixels leaves
// it upward or downward.
// Each sheet of a PDF as poppler's pdftoppm renders it at `dpi` dots an
// inch in grey without smoothing, handed to `sheet` in order (a byte a
// pixel, row by row), its rendered file removed.
inline void pdf_grey_sheets(const std::string& path, int dpi, const std::string& prefix,
                            const std::function<void(int width, int height, const unsigned char* px)>& sheet) {
    run_command("pdftoppm -r " + std::to_string(dpi) + " -gray -aa no -aaVector no '" + path + "' '" + prefix + "'");
    for (int n = 1;; ++n) {
        std::string file;
        for (const char* digits : {"%d", "%02d", "%03d"}) {
            char name[16];
            std::snprintf(name, sizeof name, digits, n);
            if (file_exists(prefix + "-" + name + ".pgm")) file = prefix + "-" + name + ".pgm";
        }
        if (file.empty()) break;
        const std::string pgm = read_file(file);
        std::remove(file.c_str());
        // P5 <width> <height> 255, then a byte a pixel.
        int width = 0, height = 0, depth = 0, used = 0;
        if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &depth, &used) != 3 || width <= 0 ||
            height <= 0 || pgm.size() < static_cast<size_t>(used + 1) + static_cast<size_t>(width) * height)
            break;
        sheet(width, height, reinterpret_cast<const unsigned char*>(pgm.data()) + used + 1);
    }
}

inline std::vector<std::vector<Rule>> pdf_rules(const std::string& path) {
    std::vector<std::vector<Rule>> pages;
    pdf_grey_sheets(path, 144, path + ".rules", [&](int width, int height, const unsigned char* px) {
        auto dark = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && px[y * width + x] < 128; };
        // A dark column leaving (x, y) in direction dy, a few pixels beside x
        // allowed.
        auto leaves = [&](int x, int y, int dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                int n = 0;
                while (n < 6 && dark(x + dx, y + dy * (n + 1))) ++n;
                if (n >= 6) return true;
            }
            return false;
        };
        std::vector<Rule> rules;
        std::vector<std::pair<Rule, int>> open;  // rules still growing, with their last row
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width;) {
                if (!dark(x, y)) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < width && dark(end, y)) ++end;
                if (end - x >= 40) {
                    bool joined = false;
                    for (auto& [r, last] : open)
                        if (last == y - 1 && x < r.x1 && end > r.x0) {
                            r.x0 = std::min(r.x0, x);
                            r.x1 = std::max(r.x1, end);
                            last = y;
                            joined = true;
                            break;
                        }
                    if (!joined) open.push_back({Rule{y, x, end}, y});
                }
                x = end;
            }
            for (size_t i = 0; i < open.size();) {
                if (open[i].second < y) {
                    Rule r = open[i].first;
                    const int bottom = open[i].second;
                    r.up_left = leaves(r.x0, r.y, -1);
                    r.up_right = leaves(r.x1 - 1, r.y, -1);
                    r.down_left = leaves(r.x0, bottom, 1);
                    r.down_right = leaves(r.x1 - 1, bottom, 1);
                    rules.push_back(r);
                    open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
        }
        // From the top, and the rules of one row (within 3 pixels) from the
        // left, as a DOS page's rows read.
        std::sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) { return a.y < b.y; });
        for (size_t first = 0; first < rules.size();) {
            size_t end = first + 1;
            while (end < rules.size() && rules[end].y - rules[first].y <= 3) ++end;
            std::sort(rules.begin() + static_cast<std::ptrdiff_t>(first), rules.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const Rule& a, const Rule& b) { return a.x0 < b.x0; });
            first = end;
        }
        pages.push_back(std::move(rules));
    });
    return pages;
}

// The characters of a DOS line (UTF-8), one a column, printer codes left out.
inline std::vector<std::string> columns_of(const std::string& line) {
    std::vector<std::string> out;
    const std::string text = without_codes(line);
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The rules a DOS page prints with its box characters: runs of at least
// three horizontal box characters (a line, corners, joins) holding a line;
// a bar leaves an end where the row above (below) has a box character
// there that goes down (up). Columns stand for x.
inline std::vector<Rule> dos_rules(const std::vector<std::string>& page) {
    auto among = [](const std::string& c, std::initializer_list<const char*> set) {
        for (const char* s : set)
            if (c == s) return true;
        return false;
    };
    std::vector<std::vector<std::string>> rows;
    for (const std::string& l : page) rows.push_back(columns_of(l));
    auto at = [&](int y, int x) {
        return y >= 0 && y < static_cast<int>(rows.size()) && x >= 0 && x < static_cast<int>(rows[y].size())
                   ? rows[y][x]
                   : std::string();
    };
    auto goes_down = [&](int y, int x) { return among(at(y, x), {"│", "├", "┤", "┌", "┐", "┬", "┼"}); };
    auto goes_up = [&](int y, int x) { return among(at(y, x), {"│", "├", "┤", "└", "┘", "┴", "┼"}); };
    std::vector<Rule> rules;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const std::vector<std::string>& row = rows[y];
        for (int x = 0; x < static_cast<int>(row.size());) {
            int end = x;
            bool line = false;
            while (end < static_cast<int>(row.size()) &&
                   among(row[end], {"─", "┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "┼"})) {
                line = line || row[end] == "─";
                ++end;
            }
            if (end - x >= 3 && line)
                rules.push_back(Rule{y, x, end, goes_down(y - 1, x), goes_up(y + 1, x), goes_down(y - 1, end - 1),
                                     goes_up(y + 1, end - 1)});
            x = std::max(end, x + 1);
        }
    }
    return rules;
}

// Every rule of the DOS page is drawn on the PDF's page, in order from the
// top, at its place across the page and of its length (the columns scaled
// by the longest rule of each; within a tenth of that rule or a column and
// a half, whichever is more, since a row of compressed and normal text
// takes its room by pitch, not by characters), with a bar at each end where
// the DOS page has one. The PDF may draw more (underlined text).
inline std::string missing_rules(const std::vector<std::string>& dos, const std::vector<Rule>& drawn) {
    const std::vector<Rule> wanted = dos_rules(dos);
    if (wanted.empty()) return "";
    if (drawn.empty()) return "no rule drawn, " + std::to_string(wanted.size()) + " printed";
    // The longest rule, the leftmost of those as long (within a fiftieth).
    auto longest = [](const std::vector<Rule>& rules) {
        int most = 0;
        for (const Rule& r : rules) most = std::max(most, r.x1 - r.x0);
        const Rule* pick = nullptr;
        for (const Rule& r : rules)
            if ((r.x1 - r.x0) * 50 >= most * 49 && (!pick || r.x0 < pick->x0)) pick = &r;
        return *pick;
    };
    const Rule w = longest(wanted), d = longest(drawn);
    const double scale = static_cast<double>(d.x1 - d.x0) / (w.x1 - w.x0);
    const double offset = d.x0 - w.x0 * scale;
    const double within = std::max(1.5 * scale, 0.1 * (d.x1 - d.x0));
    std::string missing;
    size_t next = 0;
    for (const Rule& r : wanted) {
        const double x0 = offset + r.x0 * scale, x1 = offset + r.x1 * scale;
        size_t i = next;
        while (i < drawn.size() && !(std::abs(drawn[i].x0 - x0) <= within && std::abs(drawn[i].x1 - x1) <= within))
            ++i;
        const std::string where = "row " + std::to_string(r.y + 1) + " columns " + std::to_string(r.x0 + 1) + "-" +
                                  std::to_string(r.x1);
        if (i == drawn.size()) {
            missing += where + ": no rule; ";
            continue;
        }
        const Rule& g = drawn[i];
        next = i + 1;
        if ((r.up_left && !g.up_left) || (r.down_left && !g.down_left))
            missing += where + ": left end without its bar; ";
        if ((r.up_right && !g.up_right) || (r.down_right && !g.down_right))
            missing += where + ": right end without its bar; ";
    }
    return missing;
}

// The words of a PDF printed under `least` points, each with its size and
// page; a face the check cannot measure is named too. pdffonts (poppler)
// names the faces, and pdftotext -bbox boxes each word from its baseline by
// its face's ascent and descent: 1.107 of the size for Liberation Serif,
// 1.117 for Liberation Sans, 1.133 for Liberation Mono, 1.164 for the
// DejaVu faces. The box is divided by the least share of the faces the PDF
// holds, so that a word counts as small only when it is so in each face;
// a tenth of a point is left for the rounding of the PDF's sizes.
inline std::vector<std::string> small_text(const std::string& path, double least = 7) {
    static const std::pair<const char*, double> kShares[] = {{"LiberationSerif", 1.107}, {"LiberationSans", 1.117},
                                                             {"LiberationMono", 1.133}, {"DejaVuSans", 1.164},
                                                             {"DejaVuSerif", 1.164}};
    std::vector<std::string> found;
    double share = 0;
    const std::string fonts = run_command("pdffonts '" + path + "'");
    size_t line_no = 0;
    for (size_t at = 0; at < fonts.size();) {
        const size_t end = std::min(fonts.find('\n', at), fonts.size());
        const std::string line = fonts.substr(at, end - at);
        at = end + 1;
        if (++line_no <= 2 || line.empty()) continue;
        std::string face = line.substr(0, line.find(' '));
        if (const size_t plus = face.find('+'); plus != std::string::npos) face = face.substr(plus + 1);
        double own = 0;
        for (const auto& [name, s] : kShares)
            if (face.rfind(name, 0) == 0) own = s;
        if (own == 0) {
            found.push_back("face " + face + " (not measured)");
            continue;
        }
        share = share == 0 ? own : std::min(share, own);
    }
    if (share == 0) return found;
    const std::string boxes = run_command("pdftotext -bbox '" + path + "' -");
    int page = 0;
    for (size_t at = 0; at < boxes.size();) {
        const size_t end = std::min(boxes.find('\n', at), boxes.size());
        const std::string line = boxes.substr(at, end - at);
        at = end + 1;
        if (line.find("<page ") != std::string::npos) ++page;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const size_t word = line.find("<word ");
        if (word == std::string::npos ||
            std::sscanf(line.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0, &y0, &x1,
                        &y1) != 4)
            continue;
        const double size = (y1 - y0) / share;
        if (size >= least - 0.1) continue;
        const size_t open = line.find('>', word), close = line.find("</word>");
        const std::string text = open != std::string::npos && close != std::string::npos && close > open
                                     ? line.substr(open + 1, close - open - 1)
                                     : std::string();
        char what[64];
        std::snprintf(what, sizeof what, " (%.1f pt, page %d)", size, page);
        found.push_back(text + what);
    }
    return found;
}

// Each page of the PDF as drawn: the rules of the DOS page of the same
// number, and no text under 7 points.
inline void expect_drawn(const Pages& pdf, const std::vector<std::vector<std::string>>& dos) {
    EXPECT_EQ(pdf.small, std::vector<std::string>{}) << "text printed under 7 points";
    ASSERT_GE(pdf.rules.size(), dos.size()) << "the PDF's pages were not rendered";
    for (size_t i = 0; i < dos.size(); ++i) EXPECT_EQ(missing_rules(dos[i], pdf.rules[i]), "") << "page " << i + 1;
}

// A document whose PDF breaks its pages elsewhere than its DOS pages (a
// Windows page ends where its paper is full): every PDF page draws the
// rules that the first DOS page prints above its first item row (the
// heading's boxes), and the last PDF page those that the last DOS page
// prints below its last item row (the closing boxes); no text is under 7
// points.
inline void expect_drawn_around(const Pages& pdf, const std::vector<std::vector<std::string>>& dos,
                                const std::function<bool(const std::string&)>& is_item) {
    EXPECT_EQ(pdf.small, std::vector<std::string>{}) << "text printed under 7 points";
    ASSERT_FALSE(dos.empty());
    ASSERT_GE(pdf.rules.size(), pdf.size()) << "the PDF's pages were not rendered";
    const std::vector<std::string>& first = dos.front();
    const std::vector<std::string> heading(first.begin(), std::find_if(first.begin(), first.end(), is_item));
    const std::vector<std::string>& last = dos.back();
    const std::vector<std::string> closing(std::find_if(last.rbegin(), last.rend(), is_item).base(), last.end());
    for (size_t i = 0; i < pdf.size(); ++i) EXPECT_EQ(missing_rules(heading, pdf.rules[i]), "") << "page " << i + 1;
    if (!pdf.empty()) {
        EXPECT_EQ(missing_rules(closing, pdf.rules[pdf.size() - 1]), "") << "last page";
    }
}

// A PDF's pages as pdftotext (poppler) reads them in layout mode: each
// page's lines, trailing blanks removed, empty lines left out; the rules
// each page draws and the words printed under 7 points.
inline Pages pdf_pages(const std::string& path) {
    const std::string text = run_command("pdftotext -layout '" + path + "' -");
    Pages pages(1);
    std::string line;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) pages.back().push_back(line);
        line.clear();
    };
    for (char c : text) {
        if (c == '\f') {
            flush();
            pages.emplace_back();
        } else if (c == '\n') {
            flush();
        } else {
            line += c;
        }
    }
    flush();
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    pages.rules = pdf_rules(path);
    pages.small = small_text(path);
    return pages;
}

// The words of a text, blanks squeezed: what a PDF's text and a DOS page
// are compared by.
inline std::string squeezed(const std::string& s) {
    std::string out;
    bool blank = true;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!blank) out += ' ';
            blank = true;
        } else {
            out += c;
            blank = false;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// ---- The print -------------------------------------------------------------

class KNDOCPRINT;
// A document's run: it declares what it publishes in the frame (private
// variables for the length of the document), then prints its blocks.
using DocumentRun = std::function<void(KNDOCPRINT&, const Document&, rt::dyn::PrivateFrame&)>;

// The kit's first-edition document print: the program's document print
// (formats::DocumentPrint) over the kit's documents.
class KNDOCPRINT : public formats::DocumentPrint<KNDOCPRINT, TBWINFMTREPORTKN, Document> {
    RT_CLASS(KNDOCPRINT)
};

inline const rt::Class& KNDOCPRINT::static_class() {
    static const rt::Class& c = define("KNDOCPRINT");
    return c;
}

// ---- The first edition's sales invoice --------------------------------------

inline void set(const rt::Symbol& name, const Value& v) { rt::dyn::set(name, v); }
inline void set(const char* name, const Value& v) { set(rt::Symbol(name), v); }
inline double num(const rt::Symbol& name) {
    const Value v = rt::dyn::get(name);
    return v.is_number() ? v.number_value() : 0;
}
inline double num(const char* name) { return num(rt::Symbol(name)); }
using rt::round2;
// A number with that many decimals, no blanks.
inline std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// The invoice's tables, opened for a run and positioned per document and
// item: CUSTTBL, PRODTBL, STOCKTBL, HDRTBL, NTTBL.
struct InvoiceTables {
    rt::Ref<DBFSERVER> customer, product, stock, header, note;
    InvoiceTables() {
        customer = tablestest::make_server("CUSTOMER", Value(true));
        product = tablestest::make_server("PRODUCT", Value(true));
        stock = tablestest::make_server("STOCK", Value(true));
        header = tablestest::make_server("SIHDR", Value(true));
        note = tablestest::make_server("NOTE", Value(true));
    }
    ~InvoiceTables() {
        for (auto* t : {&customer, &product, &stock, &header, &note})
            if (*t) (*t)->CLOSE();
    }
    static bool find(DBFSERVER& t, const char* field, const std::string& code) {
        for (t.go_top(); !t.eof(); t.skip(1))
            if (rt::alltrim(rt::string_or_empty(t.get(rt::Symbol(field)))) == rt::alltrim(code)) return true;
        return false;
    }
};

// The sales invoice's run: the header, the items with a carried total at
// the foot of a full page and a brought-forward total at the head of the
// next, then the totals blocks, the bank instructions and the note. A
// block that no longer fits on the page (by its stored lines) goes to the
// next page the same way (the page-end test keeps one line of room). The
// stock table holds one row per run, changed
// for each item; the header one row per document.
inline void run_sales_invoice(KNDOCPRINT& p, const Document& d, rt::dyn::PrivateFrame& frame) {
    InvoiceTables t;
    for (const char* name : {"INVCUCODE",
                             "PRNINVNO",
                             "INVDATE",
                             "INVHEADING",
                             "MCUSTNO",
                             "MSICASES",
                             "ACSTRING",
                             "INVDISC",
                             "INVDISC1",
                             "INVDISC2",
                             "INVFREIGHT",
                             "INVOCTROI",
                             "MCDISCAMT",
                             "CDSTRING",
                             "WF",
                             "MPACK",
                             "MQTY",
                             "MQTYFONT",
                             "MRP",
                             "VRATE",
                             "MDISCTPR",
                             "MVALUE",
                             "MSHDCODE",
                             "MTOTVALUE",
                             "MTOTAMT",
                             "ABTAMT",
                             "MCRDRAMT",
                             "MDISC",
                             "MDISC1",
                             "MDISC2",
                             "MTOTLOTDISC",
                             "MTXPRMPT",
                             "MTXRATE",
                             "MTXAMT",
                             "MSCAMT",
                             "MADSCAMT",
                             "TAX",
                             "MRNDDIFF",
                             "TOTAL",
                             "FINISHED",
                             "RBHNO",
                             "RQTY",
                             "MDATE",
                             "MREMARK",
                             "MAMT",
                             "CRDRAMT",
                             "BARPOINTS",
                             "CUSTTBL",
                             "PRODTBL",
                             "STOCKTBL",
                             "HDRTBL",
                             "NTTBL",
                             "CDTBL",
                             "DTBL",
                             "TOPLINE",
                             "ITEMLINE",
                             "CFLINE",
                             "BFLINE",
                             "SIRETURN",
                             "SIRETDTL",
                             "SIREPL",
                             "CNLINE",
                             "DISCLINE",
                             "TAXLINE",
                             "FRTLINE",
                             "REPLLINE",
                             "CRLINE",
                             "NETLINE",
                             "GRIDLINE",
                             "BOTTOMLINE",
                             "MSGLINE",
                             "SORTEDITEMS",
                             "PRINTALLPENDINGORDER",
                             "POrderLine",
                             "PRNSHDCODE",
                             "PRINTDUPLICATE"})
        frame.declare(rt::Symbol(rt::upper(name)));
    set("BARPOINTS", Value(rt::Array()));
    set("CUSTTBL", Value(t.customer));
    set("PRODTBL", Value(t.product));
    set("STOCKTBL", Value(t.stock));
    set("HDRTBL", Value(t.header));
    set("NTTBL", Value(t.note));
    InvoiceTables::find(*t.customer, "CUCODE", d.customer);
    // No note: the table stands at its end, where every field reads blank.
    t.note->go_top();
    while (!t.note->eof() && !(d.note != 0 && t.note->get("NTNO"_sym).as_int() == d.note)) t.note->skip(1);
    {
        // A date not given stays blank.
        tablestest::Row header = {{"SIORDERNO", Value(d.order_no)},
                                  {"SITRANS", Value(d.transport)},
                                  {"SIBANK", Value(d.bank)},
                                  {"SIMTRNO", Value(d.lr_no)}};
        for (const auto& [field, date] : {std::pair{"SIORDATE", d.order_date}, std::pair{"SIMTRDATE", d.lr_date},
                                          std::pair{"SIDUEDATE", d.due_date}})
            if (date.is_date()) header.push_back({field, date});
        tablestest::add(*t.header, header);
    }
    tablestest::add(*t.stock, {{"STBHNO", Value("")}});

    // The code as the header's field holds it, filled to its 7 places.
    set("INVCUCODE", Value(rt::padr(d.customer, 7)));
    set("PRNINVNO", Value(d.no));
    set("INVDATE", d.date);
    set("INVHEADING", Value(d.heading));
    set("MCUSTNO", Value(d.customer_tin));
    set("MSICASES", Value(d.cases > 0 ? std::to_string(d.cases) : std::string()));
    set("ACSTRING", Value(""));
    set("INVDISC", Value(d.disc));
    set("INVDISC1", Value(0));
    set("INVDISC2", Value(0));
    set("INVFREIGHT", Value(d.freight));
    set("INVOCTROI", Value(d.octroi));
    set("MCDISCAMT", Value(d.cash_disc));
    set("CDSTRING", Value(d.cash_text));
    // The heading of a VAT or MRP invoice takes the room the C.S.T. cell
    // takes on a plain invoice: Pagewidth()-55.
    set("WF", Value((p.PAGEWIDTH - 55 + 1e-6) / (55.0 * p.PAGEWIDTH)));
    for (const char* zero :
         {"ABTAMT", "MCRDRAMT", "MDISC1", "MDISC2", "MTOTLOTDISC", "MSCAMT", "MADSCAMT", "TAX", "MRNDDIFF", "CRDRAMT"})
        set(zero, Value(0));
    for (const auto& [name, value] : d.values) frame.declare(rt::Symbol(rt::upper(name)), value);

    p.block("FirstLine");
    const int cf = static_cast<int>(num("CFLINE"));
    auto next_page = [&] {
        p.block("CFLine");
        p.eject();
        p.block("TopLine");
        p.block("BFLine");
    };
    // A block that does not fit goes whole to the next page.
    auto fitting = [&](const char* name) {
        if (!p.room_for(static_cast<int>(p.size_of(name)) + cf)) next_page();
        p.block(name);
    };

    set("FINISHED", Value(false));
    set("MTOTVALUE", Value(0.0));
    set("MTOTAMT", Value(0.0));
    set("TOTAL", Value(0.0));
    p.block("TopLine");
    for (const Line& l : d.lines) {
        InvoiceTables::find(*t.product, "PDCODE", l.product);
        tablestest::edit(*t.stock, {{"STBHNO", Value(l.batch)}, {"STEXTDON", Value(l.extdon ? 1.5 : 0.0)}});
        const double value = round2(l.qty * l.rate);
        std::string qty = fixed(l.qty, 0);
        if (l.free > 0) qty += "+" + fixed(l.free, 0);
        set("MPACK", Value(l.pack));
        set("MQTY", Value(qty));
        set("MQTYFONT", rt::dyn::get("_NORMAL"_sym));
        set("MRP", Value(fixed(l.mrp, 2)));
        set("VRATE", Value(fixed(l.rate, 2)));
        set("MDISCTPR", Value(l.disc));
        set("MVALUE", Value(value));
        set("MSHDCODE", Value(l.schedule));
        if (!p.room_for(static_cast<int>(p.size_of("ItemLine")) + cf)) {
            set("TOTAL", Value(num("MTOTVALUE")));
            next_page();
        }
        p.block("ItemLine");
        set("MTOTVALUE", Value(round2(num("MTOTVALUE") + value)));
        set("MTOTAMT", Value(round2(num("MTOTAMT") + value * (1 - l.disc / 100))));
    }
    set("FINISHED", Value(true));
    double total = num("MTOTAMT") + num("ABTAMT") - num("MCRDRAMT");
    set("TOTAL", Value(num("MTOTVALUE")));
    fitting("CNLINE");
    set("MDISC", Value(round2(total * d.disc / 100)));
    total = round2(total - num("MDISC"));
    set("TOTAL", Value(total));
    fitting("discline");
    double tax = 0;
    for (const Tax& x : d.taxes) {
        set("MTXPRMPT", Value(x.prompt));
        set("MTXRATE", Value(x.rate));
        set("MTXAMT", Value(x.taxable));
        set("MSCAMT", Value(x.surcharge));
        tax += round2(x.taxable * x.rate / 100) + x.surcharge;
        fitting("taxDline");
    }
    total = round2(total + tax);
    set("TAX", Value(tax));
    set("TOTAL", Value(total));
    fitting("taxFline");
    total = round2(total - d.freight - d.octroi - d.cash_disc);
    set("TOTAL", Value(total));
    fitting("frtline");
    const double net = std::round(total);
    set("MRNDDIFF", Value(round2(net - total)));
    set("TOTAL", Value(net));
    fitting("netline");
    fitting("bottomline");
    fitting("msgline");
}

// ---- The fixture -----------------------------------------------------------

constexpr int kPlain = 0;
constexpr int kPrePrinted = 1;

// The company of the kit: SHREE GANESH DISTRIBUTORS of Nashik, a first
// edition company; customers with codes shorter than their field, one with
// a blank drug licence and blank TIN, names with inner blanks, SHAH's
// representative; products with short codes and codes with inner blanks;
// one note.
class DocPrintFixture : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        ui::register_classes();
        KNDOCPRINT::static_class();
        robot = std::make_unique<gui::test::Robot>();
        set_sys("PACKAGE"_sym, Value("KN"));
        set_sys("MULTIPCOMP"_sym, Value(false));
        set_sys("MEDICAL"_sym, Value(false));
        set_sys("MULTISERIES"_sym, Value(false));
        set_sys("BTNAME"_sym, Value("Batch No."));
        set_sys("RSTPRMPT"_sym, Value("LST"));
        set_sys("DRUGLICNO"_sym, Value("D.L.No."));
        set_sys("WSALEPRMPT"_sym, Value("Wholesale"));
        set_sys("DISTPRMPT"_sym, Value("Stockist"));
        set_global("INTRATE"_sym, Value(18));
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        set_global("PRINTERPORT"_sym, Value(""));
        set_global("F2PRINTERPORT"_sym, Value(""));
        Value company(rt::create("CURCOMPANYCLASS"_sym));
        const std::pair<const char*, const char*> firm[] = {{"NAME", "SHREE GANESH DISTRIBUTORS"},
                                                            {"ADDRESS1", "12, Main Road, "},
                                                            {"ADDRESS2", "Canada Corner"},
                                                            {"STATION", "Nashik"},
                                                            {"PIN", "422005"},
                                                            {"PHONE1", "2571234"},
                                                            {"RESPHONE", "2579876"},
                                                            {"FAX", ""},
                                                            {"RSTNO", "27/1234/V"},
                                                            {"CSTNO", "27/1234/C"},
                                                            {"LICNO", "20B-NSK-101"}};
        for (const auto& [field, value] : firm) rt::assign(company, rt::Symbol(field), Value(value));
        GOCURCOMPANY = company;
        auto cu = open("CUSTOMER", Value(2));
        tablestest::add(*cu, {{"CUCODE", Value("SHAH")},
                              {"CUNAME", Value("SHAH  MEDICAL STORES")},
                              {"CUADDRESS1", Value("Shop 4, Station Road")},
                              {"CUADDRESS2", Value("Nashik Road")},
                              {"CUSTATION", Value("Nashik")},
                              {"CUDLNO", Value("NSK/20B/77")},
                              {"CUBADDRESS", Value("Bank of India, Nashik")}});
        tablestest::add(*cu, {{"CUCODE", Value("P1")},
                              {"CUNAME", Value("PATEL & SONS")},
                              {"CUADDRESS1", Value("Old Agra Road")},
                              {"CUADDRESS2", Value("")},
                              {"CUSTATION", Value("Malegaon")}});
        cu->CLOSE();
        auto pd = open("PRODUCT", Value(2));
        const std::pair<const char*, const char*> products[] = {{"P1", "PARACET 500 TAB"},
                                                                {"CGH 12", "COUGH SYRUP 100ML"},
                                                                {"VITB", "VIT B  COMPLEX CAP"},
                                                                {"A", "ANTACID GEL"}};
        for (const auto& [code, name] : products)
            tablestest::add(*pd, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}});
        pd->CLOSE();
        // The customer's representative.
        auto mr = open("MSR", Value(2));
        tablestest::add(*mr, {{"MRCODE", Value("R1")}, {"MRNAME", Value("SUNIL  PATIL")}});
        mr->CLOSE();
        auto ms = open("MS", Value(2));
        tablestest::add(*ms, {{"MSCUCODE", Value("SHAH")}, {"MSMRCODE", Value("R1")}});
        ms->CLOSE();
        auto nt = open("NOTE", Value(2));
        tablestest::add(*nt, {{"NTNO", Value(1)}, {"NTNOTE", Value("Goods checked and received in good condition")}});
        nt->CLOSE();
        for (const char* t : {"STOCK", "SIHDR"}) open(t, Value(2))->CLOSE();
    }
    void TearDown() override {
        robot.reset();
        gui::clear_raw_ports();
        TablesFixture::TearDown();
    }

    // A new format of the document type on that stationery, its lines
    // written by CREATEFMT; `answers` are the items picked in the boxes it
    // asks, in order (for the first edition's sales invoice the invoice
    // type, then the invoice kind). Its number.
    int32_t create_format(const char* code, int stationery, const std::vector<std::string>& answers) {
        auto table = rt::ref_cast<FORMAT>(tablestest::make_server("FORMAT", Value(2)));
        const int32_t id =
            table->APPENDRECORD(Value(code), Value(std::string(code) + " DEFAULT " + std::to_string(stationery)),
                                Value(""), Value(stationery));
        table->COMMITANDUNLOCK();
        for (const std::string& item : answers)
            robot->on_modal(gui::test::Match::cls("INPUTBOXCOMBO"), [item](gui::test::Dialog& d) {
                d.select("CONTROL", item);
                d.click("PBOK");
            });
        EXPECT_TRUE(rt::is_true(rt::send(*table, "CREATEFMT"_sym)));
        EXPECT_TRUE(robot->all_expectations_met());
        table->CLOSE();
        return id;
    }

    // A print of the format for the documents, page width and length set,
    // with the kit's sales-invoice run unless another is given.
    rt::Ref<KNDOCPRINT> make_print(int32_t id, const char* code, const std::vector<Document>& docs, int width,
                                   int length, DocumentRun run = run_sales_invoice) {
        auto r = rt::ref_cast<KNDOCPRINT>(rt::create("KNDOCPRINT"_sym));
        r->MFMTSR = code;
        r->MFMTID = id;
        r->documents = docs;
        r->run = std::move(run);
        r->PAGEWIDTH = width;
        r->PAGELENGTH = length;
        return r;
    }

    // Runs the print to a target (2 DOS text to the printer's port, 3 a
    // file of DOS text, 6 a PDF) and a file of the company folder; TRUE when
    // the output was delivered.
    static bool run_print(KNDOCPRINT& r, int target, const std::string& file) {
        r.DOSBASED = target != 6;
        // The paper of the page size, as the print's window sets it.
        rt::send(r, "SETPRINTINGDEVICE"_sym, {Value(r.PAGEWIDTH), Value(r.PAGELENGTH), Value(r.NORIENTATION)});
        r.PRINTOPT = target;
        r.kit_output_file = file;
        rt::send(r, "DIRECTRUN"_sym);
        r.kit_output_file.clear();
        return r.PRINTOPT != 0;
    }

    // The documents printed through the format to DOS text: the file's
    // pages; empty when nothing was delivered.
    Pages print_dos(int32_t id, const char* code, const std::vector<Document>& docs, int width, int length,
                    DocumentRun run = run_sales_invoice, const std::string& file = "DOC.TXT") {
        auto r = make_print(id, code, docs, width, length, std::move(run));
        if (!run_print(*r, 3, file)) return {};
        return dos_pages(dir.file(file), length);
    }

    // The same to a PDF (the Qt backend writes it): its pages as pdftotext
    // reads them.
    Pages print_pdf(int32_t id, const char* code, const std::vector<Document>& docs, int width, int length,
                    DocumentRun run = run_sales_invoice, const std::string& file = "DOC.PDF") {
        auto r = make_print(id, code, docs, width, length, std::move(run));
        if (!run_print(*r, 6, file)) return {};
        return pdf_pages(dir.file(file));
    }
};

}  // namespace docprint_kit
