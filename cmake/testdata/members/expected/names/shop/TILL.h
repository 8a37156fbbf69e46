// Written by cmake/declared_classes.py from src/shop: the names of the class TILL (its members, its controls).
#pragma once

#include "platform/runtime/symbol.h"

namespace names::shop::TILL {

inline const rt::Symbol& CASH() { return "CASH"_sym; }
inline const rt::Symbol& FLOAT() { return "FLOAT"_sym; }
inline const rt::Symbol& INIT() { return "INIT"_sym; }
inline const rt::Symbol& OPEN() { return "OPEN"_sym; }
inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& TOTAL() { return "TOTAL"_sym; }
inline const rt::Symbol& DELETE_() { return "DELETE"_sym; }
inline const rt::Symbol& COUNT() { return "COUNT"_sym; }
inline const rt::Symbol& RING() { return "RING"_sym; }
inline const rt::Symbol& ISOPEN() { return "ISOPEN"_sym; }
namespace control {
inline const rt::Symbol& ODCAMOUNT() { return "ODCAMOUNT"_sym; }
inline const rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
}  // namespace control

}  // namespace names::shop::TILL
