// Written by cmake/declared_classes.py from src/shop/stock: its classes, their members,
// the fields of its table classes and the controls of its windows, as constants.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop_stock {

// The classes.
namespace cls {
inline const rt::Symbol& LOT() { return "LOT"_sym; }
}  // namespace cls

// LOT: its members, its fields.
namespace LOT {
inline const rt::Symbol& LOTTEXT() { return "LOTTEXT"_sym; }
namespace field {
inline const rt::Symbol& LOTNO() { return "LOTNO"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
inline const rt::Symbol& QTY() { return "QTY"_sym; }
}  // namespace field
}  // namespace LOT

}  // namespace names::shop_stock
