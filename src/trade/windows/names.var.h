// Written by cmake/declared_classes.py from src/trade/windows: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::var {

inline const rt::Symbol& ODCMCSDATE() { return "ODCMCSDATE"_sym; }
inline const rt::Symbol& ODCMCPDATE() { return "ODCMCPDATE"_sym; }
inline const rt::Symbol& ODCMCSNO() { return "ODCMCSNO"_sym; }
inline const rt::Symbol& ODCMCPNO() { return "ODCMCPNO"_sym; }
inline const rt::Symbol& MINVSALEAMT() { return "MINVSALEAMT"_sym; }
inline const rt::Symbol& MINVCDAMT() { return "MINVCDAMT"_sym; }
inline const rt::Symbol& MINVTOTAMT() { return "MINVTOTAMT"_sym; }
inline const rt::Symbol& MINVGROSSAMT() { return "MINVGROSSAMT"_sym; }
inline const rt::Symbol& MINVLOTDISC() { return "MINVLOTDISC"_sym; }
inline const rt::Symbol& MINVTAXAMT() { return "MINVTAXAMT"_sym; }
inline const rt::Symbol& MINVSCAMT() { return "MINVSCAMT"_sym; }
inline const rt::Symbol& MINVADSCAMT() { return "MINVADSCAMT"_sym; }
inline const rt::Symbol& ODCMPIDISCOUNT() { return "ODCMPIDISCOUNT"_sym; }
inline const rt::Symbol& ODCMPIFREIGHT() { return "ODCMPIFREIGHT"_sym; }
inline const rt::Symbol& ODCMPIOTHADJ() { return "ODCMPIOTHADJ"_sym; }
inline const rt::Symbol& ODCMPINETAMT() { return "ODCMPINETAMT"_sym; }
inline const rt::Symbol& AUTOLCBHARRAY() { return "AUTOLCBHARRAY"_sym; }

}  // namespace names::trade_windows::var
