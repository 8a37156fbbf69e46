// Written by cmake/declared_classes.py from src/admin/dbutil/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_dbutil_windows::control {

inline const rt::Symbol& ODCEXPRESSION() { return "ODCEXPRESSION"_sym; }
inline const rt::Symbol& ODCFIELDLIST() { return "ODCFIELDLIST"_sym; }
inline const rt::Symbol& ODCFILELIST() { return "ODCFILELIST"_sym; }
inline const rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
inline const rt::Symbol& ODCFORCONDITION() { return "ODCFORCONDITION"_sym; }
inline const rt::Symbol& ODCNEXTREC() { return "ODCNEXTREC"_sym; }
inline const rt::Symbol& ODCOUTPUT() { return "ODCOUTPUT"_sym; }
inline const rt::Symbol& ODCRELATIONWITH() { return "ODCRELATIONWITH"_sym; }
inline const rt::Symbol& ODCREPLACEWITH() { return "ODCREPLACEWITH"_sym; }
inline const rt::Symbol& ODCRUNCOMMAND() { return "ODCRUNCOMMAND"_sym; }
inline const rt::Symbol& ODCSTRUCTUREBROWSER() { return "ODCSTRUCTUREBROWSER"_sym; }
inline const rt::Symbol& ODCTAGNAME() { return "ODCTAGNAME"_sym; }
inline const rt::Symbol& ODCTXTCOPYFILE() { return "ODCTXTCOPYFILE"_sym; }
inline const rt::Symbol& ODCWHILECONDITION() { return "ODCWHILECONDITION"_sym; }
inline const rt::Symbol& SCOPECONDITION() { return "SCOPECONDITION"_sym; }

}  // namespace names::admin_dbutil_windows::control
