// Written by cmake/declared_classes.py from src/admin: Classes of the libraries above this one, named here (created, checked) where the layer cannot include their headers.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::upper {

inline const rt::Symbol& BKDETAIL() { return "BKDETAIL"_sym; }
inline const rt::Symbol& BKTYPE() { return "BKTYPE"_sym; }
inline const rt::Symbol& CATMST() { return "CATMST"_sym; }
inline const rt::Symbol& IMCSVDTL() { return "IMCSVDTL"_sym; }
inline const rt::Symbol& IMCSVHDR() { return "IMCSVHDR"_sym; }
inline const rt::Symbol& LOCKDTL() { return "LOCKDTL"_sym; }
inline const rt::Symbol& NOTE() { return "NOTE"_sym; }
inline const rt::Symbol& PURMAS() { return "PURMAS"_sym; }
inline const rt::Symbol& SERIES() { return "SERIES"_sym; }
inline const rt::Symbol& VNTYPE() { return "VNTYPE"_sym; }

}  // namespace names::admin::upper
