// Written by cmake/declared_classes.py from src/tables/kn-documents: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::setting {

inline const rt::Symbol& ZUDFLAG() { return "ZUDFLAG"_sym; }

}  // namespace names::tables_kn_documents::setting
