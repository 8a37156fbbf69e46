// Written by cmake/declared_classes.py from src/ui/picklists: Index orders of tables declared above this library, set here where the layer cannot include their tables' headers: each as a table declares it (an rt::Value, for core::Order).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/value.h"

namespace names::ui_picklists::tag {

inline ::rt::Value BH_BP() { return ::rt::Value("BH_BP"); }
inline ::rt::Value BH_NO() { return ::rt::Value("BH_NO"); }
inline ::rt::Value CAT_CD() { return ::rt::Value("CAT_CD"); }
inline ::rt::Value CAT_NM() { return ::rt::Value("CAT_NM"); }
inline ::rt::Value CTH_CD() { return ::rt::Value("CTH_CD"); }
inline ::rt::Value CTH_NM() { return ::rt::Value("CTH_NM"); }
inline ::rt::Value CU_CD() { return ::rt::Value("CU_CD"); }
inline ::rt::Value CU_NM() { return ::rt::Value("CU_NM"); }
inline ::rt::Value DT_CD() { return ::rt::Value("DT_CD"); }
inline ::rt::Value DT_NM() { return ::rt::Value("DT_NM"); }
inline ::rt::Value GEN_CD() { return ::rt::Value("GEN_CD"); }
inline ::rt::Value GEN_NM() { return ::rt::Value("GEN_NM"); }
inline ::rt::Value GP_CD() { return ::rt::Value("GP_CD"); }
inline ::rt::Value GP_NM() { return ::rt::Value("GP_NM"); }
inline ::rt::Value PD_CD() { return ::rt::Value("PD_CD"); }
inline ::rt::Value PD_NM() { return ::rt::Value("PD_NM"); }
inline ::rt::Value PT_CD() { return ::rt::Value("PT_CD"); }
inline ::rt::Value PT_NM() { return ::rt::Value("PT_NM"); }
inline ::rt::Value PT_REG() { return ::rt::Value("PT_REG"); }
inline ::rt::Value SP_CD() { return ::rt::Value("SP_CD"); }
inline ::rt::Value SP_NM() { return ::rt::Value("SP_NM"); }
inline ::rt::Value SU_CD() { return ::rt::Value("SU_CD"); }
inline ::rt::Value SU_NM() { return ::rt::Value("SU_NM"); }

}  // namespace names::ui_picklists::tag
