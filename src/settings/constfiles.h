// The editions' constants files (for the edition constants' own .cpp
// files). Each is a saved-value file whose records are used by position: the
// saves write fifty values in a fixed layout, the migrations read up to 174
// (first edition) or 178 (second edition) records. The first edition keeps
// its standard message beside it in the message file, a plain text file
// named with the principal prefix and "MSG.DBF".
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace settings::ed {

// The fifty values the saves write, in record order (record 50 of the
// first edition's file and record 17 of the second's hold no value).
std::vector<rt::Value> kn_const_values();
std::vector<rt::Value> qx_const_values();

// The message file of the current principal in the company folder:
// GETPCODE of the trimmed current principal code, then "MSG.DBF".
std::string message_file();
// The standard message as the first edition reads it: with WITHSTOCK the
// whole file padded or cut to 80 characters (80 blanks without a file),
// else the whole file (the empty text without one).
std::string read_standard_message(bool with_stock);
// Writes the text as the whole message file. False when it could not be written.
bool write_standard_message(const std::string& text);

// The values of a constants file by record number (element n-1 is record n;
// NIL for a record without value); empty when the file does not exist.
std::vector<rt::Value> read_const_file(const std::string& name, size_t records);

}  // namespace settings::ed
