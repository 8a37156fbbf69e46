// Written by cmake/declared_classes.py from src/admin/windows: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_windows::upper {

inline const rt::Symbol& DEFPRINTERCONSTWINDOW() { return "DEFPRINTERCONSTWINDOW"_sym; }
inline const rt::Symbol& CMHDR() { return "CMHDR"_sym; }
inline const rt::Symbol& SIHDR() { return "SIHDR"_sym; }
inline const rt::Symbol& SI2HDR() { return "SI2HDR"_sym; }
inline const rt::Symbol& TOHDR() { return "TOHDR"_sym; }
inline const rt::Symbol& PKHDR() { return "PKHDR"_sym; }
inline const rt::Symbol& CRDRHDR() { return "CRDRHDR"_sym; }
inline const rt::Symbol& PIHDR() { return "PIHDR"_sym; }
inline const rt::Symbol& CHLNHDR() { return "CHLNHDR"_sym; }
inline const rt::Symbol& TIHDR() { return "TIHDR"_sym; }
inline const rt::Symbol& CR2HDR() { return "CR2HDR"_sym; }
inline const rt::Symbol& ADJHDR() { return "ADJHDR"_sym; }
inline const rt::Symbol& FRFMHDR() { return "FRFMHDR"_sym; }
inline const rt::Symbol& RCHDR() { return "RCHDR"_sym; }
inline const rt::Symbol& PRODUCT() { return "PRODUCT"_sym; }
inline const rt::Symbol& CUSTOMER() { return "CUSTOMER"_sym; }
inline const rt::Symbol& TAXTYPE() { return "TAXTYPE"_sym; }
inline const rt::Symbol& VHEADER() { return "VHEADER"_sym; }

}  // namespace names::admin_windows::upper
