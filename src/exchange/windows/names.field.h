// Written by cmake/declared_classes.py from src/exchange/windows: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows::field {

inline const rt::Symbol& NEWSCISNO() { return "NEWSCISNO"_sym; }
inline const rt::Symbol& DESCRIPTION() { return "DESCRIPTION"_sym; }
inline const rt::Symbol& STARTTIME() { return "STARTTIME"_sym; }
inline const rt::Symbol& ENDTIME() { return "ENDTIME"_sym; }
inline const rt::Symbol& SUPPLIERID() { return "SUPPLIERID"_sym; }
inline const rt::Symbol& PRICE() { return "PRICE"_sym; }
inline const rt::Symbol& SUPPLIERPRODUCTNAME() { return "SUPPLIERPRODUCTNAME"_sym; }
inline const rt::Symbol& SUPPLIERPRODUCTPACK() { return "SUPPLIERPRODUCTPACK"_sym; }
inline const rt::Symbol& STOCKAVAILABILITY() { return "STOCKAVAILABILITY"_sym; }
inline const rt::Symbol& SCHEMEQUANTITY() { return "SCHEMEQUANTITY"_sym; }
inline const rt::Symbol& FREEQUANTITY() { return "FREEQUANTITY"_sym; }
inline const rt::Symbol& SCHEMEPERCENTAGE() { return "SCHEMEPERCENTAGE"_sym; }
inline const rt::Symbol& SCHEMESTART() { return "SCHEMESTART"_sym; }
inline const rt::Symbol& SCHEMEEXPIRES() { return "SCHEMEEXPIRES"_sym; }
inline const rt::Symbol& STOCKLASTUPDATED() { return "STOCKLASTUPDATED"_sym; }
inline const rt::Symbol& SUPPLIERPRODUCTCODE() { return "SUPPLIERPRODUCTCODE"_sym; }
inline const rt::Symbol& SCHEMEREMARKS() { return "SCHEMEREMARKS"_sym; }
inline const rt::Symbol& MINQUANTITY() { return "MINQUANTITY"_sym; }
inline const rt::Symbol& PSUPCODE() { return "PSUPCODE"_sym; }

}  // namespace names::exchange_windows::field
