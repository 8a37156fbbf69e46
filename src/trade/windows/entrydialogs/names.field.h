// Written by cmake/declared_classes.py from src/trade/windows/entrydialogs: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows_entrydialogs::field {

inline const rt::Symbol& BHQTY() { return "BHQTY"_sym; }
inline const rt::Symbol& BHFRQTY() { return "BHFRQTY"_sym; }
inline const rt::Symbol& BHREPLQTY() { return "BHREPLQTY"_sym; }
inline const rt::Symbol& BHPRICE() { return "BHPRICE"_sym; }
inline const rt::Symbol& BHORDER() { return "BHORDER"_sym; }

}  // namespace names::trade_windows_entrydialogs::field
