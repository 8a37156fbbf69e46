// The rows of a table's older file taken over by the table made new in its
// place (the users' tables that were renamed: USERFILE.DBF to URFILE.DBF,
// USERMENU.DBF to URMENU.DBF).
#pragma once

#include <initializer_list>
#include <string>

#include "platform/runtime/symbol.h"

class DBFSERVER;

namespace admin {

// Appends to the table, opened afresh (OPENNEW), the listed fields of every
// row of the older file `old_name` in the table's folder (with the
// principal's prefix). Nothing happens when that file does not exist or
// either table cannot be opened; both are closed afterwards.
void take_over_old_rows(DBFSERVER& table, const std::string& old_name, std::initializer_list<rt::Symbol> fields);

}  // namespace admin
