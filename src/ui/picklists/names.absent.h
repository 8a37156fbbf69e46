// Written by cmake/declared_classes.py from src/ui/picklists: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::absent {

inline const rt::Symbol& CPRODUCTWINDOW() { return "CPRODUCTWINDOW"_sym; }

}  // namespace names::ui_picklists::absent
