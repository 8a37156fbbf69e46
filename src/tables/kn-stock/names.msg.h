// Written by cmake/declared_classes.py from src/tables/kn-stock: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::msg {

inline const rt::Symbol& CCALCITVALUE() { return "CCALCITVALUE"_sym; }
inline const rt::Symbol& CONVERTPACKINGCRDREXIST() { return "CONVERTPACKINGCRDREXIST"_sym; }
inline const rt::Symbol& SCALCITVALUE() { return "SCALCITVALUE"_sym; }

}  // namespace names::tables_kn_stock::msg
