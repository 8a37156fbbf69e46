// The data check of a company (TEMPCLASS:CHECKCORRUPTION): the corruption
// scans over the company's masters, accounts and document tables of both
// editions (a table whose file is absent is skipped), their findings written
// to "Corruption.txt" in the company folder, and, when anything was found,
// the question whether to go on with the data as they are. It repairs
// nothing and leaves nothing in the tables' index files: the orders it
// visits the masters in and the code look-ups are kept in memory.
#pragma once

#include <string>

namespace corruption {

// prefix: the principal's file prefix of the first edition's tables ("" for
// none). TRUE when corruption was found and the user chose not to go on.
bool CHECKCORRUPTION(const std::string& prefix);

}  // namespace corruption
