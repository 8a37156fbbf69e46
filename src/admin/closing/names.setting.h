// Written by cmake/declared_classes.py from src/admin/closing: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin_closing::setting {

inline const rt::Symbol& SPOUTSTANDING() { return "SPOUTSTANDING"_sym; }
inline const rt::Symbol& USENEGATIVEACTQTY() { return "USENEGATIVEACTQTY"_sym; }
inline const rt::Symbol& CINVPLNFMT() { return "CINVPLNFMT"_sym; }
inline const rt::Symbol& CINVPPRFMT() { return "CINVPPRFMT"_sym; }
inline const rt::Symbol& SINVPLNFMT() { return "SINVPLNFMT"_sym; }
inline const rt::Symbol& SINVPPRFMT() { return "SINVPPRFMT"_sym; }
inline const rt::Symbol& TINVPLNFMT() { return "TINVPLNFMT"_sym; }
inline const rt::Symbol& TINVPPRFMT() { return "TINVPPRFMT"_sym; }
inline const rt::Symbol& TOPLNFMT() { return "TOPLNFMT"_sym; }
inline const rt::Symbol& TOPPRFMT() { return "TOPPRFMT"_sym; }
inline const rt::Symbol& CNPLNFMT() { return "CNPLNFMT"_sym; }
inline const rt::Symbol& CNPPRFMT() { return "CNPPRFMT"_sym; }
inline const rt::Symbol& PKPLNFMT() { return "PKPLNFMT"_sym; }
inline const rt::Symbol& PKPPRFMT() { return "PKPPRFMT"_sym; }
inline const rt::Symbol& PRPLNFMT() { return "PRPLNFMT"_sym; }
inline const rt::Symbol& PRPPRFMT() { return "PRPPRFMT"_sym; }
inline const rt::Symbol& FFORDFMT() { return "FFORDFMT"_sym; }
inline const rt::Symbol& FFSCHFMT() { return "FFSCHFMT"_sym; }
inline const rt::Symbol& PURCFMT() { return "PURCFMT"_sym; }
inline const rt::Symbol& TINFMT() { return "TINFMT"_sym; }
inline const rt::Symbol& CHQPLNFMT() { return "CHQPLNFMT"_sym; }
inline const rt::Symbol& CHQPPRFMT() { return "CHQPPRFMT"_sym; }
inline const rt::Symbol& LOCPLNFMT() { return "LOCPLNFMT"_sym; }
inline const rt::Symbol& LOCPPRFMT() { return "LOCPPRFMT"_sym; }
inline const rt::Symbol& SORDPLNFMT() { return "SORDPLNFMT"_sym; }
inline const rt::Symbol& SORDPPRFMT() { return "SORDPPRFMT"_sym; }
inline const rt::Symbol& LASTYEARFY() { return "LASTYEARFY"_sym; }
inline const rt::Symbol& SECONDLASTYEARCOIS() { return "SECONDLASTYEARCOIS"_sym; }
inline const rt::Symbol& SECONDLASTYEARFY() { return "SECONDLASTYEARFY"_sym; }
inline const rt::Symbol& THIRDLASTYEARCOIS() { return "THIRDLASTYEARCOIS"_sym; }
inline const rt::Symbol& THIRDLASTYEARFY() { return "THIRDLASTYEARFY"_sym; }
inline const rt::Symbol& FOURTHLASTYEARCOIS() { return "FOURTHLASTYEARCOIS"_sym; }
inline const rt::Symbol& FOURTHLASTYEARFY() { return "FOURTHLASTYEARFY"_sym; }

}  // namespace names::admin_closing::setting
