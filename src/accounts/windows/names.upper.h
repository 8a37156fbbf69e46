// Written by cmake/declared_classes.py from src/accounts/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows::upper {

inline const rt::Symbol& ECOMPANYNAMESLE() { return "ECOMPANYNAMESLE"_sym; }
inline const rt::Symbol& CHANGECUSTCODE() { return "CHANGECUSTCODE"_sym; }
inline const rt::Symbol& CHANGESUPCODE() { return "CHANGESUPCODE"_sym; }
inline const rt::Symbol& CHANGEGROUPCODE() { return "CHANGEGROUPCODE"_sym; }
inline const rt::Symbol& CHANGEMASTERGROUPCODE() { return "CHANGEMASTERGROUPCODE"_sym; }
inline const rt::Symbol& CHANGEPRODUCTCODE() { return "CHANGEPRODUCTCODE"_sym; }
inline const rt::Symbol& CHANGEATTRIBUTESCODE() { return "CHANGEATTRIBUTESCODE"_sym; }
inline const rt::Symbol& CHANGEGROUPDISC() { return "CHANGEGROUPDISC"_sym; }
inline const rt::Symbol& CHANGEDOCTORCODE() { return "CHANGEDOCTORCODE"_sym; }
inline const rt::Symbol& CCHANGEGROUPCODE() { return "CCHANGEGROUPCODE"_sym; }
inline const rt::Symbol& CCHANGEPRODUCTCODE() { return "CCHANGEPRODUCTCODE"_sym; }

}  // namespace names::accounts_windows::upper
