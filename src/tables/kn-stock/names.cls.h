// Written by cmake/declared_classes.py from src/tables/kn-stock: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_kn_stock::cls {

inline const rt::Symbol& CHLNDTL() { return "CHLNDTL"_sym; }
inline const rt::Symbol& CHLNDTLWINDOW_CHLNDTL() { return "CHLNDTLWINDOW_CHLNDTL"_sym; }
inline const rt::Symbol& CHLNHDR() { return "CHLNHDR"_sym; }
inline const rt::Symbol& CHLNHDRBROWSERDETAIL_CHLNHDR() { return "CHLNHDRBROWSERDETAIL_CHLNHDR"_sym; }
inline const rt::Symbol& CR2DTL() { return "CR2DTL"_sym; }
inline const rt::Symbol& CR2HDR() { return "CR2HDR"_sym; }
inline const rt::Symbol& CRDRDTL() { return "CRDRDTL"_sym; }
inline const rt::Symbol& CRDRDTLSERVER() { return "CRDRDTLSERVER"_sym; }
inline const rt::Symbol& CRDRHDR() { return "CRDRHDR"_sym; }
inline const rt::Symbol& CRDRHDRSERVER() { return "CRDRHDRSERVER"_sym; }
inline const rt::Symbol& LOCATION() { return "LOCATION"_sym; }
inline const rt::Symbol& PACKING() { return "PACKING"_sym; }
inline const rt::Symbol& PKHDR() { return "PKHDR"_sym; }
inline const rt::Symbol& PKHDRBROWSERDETAIL_PKHDR() { return "PKHDRBROWSERDETAIL_PKHDR"_sym; }
inline const rt::Symbol& PKHDRDETAIL_PACKING() { return "PKHDRDETAIL_PACKING"_sym; }
inline const rt::Symbol& PKHDR_SUPMST() { return "PKHDR_SUPMST"_sym; }
inline const rt::Symbol& SHORTSTK() { return "SHORTSTK"_sym; }
inline const rt::Symbol& SIHDRWINDOWDETAIL_STOCK() { return "SIHDRWINDOWDETAIL_STOCK"_sym; }
inline const rt::Symbol& SSALEDTL() { return "SSALEDTL"_sym; }
inline const rt::Symbol& STHIST() { return "STHIST"_sym; }
inline const rt::Symbol& STKLOC() { return "STKLOC"_sym; }
inline const rt::Symbol& STOCK() { return "STOCK"_sym; }
inline const rt::Symbol& STTFDTL() { return "STTFDTL"_sym; }
inline const rt::Symbol& STTFHDR() { return "STTFHDR"_sym; }

}  // namespace names::tables_kn_stock::cls
