// Written by cmake/declared_classes.py from src/reports/windows: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports_windows::file {

namespace GRIDEXPORT {
inline const rt::Symbol& SPECIALROW() { return "SPECIALROW"_sym; }
inline const rt::Symbol& ROWDATA() { return "ROWDATA"_sym; }
}  // namespace GRIDEXPORT

}  // namespace names::reports_windows::file
