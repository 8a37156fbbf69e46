// Written by cmake/declared_classes.py from src/exchange/retail: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_retail::file {

namespace DATASET_BATCH {
inline const rt::Symbol& BHNO() { return "BHNO"_sym; }
inline const rt::Symbol& BHPDCODE() { return "BHPDCODE"_sym; }
inline const rt::Symbol& REMARKS() { return "REMARKS"_sym; }
}  // namespace DATASET_BATCH

namespace DATASET_PATMST {
inline const rt::Symbol& PTCD() { return "PTCD"_sym; }
inline const rt::Symbol& PTCD1() { return "PTCD1"_sym; }
}  // namespace DATASET_PATMST

}  // namespace names::exchange_retail::file
