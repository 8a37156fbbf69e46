// Written by cmake/declared_classes.py from src/formats/windows: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_windows::cls {

// Callers name a class through these functions rather than a string of their own, so a misspelt
// name fails to compile. Each returns by reference what its _sym literal yields, without a copy.
inline const rt::Symbol& EDITFORMAT() { return "EDITFORMAT"_sym; }
inline const rt::Symbol& EDITFORMATAC() { return "EDITFORMATAC"_sym; }
// The accounts book's lookup in register.cpp takes the address of this function as its edit entry,
// and the print book's takes EFORMATDESCSLE. The signature therefore matters as well as the name:
// no arguments, a const symbol reference returned.
inline const rt::Symbol& EFORMATDESCACSLE() { return "EFORMATDESCACSLE"_sym; }
inline const rt::Symbol& EFORMATDESCSLE() { return "EFORMATDESCSLE"_sym; }
inline const rt::Symbol& FORMATCONVERTWINDOW() { return "FORMATCONVERTWINDOW"_sym; }
inline const rt::Symbol& FORMATDESC() { return "FORMATDESC"_sym; }
inline const rt::Symbol& FORMATDESCAC() { return "FORMATDESCAC"_sym; }
inline const rt::Symbol& FORMATDESCBROWSER() { return "FORMATDESCBROWSER"_sym; }
inline const rt::Symbol& FORMATDESCBROWSERAC() { return "FORMATDESCBROWSERAC"_sym; }
inline const rt::Symbol& FORMATDETAIL() { return "FORMATDETAIL"_sym; }
inline const rt::Symbol& FORMATDETAILAC() { return "FORMATDETAILAC"_sym; }
inline const rt::Symbol& FORMATEDITOR() { return "FORMATEDITOR"_sym; }
inline const rt::Symbol& FORMATEDITORAC() { return "FORMATEDITORAC"_sym; }
inline const rt::Symbol& IMPORTFORMAT() { return "IMPORTFORMAT"_sym; }
inline const rt::Symbol& IMPORTFORMATAC() { return "IMPORTFORMATAC"_sym; }
inline const rt::Symbol& STATIONARYCLASS() { return "STATIONARYCLASS"_sym; }
inline const rt::Symbol& VARWINDOW() { return "VARWINDOW"_sym; }

}  // namespace names::formats_windows::cls
