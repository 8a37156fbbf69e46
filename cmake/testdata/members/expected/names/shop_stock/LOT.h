// Written by cmake/declared_classes.py from src/shop/stock: the names of the class LOT (its members, its fields).
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop_stock::LOT {

inline const rt::Symbol& LOTTEXT() { return "LOTTEXT"_sym; }
namespace field {
inline const rt::Symbol& LOTNO() { return "LOTNO"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
inline const rt::Symbol& QTY() { return "QTY"_sym; }
}  // namespace field

}  // namespace names::shop_stock::LOT
