// Written by cmake/declared_classes.py from src/tables/kn-stock: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::setting {

inline const rt::Symbol& DISTPRMPT() { return "DISTPRMPT"_sym; }
inline const rt::Symbol& PKINVNAME() { return "PKINVNAME"_sym; }
inline const rt::Symbol& WSALEPRMPT() { return "WSALEPRMPT"_sym; }

}  // namespace names::tables_kn_stock::setting
