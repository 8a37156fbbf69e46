// Written by cmake/declared_classes.py from src/ui/picklists: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::fn {

inline const rt::Symbol& GETPCLIST() { return "GETPCLIST"_sym; }
inline const rt::Symbol& GETACLIST() { return "GETACLIST"_sym; }
inline const rt::Symbol& GETCUSTLIST() { return "GETCUSTLIST"_sym; }
inline const rt::Symbol& GETDOCTORLIST() { return "GETDOCTORLIST"_sym; }
inline const rt::Symbol& GETGROUPLISTQX() { return "GETGROUPLISTQX"_sym; }
inline const rt::Symbol& GETPATIENTLIST() { return "GETPATIENTLIST"_sym; }
inline const rt::Symbol& GETPDLISTC() { return "GETPDLISTC"_sym; }
inline const rt::Symbol& GETSUPPLIERLIST() { return "GETSUPPLIERLIST"_sym; }
inline const rt::Symbol& BATCHBROWSERCOLS() { return "BATCHBROWSERCOLS"_sym; }
inline const rt::Symbol& QZBATCHBROWSERCOLS() { return "QZBATCHBROWSERCOLS"_sym; }
inline const rt::Symbol& ARRAYVAL() { return "ARRAYVAL"_sym; }
inline const rt::Symbol& ARRAYVALPUT() { return "ARRAYVALPUT"_sym; }
inline const rt::Symbol& FILELIST() { return "FILELIST"_sym; }
inline const rt::Symbol& GETMGLIST() { return "GETMGLIST"_sym; }
inline const rt::Symbol& ARRANGESTRING() { return "ARRANGESTRING"_sym; }
inline const rt::Symbol& UPDATELOT() { return "UPDATELOT"_sym; }

}  // namespace names::ui_picklists::fn
