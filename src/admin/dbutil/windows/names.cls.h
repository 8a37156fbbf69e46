// Written by cmake/declared_classes.py from src/admin/dbutil/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::cls {

inline const rt::Symbol& DATASTRUWINDOW() { return "DATASTRUWINDOW"_sym; }
inline const rt::Symbol& DBUBROWSER() { return "DBUBROWSER"_sym; }
inline const rt::Symbol& DBUMENU() { return "DBUMENU"_sym; }
inline const rt::Symbol& DBUWINDOW() { return "DBUWINDOW"_sym; }
inline const rt::Symbol& RUNWINDOW() { return "RUNWINDOW"_sym; }
inline const rt::Symbol& SETCOMMANDSWINDOW() { return "SETCOMMANDSWINDOW"_sym; }
inline const rt::Symbol& UTILITYWINDOW() { return "UTILITYWINDOW"_sym; }

}  // namespace names::admin_dbutil_windows::cls
