// The files of the retail data set: the export folder and what may be
// written there, and the company's files it is made from.
#pragma once

#include <string>

#include "platform/runtime/symbol.h"

namespace exchange_retail {

// Why the data set cannot be written into `folder` ("" when it can): an
// empty name, a folder that does not exist, or the company folder (the
// default folder) or a folder inside it, where the conversions and the
// removal of repeated codes would change the company's own tables, or the
// folder of another company (one that holds a company's constants file),
// whose tables the data set's files would replace.
std::string export_folder_problem(const std::string& folder);

// A file of a folder, named with or without the folder's closing separator.
std::string file_in(const std::string& folder, const std::string& name);

// The file of the company's table of a class as its class places it in the
// default folder (a table bound to the current principal gives the
// principal's file); "" when the class is not part of the program.
std::string company_table_file(rt::Symbol cls);

// Puts the file `temp` of the folder in place of `final_name`: a file of
// that name (in any letter case) and its index file are removed first, so
// that the folder never keeps an earlier run's table. False with `problem`
// set when the old file stays or the new one cannot take its name; the
// temporary file is then removed.
bool put_in_place(const std::string& folder, const std::string& temp, const std::string& final_name,
                  std::string& problem);

}  // namespace exchange_retail
