// Written by cmake/declared_classes.py from src/mail: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::mail::tag {

inline ::rt::Value AC_NM() { return ::rt::Value("AC_NM"); }
inline ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
inline ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
inline ::rt::Value DT_CD() { return ::rt::Value("DT_CD"); }
inline ::rt::Value Dm_nm() { return ::rt::Value("Dm_nm"); }
inline ::rt::Value MR_CD() { return ::rt::Value("MR_CD"); }
inline ::rt::Value MR_NM() { return ::rt::Value("MR_NM"); }
inline ::rt::Value PT_NM() { return ::rt::Value("PT_NM"); }
inline ::rt::Value SU_NM() { return ::rt::Value("SU_NM"); }

}  // namespace names::mail::tag
