// Written by cmake/declared_classes.py from src/app: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::setting {

inline const rt::Symbol& MENUITEMS() { return "MENUITEMS"_sym; }
inline const rt::Symbol& OBRIXCODE() { return "OBRIXCODE"_sym; }
inline const rt::Symbol& OBRIXPASSWORD() { return "OBRIXPASSWORD"_sym; }
inline const rt::Symbol& STARTTIMER() { return "STARTTIMER"_sym; }
inline const rt::Symbol& EMAILSMSTIMER() { return "EMAILSMSTIMER"_sym; }
inline const rt::Symbol& STOCKTIMER() { return "STOCKTIMER"_sym; }
inline const rt::Symbol& ORDERDOWNLOADTIMER() { return "ORDERDOWNLOADTIMER"_sym; }
inline const rt::Symbol& INVOICEUPLOADTIMER() { return "INVOICEUPLOADTIMER"_sym; }
inline const rt::Symbol& PRICELISTTIMER() { return "PRICELISTTIMER"_sym; }
inline const rt::Symbol& SCHEMETIMER() { return "SCHEMETIMER"_sym; }
inline const rt::Symbol& PARTNERCATTIMER() { return "PARTNERCATTIMER"_sym; }
inline const rt::Symbol& DOWNLOADPURCHCSVTIMER() { return "DOWNLOADPURCHCSVTIMER"_sym; }
inline const rt::Symbol& AUTOPRODUPC() { return "AUTOPRODUPC"_sym; }
inline const rt::Symbol& STOREID() { return "STOREID"_sym; }
inline const rt::Symbol& STORENAME() { return "STORENAME"_sym; }
inline const rt::Symbol& QTYFMT() { return "QTYFMT"_sym; }
inline const rt::Symbol& MEDONLYMAST() { return "MEDONLYMAST"_sym; }

}  // namespace names::app::setting
