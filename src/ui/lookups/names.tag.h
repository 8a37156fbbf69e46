// Written by cmake/declared_classes.py from src/ui/lookups: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::ui_lookups::tag {

inline ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
inline ::rt::Value BH_LN() { return ::rt::Value("BH_LN"); }
inline ::rt::Value GL_AC() { return ::rt::Value("GL_AC"); }
inline ::rt::Value GL_SR() { return ::rt::Value("GL_SR"); }
inline ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
inline ::rt::Value SP_VAP() { return ::rt::Value("SP_VAP"); }

}  // namespace names::ui_lookups::tag
