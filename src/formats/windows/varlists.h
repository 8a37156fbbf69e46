// The built-in lists of the format variables window: for a first-edition
// document type the names that its printing gives the format lines (table,
// header and detail variables) with a short description, and under "FONT"
// a short help on the print attributes. Rows {name, detail}; sections open
// with a rule, their heading and a rule.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace formats_windows {

using VarRow = std::pair<std::string, std::string>;

// The rows of the list of that code (matched exactly); none for a code
// without a list.
std::vector<VarRow> variable_list(const std::string& code);

}  // namespace formats_windows
