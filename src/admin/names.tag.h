// Written by cmake/declared_classes.py from src/admin: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::admin::tag {

inline ::rt::Value AC_SR() { return ::rt::Value("AC_SR"); }
inline ::rt::Value BD_SR() { return ::rt::Value("BD_SR"); }
inline ::rt::Value BK_SR() { return ::rt::Value("BK_SR"); }
inline ::rt::Value PM_NM() { return ::rt::Value("PM_NM"); }
inline ::rt::Value CT_CD() { return ::rt::Value("CT_CD"); }
inline ::rt::Value SR_SR() { return ::rt::Value("SR_SR"); }
inline ::rt::Value VT_SR() { return ::rt::Value("VT_SR"); }

}  // namespace names::admin::tag
