// The day-book print command: a day book (a user-defined ledger report,
// one row of BKTYPE) is printed by its code through the report of its book
// type, or by its own code block for a multi-column book that has one;
// without a code the list of day books opens.
#pragma once

#include "platform/runtime/value.h"

namespace app {

// BK_PRINT(code, owner, linked report, run code block = TRUE): TRUE when a
// report was started or the book's code block ran.
bool BK_PRINT(const rt::Value& code, const rt::Value& owner, const rt::Value& linked = {},
              const rt::Value& run_block = {});
// The main window's command: the list (show list missing or TRUE), else
// BK_PRINT of the code with the main window as owner.
bool bk_print_command(const rt::Value& show_list, const rt::Value& code);

}  // namespace app
