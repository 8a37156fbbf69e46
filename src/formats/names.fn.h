// Written by cmake/declared_classes.py from src/formats: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats::fn {

inline const rt::Symbol& UPDATEFORMAT() { return "UPDATEFORMAT"_sym; }
inline const rt::Symbol& AMTW() { return "AMTW"_sym; }
inline const rt::Symbol& LOADONEFORMAT() { return "LOADONEFORMAT"_sym; }
inline const rt::Symbol& UPDATEFMTFILE() { return "UPDATEFMTFILE"_sym; }
inline const rt::Symbol& CALCBHNETRT() { return "CALCBHNETRT"_sym; }
inline const rt::Symbol& OPENQXBROWSER() { return "OPENQXBROWSER"_sym; }
inline const rt::Symbol& CREATEDEFAULTFMTAC() { return "CREATEDEFAULTFMTAC"_sym; }
inline const rt::Symbol& CV() { return "CV"_sym; }
inline const rt::Symbol& CMSALEREG() { return "CMSALEREG"_sym; }
inline const rt::Symbol& CMPURCREG() { return "CMPURCREG"_sym; }
inline const rt::Symbol& CMVATSUMMARY() { return "CMVATSUMMARY"_sym; }
inline const rt::Symbol& SISALEREG() { return "SISALEREG"_sym; }
inline const rt::Symbol& QXSALEREG() { return "QXSALEREG"_sym; }
inline const rt::Symbol& QXWSALEREG() { return "QXWSALEREG"_sym; }
inline const rt::Symbol& QXPURCREG() { return "QXPURCREG"_sym; }
inline const rt::Symbol& QXVATSUMMARY() { return "QXVATSUMMARY"_sym; }

}  // namespace names::formats::fn
