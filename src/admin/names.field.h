// Written by cmake/declared_classes.py from src/admin: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::admin::field {

inline const rt::Symbol& ACCREDITDY() { return "ACCREDITDY"_sym; }
inline const rt::Symbol& ACISNO() { return "ACISNO"_sym; }
inline const rt::Symbol& ACPNAME() { return "ACPNAME"_sym; }
inline const rt::Symbol& ACSCISNO() { return "ACSCISNO"_sym; }
inline const rt::Symbol& BKNAME() { return "BKNAME"_sym; }
inline const rt::Symbol& BKACCD() { return "BKACCD"_sym; }
inline const rt::Symbol& BKBLOCK() { return "BKBLOCK"_sym; }
inline const rt::Symbol& BKDTCD() { return "BKDTCD"_sym; }
inline const rt::Symbol& BKISNO() { return "BKISNO"_sym; }
inline const rt::Symbol& BKNETCD() { return "BKNETCD"_sym; }
inline const rt::Symbol& BKPARTCD() { return "BKPARTCD"_sym; }
inline const rt::Symbol& BKPARTFL() { return "BKPARTFL"_sym; }
inline const rt::Symbol& BKPRNACLEN() { return "BKPRNACLEN"_sym; }
inline const rt::Symbol& BKPRNACNM() { return "BKPRNACNM"_sym; }
inline const rt::Symbol& BKPRNACST() { return "BKPRNACST"_sym; }
inline const rt::Symbol& BKPRNDATE() { return "BKPRNDATE"_sym; }
inline const rt::Symbol& BKPRNNET() { return "BKPRNNET"_sym; }
inline const rt::Symbol& BKPRNNETCW() { return "BKPRNNETCW"_sym; }
inline const rt::Symbol& BKPRNNETFL() { return "BKPRNNETFL"_sym; }
inline const rt::Symbol& BKPRNPART() { return "BKPRNPART"_sym; }
inline const rt::Symbol& BKPRNSTLEN() { return "BKPRNSTLEN"_sym; }
inline const rt::Symbol& BKPRNVNO() { return "BKPRNVNO"_sym; }
inline const rt::Symbol& BKSTCD() { return "BKSTCD"_sym; }
inline const rt::Symbol& BKTYPE() { return "BKTYPE"_sym; }
inline const rt::Symbol& BKVNOCD() { return "BKVNOCD"_sym; }
inline const rt::Symbol& BKVTSERIES() { return "BKVTSERIES"_sym; }
inline const rt::Symbol& BKWBLOCK() { return "BKWBLOCK"_sym; }
inline const rt::Symbol& VTACDRCRFL() { return "VTACDRCRFL"_sym; }
inline const rt::Symbol& VTACEDITFL() { return "VTACEDITFL"_sym; }
inline const rt::Symbol& VTBLOCK() { return "VTBLOCK"_sym; }
inline const rt::Symbol& VTNAME() { return "VTNAME"_sym; }
inline const rt::Symbol& VTPARTCONT() { return "VTPARTCONT"_sym; }
inline const rt::Symbol& VTPRNPART() { return "VTPRNPART"_sym; }
inline const rt::Symbol& VTRVPROMPT() { return "VTRVPROMPT"_sym; }
inline const rt::Symbol& VTRVTYPE() { return "VTRVTYPE"_sym; }
inline const rt::Symbol& VTSERIES() { return "VTSERIES"_sym; }
inline const rt::Symbol& VTTALLYID() { return "VTTALLYID"_sym; }
inline const rt::Symbol& VTWBLOCK() { return "VTWBLOCK"_sym; }
inline const rt::Symbol& NTSERIES() { return "NTSERIES"_sym; }
inline const rt::Symbol& NTSR() { return "NTSR"_sym; }
inline const rt::Symbol& SRSERIES() { return "SRSERIES"_sym; }
inline const rt::Symbol& PMDISCAC() { return "PMDISCAC"_sym; }
inline const rt::Symbol& PMEXFLAG() { return "PMEXFLAG"_sym; }
inline const rt::Symbol& PMFREIGHTA() { return "PMFREIGHTA"_sym; }
inline const rt::Symbol& PMIPFLAG() { return "PMIPFLAG"_sym; }
inline const rt::Symbol& PMNAME() { return "PMNAME"_sym; }
inline const rt::Symbol& PMOTHADJAC() { return "PMOTHADJAC"_sym; }
inline const rt::Symbol& PMSPFLAG() { return "PMSPFLAG"_sym; }
inline const rt::Symbol& PMTDFLAG() { return "PMTDFLAG"_sym; }
inline const rt::Symbol& PMTPFLAG() { return "PMTPFLAG"_sym; }
inline const rt::Symbol& PMTXDIFFAC() { return "PMTXDIFFAC"_sym; }
inline const rt::Symbol& ALLOWCSALE() { return "ALLOWCSALE"_sym; }
inline const rt::Symbol& PDCATCD() { return "PDCATCD"_sym; }
inline const rt::Symbol& PDCATCOLOR() { return "PDCATCOLOR"_sym; }
inline const rt::Symbol& PDCATNAME() { return "PDCATNAME"_sym; }
inline const rt::Symbol& TXPCD() { return "TXPCD"_sym; }
inline const rt::Symbol& TXSCD() { return "TXSCD"_sym; }
inline const rt::Symbol& ILBHNO() { return "ILBHNO"_sym; }
inline const rt::Symbol& COLHEADING() { return "COLHEADING"_sym; }
inline const rt::Symbol& COLWIDTH() { return "COLWIDTH"_sym; }
inline const rt::Symbol& FNAME() { return "FNAME"_sym; }
inline const rt::Symbol& FOOTDATA() { return "FOOTDATA"_sym; }
inline const rt::Symbol& FORMATID() { return "FORMATID"_sym; }
inline const rt::Symbol& FPATH() { return "FPATH"_sym; }
inline const rt::Symbol& HDRDATA() { return "HDRDATA"_sym; }
inline const rt::Symbol& LINEID() { return "LINEID"_sym; }
inline const rt::Symbol& MAPFLD() { return "MAPFLD"_sym; }
inline const rt::Symbol& MAPVAL() { return "MAPVAL"_sym; }
inline const rt::Symbol& MRWLFLD() { return "MRWLFLD"_sym; }
inline const rt::Symbol& SEPARATOR() { return "SEPARATOR"_sym; }

}  // namespace names::admin::field
