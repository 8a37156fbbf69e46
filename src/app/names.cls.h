// Written by cmake/declared_classes.py from src/app: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::cls {

// Gives code that makes or looks up classes by name one checked spelling for each: a mistyped
// accessor fails to compile, while a mistyped literal would just be another symbol. Each accessor
// returns a reference to what its _sym literal yields, so that symbol must outlive the call, and
// inline lets several sources include the definitions.
inline const rt::Symbol& ATEST() { return "ATEST"_sym; }
inline const rt::Symbol& BACKGROUNDWINDOW() { return "BACKGROUNDWINDOW"_sym; }
inline const rt::Symbol& BACKUPDATA() { return "BACKUPDATA"_sym; }
inline const rt::Symbol& BACKUPDATAATSTART() { return "BACKUPDATAATSTART"_sym; }
inline const rt::Symbol& DATABACKUPINFO() { return "DATABACKUPINFO"_sym; }
inline const rt::Symbol& DEALERNETWORK() { return "DEALERNETWORK"_sym; }
inline const rt::Symbol& EREGISTRATIONWIN() { return "EREGISTRATIONWIN"_sym; }
inline const rt::Symbol& FORMATREMOVABLE() { return "FORMATREMOVABLE"_sym; }
inline const rt::Symbol& HOSYSCONSTWINDOW() { return "HOSYSCONSTWINDOW"_sym; }
inline const rt::Symbol& LOGFILE() { return "LOGFILE"_sym; }
inline const rt::Symbol& MAINSPLASH() { return "MAINSPLASH"_sym; }
// A function, not the window class: names::app::cls::MAINWINDOW() yields the symbol, ::MAINWINDOW
// is the type. Keep the call qualified, since a using-directive at global scope would make the
// bare name ambiguous.
inline const rt::Symbol& MAINWINDOW() { return "MAINWINDOW"_sym; }
inline const rt::Symbol& OMBRELREG() { return "OMBRELREG"_sym; }
// The leading P counts: COMPANYBROWSER, which the window tests wait for, is a different symbol.
inline const rt::Symbol& PCOMPANYBROWSER() { return "PCOMPANYBROWSER"_sym; }
inline const rt::Symbol& PCOMPANYSELECTIONBROWSER() { return "PCOMPANYSELECTIONBROWSER"_sym; }
inline const rt::Symbol& PCOMPANYWINDOW() { return "PCOMPANYWINDOW"_sym; }
inline const rt::Symbol& RESTOREDATA() { return "RESTOREDATA"_sym; }
inline const rt::Symbol& SUPPORTPOLICY() { return "SUPPORTPOLICY"_sym; }
inline const rt::Symbol& TBHYPERLINKSUPPORT() { return "TBHYPERLINKSUPPORT"_sym; }
inline const rt::Symbol& TEMPCLASS() { return "TEMPCLASS"_sym; }
inline const rt::Symbol& TOPUPLOAD() { return "TOPUPLOAD"_sym; }
inline const rt::Symbol& VERINFO() { return "VERINFO"_sym; }
// The Qt tests look this window up by the same text, so a renamed class must change there too.
inline const rt::Symbol& VRQFIRSTWIN() { return "VRQFIRSTWIN"_sym; }
inline const rt::Symbol& WINDLLVERSION() { return "WINDLLVERSION"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& PKTOSI() { return "PKTOSI"_sym; }

}  // namespace names::app::cls
