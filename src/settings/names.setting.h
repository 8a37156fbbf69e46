// Written by cmake/declared_classes.py from src/settings: Settings read or written by name.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::settings::setting {

inline const rt::Symbol& APPBKGND() { return "APPBKGND"_sym; }
inline const rt::Symbol& BHNOWIDTH() { return "BHNOWIDTH"_sym; }
inline const rt::Symbol& BUBBLEJET() { return "BUBBLEJET"_sym; }
inline const rt::Symbol& CURCTRLBKGND() { return "CURCTRLBKGND"_sym; }
inline const rt::Symbol& DOWNLOADPELLUCORCSVTIMER() { return "DOWNLOADPELLUCORCSVTIMER"_sym; }
inline const rt::Symbol& DTLWINBKGND() { return "DTLWINBKGND"_sym; }
inline const rt::Symbol& F2PRINTERPORT() { return "F2PRINTERPORT"_sym; }
inline const rt::Symbol& FOULASTYEARCOIS() { return "FOULASTYEARCOIS"_sym; }
inline const rt::Symbol& FWDLFNOS() { return "FWDLFNOS"_sym; }
inline const rt::Symbol& GPCDWIDTH() { return "GPCDWIDTH"_sym; }
inline const rt::Symbol& INTRATE() { return "INTRATE"_sym; }
inline const rt::Symbol& LASTYEARCOIS() { return "LASTYEARCOIS"_sym; }
inline const rt::Symbol& LOCKDATE() { return "LOCKDATE"_sym; }
inline const rt::Symbol& OMBRELFLAG() { return "OMBRELFLAG"_sym; }
inline const rt::Symbol& OTHCTRLBKGND() { return "OTHCTRLBKGND"_sym; }
inline const rt::Symbol& PRINTERTYPE() { return "PRINTERTYPE"_sym; }
inline const rt::Symbol& PRINTERTYPEN() { return "PRINTERTYPEN"_sym; }
inline const rt::Symbol& SECLASTYEARCOIS() { return "SECLASTYEARCOIS"_sym; }
inline const rt::Symbol& SFOULASTYEARCO() { return "SFOULASTYEARCO"_sym; }
inline const rt::Symbol& SLASTYEARCO() { return "SLASTYEARCO"_sym; }
inline const rt::Symbol& SSECLASTYEARCO() { return "SSECLASTYEARCO"_sym; }
inline const rt::Symbol& STHILASTYEARCO() { return "STHILASTYEARCO"_sym; }
inline const rt::Symbol& THILASTYEARCOIS() { return "THILASTYEARCOIS"_sym; }
inline const rt::Symbol& USEZEROTEAR() { return "USEZEROTEAR"_sym; }
inline const rt::Symbol& UNDERCHAR() { return "UNDERCHAR"_sym; }
inline const rt::Symbol& MSP_IBM() { return "MSP_IBM"_sym; }
inline const rt::Symbol& ISMASTER() { return "ISMASTER"_sym; }
inline const rt::Symbol& PRINTMODE() { return "PRINTMODE"_sym; }
inline const rt::Symbol& PRINTERCOL() { return "PRINTERCOL"_sym; }
inline const rt::Symbol& CHECKPRINTER() { return "CHECKPRINTER"_sym; }
inline const rt::Symbol& PRNSETUPSTR() { return "PRNSETUPSTR"_sym; }
inline const rt::Symbol& PRNRESETSTR() { return "PRNRESETSTR"_sym; }
inline const rt::Symbol& PRINTERPORT() { return "PRINTERPORT"_sym; }
inline const rt::Symbol& LUSEDOTMATRIX() { return "LUSEDOTMATRIX"_sym; }
inline const rt::Symbol& PRINTDATE() { return "PRINTDATE"_sym; }

}  // namespace names::settings::setting
