// Written by cmake/declared_classes.py from src/settings/pages: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings_pages::msg {

inline const rt::Symbol& CHECKDBFFORVARIFY() { return "CHECKDBFFORVARIFY"_sym; }
inline const rt::Symbol& CREATENTX() { return "CREATENTX"_sym; }
inline const rt::Symbol& INITKNCOMFASTVAR() { return "INITKNCOMFASTVAR"_sym; }
inline const rt::Symbol& INITQXCOMFASTVAR() { return "INITQXCOMFASTVAR"_sym; }
inline const rt::Symbol& SAVEKNCOMFASTVAR() { return "SAVEKNCOMFASTVAR"_sym; }
inline const rt::Symbol& SAVEQXCOMFASTVAR() { return "SAVEQXCOMFASTVAR"_sym; }
inline const rt::Symbol& KNLOGFILEDESCARR() { return "KNLOGFILEDESCARR"_sym; }
inline const rt::Symbol& QXLOGFILEDESCARR() { return "QXLOGFILEDESCARR"_sym; }
inline const rt::Symbol& ORIGINALCOLOR() { return "ORIGINALCOLOR"_sym; }
inline const rt::Symbol& DEFPRINTERCONST() { return "DEFPRINTERCONST"_sym; }
inline const rt::Symbol& SETZEROTEAR() { return "SETZEROTEAR"_sym; }

}  // namespace names::settings_pages::msg
