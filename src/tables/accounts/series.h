// What the structure upgrades of the accounts tables share beside the tools
// of every group (tables/kit/): the rules by which voucher series of
// the time when they were two characters wide are told apart (the settings'
// series lists, the agent flag; the edition: second_edition_running).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace tables {

// The upgrade of a series field that keeps documents' series (the VAT
// register, the interest lines): return series get "A", then transaction
// series repeat their second character ("1S" becomes "1SS"), each in a pass
// of its own over the table, which the upgrade opens and closes.
void widen_document_series(DBFSERVER& table, rt::Symbol field);

namespace series {

// The agents' fixed list of series that the first-edition rules with the
// agent flag treat like return series.
inline constexpr std::string_view kAgentSeries = "1S\\1C\\1A\\1O";

// The global settings' lists of two-character series codes, each followed
// by a backslash: the documents the inventory side posts (TRANSERIES) and
// the return documents (TRANRETSR).
std::string transaction_list();
std::string return_list();
// The agent flag of the application object.
bool agent_flag();
// The series, blanks trimmed, followed by a backslash, occurs in the list.
// A blank series (the opening lines of some tables) is in no list.
bool in_list(std::string_view series, std::string_view list);
// The entries of a list: each text before a backslash (text after the last
// one is not an entry).
std::vector<std::string> entries(std::string_view list);
// The first character is an upper-case letter A to Z.
bool starts_with_capital(std::string_view text);

}  // namespace series

}  // namespace tables
