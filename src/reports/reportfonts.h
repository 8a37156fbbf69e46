// The measures the report's plotter set-up derives from a device: the
// footer margin below a report page on a printer and the height factor of
// the page preview for the screen's height and the paper's orientation.
#pragma once

namespace reports {

// Printable height in inches, page length in lines (six to the inch) and
// dots per inch: the height below the report's last line, 0 when the page
// is as long as the printable height or longer.
double footer_margin(double printable_inches, double page_lines, double dots_per_inch);
// Height factor of the preview for a screen of that many pixels; landscape
// when orientation is 2.
double screen_height_factor(int orientation, int screen_height);

}  // namespace reports
