// Written by cmake/declared_classes.py from src/tables/kn-documents: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::fn {

inline const rt::Symbol& LEDGERPOST() { return "LEDGERPOST"_sym; }

}  // namespace names::tables_kn_documents::fn
