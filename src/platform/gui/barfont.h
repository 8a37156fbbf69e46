// The program's own EAN-13 bar-code font. A label prints its bar code as
// text in a bar-code font (each character a glyph of bars); this machine
// need not have such a font installed, so a font marked as the bar-code
// font (FontSpec::ean13_bars) is measured and drawn from the glyphs here:
// "!" to "*" the first digit 0 to 9 with the left quiet zone and the start
// guard, "A" to "J" a digit of the left half in the odd set, "Q" to "Z" in
// the even set, "0" to "9" a digit of the right half, "|" the centre guard,
// "]" the end guard with the right quiet zone. Any other character is a
// digit's width of blank.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/types.h"
#include "platform/gui/values.h"

namespace gui {

// The modules of the glyphs of a text, one character each: '1' a bar,
// '0' a space.
std::string ean13_modules(std::string_view text);
// The width of one module and the height of the bars, in units of a device
// of that resolution (dots per inch), for a font of the point size: the
// bars are one em high and an em holds 27.5 modules, so that the usual size
// of 22 points gives a module of 0.28 mm (85% of the symbol's nominal size)
// and the 113 modules of a whole symbol with its quiet zones take about the
// room of 15 characters of a 10-point text font.
double ean13_module_width(int point_size, double dpi);
double ean13_bar_height(int point_size, double dpi);
// What a text in the font measures on a device of that resolution.
Size ean13_extent(const FontSpec& font, std::string_view text, double dpi);

}  // namespace gui
