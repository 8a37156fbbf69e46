// Written by cmake/declared_classes.py from src/transfer/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::transfer_windows::control {

inline const rt::Symbol& ZZDATEFROM() { return "ZZDATEFROM"_sym; }
inline const rt::Symbol& ZZDATEUPTO() { return "ZZDATEUPTO"_sym; }
inline const rt::Symbol& ZZDATERANGE() { return "ZZDATERANGE"_sym; }
inline const rt::Symbol& EMPTYLINE() { return "EMPTYLINE"_sym; }
inline const rt::Symbol& MDATERANGE() { return "MDATERANGE"_sym; }
inline const rt::Symbol& MCAPTION() { return "MCAPTION"_sym; }
inline const rt::Symbol& OCCVRQEXPORTPURCHASEFILES() { return "OCCVRQEXPORTPURCHASEFILES"_sym; }
inline const rt::Symbol& OCCVIEWPURCHASETRANSFILE() { return "OCCVIEWPURCHASETRANSFILE"_sym; }

}  // namespace names::transfer_windows::control
