// The common forms of the main window's commands: a window or report opened
// by class name only when the program carries that class (kept in the main
// window's CALLCLASS, or only for the command), a fixed notice, a sibling
// command; and the market-research transfer commands built on them.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/object.h"

namespace app {

// Where the opened object is kept.
enum class Keep { CallClass, Local };

// Opens class cls when the program carries it: created with the arguments
// (the main window first, unless owner_first is false), kept as asked,
// then sent SHOW with show_args. TRUE in every case.
rt::Value open_command(rt::Object& main, rt::Symbol cls, std::vector<rt::Value> create_args,
                       std::vector<rt::Value> show_args, Keep keep, bool owner_first = true);
// The notice of an option not in this program: an information box owned by
// the main window; NIL.
rt::Value notice_command(const std::string& caption, const std::string& text);
// Calls the main window's command y when it has one; FALSE when that
// answers FALSE, else TRUE.
rt::Value sibling_command(rt::Object& main, rt::Symbol y);

// VRQFILENAME(date): the stockist code GCSTOCKIST padded with "0" to four
// characters (cut to four), the month in two digits, the last digit of the
// year and ".Dbf".
std::string VRQFILENAME(const rt::Value& date);
// The market-research transfer commands of the main window, and VRQFILENAME.
void add_market_research_commands();

}  // namespace app
