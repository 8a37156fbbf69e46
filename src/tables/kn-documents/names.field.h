// Written by cmake/declared_classes.py from src/tables/kn-documents: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_documents::field {

inline const rt::Symbol& SISTOCKIST() { return "SISTOCKIST"_sym; }
inline const rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
inline const rt::Symbol& SICASHDISCAMT() { return "SICASHDISCAMT"_sym; }
inline const rt::Symbol& SIDATE() { return "SIDATE"_sym; }
inline const rt::Symbol& CMCASHAMT() { return "CMCASHAMT"_sym; }
inline const rt::Symbol& CMCASHCR() { return "CMCASHCR"_sym; }
inline const rt::Symbol& CMCASHDT() { return "CMCASHDT"_sym; }
inline const rt::Symbol& CMDATE() { return "CMDATE"_sym; }
inline const rt::Symbol& CMNETAMT() { return "CMNETAMT"_sym; }
inline const rt::Symbol& CMNO() { return "CMNO"_sym; }
inline const rt::Symbol& CMOTHADJ() { return "CMOTHADJ"_sym; }
inline const rt::Symbol& CMSERIES() { return "CMSERIES"_sym; }
inline const rt::Symbol& CMSPCODE() { return "CMSPCODE"_sym; }
inline const rt::Symbol& CMSTOCKIST() { return "CMSTOCKIST"_sym; }
inline const rt::Symbol& CMLOCCODE() { return "CMLOCCODE"_sym; }

}  // namespace names::tables_kn_documents::field
