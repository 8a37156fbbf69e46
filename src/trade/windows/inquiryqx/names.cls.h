// Written by cmake/declared_classes.py from src/trade/windows/inquiryqx: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_inquiryqx::cls {

inline const rt::Symbol& CQUERYFORSALESWINDOW() { return "CQUERYFORSALESWINDOW"_sym; }
inline const rt::Symbol& LASTRCPTBROWSER() { return "LASTRCPTBROWSER"_sym; }
inline const rt::Symbol& STOCKEXTENDEDFILTER() { return "STOCKEXTENDEDFILTER"_sym; }

}  // namespace names::trade_windows_inquiryqx::cls
