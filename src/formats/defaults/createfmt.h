// Creating a format from its default: FORMAT:CREATEFMT, sent to the format
// table standing on the master row of the format to write. It declares the
// format array FMTARRAY, finds the writer of the row's document type for the
// running edition (for three first-edition types after asking which variant
// to write), lets it fill the array and saves the array as the format's
// lines through UPDATEFORMAT.
//
// A document type that has no writer in the running edition, or whose writer
// is not part of the program, keeps the lines it has: nothing is saved, so
// a format is never emptied for want of a writer. The same holds for a
// writer that wrote nothing.
//
// This group also holds the default formats of the second edition's counter
// documents (CS, CP) and of the first edition's sample and stock-adjustment
// entries (SL; HR, SU, EB, HD), and the list of stationery types
// FORMAT:GETFMTTYPE.
#pragma once

#include <span>
#include <string>

#include "formats/defaults/writers.h"
#include "platform/runtime/value.h"

class FORMAT;

namespace formats {

// The writer CREATEFMT sends for a document type and what it sends it: the
// format table's method name (empty: the type has none in this edition) and
// its argument.
struct DefaultChoice {
    std::string method;
    rt::Value argument;
};

// The writer of the document type code (compared exactly) in the second
// edition or the first. The first edition's "SI", "PI" and "SR" ask for
// their variant in a box over the main window first; a box left without
// "&Ok", or a program without the box, gives the default variant. `variant`
// is CREATEFMT's own argument, handed to the VAT-summary writers.
DefaultChoice choose_default_writer(const std::string& code, bool second_edition, const rt::Value& variant);

// CREATEFMT on a format table standing on a master row; answers TRUE.
rt::Value create_default_format(FORMAT& table, const rt::Value& variant);

// Enters CREATEFMT, GETFMTTYPE and this group's writers into the format
// table's class.
void register_format_creation();

// The writers of this group, by file.
std::span<const DefaultWriter> counter_format_writers();
std::span<const DefaultWriter> stock_entry_format_writers();

}  // namespace formats
