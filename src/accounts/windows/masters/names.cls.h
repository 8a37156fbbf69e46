// Written by cmake/declared_classes.py from src/accounts/windows/masters: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::accounts_windows_masters::cls {

// Gives each class name of the masters' windows as a function returning its symbol, so a misspelt
// name stops the build where a misspelt literal would still compile. The functions are inline, so
// several sources can include the header without clashing definitions. A call yields just the
// name: it neither creates an object nor shows that a class is registered under it.
inline const rt::Symbol& ACADDRESSBROWSER() { return "ACADDRESSBROWSER"_sym; }
inline const rt::Symbol& ACADDRESSWINDOW() { return "ACADDRESSWINDOW"_sym; }
inline const rt::Symbol& ACCOUNTBROWSER() { return "ACCOUNTBROWSER"_sym; }
inline const rt::Symbol& ACCOUNTBROWSERWS() { return "ACCOUNTBROWSERWS"_sym; }
// Symbols stand for the whole text, so this one, ACCOUNTBROWSERWS and ACCOUNTBROWSER are three
// separate names, and none stands in for another.
inline const rt::Symbol& ACCOUNTBROWSERWSADD() { return "ACCOUNTBROWSERWSADD"_sym; }
inline const rt::Symbol& ACCOUNTWINDOW() { return "ACCOUNTWINDOW"_sym; }
inline const rt::Symbol& ACLISTPRINT() { return "ACLISTPRINT"_sym; }
inline const rt::Symbol& AREABROWSER() { return "AREABROWSER"_sym; }
inline const rt::Symbol& AREAWINDOW() { return "AREAWINDOW"_sym; }
inline const rt::Symbol& BILLBYBILLOPBALBROWSER() { return "BILLBYBILLOPBALBROWSER"_sym; }
inline const rt::Symbol& BILLBYBILLOPBALWINDOW() { return "BILLBYBILLOPBALWINDOW"_sym; }
inline const rt::Symbol& CHANGEACCOUNTCODE() { return "CHANGEACCOUNTCODE"_sym; }
inline const rt::Symbol& CHANGESCHEDULENO() { return "CHANGESCHEDULENO"_sym; }
inline const rt::Symbol& LOCALITYBROWSER() { return "LOCALITYBROWSER"_sym; }
inline const rt::Symbol& LOCALITYWINDOW() { return "LOCALITYWINDOW"_sym; }
// missingcodes.cpp passes this to rt::create, so its text must stay equal to the name that file
// registers through ui::window_class.
inline const rt::Symbol& MISSINGCODES() { return "MISSINGCODES"_sym; }
inline const rt::Symbol& NARRATIONBROWSER() { return "NARRATIONBROWSER"_sym; }
inline const rt::Symbol& NARRATIONWINDOW() { return "NARRATIONWINDOW"_sym; }
inline const rt::Symbol& REGIONBROWSER() { return "REGIONBROWSER"_sym; }
inline const rt::Symbol& REGIONWINDOW() { return "REGIONWINDOW"_sym; }
inline const rt::Symbol& SCHEDULEBROWSER() { return "SCHEDULEBROWSER"_sym; }
inline const rt::Symbol& SCHEDULEBROWSERWS() { return "SCHEDULEBROWSERWS"_sym; }
inline const rt::Symbol& SCHEDULEWINDOW() { return "SCHEDULEWINDOW"_sym; }
inline const rt::Symbol& STATIONBROWSER() { return "STATIONBROWSER"_sym; }
inline const rt::Symbol& STATIONWINDOW() { return "STATIONWINDOW"_sym; }
inline const rt::Symbol& UPDATEACADDRESS() { return "UPDATEACADDRESS"_sym; }
inline const rt::Symbol& VNTYPEBROWSER() { return "VNTYPEBROWSER"_sym; }
// Function and literal are spelt alike here as above; if they differed, callers would compile and
// ask for another class.
inline const rt::Symbol& VNTYPEWINDOW() { return "VNTYPEWINDOW"_sym; }

}  // namespace names::accounts_windows_masters::cls
