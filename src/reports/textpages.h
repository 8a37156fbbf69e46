// The text of a text-mode report drawn as pages on a printing device's job:
// what a printer set up as "Print to File (PDF)" makes of a report that
// knows only printed text. Pages break at the text's form feeds and where a
// page is full; printer codes (each escape sequence whole with its
// parameters, in the page printers' PCL for printer kind "H", else the dot
// matrix printers', and the other control characters) are left out; the
// lines are drawn in a fixed-pitch face sized so that the widest line (at
// least 80 characters) fits the page's width and a page of the report fits
// its sheet.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/backend.h"

namespace reports {

// The lines of each page of the text as they are drawn (the text in the
// tables' code page, without the printer codes of a page printer or of a
// dot-matrix printer).
std::vector<std::vector<std::string>> text_pages(const std::string& text, int lines_per_page, bool page_printer);

// Draws the text on a job of the device, `lines_per_page` lines a sheet
// (the report's page length; 0: as many as the sheet takes); "" when the
// job was handed over whole, else why not, in the user's words.
std::string print_text_pages(const gui::PrinterSettings& device, const std::string& text, const std::string& job,
                             int lines_per_page, bool page_printer);

}  // namespace reports
