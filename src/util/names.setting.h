// Written by cmake/declared_classes.py from src/util: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::setting {

inline const rt::Symbol& BOXLOOSEFLAG() { return "BOXLOOSEFLAG"_sym; }
inline const rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
inline const rt::Symbol& EPSILON() { return "EPSILON"_sym; }
inline const rt::Symbol& LOCKDATE() { return "LOCKDATE"_sym; }
inline const rt::Symbol& MULTIPCOMP() { return "MULTIPCOMP"_sym; }
inline const rt::Symbol& PURCHINBOX() { return "PURCHINBOX"_sym; }
inline const rt::Symbol& SALESINBOX() { return "SALESINBOX"_sym; }
inline const rt::Symbol& SDATE() { return "SDATE"_sym; }
inline const rt::Symbol& STARTFY() { return "STARTFY"_sym; }
inline const rt::Symbol& ENDFY() { return "ENDFY"_sym; }

}  // namespace names::util::setting
