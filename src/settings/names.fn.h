// Written by cmake/declared_classes.py from src/settings: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::fn {

inline const rt::Symbol& GEN_FMTID() { return "GEN_FMTID"_sym; }
inline const rt::Symbol& REPORTTABARRAY() { return "REPORTTABARRAY"_sym; }
inline const rt::Symbol& ADDREPPARAMETERS() { return "ADDREPPARAMETERS"_sym; }
inline const rt::Symbol& UPDATEREPPARAMETERS() { return "UPDATEREPPARAMETERS"_sym; }
inline const rt::Symbol& RESKNREPCONST() { return "RESKNREPCONST"_sym; }
inline const rt::Symbol& SAVEKNREPCONST() { return "SAVEKNREPCONST"_sym; }

}  // namespace names::settings::fn
