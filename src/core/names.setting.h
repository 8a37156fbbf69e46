// Written by cmake/declared_classes.py from src/core: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::setting {

inline const rt::Symbol& BRASKVAT() { return "BRASKVAT"_sym; }
inline const rt::Symbol& CNFFLAG() { return "CNFFLAG"_sym; }
inline const rt::Symbol& CNFHOFLAG() { return "CNFHOFLAG"_sym; }
inline const rt::Symbol& DISCWIDTH() { return "DISCWIDTH"_sym; }
inline const rt::Symbol& EXTRAFPROMPT() { return "EXTRAFPROMPT"_sym; }
inline const rt::Symbol& EXTRAFWIDTH() { return "EXTRAFWIDTH"_sym; }
inline const rt::Symbol& STQTYWIDTH() { return "STQTYWIDTH"_sym; }
inline const rt::Symbol& VRQSALETRANSFER() { return "VRQSALETRANSFER"_sym; }
inline const rt::Symbol& GLOBALNOCTRL() { return "GLOBALNOCTRL"_sym; }

}  // namespace names::core::setting
