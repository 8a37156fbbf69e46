// Saved-value files: the binary files in which report, export and utility
// windows keep the values of their parameters (".REP" files). A file is a
// sequence of named records ZPARAM1 ... ZPARAM50 and the end byte 26; it
// holds texts, numbers, dates, logicals, symbols, pointers, arrays and
// objects with any nesting, writing an array or object met again as a
// reference to its first occurrence, so that shared and self-containing
// structures come back as they were.
//
// File problems go to the program-wide error handler (function "_MSAVE" when
// writing, "_MRESTORE" when reading); a step is repeated while the handler
// answers TRUE.
//
// The files lie in the company folder, where anyone with access to it can
// put one, so reading a file makes no object the program did not enter for
// it: an object record is read back only when its class is one entered with
// util::keep_in_saved_files (that very class, not one derived from it), and
// each of its records must name an instance variable of that class which a
// stored text could assign too (no ASSIGN that runs code, no member refused
// to stored texts). Any other object record reads as damage: the corruption
// error, and only the records before it. The program's own saves keep
// texts, numbers, dates, logicals, symbols and arrays of them, and no class
// is entered today.
#pragma once

#include "platform/runtime/value.h"

namespace rt {
class Class;
}

namespace util {

// Enters a class whose objects saved-value files may hold (done once, while
// the program starts, by the library that owns the class). SAVEFILE writes
// every instance variable of an object, so a class entered here has only
// plain ones that stored texts may assign; else its objects do not come back.
void keep_in_saved_files(const rt::Class& c);
// Whether RESTOREFILE makes objects of exactly this class.
bool kept_in_saved_files(const rt::Class& c);

}  // namespace util

// Writes the values (at most 50) as ZPARAM1 ... into a new file (an existing
// one is emptied). Answers TRUE, also when the file could not be made.
bool SAVEFILE(const rt::Value& file, rt::Args values);

// The records of the file as pairs {name symbol, value}, in file order. An
// unreadable file gives an empty array; a damaged one (an object record
// outside the rule above included) the records read before the damage,
// after the corruption error went to the handler.
rt::Array RESTOREFILE(const rt::Value& file);
