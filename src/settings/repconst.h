// The report constants of the first edition: eighteen defaults of the
// report windows (customer, supplier and product selection, the ageing
// date, the user-defined rate and twelve quantity and amount switches).
// Seventeen are kept as rows of the parameter table, one set per principal
// and shared by the company's users; all eighteen also form the current
// user's own saved set. A restore applies the defaults, then the shared
// rows, then the user's set.
#pragma once

#include "platform/runtime/value.h"

// The seventeen stored rows {stored name, value x3, type letter, principal
// code, "REPCONS.REP"}: texts from the system constants, switches from the
// global settings object.
rt::Array REPORTTABARRAY();
// The rows of REPORTTABARRAY into the global settings object's list of rows
// to add (SYSCONSTARRAY).
void ADDREPPARAMETERS();
// Reads the stored text of every row into element 4, adds missing rows and,
// with write, rewrites existing rows with element 3. An empty list is first
// filled with the seventeen rows. Answers the rows.
rt::Array UPDATEREPPARAMETERS(rt::Array rows, bool write = false);
// Restores all eighteen constants (defaults, shared rows, the user's set)
// and saves the user's set again.
void RESKNREPCONST();
// Saves the eighteen values of the system constants as the user's set.
void SAVEKNREPCONST();

namespace settings {
void register_report_constants();
}
