#include "reports/textpages.h"

#include <algorithm>

#include "core/printcodes.h"
#include "platform/gui/canvas.h"
#include "platform/gui/model.h"

namespace reports {

namespace {

// The text's lines without printer codes; a form feed is a line of its
// own, "\f".
std::vector<std::string> plain_lines(const std::string& spool, bool page_printer) {
    const std::string text = core::without_printer_codes(spool, page_printer);
    std::vector<std::string> lines;
    std::string line;
    bool ended = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
            ended = true;
        } else if (ch == '\f') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            lines.emplace_back("\f");
        } else if (ch == '\t') {
            line += std::string(8 - line.size() % 8, ' ');
        } else if (static_cast<unsigned char>(ch) >= 0x20) {
            line += ch;
            ended = false;
        }
    }
    if (!line.empty() || !ended) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::vector<std::string>> text_pages(const std::string& text, int lines_per_page, bool page_printer) {
    const int per_page = std::max(1, lines_per_page);
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& l : plain_lines(text, page_printer)) {
        if (l == "\f") {
            if (!pages.back().empty()) pages.emplace_back();
            continue;
        }
        if (static_cast<int>(pages.back().size()) >= per_page) pages.emplace_back();
        pages.back().push_back(l);
    }
    // Blank lines that close the last page make no page of their own.
    while (pages.size() > 1 && std::all_of(pages.back().begin(), pages.back().end(),
                                           [](const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }))
        pages.pop_back();
    return pages;
}

std::string print_text_pages(const gui::PrinterSettings& device, const std::string& text, const std::string& job,
                             int lines_per_page, bool page_printer) {
    std::unique_ptr<gui::PrintTarget> target = gui::model().backend().open_printer(device);
    if (!target) return "The printer " + device.device + " cannot be opened.";
    const gui::DeviceCaps caps = target->caps();
    size_t widest = 80;
    for (const std::string& l : plain_lines(text, page_printer)) widest = std::max(widest, l.size());
    const int char_width = std::max(1, caps.horz_res / static_cast<int>(widest));
    int line_height = std::max(1, char_width * 2);
    if (lines_per_page > 0) line_height = std::max(1, std::min(line_height, caps.vert_res / lines_per_page));
    const std::vector<std::vector<std::string>> pages =
        text_pages(text, lines_per_page > 0 ? lines_per_page : caps.vert_res / line_height, page_printer);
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
    for (const std::vector<std::string>& page : pages) {
        gui::Canvas& c = target->begin_page();
        c.set_font(face);
        int y = c.size().height - caps.offset_y - line_height;
        for (const std::string& l : page) {
            if (!l.empty()) c.text({caps.offset_x, y}, l);
            y -= line_height;
        }
        target->end_page();
    }
    if (!target->end_document()) return "The print job could not be written whole.";
    return {};
}

}  // namespace reports
