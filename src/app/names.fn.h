// Written by cmake/declared_classes.py from src/app: Functions called by name (those the folder registers, register_function("NAME", ...), and those listed).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::fn {

inline const rt::Symbol& RESFASTCONST() { return "RESFASTCONST"_sym; }
inline const rt::Symbol& SAVEFASTCONST() { return "SAVEFASTCONST"_sym; }
inline const rt::Symbol& HISTORYWINDOW() { return "HISTORYWINDOW"_sym; }
inline const rt::Symbol& INSERTREPORTSINTOMRWLMAIL() { return "INSERTREPORTSINTOMRWLMAIL"_sym; }
inline const rt::Symbol& GLLINKUPD() { return "GLLINKUPD"_sym; }
inline const rt::Symbol& SAVEQXPARAM() { return "SAVEQXPARAM"_sym; }
inline const rt::Symbol& CREATESTOCKTHREAD() { return "CREATESTOCKTHREAD"_sym; }
inline const rt::Symbol& CREATEPRICETHREAD() { return "CREATEPRICETHREAD"_sym; }
inline const rt::Symbol& CREATESCHEMETHREAD() { return "CREATESCHEMETHREAD"_sym; }
inline const rt::Symbol& CREATECATEGORYTHREAD() { return "CREATECATEGORYTHREAD"_sym; }
inline const rt::Symbol& CREATEPURCHASECSVDOWNLOADTHREAD() { return "CREATEPURCHASECSVDOWNLOADTHREAD"_sym; }
inline const rt::Symbol& CREATEDOWNLOADUPCTHREAD() { return "CREATEDOWNLOADUPCTHREAD"_sym; }
inline const rt::Symbol& CREATEORDERTHREADKN() { return "CREATEORDERTHREADKN"_sym; }
inline const rt::Symbol& CREATEORDERTHREADQX() { return "CREATEORDERTHREADQX"_sym; }
inline const rt::Symbol& CREATEINVOICETHREADKN() { return "CREATEINVOICETHREADKN"_sym; }
inline const rt::Symbol& CREATEINVOICETHREADQX() { return "CREATEINVOICETHREADQX"_sym; }
inline const rt::Symbol& VRQFILENAME() { return "VRQFILENAME"_sym; }
inline const rt::Symbol& VIHLIST() { return "VIHLIST"_sym; }
inline const rt::Symbol& REGISTEREDXHUB() { return "REGISTEREDXHUB"_sym; }
inline const rt::Symbol& RUNDLLS() { return "RUNDLLS"_sym; }
inline const rt::Symbol& SETOBRIXEMAILPARAMETERS() { return "SETOBRIXEMAILPARAMETERS"_sym; }
inline const rt::Symbol& CONVERTINTOMRWLDATE() { return "CONVERTINTOMRWLDATE"_sym; }
inline const rt::Symbol& GETPCOMPANYARRAY() { return "GETPCOMPANYARRAY"_sym; }
inline const rt::Symbol& CHKVERUPD() { return "CHKVERUPD"_sym; }
inline const rt::Symbol& STRARRAYFROMSTRING() { return "STRARRAYFROMSTRING"_sym; }
inline const rt::Symbol& SOFTQUIT() { return "SOFTQUIT"_sym; }
inline const rt::Symbol& UPDURLOGOUT() { return "UPDURLOGOUT"_sym; }
inline const rt::Symbol& UPDATETAXBEFOREDISCOUNT() { return "UPDATETAXBEFOREDISCOUNT"_sym; }
inline const rt::Symbol& BK_PRINT() { return "BK_PRINT"_sym; }
inline const rt::Symbol& GETMAINMENU() { return "GETMAINMENU"_sym; }
inline const rt::Symbol& GETNEAREXP() { return "GETNEAREXP"_sym; }
inline const rt::Symbol& CHECKNETCONNECTION() { return "CHECKNETCONNECTION"_sym; }
inline const rt::Symbol& UPDLASTDTTM() { return "UPDLASTDTTM"_sym; }
inline const rt::Symbol& EXPORTPELLUCORDATA() { return "EXPORTPELLUCORDATA"_sym; }
inline const rt::Symbol& LASTSELECTEDDIR() { return "LASTSELECTEDDIR"_sym; }

}  // namespace names::app::fn
