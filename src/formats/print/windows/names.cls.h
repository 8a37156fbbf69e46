// Written by cmake/declared_classes.py from src/formats/print/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_print_windows::cls {

inline const rt::Symbol& FMTREPORTWINDOWAC() { return "FMTREPORTWINDOWAC"_sym; }
inline const rt::Symbol& FMTREPORTWINDOWKN() { return "FMTREPORTWINDOWKN"_sym; }
inline const rt::Symbol& FMTREPORTWINDOWQX() { return "FMTREPORTWINDOWQX"_sym; }

}  // namespace names::formats_print_windows::cls
