// Two main-window commands of the second edition's company open: the
// master-data archive unpacked into a new company, and the VAT variant's
// fixed settings.
#pragma once

#include <string>

namespace company_setup {

inline constexpr const char* kMasterDataArchive = "MastData.Zip";

// Whether the company is still new and empty: it holds no product, batch,
// stock line or ledger line (its default masters do not count).
bool company_is_empty();
// Unpacks the master-data archive of the program folder into the company
// folder, replacing the files of those names, in the process: refused
// (with a word, nothing written) when the archive is missing, names a file
// outside the company folder (an absolute name or ".."), or the company is
// not new and empty. A failure on the way is said with what was written.
// TRUE.
bool UNZIPMASTERDATA();
// The VAT variant's fixed settings, in memory only. TRUE.
bool BRASKVATPARAMS();

}  // namespace company_setup
