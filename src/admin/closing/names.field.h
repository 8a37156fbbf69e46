// Written by cmake/declared_classes.py from src/admin/closing: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing::field {

inline const rt::Symbol& CMSTOCKIST() { return "CMSTOCKIST"_sym; }
inline const rt::Symbol& CMCASHDT() { return "CMCASHDT"_sym; }
inline const rt::Symbol& CMSPCODE() { return "CMSPCODE"_sym; }
inline const rt::Symbol& CMNETAMT() { return "CMNETAMT"_sym; }
inline const rt::Symbol& CMOTHADJ() { return "CMOTHADJ"_sym; }
inline const rt::Symbol& CMCASHAMT() { return "CMCASHAMT"_sym; }
inline const rt::Symbol& CMSERIES() { return "CMSERIES"_sym; }
inline const rt::Symbol& CMNO() { return "CMNO"_sym; }
inline const rt::Symbol& CMDATE() { return "CMDATE"_sym; }

}  // namespace names::admin_closing::field
