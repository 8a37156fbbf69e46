// Written by cmake/declared_classes.py from src/accounts/windows: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::absent {

inline const rt::Symbol& CHEQUEBROWSER() { return "CHEQUEBROWSER"_sym; }

}  // namespace names::accounts_windows::absent
