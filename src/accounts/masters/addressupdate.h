// The account addresses filled from the party masters: every customer and
// supplier gets its row of ACADDRES, keyed by its code, with the fourteen
// address fields of its master copied as stored. A row whose first address
// line is filled is left as it stands unless the user asked for it to be
// overwritten; customers are done first, so a supplier with a customer's
// code has the last word.
//
// The run holds the company's maintenance lock and writes through the undo
// log, so it changes the address table whole or not at all, also when its
// process is killed half-way.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

class DBFSERVER;

namespace core {
class UndoLog;
}

// ACADDRESSPOSTNEW(address table, code, address 1 to 3, person, station,
// pin code, phone 1 and 2, mobile, fax, locality, TIN, TIN date, CST no.;
// the callers' credit limit and e-mail after them are not taken): the row
// of the code (sought in the table's current order, the code padded to 7)
// written, appended first when there is none. FALSE when the row could not
// be appended or locked (nothing written then). With a log the writes go
// through it.
bool ACADDRESSPOSTNEW(DBFSERVER& addresses, const rt::Value& code, const std::vector<rt::Value>& fields,
                      core::UndoLog* log = nullptr);

namespace accounts {

// The run of the window's "&Update". FALSE with the message in `error`
// when it was refused or undone (nothing changed then).
bool update_account_addresses(bool overwrite, std::string* error);

// ACADDRESSPOSTNEW by name (TRUE whatever it did).
void register_address_update();

}  // namespace accounts
