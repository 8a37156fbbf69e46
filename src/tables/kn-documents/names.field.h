// Written by cmake/declared_classes.py from src/tables/kn-documents: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::field {

inline const rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
inline const rt::Symbol& SICASHDISCAMT() { return "SICASHDISCAMT"_sym; }

}  // namespace names::tables_kn_documents::field
