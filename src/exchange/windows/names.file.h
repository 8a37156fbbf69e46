// Written by cmake/declared_classes.py from src/exchange/windows: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::file {

namespace BRANCHACSUM {
inline const rt::Symbol& NEWSCISNO() { return "NEWSCISNO"_sym; }
}  // namespace BRANCHACSUM

}  // namespace names::exchange_windows::file
