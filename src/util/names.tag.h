// Written by cmake/declared_classes.py from src/util: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::util::tag {

inline ::rt::Value UR_CN() { return ::rt::Value("UR_CN"); }

}  // namespace names::util::tag
