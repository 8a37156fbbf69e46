// Written by cmake/declared_classes.py from src/tables/exchange: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::tables_exchange::cls {

inline const rt::Symbol& ACCMAST() { return "ACCMAST"_sym; }
inline const rt::Symbol& ACSUM() { return "ACSUM"_sym; }
inline const rt::Symbol& BHEXPORT() { return "BHEXPORT"_sym; }
inline const rt::Symbol& CD2EXPORT() { return "CD2EXPORT"_sym; }
inline const rt::Symbol& CDEXPORT() { return "CDEXPORT"_sym; }
inline const rt::Symbol& CH2EXPORT() { return "CH2EXPORT"_sym; }
inline const rt::Symbol& CHEXPORT() { return "CHEXPORT"_sym; }
inline const rt::Symbol& CMEXPORT() { return "CMEXPORT"_sym; }
inline const rt::Symbol& CNDTLLP() { return "CNDTLLP"_sym; }
inline const rt::Symbol& COLLINK() { return "COLLINK"_sym; }
inline const rt::Symbol& CSVMSG() { return "CSVMSG"_sym; }
inline const rt::Symbol& D1() { return "D1"_sym; }
inline const rt::Symbol& EORDER() { return "EORDER"_sym; }
inline const rt::Symbol& EPODTL() { return "EPODTL"_sym; }
inline const rt::Symbol& EPOHDR() { return "EPOHDR"_sym; }
inline const rt::Symbol& EREQUEST() { return "EREQUEST"_sym; }
inline const rt::Symbol& EUPC() { return "EUPC"_sym; }
inline const rt::Symbol& EXBHEXPO() { return "EXBHEXPO"_sym; }
inline const rt::Symbol& EXINVDTL() { return "EXINVDTL"_sym; }
inline const rt::Symbol& EXINVHDR() { return "EXINVHDR"_sym; }
inline const rt::Symbol& EXPDMST() { return "EXPDMST"_sym; }
inline const rt::Symbol& EXPIHDR() { return "EXPIHDR"_sym; }
inline const rt::Symbol& EXSTOCK() { return "EXSTOCK"_sym; }
inline const rt::Symbol& GSRVFRQ() { return "GSRVFRQ"_sym; }
inline const rt::Symbol& ILOG() { return "ILOG"_sym; }
inline const rt::Symbol& INV_DTL() { return "INV_DTL"_sym; }
inline const rt::Symbol& LOCDIR() { return "LOCDIR"_sym; }
inline const rt::Symbol& LPEXPO() { return "LPEXPO"_sym; }
inline const rt::Symbol& M1() { return "M1"_sym; }
inline const rt::Symbol& M2() { return "M2"_sym; }
inline const rt::Symbol& M3() { return "M3"_sym; }
inline const rt::Symbol& M4() { return "M4"_sym; }
inline const rt::Symbol& M5() { return "M5"_sym; }
inline const rt::Symbol& M6() { return "M6"_sym; }
inline const rt::Symbol& MACADDR() { return "MACADDR"_sym; }
inline const rt::Symbol& OMREF() { return "OMREF"_sym; }
inline const rt::Symbol& OMUPDDT() { return "OMUPDDT"_sym; }
inline const rt::Symbol& P1() { return "P1"_sym; }
inline const rt::Symbol& PAYINFO() { return "PAYINFO"_sym; }
inline const rt::Symbol& PDEXPORT() { return "PDEXPORT"_sym; }
inline const rt::Symbol& PDOPBAL() { return "PDOPBAL"_sym; }
inline const rt::Symbol& PEXPORT() { return "PEXPORT"_sym; }
inline const rt::Symbol& PIHDRLP() { return "PIHDRLP"_sym; }
inline const rt::Symbol& R1() { return "R1"_sym; }
inline const rt::Symbol& S2EXPORT() { return "S2EXPORT"_sym; }
inline const rt::Symbol& SALESTK() { return "SALESTK"_sym; }
inline const rt::Symbol& SCHMAST() { return "SCHMAST"_sym; }
inline const rt::Symbol& SIEXPORT() { return "SIEXPORT"_sym; }
inline const rt::Symbol& STEXPORT() { return "STEXPORT"_sym; }
inline const rt::Symbol& STOCKLP() { return "STOCKLP"_sym; }
inline const rt::Symbol& SUEXPORT() { return "SUEXPORT"_sym; }
inline const rt::Symbol& T1() { return "T1"_sym; }
inline const rt::Symbol& T1TEMP() { return "T1TEMP"_sym; }
inline const rt::Symbol& T2() { return "T2"_sym; }
inline const rt::Symbol& T3() { return "T3"_sym; }
inline const rt::Symbol& TAXMAST() { return "TAXMAST"_sym; }
inline const rt::Symbol& TIEXPORT() { return "TIEXPORT"_sym; }
inline const rt::Symbol& TOEXPORT() { return "TOEXPORT"_sym; }
inline const rt::Symbol& TXSUM() { return "TXSUM"_sym; }

}  // namespace names::tables_exchange::cls
