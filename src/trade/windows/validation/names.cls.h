// Written by cmake/declared_classes.py from src/trade/windows/validation: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_validation::cls {

inline const rt::Symbol& BALVALID() { return "BALVALID"_sym; }
inline const rt::Symbol& CREATEMASTERGROUPDISCOUNT() { return "CREATEMASTERGROUPDISCOUNT"_sym; }
inline const rt::Symbol& PACKINGREPOSTING() { return "PACKINGREPOSTING"_sym; }
inline const rt::Symbol& PCHALLANREPOSTING() { return "PCHALLANREPOSTING"_sym; }
inline const rt::Symbol& UPDATEBATCH() { return "UPDATEBATCH"_sym; }
inline const rt::Symbol& UPDATEBATCHPART() { return "UPDATEBATCHPART"_sym; }
inline const rt::Symbol& UPDATEINSTRATE() { return "UPDATEINSTRATE"_sym; }
inline const rt::Symbol& UPDATENETRATE() { return "UPDATENETRATE"_sym; }

}  // namespace names::trade_windows_validation::cls
