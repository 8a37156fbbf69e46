// Written by cmake/declared_classes.py from src/exchange/windows/mailing: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::exchange_windows_mailing::cls {

inline const rt::Symbol& CSPRINT() { return "CSPRINT"_sym; }
inline const rt::Symbol& CSQRYPRINT() { return "CSQRYPRINT"_sym; }
inline const rt::Symbol& IMPORTDATAAC() { return "IMPORTDATAAC"_sym; }
inline const rt::Symbol& IMPORTDATACUST() { return "IMPORTDATACUST"_sym; }
inline const rt::Symbol& IMPORTDATADT() { return "IMPORTDATADT"_sym; }
inline const rt::Symbol& LETDTLWINDOW() { return "LETDTLWINDOW"_sym; }
inline const rt::Symbol& LETHDRBROWSER() { return "LETHDRBROWSER"_sym; }
inline const rt::Symbol& LETHDRWINDOW() { return "LETHDRWINDOW"_sym; }
inline const rt::Symbol& LETMASTBROWSER() { return "LETMASTBROWSER"_sym; }
inline const rt::Symbol& LETMASTWINDOW() { return "LETMASTWINDOW"_sym; }
inline const rt::Symbol& LETTERMENU() { return "LETTERMENU"_sym; }
inline const rt::Symbol& LETTEXTWINDOW() { return "LETTEXTWINDOW"_sym; }
inline const rt::Symbol& LETTYPEWINDOW() { return "LETTYPEWINDOW"_sym; }
inline const rt::Symbol& MAILINGLABELSWINDOW() { return "MAILINGLABELSWINDOW"_sym; }
inline const rt::Symbol& MAILINGLISTBROWSER() { return "MAILINGLISTBROWSER"_sym; }
inline const rt::Symbol& MAILINGLISTWINDOW() { return "MAILINGLISTWINDOW"_sym; }
inline const rt::Symbol& NAMEEXTBROWSER() { return "NAMEEXTBROWSER"_sym; }
inline const rt::Symbol& NAMEEXTWINDOW() { return "NAMEEXTWINDOW"_sym; }
inline const rt::Symbol& PAIMPORTDATA() { return "PAIMPORTDATA"_sym; }
inline const rt::Symbol& PLACEBROWSER() { return "PLACEBROWSER"_sym; }
inline const rt::Symbol& PLACEWINDOW() { return "PLACEWINDOW"_sym; }
inline const rt::Symbol& PROFBROWSER() { return "PROFBROWSER"_sym; }
inline const rt::Symbol& PROFWINDOW() { return "PROFWINDOW"_sym; }
inline const rt::Symbol& VIEWINFORMATIONWINDOW() { return "VIEWINFORMATIONWINDOW"_sym; }

}  // namespace names::exchange_windows_mailing::cls
