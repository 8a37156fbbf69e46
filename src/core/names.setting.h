// Written by cmake/declared_classes.py from src/core: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::core::setting {

inline const rt::Symbol& BRASKVAT() { return "BRASKVAT"_sym; }
inline const rt::Symbol& CARGOWIDTH() { return "CARGOWIDTH"_sym; }
inline const rt::Symbol& CNFFLAG() { return "CNFFLAG"_sym; }
inline const rt::Symbol& CNFHOFLAG() { return "CNFHOFLAG"_sym; }
inline const rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
inline const rt::Symbol& DISCWIDTH() { return "DISCWIDTH"_sym; }
inline const rt::Symbol& EDTDISCTYPE() { return "EDTDISCTYPE"_sym; }
inline const rt::Symbol& EXTRAFPROMPT() { return "EXTRAFPROMPT"_sym; }
inline const rt::Symbol& EXTRAFWIDTH() { return "EXTRAFWIDTH"_sym; }
inline const rt::Symbol& INVREMWIDTH() { return "INVREMWIDTH"_sym; }
inline const rt::Symbol& PDBOXWIDTH() { return "PDBOXWIDTH"_sym; }
inline const rt::Symbol& STQTYWIDTH() { return "STQTYWIDTH"_sym; }
inline const rt::Symbol& STRATEWIDTH() { return "STRATEWIDTH"_sym; }
inline const rt::Symbol& VRQSALETRANSFER() { return "VRQSALETRANSFER"_sym; }
inline const rt::Symbol& GLOBALNOCTRL() { return "GLOBALNOCTRL"_sym; }
inline const rt::Symbol& PGMARGIN() { return "PGMARGIN"_sym; }

}  // namespace names::core::setting
