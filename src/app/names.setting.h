// Written by cmake/declared_classes.py from src/app: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::setting {

inline const rt::Symbol& CNFDEPOADDRARRAY() { return "CNFDEPOADDRARRAY"_sym; }
inline const rt::Symbol& CNFHOABBRIV() { return "CNFHOABBRIV"_sym; }
inline const rt::Symbol& CNFLOC() { return "CNFLOC"_sym; }
inline const rt::Symbol& CNFLOCADDARRAY() { return "CNFLOCADDARRAY"_sym; }
inline const rt::Symbol& CNFLOCARRAY() { return "CNFLOCARRAY"_sym; }
inline const rt::Symbol& CNFNAMEARRAY() { return "CNFNAMEARRAY"_sym; }
inline const rt::Symbol& CNFPREFIXARRAY() { return "CNFPREFIXARRAY"_sym; }
inline const rt::Symbol& CURPRINCIPLE() { return "CURPRINCIPLE"_sym; }
inline const rt::Symbol& LOCKDATEFORTRAN() { return "LOCKDATEFORTRAN"_sym; }
inline const rt::Symbol& LOCKEXMONTH() { return "LOCKEXMONTH"_sym; }
inline const rt::Symbol& LOCKINVOICE() { return "LOCKINVOICE"_sym; }
inline const rt::Symbol& LYHISTORY() { return "LYHISTORY"_sym; }
inline const rt::Symbol& MENUITEMS() { return "MENUITEMS"_sym; }
inline const rt::Symbol& PRVPACKAGE() { return "PRVPACKAGE"_sym; }
inline const rt::Symbol& UPDFIRSTTIME() { return "UPDFIRSTTIME"_sym; }
inline const rt::Symbol& TDATE() { return "TDATE"_sym; }
inline const rt::Symbol& OBRIXCODE() { return "OBRIXCODE"_sym; }
inline const rt::Symbol& OBRIXPASSWORD() { return "OBRIXPASSWORD"_sym; }
inline const rt::Symbol& REPORTSONLY() { return "REPORTSONLY"_sym; }
inline const rt::Symbol& FDATE() { return "FDATE"_sym; }
inline const rt::Symbol& MAINARRAY() { return "MAINARRAY"_sym; }
inline const rt::Symbol& MAINCOUNTER() { return "MAINCOUNTER"_sym; }
inline const rt::Symbol& STARTTIMER() { return "STARTTIMER"_sym; }
inline const rt::Symbol& USERTIMER() { return "USERTIMER"_sym; }
inline const rt::Symbol& WAITINSECONDS() { return "WAITINSECONDS"_sym; }
inline const rt::Symbol& EMAILENTRYNO() { return "EMAILENTRYNO"_sym; }
inline const rt::Symbol& SMSENTRYNO() { return "SMSENTRYNO"_sym; }
inline const rt::Symbol& EMAILSMSTIMER() { return "EMAILSMSTIMER"_sym; }
inline const rt::Symbol& EMAILTIMER() { return "EMAILTIMER"_sym; }
inline const rt::Symbol& STOCKTIMER() { return "STOCKTIMER"_sym; }
inline const rt::Symbol& LOCSTOCKTIMER() { return "LOCSTOCKTIMER"_sym; }
inline const rt::Symbol& ORDERDOWNLOADTIMER() { return "ORDERDOWNLOADTIMER"_sym; }
inline const rt::Symbol& LOCORDERTIMER() { return "LOCORDERTIMER"_sym; }
inline const rt::Symbol& INVOICEUPLOADTIMER() { return "INVOICEUPLOADTIMER"_sym; }
inline const rt::Symbol& LOCINVOICETIMER() { return "LOCINVOICETIMER"_sym; }
inline const rt::Symbol& PRICELISTTIMER() { return "PRICELISTTIMER"_sym; }
inline const rt::Symbol& LOCPRICETIMER() { return "LOCPRICETIMER"_sym; }
inline const rt::Symbol& SCHEMETIMER() { return "SCHEMETIMER"_sym; }
inline const rt::Symbol& LOCSCHEMETIMER() { return "LOCSCHEMETIMER"_sym; }
inline const rt::Symbol& PARTNERCATTIMER() { return "PARTNERCATTIMER"_sym; }
inline const rt::Symbol& LOCCATTIMER() { return "LOCCATTIMER"_sym; }
inline const rt::Symbol& DOWNLOADPURCHCSVTIMER() { return "DOWNLOADPURCHCSVTIMER"_sym; }
inline const rt::Symbol& LOCDOWNLOADPURCHCSVTIMER() { return "LOCDOWNLOADPURCHCSVTIMER"_sym; }
inline const rt::Symbol& LOCDOWNLOADMEDICSVTIMER() { return "LOCDOWNLOADMEDICSVTIMER"_sym; }
inline const rt::Symbol& AUTOPRODUPC() { return "AUTOPRODUPC"_sym; }
inline const rt::Symbol& LOCAUTOPRODUPC() { return "LOCAUTOPRODUPC"_sym; }
inline const rt::Symbol& STOREID() { return "STOREID"_sym; }
inline const rt::Symbol& STORENAME() { return "STORENAME"_sym; }
inline const rt::Symbol& QTYFMT() { return "QTYFMT"_sym; }
inline const rt::Symbol& MEDONLYMAST() { return "MEDONLYMAST"_sym; }
inline const rt::Symbol& OAPPEDEMTDUPLOADS() { return "OAPPEDEMTDUPLOADS"_sym; }
inline const rt::Symbol& OAPPEDE2DPCO() { return "OAPPEDE2DPCO"_sym; }
inline const rt::Symbol& OAPPEDE2INOICES() { return "OAPPEDE2INOICES"_sym; }
inline const rt::Symbol& OAPPEDE2ORDERS() { return "OAPPEDE2ORDERS"_sym; }
inline const rt::Symbol& OAPPEDE2UPCMAPPING() { return "OAPPEDE2UPCMAPPING"_sym; }
inline const rt::Symbol& OAPPEDE2VERSION() { return "OAPPEDE2VERSION"_sym; }
inline const rt::Symbol& OANALYSIS() { return "OANALYSIS"_sym; }
inline const rt::Symbol& ODIRIVOZI() { return "ODIRIVOZI"_sym; }

}  // namespace names::app::setting
