// Written by cmake/declared_classes.py from src/trade/windows: Controls of windows named from this folder.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::trade_windows::control {

// Supplies the symbols by which window code refers to controls, each made from a literal that
// repeats the function's own name. In newbatch.cpp the event handlers compare the name carried by
// a focus or click event with such a symbol, while the controls themselves are looked up under
// names that begin with ODC, as in MTXCD against ODCMTXCD. The two spellings are therefore not
// interchangeable: one tells which control an event came from, the other finds the control.
inline const rt::Symbol& MTXCD() { return "MTXCD"_sym; }
// BUTTONCLICK of CNEWBATCHWINDOW matches this name for the "Incl." button, then sets the local tax
// rate to 0 and disables its edit.
inline const rt::Symbol& MRBINC() { return "MRBINC"_sym; }
// The counterpart of MRBINC for the "Extra" button: a click under this name enables the local tax
// rate edit again and leaves its number alone.
inline const rt::Symbol& MRBEXEC() { return "MRBEXEC"_sym; }
inline const rt::Symbol& MOLDTAXTYPE() { return "MOLDTAXTYPE"_sym; }
inline const rt::Symbol& MNEWTAXTYPE2() { return "MNEWTAXTYPE2"_sym; }
inline const rt::Symbol& MTXFORMTYPE() { return "MTXFORMTYPE"_sym; }
inline const rt::Symbol& MINTERSTATE() { return "MINTERSTATE"_sym; }
inline const rt::Symbol& MTAXRATESELECTION() { return "MTAXRATESELECTION"_sym; }
inline const rt::Symbol& MTAXTYPESELECTION() { return "MTAXTYPESELECTION"_sym; }
inline const rt::Symbol& MNEWTAXTYPELAST() { return "MNEWTAXTYPELAST"_sym; }
inline const rt::Symbol& MFORMTYPESELECTION() { return "MFORMTYPESELECTION"_sym; }
inline const rt::Symbol& MFORMRATESELECTION() { return "MFORMRATESELECTION"_sym; }
inline const rt::Symbol& RBSALES() { return "RBSALES"_sym; }
inline const rt::Symbol& RBPURCHASE() { return "RBPURCHASE"_sym; }
inline const rt::Symbol& MTXCSTFLAG() { return "MTXCSTFLAG"_sym; }
inline const rt::Symbol& MBHBOX() { return "MBHBOX"_sym; }
inline const rt::Symbol& MBHLOOSE() { return "MBHLOOSE"_sym; }
inline const rt::Symbol& MBHMRP() { return "MBHMRP"_sym; }
inline const rt::Symbol& MLOTQTY() { return "MLOTQTY"_sym; }
inline const rt::Symbol& MLOTFRQTY() { return "MLOTFRQTY"_sym; }
inline const rt::Symbol& MRATE() { return "MRATE"_sym; }
inline const rt::Symbol& PBLASTYEAR() { return "PBLASTYEAR"_sym; }
inline const rt::Symbol& MREFRESH() { return "MREFRESH"_sym; }
inline const rt::Symbol& ALLPARTIES() { return "ALLPARTIES"_sym; }
inline const rt::Symbol& INCRETURNS() { return "INCRETURNS"_sym; }
inline const rt::Symbol& INCEXPBREAK() { return "INCEXPBREAK"_sym; }
inline const rt::Symbol& PRINTBY() { return "PRINTBY"_sym; }
inline const rt::Symbol& MQTY() { return "MQTY"_sym; }
inline const rt::Symbol& ALLPD() { return "ALLPD"_sym; }
inline const rt::Symbol& RDINC() { return "RDINC"_sym; }
inline const rt::Symbol& RDEXC() { return "RDEXC"_sym; }
inline const rt::Symbol& MCMBUPDATE() { return "MCMBUPDATE"_sym; }
inline const rt::Symbol& MSTPDCODE() { return "MSTPDCODE"_sym; }
inline const rt::Symbol& CMSG() { return "CMSG"_sym; }
inline const rt::Symbol& ODCLASTRCPTGROUP() { return "ODCLASTRCPTGROUP"_sym; }
inline const rt::Symbol& REPOST() { return "REPOST"_sym; }

}  // namespace names::trade_windows::control
