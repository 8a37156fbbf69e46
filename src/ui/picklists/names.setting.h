// Written by cmake/declared_classes.py from src/ui/picklists: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::setting {

inline const rt::Symbol& GENERICPRMPT() { return "GENERICPRMPT"_sym; }
inline const rt::Symbol& UDF1PRMPT() { return "UDF1PRMPT"_sym; }
inline const rt::Symbol& UDF2PRMPT() { return "UDF2PRMPT"_sym; }
inline const rt::Symbol& SCHEDULEDPRMPT() { return "SCHEDULEDPRMPT"_sym; }

}  // namespace names::ui_picklists::setting
