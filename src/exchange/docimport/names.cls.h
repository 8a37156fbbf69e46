// Written by cmake/declared_classes.py from src/exchange/docimport: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_docimport::cls {

inline const rt::Symbol& IMPORTINVOICELP() { return "IMPORTINVOICELP"_sym; }

}  // namespace names::exchange_docimport::cls
