// Written by cmake/declared_classes.py from src/settings/pages: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::settings_pages::tag {

inline ::rt::Value AC_NM() { return ::rt::Value("AC_NM"); }
inline ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
inline ::rt::Value CO_SR() { return ::rt::Value("CO_SR"); }
inline ::rt::Value DT_CD() { return ::rt::Value("DT_CD"); }
inline ::rt::Value DT_NM() { return ::rt::Value("DT_NM"); }
inline ::rt::Value QH_TN() { return ::rt::Value("QH_TN"); }

}  // namespace names::settings_pages::tag
