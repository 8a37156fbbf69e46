// Written by cmake/declared_classes.py from src/util: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::util::msg {

inline const rt::Symbol& CLOSE() { return "CLOSE"_sym; }
inline const rt::Symbol& SEEK() { return "SEEK"_sym; }
inline const rt::Symbol& SETORDER() { return "SETORDER"_sym; }
inline const rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
inline const rt::Symbol& GETURFILETABLE() { return "GETURFILETABLE"_sym; }
inline const rt::Symbol& SAVEPARAMS() { return "SAVEPARAMS"_sym; }
inline const rt::Symbol& RESTPARAMSOFCLASS() { return "RESTPARAMSOFCLASS"_sym; }
inline const rt::Symbol& SUSPENDNOTIFICATION() { return "SUSPENDNOTIFICATION"_sym; }
inline const rt::Symbol& RESETNOTIFICATION() { return "RESETNOTIFICATION"_sym; }
inline const rt::Symbol& FILTER() { return "FILTER"_sym; }
inline const rt::Symbol& FILTERUSUAL() { return "FILTERUSUAL"_sym; }
inline const rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
inline const rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
inline const rt::Symbol& INDEXORD() { return "INDEXORD"_sym; }
inline const rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
inline const rt::Symbol& RECNO() { return "RECNO"_sym; }
inline const rt::Symbol& GOTO() { return "GOTO"_sym; }
inline const rt::Symbol& RELATIONCHILDREN() { return "RELATIONCHILDREN"_sym; }
inline const rt::Symbol& OWNER() { return "OWNER"_sym; }
inline const rt::Symbol& CAPTION() { return "CAPTION"_sym; }
inline const rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
inline const rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
inline const rt::Symbol& HYPERLABEL() { return "HYPERLABEL"_sym; }

}  // namespace names::util::msg
