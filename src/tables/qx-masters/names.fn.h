// Written by cmake/declared_classes.py from src/tables/qx-masters: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_qx_masters::fn {

inline const rt::Symbol& ISCEXPIREDBH() { return "ISCEXPIREDBH"_sym; }
inline const rt::Symbol& ISCNEAREXPIREDBH() { return "ISCNEAREXPIREDBH"_sym; }
inline const rt::Symbol& NTOTDAYOFMONTH() { return "NTOTDAYOFMONTH"_sym; }

}  // namespace names::tables_qx_masters::fn
