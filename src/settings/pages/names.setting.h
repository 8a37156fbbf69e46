// Written by cmake/declared_classes.py from src/settings/pages: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::setting {

inline const rt::Symbol& CMNOWIDTH() { return "CMNOWIDTH"_sym; }
inline const rt::Symbol& MULTISERIES() { return "MULTISERIES"_sym; }
inline const rt::Symbol& SALEPRMPT() { return "SALEPRMPT"_sym; }
inline const rt::Symbol& STOCKBASIS() { return "STOCKBASIS"_sym; }
inline const rt::Symbol& TRADEPRMPT() { return "TRADEPRMPT"_sym; }

}  // namespace names::settings_pages::setting
