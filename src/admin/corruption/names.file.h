// Written by cmake/declared_classes.py from src/admin/corruption: Columns of files that no class declares (plain data files, work tables, side files), each under its file's own scope: a line gives the file's name, then its columns.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_corruption::file {

namespace REMOVALS {
inline const rt::Symbol& SELECTED() { return "SELECTED"_sym; }
inline const rt::Symbol& RECORD() { return "RECORD"_sym; }
}  // namespace REMOVALS

}  // namespace names::admin_corruption::file
