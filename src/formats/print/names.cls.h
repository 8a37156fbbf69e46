// Written by cmake/declared_classes.py from src/formats/print: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_print::cls {

inline const rt::Symbol& TBWINFMTREPORTAC() { return "TBWINFMTREPORTAC"_sym; }
inline const rt::Symbol& TBWINFMTREPORTKN() { return "TBWINFMTREPORTKN"_sym; }
inline const rt::Symbol& TBWINFMTREPORTQX() { return "TBWINFMTREPORTQX"_sym; }

}  // namespace names::formats_print::cls
