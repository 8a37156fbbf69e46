// Written by cmake/declared_classes.py from src/trade/windows: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::fn {

inline const rt::Symbol& OPENKNBROWSER() { return "OPENKNBROWSER"_sym; }
inline const rt::Symbol& UPDATEFROMBRAND() { return "UPDATEFROMBRAND"_sym; }
inline const rt::Symbol& GETSERIESLIST() { return "GETSERIESLIST"_sym; }
inline const rt::Symbol& CUSTSUPQUERY() { return "CUSTSUPQUERY"_sym; }
inline const rt::Symbol& CDIRIVOZI() { return "CDIRIVOZI"_sym; }
inline const rt::Symbol& DIRIVOZIFORYOM() { return "DIRIVOZIFORYOM"_sym; }
inline const rt::Symbol& CREATTXTYPES() { return "CREATTXTYPES"_sym; }
inline const rt::Symbol& OPENQXBROWSER() { return "OPENQXBROWSER"_sym; }
inline const rt::Symbol& DECBY128() { return "DECBY128"_sym; }

}  // namespace names::trade_windows::fn
