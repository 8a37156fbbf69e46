#include "platform/gui/barfont.h"

#include <cmath>

namespace barfont_cpp {

// The seven modules of each digit in the left half's odd and even sets and
// in the right half's set.
const char* const kOdd[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kEven[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                             "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const kRight[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                              "1001110", "1010000", "1000100", "1001000", "1110100"};

// Quiet zones of eleven modules before the start guard and seven after the
// end guard, as the symbol asks for.
const char* const kStart = "00000000000101";
const char* const kCentre = "01010";
const char* const kEnd = "1010000000";
const char* const kBlank = "0000000";

int point_size_of(const gui::FontSpec& f) { return f.point_size > 0 ? f.point_size : 8; }

}  // namespace barfont_cpp

namespace gui {

std::string ean13_modules(std::string_view text) {
    using namespace barfont_cpp;
    std::string out;
    for (char c : text) {
        if (c >= '!' && c <= '*') out += kStart;
        else if (c >= 'A' && c <= 'J') out += kOdd[c - 'A'];
        else if (c >= 'Q' && c <= 'Z') out += kEven[c - 'Q'];
        else if (c >= '0' && c <= '9') out += kRight[c - '0'];
        else if (c == '|') out += kCentre;
        else if (c == ']') out += kEnd;
        else out += kBlank;
    }
    return out;
}

double ean13_module_width(int point_size, double dpi) { return point_size * dpi / 72.0 / 27.5; }

double ean13_bar_height(int point_size, double dpi) { return point_size * dpi / 72.0; }

Size ean13_extent(const FontSpec& font, std::string_view text, double dpi) {
    const int pt = barfont_cpp::point_size_of(font);
    const double width = static_cast<double>(ean13_modules(text).size()) * ean13_module_width(pt, dpi);
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(ean13_bar_height(pt, dpi)))};
}

}  // namespace gui
