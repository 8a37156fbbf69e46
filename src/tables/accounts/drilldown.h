// The ledger line's drill-down GRLEDGER:OPENBROWSER: the window that shows
// the line's voucher, made by its class name (the voucher list
// VOUCHERBROWSER, the opening bills BILLBYBILLOPBALBROWSER, or the code
// block of the voucher's type), so the table needs no window of its own.
#pragma once

#include "core/dbfserver.h"

namespace tables {

// GRLEDGER:OPENBROWSER(calling window) on the ledger line a server stands
// on: FALSE for a line without series, else TRUE.
bool open_voucher_of_line(DBFSERVER& ledger, const rt::Value& window);

// The last step of it alone: the line's voucher in the voucher list
// (VOUCHERBROWSER), or "Can not edit" when the list has no such voucher;
// the voucher type's block is not consulted. TRUE.
bool open_voucher_list(DBFSERVER& ledger, const rt::Value& window);

}  // namespace tables
