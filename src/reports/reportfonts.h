// The measures the report's plotter set-up derives from a device: the
// footer margin below a report page on a printer and the height factor of
// the page preview for the screen's height and the paper's orientation.
#pragma once

#include <cstddef>
#include <string>

#include "platform/runtime/value.h"

namespace reports {

// The name under which the format reports register the label device's
// EAN-13 bar-code font: text in it is measured and drawn as bars.
bool is_barcode_font(rt::Symbol name);

// How many characters of a standard font a normal column holds: 1.7 of
// the small (compressed) fonts, 2.04 of the very small (elite compressed),
// 0.85 of the medium, 0.5 of the large and very large (expanded), 1 of the
// normal font and of any font that is not a standard one.
double chars_per_column(rt::Symbol font);

// Position (1-based) in a report's font list {font, name, family, size,
// face, ...} of the font of that name and face, 0 when none. A name that is
// not one of the standard fonts (which every face gets) is a report's own
// font, registered in a face of its own (the bar-code font): asked for in
// another face, the first entry of that name answers.
size_t font_entry(const rt::Array& fonts, rt::Symbol name, const std::string& face);

// Printable height in inches, page length in lines (six to the inch) and
// dots per inch: the height below the report's last line, 0 when the page
// is as long as the printable height or longer.
double footer_margin(double printable_inches, double page_lines, double dots_per_inch);
// Height factor of the preview for a screen of that many pixels; landscape
// when orientation is 2.
double screen_height_factor(int orientation, int screen_height);

}  // namespace reports
