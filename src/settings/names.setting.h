// Written by cmake/declared_classes.py from src/settings: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::setting {

inline const rt::Symbol& DOWNLOADPELLUCORCSVTIMER() { return "DOWNLOADPELLUCORCSVTIMER"_sym; }

}  // namespace names::settings::setting
