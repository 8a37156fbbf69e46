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
#pragma once

#include "platform/runtime/value.h"

// Writes the values (at most 50) as ZPARAM1 ... into a new file (an existing
// one is emptied). Answers TRUE, also when the file could not be made.
bool SAVEFILE(const rt::Value& file, rt::Args values);

// The records of the file as pairs {name symbol, value}, in file order. An
// unreadable file gives an empty array; a damaged one the records read
// before the damage (after the corruption error went to the handler).
rt::Array RESTOREFILE(const rt::Value& file);
