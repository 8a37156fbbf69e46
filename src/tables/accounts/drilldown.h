// The ledger line's drill-down GRLEDGER:OPENBROWSER: the window that shows
// the line's voucher, made by its class name (the voucher list
// VOUCHERBROWSER, the opening bills BILLBYBILLOPBALBROWSER, or the code
// block of the voucher's type), so the table needs no window of its own.
#pragma once

#include <string>

#include "core/dbfserver.h"

namespace tables {

// GRLEDGER:OPENBROWSER(calling window) on the ledger line a server stands
// on: FALSE for a line without series, else TRUE.
bool open_voucher_of_line(DBFSERVER& ledger, const rt::Value& window);

// What keeps a stored code block of the voucher type of `series` (its
// VTWBLOCK or VTWPRNBLOC text) from compiling, as the compiler says it
// ("Syntax error: ..."); "" when it compiles or is empty (or calls what
// the restricted set refuses: that refusal comes when it runs). A block
// that does not compile is not run: its message names the voucher type
// and the field.
std::string type_block_fault(const std::string& series, const std::string& text);
// The message of such a block when it is to run: "Voucher type JV: its
// Code Block does not compile (...)." followed by `outcome`.
std::string type_block_refusal(const std::string& series, const char* field, const std::string& fault,
                               const std::string& outcome);

// The last step of it alone: the line's voucher in the voucher list
// (VOUCHERBROWSER), or "Can not edit" when the list has no such voucher;
// the voucher type's block is not consulted. TRUE.
bool open_voucher_list(DBFSERVER& ledger, const rt::Value& window);

}  // namespace tables
