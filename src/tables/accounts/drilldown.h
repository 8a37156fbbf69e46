// The ledger line's drill-down GRLEDGER:OPENBROWSER: the window that shows
// the line's voucher (the voucher list, the account's opening bills, or the
// code block of the voucher's type). The windows of the accounts install
// the two windows (set_drill_windows), so the table names no window.
#pragma once

#include <string>

#include "core/dbfserverfwd.h"
#include "platform/runtime/object.h"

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
std::string type_block_refusal(const std::string& series, const char* part, const std::string& fault,
                               const std::string& outcome);

// The last step of it alone: the line's voucher in the voucher list, or
// "Can not edit" when the list has no such voucher; the voucher type's
// block is not consulted. TRUE.
bool open_voucher_list(DBFSERVER& ledger, const rt::Value& window);

// The windows of the drill-down: the opening bills of an account, and the
// voucher list on the ledger line's voucher (over the calling window). A
// program without them opens nothing.
struct DrillWindows {
    void (*opening_bills)(const rt::Value& account) = nullptr;
    void (*voucher_list)(DBFSERVER& ledger, const rt::Value& window) = nullptr;
};
void set_drill_windows(const DrillWindows& windows);

}  // namespace tables
