#include "reports/textpages.h"

#include <algorithm>
#include <cmath>

#include "core/printcodes.h"
#include "platform/gui/canvas.h"
#include "platform/gui/model.h"

namespace reports {

namespace {

const core::PrintedRun kFormFeed{"\f", 1};

bool form_feed(const PrintedLine& l) { return l.size() == 1 && l.front() == kFormFeed; }

// The text's printed lines; a form feed is a line of its own, kFormFeed.
std::vector<PrintedLine> printed_lines(const std::string& spool, bool page_printer) {
    std::vector<PrintedLine> lines;
    PrintedLine line;
    size_t length = 0;
    bool ended = false;
    auto put = [&](char ch, double density) {
        if (line.empty() || line.back().density != density) line.push_back({std::string(), density});
        line.back().text += ch;
        ++length;
    };
    auto close = [&] {
        lines.push_back(std::move(line));
        line.clear();
        length = 0;
    };
    for (const core::PrintedRun& r : core::printed_runs(spool, page_printer))
        for (const char ch : r.text) {
            if (ch == '\n') {
                close();
                ended = true;
            } else if (ch == '\f') {
                if (!line.empty()) close();
                line.clear();
                length = 0;
                lines.push_back({kFormFeed});
            } else if (ch == '\t') {
                for (size_t n = 8 - length % 8; n > 0; --n) put(' ', r.density);
            } else if (static_cast<unsigned char>(ch) >= 0x20) {
                put(ch, r.density);
                ended = false;
            }
        }
    if (!line.empty() || !ended) lines.push_back(line);
    return lines;
}

}  // namespace

double printed_width(const PrintedLine& line, bool with_trailing_blanks) {
    double at = 0, end = 0;
    for (const core::PrintedRun& r : line) {
        for (size_t k = 0; k < r.text.size(); ++k)
            if (with_trailing_blanks || r.text[k] != ' ') end = at + static_cast<double>(k + 1) / r.density;
        at += static_cast<double>(r.text.size()) / r.density;
    }
    return end;
}

std::vector<std::vector<PrintedLine>> text_pages(const std::string& text, int lines_per_page, bool page_printer) {
    const int per_page = std::max(1, lines_per_page);
    std::vector<std::vector<PrintedLine>> pages(1);
    for (PrintedLine& l : printed_lines(text, page_printer)) {
        if (form_feed(l)) {
            if (!pages.back().empty()) pages.emplace_back();
            continue;
        }
        if (static_cast<int>(pages.back().size()) >= per_page) pages.emplace_back();
        pages.back().push_back(std::move(l));
    }
    // Blank lines that close the last page make no page of their own.
    while (pages.size() > 1 && std::all_of(pages.back().begin(), pages.back().end(),
                                           [](const PrintedLine& l) { return printed_width(l) == 0; }))
        pages.pop_back();
    return pages;
}

void draw_printed_lines(gui::Canvas& sheet, const std::vector<PrintedLine>& lines, const gui::FontSpec& face, int left,
                        int top, double line_height) {
    sheet.set_font(face);
    // A character of normal pitch, as the face lays out a hundred.
    const double column = sheet.text_extent(std::string(100, '0')).width / 100.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int y = top - static_cast<int>(std::lround(line_height * static_cast<double>(i + 1)));
        double at = 0;  // characters of normal pitch before the run
        for (const core::PrintedRun& r : lines[i]) {
            gui::FontSpec pitched = face;
            pitched.stretch = std::clamp(static_cast<int>(std::lround(face.stretch / r.density)), 1, 1000);
            sheet.set_font(pitched);
            // Word by word, each at its own column, the blanks between them
            // left out: a face narrowed by a whole percentage would carry a
            // long run off its columns, and a reader that sets a page's text
            // out in columns (pdftotext -layout) reads them from the words'
            // own places, which a run laid out in the face's advances moves
            // by parts of a device unit.
            for (size_t k = 0; k < r.text.size();) {
                if (r.text[k] == ' ') {
                    ++k;
                    continue;
                }
                const size_t end = std::min(r.text.find(' ', k), r.text.size());
                sheet.text(
                    {left + static_cast<int>(std::lround((at + static_cast<double>(k) / r.density) * column)), y},
                    std::string_view(r.text).substr(k, end - k));
                k = end;
            }
            at += static_cast<double>(r.text.size()) / r.density;
        }
    }
}

bool prints_anything(const std::vector<std::vector<PrintedLine>>& pages) {
    for (const auto& page : pages)
        for (const PrintedLine& l : page)
            for (const core::PrintedRun& run : l)
                if (run.text.find_first_not_of(" \t") != std::string::npos) return true;
    return false;
}

std::string print_text_pages(const gui::PrinterSettings& device, const std::string& text, const std::string& job,
                             int lines_per_page, bool page_printer) {
    gui::PrinterSettings bordered = device;
    bordered.border = std::max(bordered.border, kTextSheetBorder);
    std::unique_ptr<gui::PrintTarget> target = gui::model().backend().open_printer(bordered);
    if (!target) return "The printer " + device.device + " cannot be opened.";
    const gui::DeviceCaps caps = target->caps();
    double widest = 80;
    for (const PrintedLine& l : printed_lines(text, page_printer)) widest = std::max(widest, printed_width(l, true));
    const int char_width = std::max(1, caps.horz_res / static_cast<int>(std::ceil(widest - 1e-6)));
    int line_height = std::max(1, char_width * 2);
    if (lines_per_page > 0) line_height = std::max(1, std::min(line_height, caps.vert_res / lines_per_page));
    const std::vector<std::vector<PrintedLine>> pages =
        text_pages(text, lines_per_page > 0 ? lines_per_page : caps.vert_res / line_height, page_printer);
    if (!prints_anything(pages)) return "the report printed no line.";
    if (!target->begin_document(job)) {
        const std::string why = target->refusal();
        return why.empty() ? "The printer " + device.device + " did not accept the print job." : why;
    }
    gui::FontSpec face;
    face.face = "Courier New";
    face.fixed_pitch = true;
    face.family = 2;
    face.height = line_height;
    face.width = char_width;
    // The page's canvas is the printable area, the printer's unprintable
    // border already outside it: the lines, sized to its width, start at its
    // left edge and its top.
    for (const std::vector<PrintedLine>& page : pages) {
        gui::Canvas& c = target->begin_page();
        draw_printed_lines(c, page, face, 0, c.size().height, line_height);
        target->end_page();
    }
    if (!target->end_document()) return "The print job could not be written whole.";
    return {};
}

}  // namespace reports
