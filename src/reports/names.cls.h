// Written by cmake/declared_classes.py from src/reports: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::reports::cls {

// These are inline functions at namespace scope, so several source files can include them. Here
// names::reports::cls::RMDMOS is a function that returns the class's name as a symbol, unlike the
// struct names::RMDMOS. Inside namespace names, a plain reports:: finds this nested namespace
// before the global one.
inline const rt::Symbol& BKAMTCOL() { return "BKAMTCOL"_sym; }
inline const rt::Symbol& CUAGREP() { return "CUAGREP"_sym; }
inline const rt::Symbol& PRODSALE() { return "PRODSALE"_sym; }
inline const rt::Symbol& RMDMOS() { return "RMDMOS"_sym; }
inline const rt::Symbol& SALESTKST() { return "SALESTKST"_sym; }
inline const rt::Symbol& TBARRAY() { return "TBARRAY"_sym; }
inline const rt::Symbol& TBCAPTION() { return "TBCAPTION"_sym; }
inline const rt::Symbol& TBFMTREPORT() { return "TBFMTREPORT"_sym; }
inline const rt::Symbol& TBGRAPH() { return "TBGRAPH"_sym; }
inline const rt::Symbol& TBPRINTER() { return "TBPRINTER"_sym; }
inline const rt::Symbol& TBREPORT() { return "TBREPORT"_sym; }
inline const rt::Symbol& TBREPORTACAMTCOL() { return "TBREPORTACAMTCOL"_sym; }
inline const rt::Symbol& TBREPORTAMTCOL() { return "TBREPORTAMTCOL"_sym; }
inline const rt::Symbol& TBREPORTCOL() { return "TBREPORTCOL"_sym; }
inline const rt::Symbol& TBREPORTREDIRECTION() { return "TBREPORTREDIRECTION"_sym; }
inline const rt::Symbol& TBWINFMTREPORT() { return "TBWINFMTREPORT"_sym; }
inline const rt::Symbol& TBWINREPORT() { return "TBWINREPORT"_sym; }
// This is the base class of the four reports in mailreports.h. TBWINREPORT and TBWINREPORTQX are
// separate names, so the ending has to be kept.
inline const rt::Symbol& TBWINREPORTKN() { return "TBWINREPORTKN"_sym; }
inline const rt::Symbol& TBWINREPORTQX() { return "TBWINREPORTQX"_sym; }

}  // namespace names::reports::cls
