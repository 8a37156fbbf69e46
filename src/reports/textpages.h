// The text of a text-mode report drawn as pages on a printing device's job:
// what a printer set up as "Print to File (PDF)" makes of a report that
// knows only printed text. Pages break at the text's form feeds and where a
// page is full; printer codes (each escape sequence whole with its
// parameters, in the page printers' PCL for printer kind "H", else the dot
// matrix printers', and the other control characters) are left out, but
// the pitch they switch to is kept: compressed, elite and double-width
// text takes the room on the sheet it takes on the printer's paper. The
// lines are drawn in a fixed-pitch face sized so that the widest line (at
// least 80 characters of normal pitch) fits the page's width and a page of
// the report fits its sheet.
#pragma once

#include <string>
#include <vector>

#include "core/printcodes.h"
#include "platform/gui/backend.h"

namespace reports {

// The border, in points, a text report's sheets keep free on each side of
// the paper on a device that has none of its own (a PDF file): a sixth of
// an inch (4.2 mm), the unprintable border of a common office laser printer
// (an HP LaserJet's printable area), so that the sheet printed at its size
// loses no character at its edge. The report's own left margin (Print
// Options) comes inside it, as blanks before each line.
constexpr double kTextSheetBorder = 12.0;

// A printed line: its runs of characters (in the tables' code page), each
// in its pitch.
using PrintedLine = std::vector<core::PrintedRun>;

// The room a line takes on the paper up to its last character that is not
// a blank (or its last character), in characters of normal pitch.
double printed_width(const PrintedLine& line, bool with_trailing_blanks = false);

// The lines of each page of the text as the printer prints them, without
// the printer codes of a page printer or of a dot-matrix printer.
std::vector<std::vector<PrintedLine>> text_pages(const std::string& text, int lines_per_page, bool page_printer);

// Whether any page prints a character that is not a blank: a report of no
// line in its range prints none, and no sheet of it is written.
bool prints_anything(const std::vector<std::vector<PrintedLine>>& pages);

// Draws a sheet's lines in the fixed-pitch face, the first line's box
// ending `line_height` below `top`, each line that much below the one
// before; each word at `left` and the room the line's characters before it
// take, in the face narrowed or widened to its run's pitch.
void draw_printed_lines(gui::Canvas& sheet, const std::vector<PrintedLine>& lines, const gui::FontSpec& face, int left,
                        int top, double line_height);

// Draws the text on a job of the device, inside its printable area and at
// least kTextSheetBorder from the paper's edge, `lines_per_page` lines a sheet
// (the report's page length; 0: as many as the sheet takes); "" when the
// job was handed over whole, else why not, in the user's words (a text
// that prints nothing is not handed over).
std::string print_text_pages(const gui::PrinterSettings& device, const std::string& text, const std::string& job,
                             int lines_per_page, bool page_printer);

}  // namespace reports
