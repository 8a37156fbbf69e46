// Written by cmake/declared_classes.py from src/tables/kn-documents: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::msg {

inline const rt::Symbol& FILLADJUSTAMT() { return "FILLADJUSTAMT"_sym; }
inline const rt::Symbol& SICUSTNAME() { return "SICUSTNAME"_sym; }
inline const rt::Symbol& SINETBILLAMT() { return "SINETBILLAMT"_sym; }

}  // namespace names::tables_kn_documents::msg
