// Written by cmake/declared_classes.py from src/shop: its classes, their members,
// the fields of its table classes and the controls of its windows, as constants.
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

// TILL: its members, its controls.
namespace TILL {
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
}  // namespace TILL

// Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
namespace fn {
inline const rt::Symbol& TILLTOTAL() { return "TILLTOTAL"_sym; }
inline const rt::Symbol& KICK() { return "KICK"_sym; }
}  // namespace fn

// Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
namespace msg {
inline const rt::Symbol& DRAWEROPENED() { return "DRAWEROPENED"_sym; }
inline const rt::Symbol& KICK() { return "KICK"_sym; }
inline const rt::Symbol& EOF_() { return "EOF"_sym; }
}  // namespace msg

// Symbols passed as values (modes, options, menus, the names of status labels).
namespace value {
inline const rt::Symbol& FAST() { return "FAST"_sym; }
}  // namespace value

}  // namespace names::shop
