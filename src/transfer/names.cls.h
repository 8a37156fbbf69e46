// Written by cmake/declared_classes.py from src/transfer: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer::cls {

inline const rt::Symbol& VRQPPD() { return "VRQPPD"_sym; }
inline const rt::Symbol& VRQPRICE() { return "VRQPRICE"_sym; }
inline const rt::Symbol& VRQPST() { return "VRQPST"_sym; }
inline const rt::Symbol& VRQRMRP() { return "VRQRMRP"_sym; }
inline const rt::Symbol& VRQSCU() { return "VRQSCU"_sym; }
inline const rt::Symbol& VRQSPD() { return "VRQSPD"_sym; }
inline const rt::Symbol& VRQSST() { return "VRQSST"_sym; }

}  // namespace names::transfer::cls
