// Written by cmake/declared_classes.py from src/exchange/xml: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_xml::cls {

inline const rt::Symbol& FILEOBJECT() { return "FILEOBJECT"_sym; }
inline const rt::Symbol& XMLBASE() { return "XMLBASE"_sym; }

}  // namespace names::exchange_xml::cls
