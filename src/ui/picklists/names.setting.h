// Written by cmake/declared_classes.py from src/ui/picklists: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::setting {

inline const rt::Symbol& LTABRV() { return "LTABRV"_sym; }
inline const rt::Symbol& BRASKASQZ() { return "BRASKASQZ"_sym; }
inline const rt::Symbol& CONTROLSTOCK() { return "CONTROLSTOCK"_sym; }
inline const rt::Symbol& NEGQTYBATCH() { return "NEGQTYBATCH"_sym; }
inline const rt::Symbol& DIRECTPTLIST() { return "DIRECTPTLIST"_sym; }
inline const rt::Symbol& USECASHREGNO() { return "USECASHREGNO"_sym; }
inline const rt::Symbol& PTPRMPT() { return "PTPRMPT"_sym; }
inline const rt::Symbol& HIDEMENUWINDOW() { return "HIDEMENUWINDOW"_sym; }
inline const rt::Symbol& GENERICPRMPT() { return "GENERICPRMPT"_sym; }
inline const rt::Symbol& UDF1PRMPT() { return "UDF1PRMPT"_sym; }
inline const rt::Symbol& UDF2PRMPT() { return "UDF2PRMPT"_sym; }
inline const rt::Symbol& SCHEDULEDPRMPT() { return "SCHEDULEDPRMPT"_sym; }

}  // namespace names::ui_picklists::setting
