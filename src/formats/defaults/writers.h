// The built-in default formats. Every document type has a writer: a method
// of the format table (FORMAT:CREATESIFMT, FORMAT:CREATECNFMT ...) that
// writes the format line by line into the format array FMTARRAY through
// FWRITEFMTARR; FORMAT:CREATEFMT picks the writer of the record's document
// type for the running edition and saves the array with UPDATEFORMAT.
//
// A writer is a plain function over the table it is sent to and the
// arguments it was sent with; a group of writers declares itself as a
// table of DefaultWriter rows in its own file and enters it from its
// register function:
//
//   rt::Value write_note(FORMAT& table, rt::Args a);   // uses formats::fwrite
//   const formats::DefaultWriter kNotes[] = {{"CREATECNFMT", &write_note}};
//   void register_note_formats() { formats::add_default_writers(kNotes); }
//
// The writer reads what it depends on (the stationery FMTLINEINO of the
// master row it stands on, the edition's settings, its argument) and writes
// each piece as its format has it, line breaks included:
//
//   formats::fwrite("FirstLine", "{|| HeadLines:=8, ItemLines:=1, FootLines:=6}\r\n");
#pragma once

#include <span>
#include <string_view>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class FORMAT;

namespace formats {

struct DefaultWriter {
    rt::NameConstant method;  // the format table's method name
    rt::Value (*write)(FORMAT& table, rt::Args args);
};

// Adds the writers to the format table's class as methods of their names.
void add_default_writers(std::span<const DefaultWriter> rows);

// FWRITEFMTARR: appends one line to the format array FMTARRAY that
// CREATEFMT declared: the block found by its name trimmed and in upper
// case (added when new), the text appended to the block's last line when
// that ends in ";" CR LF, else a line of the next number. Raises the
// runtime's error when no format array is declared.
void fwrite(std::string_view block, std::string_view text);

}  // namespace formats
