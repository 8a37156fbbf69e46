// Written by cmake/declared_classes.py from src/accounts/windows/vouchers: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_vouchers::field {

inline const rt::Symbol& GLNARR() { return "GLNARR"_sym; }
inline const rt::Symbol& GLCHEQUE() { return "GLCHEQUE"_sym; }
inline const rt::Symbol& GLACNAME() { return "GLACNAME"_sym; }
inline const rt::Symbol& GLREFVNO() { return "GLREFVNO"_sym; }
inline const rt::Symbol& GLDUEDATE() { return "GLDUEDATE"_sym; }
inline const rt::Symbol& GLDRAMOUNT() { return "GLDRAMOUNT"_sym; }
inline const rt::Symbol& GLCRAMOUNT() { return "GLCRAMOUNT"_sym; }

}  // namespace names::accounts_windows_vouchers::field
