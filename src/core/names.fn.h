// Written by cmake/declared_classes.py from src/core: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::fn {

inline const rt::Symbol& DBFINFO() { return "DBFINFO"_sym; }
inline const rt::Symbol& OPENBROWSER() { return "OPENBROWSER"_sym; }
inline const rt::Symbol& FILLUSINGCOMPANY() { return "FILLUSINGCOMPANY"_sym; }
inline const rt::Symbol& OPENIT() { return "OPENIT"_sym; }
inline const rt::Symbol& CLOSEIT() { return "CLOSEIT"_sym; }
inline const rt::Symbol& UPDATELOG() { return "UPDATELOG"_sym; }

}  // namespace names::core::fn
