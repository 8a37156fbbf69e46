// Written by cmake/declared_classes.py from src/app: Public variables and instance variables read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::var {


}  // namespace names::app::var
