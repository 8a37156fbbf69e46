// Written by cmake/declared_classes.py from src/accounts: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts::setting {

inline const rt::Symbol& SECRETETRISR() { return "SECRETETRISR"_sym; }
inline const rt::Symbol& SECRETETRISREXP() { return "SECRETETRISREXP"_sym; }
inline const rt::Symbol& ROUNDOFFAC() { return "ROUNDOFFAC"_sym; }
inline const rt::Symbol& OTHADJAC() { return "OTHADJAC"_sym; }
inline const rt::Symbol& SECRETETROSR() { return "SECRETETROSR"_sym; }
inline const rt::Symbol& SECRETEWHSR() { return "SECRETEWHSR"_sym; }
inline const rt::Symbol& SECRETETROSREXP() { return "SECRETETROSREXP"_sym; }
inline const rt::Symbol& DISCAC() { return "DISCAC"_sym; }
inline const rt::Symbol& IDATE() { return "IDATE"_sym; }

}  // namespace names::accounts::setting
