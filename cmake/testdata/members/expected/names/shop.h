// Written by cmake/declared_classes.py from src/shop: its classes, the members
// their headers mark and the fields of its table classes, as constants.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop {

// The classes.
namespace cls {
inline const rt::Symbol& DRAWER() { return "DRAWER"_sym; }
inline const rt::Symbol& RECEIPT() { return "RECEIPT"_sym; }
inline const rt::Symbol& TILL() { return "TILL"_sym; }
}  // namespace cls

// DRAWER: its members.
namespace DRAWER {
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
}  // namespace DRAWER

// TILL: its members.
namespace TILL {
inline const rt::Symbol& CASH() { return "CASH"_sym; }
inline const rt::Symbol& FLOAT() { return "FLOAT"_sym; }
inline const rt::Symbol& INIT() { return "INIT"_sym; }
inline const rt::Symbol& OPEN() { return "OPEN"_sym; }
inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& TOTAL() { return "TOTAL"_sym; }
inline const rt::Symbol& DELETE_() { return "DELETE"_sym; }
}  // namespace TILL

}  // namespace names::shop
