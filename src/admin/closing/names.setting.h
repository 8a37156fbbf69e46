// Written by cmake/declared_classes.py from src/admin/closing: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing::setting {

inline const rt::Symbol& LASTYEARFY() { return "LASTYEARFY"_sym; }
inline const rt::Symbol& SECONDLASTYEARCOIS() { return "SECONDLASTYEARCOIS"_sym; }
inline const rt::Symbol& SECONDLASTYEARFY() { return "SECONDLASTYEARFY"_sym; }
inline const rt::Symbol& THIRDLASTYEARCOIS() { return "THIRDLASTYEARCOIS"_sym; }
inline const rt::Symbol& THIRDLASTYEARFY() { return "THIRDLASTYEARFY"_sym; }
inline const rt::Symbol& FOURTHLASTYEARCOIS() { return "FOURTHLASTYEARCOIS"_sym; }
inline const rt::Symbol& FOURTHLASTYEARFY() { return "FOURTHLASTYEARFY"_sym; }

}  // namespace names::admin_closing::setting
