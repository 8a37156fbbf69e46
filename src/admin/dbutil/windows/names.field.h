// Written by cmake/declared_classes.py from src/admin/dbutil/windows: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::field {

inline const rt::Symbol& DEC() { return "DEC"_sym; }
inline const rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
inline const rt::Symbol& TYPE() { return "TYPE"_sym; }
inline const rt::Symbol& LEN() { return "LEN"_sym; }

}  // namespace names::admin_dbutil_windows::field
