// The retail data set's own files beside the converted tables: the system
// constants SYSPARA.dbf, one record of the posting accounts, account groups,
// rounding settings and first lot number in force, and the company's other
// files copied unchanged.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exchange/retail/outcome.h"

namespace exchange_retail {

// SYSPARA.dbf of the export folder, written anew with its one record; a
// file that cannot be made or filled is recorded in `out`.
void write_system_constants(const std::string& folder, StepOutcome& out);

// The company files the data set takes unchanged, {source, target} in the
// order they are copied (the group table under two names).
const std::vector<std::pair<const char*, const char*>>& copied_files();

// Copies them from the company folder (the default folder) into the export
// folder, replacing files of those names. A file the company does not have
// is passed over; one that cannot be copied is recorded in `out`. Answers
// how many were copied.
int copy_other_files(const std::string& folder, StepOutcome& out);

}  // namespace exchange_retail
