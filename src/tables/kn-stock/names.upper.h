// Written by cmake/declared_classes.py from src/tables/kn-stock: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::upper {

inline const rt::Symbol& CDAMTINFO() { return "CDAMTINFO"_sym; }

}  // namespace names::tables_kn_stock::upper
